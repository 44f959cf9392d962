#include "controls/TextGrid.h"
#include "controls/CellDelegate.h"

#include "platform/ui/FormBehaviour.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The flex grid's alignment codes: left, centre and right, each top, centre and bottom;
// 9 (general) and any other code: left and centred in height.
Qt::Alignment alignmentOf(int code)
{
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    if (code < 0 || code > 8)
        return Qt::AlignLeft | Qt::AlignVCenter;
    return horizontal[code / 3] | vertical[code % 3];
}

// The in-place editor of a cell takes no more characters than the cell's limit.
class LimitedCells : public CellDelegate {
public:
    explicit LimitedCells(TextGrid* grid) : CellDelegate(grid), m_grid(grid) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = CellDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && m_grid->maxLength(index.row(), index.column()) > 0)
            line->setMaxLength(m_grid->maxLength(index.row(), index.column()));
        return editor;
    }

private:
    TextGrid* m_grid;
};

// Each time the table is shown it starts at its origin, its caption rows and columns in view,
// and then scrolls no further than its current cell needs: a cell made current while the table
// was hidden would otherwise take the scroll as far as a hidden table's size asked.
class OpensAtOrigin : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* table = qobject_cast<QTableWidget*>(watched)) {
                table->horizontalScrollBar()->setValue(0);
                table->verticalScrollBar()->setValue(0);
                if (table->currentIndex().isValid())
                    table->scrollTo(table->currentIndex());
            }
        return false;
    }
};

} // namespace

TextGrid::TextGrid(QWidget* parent) : QWidget(parent), m_table(new QTableWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setMinimumSectionSize(0);
    m_table->horizontalHeader()->setMinimumSectionSize(0);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setItemDelegate(new LimitedCells(this));
    m_table->installEventFilter(new OpensAtOrigin(this));
}

int TextGrid::Rows() const { return m_table->rowCount(); }
int TextGrid::Cols() const { return m_table->columnCount(); }
void TextGrid::setRows(int rows) { setSize(rows, Cols()); }
void TextGrid::setCols(int cols) { setSize(Rows(), cols); }

void TextGrid::setSize(int rows, int cols)
{
    if (rows == Rows() && cols == Cols())
        return;
    m_table->setRowCount(qMax(0, rows));
    m_table->setColumnCount(qMax(0, cols));
    resized();
    refreshCells();
    keepRoomForNames();
}

void TextGrid::setColWidth(int col, int twips)
{
    m_table->setColumnWidth(col, cardio::ui::twips(twips));
    keepRoomForNames();
}

void TextGrid::setRowHeight(int row, int twips)
{
    m_table->setRowHeight(row, cardio::ui::twips(twips));
    keepRoomForNames();
}

// The table is never narrower or lower than its caption columns and rows with the first value
// column and row beside them (and the scroll bar that the rest needs), so that it opens on its
// first value cell with the names in view.
void TextGrid::keepRoomForNames()
{
    int width = 0, height = 0;
    for (int col = 0; col <= m_fixedCols && col < Cols(); ++col)
        width += m_table->columnWidth(col);
    for (int row = 0; row <= m_fixedRows && row < Rows(); ++row)
        height += m_table->rowHeight(row);
    const int frame = 2 * m_table->frameWidth();
    const int bar = m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table);
    m_table->setMinimumSize(width + frame + (Rows() > m_fixedRows + 1 ? bar : 0),
                            height + frame + (Cols() > m_fixedCols + 1 ? bar : 0));
}

void TextGrid::setColAlignment(int col, int code)
{
    m_alignment.insert(col, code);
    refreshCells();
}

QString TextGrid::TextMatrix(int row, int col) const
{
    const QTableWidgetItem* item = m_table->item(row, col);
    return item ? item->text() : QString();
}

void TextGrid::setTextMatrix(int row, int col, const QString& text)
{
    if (QTableWidgetItem* item = m_table->item(row, col))
        item->setText(text);
}

void TextGrid::setMaxLength(int row, int col, int length)
{
    if (length > 0)
        m_maxLengths.insert({row, col}, length);
    else
        m_maxLengths.remove({row, col});
}

void TextGrid::setFixed(int rows, int cols)
{
    m_fixedRows = rows;
    m_fixedCols = cols;
    refreshCells();
    keepRoomForNames();
}

bool TextGrid::isTypable(int, int) const { return false; }

// Every cell has an item, so that a written text stays where it was written; flags, looks
// and alignment follow the cell's place and the subclass's rules.
void TextGrid::refreshCells()
{
    QFont captionFont = font();
    captionFont.setBold(true);
    for (int row = 0; row < Rows(); ++row) {
        for (int col = 0; col < Cols(); ++col) {
            QTableWidgetItem* item = m_table->item(row, col);
            if (!item) {
                item = new QTableWidgetItem;
                m_table->setItem(row, col, item);
            }
            Qt::ItemFlags flags = Qt::ItemIsEnabled;
            if (!isFixed(row, col))
                flags |= Qt::ItemIsSelectable;
            if (isTypable(row, col))
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            item->setBackground(isFixed(row, col) ? palette().button() : QBrush());
            item->setFont(isFixed(row, col) ? captionFont : font());
            if (m_alignment.contains(col))
                item->setTextAlignment(alignmentOf(m_alignment.value(col)));
        }
    }
}
