#pragma once
#include "results/echo/TreadmillEchoForm.h"

namespace cardio::results {

// The treadmill stress echo result form: the family's measurements, the baseline and exercise
// texts and the conclusion sentences, saved as one stress echo row.
class frmTreadmillStressEcho : public echo::TreadmillEchoForm {
    Q_OBJECT
public:
    explicit frmTreadmillStressEcho(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
