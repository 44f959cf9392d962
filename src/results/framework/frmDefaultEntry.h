#pragma once
#include "results/framework/ResultForm.h"

class QTextEdit;

// The free-text result form: interpretation, remarks and admitting diagnosis.
class frmDefaultEntry : public cardio::results::ResultForm {
    Q_OBJECT
public:
    explicit frmDefaultEntry(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();
    // The default exam row: mode, request, interpretation, remarks, diagnosis.
    static cardio::results::RecordDeclaration defaultEntryRecord();

    QTextEdit* rtfInterpretation;
    QTextEdit* rtfRemarks;
    QTextEdit* rtfDiagnosis;
};
