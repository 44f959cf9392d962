#pragma once
#include "results/monitoring/MonitoringForm.h"

namespace cardio::results {

// The ambulatory blood pressure result of form type "L": diagnosis, file number, previous
// study and interpretation; saved and printed without asking for the Cardiologist.
class frm24HourHolter : public monitoring::MonitoringForm {
    Q_OBJECT
public:
    explicit frm24HourHolter(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
