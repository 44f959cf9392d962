#pragma once
#include "controls/TextGrid.h"

#include <QSet>

// The result-entry grid: row 0 and column 0 are captions that code writes; the user types
// into every other cell that is not locked, in place. Code writes any cell, locked or not.
class ctlGridEntry : public TextGrid {
    Q_OBJECT
public:
    explicit ctlGridEntry(QWidget* parent = nullptr);

    // Closes (or opens again) every cell of a column or row to typing.
    void LockCol(int col, bool locked = true);
    void LockRow(int row, bool locked = true);

    // The same cell text under the other name the forms know it by.
    QString CellText(int row, int col) const { return TextMatrix(row, col); }
    void setCellText(int row, int col, const QString& text) { setTextMatrix(row, col, text); }

protected:
    bool isTypable(int row, int col) const override;
    void resized() override;

private:
    QSet<int> m_lockedRows, m_lockedCols;
};
