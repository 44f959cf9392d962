#pragma once
#include <QList>
#include <QString>

#include <optional>

namespace cardio::report {

// The longest table of a report's HTML, its rows cut out so that parts of them can be laid out
// as documents of their own. Every part repeats the table's header rows, so that its columns
// are measured as the whole table's are; each part but the last ends with the first row of the
// part after it, where that part's rows go on.
struct LongTable {
    QString before;   // the text above the table
    QString open;     // the table's opening tag
    QString header;   // its header rows (<thead>...</thead>); empty when it has none
    int headerRows = 0;
    QStringList rows;
    QString after;    // the text below the table

    // The HTML of the rows from `first` to before `end` in the table, with the text above it
    // for the first part and the text below it for the last, and the next row after the rest.
    QString partHtml(qsizetype first, qsizetype end) const;
    // The whole HTML with the table's first row only.
    QString firstRowHtml() const;
    // The table with its header rows and the rows given (in their order) only.
    QString tableHtml(const QList<qsizetype>& rowNumbers) const;
};

// The top-level table with the most rows, when it has at least `minRows`, of cells of text:
// none spans rows or holds a table or an image. None when the text above the table may set how
// it looks (styles and containers).
std::optional<LongTable> findLongTable(const QString& html, qsizetype minRows);

} // namespace cardio::report
