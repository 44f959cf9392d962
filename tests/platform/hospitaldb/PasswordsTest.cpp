#include "platform/database/Procedure.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/security/CipherSettings.h"
#include "platform/security/PasswordHash.h"
#include "platform/security/TextCipher.h"
#include "platform/settings/ProgramSettings.h"
#include "support/TestDatabase.h"

using namespace cardio;

namespace {

class PasswordsTest : public test::DatabaseTest {
protected:
    QString stored(const QString& id)
    {
        return conn().scalar(QStringLiteral("SELECT Password FROM Password..tbPasswordMain WHERE EmployeeId = ?"), {id}).toString();
    }
    bool accepted(const QString& id, const QString& typed) { return hospitaldb::checkDepartmentUser(conn(), id, typed).has_value(); }
    // The access check of a transaction, with the typed code sent as the validation dialog sends it.
    bool accessGranted(const QString& id, const QString& typed)
    {
        const QString code = modEncryption::encipherExact(security::cipherKey(), typed);
        return !conn().callProcedure(QStringLiteral("Cardio..spHrt_CheckUserAccess"), {id, code}).isEmpty();
    }
};

const QString kCyrillic = QString::fromUtf8("\xd0\x9f\xd0\x90\xd0\xa0\xd0\x9e\xd0\x9b\xd0\xac\xd0\x9f\xd0\x90");   // ПАРОЛЬПА
const QString kOther = QString::fromUtf8("\xd0\x96\xd0\x96\xd0\x96\xd0\x96\xd0\x96\xd0\x96\xd0\x96\xd0\x96");      // ЖЖЖЖЖЖЖЖ

// The suite's form keeps "?" for each letter it cannot hold: such a stored password vouches
// for no typed text outside the code page.
TEST_F(PasswordsTest, ALegacyPasswordIsNeverMatchedByTextTheCodePageCannotHold)
{
    addEncipheredUser(QStringLiteral("U1"), kCyrillic);
    const QString before = stored(QStringLiteral("U1"));
    for (const QString& typed : {kOther, kCyrillic}) {
        EXPECT_FALSE(accepted(QStringLiteral("U1"), typed)) << typed.toStdString();
        EXPECT_FALSE(accessGranted(QStringLiteral("U1"), typed)) << typed.toStdString();
    }
    EXPECT_EQ(stored(QStringLiteral("U1")), before);
}

// A password this program keeps (a hash) holds any text, and the access check receives it exactly.
TEST_F(PasswordsTest, AHashedPasswordOutsideTheCodePageIsCheckedExactly)
{
    hospitaldb::saveUser(conn(), QStringLiteral("U2"), kCyrillic, QStringLiteral("DOE"), QStringLiteral("JO"), QString(), false);
    EXPECT_TRUE(accepted(QStringLiteral("U2"), kCyrillic));
    EXPECT_FALSE(accepted(QStringLiteral("U2"), kOther));
    EXPECT_TRUE(accessGranted(QStringLiteral("U2"), kCyrillic));
    EXPECT_FALSE(accessGranted(QStringLiteral("U2"), kOther));
    EXPECT_FALSE(accessGranted(QStringLiteral("U2"), QStringLiteral("??????")));
}

// A password in the suite's enciphered form is accepted by the log-in check and by the
// supervisor's access check and stays byte for byte as the suite stored it (blanks inside the
// enciphered text and the padding of a fixed-width column included); a refused one too.
TEST_F(PasswordsTest, AnEncipheredPasswordIsAcceptedAndLeftAsStored)
{
    const QString key = security::cipherKey();
    const QString enciphered = modEncryption::Crypt(QStringLiteral("E"), key, QStringLiteral("SE0A1OK"));
    const struct {
        const char* id;
        QString stored;
    } cases[] = {{"U3", enciphered}, {"U5", enciphered + QStringLiteral("      ")}};
    for (const auto& c : cases) {
        const QString id = QString::fromLatin1(c.id);
        SCOPED_TRACE(c.id);
        conn().execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeId, Password, LastName, FirstName, DepartmentID) "
                                      "VALUES (?, ?, 'DOE', 'JO', '17')"),
                       {id, c.stored});
        EXPECT_FALSE(accepted(id, QStringLiteral("WRONG")));
        EXPECT_FALSE(accessGranted(id, QStringLiteral("se0a1ok")));
        EXPECT_TRUE(accepted(id, QStringLiteral("SE0A1OK")));
        EXPECT_TRUE(accessGranted(id, QStringLiteral("SE0A1OK")));
        EXPECT_EQ(stored(id).toStdString(), c.stored.toStdString());
    }
    // The case above needs its enciphered text to hold a blank, which a value below 16 writes.
    EXPECT_TRUE(enciphered.mid(2).contains(QLatin1Char(' '))) << enciphered.toStdString();
}

// A password this program sets is kept as a salted hash, and checking it leaves it as it is.
TEST_F(PasswordsTest, APasswordThisProgramSetsIsKeptAsAHash)
{
    hospitaldb::saveUser(conn(), QStringLiteral("U6"), QStringLiteral("SECRET-1"), QStringLiteral("DOE"), QStringLiteral("JO"), QString(),
                         false);
    const QString hashed = stored(QStringLiteral("U6"));
    EXPECT_TRUE(security::isPasswordHash(hashed)) << hashed.toStdString();
    EXPECT_TRUE(accepted(QStringLiteral("U6"), QStringLiteral("SECRET-1")));
    EXPECT_TRUE(accessGranted(QStringLiteral("U6"), QStringLiteral("SECRET-1")));
    EXPECT_FALSE(accepted(QStringLiteral("U6"), QStringLiteral("secret-1")));
    EXPECT_EQ(stored(QStringLiteral("U6")).toStdString(), hashed.toStdString());
}

// Every place that sets a user's password (the admin command, the first user's window) saves
// through one rule: at least 8 characters, counted as typed, not only blanks; a refused
// password writes nothing and says why.
TEST_F(PasswordsTest, APasswordIsSetOnlyWhenItHasAtLeastEightCharactersNotAllBlanks)
{
    const char* tooShort = "The password must have at least 8 characters.";
    const char* onlyBlanks = "The password must not be only blanks.";
    struct Case {
        QString password;
        const char* refusal;   // nothing: saved
    };
    const Case cases[] = {{QString(), tooShort},
                          {QStringLiteral("x"), tooShort},
                          {QStringLiteral("1234567"), tooShort},
                          {QStringLiteral("       "), tooShort},
                          {QStringLiteral("        "), onlyBlanks},
                          {QStringLiteral("\t\t  \t\t  "), onlyBlanks},
                          {QStringLiteral("  pass  "), nullptr},
                          {QStringLiteral("12345678"), nullptr},
                          {kCyrillic, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.password.toStdString() + "'");
        conn().execute(QStringLiteral("DELETE FROM Password..tbPasswordMain"));
        try {
            hospitaldb::saveUser(conn(), QStringLiteral("U4"), c.password, QStringLiteral("DOE"), QStringLiteral("JO"), QString(), true);
            EXPECT_EQ(c.refusal, nullptr) << "saved";
        } catch (const db::DatabaseError& e) {
            ASSERT_NE(c.refusal, nullptr) << e.what();
            EXPECT_STREQ(e.what(), c.refusal);
        }
        const bool saved = c.refusal == nullptr;
        EXPECT_EQ(accepted(QStringLiteral("U4"), c.password), saved);
        EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Password..tbPasswordMain")).toInt(), saved ? 1 : 0);
    }
    // A password reset keeps to the same rule and leaves the old password in place.
    EXPECT_THROW(hospitaldb::saveUser(conn(), QStringLiteral("U4"), QStringLiteral("x"), QStringLiteral("DOE"), QStringLiteral("JO"),
                                      QString(), false),
                 db::DatabaseError);
    EXPECT_TRUE(accepted(QStringLiteral("U4"), kCyrillic));
}

// An ID or a name longer than its column is refused by the field's name, before the database
// sees it, and nothing is written.
TEST_F(PasswordsTest, AnIdOrANameLongerThanItsColumnIsRefusedByItsName)
{
    struct Case {
        QString id, last, first, middle;
        const char* refusal;
    };
    const QString name50(50, QLatin1Char('N'));
    const Case cases[] = {
        {QString(40, QLatin1Char('7')), QStringLiteral("DOE"), QStringLiteral("JO"), QString(), "The employee ID is longer than 20 characters."},
        {QStringLiteral("U5"), name50 + QLatin1Char('N'), QStringLiteral("JO"), QString(), "The last name is longer than 50 characters."},
        {QStringLiteral("U5"), QStringLiteral("DOE"), name50 + QLatin1Char('N'), QString(), "The first name is longer than 50 characters."},
        {QStringLiteral("U5"), QStringLiteral("DOE"), QStringLiteral("JO"), name50 + QLatin1Char('N'), "The middle name is longer than 50 characters."},
        {QString(20, QLatin1Char('7')), name50, name50, name50, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal ? c.refusal : "saved");
        conn().execute(QStringLiteral("DELETE FROM Password..tbPasswordMain"));
        try {
            hospitaldb::saveUser(conn(), c.id, QStringLiteral("long enough"), c.last, c.first, c.middle, false);
            EXPECT_EQ(c.refusal, nullptr) << "saved";
        } catch (const db::DatabaseError& e) {
            ASSERT_NE(c.refusal, nullptr) << e.what();
            EXPECT_STREQ(e.what(), c.refusal);
        }
        EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Password..tbPasswordMain")).toInt(), c.refusal ? 0 : 1);
    }
}

// An employee ID of another department's user is refused, and that user's suite password,
// names and rights stay as they are; the department's own users (17, and 00 of the whole
// suite) take a new password.
TEST_F(PasswordsTest, AUserOfAnotherDepartmentIsRefusedAndLeftAsStored)
{
    const struct {
        const char* department;
        bool refused;
    } cases[] = {{"05", true}, {" 5", true}, {"", true}, {"17", false}, {"00", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.department);
        conn().execute(QStringLiteral("DELETE FROM Password..tbPasswordMain"));
        conn().execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeId, Password, LastName, FirstName, MiddleName, DepartmentID, "
                                      "isAdministrator) VALUES ('E7', 'SUITE-FORM', 'SANTOS', 'RITA', 'L', ?, 0)"),
                       {QString::fromLatin1(c.department)});
        const auto save = [this] {
            hospitaldb::saveUser(conn(), QStringLiteral("E7"), QStringLiteral("long enough"), QStringLiteral("DOE"), QStringLiteral("JO"),
                                 QString(), true);
        };
        if (c.refused) {
            try {
                save();
                ADD_FAILURE() << "saved";
            } catch (const db::DatabaseError& e) {
                EXPECT_EQ(e.message(), QStringLiteral("The employee ID E7 is a user of another department: this program does not change "
                                                      "that employee's password or names."));
            }
        } else {
            save();
        }
        EXPECT_EQ(stored(QStringLiteral("E7")) == QLatin1String("SUITE-FORM"), c.refused);
        EXPECT_EQ(conn().scalar(QStringLiteral("SELECT LastName FROM Password..tbPasswordMain WHERE EmployeeId = 'E7'")).toString(),
                  c.refused ? QStringLiteral("SANTOS") : QStringLiteral("DOE"));
        EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHeartUserRights WHERE EmployeeID = 'E7'")).toInt() == 0, c.refused);
    }
}

// The database password in the settings file comes back exactly, whatever its characters.
TEST_F(PasswordsTest, TheSettingsKeepADatabasePasswordOutsideTheCodePageExactly)
{
    for (const QString& password : {QString::fromUtf8("\xd0\xbf\xd0\xb0\xd1\x80\xd0\xbe\xd0\xbb\xd1\x8c\xe2\x82\xac"), QStringLiteral("plain")}) {
        db::ConnectionOptions options;
        options.backend = db::Backend::PostgreSQL;
        options.host = QStringLiteral("127.0.0.1");
        options.password = password;
        settings::saveConnectionOptions(options);
        EXPECT_EQ(settings::connectionOptions().password, password);
    }
}

} // namespace
