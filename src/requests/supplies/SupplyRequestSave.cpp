#include "requests/supplies/SupplyRequestSave.h"

#include "platform/database/Connection.h"
#include "platform/database/SaveOnce.h"
#include "requests/ChargeSave.h"
#include "shared/Globals.h"

namespace cardio::requests {

QString supplyRequestKey(const SupplyRequest& request)
{
    QStringList items;
    for (const SupplyRow& row : request.rows)
        items << row.code.trimmed() + QLatin1Char('x') + row.quantity.trimmed();
    return db::saveKey(QStringLiteral("supplies"), {request.kind, request.hospNum.trimmed(), request.idNum.trimmed()}, items);
}

int saveSupplyRequest(db::Connection& c, const SupplyRequest& request)
{
    const QString department = gblRevenueID.isEmpty() ? QStringLiteral("HS") : gblRevenueID;
    db::Transaction transaction(c);
    const QString when = billDateText(c.serverNow());
    for (const SupplyRow& row : request.rows) {
        c.callProcedure(
            QStringLiteral("STATION..Nurse_AppendNurseLogBook"),
            {request.hospNum.trimmed(), request.idNum.trimmed(), request.outpatient ? QStringLiteral("O") : QStringLiteral("I"),
             row.code, row.amount, row.quantity, row.frequency, request.kind, when, request.kind, request.attendingDoctor,
             QString(), request.userCode, row.remarks, row.description, department, QStringLiteral("N"), row.flag.trimmed(),
             QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), 0});
    }
    const int rows = int(request.rows.size());
    db::commitSave(transaction, rows);
    return rows;
}

} // namespace cardio::requests
