#pragma once
#include "results/multiecho/TwoPageEchoForm.h"

#include <QStringList>

// The two-page pediatric echo result: weight, diagnosis and interpretation on the form, the
// 125 measurements on its page; closing with unsaved changes asks whether to save them.
class frmEchoPedia : public cardio::results::multiecho::TwoPageEchoForm {
    Q_OBJECT
public:
    explicit frmEchoPedia(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();

    QLineEdit* txtWeight;

    void reject() override;

protected:
    void loaded() override;

private:
    // What a save would write: the bound values, the page values, the codes and the date.
    QStringList current();

    QStringList m_saved;
};
