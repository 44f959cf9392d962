#pragma once
#include "results/ecg/SiteEcgForm.h"

// The ECG result of the default chain: one interpretation, typed or built from the coded list.
class frmECG_KNTB : public cardio::results::ecg::SiteEcgForm {
    Q_OBJECT
public:
    explicit frmECG_KNTB(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();
};
