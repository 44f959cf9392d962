#include "platform/reportengine/LongTable.h"

#include <QRegularExpression>

namespace cardio::report {

namespace {

bool blank(QStringView text) { return text.trimmed().isEmpty(); }

// A top-level table as its tags lie in the HTML.
struct TableTags {
    qsizetype openStart = 0;
    qsizetype openEnd = 0;
    qsizetype headerStart = -1;
    qsizetype headerEnd = -1;
    int headerRows = 0;
    QList<std::pair<qsizetype, qsizetype>> rows;   // outside the header
    qsizetype closeStart = 0;
    qsizetype closeEnd = 0;
    bool plain = true;   // only header and body rows, nothing between them
};

// Every top-level table of the HTML, with where its header and rows lie.
QList<TableTags> topLevelTables(const QString& html)
{
    static const QRegularExpression tags(QStringLiteral(R"(<(/?)(table|thead|tbody|tfoot|tr)\b[^>]*>)"), QRegularExpression::CaseInsensitiveOption);
    QList<TableTags> tables;
    int depth = 0;
    bool inHeader = false;
    qsizetype rowStart = -1;
    qsizetype last = 0;   // the end of the last tag of the table seen at its own level
    for (auto it = tags.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch tag = it.next();
        const bool closing = !tag.capturedView(1).isEmpty();
        const QString name = tag.captured(2).toLower();
        if (name == QLatin1String("table")) {
            // A table in a cell is measured as the layout measures no paragraph.
            if (!closing && depth > 0)
                tables.last().plain = false;
            if (!closing && depth++ == 0) {
                TableTags table;
                table.openStart = tag.capturedStart();
                table.openEnd = tag.capturedEnd();
                tables.append(table);
                inHeader = false;
                rowStart = -1;
                last = tag.capturedEnd();
            } else if (closing && depth > 0 && --depth == 0) {
                TableTags& table = tables.last();
                table.closeStart = tag.capturedStart();
                table.closeEnd = tag.capturedEnd();
                table.plain = table.plain && rowStart < 0 && blank(QStringView(html).mid(last, tag.capturedStart() - last));
            }
            continue;
        }
        if (depth != 1)
            continue;
        TableTags& table = tables.last();
        // Whatever lies between the table's own tags is text outside its cells.
        if (rowStart < 0 && !blank(QStringView(html).mid(last, tag.capturedStart() - last)))
            table.plain = false;
        last = tag.capturedEnd();
        if (name == QLatin1String("thead")) {
            inHeader = !closing;
            if (!closing && (table.headerStart >= 0 || !table.rows.isEmpty()))
                table.plain = false;
            if (!closing)
                table.headerStart = tag.capturedStart();
            else
                table.headerEnd = tag.capturedEnd();
        } else if (name == QLatin1String("tr")) {
            if (closing == (rowStart < 0)) {
                table.plain = false;   // a row inside a row, or an end without a start
                continue;
            }
            if (!closing) {
                rowStart = tag.capturedStart();
            } else if (inHeader) {
                ++table.headerRows;
                rowStart = -1;
            } else {
                table.rows.append({rowStart, tag.capturedEnd()});
                rowStart = -1;
            }
        } else {
            table.plain = false;   // a body or foot of rows of its own
        }
    }
    if (depth != 0 && !tables.isEmpty())
        tables.removeLast();
    return tables;
}

// Text above a table that may change how the table looks: styles, and elements that hold it.
bool setsTheTableLook(QStringView before)
{
    static const QRegularExpression look(QStringLiteral(R"(<(style|body|html|div|font|center|blockquote|ul|ol|dl)\b)"), QRegularExpression::CaseInsensitiveOption);
    return look.match(before).hasMatch();
}

} // namespace

std::optional<LongTable> findLongTable(const QString& html, qsizetype minRows)
{
    const QList<TableTags> tables = topLevelTables(html);
    const TableTags* longest = nullptr;
    for (const TableTags& table : tables)
        if (table.plain && (!longest || table.rows.size() > longest->rows.size()))
            longest = &table;
    if (!longest || longest->rows.size() < minRows)
        return std::nullopt;
    const QStringView text(html);
    static const QRegularExpression rowSpanOrImage(QStringLiteral(R"(\browspan\s*=|<img\b)"), QRegularExpression::CaseInsensitiveOption);
    if (setsTheTableLook(text.left(longest->openStart))
        || rowSpanOrImage.match(text.mid(longest->openStart, longest->closeEnd - longest->openStart)).hasMatch())
        return std::nullopt;

    LongTable table;
    table.before = html.left(longest->openStart);
    table.open = html.mid(longest->openStart, longest->openEnd - longest->openStart);
    if (longest->headerStart >= 0)
        table.header = html.mid(longest->headerStart, longest->headerEnd - longest->headerStart);
    table.headerRows = longest->headerRows;
    table.rows.reserve(longest->rows.size());
    for (const auto& [start, end] : longest->rows)
        table.rows << html.mid(start, end - start);
    table.after = html.mid(longest->closeEnd);
    return table;
}

QString LongTable::partHtml(qsizetype first, qsizetype end) const
{
    QString html = first == 0 ? before : QString();
    html += open + header;
    for (qsizetype r = first; r < end; ++r)
        html += rows[r];
    if (end < rows.size())
        html += rows[end];
    html += QStringLiteral("</table>");
    if (end >= rows.size())
        html += after;
    return html;
}

QString LongTable::firstRowHtml() const { return before + open + header + rows.value(0) + QStringLiteral("</table>") + after; }

QString LongTable::tableHtml(const QList<qsizetype>& rowNumbers) const
{
    QString html = open + header;
    for (qsizetype r : rowNumbers)
        html += rows[r];
    return html + QStringLiteral("</table>");
}

} // namespace cardio::report
