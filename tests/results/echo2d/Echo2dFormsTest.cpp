/*
 * Checks nine echo layouts against a table-like description of each: which control feeds which
 * procedure argument, and where that argument is stored. The builders return Slot lists, and one
 * parameterised test uses each list to type, save, compare the call and the stored rows, reopen
 * and print. Two more parameterised tests follow keys through the boxes and the grid cells. The
 * remaining tests cover single behaviours, such as the table that layouts 2 and 3 share and saves
 * that fail. A list has to account for every argument of its procedure, so a builder and its
 * argument count change together.
 */
#include "../../controls/Typing.h"
#include "../framework/ResultTestSupport.h"
#include "../../support/FailingProcedure.h"
#include "controls/ctlFlexGrid.h"
#include "results/echo2d/Echo2dForms.h"
#include "results/echo2d/FlexEchoForm.h"
#include "results/framework/ResultDispatch.h"
#include "support/PrintedCaptions.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::results::echo2d::FlexEchoForm;
using cardio::test::ProcedureSpy;

namespace {

// One value of a layout: the control that takes it (a box, a Doppler cell, the conclusion, the
// check list or the result date), the procedure argument that carries it, what is typed and
// what is stored.
struct Slot {
    // ResultDate and DatePerformed are listed so that their arguments are counted and checked.
    // enter() does nothing for them; the test sets both dates directly.
    enum class Kind { Box, Cell, Memo, Checks, ResultDate, DatePerformed };
    Kind kind = Kind::Box;
    QString control = {};
    // Used by cells only and counted from 1; row 0 of a grid holds captions.
    int row = 0, column = 0;
    // Counted from 1. Argument 1 is the request number, which no Slot carries.
    int argument = 0;
    QString typed = {};
    // Differs from typed where the form rewrites an apostrophe as a backtick, as in the height;
    // the weight, for example, keeps its apostrophe.
    QString stored = {};
};

// A layout: its window, procedure and argument count, its two tables and where an argument
// lands in them (argument n at position n - 1 of the layout row up to lastLayoutArgument, after
// it at position n - normalsShift of the normal values' row, or in the numbered results'
// column Result<n - lastLayoutArgument>).
struct LayoutCase {
    QString form = {};
    QString procedure = {};
    // Includes the request number; the recorded call must have exactly this many arguments.
    int arguments = 0;
    QString layoutTable = {};
    // Equal to the argument count in layouts 1 to 7, where one table holds the whole result; 59 in
    // layouts 8 and 9.
    int lastLayoutArgument = 0;
    QString normalsTable = {};
    // Layout 9 uses 47, so its argument 60 is read at position 13 of the second table's row.
    int normalsShift = 0;
    QList<Slot> values = {};
    // Chooses reading by column name over reading by position: argument 60 of layout 8 is found in
    // Result1, because 60 - 59 = 1.
    bool normalsByName = false;
    // Arguments after this one stand that many positions further on in the layout row.
    int gapAfter = 0, gap = 0;
    // Positions count from 0, so argument n normally stands at n - 1. With gapAfter 26 and gap 3,
    // argument 26 is at 25 and argument 27 at 26 + 3 = 29. A gapAfter of 0 switches the gap off.
    int position(int argument) const { return argument - 1 + (gapAfter && argument > gapAfter ? gap : 0); }
};

// GoogleTest finds this function by its name and signature and prints the parameter with it, so a
// failure names the form instead of dumping bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.form.toStdString(); }

// An empty typed text asks for the generated one, and an empty stored text means the same as
// typed. A plain call for argument 53 thus types and expects v53x, while a call with both texts
// describes a conversion. A box that is meant to stay empty cannot be described this way.
Slot box(const QString& control, int argument, const QString& typed = {}, const QString& stored = {})
{
    const QString value = typed.isEmpty() ? QStringLiteral("v%1x").arg(argument) : typed;
    return {.kind = Slot::Kind::Box, .control = control, .argument = argument, .typed = value, .stored = stored.isEmpty() ? value : stored};
}

// Index and argument rise together: from index 26 with first argument 114, element 26 takes 114
// and element 27 takes 115. Both ends of the range are included.
QList<Slot> array(const QString& name, int from, int to, int firstArgument)
{
    QList<Slot> values;
    for (int i = from; i <= to; ++i)
        values << box(QStringLiteral("%1(%2)").arg(name).arg(i), firstArgument + i - from);
    return values;
}

// Typed and stored are one text here, as the tests expect a cell to keep what is typed. Builders
// that try an apostrophe overwrite both fields afterwards.
Slot cell(const QString& grid, int row, int column, int argument)
{
    const QString value = QStringLiteral("d%1x").arg(argument);
    return {.kind = Slot::Kind::Cell, .control = grid, .row = row, .column = column, .argument = argument, .typed = value, .stored = value};
}

// The Doppler cells of rows from..to, columns 1..columns, row by row from an argument.
QList<Slot> cells(int from, int to, int columns, int firstArgument)
{
    QList<Slot> values;
    // The argument advances in the step of the inner loop and is not reset, so it runs on from row
    // to row. Rows 5 to 8 with 7 columns from argument 86 put 86 at (5,1), 93 at (6,1) and 113 at
    // (8,7).
    int argument = firstArgument;
    for (int r = from; r <= to; ++r)
        for (int c = 1; c <= columns; ++c, ++argument)
            values << cell(QStringLiteral("flxDoppler"), r, c, argument);
    return values;
}

// Fills in missing texts as box() does, with m as the letter. It is needed for a QTextEdit
// control, which a lookup as QLineEdit would not find.
Slot memo(const QString& control, int argument, const QString& typed = {}, const QString& stored = {})
{
    const QString value = typed.isEmpty() ? QStringLiteral("m%1x").arg(argument) : typed;
    return {.kind = Slot::Kind::Memo, .control = control, .argument = argument, .typed = value,
            .stored = stored.isEmpty() ? value : stored};
}

// Neither date has a typed or stored text: the test compares the argument as a date with the day
// it set.
Slot resultDate(int argument) { return {.kind = Slot::Kind::ResultDate, .control = "txtResultDate", .argument = argument}; }
Slot datePerformed(int argument) { return {.kind = Slot::Kind::DatePerformed, .control = "txtDatePerformed", .argument = argument}; }

// A grid column's value cells, rows from..to, from an argument.
QList<Slot> columnCells(const QString& grid, int column, int from, int to, int firstArgument)
{
    // Numbers one column downwards. Rows 1 to 16 of column 4 from argument 18 end at 33.
    // Subtracting from makes the first row take firstArgument whatever row that is.
    QList<Slot> values;
    for (int r = from; r <= to; ++r)
        values << cell(grid, r, column, firstArgument + r - from);
    return values;
}

// The Doppler grid row by row, columns 1..columns, from an argument.
QList<Slot> dopplerCells(int rows, int columns, int firstArgument)
{
    // Works the number out from row and column instead of counting. With 10 columns from argument
    // 34, cell (2,1) is 34 + 10 * 1 + 0 = 44 and cell (5,10) is 34 + 40 + 9 = 83.
    QList<Slot> values;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c)
            values << cell("flxDoppler", r, c, firstArgument + columns * (r - 1) + (c - 1));
    return values;
}

// One entry with its bar for each of the 14 check boxes, the last one included. This is what a
// save has to write when nothing is ticked.
const QString kNoChecks = QStringLiteral("0|0|0|0|0|0|0|0|0|0|0|0|0|0|");

// Layout 9: the argument table of its procedure, in the order the layout's Part gives it.
LayoutCase layout9()
{
    // The 22 boxes take 2 to 23 and the first four Doppler rows 24 to 51, so values[22] is the
    // first cell, argument 24.
    QList<Slot> values = array("Result", 0, 21, 2) + cells(1, 4, 7, 24);
    values[22].typed = values[22].stored = QStringLiteral("d'24");   // a cell keeps its apostrophe
    // The check list has no typed text, so enter() ticks nothing and the save must still send the
    // full list of zeros.
    values << box("PAPressure", 52) << box("QPQS", 53)
          << Slot{.kind = Slot::Kind::Checks, .control = "chkDoppler", .argument = 54, .stored = kNoChecks}
          << Slot{.kind = Slot::Kind::ResultDate, .control = "txtResultDate", .argument = 55}
          << box("txtHeight", 56, "5'4", "5`4") << box("txtWeight", 57, "60'5", "60'5") << box("txtMedical", 58, "pt's echo", "pt`s echo")
          << Slot{.kind = Slot::Kind::Memo, .control = "rtfConclusion", .argument = 59, .typed = "Normal 'study'",
                  .stored = "Normal `study`"};
    // From argument 60 on the values go to the second table. Two boxes interrupt the grid: rows 5
    // to 8 take 86 to 113, txtResult(26) and txtResult(27) take 114 and 115, and row 9 takes 116
    // to 122.
    values << array("txtResult", 0, 25, 60) << cells(5, 8, 7, 86) << array("txtResult", 26, 27, 114) << cells(9, 9, 7, 116);
    return {.form = "frm2DEchoVer9", .procedure = "Cardio..spHrt_2DEchoVer9", .arguments = 122, .layoutTable = "Cardio..tbHrt_2DEchoVer9",
            .lastLayoutArgument = 59, .normalsTable = "Cardio..tbhrtResults2", .normalsShift = 47, .values = values};
}

// Layout 8: the same table up to argument 85, then the grid's rows 5 to 9; its check list shows.
LayoutCase layout8()
{
    QList<Slot> values = array("Result", 0, 21, 2) + cells(1, 4, 7, 24);
    // The typed list ticks boxes 1 and 13, counted from 0. Box 13 is the last one, so a list that
    // is cut short or shifted by one entry does not match.
    values << box("PAPressure", 52) << box("QPQS", 53)
           << Slot{.kind = Slot::Kind::Checks, .control = "chkDoppler", .argument = 54, .typed = "0|1|0|0|0|0|0|0|0|0|0|0|0|1|",
                   .stored = "0|1|0|0|0|0|0|0|0|0|0|0|0|1|"}
           << Slot{.kind = Slot::Kind::ResultDate, .control = "txtResultDate", .argument = 55}
           << box("txtHeight", 56, "5'4", "5`4") << box("txtWeight", 57, "60'5", "60'5") << box("txtMedical", 58, "pt's echo", "pt`s echo")
           << Slot{.kind = Slot::Kind::Memo, .control = "rtfConclusion", .argument = 59, .typed = "Normal 'study'",
                   .stored = "Normal `study`"};
    // Nothing interrupts the grid in this layout: rows 5 to 9 run from 86 to 120.
    values << array("txtResult", 0, 25, 60) << cells(5, 9, 7, 86);
    // With normalsByName the second table is read from Result1 for argument 60 to Result61 for
    // argument 120, and normalsShift plays no part.
    return {.form = "frm2DEchoVer8", .procedure = "Cardio..spHrt_2DEchoVer8", .arguments = 120, .layoutTable = "Cardio..tbHrt_2DEchoVer8",
            .lastLayoutArgument = 59, .normalsTable = "Cardio..tbhrtResults", .values = values, .normalsByName = true};
}

// Layout 4: the quantitative grid's dimensions (columns 1 and 2) at positions 2(r-1)+c, its
// function values (columns 4 and 5) at 22+2(r-1)+(c-3), the Doppler grid at 44+8(r-1)+c;
// argument k+1 carries position k.
LayoutCase layout4()
{
    // The three blocks adjoin: dimensions take 2 to 23, function values 24 to 45 and Doppler cells
    // 46 to 93. Row 11, column 5 gives 22 + 20 + 2 + 1 = 45, and Doppler cell (6,8) gives 44 + 40
    // + 8 + 1 = 93.
    QList<Slot> values;
    for (int r = 1; r <= 11; ++r)
        for (int c : {1, 2})
            values << cell("flxNormal", r, c, 2 * (r - 1) + c + 1);
    // Column 3 holds the function names and carries no argument; c - 3 turns columns 4 and 5 into
    // 1 and 2.
    for (int r = 1; r <= 11; ++r)
        for (int c : {4, 5})
            values << cell("flxNormal", r, c, 22 + 2 * (r - 1) + (c - 3) + 1);
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 8; ++c)
            values << cell("flxDoppler", r, c, 44 + 8 * (r - 1) + c + 1);
    // values[0] is the cell in row 1, column 1. A cell stores its apostrophe unchanged, unlike the
    // conclusion and the clinical text below, where it becomes a backtick.
    values[0].typed = values[0].stored = QStringLiteral("d'2x");
    values << resultDate(94) << box("txtStudyNum", 95, "st'95", "st'95") << box("txtZEYNum", 96)
           << memo("rtfConclusion", 97, "Normal 'study'", "Normal `study`") << box("txtClinical", 98, "pt's echo", "pt`s echo");
    // Without a normalsTable the test expects no second record, and lastLayoutArgument equal to
    // the argument count keeps every lookup in the one layout row.
    return {.form = "frm2DEchoVer4", .procedure = "Cardio..spHrt_2DEchoVer4", .arguments = 98, .layoutTable = "Cardio..tbHrt_2DEchoVer4",
            .lastLayoutArgument = 98, .values = values};
}

LayoutCase layout5()
{
    // Result(0) to Result(27) take 2 to 29, so values[3] is Result(3), argument 5. It tries an
    // apostrophe in a numbered box, which keeps it.
    QList<Slot> values = array("Result", 0, 27, 2);
    values[3].typed = values[3].stored = QStringLiteral("v'5");
    values << resultDate(30) << box("txtStudyNum", 31) << box("txtZEYNum", 32)
           << memo("rtfConclusion", 33, "Normal 'study'", "Normal `study`") << box("txtReason", 34, "pt's echo", "pt`s echo");
    return {.form = "frm2DEchoVer5", .procedure = "Cardio..spHrt_2DEchoVer5", .arguments = 34, .layoutTable = "Cardio..tbHrt_2DEchoVer5",
            .lastLayoutArgument = 34, .values = values};
}

// Layout 6: the Doppler cell of row r and column c at argument 42+8(r-1)+(c-1); Add(0) to
// Add(3) single-line, Add(4) to Add(19) multi-line.
LayoutCase layout6()
{
    // 40 boxes take 2 to 41 and the 4 by 8 grid 42 to 73. The named values then run from 74 to 82,
    // which is why the Add controls start at 83.
    QList<Slot> values = array("Result", 0, 39, 2) + cells(1, 4, 8, 42);
    values << resultDate(74) << box("txtStudyNum", 75, "s'75", "s'75") << box("txtRhythm", 76) << box("txtHeight", 77, "5'4", "5`4")
           << box("txtWeight", 78, "60'5", "60'5") << box("txtHR", 79) << box("txtBSA", 80)
           << memo("rtfConclusion", 81, "Normal 'study'", "Normal `study`") << box("txtClinical", 82, "pt's echo", "pt`s echo")
           << array("Add", 0, 3, 83);
    // The kind changes at Add(4), because from there on the controls are looked up as QTextEdit.
    // The argument remains 83 + k, so Add(19) is 102. The null QString asks memo() for its
    // generated text, and only the last control gets an apostrophe.
    for (int k = 4; k < 20; ++k)
        values << memo(QStringLiteral("Add(%1)").arg(k), 83 + k, k == 19 ? QStringLiteral("a'102") : QString());
    return {.form = "frm2DEchoVer6", .procedure = "Cardio..spHrt_2DEchoVer6", .arguments = 102, .layoutTable = "Cardio..tbHrt_2DEchoVer6",
            .lastLayoutArgument = 102, .values = values};
}

// Layout 7: the first 59 arguments of layout 8 with a grid of four rows.
LayoutCase layout7()
{
    // Arguments 2 to 59 in one table, with the conclusion last. PAPressure is given an apostrophe
    // here and keeps it, and the check list ticks its first and last box.
    QList<Slot> values = array("Result", 0, 21, 2) + cells(1, 4, 7, 24);
    values << box("PAPressure", 52, "p'52", "p'52") << box("QPQS", 53)
           << Slot{.kind = Slot::Kind::Checks, .control = "chkDoppler", .argument = 54, .typed = "1|0|0|0|0|0|0|0|0|0|0|0|0|1|",
                   .stored = "1|0|0|0|0|0|0|0|0|0|0|0|0|1|"}
           << resultDate(55) << box("txtHeight", 56, "5'4", "5`4") << box("txtWeight", 57, "60'5", "60'5")
           << box("txtMedical", 58, "pt's echo", "pt`s echo") << memo("rtfConclusion", 59, "Normal 'study'", "Normal `study`");
    return {.form = "frm2DEchoVer7", .procedure = "Cardio..spHrt_2DEchoVer7", .arguments = 59, .layoutTable = "Cardio..tbHrt_2DEchoVer7",
            .lastLayoutArgument = 59, .values = values};
}

// Layout 1: the two result columns, the Doppler grid row by row (argument 34 + 10(r-1) + (c-1)),
// the pulmonary lists; argument k at position k - 1.
LayoutCase layout1()
{
    // The blocks follow each other without a gap: 2 to 17 and 18 to 33 for the result columns, 34
    // to 83 for the 5 by 10 Doppler grid, then 84 to 87, 88 to 90 and 91 to 94 for pulmonary
    // columns of 4, 3 and 4 values.
    QList<Slot> values = columnCells("flxNormal", 1, 1, 16, 2) + columnCells("flxNormal", 4, 1, 16, 18) + dopplerCells(5, 10, 34)
                         + columnCells("flxPulmo", 1, 1, 4, 84) + columnCells("flxPulmo", 3, 1, 3, 88) + columnCells("flxPulmo", 5, 1, 4, 91);
    values[0].typed = values[0].stored = QStringLiteral("d'2x");
    // The named values close the list at argument 105. The height, the conclusion and the weight
    // are typed as in other layouts, but here only the first two of them contain an apostrophe to
    // convert.
    values << resultDate(95) << box("txtEchoNum", 96, "e'96", "e'96") << box("txtDVDNum", 97) << box("txtHeight", 98, "5'4", "5`4")
           << box("txtWeight", 99) << box("txtBP", 100) << box("txtHR", 101) << box("txtBSA", 102)
           << memo("rtfConclusion", 103, "Normal 'study'", "Normal `study`") << datePerformed(104) << box("txtTechnician", 105, "tech'1", "tech'1");
    return {.form = "frm2DEchoVer1", .procedure = "Cardio..spHrt_2DEchoVer1", .arguments = 105, .layoutTable = "Cardio..tbHrt_2DEchoVer1",
            .lastLayoutArgument = 105, .values = values};
}

// The ten named values that layouts 2 and 3 have in common, in the same order. Only the start
// differs: 47 to 56 in layout 2 and 50 to 59 in layout 3.
QList<Slot> layout23Named(int first)
{
    return {resultDate(first), box("txtStudyNum", first + 1, "s'1", "s'1"), box("txtDVDNum", first + 2), box("txtHeight", first + 3, "5'4", "5`4"),
            box("txtWeight", first + 4, "60'5", "60'5"), box("txtPrevious", first + 5, "prev's", "prev`s"),
            box("txtClinical", first + 6, "pt's echo", "pt`s echo"), memo("rtfConclusion", first + 7, "Normal 'study'", "Normal `study`"),
            datePerformed(first + 8), box("txtTechnician", first + 9, "tech'1", "tech'1")};
}

// Layout 2: eleven function values; its Doppler cells and named values stand three positions
// after their arguments, past the function rows that layout 3 alone keeps.
LayoutCase layout2()
{
    // Dimensions take 2 to 15, function values 16 to 26, the Doppler grid 27 to 46 and the named
    // values 47 to 56.
    const QList<Slot> values = columnCells("flxNormal", 1, 1, 14, 2) + columnCells("flxNormal", 4, 1, 11, 16) + dopplerCells(5, 4, 27)
                               + layout23Named(47);
    LayoutCase c{.form = "frm2DEchoVer2", .procedure = "Cardio..spHrt_2DEchoVer2", .arguments = 56,
                 .layoutTable = "Cardio..tbHrt_2DEchoVer2", .lastLayoutArgument = 56, .values = values};
    // Argument 26 is the function value of row 11. The table then keeps three positions for rows
    // 12 to 14, so argument 27, the first Doppler cell, stands at position 29, where layout 3 has
    // its argument 30.
    c.gapAfter = 26;
    c.gap = 3;
    return c;
}

// Layout 3: fourteen function values, in layout 2's table; argument k at position k - 1.
LayoutCase layout3()
{
    // Three more function rows than layout 2 move the Doppler grid to 30 to 49 and the named
    // values to 50 to 59. With them the arguments follow the table without a gap.
    const QList<Slot> values = columnCells("flxNormal", 1, 1, 14, 2) + columnCells("flxNormal", 4, 1, 14, 16) + dopplerCells(5, 4, 30)
                               + layout23Named(50);
    return {.form = "frm2DEchoVer3", .procedure = "Cardio..spHrt_2DEchoVer3", .arguments = 59, .layoutTable = "Cardio..tbHrt_2DEchoVer2",
            .lastLayoutArgument = 59, .values = values};
}

// Each entry becomes one run of LayoutTest that carries the form's name, so no two entries may use
// the same form.
QList<LayoutCase> layoutCases() { return {layout1(), layout2(), layout3(), layout4(), layout5(), layout6(), layout7(), layout8(), layout9()}; }

// Fixture behind all tests here, the parameterised ones included. It registers the forms and puts
// LEFTOVER in the global verifier, which a save must not take over.
class Echo2dTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        echo2d::registerEcho2dForms();
        gblVerifiedBy = QStringLiteral("LEFTOVER");
    }
    void TearDown() override
    {
        gblVerifiedBy.clear();
        ResultTest::TearDown();
    }

    // The request defaults to R1; one test passes R2 to reach an exam code the search does not
    // know. The caller owns the form, so an entry form and its reopened copy can exist side by
    // side.
    std::unique_ptr<FlexEchoForm> open(const QString& name, bool showRecord, const QString& request = QStringLiteral("R1"))
    {
        std::unique_ptr<FlexEchoForm> owned = openRegistered<FlexEchoForm>(name, showRecord, request);
        if (owned)
            test::showActive(owned.get());
        return owned;
    }

    static ctlFlexGrid* grid(QWidget* form, const QString& name) { return form->findChild<ctlFlexGrid*>(name); }

    // Types a value into its control key by key; a cell through the grid's entry box.
    static void enter(FlexEchoForm* form, const Slot& slot)
    {
        // The kind decides which widget class is looked up. A failed assertion returns from this
        // helper alone, and the calling test goes on with the failure recorded.
        switch (slot.kind) {
        case Slot::Kind::Box: {
            auto* line = form->findChild<QLineEdit*>(slot.control);
            ASSERT_TRUE(line) << slot.control.toStdString();
            // Cleared first because a form can open with stored values, to which typing would add.
            line->clear();
            QTest::keyClicks(line, slot.typed);
            break;
        }
        case Slot::Kind::Cell: {
            ctlFlexGrid* cells = grid(form, slot.control);
            ASSERT_TRUE(cells);
            // Choosing row and column moves the entry box to the cell; the keys go to that box and
            // not to the grid widget around it.
            cells->setRow(slot.row);
            cells->setCol(slot.column);
            QTest::keyClicks(cells->entry(), slot.typed);
            break;
        }
        case Slot::Kind::Memo: QTest::keyClicks(form->findChild<QTextEdit*>(slot.control), slot.typed); break;
        case Slot::Kind::Checks:
            // The page with the check boxes has to be in front before they are clicked.
            form->showScreen(1);
            // A click toggles, so this relies on boxes that start out clear. value(i) gives an
            // empty text past the end of the list, so a missing entry leaves its box alone. The
            // click point near the left edge hits the check mark; the middle of a wide QCheckBox
            // can lie outside the part that takes clicks.
            for (int i = 0; i < 14; ++i)
                if (slot.typed.split('|').value(i) == "1")
                    QTest::mouseClick(form->findChild<QCheckBox*>(QStringLiteral("chkDoppler(%1)").arg(i)), Qt::LeftButton, {}, QPoint(5, 5));
            break;
        case Slot::Kind::ResultDate:
        case Slot::Kind::DatePerformed: break;
        }
    }

    static QString shown(FlexEchoForm* form, const Slot& slot)
    {
        switch (slot.kind) {
        case Slot::Kind::Box: return form->findChild<QLineEdit*>(slot.control)->text();
        case Slot::Kind::Cell: return grid(form, slot.control)->TextMatrix(slot.row, slot.column);
        case Slot::Kind::Memo: return form->findChild<QTextEdit*>(slot.control)->toPlainText();
        // Rebuilds the list in its stored form, an entry and a bar for each box, so the result
        // compares directly with the Slot's stored text.
        case Slot::Kind::Checks: {
            QString list;
            for (int i = 0; i < 14; ++i)
                list += (form->findChild<QCheckBox*>(QStringLiteral("chkDoppler(%1)").arg(i))->isChecked() ? "1" : "0") + QString("|");
            return list;
        }
        // No text is returned for dates; the test compares them with the form's date boxes.
        case Slot::Kind::ResultDate:
        case Slot::Kind::DatePerformed: return {};
        }
        return {};
    }

    QDate daysAgo(int days) const { return QDate::currentDate().addDays(-days); }
};

// The orifice area named with a length for its unit ("cm" not squared).
const QRegularExpression& lengthForArea()
{
    // \W* spans blanks, colons or brackets between the words and the unit, so orifice area (cm)
    // matches, while the lookahead turns away cm² and cm2. The pattern is static, so it is built
    // once and then reused for the report and for each label.
    static const QRegularExpression unit(QStringLiteral("orifice area\\W*cm(?![²2])"), QRegularExpression::CaseInsensitiveOption);
    return unit;
}

class LayoutTest : public Echo2dTest, public ::testing::WithParamInterface<LayoutCase> {};

// Takes one layout through typing, save, stored rows, reopening and print. The later stages
// compare with the stored text and not with the typed one, so a rewritten apostrophe has to show
// in the call, in the table, on the screen and in the report.
TEST_P(LayoutTest, EveryValueIsSavedAtItsArgumentAndPositionReopenedIdenticalAndReported)
{
    const LayoutCase& layout = GetParam();
    auto entry = open(layout.form, false);
    ASSERT_TRUE(entry) << layout.form.toStdString() << " opens the fallback window";
    for (const Slot& slot : layout.values)
        enter(entry.get(), slot);
    // Two different days make a swap of the dates visible, and neither is today, the date a new
    // form starts with.
    entry->txtResultDate->setDate(daysAgo(3));
    entry->txtDatePerformed->setDate(daysAgo(4));
    // Both spies stay alive to the end, so they also see the second save, the one made by
    // printing.
    ProcedureSpy procedure(layout.procedure);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    QTest::mouseClick(entry->findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved."))) << prompts.texts().join('|').toStdString();
    EXPECT_FALSE(entry->isVisible()) << "the save closes the form";

    ASSERT_EQ(procedure.calls.size(), 1);
    const QVariantList args = procedure.calls.first();
    ASSERT_EQ(args.size(), layout.arguments);
    EXPECT_EQ(args[0].toString(), "R1");
    // Starts with the request number. A set counts a doubled argument only once, so comparing its
    // size with the argument count finds a duplicate as well as a gap in the list.
    QSet<int> carried{1};
    for (const Slot& slot : layout.values) {
        carried << slot.argument;
        // Both date arguments are parsed and only their day is compared, so a time of day does not
        // matter.
        if (slot.kind == Slot::Kind::ResultDate)
            EXPECT_EQ(db::parseDateTime(args[slot.argument - 1]).date(), daysAgo(3));
        else if (slot.kind == Slot::Kind::DatePerformed)
            EXPECT_EQ(db::parseDateTime(args[slot.argument - 1]).date(), daysAgo(4));
        else
            EXPECT_EQ(args[slot.argument - 1].toString(), slot.stored) << "argument " << slot.argument;
    }
    EXPECT_EQ(carried.size(), layout.arguments) << "every argument is some control's";

    ASSERT_EQ(log.calls.size(), 1);
    const QVariantList logArgs = log.calls.first();
    ASSERT_EQ(logArgs.size(), 19);
    EXPECT_EQ(logArgs[0].toString(), "0");
    EXPECT_EQ(logArgs[10].toString(), "X") << "the exam's own form type";
    EXPECT_EQ(logArgs[15].toString(), "") << "a verifier left by another form is not this form's";
    // The log takes the date performed as its last argument, also for a layout whose own procedure
    // has none. That is why the reopened form below is expected to show it for every layout.
    EXPECT_EQ(db::parseDateTime(logArgs[18]).date(), daysAgo(4));
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");

    // Argument n stands at its position of the table that keeps it.
    const db::RecordSet row = connection()->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE RequestNum = 'R1'").arg(layout.layoutTable));
    // An empty record set stands for a layout without a second table. The emptiness check below
    // works in both directions: a layout that names a second table must have a row in it.
    const db::RecordSet normals = layout.normalsTable.isEmpty()
                                      ? db::RecordSet()
                                      : connection()->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE RequestNum = 'R1'").arg(layout.normalsTable));
    // Meant for arguments past lastLayoutArgument only; the loop below sends smaller ones to the
    // layout row. By position, argument 122 of layout 9 is read at 122 - 47 = 75.
    auto normalValue = [&](int argument) {
        return layout.normalsByName ? normals.text(QStringLiteral("Result%1").arg(argument - layout.lastLayoutArgument))
                                    : normals.text(argument - layout.normalsShift);
    };
    ASSERT_FALSE(row.isEmpty());
    ASSERT_EQ(normals.isEmpty(), layout.normalsTable.isEmpty());
    for (const Slot& slot : layout.values) {
        if (slot.kind == Slot::Kind::ResultDate || slot.kind == Slot::Kind::DatePerformed)
            continue;
        // The border belongs to the layout table: in layouts 8 and 9 argument 59, the conclusion,
        // is still read there, and argument 60 is the first of the second table.
        const bool inLayout = slot.argument <= layout.lastLayoutArgument;
        const QString held = inLayout ? row.text(layout.position(slot.argument)) : normalValue(slot.argument);
        EXPECT_EQ(held, slot.stored) << "argument " << slot.argument;
    }

    // A second form has to fetch everything from the tables. The entry form is hidden by now but
    // still owned by the test.
    auto reopened = open(layout.form, true);
    for (const Slot& slot : layout.values)
        if (slot.kind != Slot::Kind::ResultDate && slot.kind != Slot::Kind::DatePerformed)
            EXPECT_EQ(shown(reopened.get(), slot), slot.stored) << slot.control.toStdString() << " " << slot.row << "," << slot.column;
    EXPECT_EQ(reopened->txtResultDate->date(), daysAgo(3));
    EXPECT_EQ(reopened->txtDatePerformed->date(), daysAgo(4));

    test::ViewerRecorder viewers;
    QTest::mouseClick(reopened->findChild<QPushButton*>(QStringLiteral("cmdPrintSave")), Qt::LeftButton);
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "2D Echo Exam");
    const QString report = viewers.shown().first().rows.join(QLatin1Char('\n'));
    // printedValue() turns the stored text into the form that is looked for in the report. Dates
    // and the check list are not searched for.
    for (const Slot& slot : layout.values)
        if (slot.kind != Slot::Kind::ResultDate && slot.kind != Slot::Kind::DatePerformed && slot.kind != Slot::Kind::Checks)
            EXPECT_TRUE(report.contains(test::printedValue(slot.stored))) << slot.stored.toStdString() << "\n" << report.toStdString();
    EXPECT_EQ(procedure.calls.size(), 2) << "print saves first";
    // The log procedure got 0 in its first call; once the request has a log entry, it gets 1.
    EXPECT_EQ(log.calls.last()[0].toString(), "1");
    // The orifice area is an area: its unit is cm² wherever the screen or the print names one.
    EXPECT_FALSE(lengthForArea().match(report).hasMatch()) << report.toStdString();
    // The screen is held to the same rule as the report, label by label.
    for (const QLabel* label : reopened->findChildren<QLabel*>())
        EXPECT_FALSE(lengthForArea().match(label->text()).hasMatch()) << label->text().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(layout.layoutTable)), 1) << "a second save replaces the row";
}

// The form's name becomes the suffix of the test name, for which GoogleTest accepts letters,
// digits and underscores and needs distinct values.
INSTANTIATE_TEST_SUITE_P(Layouts, LayoutTest, ::testing::ValuesIn(layoutCases()),
                         [](const auto& info) { return info.param.form.toStdString(); });

} // namespace

namespace {

// Enter in a box of page 1 moves on in the tab order of the layout's tables.
struct BoxWalk {
    // The form, the box that has the focus and the box that must have it after Enter, by object
    // name.
    QString form, from, to;
};
void PrintTo(const BoxWalk& w, std::ostream* out) { *out << w.form.toStdString() << " " << w.from.toStdString(); }

class BoxWalkTest : public Echo2dTest, public ::testing::WithParamInterface<BoxWalk> {};

TEST_P(BoxWalkTest, EnterMovesToTheNextBoxOfTheTable)
{
    auto form = open(GetParam().form, false);
    auto* from = form->findChild<QLineEdit*>(GetParam().from);
    ASSERT_TRUE(from);
    // A text is put in before the key so that the last check can show Enter moves on without
    // changing the value.
    from->setText(QStringLiteral("3.1"));
    from->setFocus();
    test::press(Qt::Key_Return);
    // Fatal, because the name check below goes through this pointer.
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), GetParam().to);
    EXPECT_EQ(from->text(), "3.1");
}

// The expected order is not numeric. Layout 9 goes from txtResult(8) to 26, 27 and then Result(9),
// while layout 8, whose list ends at txtResult(25), goes straight to Result(9). Further down in
// layout 9, txtResult(19) is followed by 21, 20 and 22, and only then by Result(19).
INSTANTIATE_TEST_SUITE_P(Layouts, BoxWalkTest,
                         ::testing::Values(BoxWalk{"frm2DEchoVer9", "Result(0)", "txtResult(0)"},
                                           BoxWalk{"frm2DEchoVer9", "txtResult(0)", "Result(1)"},
                                           BoxWalk{"frm2DEchoVer9", "txtResult(8)", "txtResult(26)"},
                                           BoxWalk{"frm2DEchoVer9", "txtResult(26)", "txtResult(27)"},
                                           BoxWalk{"frm2DEchoVer9", "txtResult(27)", "Result(9)"},
                                           BoxWalk{"frm2DEchoVer9", "txtResult(11)", "Result(12)"},
                                           BoxWalk{"frm2DEchoVer9", "txtResult(18)", "txtResult(19)"},
                                           BoxWalk{"frm2DEchoVer9", "txtResult(19)", "txtResult(21)"},
                                           BoxWalk{"frm2DEchoVer9", "txtResult(21)", "txtResult(20)"},
                                           BoxWalk{"frm2DEchoVer9", "txtResult(20)", "txtResult(22)"},
                                           BoxWalk{"frm2DEchoVer9", "txtResult(22)", "Result(19)"},
                                           BoxWalk{"frm2DEchoVer8", "txtResult(8)", "Result(9)"},
                                           BoxWalk{"frm2DEchoVer8", "txtResult(11)", "Result(12)"},
                                           BoxWalk{"frm2DEchoVer8", "txtResult(18)", "txtResult(19)"},
                                           BoxWalk{"frm2DEchoVer8", "txtResult(22)", "Result(19)"},
                                           BoxWalk{"frm2DEchoVer5", "Result(0)", "Result(1)"},
                                           BoxWalk{"frm2DEchoVer5", "Result(14)", "Result(15)"},
                                           BoxWalk{"frm2DEchoVer5", "Result(26)", "Result(27)"},
                                           BoxWalk{"frm2DEchoVer6", "Result(21)", "Result(22)"},
                                           BoxWalk{"frm2DEchoVer6", "Result(32)", "Result(33)"},
                                           BoxWalk{"frm2DEchoVer7", "Result(6)", "Result(7)"},
                                           BoxWalk{"frm2DEchoVer7", "Result(11)", "Result(12)"}));

// A key in the Doppler grid's entry box, from one cell to another; the box stays open.
struct CellWalk {
    QString form = {};
    int row = 0, column = 0;
    Qt::Key key = Qt::Key_Return;
    int toRow = 0, toColumn = 0;
    // The defaults fit the Doppler grid on the second page. Cases for flxNormal give page 0
    // together with the grid name, while flxPulmo shares the default page.
    QString grid = QStringLiteral("flxDoppler");
    int page = 1;
};
void PrintTo(const CellWalk& w, std::ostream* out)
{
    *out << w.form.toStdString() << " (" << w.row << "," << w.column << ") key " << w.key;
}

class CellWalkTest : public Echo2dTest, public ::testing::WithParamInterface<CellWalk> {};

TEST_P(CellWalkTest, TheEntryBoxWalksTheValueCellsAndStaysInTheGrid)
{
    const CellWalk& walk = GetParam();
    auto form = open(walk.form, false);
    // The grid's page is brought forward first; on a hidden page the entry box would fail the last
    // check even after a correct move.
    form->showScreen(walk.page);
    ctlFlexGrid* doppler = grid(form.get(), walk.grid);
    ASSERT_TRUE(doppler);
    doppler->setRow(walk.row);
    doppler->setCol(walk.column);
    // Typed before the walking key, so the text must be found in the cell where it was typed and
    // not in the one the box moves to. The same holds for Escape, which must not take the text
    // back.
    QTest::keyClicks(doppler->entry(), QStringLiteral("12"));
    QTest::keyClick(doppler->entry(), walk.key);
    EXPECT_EQ(doppler->TextMatrix(walk.row, walk.column), "12") << "typed keys are in the cell at once";
    EXPECT_EQ(doppler->Row(), walk.toRow);
    EXPECT_EQ(doppler->Col(), walk.toColumn);
    EXPECT_TRUE(doppler->entry()->isVisible());
}

// Return goes down a column, then to the top of the next value column, and from the last one back
// to (1,1): in layout 9, (9,1) leads to (1,2) and (9,7) to (1,1). Up and Down stop at the edge,
// and Escape stays. Columns without values are skipped, as from (16,1) to (1,4) in layout 1.
// Pulmonary column 3 has three values, and rows 3 and 4 both lead to (1,5). In layout 2 row 11
// ends column 4, yet from row 12 the box walks on downwards and returns to (1,1) after row 14.
INSTANTIATE_TEST_SUITE_P(Layouts, CellWalkTest,
                         ::testing::Values(CellWalk{.form = "frm2DEchoVer9", .row = 1, .column = 1, .key = Qt::Key_Return, .toRow = 2,
                                                    .toColumn = 1},
                                           CellWalk{.form = "frm2DEchoVer9", .row = 8, .column = 3, .key = Qt::Key_Return, .toRow = 9,
                                                    .toColumn = 3},
                                           CellWalk{.form = "frm2DEchoVer9", .row = 9, .column = 1, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 2},
                                           CellWalk{.form = "frm2DEchoVer9", .row = 9, .column = 7, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 1},
                                           CellWalk{.form = "frm2DEchoVer9", .row = 1, .column = 4, .key = Qt::Key_Up, .toRow = 1,
                                                    .toColumn = 4},
                                           CellWalk{.form = "frm2DEchoVer9", .row = 9, .column = 4, .key = Qt::Key_Down, .toRow = 9,
                                                    .toColumn = 4},
                                           CellWalk{.form = "frm2DEchoVer9", .row = 5, .column = 6, .key = Qt::Key_Down, .toRow = 6,
                                                    .toColumn = 6},
                                           CellWalk{.form = "frm2DEchoVer9", .row = 5, .column = 6, .key = Qt::Key_Escape, .toRow = 5,
                                                    .toColumn = 6},
                                           CellWalk{.form = "frm2DEchoVer8", .row = 9, .column = 7, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 1},
                                           CellWalk{.form = "frm2DEchoVer8", .row = 4, .column = 2, .key = Qt::Key_Return, .toRow = 5,
                                                    .toColumn = 2},
                                           CellWalk{.form = "frm2DEchoVer4", .row = 5, .column = 1, .key = Qt::Key_Return, .toRow = 6,
                                                    .toColumn = 1, .grid = "flxNormal", .page = 0},
                                           CellWalk{.form = "frm2DEchoVer4", .row = 11, .column = 2, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 4, .grid = "flxNormal", .page = 0},
                                           CellWalk{.form = "frm2DEchoVer4", .row = 11, .column = 5, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 1, .grid = "flxNormal", .page = 0},
                                           CellWalk{.form = "frm2DEchoVer4", .row = 1, .column = 4, .key = Qt::Key_Up, .toRow = 1,
                                                    .toColumn = 4, .grid = "flxNormal", .page = 0},
                                           CellWalk{.form = "frm2DEchoVer4", .row = 11, .column = 4, .key = Qt::Key_Down, .toRow = 11,
                                                    .toColumn = 4, .grid = "flxNormal", .page = 0},
                                           CellWalk{.form = "frm2DEchoVer4", .row = 6, .column = 3, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 4},
                                           CellWalk{.form = "frm2DEchoVer4", .row = 6, .column = 8, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 1},
                                           CellWalk{.form = "frm2DEchoVer4", .row = 6, .column = 8, .key = Qt::Key_Down, .toRow = 6,
                                                    .toColumn = 8},
                                           CellWalk{.form = "frm2DEchoVer6", .row = 3, .column = 8, .key = Qt::Key_Return, .toRow = 4,
                                                    .toColumn = 8},
                                           CellWalk{.form = "frm2DEchoVer6", .row = 4, .column = 8, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 1},
                                           CellWalk{.form = "frm2DEchoVer6", .row = 4, .column = 5, .key = Qt::Key_Down, .toRow = 4,
                                                    .toColumn = 5},
                                           CellWalk{.form = "frm2DEchoVer7", .row = 4, .column = 7, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 1},
                                           CellWalk{.form = "frm2DEchoVer7", .row = 4, .column = 3, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 4},
                                           CellWalk{.form = "frm2DEchoVer7", .row = 2, .column = 6, .key = Qt::Key_Up, .toRow = 1,
                                                    .toColumn = 6},
                                           CellWalk{.form = "frm2DEchoVer1", .row = 16, .column = 1, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 4, .grid = "flxNormal", .page = 0},
                                           CellWalk{.form = "frm2DEchoVer1", .row = 16, .column = 4, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 1, .grid = "flxNormal", .page = 0},
                                           CellWalk{.form = "frm2DEchoVer1", .row = 16, .column = 4, .key = Qt::Key_Down, .toRow = 16,
                                                    .toColumn = 4, .grid = "flxNormal", .page = 0},
                                           CellWalk{.form = "frm2DEchoVer1", .row = 5, .column = 3, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 4},
                                           CellWalk{.form = "frm2DEchoVer1", .row = 5, .column = 10, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 1},
                                           CellWalk{.form = "frm2DEchoVer1", .row = 4, .column = 1, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 3, .grid = "flxPulmo"},
                                           CellWalk{.form = "frm2DEchoVer1", .row = 2, .column = 3, .key = Qt::Key_Return, .toRow = 3,
                                                    .toColumn = 3, .grid = "flxPulmo"},
                                           CellWalk{.form = "frm2DEchoVer1", .row = 3, .column = 3, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 5, .grid = "flxPulmo"},
                                           CellWalk{.form = "frm2DEchoVer1", .row = 4, .column = 3, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 5, .grid = "flxPulmo"},
                                           CellWalk{.form = "frm2DEchoVer1", .row = 4, .column = 5, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 1, .grid = "flxPulmo"},
                                           CellWalk{.form = "frm2DEchoVer2", .row = 14, .column = 1, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 4, .grid = "flxNormal", .page = 0},
                                           CellWalk{.form = "frm2DEchoVer2", .row = 11, .column = 4, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 1, .grid = "flxNormal", .page = 0},
                                           CellWalk{.form = "frm2DEchoVer2", .row = 12, .column = 4, .key = Qt::Key_Return, .toRow = 13,
                                                    .toColumn = 4, .grid = "flxNormal", .page = 0},
                                           CellWalk{.form = "frm2DEchoVer2", .row = 14, .column = 4, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 1, .grid = "flxNormal", .page = 0},
                                           CellWalk{.form = "frm2DEchoVer2", .row = 5, .column = 2, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 3},
                                           CellWalk{.form = "frm2DEchoVer2", .row = 5, .column = 4, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 1},
                                           CellWalk{.form = "frm2DEchoVer3", .row = 11, .column = 4, .key = Qt::Key_Return, .toRow = 12,
                                                    .toColumn = 4, .grid = "flxNormal", .page = 0},
                                           CellWalk{.form = "frm2DEchoVer3", .row = 14, .column = 4, .key = Qt::Key_Return, .toRow = 1,
                                                    .toColumn = 1, .grid = "flxNormal", .page = 0}));

// Layout 2 keeps the function rows 12 to 14 of layout 3 as they are and shows none of them;
// what is typed there is not saved.
TEST_F(Echo2dTest, LayoutTwoLeavesTheFunctionRowsOfLayoutThreeAlone)
{
    // Cell25 is function row 11, Cell26 to Cell28 are rows 12 to 14, and Cell29 is the first
    // Doppler cell. Cell27 is left without a value, so a text wrongly saved there would be
    // noticed.
    run("INSERT INTO Cardio..tbHrt_2DEchoVer2 (RequestNum, Cell25, Cell26, Cell28, Cell29) VALUES ('R1', 'F11', 'SINUS', 'ARCH', 'AO1')");
    auto form = open(QStringLiteral("frm2DEchoVer2"), false);
    ctlFlexGrid* normal = grid(form.get(), QStringLiteral("flxNormal"));
    EXPECT_EQ(normal->TextMatrix(11, 4), "F11");
    EXPECT_EQ(normal->TextMatrix(12, 4), "");
    EXPECT_EQ(grid(form.get(), QStringLiteral("flxDoppler"))->TextMatrix(1, 1), "AO1");
    // Row 13 belongs to Cell27. The grid accepts the text, and the save has to leave it out.
    normal->setRow(13);
    normal->setCol(4);
    QTest::keyClicks(normal->entry(), QStringLiteral("TYPED"));
    EXPECT_EQ(normal->TextMatrix(13, 4), "TYPED");
    // The save has to keep columns that none of its arguments reach; a row rebuilt from the
    // arguments alone would lose SINUS and ARCH.
    form->cmdSave_Click();
    EXPECT_EQ(text("SELECT Cell26 FROM Cardio..tbHrt_2DEchoVer2 WHERE RequestNum = 'R1'"), "SINUS");
    EXPECT_EQ(text("SELECT Cell27 FROM Cardio..tbHrt_2DEchoVer2 WHERE RequestNum = 'R1'"), "");
    EXPECT_EQ(text("SELECT Cell28 FROM Cardio..tbHrt_2DEchoVer2 WHERE RequestNum = 'R1'"), "ARCH");
    // Layout 3 reads the same table row and shows in row 12 what layout 2 left empty on the
    // screen. Its caption in column 3 comes from the form.
    auto layout3 = open(QStringLiteral("frm2DEchoVer3"), true);
    EXPECT_EQ(grid(layout3.get(), QStringLiteral("flxNormal"))->TextMatrix(12, 4), "SINUS");
    EXPECT_EQ(grid(layout3.get(), QStringLiteral("flxNormal"))->TextMatrix(12, 3), "Sinus Valve");
}

// Layout 4's quantitative grid: the captions of a new form, and the function names of
// column 3, on which the entry box never opens: a click there hides it and typing changes no cell.
TEST_F(Echo2dTest, TheQuantitativeGridShowsItsCaptionsAndNeverEditsTheFunctionNames)
{
    auto form = open(QStringLiteral("frm2DEchoVer4"), false);
    ctlFlexGrid* normal = grid(form.get(), QStringLiteral("flxNormal"));
    ASSERT_TRUE(normal);
    // One caption row and the value rows 1 to 11.
    ASSERT_EQ(normal->Rows(), 12);
    const QStringList top{"DIMENSION", "PATIENT", "NORMAL", "FUNCTION", "PATIENT", "NORMAL"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(normal->TextMatrix(0, c), top[c]);
    EXPECT_EQ(normal->TextMatrix(5, 0), "RA (es)");
    EXPECT_EQ(normal->TextMatrix(1, 3), "LVEDV");
    EXPECT_EQ(normal->TextMatrix(11, 3), "WF index");
    // Columns 0 and 3 are left out, as they hold the names of the dimensions and functions.
    for (int r = 1; r <= 11; ++r)
        for (int c : {1, 2, 4, 5})
            EXPECT_EQ(normal->TextMatrix(r, c), "") << r << "," << c;

    // A value cell is chosen first so that the entry box is known to be visible; without this step
    // its absence on column 3 would prove nothing.
    normal->setRow(2);
    normal->setCol(1);
    EXPECT_TRUE(normal->entry()->isVisible());
    normal->setRow(9);
    normal->setCol(3);
    EXPECT_FALSE(normal->entry()->isVisible());
    // With the entry box hidden, the keys are sent to the table widget inside the grid. The name
    // itself, the dimension value in the same row and the cell chosen before are checked, since
    // each of them could wrongly receive the text.
    QTest::keyClicks(normal->findChild<QTableWidget*>(), QStringLiteral("77"));
    EXPECT_EQ(normal->TextMatrix(9, 3), "Wall Stress (S)");
    EXPECT_EQ(normal->TextMatrix(9, 1), "");
    EXPECT_EQ(normal->TextMatrix(2, 1), "");
}

// The fixed normal values of layouts 5 to 7 stand in read-only boxes outside the tab order
// that a click focuses; a measurement without one has no box.
TEST_F(Echo2dTest, FixedNormalValuesAreReadOnlyTextsBesideTheirMeasurement)
{
    struct Case {
        QString form = {};
        int box = 0;
        // nullopt means that there is no box, while an empty text means a box that shows nothing,
        // as for Normal(0) of layout 7.
        std::optional<QString> normal = {};
    };
    for (const Case& c : {Case{.form = "frm2DEchoVer5", .box = 0, .normal = "57-131"}, Case{.form = "frm2DEchoVer5", .box = 25,
                               .normal = "55-80"}, Case{.form = "frm2DEchoVer5", .box = 8, .normal = std::nullopt},
                          Case{.form = "frm2DEchoVer6", .box = 26, .normal = "55.0-80.0"}, Case{.form = "frm2DEchoVer6", .box = 33,
                               .normal = std::nullopt},
                          Case{.form = "frm2DEchoVer7", .box = 0, .normal = ""}, Case{.form = "frm2DEchoVer7", .box = 7,
                               .normal = ">45%"}, Case{.form = "frm2DEchoVer7", .box = 12, .normal = std::nullopt}}) {
        auto form = open(c.form, false);
        // The measurement itself must exist; otherwise a wrong index would pass as a measurement
        // without a normal value.
        ASSERT_TRUE(form->findChild<QLineEdit*>(QStringLiteral("Result(%1)").arg(c.box))) << c.form.toStdString() << " " << c.box;
        auto* normal = form->findChild<QLineEdit*>(QStringLiteral("Normal(%1)").arg(c.box));
        // Presence has to agree in both directions. The check is fatal because the optional is
        // dereferenced below once a box was found.
        ASSERT_EQ(normal != nullptr, c.normal.has_value()) << c.form.toStdString() << " " << c.box;
        if (!normal)
            continue;
        EXPECT_EQ(normal->text(), *c.normal);
        EXPECT_TRUE(normal->isReadOnly());
        EXPECT_EQ(normal->focusPolicy(), Qt::ClickFocus) << "takes the click, never Tab";
    }
}

// Layouts 4 to 6 print through their PDF template too, after the same save; 7 to 9 have no PDF button.
TEST_F(Echo2dTest, ThePdfButtonSavesAndShowsTheLayoutsPdfTemplate)
{
    // Layouts 7 to 9 are part of the loop to show that the button is missing there; their passes
    // end at the continue.
    for (int version = 4; version <= 9; ++version) {
        const QString name = QStringLiteral("frm2DEchoVer%1").arg(version);
        // The previous pass saved a result for R1. Its log entry is removed so that each layout
        // starts without one.
        run("DELETE FROM Cardio..tbHrtLogBook");
        auto form = open(name, false);
        auto* pdf = form->findChild<QPushButton*>(QStringLiteral("cmdPrintPDF"));
        ASSERT_EQ(pdf != nullptr, version <= 6) << name.toStdString();
        if (!pdf)
            continue;
        EXPECT_EQ(pdf->text(), "PDF");
        // A day other than today shows that the date found in the report was taken from this box
        // and not from a default.
        form->txtDatePerformed->setDate(daysAgo(2));
        ProcedureSpy procedure(QStringLiteral("Cardio..spHrt_2DEchoVer%1").arg(version));
        test::ViewerRecorder viewers;
        QTest::mouseClick(pdf, Qt::LeftButton);
        EXPECT_EQ(procedure.calls.size(), 1) << "the PDF print saves first";
        EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
        EXPECT_FALSE(form->isVisible());
        ASSERT_EQ(viewers.shown().size(), 1);
        EXPECT_EQ(viewers.shown().first().caption, "2D Echo Exam");
        const QString report = viewers.shown().first().rows.join(QLatin1Char('\n'));
        EXPECT_TRUE(report.contains("2D ECHOCARDIOGRAPHY REPORT")) << report.toStdString();
        EXPECT_TRUE(report.contains(daysAgo(2).toString(QStringLiteral("MM/dd/yyyy")))) << report.toStdString();
    }
}

TEST_F(Echo2dTest, PageButtonsShowTheirPageAndOnlyTheirOwnTextIsRed)
{
    auto form = open(QStringLiteral("frm2DEchoVer9"), false);
    auto* pages = form->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->currentIndex(), 0);
    // Page 2 is clicked twice in a row: a click on the button of the current page must leave the
    // page and the red text as they are. Object names count from 1, so page 2 belongs to
    // cmdScreen3, while the cmdScreen array counts from 0.
    for (int page : {2, 2, 1, 0}) {
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdScreen%1").arg(page + 1)), Qt::LeftButton);
        EXPECT_EQ(pages->currentIndex(), page);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(form->cmdScreen[i]->styleSheet().contains("#ff0000"), i == page) << "button " << i;
    }
}

TEST_F(Echo2dTest, ANewResultShowsAStoredLayoutRowWithTheServersDateAndNeverTheNumberedResultsOfAnotherTable)
{
    // Only the layout row exists; nothing is in the log. Cell28 belongs to row 4, column 7 of the
    // Doppler grid, as 3 * 7 + 7 = 28, and Doppler29 follows as PAPressure.
    run("INSERT INTO Cardio..tbHrt_2DEchoVer9 (RequestNum, Measurement1, Cell28, Doppler29, ResultDate, Medical) "
        "VALUES ('R1', '1.1', '7.7', '30', ?, 'MEDICAL')", {QDateTime(daysAgo(40), QTime(0, 0))});
    // This is the second table of layout 8. Layout 9 keeps its numbered results in tbhrtResults2,
    // so the text must not turn up in txtResult(0).
    run("INSERT INTO Cardio..tbhrtResults (Requestnum, Result1) VALUES ('R1', 'NOT MINE')");
    auto form = open(QStringLiteral("frm2DEchoVer9"), false);
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("Result(0)"))->text(), "1.1");
    EXPECT_EQ(grid(form.get(), QStringLiteral("flxDoppler"))->TextMatrix(4, 7), "7.7");
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("PAPressure"))->text(), "30");
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("txtMedical"))->text(), "MEDICAL");
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("txtResult(0)"))->text(), "");
    // The stored date of 40 days ago is not taken over; for a new result both dates start at
    // today.
    EXPECT_EQ(form->txtResultDate->date(), QDate::currentDate());
    EXPECT_EQ(form->txtDatePerformed->date(), QDate::currentDate());
    EXPECT_EQ(form->windowTitle(), "CARDIAC SCREENING");
    EXPECT_EQ(form->txtUserID->text(), gblCurrentUser->EmployeeCode());
}

// A check-list text shorter than the list ticks what it has and leaves the rest clear; the
// save writes the whole list again.
TEST_F(Echo2dTest, AShortCheckListTextLeavesTheBoxesWithoutEntryClearAndIsSavedWhole)
{
    // Two entries closed by a bar, a null text and a single entry without a bar. Box 0 is ticked
    // whenever there is a text, and the other 13 must stay clear, so reading past the end of the
    // list has to count as not ticked.
    for (const QString& stored : {QStringLiteral("1|0|"), QString(), QStringLiteral("1")}) {
        run("DELETE FROM Cardio..tbHrt_2DEchoVer9");
        run("INSERT INTO Cardio..tbHrt_2DEchoVer9 (RequestNum, Doppler) VALUES ('R1', ?)", {stored});
        auto form = open(QStringLiteral("frm2DEchoVer9"), false);
        for (int i = 0; i < 14; ++i)
            EXPECT_EQ(form->findChild<QCheckBox*>(QStringLiteral("chkDoppler(%1)").arg(i))->isChecked(), i == 0 && !stored.isEmpty())
                << stored.toStdString() << " box " << i;
        ProcedureSpy procedure(QStringLiteral("Cardio..spHrt_2DEchoVer9"));
        form->cmdSave_Click();
        ASSERT_EQ(procedure.calls.size(), 1);
        // Index 53 is argument 54. The save writes an entry for each box whatever length was read,
        // so one save completes a short text.
        EXPECT_EQ(procedure.calls.first()[53].toString(), stored.isEmpty() ? kNoChecks : "1|0|0|0|0|0|0|0|0|0|0|0|0|0|");
    }
}

TEST_F(Echo2dTest, AnExamTheCodeSearchDoesNotKnowKeepsTheRequestsFormTypeInTheResultLog)
{
    // GONE is an exam code without an entry in the code search; the request's own form type is E.
    addRequest(QStringLiteral("R2"), QStringLiteral("GONE"), QStringLiteral("N2"), QStringLiteral("E"));
    auto form = open(QStringLiteral("frm2DEchoVer9"), false, QStringLiteral("R2"));
    // The general title takes the place of the exam's own; a new result for the known exam of R1
    // is titled CARDIAC SCREENING.
    EXPECT_EQ(form->windowTitle(), "2DEcho Exam");
    form->cmdSave_Click();
    EXPECT_EQ(text("SELECT FormType FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R2'"), "E");
}

TEST_F(Echo2dTest, AFailingLayoutWriteLeavesNothingWrittenAndTheFormOpen)
{
    auto form = open(QStringLiteral("frm2DEchoVer9"), false);
    form->findChild<QLineEdit*>(QStringLiteral("Result(0)"))->setText(QStringLiteral("1.1"));
    {
        // The failure is limited to this block and hits the layout procedure alone. The log, the
        // request status and the nurse log are checked because a save that stopped halfway would
        // show there.
        test::FailingProcedure failing(QStringLiteral("Cardio..spHrt_2DEchoVer9"), 1);
        form->cmdSave_Click();
    }
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_2DEchoVer9"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 0);
    // The same form saves again without new input, so the failed attempt may leave neither an open
    // transaction nor an emptied box behind.
    form->cmdSave_Click();
    EXPECT_EQ(text("SELECT Measurement1 FROM Cardio..tbHrt_2DEchoVer9 WHERE RequestNum = 'R1'"), "1.1") << "the next save goes through";
}

// Every layout's save is one transaction: a failing layout write leaves neither the result
// log nor the request status changed, and the next save goes through.
TEST_F(Echo2dTest, AFailingWriteOfAnyLayoutLeavesNothingWritten)
{
    for (int version : {1, 3, 5, 6, 7}) {
        const QString procedure = QStringLiteral("Cardio..spHrt_2DEchoVer%1").arg(version);
        // Layout 3 has a procedure of its own but writes into layout 2's table.
        const QString table = QStringLiteral("Cardio..tbHrt_2DEchoVer%1").arg(version == 3 ? 2 : version);
        auto form = open(QStringLiteral("frm2DEchoVer%1").arg(version), false);
        ASSERT_TRUE(form) << version;
        {
            // Only the first save of the pass runs inside this block. The second one, on the same
            // form, has to write the row that the first left out.
            test::FailingProcedure failing(procedure, 1);
            form->cmdSave_Click();
        }
        EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved."))) << version;
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0) << version;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 0) << version;
        EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X") << version;
        form->cmdSave_Click();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 1) << version << ": the next save goes through";
        // The pass ends with a saved result, so the log, the layout table and the status are set
        // back. Otherwise the next layout would meet a log entry and a status other than X, and
        // its checks for an untouched database would fail. Clearing the prompts keeps an earlier
        // failure message from satisfying the next pass.
        run("DELETE FROM Cardio..tbHrtLogBook");
        run(QStringLiteral("DELETE FROM %1").arg(table));
        run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'X'");
        prompts.clear();
    }
}

// A saved result shows the user who saved it with that user's own name; a user without an
// account shows no name rather than the name of the user now logged in.
TEST_F(Echo2dTest, ASavedResultShowsItsSavingUsersOwnName)
{
    // The last name is stored with a blank at its end and the middle name is empty. The expected
    // text shows the first blank removed, while the one in front of the missing middle name stays.
    addEncipheredUser(QStringLiteral("TECH2"), QStringLiteral("PW"), QStringLiteral("REYES "), QStringLiteral("ANA"), QString());
    struct Case {
        QString savedBy, userBox, nameBox;
    };
    // One saver has an account, one has none, and one result has no saver recorded. Only the last
    // falls back to the user now logged in, for the code and the name alike.
    for (const Case& c : {Case{"TECH2", "TECH2", "REYES, ANA "}, Case{"NOACCOUNT", "NOACCOUNT", ""},
                          Case{"", gblCurrentUser->EmployeeCode(), "CLERK, CARL Q"}}) {
        run("DELETE FROM Cardio..tbHrtLogBook");
        // A missing saver is written as NULL and not as an empty text. The two dates are a day
        // apart, so a box that showed the other one's date would be noticed.
        run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, ItemID, UserID, DoctorID, CardioId, FormType, ResultDate, DatePerformed) "
            "VALUES ('R1', 'H1', 'EX1', ?, 'D1', 'D2', 'X', ?, ?)",
            {c.savedBy.isEmpty() ? QVariant() : QVariant(c.savedBy), QDateTime(daysAgo(5), QTime(0, 0)),
             QDateTime(daysAgo(6), QTime(0, 0))});
        auto form = open(QStringLiteral("frm2DEchoVer9"), true);
        EXPECT_EQ(form->txtUserID->text(), c.userBox);
        EXPECT_EQ(form->txtUserName->text(), c.nameBox) << c.savedBy.toStdString();
        EXPECT_EQ(form->txtResultDate->date(), daysAgo(5));
        EXPECT_EQ(form->txtDatePerformed->date(), daysAgo(6));
        EXPECT_EQ(form->txtDoctor->text(), "DR. JUAN CRUZ");
        EXPECT_EQ(form->txtReader->text(), "DR. ANA LIM");
        // A saved result carries the general title, although the same exam opens a new result as
        // CARDIAC SCREENING.
        EXPECT_EQ(form->windowTitle(), "2DEcho Exam");
    }
}

} // namespace
