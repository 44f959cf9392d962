#pragma once
#include "results/echo/EchoForm.h"

namespace cardio::results {

// The dobutamine stress echo result form (version 2): the study data, interpretation, colour
// flow, baseline values and the dobutamine texts on the form, 38 measurements and 62 Doppler
// values on its own pages; it saves without asking for the reader.
class frmDobuStress_Ver2 : public echo::EchoForm {
    Q_OBJECT
public:
    explicit frmDobuStress_Ver2(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
