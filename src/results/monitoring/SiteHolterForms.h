#pragma once
#include "results/monitoring/MonitoringForm.h"

// The two monitoring forms of the site QRN: one window on two tables, each written by its
// own procedure and printed from the site's report folder.
class frm24Holter_QRN : public cardio::results::monitoring::MonitoringForm {
    Q_OBJECT
public:
    explicit frm24Holter_QRN(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();
};

class frm_24HourABPM_QRN : public cardio::results::monitoring::MonitoringForm {
    Q_OBJECT
public:
    explicit frm_24HourABPM_QRN(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();
};
