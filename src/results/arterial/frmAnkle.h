#pragma once
#include "results/arterial/UserLine.h"
#include "results/framework/ResultForm.h"

class QPushButton;
namespace cardio::results::arterial {
class AnklePanel;
}

namespace cardio::results {

// One site's first ankle-brachial index form: the facility, the test and notes, the
// indications and symptoms, and the index panel with each side's arm and ankle pressures and
// index.
class frmAnkle : public ResultForm {
    Q_OBJECT
public:
    explicit frmAnkle(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    arterial::AnklePanel* picEval;
    QPushButton* cmdEvaluation1;
    QLineEdit* txtUserID() const { return m_user.id; }
    QLineEdit* txtUserName() const { return m_user.name; }

protected:
    void loaded() override;

private:
    arterial::UserLine m_user;
};

} // namespace cardio::results
