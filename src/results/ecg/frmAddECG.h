#pragma once
#include "results/ecg/EcgForm.h"

// The ECG result form: nine measurements and a rich-text interpretation.
class frmAddECG : public cardio::results::ecg::EcgForm {
    Q_OBJECT
public:
    explicit frmAddECG(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();

    QLineEdit *txtHeight, *txtWeight;
};
