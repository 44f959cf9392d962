#pragma once
#include <QPageLayout>
#include <QPageSize>
#include <QTextDocument>

#include <functional>

class QPagedPaintDevice;

namespace cardio::ui {

// A document that lays out and paints its own pages, as a printer takes them.
class PagedDocument : public QTextDocument {
public:
    // A whole page, margins included, in the document's pixels (96 an inch).
    virtual QSizeF paperSize() const = 0;
    // The paper as a device's page: the document carries its own margins, so the page is
    // printed edge to edge.
    QPageLayout pageLayout() const
    {
        return QPageLayout(QPageSize(paperSize() * (72.0 / 96.0), QPageSize::Point), QPageLayout::Portrait, QMarginsF());
    }
    // Told after each page is painted: the pages painted so far and the pages to paint. False
    // ends the print there.
    using PagePrinted = std::function<bool(int printed, int count)>;
    // Paints the pages from `first` to `last` (counted from 0; -1: to the end) on a device whose
    // pages have the paper's size, one page of the device each. False when `afterEachPage`
    // ended the print before its last page.
    virtual bool printPages(QPagedPaintDevice& device, int first = 0, int last = -1, const PagePrinted& afterEachPage = {}) const = 0;
};

} // namespace cardio::ui
