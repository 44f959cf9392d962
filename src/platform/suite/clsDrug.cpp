/*
 * Looks up stock items with their selling prices and posts movements to the stock card.
 * InitConnect has to succeed first, since both operations of clsDrugItem work through the
 * connection it hands over. SearchDrug replaces the current item only after a match, while
 * AppendStockCard takes everything from its arguments and neither reads nor changes the current
 * item.
 */
#include "platform/suite/clsDrug.h"
#include "platform/hospitaldb/Counters.h"
#include "platform/suite/SuiteSupport.h"

using namespace cardio;

bool clsDrug::InitConnect(std::shared_ptr<db::Connection> connection)
{
    // Tested before it is stored, so a failed call leaves the item with the connection it had.
    if (!suite::reachesInventory(connection))
        return false;
    m_drug.setConnection(std::move(connection));
    return true;
}

bool clsDrugItem::SearchDrug(const QString& itemCode, const QString& location)
{
    db::Connection& c = suite::connected(m_connection, QStringLiteral("drug component"));
    // The location stands in the join condition, not in WHERE, so an item without a stock row
    // there still returns its master row, with StockedItem null.
    db::RecordSet row = c.openRecordset(
        QStringLiteral("SELECT m.ItemId, m.ItemName, m.Active, m.SellingPrice AS MasterPrice, i.ItemId AS StockedItem, "
                       "i.SellingPrice, i.SellingPriceIn "
                       "FROM Inventory..tbInvMaster m "
                       "LEFT JOIN Inventory..tbInvent i ON i.ItemId = m.ItemId AND i.LocationId = ? "
                       "WHERE UPPER(m.ItemId) = ?"),
        {location.trimmed(), itemCode.trimmed().toUpper()});
    if (row.isEmpty())
        return false;
    // A missing stock row refuses the item only at a stock location; for a section code the item
    // is accepted at its master price.
    if (row.value(QStringLiteral("StockedItem")).isNull() && suite::isStockLocation(c, location.trimmed()))
        return false;
    m_code = row.text(QStringLiteral("ItemId"));
    m_name = row.text(QStringLiteral("ItemName"));
    m_inactive = row.text(QStringLiteral("Active")).compare(QLatin1String("N"), Qt::CaseInsensitive) == 0;
    // The location price wins over the master price, and a missing in-patient price takes the
    // result. With only a master price of 12.50 both become 12.50; with location price 15 and
    // in-patient price 14 they stay 15 and 14.
    QVariant out = row.value(QStringLiteral("SellingPrice"));
    if (out.isNull())
        out = row.value(QStringLiteral("MasterPrice"));
    QVariant in = row.value(QStringLiteral("SellingPriceIn"));
    if (in.isNull())
        in = out;
    m_invent = DrugInventRow{in.toDouble(), out.toDouble()};
    return true;
}

void clsDrugItem::AppendStockCard(const QVariantList& arguments)
{
    db::Connection& c = suite::connected(m_connection, QStringLiteral("drug component"));
    if (arguments.size() < 18 || arguments.size() > 21)
        throw db::DatabaseError(QStringLiteral("A stock-card line takes 18 to 21 values, not %1.").arg(arguments.size()));
    // Positions count from 1 as in the header. One past the end gives a null value, so a line of
    // 18 values stores a null RequestNum.
    auto at = [&](int position) { return position <= arguments.size() ? arguments.at(position - 1) : QVariant(); };
    auto number = [&](int position, const QString& what) {
        bool ok = false;
        const double value = at(position).toDouble(&ok);
        if (!ok)
            throw db::DatabaseError(QStringLiteral("The %1 of a stock-card line is no number: %2").arg(what, at(position).toString()));
        return value;
    };
    const double quantity = number(6, QStringLiteral("quantity"));
    const double amount = number(8, QStringLiteral("amount"));
    const QVariant postedAt = db::canonicalDateTime(at(4));
    if (postedAt.isNull())
        throw db::DatabaseError(QStringLiteral("The date of a stock-card line is no date: %1").arg(at(4).toString()));
    const QString item = at(3).toString();
    const QString location = at(12).toString();

    db::Transaction transaction(c);
    // The highest number already on the card, or 0 for an empty table, is the seed handed to the
    // counter.
    const qint64 seed = c.scalar(QStringLiteral("SELECT COALESCE(MAX(CardSequence), 0) FROM Inventory..tbInvStockCard")).toLongLong();
    const qint64 sequence = hospitaldb::nextNumber(c, QStringLiteral("stockcard"), seed);
    c.execute(QStringLiteral("INSERT INTO Inventory..tbInvStockCard (CardSequence, HospNum, IdNum, ItemId, TransDate, RefNum, "
                             "Quantity, Amount, UserID, Remarks, RequestedBy, LocationId, RoomID, RevenueID, ChargeRevenueID, "
                             "DepartmentRevenueID, RequestNum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {sequence, at(1).toString(), at(2).toString(), item, postedAt, at(5).toString(), quantity, amount,
               at(9).toString(), at(10).toString(), at(11).toString(), location, at(14).toString(), at(16).toString(),
               at(17).toString(), at(18).toString(), at(21)});
    // Quantity 5 takes a stock of 20 to 15, and quantity -5 brings it back to 20. A null OnHand
    // counts as 0.
    const int moved = c.execute(QStringLiteral("UPDATE Inventory..tbInvent SET OnHand = COALESCE(OnHand, 0) - ? "
                                               "WHERE LocationId = ? AND ItemId = ?"),
                                {quantity, location, item});
    // No row changed means the item has no stock row there. Throwing before the commit keeps the
    // card line inserted above from being posted alone.
    if (moved == 0)
        throw db::DatabaseError(QStringLiteral("The item %1 is not stocked at location %2.").arg(item, location));
    transaction.commit();
}
