#pragma once
#include "results/framework/ResultForm.h"

namespace cardio::results {

// The pediatric 2-D echo Doppler result of one site on the echo result-form shell: the weight,
// the pediatric grids, "PA Act =" and the conclusion, kept by position in the request's
// tbHrt_2DEchoPedia row; no fellow, technologist, patient type or verification.
class frm2DEchoCardio_Pedia : public ResultForm {
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    explicit frm2DEchoCardio_Pedia(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
