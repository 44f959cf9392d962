#pragma once
#include "results/framework/ResultForm.h"

// The adult grid-based 2-D echo result: 24 measurement boxes with fixed normal texts, the
// five-valve Doppler grid, the study number and the conclusion, kept by position in the
// request's tbHrt_2DEcho row; printed for the reader "VQ" with a report of its own.
class frm2DEchoCardiography : public cardio::results::ResultForm {
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    explicit frm2DEchoCardiography(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();
};
