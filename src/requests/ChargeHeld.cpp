#include "requests/ChargeHeld.h"

#include "platform/database/Connection.h"
#include "platform/database/Money.h"

namespace cardio::requests {

namespace {

// Two amounts, or two quantities, are the same number: "3000" and "3000.00" are.
bool sameNumber(const QString& stored, const QString& asRead)
{
    const std::optional<db::Money> a = db::Money::parseStored(stored.trimmed());
    const std::optional<db::Money> b = db::Money::parseStored(asRead.trimmed());
    return a && b ? a->cents() == b->cents() : stored.trimmed() == asRead.trimmed();
}

bool anyRowAsRead(db::RecordSet rows, const ChargeAsRead& line)
{
    for (; !rows.eof(); rows.moveNext())
        if (sameNumber(rows.text(QStringLiteral("Amount")), line.amount)
            && sameNumber(rows.text(QStringLiteral("Quantity")), line.quantity))
            return true;
    return false;
}

} // namespace

bool requestChargeHeld(db::Connection& c, const QString& requestNum, const QString& slip, const ChargeAsRead& line)
{
    return anyRowAsRead(c.openRecordset(QStringLiteral("SELECT Amount, Quantity FROM Cardio..tbHrtMaster "
                                                       "WHERE RequestNum = ? AND TRIM(Refnum) = ? AND TRIM(ItemID) = ?"),
                                        {requestNum.trimmed(), slip.trimmed(), line.item.trimmed()}),
                        line);
}

bool paidItemHeld(db::Connection& c, const QString& receipt, const QString& revenue, const ChargeAsRead& item)
{
    return anyRowAsRead(c.openRecordset(QStringLiteral("SELECT Amount, COALESCE(Quantity, 1) AS Quantity FROM Billing..tbCashAssessment "
                                                       "WHERE ORNumber = ? AND TRIM(RevenueID) = ? AND TRIM(ItemID) = ? "
                                                       "AND COALESCE(RecordStatus, '') <> 'R'"),
                                        {receipt.trimmed(), revenue.trimmed(), item.item.trimmed()}),
                        item);
}

QString chargeGoneText(const QString& where, const QStringList& lines)
{
    return QStringLiteral("The server no longer holds the charge of %1 on %2 as this window shows it: nothing was written for it.")
        .arg(lines.join(QStringLiteral(", ")), where);
}

} // namespace cardio::requests
