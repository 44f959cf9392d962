#pragma once
#include "results/ecg/EcgForm.h"

// The ECG result form of most sites: nine measurements and a rich-text interpretation;
// every saving button needs the reader.
class frmAddECG_Ver2 : public cardio::results::ecg::EcgForm {
    Q_OBJECT
public:
    explicit frmAddECG_Ver2(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();
};
