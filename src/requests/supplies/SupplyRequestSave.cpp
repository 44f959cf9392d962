/*
 * Writes a supply request to the nurse log book, one procedure call per item inside a single
 * transaction, and describes the same request as a SaveContent for the save-once handling. The row
 * count goes to commitSave and back to the caller.
 */
#include "requests/supplies/SupplyRequestSave.h"

#include "platform/database/Connection.h"
#include "platform/database/SaveOnce.h"
#include "requests/ChargeSave.h"
#include "shared/Globals.h"

namespace cardio::requests {

db::SaveContent supplyRequestContent(const SupplyRequest& request)
{
    std::vector<db::SaveLine> lines;
    // One line per row, in the order of request.rows: the entry window passes line numbers back to
    // keepLines on those same rows, so skipping or sorting here would break the match.
    for (const SupplyRow& row : request.rows)
        lines.push_back({row.code.trimmed(), row.description.trimmed(), {row.frequency, row.quantity, row.amount, row.remarks, row.flag}});
    return db::addingContent(QStringLiteral("supplies"), {request.kind, request.hospNum.trimmed(), request.idNum.trimmed()}, lines,
                             {request.outpatient ? QStringLiteral("1") : QStringLiteral("0"), request.attendingDoctor, request.userCode});
}

int saveSupplyRequest(db::Connection& c, const SupplyRequest& request)
{
    const QString department = gblRevenueID.isEmpty() ? QStringLiteral("HS") : gblRevenueID;
    db::Transaction transaction(c);
    // Read once before the loop, so the items of one request carry the same date text.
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
