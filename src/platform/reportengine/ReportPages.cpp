#include "platform/reportengine/ReportPages.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <cmath>

namespace cardio::report {

namespace {

// A page so tall that a table of any length lies on it whole.
constexpr double unpagedHeight = 1e7;

// Where the lines of a table row lie on the document's pages.
struct RowSpan {
    double top = 0;      // the top of its first line
    double bottom = 0;   // the bottom of its last line
    double nextTop = 0;  // the top of its first line on a later page than its first; 0 when none
    bool found = false;
};

RowSpan rowSpan(const QTextTable& table, int row, QAbstractTextDocumentLayout& layout, double pageHeight)
{
    RowSpan span;
    QList<std::pair<double, double>> lines;   // top and bottom of each line
    for (int c = 0; c < table.columns(); ++c) {
        const QTextTableCell cell = table.cellAt(row, c);
        if (cell.row() != row || cell.column() != c)
            continue;
        for (auto it = cell.begin(); !it.atEnd(); ++it) {
            const QTextBlock block = it.currentBlock();
            if (!block.isValid() || !block.layout())
                continue;
            const double blockTop = layout.blockBoundingRect(block).top();
            for (int i = 0; i < block.layout()->lineCount(); ++i) {
                const QTextLine line = block.layout()->lineAt(i);
                lines.append({blockTop + line.y(), blockTop + line.y() + line.height()});
            }
        }
    }
    for (const auto& [top, bottom] : std::as_const(lines)) {
        span.top = span.found ? std::min(span.top, top) : top;
        span.bottom = span.found ? std::max(span.bottom, bottom) : bottom;
        span.found = true;
    }
    const int firstPage = int(span.top / pageHeight);
    for (const auto& [top, bottom] : std::as_const(lines))
        if (int(top / pageHeight) > firstPage && (span.nextTop == 0 || top < span.nextTop))
            span.nextTop = top;
    return span;
}

// A table's rows as laid out, and the pages they fall on.
class LaidRows {
public:
    LaidRows(const QTextTable& table, QTextDocument& document, int first)
        : m_pageHeight(document.pageSize().height())
    {
        QAbstractTextDocumentLayout& layout = *document.documentLayout();
        for (int r = first; r < table.rows(); ++r)
            m_spans.push_back(rowSpan(table, r, layout, m_pageHeight));
    }
    const RowSpan& at(int index) const { return m_spans[size_t(index)]; }
    int size() const { return int(m_spans.size()); }
    int page(double y) const { return int(y / m_pageHeight); }
    // A row that starts on one page and ends on a later one.
    bool crosses(int index) const
    {
        const RowSpan& s = at(index);
        return s.found && page(s.top) != page(s.bottom - 0.01);
    }
    int firstCrossing(int from) const
    {
        for (int i = from; i < size(); ++i)
            if (crosses(i))
                return i;
        return -1;
    }
    // The lowest a whole row ends within its page: a row that ends no lower fits.
    double lowestFit() const
    {
        double lowest = 0;
        for (int i = 0; i < size(); ++i)
            if (at(i).found && !crosses(i))
                lowest = std::max(lowest, at(i).bottom - page(at(i).top) * m_pageHeight);
        return lowest;
    }
    // Where, within its page, the text of the first row on a following page begins: the lines
    // that a crossing row ran over to the next page start there.
    double pageTop(int crossing) const { return at(crossing).nextTop - page(at(crossing).nextTop) * m_pageHeight; }

private:
    double m_pageHeight;
    std::vector<RowSpan> m_spans;
};

// Rows lengthened at their foot, each by an extra height over its own bottom padding.
class RowPaddings {
public:
    explicit RowPaddings(QTextTable& table) : m_table(table) {}

    // Lengthens the cells of a row at their foot by an extra height over their own padding.
    void lengthen(int row, double extra)
    {
        for (int c = 0; c < m_table.columns(); ++c) {
            QTextTableCell cell = m_table.cellAt(row, c);
            if (cell.row() != row || cell.column() != c)
                continue;
            QTextTableCellFormat format = cell.format().toTableCellFormat();
            format.setBottomPadding(original(row, c, format) + extra);
            cell.setFormat(format);
        }
        m_extra.insert(row, extra);
    }
    void lengthenMore(int row, double extra) { lengthen(row, m_extra.value(row) + extra); }
    // Gives the rows from a row on their own paddings back.
    void restoreFrom(int row)
    {
        for (const int r : m_extra.keys())
            if (r >= row && m_extra.value(r) != 0)
                lengthen(r, 0);
    }

private:
    double original(int row, int column, const QTextTableCellFormat& format)
    {
        const qint64 key = qint64(row) * m_table.columns() + column;
        const auto it = m_original.constFind(key);
        if (it != m_original.cend())
            return *it;
        const double padding = format.hasProperty(QTextFormat::TableCellBottomPadding) ? format.bottomPadding() : m_table.format().cellPadding();
        m_original.insert(key, padding);
        return padding;
    }

    QTextTable& m_table;
    QHash<qint64, double> m_original;
    QHash<int, double> m_extra;
};

// A row that starts on one page and ends on the next moves to the next: the row above it
// is lengthened to the foot of the page, and the layout starts the row on the next page
// below the repeated header.
//
// Laying a table out costs as much as all its rows, so the rows are not moved one by one.
// The rows' natural heights are measured once without pages; from the first crossing row on,
// each row is placed after the one above it at its natural height, and moved where it would
// end lower than any row was seen to fit; all the rows so moved are lengthened in one edit.
// The layout then shows whether every row is whole; the rare misplacement is mended in
// another round from the first crossing row.
class RowKeeper {
public:
    RowKeeper(QTextTable& table, QTextDocument& document)
        : m_table(table), m_document(document), m_first(std::max(1, table.format().headerRowCount())), m_paddings(table)
    {
        const QTextFrameFormat page = document.rootFrame()->frameFormat();
        m_pageHeight = document.pageSize().height();
        m_bottomMargin = page.bottomMargin();
        m_usable = m_pageHeight - page.topMargin() - page.bottomMargin();
    }

    void keepWhole()
    {
        LaidRows laid(m_table, m_document, m_first);
        int crossing = movableCrossing(laid, 0);
        if (crossing < 0)
            return;
        measureNaturalRows();
        for (int round = 0; crossing >= 0 && laid.at(crossing).nextTop > 0 && round < 4; ++round) {
            placeFrom(laid, crossing);
            laid = LaidRows(m_table, m_document, m_first);
            crossing = movableCrossing(laid, crossing);
        }
        // Whatever the rounds could not place is mended one row at a time.
        while (crossing >= 0) {
            const RowSpan& span = laid.at(crossing);
            m_paddings.lengthenMore(m_first + crossing - 1, foot(span.top) - span.top + 1);
            layOutAgain();
            laid = LaidRows(m_table, m_document, m_first);
            crossing = movableCrossing(laid, crossing + 1);
        }
    }

private:
    // The first row from an index that crosses a page and can move: it fits on one page
    // (once its natural height is known) and the row above it is no header.
    int movableCrossing(const LaidRows& laid, int from) const
    {
        for (int i = laid.firstCrossing(from); i >= 0; i = laid.firstCrossing(i + 1))
            if (movable(i) && (m_natural.size() == 0 || m_natural.at(i).bottom - m_natural.at(i).top <= m_usable))
                return i;
        return -1;
    }
    bool movable(int index) const { return m_first + index - 1 >= m_table.format().headerRowCount(); }

    // The foot of the text of the page that a height lies on.
    double foot(double y) const { return (std::floor(y / m_pageHeight) + 1) * m_pageHeight - m_bottomMargin; }

    void measureNaturalRows()
    {
        const QSizeF paged = m_document.pageSize();
        m_document.setPageSize(QSizeF(paged.width(), unpagedHeight));
        m_natural = LaidRows(m_table, m_document, m_first);
        m_document.setPageSize(paged);
    }

    // Places the rows from a crossing one by their natural heights and lengthens, in one edit,
    // the row above each that must move to the next page.
    void placeFrom(const LaidRows& laid, int crossing)
    {
        const double fits = laid.lowestFit();
        const double pageTop = laid.pageTop(crossing);
        QTextCursor edit(&m_document);
        edit.beginEditBlock();
        // The rows above the crossing one lie where they should; below it, on their own heights.
        m_paddings.restoreFrom(m_first + crossing);
        double top = laid.at(crossing).top;
        for (int i = crossing; i < m_natural.size(); ++i) {
            const RowSpan& natural = m_natural.at(i);
            if (!natural.found)
                continue;
            const double height = natural.bottom - natural.top;
            const double pageStart = std::floor(top / m_pageHeight) * m_pageHeight;
            if (top + height - pageStart > fits && height <= m_usable && movable(i)) {
                if (i == crossing)
                    m_paddings.lengthenMore(m_first + i - 1, foot(top) - top + 1);
                else
                    m_paddings.lengthen(m_first + i - 1, foot(top) - top + 1);
                top = pageStart + m_pageHeight + pageTop;
            }
            if (i + 1 < m_natural.size())
                top += m_natural.at(i + 1).top - natural.top;
        }
        edit.endEditBlock();
        layOutAgain();
    }

    // The layout that follows an edit of the cells leaves the paragraphs after the table
    // without lines (they lose their height, and a closing line its place on the page): the
    // whole document is laid out again.
    void layOutAgain() { m_document.markContentsDirty(0, m_document.characterCount()); }

    QTextTable& m_table;
    QTextDocument& m_document;
    const int m_first;   // the first row that may move: the one after the header
    RowPaddings m_paddings;
    double m_pageHeight = 0;
    double m_bottomMargin = 0;
    double m_usable = 0;
    LaidRows m_natural{m_table, m_document, m_table.rows()};
};

void keepRowsWhole(QTextFrame* frame, QTextDocument& document)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it)
        if (QTextFrame* child = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(child))
                RowKeeper(*table, document).keepWhole();
            else
                keepRowsWhole(child, document);
        }
}

} // namespace

QString withTableHeaders(const QString& html)
{
    static const QRegularExpression headerRow(QStringLiteral(R"((<table\b[^>]*>\s*)(<tr\b[^>]*>\s*<th\b.*?</tr>))"),
                                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return QString(html).replace(headerRow, QStringLiteral("\\1<thead>\\2</thead>"));
}

void keepWordsAndRowsWhole(QTextDocument& document)
{
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    if (document.pageSize().height() > 0)
        keepRowsWhole(document.rootFrame(), document);
}

} // namespace cardio::report
