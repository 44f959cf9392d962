#pragma once
#include <QString>

// Checks a revenue (department) code typed into a charge grid, offering the search list
// when the code does not lead to exactly one revenue code. Its properties describe the
// last code validated successfully. One shared instance.
class clsRevenueCode {
public:
    static clsRevenueCode& instance();

    // True when a code was found or chosen; the properties then describe it.
    bool ValidateRevenue(const QString& RevenueId);

    QString RevenueId() const { return m_revenueId; }
    QString Revenue() const { return m_revenue; }
    QString WithItems() const { return m_withItems; }
    bool SearchInventory() const { return m_searchInventory; }
    QString LocationID() const { return m_locationId; }
    QString InventoryCode() const { return m_inventoryCode; }

private:
    QString m_revenueId;
    QString m_revenue;
    QString m_withItems;
    bool m_searchInventory = false;
    QString m_locationId;
    QString m_inventoryCode;
};
