#pragma once
#include "results/monitoring/OlderFrameForm.h"

class QLineEdit;

// The ambulatory ECG report, on the older frame: the recording's data and the reader's
// findings, most of them chosen among options and stored as their codes.
class frmABP : public cardio::results::monitoring::OlderFrameForm {
    Q_OBJECT
public:
    explicit frmABP(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();
    static const cardio::results::RecordDeclaration& stagingDeclaration();

    QLineEdit* txtRecordDate;

protected:
    void examValues(cardio::results::ResultRecord& record) override;
    void loaded() override;
};
