#pragma once
#include "results/framework/frmDefaultEntry.h"

class QLineEdit;
class QRadioButton;

namespace cardio::results {

// The site's default result form: the free-text result on two pages with the findings verdict
// of the patient's physical examination.
class frmBZR_DefaultEntry : public frmDefaultEntry {
    Q_OBJECT
public:
    explicit frmBZR_DefaultEntry(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QList<QRadioButton*> optFindings;   // "Fit", "Unfit", "With Findings", "Pending", "Others:"
    QLineEdit* txtOtherFindings;

    void optFindings_Click(int index);
    QString findings() const { return m_findings; }

protected:
    void examValues(ResultRecord& record) override;
    void loaded() override;

private:
    QString m_findings;
};

} // namespace cardio::results
