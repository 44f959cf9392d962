#include "controls/ctlGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Drop-down editor of the columns that have a list of items.
class ListDelegate : public QStyledItemDelegate {
public:
    ListDelegate(ctlGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QStringList items = m_grid->columnItems(index.column());
        if (items.isEmpty())
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* box = new QComboBox(parent);
        box->addItems(items);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentText(index.data().toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor))
            model->setData(index, box->currentText());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    ctlGrid* m_grid;
};

} // namespace

ctlGrid::ctlGrid(QWidget* parent) : QWidget(parent), m_table(new QTableWidget(this))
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
    layOut();
}

void ctlGrid::Rebuild()
{
    m_rows = qMax(1, m_pendingRows);
    m_cols = qMax(1, m_pendingCols);
    while (m_cells.size() < m_rows)
        m_cells.append(QStringList());
    while (m_cells.size() > m_rows)
        m_cells.removeLast();
    for (QStringList& row : m_cells) {
        while (row.size() < m_cols)
            row.append(QString());
        while (row.size() > m_cols)
            row.removeLast();
    }
    m_row = qBound(1, m_row, qMax(1, m_rows - 1));
    m_col = qBound(0, m_col, m_cols - 1);
    layOut();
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
    }
}

void ctlGrid::setCurrentCol(int col)
{
    m_col = col;
    if (m_row >= 1 && m_row < m_rows && col >= 0 && col < m_cols) {
        m_filling = true;
        m_table->setCurrentCell(m_row - 1, col);
        m_filling = false;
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
    m_cells[row][col] = value;
    showCell(row, col);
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
    } else {
        m_cells.removeAt(row);
        --m_rows;
        m_pendingRows = m_rows;
    }
    m_row = qBound(1, m_row, qMax(1, m_rows - 1));
    layOut();
    m_col = 7;
    emit CellChange();
    emit CellChanged();
}

void ctlGrid::userChanged(int viewRow, int col)
{
    const int row = viewRow + 1;
    const QString text = m_table->item(viewRow, col)->text();
    if (CellText(row, col) == text)
        return;
    m_cells[row][col] = text;
    m_row = row;
    m_col = col;
    emit CellChange();
    emit CellChanged();
}

// Enter reaches the grid before the cell editor hands over its text: hand it over and close
// the editor first, so that the window acts on what was typed.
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

bool ctlGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F3) {
            deleteRow(m_row);
            return true;
        }
        if (key->key() == Qt::Key_Escape && m_linkedButton) {
            m_linkedButton->setFocus();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            commitEditor();
            const int row = m_row, col = m_col;
            int code = 13;
            emit GridKey(code);
            emit CellKeyPress(code);
            // Enter on a chosen list item goes on to the next cell, unless the window moved.
            if (m_items.contains(col) && m_row == row && m_col == col && col + 1 < m_cols)
                setCurrentCol(col + 1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
