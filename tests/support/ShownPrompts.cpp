/*
 * Lets the scripted handler record and answer the message first, then shows a real box whose own
 * result is ignored.
 */
#include "support/ShownPrompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace cardio::test {

ui::Answer ShownPrompts::ask(const ui::Message& message)
{
    const ui::Answer answer = ScriptedPrompts::ask(message);
    // With a limit of 5, the sixth message and later ones are answered without a box.
    if (++m_shown > m_limit)
        return answer;
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(message.caption);
    box.setText(message.text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    // Enter on the box's focused OK button, once the box shows.
    QTimer::singleShot(0, &box, [&box] { QTest::keyClick(box.defaultButton(), Qt::Key_Return); });
    box.exec();
    return answer;
}

} // namespace cardio::test
