/*
 * Looks up charge slips through the stored procedure spHrt_Get_RefNum and leaves the answer in
 * gblSelectedRefNum. exec() takes one of two paths: a search text with a digit is only checked and
 * nothing is shown, while other text fills the grid and opens the dialog. The setters must
 * therefore be called before exec(), which reads the transaction, search text, section and
 * connection options from the members. The grid, the name box and the arrow keys meet in
 * showRow(), and finish() stores the answer and lets go of the connection that exec() opened.
 */
#include "patients/frmRefNumSearch.h"
#include "platform/database/Connection.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SessionWindow.h"
#include "shared/Globals.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using cardio::ui::connectGuarded;

frmRefNumSearch& frmRefNumSearch::instance()
{
    return cardio::ui::sessionWindow<frmRefNumSearch>([] { return new frmRefNumSearch; });
}

frmRefNumSearch::frmRefNumSearch()
{
    setObjectName(QStringLiteral("frmRefNumSearch"));
    // Without the title bar's close button the user is steered to Select or Cancel, which both go
    // through finish().
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    cardio::ui::TypedTextFilter::install(txtName, true);
    txtName->installEventFilter(this);
    grdRefnum = new QTableWidget(this);
    grdRefnum->setObjectName(QStringLiteral("grdRefnum"));
    grdRefnum->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRefnum->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRefnum->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRefnum->verticalHeader()->hide();
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    cmdSelect = cardio::ui::newButton(this, "cmdSelect", QStringLiteral("&Select"));
    cmdCancel = cardio::ui::newButton(this, "cmdCancel", QStringLiteral("&Cancel"));

    auto* name = new QHBoxLayout();
    name->addWidget(new QLabel(QStringLiteral("Patient Name:"), this));
    name->addWidget(txtName, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(lblStatus, 1);
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Charge Slip Number Search"), this));
    layout->addLayout(name);
    layout->addWidget(grdRefnum, 1);
    layout->addLayout(buttons);

    connectGuarded(grdRefnum, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) { showRow(row); });
    connectGuarded(cmdSelect, &QPushButton::clicked, this, [this] {
        const int row = grdRefnum->currentRow();
        // With no current row, or no item in its first cell, the search text itself becomes the
        // answer, the same as on Cancel; otherwise it is the text of column 0.
        finish(row < 0 || !grdRefnum->item(row, 0) ? m_searchVal : cardio::ui::cellText(grdRefnum, row, 0));
        accept();
    });
    connectGuarded(grdRefnum, &QTableWidget::cellDoubleClicked, this, [this] { cmdSelect->click(); });
    connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] {
        finish(m_searchVal);
        reject();
    });
}

int frmRefNumSearch::nameColumn() const
{
    // The result columns come in two layouts. For transactions "5" to "8" the name is in column 2,
    // for any other value, an empty one included, in column 1.
    return QStringList{QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")}.contains(m_trans) ? 2 : 1;
}

// Stores the answer before dropping the connection; the cell text was already copied by the
// caller, so nothing here still needs the database.
void frmRefNumSearch::finish(const QString& answer)
{
    gblSelectedRefNum = answer;
    m_connection.reset();
}

int frmRefNumSearch::exec()
{
    // Opened outside the try block: if opening fails, the exception leaves exec() before there is
    // a new connection to release.
    m_connection = cardio::db::Connection::open(m_options);
    try {
        if (HasNumeric(m_searchVal)) {
            // The check uses its own mode numbers: "5" becomes "7", "6" becomes "8", and
            // everything else, "7" and "8" included, becomes "4". A search for "1234" under
            // transaction "6" thus calls the procedure with "8" and "1234".
            const QString mode = m_trans == QLatin1String("5") ? QStringLiteral("7")
                : m_trans == QLatin1String("6")                 ? QStringLiteral("8")
                                                                : QStringLiteral("4");
            const cardio::db::RecordSet found = m_connection->callProcedure(
                QStringLiteral("CARDIO..spHrt_Get_RefNum"), {mode, m_searchVal, m_sectionId, gblRevenueID});
            // Here the answer is a flag, not a charge-slip number: "1" when rows came back, "0"
            // when none did. Accepted is returned in both cases, so the caller has to read
            // gblSelectedRefNum to tell them apart.
            finish(found.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
            return QDialog::Accepted;
        }
        const cardio::db::RecordSet found = m_connection->callProcedure(
            QStringLiteral("CARDIO..spHrt_Get_RefNum"), {m_trans, m_searchVal, m_sectionId, gblRevenueID});
        if (found.isEmpty()) {
            lblStatus->clear();
            cardio::ui::Prompts::show(QStringLiteral("No Record Found!"), QStringLiteral("CS # Search"),
                                      cardio::ui::Icon::Information);
            // An unsuccessful name search hands the typed text back and returns Rejected without
            // opening the dialog.
            finish(m_searchVal);
            return QDialog::Rejected;
        }
        // clear() removes items and headers but keeps the grid's dimensions, so the column and row
        // counts are set anew from this result before the cells are filled.
        grdRefnum->clear();
        grdRefnum->setColumnCount(int(found.columns().size()));
        grdRefnum->setHorizontalHeaderLabels(found.columns());
        grdRefnum->setRowCount(found.rowCount());
        for (int row = 0; row < found.rowCount(); ++row) {
            const QVariantList& values = found.rows()[size_t(row)];
            for (int column = 0; column < values.size(); ++column)
                grdRefnum->setItem(row, column, cardio::ui::storedItem(values[column].isNull() ? QString() : values[column].toString()));
        }
        // Of columns 1 and 2, the one that does not hold the name gets the narrow width: for
        // transaction "5" column 2 is 4000 twips wide and column 1 is 800.
        const int other = nameColumn() == 1 ? 2 : 1;
        grdRefnum->setColumnWidth(0, cardio::ui::twips(1000));
        grdRefnum->setColumnWidth(nameColumn(), cardio::ui::twips(4000));
        grdRefnum->setColumnWidth(other, cardio::ui::twips(800));
        grdRefnum->setColumnWidth(3, cardio::ui::twips(800));
        grdRefnum->setColumnWidth(4, cardio::ui::twips(1200));
        lblStatus->setText(QString::number(found.rowCount()) + QStringLiteral(" Records Found"));
        grdRefnum->setCurrentCell(0, 0);
        // currentCellChanged is emitted only when the current cell changes, so the first row is
        // also shown directly and the name box is filled either way.
        showRow(0);
    } catch (...) {
        // The connection must not outlive a failed lookup; the exception then goes on to the
        // caller.
        m_connection.reset();
        throw;
    }
    cardio::ui::centreOnScreen(this);
    const int result = QDialog::exec();
    // Covers a dialog that ended without finish(); after finish() the pointer is already empty and
    // this does nothing.
    m_connection.reset();
    return result;
}

bool frmRefNumSearch::HasNumeric(const QString& strValue)
{
    // One ASCII digit anywhere is enough, so "Cruz 2" is treated as a number; empty text gives
    // false and takes the name path.
    for (const QChar ch : strValue)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            return true;
    return false;
}

void frmRefNumSearch::showRow(int row)
{
    // The grid reports row -1 when it loses its current cell, for example while it is being
    // refilled; such rows are ignored.
    if (row < 0 || row >= grdRefnum->rowCount())
        return;
    txtName->setText(cardio::ui::cellText(grdRefnum, row, nameColumn()));
    grdRefnum->clearSelection();
    // Highlights columns 0 to 4 at most. The bound keeps the range inside a narrower result: with
    // 3 columns the last one selected is 2.
    grdRefnum->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, std::min(4, grdRefnum->columnCount() - 1)), true);
    grdRefnum->scrollToItem(grdRefnum->item(row, 0));
}

// A failure of the handling shows its text, and the event goes no further.
bool frmRefNumSearch::eventFilter(QObject* watched, QEvent* event)
{
    return cardio::ui::guardedEvent([&] { return filterEvent(watched, event); });
}

bool frmRefNumSearch::filterEvent(QObject* watched, QEvent* event)
{
    if (watched == txtName && event->type() == QEvent::FocusIn)
        txtName->selectAll();
    if (watched == txtName && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int row = grdRefnum->currentRow();
        // With no current row, -1, Down goes to row 0 if there is one; on an empty grid -1 < -1
        // fails and nothing moves. The move itself triggers showRow(), so the name box follows
        // while keeping the focus.
        if (key == Qt::Key_Down && row < grdRefnum->rowCount() - 1) {
            grdRefnum->setCurrentCell(row + 1, 0);
            return true;
        }
        if (key == Qt::Key_Up && row > 0) {
            grdRefnum->setCurrentCell(row - 1, 0);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
