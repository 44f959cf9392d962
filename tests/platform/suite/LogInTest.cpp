#include "platform/hospitaldb/HospitalDatabases.h"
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

// A user added in small letters (as the admin command is typed) is kept as the log-in compares
// what it capitalises, so typing the ID in any letters logs in.
TEST_F(LogInTest, AUserAddedInSmallLettersLogsInByTypingTheId)
{
    EXPECT_EQ(hospitaldb::saveUser(conn(), QStringLiteral(" clerk3 "), QStringLiteral("long enough"), QStringLiteral("DOE"),
                                   QStringLiteral("JO"), QString(), false),
              QStringLiteral("CLERK3"));
    test::ShownPrompts shown;
    clsCurrentUser user;
    user.setPasswordDeptCode(QStringLiteral("17"));
    frmLogin login(user);
    test::onNext<frmLogin>([&](frmLogin* w) {
        QTest::keyClicks(w->txtUserID, QStringLiteral("clerk3"));
        QTest::keyClick(w->txtUserID, Qt::Key_Return);
        QTest::keyClicks(w->txtPassword, QStringLiteral("long enough"));
        QTest::keyClick(w->txtPassword, Qt::Key_Return);
        if (w->isVisible())
            w->reject();
    });
    EXPECT_EQ(login.exec(), QDialog::Accepted) << shown.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(user.EmployeeCode(), QStringLiteral("CLERK3"));
}

// Another department's employee is found whatever the letters of either ID: the program adds no
// second user beside it and leaves its row as stored.
TEST_F(LogInTest, AnotherDepartmentsEmployeeIsFoundInOtherLetters)
{
    for (const char* storedId : {"NURSE7", "Nurse7"}) {
        SCOPED_TRACE(storedId);
        conn().execute(QStringLiteral("DELETE FROM Password..tbPasswordMain"));
        conn().execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeId, Password, LastName, FirstName, DepartmentID) "
                                      "VALUES (?, 'SUITE-FORM', 'SANTOS', 'RITA', '05')"),
                       {QString::fromLatin1(storedId)});
        EXPECT_THROW(hospitaldb::saveUser(conn(), QStringLiteral("nurse7"), QStringLiteral("long enough"), QStringLiteral("DOE"),
                                          QStringLiteral("JO"), QString(), false),
                     db::DatabaseError);
        EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Password..tbPasswordMain")).toInt(), 1);
        EXPECT_EQ(conn().scalar(QStringLiteral("SELECT Password FROM Password..tbPasswordMain")).toString(), QStringLiteral("SUITE-FORM"));
    }
}

} // namespace
