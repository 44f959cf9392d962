/*
 * Narrows a table of rows by typed words and yields the index of one of them. Rows are hidden but
 * not removed or sorted, so a table row number is also the index in m_rows and in the caller's
 * vector. Each change of the filter text hides rows and selects the first match; Enter, a double
 * click and the Select button all end in choose(), which stores the index and accepts.
 */
#include "platform/suite/frmSuitePickList.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

using cardio::ui::connectGuarded;

frmSuitePickList::frmSuitePickList(const QString& caption, const QString& heading, const QStringList& headers,
                                   std::vector<QStringList> rows, const QString& filter, QWidget* parent)
    : QDialog(parent), m_rows(std::move(rows))
{
    setObjectName(QStringLiteral("frmSuitePickList"));
    setWindowTitle(caption);

    lblHeading = new QLabel(heading, this);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    lblHeading->setVisible(!heading.isEmpty());

    txtFilter = new QLineEdit(filter, this);
    txtFilter->setObjectName(QStringLiteral("txtFilter"));
    txtFilter->installEventFilter(this);

    grdList = new QTableWidget(int(m_rows.size()), int(headers.size()), this);
    grdList->setObjectName(QStringLiteral("grdList"));
    grdList->setHorizontalHeaderLabels(headers);
    grdList->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdList->setSelectionMode(QAbstractItemView::SingleSelection);
    grdList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdList->verticalHeader()->hide();
    grdList->horizontalHeader()->setStretchLastSection(true);
    // A row shorter than the headers leaves its last cells empty. Fields beyond the headers are
    // not shown, yet the filter still finds them, because it searches the whole row.
    for (int r = 0; r < int(m_rows.size()); ++r)
        for (int c = 0; c < int(headers.size()) && c < int(m_rows[r].size()); ++c)
            grdList->setItem(r, c, new QTableWidgetItem(m_rows[r][c]));
    grdList->resizeColumnsToContents();
    grdList->installEventFilter(this);

    cmdSelect = cardio::ui::newButton(this, "cmdSelect", QStringLiteral("&Select"));
    cmdCancel = cardio::ui::newButton(this, "cmdCancel", QStringLiteral("&Cancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading);
    layout->addWidget(txtFilter);
    layout->addWidget(grdList);
    layout->addLayout(buttons);
    resize(640, 420);

    connectGuarded(txtFilter, &QLineEdit::textChanged, this, [this] { applyFilter(); });
    connectGuarded(grdList, &QTableWidget::cellDoubleClicked, this, [this] { choose(); });
    connectGuarded(cmdSelect, &QPushButton::clicked, this, [this] { choose(); });
    connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    // The starting filter text was set before textChanged was connected, so this call is what
    // applies it and selects a first row.
    applyFilter();
    txtFilter->setFocus();
}

int frmSuitePickList::pick(const QString& caption, const QString& heading, const QStringList& headers,
                           std::vector<QStringList> rows, const QString& filter)
{
    frmSuitePickList list(caption, heading, headers, std::move(rows), filter, QApplication::activeWindow());
    list.exec();
    // The result of exec() is not needed: the index stays -1 unless choose() sets it just before
    // accepting.
    return list.chosenRow();
}

bool frmSuitePickList::matches(const QStringList& row, const QString& filter)
{
    // Joining with a blank keeps a word from matching across two columns, as the words themselves
    // hold no blanks. Words may stand in any order and match parts of a field: "mar 100" finds the
    // row "1001", "Santos", "Maria". An empty filter gives no words, so each row matches.
    const QString text = row.join(QLatin1Char(' '));
    const QStringList words = filter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::all_of(words.cbegin(), words.cend(),
                       [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
}

void frmSuitePickList::applyFilter()
{
    int first = -1;
    for (int r = 0; r < int(m_rows.size()); ++r) {
        const bool shown = matches(m_rows[r], txtFilter->text());
        grdList->setRowHidden(r, !shown);
        if (shown && first < 0)
            first = r;
    }
    // The selection jumps to the first match after each change, even when the row selected before
    // is still shown, so Enter can pick it at once.
    if (first >= 0)
        grdList->selectRow(first);
    else
        grdList->clearSelection();
}

void frmSuitePickList::choose()
{
    const int row = grdList->currentRow();
    // Clearing the selection does not reset the table's current row. When no row matches,
    // currentRow() can still be 0, so the hidden and selected tests are what keep that row from
    // being picked; the dialog then simply stays open.
    if (row < 0 || grdList->isRowHidden(row) || !grdList->selectionModel()->isRowSelected(row, {}))
        return;
    m_chosen = row;
    accept();
}

// A failure of the handling shows its text, and the event goes no further.
bool frmSuitePickList::eventFilter(QObject* watched, QEvent* event)
{
    return cardio::ui::guardedEvent([&] { return filterEvent(watched, event); });
}

bool frmSuitePickList::filterEvent(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            choose();
            // Consumed even when nothing was chosen, so that the dialog's own Enter handling does
            // not press a button as well.
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // Focus stays in the filter box while these keys move through the table. The forwarded
            // event comes back through this filter with the table as watched; the test then fails
            // and the table handles the key, where forwarding again would recurse without end.
            if (watched == txtFilter) {
                QApplication::sendEvent(grdList, event);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
