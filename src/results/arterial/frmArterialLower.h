#pragma once
#include "results/arterial/UserLine.h"
#include "results/framework/ResultForm.h"

class QLineEdit;
class QPushButton;

namespace cardio::results {

// The first-version lower-limb arterial duplex result with the ankle-brachial indices: five
// measures at eleven segments of each leg on two grids, the pressures and indices of both
// sides on a third, remarks and conclusions of each study. One save writes the duplex row and
// the ankle-brachial row with the result log.
class frmArterialLower : public ResultForm {
    Q_OBJECT
public:
    explicit frmArterialLower(QWidget* parent = nullptr);
    static const ResultFormProfile& declaration();
    // The controls of the ankle-brachial row.
    static const QList<cardio::results::Binding>& abiBindings();

    QPushButton* cmdInter;
    QLineEdit* txtUserID() const { return m_user.id; }
    QLineEdit* txtUserName() const { return m_user.name; }

protected:
    void loaded() override;
    void saveBeside(cardio::db::Connection& c) override;

private:
    void arrangePages();
    arterial::UserLine m_user;
};

} // namespace cardio::results
