#pragma once
#include "controls/TextGrid.h"
#include "platform/reportengine/ReportTemplate.h"
#include "results/framework/ResultRecord.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <QSet>
#include <QTabWidget>

class QGridLayout;
class QTabWidget;
class QWidget;

namespace cardio::results {

// How a value travels between its control and its column. The typing filter follows the
// codec: only the backtick codecs turn a typed apostrophe into a backtick.
enum class Codec {
    AsTyped,          // text as typed
    Backticks,        // text with apostrophes as backticks
    TrimBackticks,    // trimmed, apostrophes as backticks
    TrimStoredBackticks, // trimmed, apostrophes stored as backticks; typed ones kept on screen
    Trimmed,          // trimmed, apostrophes as typed
    Markup,           // a rich-text box's markup through the rich-text codec, apostrophes of its text as backticks
    PlainBackticks,   // a rich-text box's plain text, apostrophes as backticks
    Rtf,              // a rich-text box's markup through the rich-text codec, as typed
    PlainText,        // a rich-text box's plain text as typed
    TypedPlainTrimmed,// a rich-text box's plain text, trimmed; typed apostrophes became backticks
    CheckXO,          // a check box: "x" ticked, "o" clear; only "x" loads ticked
    CheckX,           // a check box: "X" ticked, empty clear; only "X" loads ticked
    CheckY,           // a check box: "Y" ticked, empty clear; only "Y" loads ticked
    CheckBit,         // a check box: "1" ticked, "0" clear; only "1" loads ticked
    CheckList,        // a row of check boxes: "1" or "0" for each, each followed by "|"
    OptionCode,       // an option group: the code of the chosen option
    ResultTime,       // a time of day: "hh:mm:ss AM/PM" of what was typed
    Date,             // a date picker: the held date
};

enum class BindingKind {
    Control,        // one control, one column
    ControlArray,   // boxes name(0), name(1), ... counted when read: box i is column prefix(first + i)
    Grid,           // grid cells: cell (row, column) is column prefix(cell number)
    Member,         // a value held off-screen (a page's value)
    Panel,          // a widget of the form's own that builds the controls placed on it; holds no value
    Fixed,          // a fixed text on a page: a caption, a heading over a column of boxes, a normal value
};

enum class Widget { Line, Memo, Rich, Check, Combo, Options, Checks, DateTime, Grid, FlexGrid, Label, Heading, CaptionHeading };

// A flex grid's captions, sizes and Enter walk: value cells start at row 1 and column 1,
// Enter walks down each walked column and on to the next, after the last back to the first.
// A result-entry grid takes its captions, widths, locked columns and rows, fixed texts and
// second caption row.
struct FlexShape {
    QStringList columnCaptions = {};   // row 0, from column 0
    QStringList rowCaptions = {};      // column 0, from row 1
    QList<int> columnWidths = {};      // twips, from column 0; below 0: as drawn
    int captionRowHeight = 0;     // twips; 0: as drawn
    QList<int> walkColumns = {};       // value columns in Enter order; empty: every one
    QSet<int> lockedColumns = {};      // columns the entry box never opens on
    QSet<int> lockedRows = {};         // rows closed to typing (from row 1; a caption row within the cells)
    bool escHides = false;        // Esc closes the entry box
    QHash<int, QStringList> columnTexts = {};   // fixed texts of a column from row 1 (a locked column's captions)
    QHash<int, int> lastRows = {};     // a walked column's own last row of the Enter walk
    bool wrap = true;             // after the last walked column back to the first; else its first row
    // A second caption row (row 1, from column 1): the entry box never opens on it and Enter's
    // walk resumes below it. Its value cells are the binding's row 0, which a cell formula skips.
    QStringList subCaptions = {};
    // Enter walks along each row through the walked columns, then on to the next row.
    bool rowWise = false;
    // A flex grid's entry box's objectName (empty: "txtEntry").
    QString entryName = {};
    // Names over groups of columns (a heading over a group of measures), in a strip of the grid's own.
    QList<TextGrid::SpanCaption> spanCaptions = {};
    // A span wider than the room its page leaves scrolls into view under its name.
    bool spansScroll = false;
    // The grid shows every row and column at once, without scrolling.
    bool shownWhole = false;
};

// Where a binding's control stands: a tab page, a frame on it (none: the page itself) and a
// cell of the frame's grid (row -1: the next row), with the rows and columns it spans. Every
// member has its default, so a declaration names only what it sets: {.page = kResult}.
struct Placement {
    QString page = {};
    QString frame = {};
    int row = -1;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    Qt::Alignment align = {};   // the control's alignment in its cells (none: it fills them)
    // A grid built before an array of boxes: the boxes stand in a row right under the grid's
    // columns, box i under the grid column `column` + i, a box's caption under the column left
    // of its box (the caption column left of the first), instead of in a frame.
    QString underGrid = {};
};

// A control binding without a column shows its box and stores nothing (a value the form only
// shows).
struct Binding {
    BindingKind kind = BindingKind::Control;
    QString control;   // objectName; an array's or group's boxes are control(i)
    QString caption;
    QString column;    // the column; a column prefix for arrays and grids
    Codec codec = Codec::AsTyped;
    Widget widget = Widget::Line;
    Placement place;
    bool upperCase = false;
    bool readOnly = false;
    int maxLength = 0;      // the most characters a box takes (0: no limit)
    int width = 0;          // the least width of its box, in twips (0: as its style and text give it)
    QStringList captions;   // an option group's or check list's boxes, an array's box captions
    QStringList codes;      // an option group's codes, in the order of its captions
    int first = 1;          // the column number of box 0 or cell 0
    QList<int> indexes;     // an array's box numbers in layout order (empty: 0, 1, ...)
    int rows = 0, columns = 0;   // a grid's size; an array's columns of boxes (0: one)
    // The column number of a grid cell; empty: row by row from first. Below 0: a cell that
    // another binding of the same grid holds.
    std::function<int(int row, int column)> cell;
    // A grid's cell columns by name from the cell number first on (empty: column + cell number).
    QStringList cellNames;
    // A grid's shape: a flex grid's captions, sizes and walk; a result-entry grid's captions,
    // column widths, locked columns and fixed column texts.
    std::shared_ptr<const FlexShape> flex;
    // An option group whose buttons belong to one array across groups: buttons(first + i);
    // empty: control(i).
    QString buttons;
    // An option group whose buttons bear names of their own, one for each code.
    QStringList buttonNames;
    // A check list in headed columns: each column's heading and the number of boxes under it,
    // in the order of the boxes (empty: the boxes flow into columns of six).
    QList<QPair<QString, int>> sections;
    // A panel's maker: the panel, a child of owner, with the controls of the bindings placed
    // on it (their page is the panel's control).
    std::function<QWidget*(QWidget* owner, const QList<Binding>& placed)> make;
    // A binding that moves values only while this holds of the record: the record a save
    // writes (with what the form set before the bound values) or the record loaded. None: always.
    std::function<bool(const ResultRecord& record)> movedWhen;
    // A fixed text's words.
    QString text;
    // A check list or run of check boxes that a print shows as a named check list (a template's
    // "checks NAME"): the name and the list's lines in print order (see printedAs).
    QString printName;
    QList<report::CheckLine> printLines;

    static Binding box(const QString& control, const QString& caption, const QString& column, Codec codec = Codec::AsTyped,
                       Placement place = {});
    static Binding memo(const QString& control, const QString& caption, const QString& column, Codec codec, Placement place = {});
    static Binding rich(const QString& control, const QString& caption, const QString& column, Codec codec, Placement place = {});
    static Binding check(const QString& control, const QString& caption, const QString& column, Placement place = {});
    // A date picker holding the column's date.
    static Binding date(const QString& control, const QString& caption, const QString& column, Placement place = {});
    static Binding array(const QString& control, const QStringList& captions, const QString& prefix, int first, Placement place = {});
    // Boxes by number with their captions, in layout order.
    static Binding array(const QString& control, const QList<QPair<int, QString>>& boxes, const QString& prefix, int first,
                         int columns, Placement place = {});
    static Binding options(const QString& control, const QString& caption, const QString& column, const QStringList& captions,
                           const QStringList& codes, Placement place = {});
    // An option group in the frame control whose buttons are buttons(firstButton + i).
    static Binding optionRun(const QString& control, const QString& column, const QString& buttons, int firstButton,
                             const QStringList& codes, Placement place = {});
    static Binding checkList(const QString& control, const QString& caption, const QString& column, const QStringList& captions,
                             Placement place = {});
    // A result-entry grid; with a backtick codec an apostrophe typed into a cell becomes a backtick.
    static Binding grid(const QString& control, const QString& prefix, int rows, int columns,
                        std::function<int(int, int)> cell, Placement place = {}, const FlexShape& shape = {});
    // A flex grid with its floating entry box; rows and columns count its value cells.
    static Binding flexGrid(const QString& control, const QString& prefix, const FlexShape& shape, int rows, int columns,
                            std::function<int(int, int)> cell, Placement place = {});
    static Binding member(const QString& caption, const QString& column);
    // A fixed caption in the caption cell of its place, over the pairs of cells it spans (a
    // title, a row's caption, a unit).
    static Binding label(const QString& text, Placement place);
    // A heading over the boxes of its place (the box cell), wrapping at its blanks so that the
    // column is no wider than its boxes need.
    static Binding heading(const QString& text, Placement place);
    // A heading over the captions of its place (the caption cell alone), beside a heading over
    // its boxes; it wraps as a heading does.
    static Binding captionHeading(const QString& text, Placement place);
    // A fixed text in a read-only box in the box cell of its place (a normal value): centred,
    // skipped by Tab, focused by a click and deaf to the keys, never stored.
    static Binding fixedBox(const QString& text, Placement place, const QString& control = {});
    // A panel laid over the form (a drawing with boxes, an overlay): built by make, not placed
    // in a page unless place names one; the bindings whose page names the panel are built by it
    // and move values as any other.
    static Binding panel(const QString& control, std::function<QWidget*(QWidget* owner, const QList<Binding>& placed)> make,
                         Placement place = {});
};

// A check list or run of check boxes that a print shows as the check list `name`: the captions
// of its boxes in their order, each heading before the box it stands over (an empty heading
// ends a group).
Binding printedAs(Binding checks, const QString& name, const QList<QPair<int, QString>>& headings = {});
// The check lists that the bindings hand to a print, by name.
report::CheckLists printedCheckLists(const QList<Binding>& bindings);

struct PageDeclaration;

// The page dialog: a new page for each opening, values in and out by column, handed back
// (true) only when it was closed with OK.
using PageValues = QHash<QString, QString>;
using PageOpener = std::function<bool(QWidget* parent, const PageDeclaration& page, PageValues& values)>;
PageOpener& pageDialog();
// Runs a page over the values of its declaration: open gets them by column, and what it
// leaves is handed back only when it answers true (closed with OK).
bool exchangePage(const PageDeclaration& page, PageValues& values, const std::function<bool(QMap<QString, QString>&)>& open);

// A page of off-screen values: its button, the dialog's caption and its values, and the
// page of its own that shows them (none: a box for each value through pageDialog()).
struct PageDeclaration {
    QString button;
    QString caption;
    QList<Binding> values;   // in the order of the page's boxes
    PageOpener open = {};
    QStringList enterKeeps = {};  // values whose box keeps the focus on Enter
};

// The cells of a grid control, whatever control shows them (the result-entry grid, whose
// caption row and column stay apart).
class CellGrid {
public:
    virtual ~CellGrid() = default;
    virtual QString cell(int row, int column) const = 0;
    virtual void setCell(int row, int column, const QString& text) = 0;
    // The most characters a typed cell takes (0: no limit).
    virtual void setCellMaxLength(int row, int column, int length) = 0;
    virtual int cellMaxLength(int row, int column) const = 0;
    // The value rows it has now: a grid whose rows are set at run time may have fewer than its
    // binding declares, and only the cells it has move.
    virtual int cellRows() const = 0;
};
// The grid interface of a grid control built by createControls (null for any other).
CellGrid* cellGrid(QWidget* control);

// Tab pages whose frames stand in columns, each column no taller than the page height and
// the columns in rows no wider than the page width (the pages of a result form, which must fit
// the screen); any other tab control stacks them.
class FlowingPages : public QTabWidget {
public:
    std::function<int()> pageHeight;
    std::function<int()> pageWidth;
};

// The controls built for bindings, reached through the binding that declares them: a box,
// a group's frame, a grid, a panel; an array's boxes and a group's or check list's buttons by
// their numbers.
class BoundControls {
public:
    void add(const QString& control, QWidget* widget) { m_controls.insert(control, widget); }
    template <class Control>
    Control* of(const Binding& binding) const
    {
        return named<Control>(binding.control);
    }
    template <class Control>
    Control* named(const QString& control) const
    {
        return qobject_cast<Control*>(m_controls.value(control));
    }
    template <class Control>
    Control* of(const Binding& binding, int box) const
    {
        return qobject_cast<Control*>(m_controls.value(QStringLiteral("%1(%2)").arg(binding.control).arg(box)));
    }
    void merge(const BoundControls& other) { m_controls.insert(other.m_controls); }

private:
    QHash<QString, QWidget*> m_controls;
};

// The controls of the bindings, built into the tab pages and frames their placements
// name; pages are created on first use. A control the owner holds already is not built again.
BoundControls createControls(const QList<Binding>& bindings, QWidget* owner, QTabWidget* pages);
// The frame grid of a page (and frame), created on first use.
QGridLayout* frameGrid(QTabWidget* pages, const QString& page, const QString& frame = {});

// The most characters a column holds in the tables a form stores in (0: no limit).
using ColumnLength = std::function<int(const QString& column)>;

// The names of the bindings' controls that owner lacks: a box, an array without any of its
// boxes, an option or check box of a group, a grid.
QStringList missingControls(const QList<Binding>& bindings, const QWidget* owner);
// Fits the bindings' controls, whichever code built them: the typing filter of their codec,
// and the most characters of their columns for boxes and grid cells of typed text. A binding
// whose control is missing is a fault of the form: std::logic_error naming the controls.
void bindControls(const QList<Binding>& bindings, QWidget* owner, const ColumnLength& length);
// The box that holds a column, for a message: its caption, else its control's name (empty:
// no binding holds the column).
QString boxOf(const QList<Binding>& bindings, const QString& column);

// Moves values between the controls found in owner (and the held member values) and a record.
void storeValues(const QList<Binding>& bindings, const QWidget* owner, const PageValues& members, ResultRecord& record);
void loadValues(const QList<Binding>& bindings, QWidget* owner, PageValues& members, const ResultRecord& record);

} // namespace cardio::results
