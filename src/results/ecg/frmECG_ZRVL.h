#pragma once
#include "results/ecg/SiteEcgForm.h"

namespace cardio::results {

// The ECG result of site ZRVL: ECG number, clinical diagnosis, seven named measurements and
// the interpretation.
class frmECG_ZRVL : public ecg::SiteEcgForm {
    Q_OBJECT
public:
    explicit frmECG_ZRVL(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
