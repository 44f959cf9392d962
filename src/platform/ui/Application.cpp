#include "platform/ui/Application.h"

#include "platform/ui/Prompts.h"

namespace cardio::ui {

namespace {

Application::CaughtWatch& caughtWatch()
{
    static Application::CaughtWatch watch;
    return watch;
}

void caught(const QString& text)
{
    showFailedCommand(text);
    if (caughtWatch())
        caughtWatch()(text);
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        caught(QString::fromUtf8(e.what()));
    } catch (...) {
        caught(QStringLiteral("An unknown error ended the command."));
    }
    return false;
}

Application::CaughtWatch Application::setCaughtWatch(CaughtWatch watch)
{
    return std::exchange(caughtWatch(), std::move(watch));
}

} // namespace cardio::ui
