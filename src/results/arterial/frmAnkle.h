#pragma once
#include "results/arterial/UserLine.h"
#include "results/framework/ResultForm.h"

class QPushButton;
namespace cardio::results::arterial {
class AnklePanel;
}

// One site's first ankle-brachial index form: the facility, the test and notes, the
// indications and symptoms, and the index panel with each side's arm and ankle pressures and
// index.
class frmAnkle : public cardio::results::ResultForm {
    Q_OBJECT
public:
    explicit frmAnkle(QWidget* parent = nullptr);
    static const cardio::results::ResultFormProfile& declaration();

    cardio::results::arterial::AnklePanel* picEval;
    QPushButton* cmdEvaluation1;
    QLineEdit* txtUserID() const { return m_user.id; }
    QLineEdit* txtUserName() const { return m_user.name; }

protected:
    void loaded() override;

private:
    cardio::results::arterial::UserLine m_user;
};
