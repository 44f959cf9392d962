/*
 * Checks a revenue code against the database and keeps its details for the caller to read. One
 * procedure serves three steps, chosen by its first argument: 1 reads the code, 2 counts the
 * matches, and 0 feeds the search window. The details are written at the very end, so a failed
 * check leaves those of the last good code in place.
 */
#include "requests/clsRevenueCode.h"
#include "patients/frmSearch.h"
#include "platform/ui/Prompts.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

namespace {

const QString kSearchRevenue = QStringLiteral("Cardio..spHrt_SearchRevenue");

} // namespace

clsRevenueCode& clsRevenueCode::instance()
{
    static clsRevenueCode shared;
    return shared;
}

bool clsRevenueCode::ValidateRevenue(const QString& RevenueId)
{
    cardio::db::Connection& c = cardio::sharedConnection();
    cardio::db::RecordSet found = c.callProcedure(kSearchRevenue, {QStringLiteral("1"), RevenueId, gblRevenueID});
    // Exactly one row is taken as it is. Otherwise the count decides: no match is told to the
    // user, and one or more opens the list to choose from.
    if (found.rowCount() != 1) {
        const cardio::db::RecordSet count = c.callProcedure(kSearchRevenue, {QStringLiteral("2"), RevenueId, gblRevenueID});
        if (count.isEmpty() || count.value(QStringLiteral("recCount")).toInt() <= 0) {
            cardio::ui::Prompts::show(QStringLiteral("Item does not exists."), QString(), cardio::ui::Icon::Warning);
            return false;
        }
        frmSearch& search = frmSearch::instance();
        search.setSearchCaption(QStringLiteral("Revenue Codes"));
        search.setCriteria(RevenueId);
        // This query is built as text, so a quote in the department code is doubled to stay inside
        // its literal. For HS it reads: EXEC Cardio..spHrt_SearchRevenue '0', ##, 'HS'. The ## is
        // left standing for the search window.
        search.setQuery(QStringLiteral("EXEC %1 '0', ##, '%2'").arg(kSearchRevenue, QString(gblRevenueID).replace(QLatin1Char('\''), QStringLiteral("''"))));
        search.exec();
        if (!search.Valid())
            return false;
        found = c.callProcedure(kSearchRevenue, {QStringLiteral("1"), search.ResultCode(), gblRevenueID});
        // A chosen code that no longer reads back is no code found.
        if (found.isEmpty())
            return false;
    }
    m_revenueId = found.text(QStringLiteral("RevenueId"));
    m_revenue = found.text(QStringLiteral("Revenue"));
    m_withItems = found.text(QStringLiteral("WithItems"));
    m_searchInventory = found.value(QStringLiteral("SearchInventory")).toInt() != 0;
    m_locationId = found.text(QStringLiteral("LocationID"));
    m_inventoryCode = found.text(QStringLiteral("invcode"));
    return true;
}
