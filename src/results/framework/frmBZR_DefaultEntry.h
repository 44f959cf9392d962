#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;
class QRadioButton;
class QTextEdit;

// The site's default result form: the free-text result with the findings verdict of the
// patient's physical examination.
class frmBZR_DefaultEntry : public cardio::results::ResultForm {
    Q_OBJECT
public:
    explicit frmBZR_DefaultEntry(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();

    QTextEdit* rtfInterpretation;
    QTextEdit* rtfRemarks;
    QTextEdit* rtfDiagnosis;
    QList<QRadioButton*> optFindings;   // "Fit", "Unfit", "With Findings", "Pending", "Others:"
    QLineEdit* txtOtherFindings;

    void optFindings_Click(int index);
    QString findings() const { return m_findings; }

protected:
    void examValues(cardio::results::ResultRecord& record) override;
    void loaded() override;

private:
    QString m_findings;
};
