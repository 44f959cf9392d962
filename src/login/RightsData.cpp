/*
 * Reads the active rights into a list, in the order the server returns them because the query has
 * no ORDER BY, and passes employee rights through from the hospital database layer.
 */
#include "login/RightsData.h"
#include "platform/hospitaldb/HospitalDatabases.h"

namespace cardio::login {

QList<RightLine> activeRights(db::Connection& c)
{
    QList<RightLine> lines;
    for (db::RecordSet rows = c.openRecordset(QStringLiteral("SELECT itemid, Description FROM Cardio..tbHeartUserSettings WHERE Status = 'A'"));
         !rows.eof(); rows.moveNext())
        lines.append({rows.text(QStringLiteral("itemid")), rows.text(QStringLiteral("Description"))});
    return lines;
}

QString employeeRights(db::Connection& c, const QString& employeeId)
{
    return hospitaldb::savedUserRights(c, employeeId);
}

} // namespace cardio::login
