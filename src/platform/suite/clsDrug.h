#pragma once
#include "platform/database/Connection.h"

#include <QString>
#include <QVariantList>
#include <memory>

// The selling prices of an item at a location.
struct DrugInventRow {
    double SellingPriceIn = 0;    // in-patients
    double SellingPriceout = 0;   // other patients
};

// The item master and the stock card of pharmacy and central-supply items.
class clsDrugItem {
public:
    void setConnection(std::shared_ptr<cardio::db::Connection> connection) { m_connection = std::move(connection); }

    // True when the item exists and, at a stock location, is stocked there (a section code
    // does not restrict); the item then becomes the current one.
    bool SearchDrug(const QString& itemCode, const QString& location);
    bool Status() const { return m_inactive; }   // true: inactive
    QString DrugCode() const { return m_code; }
    QString DrugName() const { return m_name; }
    const DrugInventRow& Invent() const { return m_invent; }

    // Posts one stock-card line and moves the stock on hand at its location by minus the
    // quantity, both or neither. Arguments by position (18 to 21 of them):
    //  1 hospital no., 2 admission no., 3 item code, 4 date and time, 5 reference no.,
    //  6 quantity (negative reverses), 7 unused, 8 amount, 9 user, 10 remarks,
    //  11 requested by, 12 location, 13 unused, 14 room, 15 unused, 16 stock revenue,
    //  17 charge revenue, 18 department revenue, 19 and 20 unused, 21 request no.
    void AppendStockCard(const QVariantList& arguments);

private:
    std::shared_ptr<cardio::db::Connection> m_connection;
    bool m_inactive = false;
    QString m_code, m_name;
    DrugInventRow m_invent;
};

// The drug component.
class clsDrug {
public:
    // True when the connection reaches the item master.
    bool InitConnect(std::shared_ptr<cardio::db::Connection> connection);
    clsDrugItem& Drug() { return m_drug; }

private:
    clsDrugItem m_drug;
};
