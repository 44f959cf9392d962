#pragma once
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>

class QAbstractButton;
class QCheckBox;
class QCoreApplication;
class QComboBox;
class QEvent;
class QGroupBox;
class QLineEdit;
class QTextEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

// Behaviour that many windows share, written once.
namespace cardio::ui {

// The client area of a window on the smallest screen the program serves, 1366 x 768, less a
// 40-pixel task bar and a window frame (a 30-pixel title bar and 4-pixel borders).
inline const QSize kSmallestClientArea(1366 - 8, 768 - 40 - 34);

// Window measures of the system are in twips: 15 twips make one pixel.
constexpr int twips(int value) { return value / 15; }

// A stored text as the program shows it where it only shows it (status bar, user boxes, lists,
// headers filled from the database): a typed apostrophe is stored as a backtick and shown as
// the apostrophe again.
QString shownText(QString stored);

// A stored text put in a box: a read-only box shows it with the apostrophe, an editable box
// holds it as stored (its typing rules decide what it keeps). The box remembers the stored
// text, so that a save writes it back as it was read.
void showStored(QLineEdit* box, const QString& stored);
// The text a box saves: the stored text showStored put there while the box still shows it,
// otherwise the box's own text.
QString storedText(const QLineEdit* box);

// A pick list of stored texts: each item shows its text with the apostrophe and keeps the
// stored text, which a save writes.
void addStoredItems(QComboBox* list, const QStringList& stored);
// A stored text put in a pick list: the item that keeps it, otherwise the text as stored.
void showStored(QComboBox* list, const QString& stored);
// The text a pick list saves: the stored text of the item it shows, otherwise its own text.
QString storedText(const QComboBox* list);

// A read-only list's cell of a stored text: it shows the apostrophe a stored backtick stands
// for and keeps the stored text for cellText.
QTableWidgetItem* storedItem(const QString& stored);
// The stored text of a cell (what a statement or a key takes), empty when the cell is absent.
QString cellText(const QTableWidget* grid, int row, int column);

// A caption without its access-key marks ("Form &1" is "Form 1"; "&&" stays one "&"). An "&"
// before a blank marks no key: it is the word it reads as ("V5 & LII").
QString withoutAccessKey(const QString& caption);

// Places a window opened from the main window by its frame (title bar and borders included),
// in twips from the screen's top-left corner; or centres the frame on the screen. Either way the
// window stays whole on the screen (keepWholeOnScreen).
void placeAt(QWidget* window, int leftTwips, int topTwips);
void centreOnScreen(QWidget* window);
// The window's frame stays whole on the screen: each time it shows, and as it grows, it moves
// back onto the screen by as much as it stands past an edge.
void keepWholeOnScreen(QWidget* window);

// Every push button of the program is made here, named for tests. None is a dialog's
// default: Qt makes any other push button of a dialog its default while it has the focus, and
// the first of the walk the default as the dialog shows, which Enter in a box then presses.
// newDefaultButton makes the one button of a window that Enter in its boxes presses (it
// declares enterPresses on the owner).
QPushButton* newButton(const QString& name, const QString& caption);
QPushButton* newButton(QWidget* owner, const char* name, const QString& caption);
QPushButton* newDefaultButton(QWidget* owner, const char* name, const QString& caption);

// What Enter does in a control is declared where the control is made, and one filter of the
// program reads it in every dialog but the platform's own (prompts, file and print dialogs).
// The key first goes to the control for what it does itself (a box's look-up or check, a
// grid's next cell, a new line);
// what the control leaves unused then follows the declaration:
enum class EnterRule {
    MovesOn,    // on to the next control, as Tab goes from where the focus is
    StaysPut,   // nothing more: the focus stays where the control's own Enter left it
    Presses,    // the button named by enterPresses, when it is shown and enabled
    Checks,     // the check named by enterChecks, in place of the control's own Enter
};
// A declaration holds for the control and the parts inside it (a grid's cell box) and, made on
// a frame or a window, for every control in it that declares nothing of its own. Where nothing
// is declared Enter moves on; a command button with the focus is pressed.
void declareEnter(QWidget* control, EnterRule rule);
// Enter presses the button. Declared on a box, the box never sees the key (a multi-line box
// starts no line); declared on a window, its controls' unused Enter presses it.
void enterPresses(QWidget* control, QAbstractButton* button);
// Enter runs the control's check (a look-up of the code typed) instead of its own Enter: one
// that passes moves on as Tab, one that refuses leaves the focus where the check put it.
void enterChecks(QWidget* control, std::function<bool()> passes);
// Installed once on the application.
void enterFollowsDeclarations(QCoreApplication& application);
// A text box named for tests, read-only unless said otherwise, created in its window.
QLineEdit* newField(QWidget* owner, const char* name, bool readOnly = true);
QCheckBox* newCheckBox(QWidget* owner, const char* name, const QString& caption);
// A titled frame of captioned fields, one row each.
QGroupBox* fieldFrame(QWidget* owner, const QString& title, std::initializer_list<std::pair<const char*, QLineEdit*>> rows);

// Opens a window maximized; it also fills the screen where no window manager maximizes it.
void maximize(QWidget* window);

// A window that must stay within the smallest screen: it says whether its least size, as its
// controls ask for it now, still fits that screen.
class ScreenBound {
public:
    virtual bool stillFitsTheScreen(const QWidget* changed) = 0;

protected:
    ~ScreenBound() = default;
};

// A box that shows a looked-up text (a doctor's name, a town) widens as its text changes so
// that the text shows whole; it never narrows again. In a window bound to the screen it widens
// only as far as the window still fits; a text longer than that shows in the box's tooltip,
// and a read-only box shows it from its start.
void showsWholeText(QLineEdit* box);
// Whether a box was made to widen for its text.
bool widensForText(const QLineEdit* box);
// The width a box needs to show the text whole.
int widthForText(const QLineEdit* box, const QString& text);
// A text box as high as the lines given; a one-line box scrolls sideways as a line box does.
void showLines(QTextEdit* box, int lines);

// Esc that reaches the window does nothing, where a dialog would take it for its Cancel and
// close: for a window of typed values whose closing binds nothing to Esc.
void ignoresEsc(QWidget* window);

// Moves the focus on from a control as Tab does, past controls that take no focus.
void focusNextField(QWidget* from);
// On past buttons and read-only boxes to the next control that takes typing.
void focusNextTypedField(QWidget* from);
// A read-only or disabled text box of the window takes the keys away from the box the user
// left: a click focuses a read-only box, which ignores them, or, for a disabled box that takes
// no focus, a stand-in of the window that ignores them as well. Tab from either goes on as Tab
// from the control beside the box (the measurement a normal value stands by), Shift+Tab goes
// back to that control; a box that Tab stops at keeps Tab's own walk. For the text boxes the
// window holds when it is called, whatever they become later.
void keylessBoxesPassTabOn(QWidget* window);
// Whether a focus-out event is the user leaving the field for another one of its window; a
// pick list or another window taking the focus is not.
bool leftForAnotherField(const QEvent* event);

// Typed apostrophes become backticks (unless backticks is false); with upperCase also typed
// letters become capitals.
class TypedTextFilter : public QObject {
public:
    TypedTextFilter(QObject* parent, bool upperCase, bool backticks = true)
        : QObject(parent), m_upperCase(upperCase), m_backticks(backticks)
    {
    }
    // Once per field: a field that has the filter keeps its first one.
    static void install(QWidget* field, bool upperCase, bool backticks = true);
    static bool installed(const QWidget* field);
    // True when the field's filter turns typed letters into capitals.
    static bool upperCases(const QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_upperCase;
    bool m_backticks;
};

} // namespace cardio::ui
