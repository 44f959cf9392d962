#pragma once
#include <QBrush>
#include <QColor>
#include <QList>
#include <QRawFont>
#include <QRectF>
#include <QTextBlock>
#include <QTextFormat>
#include <QTextFrameFormat>

#include <functional>
#include <optional>
#include <vector>

class QPainter;
class QTextBlock;
class QTextDocument;
class QTextLayout;
class QTextTable;
class QTextTableCell;

namespace cardio::report {

// A side's padding of a table's cell: its own, or else the table's.
double cellPadding(const QTextTableCellFormat& cell, QTextFormat::Property side, double table);
// The last position of a cell's text: just before the next cell's (the cell's own lastPosition
// searches the whole table for the cell).
int cellTextEnd(const QTextTable& table, int row, int column, int span);
// Visits a table's cells from row `first` to before row `end` (-1: to the last), row by row,
// each with its column span and the paragraphs of its text, while the visit returns true;
// false when a visit ended the walk.
using CellVisit = std::function<bool(int row, int column, int span, const QTextTableCell& cell, const QList<QTextBlock>& paragraphs)>;
bool forEachCell(const QTextTable& table, const CellVisit& visit, int first = 0, int end = -1);
// The room a paragraph's left and right margins and its indent take beside its lines.
double sideMargins(const QTextBlock& block);

// Paints the plain tables of a laid-out document (cells of text, with the table's borders and
// the cells' backgrounds) as the document's layout paints them, from what it keeps of each
// row. The layout looks every cell up in the whole document as it paints, which grows with
// the document and was most of the time a long report took to print. Anything else (other
// text, tables with lists, rules, nested frames, spans across rows, cell borders of their
// own) is painted by the layout.
class TablePainter {
public:
    explicit TablePainter(const QTextDocument& document);

    // Paints the laid-out text that lies within `clip` (document coordinates).
    void draw(QPainter& painter, const QRectF& clip) const;

    // Keeps the glyphs of the tables' text and where they lie, and lets go of the document, which
    // may then go: a laid-out paragraph keeps many times what its glyphs take. False, nothing
    // changed, unless the document shows its tables only and their text is glyphs of one colour
    // a paragraph, without backgrounds, lines through or under it, or objects.
    bool keepGlyphsOnly();
    // Where the paragraph at a position of the document starts once only the glyphs are kept:
    // the top of its first line. None for a position of no paragraph kept.
    std::optional<double> paragraphTop(int position) const;

private:
    struct Text {
        const QTextLayout* layout;
        QPointF at;
        QTextBlock block;
    };
    // The glyphs kept of the tables' paragraphs. Each paragraph runs from its first line to the
    // next one's, each line from its first run to the next line's, each run from its first glyph
    // to the next run's.
    struct Paragraph {
        double top = 0;   // of its layout, where it measures a clip from
        qint32 position = 0;
        qint32 firstLine = 0;
    };
    struct Line {
        float y = 0;   // within the paragraph
        float height = 0;
        qint32 firstRun = 0;
    };
    struct Run {
        double baseline = 0;
        qint32 firstGlyph = 0;
        quint16 font = 0;
        quint16 pen = 0;
    };
    struct Glyphs {
        std::vector<Paragraph> paragraphs;
        std::vector<Line> lines;
        std::vector<Run> runs;
        std::vector<quint32> indexes;
        std::vector<float> lefts;
        QList<QRawFont> fonts;
        QList<QColor> pens;
        bool add(const Text& text);
        void end();
        void draw(QPainter& painter, qsizetype text, const QRectF& clip) const;
    };
    struct Cell {
        double left = 0;   // inside its border; from its row's top to its bottom, inside their borders
        double width = 0;
        QBrush background;
        qint32 firstText = 0;
        qint32 endText = 0;
    };
    struct Row {
        double top = 0;   // the cells' rectangles, with their borders
        double bottom = 0;
        qint32 firstCell = 0;
        qint32 endCell = 0;
    };
    struct Table {
        double top = 0;   // the table's frame
        double bottom = 0;
        QRectF border;    // the rectangle of its outer border
        double borderWidth = 0;
        QBrush borderBrush;
        QTextFrameFormat::BorderStyle borderStyle = QTextFrameFormat::BorderStyle_None;
        qsizetype firstRow = 0;
        qsizetype endRow = 0;
    };

    bool addTable(QTextTable& table);
    void drawTable(QPainter& painter, const Table& table, const QRectF& clip) const;
    void drawThroughLayout(QPainter& painter, const QRectF& clip, double textFrom) const;
    bool showsTablesOnly() const;

    const QTextDocument* m_document;   // none once only the glyphs are kept
    QList<Table> m_tables;
    QList<Row> m_rows;
    QList<Cell> m_cells;
    QList<Text> m_texts;
    Glyphs m_glyphs;
};

} // namespace cardio::report
