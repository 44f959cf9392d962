#include "controls/ctlGrid.h"
#include "controls/CellDelegate.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

bool isTyping(const QKeyEvent* key)
{
    return !key->text().isEmpty() && key->text().at(0).isPrint()
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// Drop-down editor of the columns that have a list of items.
class ListDelegate : public CellDelegate {
public:
    ListDelegate(ctlGrid* grid) : CellDelegate(grid), m_grid(grid) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QStringList items = m_grid->columnItems(index.column());
        QWidget* editor = nullptr;
        if (items.isEmpty()) {
            editor = CellDelegate::createEditor(parent, option, index);
        } else {
            auto* box = new QComboBox(parent);
            box->addItems(items);
            editor = box;
        }
        if (editor)
            m_grid->watchEditor(editor);
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentText(index.data().toString());
        else
            CellDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor))
            model->setData(index, box->currentText());
        else
            CellDelegate::setModelData(editor, model, index);
    }

private:
    ctlGrid* m_grid;
};

} // namespace

// A click on the current cell holds its editor back for a double click's time, to tell a click
// from a double click; a key typed meanwhile opens the editor at once and drops the held-back one.
class ctlGrid::Table : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    void openEditor(const QModelIndex& index) { edit(index, CurrentChanged, nullptr); }
};

ctlGrid::ctlGrid(QWidget* parent) : QWidget(parent), m_table(new Table(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    m_table->setItemDelegate(new ListDelegate(this));
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_table->installEventFilter(this);
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_filling)
            userChanged(item->row(), item->column());
    });
    connect(m_table, &QTableWidget::cellClicked, this, [this](int viewRow, int col) {
        m_row = viewRow + 1;
        m_col = col;
        emit CellClick();
    });
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int viewRow, int col, int, int) {
        if (m_filling || viewRow < 0)
            return;
        m_row = viewRow + 1;
        m_col = col;
        emit CellEnter();
        emit EnterCell();
    });
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int viewRow, int col) {
        m_row = viewRow + 1;
        m_col = col;
        if (m_lookup.contains(col))
            raiseLookup();
    });
    m_cells = {QStringList(1), QStringList(1)};
    m_rowData = {0, 0};
    layOut();
}

// An editor still open commits as the table goes: the table goes first, while the cells it
// would write to still stand, and nothing is reported as typed.
ctlGrid::~ctlGrid()
{
    m_filling = true;
    delete m_table;
}

void ctlGrid::Rebuild()
{
    m_rows = qMax(1, m_pendingRows);
    m_cols = qMax(1, m_pendingCols);
    while (m_cells.size() < m_rows)
        m_cells.append(QStringList());
    while (m_cells.size() > m_rows)
        m_cells.removeLast();
    m_rowData.resize(m_rows);
    for (QStringList& row : m_cells) {
        while (row.size() < m_cols)
            row.append(QString());
        while (row.size() > m_cols)
            row.removeLast();
    }
    m_row = qBound(1, m_row, qMax(1, m_rows - 1));
    m_col = qBound(0, m_col, m_cols - 1);
    layOut();
    emit LinesChanged();
}

void ctlGrid::setRows(int rows)
{
    m_pendingRows = rows;
    m_pendingCols = m_cols;
    Rebuild();
}

void ctlGrid::layOut()
{
    m_filling = true;
    m_table->setColumnCount(m_cols);
    m_table->setRowCount(qMax(0, m_rows - 1));
    m_table->setHorizontalHeaderLabels(m_cells.value(0));
    for (int r = 1; r < m_rows; ++r)
        for (int c = 0; c < m_cols; ++c)
            showCell(r, c);
    m_filling = false;
}

void ctlGrid::showCell(int row, int col)
{
    if (row == 0) {
        m_table->setHorizontalHeaderLabels(m_cells.value(0));
        return;
    }
    const bool filling = m_filling;
    m_filling = true;
    QTableWidgetItem* item = m_table->item(row - 1, col);
    if (!item) {
        item = new QTableWidgetItem;
        m_table->setItem(row - 1, col, item);
    }
    item->setText(m_cells[row][col]);
    if (QWidget* editor = m_table->indexWidget(m_table->model()->index(row - 1, col)))
        m_table->itemDelegate()->setEditorData(editor, m_table->model()->index(row - 1, col));
    // A locked column is closed to typing; its drop-down list, when it has one, still sets it.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (col > 0 && (!m_locked.contains(col) || m_items.contains(col)))
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    if (m_numeric.contains(col))
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_filling = filling;
}

void ctlGrid::setCurrentRow(int row)
{
    m_row = row;
    if (row >= 1 && row < m_rows) {
        m_filling = true;
        m_table->setCurrentCell(row - 1, qBound(0, m_col, m_cols - 1));
        m_filling = false;
        openCurrentEditor();
    }
}

void ctlGrid::setCurrentCol(int col)
{
    m_col = col;
    if (m_row >= 1 && m_row < m_rows && col >= 0 && col < m_cols) {
        m_filling = true;
        m_table->setCurrentCell(m_row - 1, col);
        m_filling = false;
        openCurrentEditor();
    }
}

QString ctlGrid::CellText(int row, int col) const
{
    if (row < 0 || row >= m_cells.size() || col < 0 || col >= m_cells[row].size())
        return QString();
    return m_cells[row][col];
}

void ctlGrid::SetCellText(int row, int col, const QString& value)
{
    if (row < 0 || row >= m_cells.size() || col < 0 || col >= m_cols)
        return;
    const bool changed = m_cells[row][col] != value;
    m_cells[row][col] = value;
    showCell(row, col);
    if (changed && row > 0)
        emit LinesChanged();
}

void ctlGrid::setRowData(int row, int value)
{
    if (row > 0 && row < m_rowData.size())
        m_rowData[row] = value;
}

double ctlGrid::ColumnSum(int col, int firstRow, int lastRow) const
{
    double sum = 0;
    for (int r = qMax(0, firstRow); r <= lastRow && r < m_cells.size(); ++r) {
        bool ok = false;
        const double value = QString(CellText(r, col)).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
        if (ok)
            sum += value;
    }
    return sum;
}

void ctlGrid::SetColumnEditor(int, int col, int kind, const QString& items)
{
    m_lookup.remove(col);
    m_items.remove(col);
    if (kind == 2)
        m_items.insert(col, items.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
    else if (kind == 3)
        m_lookup.insert(col);
    for (int r = 1; r < m_rows; ++r)
        showCell(r, col);
}

void ctlGrid::LockColumn(int col)
{
    m_locked.insert(col);
    for (int r = 1; r < m_rows; ++r)
        showCell(r, col);
}

void ctlGrid::UnlockColumn(int col)
{
    m_locked.remove(col);
    for (int r = 1; r < m_rows; ++r)
        showCell(r, col);
}

void ctlGrid::SetColumnWidths(const QList<int>& twips)
{
    for (int c = 0; c < twips.size() && c < m_cols; ++c) {
        m_table->setColumnHidden(c, twips[c] == 0);
        m_table->setColumnWidth(c, twips[c] / 15);
    }
}

void ctlGrid::SetColumnStyle(int col, int style)
{
    if (style == 4)
        m_numeric.insert(col);
    for (int r = 1; r < m_rows; ++r)
        showCell(r, col);
}

void ctlGrid::deleteRow(int row)
{
    if (row < 1 || row >= m_rows)
        return;
    if (m_rows <= 2) {
        for (QString& cell : m_cells[row])
            cell.clear();
        m_rowData[row] = 0;
    } else {
        m_cells.removeAt(row);
        m_rowData.removeAt(row);
        --m_rows;
        m_pendingRows = m_rows;
    }
    m_row = qBound(1, m_row, qMax(1, m_rows - 1));
    layOut();
    m_col = 7;
    emit LinesChanged();
    emit CellChange();
    emit CellChanged();
}

void ctlGrid::userChanged(int viewRow, int col)
{
    const int row = viewRow + 1;
    const QString text = m_table->item(viewRow, col)->text();
    if (CellText(row, col) == text)
        return;
    if (refusesTyping(row, col, text))
        return;
    m_cells[row][col] = text;
    m_row = row;
    m_col = col;
    emit LinesChanged();
    emit CellChange();
    emit CellChanged();
}

// The cell shows its own text again at once and stays the current cell; the reason is told
// once the editor that handed the text over has closed, so that no message opens in the
// middle of its closing.
bool ctlGrid::refusesTyping(int row, int col, const QString& typed)
{
    const std::optional<QString> reason = m_typedCheck ? m_typedCheck(row, col, typed) : std::nullopt;
    if (!reason)
        return false;
    m_typingRefused = true;
    const bool filling = std::exchange(m_filling, true);
    m_table->item(row - 1, col)->setText(CellText(row, col));
    m_filling = filling;
    QTimer::singleShot(0, this, [this, text = *reason] {
        m_typingRefused = false;
        emit TypingRefused(text);
    });
    return true;
}

// Hands the current cell's open editor's text over and closes it, so that what follows (a move
// to the next cell, the window acting on Enter) goes by what was typed.
void ctlGrid::commitEditor()
{
    QWidget* editor = m_table->indexWidget(m_table->currentIndex());
    if (!editor)
        return;
    QAbstractItemDelegate* delegate = m_table->itemDelegate();
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void ctlGrid::raiseLookup()
{
    emit LookupRequest();
    emit Lookup();
}

QTableWidget* ctlGrid::table() const
{
    return m_table;
}

void ctlGrid::watchEditor(QWidget* editor)
{
    editor->installEventFilter(this);
}

bool ctlGrid::editable(const QModelIndex& index) const
{
    return index.isValid() && (index.flags() & Qt::ItemIsEditable) && !m_table->isColumnHidden(index.column());
}

// The current cell takes typing at once, however it was reached: a click, Enter, an arrow, or
// the window moving the cursor (also while a message of the window had the focus).
void ctlGrid::openCurrentEditor()
{
    const QModelIndex current = m_table->currentIndex();
    if (m_table->isVisible() && editable(current) && !m_table->indexWidget(current))
        m_table->openEditor(current);
}

bool ctlGrid::tableKey(QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_F3:
        deleteRow(m_row);
        return true;
    case Qt::Key_Escape:
        if (!m_linkedButton)
            return false;
        m_linkedButton->setFocus();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        commitEditor();
        if (std::exchange(m_typingRefused, false))
            return true;   // the window acts on no refused text
        const int row = m_row, col = m_col;
        int code = 13;
        emit GridKey(code);
        emit CellKeyPress(code);
        // Enter on a chosen list item goes on to the next cell, unless the window moved.
        if (m_items.contains(col) && m_row == row && m_col == col && col + 1 < m_cols)
            setCurrentCol(col + 1);
        return true;
    }
    default:
        break;
    }
    if (!isTyping(key))
        return false;
    // Typed text goes into the current cell's editor; it never searches the grid and moves
    // the cursor to another line.
    QWidget* const before = m_table->indexWidget(m_table->currentIndex());
    openCurrentEditor();
    QWidget* editor = m_table->indexWidget(m_table->currentIndex());
    // A key that came up from the focused editor itself is not sent back to it.
    if (editor && (editor != before || !editor->hasFocus())) {
        editor->setFocus();
        QCoreApplication::sendEvent(editor, key);
    }
    return true;
}

bool ctlGrid::editorKey(QWidget* editor, QKeyEvent* key)
{
    auto* box = qobject_cast<QComboBox*>(editor);
    auto* line = qobject_cast<QLineEdit*>(editor);
    bool leaves = false;
    if (key->key() == Qt::Key_Left)
        leaves = box || (line && !line->hasSelectedText() && line->cursorPosition() == 0);
    else if (key->key() == Qt::Key_Right)
        leaves = box || (line && !line->hasSelectedText() && line->cursorPosition() == line->text().size());
    if (leaves) {
        // An arrow at the edge of the typed text goes on to the next cell, as outside an editor.
        commitEditor();
        QKeyEvent move(QEvent::KeyPress, key->key(), key->modifiers());
        QCoreApplication::sendEvent(m_table, &move);
        return true;
    }
    return false;
}

bool ctlGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table) {
        if (event->type() == QEvent::KeyPress && tableKey(static_cast<QKeyEvent*>(event)))
            return true;
        // The grid gets the focus back (its window active again after a message, a Tab or a
        // click): the current cell's editor opens. An editor that closed itself leaves it closed.
        if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() != Qt::OtherFocusReason)
            QTimer::singleShot(0, this, &ctlGrid::openCurrentEditor);
    } else if (event->type() == QEvent::KeyPress) {
        if (auto* editor = qobject_cast<QWidget*>(watched); editor && editorKey(editor, static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ctlGrid::showLines(int lines)
{
    m_shownLines = lines;
    if (isVisible())
        keepShownLines();
}

void ctlGrid::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    keepShownLines();
}

void ctlGrid::keepShownLines()
{
    if (m_shownLines <= 0)
        return;
    int wanted = m_shownLines * m_table->verticalHeader()->defaultSectionSize()
               + m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table) + 2 * m_table->frameWidth();
    for (int r = 0; r < m_fixedRows && r < m_table->rowCount(); ++r)
        wanted += m_table->rowHeight(r);
    if (m_table->horizontalHeader()->isVisible())
        wanted += m_table->horizontalHeader()->sizeHint().height();
    // No more than the screen leaves below where the window stands, beside the rest of the
    // window and its title bar.
    m_table->setMinimumHeight(0);
    if (const QScreen* shownOn = screen(); shownOn && window() != this) {
        constexpr int titleBar = 40;
        const QRect area = shownOn->availableGeometry();
        const int top = std::max(window()->frameGeometry().top(), area.top());
        const int rest = leastWindowHeight() - m_table->minimumSizeHint().height();
        const int room = area.bottom() + 1 - top - titleBar;
        wanted = std::min(wanted, room - rest);
        m_table->setMinimumHeight(std::max(wanted, 0));
        // A window left taller than that, by an earlier opening or by hand, is shortened.
        if (window()->height() > room)
            window()->resize(window()->width(), std::max(room, leastWindowHeight()));
        return;
    }
    m_table->setMinimumHeight(std::max(wanted, 0));
}

// The window's least height as its layouts give it now: each layout from the table's up to the
// window's is brought up to date, as they would be only once the window's events are handled.
int ctlGrid::leastWindowHeight() const
{
    for (QWidget* holder = m_table->parentWidget(); holder; holder = holder->isWindow() ? nullptr : holder->parentWidget()) {
        if (QLayout* layout = holder->layout())
            layout->activate();
    }
    return window()->minimumSizeHint().height();
}
