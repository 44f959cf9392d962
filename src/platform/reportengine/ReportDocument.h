#pragma once
#include "platform/reportengine/LayoutThreads.h"
#include "platform/reportengine/ReportMemory.h"
#include "platform/reportengine/TablePainter.h"
#include "platform/ui/PagedDocument.h"

#include <QHash>
#include <QList>
#include <QPageLayout>
#include <QStringList>

#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

class QPainter;
class QTextTable;
class QThread;

namespace cardio::report {

class CopiedRows;

// A layout ended early because a stop was asked of its token.
struct LayoutStopped {};
inline void throwIfStopped(const std::stop_token& stop)
{
    if (stop.stop_requested())
        throw LayoutStopped();
}

// The layout threads, kept by a document until its text is gone: a base class, it outlives the
// text it holds for.
struct KeepsLayoutThreads {
    LayoutThreads::Hold layoutThreads = LayoutThreads::hold();
};

// A rendered report: its text laid out once, without pages, at the width of its paper, then
// cut into pages. Each page shows a slice of that text between the paper's margins. A table
// row, a line of text and a signature (<p class="signature">: a name and its title) stay
// whole on one page (unless taller than a page); a table that runs on from the page before
// shows its header rows above its slice; a page break asked for before or after a paragraph
// or table starts a new page.
//
// A long table's rows are laid out in parts, documents of their own laid out side by side on
// the layout threads at the whole table's column widths, and shown one below the other
// where the report's own layout would show them. The report itself then keeps the text, the
// table's rows copied from the parts rather than imported again; its own layout, which would
// take as long again, is not needed: topOf() and laidOut() answer from the parts. A part in the
// middle of the table keeps only what its pages need to be painted (the glyphs of its rows and
// where they lie, the rows' borders and backgrounds), not its document.
class ReportDocument : private KeepsLayoutThreads, public ui::PagedDocument {
public:
    // Lines wrap at word boundaries only, so that a column is never narrower than its longest
    // word. A leading row of header cells (<th>) of a table is its header. `typedValues` are the
    // kinds of the numbers and dates the HTML marks, in their order (Report::renderLayout).
    // A stop asked of the token ends the layout between its stages (LayoutStopped). `parts`:
    // how many parts a long table is laid out in (1: none; 0: as many as its rows call for).
    // The parts that start within the first `rowsKeptMeasured` rows keep the documents they
    // were measured in until they are laid out; the others import theirs again then, so that the
    // documents of a very long table, many times what its pages keep, are never all held at once.
    // Its stages claim what they take out of `budget` (MemoryBudget), when given.
    ReportDocument(QString html, const QPageLayout& paper, const QStringList& typedValues = {}, std::stop_token stop = {},
                   int parts = 0, qsizetype rowsKeptMeasured = kRowsKeptMeasured, const MemoryBudget* budget = nullptr);
    static constexpr qsizetype kRowsKeptMeasured = 100'000;
    ~ReportDocument() override;

    // What laying out a report of so many rows and cells in all takes at its most, its longest
    // table of `tableRows` rows.
    static MemoryNeed memoryNeed(qint64 rows, qint64 cells, qsizetype tableRows);

    // True for a paragraph whose lines stay together on one page (<p class="signature">).
    static bool keepsLinesTogether(const QTextBlock& block);

    QSizeF paperSize() const override { return m_paper; }
    int pages() const { return int(m_pages.size()); }
    // The page (from 0) that shows a height of the laid-out text.
    int pageOf(double y) const;
    // Where a paragraph starts down the laid-out text.
    double topOf(const QTextBlock& block) const;
    // The table as it is laid out: a top-level table of the report, or the part of a long
    // table that shows its first rows (at the same column widths).
    QTextTable* laidOut(QTextTable* table) const;
    // Paints a page; the painter's origin is the paper's top left corner, in the document's pixels.
    void drawPage(QPainter& painter, int page) const;
    // A print: weighed before its first page and stopped when the memory runs out (paintPages).
    bool printPages(QPagedPaintDevice& device, int first = 0, int last = -1, const PagePrinted& afterEachPage = {}) const override;
    // Paints the pages as printPages does for an export or a print: weighed before the first
    // (weighOutput) and stopped between pages when the memory runs out (stopIfOutOfMemory).
    bool paintPages(QPagedPaintDevice& device, int first, int last, const PagePrinted& afterEachPage, Output output) const;
    // Paints the laid-out text that lies within `clip`, in the document's coordinates.
    void drawText(QPainter& painter, const QRectF& clip) const;

    // The thread that laid it out, which frees it best (LayoutThreads::release).
    QThread* madeOn() const { return m_madeOn; }

    // The kind, format and value of the number or date whose text starts at a position
    // ("n|#,##0.00|1234.5"); empty for any other text.
    QString typedValueAt(int position) const { return m_typedValues.value(position); }

private:
    struct Part;
    void layOutWhole(double pageHeight);
    // Takes the HTML's text once it lays the table out in parts (the HTML is then left empty).
    struct Split {
        int parts;
        qsizetype rowsKeptMeasured;
    };
    bool layOutLongTable(QString& html, double pageHeight, Split split, const std::stop_token& stop);
    std::optional<std::vector<CopiedRows>> rowsFromParts(std::vector<std::optional<CopiedRows>>& copies, int tableIndex, int rows);
    void takeRows(std::vector<CopiedRows> rows, int tableIndex, const std::stop_token& stop);
    void cutPages(double pageHeight);
    void releaseParts();
    const Part* partOf(int position) const;
    void placeTypedValues(const QStringList& kinds, const std::stop_token& stop);
    // The slice of the laid-out text that a page shows, from `top` to `bottom`, below the slice
    // of its table's header rows when `headerBottom` is past `headerTop`.
    struct Page {
        double top = 0;
        double bottom = 0;
        double headerTop = 0;
        double headerBottom = 0;
    };
    void drawSlice(QPainter& painter, double top, double bottom, double at) const;

    QThread* m_madeOn;
    const MemoryBudget* m_budget;   // while it is laid out
    QSizeF m_paper;
    QMarginsF m_margins;
    QList<Page> m_pages;
    QHash<int, QString> m_typedValues;   // by the position where their text starts
    std::vector<std::unique_ptr<Part>> m_parts;   // the laid-out text, in its order down the report
    double m_height = 0;                          // of the laid-out text
};

// Frees a laid-out report apart from the window's thread, on the thread that laid it out, and
// gives its memory back to the system (LayoutThreads::release).
void release(std::unique_ptr<ReportDocument> document);

} // namespace cardio::report
