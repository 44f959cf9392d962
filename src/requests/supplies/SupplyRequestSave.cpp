#include "requests/supplies/SupplyRequestSave.h"

#include "platform/database/Connection.h"
#include "platform/suite/clsDrug.h"
#include "requests/ChargeRates.h"
#include "requests/ChargeSave.h"
#include "shared/Globals.h"

namespace cardio::requests {

void saveSupplyRequest(db::Connection& c, clsDrugItem& drug, const SupplyRequest& request)
{
    const QString department = gblRevenueID.isEmpty() ? QStringLiteral("HS") : gblRevenueID;
    db::Transaction transaction(c);
    const QDateTime now = c.serverNow();
    const QString when = billDateText(now);
    for (const SupplyRow& row : request.rows) {
        const db::RecordSet logged = c.callProcedure(
            QStringLiteral("STATION..Nurse_AppendNurseLogBook"),
            {request.hospNum.trimmed(), request.idNum.trimmed(), request.outpatient ? QStringLiteral("O") : QStringLiteral("I"),
             row.code, row.amount, row.quantity, row.frequency, request.kind, when, request.kind, request.attendingDoctor,
             QString(), request.userCode, row.remarks, row.description, department, QStringLiteral("N"), row.flag.trimmed(),
             QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), 0});
        const QString requestNum = logged.isEmpty() ? QString() : logged.text(QStringLiteral("RequestNum"));
        drug.AppendStockCard({request.hospNum.trimmed(), request.idNum.trimmed(), row.code, now, requestNum,
                              unitAmount(row.quantity), QString(), unitAmount(row.amount), request.userCode, row.remarks,
                              request.userCode, request.location, QString(), request.room, QString(), request.kind, request.kind,
                              department, QString(), QString(), requestNum});
    }
    transaction.commit();
}

} // namespace cardio::requests
