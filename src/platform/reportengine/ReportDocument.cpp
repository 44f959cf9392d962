#include "platform/reportengine/ReportDocument.h"
#include "platform/reportengine/CopiedRows.h"
#include "platform/reportengine/LongTable.h"
#include "platform/reportengine/ReportExport.h"
#include "platform/reportengine/ReportMemory.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <latch>
#include <limits>
#include <mutex>

namespace cardio::report {

namespace {

// A leading row of header cells becomes the table's header (<thead>).
QString withTableHeaders(QString html)
{
    static const QRegularExpression headerRow(QStringLiteral(R"((<table\b[^>]*>\s*)(<tr\b[^>]*>\s*<th\b.*?</tr>))"),
                                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return html.replace(headerRow, QStringLiteral("\\1<thead>\\2</thead>"));
}

// A template marks a paragraph whose lines stay on one page (a name and its title) as
// <p class="signature">; the style sheet gives it a block state of its own, which changes
// nothing of its text or its look.
constexpr int kKeptTogether = 1;
const QString kReportStyleSheet = QStringLiteral(".signature { -qt-user-state: %1; }").arg(kKeptTogether);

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

// Which of a long table's parts a document lays out: the first (the text above the table and
// its first rows), one in the middle (rows only) or the last (rows and the text below).
enum class Slice { Whole, First, Middle, Last };

// The stretches of a laid-out document in one walk down its paragraphs and tables. A part of a
// long table shows its own rows only: not the header rows it repeats, nor the next part's
// first row after them.
class Stretches {
public:
    Stretches(QTextDocument& document, double pageHeight, const QTextTable* cut = nullptr, Slice slice = Slice::Whole)
        : m_layout(*document.documentLayout()), m_pageHeight(pageHeight), m_cut(cut), m_slice(slice),
          m_shown(slice == Slice::Whole || slice == Slice::First)
    {
        addFrame(document.rootFrame());
    }
    const QList<Stretch>& list() const { return m_list; }
    // Where the cut table's first own row and the next part's first row start, and where its
    // slice ends between its last row and that row.
    double firstRowTop() const { return m_firstRowTop; }
    double nextRowTop() const { return m_nextRowTop; }
    double end() const { return m_end; }
    // The cut table's header rows, shown above its rows on a page that they run on to.
    double headerTop() const { return m_headerTop; }
    double headerBottom() const { return m_headerBottom; }
    // How many of the stretches run to the cut table's end: those after it are the text below.
    qsizetype cutTableEnd() const { return m_cutEnd; }

private:
    void addFrame(QTextFrame* frame)
    {
        for (auto it = frame->begin(); !it.atEnd() && !m_done; ++it) {
            if (QTextFrame* child = it.currentFrame()) {
                if (child == m_cut)
                    addCutTable(*m_cut);
                else if (!m_shown)
                    continue;
                else if (auto* table = qobject_cast<QTextTable*>(child))
                    addTable(*table);
                else
                    addFrame(child);
            } else if (m_shown) {
                addBlock(it.currentBlock());
            }
        }
    }

    void addCutTable(const QTextTable& table)
    {
        const bool first = m_slice == Slice::First || m_slice == Slice::Whole;
        const bool last = m_slice == Slice::Last || m_slice == Slice::Whole;
        addTable(table, !first, !last);
        m_cutEnd = m_list.size();
        m_shown = true;
        m_done = !last;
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

    // Each line of a paragraph is a stretch; a paragraph whose lines may not break apart (a
    // signature: a name and its title) is one.
    void addBlock(const QTextBlock& block)
    {
        const QTextBlockFormat format = block.blockFormat();
        QList<std::pair<double, double>> lines = linesOf(block);
        if (ReportDocument::keepsLinesTogether(block) && lines.size() > 1)
            lines = {{lines.first().first, lines.last().second}};
        bool first = true;
        for (const auto& [top, bottom] : std::as_const(lines)) {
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
    // A table that goes on from the part before starts at its first own row; one that goes on
    // in the part after ends before its last row, that part's first.
    void addTable(const QTextTable& table, bool continued = false, bool goesOn = false)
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
        const qsizetype end = goesOn ? groups.size() - 1 : groups.size();
        if (&table == m_cut && header > 0) {
            m_headerTop = cuts.first();
            m_headerBottom = cuts[header];
        }
        if (goesOn) {
            m_nextRowTop = rowTop(table, groups.last());
            m_end = cuts[end];
        }
        if (continued) {
            m_firstRowTop = rowTop(table, groups[header]);
            cuts[header] = m_firstRowTop - format.cellSpacing() / 2;
        }
        const bool breakBefore = !continued && (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
        for (qsizetype g = header; g < end; ++g) {
            // The first stretch holds the header rows themselves.
            const bool first = g == header && !continued;
            addRow(table, first ? cuts.first() : cuts[g], cuts[g + 1], first ? 0 : groups[g], lastRow(g), first && breakBefore,
                   first || continued ? 0 : cuts.first(), first || continued ? 0 : cuts[header]);
        }
        if (!goesOn && (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter))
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
    const QTextTable* const m_cut;
    const Slice m_slice;
    bool m_shown;         // the walk is in the text the document shows
    bool m_done = false;  // and past it
    QList<Stretch> m_list;
    bool m_breakNext = false;
    double m_firstRowTop = 0;
    double m_nextRowTop = 0;
    double m_end = 0;
    double m_headerTop = 0;
    double m_headerBottom = 0;
    qsizetype m_cutEnd = 0;
};

// Each paragraph keeps its shaped text once laid out: a table lays its cells out twice (to find
// its columns' widths, then at those widths), and painting would shape them again.
void keepShapedText(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
}

// The report's text is Latin: shaping it (kerning pairs, ligatures) changes no letter but took
// a third of the time a long report took to lay out. Scripts that need shaping are still shaped.
QFont reportFont()
{
    QFont font(QStringLiteral("DejaVu Sans"), 10);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// No page height: the text is laid out once, as one long page.
void setPaperWidth(QTextDocument& document, const QSizeF& paper) { document.setPageSize(QSizeF(paper.width(), -1)); }

// A report or a part of it set up to lay out as the report does: at 96 pixels an inch, the
// width of its paper, between its margins, lines wrapped at word boundaries only. Without
// `atPaperWidth` the text is given no width, and nothing lays it out until it gets one: a part
// of a long table is laid out once its columns' widths are known, not before for nothing, and
// keeps its shaped text from then on.
void prepare(QTextDocument& document, const QString& html, const QSizeF& paper, const QMarginsF& margins, bool atPaperWidth = true)
{
    document.setDefaultFont(reportFont());
    document.setDefaultStyleSheet(kReportStyleSheet);
    document.setDocumentMargin(0);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    if (atPaperWidth)
        setPaperWidth(document, paper);
    document.setHtml(html);
    if (atPaperWidth)
        keepShapedText(document);
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setLeftMargin(margins.left());
    frame.setRightMargin(margins.right());
    frame.setTopMargin(0);
    frame.setBottomMargin(0);
    document.rootFrame()->setFrameFormat(frame);
}

// The table a part lays out of a long table: the last top-level one of the first part, the
// first of any other.
QTextTable* cutTable(const QTextDocument& part, bool first)
{
    const QList<QTextFrame*> frames = part.rootFrame()->childFrames();
    if (frames.isEmpty())
        return nullptr;
    return qobject_cast<QTextTable*>(first ? frames.last() : frames.first());
}

// The room a cell's left and right paddings take beside its text.
double sidePaddings(const QTextTableCell& cell, const QTextTableFormat& table)
{
    const QTextTableCellFormat format = cell.format().toTableCellFormat();
    return cellPadding(format, QTextFormat::TableCellLeftPadding, table.cellPadding())
           + cellPadding(format, QTextFormat::TableCellRightPadding, table.cellPadding());
}

// The cells of a column that need the most room: the widest and the next widest, and where.
struct Widest {
    double width = -1;
    int row = -1;
    double nextWidth = -1;
    int nextRow = -1;
    void take(double w, int r)
    {
        if (w > width) {
            nextWidth = width;
            nextRow = row;
            width = w;
            row = r;
        } else if (w > nextWidth && w < width) {
            nextWidth = w;
            nextRow = r;
        }
    }
    void take(const Widest& other)
    {
        take(other.width, other.row);
        take(other.nextWidth, other.nextRow);
    }
};

// The rows of a table whose cells need the most room, column by column: the widest word and
// the longest line of each column, with the next widest of each, measured as the layout
// measures a column before it sets its width; and every row with a cell across columns. Each
// paragraph is measured by a layout of its own, which goes once measured: the document keeps
// nothing of it. The rows from `from` on are measured, counted from `number`.
struct WidestRows {
    QList<Widest> words;
    QList<Widest> lines;
    QList<int> spanning;

    void measure(const QTextTable& table, int from, int number)
    {
        const int firstRow = number - from;
        const QTextTableFormat format = table.format();
        words.resize(table.columns());
        lines.resize(table.columns());
        forEachCell(table, [&](int r, int c, int span, const QTextTableCell& cell, const QList<QTextBlock>& blocks) {
            if (span > 1)
                spanning << firstRow + r;
            const double pads = sidePaddings(cell, format);
            double word = 0;
            double line = 0;
            for (const QTextBlock& block : blocks) {
                QTextLayout text(block);
                QTextOption option = text.textOption();
                option.setWrapMode(QTextOption::WordWrap);
                text.setTextOption(option);
                text.beginLayout();
                for (QTextLine each = text.createLine(); each.isValid(); each = text.createLine())
                    each.setLineWidth(1e6);
                text.endLayout();
                const double margins = sideMargins(block);
                word = std::max(word, text.minimumWidth() + margins);
                line = std::max(line, text.maximumWidth() + margins);
            }
            words[c].take(word + pads, firstRow + r);
            lines[c].take(line + pads, firstRow + r);
            return true;
        }, from);
    }

    void take(const WidestRows& other)
    {
        words.resize(std::max(words.size(), other.words.size()));
        lines.resize(std::max(lines.size(), other.lines.size()));
        for (qsizetype c = 0; c < other.words.size(); ++c) {
            words[c].take(other.words[c]);
            lines[c].take(other.lines[c]);
        }
        spanning << other.spanning;
    }

    QList<int> rows() const
    {
        QList<int> all = spanning;
        for (const QList<Widest>* widest : {&words, &lines})
            for (const Widest& column : *widest)
                all << column.row << column.nextRow;
        all.removeAll(-1);
        return all;
    }
};

// The widths of a laid-out table's columns, paddings included, from the lines of a cell of
// each that no other shares; none when a column has no such cell.
QList<double> columnWidths(const QTextTable& table)
{
    const QTextTableFormat format = table.format();
    QList<double> widths(table.columns(), -1);
    forEachCell(table, [&](int, int c, int span, const QTextTableCell& cell, const QList<QTextBlock>& blocks) {
        if (span != 1 || widths[c] >= 0 || blocks.isEmpty() || blocks.first().layout()->lineCount() == 0)
            return true;
        const QTextBlock& block = blocks.first();
        widths[c] = block.layout()->lineAt(0).width() + sideMargins(block) + sidePaddings(cell, format);
        return true;
    });
    if (std::any_of(widths.cbegin(), widths.cend(), [](double w) { return w < 0; }))
        return {};
    return widths;
}

// The first failure of work done on several threads, handed on to the thread that waits for it.
// Work given after it is not begun: what it would make is given up.
class FirstFailure {
public:
    template<typename Work>
    void run(Work work) noexcept
    {
        if (m_failed)
            return;
        try {
            work();
        } catch (...) {
            const std::lock_guard lock(m_mutex);
            if (!m_failure)
                m_failure = std::current_exception();
            m_failed = true;
        }
    }
    void rethrow() const
    {
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

private:
    std::mutex m_mutex;
    std::exception_ptr m_failure;
    std::atomic<bool> m_failed = false;
};

// A long table's rows are laid out in parts of about this many rows, as many side by side as
// the machine runs, the others taking turns. A longer part takes longer a row (its text's
// lookups grow with it, and it no longer stays in the processor's caches), and the parts laid out
// side by side hold the more memory.
constexpr qsizetype rowsPerPart = 1000;

int partCount(qsizetype rows) { return int(rows / rowsPerPart); }
// As many as the machine runs side by side.
int threadsFor(int parts) { return std::min(parts, std::max(QThread::idealThreadCount(), 1)); }

// What a stage of a long table's layout takes at its most (MemoryClaim), with room to spare: a
// part imported or laid out, about 9 bytes a character of its HTML; the report's table made
// again of the parts' rows, about 250 bytes a cell (the daily report at 100,000 rows).
constexpr qint64 kBytesPerHtmlCharacter = 16;
constexpr qint64 kBytesPerCopiedCell = 320;

// What a text takes at its most while Qt imports its HTML at the paper's width and lays it out
// whole (MemoryClaim), with room to spare: it follows the HTML's tags (the parser's node of each
// element and of its text beside the text made of them, then the text and its layout), about 550
// bytes a tag (540 for the listing at 2,000, 10,000 and 20,000 rows, 555 for the daily report at
// about 5,000 and 10,000 rows).
constexpr qint64 kBytesPerWholeHtmlTag = 640;
qint64 wholeLayoutBytes(QStringView html) { return html.count(QLatin1Char('<')) * kBytesPerWholeHtmlTag; }

} // namespace

// A stretch of the report's text laid out in a document: the report itself, or a part of a
// long table. The part shows its text from `from` to `to` down the report, `offset` below its
// own top; its positions are the report's less `shift`, from `firstPosition` to before `end`.
struct ReportDocument::Part {
    QTextDocument* document = nullptr;
    double offset = 0;
    double from = -std::numeric_limits<double>::infinity();
    double to = std::numeric_limits<double>::infinity();
    int firstPosition = 0;
    int endPosition = std::numeric_limits<int>::max();
    int shift = 0;
    QList<Stretch> stretches;   // down the report
    std::optional<TablePainter> painter;
};

ReportDocument::ReportDocument(QString html, const QPageLayout& paper, const QStringList& typedValues, std::stop_token stop, int parts,
                               qsizetype rowsKeptMeasured, const MemoryBudget* budget)
    : m_madeOn(QThread::currentThread()), m_budget(budget)
{
    // Documents lay out at 96 pixels an inch; printing scales them to the device.
    m_paper = paper.fullRect(QPageLayout::Point).size() * (96.0 / 72.0);
    m_margins = paper.margins(QPageLayout::Point) * (96.0 / 72.0);
    QString text = withTableHeaders(std::move(html));
    const double height = std::max(1.0, m_paper.height() - m_margins.top() - m_margins.bottom());
    try {
        if (parts == 1 || !layOutLongTable(text, height, {parts, rowsKeptMeasured}, stop)) {
            const MemoryClaim claim(wholeLayoutBytes(text), m_budget);
            prepare(*this, text, m_paper, m_margins);
            throwIfStopped(stop);
            layOutWhole(height);
        }
        throwIfStopped(stop);
        placeTypedValues(typedValues, stop);
        cutPages(height);
        // The pages are cut: what no page break may cut is no longer needed.
        for (const auto& part : m_parts)
            part->stretches = {};
        giveBackFreedMemory();
        m_budget = nullptr;   // its layout is done
    } catch (...) {
        releaseParts();
        throw;
    }
}

ReportDocument::~ReportDocument() { releaseParts(); }

MemoryNeed ReportDocument::memoryNeed(qint64 rows, qint64 cells, qsizetype tableRows)
{
    // Measured by the report benchmark and the tests' reports, of 4 and of 8 columns, on 2 cores
    // and on 15, at 10,000, 100,000 and 400,000 rows. Resident: what the program takes at its
    // most while the viewer lays the report out, beyond what it held once the rows were read,
    // with the estimate at most a third above it. A row's layout data, HTML and copy for the
    // report's own text take about 200 bytes and 240 a cell; the rows of the parts kept measured
    // take about as much again, and those of the parts under way side by side three and a half
    // times as much; each thread a little of its own. Address space: the least limit (`ulimit -v`)
    // above which the layout ends whole on all its threads, its stages' claims (MemoryClaim)
    // included, measured for the tests' listing on 1, 2 and 5 cores and on 10 and 15 threads (as
    // on 15 cores): 115-117, 195-197, 419-426 and 790-804 MB at 10,000 rows, 421-432, 571-590,
    // 693-707 and 1,458-1,482 MB at 100,000. It is the same resident memory, each thread's stack
    // and its heap, reserved whole a step (kThreadHeap) at a time as the parts it keeps fill it
    // (three steps on one core at 100,000 rows, one from five cores up), and about 550 bytes a row
    // that the allocator reserves besides; the estimate lies at most a third above it on each
    // (142, 222, 461 and 861 MB; 536, 616, 728 and 1,527). Below that limit the layout may still
    // end whole on the fewer threads that start, but not under every limit: all of them count.
    constexpr double kBytesPerRow = 200;
    constexpr double kBytesPerCell = 240;
    constexpr double kKeptMeasured = 1.2;
    constexpr double kSideBySide = 3.5;
    constexpr qint64 kPerThread = 4 * 1024 * 1024;
    constexpr qint64 kReservedPerRow = 550;
    if (rows <= 0)
        return {};
    const int parts = partCount(tableRows);
    const int threads = parts < 2 ? 0 : threadsFor(parts);
    // A table laid out whole is all under way at once.
    const qint64 keptMeasured = threads == 0 ? 0 : std::min<qint64>(tableRows, kRowsKeptMeasured);
    const qint64 sideBySide = threads == 0 ? tableRows : std::min<qint64>(tableRows, qint64(threads) * rowsPerPart);
    const double perRow = (double(rows) * kBytesPerRow + double(cells) * kBytesPerCell) / double(rows);
    const qint64 resident = qint64(perRow * (double(rows) + kKeptMeasured * double(keptMeasured) + kSideBySide * double(sideBySide)))
                            + threads * kPerThread;
    // The memory the stages' claims keep free beside them is needed too, or a claim would refuse
    // a layout that the weighing admitted.
    if (threads == 0)
        return {resident + kMemoryReserve, resident + kMemoryReserve};
    // Each part thread's heap holds its share of the parts kept measured and its part under way.
    const double heldByThread = perRow * (kKeptMeasured * double(keptMeasured) / threads + kSideBySide * double(rowsPerPart)) + kPerThread;
    const qint64 heaps = qint64(std::ceil(heldByThread / double(kThreadHeap)));
    const qint64 threadsAddressSpace = threads * (threadAddressSpace() + (heaps - 1) * kThreadHeap);
    return {resident + kMemoryReserve, resident + threadsAddressSpace + rows * kReservedPerRow + kMemoryReserve};
}

bool ReportDocument::keepsLinesTogether(const QTextBlock& block) { return block.userState() == kKeptTogether; }

void ReportDocument::releaseParts()
{
    for (const auto& part : m_parts)
        if (part->document != this)
            delete part->document;
    m_parts.clear();
}

void ReportDocument::layOutWhole(double pageHeight)
{
    auto whole = std::make_unique<Part>();
    whole->document = this;
    whole->stretches = Stretches(*this, pageHeight).list();
    whole->painter.emplace(*this);
    m_height = documentLayout()->documentSize().height();
    m_parts.push_back(std::move(whole));
}

// Each part is imported and measured on a layout thread, its cells only, then laid out once at
// the widths of the whole table's columns, which a table of the widest rows of every part gives;
// the thread that measures last finds them. Each thread takes every so many parts in turn and
// does all that is done with them, down to freeing what it made of them. The parts that start
// past the rows kept measured let their documents go once measured and import them again
// when they are laid out. A part in the middle of the table then keeps only the glyphs of its
// rows, so that a long report holds little more than its text; the parts at either end keep
// their documents, which show the text around the table and its columns as laid out.
// Meanwhile the report takes its text on this thread, from the rows every part copied: the
// parts that keep their documents are all imported before any is measured, so that it starts
// as soon as it can.
bool ReportDocument::layOutLongTable(QString& html, double pageHeight, Split split, const std::stop_token& stop)
{
    std::optional<LongTable> table = findLongTable(html, split.parts > 1 ? split.parts : 2 * rowsPerPart);
    if (!table)
        return false;
    const qsizetype rowCount = table->rows.size();
    // Should the parts' columns not be measured, the report's text is laid out whole.
    const qint64 layoutBytesWhole = wholeLayoutBytes(html);
    const int count = split.parts > 1 ? split.parts : partCount(rowCount);
    if (count < 2)
        return false;
    QList<qsizetype> starts;
    for (int p = 0; p <= count; ++p)
        starts << rowCount * p / count;
    // The memory a part's stages claim goes with the length of its rows' HTML.
    QList<qint64> partBytes;
    for (int p = 0; p < count; ++p) {
        qint64 characters = table->open.size() + table->header.size();
        for (qsizetype r = starts[p]; r <= std::min(starts[p + 1], rowCount - 1); ++r)
            characters += table->rows[r].size();
        partBytes << characters * kBytesPerHtmlCharacter;
    }
    // The parts that keep the documents they were measured in.
    const int kept = int(std::lower_bound(starts.cbegin(), starts.cend() - 1, split.rowsKeptMeasured) - starts.cbegin());

    // What the threads and this one share while the parts are laid out.
    struct Shared {
        std::vector<std::unique_ptr<QTextDocument>> documents;
        std::vector<std::optional<CopiedRows>> copies;   // each part's own rows, for the report's text
        int tableIndex = -1;                             // the table's among the report's top-level frames
        std::vector<WidestRows> widest;
        std::vector<int> columns;
        std::vector<std::unique_ptr<Stretches>> stretches;
        std::vector<std::unique_ptr<Part>> parts;
        QList<QTextLength> widths;   // none: the parts are given up
        FirstFailure failure;
        int threads = 0;   // that started, known once they all did
        std::atomic<int> measuring;
        std::atomic<int> forgotten = 0;   // parts laid out and let go
        std::atomic<int> htmlReaders = 2;   // the report's own text and the columns' sizing
        std::latch started{1};
        std::latch copied;
        std::latch sized{1};
        std::latch htmlRead{1};   // the report's own text needs the table's HTML no more
        std::optional<std::latch> done;
        explicit Shared(int count)
            : documents(count), copies(count), widest(count), columns(count, -1), stretches(count), parts(count), copied(count)
        {
        }
    };
    // Each thread holds it as long as it may touch it.
    const auto shared = std::make_shared<Shared>(count);
    // Called under a claim of the part's bytes, which covers the copy of its rows too.
    auto importPart = [&](int p) {
        const QString partHtml = table->partHtml(starts[p], starts[p + 1]);
        auto document = std::make_unique<QTextDocument>();
        prepare(*document, partHtml, m_paper, m_margins, false);
        return document;
    };
    auto import = [&](int p) {
        throwIfStopped(stop);
        const MemoryClaim claim(partBytes[p], m_budget);
        auto document = importPart(p);
        if (const QTextTable* cut = cutTable(*document, p == 0)) {
            // The first row of all is in the report's text already.
            const int first = table->headerRows + (p == 0 ? 1 : 0);
            shared->copies[p] = CopiedRows::take(*cut, first, table->headerRows + int(starts[p + 1] - starts[p]));
            if (p == 0)
                shared->tableIndex = int(document->rootFrame()->childFrames().size()) - 1;
        }
        shared->documents[p] = std::move(document);
    };
    auto measure = [&](int p) {
        throwIfStopped(stop);
        const QTextTable* cut = shared->documents[p] ? cutTable(*shared->documents[p], p == 0) : nullptr;
        if (!cut)
            return;
        shared->columns[p] = cut->columns();
        shared->widest[p].measure(*cut, table->headerRows, int(starts[p]));
        if (p >= kept)
            shared->documents[p].reset();
    };
    // The whole table's columns: those of a table of the rows that need the most room.
    auto sizeColumns = [&] {
        throwIfStopped(stop);
        WidestRows widest;
        for (const WidestRows& part : shared->widest)
            widest.take(part);
        QList<qsizetype> sizingRows;
        for (int row : widest.rows())
            if (row < rowCount)
                sizingRows << row;
        std::sort(sizingRows.begin(), sizingRows.end());
        sizingRows.erase(std::unique(sizingRows.begin(), sizingRows.end()), sizingRows.end());
        const QString sizingHtml = table->tableHtml(sizingRows);
        const MemoryClaim claim(sizingHtml.size() * kBytesPerHtmlCharacter, m_budget);
        QTextDocument sizing;
        prepare(sizing, sizingHtml, m_paper, m_margins);
        sizing.documentLayout()->documentSize();
        const QTextTable* sized = cutTable(sizing, false);
        const QList<double> widths = sized ? columnWidths(*sized) : QList<double>();
        if (std::all_of(shared->columns.cbegin(), shared->columns.cend(), [&](int c) { return c == widths.size(); }))
            for (double width : widths)
                shared->widths << QTextLength(QTextLength::FixedLength, width);
    };
    // Where no part imports its rows again, their HTML goes at once when the report's own text
    // and the columns' sizing need it no more, whichever is later, and no thread waits for it.
    const bool importedAgain = kept < count;
    auto htmlNoLongerRead = [&] {
        if (!importedAgain && --shared->htmlReaders == 0)
            table->rows = {};
    };
    // Otherwise a part laid out lets go of the HTML of its rows but the first, which the part
    // before it shows last, once the report's own text needs none of it. What the parts free goes
    // back to the system as they go, a round of the threads at a time: each thread frees into a
    // heap of its own, which the report's text, growing meanwhile, could not take from.
    QString* const rowHtml = table->rows.data();
    auto forgetRows = [&](int p) {
        if (!importedAgain)
            return;
        shared->htmlRead.wait();
        for (qsizetype row = starts[p] + 1; row < starts[p + 1]; ++row)
            rowHtml[row] = QString();
        if (shared->forgotten.fetch_add(1) % shared->threads == shared->threads - 1)
            giveBackFreedMemory();
    };
    QThread* owner = QThread::currentThread();
    auto layOutPart = [&](int p) {
        throwIfStopped(stop);
        if (shared->widths.isEmpty() || shared->columns[p] < 0)
            return;
        const MemoryClaim claim(partBytes[p], m_budget);
        if (!shared->documents[p]) {
            const MemoryClaim imported(partBytes[p], m_budget);
            shared->documents[p] = importPart(p);
        }
        QTextDocument& document = *shared->documents[p];
        keepShapedText(document);
        QTextTable* cut = cutTable(document, p == 0);
        QTextTableFormat format = cut->format();
        format.setColumnWidthConstraints(shared->widths);
        cut->setFormat(format);
        setPaperWidth(document, m_paper);
        const Slice slice = p == 0 ? Slice::First : p + 1 == count ? Slice::Last : Slice::Middle;
        shared->stretches[p] = std::make_unique<Stretches>(document, pageHeight, cut, slice);
        auto part = std::make_unique<Part>();
        part->document = &document;
        part->painter.emplace(document);
        part->firstPosition = p == 0 ? 0 : cut->cellAt(table->headerRows, 0).firstPosition();
        part->endPosition = p + 1 == count ? std::numeric_limits<int>::max() : cut->cellAt(cut->rows() - 1, 0).firstPosition();
        if (slice == Slice::Middle && part->painter->keepGlyphsOnly()) {
            part->document = nullptr;
            shared->documents[p].reset();
        } else {
            // The layout's own timers run out here, before the part moves on.
            QCoreApplication::processEvents();
            document.moveToThread(owner);
        }
        shared->parts[p] = std::move(part);
    };
    // Each thread takes every so many parts in turn, once every thread that could start did.
    auto work = [&, shared](int t) {
        shared->started.wait();
        const int threads = shared->threads;
        for (int p = t; p < count; p += threads) {
            shared->failure.run([&] { import(p); });
            shared->copied.count_down();
            if (p >= kept)
                shared->failure.run([&] { measure(p); });
        }
        for (int p = t; p < kept; p += threads)
            shared->failure.run([&] { measure(p); });
        // The thread that measured last sizes the columns, while the report takes its text.
        if (--shared->measuring == 0) {
            shared->failure.run(sizeColumns);
            shared->sized.count_down();
            htmlNoLongerRead();
        }
        shared->sized.wait();
        for (int p = t; p < count; p += threads) {
            shared->failure.run([&] { layOutPart(p); });
            if (!shared->parts[p])
                shared->documents[p].reset();
            forgetRows(p);
        }
        shared->done->count_down();
    };
    // As many threads as the machine runs side by side, or as many as the system starts.
    const int wanted = threadsFor(count);
    int threads = 0;
    try {
        while (threads < wanted && LayoutThreads::run([work, t = threads] { work(t); }))
            ++threads;
    } catch (const std::bad_alloc&) {
        // No memory for the next one's work: the table is laid out on those that started.
    }
    // Without a thread of its own, the table is laid out whole here.
    if (threads == 0)
        return false;
    shared->threads = threads;
    shared->measuring = threads;
    shared->done.emplace(threads);
    shared->started.count_down();
    // The table holds the text in its pieces from now on.
    html = QString();
    // The report's own text: its HTML with the table's first row only, then the other rows as
    // the parts took them, which costs a fraction of importing their HTML again.
    bool htmlRead = false;
    shared->failure.run([&] {
        {
            const QString firstRow = table->firstRowHtml();
            const MemoryClaim claim(wholeLayoutBytes(firstRow), m_budget);
            prepare(*this, firstRow, m_paper, m_margins);
        }
        shared->copied.wait();
        throwIfStopped(stop);
        std::optional<std::vector<CopiedRows>> rows = rowsFromParts(shared->copies, shared->tableIndex, table->headerRows + int(rowCount));
        if (!rows) {
            const QString whole = table->partHtml(0, rowCount);
            const MemoryClaim claim(wholeLayoutBytes(whole), m_budget);
            prepare(*this, whole, m_paper, m_margins);
        }
        shared->htmlRead.count_down();
        htmlRead = true;
        htmlNoLongerRead();
        if (rows)
            takeRows(std::move(*rows), shared->tableIndex, stop);
    });
    if (!htmlRead) {
        shared->htmlRead.count_down();
        htmlNoLongerRead();
    }
    shared->done->wait();
    for (auto& document : shared->documents)
        if (document)
            document.release()->setParent(this);
    shared->failure.rethrow();
    throwIfStopped(stop);
    if (shared->widths.isEmpty()) {
        // Columns that cannot be measured so: the report is laid out whole.
        const MemoryClaim claim(layoutBytesWhole, m_budget);
        keepShapedText(*this);
        layOutWhole(pageHeight);
        return true;
    }

    // Each part goes where the part before it shows its next row; its positions go on from
    // where that part's end.
    const double headerTop = shared->stretches.front()->headerTop();
    const double headerBottom = shared->stretches.front()->headerBottom();
    for (int p = 0; p < count; ++p) {
        Part& part = *shared->parts[p];
        const Stretches& own = *shared->stretches[p];
        if (p > 0) {
            const Part& before = *m_parts.back();
            part.offset = before.offset + shared->stretches[p - 1]->nextRowTop() - own.firstRowTop();
            part.from = before.to;
            part.shift = before.endPosition + before.shift - part.firstPosition;
        }
        if (p + 1 < count)
            part.to = part.offset + own.end();
        for (qsizetype s = 0; s < own.list().size(); ++s) {
            Stretch stretch = own.list()[s];
            stretch.top += part.offset;
            stretch.bottom += part.offset;
            // The table's own rows run on under its header; the text below keeps its own.
            if (p > 0 && s < own.cutTableEnd()) {
                stretch.headerTop = headerTop;
                stretch.headerBottom = headerBottom;
            } else if (stretch.headerBottom > stretch.headerTop) {
                stretch.headerTop += part.offset;
                stretch.headerBottom += part.offset;
            }
            part.stretches << stretch;
        }
        if (p + 1 == count)
            m_height = part.offset + part.document->documentLayout()->documentSize().height();
        m_parts.push_back(std::move(shared->parts[p]));
        if (p > 0)
            shared->stretches[p - 1].reset();
    }
    return true;
}

// The rows of the table at `tableIndex` of the report's text for it to be made again: its header
// and first row as imported, then the rows taken from the parts, which are left without them.
// None, the parts' rows left as they are, unless every part gave rows of the table's columns and
// they come to `rows` in all.
std::optional<std::vector<CopiedRows>> ReportDocument::rowsFromParts(std::vector<std::optional<CopiedRows>>& copies, int tableIndex, int rows)
{
    auto* table = qobject_cast<QTextTable*>(rootFrame()->childFrames().value(tableIndex));
    if (!table || std::any_of(copies.cbegin(), copies.cend(), [&](const auto& copy) { return !copy || copy->columns() != table->columns(); }))
        return std::nullopt;
    std::optional<CopiedRows> imported = CopiedRows::take(*table, 0, table->rows());
    if (!imported)
        return std::nullopt;
    int count = imported->rows();
    for (const auto& copy : copies)
        count += copy->rows();
    if (count != rows)
        return std::nullopt;
    std::vector<CopiedRows> all;
    all.push_back(std::move(*imported));
    for (auto& copy : copies)
        all.push_back(*std::exchange(copy, std::nullopt));
    return all;
}

// The table at `tableIndex` made again of the rows given, which go as it takes them.
void ReportDocument::takeRows(std::vector<CopiedRows> rows, int tableIndex, const std::stop_token& stop)
{
    auto* table = qobject_cast<QTextTable*>(rootFrame()->childFrames().value(tableIndex));
    qint64 bytes = 0;
    for (const CopiedRows& copied : rows)
        bytes += copied.cells() * kBytesPerCopiedCell + copied.characters() * qint64(sizeof(QChar));
    const MemoryClaim claim(bytes, m_budget);
    // As an import leaves it: nothing to undo.
    setUndoRedoEnabled(false);
    QTextTable* made = CopiedRows::replace(*table, std::move(rows), stop);
    if (!made)
        throw LayoutStopped();
    setUndoRedoEnabled(true);
    // The table finds its cells through a grid that its first look-up makes: made here, it is
    // not made by the window's first look, which a long table's export held for a third of a second.
    made->cellAt(0, 0);
}

// Each page takes the stretches that fit below its top, and the header of a table that runs
// on; a stretch taller than a page is cut where the page ends.
void ReportDocument::cutPages(double height)
{
    m_pages << Page{};
    bool filled = false;   // the last page shows a stretch
    for (const auto& part : m_parts) {
        for (const Stretch& stretch : std::as_const(part->stretches)) {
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
    }
    for (qsizetype i = 0; i + 1 < m_pages.size(); ++i)
        m_pages[i].bottom = m_pages[i + 1].top;
    m_pages.last().bottom = std::max(m_pages.last().top, m_height);
}

const ReportDocument::Part* ReportDocument::partOf(int position) const
{
    // Compared in the part's own positions: the last part's end is the largest int.
    for (const auto& part : m_parts)
        if (const int own = position - part->shift; own >= part->firstPosition && own < part->endPosition)
            return part.get();
    return m_parts.back().get();
}

double ReportDocument::topOf(const QTextBlock& block) const
{
    const Part& part = *partOf(block.position());
    if (!part.document) {
        const std::optional<double> top = part.painter->paragraphTop(block.position() - part.shift);
        return top ? *top + part.offset : part.from;
    }
    const QTextBlock own = part.document == this ? block : part.document->findBlock(block.position() - part.shift);
    return part.document->documentLayout()->blockBoundingRect(own).top() + part.offset;
}

QTextTable* ReportDocument::laidOut(QTextTable* table) const
{
    if (m_parts.size() < 2 || table->parentFrame() != rootFrame())
        return table;
    const QList<QTextFrame*> frames = rootFrame()->childFrames();
    const QList<QTextFrame*> first = m_parts.front()->document->rootFrame()->childFrames();
    const QList<QTextFrame*> last = m_parts.back()->document->rootFrame()->childFrames();
    const qsizetype index = frames.indexOf(table);
    const qsizetype cut = first.size() - 1;
    QTextFrame* twin = index < 0 ? nullptr : index <= cut ? first.value(index) : last.value(index - cut);
    auto* laid = qobject_cast<QTextTable*>(twin);
    return laid ? laid : table;
}

void ReportDocument::drawText(QPainter& painter, const QRectF& clip) const
{
    for (const auto& part : m_parts) {
        const double top = std::max(clip.top(), part->from);
        const double bottom = std::min(clip.bottom(), part->to);
        if (bottom <= top)
            continue;
        painter.save();
        painter.translate(0, part->offset);
        part->painter->draw(painter, QRectF(clip.left(), top - part->offset, clip.width(), bottom - top));
        painter.restore();
    }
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

bool ReportDocument::printPages(QPagedPaintDevice& device, int first, int last, const PagePrinted& afterEachPage) const
{
    return paintPages(device, first, last, afterEachPage, Output::Print);
}

bool ReportDocument::paintPages(QPagedPaintDevice& device, int first, int last, const PagePrinted& afterEachPage, Output output) const
{
    first = std::max(0, first);
    last = last < 0 ? pages() - 1 : std::min(last, pages() - 1);
    // A print to a file holds its pages in memory until the file is whole, and writes it on a
    // thread of its own; an export writes its pages as they are painted.
    weighOutput(output, output == Output::Print ? outputNeed(last - first + 1, 1) : outputNeed(0, 0));
    // Qt's PDF writer compresses each page through two buffers of 10 MB, which would otherwise be
    // given back and taken afresh for each page: about half the time a long report took to paint.
    const FreedMemoryKept buffers;
    QPainter painter(&device);
    painter.scale(device.logicalDpiX() / 96.0, device.logicalDpiY() / 96.0);
    for (int page = first; page <= last; ++page) {
        if (page > first)
            device.newPage();
        stopIfOutOfMemory(output);
        drawPage(painter, page);
        if (afterEachPage && !afterEachPage(page - first + 1, last - first + 1))
            return false;
    }
    return true;
}

void release(std::unique_ptr<ReportDocument> document)
{
    QThread* madeOn = document ? document->madeOn() : nullptr;
    LayoutThreads::release(std::move(document), madeOn);
}

} // namespace cardio::report
