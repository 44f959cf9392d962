#pragma once
// The names a grid shows over groups of its columns (a vein over its right and left columns),
// found as the user sees the window: the labels, or another grid's captions, that stand in one
// row directly above the grid's cells.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>

namespace cardio::test {

// A name as it stands over the grid: its text and its extent across the grid's cells, in the
// coordinates of the grid's viewport.
struct ShownName {
    QString text;
    int from = 0, to = 0;
    bool cut = false;   // its text does not fit the room it is shown in
};

// The tab page that holds the widget, or its window.
inline QWidget* pageOf(QWidget* widget)
{
    for (QWidget* w = widget; w->parentWidget(); w = w->parentWidget())
        if (qobject_cast<QStackedWidget*>(w->parentWidget()) && qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
            return w;
    return widget->window();
}

inline bool insideItemView(const QWidget* widget)
{
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(w))
            return true;
    return false;
}

// A rectangle of another widget in the grid's viewport coordinates.
inline QRect inViewport(const QAbstractItemView* grid, const QWidget* of, const QRect& rect)
{
    return QRect(grid->viewport()->mapFromGlobal(of->mapToGlobal(rect.topLeft())), rect.size());
}

// Whether the label's text needs more room than the label gives it (a wrapped text, more lines).
inline bool cutShort(const QLabel* label)
{
    const QRect room = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
    return needed.width() > room.width() || needed.height() > room.height();
}

inline bool typedInto(const QWidget* box)
{
    return qobject_cast<const QLineEdit*>(box) || qobject_cast<const QComboBox*>(box) || qobject_cast<const QAbstractSpinBox*>(box)
           || qobject_cast<const QTextEdit*>(box);
}

// The names in the row nearest above the grid's cells: every label its page shows, and every
// caption cell of another grid of the page, whose lower edge lies within a line or two above the
// grid's first row, taken with the others of its line; a line of names of which one stands over
// the grid, and that is no lone title over its first columns. No such line: none.
inline QList<ShownName> namesOver(const QAbstractItemView* grid)
{
    constexpr int kReach = 40;
    struct Candidate {
        QString text;
        QRect rect;
        bool cut = false;
    };
    QList<Candidate> found;
    const auto take = [&](const QString& text, const QRect& rect, bool cut) {
        if (!text.trimmed().isEmpty() && rect.width() > 0 && rect.bottom() < 2 && rect.bottom() >= -kReach)
            found << Candidate{text.trimmed(), rect, cut};
    };
    QWidget* page = pageOf(const_cast<QAbstractItemView*>(grid));
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (label->isVisible() && !insideItemView(label))
            take(label->text(), inViewport(grid, label, label->rect()), cutShort(label));
    for (const QAbstractItemView* other : page->findChildren<QAbstractItemView*>()) {
        if (other == grid || !other->isVisible() || !other->model() || other->model()->rowCount() == 0)
            continue;
        for (int c = 0; c < other->model()->columnCount(); ++c) {
            const QModelIndex caption = other->model()->index(0, c);
            const QRect shown = other->visualRect(caption).intersected(other->viewport()->rect());
            if (!shown.isEmpty())
                take(caption.data().toString(), inViewport(grid, other->viewport(), shown), false);
        }
    }
    if (found.isEmpty())
        return {};
    const auto nearest = std::max_element(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return a.rect.bottom() < b.rect.bottom();
    });
    const int line = nearest->rect.center().y();
    // A line that holds a box to type into over the grid is a line of captioned boxes, no row of
    // names.
    for (QWidget* box : page->findChildren<QWidget*>())
        if (box->isVisible() && !insideItemView(box) && typedInto(box)) {
            const QRect r = inViewport(grid, box, box->rect());
            if (r.top() <= line && r.bottom() >= line && r.left() < grid->viewport()->width() && r.right() >= 0)
                return {};
        }
    QList<ShownName> names;
    bool overGrid = false;
    for (const Candidate& c : found)
        if (std::abs(c.rect.center().y() - line) <= 4 && c.rect.left() < grid->viewport()->width() && c.rect.right() >= 0) {
            names << ShownName{c.text, c.rect.left(), c.rect.right() + 1, c.cut};
            overGrid = overGrid || (c.rect.right() >= 0 && c.rect.left() < grid->viewport()->width());
        }
    std::sort(names.begin(), names.end(), [](const ShownName& a, const ShownName& b) { return a.from < b.from; });
    // One name alone heads a group of the grid's later columns; over its first columns it is
    // the grid's title.
    const int firstRight = grid->model()->columnCount() > 1 ? grid->visualRect(grid->model()->index(0, 1)).right() : 0;
    const bool group = names.size() >= 2 || (names.size() == 1 && names[0].from >= firstRight);
    return group && overGrid ? names : QList<ShownName>{};
}

// The grid's groups of columns under names: each right and left pair, "R" over the first
// column and "L" over the second in the grid's caption row.
inline QList<QPair<int, int>> sidePairsOf(const QAbstractItemView* grid)
{
    QList<QPair<int, int>> pairs;
    const QAbstractItemModel* model = grid->model();
    const auto caption = [&](int c) { return model->index(0, c).data().toString().trimmed(); };
    for (int c = 0; c + 1 < model->columnCount(); ++c)
        if (caption(c) == QLatin1String("R") && caption(c + 1) == QLatin1String("L"))
            pairs.append({c, c + 1});
    return pairs;
}

} // namespace cardio::test
