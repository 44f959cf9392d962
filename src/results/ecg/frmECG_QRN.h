#pragma once
#include "results/ecg/EcgForm.h"

namespace cardio::results {

// The ECG result form of site QRN: seven measurements and a plain-text impression;
// saving and printing need the reader, and printing verifies.
class frmECG_QRN : public ecg::EcgForm {
    Q_OBJECT
public:
    explicit frmECG_QRN(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QLineEdit *txtOccupation, *txtPhoneNum, *txtHeight, *txtWeight, *txtBP, *txtTapeNum;

protected:
    void loaded() override;
};

} // namespace cardio::results
