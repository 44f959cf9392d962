#pragma once
#include "results/multiecho/TwoPageEchoForm.h"

namespace cardio::results {

// The two-page pediatric echo result: weight, diagnosis and interpretation on the form, the
// 125 measurements on its page; closing with unsaved changes asks whether to save them.
class frmEchoPedia : public multiecho::TwoPageEchoForm {
    Q_OBJECT
public:
    explicit frmEchoPedia(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QLineEdit* txtWeight;
};

} // namespace cardio::results
