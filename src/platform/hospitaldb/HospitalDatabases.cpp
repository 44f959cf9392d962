#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/ThreadHandOff.h"
#include "platform/ThreadRefused.h"
#include "platform/database/EmbeddedFolder.h"
#include "platform/hospitaldb/Counters.h"
#include "platform/hospitaldb/SchemaApplier.h"
#include "platform/hospitaldb/procedures/Procedures.h"
#include "platform/security/PasswordHash.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <mutex>
#include <stdexcept>
#include <thread>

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
        registerResultEntryProcedures(registry);
        registerChargeProcedures(registry);
        registerEcgProcedures(registry);
        registerStressProcedures(registry);
        registerEchoProcedures(registry);
        registerEcho2dProcedures(registry);
        registerReceivableProcedures(registry);
        registerMaintenanceProcedures(registry);
        registerAssessmentProcedures(registry);
        registerMonitoringProcedures(registry);
        registerArterialProcedures(registry);
        registerVenousProcedures(registry);
        registerCarotidProcedures(registry);
        registerNeuroProcedures(registry);
        registerRenalProcedures(registry);
        registerLegsProcedures(registry);   // after the arterial family: it shares two of its procedures
        registerMultiEchoProcedures(registry);
        registerGeneralEchoProcedures(registry);
        registerSiteEchoProcedures(registry);
    });
}

namespace {

// Every text column's length by "database..table.column", in lower case.
QHash<QString, int> readColumnLengths()
{
    static const QRegularExpression column(QStringLiteral(R"(^\s*(\w+)\s+(?:VAR)?CHAR\s*\(\s*(\d+)\s*\))"),
                                           QRegularExpression::CaseInsensitiveOption);
    QHash<QString, int> lengths;
    for (const QString& name : db::hospitalDatabaseNames()) {
        const QString script = resourceText(QStringLiteral(":/hospitaldb/schema/%1.sql").arg(name.toLower()));
        for (const QString& statement : SchemaApplier::statements(script)) {
            const auto created = TableDefinition::read(statement, name);
            if (!created)
                continue;
            const QString prefix = (created->database + QStringLiteral("..") + created->table + QLatin1Char('.')).toLower();
            for (const QString& line : created->columns.split(QLatin1Char('\n'))) {
                if (const auto match = column.match(line); match.hasMatch())
                    lengths.insert(prefix + match.captured(1).toLower(), match.captured(2).toInt());
            }
        }
    }
    return lengths;
}

} // namespace

int columnLength(const QString& table, const QString& column)
{
    static const QHash<QString, int> lengths = readColumnLengths();
    QString key = table.toLower();
    key.replace(QStringLiteral(".dbo."), QStringLiteral(".."));
    return lengths.value(key + QLatin1Char('.') + column.toLower(), 0);
}

void checkLength(const QString& table, const QString& column, const QString& value, const QString& field)
{
    const int length = columnLength(table, column);
    if (length > 0 && value.size() > length)
        throw db::DatabaseError(QStringLiteral("The %1 is longer than %2 characters.").arg(field).arg(length));
}

namespace {

// Raise it when the upgrade's code (not its scripts) changes what it does to an existing
// database, so that databases upgraded by the earlier code are upgraded again.
constexpr int kUpgradeRevision = 5;

// The tables whose rows the hospital's other programs read by column position: the numbered
// results, and the carotid grid values after the request number.
const QStringList kTablesReadByPosition = {QStringLiteral("Cardio..tbhrtResults"), QStringLiteral("Cardio..tbHrt_CarotidExam")};

// The label rows a new or upgraded database starts with; each fills only an empty table.
const QString kLabelRows = QStringLiteral(":/hospitaldb/schema/labels.sql");

const QString& schemaVersion()
{
    static const QString version = [] {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (const QString& name : db::hospitalDatabaseNames())
            hash.addData(resourceText(QStringLiteral(":/hospitaldb/schema/%1.sql").arg(name.toLower())).toUtf8());
        hash.addData(resourceText(kLabelRows).toUtf8());
        hash.addData(QByteArray::number(kUpgradeRevision));
        return QString::fromLatin1(hash.result().toHex());
    }();
    return version;
}

void recordSchemaVersion(db::Connection& connection)
{
    if (connection.execute(QStringLiteral("UPDATE Cardio..tbSchemaVersion SET SchemaVersion = ?"), {schemaVersion()}) == 0)
        connection.execute(QStringLiteral("INSERT INTO Cardio..tbSchemaVersion (SchemaVersion) VALUES (?)"), {schemaVersion()});
}

} // namespace

bool isSchemaCurrent(db::Connection& connection)
{
    return connection.hasTable(QStringLiteral("CARDIO"), QStringLiteral("tbSchemaVersion"))
        && connection.scalar(QStringLiteral("SELECT SchemaVersion FROM Cardio..tbSchemaVersion")).toString() == schemaVersion();
}

QStringList createOrUpgrade(db::Connection& connection, const UpgradeProgress& progress)
{
    db::Transaction transaction(connection);
    // Workstations starting at once upgrade one after another (the embedded write lock does it
    // there); one that waited finds little left to do.
    connection.waitForTurn(QStringLiteral("schema upgrade"));
    // A new database is made, not upgraded: its making tells nothing.
    const bool upgrading = progress && connection.hasTable(QStringLiteral("CARDIO"), QStringLiteral("tbSchemaVersion"));
    if (upgrading)
        progress(QStringLiteral("The database is being upgraded to this version of the program."), 0);
    if (connection.backend() == db::Backend::PostgreSQL) {
        // The server's notices of what already exists ("already exists, skipping") are no news
        // of the upgrade's; its warnings and errors still come.
        connection.execute(QStringLiteral("SET LOCAL client_min_messages = warning"));
        for (const QString& name : db::hospitalDatabaseNames())
            connection.execute(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(db::schemaFor(connection.backend(), name)));
    }
    SchemaApplier applier(connection, kTablesReadByPosition, progress);
    for (const QString& name : db::hospitalDatabaseNames())
        applier.apply(resourceText(QStringLiteral(":/hospitaldb/schema/%1.sql").arg(name.toLower())), name);
    applier.apply(resourceText(kLabelRows));
    if (connection.backend() == db::Backend::PostgreSQL) {
        // PostgreSQL estimates how many patients a range of last names holds from a sample of
        // them. At its usual sample a range near the end of a common prefix looked a hundred
        // patients when it held thousands, and a page of the patient list sorted all the rows
        // after it instead of reading them in the name index's order. A finer sample keeps
        // the estimate near.
        connection.execute(QStringLiteral("ALTER TABLE Patient_Data..tbMaster ALTER COLUMN LastName SET STATISTICS 1000"));
        connection.execute(QStringLiteral("ANALYZE Patient_Data..tbMaster"));
    }
    const qint64 lastLogin = connection.scalar(QStringLiteral("SELECT COALESCE(MAX(logsequence), 0) FROM Cardio..tbHrt_UserLogin")).toLongLong();
    ensureCounter(connection, QStringLiteral("logsequence"), lastLogin);
    seedCounter(connection, QStringLiteral("cardioresult"),
                QStringLiteral("SELECT COALESCE(MAX(CAST(ControlNum AS INTEGER)), 0) FROM Cardio..tbCardioResult"));
    // Work left pending keeps the upgrade due, so that the next opening tries again.
    if (applier.pending().isEmpty())
        recordSchemaVersion(connection);
    // Writing a large upgrade to the disk takes a while of its own.
    if (upgrading)
        progress(QStringLiteral("The upgrade is being written to the disk."), 100);
    transaction.commit();
    return applier.pending();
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

void setSiteCode(db::Connection& connection, const QString& code)
{
    const QString site = code.trimmed().toUpper();
    if (site.isEmpty())
        throw std::invalid_argument("the site code is empty");
    db::Transaction transaction(connection);
    if (connection.execute(QStringLiteral("UPDATE Cardio..tbHospitalInfo SET ClientName = ?"), {site}) == 0)
        throw db::DatabaseError(QStringLiteral("The department settings (Cardio..tbHospitalInfo) have no row: run \"cardio-admin demo\" "
                                               "or enter the department's settings first."));
    transaction.commit();
}

QString sameEmployeeId(db::Backend backend, const QString& column, const QString& id)
{
    return backend == db::Backend::SQLite ? QStringLiteral("%1 = %2 COLLATE NOCASE").arg(column, id)
                                          : QStringLiteral("UPPER(%1) = UPPER(%2)").arg(column, id);
}

QString ownLettersFirst(const QString& column, const QString& id)
{
    return QStringLiteral("CASE WHEN %1 = %2 THEN 0 ELSE 1 END, %1").arg(column, id);
}

QString userIdOf(db::Backend backend, const QString& id)
{
    // The first row of ownLettersFirst's order, written without it: the embedded database
    // cannot order a subquery by a column of the statement around it.
    const QString column = QStringLiteral("same_id.EmployeeId");
    return QStringLiteral("COALESCE((SELECT %1 FROM Password..tbPasswordMain same_id WHERE %1 = %2), "
                          "(SELECT MIN(%1) FROM Password..tbPasswordMain same_id WHERE %3))")
        .arg(column, id, sameEmployeeId(backend, column, id));
}

db::RecordSet userNames(db::Connection& connection, const QString& employeeId)
{
    return connection.openRecordset(QStringLiteral("SELECT LastName, FirstName, MiddleName FROM Password..tbPasswordMain WHERE EmployeeId = %1")
                                        .arg(userIdOf(connection.backend(), QStringLiteral("?"))),
                                    {employeeId, employeeId});
}

QString savedUserRights(db::Connection& connection, const QString& employeeId)
{
    return connection
        .scalar(QStringLiteral("SELECT EmployeeRights FROM Cardio..tbHeartUserRights WHERE %1 ORDER BY %2")
                    .arg(sameEmployeeId(connection.backend(), QStringLiteral("EmployeeID")), ownLettersFirst(QStringLiteral("EmployeeID"))),
                {employeeId, employeeId})
        .toString();
}

std::optional<DepartmentUser> checkDepartmentUser(db::Connection& connection, const QString& employeeId,
                                                  const QString& password)
{
    // An earlier release may have kept the same ID twice, in other letters: the row in the
    // letters given is tried first.
    db::RecordSet rows = connection.openRecordset(
        QStringLiteral("SELECT EmployeeId, Password, LastName, FirstName, MiddleName, isAdministrator "
                       "FROM Password..tbPasswordMain WHERE %1 AND DepartmentID IN ('17', '00') ORDER BY %2")
            .arg(sameEmployeeId(connection.backend(), QStringLiteral("EmployeeId")), ownLettersFirst(QStringLiteral("EmployeeId"))),
        {employeeId, employeeId});
    // Only a check: the suite's other programs compare the enciphered form, so a password
    // stored in it stays exactly as they wrote it.
    for (; !rows.eof(); rows.moveNext())
        if (security::verifyStoredPassword(rows.text(QStringLiteral("Password")), password))
            return DepartmentUser{rows.text(QStringLiteral("EmployeeId")), rows.text(QStringLiteral("LastName")),
                                  rows.text(QStringLiteral("FirstName")), rows.text(QStringLiteral("MiddleName")),
                                  rows.value(QStringLiteral("isAdministrator")).toInt() == 1};
    return std::nullopt;
}

bool hasNoUsers(db::Connection& connection)
{
    return connection.scalar(QStringLiteral("SELECT COUNT(*) FROM Password..tbPasswordMain WHERE DepartmentID IN ('17', '00')")).toInt() == 0;
}

namespace {

// The stored ID of the department user that `typed` names, empty when the password table has
// none. The suite's other departments keep their own users: their passwords and names stay
// theirs, whatever the letters their IDs were stored in. A department user keeps its ID as
// stored. Of an ID kept twice in other letters, the row in the letters typed is the one; an ID
// that matches several rows, none in its own letters, names no one and is refused.
QString departmentUserRow(db::Connection& connection, const QString& typed)
{
    const QStringList departmentUsers{QStringLiteral("17"), QStringLiteral("00")};
    QStringList sameId;
    for (db::RecordSet existing = connection.openRecordset(
             QStringLiteral("SELECT EmployeeId, DepartmentID FROM Password..tbPasswordMain WHERE %1")
                 .arg(sameEmployeeId(connection.backend(), QStringLiteral("EmployeeId"))),
             {typed});
         !existing.eof(); existing.moveNext()) {
        if (!departmentUsers.contains(existing.text(QStringLiteral("DepartmentID")).trimmed()))
            throw db::DatabaseError(QStringLiteral("The employee ID %1 is a user of another department: this program does not change "
                                                   "that employee's password or names.")
                                        .arg(typed.toUpper()));
        sameId << existing.text(QStringLiteral("EmployeeId"));
    }
    if (sameId.contains(typed))
        return typed;
    if (sameId.size() <= 1)
        return sameId.value(0);
    sameId.sort();
    throw db::DatabaseError(QStringLiteral("The employee ID %1 names %2 users kept in other letters (%3): give the ID in the letters "
                                           "of the user to change.")
                                .arg(typed, QString::number(sameId.size()), sameId.join(QStringLiteral(", "))));
}

} // namespace

QString saveUser(db::Connection& connection, const QString& employeeId, const QString& password,
                 const QString& lastName, const QString& firstName, const QString& middleName, bool administrator)
{
    const QString typed = employeeId.trimmed();
    // A new ID is kept in capitals, as the log-in capitalises what is typed.
    const QString id = typed.toUpper();
    if (id.isEmpty())
        throw db::DatabaseError(QStringLiteral("An employee id is required."));
    if (const auto refusal = security::passwordRefusal(password))
        throw db::DatabaseError(*refusal);
    const QString users = QStringLiteral("Password..tbPasswordMain");
    checkLength(users, QStringLiteral("EmployeeId"), id, QStringLiteral("employee ID"));
    checkLength(users, QStringLiteral("LastName"), lastName.trimmed(), QStringLiteral("last name"));
    checkLength(users, QStringLiteral("FirstName"), firstName.trimmed(), QStringLiteral("first name"));
    checkLength(users, QStringLiteral("MiddleName"), middleName.trimmed(), QStringLiteral("middle name"));
    const QString hash = security::hashPassword(password);
    db::Transaction transaction(connection);
    const QString kept = departmentUserRow(connection, typed);
    if (!kept.isEmpty())
        connection.execute(QStringLiteral("UPDATE Password..tbPasswordMain SET Password = ?, LastName = ?, FirstName = ?, MiddleName = ?, "
                                          "isAdministrator = ? WHERE EmployeeId = ?"),
                           {hash, lastName.trimmed(), firstName.trimmed(), middleName.trimmed(), administrator ? 1 : 0, kept});
    else
        connection.execute(
            QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeId, Password, LastName, FirstName, MiddleName, "
                           "DepartmentID, isAdministrator) VALUES (?, ?, ?, ?, ?, '17', ?)"),
            {id, hash, lastName.trimmed(), firstName.trimmed(), middleName.trimmed(), administrator ? 1 : 0});
    const QString stored = kept.isEmpty() ? id : kept;
    if (administrator) {
        // An administrator holds every right of the catalogue, so that the first log-in works at once.
        QString rights;
        for (db::RecordSet catalogue = connection.openRecordset(QStringLiteral("SELECT itemid FROM Cardio..tbHeartUserSettings ORDER BY itemid"));
             !catalogue.eof(); catalogue.moveNext())
            rights += QLatin1Char('|') + catalogue.text(QStringLiteral("itemid"));
        connection.callProcedure(QStringLiteral("Cardio..spHeart_SaveUserRights"), {stored, rights, stored});
    }
    transaction.commit();
    return stored;
}

namespace {

// A folder without any hospital database is a new installation; one with some but not
// all of them is refused, never filled up again.
bool isNewEmbeddedFolder(const db::ConnectionOptions& options)
{
    if (options.backend != db::Backend::SQLite)
        return false;
    const QStringList missing = db::missingEmbeddedFiles(options.folder);
    if (missing.isEmpty())
        return false;
    if (missing.size() == db::hospitalDatabaseNames().size())
        return true;
    throw db::DatabaseError(QStringLiteral("The embedded database folder %1 holds some of the hospital databases "
                                           "but not all: %2 missing. Restore the missing files from a backup.")
                                .arg(options.folder, missing.join(QStringLiteral(", "))));
}

} // namespace

namespace {

// SQLite's "database is locked" and the refusal of a lock held past the wait.
bool isLockRefusal(const db::DatabaseError& error)
{
    return error.message().contains(QLatin1String("holds it locked")) || error.message().contains(QLatin1String("database is locked"))
        || error.message().contains(QLatin1String("database table is locked"));
}

// How long a start waits for another one's upgrade.
constexpr auto kLongestUpgradeWait = std::chrono::minutes(30);

// How long a start's first try waits for another's lock: a save's moment, so that a start
// that meets another start's upgrade says so at once rather than after the full lock wait.
constexpr std::chrono::milliseconds kFirstLockWait{500};

// Another start of the program that upgrades the database holds it (the embedded write lock,
// which an opening too waits for, or the server's upgrade turn) for as long as its upgrade
// takes: `step` (given how long to wait for a lock) is tried again until it is through, each
// wait told.
template <typename Step>
auto waitingForAnotherUpgrade(const UpgradeProgress& progress, std::chrono::steady_clock::time_point giveUp, Step step)
{
    for (auto lockWait = kFirstLockWait;; lockWait = db::kLockWait) {
        try {
            return step(lockWait);
        } catch (const db::DatabaseError& error) {
            if (!isLockRefusal(error) || std::chrono::steady_clock::now() >= giveUp)
                throw;
            if (progress)
                progress(QStringLiteral("Another workstation or start of the program is upgrading the database, or holds it: "
                                        "this one waits until it is done."),
                         -1);
        }
    }
}

// The upgrade when it is due; a failure says that nothing of it was kept, and what to do.
QStringList upgradeWhenDue(db::Connection& connection, const UpgradeProgress& progress, std::chrono::steady_clock::time_point giveUp)
{
    try {
        return waitingForAnotherUpgrade(progress, giveUp, [&](std::chrono::milliseconds lockWait) {
            connection.setLockWait(lockWait);
            return isSchemaCurrent(connection) ? QStringList() : createOrUpgrade(connection, progress);
        });
    } catch (const db::DatabaseError& error) {
        QString reason = error.message().trimmed();
        if (!reason.endsWith(QLatin1Char('.')))
            reason += QLatin1Char('.');
        // The refusal of a disk too small says already what to do.
        if (!reason.contains(QLatin1String("Nothing was changed")))
            reason += QStringLiteral(" Free room on the database's disk, or correct what this names, and start the program again; "
                                     "\"cardio-admin init\" runs the same upgrade and tells each of its steps.");
        throw db::DatabaseError(QStringLiteral("The database could not be upgraded to this version of the program, and nothing of "
                                               "the upgrade was kept: %1")
                                    .arg(reason),
                                error.statement());
    }
}

} // namespace

std::shared_ptr<db::Connection> openProgramDatabase(const db::ConnectionOptions& options, QStringList* pendingUpgrade,
                                                    const UpgradeProgress& progress)
{
    registerProcedures();
    db::ConnectionOptions open = options;
    open.createIfMissing = isNewEmbeddedFolder(options);
    std::shared_ptr<db::Connection> connection;
    try {
        const auto giveUp = std::chrono::steady_clock::now() + kLongestUpgradeWait;
        connection = waitingForAnotherUpgrade(progress, giveUp, [&](std::chrono::milliseconds lockWait) {
            db::ConnectionOptions trying = open;
            trying.lockWait = lockWait;
            return db::Connection::open(trying);
        });
        // Each of the upgrade's statements may go through a large table: they run to their end.
        connection->setCommandTimeout(db::kNoCommandTimeout);
        const QStringList pending = upgradeWhenDue(*connection, progress, giveUp);
        connection->setCommandTimeout(options.commandTimeout);
        connection->setLockWait(options.lockWait);
        if (pendingUpgrade)
            *pendingUpgrade = pending;
        if (open.createIfMissing)
            loadDemoData(*connection);
    } catch (...) {
        // A first creation that fails leaves no half-made database behind: every file
        // was made by this run, since the folder held none of them.
        if (open.createIfMissing) {
            connection.reset();
            for (const QString& name : db::hospitalDatabaseNames())
                QFile::remove(db::embeddedFile(options.folder, name));
        }
        throw;
    }
    return connection;
}

QStringList upgradeOnItsOwnThread(const db::ConnectionOptions& options, const UpgradeProgress& progress)
{
    QEventLoop loop;
    // Each word reaches this thread as a queued call of its own, in the order told.
    const UpgradeProgress toThisThread = [&loop, progress](const QString& text, int percent) {
        QMetaObject::invokeMethod(&loop, threads::HandedOver([progress, text, percent] { progress(text, percent); }), Qt::QueuedConnection);
    };
    QStringList pending;
    std::exception_ptr failure;
    std::thread upgrade;
    try {
        upgrade = std::thread([&] {
            try {
                openProgramDatabase(options, &pending, progress ? toThisThread : UpgradeProgress());
            } catch (...) {
                failure = std::current_exception();
            }
            // After every word told.
            QMetaObject::invokeMethod(&loop, threads::HandedOver([&loop] { loop.quit(); }), Qt::QueuedConnection);
        });
    } catch (const std::system_error& refused) {
        throw db::DatabaseError(threads::refusedThread(QStringLiteral("The database cannot be opened"), refused));
    }
    loop.exec();
    upgrade.join();
    if (failure)
        std::rethrow_exception(failure);
    return pending;
}

} // namespace cardio::hospitaldb
