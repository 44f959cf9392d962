#pragma once
#include "requests/ChargeGridRules.h"

#include <QString>
#include <QWidget>
#include <optional>

class QPushButton;
class QTableWidget;
namespace cardio::db { class Connection; }

// Which markup settings a window's list offers.
enum class MarkupsOffered { Every, ActiveOnly };

// The mark-up fee panel of the request windows (`pctMarkup`): the list of markup settings
// (`grdMarkup`) and its close button (`ToolbarButton1`). It keeps the fee picked, which the
// window's pricing applies to the department's lines (ChargeGridRules.h).
class MarkupPanel : public QWidget {
public:
    explicit MarkupPanel(QWidget* parent);

    // Lists the settings, every one or the active ones only; no fee is picked from it yet.
    void load(cardio::db::Connection& connection, MarkupsOffered offered);
    // Picks the setting of a clicked row. A setting without an operation of its own keeps the
    // operation picked before.
    void pick(cardio::db::Connection& connection, int row);
    // The fee picked, none before a pick or once it was taken off.
    std::optional<cardio::requests::MarkupFee> picked() const { return m_picked; }
    void takeOff() { m_picked.reset(); }
    // The department whose lines the fee raises.
    static QString department();

    QTableWidget* grdMarkup;
    QPushButton* ToolbarButton1;

private:
    QString m_operation;
    std::optional<cardio::requests::MarkupFee> m_picked;
};
