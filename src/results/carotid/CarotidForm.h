#pragma once
#include "results/framework/ResultForm.h"

class ctlGridEntry;

namespace cardio::results::carotid {

// The frame of the carotid and transcranial result forms: the saved exam row's result date
// replaces the result log's when the form shows a saved result.
class CarotidForm : public ResultForm {
    Q_OBJECT
public:
    using ResultForm::ResultForm;

    // The model of the frame: request through the log book, fellow picker, 13 result-log
    // arguments, Print / Save that stays open, supervisor verification that closes the form.
    static ResultFormProfile model(const QString& caption, const RecordDeclaration& exam, const QString& report,
                                   const QString& reportCaption);
    // The exam row's result date: sent as its day, read back by the form.
    static RecordColumn resultDateColumn() { return {QStringLiteral("ResultDate"), ColumnRead::Text}; }

protected:
    void examLoaded(const ResultRecord& record) override;
    // The result-entry grid of a binding, with its column widths (twips, from column 0) and
    // its caption row; column 0 is locked.
    ctlGridEntry* entryGrid(const QString& name, const QList<int>& widths, const QStringList& captions);
};

} // namespace cardio::results::carotid
