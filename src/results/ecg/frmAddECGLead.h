#pragma once
#include "results/ecg/EcgForm.h"

class QDateTimeEdit;

namespace cardio::results {

// The lead ECG result form: drugs, clinical impression, nine measurements, BP, the date
// performed and a plain-text diagnosis.
class frmAddECGLead : public ecg::EcgForm {
    Q_OBJECT
public:
    explicit frmAddECGLead(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QLineEdit *txtDrugs, *txtClinicalImpression, *txtBP, *txtOccupation, *txtHeight, *txtWeight, *txtTapeNum, *txtPhoneNum;
    QDateTimeEdit* txtDatePerformed;

protected:
    void loaded() override;
};

} // namespace cardio::results
