#pragma once
// Independent readers of the exported files, so that the tests check what an office
// program would find in them rather than what the writer meant to write.
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace cardio::test {

// A cell of a workbook's first sheet: its text (a shared string, or the number as written),
// whether it is stored as a number and the number format of its style ("General" if none).
struct SheetCell {
    QString text;
    bool number = false;
    QString format = QStringLiteral("General");
};
// Rows of the first sheet, gaps filled with empty cells. Throws when the file is no workbook.
QList<QList<SheetCell>> readWorkbook(const QString& path);

// A run of text of a rich-text file with its character formatting.
struct RtfRun {
    QString text;
    bool bold = false, italic = false, underline = false;
    int halfPoints = 24;
    bool sameFormat(const RtfRun& o) const
    {
        return bold == o.bold && italic == o.italic && underline == o.underline && halfPoints == o.halfPoints;
    }
};
// A paragraph, or a table cell with its paragraphs joined by line ends; align is l, c, r or j.
struct RtfCell {
    QList<RtfRun> runs;
    QChar align = QLatin1Char('l');
    QString text() const;
};
// Paragraphs and table rows of a rich-text file, each as its cells (a paragraph is one
// cell). Throws when the file is no RTF or its groups do not balance.
QList<QList<RtfCell>> readRichText(const QString& path);

// The text of a PDF file by pdftotext (pages separated by form feeds).
QString readPdfText(const QString& path);
// The pages of a PDF file as pdftoppm renders them in shades of grey, at `dpi` dots an inch.
QList<QImage> readPdfPages(const QString& path, int dpi);

} // namespace cardio::test
