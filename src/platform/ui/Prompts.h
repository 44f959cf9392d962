#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace cardio::ui {

class PagedDocument;

enum class Icon { None, Information, Question, Warning, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// How a print that was asked for ended: printed whole, not asked for after all (its dialog
// cancelled), or stopped by its watch, with the sentence that says what it left.
struct PrintEnd {
    enum class Kind { Printed, NotAsked, Stopped };
    Kind kind = Kind::NotAsked;
    QString left;   // stopped: what the print left ("No page was printed.")
};

struct Message {
    QString text;
    QString caption;   // empty: the program's title
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Answer defaultAnswer = Answer::Ok;
};

// What shows messages, questions and file dialogs. The program uses real dialogs;
// tests install a scripted answerer.
class PromptHandler {
public:
    virtual ~PromptHandler() = default;
    virtual Answer ask(const Message& message) = 0;
    virtual QString saveFileName(const QString& caption, const QString& folder, const QString& filter) = 0;
    virtual QString openFileName(const QString& caption, const QString& folder, const QString& filter) = 0;
    virtual void setBusy(bool busy) = 0;
    // Prints a document's pages on a printer the user picks. A print that could not be done
    // throws, saying why in one sentence.
    virtual PrintEnd print(const PagedDocument& document) = 0;
};

// The one way the program talks to the user outside its own windows.
class Prompts {
public:
    static Answer ask(const QString& text, const QString& caption = {}, Icon icon = Icon::None,
                      Buttons buttons = Buttons::Ok, Answer defaultAnswer = Answer::Ok);
    static void show(const QString& text, const QString& caption = {}, Icon icon = Icon::None)
    {
        ask(text, caption, icon);
    }
    static QString saveFileName(const QString& caption, const QString& folder, const QString& filter);
    static QString openFileName(const QString& caption, const QString& folder, const QString& filter);

    // The caption of a message shown without one.
    static QString programTitle();
    static void setProgramTitle(const QString& title);

    // Replaces the handler (nullptr restores the real dialogs); returns the previous one.
    static PromptHandler* setHandler(PromptHandler* handler);
    static void setBusy(bool busy);
    static PrintEnd print(const PagedDocument& document);
};

// A window's watch over a print it asked for (or other long work run answering), while it
// lives: the print lets the user's input through between pages (the window takes from it only
// what may come while it prints), tells the window the pages printed a few times a second, and
// ends after the page under way once stop() is asked or the window is asked to close.
class PrintWatch {
public:
    PrintWatch(const QWidget* window, std::function<void(int printed, int count)> showProgress);
    ~PrintWatch();
    PrintWatch(const PrintWatch&) = delete;
    PrintWatch& operator=(const PrintWatch&) = delete;
    void stop() { m_stopped = true; }
    bool stopped() const { return m_stopped; }
    const QWidget* window() const { return m_window; }
    // Told after each page (or part): kept, and shown to the window at most a few times a
    // second, since a progress bar repainted at every part takes longer than the parts.
    void pagePrinted(int printed, int count);
    // Shows the last page told, when the window has not been shown it yet.
    void showLast();
    int printed() const { return m_printed; }
    int count() const { return m_count; }
    // The watch of the print now under way; none when no window watches it.
    static PrintWatch* current();

private:
    const QWidget* m_window;
    std::function<void(int, int)> m_showProgress;
    bool m_stopped = false;
    int m_printed = 0;
    int m_count = 0;
    bool m_shownLast = true;
    QElapsedTimer m_sinceShown;
    PrintWatch* m_previous;
};

// Paints a document's pages on a device while the program's windows go on answering: between
// pages the waiting events are handled, the user's input excepted unless a window watches the
// print. A window asked to close meanwhile closes once the pages are painted, so nothing lets
// the document go while it prints. False when the watch stopped the print; the device then
// holds the pages painted until then (a printer is printed on with printOn).
bool printAnswering(const PagedDocument& document, QPagedPaintDevice& device, int first = 0, int last = -1);
// Prints the pages from `first` to `last` on a printer the user chose, answering as
// printAnswering does. A printer that writes a file (a PDF) writes it whole beside the chosen
// name and gives it that name only once whole (ui::writeWholeApart): stopped, it leaves no
// file, or the one that stood there, as it was. A queue drops what it was given when it can,
// and says it sent the pages painted when it cannot. Throws FileNotWritten when the file could
// not be written.
PrintEnd printOn(const PagedDocument& document, QPrinter& printer, int first = 0, int last = -1);
// Runs long work on the window's thread, in parts, as a print is painted: `work` is given the
// step to take after each part (the parts done and the parts in all), which handles the waiting
// events now and then as printAnswering does between pages, tells the watch, and is false once
// the watch was stopped, where the work ends. A window asked to close meanwhile closes once the
// work has ended. What `work` returns.
bool runAnswering(const std::function<bool(const std::function<bool(int done, int count)>& afterEachPart)>& work);

// A write that failed: the window's own message, then the error's own text (the database's),
// with the failure icon. Every save that traps its failure shows it this way.
void showFailedSave(const QString& message, const std::exception& error, const QString& caption = {});

// What a command that failed shows: the error's own text (the database's), with the failure icon.
void showFailedCommand(const QString& text);

// Runs one command of a window. A failure is shown with its own text (the database's) and
// ends that command only: no exception leaves through the window's event loop, and the
// window stays usable. False when the command failed.
bool guardedCommand(const std::function<void()>& command);
// Runs a window's handling of an event (an event filter, a key press) guarded: a failure shows
// its text and takes the event, which goes no further. Otherwise the handling's own answer.
bool guardedEvent(const std::function<bool()>& handling);
// A slot of a window that runs the command guarded, for its buttons, keys and menus, and only
// while the window is whole. Qt's own destructors hide a window and delete its controls after
// the window's class is gone, and the controls raise their signals then (the box that loses the
// focus finishes its editing): from there on the command no longer runs. Window is the class
// whose code the command runs; the receiver is still one of it until its destructor is done.
// The command takes the signal's arguments as the signal gives them (a grid's key as an int&
// the command may change), or none.
template <class Window, class Command>
auto guarded(const Window* receiver, Command command)
{
    const QObject* window = receiver;
    return [window, command = std::move(command)](auto&&... arguments) {
        if (!dynamic_cast<const Window*>(window))
            return;
        if constexpr (std::is_invocable_v<const Command&>)
            guardedCommand([&] { command(); });
        else
            guardedCommand([&] { command(std::forward<decltype(arguments)>(arguments)...); });
    };
}
// Connects a signal to a command of the receiving window that runs guarded while the window is whole.
template <class Sender, class Signal, class Window, class Command>
QMetaObject::Connection connectGuarded(const Sender* sender, Signal signal, const Window* receiver, Command command)
{
    return QObject::connect(sender, signal, receiver, guarded(receiver, std::move(command)));
}

// The hourglass for the length of a scope.
class BusyCursor {
public:
    BusyCursor() { Prompts::setBusy(true); }
    ~BusyCursor() { Prompts::setBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace cardio::ui
