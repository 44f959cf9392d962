#include "controls/ColumnFlowLayout.h"

#include <QWidget>

#include <algorithm>

namespace {

QSize itemSize(const QLayoutItem* item, bool minimum) { return minimum ? item->minimumSize() : item->sizeHint(); }

int columnWidth(const QList<QLayoutItem*>& column, bool minimum)
{
    int w = 0;
    for (const QLayoutItem* item : column)
        w = std::max(w, itemSize(item, minimum).width());
    return w;
}

int columnHeight(const QList<QLayoutItem*>& column, bool minimum, int spacing)
{
    int h = 0;
    for (const QLayoutItem* item : column)
        h += itemSize(item, minimum).height() + (h > 0 ? spacing : 0);
    return h;
}

// Things in order, in runs whose extents with the spacing between them stay within a budget
// (none when 0 or less); a thing larger than the budget stands in a run of its own.
template <typename Thing, typename Extent>
QList<QList<Thing>> runsWithin(const QList<Thing>& things, int budget, int spacing, Extent extentOf)
{
    QList<QList<Thing>> runs;
    int used = 0;
    for (const Thing& thing : things) {
        const int extent = extentOf(thing);
        if (runs.isEmpty() || (budget > 0 && used + spacing + extent > budget)) {
            runs.append(QList<Thing>());
            used = 0;
        } else {
            used += spacing;
        }
        runs.last() << thing;
        used += extent;
    }
    return runs;
}

} // namespace

ColumnFlowLayout::ColumnFlowLayout(QWidget* parent, std::function<int()> heightBudget, std::function<int()> widthBudget)
    : QLayout(parent), m_budget(std::move(heightBudget)), m_widthBudget(std::move(widthBudget))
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
    QList<QLayoutItem*> shown;
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty())
            shown << item;
    return runsWithin(shown, budget, spacing(), [minimum](const QLayoutItem* item) { return itemSize(item, minimum).height(); });
}

QList<QList<ColumnFlowLayout::Column>> ColumnFlowLayout::rows() const
{
    const int budget = m_widthBudget ? m_widthBudget() - contentsMargins().left() - contentsMargins().right() : 0;
    return runsWithin(columns(true), budget, spacing(), [](const Column& column) { return columnWidth(column, true); });
}

QSize ColumnFlowLayout::measure(bool minimum) const
{
    int width = 0, height = 0;
    for (const QList<Column>& row : rows()) {
        int w = 0, h = 0;
        for (const Column& column : row) {
            w += columnWidth(column, minimum) + (w > 0 ? spacing() : 0);
            h = std::max(h, columnHeight(column, minimum, spacing()));
        }
        width = std::max(width, w);
        height += h + (height > 0 ? spacing() : 0);
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

// Each row of columns but the last gets its preferred height, the last the rest of the area.
void ColumnFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect area = rect.marginsRemoved(contentsMargins());
    const QList<QList<Column>> all = rows();
    int y = area.y();
    for (int r = 0; r < all.size(); ++r) {
        int h = 0;
        for (const Column& column : all[r])
            h = std::max(h, columnHeight(column, false, spacing()));
        if (r + 1 == all.size())
            h = std::max(area.bottom() + 1 - y, 0);
        placeRow(all[r], QRect(area.x(), y, area.width(), h));
        y += h + spacing();
    }
}

void ColumnFlowLayout::placeRow(const QList<Column>& all, const QRect& area)
{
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
            // At a width other than its preferred one, an item whose height follows its width
            // (wrapped headings) wants the height of that width.
            const int wanted = item->hasHeightForWidth() ? item->heightForWidth(w) : item->sizeHint().height();
            const int h = item == all[c].last() ? std::max(least, room) : std::max(least, std::min(wanted, room));
            item->setGeometry(QRect(x, y, w, h));
            y += h + spacing();
        }
        x += w + spacing();
    }
}
