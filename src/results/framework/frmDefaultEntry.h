#pragma once
#include "results/framework/ResultForm.h"

class QTextEdit;

namespace cardio::results {

// The free-text result form: interpretation, remarks and admitting diagnosis.
class frmDefaultEntry : public ResultForm {
    Q_OBJECT
public:
    explicit frmDefaultEntry(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    // The default exam row: mode, request, interpretation, remarks, diagnosis.
    static RecordDeclaration defaultEntryRecord();
    // The request's result is held in this form's table.
    static bool holdsResultOf(db::Connection& c, const QString& request);

    QTextEdit* rtfInterpretation;
    QTextEdit* rtfRemarks;
    QTextEdit* rtfDiagnosis;

protected:
    // A form of the same three boxes, placed and named as its profile says.
    frmDefaultEntry(const ResultFormProfile& profile, QWidget* parent);
};

} // namespace cardio::results
