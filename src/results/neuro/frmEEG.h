#pragma once
#include "results/neuro/NeuroForm.h"

// The EEG result: test information, interpretation and impression, the last attack and the
// patient's measurements; saved only with a reader.
class frmEEG : public cardio::results::neuro::NeuroForm {
    Q_OBJECT
public:
    explicit frmEEG(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();
};
