#include "login/clsCheckAccess.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/frmLogin.h"
#include "shared/LoggedInTest.h"
#include "support/ModalDriver.h"
#include "support/ShownPrompts.h"

#include <QLineEdit>
#include <QTest>

using namespace cardio;

namespace {

class UserLettersTest : public test::LoggedInTest {
protected:
    // Logs in at the log-in box as a user types; the employee code of the user logged in, or
    // nothing when refused.
    std::optional<QString> logInTyping(const QString& id, const QString& password)
    {
        test::ShownPrompts shown;
        clsCurrentUser user;
        user.setPasswordDeptCode(QStringLiteral("17"));
        frmLogin login(user);
        test::onNext<frmLogin>([&](frmLogin* w) {
            QTest::keyClicks(w->txtUserID, id);
            QTest::keyClick(w->txtUserID, Qt::Key_Return);
            QTest::keyClicks(w->txtPassword, password);
            QTest::keyClick(w->txtPassword, Qt::Key_Return);
            if (w->isVisible())
                w->reject();
        });
        if (login.exec() != QDialog::Accepted)
            return std::nullopt;
        return user.EmployeeCode();
    }
    int rows(const char* sql) { return value(QString::fromLatin1(sql)).toInt(); }
};

// A department user that an earlier release kept in small letters logs in by its ID typed in
// any letters (the box capitalises), holds the rights saved for it, and the admin command on
// that ID changes that user instead of adding another. Where the earlier release already added
// the capitalised twin beside it, either password logs in, the old row's rights count, and the
// admin command gives both rows the new password.
TEST_F(UserLettersTest, ASmallLetterUserLogsInWithItsRightsAndTheAdminCommandChangesIt)
{
    struct Case {
        const char* name;
        QList<QPair<QString, QString>> stored;   // ID and password, as the earlier release kept them
        QString password;                        // typed at the log-in
        QString code;                            // the employee code logged in
    };
    const QList<Case> cases{
        {"small letters", {{"e0700", "OLDSECRET"}}, "OLDSECRET", "e0700"},
        {"twin added by the admin command", {{"e0700", "OLDSECRET"}, {"E0700", "NEWSECRET"}}, "NEWSECRET", "E0700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run(QStringLiteral("DELETE FROM Password..tbPasswordMain WHERE UPPER(EmployeeId) = 'E0700'"));
        run(QStringLiteral("DELETE FROM Cardio..tbHeartUserRights"));
        for (const auto& [id, password] : c.stored)
            addEncipheredUser(id, password);
        run(QStringLiteral("INSERT INTO Cardio..tbHeartUserRights (EmployeeID, EmployeeRights) VALUES ('e0700', '|6|7')"));

        for (const QString& typed : {QStringLiteral("e0700"), QStringLiteral("E0700")}) {
            const std::optional<QString> code = logInTyping(typed, c.password);
            ASSERT_TRUE(code) << typed.toStdString();
            EXPECT_EQ(*code, c.code);
            EXPECT_TRUE(clsCheckAccess().WithRights(*code, QStringLiteral("6")));
            EXPECT_TRUE(clsCheckAccess().WithRights(*code, QStringLiteral("7")));
            EXPECT_FALSE(clsCheckAccess().WithRights(*code, QStringLiteral("9")));
        }
        EXPECT_FALSE(logInTyping(QStringLiteral("e0700"), QStringLiteral("WRONGPASS")));

        // The admin command on the ID as typed there changes the stored user and keeps its rights.
        EXPECT_EQ(hospitaldb::saveUser(conn(), QStringLiteral("e0700"), QStringLiteral("THIRD PASS"), QStringLiteral("DOE"),
                                       QStringLiteral("JO"), QString(), false),
                  c.stored.size() == 1 ? QStringLiteral("e0700") : QStringLiteral("E0700"));
        EXPECT_EQ(rows("SELECT COUNT(*) FROM Password..tbPasswordMain WHERE UPPER(EmployeeId) = 'E0700'"), int(c.stored.size()));
        EXPECT_EQ(rows("SELECT COUNT(*) FROM Password..tbPasswordMain WHERE EmployeeId = 'e0700'"), 1) << "the stored ID is kept";
        const std::optional<QString> code = logInTyping(QStringLiteral("e0700"), QStringLiteral("THIRD PASS"));
        ASSERT_TRUE(code);
        EXPECT_EQ(*code, c.code);
        EXPECT_FALSE(logInTyping(QStringLiteral("e0700"), c.password)) << "the old password no longer logs in";
        EXPECT_TRUE(clsCheckAccess().WithRights(*code, QStringLiteral("6")));
        EXPECT_TRUE(clsCheckAccess().WithRights(*code, QStringLiteral("7")));
        // An administrator's rights go to the rights already saved for the ID.
        hospitaldb::saveUser(conn(), QStringLiteral("E0700"), QStringLiteral("THIRD PASS"), QStringLiteral("DOE"), QStringLiteral("JO"),
                             QString(), true);
        EXPECT_EQ(rows("SELECT COUNT(*) FROM Cardio..tbHeartUserRights"), 1) << "no second rights row";
        EXPECT_EQ(value(QStringLiteral("SELECT EmployeeID FROM Cardio..tbHeartUserRights")).toString(), QStringLiteral("e0700"));
        EXPECT_EQ(rows("SELECT COUNT(*) FROM Password..tbPasswordMain WHERE UPPER(EmployeeId) = 'E0700'"), int(c.stored.size()));
    }
}

} // namespace
