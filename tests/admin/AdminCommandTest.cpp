// What cardio-admin tells of the hospital databases and keeps of its settings: a check on a
// server and of a damaged folder, the server's login tried before it is kept, settings written
// whole or not at all, and an upgrade's lines.
#include "platform/hospitaldb/HospitalDatabases.h"
#include "support/TestDatabase.h"
#include "support/UnusedUser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>
#include <utility>
#include <vector>

using namespace cardio;

namespace {

// What a command of cardio-admin wrote and how it ended.
struct Answer {
    int code = -1;
    QString out;
    QString err;
};

// Runs cardio-admin with the settings file of the test, `input` on its standard input (not a
// terminal), its standard output and error read apart.
class AdminCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const Answer saved = admin(useTheDatabase(), m_database.options().password + QLatin1Char('\n'));
        ASSERT_EQ(saved.code, 0) << saved.err.toStdString();
    }
    Answer admin(const QStringList& arguments, const QString& input = {}) { return adminWith(settingsPath(), arguments, input); }
    // The same with the settings file `settings`, started through `runner` (a program and its
    // arguments, before cardio-admin's) when one is given.
    Answer adminWith(const QString& settings, const QStringList& arguments, const QString& input = {}, QStringList runner = {})
    {
        runner << QStringLiteral(CARDIO_ADMIN) << QStringLiteral("--settings") << settings << arguments;
        QProcess process;
        process.start(runner.takeFirst(), runner);
        process.write(input.toUtf8());
        process.closeWriteChannel();
        process.waitForFinished(300'000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    QString settingsPath() const { return m_settings.filePath(QStringLiteral("cardio.ini")); }
    QString settingsFolder() const { return m_settings.path(); }
    // The command that makes the test's database this workstation's.
    QStringList useTheDatabase() const
    {
        const db::ConnectionOptions& options = m_database.options();
        return options.backend == db::Backend::PostgreSQL
            ? QStringList{QStringLiteral("server"), options.host, QString::number(options.port), options.database, options.user}
            : QStringList{QStringLiteral("embedded"), options.folder};
    }
    // The settings file as the commands left it.
    std::string settingsText() const
    {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
    test::ScratchDatabase m_database{test::ScratchDatabase::Contents::Schema};

private:
    QTemporaryDir m_settings;
};

// A login of the test server that must give its password (the server trusts every other), made
// for one test and gone after it.
class PasswordLogin {
public:
    PasswordLogin(const db::ConnectionOptions& server, const QString& password)
        : m_name(QStringLiteral("cardio_login_%1").arg(QCoreApplication::applicationPid())),
          m_superuser(db::Connection::open(server))
    {
        m_superuser->execute(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(m_name, password));
        QFile rules(m_superuser->scalar(QStringLiteral("SELECT current_setting('hba_file')")).toString());
        if (!rules.open(QIODevice::ReadOnly))
            return;
        m_rules = rules.readAll();
        rules.close();
        // Written in place, so that the file keeps its owner and the server can read it.
        if (!rules.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        rules.write(QStringLiteral("host all %1 127.0.0.1/32 scram-sha-256\n").arg(m_name).toUtf8() + m_rules);
        rules.close();
        m_file = rules.fileName();
        m_superuser->scalar(QStringLiteral("SELECT pg_reload_conf()"));
    }
    ~PasswordLogin()
    {
        if (!m_file.isEmpty()) {
            QFile rules(m_file);
            if (rules.open(QIODevice::WriteOnly | QIODevice::Truncate))
                rules.write(m_rules);
            rules.close();
            m_superuser->scalar(QStringLiteral("SELECT pg_reload_conf()"));
        }
        m_superuser->execute(QStringLiteral("DROP ROLE %1").arg(m_name));
    }
    // False when this process may not change the server's rules.
    bool asksForItsPassword() const { return !m_file.isEmpty(); }
    QString name() const { return m_name; }

private:
    QString m_name;
    std::shared_ptr<db::Connection> m_superuser;
    QByteArray m_rules;
    QString m_file;
};

// `server` logs in with what it was given before it keeps it: a login that fails is said with
// the server's own words and keeps nothing, so the workstation stays on what it had; a password
// the server takes is kept, also before the database is made (init makes it).
TEST_F(AdminCommandTest, TheServerCommandKeepsOnlyALoginThatTheServerTakes)
{
    if (m_database.options().backend != db::Backend::PostgreSQL)
        GTEST_SKIP() << "a server's login";
    const db::ConnectionOptions& options = m_database.options();
    const PasswordLogin login(options, QStringLiteral("RIGHT-PASSWORD"));
    if (!login.asksForItsPassword())
        GTEST_SKIP() << "this process may not change the test server's login rules";
    // Nothing listens on port 1 of this machine: the connect is refused at once.
    const QString noServer = QStringLiteral("1");
    const QString port = QString::number(options.port);
    const struct {
        const char* what;
        QString port, database, user, password;
        bool kept;
        const char* told;   // in what the command wrote
    } cases[] = {
        {"a mistyped password", port, options.database, login.name(), QStringLiteral("RIGHT-PASWORD"), false, "password authentication failed"},
        {"a login the server does not know", port, options.database, QStringLiteral("cardio_nobody"), QStringLiteral("x"), false,
         "cardio_nobody"},
        {"no server on the port", noServer, options.database, login.name(), QStringLiteral("RIGHT-PASSWORD"), false, "Cannot connect"},
        {"the right password", port, options.database, login.name(), QStringLiteral("RIGHT-PASSWORD"), true, "Server connection saved"},
        {"the right password for a database not made yet", port, QStringLiteral("cardio_not_made_yet"), login.name(),
         QStringLiteral("RIGHT-PASSWORD"), true, "cardio-admin init"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = settingsText();
        const Answer server = admin({QStringLiteral("server"), options.host, c.port, c.database, c.user}, c.password + QLatin1Char('\n'));
        const QString told = server.out + server.err;
        EXPECT_TRUE(told.contains(QLatin1String(c.told))) << told.toStdString();
        if (c.kept) {
            EXPECT_EQ(server.code, 0) << told.toStdString();
            EXPECT_NE(settingsText(), before);
        } else {
            EXPECT_NE(server.code, 0) << told.toStdString();
            EXPECT_FALSE(told.contains(QLatin1String("saved to"))) << told.toStdString();
            EXPECT_TRUE(told.contains(QLatin1String("not saved"))) << told.toStdString();
            EXPECT_EQ(settingsText(), before);
        }
    }
}

// A settings file this account may read but not change (another account's, in a folder it may
// not write to): `embedded` and `server` say that nothing was saved and end in failure, and the
// file keeps what it had.
TEST_F(AdminCommandTest, ACommandThatCannotWriteTheSettingsSavesNothing)
{
    QStringList runner;
    if (geteuid() == 0) {
        // Root writes whatever it likes: the commands run as a user of no account.
        const uid_t user = test::unusedUser();
        ASSERT_NE(user, 0u) << "no free user id";
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        ASSERT_FALSE(setpriv.isEmpty()) << "setpriv (util-linux) is missing";
        runner = {setpriv, QStringLiteral("--reuid=%1").arg(user), QStringLiteral("--regid=%1").arg(user), QStringLiteral("--clear-groups")};
    }
    const auto readable = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto searchable = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(settingsPath(), readable | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(settingsFolder(), readable | searchable));
    const auto writableAgain = qScopeGuard([&] { QFile::setPermissions(settingsFolder(), readable | searchable | QFileDevice::WriteOwner); });
    const QTemporaryDir otherFolder;
    struct Case {
        const char* what;
        QStringList arguments;
        bool needsTheServer;   // a login that the server takes
    };
    const db::ConnectionOptions& options = m_database.options();
    const Case cases[] = {
        {"embedded", {QStringLiteral("embedded"), otherFolder.path()}, false},
        {"server", {QStringLiteral("server"), options.host, QString::number(options.port), options.database, options.user}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsTheServer && options.backend != db::Backend::PostgreSQL)
            continue;
        const std::string before = settingsText();
        const Answer answer = adminWith(settingsPath(), c.arguments, options.password + QLatin1Char('\n'), runner);
        const QString told = answer.out + answer.err;
        EXPECT_EQ(answer.code, 1) << told.toStdString();
        EXPECT_TRUE(told.contains(QLatin1String("nothing was saved"))) << told.toStdString();
        EXPECT_TRUE(told.contains(settingsPath())) << told.toStdString();
        EXPECT_FALSE(told.contains(QLatin1String("saved to")) || told.contains(QLatin1String("folder set"))) << told.toStdString();
        EXPECT_EQ(settingsText(), before);
    }
}

// On a workstation without settings a command that fails, refused or mistyped, leaves none (no
// file holding only a cipher key); one that succeeds keeps its connection with the key.
TEST_F(AdminCommandTest, OnlyACommandThatSucceedsMakesTheSettingsFile)
{
    const QTemporaryDir folder;
    const struct {
        const char* what;
        QStringList arguments;
        bool kept;
    } cases[] = {
        // Nothing listens on port 1 of this machine: the connect is refused at once.
        {"a server that refuses the connection", {QStringLiteral("server"), QStringLiteral("127.0.0.1"), QStringLiteral("1"),
                                                  QStringLiteral("cardio"), QStringLiteral("cardio")}, false},
        {"a port that is no number", {QStringLiteral("server"), QStringLiteral("127.0.0.1"), QStringLiteral("PORT"), QStringLiteral("cardio"),
                                      QStringLiteral("cardio")}, false},
        {"a server without its user", {QStringLiteral("server"), QStringLiteral("127.0.0.1"), QStringLiteral("5432"), QStringLiteral("cardio")},
         false},
        {"embedded without its folder", {QStringLiteral("embedded")}, false},
        {"a command of no name", {QStringLiteral("save")}, false},
        {"embedded with its folder", {QStringLiteral("embedded"), folder.path()}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString settings = QDir(settingsFolder()).filePath(QStringLiteral("new/cardio.ini"));
        QDir(settingsFolder()).mkpath(QStringLiteral("new"));
        QFile::remove(settings);
        const Answer answer = adminWith(settings, c.arguments, QStringLiteral("password\n"));
        const QString told = answer.out + answer.err;
        QFile file(settings);
        if (!c.kept) {
            EXPECT_NE(answer.code, 0) << told.toStdString();
            EXPECT_FALSE(file.exists()) << told.toStdString();
            continue;
        }
        EXPECT_EQ(answer.code, 0) << told.toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << told.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(text.contains(QStringLiteral("Folder=") + folder.path())) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("[Cipher]"))) << text.toStdString();
    }
}

// Damage to the files of an embedded folder, each case on a folder of its own: the check names
// every damaged file, one a line, whichever it reads first, and never a sound one beside them.
TEST_F(AdminCommandTest, ACheckNamesEveryDamagedFile)
{
    if (m_database.options().backend != db::Backend::SQLite)
        GTEST_SKIP() << "the files of an embedded folder";
    enum class Damage { ListOfTables, CutShort };
    const struct {
        const char* what;
        std::vector<std::pair<const char*, Damage>> files;
    } cases[] = {
        {"the department file's list of tables", {{"cardio.db", Damage::ListOfTables}}},
        {"the department file's and the billing file's", {{"cardio.db", Damage::ListOfTables}, {"billing.db", Damage::ListOfTables}}},
        {"the billing file's, the station file cut short", {{"billing.db", Damage::ListOfTables}, {"station.db", Damage::CutShort}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test::ScratchDatabase folder(test::ScratchDatabase::Contents::Schema);
        ASSERT_EQ(admin({QStringLiteral("embedded"), folder.folder()}).code, 0);
        QStringList damaged;
        for (const auto& [name, damage] : c.files) {
            damaged << QString::fromLatin1(name);
            QFile file(QDir(folder.folder()).filePath(damaged.last()));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            if (damage == Damage::CutShort) {
                ASSERT_TRUE(file.resize(file.size() / 2));
                continue;
            }
            ASSERT_TRUE(file.seek(100));
            file.write(QByteArray(1000, 'x'));
        }
        const Answer check = admin({QStringLiteral("check")});
        const QString told = check.out + check.err;
        EXPECT_EQ(check.code, 1) << told.toStdString();
        for (const QString& file : QDir(folder.folder()).entryList({QStringLiteral("*.db")}, QDir::Files)) {
            const QString named = QStringLiteral("/%1 is damaged").arg(file);
            EXPECT_EQ(told.count(named), damaged.contains(file) ? 1 : 0) << named.toStdString() << "\n" << told.toStdString();
        }
    }
}

// A check reads the pages of an embedded folder's files; on a server it reads nothing, and so
// says so instead of calling the databases whole.
TEST_F(AdminCommandTest, ACheckSaysWhatItRead)
{
    const Answer check = admin({QStringLiteral("check")});
    if (m_database.options().backend == db::Backend::SQLite) {
        EXPECT_EQ(check.code, 0) << check.err.toStdString();
        EXPECT_EQ(check.out.toStdString(), "The hospital databases are whole.\n");
        return;
    }
    EXPECT_NE(check.code, 0);
    EXPECT_FALSE((check.out + check.err).contains(QLatin1String("whole"))) << (check.out + check.err).toStdString();
    EXPECT_TRUE(check.err.contains(QLatin1String("embedded folder"))) << check.err.toStdString();
    EXPECT_TRUE(check.err.contains(QStringLiteral("%1:%2").arg(m_database.options().host).arg(m_database.options().port))) << check.err.toStdString();
}

// An upgrade that lays 20,000 results out again prints the program's own lines only, the
// server's notices none, and the count of what is laid out again as one line, once it is done.
TEST_F(AdminCommandTest, AnUpgradePrintsItsOwnLinesAndItsCountOnce)
{
    {
        const auto connection = db::Connection::open(m_database.options());
        // Remarks moves to the end: the table is out of the order it is read by.
        connection->execute(QStringLiteral("ALTER TABLE Cardio..tbhrtResults DROP COLUMN Remarks"));
        connection->execute(QStringLiteral("ALTER TABLE Cardio..tbhrtResults ADD COLUMN Remarks TEXT"));
        connection->execute(QStringLiteral("INSERT INTO Cardio..tbhrtResults (Requestnum, Result1) WITH RECURSIVE n(i) AS "
                                           "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                                           "SELECT 'R' || CAST(i AS VARCHAR(10)), 'NORMAL' FROM n"));
        connection->execute(QStringLiteral("UPDATE Cardio..tbSchemaVersion SET SchemaVersion = 'an earlier release'"));
    }
    const Answer init = admin({QStringLiteral("init")});
    ASSERT_EQ(init.code, 0) << init.out.toStdString() << init.err.toStdString();
    EXPECT_EQ(init.out.toStdString(), "The hospital databases are ready.\n");
    const QStringList lines = init.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList counts = lines.filter(QLatin1String("laid out again"));
    ASSERT_EQ(counts.size(), 1) << init.err.toStdString();
    const auto count = QRegularExpression(QStringLiteral(R"(^(\d+) of (\d+) )")).match(counts[0]);
    ASSERT_TRUE(count.hasMatch()) << counts[0].toStdString();
    EXPECT_EQ(count.captured(1), count.captured(2));
    QStringList own{QStringLiteral("The database is being upgraded to this version of the program."), counts[0]};
    if (m_database.options().backend == db::Backend::PostgreSQL)
        own << QStringLiteral("The results table's keys, indexes, views and rights are made again.");
    own << QStringLiteral("The upgrade is being written to the disk.");
    EXPECT_EQ(lines.join(QLatin1Char('\n')).toStdString(), own.join(QLatin1Char('\n')).toStdString());
    const auto upgraded = db::Connection::open(m_database.options());
    EXPECT_TRUE(hospitaldb::isSchemaCurrent(*upgraded));
    EXPECT_EQ(upgraded->scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbhrtResults WHERE Result1 = 'NORMAL'")).toInt(), 20000);
}

} // namespace
