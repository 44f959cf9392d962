#pragma once
#include "results/monitoring/MonitoringForm.h"

// The ambulatory blood pressure result of form type "L": diagnosis, file number, previous
// study and interpretation; saved and printed without asking for the Cardiologist.
class frm24HourHolter : public cardio::results::monitoring::MonitoringForm {
    Q_OBJECT
public:
    explicit frm24HourHolter(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();
};
