#include "login/clsCheckAccess.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clscodesearch.h"
#include "platform/suite/frmLogin.h"
#include "records/clsLogBook.h"
#include "requests/RequestData.h"
#include "results/framework/ResultData.h"
#include "shared/LoggedInTest.h"
#include "support/ModalDriver.h"
#include "support/ShownPrompts.h"

#include <QLineEdit>
#include <QTest>

#include <vector>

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
// admin command changes the capitalised row, the one the log-in tries first.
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

// Two users of one ID in other letters, as an earlier release could add them: e0700 and E0700,
// stored in either order, each with its own password and names.
class TwinUsersTest : public UserLettersTest {
protected:
    struct Twin {
        const char* id;
        const char* password;
        const char* last;
        const char* first;
        const char* middle;
    };
    static constexpr Twin kSmall{"e0700", "SMALL-PASS", "SMALL", "SARA", "S"};
    static constexpr Twin kCapital{"E0700", "CAPITAL-PASS", "CAPITAL", "CARLO", "C"};

    // Stores the twins (or one of them), in the order given.
    void storeTwins(const std::vector<Twin>& twins)
    {
        run(QStringLiteral("DELETE FROM Password..tbPasswordMain WHERE UPPER(EmployeeId) = 'E0700'"));
        for (const Twin& t : twins)
            addEncipheredUser(QString::fromLatin1(t.id), QString::fromLatin1(t.password), QString::fromLatin1(t.last),
                              QString::fromLatin1(t.first), QString::fromLatin1(t.middle));
    }
    // The password and names stored for the ID in exactly these letters.
    std::vector<std::string> stored(const char* id)
    {
        const db::RecordSet row = conn().openRecordset(
            QStringLiteral("SELECT Password, LastName, FirstName, MiddleName FROM Password..tbPasswordMain WHERE EmployeeId = ?"),
            {QString::fromLatin1(id)});
        return {row.text(0).toStdString(), row.text(1).toStdString(), row.text(2).toStdString(), row.text(3).toStdString()};
    }
};

// The admin command on the ID, in either letters, changes the row the log-in tries first (the
// ID in capitals, as the box capitalises what is typed) and nothing of the other: its password
// still logs in as that user, with its names.
TEST_F(TwinUsersTest, TheAdminCommandChangesOnlyTheRowTheLogInTakes)
{
    for (const bool smallFirst : {true, false}) {
        for (const char* given : {"E0700", "e0700"}) {
            SCOPED_TRACE(std::string(smallFirst ? "e0700 stored first, " : "E0700 stored first, ") + "the command given " + given);
            storeTwins({smallFirst ? kSmall : kCapital, smallFirst ? kCapital : kSmall});
            const std::vector<std::string> small = stored(kSmall.id);

            EXPECT_EQ(hospitaldb::saveUser(conn(), QString::fromLatin1(given), QStringLiteral("THIRD PASS"), QStringLiteral("NEW"),
                                           QStringLiteral("NAME"), QStringLiteral("N"), false),
                      "E0700");
            EXPECT_EQ(stored(kSmall.id), small) << "the other row keeps its password and names";
            EXPECT_EQ(stored(kCapital.id), (std::vector<std::string>{stored(kCapital.id)[0], "NEW", "NAME", "N"}));
            EXPECT_EQ(logInTyping(QStringLiteral("E0700"), QStringLiteral("THIRD PASS")).value_or(QString()).toStdString(), "E0700");
            EXPECT_FALSE(logInTyping(QStringLiteral("E0700"), QString::fromLatin1(kCapital.password)));
            EXPECT_EQ(logInTyping(QStringLiteral("e0700"), QString::fromLatin1(kSmall.password)).value_or(QString()).toStdString(), "e0700");
        }
    }
}

// A result, a request and an assessment kept by one of the twins name that user, whichever row
// the database holds first: the look-ups take the row the log-in takes, the ID in the letters
// given, else the ID in other letters (a record that another program kept in small letters).
TEST_F(TwinUsersTest, EveryNameLookUpTakesTheRowOfTheIdInTheLettersKept)
{
    gblCodeSearch = std::make_shared<clscodesearch>();
    gblCodeSearch->setConnection(connection());
    const QDateTime now = conn().serverNow();
    run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, ItemID, Refnum, TransDate, FormType, PatientType, "
                       "RevenueID, Quantity, Amount) VALUES ('R1', 'H1', 'A1', 'HS001', 'CS1', ?, 'A', 'I', 'HS', 1, 350)"),
        {now});
    run(QStringLiteral("INSERT INTO Cardio..tbHrtLogBook (RequestNum, ItemID, TransDate, ResultDate, PatientType, FormType) "
                       "VALUES ('R1', 'HS001', ?, ?, 'I', 'A')"),
        {now, now});
    run(QStringLiteral("INSERT INTO Billing..tbCashAssessment (RefNum, RequestNum, ItemID, RevenueID, Amount, PatientName, TransDate) "
                       "VALUES ('HS1', 'R1', 'HS001', 'HS', 350, 'DOE, JANE', ?)"),
        {now});

    struct Case {
        const char* name;
        std::vector<Twin> rows;
        const char* kept;   // the user ID the records keep
        Twin shown;
    };
    const Case cases[] = {
        {"e0700 stored first, kept by E0700", {kSmall, kCapital}, "E0700", kCapital},
        {"e0700 stored first, kept by e0700", {kSmall, kCapital}, "e0700", kSmall},
        {"E0700 stored first, kept by E0700", {kCapital, kSmall}, "E0700", kCapital},
        {"E0700 stored first, kept by e0700", {kCapital, kSmall}, "e0700", kSmall},
        {"only E0700 stored, kept by e0700", {kCapital}, "e0700", kCapital},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeTwins(c.rows);
        const QString kept = QString::fromLatin1(c.kept);
        for (const char* table : {"Cardio..tbHrtMaster", "Cardio..tbHrtLogBook", "Billing..tbCashAssessment"})
            run(QStringLiteral("UPDATE %1 SET UserID = ?").arg(QString::fromLatin1(table)), {kept});
        const std::string last = c.shown.last, first = c.shown.first, middle = c.shown.middle;

        EXPECT_EQ(results::data::staffName(conn(), kept).toStdString(), last + ", " + first + " " + middle) << "the result form's";
        ASSERT_TRUE(clsLogBook::instance().SearchHeartLogBook(QStringLiteral("R1")));
        EXPECT_EQ(clsLogBook::instance().Technician().toStdString(), last + ", " + first + " " + middle) << "the log-book's";
        EXPECT_EQ(requests::data::employeeName(conn(), kept).toStdString(), last + ", " + first) << "the request's";
        EXPECT_EQ(requests::data::employeeInitials(conn(), kept).toStdString(), first.substr(0, 1) + "." + middle + "." + last.substr(0, 1));
        db::RecordSet slip = conn().callProcedure(QStringLiteral("Cardio..sp_hrt_getchargeslipbyrefnum"), {QStringLiteral("CS1")});
        ASSERT_EQ(slip.rows().size(), 1u) << "one line, however many rows the ID has";
        EXPECT_EQ(slip.text(QStringLiteral("UserName")).toStdString(), last + ", " + first) << "the charge slip's";
        db::RecordSet assessed = conn().callProcedure(QStringLiteral("Cardio..sp_hrtassessment"), {QString(), now.date(), now.date()});
        ASSERT_EQ(assessed.rows().size(), 1u);
        EXPECT_EQ(assessed.text(QStringLiteral("Assessed By")).toStdString(), first + " " + last) << "the assessment's";
    }
    gblCodeSearch.reset();
}

} // namespace
