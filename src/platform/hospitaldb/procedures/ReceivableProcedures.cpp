#include "platform/database/Connection.h"
#include "platform/hospitaldb/procedures/Procedures.h"

// Receivable entry: the billed patients and the receivable of their accounts; the cash-link
// picker's receipts.
namespace cardio::hospitaldb {

namespace {

// (last name or admission/registration no.) -> the admissions and out-patient registrations
// already billed: hospital no., admission no., names, room, admission and discharge dates,
// then the account.
db::RecordSet billedPatients(db::Connection& c, const QVariantList& args)
{
    const QString search = argText(args, 0);
    return c.openRecordset(
        QStringLiteral("SELECT b.HospNum, b.IDNum, m.LastName, m.FirstName, m.MiddleName, b.RoomID, b.AdmDate, b.DcrDate, "
                       "b.AccountNum FROM ("
                       "SELECT IDNum, HospNum, RoomID, AdmDate, DcrDate, AccountNum, BillingDate FROM Patient_Data..tbPatient "
                       "UNION ALL SELECT IDNum, HospNum, 'OPD', AdmDate, DcrDate, AccountNum, BillingDate "
                       "FROM Patient_Data..tbOutPatient) b "
                       "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = b.HospNum "
                       "WHERE b.BillingDate IS NOT NULL AND (b.IDNum = ? OR m.LastName LIKE ?) "
                       "ORDER BY m.LastName, m.FirstName, b.IDNum"),
        {search, search + QLatin1Char('%')});
}

// (admission no., "0"): the late charges billed to the account since its bill was made,
// kept as the receivable's total.
db::RecordSet updateReceivableOtherInfo(db::Connection& c, const QVariantList& args)
{
    const QString idNum = argText(args, 0);
    c.execute(QStringLiteral("DELETE FROM Billing..tbReceivableOtherInfo WHERE IdNum = ?"), {idNum});
    c.execute(QStringLiteral("INSERT INTO Billing..tbReceivableOtherInfo (IdNum, LateCharges, UpdateDate) "
                             "SELECT ?, COALESCE(CAST(%1 AS NUMERIC(15,2)), 0), ? FROM Billing..tbBillDailyBill "
                             "WHERE IdNum = ? AND RefNum LIKE 'C%V'").arg(c.moneyTotal(QStringLiteral("Amount"))),
              {idNum, c.serverNow(), idNum});
    return {};
}

// (payer's name, as typed) -> the walk-ins' receipts of the department not yet charged,
// whose payer's name begins so: date, payer, hospital no., items paid, receipt no., amount.
db::RecordSet searchCashLink(db::Connection& c, const QVariantList& args)
{
    const QString name = args.isEmpty() ? QString() : args.first().toString();
    const db::RecordSet rows = c.openRecordset(
        QStringLiteral("SELECT MIN(b.TransDate) AS \"Date\", b.PaymentFrom AS \"Paid By\", MAX(b.HospNum) AS \"Hosp. No.\", "
                       "COUNT(*) AS \"Items\", b.RefNum AS \"OR No.\", %1 AS \"Amount\" "
                       "FROM Billing..tbBillOpDailyOut b WHERE COALESCE(b.IdNum, '') = '' AND b.RevenueID = 'HS' "
                       "AND NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster h WHERE h.Refnum = b.RefNum) "
                       "AND b.PaymentFrom LIKE ? GROUP BY b.RefNum, b.PaymentFrom ORDER BY b.PaymentFrom, b.RefNum")
            .arg(c.moneyTotal(QStringLiteral("b.Amount"))),
        {name + QLatin1Char('%')});
    return withDateText(rows, {QStringLiteral("Date")}, QStringLiteral("MM/dd/yyyy"));
}

} // namespace

void registerReceivableProcedures(db::ProcedureRegistry& registry)
{
    registry.add(QStringLiteral("LABORATORY..spGlobal_BilledPatients"), billedPatients);
    registry.add(QStringLiteral("Billing..sp_Pars_UpdateReceivableOtherInfo"), updateReceivableOtherInfo);
    registry.add(QStringLiteral("Cardio..sp_hrtsearchcashlink"), searchCashLink);
}

} // namespace cardio::hospitaldb
