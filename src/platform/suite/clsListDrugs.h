#pragma once
#include "platform/database/Connection.h"

#include <QString>
#include <memory>

// The drug and supply pick list.
class clsListDrugs {
public:
    // True when the connection reaches the item master.
    bool InitConnection(std::shared_ptr<cardio::db::Connection> connection);

    // The caption of the list.
    QString ListTitle() const { return m_title; }
    void setListTitle(const QString& title) { m_title = title; }
    // True lists drugs only; false lists drugs and supplies.
    bool DrugsORCSR() const { return m_drugsOnly; }
    void setDrugsORCSR(bool drugsOnly) { m_drugsOnly = drugsOnly; }

    // Shows the items whose line holds the criteria: those stocked at the location when
    // it is a stock location, every item otherwise; activeOnly leaves inactive items out.
    // Returns the chosen item code, or empty text when the list was closed.
    QString ShowList(const QString& criteria, bool activeOnly = true, const QString& location = {});

private:
    std::shared_ptr<cardio::db::Connection> m_connection;
    QString m_title;
    bool m_drugsOnly = false;
};
