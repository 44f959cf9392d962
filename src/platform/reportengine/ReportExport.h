#pragma once
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QTextBlock>
#include <QTextFormat>

class QTextDocument;

namespace cardio::report {

// The text of a rendered report as rows of cells, as the exports write it: a paragraph is
// a row of one cell; a table gives one row per table row and one cell per column (a cell
// that another spans is empty).
// The character property of a rendered number or date: QVariantList{value (a double or a
// QDateTime), its format in the spreadsheet's notation ("#,##0.00", "mm/dd/yyyy")}.
inline constexpr int CellValueProperty = QTextFormat::UserProperty + 1;

struct GridCell {
    QString text;
    bool bold = false;
    QVariantList value;   // CellValueProperty when the cell's text is one number or date
    QList<QTextBlock> blocks;   // its paragraphs as rendered; none for a spanned cell
};
struct GridRow {
    QList<GridCell> cells;
    bool inTable = false;
};
QList<GridRow> documentGrid(const QTextDocument& document);

// Each export writes a real file of its kind or throws ReportError.
void exportPdf(const QTextDocument& document, const QString& path);
// An Office Open XML workbook, one cell per grid cell: the report's numbers and dates as
// numbers and dates in the report's formats, everything else (identifiers too) as text.
void exportSpreadsheet(const QTextDocument& document, const QString& path);
// A rich-text file: paragraphs with their alignment, tables with their rows and cells, and
// each run of text with its bold, italic, underline and size as rendered.
void exportRichText(const QTextDocument& document, const QString& path);

} // namespace cardio::report
