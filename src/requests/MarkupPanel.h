#pragma once
#include <QString>
#include <QWidget>

class QPushButton;
class QTableWidget;
class ctlGrid;
namespace cardio::db { class Connection; }

// Which markup settings a window's list offers.
enum class MarkupsOffered { Every, ActiveOnly };

// The mark-up fee panel of the request windows (`pctMarkup`): the list of markup settings
// (`grdMarkup`) and its close button (`ToolbarButton1`). A picked setting raises the
// department's priced lines of the window's charge grid by the one rule of ChargeGridRules.
class MarkupPanel : public QWidget {
public:
    explicit MarkupPanel(QWidget* parent);

    // Lists the settings: every one, or the active ones only.
    void load(cardio::db::Connection& connection, MarkupsOffered offered);
    // Applies the setting of a clicked row to the grid's department lines and returns their
    // total. A setting without an operation of its own keeps the one picked before.
    double applyPick(cardio::db::Connection& connection, ctlGrid& grid, int row);
    // Takes the markup fee off the grid's department lines and returns their total.
    double remove(ctlGrid& grid) const;

    QTableWidget* grdMarkup;
    QPushButton* ToolbarButton1;

private:
    QString m_operation;
};
