#pragma once
#include <QWidget>
#include <QHash>
#include <QPair>

class QSpacerItem;
class QTableWidget;

// A grid of text cells whose leading rows and columns are captions, shown apart. Rows and
// columns count from 0; sizes are in twips. The result-entry grid and the flex grid share it.
class TextGrid : public QWidget {
    Q_OBJECT
public:
    explicit TextGrid(QWidget* parent = nullptr);

    int Rows() const;
    int Cols() const;
    // Adds or drops rows (columns) at the end; the cells that remain keep their text.
    void setRows(int rows);
    void setCols(int cols);
    void setColWidth(int col, int twips);
    void setRowHeight(int row, int twips);
    // Alignment of a column by the flex grid's codes: 0-8 left/centre/right by top/centre/bottom, 9 general.
    void setColAlignment(int col, int code);

    // The text last written or typed, unchanged; an unwritten or absent cell reads as empty text.
    QString TextMatrix(int row, int col) const;
    // Writes a cell whatever its lock; a write outside the grid is ignored.
    void setTextMatrix(int row, int col, const QString& text);
    // The most characters a cell takes when typed (0: no limit).
    void setMaxLength(int row, int col, int length);
    int maxLength(int row, int col) const { return m_maxLengths.value({row, col}); }

    // A caption over a span of columns (a vessel over its right and left columns): a label of
    // that name, in a strip above the grid, that stands over its columns as they scroll and as
    // their widths change. The grid asks for room to show every captioned column; where the spans
    // may scroll, only for each caption to read whole over the part of its span shown.
    struct SpanCaption {
        QString text, name;
        int first = 0, count = 1;   // the span's first column and its number of columns
    };
    void setSpanCaptions(const QList<SpanCaption>& captions, bool spansScroll = false);
    const QList<SpanCaption>& spanCaptions() const { return m_spanCaptions; }
    // Widgets in a strip right under the grid, each under its column (a row of boxes under the
    // value columns), following the columns as they scroll and as their widths change. The grid
    // takes the widgets and drops those it held there.
    void setColumnFooters(const QList<QPair<int, QWidget*>>& widgets);
    // The grid asks for room to show every row and column at once, without scrolling.
    void setShownWhole(bool whole);

protected:
    QTableWidget* table() const { return m_table; }
    // Caption rows and columns: drawn apart, never typed into.
    void setFixed(int rows, int cols);
    bool isFixed(int row, int col) const { return row < m_fixedRows || col < m_fixedCols; }
    // Whether the user may type into a cell in place; the flags of every cell follow it.
    virtual bool isTypable(int row, int col) const;
    // Tab, and the Enter that moves on as Tab, go from one typable cell to the next.
    void walkTypableCells();
    void refreshCells();
    // Runs after rows or columns were added or dropped.
    virtual void resized() {}

private:
    void setSize(int rows, int cols);
    void keepRoomForNames();
    void keepCaptionsWhole(int col);

    QTableWidget* m_table;
    QSpacerItem* m_rest;   // below the table and its strips
    QWidget* m_spanStrip = nullptr;
    QWidget* m_footerStrip = nullptr;
    QList<SpanCaption> m_spanCaptions;
    QHash<int, int> m_alignment;
    QHash<QPair<int, int>, int> m_maxLengths;
    int m_fixedRows = 1, m_fixedCols = 1;
    bool m_shownWhole = false;
};
