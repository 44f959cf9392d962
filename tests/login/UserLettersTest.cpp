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

#include <map>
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
// admin command on the ID in small letters changes the small-letter row.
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
                  QStringLiteral("e0700"));
        EXPECT_EQ(rows("SELECT COUNT(*) FROM Password..tbPasswordMain WHERE UPPER(EmployeeId) = 'E0700'"), int(c.stored.size()));
        EXPECT_EQ(rows("SELECT COUNT(*) FROM Password..tbPasswordMain WHERE EmployeeId = 'e0700'"), 1) << "the stored ID is kept";
        const std::optional<QString> code = logInTyping(QStringLiteral("e0700"), QStringLiteral("THIRD PASS"));
        ASSERT_TRUE(code);
        EXPECT_EQ(*code, QStringLiteral("e0700"));
        EXPECT_FALSE(logInTyping(QStringLiteral("e0700"), QStringLiteral("OLDSECRET"))) << "the old password no longer logs in";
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
// stored in either order, each with its own password and names (and Ab1 and aB1, neither in
// capitals).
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
    static constexpr Twin kCapitalFirst{"Ab1", "CAPITAL-FIRST", "FIRST", "FE", "F"};
    static constexpr Twin kCapitalSecond{"aB1", "CAPITAL-SECOND", "SECOND", "SOL", "S"};

    // Stores the twins (or one of them), in the order given.
    void storeTwins(const std::vector<Twin>& twins)
    {
        run(QStringLiteral("DELETE FROM Password..tbPasswordMain WHERE UPPER(EmployeeId) IN ('E0700', 'AB1')"));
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

// The admin command changes the row of the ID in the letters given, whatever the order of the
// rows, and nothing of the other: each other row's password still logs in as that user, with its
// names. An ID that matches only one row in other letters changes that row; one that matches
// several, none in its own letters, is refused naming them, and nothing is written.
TEST_F(TwinUsersTest, TheAdminCommandChangesTheRowOfTheIdAsGiven)
{
    struct Case {
        const char* given;
        std::vector<Twin> rows;
        const char* changed;   // the row changed; none when refused
    };
    const Case cases[] = {
        {"E0700", {kSmall, kCapital}, "E0700"},
        {"E0700", {kCapital, kSmall}, "E0700"},
        {"e0700", {kSmall, kCapital}, "e0700"},
        {"e0700", {kCapital, kSmall}, "e0700"},
        {" e0700 ", {kCapital, kSmall}, "e0700"},
        {"E0700", {kSmall}, "e0700"},
        {"e0700", {kCapital}, "E0700"},
        {"aB1", {kCapitalFirst, kCapitalSecond}, "aB1"},
        {"AB1", {kCapitalFirst, kCapitalSecond}, nullptr},
        {"ab1", {kCapitalSecond, kCapitalFirst}, nullptr},
    };
    for (const Case& c : cases) {
        std::string order;
        for (const Twin& t : c.rows)
            order += std::string(" ") + t.id;
        SCOPED_TRACE(std::string("given \"") + c.given + "\", stored" + order);
        storeTwins(c.rows);
        std::map<std::string, std::vector<std::string>> before;
        for (const Twin& t : c.rows)
            before[t.id] = stored(t.id);

        const auto save = [&] {
            return hospitaldb::saveUser(conn(), QString::fromLatin1(c.given), QStringLiteral("THIRD PASS"), QStringLiteral("NEW"),
                                        QStringLiteral("NAME"), QStringLiteral("N"), false);
        };
        if (c.changed) {
            EXPECT_EQ(save().toStdString(), c.changed);
        } else {
            try {
                save();
                ADD_FAILURE() << "saved";
            } catch (const db::DatabaseError& e) {
                for (const Twin& t : c.rows)
                    EXPECT_TRUE(e.message().contains(QString::fromLatin1(t.id))) << e.what() << " names " << t.id;
            }
        }
        EXPECT_EQ(rows("SELECT COUNT(*) FROM Password..tbPasswordMain WHERE UPPER(EmployeeId) IN ('E0700', 'AB1')"), int(c.rows.size()))
            << "no row added";
        for (const Twin& t : c.rows) {
            SCOPED_TRACE(t.id);
            const bool changed = c.changed && std::string(c.changed) == t.id;
            if (changed) {
                EXPECT_EQ(stored(t.id), (std::vector<std::string>{stored(t.id)[0], "NEW", "NAME", "N"}));
                EXPECT_EQ(logInTyping(QString::fromLatin1(t.id), QStringLiteral("THIRD PASS")).value_or(QString()).toStdString(), t.id);
                EXPECT_FALSE(logInTyping(QString::fromLatin1(t.id), QString::fromLatin1(t.password)));
            } else {
                EXPECT_EQ(stored(t.id), before[t.id]) << "the other row keeps its password and names";
                EXPECT_EQ(logInTyping(QString::fromLatin1(t.id), QString::fromLatin1(t.password)).value_or(QString()).toStdString(), t.id);
            }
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
