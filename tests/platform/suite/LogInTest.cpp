#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/frmLogin.h"
#include "support/ModalDriver.h"
#include "support/ShownPrompts.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QTest>

using namespace cardio;

namespace {

using LogInTest = test::DatabaseTest;

// A wrong password typed and entered with Enter is refused once, the Enter that closes the
// message logging in no second time; the emptied password box takes the next try.
TEST_F(LogInTest, AWrongPasswordEnteredWithEnterIsRefusedOnce)
{
    addEncipheredUser(QStringLiteral("E100"), QStringLiteral("secret"), QStringLiteral("DOE"), QStringLiteral("JANE"));
    test::ShownPrompts shown;
    clsCurrentUser user;
    user.setPasswordDeptCode(QStringLiteral("17"));
    frmLogin login(user);
    bool keptOpen = false;
    QString passwordAfter = QStringLiteral("not read");
    test::onNext<frmLogin>([&](frmLogin* w) {
        QTest::keyClicks(w->txtUserID, QStringLiteral("e100"));
        QTest::keyClick(w->txtUserID, Qt::Key_Return);
        QTest::keyClicks(w->txtPassword, QStringLiteral("wrong"));
        QTest::keyClick(w->txtPassword, Qt::Key_Return);
        keptOpen = w->isVisible();
        passwordAfter = w->txtPassword->text();
        QTest::keyClicks(w->txtPassword, QStringLiteral("secret"));
        QTest::keyClick(w->txtPassword, Qt::Key_Return);
    });
    EXPECT_EQ(login.exec(), QDialog::Accepted);
    EXPECT_TRUE(keptOpen);
    EXPECT_EQ(passwordAfter, QString());
    EXPECT_EQ(shown.texts(), QStringList{QStringLiteral("Invalid user ID or password.")});
}

} // namespace
