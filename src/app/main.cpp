#include "app/MdiMainMenu.h"
#include "app/ProgramEnd.h"
#include "app/Startup.h"
#include "platform/database/Connection.h"
#include "platform/ui/Application.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WholeFile.h"

int main(int argc, char** argv)
{
    cardio::ui::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cardio"));
    cardio::ui::Prompts::setProgramTitle(QStringLiteral("Trevanta Console"));
    // The main window's close ends the program through its own exit steps.
    QApplication::setQuitOnLastWindowClosed(false);
    std::unique_ptr<MdiMainMenu> window = modRedurIzadi::Main();
    if (!window)
        return 0;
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
    return result;
}
