#pragma once
#include "platform/database/Connection.h"
#include "platform/hospitaldb/TableRebuild.h"

#include <optional>

// What the hospital's database server holds: the schema of each database, the stored
// procedures and the demo data of the embedded default.
namespace cardio::hospitaldb {

// Registers every stored procedure with the database layer; safe to call more than once.
void registerProcedures();

// Creates the schema of every hospital database, or adds what an older one lacks, gives each
// empty label-settings table its row of captions, and records the schema's version. Runs in
// one transaction: it completes or leaves the databases as they were. An older table whose
// rows do not fit the schema's sizes is left as it was and the version is not recorded, so
// that every opening tries again; returns those tables, each named with a row to correct,
// for the administrator. A long upgrade tells `progress` how far it is.
QStringList createOrUpgrade(db::Connection& connection, const UpgradeProgress& progress = {});

// True when the databases were last created or upgraded to this program's schema: one
// cheap read, so that opening a current database skips the upgrade.
bool isSchemaCurrent(db::Connection& connection);

// The declared length of a text column of the hospital's schema, the one place that knows
// the sizes: columnLength("Patient_Data..tbCashPatient", "LastName") is 50. 0 for a column
// without a length or not in the schema.
int columnLength(const QString& table, const QString& column);

// Refuses a text longer than its column holds, naming the field as the window does.
void checkLength(const QString& table, const QString& column, const QString& value, const QString& field);

// Fills an empty department database with one hospital and its master files.
// Returns false, writing nothing, when the settings row already exists.
bool loadDemoData(db::Connection& connection);

// Sets the department's site code (tbHospitalInfo.ClientName), which decides its result
// forms: trimmed and upper-cased. Refuses an empty code and a database without its settings
// row. The program reads it when a user logs in.
void setSiteCode(db::Connection& connection, const QString& code);

// The comparison of user IDs. IDs compare in any letters (the hospital's server compares such
// text without regard to case), yet an earlier release may have kept one ID twice, in other
// letters, as two users. Where an ID names several rows, the row of the ID in the letters given
// is taken first, then the others in a fixed order: the log-in tries the rows in that order,
// and every other look-up of a user takes the first (userIdOf).

// The condition that a column holds the employee ID `id` (a bound "?" unless given) in any
// letters, read through the column's case-ignoring index: "UPPER(column) = UPPER(id)", on the
// embedded database "column = id COLLATE NOCASE".
QString sameEmployeeId(db::Backend backend, const QString& column, const QString& id = QStringLiteral("?"));
// The ORDER BY terms that put the rows of one ID in that order (`id` as above).
QString ownLettersFirst(const QString& column, const QString& id = QStringLiteral("?"));
// A subquery giving the password table's ID of the user that `id` names, the row the log-in
// takes; `id` is a column of the outer statement or "?", which is then bound twice. A look-up
// of a user's row compares its EmployeeId with it, e.g. a join of the one who saved a record.
QString userIdOf(db::Backend backend, const QString& id);
// LastName, FirstName and MiddleName of the user that the ID names; empty when none.
db::RecordSet userNames(db::Connection& connection, const QString& employeeId);
// The rights text saved for an employee, the row of the ID in its own letters first.
QString savedUserRights(db::Connection& connection, const QString& employeeId);

// An employee of the department as the password database knows it.
struct DepartmentUser {
    QString employeeId;
    QString lastName;
    QString firstName;
    QString middleName;
    bool administrator = false;
};

// The employee of the department (or of every department, "00") whose stored password
// matches the typed one; nothing when the id is unknown or the password wrong. The stored
// password is read only, whichever form it is kept in.
std::optional<DepartmentUser> checkDepartmentUser(db::Connection& connection, const QString& employeeId,
                                                  const QString& password);

// True when the password database holds no user of the department yet.
bool hasNoUsers(db::Connection& connection);

// Adds a user of the department, or gives an existing one (its ID in any letters; of an ID
// kept twice, the row in the letters given) a new password and name; an ID that matches
// several rows, none in the letters given, and an ID of another department's user (in any
// letters) are refused and nothing is written. A new ID is kept in
// capitals, an existing one as it was stored; the ID is returned as kept.
// The password, refused unless it keeps to the password rule, is stored as a salted slow hash;
// an ID or a name longer than its column is refused with the field's name. An administrator (the first user of a new
// installation, or one the admin command names) is saved with every right of the rights
// catalogue.
QString saveUser(db::Connection& connection, const QString& employeeId, const QString& password,
                 const QString& lastName, const QString& firstName, const QString& middleName,
                 bool administrator);

// Opens the connection of the settings, upgrading the schema when its recorded version is
// not this program's (what the upgrade left pending in pendingUpgrade, when given; how far it
// is told to `progress`, and a wait for another start's upgrade too). An embedded folder that holds none of the hospital
// databases is created and filled with the schema and the demo data; one that holds some
// but not all of them, or a damaged or read-only file, is refused with a text that names
// the files. Errors reach the caller with a clear text.
std::shared_ptr<db::Connection> openProgramDatabase(const db::ConnectionOptions& options, QStringList* pendingUpgrade = nullptr,
                                                    const UpgradeProgress& progress = {});

// Opens the database of the options as openProgramDatabase does, creating or upgrading it when
// due, on a thread of its own, and closes it there again; the calling thread meanwhile goes on
// with its events (a window stays painted and answering through every statement and the final
// commit), and each word of the upgrade is told to `progress` on it, in order. Returns what the
// upgrade left pending; a failure is thrown as openProgramDatabase throws it.
QStringList upgradeOnItsOwnThread(const db::ConnectionOptions& options, const UpgradeProgress& progress);

} // namespace cardio::hospitaldb
