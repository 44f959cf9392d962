#pragma once
#include "results/echo2d/EchoViewForm.h"

namespace cardio::results {

// The saved pediatric 2-D echo result of format A: reason for study, anatomic findings,
// impression and conclusion, with the file and tape numbers and the requesting physician.
class frmPedia2DEcho_A : public echo2d::EchoViewForm {
    Q_OBJECT
public:
    explicit frmPedia2DEcho_A(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

protected:
    void loaded() override;
};

} // namespace cardio::results
