/*
 * Fills a grid with markup settings and turns a clicked row into a fee, held until another pick, a
 * takeOff or a reload. Loading puts the setting's id in a hidden column, and pick relies on that
 * layout to find the setting and its amount. The operation is kept apart from the fee, so it
 * outlives both a reload and a takeOff.
 */
#include "requests/MarkupPanel.h"

#include "platform/database/Connection.h"
#include "platform/ui/FormBehaviour.h"
#include "requests/ChargeGridRules.h"
#include "requests/ChargeRates.h"
#include "shared/Globals.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace rq = cardio::requests;

QString MarkupPanel::department()
{
    return gblRevenueID.isEmpty() ? QStringLiteral("HS") : gblRevenueID;
}

MarkupPanel::MarkupPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pctMarkup"));
    grdMarkup = new QTableWidget(this);
    grdMarkup->setObjectName(QStringLiteral("grdMarkup"));
    grdMarkup->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMarkup->verticalHeader()->hide();
    ToolbarButton1 = cardio::ui::newButton(this, "ToolbarButton1", QStringLiteral("Close"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdMarkup);
    layout->addWidget(ToolbarButton1);
}

void MarkupPanel::load(cardio::db::Connection& c, MarkupsOffered offered)
{
    // Dropped before the query, so the old fee is gone even when no setting comes back and the
    // grid keeps its former rows.
    m_picked.reset();
    cardio::db::RecordSet rows = c.openRecordset(
        offered == MarkupsOffered::ActiveOnly ? QStringLiteral("SELECT MarkupID, Markup, Description, Status, Operation FROM Cardio..tbcoMarkupsettings "
                                    "WHERE Status = 'A'")
                   : QStringLiteral("SELECT MarkupID, Markup, Description, Status, Operation FROM Cardio..tbcoMarkupsettings"));
    if (rows.isEmpty())
        return;
    grdMarkup->clear();
    grdMarkup->setColumnCount(6);
    grdMarkup->setRowCount(rows.rowCount());
    for (int r = 0; !rows.eof(); rows.moveNext(), ++r)
        for (int col = 0; col < 5; ++col)
            grdMarkup->setItem(r, col + 1, new QTableWidgetItem(rows.text(col)));
    // A width of 1 marks a hidden column: only 2 (Markup) and 3 (Description) show, while 0 stays
    // empty and 1 keeps the MarkupID for pick.
    const int widths[] = {1, 1, 1000, 3000, 1, 1};
    for (int col = 0; col < 6; ++col) {
        grdMarkup->setColumnWidth(col, cardio::ui::twips(widths[col]));
        grdMarkup->setColumnHidden(col, widths[col] <= 1);
    }
}

void MarkupPanel::pick(cardio::db::Connection& c, int row)
{
    auto cell = [this, row](int col) { return grdMarkup->item(row, col) ? grdMarkup->item(row, col)->text() : QString(); };
    cardio::db::RecordSet setting = c.openRecordset(
        QStringLiteral("SELECT Operation FROM Cardio..tbcoMarkupsettings WHERE MarkupID = ?"), {cell(1)});
    // Read afresh from the table rather than from hidden column 5; when the setting is not found,
    // the earlier operation stands.
    if (!setting.isEmpty())
        m_operation = setting.text(QStringLiteral("Operation"));
    m_picked = rq::MarkupFee{m_operation, rq::unitAmount(cell(2))};
}
