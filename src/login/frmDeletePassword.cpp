#include "login/frmDeletePassword.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SessionWindow.h"
#include "shared/Connections.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::connectGuarded;

namespace {

// Room for the icon and the three buttons of a title bar, in pixels.
constexpr int kTitleBarButtons = 160;

} // namespace

frmDeletePassword& frmDeletePassword::instance()
{
    // What the caller reads after the window closed stays readable until the next opening, the
    // name of the last valid entry until the next valid entry.
    return cardio::ui::sessionWindow<frmDeletePassword>(
        [] { return new frmDeletePassword; },
        [](frmDeletePassword& fresh, const frmDeletePassword& closed) {
            fresh.m_okProceed = closed.m_okProceed;
            fresh.m_verifyId = closed.m_verifyId;
            fresh.m_verifyName = closed.m_verifyName;
        });
}

frmDeletePassword::frmDeletePassword()
{
    setWindowTitle(QStringLiteral("Password Verification"));

    txtUserID = new QLineEdit(this);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 8226; }"));
    cmdEnter = cardio::ui::newButton(this, "cmdEnter", QStringLiteral("&Enter"));

    auto* form = new QFormLayout();
    form->addRow(QStringLiteral("ID"), txtUserID);
    form->addRow(QStringLiteral("Password"), txtPassword);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(cmdEnter);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // Wide enough for the whole title beside the title bar's buttons.
    QFont titleFont = font();
    titleFont.setBold(true);
    setMinimumWidth(QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarButtons);
    setTabOrder(txtUserID, txtPassword);
    setTabOrder(txtPassword, cmdEnter);

    cardio::ui::declareEnter(txtUserID, cardio::ui::EnterRule::StaysPut);
    connectGuarded(txtUserID, &QLineEdit::returnPressed, this, [this] { txtPassword->setFocus(); });
    cardio::ui::declareEnter(txtPassword, cardio::ui::EnterRule::StaysPut);
    connectGuarded(txtPassword, &QLineEdit::returnPressed, this, [this] { enter(); });
    connectGuarded(cmdEnter, &QPushButton::clicked, this, [this] { enter(); });
}

bool frmDeletePassword::GetPassword(const QString& strEmployeeID, const QString& strPassword)
{
    // The stored password may be this program's salted hash or the suite's enciphered form;
    // the row is read by id and compared here, so nothing typed is ever part of a statement.
    const auto user = cardio::hospitaldb::checkDepartmentUser(cardio::sharedConnection(), strEmployeeID, strPassword);
    if (!user)
        return false;
    m_verifyName = user->lastName + QStringLiteral(", ") + user->firstName;
    return true;
}

int frmDeletePassword::exec()
{
    m_okProceed = false;
    m_verifyId.clear();
    txtUserID->clear();
    txtPassword->clear();
    cmdEnter->setEnabled(true);
    cardio::ui::centreOnScreen(this);
    txtUserID->setFocus();
    return QDialog::exec();
}

void frmDeletePassword::enter()
{
    if (!isVisible() || !cmdEnter->isEnabled())
        return;
    cmdEnter->setEnabled(false);
    const QString id = txtUserID->text().trimmed();
    bool valid = false;
    try {
        valid = GetPassword(id, txtPassword->text().trimmed());
    } catch (const std::exception& e) {
        // A failed check counts as a refusal; the reason is shown instead of the usual text.
        cmdEnter->setEnabled(true);
        Prompts::show(QString::fromUtf8(e.what()), QString(), Icon::Critical);
        txtPassword->setFocus();
        return;
    }
    if (valid) {
        m_okProceed = true;
        m_verifyId = id;
        cmdEnter->setEnabled(true);
        accept();
        return;
    }
    Prompts::show(QStringLiteral("Password not valid!"), QString(), Icon::Information);
    txtPassword->clear();   // the next try starts on an empty box
    cmdEnter->setEnabled(true);
    if (txtPassword->isVisible())
        txtPassword->setFocus();
}
