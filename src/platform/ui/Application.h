#pragma once
#include <QApplication>
#include <functional>

namespace cardio::ui {

// The program's application object, and the last net under its windows: an exception that
// a slot or an event handler let reach event delivery is shown as a guarded command shows
// it, and the program goes on. Without the net Qt ends the event loop it crossed, and the
// next one ends the program.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // The threads Qt paints on, made at the start after the platform's own: fewer where the
    // system refused one (the process at its limit of threads), and none, where no window can be
    // shown, when it refused the first or left no room for the platform's.
    int paintingThreads() const { return m_painting.made; }
    // Whether the system refused one; Qt's own end waits for it for good.
    bool paintingThreadRefused() const { return m_painting.refused; }

    struct PaintingThreads {
        int made = 0;
        bool refused = false;
    };

    // Told the text of every exception the net caught, once it is shown. Every command runs
    // guarded, so nothing should reach the net: the tests fail the running test here.
    // Returns the previous watch.
    using CaughtWatch = std::function<void(const QString& text)>;
    static CaughtWatch setCaughtWatch(CaughtWatch watch);

private:
    PaintingThreads m_painting;
};

} // namespace cardio::ui
