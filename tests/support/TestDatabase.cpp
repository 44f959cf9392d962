#include "support/TestDatabase.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/security/CipherSettings.h"
#include "platform/security/TextCipher.h"
#include "platform/settings/ProgramSettings.h"

#include <QUuid>

namespace cardio::test {

static db::Backend g_backend = db::Backend::SQLite;

db::Backend testBackend()
{
    return g_backend;
}

void setTestBackend(db::Backend backend)
{
    g_backend = backend;
}

static db::ConnectionOptions serverOptions(const QString& database)
{
    db::ConnectionOptions options;
    options.backend = db::Backend::PostgreSQL;
    options.host = qEnvironmentVariable("CARDIO_TEST_PGHOST", QStringLiteral("127.0.0.1"));
    options.port = qEnvironmentVariableIntValue("CARDIO_TEST_PGPORT");
    options.user = QStringLiteral("postgres");
    options.database = database;
    return options;
}

ScratchDatabase::ScratchDatabase()
{
    if (testBackend() == db::Backend::SQLite) {
        m_options.backend = db::Backend::SQLite;
        m_options.folder = m_dir.path();
        m_options.createIfMissing = true;
        return;
    }
    if (qEnvironmentVariableIntValue("CARDIO_TEST_PGPORT") == 0)
        throw db::DatabaseError(QStringLiteral("CARDIO_TEST_PGPORT is not set: run the tests through test.sh"));
    m_pgDatabase = QStringLiteral("t_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    auto admin = db::Connection::open(serverOptions(QStringLiteral("postgres")));
    admin->execute(QStringLiteral("CREATE DATABASE %1").arg(m_pgDatabase));
    m_options = serverOptions(m_pgDatabase);
}

ScratchDatabase::~ScratchDatabase()
{
    if (m_pgDatabase.isEmpty())
        return;
    try {
        auto admin = db::Connection::open(serverOptions(QStringLiteral("postgres")));
        admin->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_pgDatabase));
    } catch (const db::DatabaseError&) {
    }
}

void DatabaseTest::SetUp()
{
    m_scratch = std::make_unique<ScratchDatabase>();
    // The program's own settings point at this database, with a known cipher.
    settings::setSettingsFile(m_scratch->folder() + QStringLiteral("/cardio-test.ini"));
    {
        auto file = settings::open();
        file->setValue(QStringLiteral("Cipher/Key"), QStringLiteral("QWERTYUIOPASD"));
        file->setValue(QStringLiteral("Cipher/StartOffset"), 0x4B);
    }
    settings::loadCipher();
    db::ConnectionOptions stored = m_scratch->options();
    settings::saveConnectionOptions(stored);
    hospitaldb::registerProcedures();
    m_connection = db::Connection::open(m_scratch->options());
    hospitaldb::createOrUpgrade(*m_connection);
}

void DatabaseTest::TearDown()
{
    m_connection.reset();
    m_scratch.reset();
}

void DatabaseTest::loadDemoData() { hospitaldb::loadDemoData(*m_connection); }

std::shared_ptr<db::Connection> DatabaseTest::openAnother()
{
    db::ConnectionOptions options = m_scratch->options();
    options.createIfMissing = false;
    return db::Connection::open(options);
}

void DatabaseTest::addEncipheredUser(const QString& id, const QString& password, const QString& lastName,
                                     const QString& firstName, const QString& middleName, const QString& department)
{
    conn().execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeId, Password, LastName, FirstName, MiddleName, DepartmentID, isAdministrator) "
                                  "VALUES (?, ?, ?, ?, ?, ?, 0)"),
                   {id, modEncryption::Crypt(QStringLiteral("E"), security::cipherKey(), password), lastName, firstName,
                    middleName, department});
}

} // namespace cardio::test
