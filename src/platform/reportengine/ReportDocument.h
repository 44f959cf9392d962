#pragma once
#include "platform/reportengine/TablePainter.h"
#include "platform/ui/PagedDocument.h"

#include <QHash>
#include <QList>
#include <QPageLayout>
#include <QStringList>

#include <optional>
#include <stop_token>

class QPainter;

namespace cardio::report {

// A layout ended early because a stop was asked of its token.
struct LayoutStopped {};
inline void throwIfStopped(const std::stop_token& stop)
{
    if (stop.stop_requested())
        throw LayoutStopped();
}

// A rendered report: its text laid out once, without pages, at the width of its paper, then
// cut into pages. Each page shows a slice of that text between the paper's margins. A table
// row and a line of text stay whole on one page (unless taller than a page); a table that
// runs on from the page before shows its header rows above its slice; a page break asked
// for before or after a paragraph or table starts a new page.
class ReportDocument : public ui::PagedDocument {
public:
    // Lines wrap at word boundaries only, so that a column is never narrower than its longest
    // word. A leading row of header cells (<th>) of a table is its header. `typedValues` are the
    // kinds of the numbers and dates the HTML marks, in their order (Report::renderLayout).
    // A stop asked of the token ends the layout between its stages (LayoutStopped).
    ReportDocument(const QString& html, const QPageLayout& paper, const QStringList& typedValues = {}, std::stop_token stop = {});

    QSizeF paperSize() const override { return m_paper; }
    int pages() const { return int(m_pages.size()); }
    // The page (from 0) that shows a height of the laid-out text.
    int pageOf(double y) const;
    // Paints a page; the painter's origin is the paper's top left corner, in the document's pixels.
    void drawPage(QPainter& painter, int page) const;
    void printPages(QPagedPaintDevice& device, int first = 0, int last = -1) const override;
    // Paints the laid-out text that lies within `clip`, in the document's coordinates.
    void drawText(QPainter& painter, const QRectF& clip) const { m_painter->draw(painter, clip); }

    // The kind, format and value of the number or date whose text starts at a position
    // ("n|#,##0.00|1234.5"); empty for any other text.
    QString typedValueAt(int position) const { return m_typedValues.value(position); }

private:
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

    QSizeF m_paper;
    QMarginsF m_margins;
    QList<Page> m_pages;
    QHash<int, QString> m_typedValues;   // by the position where their text starts
    std::optional<TablePainter> m_painter;
};

} // namespace cardio::report
