#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/hospitaldb/Counters.h"
#include "platform/hospitaldb/SchemaApplier.h"
#include "platform/hospitaldb/procedures/Procedures.h"
#include "platform/security/PasswordHash.h"

#include <QFile>
#include <mutex>

static void initSchemaResources() { Q_INIT_RESOURCE(hospitaldb); }

namespace cardio::hospitaldb {

namespace {

QString resourceText(const QString& path)
{
    initSchemaResources();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw db::DatabaseError(QStringLiteral("The schema script %1 is missing from the program.").arg(path));
    return QString::fromUtf8(file.readAll());
}

} // namespace

void registerProcedures()
{
    static std::once_flag once;
    std::call_once(once, [] {
        auto& registry = db::ProcedureRegistry::instance();
        registerLoginProcedures(registry);
        registerLookupProcedures(registry);
        registerPatientProcedures(registry);
        registerRequestProcedures(registry);
        registerMainWindowProcedures(registry);
        registerResultProcedures(registry);
        registerChargeProcedures(registry);
        registerEcgProcedures(registry);
        registerReceivableProcedures(registry);
        registerMaintenanceProcedures(registry);
        registerAssessmentProcedures(registry);
    });
}

void createOrUpgrade(db::Connection& connection)
{
    db::Transaction transaction(connection);
    if (connection.backend() == db::Backend::PostgreSQL) {
        for (const QString& name : db::hospitalDatabaseNames())
            connection.execute(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(db::schemaFor(connection.backend(), name)));
    }
    SchemaApplier applier(connection);
    for (const QString& name : db::hospitalDatabaseNames())
        applier.apply(resourceText(QStringLiteral(":/hospitaldb/schema/%1.sql").arg(name.toLower())));
    const qint64 lastLogin = connection.scalar(QStringLiteral("SELECT COALESCE(MAX(logsequence), 0) FROM Cardio..tbHrt_UserLogin")).toLongLong();
    ensureCounter(connection, QStringLiteral("logsequence"), lastLogin);
    transaction.commit();
}

bool loadDemoData(db::Connection& connection)
{
    db::Transaction transaction(connection);
    if (connection.scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHospitalInfo")).toInt() > 0)
        return false;
    for (const QString& statement : SchemaApplier::statements(resourceText(QStringLiteral(":/hospitaldb/schema/demo.sql"))))
        connection.execute(statement);
    transaction.commit();
    return true;
}

std::optional<DepartmentUser> checkDepartmentUser(db::Connection& connection, const QString& employeeId,
                                                  const QString& password)
{
    db::RecordSet rows = connection.openRecordset(
        QStringLiteral("SELECT EmployeeId, Password, LastName, FirstName, MiddleName, isAdministrator "
                       "FROM Password..tbPasswordMain WHERE EmployeeId = ? AND DepartmentID IN ('17', '00')"),
        {employeeId});
    if (rows.isEmpty() || !security::verifyStoredPassword(rows.text(QStringLiteral("Password")), password))
        return std::nullopt;
    return DepartmentUser{rows.text(QStringLiteral("EmployeeId")), rows.text(QStringLiteral("LastName")),
                          rows.text(QStringLiteral("FirstName")), rows.text(QStringLiteral("MiddleName")),
                          rows.value(QStringLiteral("isAdministrator")).toInt() == 1};
}

bool hasNoUsers(db::Connection& connection)
{
    return connection.scalar(QStringLiteral("SELECT COUNT(*) FROM Password..tbPasswordMain WHERE DepartmentID IN ('17', '00')")).toInt() == 0;
}

void saveUser(db::Connection& connection, const QString& employeeId, const QString& password,
              const QString& lastName, const QString& firstName, const QString& middleName, bool administrator)
{
    const QString id = employeeId.trimmed();
    if (id.isEmpty())
        throw db::DatabaseError(QStringLiteral("An employee id is required."));
    if (password.isEmpty())
        throw db::DatabaseError(QStringLiteral("A password is required."));
    const QString hash = security::hashPassword(password);
    db::Transaction transaction(connection);
    const int updated = connection.execute(
        QStringLiteral("UPDATE Password..tbPasswordMain SET Password = ?, LastName = ?, FirstName = ?, MiddleName = ?, "
                       "isAdministrator = ? WHERE EmployeeId = ?"),
        {hash, lastName.trimmed(), firstName.trimmed(), middleName.trimmed(), administrator ? 1 : 0, id});
    if (updated == 0)
        connection.execute(
            QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeId, Password, LastName, FirstName, MiddleName, "
                           "DepartmentID, isAdministrator) VALUES (?, ?, ?, ?, ?, '17', ?)"),
            {id, hash, lastName.trimmed(), firstName.trimmed(), middleName.trimmed(), administrator ? 1 : 0});
    transaction.commit();
}

void saveFirstUser(db::Connection& connection, const QString& employeeId, const QString& password,
                   const QString& lastName, const QString& firstName, const QString& middleName)
{
    db::Transaction transaction(connection);
    saveUser(connection, employeeId, password, lastName, firstName, middleName, true);
    QString rights;
    for (db::RecordSet catalogue = connection.openRecordset(QStringLiteral("SELECT itemid FROM Cardio..tbHeartUserSettings ORDER BY itemid"));
         !catalogue.eof(); catalogue.moveNext())
        rights += QLatin1Char('|') + catalogue.text(QStringLiteral("itemid"));
    const QString id = employeeId.trimmed();
    connection.callProcedure(QStringLiteral("Cardio..spHeart_SaveUserRights"), {id, rights, id});
    transaction.commit();
}

std::shared_ptr<db::Connection> openProgramDatabase(const db::ConnectionOptions& options)
{
    registerProcedures();
    db::ConnectionOptions open = options;
    // A new embedded folder is created and filled; an existing one must be whole.
    open.createIfMissing = options.backend == db::Backend::SQLite
        && !QFile::exists(options.folder + QStringLiteral("/cardio.db"));
    auto connection = db::Connection::open(open);
    try {
        createOrUpgrade(*connection);
        if (open.createIfMissing)
            loadDemoData(*connection);
    } catch (...) {
        // A first creation that fails leaves no half-made database behind.
        if (open.createIfMissing) {
            connection.reset();
            for (const QString& name : db::hospitalDatabaseNames())
                QFile::remove(options.folder + QLatin1Char('/') + name.toLower() + QStringLiteral(".db"));
        }
        throw;
    }
    return connection;
}

} // namespace cardio::hospitaldb
