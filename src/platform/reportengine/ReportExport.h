#pragma once
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QTextBlock>
#include <QTextFormat>

#include <functional>

class QTextDocument;

namespace cardio::report {

class ReportDocument;

// The text of a rendered report as rows of cells, as the exports write it: a paragraph is
// a row of one cell; a table gives one row per table row and one cell per column (a cell
// that another spans is empty).
// A rendered number or date is marked by the tool tip of its text ("cardio-value:0" or "1";
// the tip is read, never shown); its report document keeps its kind, its format in the
// spreadsheet's notation and its value: "n|#,##0.00|1234.5" or "d|mm/dd/yyyy|2024-03-01T08:00:00".
inline const QString TypedValueTip = QStringLiteral("cardio-value:");
// The value of such a kind: QVariantList{value (a double or a QDateTime), format}; empty for
// no kind.
QVariantList typedCellValue(const QString& kind);

struct GridCell {
    QString text;
    bool bold = false;
    QVariantList value;   // typedCellValue() when the cell's text is one number or date of a report
    QList<QTextBlock> blocks;   // its paragraphs as rendered; none for a spanned cell
};
struct GridRow {
    QList<GridCell> cells;
    bool inTable = false;
    bool header = false;        // a header row, which the table repeats on each page
    QList<double> columnEdges;  // where the table's columns end, in pixels from its left, as laid out
    double cellPadding = 0;     // pixels between a cell's edge and its text
};
QList<GridRow> documentGrid(const QTextDocument& document);

// Each export writes a real file of its kind or throws ReportError, whose text is the one
// sentence that says the file was not written. The file is written under a temporary name
// beside the chosen one and takes that name only once whole (ui::writeWhole): an export that
// fails or is stopped leaves a file of that name as it was.
void exportPdf(const ReportDocument& document, const QString& path);
// Told after each part of an export is made (a row of the grid), then every few milliseconds
// while its file is written apart (ui::writeWholeApart): the parts made so far and the parts in
// all. False stops the export there, at once: it then leaves no file and is false.
using PartWritten = std::function<bool(int written, int count)>;
// An Office Open XML workbook, one cell per grid cell: the report's numbers and dates as
// numbers and dates in the report's formats, everything else (identifiers too) as text.
bool exportSpreadsheet(const QTextDocument& document, const QString& path, const PartWritten& afterEachPart = {});
// A rich-text file: paragraphs with their alignment, tables with their rows and cells, and
// each run of text with its bold, italic, underline and size as rendered.
bool exportRichText(const QTextDocument& document, const QString& path, const PartWritten& afterEachPart = {});

} // namespace cardio::report
