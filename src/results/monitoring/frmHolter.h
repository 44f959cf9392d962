#pragma once
#include "results/monitoring/MonitoringForm.h"

class QLineEdit;

// The Holter monitoring summary: recording, rates, ectopy, variability, ST deviation and
// pauses in 42 boxes, with the reader's interpretation.
class frmHolter : public cardio::results::monitoring::MonitoringForm {
    Q_OBJECT
public:
    explicit frmHolter(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();

    QLineEdit* Result(int index) const;
};
