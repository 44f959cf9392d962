#pragma once
// A session of the real program for the walks over every window the main window's commands
// open: the demo hospital, an administrator with every right logged in, the main window shown.
#include "app/MdiMainMenu.h"
#include "app/ProgramEnd.h"
#include "app/frmStandBy.h"
#include "app/Startup.h"
#include "platform/suite/frmLogin.h"
#include "shared/Globals.h"
#include "support/ModalDriver.h"
#include "support/ScriptedPrompts.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace cardio::test {

// Marks a window a test answers as it opens, which is then no window of its own to act on.
inline constexpr char kAnsweredBySession[] = "answeredBySession";

// The windows shown now, the main window, its menus and the windows answered aside.
inline QWidgetList shownWindows()
{
    QWidgetList shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !qobject_cast<MdiMainMenu*>(window) && !window->inherits("QMenu")
            && !window->property(kAnsweredBySession).toBool())
            shown << window;
    return shown;
}

// Opens a window and acts on it once it is shown, from the event loop (of its exec() when
// modal): the first new window, or the first that is `wanted` where a command opens more than
// one. It waits as long as the command runs, and a few seconds after: false when no window
// showed.
inline bool actOnNextWindow(const std::function<void()>& open, const std::function<void(QWidget*)>& action,
                            const std::function<bool(const QWidget*)>& wanted = {})
{
    const QWidgetList before = shownWindows();
    bool acted = false;
    bool opening = true;
    QTimer poll;
    poll.setInterval(10);
    QElapsedTimer waited;   // since the command returned
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* window : shownWindows()) {
            if (!before.contains(window) && (!wanted || wanted(window))) {
                poll.stop();
                acted = true;
                action(window);
                return;
            }
        }
        // A command still running may show its window late, past a report's layout threads:
        // the wait ends only a few seconds after it returned.
        if (!opening && waited.elapsed() > 5000)
            poll.stop();
    });
    poll.start();
    open();
    opening = false;
    waited.start();
    while (poll.isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return acted;
}

class MainWindowSession : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        loadDemoData();
        addEncipheredUser(QStringLiteral("E100"), QStringLiteral("secret"), QStringLiteral("DOE"), QStringLiteral("JANE"));
        conn().execute(QStringLiteral("UPDATE Password..tbPasswordMain SET isAdministrator = 1 WHERE EmployeeId = 'E100'"));
        QStringList rights;
        for (int right = 1; right <= 30; ++right)
            rights << QString::number(right);
        conn().execute(QStringLiteral("INSERT INTO Cardio..tbHeartUserRights (EmployeeID, EmployeeRights) VALUES ('E100', ?)"),
                       {QStringLiteral("|") + rights.join(QLatin1Char('|'))});
        addRows();
        logIn();
        m_window = modRedurIzadi::Main();
        ASSERT_NE(m_window, nullptr);
    }
    void TearDown() override
    {
        m_window.reset();
        app::releaseSharedObjects();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        DatabaseTest::TearDown();
    }
    // The rows the walk's windows open on, written before the program starts.
    virtual void addRows() {}

    // Runs one of the main window's commands: a menu entry or a button.
    void run(const QString& command)
    {
        if (QAction* entry = m_window->menuEntry(command))
            entry->trigger();
        else if (auto* button = m_window->findChild<QAbstractButton*>(command))
            QTest::mouseClick(button, Qt::LeftButton);
    }

    static void logIn()
    {
        onNext<frmLogin>([](frmLogin* login) { logInOn(login); });
    }
    static void logInOn(frmLogin* login)
    {
        login->txtUserID->setText(QStringLiteral("E100"));
        login->txtPassword->setText(QStringLiteral("secret"));
        login->cmdOK->click();
    }

    // Closes the window as its user would: the log-in by logging in, the stand-by by its Unlock
    // and a log-in, any other by its close box (a dialog that refuses it, by its reject).
    static void leave(QWidget* window)
    {
        if (auto* login = qobject_cast<frmLogin*>(window)) {
            logInOn(login);
        } else if (auto* standBy = qobject_cast<frmStandBy*>(window)) {
            logIn();
            standBy->cmdUnlock->click();
        } else {
            window->close();
            if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
                dialog->reject();
        }
    }
    static void closeShownWindows()
    {
        for (QWidget* window : shownWindows())
            window->close();
    }

    ScriptedPrompts prompts;
    std::unique_ptr<MdiMainMenu> m_window;
};

} // namespace cardio::test
