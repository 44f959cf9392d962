#include "platform/reportengine/ReportDocument.h"
#include "platform/reportengine/ReportExport.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace cardio::report {

namespace {

// A leading row of header cells becomes the table's header (<thead>).
QString withTableHeaders(const QString& html)
{
    static const QRegularExpression headerRow(QStringLiteral(R"((<table\b[^>]*>\s*)(<tr\b[^>]*>\s*<th\b.*?</tr>))"),
                                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return QString(html).replace(headerRow, QStringLiteral("\\1<thead>\\2</thead>"));
}

// A stretch of the laid-out text that no page break may cut: a line of a paragraph, a table
// row, or a table's header rows with its first row. The stretches follow one another down
// the text; where one ends and the next begins is where a page may end.
struct Stretch {
    double top = 0;
    double bottom = 0;
    bool breakBefore = false;   // starts a page
    double headerTop = 0;       // the header rows of its table, shown above it when it starts a page
    double headerBottom = 0;
};

// The stretches of a laid-out document in one walk down its paragraphs and tables.
class Stretches {
public:
    Stretches(QTextDocument& document, double pageHeight)
        : m_layout(*document.documentLayout()), m_pageHeight(pageHeight)
    {
        addFrame(document.rootFrame());
    }
    const QList<Stretch>& list() const { return m_list; }

private:
    void addFrame(QTextFrame* frame)
    {
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* child = it.currentFrame()) {
                if (auto* table = qobject_cast<QTextTable*>(child))
                    addTable(*table);
                else
                    addFrame(child);
            } else {
                addBlock(it.currentBlock());
            }
        }
    }

    void add(Stretch stretch, bool breakBefore)
    {
        stretch.breakBefore = breakBefore || m_breakNext;
        m_breakNext = false;
        m_list << stretch;
    }

    // Where each line of a paragraph lies: its top and bottom.
    QList<std::pair<double, double>> linesOf(const QTextBlock& block) const
    {
        QList<std::pair<double, double>> lines;
        const QTextLayout* text = block.layout();
        if (!text)
            return lines;
        const double top = m_layout.blockBoundingRect(block).top() - text->boundingRect().top();
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            lines.append({top + line.y(), top + line.y() + line.height()});
        }
        return lines;
    }

    // Each line of a paragraph is a stretch.
    void addBlock(const QTextBlock& block)
    {
        const QTextBlockFormat format = block.blockFormat();
        bool first = true;
        for (const auto& [top, bottom] : linesOf(block)) {
            add({top, bottom}, first && (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore));
            first = false;
        }
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter)
            m_breakNext = true;
    }

    // The rows of a table in groups that no cell spans across: the first row of each.
    static QList<int> rowGroups(const QTextTable& table)
    {
        QList<int> firsts;
        for (int r = 0; r < table.rows(); ++r) {
            bool spanned = false;
            for (int c = 0; r > 0 && c < table.columns() && !spanned; ++c)
                spanned = table.cellAt(r, c) == table.cellAt(r - 1, c);
            if (!spanned)
                firsts << r;
        }
        return firsts;
    }

    // Where the cells of a row begin: the top of its first cell's text, less the block's margin
    // and the cell's padding and border. Cells take the table's padding and border, and are
    // aligned to their top, as the layouts set them.
    double rowTop(const QTextTable& table, int row) const
    {
        const QTextBlock first = table.document()->findBlock(table.cellAt(row, 0).firstPosition());
        return m_layout.blockBoundingRect(first).top() - first.blockFormat().topMargin() - table.format().cellPadding() - table.format().border();
    }

    // Where the cells of the rows from one to the last end: the bottom of the tallest.
    double rowsBottom(const QTextTable& table, int from) const
    {
        double bottom = 0;
        for (int r = from; r < table.rows(); ++r)
            for (int c = 0; c < table.columns(); ++c) {
                const QTextBlock last = table.document()->findBlock(table.cellAt(r, c).lastPosition());
                bottom = std::max(bottom, m_layout.blockBoundingRect(last).bottom() + last.blockFormat().bottomMargin());
            }
        return bottom + table.format().cellPadding() + table.format().border();
    }

    // A group of rows is a stretch from the middle of the space above it to the middle of the
    // space below it, so that each page shows the borders of its own rows. The header rows go
    // with the first group after them, and a table on from the page before shows them again.
    void addTable(const QTextTable& table)
    {
        const QTextTableFormat format = table.format();
        const QList<int> groups = rowGroups(table);
        if (groups.isEmpty())
            return;
        const double outside = format.border() + format.cellSpacing() + format.padding();
        QList<double> cuts{rowTop(table, 0) - outside};
        for (qsizetype g = 1; g < groups.size(); ++g)
            cuts << rowTop(table, groups[g]) - format.cellSpacing() / 2;
        cuts << rowsBottom(table, groups.last()) + outside;
        auto lastRow = [&](qsizetype g) { return g + 1 < groups.size() ? groups[g + 1] - 1 : table.rows() - 1; };

        // The header: the groups within the header rows, unless they are the whole table.
        qsizetype header = 0;
        while (header < groups.size() && lastRow(header) < format.headerRowCount())
            ++header;
        if (header == groups.size())
            header = 0;
        const bool breakBefore = format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
        for (qsizetype g = header; g < groups.size(); ++g) {
            // The first stretch holds the header rows themselves.
            const bool first = g == header;
            addRow(table, first ? cuts.first() : cuts[g], cuts[g + 1], first ? 0 : groups[g], lastRow(g), first && breakBefore,
                   first ? 0 : cuts.first(), first ? 0 : cuts[header]);
        }
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter)
            m_breakNext = true;
    }

    // A row taller than a page is cut between the lines of its cells instead.
    void addRow(const QTextTable& table, double top, double bottom, int firstRow, int lastRow, bool breakBefore, double headerTop, double headerBottom)
    {
        if (bottom - top <= m_pageHeight) {
            add({top, bottom, false, headerTop, headerBottom}, breakBefore);
            return;
        }
        QList<std::pair<double, double>> lines;
        const int from = table.cellAt(firstRow, 0).firstPosition();
        const int to = table.cellAt(lastRow, table.columns() - 1).lastPosition();
        for (QTextBlock block = table.document()->findBlock(from); block.isValid() && block.position() <= to; block = block.next())
            lines << linesOf(block);
        std::sort(lines.begin(), lines.end());
        // Lines that overlap (side by side in two cells) are one stretch.
        double start = top;
        double end = lines.isEmpty() ? bottom : lines.first().second;
        for (const auto& [lineTop, lineBottom] : std::as_const(lines)) {
            if (lineTop >= end) {
                add({start, lineTop, false, headerTop, headerBottom}, breakBefore);
                breakBefore = false;
                start = lineTop;
            }
            end = std::max(end, lineBottom);
        }
        add({start, bottom, false, headerTop, headerBottom}, breakBefore);
    }

    QAbstractTextDocumentLayout& m_layout;
    const double m_pageHeight;
    QList<Stretch> m_list;
    bool m_breakNext = false;
};

// Qt's PDF writer compresses each page through two buffers of 10 MB. glibc maps buffers that
// large afresh for each page and unmaps them after it, so every page paid again for fresh
// memory: about half the time a long report took to paint. Kept in the heap, the same memory
// serves page after page.
void keepLargeBuffersInHeap()
{
#ifdef __GLIBC__
    static const bool kept = mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024) && mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
    Q_UNUSED(kept);
#endif
}

} // namespace

ReportDocument::ReportDocument(const QString& html, const QPageLayout& paper, const QStringList& typedValues, std::stop_token stop)
{
    // Documents lay out at 96 pixels an inch; printing scales them to the device.
    m_paper = paper.fullRect(QPageLayout::Point).size() * (96.0 / 72.0);
    m_margins = paper.margins(QPageLayout::Point) * (96.0 / 72.0);
    setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    setDocumentMargin(0);
    QTextOption option = defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    setDefaultTextOption(option);
    // No page height: the text is laid out once, as one long page.
    setPageSize(QSizeF(m_paper.width(), -1));
    setHtml(withTableHeaders(html));
    throwIfStopped(stop);
    // Each paragraph keeps its shaped text once laid out: a table lays its cells out twice (to
    // find its columns' widths, then at those widths), and painting would shape them again.
    for (QTextBlock block = begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
    placeTypedValues(typedValues, stop);
    QTextFrameFormat frame = rootFrame()->frameFormat();
    frame.setLeftMargin(m_margins.left());
    frame.setRightMargin(m_margins.right());
    frame.setTopMargin(0);
    frame.setBottomMargin(0);
    rootFrame()->setFrameFormat(frame);

    // Each page takes the stretches that fit below its top, and the header of a table that
    // runs on; a stretch taller than a page is cut where the page ends.
    const double height = std::max(1.0, m_paper.height() - m_margins.top() - m_margins.bottom());
    m_pages << Page{};
    bool filled = false;   // the last page shows a stretch
    const Stretches stretches(*this, height);
    throwIfStopped(stop);
    for (const Stretch& stretch : stretches.list()) {
        for (;;) {
            const Page& page = m_pages.last();
            const bool fits = stretch.bottom - page.top <= height - (page.headerBottom - page.headerTop) + 0.01;
            if (filled && (stretch.breakBefore || !fits)) {
                const double header = stretch.headerBottom - stretch.headerTop;
                const bool repeat = header > 0 && header + stretch.bottom - stretch.top <= height;
                m_pages << Page{stretch.top, 0, repeat ? stretch.headerTop : 0, repeat ? stretch.headerBottom : 0};
                filled = false;
            } else if (!fits) {
                m_pages << Page{page.top + height - (page.headerBottom - page.headerTop)};
            } else {
                filled = true;
                break;
            }
        }
    }
    for (qsizetype i = 0; i + 1 < m_pages.size(); ++i)
        m_pages[i].bottom = m_pages[i + 1].top;
    m_pages.last().bottom = std::max(m_pages.last().top, documentLayout()->documentSize().height());
    m_painter.emplace(*this);
}

// The marked runs of text take the kinds in order. A marked value that the HTML does not show
// (inside a tag, say) is passed over by the alternation of the marks.
void ReportDocument::placeTypedValues(const QStringList& kinds, const std::stop_token& stop)
{
    int next = 0;
    for (QTextBlock block = begin(); block.isValid() && next < kinds.size(); block = block.next()) {
        throwIfStopped(stop);
        for (auto it = block.begin(); !it.atEnd() && next < kinds.size(); ++it) {
            const QString tip = it.fragment().charFormat().toolTip();
            if (!tip.startsWith(TypedValueTip))
                continue;
            const int mark = QStringView(tip).mid(TypedValueTip.size()).toInt();
            if (next % 2 != mark)
                ++next;
            if (next < kinds.size())
                m_typedValues.insert(it.fragment().position(), kinds[next++]);
        }
    }
}

int ReportDocument::pageOf(double y) const
{
    const auto after = std::upper_bound(m_pages.cbegin(), m_pages.cend(), y, [](double at, const Page& page) { return at < page.top; });
    return std::max(0, int(after - m_pages.cbegin()) - 1);
}

void ReportDocument::drawPage(QPainter& painter, int page) const
{
    if (page < 0 || page >= pages())
        return;
    const Page& slice = m_pages[page];
    const double header = slice.headerBottom - slice.headerTop;
    const double room = m_paper.height() - m_margins.top() - m_margins.bottom() - header;
    if (header > 0)
        drawSlice(painter, slice.headerTop, slice.headerBottom, m_margins.top());
    drawSlice(painter, slice.top, std::min(slice.bottom, slice.top + room), m_margins.top() + header);
}

void ReportDocument::drawSlice(QPainter& painter, double top, double bottom, double at) const
{
    painter.save();
    painter.translate(0, at - top);
    drawText(painter, QRectF(0, top, m_paper.width(), bottom - top));
    painter.restore();
}

void ReportDocument::printPages(QPagedPaintDevice& device, int first, int last) const
{
    last = last < 0 ? pages() - 1 : std::min(last, pages() - 1);
    keepLargeBuffersInHeap();
    QPainter painter(&device);
    painter.scale(device.logicalDpiX() / 96.0, device.logicalDpiY() / 96.0);
    for (int page = std::max(0, first); page <= last; ++page) {
        if (page > std::max(0, first))
            device.newPage();
        drawPage(painter, page);
    }
}

} // namespace cardio::report
