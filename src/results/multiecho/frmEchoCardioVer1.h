#pragma once
#include "results/multiecho/TwoPageEchoForm.h"

namespace cardio::results {

// The first cardiosonogram result: the case number and the interpretation on the form, its
// 50 measurement values on the page of cmdNext, the Next-form hint spelt a letter a tick. It
// keeps no echo format row.
class frmEchoCardioVer1 : public multiecho::TwoPageEchoForm {
    Q_OBJECT
public:
    explicit frmEchoCardioVer1(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QLineEdit* txtCaseNum;
};

} // namespace cardio::results
