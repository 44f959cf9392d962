#pragma once
#include "results/echo2d/EchoViewForm.h"

class QTextEdit;

namespace cardio::results {

// The saved pediatric 2-D echo result of format B: the quantitative dimensions with their
// normal values, the valves' spectral and colour-flow values, the valve score and findings.
class frmPedia2DEcho_B : public echo2d::EchoViewForm {
    Q_OBJECT
public:
    explicit frmPedia2DEcho_B(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
