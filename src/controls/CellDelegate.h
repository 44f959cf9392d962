#pragma once
#include <QStyledItemDelegate>

class QLineEdit;

// The delegate of the grids' in-place cell editors. Enter hands the typed text over and closes
// the editor at once, before the grid or its window acts on that Enter: the item view's own
// hand-over waits for the event loop, and by then the editor may have been closed already (the
// window moved the focus on) and belong to no view.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};

namespace cardio::controls {

// A cell editor opens with its whole text selected, so that what is typed replaces the cell. The
// first click into it keeps the whole text selected, instead of placing the cursor in it, until
// something is typed there: a click into a cell that Enter has just opened, then a key, gives
// the key alone, never the old text with the key after it. Later clicks place the cursor.
// Installs that on an editor, which counts as just opened; a grid that opens the same editor
// again calls it again.
void selectOnFirstClick(QLineEdit* editor);

} // namespace cardio::controls
