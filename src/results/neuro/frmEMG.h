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
    // The stored value number (1 to 102) of a value cell of a grid, rows and value columns from 1.
    static int sensoryValue(int row, int column);
    static int motorValue(int row, int column);
};

} // namespace cardio::results
