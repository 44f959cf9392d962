#pragma once
#include "results/monitoring/MonitoringForm.h"

namespace cardio::results {

// The 24-hour blood pressure monitor result: start time, recorder, hook-up date,
// indications, medications and interpretation. Printing saves and leaves the form open.
class frm24HourBP : public monitoring::MonitoringForm {
    Q_OBJECT
public:
    explicit frm24HourBP(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

protected:
    void loaded() override;
};

} // namespace cardio::results
