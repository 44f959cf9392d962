#pragma once
#include "results/echo/EchoForm.h"

namespace cardio::results {

// The exercise stress echo result form: the study data, interpretation, colour flow, the
// baseline and treadmill values and the exercise and stress ECG texts on the form, the
// measurements and Doppler values on the version-2 echo form's pages.
class frmExerciseStress : public echo::EchoForm {
    Q_OBJECT
public:
    explicit frmExerciseStress(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
