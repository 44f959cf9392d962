/*
 * Lists billed patients for a typed text and opens receivable entry for the chosen row. Enter in
 * the search box runs Search, which fills the table from a stored procedure; Select, from the
 * button or a double click, reads the admission number back out of the table. The table is
 * therefore the only link between the two steps, and its column order matters to both. Column 0 is
 * an empty margin, so field n of the result stands in column n + 1.
 */
#include "requests/outpatient/frmReceivableSearch.h"
#include "requests/RequestData.h"

#include "platform/database/Connection.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "requests/ChargeRates.h"
#include "requests/outpatient/frmReceivableEntry.h"
#include "shared/Connections.h"

#include <QComboBox>
#include <algorithm>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using cardio::ui::connectGuarded;
using cardio::ui::Icon;
using cardio::ui::Prompts;

namespace {

// Room for the margin and up to 23 result fields. applyLayout shows the first nine columns and
// hides the rest, which are filled all the same.
const int kColumns = 24;
// Table columns, not result fields: the admission and discharge dates, which come from fields 6
// and 7.
const int kDateColumns[] = {7, 8};

} // namespace

frmReceivableSearch::frmReceivableSearch(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReceivableSearch"));
    lblLabel = new QLabel(QStringLiteral("Search Patient"), this);
    lblLabel->setObjectName(QStringLiteral("lblLabel"));
    cmbSearch = new QComboBox(this);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    cmbSearch->addItems({QStringLiteral("Last Name"), QStringLiteral("Admission #")});
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cardio::ui::TypedTextFilter::install(txtSearch, true);
    // Qt asks the filter installed last first, so this window sees Enter and Down before a filter
    // set on the box earlier.
    txtSearch->installEventFilter(this);
    grdTable = new QTableWidget(this);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    grdTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTable->setSelectionMode(QAbstractItemView::SingleSelection);
    grdTable->verticalHeader()->hide();
    cmdSelect = cardio::ui::newButton(this, "cmdSelect", QStringLiteral("&Select"));
    cmdClose = cardio::ui::newButton(this, "cmdClose", QStringLiteral("&Close"));

    auto* searchFrame = new QGroupBox(this);
    auto* searchRow = new QHBoxLayout(searchFrame);
    searchRow->addWidget(cmbSearch);
    searchRow->addWidget(new QLabel(QStringLiteral("Search"), searchFrame));
    searchRow->addWidget(txtSearch, 1);
    auto* listFrame = new QGroupBox(QStringLiteral("Patient List"), this);
    auto* listLayout = new QVBoxLayout(listFrame);
    listLayout->addWidget(grdTable);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblLabel);
    layout->addWidget(searchFrame);
    layout->addWidget(listFrame, 1);
    layout->addLayout(buttons);

    // One blank row stands in the table before the first search. It holds no items, so Select does
    // nothing on it.
    grdTable->setRowCount(1);
    applyLayout();
    connectGuarded(cmdSelect, &QPushButton::clicked, this, [this] { Select(); });
    connectGuarded(grdTable, &QTableWidget::cellDoubleClicked, this, [this] { Select(); });
    connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
}

void frmReceivableSearch::applyLayout()
{
    grdTable->setColumnCount(kColumns);
    const int widths[] = {200, 1000, 1000, 2000, 2000, 2000, 1000, 1800, 1800};
    const QStringList headers{QString(), QStringLiteral("Hosp. #"), QStringLiteral("Adm. #"), QStringLiteral("Last Name"),
                              QStringLiteral("First Name"), QStringLiteral("Middle Name"), QStringLiteral("Room #"),
                              QStringLiteral("Adm. Date"), QStringLiteral("Dcr. Date")};
    grdTable->setHorizontalHeaderLabels(headers);
    for (int c = 0; c < kColumns; ++c) {
        // A column is shown only if it has a width in the list, so widths and headings must be
        // extended together to show another field.
        const bool shown = c < int(std::size(widths));
        grdTable->setColumnHidden(c, !shown);
        if (shown)
            grdTable->setColumnWidth(c, cardio::ui::twips(widths[c]));
    }
}

void frmReceivableSearch::Search()
{
    cardio::ui::BusyCursor busy;
    cardio::db::RecordSet rows =
        cardio::userConnection().callProcedure(QStringLiteral("LABORATORY..spGlobal_BilledPatients"), {txtSearch->text()});
    grdTable->clearContents();
    // The rows must exist before they are filled, because QTableWidget ignores an item set outside
    // its range. An empty result keeps one blank row.
    grdTable->setRowCount(rows.isEmpty() ? 1 : rows.rowCount());
    for (int r = 0; !rows.eof(); rows.moveNext(), ++r) {
        // Stops at the last field or the last table column, whichever comes first, so a result
        // with more fields than the table holds is cut off.
        for (int c = 0; c < int(rows.columns().size()) && c + 1 < kColumns; ++c) {
            const bool date = std::find(std::begin(kDateColumns), std::end(kDateColumns), c + 1) != std::end(kDateColumns);
            // A value that gives no valid date becomes an empty cell, since Qt turns an invalid
            // date into empty text.
            const QString text = date ? cardio::db::parseDateTime(rows.value(c)).toString(QStringLiteral("MM/dd/yyyy")) : rows.text(c);
            grdTable->setItem(r, c + 1, new QTableWidgetItem(text));
        }
    }
    applyLayout();
    // With nothing found the button is off; otherwise the first row is made current, so that
    // Select works at once.
    cmdSelect->setEnabled(!rows.isEmpty());
    if (!rows.isEmpty())
        grdTable->setCurrentCell(0, 1);
}

bool frmReceivableSearch::takesLateCharges(const QString& number)
{
    return cardio::requests::data::takesLateCharges(cardio::userConnection(), number);
}

void frmReceivableSearch::Select()
{
    const int row = grdTable->currentRow();
    // Column 2 is the admission number, the second field of the result. Both no current row (-1)
    // and a cell never filled end as an empty number.
    const QTableWidgetItem* cell = row >= 0 ? grdTable->item(row, 2) : nullptr;
    const QString number = cell ? cell->text().trimmed() : QString();
    if (number.isEmpty())
        return;   // no patient on the row
    // Asked before the entry window is touched, so a closed account never reaches it; the search
    // stays open for another choice.
    if (!takesLateCharges(number)) {
        Prompts::show(QStringLiteral("Patient`s account has already been closed.\r\n"
                                     "If you have charges to make, pls. notify the Credit/Collections for further instructions."),
                      QStringLiteral("Message"), Icon::Information);
        return;
    }
    // The entry window is shared, so every value is set before it is shown: the number chosen
    // here, and no cash basis, receipt, price or nurse's request. The search closes when showModal
    // returns, whatever was done there.
    frmReceivableEntry& entry = frmReceivableEntry::instance();
    entry.setIdnumber(number);
    entry.setCashBasis(false);
    entry.setCashOrNum(QString());
    entry.setCashPrice(0);
    entry.setNurseCommnunication(false);
    entry.showModal();
    accept();
}

// A failure of the handling shows its text, and the event goes no further.
bool frmReceivableSearch::eventFilter(QObject* watched, QEvent* event)
{
    return cardio::ui::guardedEvent([&] { return filterEvent(watched, event); });
}

bool frmReceivableSearch::filterEvent(QObject* watched, QEvent* event)
{
    if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The key is used up here; passed on, Enter could also press the dialog's default
            // button.
            Search();
            return true;
        }
        // Down leads from the search box to the first row of the list, so a patient can be chosen
        // without the mouse.
        if (key == Qt::Key_Down && grdTable->isVisible()) {
            grdTable->setCurrentCell(0, 1);
            grdTable->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmReceivableSearch::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each time the window is shown, typing can start in the search box.
    txtSearch->setFocus();
}
