#pragma once
#include "results/monitoring/OlderFrameForm.h"

namespace cardio::results {

// The ambulatory ECG report, on the older frame: the recording's data and the reader's
// findings, most of them chosen among options and stored as their codes.
class frmABP : public monitoring::OlderFrameForm {
    Q_OBJECT
public:
    explicit frmABP(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    static const RecordDeclaration& stagingDeclaration();

protected:
    void examValues(ResultRecord& record) override;
    void loaded() override;
};

} // namespace cardio::results
