#include "controls/ctlGridEntry.h"
#include "platform/ui/FormBehaviour.h"

#include <QTableWidget>

ctlGridEntry::ctlGridEntry(QWidget* parent) : TextGrid(parent)
{
    table()->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                             | QAbstractItemView::EditKeyPressed);
    // A value typed after Enter goes into a cell that takes it, never into a caption.
    walkTypableCells();
    // Enter in a cell is the grid's own: it goes on to the next cell, whatever the window
    // declares for its boxes.
    cardio::ui::declareEnter(this, cardio::ui::EnterRule::MovesOn);
}

void ctlGridEntry::LockCol(int col, bool locked)
{
    locked ? void(m_lockedCols.insert(col)) : void(m_lockedCols.remove(col));
    refreshCells();
}

void ctlGridEntry::LockRow(int row, bool locked)
{
    locked ? void(m_lockedRows.insert(row)) : void(m_lockedRows.remove(row));
    refreshCells();
}

bool ctlGridEntry::isTypable(int row, int col) const
{
    return !isFixed(row, col) && !m_lockedRows.contains(row) && !m_lockedCols.contains(col);
}

// Rows and columns dropped take their locks with them: one added again starts open.
void ctlGridEntry::resized()
{
    m_lockedRows.removeIf([this](int row) { return row >= Rows(); });
    m_lockedCols.removeIf([this](int col) { return col >= Cols(); });
}
