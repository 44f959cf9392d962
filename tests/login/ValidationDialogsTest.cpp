/*
 * Drives the supervisor validation and password verification dialogs, and once the log-in, against
 * users written to the password table for the test. A dialog's exec() blocks, so a test first
 * queues a lambda with test::onNext, then calls exec(), and the lambda types, clicks and closes
 * the dialog from inside. Results are read afterwards from two globals for the supervisor dialog
 * and from getters for the password dialog. Both dialogs are shared instances that outlive a test,
 * so tests plant or clear old values before relying on new ones. Message boxes are collected in
 * prompts and checked there.
 */
#include "login/frmDeletePassword.h"
#include "login/frmTransaction_UserValidation.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/frmLogin.h"
#include "shared/LoggedInTest.h"
#include "support/ModalDriver.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace cardio;
using cardio::ui::Icon;

namespace {

// Users of the department in both stored forms, one of every department and one of another.
class ValidationTest : public test::LoggedInTest {
protected:
    void SetUp() override
    {
        // The base set-up runs before any user is added, and the row it leaves in the table counts
        // in users() too.
        LoggedInTest::SetUp();
        addEncipheredUser(QStringLiteral("SUP1"), QStringLiteral("CODE1"), QStringLiteral("DOE"), QStringLiteral("JANE"), QStringLiteral("Q"));
        // SUP2 is the one user stored hashed, and has no middle name. The supervisor dialog
        // therefore reports "ROE, RICK " with a trailing blank, while the password dialog, which
        // leaves out middle names, reports "ROE, RICK".
        hospitaldb::saveUser(conn(), QStringLiteral("SUP2"), QStringLiteral("CODE2-OK"), QStringLiteral("ROE"), QStringLiteral("RICK"),
                             QString(), false);
        // Department 00 stands for every department, so ALL1 is accepted although the tests run as
        // department 17.
        addEncipheredUser(QStringLiteral("ALL1"), QStringLiteral("CODE3"), QStringLiteral("POE"), QStringLiteral("ED"), QStringLiteral("A"),
                          QStringLiteral("00"));
        // Department 05 is not 17, so LAB1 is refused even with its right code, which separates a
        // wrong department from a wrong password.
        addEncipheredUser(QStringLiteral("LAB1"), QStringLiteral("CODE4"), QStringLiteral("LEE"), QStringLiteral("ANN"), QStringLiteral("B"),
                          QStringLiteral("05"));
    }
    // Counts the rows of the whole table. The expected 5 is the four users added in SetUp plus the
    // one that was there before them; a lower count means that typed text was run as SQL.
    int users() { return value(QStringLiteral("SELECT COUNT(*) FROM Password..tbPasswordMain")).toInt(); }
};

// One row of a table-driven test: what is typed and what must come out. An empty acceptedId marks
// a refusal, which the loops detect by looking at its first character, so it must be "" and not
// null.
struct Attempt {
    const char* id;
    const char* secret;
    const char* acceptedId;     // empty: refused
    const char* name;
};

// ---- supervisor validation ------------------------------------------------------------

class SupervisorValidation : public ValidationTest {
protected:
    // Types an id and a code and presses Enter in each box, as a supervisor does.
    void validate(const QString& id, const QString& code)
    {
        // Stale values are planted so that a dialog that leaves the globals alone is caught: a
        // refusal must blank them, not merely skip setting them.
        gblValidatedUser = QStringLiteral("STALE");
        gblValidatedUserName = QStringLiteral("STALE");
        // The lambda must be queued before exec(), which does not return until the dialog closes.
        // id and code are captured by value, and the keys go straight to the named boxes, so this
        // helper does not depend on where the focus is.
        test::onNext<frmTransaction_UserValidation>([id, code](frmTransaction_UserValidation* dialog) {
            QTest::keyClicks(dialog->txtUserID, id);
            QTest::keyClick(dialog->txtUserID, Qt::Key_Return);
            QTest::keyClicks(dialog->txtAccessCode, code);
            QTest::keyClick(dialog->txtAccessCode, Qt::Key_Return);
        });
        // Returns only because Enter in the code box closes the dialog, whether the code was right
        // or wrong.
        frmTransaction_UserValidation::instance().exec();
    }
};

TEST_F(SupervisorValidation, AcceptsTheRightCodeInEitherStoredFormAndRefusesOthers)
{
    // Accepted names have the form "LAST, FIRST MIDDLE". Refused rows expect both globals empty.
    // The rows with quotes check that typed text is compared as data: were it pasted into the
    // query, the OR row could match a user and the DELETE row could empty the table.
    const Attempt attempts[] = {
        {" SUP1 ", " CODE1 ", "SUP1", "DOE, JANE Q"},       // blanks around do not count
        {"SUP2", "CODE2-OK", "SUP2", "ROE, RICK "},           // hashed password; no middle name leaves the blank
        {"ALL1", "CODE3", "ALL1", "POE, ED A"},            // a user of every department
        {"SUP1", "CODE2-OK", "", ""},
        {"SUP1", "CO DE1", "", ""},                        // blanks inside do count
        {"SUP1", "", "", ""},
        {"LAB1", "CODE4", "", ""},                         // another department
        {"NOBODY", "CODE1", "", ""},
        {"x' OR '1'='1", "x' OR '1'='1", "", ""},
        {"SUP1'; DELETE FROM Password..tbPasswordMain; --", "CODE1", "", ""},
    };
    for (const Attempt& a : attempts) {
        // Prompts pile up between attempts, so they are cleared to make the count below belong to
        // this row alone.
        prompts.clear();
        validate(QString::fromLatin1(a.id), QString::fromLatin1(a.secret));
        EXPECT_FALSE(frmTransaction_UserValidation::instance().isVisible()) << a.id;   // one attempt per opening
        EXPECT_EQ(gblValidatedUser.toStdString(), a.acceptedId) << a.id;
        EXPECT_EQ(gblValidatedUserName.toStdString(), a.name) << a.id;
        if (*a.acceptedId) {
            EXPECT_TRUE(prompts.asked().isEmpty()) << a.id;
        } else {
            // Stops the test here when the count is wrong, because the next lines index the first
            // prompt.
            ASSERT_EQ(prompts.asked().size(), 1) << a.id;
            // The message joins the trimmed id and the department of the session, so LAB1 gives
            // "Unauthorized User for this department(LAB1-17)".
            EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("Unauthorized User for this department(")
                                                   + QString::fromLatin1(a.id).trimmed() + QStringLiteral("-17)"));
            EXPECT_EQ(prompts.asked()[0].caption, QStringLiteral("Message"));
            EXPECT_EQ(prompts.asked()[0].icon, Icon::Information);
        }
    }
    // Checked after all the rows, so it covers the DELETE attempt as well.
    EXPECT_EQ(users(), 5);
}

// Right credentials are already in the boxes when Escape is pressed, so blank globals can only
// mean that Escape skipped the check. It is tried from both boxes because either may hold the
// focus.
TEST_F(SupervisorValidation, EscapeClosesWithBothGlobalsBlank)
{
    for (const char* box : {"txtUserID", "txtAccessCode"}) {
        gblValidatedUser = QStringLiteral("STALE");
        gblValidatedUserName = QStringLiteral("STALE");
        test::onNext<frmTransaction_UserValidation>([box](frmTransaction_UserValidation* dialog) {
            QTest::keyClicks(dialog->txtUserID, QStringLiteral("SUP1"));
            dialog->txtAccessCode->setText(QStringLiteral("CODE1"));
            QTest::keyClick(test::child<QLineEdit>(dialog, QString::fromLatin1(box)), Qt::Key_Escape);
        });
        // The dialog must report Rejected, and the planted STALE values must be gone even though
        // nothing was validated.
        EXPECT_EQ(frmTransaction_UserValidation::instance().exec(), QDialog::Rejected);
        EXPECT_EQ(gblValidatedUser, QString()) << box;
        EXPECT_EQ(gblValidatedUserName, QString()) << box;
    }
    EXPECT_TRUE(prompts.asked().isEmpty());
}

// The same instance is opened twice: the first opening leaves text typed and a user validated, and
// the second must show neither.
TEST_F(SupervisorValidation, EachOpeningStartsWithEmptyBoxesAndTheCodeMasked)
{
    validate(QStringLiteral("SUP1"), QStringLiteral("CODE1"));
    // Without a successful first opening the blank result at the end would prove nothing, so the
    // test stops here if it failed.
    ASSERT_EQ(gblValidatedUser, QStringLiteral("SUP1"));
    // Both start at the failing value, so the test also fails if the lambda is never run.
    bool empty = false;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    test::onNext<frmTransaction_UserValidation>([&](frmTransaction_UserValidation* dialog) {
        empty = dialog->txtUserID->text().isEmpty() && dialog->txtAccessCode->text().isEmpty();
        echo = dialog->txtAccessCode->echoMode();
        dialog->reject();
    });
    frmTransaction_UserValidation::instance().exec();
    EXPECT_TRUE(empty);
    EXPECT_EQ(echo, QLineEdit::Password);
    // Rejecting the second opening must wipe SUP1, which the first one left in the global.
    EXPECT_EQ(gblValidatedUser, QString());
}

// ---- password verification ------------------------------------------------------------

class PasswordVerification : public ValidationTest {};

// Calls GetPassword directly with no dialog open. Names come back without the middle name, so SUP1
// gives "DOE, JANE" here and "DOE, JANE Q" in the supervisor dialog.
TEST_F(PasswordVerification, GetPasswordAcceptsBothStoredFormsOfTheDepartmentOnly)
{
    const Attempt attempts[] = {
        {"SUP1", "CODE1", "SUP1", "DOE, JANE"},
        {"SUP2", "CODE2-OK", "SUP2", "ROE, RICK"},
        {"ALL1", "CODE3", "ALL1", "POE, ED"},
        {"SUP1", "CODE2-OK", "", ""},
        {"SUP2", "code2", "", ""},
        {"LAB1", "CODE4", "", ""},
        {"NOBODY", "CODE1", "", ""},
        {"x' OR '1'='1", "x' OR '1'='1", "", ""},
        {"SUP1", "' OR ''='", "", ""},
    };
    frmDeletePassword& dialog = frmDeletePassword::instance();
    for (const Attempt& a : attempts) {
        // Planted before each call to show that a refusal keeps the earlier name. A caller must go
        // by the returned bool, since VerifyName alone does not tell whether the last check
        // passed.
        dialog.setVerifyName(QStringLiteral("EARLIER"));
        const bool accepted = *a.acceptedId != '\0';
        EXPECT_EQ(dialog.GetPassword(QString::fromLatin1(a.id), QString::fromLatin1(a.secret)), accepted) << a.id << "/" << a.secret;
        EXPECT_EQ(dialog.VerifyName().toStdString(), accepted ? a.name : "EARLIER") << a.id;
    }
    EXPECT_EQ(users(), 5);
}

// Unlike the supervisor dialog, a refusal here does not close the dialog. The first try ends with
// Enter and the second with the button, so both ways of submitting are covered.
TEST_F(PasswordVerification, ARejectedPasswordStaysOpenForAnotherTry)
{
    bool openAfterRefusal = false, enterEnabled = false;
    // Starts with text that the dialog cannot produce, so an empty value later proves that the box
    // was read and found cleared.
    QString passwordAfterRefusal = QStringLiteral("not read");
    test::onNext<frmDeletePassword>([&](frmDeletePassword* dialog) {
        QTest::keyClicks(dialog->txtUserID, QStringLiteral(" SUP2 "));
        QTest::keyClick(dialog->txtUserID, Qt::Key_Return);
        QTest::keyClicks(dialog->txtPassword, QStringLiteral("WRONG"));
        QTest::keyClick(dialog->txtPassword, Qt::Key_Return);
        // State is recorded right after the refusal, while the dialog is still open. The button
        // must be enabled because click() does nothing on a disabled one, and the box must be
        // empty or the second password would be added to the first.
        openAfterRefusal = dialog->isVisible();
        enterEnabled = dialog->cmdEnter->isEnabled();
        passwordAfterRefusal = dialog->txtPassword->text();
        // The blanks around the id and password must be trimmed for this try to pass; VerifyID
        // below is expected as "SUP2" without them.
        QTest::keyClicks(dialog->txtPassword, QStringLiteral(" CODE2-OK "));
        dialog->cmdEnter->click();
    });
    frmDeletePassword& dialog = frmDeletePassword::instance();
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_TRUE(enterEnabled);
    EXPECT_EQ(passwordAfterRefusal, QString()) << "a refused password is not left in the box";
    // Only the first try may prompt. The count is asserted because the lines below index the
    // prompt.
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("Password not valid!"));
    EXPECT_EQ(prompts.asked()[0].caption, QString());
    EXPECT_EQ(prompts.asked()[0].icon, Icon::Information);
    EXPECT_TRUE(dialog.OKProceed());
    EXPECT_EQ(dialog.VerifyID(), QStringLiteral("SUP2"));
    EXPECT_EQ(dialog.VerifyName(), QStringLiteral("ROE, RICK"));
}

// Typed where the dialog's focus is, as a supervisor types: a refused password leaves the
// focus in the password box, so the next try is typed there and its Enter checks it again;
// tried after one, two and three refusals.
TEST_F(PasswordVerification, AfterARefusalTheNextTryIsTypedInThePasswordBoxAndCheckedByEnter)
{
    // Sends keys to whatever child the dialog gives the focus, which is what this test is about.
    // focusWidget() is asked again for Enter in case typing moved the focus. The assertion leaves
    // only this lambda, not the test.
    const auto typeAtTheFocus = [](QDialog* dialog, const QString& text) {
        ASSERT_TRUE(dialog->focusWidget());
        QTest::keyClicks(dialog->focusWidget(), text);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    };
    for (int refusals = 1; refusals <= 3; ++refusals) {
        SCOPED_TRACE(std::to_string(refusals) + " refusals");
        prompts.clear();
        QStringList focusAfterRefusal;
        test::onNext<frmDeletePassword>([&](frmDeletePassword* dialog) {
            // Relies on the ID box having the focus when the dialog opens and on Enter moving it
            // to the password box.
            typeAtTheFocus(dialog, QStringLiteral("SUP2"));
            for (int refused = 0; refused < refusals; ++refused) {
                typeAtTheFocus(dialog, QStringLiteral("WRONG"));
                // A missing focus widget is recorded as an empty name, so it shows up in the list
                // comparison instead of crashing the test.
                focusAfterRefusal << (dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString());
            }
            typeAtTheFocus(dialog, QStringLiteral("CODE2-OK"));
            // If the last password was not checked the dialog is still open; rejecting it lets
            // exec() return, so the test fails on the result instead of hanging.
            if (dialog->isVisible())
                dialog->reject();
        });
        EXPECT_EQ(frmDeletePassword::instance().exec(), QDialog::Accepted) << "the password typed after the refusal was checked";
        // Builds one entry for each refusal, so two refusals expect txtPassword twice.
        EXPECT_EQ(focusAfterRefusal, QStringList(refusals, QStringLiteral("txtPassword")));
        EXPECT_EQ(prompts.asked().size(), refusals);
    }
}

// The whole title shows beside the title bar's buttons, and each box has its label.
TEST_F(PasswordVerification, ShowsItsWholeTitleAndALabelForEachBox)
{
    QStringList labels;
    int width = 0;
    test::onNext<frmDeletePassword>([&](frmDeletePassword* dialog) {
        // Going through the boxes first fixes the order as ID, then Password, whatever order
        // findChildren returns. The labels are read while the dialog is open, since isVisible() is
        // false for a dialog that is not shown.
        for (QLineEdit* box : {dialog->txtUserID, dialog->txtPassword})
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (label->buddy() == box && label->isVisible())
                    labels << label->text();
        width = dialog->width();
        dialog->reject();
    });
    frmDeletePassword& dialog = frmDeletePassword::instance();
    dialog.exec();
    EXPECT_EQ(labels, (QStringList{"ID", "Password"}));
    QFont titleFont = dialog.font();
    titleFont.setBold(true);
    // Leaves 3 * 32 = 96 pixels for the title bar's buttons on top of the title's width, measured
    // in bold.
    const int buttons = 3 * 32;
    EXPECT_GE(width, QFontMetrics(titleFont).horizontalAdvance(QStringLiteral("Password Verification")) + buttons);
}

// The first opening succeeds, then the same instance is cancelled from each box. Cancelling must
// withdraw the permission and the id, while the name of the last accepted user stays, so OKProceed
// is the value to go by.
TEST_F(PasswordVerification, EscapeAfterAnEarlierSuccessLeavesNoProceedAndKeepsTheName)
{
    test::onNext<frmDeletePassword>([](frmDeletePassword* dialog) {
        dialog->txtUserID->setText(QStringLiteral("SUP1"));
        dialog->txtPassword->setText(QStringLiteral("CODE1"));
        dialog->cmdEnter->click();
    });
    frmDeletePassword& dialog = frmDeletePassword::instance();
    dialog.exec();
    ASSERT_TRUE(dialog.OKProceed());

    for (const char* box : {"txtUserID", "txtPassword"}) {
        bool emptyBoxes = false;
        test::onNext<frmDeletePassword>([&, box](frmDeletePassword* opened) {
            // Read before Escape, as proof that SUP1 and its password do not reappear in a later
            // opening.
            emptyBoxes = opened->txtUserID->text().isEmpty() && opened->txtPassword->text().isEmpty();
            QTest::keyClick(test::child<QLineEdit>(opened, QString::fromLatin1(box)), Qt::Key_Escape);
        });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_TRUE(emptyBoxes);
        EXPECT_FALSE(dialog.OKProceed()) << box;
        EXPECT_EQ(dialog.VerifyID(), QString()) << box;
        EXPECT_EQ(dialog.VerifyName(), QStringLiteral("DOE, JANE")) << box;
    }
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(PasswordVerification, TypedQuotesAreRefusedAndLeaveTheTableIntact)
{
    test::onNext<frmDeletePassword>([](frmDeletePassword* dialog) {
        QTest::keyClicks(dialog->txtUserID, QStringLiteral("x' OR '1'='1"));
        QTest::keyClicks(dialog->txtPassword, QStringLiteral("'; DELETE FROM Password..tbPasswordMain; --"));
        dialog->cmdEnter->click();
        // A refusal leaves the dialog open, so Escape is needed for exec() to return.
        QTest::keyClick(dialog->txtPassword, Qt::Key_Escape);
    });
    frmDeletePassword& dialog = frmDeletePassword::instance();
    dialog.exec();
    EXPECT_FALSE(dialog.OKProceed());
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Password not valid!")));
    EXPECT_EQ(users(), 5);
}

// ---- what the checks leave stored ----------------------------------------------------------

// The log-in, the supervisor's access code and the password verification, each typed as a user
// does, accept a password in the suite's enciphered form and one this program hashed, and leave
// every stored password exactly as it was: the suite's other programs compare the enciphered form.
TEST_F(ValidationTest, EveryCheckLeavesTheStoredPasswordsAsTheyWere)
{
    // Shared by the three checks below, whose dialogs all have an id box and a secret box that are
    // submitted by Enter.
    auto typedInto = [](QLineEdit* idBox, QLineEdit* secretBox, const QString& id, const QString& secret) {
        QTest::keyClicks(idBox, id);
        QTest::keyClick(idBox, Qt::Key_Return);
        QTest::keyClicks(secretBox, secret);
        QTest::keyClick(secretBox, Qt::Key_Return);
    };
    // Each entry opens its own dialog, types the pair and reduces the outcome to one bool, so a
    // single loop can treat three different dialogs alike. Capturing by reference is fine because
    // exec() finishes inside the call.
    const struct {
        const char* check;
        std::function<bool(const QString&, const QString&)> accepts;
    } checks[] = {
        {"log-in",
         [&](const QString& id, const QString& secret) {
             // A new user and log-in window are made for each call, so Connected() cannot be left
             // over from the pair before.
             clsCurrentUser user;
             user.setPasswordDeptCode(QStringLiteral("17"));
             frmLogin login(user);
             test::onNext<frmLogin>([&](frmLogin* w) { typedInto(w->txtUserID, w->txtPassword, id, secret); });
             login.exec();
             return user.Connected();
         }},
        {"supervisor validation",
         [&](const QString& id, const QString& secret) {
             test::onNext<frmTransaction_UserValidation>(
                 [&](frmTransaction_UserValidation* w) { typedInto(w->txtUserID, w->txtAccessCode, id, secret); });
             frmTransaction_UserValidation::instance().exec();
             // The ids are typed without blanks, so the global can be compared with them directly.
             // SUP1 and SUP2 alternate, so a value left by the previous pair does not match.
             return gblValidatedUser == id;
         }},
        {"password verification",
         [&](const QString& id, const QString& secret) {
             test::onNext<frmDeletePassword>([&](frmDeletePassword* w) { typedInto(w->txtUserID, w->txtPassword, id, secret); });
             frmDeletePassword::instance().exec();
             return frmDeletePassword::instance().OKProceed();
         }},
    };
    // Puts the table into one text with a line of the form id=password for each user. ORDER BY
    // keeps the lines in a fixed order, so two snapshots differ only when the data does.
    const auto storedPasswords = [this] {
        QStringList all;
        for (db::RecordSet rows = conn().openRecordset(QStringLiteral("SELECT EmployeeId, Password FROM Password..tbPasswordMain "
                                                                       "ORDER BY EmployeeId"));
             !rows.eof(); rows.moveNext())
            all << rows.text(0) + QLatin1Char('=') + rows.text(1);
        return all.join(QLatin1Char('\n')).toStdString();
    };
    const std::string before = storedPasswords();
    for (const auto& check : checks) {
        SCOPED_TRACE(check.check);
        EXPECT_TRUE(check.accepts(QStringLiteral("SUP1"), QStringLiteral("CODE1"))) << "enciphered";
        EXPECT_TRUE(check.accepts(QStringLiteral("SUP2"), QStringLiteral("CODE2-OK"))) << "hashed";
        // Compared with the snapshot from before the first check, after both stored forms have
        // been accepted. The trace names the first check that changed a password, for instance by
        // rewriting an enciphered one as a hash.
        EXPECT_EQ(storedPasswords(), before);
    }
    EXPECT_TRUE(prompts.asked().isEmpty()) << prompts.texts().join(QLatin1Char('|')).toStdString();
}

} // namespace
