#pragma once
#include "results/echo/TreadmillEchoForm.h"

namespace cardio::results {

// The dobutamine stress echo form of the treadmill family: its record on the echo row, the
// study values and narratives under the grid, the interpretation and conclusion.
class frmDobutamineStressEcho : public echo::TreadmillEchoForm {
    Q_OBJECT
public:
    explicit frmDobutamineStressEcho(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
