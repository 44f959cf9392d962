#include "support/ModalDriver.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace cardio::test {

// How long a driver waits for its window before it fails the test: far above what a loaded
// sanitizer run takes to reach a window (a start that upgrades the database first among them),
// since a window that opens after its driver gave up would wait for a person.
constexpr qint64 kWindowOpensWithinMs = 120000;

void onNextModal(std::function<void(QWidget*)> action)
{
    // Guarded: a window built after this one went may stand at its address.
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto timer = new QTimer();
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, before, action]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != before && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            expectNoTransactionOpen(QStringLiteral("the window ") + modal->objectName() + QStringLiteral(" ") + modal->windowTitle());
            try {
                action(modal);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "modal action failed: " << e.what();
                modal->close();
            }
            return;
        }
        if (clock->elapsed() > kWindowOpensWithinMs) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal window opened";
            if (modal)
                modal->close();
        }
    });
    timer->start();
}

} // namespace cardio::test
