#pragma once
#include "results/framework/ResultForm.h"

namespace cardio::results::carotid {

// The frame of the carotid and transcranial result forms: the saved exam row's result date
// replaces the result log's when the form shows a saved result.
class CarotidForm : public ResultForm {
    Q_OBJECT
public:
    CarotidForm(const ResultFormProfile& profile, QWidget* parent = nullptr);

    // The model of the frame: request through the log book, fellow picker, 13 result-log
    // arguments, Print / Save that stays open, supervisor verification that closes the form;
    // the doctor's and reader's "..." search their name boxes, Enter in a code box names the
    // doctor "DR. First Last".
    static ResultFormProfile model(const QString& caption, const RecordDeclaration& exam, const QString& report,
                                   const QString& reportCaption);
    // The exam row's result date: sent as its day, read back by the form.
    static RecordColumn resultDateColumn() { return {QStringLiteral("ResultDate"), ColumnRead::Text}; }

protected:
    // The stored day stands over the result log's date only when the row holds a readable one
    // (a bound date would put today in place of an unreadable one).
    void examLoaded(const ResultRecord& record) override;
};

// Columns read back and sent as held, in the order given.
void addValues(RecordDeclaration& record, const QStringList& columns);
// A result-entry grid whose column c holds prefixes[c]1 to prefixes[c]rows down its rows.
QList<Binding> columnGrid(const QString& control, const QStringList& prefixes, int rows, const QString& page, const FlexShape& shape);
// A multi-line box on a tab page.
Binding memo(const char* control, const char* caption, const char* column, const QString& page, Codec codec = Codec::AsTyped);

} // namespace cardio::results::carotid
