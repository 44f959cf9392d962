/*
 * Controls how a grid's cell editor takes its first click and its Enter key. createEditor() gives
 * each line edit a watcher object that filters its mouse and key events, while the delegate's own
 * filter handles Enter. The watcher's state lives with the editor, so it lasts as long as that
 * editor does.
 */
#include "controls/CellDelegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <utility>

namespace {

// Watches one editor's clicks and keys: armed while nothing was typed since it opened.
class FirstClickSelects : public QObject {
public:
    explicit FirstClickSelects(QLineEdit* editor) : QObject(editor), m_editor(editor) { editor->installEventFilter(this); }
    void arm() { m_armed = true; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            m_armed = false;
            break;
        case QEvent::MouseButtonPress:
            if (m_armed && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                m_armed = false;
                m_holding = true;
                m_editor->setFocus(Qt::MouseFocusReason);
                m_editor->selectAll();
                // Swallowing the press keeps the line edit from placing its cursor, which would
                // undo the selection.
                return true;
            }
            break;
        case QEvent::MouseMove:
            // The held click does not drag a selection of its own.
            return m_holding;
        case QEvent::MouseButtonRelease:
            // Only the release that belongs to a swallowed press is swallowed; exchange clears the
            // flag, so later clicks reach the editor whole.
            return std::exchange(m_holding, false);
        default:
            break;
        }
        return false;
    }

private:
    QLineEdit* m_editor;
    bool m_armed = true;
    bool m_holding = false;
};

} // namespace

namespace cardio::controls {

void selectOnFirstClick(QLineEdit* editor)
{
    // An editor opened again has its existing watcher rearmed instead of gaining a second one. The
    // class has no Q_OBJECT, hence dynamic_cast.
    for (QObject* child : editor->children())
        if (auto* watch = dynamic_cast<FirstClickSelects*>(child)) {
            watch->arm();
            return;
        }
    new FirstClickSelects(editor);
}

} // namespace cardio::controls

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        cardio::controls::selectOnFirstClick(line);
    return editor;
}

bool CellDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The commit comes first, while the editor still belongs to the view and holds the
            // typed text.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
            return false;   // the key goes on to the grid and its window
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
