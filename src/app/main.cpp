#include "app/MdiMainMenu.h"
#include "app/ProgramEnd.h"
#include "app/Startup.h"
#include "platform/database/Connection.h"
#include "platform/ui/Application.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WholeFile.h"
#include "platform/ThreadRefused.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

// The program's end. Qt's own end waits for every thread of its painting pool, one the system
// refused too, which never comes: where one was refused, the process ends here instead.
int ended(const cardio::ui::Application& app, int result)
{
    if (app.paintingThreadRefused()) {
        std::fflush(nullptr);
        std::_Exit(result);
    }
    return result;
}

int main(int argc, char** argv)
{
    cardio::ui::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cardio"));
    cardio::ui::Prompts::setProgramTitle(QStringLiteral("Trevanta Console"));
    if (app.paintingThreads() == 0) {
        // No window could be painted to say it in: the terminal is told.
        std::fprintf(stderr, "%s\n",
                     qPrintable(cardio::threads::refusedThread(QStringLiteral("The program cannot open its windows"),
                                                               QString::fromStdString(std::generic_category().message(EAGAIN)))));
        return ended(app, 1);
    }
    // The main window's close ends the program through its own exit steps.
    QApplication::setQuitOnLastWindowClosed(false);
    std::unique_ptr<MdiMainMenu> window = modRedurIzadi::Main();
    if (!window)
        return ended(app, 0);
    const int result = app.exec();
    // What the other threads (the polls, the report layouts) still wait for from the server is
    // not wanted now: the program ends without waiting on the network.
    cardio::db::Connection::cutOffOtherThreads();
    // Connections close while the application still stands.
    window.reset();
    cardio::app::releaseSharedObjects();
    // An export or a print to a file still being written apart ends with the program, leaving
    // no temporary file beside the user's.
    cardio::ui::endWritesApart();
    return ended(app, result);
}
