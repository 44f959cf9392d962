#pragma once
#include "results/ecg/SiteEcgForm.h"

namespace cardio::results {

// The ECG result of the default chain: one interpretation, typed or built from the coded list.
class frmECG_KNTB : public ecg::SiteEcgForm {
    Q_OBJECT
public:
    explicit frmECG_KNTB(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
