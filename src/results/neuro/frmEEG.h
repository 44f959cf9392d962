#pragma once
#include "results/neuro/NeuroForm.h"

namespace cardio::results {

// The EEG result: test information, interpretation and impression, the last attack and the
// patient's measurements; saved only with a reader.
class frmEEG : public neuro::NeuroForm {
    Q_OBJECT
public:
    explicit frmEEG(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
