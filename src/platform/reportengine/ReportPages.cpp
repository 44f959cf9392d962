#include "platform/reportengine/ReportPages.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

namespace cardio::report {

namespace {

// Where the lines of a table row lie on the document's pages.
struct RowSpan {
    double top = 0;      // the top of its first line
    double bottom = 0;   // the bottom of its last line
    bool found = false;
};

RowSpan rowSpan(const QTextTable& table, int row, QAbstractTextDocumentLayout& layout)
{
    RowSpan span;
    for (int c = 0; c < table.columns(); ++c) {
        const QTextTableCell cell = table.cellAt(row, c);
        if (cell.row() != row || cell.column() != c)
            continue;
        for (auto it = cell.begin(); !it.atEnd(); ++it) {
            const QTextBlock block = it.currentBlock();
            if (!block.isValid() || !block.layout() || block.layout()->lineCount() == 0)
                continue;
            const double blockTop = layout.blockBoundingRect(block).top();
            const QTextLine first = block.layout()->lineAt(0);
            const QTextLine last = block.layout()->lineAt(block.layout()->lineCount() - 1);
            const double top = blockTop + first.y();
            const double bottom = blockTop + last.y() + last.height();
            span.top = span.found ? std::min(span.top, top) : top;
            span.bottom = span.found ? std::max(span.bottom, bottom) : bottom;
            span.found = true;
        }
    }
    return span;
}

// Lengthens the cells of a row at their foot.
void addBottomPadding(QTextTable& table, int row, double extra)
{
    for (int c = 0; c < table.columns(); ++c) {
        QTextTableCell cell = table.cellAt(row, c);
        if (cell.row() != row || cell.column() != c)
            continue;
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        const double padding = format.hasProperty(QTextFormat::TableCellBottomPadding) ? format.bottomPadding() : table.format().cellPadding();
        format.setBottomPadding(padding + extra);
        cell.setFormat(format);
    }
}

// A row that starts on one page and ends on the next moves to the next: the row above it
// is lengthened to the foot of the page.
void keepRowsWhole(QTextTable& table, QTextDocument& document)
{
    const double pageHeight = document.pageSize().height();
    const QTextFrameFormat page = document.rootFrame()->frameFormat();
    const double usable = pageHeight - page.topMargin() - page.bottomMargin();
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    for (int r = std::max(1, table.format().headerRowCount()); r < table.rows(); ++r) {
        const RowSpan span = rowSpan(table, r, layout);
        const int firstPage = int(span.top / pageHeight);
        if (!span.found || firstPage == int((span.bottom - 0.01) / pageHeight) || span.bottom - span.top > usable)
            continue;
        const double foot = (firstPage + 1) * pageHeight - page.bottomMargin();
        addBottomPadding(table, r - 1, foot - span.top + 1);
    }
}

void keepRowsWhole(QTextFrame* frame, QTextDocument& document)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it)
        if (QTextFrame* child = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(child))
                keepRowsWhole(*table, document);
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
