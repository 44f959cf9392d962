#pragma once
#include "results/ecg/EcgForm.h"

namespace cardio::results {

// The version-1 ECG result form: eleven measurements and a plain-text interpretation.
class frmAddECGVer1 : public ecg::EcgForm {
    Q_OBJECT
public:
    explicit frmAddECGVer1(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QLineEdit *txtOccupation, *txtHeight, *txtWeight, *txtBP, *txtTapeNum, *txtPhoneNum;

protected:
    void loaded() override;
};

} // namespace cardio::results
