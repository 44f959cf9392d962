/*
 * Builds an item query from the wanted filters, shows the rows in a pick list and returns the code
 * of the chosen one. ShowList uses the connection that InitConnection stored, and the title and
 * drugs-only setting as they stand at the call.
 */
#include "platform/suite/clsListDrugs.h"
#include "platform/suite/SuiteSupport.h"
#include "platform/suite/frmSuitePickList.h"

using namespace cardio;

bool clsListDrugs::InitConnection(std::shared_ptr<db::Connection> connection)
{
    if (!suite::reachesInventory(connection))
        return false;
    m_connection = std::move(connection);
    return true;
}

QString clsListDrugs::ShowList(const QString& criteria, bool activeOnly, const QString& location)
{
    db::Connection& c = suite::connected(m_connection, QStringLiteral("drug list"));
    // The condition 1 = 1 lets each filter below be added with AND, whichever of them apply.
    QString sql = QStringLiteral("SELECT m.ItemId, m.ItemName, i.OnHand FROM Inventory..tbInvMaster m "
                                 "LEFT JOIN Inventory..tbInvent i ON i.ItemId = m.ItemId AND i.LocationId = ? WHERE 1 = 1");
    // Drops the items that the left join kept without a stock row at this location.
    if (suite::isStockLocation(c, location))
        sql += QStringLiteral(" AND i.ItemId IS NOT NULL");
    // An item whose Active is null counts as active.
    if (activeOnly)
        sql += QStringLiteral(" AND COALESCE(m.Active, 'Y') <> 'N'");
    if (m_drugsOnly)
        sql += QStringLiteral(" AND m.DrugOrSupply = 'D'");
    db::RecordSet rows = c.openRecordset(sql + QStringLiteral(" ORDER BY m.ItemName, m.ItemId"), {location});
    std::vector<QStringList> lines;
    // Exactly one line per row, in row order, because the picked index is used on rows afterwards.
    // A null stock shows blank, not 0.00; 12.5 shows as 12.50.
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QVariant onHand = rows.valueAt(r, QStringLiteral("OnHand"));
        lines.push_back({rows.valueAt(r, QStringLiteral("ItemId")).toString(), rows.valueAt(r, QStringLiteral("ItemName")).toString(),
                         onHand.isNull() ? QString() : QString::number(onHand.toDouble(), 'f', 2)});
    }
    const int picked = frmSuitePickList::pick(m_title, QString(),
                                              {QStringLiteral("Item Code"), QStringLiteral("Description"), QStringLiteral("On Hand")},
                                              std::move(lines), criteria.trimmed());
    return picked < 0 ? QString() : rows.valueAt(picked, QStringLiteral("ItemId")).toString();
}
