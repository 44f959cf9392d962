#pragma once
#include "results/ecg/SiteEcgForm.h"

namespace cardio::results {

// The ECG result of site PRAWO: the doctor's service, clinical diagnosis, seven numbered
// results and the impression.
class frmElectroCardio : public ecg::SiteEcgForm {
    Q_OBJECT
public:
    explicit frmElectroCardio(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
