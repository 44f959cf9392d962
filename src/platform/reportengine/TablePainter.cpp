#include "platform/reportengine/TablePainter.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace cardio::report {

namespace {

// How far below its bottom a table placed at whole pixels may paint.
constexpr double overhang = 1;

// Text that only touches a clip's edge is not in it. Pages meet where a line begins (or a
// line ends), and the layouts paint every line whose edge touches their clip: the line at the
// top of a page would be painted again, out of sight but in a PDF's text, at the foot of the
// page before.
QRectF withoutEdges(const QRectF& clip)
{
    constexpr double touching = 0.01;
    return clip.height() > 2 * touching ? clip.adjusted(0, touching, 0, -touching) : clip;
}

// The edges of borders as the layout draws them: four filled rectangles around a rectangle
// rounded to pixels; an inset border has light bottom and right edges, an outset one light
// top and left edges. No two edges overlap, so that they may be filled in any order.
struct Edges {
    QList<QRectF> plain;
    QList<QRectF> light;

    void add(const QRectF& rect, double width, QTextFrameFormat::BorderStyle style)
    {
        if (width <= 0 || style == QTextFrameFormat::BorderStyle_None)
            return;
        const QRectF r(rect.toRect());
        QList<QRectF>& topLeft = style == QTextFrameFormat::BorderStyle_Outset ? light : plain;
        QList<QRectF>& bottomRight = style == QTextFrameFormat::BorderStyle_Inset ? light : plain;
        topLeft << QRectF(r.left(), r.top(), width, r.height() + width) << QRectF(r.left() + width, r.top(), r.width(), width);
        bottomRight << QRectF(r.right(), r.top() + width, width, r.height() - width) << QRectF(r.left() + width, r.bottom(), r.width(), width);
    }

    // Fills the edges, antialiased, and forgets them.
    void draw(QPainter& painter, const QBrush& brush)
    {
        if (plain.isEmpty() && light.isEmpty())
            return;
        const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(brush);
        painter.drawRects(plain.constData(), int(plain.size()));
        painter.setBrush(QBrush(brush.color().lighter()));
        painter.drawRects(light.constData(), int(light.size()));
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        plain.clear();
        light.clear();
    }
};

// Cells draw their borders in the opposite style to their table's.
QTextFrameFormat::BorderStyle cellBorderStyle(QTextFrameFormat::BorderStyle tableStyle)
{
    switch (tableStyle) {
    case QTextFrameFormat::BorderStyle_Inset:
        return QTextFrameFormat::BorderStyle_Outset;
    case QTextFrameFormat::BorderStyle_Outset:
        return QTextFrameFormat::BorderStyle_Inset;
    default:
        return tableStyle;
    }
}

bool plainBorder(const QTextTableFormat& format)
{
    if (format.border() <= 0)
        return true;
    const QTextFrameFormat::BorderStyle style = format.borderStyle();
    return format.borderBrush().style() == Qt::SolidPattern
           && (style == QTextFrameFormat::BorderStyle_None || style == QTextFrameFormat::BorderStyle_Solid
               || style == QTextFrameFormat::BorderStyle_Inset || style == QTextFrameFormat::BorderStyle_Outset);
}

// A cell the painter draws as the layout does: top-aligned, spanning one row, without borders
// of its own, and with a plain or no background.
bool plainCell(const QTextTableCellFormat& format)
{
    static const int ownBorders[] = {QTextFormat::TableCellTopBorder, QTextFormat::TableCellBottomBorder, QTextFormat::TableCellLeftBorder,
                                     QTextFormat::TableCellRightBorder};
    for (int property : ownBorders)
        if (format.hasProperty(property))
            return false;
    const auto align = format.verticalAlignment();
    const auto background = format.background().style();
    return format.tableCellRowSpan() == 1 && (align == QTextCharFormat::AlignNormal || align == QTextCharFormat::AlignTop)
           && (background == Qt::NoBrush || background == Qt::SolidPattern);
}

// A paragraph that is text only: no list bullet, rule or background of its own.
bool plainBlock(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    return block.isVisible() && block.layout() && block.layout()->lineCount() > 0 && !block.textList() && format.background().style() == Qt::NoBrush
           && !format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth) && format.textIndent() == 0;
}

} // namespace

double cellPadding(const QTextTableCellFormat& cell, QTextFormat::Property side, double table)
{
    return cell.hasProperty(side) ? cell.doubleProperty(side) : table;
}

int cellTextEnd(const QTextTable& table, int row, int column, int span)
{
    return column + span < table.columns() ? table.cellAt(row, column + span).firstPosition() - 1
           : row + 1 < table.rows()        ? table.cellAt(row + 1, 0).firstPosition() - 1
                                           : table.lastPosition();
}

bool forEachCell(const QTextTable& table, const CellVisit& visit, int first, int end)
{
    const QTextDocument& document = *table.document();
    for (int r = first; r < (end < 0 ? table.rows() : end); ++r)
        for (int c = 0; c < table.columns();) {
            const QTextTableCell cell = table.cellAt(r, c);
            const int span = std::max(1, cell.columnSpan());
            const int last = cellTextEnd(table, r, c, span);
            QList<QTextBlock> blocks;
            for (QTextBlock block = document.findBlock(cell.firstPosition()); block.isValid() && block.position() <= last; block = block.next())
                blocks << block;
            if (!visit(r, c, span, cell, blocks))
                return false;
            c += span;
        }
    return true;
}

double sideMargins(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    return format.leftMargin() + format.rightMargin() + format.indent() * block.document()->indentWidth();
}

TablePainter::TablePainter(const QTextDocument& document)
    : m_document(&document)
{
    QTextFrame* root = document.rootFrame();
    for (QTextFrame* child : root->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(child))
            addTable(*table);
}

// Keeps where each cell of a plain table lies, as the layout paints it: the table at whole
// pixels, each column where its cells' text starts, as wide as its lines plus the paddings,
// each row from where its first cell's text starts to the next row.
bool TablePainter::addTable(QTextTable& table)
{
    const QTextTableFormat format = table.format();
    if (table.rows() == 0 || table.columns() == 0 || format.position() != QTextFrameFormat::InFlow || format.borderCollapse()
        || format.background().style() != Qt::NoBrush || !plainBorder(format) || !table.childFrames().isEmpty())
        return false;
    const QAbstractTextDocumentLayout& layout = *m_document->documentLayout();
    const double border = format.border();
    // The layout gives a table's place as that of its first cell's text; the table itself lies
    // up and left of it by its margin, border, padding, spacing, the cell's border and padding.
    const QTextTableCellFormat firstCell = table.cellAt(0, 0).format().toTableCellFormat();
    const double inside = 2 * border + format.padding() + format.cellSpacing();
    const QRectF frame = layout.frameBoundingRect(&table).translated(
        -(format.leftMargin() + inside + cellPadding(firstCell, QTextFormat::TableCellLeftPadding, format.cellPadding())),
        -(format.topMargin() + inside + cellPadding(firstCell, QTextFormat::TableCellTopPadding, format.cellPadding())));
    const QPointF origin(frame.topLeft().toPoint());
    const double between = 2 * border + format.cellSpacing();
    const int rows = table.rows();
    const int columns = table.columns();
    const qsizetype rowsBefore = m_rows.size();
    const qsizetype cellsBefore = m_cells.size();
    const qsizetype textsBefore = m_texts.size();
    auto refuse = [&] {
        m_rows.resize(rowsBefore);
        m_cells.resize(cellsBefore);
        m_texts.resize(textsBefore);
        return false;
    };

    QList<double> lefts(columns, -1);
    QList<double> widths(columns, -1);
    struct Placed {
        int column;
        int span;
        QPointF padding;   // left and top
    };
    QList<Placed> placed;
    for (int r = 0; r < rows; ++r) {
        Row row;
        row.firstCell = qint32(m_cells.size());
        double rowTop = 0;
        double tallest = 0;
        for (int c = 0; c < columns;) {
            const QTextTableCell cell = table.cellAt(r, c);
            const QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            if (!plainCell(cellFormat))
                return refuse();
            const int span = std::max(1, cellFormat.tableCellColumnSpan());
            const QPointF pad(cellPadding(cellFormat, QTextFormat::TableCellLeftPadding, format.cellPadding()),
                              cellPadding(cellFormat, QTextFormat::TableCellTopPadding, format.cellPadding()));
            const double rightPad = cellPadding(cellFormat, QTextFormat::TableCellRightPadding, format.cellPadding());
            const double bottomPad = cellPadding(cellFormat, QTextFormat::TableCellBottomPadding, format.cellPadding());

            Cell painted;
            painted.background = cellFormat.background();
            painted.firstText = qint32(m_texts.size());
            const int last = cellTextEnd(table, r, c, span);
            QTextBlock block = m_document->findBlock(cell.firstPosition());
            const QTextBlock first = block;
            double bottom = 0;
            for (; block.isValid() && block.position() <= last; block = block.next()) {
                if (!plainBlock(block))
                    return refuse();
                const QTextLayout* text = block.layout();
                m_texts << Text{text, QPointF(), block};
                bottom = text->position().y() + text->boundingRect().height() + block.blockFormat().bottomMargin();
            }
            painted.endText = qint32(m_texts.size());
            if (c == 0 || (span == 1 && lefts[c] < 0)) {
                // Where the layout put the cell's text: the cell's corner inside its padding.
                const QPointF corner = layout.blockBoundingRect(first).topLeft() - first.layout()->position() - pad - frame.topLeft();
                if (c == 0)
                    rowTop = corner.y();
                if (span == 1 && lefts[c] < 0) {
                    const QTextLine line = first.layout()->lineAt(first.layout()->lineCount() - 1);
                    lefts[c] = corner.x();
                    widths[c] = line.width() + sideMargins(first) + pad.x() + rightPad;
                }
            }
            tallest = std::max(tallest, bottom + pad.y() + bottomPad);
            placed << Placed{c, span, pad};
            m_cells << painted;
            c += span;
        }
        row.top = rowTop;
        row.bottom = tallest;   // the height of its tallest cell, until the next row is known
        row.endCell = qint32(m_cells.size());
        m_rows << row;
    }
    if (std::any_of(widths.cbegin(), widths.cend(), [](double w) { return w < 0 || w > 1e6; }))
        return refuse();

    // Now that every column and row is known: the cells' rectangles and their text's places.
    qsizetype p = 0;
    for (qsizetype r = rowsBefore; r < m_rows.size(); ++r) {
        Row& row = m_rows[r];
        const bool lastRow = r + 1 == m_rows.size();
        const double height = lastRow ? row.bottom : m_rows[r + 1].top - row.top - between;
        for (qsizetype i = row.firstCell; i < row.endCell; ++i, ++p) {
            const Placed& at = placed[p];
            const int end = at.column + at.span - 1;
            Cell& cell = m_cells[i];
            cell.left = origin.x() + lefts[at.column];
            cell.width = lefts[end] + widths[end] - lefts[at.column];
            for (qsizetype t = cell.firstText; t < cell.endText; ++t)
                m_texts[t].at = QPointF(cell.left, origin.y() + row.top) + at.padding;
        }
        row.top = origin.y() + row.top - border;
        row.bottom = row.top + height + 2 * border;
    }

    Table painted;
    painted.top = frame.top();
    painted.bottom = frame.bottom();
    painted.borderWidth = border;
    painted.borderBrush = format.borderBrush();
    painted.borderStyle = format.borderStyle();
    const QRectF outer(origin, frame.size());
    painted.border = QRectF(outer.left() + format.leftMargin(), outer.top() + format.topMargin(),
                            outer.width() - border - format.leftMargin() - format.rightMargin(),
                            outer.height() - border - format.topMargin() - format.bottomMargin());
    painted.firstRow = rowsBefore;
    painted.endRow = m_rows.size();
    m_tables << painted;
    return true;
}

bool TablePainter::showsTablesOnly() const
{
    int frames = 0;
    for (auto it = m_document->rootFrame()->begin(); !it.atEnd(); ++it) {
        if (it.currentFrame()) {
            ++frames;
            continue;
        }
        const QTextBlock block = it.currentBlock();
        const QTextBlockFormat format = block.blockFormat();
        if (!block.text().isEmpty() || block.textList() || format.background().style() != Qt::NoBrush
            || format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            return false;
    }
    return frames == m_tables.size();
}

bool TablePainter::keepGlyphsOnly()
{
    if (!m_document || !showsTablesOnly())
        return false;
    Glyphs kept;
    for (const Text& text : std::as_const(m_texts))
        if (!kept.add(text))
            return false;
    kept.end();
    m_glyphs = std::move(kept);
    m_texts = {};
    m_rows.squeeze();
    m_cells.squeeze();
    m_document = nullptr;
    return true;
}

namespace {

// A length as the layout's fixed point holds it: in 64ths of a pixel.
double fixed(double length) { return std::round(length * 64) / 64; }

// A text's colour: its runs' one colour, black (the painter's pen) where they give none. None
// when they give several, or show what glyphs alone do not (a background, a line through or
// under them, an object).
std::optional<QColor> oneColour(const QTextBlock& block)
{
    std::optional<QColor> colour;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        const QBrush brush = format.foreground();
        if (format.background().style() != Qt::NoBrush || format.fontUnderline() || format.fontOverline() || format.fontStrikeOut()
            || format.hasProperty(QTextFormat::TextOutline) || (brush.style() != Qt::NoBrush && brush.style() != Qt::SolidPattern)
            || it.fragment().text().contains(QChar::ObjectReplacementCharacter))
            return std::nullopt;
        const QColor shown = brush.style() == Qt::NoBrush ? QColor(Qt::black) : brush.color();
        if (colour && *colour != shown)
            return std::nullopt;
        colour = shown;
    }
    return colour.value_or(QColor(Qt::black));
}

// The index of a value in a short list, added when missing; none past what an index holds.
template <typename T>
std::optional<quint16> indexIn(QList<T>& list, const T& value)
{
    qsizetype at = list.indexOf(value);
    if (at < 0) {
        at = list.size();
        list << value;
    }
    return at <= 0xffff ? std::optional<quint16>(quint16(at)) : std::nullopt;
}

} // namespace

// The glyphs of a paragraph's lines as the layout shaped and placed them, each run of one font
// along its baseline.
bool TablePainter::Glyphs::add(const Text& text)
{
    const std::optional<QColor> colour = oneColour(text.block);
    if (!colour)
        return false;
    const std::optional<quint16> pen = indexIn(pens, *colour);
    const QTextLayout& layout = *text.layout;
    const QPointF position = text.at + layout.position();
    paragraphs.push_back({position.y(), text.block.position(), qint32(lines.size())});
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const double leading = line.leadingIncluded() ? std::max(0.0, line.leading()) : 0.0;
        const double height = line.ascent() + line.descent() + leading;
        if (double(float(line.y())) != line.y() || double(float(height)) != height)
            return false;
        lines.push_back({float(line.y()), float(height), qint32(runs.size())});
        for (const QGlyphRun& run : line.glyphRuns()) {
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> places = run.positions();
            if (glyphs.isEmpty())
                continue;
            const std::optional<quint16> font = indexIn(fonts, run.rawFont());
            if (run.flags() || !font || !pen || glyphs.size() != places.size())
                return false;
            runs.push_back({position.y() + places.first().y(), qint32(indexes.size()), *font, *pen});
            for (qsizetype g = 0; g < glyphs.size(); ++g) {
                const double left = position.x() + places[g].x();
                // Every glyph of a run on its baseline, each where a float holds it exactly.
                if (places[g].y() != places.first().y() || double(float(left)) != left)
                    return false;
                indexes.push_back(glyphs[g]);
                lefts.push_back(float(left));
            }
        }
    }
    return true;
}

void TablePainter::Glyphs::end()
{
    paragraphs.push_back({0, 0, qint32(lines.size())});
    lines.push_back({0, 0, qint32(runs.size())});
    runs.push_back({0, qint32(indexes.size()), 0, 0});
    paragraphs.shrink_to_fit();
    lines.shrink_to_fit();
    runs.shrink_to_fit();
    indexes.shrink_to_fit();
    lefts.shrink_to_fit();
}

// Paints a paragraph's lines as the layout paints them within a clip: from the last line above
// it to the last that starts within it.
void TablePainter::Glyphs::draw(QPainter& painter, qsizetype text, const QRectF& clip) const
{
    const qint32 first = paragraphs[size_t(text)].firstLine;
    const qint32 end = paragraphs[size_t(text) + 1].firstLine;
    if (first == end)
        return;
    const double clipTop = fixed(clip.top() - paragraphs[size_t(text)].top);
    const double clipEnd = clipTop + fixed(clip.height());
    qint32 from = first;
    qint32 to = end;
    for (qint32 i = first; i < end; ++i) {
        const Line& line = lines[size_t(i)];
        if (line.y > clipEnd) {
            to = i;
            break;
        }
        if (line.y + line.height < clipTop)
            from = i;
    }
    QList<QPointF> places;
    for (qint32 r = lines[size_t(from)].firstRun; r < lines[size_t(to)].firstRun; ++r) {
        const Run& run = runs[size_t(r)];
        const qint32 count = runs[size_t(r) + 1].firstGlyph - run.firstGlyph;
        places.resize(count);
        for (qint32 g = 0; g < count; ++g)
            places[g] = QPointF(lefts[size_t(run.firstGlyph + g)], run.baseline);
        QGlyphRun glyphs;
        glyphs.setRawFont(fonts[run.font]);
        glyphs.setRawData(indexes.data() + run.firstGlyph, places.constData(), int(count));
        painter.setPen(pens[run.pen]);
        painter.drawGlyphRun(QPointF(), glyphs);
    }
}

std::optional<double> TablePainter::paragraphTop(int position) const
{
    const auto& kept = m_glyphs.paragraphs;
    if (m_document || kept.empty())
        return std::nullopt;
    const auto at = std::lower_bound(kept.cbegin(), kept.cend() - 1, position, [](const Paragraph& p, int value) { return p.position < value; });
    if (at == kept.cend() - 1 || at->position != position)
        return std::nullopt;
    const Line& first = m_glyphs.lines[size_t(at->firstLine)];
    return at->top + first.y;
}

void TablePainter::draw(QPainter& painter, const QRectF& clip) const
{
    // The text between the tables, and above and below them, is the layout's to paint.
    double from = clip.top();
    double textFrom = from;
    for (const Table& table : m_tables) {
        if (table.bottom < from || table.top > clip.bottom())
            continue;
        if (table.top > from)
            drawThroughLayout(painter, QRectF(clip.left(), from, clip.width(), table.top - from), textFrom);
        // Placed at whole pixels, a table may reach a little past its bottom.
        const double top = std::max(from, table.top);
        drawTable(painter, table, QRectF(clip.left(), top, clip.width(), std::min(clip.bottom(), table.bottom + overhang) - top));
        from = table.bottom;
        textFrom = table.bottom + overhang;
    }
    if (from < clip.bottom())
        drawThroughLayout(painter, QRectF(clip.left(), from, clip.width(), clip.bottom() - from), textFrom);
}

// The layout looks for text to paint from `textFrom` down, past the table above as painted:
// given a clip that starts at a table's bottom, it walks every cell of the table. A painter that
// kept only its tables' glyphs has nothing else to paint.
void TablePainter::drawThroughLayout(QPainter& painter, const QRectF& clip, double textFrom) const
{
    if (!m_document)
        return;
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = withoutEdges(clip.bottom() > textFrom ? QRectF(clip.left(), textFrom, clip.width(), clip.bottom() - textFrom) : clip);
    context.palette.setColor(QPalette::Text, Qt::black);
    m_document->documentLayout()->draw(&painter, context);
    painter.restore();
}

void TablePainter::drawTable(QPainter& painter, const Table& table, const QRectF& clip) const
{
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    Edges edges;
    edges.add(table.border, table.borderWidth, table.borderStyle);
    edges.draw(painter, table.borderBrush);
    const QTextFrameFormat::BorderStyle cellStyle = cellBorderStyle(table.borderStyle);
    const double border = table.borderWidth;
    // The rows that overlap the clip; a row that only touches it is left out, as the layout does.
    const double overlap = 0.01;
    const QRectF textClip = withoutEdges(clip);
    const auto first = std::lower_bound(m_rows.cbegin() + table.firstRow, m_rows.cbegin() + table.endRow, clip.top(),
                                        [&](const Row& row, double top) { return row.bottom <= top + overlap; });
    for (auto row = first; row != m_rows.cbegin() + table.endRow && row->top < clip.bottom() - overlap; ++row) {
        // A row's borders first: they lie outside its cells' backgrounds and text.
        auto rectOf = [&](const Cell& cell) { return QRectF(cell.left, row->top + border, cell.width, row->bottom - row->top - 2 * border); };
        for (qsizetype i = row->firstCell; i < row->endCell; ++i)
            edges.add(rectOf(m_cells[i]).adjusted(-border, -border, 0, 0), border, cellStyle);
        edges.draw(painter, table.borderBrush);
        for (qsizetype i = row->firstCell; i < row->endCell; ++i) {
            const Cell& cell = m_cells[i];
            if (cell.background.style() != Qt::NoBrush)
                painter.fillRect(rectOf(cell), cell.background);
            painter.setPen(Qt::black);
            for (qsizetype t = cell.firstText; t < cell.endText; ++t)
                if (m_document)
                    m_texts[t].layout->draw(&painter, m_texts[t].at, {}, textClip);
                else
                    m_glyphs.draw(painter, t, textClip);
        }
    }
    painter.restore();
}

} // namespace cardio::report
