// The request record's services: package exams, charges already made, revenue codes.
#include "platform/hospitaldb/procedures/Procedures.h"
#include "platform/database/Connection.h"

namespace cardio::hospitaldb {

namespace {

// (package exam code) -> PackageID, ExamID, Exam, FormType of the exams the package stands for.
db::RecordSet examPackages(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(
        QStringLiteral("SELECT pe.PackageID, pe.HsExamID AS ExamID, e.HsExam AS Exam, e.FormType "
                       "FROM Cardio..tbHrtPackageExams pe JOIN Build_File..tbCoHsExam e ON e.HsExamID = pe.HsExamID "
                       "WHERE pe.PackageID = ? ORDER BY e.HsExam"),
        {argText(args, 0)});
}

// (admission or registration number, revenue code, item code) -> Amount, DateCharge: the net
// amount still charged for the item on the account and when it was last charged; no row
// when the item was never charged. A charge reversed in full nets to 0.
db::RecordSet currentCharges(db::Connection& c, const QVariantList& args)
{
    db::RecordSet found = c.openRecordset(
        QStringLiteral("SELECT COUNT(*) AS Lines, %1 AS Amount, MAX(TransDate) AS DateCharge FROM Billing..tbBillDailyBill "
                       "WHERE IdNum = ? AND RevenueID = ? AND ItemID = ?").arg(c.moneyTotal(QStringLiteral("Amount"))),
        {argText(args, 0), argText(args, 1), argText(args, 2)});
    std::vector<QVariantList> rows;
    if (found.value(QStringLiteral("Lines")).toInt() > 0) {
        const QDateTime charged = found.dateTime(QStringLiteral("DateCharge"));
        rows.push_back({found.value(QStringLiteral("Amount")),
                        charged.isValid() ? QVariant(charged.toString(QStringLiteral("MM/dd/yyyy hh:mm AP"))) : QVariant()});
    }
    return db::RecordSet({QStringLiteral("Amount"), QStringLiteral("DateCharge")}, std::move(rows));
}

// (option, code or text, department revenue code) over the active revenue codes:
// "1" the rows of the code; "2" recCount, how many codes start with the text or hold it in
// their name; "0" the same codes for a pick list, name first and code second.
db::RecordSet searchRevenue(db::Connection& c, const QVariantList& args)
{
    const QString option = argText(args, 0);
    const QString text = argText(args, 1).toUpper();
    if (option == QLatin1String("1"))
        return c.openRecordset(
            QStringLiteral("SELECT RevenueID AS RevenueId, Description AS Revenue, WithItems, SearchInventory, LocationID, "
                           "InvCode AS invcode FROM Build_File..tbCoRevenueCode WHERE RevenueID = ? AND HsActive = 'Y'"),
            {text});
    const QString matching = QStringLiteral(
        "FROM Build_File..tbCoRevenueCode WHERE HsActive = 'Y' "
        "AND (UPPER(RevenueID) LIKE ? OR UPPER(Description) LIKE ?)");
    const QVariantList params{text + QLatin1Char('%'), QLatin1Char('%') + text + QLatin1Char('%')};
    if (option == QLatin1String("2"))
        return c.openRecordset(QStringLiteral("SELECT COUNT(*) AS recCount ") + matching, params);
    if (option == QLatin1String("0"))
        return c.openRecordset(QStringLiteral("SELECT Description AS Revenue, RevenueID AS RevenueId ") + matching
                                   + QStringLiteral(" ORDER BY Description"),
                               params);
    throw db::DatabaseError(QStringLiteral("Unknown revenue search option '%1'.").arg(option));
}

} // namespace

void registerRequestProcedures(db::ProcedureRegistry& registry)
{
    registry.add(QStringLiteral("Cardio..AAHeart_ExamPackages"), examPackages);
    registry.add(QStringLiteral("Cardio..sp_Check_CurrentCharges"), currentCharges);
    registry.add(QStringLiteral("Cardio..spHrt_SearchRevenue"), searchRevenue);
}

} // namespace cardio::hospitaldb
