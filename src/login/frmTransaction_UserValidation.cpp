/*
 * Asks a supervisor for an id and a password and leaves the confirmed person in two globals.
 * exec() blanks the globals and the boxes, Enter moves from the id to the password, and Enter
 * there runs validate(). That makes one database check and closes the window either way: accepted
 * with both globals set, or rejected with both still blank. Callers read the globals after exec()
 * returns.
 */
#include "login/frmTransaction_UserValidation.h"
#include "platform/security/CipherSettings.h"
#include "platform/security/TextCipher.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SessionWindow.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::connectGuarded;

frmTransaction_UserValidation& frmTransaction_UserValidation::instance()
{
    return cardio::ui::sessionWindow<frmTransaction_UserValidation>([] { return new frmTransaction_UserValidation; });
}

frmTransaction_UserValidation::frmTransaction_UserValidation()
{
    // Without a frame there is no close box; Esc, which QDialog turns into a rejection, is the way
    // out without an attempt.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Access Code Entry"));

    auto* heading = new QLabel(QStringLiteral("Access Code Entry"), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    heading->setFont(headingFont);
    auto* prompt = new QLabel(QStringLiteral("Please sign in to validate user..."), this);

    auto* userLabel = new QLabel(QStringLiteral("User Code / ID"), this);
    txtUserID = new QLineEdit(this);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    userLabel->setBuddy(txtUserID);

    auto* codeLabel = new QLabel(QStringLiteral("User Password"), this);
    txtAccessCode = new QLineEdit(this);
    txtAccessCode->setObjectName(QStringLiteral("txtAccessCode"));
    txtAccessCode->setEchoMode(QLineEdit::Password);
    txtAccessCode->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    codeLabel->setBuddy(txtAccessCode);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    auto* fields = new QVBoxLayout(frame);
    fields->addWidget(userLabel);
    fields->addWidget(txtUserID);
    fields->addWidget(codeLabel);
    fields->addWidget(txtAccessCode);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(prompt);
    layout->addWidget(frame);
    setTabOrder(txtUserID, txtAccessCode);

    // Enter is handled by the two returnPressed connections here, so the general Enter rule must
    // not move the focus as well.
    cardio::ui::declareEnter(txtUserID, cardio::ui::EnterRule::StaysPut);
    connectGuarded(txtUserID, &QLineEdit::returnPressed, this, [this] { txtAccessCode->setFocus(); });
    cardio::ui::declareEnter(txtAccessCode, cardio::ui::EnterRule::StaysPut);
    connectGuarded(txtAccessCode, &QLineEdit::returnPressed, this, [this] { validate(); });
}

int frmTransaction_UserValidation::exec()
{
    // Blanked before the window shows, so that Esc cannot leave an earlier supervisor's approval
    // for the caller to read.
    gblValidatedUser.clear();
    gblValidatedUserName.clear();
    txtUserID->clear();
    txtAccessCode->clear();
    cardio::ui::centreOnScreen(this);
    txtUserID->setFocus();
    return QDialog::exec();
}

void frmTransaction_UserValidation::validate()
{
    // Ignores an Enter that arrives when the window is no longer showing, which would otherwise
    // start another check.
    if (!isVisible())
        return;
    const QString userId = txtUserID->text().trimmed();
    // The procedure is given the enciphered text, not the typed password. Blanks are trimmed both
    // before enciphering and from its result, so the value compared depends on both trims.
    const QString code = modEncryption::encipherExact(cardio::security::cipherKey(), txtAccessCode->text().trimmed()).trimmed();
    try {
        cardio::db::RecordSet user = cardio::userConnection().callProcedure(QStringLiteral("Cardio..spHrt_CheckUserAccess"), {userId, code});
        if (!user.isEmpty()) {
            // Builds "Last, First Middle"; an empty middle name leaves a blank at the end. Both
            // globals are set before accept(), because the caller goes on as soon as the window
            // closes.
            gblValidatedUserName = user.text(QStringLiteral("LastName")) + QStringLiteral(", ") + user.text(QStringLiteral("FirstName"))
                + QLatin1Char(' ') + user.text(QStringLiteral("MiddleName"));
            gblValidatedUser = userId;
            accept();
            return;
        }
        Prompts::show(QStringLiteral("Unauthorized User for this department(") + userId + QLatin1Char('-') + QStringLiteral("17")
                          + QLatin1Char(')'),
                      QStringLiteral("Message"), Icon::Information);
    } catch (const std::exception& e) {
        // A failed check refuses like a wrong code: the caller sees a blank user.
        Prompts::show(QString::fromUtf8(e.what()), QStringLiteral("Message"), Icon::Critical);
    }
    // Reached after a refusal and after a failed check alike, once the message has been shown.
    // Another try needs a new exec().
    reject();
}
