#pragma once
#include "results/ecg/EcgForm.h"

namespace cardio::results {

// The ECG result form of site XVRD: the rhythm and a rich-text interpretation.
class frmECG_XVRD : public ecg::EcgForm {
    Q_OBJECT
public:
    explicit frmECG_XVRD(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
