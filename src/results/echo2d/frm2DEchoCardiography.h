#pragma once
#include "results/framework/ResultForm.h"

namespace cardio::results {

// The adult grid-based 2-D echo result: 24 measurement boxes with fixed normal texts, the
// five-valve Doppler grid, the study number and the conclusion, kept by position in the
// request's tbHrt_2DEcho row; printed for the reader "VQ" with a report of its own.
class frm2DEchoCardiography : public ResultForm {
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    explicit frm2DEchoCardiography(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
