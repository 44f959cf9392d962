// Log-in trail and access checks.
#include "platform/hospitaldb/procedures/Procedures.h"
#include "platform/database/Connection.h"
#include "platform/hospitaldb/Counters.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/security/CipherSettings.h"
#include "platform/security/TextCipher.h"

namespace cardio::hospitaldb {

// The first column is the key. The UPDATE sets the other columns where the key matches, and the
// INSERT runs only when no row was updated, so a repeated call replaces the row instead of adding
// a second one. Columns and values must run in parallel and hold at least one column besides the
// key.
void writeKeyedRow(db::Connection& c, const QString& table, const QStringList& columns, const QVariantList& values)
{
    QStringList assignments;
    for (qsizetype i = 1; i < columns.size(); ++i)
        assignments << columns[i] + QStringLiteral(" = ?");
    // The key's placeholder stands last, in the WHERE clause, so its value moves to the end:
    // values (7, x, y) bind as x, y, 7 here and as 7, x, y in the INSERT.
    QVariantList update = values.mid(1);
    update << values.first();
    if (c.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, assignments.join(QStringLiteral(", ")), columns.first()), update) == 0)
        c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, columns.join(QStringLiteral(", ")), QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                  values);
}

db::RecordSet KeyedRowWriter::operator()(db::Connection& c, const QVariantList& args) const
{
    // A leading mode argument is dropped unread; whether the row exists decides between update and
    // insert.
    const QVariantList given = modeFirst ? args.mid(1) : args;
    // The message counts the whole call, mode included: 10 columns with a mode are reported as 11
    // arguments.
    if (given.size() != columns.size())
        throw db::DatabaseError(QStringLiteral("%1 takes %2 arguments, not %3").arg(name).arg(columns.size() + (modeFirst ? 1 : 0)).arg(args.size()));
    QVariantList values;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QString text = given[i].isNull() ? QString() : given[i].toString();
        // An empty date is stored as null rather than as text. The key in column 0 is trimmed, so
        // that later statements that look the row up by argText, as addEcho does, match it.
        if (dateColumns.contains(columns[i], Qt::CaseInsensitive))
            values << (text.isEmpty() ? QVariant() : db::canonicalDateTime(text));
        else
            values << (i == 0 ? text.trimmed() : text);
    }
    // These columns take no argument; blanking them keeps an update from leaving values of an
    // earlier write in the row. They must follow the given values, in the order of the joined
    // column list below.
    for (qsizetype i = 0; i < clearedColumns.size(); ++i)
        values << QString();
    writeKeyedRow(c, table, columns + clearedColumns, values);
    return {};
}

// Numbering starts at 1: "Cell" with a count of 3 gives Cell1, Cell2, Cell3, and a count of 0
// gives an empty list.
QStringList numberedColumns(const QString& prefix, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << prefix + QString::number(i);
    return names;
}

// The UPDATE has no WHERE clause and so changes whatever rows the table holds; the INSERT runs
// only while the table is empty. The first argument counts towards the expected number but is not
// read: 22 columns take 23 arguments.
db::RecordSet writeSingleRow(db::Connection& c, const QString& procedure, const QString& table,
                             const QStringList& columns, const QVariantList& args)
{
    if (args.size() != columns.size() + 1)
        throw db::DatabaseError(QStringLiteral("%1 takes %2 arguments, not %3").arg(procedure).arg(columns.size() + 1).arg(args.size()));
    QStringList assignments;
    QVariantList values;
    for (int k = 0; k < columns.size(); ++k) {
        assignments << columns[k] + QStringLiteral(" = ?");
        values << (args[k + 1].isNull() ? QString() : args[k + 1].toString());
    }
    if (c.execute(QStringLiteral("UPDATE %1 SET %2").arg(table, assignments.join(QStringLiteral(", "))), values) == 0)
        c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, columns.join(QStringLiteral(", ")), QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                  values);
    return {};
}

// A position past the end reads like a null argument, as empty text, so callers need no length
// check of their own.
QString argText(const QVariantList& args, int position)
{
    return position < args.size() && !args[position].isNull() ? args[position].toString().trimmed() : QString();
}

namespace {

// The employee's current log-in: the newest row still open.
const QString kOpenLogin = QStringLiteral(
    "SELECT logsequence FROM Cardio..tbHrt_UserLogin WHERE EmployeeID = ? AND LogOutDate IS NULL "
    "ORDER BY logsequence DESC");

// (log sequence, employee code, remarks, log-in date and time, log-out date)
db::RecordSet userLogin(db::Connection& c, const QVariantList& args)
{
    const QString sequence = argText(args, 0);
    // A number is drawn from the counter only when the caller gives none.
    const qint64 number = sequence.isEmpty() ? nextNumber(c, QStringLiteral("logsequence")) : sequence.toLongLong();
    QVariant loginDate = db::canonicalDateTime(args.value(3));
    if (loginDate.isNull())
        loginDate = db::canonicalDateTime(c.serverNow());
    // A row stored with a null log-out date counts as open, which is what userLogout and
    // updateLogRemarks search for.
    c.execute(QStringLiteral("INSERT INTO Cardio..tbHrt_UserLogin (logsequence, EmployeeID, LoginDate, Remarks, LogOutDate) "
                             "VALUES (?, ?, ?, ?, ?)"),
              {number, argText(args, 1), loginDate, args.value(2).toString(), db::canonicalDateTime(args.value(4))});
    return {};
}

// (employee code): closes the employee's open log-ins.
db::RecordSet userLogout(db::Connection& c, const QVariantList& args)
{
    // The null test keeps the log-out times of log-ins closed earlier.
    c.execute(QStringLiteral("UPDATE Cardio..tbHrt_UserLogin SET LogOutDate = ? WHERE EmployeeID = ? AND LogOutDate IS NULL"),
              {db::canonicalDateTime(c.serverNow()), argText(args, 0)});
    return {};
}

// (employee code, remarks): replaces the remarks of the current log-in.
db::RecordSet updateLogRemarks(db::Connection& c, const QVariantList& args)
{
    db::RecordSet open = c.openRecordset(kOpenLogin, {argText(args, 0)});
    // Without an open log-in the remarks are dropped and no error is raised.
    if (open.isEmpty())
        return {};
    c.execute(QStringLiteral("UPDATE Cardio..tbHrt_UserLogin SET Remarks = ? WHERE logsequence = ?"),
              {args.value(1).toString(), open.value(0)});
    return {};
}

// (user id, enciphered access code) -> the employee's names when the pair is accepted.
db::RecordSet checkUserAccess(db::Connection& c, const QVariantList& args)
{
    const QString typed = modEncryption::decipherExact(security::cipherKey(), argText(args, 1));
    const auto user = checkDepartmentUser(c, argText(args, 0), typed);
    // A refused pair gives the same three columns without a row, so the caller tells the outcomes
    // apart by whether a row came back.
    if (!user)
        return db::RecordSet({QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName")}, {});
    return db::RecordSet({QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName")},
                         {{user->lastName, user->firstName, user->middleName}});
}

} // namespace

void registerLoginProcedures(db::ProcedureRegistry& registry)
{
    registry.add(QStringLiteral("Cardio..SP_Hrt_UserLogin"), userLogin);
    // Despite its name, this procedure takes only the employee code and closes log-ins.
    registry.add(QStringLiteral("Cardio..SP_Hrt_UserLogin_Update"), userLogout);
    registry.add(QStringLiteral("Cardio..sp_Hrt_UpdateLogRemarks"), updateLogRemarks);
    registry.add(QStringLiteral("Cardio..spHrt_CheckUserAccess"), checkUserAccess);
}

} // namespace cardio::hospitaldb
