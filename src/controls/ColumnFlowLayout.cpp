#include "controls/ColumnFlowLayout.h"

#include <QWidget>

#include <algorithm>

namespace {

QSize itemSize(const QLayoutItem* item, bool minimum) { return minimum ? item->minimumSize() : item->sizeHint(); }

} // namespace

ColumnFlowLayout::ColumnFlowLayout(QWidget* parent, std::function<int()> heightBudget)
    : QLayout(parent), m_budget(std::move(heightBudget))
{
}

ColumnFlowLayout::~ColumnFlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void ColumnFlowLayout::addItem(QLayoutItem* item) { m_items << item; }

QLayoutItem* ColumnFlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

QList<QList<QLayoutItem*>> ColumnFlowLayout::columns(bool minimum) const
{
    const int budget = m_budget ? m_budget() - contentsMargins().top() - contentsMargins().bottom() : 0;
    QList<QList<QLayoutItem*>> result;
    int height = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const int h = itemSize(item, minimum).height();
        if (result.isEmpty() || (budget > 0 && !result.last().isEmpty() && height + spacing() + h > budget)) {
            result.append(QList<QLayoutItem*>());
            height = 0;
        } else {
            height += spacing();
        }
        result.last() << item;
        height += h;
    }
    return result;
}

QSize ColumnFlowLayout::measure(bool minimum) const
{
    int width = 0, height = 0;
    const QList<QList<QLayoutItem*>> all = columns(true);
    for (const QList<QLayoutItem*>& column : all) {
        int w = 0, h = 0;
        for (QLayoutItem* item : column) {
            const QSize size = itemSize(item, minimum);
            w = std::max(w, size.width());
            h += size.height() + (h > 0 ? spacing() : 0);
        }
        width += w + (width > 0 ? spacing() : 0);
        height = std::max(height, h);
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void ColumnFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect area = rect.marginsRemoved(contentsMargins());
    const QList<QList<QLayoutItem*>> all = columns(true);
    if (all.isEmpty())
        return;
    // Each column gets its preferred width, the spare width shared out evenly.
    QList<int> widths;
    int total = 0;
    for (const QList<QLayoutItem*>& column : all) {
        int w = 0;
        for (QLayoutItem* item : column)
            w = std::max(w, item->minimumSize().width());
        widths << w;
        total += w;
    }
    const int spare = std::max(0, area.width() - total - spacing() * int(all.size() - 1)) / int(all.size());
    int x = area.x();
    for (int c = 0; c < all.size(); ++c) {
        const int w = widths[c] + spare;
        // An item grows towards its preferred height only as far as the least heights of the
        // items below it leave room, so that the last one stays inside the column.
        int below = 0;
        for (const QLayoutItem* item : all[c])
            below += item->minimumSize().height() + spacing();
        int y = area.y();
        for (QLayoutItem* item : all[c]) {
            const int least = item->minimumSize().height();
            below -= least + spacing();
            const int room = area.bottom() + 1 - y - below;
            const int h = item == all[c].last() ? std::max(least, room) : std::max(least, std::min(item->sizeHint().height(), room));
            item->setGeometry(QRect(x, y, w, h));
            y += h + spacing();
        }
        x += w + spacing();
    }
}
