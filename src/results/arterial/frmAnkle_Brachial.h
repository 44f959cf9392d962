#pragma once
#include "results/arterial/UserLine.h"
#include "results/framework/ResultForm.h"

class QDateTimeEdit;

namespace cardio::results {

// One site's ankle-brachial pressure form: the brachial and ankle pressures and indices of
// each side on a grid, the study's serial number, height, weight, blood pressure, clinical
// diagnosis and technologist, the date performed, and the conclusion.
class frmAnkle_Brachial : public ResultForm {
    Q_OBJECT
public:
    explicit frmAnkle_Brachial(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();

    QDateTimeEdit* txtDatePerformed;
    QLineEdit* txtUserID() const { return m_user.id; }
    QLineEdit* txtUserName() const { return m_user.name; }

protected:
    void loaded() override;

private:
    arterial::UserLine m_user;
};

} // namespace cardio::results
