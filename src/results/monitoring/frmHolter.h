#pragma once
#include "results/monitoring/MonitoringForm.h"

namespace cardio::results {

// The Holter monitoring summary: recording, rates, ectopy, variability, ST deviation and
// pauses in 42 boxes, with the reader's interpretation.
class frmHolter : public monitoring::MonitoringForm {
    Q_OBJECT
public:
    explicit frmHolter(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
