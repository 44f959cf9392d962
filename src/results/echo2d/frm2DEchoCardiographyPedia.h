#pragma once
#include "results/framework/ResultForm.h"

namespace cardio::results {

// The pediatric grid-based 2-D echo result of the site VUQ: 22 measurements each with a typed
// normal value, the six-row Doppler grid, the study number and the conclusion, kept by
// position in the request's tbHrt_2DEchoPedia row.
class frm2DEchoCardiographyPedia : public ResultForm {
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    explicit frm2DEchoCardiographyPedia(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
};

} // namespace cardio::results
