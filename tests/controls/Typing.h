#pragma once
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace cardio::test {

// Shows a window and makes it the active one, so that keys reach the focused control.
inline void showActive(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    window->activateWindow();
}

// Sends a key (Enter, Esc, arrows) to whichever control has the focus, as a keyboard does.
inline void press(Qt::Key key)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        throw std::runtime_error("no control has the focus");
    QTest::keyClick(target, key, Qt::NoModifier);
    QApplication::processEvents();   // what a key sets off after it, as the event loop would run it
}

// Types text key by key into whichever control has the focus at each key.
inline void type(const QString& text)
{
    for (const QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        if (!target)
            throw std::runtime_error("no control has the focus");
        QTest::keyClick(target, c.toLatin1());
        QApplication::processEvents();
    }
}

} // namespace cardio::test
