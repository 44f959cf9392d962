#pragma once
#include "results/ecg/EcgForm.h"

// The version-2 ECG result form: eight measurements, a plain-text interpretation, and
// printing that verifies.
class frmAddECGVer2 : public cardio::results::ecg::EcgForm {
    Q_OBJECT
public:
    explicit frmAddECGVer2(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();

    QLineEdit *txtOccupation, *txtHeight, *txtWeight, *txtBP, *txtTapeNum, *txtPhoneNum;

protected:
    void loaded() override;
};
