#include "login/RightsData.h"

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
    return c.scalar(QStringLiteral("SELECT EmployeeRights FROM Cardio..tbHeartUserRights WHERE EmployeeID = ?"), {employeeId}).toString();
}

} // namespace cardio::login
