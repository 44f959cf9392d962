/*
 * Shows cash receipts in a grid and hands the chosen one to patient lookup. Opening the window
 * clears the old list and runs a search; Search fills the grid from a stored procedure, and Choose
 * reads the receipt number, amount and payer back out of the grid cells. The grid is thus the only
 * store of the results, and its column order is that of the procedure. Buttons, a double click and
 * the keys caught by the event filter all lead to the same two methods.
 */
#include "requests/outpatient/frmListCashComm.h"
#include "login/RecordGrid.h"
#include "platform/ui/SessionWindow.h"

#include "patients/frmListPatient.h"
#include "platform/database/Connection.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "requests/ChargeRates.h"
#include "shared/Connections.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using cardio::ui::connectGuarded;
using cardio::ui::Prompts;

namespace {

// Zero-based positions in the procedure's result, which Search copies column for column. If the
// procedure's column order changes, these must change with it, or Choose passes on the wrong
// cells.
enum Column { ColPayer = 1, ColReceipt = 4, ColAmount = 5 };

QString cellText(const QTableWidget* grid, int row, int col)
{
    // item() returns null for a cell that was never filled, which is read here as empty text.
    const QTableWidgetItem* item = grid->item(row, col);
    return item ? item->text() : QString();
}

} // namespace

frmListCashComm& frmListCashComm::instance()
{
    return cardio::ui::sessionWindow<frmListCashComm>([] { return new frmListCashComm; });
}

frmListCashComm::frmListCashComm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmListCashComm"));
    setWindowTitle(QStringLiteral("List of Cash Patients"));
    txtTextSearch = new QLineEdit(this);
    txtTextSearch->setObjectName(QStringLiteral("txtTextSearch"));
    cardio::ui::TypedTextFilter::install(txtTextSearch, true);
    txtTextSearch->installEventFilter(this);
    cmdSearch = cardio::ui::newButton(this, "cmdSearch", QStringLiteral("..."));
    mfgrdPatient = new QTableWidget(this);
    mfgrdPatient->setObjectName(QStringLiteral("mfgrdPatient"));
    // Cells must stay read-only because Choose takes the receipt number and amount from their
    // text.
    mfgrdPatient->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mfgrdPatient->setSelectionBehavior(QAbstractItemView::SelectRows);
    mfgrdPatient->setSelectionMode(QAbstractItemView::SingleSelection);
    mfgrdPatient->verticalHeader()->hide();
    mfgrdPatient->installEventFilter(this);
    cmdChoose = cardio::ui::newButton(this, "cmdChoose", QStringLiteral("&Choose"));
    // Stays disabled until the grid has a current row; the currentCellChanged connection below
    // switches it.
    cmdChoose->setEnabled(false);
    cmdCancel = cardio::ui::newButton(this, "cmdCancel", QStringLiteral("C&ancel"));
    Label1 = new QLabel(QStringLiteral("Double click patient or Click button to choose."), this);
    Label1->setObjectName(QStringLiteral("Label1"));

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("Name of Patient"), this));
    searchRow->addWidget(txtTextSearch, 1);
    searchRow->addWidget(cmdSearch);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label1, 1);
    buttons->addWidget(cmdChoose);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(mfgrdPatient, 1);
    layout->addLayout(buttons);

    connectGuarded(cmdSearch, &QPushButton::clicked, this, [this] { Search(); });
    connectGuarded(cmdChoose, &QPushButton::clicked, this, [this] { Choose(); });
    connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(mfgrdPatient, &QTableWidget::cellDoubleClicked, this, [this] { Choose(); });
    // The row is -1 when the grid loses its current cell, as when it is emptied, and the button is
    // then disabled again.
    connectGuarded(mfgrdPatient, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) { cmdChoose->setEnabled(row >= 0); });
}

// Resets the window before showing it, because the same instance may be opened again. The search
// box is cleared before Search reads it, so an earlier name does not narrow the new list, and the
// rows are removed so that a search without results leaves no receipts from the last opening.
void frmListCashComm::showModeless()
{
    txtTextSearch->clear();
    mfgrdPatient->clear();
    mfgrdPatient->setRowCount(0);
    mfgrdPatient->setColumnCount(0);
    cmdChoose->setEnabled(false);
    move(0, 0);
    show();
    Search();
}

void frmListCashComm::Search()
{
    move(0, 0);
    cardio::db::RecordSet rows =
        cardio::sharedConnection().callProcedure(QStringLiteral("Cardio..sp_hrtsearchcashlink"), {txtTextSearch->text()});
    // Returns before the grid is touched, so after a search without results the previous list
    // stays and can still be chosen from.
    if (rows.isEmpty()) {
        Prompts::show(QStringLiteral("No data to process."), QStringLiteral("Message"));
        return;
    }
    // Holds back repainting while the cells are replaced one by one.
    mfgrdPatient->setUpdatesEnabled(false);
    // clear() drops the headings as well as the cells, so the labels are set again for each
    // result. The row and column counts have to be set before setItem can place anything.
    mfgrdPatient->clear();
    mfgrdPatient->setColumnCount(int(rows.columns().size()));
    mfgrdPatient->setHorizontalHeaderLabels(rows.columns());
    mfgrdPatient->setRowCount(rows.rowCount());
    for (int r = 0; !rows.eof(); rows.moveNext(), ++r) {
        for (int c = 0; c < int(rows.columns().size()); ++c) {
            QString text = rows.text(c);
            // The amount is shown as money; the receipt number stays as issued.
            if (c == ColAmount && cardio::requests::isNumber(text))
                text = cardio::requests::formatGross(text.toDouble());
            // The table takes ownership of the item and deletes it when the cell is cleared or
            // replaced.
            mfgrdPatient->setItem(r, c, new QTableWidgetItem(text));
        }
    }
    mfgrdPatient->setUpdatesEnabled(true);
    const int widths[] = {1500, 4500, 4000, 2000, 1500, 1200, 1000};
    // Bounded by both the grid and the list of widths, so a result with fewer or more columns than
    // seven is still handled; further columns get no width here.
    for (int c = 0; c < mfgrdPatient->columnCount() && c < int(std::size(widths)); ++c)
        mfgrdPatient->setColumnWidth(c, cardio::ui::twips(widths[c]));
    cardio::ui::fitColumns(mfgrdPatient);
}

// Passes the receipt to patient lookup and closes this window. The receipt number and amount are
// set before the lookup is shown, so it opens with them in place.
void frmListCashComm::Choose()
{
    const int row = mfgrdPatient->currentRow();
    // The column check covers a grid that was emptied on opening or a result too narrow to hold
    // the amount.
    if (row < 0 || mfgrdPatient->columnCount() <= ColAmount)
        return;   // no receipt chosen
    const QString receipt = cellText(mfgrdPatient, row, ColReceipt);
    const double amount = QString(cellText(mfgrdPatient, row, ColAmount)).remove(QLatin1Char(',')).toDouble();
    frmListPatient& list = frmListPatient::instance();
    list.setCashOrNum(receipt);
    list.setCashPrice(amount);
    list.cboPatientType->setCurrentIndex(2);
    // Locked so that the user cannot leave the walk-in type while a receipt is attached; the
    // search field choice stays open.
    list.cboPatientType->setEnabled(false);
    list.cboSearchBy->setCurrentIndex(0);
    list.cboSearchBy->setEnabled(true);
    list.cmdAddCashPatient->setVisible(true);
    list.txtTextSearch->setText(cellText(mfgrdPatient, row, ColPayer));
    list.show();
    close();
}

// A failure of the handling shows its text, and the event goes no further.
bool frmListCashComm::eventFilter(QObject* watched, QEvent* event)
{
    return cardio::ui::guardedEvent([&] { return filterEvent(watched, event); });
}

// Enter in the search box searches, Down moves from there into the grid, and Enter in the grid
// chooses.
bool frmListCashComm::filterEvent(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad.
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == txtTextSearch && enter) {
            Search();
            // Returning true consumes the key. Otherwise Enter could travel on to the dialog,
            // which answers it by pressing its default button.
            return true;
        }
        if (watched == txtTextSearch && key == Qt::Key_Down && mfgrdPatient->isVisible()) {
            mfgrdPatient->setFocus();
            return true;
        }
        if (watched == mfgrdPatient && enter) {
            Choose();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmListCashComm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Puts the cursor in the search box whenever the window is shown, so a name can be typed at
    // once.
    txtTextSearch->setFocus();
}

namespace cardio::requests {

void plugInCashLinkPicker()
{
    // Stores a function rather than the window, so instance() is not called until the picker is
    // asked for.
    patients::requestEntryWindows().cashLinkPicker = []() -> patients::CashLinkPicker& { return frmListCashComm::instance(); };
}

} // namespace cardio::requests
