#pragma once
#include "results/ecg/EcgForm.h"

namespace cardio::results {

// The ECG result form: nine measurements and a rich-text interpretation.
class frmAddECG : public ecg::EcgForm {
    Q_OBJECT
public:
    explicit frmAddECG(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QLineEdit *txtHeight, *txtWeight;
};

} // namespace cardio::results
