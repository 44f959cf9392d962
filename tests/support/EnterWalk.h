#pragma once
#include "support/ModalsClosed.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace cardio::test {

// Brings forward the tab pages that hold the control, up to the window.
inline void showTabOf(QWidget* control, QWidget* window)
{
    for (QWidget* up = control; up && up != window; up = up->parentWidget())
        if (auto* tabs = up->parentWidget() ? qobject_cast<QTabWidget*>(up->parentWidget()->parentWidget()) : nullptr;
            tabs && tabs->indexOf(up) >= 0)
            tabs->setCurrentWidget(up);
}

// Enter to the control that has the focus, or to the one given where none has it.
inline void pressEnter(QWidget* otherwise)
{
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : otherwise, Qt::Key_Return);
}

// What one Enter did that it must not: the buttons it pressed, the windows it opened, whether it
// wrote (as the walk's caller tells it) and whether it closed the window.
struct EnterDid {
    QStringList pressed;
    QStringList opened;
    bool wrote = false;
    bool closed = false;
    bool any() const { return !pressed.isEmpty() || !opened.isEmpty() || wrote || closed; }
    QString said() const
    {
        QStringList parts;
        if (!pressed.isEmpty())
            parts << QStringLiteral("pressed ") + pressed.join(QStringLiteral(", "));
        if (!opened.isEmpty())
            parts << QStringLiteral("opened ") + opened.join(QStringLiteral(", "));
        if (wrote)
            parts << QStringLiteral("wrote a row");
        if (closed)
            parts << QStringLiteral("closed the window");
        return parts.join(QStringLiteral("; "));
    }
};

// Presses Enter, after a typed "7" where the control takes typing, in every box of a window
// (line, pick list, date or number) and in every cell of its grids that takes typing, each shown
// on its tab, and tells each Enter that pressed a button, opened a window, wrote or closed the
// window: "<control>: <what it did>"; the default button a window names may be pressed, a cell as "<grid>(row, column)". writes() counts what the
// database has written so far. skip names the controls whose Enter the window's own rules give
// an action (a code box's look-up).
inline QStringList enterEverywhere(QWidget* window, const std::function<qint64()>& writes,
                                   const std::function<bool(const QWidget*)>& skip = {})
{
    QStringList found;
    QStringList pressed;
    QList<QMetaObject::Connection> watching;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        watching << QObject::connect(button, &QAbstractButton::clicked, window, [&pressed, button] {
            // The one default button a window names is Enter's to press.
            auto* push = qobject_cast<QPushButton*>(button);
            if (!push || !push->isDefault())
                pressed << (button->objectName().isEmpty() ? button->text() : button->objectName());
        });
    const auto enterOnce = [&](const QString& where, const std::function<void()>& typeAndEnter) {
        pressed.clear();
        const qint64 before = writes();
        EnterDid did;
        {
            const ModalsClosed modals;
            typeAndEnter();
            QApplication::processEvents();
            did.opened = modals.opened;
        }
        did.pressed = pressed;
        did.wrote = writes() != before;
        did.closed = !window->isVisible();
        if (did.any())
            found << where + QStringLiteral(": ") + did.said();
        if (did.closed) {
            window->show();
            QApplication::setActiveWindow(window);
        }
    };
    const auto typed = [](QWidget* control) {
        if (auto* line = qobject_cast<QLineEdit*>(control))
            return !line->isReadOnly();
        return qobject_cast<QComboBox*>(control) != nullptr;
    };
    QList<QPointer<QWidget>> boxes;
    for (QWidget* control : window->findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractSpinBox*>(control))
            && !qobject_cast<QComboBox*>(control->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(control->parentWidget())
            && !qobject_cast<QAbstractItemView*>(control->parentWidget() ? control->parentWidget()->parentWidget() : nullptr))
            boxes << control;
    for (const QPointer<QWidget>& box : boxes) {
        if (!box || (skip && skip(box)))
            continue;
        showTabOf(box, window);
        if (!box->isVisible() || !box->isEnabled() || !(box->focusPolicy() & Qt::ClickFocus))
            continue;
        enterOnce(box->objectName(), [&] {
            box->setFocus();
            if (typed(box))
                QTest::keyClick(box, Qt::Key_7);
            pressEnter(box);
        });
    }
    for (const QPointer<QTableWidget> cells : window->findChildren<QTableWidget*>()) {
        // A grid types into its cells, or into a box over the current cell (its entry).
        const auto entryOf = [&cells]() -> QWidget* {
            auto* entry = cells->viewport()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
            return entry && entry->isVisible() && entry->isEnabled() && !entry->isReadOnly() ? entry : nullptr;
        };
        const bool typesInCells = cells->editTriggers() & QAbstractItemView::AnyKeyPressed;
        const bool hasEntry = cells->viewport()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
        if (!cells || (skip && skip(cells)) || !(typesInCells || hasEntry))
            continue;
        showTabOf(cells, window);
        if (!cells->isVisible() || !cells->isEnabled())
            continue;
        const QString grid = cells->parentWidget() && !cells->parentWidget()->objectName().isEmpty() ? cells->parentWidget()->objectName()
                                                                                                      : cells->objectName();
        // The cells it had: Enter in the last row of some grids adds a row.
        const int rows = cells->rowCount(), columns = cells->columnCount();
        for (int row = 0; cells && row < rows; ++row)
            for (int column = 0; cells && column < columns; ++column) {
                const QTableWidgetItem* item = cells->item(row, column);
                if (typesInCells && item && !(item->flags() & Qt::ItemIsEditable))
                    continue;
                cells->setFocus();
                cells->setCurrentCell(row, column);
                QApplication::processEvents();
                QWidget* entry = hasEntry ? entryOf() : nullptr;
                if (!typesInCells && !entry)
                    continue;
                enterOnce(QStringLiteral("%1(%2, %3)").arg(grid).arg(row).arg(column), [&] {
                    if (entry)
                        entry->setFocus();
                    QTest::keyClick(entry ? entry : cells.data(), Qt::Key_7);
                    pressEnter(cells);
                });
            }
    }
    for (const QMetaObject::Connection& connection : watching)
        QObject::disconnect(connection);
    return found;
}

} // namespace cardio::test

namespace cardio::test {

// What Enter does in a control, as the control's window declares it.
enum class EnterDoes {
    MovesOn,    // the focus goes on to another control of the window
    StaysPut,   // the focus stays in the control
    Own,        // the control's own action (a look-up, a search window), which places the focus itself
};

inline const char* said(EnterDoes does)
{
    switch (does) {
    case EnterDoes::MovesOn: return "moves on";
    case EnterDoes::StaysPut: return "keeps the focus";
    case EnterDoes::Own: return "runs its own action";
    }
    return "";
}

// A control's Enter as its window's description gives it: the windows and controls by pattern
// of their names (a control of a grid as "<grid>(row, column)"), what Enter does there, and
// the description's words.
struct EnterOfAControl {
    const char* windows;
    const char* controls;
    EnterDoes does;
    const char* rule;
};

// The first row of the table that names the window and the control; none: Enter moves on.
inline const EnterOfAControl* enterRuleFor(const QList<EnterOfAControl>& table, const QString& window, const QString& control)
{
    for (const EnterOfAControl& row : table)
        if (QRegularExpression(QStringLiteral("^(%1)$").arg(QString::fromLatin1(row.windows))).match(window).hasMatch()
            && QRegularExpression(QStringLiteral("^(%1)$").arg(QString::fromLatin1(row.controls))).match(control).hasMatch())
            return &row;
    return nullptr;
}

// The boxes of a window that take the focus and Enter (line, pick list, date or number), not
// the parts of another control.
inline QList<QPointer<QWidget>> enteredBoxes(QWidget* window)
{
    QList<QPointer<QWidget>> boxes;
    for (QWidget* control : window->findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractSpinBox*>(control))
            && !qobject_cast<QComboBox*>(control->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(control->parentWidget())
            && !qobject_cast<QAbstractItemView*>(control->parentWidget() ? control->parentWidget()->parentWidget() : nullptr))
            boxes << control;
    return boxes;
}

// In every box of the window, shown on its tab: "7" typed where the box takes typing, then
// Enter, three times over, each answered by whatever window it opens closing (a search list
// closed is a number not found); after each the focus is held to the box's rule in the table
// (a box the table does not name moves on). In every typable cell of the window's result-entry
// grids, a value and Enter three times: each lands on a cell that takes the value typed next
// (a cell whose Enter the table gives an action of its own is left to it).
// Tells each Enter that did otherwise: "<control>: Enter <n> <what it did>, <the rule>".
inline QStringList enterThriceAgainstTheTable(QWidget* window, const QString& windowName, const QList<EnterOfAControl>& table)
{
    QStringList found;
    for (const QPointer<QWidget>& box : enteredBoxes(window)) {
        if (!box)
            continue;
        showTabOf(box, window);
        if (!box->isVisible() || !box->isEnabled() || !(box->focusPolicy() & Qt::ClickFocus))
            continue;
        const EnterOfAControl* row = enterRuleFor(table, windowName, box->objectName());
        const EnterDoes expected = row ? row->does : EnterDoes::MovesOn;
        const QString rule = row ? QString::fromLatin1(row->rule) : QStringLiteral("Enter moves to the next field");
        const auto* line = qobject_cast<QLineEdit*>(box.data());
        const bool typed = (line && !line->isReadOnly()) || qobject_cast<QComboBox*>(box.data());
        for (int enter = 1; enter <= 3 && box && window->isVisible(); ++enter) {
            box->setFocus();
            QApplication::processEvents();
            if (QApplication::focusWidget() != box)
                break;   // a box that takes no focus now (a check that moved it on before)
            {
                const ModalsClosed modals;
                if (typed)
                    QTest::keyClick(box, Qt::Key_7);
                QTest::keyClick(box, Qt::Key_Return);
                QApplication::processEvents();
            }
            // A window a look-up opened and closed gives the activation back to the window.
            if (!QApplication::activeWindow())
                QApplication::setActiveWindow(window);
            QWidget* focused = QApplication::focusWidget();
            const bool stayed = focused == box;
            const bool movedOn = focused && focused != box && window->isAncestorOf(focused);
            if ((expected == EnterDoes::StaysPut && !stayed) || (expected == EnterDoes::MovesOn && !movedOn))
                found << QStringLiteral("%1: Enter %2 %3 where %4 (%5)")
                             .arg(box->objectName())
                             .arg(enter)
                             .arg(stayed ? QStringLiteral("kept the focus")
                                         : QStringLiteral("left the focus in %1").arg(focused ? focused->objectName() : QStringLiteral("no control")))
                             .arg(QString::fromLatin1(said(expected)), rule);
            if (!window->isVisible()) {
                found << box->objectName() + QStringLiteral(": Enter closed the window");
                window->show();
                QApplication::setActiveWindow(window);
            }
        }
    }
    for (const QPointer<QTableWidget> cells : window->findChildren<QTableWidget*>()) {
        if (!cells || !(cells->editTriggers() & QAbstractItemView::AnyKeyPressed))
            continue;
        showTabOf(cells, window);
        if (!cells->isVisible() || !cells->isEnabled())
            continue;
        const QString grid = cells->parentWidget() && !cells->parentWidget()->objectName().isEmpty() ? cells->parentWidget()->objectName()
                                                                                                      : cells->objectName();
        const auto typable = [&cells](int row, int column) {
            const QTableWidgetItem* item = cells->item(row, column);
            return item && (item->flags() & Qt::ItemIsEditable);
        };
        const int rows = cells->rowCount(), columns = cells->columnCount();
        for (int row = 0; cells && row < rows; ++row)
            for (int column = 0; cells && column < columns; ++column) {
                const EnterOfAControl* rule = enterRuleFor(table, windowName, QStringLiteral("%1(%2, %3)").arg(grid).arg(row).arg(column));
                if (!typable(row, column) || (rule && rule->does == EnterDoes::Own))
                    continue;
                cells->setFocus();
                cells->setCurrentCell(row, column);
                for (int enter = 1; enter <= 3 && cells; ++enter) {
                    const ModalsClosed modals;
                    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : cells.data(), Qt::Key_7);
                    pressEnter(cells);
                    QApplication::processEvents();
                    const bool inGrid = QApplication::focusWidget() == cells;
                    if (!inGrid || !typable(cells->currentRow(), cells->currentColumn()))
                        found << QStringLiteral("%1(%2, %3): Enter %4 left the typing in %5, where a value typed is dropped")
                                     .arg(grid)
                                     .arg(row)
                                     .arg(column)
                                     .arg(enter)
                                     .arg(inGrid ? QStringLiteral("the cell (%1, %2)").arg(cells->currentRow()).arg(cells->currentColumn())
                                                 : QStringLiteral("another control"));
                }
            }
    }
    return found;
}

} // namespace cardio::test
