/*
 * Takes an id and a password, passes them to the user object's logIn, and closes with accept()
 * only when that returns true. The user object is held by reference, so it must outlive the
 * dialog. A refusal and an exception both leave the dialog open for another try.
 */
#include "platform/suite/frmLogin.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using cardio::ui::Prompts;
using cardio::ui::connectGuarded;

frmLogin::frmLogin(clsCurrentUser& user, QWidget* parent) : QDialog(parent), m_user(user)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Log In"));
    txtUserID = new QLineEdit(this);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    cmdOK = cardio::ui::newDefaultButton(this, "cmdOK", QStringLiteral("&OK"));
    cmdCancel = cardio::ui::newButton(this, "cmdCancel", QStringLiteral("&Cancel"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("User ID"), txtUserID);
    fields->addRow(QStringLiteral("Password"), txtPassword);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    cardio::ui::declareEnter(txtUserID, cardio::ui::EnterRule::MovesOn);
    // Employee ids are kept in capitals, as the first-user and rights windows enter them.
    cardio::ui::TypedTextFilter::install(txtUserID, true);
    // Enter in the password box presses the default OK button, once.
    connectGuarded(cmdOK, &QPushButton::clicked, this, [this] { tryLogIn(); });
    connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void frmLogin::tryLogIn()
{
    // Disabled while logIn runs, so a second press cannot start another attempt; the failure path
    // and the normal path each enable it again.
    cmdOK->setEnabled(false);
    bool accepted = false;
    try {
        // Lives only inside the try block, so it is destroyed before either message opens, also
        // when logIn throws.
        cardio::ui::BusyCursor busy;
        // Blanks around the id are dropped, but the password goes through exactly as typed, since
        // a blank may belong to it.
        accepted = m_user.logIn(txtUserID->text().trimmed(), txtPassword->text());
    } catch (const std::exception& e) {
        Prompts::show(QString::fromUtf8(e.what()), QStringLiteral("Log In"), cardio::ui::Icon::Critical);
        cmdOK->setEnabled(true);
        return;
    }
    cmdOK->setEnabled(true);
    if (accepted) {
        accept();
        return;
    }
    Prompts::show(QStringLiteral("Invalid user ID or password."), QStringLiteral("Log In"), cardio::ui::Icon::Information);
    // Only the password is emptied; the id stays for the next try.
    txtPassword->clear();
    txtPassword->setFocus();
}
