#pragma once
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QTableWidget;

// The charge-entry grid: row 0 holds the captions (shown as the header), data rows are 1
// to Rows - 1, column 0 is a narrow leading column. Windows drive it through its current
// cell and cell texts; it answers to both of the names its callers know it by
// (RowCount/Rows, CurrentCol/Col, CellText/GetCell, LookupRequest/Lookup, ...).
class ctlGrid : public QWidget {
    Q_OBJECT
public:
    explicit ctlGrid(QWidget* parent = nullptr);
    ~ctlGrid() override;
    // Watches a cell editor's keys (the delegate calls it for every editor it makes).
    void watchEditor(QWidget* editor);

    // Dimensions: set the counts, then Rebuild / ResetGrid lays the grid out again,
    // keeping the texts of the cells that still fit.
    int RowCount() const { return m_rows; }
    void setRowCount(int rows) { m_pendingRows = rows; }
    void setColCount(int cols) { m_pendingCols = cols; }
    void Rebuild();
    int Rows() const { return m_rows; }
    void setRows(int rows);   // applies at once
    int Cols() const { return m_cols; }
    void setCols(int cols) { setColCount(cols); }
    void setFixedRows(int rows) { m_fixedRows = rows; }
    void setFixedCols(int cols) { m_fixedCols = cols; }
    void ResetGrid() { Rebuild(); }

    // The current cell.
    int CurrentRow() const { return m_row; }
    int CurrentCol() const { return m_col; }
    void setCurrentRow(int row);
    void setCurrentCol(int col);
    int Row() const { return m_row; }
    int Col() const { return m_col; }
    void setRow(int row) { setCurrentRow(row); }
    void setCol(int col) { setCurrentCol(col); }
    QString CurrentText() const { return CellText(m_row, m_col); }
    QString Text() const { return CurrentText(); }

    QString CellText(int row, int col) const;
    void SetCellText(int row, int col, const QString& value);
    QString GetCell(int row, int col) const { return CellText(row, col); }
    void SetCell(int row, int col, const QString& value) { SetCellText(row, col, value); }
    // Sum of the numbers of a column over rows first..last; a cell without a number counts 0.
    double ColumnSum(int col, int firstRow, int lastRow) const;
    double SumColumn(int col, int firstRow, int lastRow) const { return ColumnSum(col, firstRow, lastRow); }
    // A number a window keeps with a data row, moved and dropped with the row (0 for a new row).
    int RowData(int row) const { return m_rowData.value(row); }
    void setRowData(int row, int value);

    // kind 2: a drop-down of the items (separated by CR LF); kind 3: a lookup cell.
    void SetColumnEditor(int, int col, int kind, const QString& items);
    void LockColumn(int col);
    void UnlockColumn(int col);
    bool isColumnLocked(int col) const { return m_locked.contains(col); }
    void SetColumnWidths(const QList<int>& twips);
    // Style 4: a right-aligned number column.
    void SetColumnStyle(int col, int style);
    void SetColumnFormat(int col, int style) { SetColumnStyle(col, style); }
    QStringList columnItems(int col) const { return m_items.value(col); }

    // Set-up values whose meaning is the grid's own: the Save button it leaves to on Esc.
    void setLinkedButton(QWidget* button) { m_linkedButton = button; }
    void setExitHwnd(QWidget* button) { setLinkedButton(button); }

    // Decides whether text typed into a data cell may stand there: why it may not, or nothing.
    // Refused typing leaves the cell as it was and current, and is told by TypingRefused.
    using TypedCheck = std::function<std::optional<QString>(int row, int col, const QString& typed)>;
    void setTypedCheck(TypedCheck check) { m_typedCheck = std::move(check); }

    // Deletes a data row (F3 does it for the current row); the entry row is kept.
    void deleteRow(int row);
    QTableWidget* table() const;
    // Asks for room to show `lines` rows below the header without scrolling.
    void showLines(int lines);

signals:
    void CellClick();
    void CellEnter();
    void EnterCell();
    void LookupRequest();
    void Lookup();
    void CellChange();
    void CellChanged();
    void GridKey(int& keyCode);
    void CellKeyPress(int& keyCode);
    // The text of a data cell changed, whoever wrote it, or a line was added or deleted.
    void LinesChanged();
    // Typing that the typed check refused, with its reason; sent once the editor has closed.
    void TypingRefused(const QString& reason);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The table's room for the lines asked for, at the height its rows take once shown.
    void keepShownLines();
    int leastWindowHeight() const;
    void layOut();
    void showCell(int row, int col);
    void userChanged(int viewRow, int col);
    bool refusesTyping(int row, int col, const QString& typed);
    void raiseLookup();
    void commitEditor();
    bool editable(const QModelIndex& index) const;
    // Opens the editor of the current cell when it takes typing and none is open.
    void openCurrentEditor();
    bool tableKey(QKeyEvent* key);
    bool editorKey(QWidget* editor, QKeyEvent* key);

    class Table;
    Table* m_table;
    QWidget* m_linkedButton = nullptr;
    QList<QStringList> m_cells;   // row 0 captions, then the data rows
    QList<int> m_rowData;         // one for each row of m_cells
    int m_shownLines = 0;
    int m_rows = 2, m_cols = 1, m_pendingRows = 2, m_pendingCols = 1, m_fixedRows = 1, m_fixedCols = 1;
    int m_row = 1, m_col = 1;
    QSet<int> m_locked, m_numeric, m_lookup;
    QHash<int, QStringList> m_items;
    bool m_filling = false;
    TypedCheck m_typedCheck;
    bool m_typingRefused = false;   // by the editor's last hand-over
};
