#pragma once
#include "results/ecg/EcgForm.h"

namespace cardio::results {

// The version-2 ECG result form: eight measurements, a plain-text interpretation, and
// printing that verifies.
class frmAddECGVer2 : public ecg::EcgForm {
    Q_OBJECT
public:
    explicit frmAddECGVer2(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QLineEdit *txtOccupation, *txtHeight, *txtWeight, *txtBP, *txtTapeNum, *txtPhoneNum;

protected:
    void loaded() override;
};

} // namespace cardio::results
