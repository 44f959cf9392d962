#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;

namespace cardio::results::echo {

// A stress echo form on a stress echo row of its own: the doctor picked as "DR. Last,First
// Middle", no fellow or technologist rows, the saved result date shown again, the exam named
// after the window, "P&rint / Save" and "&Cancel", the zip code chosen through its button
// and the town typed.
class StressEchoForm : public ResultForm {
    Q_OBJECT
public:
    static ResultFormProfile family(const QString& caption, const RecordDeclaration& exam);
    // The height, weight, file and tape numbers in the header.
    static QList<Binding> headerBoxes();
    // A narrative of plain text on a page.
    static Binding narrative(const char* control, const char* caption, const char* column, const QString& page,
                             Widget widget = Widget::Rich);
    // The clinical information on a page of its own, named by its caption.
    static Binding clinical(const QString& caption, Codec codec);
    // The exercise stress test's narrative on a page, and the sentence a new result starts from.
    static Binding stressTest(const QString& page);
    static QString stressTestSentence();

    // The measurement panel's column groups stand side by side under one heading row: group g's
    // captions and results at place 0, its normal values at place 1, row 0 their headings.
    struct MeasureGroup {
        QString captions, results, normals;   // the headings; no normals heading: no normal values
    };
    static Placement inGroup(const QString& page, int group, int row, int place);
    static QList<Binding> groupHeadings(const QString& page, int group, const MeasureGroup& headings);

    // The patient's phone number, shown only (none on a form that does not show it).
    QLineEdit* txtPhoneNum = nullptr;

protected:
    StressEchoForm(const ResultFormProfile& profile, QWidget* parent);
    // Shows the patient's phone number on a page.
    void addPhone(const QString& page);
    void loaded() override;
};

} // namespace cardio::results::echo
