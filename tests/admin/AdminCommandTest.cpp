// What cardio-admin tells of the hospital databases: a check on a server and of a damaged
// folder, the server's login tried before it is kept, and an upgrade's lines.
#include "platform/hospitaldb/HospitalDatabases.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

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
        const db::ConnectionOptions& options = m_database.options();
        const Answer saved = options.backend == db::Backend::PostgreSQL
            ? admin({QStringLiteral("server"), options.host, QString::number(options.port), options.database, options.user},
                    options.password + QLatin1Char('\n'))
            : admin({QStringLiteral("embedded"), options.folder});
        ASSERT_EQ(saved.code, 0) << saved.err.toStdString();
    }
    Answer admin(const QStringList& arguments, const QString& input = {})
    {
        QProcess process;
        process.start(QStringLiteral(CARDIO_ADMIN), QStringList{QStringLiteral("--settings"), m_settings.filePath(QStringLiteral("cardio.ini"))} + arguments);
        process.write(input.toUtf8());
        process.closeWriteChannel();
        process.waitForFinished(300'000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    // The settings file as the commands left it.
    std::string settingsText() const
    {
        QFile file(m_settings.filePath(QStringLiteral("cardio.ini")));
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

// A folder whose department file has its list of tables damaged: the check names that file,
// never a sound one beside it.
TEST_F(AdminCommandTest, ACheckNamesTheDamagedDepartmentFile)
{
    if (m_database.options().backend != db::Backend::SQLite)
        GTEST_SKIP() << "the files of an embedded folder";
    QFile cardio(QDir(m_database.folder()).filePath(QStringLiteral("cardio.db")));
    ASSERT_TRUE(cardio.open(QIODevice::ReadWrite));
    ASSERT_TRUE(cardio.seek(100));
    cardio.write(QByteArray(1000, 'x'));
    cardio.close();
    const Answer check = admin({QStringLiteral("check")});
    const QString told = check.out + check.err;
    EXPECT_NE(check.code, 0);
    EXPECT_TRUE(told.contains(QLatin1String("/cardio.db is damaged"))) << told.toStdString();
    for (const QString& sound : QDir(m_database.folder()).entryList({QStringLiteral("*.db")}, QDir::Files))
        if (sound != QLatin1String("cardio.db"))
            EXPECT_FALSE(told.contains(QLatin1Char('/') + sound)) << told.toStdString();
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
