#pragma once
#include "results/monitoring/MonitoringForm.h"

namespace cardio::results {

// The two monitoring forms of the site QRN: one window on two tables, each written by its
// own procedure and printed from the site's report folder.
class frm24Holter_QRN : public monitoring::MonitoringForm {
    Q_OBJECT
public:
    explicit frm24Holter_QRN(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

class frm_24HourABPM_QRN : public monitoring::MonitoringForm {
    Q_OBJECT
public:
    explicit frm_24HourABPM_QRN(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
