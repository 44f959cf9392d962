/*
 * Asks for the first user of a department that has none, checks the entry and writes it to the
 * database. The save runs problem, which returns the text of the first fault it finds or an empty
 * string; on a fault the text is shown and the dialog stays open. A good entry goes to saveUser,
 * and only its success accepts the dialog. prepareDatabase in Startup.cpp reads Accepted as leave
 * to go on to the log-in, so Cancel ends the start.
 */
#include "app/frmFirstUser.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/security/PasswordHash.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using cardio::ui::Prompts;
using cardio::ui::connectGuarded;

// Shares ownership of the connection, so the object is there for as long as the dialog may save.
frmFirstUser::frmFirstUser(std::shared_ptr<cardio::db::Connection> connection, QWidget* parent)
    : QDialog(parent), m_connection(std::move(connection))
{
    setObjectName(QStringLiteral("frmFirstUser"));
    setWindowTitle(QStringLiteral("First User"));
    auto field = [this](const char* name, bool secret = false) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        if (secret)
            edit->setEchoMode(QLineEdit::Password);
        return edit;
    };
    txtEmployeeID = field("txtEmployeeID");
    txtLastName = field("txtLastName");
    txtFirstName = field("txtFirstName");
    txtMiddleName = field("txtMiddleName");
    txtPassword = field("txtPassword", true);
    txtConfirm = field("txtConfirm", true);
    // A name box takes no more than its column holds. The ID is taken whole, as the log-in
    // takes it: the save refuses one longer than its column.
    for (auto [box, column] : {std::pair{txtLastName, "LastName"}, std::pair{txtFirstName, "FirstName"}, std::pair{txtMiddleName, "MiddleName"}})
        box->setMaxLength(cardio::hospitaldb::columnLength(QStringLiteral("Password..tbPasswordMain"), QString::fromLatin1(column)));
    // Enter moves on from box to box; in the last one it presses the default Save.
    for (QLineEdit* box : {txtEmployeeID, txtLastName, txtFirstName, txtMiddleName, txtPassword})
        cardio::ui::declareEnter(box, cardio::ui::EnterRule::MovesOn);
    // The two password boxes are left out, so what is typed there does not pass through this
    // filter.
    for (QLineEdit* name : {txtEmployeeID, txtLastName, txtFirstName, txtMiddleName})
        cardio::ui::TypedTextFilter::install(name, true);
    cmdSave = cardio::ui::newDefaultButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdCancel = cardio::ui::newButton(this, "cmdCancel", QStringLiteral("&Cancel"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Employee ID"), txtEmployeeID);
    form->addRow(QStringLiteral("Last Name"), txtLastName);
    form->addRow(QStringLiteral("First Name"), txtFirstName);
    form->addRow(QStringLiteral("Middle Name"), txtMiddleName);
    form->addRow(QStringLiteral("Password"), txtPassword);
    form->addRow(QStringLiteral("Confirm Password"), txtConfirm);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("No user of the department is registered yet.\nEnter the first user; this user may also set the rights of others."), this));
    layout->addLayout(form);
    layout->addLayout(buttons);
    connectGuarded(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

// The checks follow the order of the boxes, so the user hears of one fault at a time, the topmost
// first. With an empty last name and two differing passwords, only the name is reported. Trimming
// makes an entry of blanks count as empty.
QString frmFirstUser::problem() const
{
    if (txtEmployeeID->text().trimmed().isEmpty())
        return QStringLiteral("Please enter the employee ID.");
    if (txtLastName->text().trimmed().isEmpty() || txtFirstName->text().trimmed().isEmpty())
        return QStringLiteral("Please enter the last name and the first name.");
    if (const auto refusal = cardio::security::passwordRefusal(txtPassword->text()))
        return *refusal;
    if (txtPassword->text() != txtConfirm->text())
        return QStringLiteral("The passwords do not match.");
    return {};
}

void frmFirstUser::save()
{
    const QString message = problem();
    if (!message.isEmpty()) {
        Prompts::show(message, QStringLiteral("Message"), cardio::ui::Icon::Information);
        return;
    }
    try {
        // Sits inside the try so that an exception destroys it before the handler runs, and the
        // error message is not shown under the busy cursor.
        cardio::ui::BusyCursor busy;
        cardio::hospitaldb::saveUser(*m_connection, txtEmployeeID->text(), txtPassword->text(), txtLastName->text(),
                                     txtFirstName->text(), txtMiddleName->text(), true);
    } catch (const std::exception& e) {
        // An error leaves the dialog open with the entry intact, ready for another Save.
        Prompts::show(QString::fromUtf8(e.what()), QStringLiteral("Message"), cardio::ui::Icon::Critical);
        return;
    }
    accept();
}
