#pragma once
#include "results/framework/ResultForm.h"

class QLineEdit;

namespace cardio::results {

// The 2-D echo Doppler result of one site: the site's header boxes, smaller grids, the PAT
// and TRJ values with the findings, and the interpretation; no fellow, technologist or
// verification, and a twelve-argument result log.
class frm_2DEchoCardio : public ResultForm {
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    explicit frm_2DEchoCardio(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    // The patient type, "ADULT" at load; not saved.
    QLineEdit* cmbType;
};

} // namespace cardio::results
