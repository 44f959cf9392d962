#pragma once
#include "results/monitoring/MonitoringForm.h"

class QDateTimeEdit;

// The 24-hour blood pressure monitor result: start time, recorder, hook-up date,
// indications, medications and interpretation. Printing saves and leaves the form open.
class frm24HourBP : public cardio::results::monitoring::MonitoringForm {
    Q_OBJECT
public:
    explicit frm24HourBP(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();

    QDateTimeEdit* txtHookDate;

protected:
    void loaded() override;
};
