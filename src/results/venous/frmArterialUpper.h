#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;

namespace cardio::results {

// The upper-extremity arterial result form: the history and symptom check list, velocity,
// waveform and degree of stenosis at eleven segments of each arm, the reason for referral,
// history, physical examination, comments and conclusions; saved, verified by a supervisor,
// printed, and the evaluation diagram opened from it.
class frmArterialUpper : public ResultForm {
    Q_OBJECT
public:
    explicit frmArterialUpper(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    // Opens the evaluation diagram of the form's request.
    void cmdEvaluation_Click();

    QPushButton* cmdEvaluation;
    QLineEdit *txtHeight, *txtWeight, *txtBP, *txtPhoneNum, *txtOccupation;

protected:
    void loaded() override;

private:
    void addPatientBoxes();
};

} // namespace cardio::results
