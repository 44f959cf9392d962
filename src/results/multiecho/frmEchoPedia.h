#pragma once
#include "results/multiecho/TwoPageEchoForm.h"

// The two-page pediatric echo result: weight, diagnosis and interpretation on the form, the
// 125 measurements on its page; closing with unsaved changes asks whether to save them.
class frmEchoPedia : public cardio::results::multiecho::TwoPageEchoForm {
    Q_OBJECT
public:
    explicit frmEchoPedia(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();

    QLineEdit* txtWeight;
};
