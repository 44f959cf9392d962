/*
 * Judges whether a charge read again from the server still matches what a window showed, by
 * patient, amount and quantity. Both lookups hand their rows to judge, where a row of another
 * patient outweighs a match. The paid item is selected by its full key, while the request line is
 * selected by number alone and its slip and item are compared afterwards. The result comes back as
 * a value, and the caller decides whether to report it or raise one of the errors.
 */
#include "requests/ChargeHeld.h"

#include "platform/database/Connection.h"
#include "platform/database/Money.h"

namespace cardio::requests {

namespace {

using Found = ChargeHeld::Found;

// Two amounts, or two quantities, are the same number: "3000" and "3000.00" are.
bool sameNumber(const QString& stored, const QString& asRead)
{
    // Compares in cents, quantities included, so "1" equals "1.00". When either side is not
    // readable as a number the trimmed texts decide, so two blanks are equal.
    const std::optional<db::Money> a = db::Money::parseStored(stored.trimmed());
    const std::optional<db::Money> b = db::Money::parseStored(asRead.trimmed());
    return a && b ? a->cents() == b->cents() : stored.trimmed() == asRead.trimmed();
}

records::RowPatient rowPatient(const db::RecordSet& rows)
{
    return {rows.text(QStringLiteral("HospNum")), rows.text(QStringLiteral("IdNum"))};
}

// Of the rows the line may be: one of another patient's names that patient; else one as read
// for the window's patient is the line as read.
ChargeHeld judge(db::RecordSet rows, const records::RowPatient& patient, const ChargeAsRead& line)
{
    // A match does not end the loop, because a later row may still belong to another patient and
    // must win. No rows at all give Gone.
    bool asRead = false;
    for (; !rows.eof(); rows.moveNext()) {
        if (records::holdingOf(patient, rowPatient(rows)) != records::Holding::Shown)
            return {Found::ForAnotherPatient, rowPatient(rows)};
        // Amount and quantity must match in the same row: rows of 500.00 x 1 and 700.00 x 2 do not
        // make a match for 500.00 x 2.
        asRead = asRead
              || (sameNumber(rows.text(QStringLiteral("Amount")), line.amount)
                  && sameNumber(rows.text(QStringLiteral("Quantity")), line.quantity));
    }
    return {asRead ? Found::AsRead : Found::Gone, {}};
}

} // namespace

ChargeHeld requestChargeHeld(db::Connection& c, const QString& requestNum, const QString& slip, const records::RowPatient& patient,
                             const ChargeAsRead& line)
{
    // Slip and item stay out of the WHERE clause so that a request number now used for another
    // patient is found and its holder named, even on another slip.
    const db::RecordSet row = c.openRecordset(QStringLiteral("SELECT HospNum, Idnum AS IdNum, Refnum, ItemID, Amount, Quantity "
                                                             "FROM Cardio..tbHrtMaster WHERE RequestNum = ?"),
                                              {requestNum.trimmed()});
    if (row.isEmpty())
        return {};
    const bool sameLine = row.text(QStringLiteral("Refnum")).trimmed() == slip.trimmed()
                       && row.text(QStringLiteral("ItemID")).trimmed() == line.item.trimmed();
    const ChargeHeld held = judge(row, patient, line);
    // The patient outranks the slip: another patient's row is reported as such, and a matching row
    // on a different slip or item becomes Gone.
    return held.found == Found::AsRead && !sameLine ? ChargeHeld{} : held;
}

ChargeHeld paidItemHeld(db::Connection& c, const QString& receipt, const QString& revenue, const records::RowPatient& patient,
                        const ChargeAsRead& item)
{
    // The lock lasts as promised only if the caller has a transaction open on this connection.
    const QString lock = records::rowLock(c);
    const QString read = QStringLiteral("SELECT HospNum, %1 AS IdNum, Amount, COALESCE(Quantity, 1) AS Quantity "
                                        "FROM Billing..tbCashAssessment WHERE ORNumber = ? AND TRIM(RevenueID) = ? "
                                        "AND TRIM(ItemID) = ? AND COALESCE(RecordStatus, '') <> 'R'%2")
                             .arg(records::assessedPatientNumber(), lock);
    return judge(c.openRecordset(read, {receipt.trimmed(), revenue.trimmed(), item.item.trimmed()}), patient, item);
}

QString chargeGoneText(const QString& where, const QStringList& lines)
{
    // Both texts go into one arg call, so a percent sign and digit inside a line's text is not
    // taken for a placeholder.
    return QStringLiteral("The server no longer holds the charge of %1 on %2 as this window shows it: nothing was written for it.")
        .arg(lines.join(QStringLiteral(", ")), where);
}

ChargeOfAnotherPatient::ChargeOfAnotherPatient(db::Connection& c, const QString& where, const QString& line,
                                               const records::RowPatient& holder, const QString& shownName,
                                               const records::RowPatient& shown)
    : records::HeldForAnother(c, QStringLiteral("the charge of %1 on %2").arg(line, where), holder, shownName, shown)
{
}

} // namespace cardio::requests
