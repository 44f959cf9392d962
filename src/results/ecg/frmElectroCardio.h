#pragma once
#include "results/ecg/SiteEcgForm.h"

// The ECG result of site PRAWO: the doctor's service, clinical diagnosis, seven numbered
// results and the impression.
class frmElectroCardio : public cardio::results::ecg::SiteEcgForm {
    Q_OBJECT
public:
    explicit frmElectroCardio(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();
};
