#pragma once
#include "results/ecg/SiteEcgForm.h"

// The ECG result of site ZRVL: ECG number, clinical diagnosis, seven named measurements and
// the interpretation.
class frmECG_ZRVL : public cardio::results::ecg::SiteEcgForm {
    Q_OBJECT
public:
    explicit frmECG_ZRVL(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();
};
