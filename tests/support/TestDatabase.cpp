/*
 * Gives each database test its own throwaway hospital database, on embedded SQLite or on a
 * PostgreSQL server. A finished schema is built once per schema key and kept, as a folder of files
 * or as a template database, and every scratch database that asks for the schema is copied from
 * it. The fixture lays settings, cipher and an open connection over such a copy in SetUp, and
 * takes them down in reverse in TearDown. The backend is one process-wide choice, to be made
 * before the first scratch database is constructed.
 */
#include "support/TestDatabase.h"
#include "SchemaLibrary.h"
#include "platform/database/EmbeddedFolder.h"
#include "platform/database/NameRewriter.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/security/CipherSettings.h"
#include "platform/security/TextCipher.h"
#include "platform/database/SaveOnce.h"
#include "platform/settings/ProgramSettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <QUuid>

// Stands outside the namespaces because Q_INIT_RESOURCE cannot be used inside one.
static void initSchemaResources() { Q_INIT_RESOURCE(hospitaldb); }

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

int serverVersion(db::Connection& connection)
{
    return connection.scalar(QStringLiteral("SELECT current_setting('server_version_num')::int")).toInt();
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

namespace {

// Names the schema a fresh database gets: the scripts and the build of the library that
// applies them, so that a changed script or applier never meets a stale cached copy.
QString schemaKey()
{
    // Worked out once per process. If a script is missing the lambda throws, the static stays
    // uninitialised and the next call tries again.
    static const QString key = [] {
        initSchemaResources();
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (const QString& name : db::hospitalDatabaseNames()) {
            QFile script(QStringLiteral(":/hospitaldb/schema/%1.sql").arg(name.toLower()));
            if (!script.open(QIODevice::ReadOnly))
                throw db::DatabaseError(QStringLiteral("The schema script %1 is missing.").arg(script.fileName()));
            hash.addData(script.readAll());
        }
        // The modification time counts in milliseconds, so a rebuilt library gives a new key even
        // when no script changed.
        const QFileInfo library(QStringLiteral(CARDIO_SCHEMA_LIBRARY));
        hash.addData(QByteArray::number(library.lastModified().toMSecsSinceEpoch()));
        // Sixteen lower-case hex digits fit both a folder name and an unquoted PostgreSQL name,
        // which the server would otherwise fold to lower case.
        return QString::fromLatin1(hash.result().toHex().left(16));
    }();
    return key;
}

void buildSchema(const db::ConnectionOptions& options)
{
    // The handle is local and gone on return, before the caller renames what was built. PostgreSQL
    // refuses to rename a database that still has sessions.
    auto connection = db::Connection::open(options);
    hospitaldb::createOrUpgrade(*connection);
}

// A folder holding the built schema's files, made once by whichever test gets there first.
QString embeddedSchemaCopy()
{
    const QString root = QDir::temp().absoluteFilePath(QStringLiteral("cardio-test-schema"));
    const QString folder = root + QLatin1Char('/') + schemaKey();
    if (!QDir().mkpath(root))
        throw db::DatabaseError(QStringLiteral("Cannot create %1.").arg(root));
    // The lock file lies beside the folder, not in it, because the folder's mere existence means
    // the schema is complete. The lock is released on every way out of the function.
    QLockFile lock(folder + QStringLiteral(".lock"));
    if (!lock.lock())
        throw db::DatabaseError(QStringLiteral("Cannot lock %1.").arg(lock.fileName()));
    // Asked only under the lock: a process that waited for another's build finds the folder here
    // and does not build again.
    if (QFileInfo::exists(folder))
        return folder;
    // Built aside and renamed, so that a half-built folder is never taken for a whole one.
    QDir building(folder + QStringLiteral(".building"));
    // Clears what a broken-off earlier build may have left; createIfMissing then lets the build
    // start from nothing.
    building.removeRecursively();
    db::ConnectionOptions options;
    options.backend = db::Backend::SQLite;
    options.folder = building.path();
    options.createIfMissing = true;
    buildSchema(options);
    if (!QDir().rename(building.path(), folder))
        throw db::DatabaseError(QStringLiteral("Cannot rename %1.").arg(building.path()));
    return folder;
}

// A server database holding the built schema, made once per server under an advisory lock.
QString serverSchemaCopy(db::Connection& admin)
{
    const QString name = QStringLiteral("cardio_schema_") + schemaKey();
    constexpr int kLock = 70817;
    // Waits until the lock is free. It belongs to the admin session, so the same connection must
    // release it, which the guard does on return and on a throw alike.
    admin.scalar(QStringLiteral("SELECT pg_advisory_lock(%1)").arg(kLock));
    const auto unlock = qScopeGuard([&] { admin.scalar(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(kLock)); });
    if (admin.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = ?"), {name}).toInt() > 0)
        return name;
    const QString building = name + QStringLiteral("_building");
    admin.execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(building));
    admin.execute(QStringLiteral("CREATE DATABASE %1").arg(building));
    buildSchema(serverOptions(building));
    // The final name appears only once the build has succeeded, so the pg_database check above
    // never finds a half-built schema.
    admin.execute(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(building, name));
    return name;
}

} // namespace

ScratchDatabase::ScratchDatabase(Contents contents)
{
    // On this path m_pgDatabase stays empty, which later tells the destructor that there is no
    // server database to drop.
    if (testBackend() == db::Backend::SQLite) {
        m_options.backend = db::Backend::SQLite;
        m_options.folder = m_dir.path();
        m_options.createIfMissing = true;
        if (contents == Contents::Schema)
            copySchemaFiles(embeddedSchemaCopy());
        return;
    }
    // An unset or non-numeric port reads as 0 and stops here, before any connection is tried.
    if (qEnvironmentVariableIntValue("CARDIO_TEST_PGPORT") == 0)
        throw db::DatabaseError(QStringLiteral("CARDIO_TEST_PGPORT is not set: run the tests through test.sh"));
    m_pgDatabase = QStringLiteral("t_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    auto admin = db::Connection::open(serverOptions(QStringLiteral("postgres")));
    // A copy of the files is quicker than one through the log, which servers from 15 on make unless told.
    const QString byFiles = serverVersion(*admin) >= 150000 ? QStringLiteral(" STRATEGY FILE_COPY") : QString();
    if (contents == Contents::Schema)
        admin->execute(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2%3").arg(m_pgDatabase, serverSchemaCopy(*admin), byFiles));
    else
        admin->execute(QStringLiteral("CREATE DATABASE %1").arg(m_pgDatabase));
    m_options = serverOptions(m_pgDatabase);
}

void ScratchDatabase::copySchemaFiles(const QString& from)
{
    for (const QString& name : db::hospitalDatabaseNames()) {
        // QFile::copy does not overwrite, so the target folder must not hold these files yet.
        const QString target = db::embeddedFile(m_dir.path(), name);
        if (!QFile::copy(db::embeddedFile(from, name), target))
            throw db::DatabaseError(QStringLiteral("Cannot copy the schema into %1.").arg(target));
    }
}

ScratchDatabase::~ScratchDatabase()
{
    if (m_pgDatabase.isEmpty())
        return;
    // An exception leaving a destructor would end the whole test run, so a failed drop just leaves
    // the database behind. FORCE ends sessions that a test still holds open.
    try {
        auto admin = db::Connection::open(serverOptions(QStringLiteral("postgres")));
        admin->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_pgDatabase));
    } catch (const db::DatabaseError&) {
    }
}

void DatabaseTest::SetUp()
{
    // Comes first because the settings file lives in the scratch folder, which exists on
    // PostgreSQL too.
    m_scratch = std::make_unique<ScratchDatabase>(ScratchDatabase::Contents::Schema);
    // The program's own settings point at this database, with a known cipher.
    settings::setSettingsFile(m_scratch->folder() + QStringLiteral("/cardio-test.ini"));
    {
        auto file = settings::open();
        file->setValue(QStringLiteral("Cipher/Key"), QStringLiteral("QWERTYUIOPASD"));
        file->setValue(QStringLiteral("Cipher/StartOffset"), 0x4B);
    }
    settings::loadCipher();
    // Each test's station starts with no save left unconfirmed, kept in its own settings.
    db::UnconfirmedSaves::keepIn(&settings::open);
    db::ConnectionOptions stored = m_scratch->options();
    settings::saveConnectionOptions(stored);
    hospitaldb::registerProcedures();
    m_connection = db::Connection::open(m_scratch->options());
}

void DatabaseTest::forgetStationSaves()
{
    // The stored entries go before keepIn is given the settings again.
    settings::open()->remove(QStringLiteral("StationSaves"));
    db::UnconfirmedSaves::keepIn(&settings::open);
}

void DatabaseTest::TearDown()
{
    // The station's settings are left whole before their folder goes.
    db::UnconfirmedSaves::keepIn({});
    // The connection goes before the files or database under it. This drops only the fixture's
    // share; a test's own copy of the pointer keeps the connection alive.
    m_connection.reset();
    m_scratch.reset();
}

void DatabaseTest::loadDemoData() { hospitaldb::loadDemoData(*m_connection); }

std::shared_ptr<db::Connection> DatabaseTest::openAnother()
{
    db::ConnectionOptions options = m_scratch->options();
    // The scratch options allow creation on SQLite; this copy turns it off, so a second connection
    // cannot make a new database by itself.
    options.createIfMissing = false;
    return db::Connection::open(options);
}

void DatabaseTest::addEncipheredUser(const QString& id, const QString& password, const QString& lastName,
                                     const QString& firstName, const QString& middleName, const QString& department)
{
    // Enciphers with the current cipher key, so it relies on SetUp having loaded the cipher. The
    // user is never an administrator.
    conn().execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeId, Password, LastName, FirstName, MiddleName, DepartmentID, isAdministrator) "
                                  "VALUES (?, ?, ?, ?, ?, ?, 0)"),
                   {id, modEncryption::Crypt(QStringLiteral("E"), security::cipherKey(), password), lastName, firstName,
                    middleName, department});
}

} // namespace cardio::test
