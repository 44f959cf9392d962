#include "controls/TextGrid.h"
#include "controls/CellDelegate.h"

#include "platform/ui/FormBehaviour.h"

#include <QHeaderView>
#include <QLineEdit>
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
}

void TextGrid::setColWidth(int col, int twips) { m_table->setColumnWidth(col, cardio::ui::twips(twips)); }
void TextGrid::setRowHeight(int row, int twips) { m_table->setRowHeight(row, cardio::ui::twips(twips)); }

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
