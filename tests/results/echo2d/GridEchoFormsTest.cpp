/*
 * Drives the registered 2-D echocardiogram result forms through their real controls and checks
 * what reaches the procedures, the tables, the reopened form and the printed report. A form is
 * described as data: a list of values, each with its control, its procedure argument and, where it
 * is checked, its table column. Two parameterized tests run over these descriptions, one for a
 * complete round trip and one for a failing save. The other tests cover behaviour of single forms,
 * such as patient type defaults, reader-dependent pages, grid navigation and verification. They
 * share a fixture that registers the forms, opens them on request "R1" and types into or reads
 * back a value by its kind.
 */
#include "../../controls/Typing.h"
#include "../framework/ResultTestSupport.h"
#include "../../support/FailingProcedure.h"
#include "../../support/ModalDriver.h"
#include "login/frmTransaction_UserValidation.h"
#include "controls/ctlFlexGrid.h"
#include "platform/reportengine/Report.h"
#include "reports/ReportRoutines.h"
#include "results/echo2d/Echo2dForms.h"
#include "results/echo2d/frm2DEchoCardio.h"
#include "results/echo2d/frm2dEcho.h"
#include "results/echo2d/frm_2dEcho.h"
#include "support/PrintedCaptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// One value of a form: its control (a box, a text box or a grid cell), the argument of the
// exam procedure that carries it (from 1), what is typed and what is stored.
struct Slot {
    // The kind selects the widget type in enter() and shown(): a QLineEdit, a QTextEdit or a
    // ctlFlexGrid. A wrong kind makes findChild return null for an existing control, because the
    // lookup matches type and name together.
    enum class Kind { Box, Memo, Cell };
    Kind kind = Kind::Box;
    QString control = {};
    int argument = 0;
    // The two texts differ where saving changes the value, so a test types one and compares the
    // database, the reopened form and the report with the other.
    QString typed = {}, stored = {};
    int row = 0, column = 0;
    QString field = {};   // the column of the exam row that keeps it (empty: not checked)
    // Returns a copy with the column set, so a description can chain it onto box(), memo() or
    // cell() and leave the original slot as it was.
    Slot in(const QString& name) const
    {
        Slot s = *this;
        s.field = name;
        return s;
    }
};

// The argument number is part of the text, so a value that lands at a neighbour's position fails
// the comparison: argument 3 is typed as " b3x ". The outer spaces are deliberate, since they must
// survive the save and the reload; only the report check trims them.
Slot box(const QString& control, int argument)
{
    return {.kind = Slot::Kind::Box, .control = control, .argument = argument, .typed = QStringLiteral(" b%1x ").arg(argument),
            .stored = QStringLiteral(" b%1x ").arg(argument)};
}
// Typed with an apostrophe and expected back with a backtick: argument 2 is typed as "m2's" and
// stored as "m2`s".
Slot memo(const QString& control, int argument)
{
    return {.kind = Slot::Kind::Memo, .control = control, .argument = argument, .typed = QStringLiteral("m%1's").arg(argument),
            .stored = QStringLiteral("m%1`s").arg(argument)};
}
// Unlike a memo, a grid cell keeps its apostrophe, so typed and stored text are the same. Row and
// column are the grid's own indexes, where row 0 and column 0 are outside the cells typed here.
Slot cell(const QString& grid, int row, int column, int argument)
{
    return {.kind = Slot::Kind::Cell, .control = grid, .argument = argument, .typed = QStringLiteral("c%1'").arg(argument),
            .stored = QStringLiteral("c%1'").arg(argument), .row = row, .column = column};
}

// A form of the family, the procedure that writes its exam row and its argument list.
struct FormCase {
    QString form = {};
    QString procedure = {};
    // Exact sizes of the argument lists of the exam procedure and of the log book procedure; a
    // parameter added or dropped on either side fails the round trip.
    int arguments = 0;
    int logArguments = 0;
    QString patientType = {};   // chosen before the save (empty: the form needs none)
    QList<Slot> values = {};
    // The date has its own position because it is set on the date control and compared as a date,
    // not typed and compared as text like the slots.
    int resultDateArgument = 0;   // from 1
    QString table = {};           // the exam row's table
    bool requestFirst = false;   // the report takes the request before the hospital texts
};

QString field(int position) { return QStringLiteral("Field%1").arg(position); }

// GoogleTest finds this overload through the parameter's namespace and prints the form name in
// messages, where it would otherwise dump the bytes of the structure.
void PrintTo(const FormCase& c, std::ostream* out) { *out << c.form.toStdString(); }

// The 2-D echocardiogram report: its 61 values in the record's order, the grid's cell k (from 1)
// at row (k-1) mod 5 + 1 and column (k-1) div 5 + 1.
FormCase echoReport()
{
    // Arguments 1, 37 and 40 have no slot: 1 is the request number, 37 the result date, and 40 is
    // not compared. No slot names a column here, so the table check is skipped for this form and
    // the reopened form and the report carry the proof of storage.
    FormCase c{.form = "frm2dEcho", .procedure = "Cardio..sp_Hrt2DEcho", .arguments = 61, .logArguments = 13,
               .patientType = "PEDIA", .resultDateArgument = 37, .table = "Cardio..tbhrt2dEcho"};
    const QStringList boxes{"txtLVIDed", "txtLVIDes", "txtLVed", "txtLVes", "txtFS", "txtEF", "txtCardiac", "txtOutput", "txtAorta", "txtLA",
                            "txtRVID", "txtIVSTed", "txtIVSTes", "txtPLWTed", "txtPLWTes", "txtEPSS", "txtAoVMean", "txtAoVOrifice",
                            "txtMvMean", "txtMvOrifice", "txtPlanimetry", "txtPHT", "txtRvSystolic", "txtPaDiastolic", "txtHeartRate"};
    c.values << memo("rtfClinical", 2);
    // The 25 boxes take arguments 3 to 27 in list order, so inserting a name in the middle shifts
    // all that follow it.
    for (int i = 0; i < boxes.size(); ++i)
        c.values << box(boxes[i], 3 + i);
    c.values << memo("txtStudies", 28);
    // This control is a line edit whose apostrophe is still turned into a backtick. The slot
    // therefore takes memo()'s texts and only its kind is changed, so that the lookup finds the
    // QLineEdit.
    c.values.last().kind = Slot::Kind::Box;
    const QStringList studies{"txtColor", "txtStress", "txtMode", "txtContrast", "txtTrans"};
    for (int i = 0; i < studies.size(); ++i)
        c.values << box(studies[i], 29 + i);
    c.values << memo("rtfFindings", 34) << box("txtFileNum", 35) << box("txtTapeNum", 36) << box("txtHeight", 38) << box("txtWeight", 39)
             << box("txtRA", 41);
    // The cells run down the columns. For k = 7 the row is 6 % 5 + 1 = 2, the column 6 / 5 + 1 = 2
    // and the argument 48; k = 20 ends at row 5, column 4, argument 61.
    for (int k = 1; k <= 20; ++k)
        c.values << cell("flxDoppler", (k - 1) % 5 + 1, (k - 1) / 5 + 1, 41 + k);
    return c;
}

// The protocol's normal-value columns, without their age group's suffix.
const QStringList kStems{"LVIDed", "LVIDes", "LVvolEd", "LVvolEs", "FS", "EF", "Cardiac", "Output", "AortaEd", "LaEs", "RVIDed",
                         "IVSTed", "IVSTes", "PLWTed", "PLWTes", "EPSS"};

// The adult grid form of one site: Result(i) at position i + 1, the valve rows 1 to 4 at 27 to
// 42 row by row, the PAT row at 43 to 46; the PAT row travels after the conclusion.
FormCase adultGrid()
{
    FormCase c{.form = "frm2DEchoCardiography", .procedure = "sp_Hrt2DEchoExam", .arguments = 48, .logArguments = 12,
               .resultDateArgument = 42, .table = "Cardio..tbHrt_2DEcho"};
    // The argument is one ahead of the column number because the request number comes first:
    // Result(0) is argument 2 and Field1, Result(23) is argument 25 and Field24.
    for (int i = 0; i < 24; ++i)
        c.values << box(QStringLiteral("Result(%1)").arg(i), 2 + i).in(field(i + 1));
    // Columns 25 and 26 are passed over, so from here the column number is one more than the
    // argument. Row 2, column 3 gives argument 26 + 4 + 1 = 31 and Field32.
    for (int r = 1; r <= 4; ++r)
        for (int col = 2; col <= 5; ++col)
            c.values << cell("flxDobu", r, col, 26 + (r - 1) * 4 + col - 2).in(field(27 + (r - 1) * 4 + col - 2));
    // The four cells of row 5 are arguments 45 to 48 but Field43 to Field46, since the date, the
    // study number and the conclusion take arguments 42 to 44 without using numbered columns.
    for (int col = 2; col <= 5; ++col)
        c.values << cell("flxDobu", 5, col, 45 + col - 2).in(field(43 + col - 2));
    c.values << box("txtStudyNo", 43).in("StudyNo") << memo("txtComments", 44).in("Conclusion");
    return c;
}

// The default grid form: flxMode column 2 rows 1 to 19 at positions 1 to 19, its row 20 last of
// all (Result40), column 5 at 20 to 39, flxDobu rows 1 to 5 columns 2 to 7 at 40 to 69.
FormCase dopplerGrid()
{
    FormCase c{.form = "frm2DEchoCardio", .procedure = "sp_Hrt2DEchoExam", .arguments = 79, .logArguments = 17,
               .resultDateArgument = 71, .table = "Cardio..tbHrt_2DEcho"};
    for (int r = 1; r <= 19; ++r)
        c.values << cell("flxMode", r, 2, r + 1).in(field(r));
    // Row 20 of column 2 breaks the run: it is the last argument, 79, and has a column name of its
    // own, while column 5 continues at Field20 straight after row 19's Field19.
    c.values << cell("flxMode", 20, 2, 79).in("Result40");
    for (int r = 1; r <= 20; ++r)
        c.values << cell("flxMode", r, 5, r + 20).in(field(r + 19));
    // Six cells a row: row 1, column 2 is argument 41 and Field40, and row 5, column 7 is argument
    // 40 + 24 + 6 = 70 and Field69, just before the date at 71.
    for (int r = 1; r <= 5; ++r)
        for (int col = 2; col <= 7; ++col)
            c.values << cell("flxDobu", r, col, 40 + 6 * (r - 1) + col - 1).in(field(39 + 6 * (r - 1) + col - 1));
    // A height in feet and inches is the realistic case for the apostrophe, so this box gets texts
    // of its own: the apostrophe must come back as a backtick although the other boxes here hold
    // none.
    Slot height = box("txtHeight", 76).in("Height");
    height.typed = QStringLiteral("5'4");
    height.stored = QStringLiteral("5`4");
    c.values << box("txtCaseNo", 72).in("CaseNo") << box("txtDiscNo", 73).in("DiscNo") << box("txtBP", 74).in("BP")
             << box("txtWeight", 75).in("Weight") << height << box("txtBSA", 77).in("BSA") << memo("txtComments", 78).in("Conclusion");
    return c;
}

// The site variant: flxMode columns 2 and 5 at positions 1 to 18 and 19 to 36, flxDobu rows 1 to
// 5, columns 2 to 5 at 37 to 56; height, findings and interpretation with backticks.
FormCase siteGrid()
{
    FormCase c{.form = "frm_2DEchoCardio", .procedure = "sp_Hrt2DEchoExam", .arguments = 72, .logArguments = 12,
               .resultDateArgument = 58, .table = "Cardio..tbHrt_2DEcho"};
    // Column 2 fills arguments 2 to 19 and column 5 arguments 20 to 37. Row 1 of column 5 is 19 +
    // 1 = 20 and goes to Field19.
    for (int col : {2, 5})
        for (int r = 1; r <= 18; ++r)
            c.values << cell("flxMode", r, col, (col == 2 ? 1 : 19) + r).in(field((col == 2 ? 0 : 18) + r));
    for (int r = 1; r <= 5; ++r)
        for (int col = 2; col <= 5; ++col)
            c.values << cell("flxDobu", r, col, 38 + 4 * (r - 1) + col - 2).in(field(37 + 4 * (r - 1) + col - 2));
    const QStringList named{"txtPrevious", "txtClinical", "txtWeight", "txtHeight", "txtRhythm", "txtBP", "txtNSR", "txtTapeNo", "txtBSA",
                            "txtAF", "txtPAT", "txtTRJ"};
    // Parallel to the list of controls above: entry i of both lists belongs to argument 59 + i, so
    // the two must stay equal in length and order.
    const QStringList columns{"Previous", "Clinical", "Weight", "Height", "Rhythm", "BP", "NSR", "tapeno", "BSA", "AF", "PAT", "TRJ"};
    for (int i = 0; i < named.size(); ++i)
        c.values << box(named[i], 59 + i).in(columns[i]);
    // Picks txtHeight by counting back from the end: it is entry 3 of the 12 just appended, and 12
    // - 3 = 9. This has to stay ahead of the two memos below, and a name added after txtHeight
    // changes the 9.
    c.values[c.values.size() - 9].typed = QStringLiteral("5'4");
    c.values[c.values.size() - 9].stored = QStringLiteral("5`4");
    c.values << memo("txtFindings", 71).in("Findings") << memo("txtInterpretation", 72).in("Interpretation");
    return c;
}

// The pediatric grid form on the shell: flxMode column 2 at positions 1 to 13, column 5 rows 1
// to 9 at 14 to 22 and rows 11 to 13 at 23 to 25, flxDobu rows 1 to 4 at 26 to 41.
FormCase pediaGrid()
{
    FormCase c{.form = "frm2DEchoCardio_Pedia", .procedure = "sp_Hrt2DEchoExam", .arguments = 46, .logArguments = 17,
               .resultDateArgument = 43, .table = "Cardio..tbHrt_2DEchoPedia"};
    for (int r = 1; r <= 13; ++r)
        c.values << cell("flxMode", r, 2, r + 1).in(field(r));
    // Row 10 of column 5 holds no value, so the numbering closes up behind it: row 9 is argument
    // 23 and Field22, row 11 is argument 24 and Field23.
    for (int r = 1; r <= 13; ++r)
        if (r != 10)
            c.values << cell("flxMode", r, 5, r < 10 ? r + 14 : r + 13).in(field(r < 10 ? r + 13 : r + 12));
    // Row 1, column 2 is argument 27 and Field26; row 4, column 5 is argument 26 + 12 + 4 = 42 and
    // Field41, with the date following at 43.
    for (int r = 1; r <= 4; ++r)
        for (int col = 2; col <= 5; ++col)
            c.values << cell("flxDobu", r, col, 26 + 4 * (r - 1) + col - 1).in(field(25 + 4 * (r - 1) + col - 1));
    c.values << box("txtWeight", 44).in("Weight") << box("txtPA", 45).in("PA") << memo("txtComments", 46).in("Conclusion");
    return c;
}

// The pediatric grid form of the site VUQ: Result(i) at position i + 1, txtNormal(i) at i + 23,
// the Doppler rows 1 to 6 at 47 to 70.
FormCase vuqPediaGrid()
{
    FormCase c{.form = "frm2DEchoCardiographyPedia", .procedure = "sp_Hrt2DEchoPediaExam", .arguments = 72, .logArguments = 12,
               .resultDateArgument = 70, .table = "Cardio..tbHrt_2DEchoPedia"};
    // Each pass adds a result and its normal value, which lie 22 apart: for i = 0 they are
    // arguments 2 and 24, Field1 and Field23. The order within the list is free, since every slot
    // carries its own argument.
    for (int i = 0; i < 22; ++i)
        c.values << box(QStringLiteral("Result(%1)").arg(i), 2 + i).in(field(i + 1))
                 << box(QStringLiteral("txtNormal(%1)").arg(i), 24 + i).in(field(i + 23));
    // Field45 and Field46 are not used here, so the column number runs one ahead of the argument:
    // row 1, column 2 is argument 46 and Field47, row 6, column 5 is argument 69 and Field70.
    for (int r = 1; r <= 6; ++r)
        for (int col = 2; col <= 5; ++col)
            c.values << cell("flxDobu", r, col, 46 + 4 * (r - 1) + col - 2).in(field(47 + 4 * (r - 1) + col - 2));
    c.values << box("txtStudyNo", 71).in("StudyNo") << memo("txtComments", 72).in("Conclusion");
    return c;
}

// The 2-D echo with Doppler grid: after the mode and the request, the named values, the 27
// results at positions 18 to 44, the valve cells column by column at 45 to 60, the wall-motion
// cells (rows 2 to 4) column by column at 61 to 84, then the texts and values after them.
FormCase echoWithGrid()
{
    FormCase c{.form = "frm_2dEcho", .procedure = "spHrtExam2DEcho", .arguments = 89, .logArguments = 17,
               .resultDateArgument = 3, .table = "Cardio..tbHrt_2DEcho", .requestFirst = true};
    const QStringList header{"txtTapeNum", "txtTapeBegin", "txtTapeEnd", "txtHeight", "txtWeight", "txtBP", "txtHR", "txtRHY"};
    const QStringList headerColumns{"TapeNum", "TapeBegin", "TapeEnd", "Height", "Weight", "BP", "HR", "RHY"};
    for (int i = 0; i < header.size(); ++i)
        c.values << box(header[i], 4 + i).in(headerColumns[i]);
    // Index 3 is txtHeight, argument 7. The index counts from the start of the list, so the header
    // boxes must remain the first values added.
    c.values[3].typed = QStringLiteral("5'4");
    c.values[3].stored = QStringLiteral("5`4");
    // The columns are six ahead of the arguments from here to the end of the grid: txtResult(0) is
    // argument 12 and Field18, txtResult(26) is argument 38 and Field44.
    for (int i = 0; i < 27; ++i)
        c.values << box(QStringLiteral("txtResult(%1)").arg(i), 12 + i).in(field(18 + i));
    for (int col = 1; col <= 4; ++col)
        for (int r = 1; r <= 4; ++r)
            c.values << cell("flxDoppler", r, col, 39 + (col - 1) * 4 + r - 1).in(field(45 + (col - 1) * 4 + r - 1));
    // Columns 5 and 9 hold labels and are not typed, yet they keep their places in the count,
    // which is why the formula starts from column 5. Column 6, row 2 is argument 55 + 3 = 58 and
    // Field64; column 10, row 2 is argument 70 and Field76.
    for (int col = 6; col <= 12; ++col)
        for (int r = 2; r <= 4; ++r)
            if (col != 9)
                c.values << cell("flxDoppler", r, col, 55 + (col - 5) * 3 + r - 2).in(field(61 + (col - 5) * 3 + r - 2));
    c.values << memo("rtfReason", 79).in("Reason") << memo("rtfTestStartEnd", 80).in("TestStartEnd");
    Slot interpretation = memo("rtfInterpretation", 86).in("Interpretation");
    // This text box keeps its apostrophe, unlike the two memos before it, so the expected text is
    // reset to the typed one.
    interpretation.stored = interpretation.typed;
    c.values << interpretation << box("txtRace", 87).in("RAce") << box("txtEPSS", 88).in("Epss") << box("txtPA", 89).in("PA");
    return c;
}

// Base of all tests here. Each test opens its forms through the registry by name, as the forms
// must be registered before openRegistered() can build them.
class GridEchoTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        echo2d::registerEcho2dForms();
    }

    // The default gives the common base, enough for save, print and shared controls; a test names
    // a concrete form to reach that form's own members. A null result is passed on, so callers
    // that go on to use the form should assert it first.
    template <typename Form = ResultForm>
    std::unique_ptr<Form> open(const QString& name, bool showRecord)
    {
        auto form = openRegistered<Form>(name, showRecord, QStringLiteral("R1"));
        if (form)
            test::showActive(form.get());
        return form;
    }

    // Types key by key into the control instead of setting its text, so the form's own key and
    // change handling takes part.
    static void enter(QWidget* form, const Slot& v)
    {
        switch (v.kind) {
        case Slot::Kind::Box: QTest::keyClicks(form->findChild<QLineEdit*>(v.control), v.typed); break;
        case Slot::Kind::Memo: QTest::keyClicks(form->findChild<QTextEdit*>(v.control), v.typed); break;
        case Slot::Kind::Cell: {
            auto* grid = form->findChild<ctlFlexGrid*>(v.control);
            // The grid has one entry box for its current cell, so the position must be set before
            // typing. Nothing here commits the text: moving to the next cell, or saving, has to
            // take it over, and the round trip proves that it does.
            grid->setRow(v.row);
            grid->setCol(v.column);
            QTest::keyClicks(grid->entry(), v.typed);
            break;
        }
        }
    }

    static QString shown(QWidget* form, const Slot& v)
    {
        switch (v.kind) {
        case Slot::Kind::Box: return form->findChild<QLineEdit*>(v.control)->text();
        case Slot::Kind::Memo: return form->findChild<QTextEdit*>(v.control)->toPlainText();
        case Slot::Kind::Cell: return form->findChild<ctlFlexGrid*>(v.control)->TextMatrix(v.row, v.column);
        }
        // Not reached for the three kinds; it gives the function a value on the path after the
        // switch.
        return {};
    }

    // QComboBox emits activated only when a user picks an item, not when code sets the text. The
    // signal is therefore sent by hand, after the text is set so that the index passed is the new
    // one.
    static void choose(frm2dEcho* form, const QString& type)
    {
        form->cmbType->setCurrentText(type);
        emit form->cmbType->activated(form->cmbType->currentIndex());
    }

    // The protocol rows of form code "A" (what a choice reads) and "X" (the request's exam).
    void addProtocols()
    {
        QStringList columns, marks;
        QVariantList values;
        for (const QString& suffix : {QStringLiteral("_A"), QStringLiteral("_P")})
            for (const QString& stem : kStems)
                columns << stem + suffix;
        // Both codes get a full row with distinct texts, so a value shows which row and which age
        // group it came from: the adult LVIDed of code A is "A:LVIDed_A".
        for (const QString& code : {QStringLiteral("A"), QStringLiteral("X")}) {
            QVariantList row{code, code + QStringLiteral(" adult findings"), code + QStringLiteral(" pedia findings")};
            for (const QString& column : columns)
                row << code + QLatin1Char(':') + column;
            // Three fixed columns and 32 others, 16 stems for each of two suffixes, give 35
            // placeholders. They must match the row built above, which starts with the same three
            // and follows the column list.
            run(QStringLiteral("INSERT INTO Build_File..tbCoHsProtocol (FormCode, FindingsAdult, FindingsPedia, %1) VALUES (?, ?, ?%2)")
                    .arg(columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(columns.size())),
                row);
        }
    }
    static QStringList normals(QWidget* form)
    {
        QStringList shownValues;
        for (const QString& name : frm2dEcho::normalBoxes())
            shownValues << form->findChild<QLineEdit*>(name)->text();
        return shownValues;
    }
    // Builds the same texts as addProtocols(): code "X" with suffix "_P" starts with "X:LVIDed_P".
    static QStringList expectedNormals(const QString& code, const QString& suffix)
    {
        QStringList values;
        for (const QString& stem : kStems)
            values << code + QLatin1Char(':') + stem + suffix;
        return values;
    }
};

class GridEchoRoundTrip : public GridEchoTest, public ::testing::WithParamInterface<FormCase> {};

// Every value typed, saved at its argument, stored, reopened identical and printed.
TEST_P(GridEchoRoundTrip, EveryValueIsSavedAtItsArgumentReopenedIdenticalAndPrinted)
{
    const FormCase& c = GetParam();
    auto form = open(c.form, false);
    ASSERT_TRUE(form);
    // frm2dEcho refuses to save without a patient type. The other forms are not of this class, so
    // the cast gives null and the step is skipped.
    if (auto* report = qobject_cast<frm2dEcho*>(form.get()))
        choose(report, c.patientType);
    for (const Slot& v : c.values)
        enter(form.get(), v);
    // Yesterday, so that a save or reload that used the current date instead of the control would
    // be noticed.
    form->txtResultDate->setDate(QDate::currentDate().addDays(-1));
    // The spies have to exist before the click, as they record the calls made from then on; the
    // exam spy goes on recording for the print further down.
    ProcedureSpy exam(c.procedure);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    QTest::mouseClick(form->cmdSave, Qt::LeftButton);
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved."))) << prompts.texts().join('|').toStdString();
    EXPECT_FALSE(form->isVisible());
    // Sizes are asserted, not just expected, because the lines below index into these lists.
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    ASSERT_EQ(args.size(), c.arguments);
    // The request number comes first, except in the procedure of frm_2dEcho, where the mode
    // precedes it.
    EXPECT_EQ(args[c.procedure == QLatin1String("spHrtExam2DEcho") ? 1 : 0].toString(), "R1");
    for (const Slot& v : c.values)
        EXPECT_EQ(args[v.argument - 1].toString(), v.stored) << "argument " << v.argument;
    EXPECT_EQ(args[c.resultDateArgument - 1].toDateTime().date(), QDate::currentDate().addDays(-1));
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first().size(), c.logArguments);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
    // Reads the table itself, so a procedure that receives the right argument but writes it to the
    // wrong column fails here.
    for (const Slot& v : c.values)
        if (!v.field.isEmpty())
            EXPECT_EQ(text(QStringLiteral("SELECT %1 FROM %2 WHERE RequestNum = 'R1'").arg(v.field, c.table)), v.stored) << v.field.toStdString();

    // Opened with the saved record shown; nothing is typed, so what the controls hold can only
    // have come from the database or the form's defaults.
    auto reopened = open(c.form, true);
    for (const Slot& v : c.values)
        EXPECT_EQ(shown(reopened.get(), v), v.stored) << v.control.toStdString() << " " << v.row << "," << v.column;
    EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-1));

    QStringList parameters;
    // The parameters are read in the callback, while the viewer is being shown and gblReport is
    // the report in question. A parameter without a value becomes an empty text and keeps its
    // place in the list.
    test::ViewerRecorder viewers([&parameters](frmReportViewer*) {
        for (int i = 0; i < gblReport->parameterFieldCount(); ++i)
            parameters << gblReport->parameterValue(i).value_or(QVariant()).toString();
    });
    QTest::mouseClick(reopened->cmdPrint, Qt::LeftButton);
    // Printing saves as well, which makes this the second exam call of the test.
    ASSERT_EQ(exam.calls.size(), 2);
    EXPECT_EQ(log.calls.last()[0].toString(), "1");
    ASSERT_EQ(viewers.shown().size(), 1);
    const QString report = viewers.shown().first().rows.join(QLatin1Char('\n'));
    // Trimmed because the boxes were typed with outer spaces, which need not appear in print: "
    // b3x " is looked for as "b3x". The rows are joined by line breaks, so a value must stand
    // within one row to be found.
    for (const Slot& v : c.values)
        EXPECT_TRUE(report.contains(test::printedValue(v.stored.trimmed()))) << v.stored.toStdString() << "\n" << report.toStdString();
    // Three parameter orders occur: request and patient type, request before the hospital texts,
    // or the hospital texts before the request. Only this leading part is compared; further
    // parameters are left unchecked.
    const QStringList expected = !c.patientType.isEmpty() ? QStringList{"R1", c.patientType}
                                 : c.requestFirst         ? QStringList{"R1", gblCompanyName, gblCompanyAddress}
                                                          : QStringList{gblCompanyName, gblCompanyAddress, "R1"};
    EXPECT_EQ(parameters.mid(0, expected.size()), expected);
}

TEST_F(GridEchoTest, TheNormalValuesFollowThePatientTypeAndANewReportTakesItsDefaultFindings)
{
    addProtocols();
    auto form = open<frm2dEcho>(QStringLiteral("frm2dEcho"), false);
    ASSERT_TRUE(form);
    // Before a choice all 16 boxes are empty, so the values seen afterwards come from the choice.
    EXPECT_EQ(normals(form.get()), QStringList(16, QString()));
    auto* findings = form->findChild<QTextEdit*>(QStringLiteral("rtfFindings"));
    choose(form.get(), QStringLiteral("PEDIA"));
    EXPECT_EQ(normals(form.get()), expectedNormals("A", "_P"));
    // As long as the report is unsaved, each choice also replaces the findings, as the change to
    // ADULT below shows again.
    EXPECT_EQ(findings->toPlainText(), "A pedia findings");
    choose(form.get(), QStringLiteral("ADULT"));
    EXPECT_EQ(normals(form.get()), expectedNormals("A", "_A"));
    EXPECT_EQ(findings->toPlainText(), "A adult findings");
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), "");

    // Once saved, a choice changes the normal values and keeps the typed findings.
    choose(form.get(), QStringLiteral("PEDIA"));
    findings->setPlainText(QStringLiteral("typed"));
    // Called directly instead of through the button, because the form must stay open for the next
    // choice.
    ASSERT_TRUE(form->Save_Heart());
    choose(form.get(), QStringLiteral("ADULT"));
    EXPECT_EQ(normals(form.get()), expectedNormals("A", "_A"));
    EXPECT_EQ(findings->toPlainText(), "typed");
    form->reject();

    // Reopened: the saved patient type's values of the protocol row of the logged form type.
    auto reopened = open<frm2dEcho>(QStringLiteral("frm2dEcho"), true);
    EXPECT_EQ(reopened->cmbType->currentText(), "PEDIA");
    // The row of code "X" is read now, where the new form read that of code "A"; the two sets of
    // texts tell them apart.
    EXPECT_EQ(normals(reopened.get()), expectedNormals("X", "_P"));
}

TEST_F(GridEchoTest, WithoutAProtocolRowAChoiceChangesNothing)
{
    // addProtocols() is not called, so the lookup finds no row. The typed findings must survive,
    // where an unguarded choice would overwrite them with nothing.
    auto form = open<frm2dEcho>(QStringLiteral("frm2dEcho"), false);
    auto* findings = form->findChild<QTextEdit*>(QStringLiteral("rtfFindings"));
    findings->setPlainText(QStringLiteral("typed"));
    choose(form.get(), QStringLiteral("PEDIA"));
    EXPECT_EQ(findings->toPlainText(), "typed");
    EXPECT_EQ(normals(form.get()), QStringList(16, QString()));
}

TEST_F(GridEchoTest, SaveAndPrintWithoutAPatientTypeWriteNothing)
{
    auto form = open<frm2dEcho>(QStringLiteral("frm2dEcho"), false);
    for (QPushButton* button : {form->cmdSave, form->cmdPrint}) {
        // Cleared for each button so that the comparison below means exactly one prompt per click.
        // The first refusal leaves the form open, which the second click depends on.
        prompts.clear();
        test::ViewerRecorder viewers;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(prompts.texts(), QStringList{"Please enter patient type."});
        EXPECT_TRUE(viewers.shown().isEmpty());
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrt2dEcho"), 0);
}

// A failing exam row undoes the result log and the statuses and keeps the form open.
TEST_P(GridEchoRoundTrip, AFailingExamRowLeavesNothingWritten)
{
    const FormCase& c = GetParam();
    auto form = open(c.form, false);
    // Without this the missing patient type would stop frm2dEcho before the failing procedure is
    // reached. No values are typed, since only the rollback matters here.
    if (auto* report = qobject_cast<frm2dEcho*>(form.get()))
        choose(report, c.patientType);
    {
        // The failure lasts for this block only, so the checks below run with the procedure
        // restored.
        test::FailingProcedure failing(c.procedure, 1);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
    }
    // Matched by its beginning, so whatever follows this sentence in the prompt is not tested.
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    // "X" is the status from before the save, where a successful one sets "W". The nurse
    // communication row belongs to the same transaction and has to fall back with it.
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
    EXPECT_EQ(text("SELECT RecordStatus FROM Station..tbNurseCommunicationFile WHERE RequestNum = 'N1'"), "X");
}

// Seven forms with two tests each. The form names serve as test names, so they must be unique and
// consist of letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Forms, GridEchoRoundTrip, ::testing::Values(echoReport(), adultGrid(), dopplerGrid(), siteGrid(), pediaGrid(), vuqPediaGrid(), echoWithGrid()),
                         [](const auto& info) { return info.param.form.toStdString(); });

// The RA row and the Doppler page show for the reader "W27" exactly; hidden values still save.
TEST_F(GridEchoTest, TheRaRowAndDopplerPageShowForOneReaderOnly)
{
    struct Case {
        QString reader = {};
        bool shownForIt = false;
    };
    // The comparison is exact: lower case, a trailing space and an empty reader all leave the row
    // and page hidden.
    for (const Case& c : {Case{.reader = "W27", .shownForIt = true}, Case{.reader = "w27"}, Case{.reader = "W27 "}, Case{.reader = ""}}) {
        // Each pass saves the same request; emptying the table first makes the selects below read
        // the row of this pass.
        run("DELETE FROM Cardio..tbhrt2dEcho");
        auto form = open<frm2dEcho>(QStringLiteral("frm2dEcho"), false);
        form->txtReaderId->setText(c.reader);
        EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("txtRA"))->isVisible(), c.shownForIt) << c.reader.toStdString();
        EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("Text1"))->isVisible(), c.shownForIt);
        EXPECT_EQ(form->tabResult->isTabVisible(2), c.shownForIt);
        EXPECT_EQ(form->tabResult->tabText(2), "Doppler");
        // Set through the widget, not typed, because for three of the four readers the control is
        // hidden and could not take keys as a user's would.
        form->findChild<QLineEdit*>(QStringLiteral("txtRA"))->setText(QStringLiteral("ra"));
        form->findChild<ctlFlexGrid*>(QStringLiteral("flxDoppler"))->setTextMatrix(1, 2, QStringLiteral("d6"));
        choose(form.get(), QStringLiteral("ADULT"));
        ASSERT_TRUE(form->Save_Heart());
        EXPECT_EQ(text("SELECT Ra FROM Cardio..tbhrt2dEcho"), "ra");
        // Row 1, column 2 is the sixth cell counted down the columns: 5 cells in column 1, then
        // this one.
        EXPECT_EQ(text("SELECT Doppler6 FROM Cardio..tbhrt2dEcho"), "d6");
        form->reject();
    }
}

// Enter walks down a value column and on to the next; locked columns never open the box.
TEST_F(GridEchoTest, TheGridsOfTheDefaultFormWalkTheirValueColumnsAndKeepTheirCaptionsLocked)
{
    struct Move {
        QString grid;
        int row, column, toRow, toColumn;
    };
    auto form = open(QStringLiteral("frm2DEchoCardio"), false);
    // The bottom of a column leads to the top of the next value column, past the captions: in
    // flxMode row 20 of column 2 goes to row 1 of column 5. From the last value column the walk
    // returns to the first.
    for (const Move& m : {Move{"flxMode", 3, 2, 4, 2}, Move{"flxMode", 20, 2, 1, 5}, Move{"flxMode", 20, 5, 1, 2}, Move{"flxDobu", 5, 3, 1, 4},
                          Move{"flxDobu", 5, 7, 1, 2}, Move{"flxDobu", 2, 7, 3, 7}}) {
        auto* grid = form->findChild<ctlFlexGrid*>(m.grid);
        grid->setRow(m.row);
        grid->setCol(m.column);
        QTest::keyClick(grid->entry(), Qt::Key_Return);
        EXPECT_EQ(std::pair(grid->Row(), grid->Col()), std::pair(m.toRow, m.toColumn)) << m.grid.toStdString() << " " << m.row << "," << m.column;
    }
    struct Cell {
        QString grid;
        int column;
        bool opens;
    };
    for (const Cell& c : {Cell{"flxMode", 1, false}, Cell{"flxMode", 3, false}, Cell{"flxMode", 4, false}, Cell{"flxMode", 6, false},
                          Cell{"flxMode", 5, true}, Cell{"flxDobu", 1, false}, Cell{"flxDobu", 6, true}}) {
        auto* grid = form->findChild<ctlFlexGrid*>(c.grid);
        // A widget on a page that is not current counts as invisible. Without bringing up the
        // grid's page, the locked columns would pass for the wrong reason and the open ones would
        // fail.
        for (int page = 0; page < form->tabResult->count(); ++page)
            if (form->tabResult->widget(page)->isAncestorOf(grid))
                form->tabResult->setCurrentIndex(page);
        // Sent before the move, so that an entry box opened by the case before does not decide
        // this one.
        QTest::keyClick(grid->entry(), Qt::Key_Escape);
        grid->setRow(2);
        grid->setCol(c.column);
        EXPECT_EQ(grid->entry()->isVisible(), c.opens) << c.grid.toStdString() << " column " << c.column;
    }
    auto* mode = form->findChild<ctlFlexGrid*>(QStringLiteral("flxMode"));
    EXPECT_EQ(mode->TextMatrix(20, 1), "IVRT");
    EXPECT_EQ(mode->TextMatrix(9, 3), "43-95(F);49-115(M)");
    EXPECT_EQ(form->findChild<ctlFlexGrid*>(QStringLiteral("flxDobu"))->TextMatrix(0, 6), "RF");
}

// The prompts of the Doppler grid stand on a new result and on a saved one without a row; a
// saved row restores what it holds there, empty included.
TEST_F(GridEchoTest, TheDopplerPromptsGiveWayToTheSavedCells)
{
    struct Case {
        bool savedRow = false;
        QString qpqs = {}, pat = {};
    };
    // A log book row without an exam row: the request counts as having a saved result, but there
    // are no cells to restore.
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, FormType, ResultDate, TransDate) "
        "VALUES ('R1', 'H1', 'A1', 'EX1', 'A', ?, ?)",
        {QDateTime(QDate::currentDate(), QTime(0, 0)), QDateTime(QDate::currentDate(), QTime(9, 30))});
    // The first case runs before the exam row exists and the second inserts it, so their order
    // matters.
    for (const Case& c : {Case{.qpqs = "QP:QS:", .pat = "PAT:"}, Case{.savedRow = true, .qpqs = "", .pat = "pat 12"}}) {
        // Field66 is row 5, column 4 of the grid, by 39 + 24 + 3. Row 4, column 4 is Field60,
        // which the insert leaves out, and it must come back empty instead of showing its prompt.
        if (c.savedRow)
            run("INSERT INTO Cardio..tbHrt_2DEcho (RequestNum, Layout, Field66) VALUES ('R1', 79, 'pat 12')");
        for (bool showRecord : {false, true}) {
            auto form = open(QStringLiteral("frm2DEchoCardio"), showRecord);
            auto* doppler = form->findChild<ctlFlexGrid*>(QStringLiteral("flxDobu"));
            // The stored cells are expected only when the record is shown and a row exists; a form
            // opened as new keeps its prompts even though the row is there.
            const bool reloaded = showRecord && c.savedRow;
            EXPECT_EQ(doppler->TextMatrix(4, 4), reloaded ? c.qpqs : "QP:QS:") << showRecord << c.savedRow;
            EXPECT_EQ(doppler->TextMatrix(5, 4), reloaded ? c.pat : "PAT:") << showRecord << c.savedRow;
            form->reject();
        }
    }
}

// The site's adult grid form prints its own template for the reader "VQ" only.
TEST_F(GridEchoTest, TheReaderVqPrintsItsOwnReport)
{
    struct Case {
        QString reader;
        QString heading;
    };
    // The reader is matched with its case, so "vq" gets the common template. The typed result must
    // appear in both, which shows that either template is filled from the same record.
    for (const Case& c : {Case{"VQ", "ECHOCARDIOGRAPHY REPORT"}, Case{"vq", "2D ECHO DOPPLER"}, Case{"", "2D ECHO DOPPLER"}}) {
        auto form = open(QStringLiteral("frm2DEchoCardiography"), false);
        form->txtReaderId->setText(c.reader);
        form->findChild<QLineEdit*>(QStringLiteral("Result(0)"))->setText(QStringLiteral("lv-ed"));
        test::ViewerRecorder viewers;
        QTest::mouseClick(form->cmdPrint, Qt::LeftButton);
        ASSERT_EQ(viewers.shown().size(), 1) << c.reader.toStdString();
        EXPECT_EQ(viewers.shown().first().caption, "Echocardiography Report");
        const QString report = viewers.shown().first().rows.join(QLatin1Char('\n'));
        EXPECT_TRUE(report.contains(c.heading)) << c.reader.toStdString() << "\n" << report.toStdString();
        EXPECT_TRUE(report.contains("lv-ed"));
    }
}

// A form whose request was not found has no request number: its save and print write nothing.
TEST_F(GridEchoTest, AGridFormWithoutARequestNumberSavesNothing)
{
    for (const QString& name : {QStringLiteral("frm2DEchoCardio"), QStringLiteral("frm2DEchoCardiography")}) {
        // open() always asks for "R1", so the unknown request goes to openRegistered() directly.
        auto form = openRegistered<ResultForm>(name, false, QStringLiteral("NONE"));
        ASSERT_TRUE(form);
        EXPECT_EQ(form->txtRequestNum->text(), "");
        for (QPushButton* button : {form->cmdSave, form->cmdPrint}) {
            prompts.clear();
            test::ViewerRecorder viewers;
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(prompts.texts(), QStringList{"There is no request to save a result for."}) << name.toStdString();
            EXPECT_TRUE(viewers.shown().isEmpty());
            EXPECT_TRUE(form->isVisible());
        }
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_2DEcho"), 0);
}

// The patient-type box guards the save button only; a print saves whatever it holds.
TEST_F(GridEchoTest, AnEmptyPatientTypeStopsTheSaveButNotThePrint)
{
    auto form = open<frm2DEchoCardio>(QStringLiteral("frm2DEchoCardio"), false);
    EXPECT_EQ(form->cmbType->text(), "ADULT");
    // The box starts as "ADULT", so the empty state has to be made by hand.
    form->cmbType->clear();
    QTest::mouseClick(form->cmdSave, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{"Please enter patient type."});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_2DEcho"), 0);
    test::ViewerRecorder viewers;
    QTest::mouseClick(form->cmdPrint, Qt::LeftButton);
    // The count goes from 0 to 1 through the print alone, with the patient type still empty.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_2DEcho"), 1);
    EXPECT_EQ(viewers.shown().size(), 1);
}

// Verification of a result never saved is refused before the supervisor is asked for; a saved
// one records the supervisor.
TEST_F(GridEchoTest, VerificationNeedsASavedResult)
{
    addEncipheredUser(QStringLiteral("SUP1"), QStringLiteral("CODE1"), QStringLiteral("DOE"), QStringLiteral("JANE"), QStringLiteral("Q"));
    auto form = open(QStringLiteral("frm2DEchoCardio"), false);
    ASSERT_TRUE(form->cmdVerify);
    form->cmdVerify_Click();
    // The list is compared whole, so the refusal is the one prompt shown and no confirmation came
    // before it.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Result not verified: please save the result first.")});
    EXPECT_TRUE(form->isVisible());

    // This save leaves the form open, which the second attempt needs.
    ASSERT_TRUE(form->save(QString(), false));
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    // The answer and the supervisor's entry must be prepared before the click, because
    // verification asks for both while the call is still running.
    test::typeSupervisorAtNextValidation();
    form->cmdVerify_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Result Successfully Verified!")));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(text("SELECT VerifiedBy FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "SUP1");
}

} // namespace

// The labels of the wall-motion grid are kept at their positions; Enter walks the valve cells
// from row 1 and the wall-motion cells from row 2, the label columns never opening.
TEST_F(GridEchoTest, TheWallMotionGridWalksAroundItsLabelColumnsAndKeepsTheirLabels)
{
    struct Move {
        int row, column, toRow, toColumn;
    };
    // From the end of the valve cells (4, 4) the walk goes to (2, 6), past label column 5 and row
    // 1; (4, 8) skips column 9 in the same way. A label cell leads to itself, and the last cell
    // (4, 12) wraps to (1, 1).
    for (const Move& m : {Move{4, 12, 1, 1}, Move{4, 4, 2, 6}, Move{4, 8, 2, 10}, Move{2, 1, 3, 1}, Move{3, 5, 3, 5}, Move{4, 9, 4, 9}})
        EXPECT_EQ(frm_2dEcho::nextCell(m.row, m.column), std::pair(m.toRow, m.toColumn)) << m.row << "," << m.column;
    auto form = open(QStringLiteral("frm_2dEcho"), false);
    auto* grid = form->findChild<ctlFlexGrid*>(QStringLiteral("flxDoppler"));
    // The grid's page is made current first, so that the key reaches a visible entry box as it
    // would for a user.
    form->tabResult->setCurrentIndex(1);
    grid->setRow(4);
    grid->setCol(4);
    QTest::keyClick(grid->entry(), Qt::Key_Return);
    EXPECT_EQ(std::pair(grid->Row(), grid->Col()), std::pair(2, 6));
    form->findChild<QCheckBox*>(QStringLiteral("chkGood"))->setChecked(true);
    ASSERT_TRUE(form->Save_Heart());
    // Label cells are saved with the values although nobody can type in them: Field61 is row 2,
    // column 5, and Field75 is row 4, column 9, by 61 + 4 * 3 + 2.
    EXPECT_EQ(text("SELECT Field61 FROM Cardio..tbHrt_2DEcho"), "LVF");
    EXPECT_EQ(text("SELECT Field75 FROM Cardio..tbHrt_2DEcho"), "RVIW");
    EXPECT_EQ(text("SELECT Good FROM Cardio..tbHrt_2DEcho"), "X");
    EXPECT_EQ(text("SELECT Poor FROM Cardio..tbHrt_2DEcho"), "");

    // Only "X" reloads ticked.
    run("UPDATE Cardio..tbHrt_2DEcho SET Poor = 'x', Field75 = 'moved'");
    auto reopened = open(QStringLiteral("frm_2dEcho"), true);
    // chkGood was saved as "X" and returns ticked; the lower-case "x" written to Poor does not
    // count.
    EXPECT_TRUE(reopened->findChild<QCheckBox*>(QStringLiteral("chkGood"))->isChecked());
    EXPECT_FALSE(reopened->findChild<QCheckBox*>(QStringLiteral("chkPoor"))->isChecked());
    // A saved label replaces the built-in one on reload, while the heading in row 0 to 1 above it,
    // here "P", is set by the form.
    EXPECT_EQ(reopened->findChild<ctlFlexGrid*>(QStringLiteral("flxDoppler"))->TextMatrix(4, 9), "moved");
    EXPECT_EQ(reopened->findChild<ctlFlexGrid*>(QStringLiteral("flxDoppler"))->TextMatrix(1, 6), "P");
}
