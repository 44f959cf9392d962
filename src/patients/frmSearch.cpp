/*
 * Offers a pick list that is queried again as the user types, and hands back the code of the
 * chosen row. Text flows both ways between box and grid: a typed change reloads the grid, and a
 * change of the current row writes its description into the box. Two flags keep these from setting
 * each other off: m_armed lets only a change that follows a key press start a query, and m_loading
 * silences the grid while it is refilled. The caption, query and criteria must be set before
 * exec(), and the answer is read after it.
 */
#include "patients/frmSearch.h"
#include "patients/PatientData.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/SessionWindow.h"
#include "shared/Connections.h"
#include "shared/Globals.h"
#include "platform/ui/Prompts.h"

#include <QGroupBox>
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

frmSearch& frmSearch::instance()
{
    // What the caller reads after the window closed stays readable until the next opening.
    return cardio::ui::sessionWindow<frmSearch>(
        [] { return new frmSearch; },
        [](frmSearch& fresh, const frmSearch& closed) {
            // Only the answer passes to the fresh window; caption, query and criteria start empty
            // there and have to be set again by the opener.
            fresh.m_resultCode = closed.m_resultCode;
            fresh.m_valid = closed.m_valid;
        });
}

frmSearch::frmSearch()
{
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral("Search Listing"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);

    lblHospital = new QLabel(this);
    lblHospital->setObjectName(QStringLiteral("lblHospital"));
    auto* title = new QLabel(QStringLiteral("Procedures"), this);
    txtSearchStr = new QLineEdit(this);
    txtSearchStr->setObjectName(QStringLiteral("txtSearchStr"));
    cardio::ui::TypedTextFilter::install(txtSearchStr, true);
    txtSearchStr->installEventFilter(this);

    grdDispWindow = new QTableWidget(this);
    grdDispWindow->setObjectName(QStringLiteral("grdDispWindow"));
    grdDispWindow->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDispWindow->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDispWindow->setSelectionMode(QAbstractItemView::SingleSelection);
    grdDispWindow->verticalHeader()->hide();
    grdDispWindow->installEventFilter(this);

    cmdSelect = cardio::ui::newButton(this, "cmdSelect", QStringLiteral("&Select"));
    cmdCancel = cardio::ui::newButton(this, "cmdCancel", QStringLiteral("&Cancel"));

    auto* records = new QGroupBox(QStringLiteral("Records List"), this);
    auto* recordsLayout = new QVBoxLayout(records);
    recordsLayout->addWidget(grdDispWindow);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(new QLabel(QStringLiteral("Help Tip"), this), 1);
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHospital);
    layout->addWidget(title);
    layout->addWidget(txtSearchStr);
    layout->addWidget(records, 1);
    layout->addLayout(buttons);

    connectGuarded(txtSearchStr, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Text written by the row handler below arrives here too. Without this check, moving
        // through the list would search for each row's description and replace the list under the
        // user.
        if (!m_armed)
            return;
        m_criteria = text;
        loadList();
        // Disarmed after each query, so the next one needs another key press.
        m_armed = false;
    });
    connectGuarded(grdDispWindow, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        // Row -1 means the grid has no current cell, as when it is emptied; changes during a
        // refill are not the user's and must not overwrite what is being typed.
        if (m_loading || row < 0)
            return;
        txtSearchStr->setText(cardio::ui::cellText(grdDispWindow, row, 1));
    });
    connectGuarded(cmdSelect, &QPushButton::clicked, this, [this] { chooseRow(grdDispWindow->currentRow()); });
    connectGuarded(grdDispWindow, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (cmdSelect->isEnabled())
            chooseRow(row);
    });
    connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] {
        m_valid = false;
        reject();
    });
    resize(cardio::ui::twips(6500), cardio::ui::twips(6000));
}

int frmSearch::exec()
{
    m_valid = false;
    m_resultCode.clear();
    // Cleared before the list is loaded, because selecting the first row below changes the search
    // box and would otherwise start a second query.
    m_armed = false;
    lblHospital->setText(gblCompanyName);
    setWindowTitle(m_searchCaption);
    // Uses the criteria given by the opener. They are not put in the search box, which instead
    // receives the first row's description.
    loadList();
    // Done after loadList(), which creates the header items; column 0 is skipped as its header is
    // blank.
    QFont bold = grdDispWindow->horizontalHeader()->font();
    bold.setBold(true);
    for (int column = 1; column < grdDispWindow->columnCount(); ++column)
        if (QTableWidgetItem* header = grdDispWindow->horizontalHeaderItem(column))
            header->setFont(bold);
    if (grdDispWindow->rowCount() > 0)
        grdDispWindow->setCurrentCell(0, 1);
    grdDispWindow->setColumnWidth(0, cardio::ui::twips(200));
    grdDispWindow->setColumnWidth(1, cardio::ui::twips(4150));
    grdDispWindow->setColumnWidth(2, cardio::ui::twips(1500));
    cardio::ui::centreOnScreen(this);
    // Gaining the focus selects the whole text in filterEvent(), so the first character typed
    // replaces the copied description instead of being added to it.
    txtSearchStr->setFocus();
    return QDialog::exec();
}

// Runs the query for the current search text and fills the grid: a blank selector column,
// then the rows' description and code.
void frmSearch::loadList()
{
    // Fetched before m_loading is set: if the query throws, the flag is not left on and the grid
    // keeps its former rows.
    const cardio::db::RecordSet rows = cardio::patients::searchRows(cardio::sharedConnection(), m_query, m_criteria);
    m_loading = true;
    grdDispWindow->setRowCount(0);
    // One column more than the result has, for the selector. Everything shifts by one:
    // description, field 0, is in column 1 and code, field 1, in column 2, as the row handler and
    // chooseRow() expect.
    grdDispWindow->setColumnCount(int(rows.columns().size()) + 1);
    QStringList headers{QString()};
    headers << rows.columns();
    grdDispWindow->setHorizontalHeaderLabels(headers);
    grdDispWindow->setRowCount(rows.rowCount());
    for (int row = 0; row < rows.rowCount(); ++row) {
        grdDispWindow->setItem(row, 0, new QTableWidgetItem());
        const QVariantList& values = rows.rows()[size_t(row)];
        for (int column = 0; column < values.size(); ++column)
            grdDispWindow->setItem(row, column + 1, cardio::ui::storedItem(values[column].isNull() ? QString() : values[column].toString()));
    }
    m_loading = false;
    // Also the guard that chooseRow() checks, so an empty list cannot give an answer.
    cmdSelect->setEnabled(rows.rowCount() > 0);
}

// Gives the row at the top edge of the visible area: 12 if the list is scrolled so that row 12
// comes first. rowAt() returns -1 when no row is there, which becomes 0, so callers check first
// that the grid has rows.
int frmSearch::topVisibleRow() const
{
    const int row = grdDispWindow->rowAt(0);
    return row < 0 ? 0 : row;
}

void frmSearch::chooseRow(int row)
{
    // The row is -1 when the grid has no current cell; the window then stays open and the answer
    // is unchanged.
    if (!cmdSelect->isEnabled() || row < 0)
        return;
    // Column 2 holds the code because of the selector column in front; the query must therefore
    // return the code as its second field.
    m_resultCode = cardio::ui::cellText(grdDispWindow, row, 2);
    m_valid = true;
    accept();
}

// A failure of the handling shows its text, and the event goes no further.
bool frmSearch::eventFilter(QObject* watched, QEvent* event)
{
    return cardio::ui::guardedEvent([&] { return filterEvent(watched, event); });
}

bool frmSearch::filterEvent(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == txtSearchStr)
        txtSearchStr->selectAll();
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Return and the keypad's Enter are separate key codes in Qt and are treated alike.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == txtSearchStr) {
        if (key->key() == Qt::Key_Down) {
            if (grdDispWindow->rowCount() > 0) {
                // Starts from the row the user sees at the top, not from row 0, so entering a
                // scrolled list does not make it jump.
                grdDispWindow->setCurrentCell(topVisibleRow(), 1);
                grdDispWindow->setFocus();
            }
            return true;
        }
        if (enter) {
            if (grdDispWindow->rowCount() > 0)
                chooseRow(topVisibleRow());
            return true;
        }
        // The filter sees the key before the line edit does, so m_armed is already set when the
        // resulting textChanged arrives. Typing "a" arms here, the box changes, the list is
        // queried and the flag is cleared. Backspace and Delete are named so that shortening the
        // text also counts.
        if (!key->text().isEmpty() || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
            m_armed = true;
    } else if (watched == grdDispWindow && enter) {
        // In the grid Enter takes the current row and is consumed, so the dialog does not act on
        // it as well.
        chooseRow(grdDispWindow->currentRow());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
