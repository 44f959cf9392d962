/*
 * Drives the combined pediatric and adult echo form through its widgets and checks what reaches
 * the stored procedures, the tables and the report viewer. Lists of values tie a control to the
 * procedure argument that carries it; one list serves to type, to check the recorded call and to
 * read the reopened form. Spies, prompt answers and viewer recorders have to be in place before
 * the click they observe. The form tests share request R1 and the global gblVerifiedBy, so a test
 * that loops over cases resets its rows between passes. One plain test checks the age calculation
 * without the fixture.
 */
#include "../../controls/Typing.h"
#include "../framework/ResultTestSupport.h"
#include "../../support/FailingProcedure.h"
#include "../../support/ModalDriver.h"
#include "controls/ctlFlexGrid.h"
#include "login/frmTransaction_UserValidation.h"
#include "reports/ReportRoutines.h"
#include "platform/reportengine/Report.h"
#include "results/echo2d/CombinedEcho.h"
#include "results/echo2d/Echo2dForms.h"
#include "results/echo2d/frmAdd2DEcho.h"

#include <QComboBox>
#include <QLabel>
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

// One value of the combined form: its control (a grid cell, a box, a text box or the
// technician list) and the argument of the page's exam procedure that carries it.
struct Value {
    // The kind has to match the widget class of the control: enter() and shown() look a Cell up as
    // ctlFlexGrid, a Box as QLineEdit, a Memo as QTextEdit and a Combo as QComboBox. With a wrong
    // pairing findChild returns null.
    enum class Kind { Cell, Box, Memo, Combo };
    Kind kind;
    QString control;
    // Grid position, counted from 1; the helpers leave both at 0 for the other kinds.
    int row = 0, column = 0;
    // Counted from 1, so a recorded call holds the value at index argument - 1.
    int argument;
    QString text;
};

// A grid's cells, column by column, from an argument.
QList<Value> gridValues(const QString& grid, int rows, int columns, int firstArgument)
{
    QList<Value> values;
    // The column is the outer loop, so the numbers run down a column before moving right. For
    // grdPedia(1), with 5 rows and first argument 13, cell (2,2) gets 13 + 1 * 5 + 1 = 19 and the
    // text g19x. The number in the text makes two swapped cells visible, and the closing x keeps
    // g3x from being found inside g35x when a report is searched.
    for (int c = 1; c <= columns; ++c)
        for (int r = 1; r <= rows; ++r) {
            const int argument = firstArgument + (c - 1) * rows + (r - 1);
            values << Value{Value::Kind::Cell, grid, r, c, argument, QStringLiteral("g%1x").arg(argument)};
        }
    return values;
}

Value box(const QString& control, int argument) { return {Value::Kind::Box, control, 0, 0, argument, QStringLiteral("b%1x").arg(argument)}; }
// The apostrophe, as in m43'x, makes a test fail if a quote in a memo is altered or breaks the
// save: the argument and the reopened control are both compared with this same text.
Value memo(const QString& control, int argument) { return {Value::Kind::Memo, control, 0, 0, argument, QStringLiteral("m%1'x").arg(argument)}; }

// The pediatric procedure's arguments as the save lists them: slots 0 to 42 from argument 3,
// the result date at 46, height, weight, heart rate, blood pressure, case and cassette
// numbers at 47 to 52.
QList<Value> pediaValues()
{
    // The three grids fill 3 to 12, 13 to 22 and 23 to 42, the last one with 4 rows and 5 columns.
    // The txtHR indexes do not follow the argument order, so each is paired by hand. Argument 46
    // has no entry because the test sets the result date itself.
    QList<Value> values = gridValues("grdPedia(0)", 5, 2, 3) + gridValues("grdPedia(1)", 5, 2, 13) + gridValues("grdPedia(2)", 4, 5, 23);
    values << memo("txtPedia(0)", 43) << memo("txtPedia(1)", 44) << memo("txtPedia(2)", 45) << box("txtHR(3)", 47) << box("txtHR(2)", 48)
           << box("txtHR(0)", 49) << box("txtHR(1)", 50) << box("txtHR(4)", 51) << box("txtHR(5)", 52);
    return values;
}

// The adult procedure's: slots 43 to 94 from argument 3 (32 boxes, then the Doppler grid column
// by column), the result date at 55, height, weight, blood pressure, case and cassette numbers
// at 56 to 60, diagnosis 61, interpretation 62, technician 65, LVOT 66.
QList<Value> adultValues()
{
    // The 32 boxes take 3 to 34 and the 5 by 4 grid takes 35 to 54. Arguments 1, 2, 55, 63 and 64
    // have no entry; the adult save test checks 1, 63 and 64 directly.
    QList<Value> values;
    for (int i = 0; i < 32; ++i)
        values << box(QStringLiteral("txtLeftVentricle(%1)").arg(i), 3 + i);
    // The technician's text has two blanks in it because the row inserted in SetUp has no middle
    // name. It has to equal the listed entry character for character.
    values << gridValues("grdAdult", 5, 4, 35) << box("txtHR(3)", 56) << box("txtHR(2)", 57) << box("txtHR(1)", 58) << box("txtHR(4)", 59)
           << box("txtHR(5)", 60) << memo("rtfDiagnosis", 61) << memo("rtfInterpretation", 62)
           << Value{Value::Kind::Combo, "cboTechnician", 0, 0, 65, "ANA  CRUZ, RMT"} << box("txtLVOT", 66);
    return values;
}

// The adult page's own controls (the header boxes serve both pages).
QList<Value> adultOnly()
{
    QList<Value> values;
    // Dropping the five txtHR boxes leaves 56 of the 61 values. A pediatric test can then visit
    // the adult controls without typing a second text into header boxes that already hold one.
    for (const Value& v : adultValues())
        if (!v.control.startsWith(QLatin1String("txtHR")))
            values << v;
    return values;
}

// Fixture for the form on request R1. Its helpers turn a Value into input and read the shown text
// back, so a test can compare the two without knowing the widget.
class CombinedEchoTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        echo2d::registerEcho2dForms();
        // A leftover text in this global lets the log check tell an ignored verifier from one that
        // was not there at all: a save that picked it up would send LEFTOVER instead of an empty
        // argument.
        gblVerifiedBy = QStringLiteral("LEFTOVER");
        // With a NULL middle name the blanks on both sides of it remain in the list entry. This
        // row is also the first of the 61 entries the technician test counts.
        run("INSERT INTO Cardio..tbHrt_Build_Technicians (TechnicianID, FirstName, MiddleName, LastName, Title) VALUES ('A0', 'ANA', NULL, 'CRUZ', 'RMT')");
    }
    void TearDown() override
    {
        // The global outlives the fixture, so it is emptied to keep LEFTOVER from reaching tests
        // that run later in the same process.
        gblVerifiedBy.clear();
        ResultTest::TearDown();
    }

    std::unique_ptr<frmAdd2DEcho> open(bool showRecord)
    {
        // A false showRecord asks for a new result, true for the saved one. A failed open is not
        // passed to showActive; the caller receives the null pointer.
        auto form = openRegistered<frmAdd2DEcho>(QStringLiteral("frmAdd2DEcho"), showRecord, QStringLiteral("R1"));
        if (form)
            test::showActive(form.get());
        return form;
    }

    static void enter(frmAdd2DEcho* form, const Value& v)
    {
        // A failed assertion in here returns from this helper only, so the calling test runs on
        // with the failure recorded. Typing adds to what a text control already holds; a caller
        // that wants to replace a value empties the control first, as the adult test does.
        switch (v.kind) {
        case Value::Kind::Cell: {
            auto* grid = form->findChild<ctlFlexGrid*>(v.control);
            ASSERT_TRUE(grid) << v.control.toStdString();
            // The cell is chosen before typing because the entry box writes into the current row
            // and column.
            grid->setRow(v.row);
            grid->setCol(v.column);
            QTest::keyClicks(grid->entry(), v.text);
            break;
        }
        case Value::Kind::Box: {
            auto* line = form->findChild<QLineEdit*>(v.control);
            ASSERT_TRUE(line) << v.control.toStdString();
            QTest::keyClicks(line, v.text);
            break;
        }
        case Value::Kind::Memo: QTest::keyClicks(form->findChild<QTextEdit*>(v.control), v.text); break;
        case Value::Kind::Combo: form->findChild<QComboBox*>(v.control)->setCurrentText(v.text); break;
        }
    }

    static QString shown(frmAdd2DEcho* form, const Value& v)
    {
        switch (v.kind) {
        case Value::Kind::Cell: return form->findChild<ctlFlexGrid*>(v.control)->TextMatrix(v.row, v.column);
        case Value::Kind::Box: return form->findChild<QLineEdit*>(v.control)->text();
        case Value::Kind::Memo: return form->findChild<QTextEdit*>(v.control)->toPlainText();
        case Value::Kind::Combo: return form->findChild<QComboBox*>(v.control)->currentText();
        }
        // Not reached by any enumerator, as each case above returns; it gives the function a value
        // on every path.
        return {};
    }

    // A saved result: the log row, and the adult row when asked.
    void addSaved(bool adult)
    {
        // The log row's result date is 5 days back and the adult row's is 6, so a test can tell
        // which of the two the form reads.
        run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, UserID, DoctorID, CardioId, FormType, ResultDate, TransDate) "
            "VALUES ('R1', 'H1', 'A1', 'EX1', 'NOACCOUNT', 'D1', 'D2', 'X', ?, ?)",
            {QDateTime(QDate::currentDate().addDays(-5), QTime(0, 0)), QDateTime(QDate::currentDate(), QTime(9, 30))});
        if (adult)
            run("INSERT INTO Cardio..tbHrt_ExamEcho_Adult (RequestNum, Adult1, Adult33, LVOT, ResultDate) VALUES ('R1', 'A-1', 'A-33', 'L-1', ?)",
                {QDateTime(QDate::currentDate().addDays(-6), QTime(0, 0))});
    }
};

// Follows one pediatric result through save, reopening and print. The 49 values of pediaValues()
// together with arguments 1, 2, 46, 53 and 54 account for the 54 arguments of the procedure.
TEST_F(CombinedEchoTest, APediatricResultIsSavedAtItsArgumentsReopenedIdenticalAndPrintedWithoutTheAdultPage)
{
    auto form = open(false);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->sstbMain->currentIndex(), 0);
    EXPECT_FALSE(form->sstbMain->isTabEnabled(1));
    const QList<Value> values = pediaValues();
    for (const Value& v : values)
        enter(form.get(), v);
    // The adult controls are visited as well, so the silent adult spy and the empty adult table
    // below show that a pediatric save writes no adult record, whatever was aimed at that page.
    for (const Value& v : adultOnly())
        enter(form.get(), v);
    form->txtResultDate->setDate(QDate::currentDate().addDays(-1));
    // The spies stay alive through the reopening, so pedia.calls also counts the save made by the
    // print: 1 after this click, 2 after that one.
    ProcedureSpy pedia(QStringLiteral("Cardio..sp_HrtExamEcho_Pedia"));
    ProcedureSpy adult(QStringLiteral("Cardio..sp_HrtExamEcho_AdultNew"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    QTest::mouseClick(form->cmdSave, Qt::LeftButton);
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved."))) << prompts.texts().join('|').toStdString();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(adult.calls.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamEcho_Adult"), 0);
    // Fatal, because first() needs a non-empty list; the size check that follows guards the
    // indexes in the same way.
    ASSERT_EQ(pedia.calls.size(), 1);
    const QVariantList args = pedia.calls.first();
    ASSERT_EQ(args.size(), 54);
    EXPECT_EQ(args[0].toString(), "0");
    EXPECT_EQ(args[1].toString(), "R1");
    for (const Value& v : values)
        EXPECT_EQ(args[v.argument - 1].toString(), v.text) << "argument " << v.argument;
    // Argument 46, sent as month/day/year text.
    EXPECT_EQ(args[45].toString(), QDate::currentDate().addDays(-1).toString(QStringLiteral("MM/dd/yyyy")));
    EXPECT_EQ(args[52].toString(), "0");
    EXPECT_EQ(args[53].toString(), "Pedia");
    ASSERT_EQ(log.calls.size(), 1);
    ASSERT_EQ(log.calls.first().size(), 17);
    EXPECT_EQ(log.calls.first()[13].toString(), "");
    EXPECT_EQ(log.calls.first()[15].toString(), "") << "a verifier left by another form is not this form's";
    EXPECT_EQ(log.calls.first()[16].toString(), "B");
    // The request starts at status X, and saving a new result moves it to W. Saving a result that
    // already exists leaves the status alone, as the adult test shows.
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
    EXPECT_EQ(text("SELECT echotype FROM Cardio..tbHrt_ExamEcho_Pedia WHERE RequestNum = 'R1'"), "Pedia");

    auto reopened = open(true);
    EXPECT_EQ(reopened->echoType(), "Pedia");
    EXPECT_EQ(reopened->sstbMain->currentIndex(), 0);
    for (const Value& v : values)
        EXPECT_EQ(shown(reopened.get(), v), v.text) << v.control.toStdString() << " " << v.row << "," << v.column;
    for (const Value& v : adultOnly())
        EXPECT_EQ(shown(reopened.get(), v), "") << v.control.toStdString() << " was never saved";
    EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-1));

    QStringList parameters;
    // The callback reads the parameters from the global gblReport when the recorder reports a
    // viewer. A parameter without a value is listed as an empty text, so it keeps its place in the
    // comparison further down.
    test::ViewerRecorder viewers([&parameters](frmReportViewer*) {
        for (int i = 0; i < gblReport->parameterFieldCount(); ++i)
            parameters << gblReport->parameterValue(i).value_or(QVariant()).toString();
    });
    QTest::mouseClick(reopened->findChild<QPushButton*>(QStringLiteral("cmdPrintSave")), Qt::LeftButton);
    EXPECT_EQ(pedia.calls.size(), 2);
    // The first argument is 0 for a new result and 1 when a saved one is written again.
    EXPECT_EQ(pedia.calls.last()[0].toString(), "1");
    EXPECT_EQ(prompts.texts().count(QStringLiteral("Data Successfully Saved.")), 1) << "the print saves without a message";
    EXPECT_TRUE(reopened->isVisible());
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "Section of Pediatric Cardiology");
    // The rows are joined so that one search covers the whole report, whichever row a value is
    // printed in.
    const QString report = viewers.shown().first().rows.join(QLatin1Char('\n'));
    for (const Value& v : values)
        EXPECT_TRUE(report.contains(v.text)) << v.text.toStdString() << "\n" << report.toStdString();
    // Address, request, name, age, sex, address, physician, reader, technician, birth date, room, physician.
    EXPECT_EQ(parameters, (QStringList{gblCompanyAddress, "R1", "SANTOS,  MARIA REYES", reopened->txtAge->text(), "F",
                                       "1 MABINI ST, POBLACION, MANILA", "DR. JUAN CRUZ", "", "", reopened->txtBdate->text(), "R201",
                                       "DR. JUAN CRUZ"}));
}

// With an adult record and no pediatric one, the form goes to page 1 by itself and disables both
// tabs, so the page follows from the stored data and not from a choice on the screen.
TEST_F(CombinedEchoTest, AnAdultOnlyResultOpensOnTheAdultPageAndSavesItsOwnArguments)
{
    addSaved(true);
    auto form = open(true);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->echoType(), "Adult");
    EXPECT_EQ(form->sstbMain->currentIndex(), 1);
    EXPECT_FALSE(form->sstbMain->isTabEnabled(0));
    EXPECT_FALSE(form->sstbMain->isTabEnabled(1));
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("txtLeftVentricle(0)"))->text(), "A-1");
    EXPECT_EQ(form->findChild<ctlFlexGrid*>(QStringLiteral("grdAdult"))->TextMatrix(1, 1), "A-33");
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("txtHR(0)"))->text(), "") << "the adult record has no heart rate";
    // Six days back is the adult row's own date; reading the log row would give five.
    EXPECT_EQ(form->txtResultDate->date(), QDate::currentDate().addDays(-6));
    EXPECT_EQ(form->txtUserID->text(), "NOACCOUNT");
    EXPECT_EQ(form->txtUserName->text(), "") << "never the name of the user now logged in";

    const QList<Value> values = adultValues();
    // The form opened with stored texts such as A-1, to which typing would add, so boxes and cells
    // are emptied first. findChild returns null when the name does not belong to a QLineEdit,
    // which lets grids, memos and the technician list pass the first condition untouched.
    for (const Value& v : values) {
        if (auto* line = form->findChild<QLineEdit*>(v.control))
            line->clear();
        if (v.kind == Value::Kind::Cell)
            form->findChild<ctlFlexGrid*>(v.control)->setTextMatrix(v.row, v.column, QString());
        enter(form.get(), v);
    }
    // Argument 0 stands for no position in any call. Only the text b0x matters: it puts something
    // in the heart rate box that the report's arguments must not contain.
    enter(form.get(), box("txtHR(0)", 0));
    ProcedureSpy adult(QStringLiteral("Cardio..sp_HrtExamEcho_AdultNew"));
    ProcedureSpy report(QStringLiteral("Cardio..sp_HrtExamEcho_Adult_RepNew"));
    test::ViewerRecorder viewers;
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdPrintSave")), Qt::LeftButton);
    ASSERT_EQ(adult.calls.size(), 1);
    const QVariantList args = adult.calls.first();
    ASSERT_EQ(args.size(), 66);
    EXPECT_EQ(args[0].toString(), "1");
    for (const Value& v : values)
        EXPECT_EQ(args[v.argument - 1].toString(), v.text) << "argument " << v.argument;
    EXPECT_EQ(args[62].toString(), "1");
    EXPECT_EQ(args[63].toString(), "Adult");
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X") << "a saved result changes no status";
    ASSERT_EQ(report.calls.size(), 1);
    ASSERT_EQ(report.calls.first().size(), 62);
    EXPECT_FALSE(report.calls.first().contains(QVariant(QStringLiteral("b0x")))) << "no heart rate on the adult page";
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "Echocardiographic Report");
    const QString shownReport = viewers.shown().first().rows.join(QLatin1Char('\n'));
    for (const Value& v : values)
        EXPECT_TRUE(shownReport.contains(v.text.simplified())) << v.text.toStdString() << " (blanks collapse in the rendering)";

    // The first form is finished before the second opens, so the values compared below have to
    // come from the database.
    form->accept();
    auto reopened = open(true);
    for (const Value& v : values)
        EXPECT_EQ(shown(reopened.get(), v), v.text) << v.control.toStdString() << " " << v.row << "," << v.column;
}

// Which row a saved result shows: the pediatric one only when its echotype is exactly "Pedia".
TEST_F(CombinedEchoTest, OnlyTheExactPediaTypeShowsThePediatricRow)
{
    // Fields default to empty, so a case names only what it needs. The expected page is 0 in all
    // three cases, even in the one where the adult box shows its value.
    struct Case {
        QString echotype = {};
        bool adultRow = false;
        QString pediaCell = {}, adultBox = {};
        int page = 0;
    };
    // The exact type shows P-1 and hides the adult row, the lower-case type shows A-1 and hides
    // the pediatric row, and the empty type without an adult row shows neither.
    for (const Case& c : {Case{.echotype = "Pedia", .adultRow = true, .pediaCell = "P-1"}, Case{.echotype = "pedia", .adultRow = true, .adultBox = "A-1"},
                          Case{.echotype = ""}}) {
        // Each pass writes request R1 again, so the rows of the pass before are removed first.
        run("DELETE FROM Cardio..tbHrtLogBook");
        run("DELETE FROM Cardio..tbHrt_ExamEcho_Adult");
        run("DELETE FROM Cardio..tbHrt_ExamEcho_Pedia");
        addSaved(c.adultRow);
        run("INSERT INTO Cardio..tbHrt_ExamEcho_Pedia (RequestNum, Pedia1, echotype) VALUES ('R1', 'P-1', ?)", {c.echotype});
        auto form = open(true);
        EXPECT_EQ(form->echoType(), c.echotype);
        EXPECT_EQ(form->findChild<ctlFlexGrid*>(QStringLiteral("grdPedia(0)"))->TextMatrix(1, 1), c.pediaCell) << c.echotype.toStdString();
        EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("txtLeftVentricle(0)"))->text(), c.adultBox) << c.echotype.toStdString();
        EXPECT_EQ(form->sstbMain->currentIndex(), c.page);
        EXPECT_FALSE(form->sstbMain->isTabEnabled(1));
        form->reject();
    }
}

TEST_F(CombinedEchoTest, PrintWithoutSavingAsksFirstAndShowsTheScreensValuesWithoutSavingThem)
{
    auto form = open(false);
    // Row 2 of column 1 is argument 3 + 0 * 5 + 1 = 4 of the save procedure.
    enter(form.get(), Value{Value::Kind::Cell, "grdPedia(0)", 2, 1, 4, "7.5"});
    ProcedureSpy pedia(QStringLiteral("Cardio..sp_HrtExamEcho_Pedia"));
    ProcedureSpy staged(QStringLiteral("Cardio..sp_HrtExamEcho_Pedia_Rep"));
    // No comes first, so the staged procedure has 0 calls after the refusal and 1 after the
    // consent. Its spy spans both passes, while the viewer recorder is new in each.
    for (const auto answer : {ui::Answer::No, ui::Answer::Yes}) {
        prompts.answer(answer);
        test::ViewerRecorder viewers;
        QTest::mouseClick(form->cmdPrintOnly, Qt::LeftButton);
        EXPECT_TRUE(prompts.wasAsked(QStringLiteral("You will not be able to save changes to the report! Are you sure you want to proceed?")));
        EXPECT_EQ(viewers.shown().size(), answer == ui::Answer::Yes ? 1 : 0);
        EXPECT_EQ(staged.calls.size(), answer == ui::Answer::Yes ? 1 : 0);
        if (answer == ui::Answer::Yes) {
            ASSERT_EQ(staged.calls.first().size(), 51);
            // Index 2 here, but index 3 in a call of the save procedure: the staging call carries
            // this value one position earlier.
            EXPECT_EQ(staged.calls.first()[2].toString(), "7.5");
            EXPECT_TRUE(viewers.shown().first().rows.join('\n').contains("7.5"));
        }
    }
    EXPECT_TRUE(pedia.calls.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_TRUE(form->isVisible());
}

// Verification records the confirmed supervisor on the saved result only; a result never
// saved is refused with a message instead of a success that wrote nothing.
TEST_F(CombinedEchoTest, VerifyRecordsTheSupervisorOnASavedResultOnly)
{
    addEncipheredUser(QStringLiteral("SUP1"), QStringLiteral("CODE1"), QStringLiteral("DOE"), QStringLiteral("JANE"), QStringLiteral("Q"));
    auto supervisor = [] {
        test::typeSupervisorAtNextValidation();
    };
    auto form = open(false);
    ASSERT_TRUE(form->cmdVerify);
    EXPECT_EQ(form->cmdVerify->text(), "Verify");
    form->cmdVerify_Click();
    // The whole list of prompts is compared, so a question asked before the refusal or a second
    // message after it would fail too.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Result not verified: please save the result first.")});
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);

    // Calling save() directly lets the same form go on to the verification. Its result is asserted
    // because a failed save would lead to the refusal already tested above.
    ASSERT_TRUE(form->save(QString(), false));
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    // Arranged before the click, since the validation comes up while cmdVerify_Click is still
    // running.
    supervisor();
    form->cmdVerify_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Result Successfully Verified!")));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(text("SELECT VerifiedBy FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "SUP1");
}

// Only the pediatric procedure fails, yet the log, the pediatric table and the request status must
// all be as they were, so these writes have to stand or fall together.
TEST_F(CombinedEchoTest, AFailingPediatricWriteLeavesNothingWritten)
{
    auto form = open(false);
    enter(form.get(), box("txtHR(0)", 49));
    {
        test::FailingProcedure failing(QStringLiteral("Cardio..sp_HrtExamEcho_Pedia"), 1);
        form->cmdSave_Click();
    }
    // Only the beginning is compared, so the text after it may vary.
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamEcho_Pedia"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
}

// Every technician is listed, however many there are, as first, middle and last name, a comma and the title.
TEST_F(CombinedEchoTest, TheTechnicianListHoldsEveryTechnician)
{
    // These 60 rows and the one from SetUp make 61 entries, with T0 at index 1 and T59 at index
    // 60. A text sort of the codes would end with T9 instead.
    for (int i = 0; i < 60; ++i)
        run("INSERT INTO Cardio..tbHrt_Build_Technicians (TechnicianID, FirstName, MiddleName, LastName, Title) VALUES (?, ?, 'M', 'LEE', 'RN')",
            {QStringLiteral("T%1").arg(i), QStringLiteral("T%1").arg(i)});
    auto form = open(false);
    auto* list = form->findChild<QComboBox*>(QStringLiteral("cboTechnician"));
    ASSERT_EQ(list->count(), 61);
    EXPECT_EQ(list->itemText(0), "ANA  CRUZ, RMT");
    EXPECT_EQ(list->itemText(60), "T59 M LEE, RN");
}

// A technician stored with a backtick for the apostrophe is listed, and shown on a saved adult
// result, with the apostrophe; the save writes the stored name back unchanged.
TEST_F(CombinedEchoTest, TheTechnicianListShowsTheApostropheAndSavesTheStoredName)
{
    run("INSERT INTO Cardio..tbHrt_Build_Technicians (TechnicianID, FirstName, MiddleName, LastName, Title) "
        "VALUES ('T2', 'ANA', 'R', 'O`NEIL', 'RMT')");
    addSaved(true);
    run("UPDATE Cardio..tbHrt_ExamEcho_Adult SET Technician = 'ANA R O`NEIL, RMT' WHERE RequestNum = 'R1'");
    auto form = open(true);
    ASSERT_TRUE(form);
    auto* list = form->findChild<QComboBox*>(QStringLiteral("cboTechnician"));
    // The stored spelling must be missing from the list and the converted one present. A saved
    // technician needs the same conversion, or it would match no entry of the list.
    EXPECT_EQ(list->findText(QStringLiteral("ANA R O`NEIL, RMT")), -1);
    EXPECT_GE(list->findText(QStringLiteral("ANA R O'NEIL, RMT")), 0);
    EXPECT_EQ(list->currentText().toStdString(), "ANA R O'NEIL, RMT");
    ProcedureSpy adult(QStringLiteral("Cardio..sp_HrtExamEcho_AdultNew"));
    ASSERT_TRUE(form->Save_Heart());
    ASSERT_EQ(adult.calls.size(), 1);
    // Index 64 is argument 65, the technician, which has to go back to the backtick although the
    // list shows the apostrophe.
    EXPECT_EQ(adult.calls.first()[64].toString(), "ANA R O`NEIL, RMT");
}

// Both site echo forms show the patient's civil status, its text and the phone number: the
// entry the stored code numbers, "Single" for no code; the fellow's row reads "Cardio Fellow".
TEST_F(CombinedEchoTest, CivilStatusAndPhoneShowThePatientsEntries)
{
    // The code is a QVariant so that a case can store NULL as well as a text; NULL and the empty
    // text both lead to Single.
    struct Case {
        const char* form;
        QVariant code;
        QString shown;
    };
    for (const Case& c : {Case{"frmAdd2DEcho", QStringLiteral("2"), "Married"}, Case{"frm2DEchoPlain", QStringLiteral("5"), "Divorced"},
                          Case{"frmAdd2DEcho", QVariant(), "Single"}, Case{"frm2DEchoPlain", QStringLiteral(""), "Single"}}) {
        run("UPDATE Patient_Data..tbMaster SET CivilStatus = ?, TelNum = '555-0199' WHERE HospNum = 'H1'", {c.code});
        // Opened as the type both forms share, since the cases alternate between two window names.
        auto form = openRegistered<echo2d::SiteEchoForm>(QString::fromLatin1(c.form), false, QStringLiteral("R1"));
        ASSERT_TRUE(form) << c.form;
        EXPECT_EQ(form->cmbCivilStatus->currentText(), c.shown) << c.form;
        EXPECT_EQ(form->txtCivilStatus->text(), c.shown) << c.form;
        EXPECT_EQ(form->txtPhoneNum->text(), "555-0199") << c.form;
    }
    EXPECT_EQ(open(false)->findChild<QLabel*>(QStringLiteral("lblCardioFellow"))->text(), "Cardio Fellow");
}

// The age at the exam in completed years; under a year, months and days.
TEST(CombinedEchoAge, CompletedYearsOrMonthsAndDays)
{
    struct Case {
        QDate birth, on;
        QString age;
    };
    // The birthday is tested from both sides: born 17 May 1980 gives 44 on 16 May 2025 and 45 a
    // day later. From 20 March 2024, seven months reach 20 October and 3 days more the 23rd, hence
    // 7m3d; eleven months reach 20 February 2025 and 27 days more 19 March. A missing birth date
    // and an exam before the birth both give an empty text.
    for (const Case& c : {Case{{2020, 1, 10}, {2023, 10, 10}, "3"}, Case{{2020, 1, 10}, {2023, 10, 9}, "3"},
                          Case{{1980, 5, 17}, {2025, 5, 16}, "44"}, Case{{1980, 5, 17}, {2025, 5, 17}, "45"},
                          Case{{2024, 3, 20}, {2024, 10, 23}, "7m3d"}, Case{{2024, 3, 20}, {2024, 3, 20}, "0m0d"},
                          Case{{2024, 3, 20}, {2025, 3, 19}, "11m27d"}, Case{{}, {2024, 3, 20}, ""}, Case{{2024, 3, 20}, {2024, 3, 19}, ""},
                          Case{{1900, 1, 1}, {2024, 3, 20}, ""}})   // the mark of a birth date not on record
        EXPECT_EQ(echo2d::ageAtExam(c.birth, c.on), c.age) << c.birth.toString().toStdString() << " " << c.on.toString().toStdString();
}

// A new result and a saved one show the age at the exam alike: the completed years, or months
// and days under a year (never the first characters of a fraction of years).
TEST_F(CombinedEchoTest, TheAgeShownIsTheCompletedYearsAtTheExam)
{
    // monthsOld counts back from today and daysYounger moves the birth date forward again. With 36
    // months and 1 day the third birthday is tomorrow, so the age is still 2.
    struct Case {
        int monthsOld = 0;
        int daysYounger = 0;
        bool saved = false;
        QString age = {};
    };
    // 45 months are 3.75 years and 1206 months 100.5; both are cut to the full years. In the saved
    // case of 540 months the birthday is today while the log's result date is 5 days back, so an
    // expected age of 45 means that the age is not counted to that result date.
    for (const Case& c : {Case{.monthsOld = 45, .age = "3"}, Case{.monthsOld = 36, .age = "3"}, Case{.monthsOld = 36, .daysYounger = 1, .age = "2"},
                          Case{.monthsOld = 540, .age = "45"}, Case{.monthsOld = 1206, .age = "100"},
                          Case{.monthsOld = 45, .saved = true, .age = "3"}, Case{.monthsOld = 540, .saved = true, .age = "45"}}) {
        run("DELETE FROM Cardio..tbHrtLogBook");
        run("UPDATE Patient_Data..tbMaster SET BirthDate = ? WHERE HospNum = 'H1'",
            {QDateTime(QDate::currentDate().addMonths(-c.monthsOld).addDays(c.daysYounger), QTime(0, 0))});
        if (c.saved)
            addSaved(false);
        auto form = open(c.saved);
        EXPECT_EQ(form->txtAge->text(), c.age) << c.monthsOld << (c.saved ? " saved" : " new");
    }
}

} // namespace
