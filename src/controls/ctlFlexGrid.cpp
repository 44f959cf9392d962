#include "controls/ctlFlexGrid.h"
#include "controls/CellDelegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>

ctlFlexGrid::ctlFlexGrid(QWidget* parent) : TextGrid(parent), m_entry(new QLineEdit(table()->viewport()))
{
    table()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_entry->setObjectName(QStringLiteral("txtEntry"));
    m_entry->setText(QStringLiteral("Entry"));
    m_entry->setFrame(false);
    QPalette palette = m_entry->palette();
    palette.setColor(QPalette::Base, QColor(192, 255, 255));
    m_entry->setPalette(palette);
    QFont bold = m_entry->font();
    bold.setBold(true);
    m_entry->setFont(bold);
    m_entry->hide();
    m_entry->installEventFilter(this);
    // The box stays over its cell as the table scrolls and resizes.
    for (QScrollBar* bar : {table()->horizontalScrollBar(), table()->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &ctlFlexGrid::keepOverCell);
    table()->viewport()->installEventFilter(this);
    table()->installEventFilter(this);

    connect(table(), &QTableWidget::currentCellChanged, this, [this](int row) {
        if (m_editing && row >= 0) {
            leaveStep();
            enterStep();
        }
    });
    connect(table(), &QTableWidget::cellClicked, this, [this] {
        if (m_editing)
            enterStep();
    });
    connect(table(), &QTableWidget::cellDoubleClicked, this, &ctlFlexGrid::DblClick);
    connect(m_entry, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_rules.commit == EntryRules::Commit::EachKeystroke && !m_entry->isHidden())
            setTextMatrix(Row(), Col(), text);
    });
}

void ctlFlexGrid::setEntryRules(const EntryRules& rules)
{
    m_rules = rules;
    m_editing = true;
}

void ctlFlexGrid::setFixedRows(int rows)
{
    m_fixedRows = rows;
    setFixed(m_fixedRows, m_fixedCols);
}

void ctlFlexGrid::setFixedCols(int cols)
{
    m_fixedCols = cols;
    setFixed(m_fixedRows, m_fixedCols);
}

int ctlFlexGrid::Row() const { return table()->currentRow(); }
int ctlFlexGrid::Col() const { return table()->currentColumn(); }
void ctlFlexGrid::setRow(int row) { moveTo(row, qMax(Col(), 0)); }
void ctlFlexGrid::setCol(int col) { moveTo(qMax(Row(), 0), col); }

// A move to another cell runs the leave and enter steps through the grid's own signal;
// a move to the current cell runs the enter step again, so that the outcome is the same.
void ctlFlexGrid::moveTo(int row, int col)
{
    if (row == Row() && col == Col()) {
        if (m_editing)
            enterStep();
        return;
    }
    table()->setCurrentCell(row, col);
}

bool ctlFlexGrid::opensOn(int row, int col) const
{
    return row >= 0 && col >= 0 && !isFixed(row, col) && !m_rules.lockedRows.contains(row)
        && !m_rules.lockedColumns.contains(col);
}

// Fills the box with the current cell's text, lays it over the cell with all its text
// selected, and gives it the focus. On a cell where it never opens it stays as it was.
void ctlFlexGrid::enterStep()
{
    if (!opensOn(Row(), Col()))
        return;
    m_closedByShow = false;
    m_entry->setMaxLength(maxLength(Row(), Col()) > 0 ? maxLength(Row(), Col()) : 32767);
    m_entry->setText(TextMatrix(Row(), Col()));
    placeStep();
    m_entry->selectAll();
    cardio::controls::selectOnFirstClick(m_entry);
}

// The focus leaves the box before it hides: a focused box that hides would pass the focus
// on as a Tab, which the grid takes as a move to the next cell.
void ctlFlexGrid::leaveStep()
{
    if (table()->isEnabled())
        table()->setFocus();
    else
        m_entry->clearFocus();
    m_entry->hide();
}

void ctlFlexGrid::placeStep()
{
    if (QTableWidgetItem* item = table()->item(Row(), Col())) {
        table()->scrollToItem(item);
        m_entry->setGeometry(table()->visualItemRect(item));
    }
    m_entry->show();
    if (m_entry->isEnabled())
        m_entry->setFocus();
}

void ctlFlexGrid::keepOverCell()
{
    if (m_entry->isHidden())
        return;
    if (QTableWidgetItem* item = table()->item(Row(), Col()))
        m_entry->setGeometry(table()->visualItemRect(item));
}

// Each time the grid is shown, its box stays open only where it is in use, as the window's focus;
// any other box would stand over a cell that its grid no longer shows as current (it was placed
// while the grid was hidden, or the grid has scrolled back to its names).
void ctlFlexGrid::shown()
{
    if (!m_entry->isHidden() && window()->focusWidget() != m_entry) {
        m_entry->hide();
        m_closedByShow = true;
    }
    keepOverCell();
}

bool ctlFlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table() && event->type() == QEvent::Show) {
        shown();
    } else if (watched == table() && event->type() == QEvent::FocusIn && m_closedByShow) {
        // Tabbed into again, the grid opens its box where it was.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            enterStep();
    }
    else if (watched == table()->viewport() && event->type() == QEvent::Resize)
        keepOverCell();
    if (watched == m_entry && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (handleKey(key->key()))
            return true;
        // Typing never opens the box over a cell it does not open on (a normal range, a caption).
        if (!key->text().isEmpty() && !opensOn(Row(), Col()))
            return true;
        if (!key->text().isEmpty())
            placeStep();
    } else if (watched == m_entry && event->type() == QEvent::FocusIn) {
        if (m_rules.refillOnFocusColumns.contains(Col()))
            enterStep();
    }
    return TextGrid::eventFilter(watched, event);
}

// Up, Down, Enter and Esc are the box's own: none of them reaches the window, so no
// default or cancel button of a dialog takes them.
bool ctlFlexGrid::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
        if (Row() > m_fixedRows)
            moveTo(Row() - 1, Col());
        return true;
    case Qt::Key_Down:
        if (Row() < Rows() - 1)
            moveTo(Row() + 1, Col());
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_rules.commit == EntryRules::Commit::OnEnter)
            setTextMatrix(Row(), Col(), m_entry->text());
        walkOn();
        return true;
    case Qt::Key_Escape:
        leaveStep();
        if (!m_rules.escHides)
            placeStep();
        return true;
    default:
        return false;
    }
}

void ctlFlexGrid::walkOn()
{
    switch (m_rules.walk) {
    case EntryRules::Walk::ColumnWise: walkColumnWise(); break;
    case EntryRules::Walk::RowWise: walkRowWise(); break;
    case EntryRules::Walk::Down: walkDown(); break;
    }
}

// Down the column to the last row of the walk, then the first row of the next column.
// Enter in a column outside the walk leaves the box where it is.
void ctlFlexGrid::walkColumnWise()
{
    const QList<int> columns = walkColumns();
    const int at = columns.indexOf(Col());
    if (at < 0)
        return placeStep();
    const auto own = m_rules.columnLastRows.constFind(Col());
    if (own != m_rules.columnLastRows.cend() ? Row() != *own && Row() < Rows() - 1 : Row() < lastRow())
        return moveTo(Row() + 1, Col());
    const bool last = at == columns.size() - 1;
    moveTo(firstRow(), last ? (m_rules.wrap ? columns.first() : Col()) : columns.at(at + 1));
}

// Along the row; from the last column of the last row back to the first cell, from the
// last column of any other row nowhere.
void ctlFlexGrid::walkRowWise()
{
    const QList<int> columns = walkColumns();
    const int at = columns.indexOf(Col());
    if (at < 0)
        return placeStep();
    if (at < columns.size() - 1)
        return moveTo(Row(), columns.at(at + 1));
    if (Row() >= lastRow())
        return moveTo(firstRow(), columns.first());
    enterStep();
}

void ctlFlexGrid::walkDown()
{
    if (Row() >= Rows() - 1) {
        if (!m_rules.appendColumns.contains(Col()))
            return placeStep();
        setRows(Rows() + 1);
    }
    moveTo(Row() + 1, Col());
}

QList<int> ctlFlexGrid::walkColumns() const
{
    if (!m_rules.columns.isEmpty())
        return m_rules.columns;
    QList<int> all;
    for (int col = m_fixedCols; col < Cols(); ++col)
        all << col;
    return all;
}

int ctlFlexGrid::firstRow() const { return m_rules.firstRow >= 0 ? m_rules.firstRow : m_fixedRows; }
int ctlFlexGrid::lastRow() const { return m_rules.lastRow >= 0 ? m_rules.lastRow : Rows() - 1; }
