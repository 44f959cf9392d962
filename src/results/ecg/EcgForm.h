#pragma once
#include "results/ecg/EcgData.h"
#include "results/framework/ResultForm.h"

class QLineEdit;
class QTextEdit;

namespace cardio::results::ecg {

// An ECG result form: the framework's protocol over the exam record of the form's ECG
// data class, with the family's header, details and report.
class EcgForm : public ResultForm {
    Q_OBJECT
public:
    explicit EcgForm(const ResultFormProfile& profile, QWidget* parent = nullptr);

    QLineEdit *txtResultTime, *txtFileNum, *txtStudyNum, *txtResident;
    QTextEdit* txtInterpretation;

    // What every ECG form declares: its data class's record, the "Reader" row, no exam name
    // or fellow row, the file, time, study and resident boxes on the details page, the
    // request through the shared request record, the coded-values picker and the report.
    static ResultFormProfile family(const QString& caption, const RecordDeclaration& record);
    // The measurement boxes txtResult(n) (column Result n+1) in layout order.
    static Binding results(const QList<QPair<int, QString>>& boxes, int columns = 1);
    static Binding interpretation(const QString& caption, const QString& page, Widget widget);
    // The typed values of the ECG row's columns that the form's procedure has no place for.
    static RecordDeclaration keptBeside(const QStringList& columns);

protected:
    // A box of the details page that stores nothing (a header box of the original). These
    // stand in a column of their own beside the bound boxes, so that the page keeps to the
    // screen's height.
    QLineEdit* addBox(const QString& name, const QString& caption, bool readOnly = false);
    // A box of the same column that keeps what is typed in the ECG row's column (see keptBeside).
    QLineEdit* addKeptBox(const QString& name, const QString& caption, const QString& column);

private:
    // Where the next own box's caption goes: from the family's first row, right of the others.
    int m_ownRow = 0, m_ownColumn = -1;
};

} // namespace cardio::results::ecg
