#pragma once
#include <QStyledItemDelegate>

// The delegate of the grids' in-place cell editors. Enter hands the typed text over and closes
// the editor at once, before the grid or its window acts on that Enter: the item view's own
// hand-over waits for the event loop, and by then the editor may have been closed already (the
// window moved the focus on) and belong to no view.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};
