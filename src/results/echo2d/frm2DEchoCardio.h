#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;

namespace cardio::results {

// The default adult 2-D echo Doppler result: height, weight, blood pressure, body surface
// area, disc and case numbers, the measurement and Doppler grids and the conclusion, kept by
// position in the request's tbHrt_2DEcho row.
class frm2DEchoCardio : public ResultForm {
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    explicit frm2DEchoCardio(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    // The patient type, "ADULT" at load; not saved.
    QLineEdit* cmbType;
};

} // namespace cardio::results
