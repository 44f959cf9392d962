#pragma once
#include "results/neuro/NeuroForm.h"

namespace cardio::results {

// The EMG and nerve conduction result: the sensory and motor conduction grids (latency,
// amplitude and velocity of each side), the electromyography texts, findings, interpretation
// and conclusion.
class frmEMG : public neuro::NeuroForm {
    Q_OBJECT
public:
    explicit frmEMG(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
