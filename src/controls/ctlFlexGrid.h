#pragma once
#include "controls/TextGrid.h"

#include <QHash>
#include <QList>
#include <QSet>

class QLineEdit;

// A flex grid: text cells under caption rows and columns, a current cell, and a floating
// entry box `txtEntry` that opens over the current cell once entry rules are set. The
// cells are the only store of the values; the box only edits them.
class ctlFlexGrid : public TextGrid {
    Q_OBJECT
public:
    // How the entry box edits and where Enter takes it.
    struct EntryRules {
        enum class Commit { EachKeystroke, OnEnter };
        // ColumnWise: down each column to lastRow, then firstRow of the next column.
        // RowWise: along the row through the columns; after the last column of lastRow, back to
        // the first cell. Down: one row down the same column, appending a row in appendColumns.
        enum class Walk { ColumnWise, RowWise, Down };
        Commit commit = Commit::EachKeystroke;
        Walk walk = Walk::ColumnWise;
        QList<int> columns;         // value columns in Enter order; empty: every column past the captions
        int firstRow = -1;          // row taken after a change of column; -1: the first row past the captions
        int lastRow = -1;           // last row of the Enter walk; -1: the grid's last row
        // A column's own last row: Enter there moves on to the next column, on any other
        // row one row down, and on the grid's last row on to the next column too.
        QHash<int, int> columnLastRows;
        bool wrap = true;           // after the last column back to the first; else stay in the last
        QSet<int> appendColumns;    // Down: Enter on the grid's last row appends a row in these columns
        QSet<int> lockedRows, lockedColumns;   // cells on which the box never opens
        bool escHides = false;      // Esc hides the box; else it stays open on its cell
        QSet<int> refillOnFocusColumns;        // the box takes its cell's text again on focus here
    };

    explicit ctlFlexGrid(QWidget* parent = nullptr);

    // Turns the entry box on with these rules (it is off until then: a display-only grid).
    void setEntryRules(const EntryRules& rules);
    // Caption rows and columns (one each unless set; 0 makes every cell a value).
    void setFixedRows(int rows);
    void setFixedCols(int cols);

    // The current cell; moving it runs the entry box's enter step on the new cell.
    int Row() const;
    int Col() const;
    void setRow(int row);
    void setCol(int col);

    // The entry box, for a window that styles it or tests that type into it.
    QLineEdit* entry() const { return m_entry; }

signals:
    // A double click on a cell.
    void DblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool opensOn(int row, int col) const;
    void enterStep();
    void leaveStep();
    void placeStep();
    void keepOverCell();
    void shown();
    bool handleKey(int key);
    void moveTo(int row, int col);
    void walkOn();
    void walkColumnWise();
    void walkRowWise();
    void walkDown();
    QList<int> walkColumns() const;
    int firstRow() const;
    int lastRow() const;

    QLineEdit* m_entry;
    EntryRules m_rules;
    bool m_editing = false;
    bool m_closedByShow = false;   // the box closed as the grid was shown again
    int m_fixedRows = 1, m_fixedCols = 1;
};
