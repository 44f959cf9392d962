#pragma once
#include "results/echo2d/EchoViewForm.h"

namespace cardio::results {

// The saved adult 2-D echo result: sixteen M-mode dimensions beside their units and normal
// ranges, the remarks and the Doppler findings, with the file and tape numbers.
class frmAdult2DEcho : public echo2d::EchoViewForm {
    Q_OBJECT
public:
    explicit frmAdult2DEcho(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
