#pragma once
#include "results/framework/ResultForm.h"

// The upper-limb venous duplex result form: the history and symptom check list, six flow
// findings of six arm veins, right and left, the reason for the examination, remarks and a
// conclusion picked from the coded values; saved, verified with the saving user, printed.
class frmAddVenousUpper_Ver2 : public cardio::results::ResultForm {
    Q_OBJECT
public:
    explicit frmAddVenousUpper_Ver2(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();
};
