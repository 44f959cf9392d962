#pragma once
#include "results/ecg/EcgForm.h"

// The ECG result form of site XVRD: the rhythm and a rich-text interpretation.
class frmECG_XVRD : public cardio::results::ecg::EcgForm {
    Q_OBJECT
public:
    explicit frmECG_XVRD(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();
};
