#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;

namespace cardio::results {

// The ECG measurements of sites TAMBRI and QESTAN: rates, intervals, axis, morphology and
// the interpretation, with the doctor's title in the result log.
class frmExamECG_Qestan : public ResultForm {
    Q_OBJECT
public:
    explicit frmExamECG_Qestan(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QLineEdit *txtOccupation, *txtPhoneNum, *txtHeight, *txtWeight, *txtBP;

protected:
    void loaded() override;
};

} // namespace cardio::results
