/*
 * Tests the carotid forms whose values are typed into flex grids, with twenty velocities on two of
 * them and forty values on frmCarotidDuplex. Values are entered by key clicks in the grid's entry
 * box, saved, compared with the spied procedure arguments, then read back from a reopened form and
 * from the printed report. CarotidGridTest supplies the shared helpers, and the parameterized
 * fixtures and CarotidDuplexGridTest build on it. Other tests cover keyboard movement, stored
 * check lists, apostrophes, coded texts and the undoing of a failed save. Labels and stored rows
 * must be in the database before a form is opened.
 */
#include "../framework/ResultTestSupport.h"
#include "platform/suite/SuiteTestSupport.h"
#include "support/FailingProcedure.h"
#include "controls/ctlFlexGrid.h"
#include "results/carotid/CarotidForms.h"
#include "results/carotid/frmCarotidExam.h"
#include "results/framework/ResultForm.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTabWidget>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// One carotid grid form: its exam procedure and argument count, the position (from 1) of the
// result date and of each typed text's argument, and its report's caption.
struct GridFormCase {
    // Opens the form and also names the generated test, so it must be unique and made of letters,
    // digits or underscores.
    QString name;
    QString procedure;
    // Must hold no rows after a failed save.
    QString table;
    int examArguments;
    int resultDateArgument;
    // Control names with positions from 1. The velocities are not listed, since on both forms
    // velocity k is argument k + 1.
    QList<QPair<QString, int>> texts;
    QString reportCaption;
};

// Lets GoogleTest print the form's name for a failing case; it is found through the namespace of
// its argument.
void PrintTo(const GridFormCase& c, std::ostream* out)
{
    *out << c.name.toStdString();
}

QList<GridFormCase> gridForms()
{
    // The ten finding boxes take arguments 22 to 31, so the result date follows at 32 and the
    // impression closes the call at 34.
    QList<QPair<QString, int>> findings;
    for (int i = 0; i <= 9; ++i)
        findings << qMakePair(QStringLiteral("txtResult(%1)").arg(i), 22 + i);
    // The second form's argument 33 is missing from its texts because it holds the check list,
    // which has a test of its own.
    return {
        {"frmCarotidExam", "Cardio..sp_HrtCarotidExam", "Cardio..tbHrt_CarotidExam", 25, 22,
         {{"txtReason", 23}, {"txtOthers", 24}, {"txtImpression", 25}}, "Carotid Examination"},
        {"frmCarotidDuplexExam", "Cardio..sp_HrtCarotiDuplexExam", "Cardio..tbHrt_CarotidDuplexExam", 34, 32,
         findings + QList<QPair<QString, int>>{{"txtImpression", 34}}, "Carotid Duplex Exam"},
    };
}

// The grid cell of velocity k (1 to 20): column by column, rows 2 to 6.
int cellRow(int k) { return (k - 1) % 5 + 2; }
// Velocity 19 lies in row 18 % 5 + 2 = 5 and column 18 / 5 + 1 = 4; velocity 6 starts the second
// column at row 2. Both functions expect k to count from 1.
int cellCol(int k) { return (k - 1) / 5 + 1; }

// Gives 3 the text "3.1" and 12 the text "12.4". The whole part is k itself, so all twenty values
// differ and a failed comparison shows which velocity turned up instead.
QString velocity(int k) { return QStringLiteral("%1.%2").arg(k).arg(k * 7 % 10); }
QString valueFor(const QString& control) { return QStringLiteral("v-") + control; }

// A missing control yields the marker text, which makes the comparison fail without stopping the
// test.
QString textOf(QWidget* control)
{
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    if (auto* memo = qobject_cast<QTextEdit*>(control))
        return memo->toPlainText();
    return QStringLiteral("<no control>");
}

// Holds no state of its own; the static helpers take the form or grid they work on, so one test
// can handle several forms at once.
class CarotidGridTest : public test::ResultTest {
protected:
    // Registration follows the base set-up and must come before the first open, which looks forms
    // up by name.
    void SetUp() override
    {
        ResultTest::SetUp();
        carotid::registerCarotidForms();
    }

    static std::unique_ptr<ResultForm> open(const QString& name, bool showRecord)
    {
        return openRegistered<ResultForm>(name, showRecord, QStringLiteral("R1"));
    }
    // Both twenty-value forms call their grid flxMode. The result is null for frmCarotidDuplex,
    // whose grids are reached by their own names.
    static ctlFlexGrid* grid(ResultForm& form) { return form.findChild<ctlFlexGrid*>(QStringLiteral("flxMode")); }

    // Types into a cell through the grid's entry box, as the user does.
    static void typeInCell(ctlFlexGrid& grid, int row, int col, const QString& text)
    {
        // The current cell is chosen first because the keys go to the entry box, which works on
        // whichever cell is current.
        grid.setRow(row);
        grid.setCol(col);
        QTest::keyClicks(grid.entry(), text);
    }
    static void typeInto(QWidget* control, const QString& text)
    {
        // Sets the text directly, without key events, so whatever a form does to single keystrokes
        // is not exercised here. A control that is not a QLineEdit must be a QTextEdit.
        if (auto* box = qobject_cast<QLineEdit*>(control))
            box->setText(text);
        else
            qobject_cast<QTextEdit*>(control)->setPlainText(text);
    }
};

// Joins the shared helpers with a GridFormCase parameter, so the tests below run for both
// twenty-value forms.
class CarotidGridFormTest : public CarotidGridTest, public ::testing::WithParamInterface<GridFormCase> {};

// Follows one result from the keyboard through the procedure call and the stored row to a second
// form and its report.
TEST_P(CarotidGridFormTest, EveryValueIsSavedInItsArgumentReopenedInItsCellAndReported)
{
    const GridFormCase& form = GetParam();
    auto entry = open(form.name, false);
    ASSERT_TRUE(entry) << form.name.toStdString() << " opens the fallback";
    ctlFlexGrid* cells = grid(*entry);
    ASSERT_TRUE(cells);
    // Seven rows are the header, the caption row and five value rows; five columns are the site
    // names and four value columns. This is the layout that cellRow and cellCol assume.
    EXPECT_EQ(cells->Rows(), 7);
    EXPECT_EQ(cells->Cols(), 5);
    EXPECT_EQ(cells->TextMatrix(1, 3), "PSV");
    EXPECT_EQ(cells->TextMatrix(6, 0), "VERTEBRAL ARTERY");
    for (int k = 1; k <= 20; ++k)
        typeInCell(*cells, cellRow(k), cellCol(k), velocity(k));
    for (const auto& [control, position] : form.texts) {
        QWidget* box = entry->findChild<QWidget*>(control);
        ASSERT_TRUE(box) << control.toStdString();
        typeInto(box, valueFor(control));
    }
    entry->txtResultDate->setDate(QDate::currentDate().addDays(-3));
    QTest::keyClicks(entry->txtReaderId, QStringLiteral("D2"));
    ProcedureSpy exam(form.procedure);
    // Both spies must be alive before the save click, and they pass the calls on, so the data is
    // there for reopening.
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    entry->cmdSave->click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_FALSE(entry->isVisible());

    ASSERT_EQ(log.calls.size(), 1);
    const QVariantList logArgs = log.calls.first();
    ASSERT_EQ(logArgs.size(), 17);
    // The first log argument is "0" for a new result; the duplex test further down sees "1" when a
    // saved result is written again.
    EXPECT_EQ(logArgs[0].toString(), "0");
    EXPECT_EQ(logArgs[11].toString(), "D2");
    // The five arguments after the reader's code have to be empty.
    for (int i = 12; i < 17; ++i)
        EXPECT_EQ(logArgs[i].toString(), "") << "result-log argument " << i + 1;
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");

    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    ASSERT_EQ(args.size(), form.examArguments);
    EXPECT_EQ(args[0].toString(), "R1");
    // The request number takes index 0, so velocity k stands at index k.
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(args[k].toString(), velocity(k)) << "velocity " << k;
    for (const auto& [control, position] : form.texts)
        EXPECT_EQ(args[position - 1].toString(), valueFor(control)) << control.toStdString();
    EXPECT_EQ(db::parseDateTime(args[form.resultDateArgument - 1]).date(), QDate::currentDate().addDays(-3));

    auto reopened = open(form.name, true);
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(grid(*reopened)->TextMatrix(cellRow(k), cellCol(k)), velocity(k)) << "velocity " << k;
    // Loading the values must leave the caption row as it was.
    EXPECT_EQ(grid(*reopened)->TextMatrix(1, 1), "PSV");
    for (const auto& [control, position] : form.texts)
        EXPECT_EQ(textOf(reopened->findChild<QWidget*>(control)), valueFor(control)) << control.toStdString();
    EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-3));

    test::ViewerRecorder viewers;
    reopened->cmdPrint->click();
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_FALSE(reopened->isVisible()) << "the form closes before the report";
    EXPECT_EQ(viewers.shown().first().caption, form.reportCaption);
    // One string for the whole report, so the checks ask whether a value is printed, not where.
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    EXPECT_TRUE(shown.contains(gblCompanyName)) << shown.toStdString();
    for (int k = 1; k <= 20; ++k)
        EXPECT_TRUE(shown.contains(velocity(k))) << k << "\n" << shown.toStdString();
    for (const auto& [control, position] : form.texts)
        EXPECT_TRUE(shown.contains(valueFor(control))) << control.toStdString() << "\n" << shown.toStdString();
}

// A saved result whose exam row is missing opens with the empty grid and no message; a
// failed exam write leaves nothing of the save and keeps the form open.
TEST_P(CarotidGridFormTest, AFailedExamWriteUndoesTheWholeSave)
{
    const GridFormCase& form = GetParam();
    auto entry = open(form.name, false);
    // One typed value is enough: if the failed save had left a row behind, the reopened form would
    // show it in this cell.
    typeInCell(*grid(*entry), 2, 1, QStringLiteral("1.1"));
    {
        // Lives just for this click, so the later reads and the reopening run without a forced
        // failure.
        test::FailingProcedure failing(form.procedure, 1);
        entry->cmdSave->click();
    }
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(form.table)), 0);
    // The failed save has already raised a message, so the count is taken now and must not grow
    // while the form reopens without an exam row.
    const int asked = int(prompts.asked().size());
    auto reopened = open(form.name, true);
    EXPECT_EQ(grid(*reopened)->TextMatrix(2, 1), "");
    EXPECT_EQ(prompts.asked().size(), asked) << "no message for a missing exam row";
}

// Names each run after its form instead of its index.
INSTANTIATE_TEST_SUITE_P(Forms, CarotidGridFormTest, ::testing::ValuesIn(gridForms()),
                         [](const ::testing::TestParamInfo<GridFormCase>& info) { return info.param.name.toStdString(); });

// Apostrophes become backticks in the reason, the other findings and the impression; a grid
// cell keeps its apostrophe.
TEST_F(CarotidGridTest, OnlyTheThreeTextsTurnApostrophesIntoBackticks)
{
    auto form = open(QStringLiteral("frmCarotidExam"), false);
    // Row 5, column 4 is velocity 19, which the call carries at index 19 because the request
    // number comes first.
    typeInCell(*grid(*form), 5, 4, QStringLiteral("o'k"));
    for (const char* control : {"txtReason", "txtOthers", "txtImpression"})
        typeInto(form->findChild<QWidget*>(QString::fromLatin1(control)), QStringLiteral("o'k"));
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtCarotidExam"));
    ASSERT_TRUE(form->Save_Heart());
    ASSERT_EQ(exam.calls.size(), 1);
    EXPECT_EQ(exam.calls.first()[19].toString(), "o'k") << "the left EDV of IC/CC is value 19";
    for (int position : {23, 24, 25})
        EXPECT_EQ(exam.calls.first()[position - 1].toString(), "o`k") << position;
    // Reads the column too, so an apostrophe has to survive the write to the database as well as
    // the call.
    EXPECT_EQ(text("SELECT Result19 FROM Cardio..tbHrt_CarotidExam WHERE RequestNum = 'R1'"), "o'k");
}

// The check list: a "0" or "1" and a bar for each of the 27 boxes, in index order.
TEST_F(CarotidGridTest, TheCheckListIsSavedAsFlagsAndTickedAgainOnReopening)
{
    auto form = open(QStringLiteral("frmCarotidDuplexExam"), false);
    // The last box, 26, is among the ticked ones, so a list that stops one entry early is noticed.
    for (int i : {1, 5, 26})
        form->findChild<QCheckBox*>(QStringLiteral("chkCarotid(%1)").arg(i))->setChecked(true);
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtCarotiDuplexExam"));
    ASSERT_TRUE(form->Save_Heart());
    // Starts "0|1|0|0|0|1|" and ends "1|", with a bar after the last flag too: 27 pairs, 54
    // characters.
    QString expected;
    for (int i = 0; i <= 26; ++i)
        expected += (i == 1 || i == 5 || i == 26 ? QStringLiteral("1|") : QStringLiteral("0|"));
    ASSERT_EQ(exam.calls.size(), 1);
    // Index 32 is argument 33, between the result date and the impression.
    EXPECT_EQ(exam.calls.first()[32].toString(), expected);
    auto reopened = open(QStringLiteral("frmCarotidDuplexExam"), true);
    for (int i = 0; i <= 26; ++i)
        EXPECT_EQ(reopened->findChild<QCheckBox*>(QStringLiteral("chkCarotid(%1)").arg(i))->isChecked(), i == 1 || i == 5 || i == 26) << i;
}

// A stored check list shorter than the boxes ticks what it names and clears the rest.
TEST_F(CarotidGridTest, AShortStoredCheckListClearsTheBoxesItDoesNotReach)
{
    auto form = open(QStringLiteral("frmCarotidDuplexExam"), false);
    // An empty save provides the row whose check list is then replaced.
    ASSERT_TRUE(form->Save_Heart());
    // Three flags and no closing bar: boxes 0 and 2 are ticked, box 1 is off, and boxes 3 to 26
    // have no entry at all.
    run("UPDATE Cardio..tbHrt_CarotidDuplexExam SET Carotid = '1|0|1' WHERE RequestNum = 'R1'");
    auto reopened = open(QStringLiteral("frmCarotidDuplexExam"), true);
    for (int i = 0; i <= 26; ++i)
        EXPECT_EQ(reopened->findChild<QCheckBox*>(QStringLiteral("chkCarotid(%1)").arg(i))->isChecked(), i == 0 || i == 2) << i;
}

// An exam the code search does not know leaves the result log the request's own form type,
// never an empty one.
TEST_F(CarotidGridTest, AnUnknownExamCodeKeepsTheRequestsFormTypeInTheResultLog)
{
    // The last value, "D", is the request's own form type, which the log must carry at index 10
    // when the exam code EX9 is unknown.
    addRequest(QStringLiteral("R3"), QStringLiteral("EX9"), QStringLiteral("N3"), QStringLiteral("D"));
    for (const char* name : {"frmCarotidExam", "frmCarotidDuplexExam"}) {
        auto form = openRegistered<ResultForm>(QString::fromLatin1(name), false, QStringLiteral("R3"));
        ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
        ASSERT_TRUE(form->Save_Heart()) << name;
        ASSERT_EQ(log.calls.size(), 1);
        EXPECT_EQ(log.calls.first()[10].toString(), "D") << name;
    }
}

// The caption row under the header is locked; Enter walks each column from row 2 to row 6.
TEST_F(CarotidGridTest, TheEntryBoxSkipsTheLockedCaptionRow)
{
    // One key press: the starting cell, the key, the cell expected afterwards, and whether the
    // entry box is still showing there.
    struct Move {
        int row, col;
        Qt::Key key;
        int toRow, toCol;
        bool open;
    };
    // Return in the last cell wraps to the first value cell, and at the foot of column 1 it goes
    // to the top of column 2. Down on the last row stays put. Up from row 2 does reach the caption
    // row, but the entry box closes there.
    const Move moves[] = {
        {.row = 6, .col = 4, .key = Qt::Key_Return, .toRow = 2, .toCol = 1, .open = true},
        {.row = 6, .col = 1, .key = Qt::Key_Return, .toRow = 2, .toCol = 2, .open = true},
        {.row = 3, .col = 3, .key = Qt::Key_Return, .toRow = 4, .toCol = 3, .open = true},
        {.row = 6, .col = 2, .key = Qt::Key_Down, .toRow = 6, .toCol = 2, .open = true},
        {.row = 2, .col = 2, .key = Qt::Key_Up, .toRow = 1, .toCol = 2, .open = false},
    };
    auto form = open(QStringLiteral("frmCarotidExam"), false);
    ctlFlexGrid& cells = *grid(*form);
    for (const Move& m : moves) {
        // Each move sets its own start, which also brings the entry box back after a move that
        // closed it.
        cells.setRow(m.row);
        cells.setCol(m.col);
        QTest::keyClick(cells.entry(), m.key);
        EXPECT_EQ(cells.Row(), m.toRow) << m.row << "," << m.col;
        EXPECT_EQ(cells.Col(), m.toCol) << m.row << "," << m.col;
        EXPECT_EQ(cells.entry()->isVisible(), m.open) << m.row << "," << m.col;
    }
    // Choosing the caption row directly, without a key, must not open the box either.
    cells.setRow(1);
    cells.setCol(3);
    EXPECT_FALSE(cells.entry()->isVisible()) << "no entry box on the caption row";
    EXPECT_EQ(cells.TextMatrix(1, 3), "PSV");
}

// Each pick of a coded interpretation goes after the text already there, without the pairs
// of character 236 and a line feed; the two buttons feed their own editors.
TEST_F(CarotidGridTest, CodedInterpretationsAreAppendedToTheirOwnEditor)
{
    // The text is bound as a parameter, so the special character and the line feed reach the
    // column unchanged.
    run("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('N1', 'NORMAL', ?)",
        {QString(QStringLiteral("Normal ")) + QChar(236) + QChar(10) + QStringLiteral("flow")});
    run("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('N2', 'PLAQUE', 'Soft plaque')");
    auto form = open(QStringLiteral("frmCarotidExam"), false);
    auto* impression = form->findChild<QTextEdit*>(QStringLiteral("txtImpression"));
    auto* others = form->findChild<QTextEdit*>(QStringLiteral("txtOthers"));
    impression->setPlainText(QStringLiteral("Typed. "));
    for (const char* filter : {"NORMAL", "PLAQUE"}) {
        // The pick is arranged before the click because the list opens during the click and has to
        // be answered there.
        test::pickWithFilter(QString::fromLatin1(filter));
        form->cmdList->click();
    }
    // The marker pair vanishes from inside the first text, and no space or line break is put
    // between the two picks.
    EXPECT_EQ(impression->toPlainText(), "Typed. Normal flowSoft plaque");
    EXPECT_EQ(others->toPlainText(), "");
    test::pickWithFilter(QStringLiteral("PLAQUE"));
    // The second button fills the other findings, and the impression must not receive this pick.
    form->findChild<QPushButton*>(QStringLiteral("cmdCoded"))->click();
    EXPECT_EQ(others->toPlainText(), "Soft plaque");
    test::cancelNextList();
    form->cmdList->click();
    EXPECT_EQ(impression->toPlainText(), "Typed. Normal flowSoft plaque") << "nothing picked changes nothing";
}

// The first-version grid form: grid value k (1 to 40) is argument k + 2 and column k + 1 of
// the exam row; the blocks of the argument table, each a grid column from row 1.
struct ValueBlock {
    // The value in grid row r of a block is number first + r - 1. In flxPSV, column 5, row 3 is 27
    // + 2 = 29.
    const char* grid;
    int column, first, rows;
};
// The blocks run without gaps from 1 to 40: twice six rows in flxNormal, then four times seven in
// flxPSV. Columns 1 and 4 of flxPSV are absent because they hold captions.
const ValueBlock kDuplexBlocks[] = {
    {.grid = "flxNormal", .column = 1, .first = 1, .rows = 6},
    {.grid = "flxNormal", .column = 2, .first = 7, .rows = 6},
    {.grid = "flxPSV", .column = 2, .first = 13, .rows = 7},
    {.grid = "flxPSV", .column = 3, .first = 20, .rows = 7},
    {.grid = "flxPSV", .column = 5, .first = 27, .rows = 7},
    {.grid = "flxPSV", .column = 6, .first = 34, .rows = 7},
};

// The apostrophe is there to show that grid values are saved unchanged, while the reason and the
// comments get backticks.
QString gridValue(int k) { return QStringLiteral("g'%1").arg(k); }

// Adds access to the two named grids and the finding boxes of frmCarotidDuplex, and plants a
// verifier name that the form must not pick up.
class CarotidDuplexGridTest : public CarotidGridTest {
protected:
    void SetUp() override
    {
        CarotidGridTest::SetUp();
        // A global that another form could have filled; the test expects the last result-log
        // argument to be empty in spite of it.
        gblVerifiedBy = QStringLiteral("LEFTOVER");
    }
    void TearDown() override
    {
        // Cleared so that tests running later in the same process do not inherit the planted name.
        gblVerifiedBy.clear();
        CarotidGridTest::TearDown();
    }
    // Returns null when the form has no grid of that name, so the name must be one that
    // kDuplexBlocks or the tests use.
    static ctlFlexGrid* named(ResultForm& form, const char* grid) { return form.findChild<ctlFlexGrid*>(QString::fromLatin1(grid)); }
    static QCheckBox* finding(ResultForm& form, int i) { return form.findChild<QCheckBox*>(QStringLiteral("chkInter(%1)").arg(i)); }
    // Passes 21 arguments in a fixed order: the row's key, fourteen labels for flxPSV and six for
    // flxNormal. It has to run before the form opens, since the labels are expected in the grids
    // straight away.
    void addLabels()
    {
        QVariantList labels{QStringLiteral("1")};   // the row a new database carries, updated
        for (int i = 1; i <= 14; ++i)
            labels << QStringLiteral("PSV label %1").arg(i);
        for (int i = 1; i <= 6; ++i)
            labels << QStringLiteral("Mode label %1").arg(i);
        connection()->callProcedure(QStringLiteral("Cardio..sp_HrtCarotid_Normal"), labels);
    }
};

// Covers the whole life of one result, including a second save through the print button, and keeps
// both spies alive throughout so that the two saves can be compared.
TEST_F(CarotidDuplexGridTest, EveryValueIsSavedAtItsArgumentAndPositionReopenedAndReported)
{
    addLabels();
    auto entry = open(QStringLiteral("frmCarotidDuplex"), false);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->windowTitle(), "CARDIAC SCREENING") << "a new result is captioned with its exam";
    EXPECT_EQ(named(*entry, "flxPSV")->TextMatrix(1, 1), "PSV label 1");
    EXPECT_EQ(named(*entry, "flxPSV")->TextMatrix(7, 4), "PSV label 14");
    EXPECT_EQ(named(*entry, "flxNormal")->TextMatrix(6, 0), "Mode label 6");
    EXPECT_EQ(named(*entry, "flxNormal")->TextMatrix(0, 1), "Right") << "the B-mode values stand under their side";
    EXPECT_EQ(named(*entry, "flxNormal")->TextMatrix(0, 2), "Left");
    for (const ValueBlock& b : kDuplexBlocks)
        for (int r = 1; r <= b.rows; ++r)
            typeInCell(*named(*entry, b.grid), r, b.column, gridValue(b.first + r - 1));
    // The first box, one in the middle and the last of the 72.
    const QList<int> ticked{0, 35, 71};
    for (int i : ticked)
        finding(*entry, i)->setChecked(true);
    // An apostrophe goes into each of the four texts, because two of them are converted on saving
    // and two are not.
    entry->findChild<QLineEdit*>(QStringLiteral("txtReason"))->setText(QStringLiteral("pt's neck"));
    entry->findChild<QTextEdit*>(QStringLiteral("txtComments"))->setPlainText(QStringLiteral("see 'B mode'"));
    entry->findChild<QLineEdit*>(QStringLiteral("txtFileNum"))->setText(QStringLiteral("F'12"));
    entry->findChild<QLineEdit*>(QStringLiteral("txtTechnologist"))->setText(QStringLiteral("O'HARA"));
    entry->txtResultDate->setDate(QDate::currentDate().addDays(-2));
    // Typed in lower case by real key events, since the change to capitals happens during typing.
    QTest::keyClicks(entry->txtReaderId, QStringLiteral("d2"));
    EXPECT_EQ(entry->txtReaderId->text(), "D2") << "the reader code is typed in capitals";
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtCarotidDuplex"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    entry->cmdSave->click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_FALSE(entry->isVisible());

    ASSERT_EQ(log.calls.size(), 1);
    const QVariantList logArgs = log.calls.first();
    // This form's log call has 15 arguments, where the other two grid forms send 17.
    ASSERT_EQ(logArgs.size(), 15);
    EXPECT_EQ(logArgs[11].toString(), "D2");
    EXPECT_EQ(logArgs[12].toString(), "F");
    EXPECT_EQ(logArgs[13].toString(), "");
    EXPECT_EQ(logArgs[14].toString(), "") << "a verifier left by another form is not this form's";

    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    // The order is the new-or-saved flag, the request number, forty grid values, the check list,
    // the result date, the file number, the reason, the comments and the technologist.
    ASSERT_EQ(args.size(), 48);
    // "0" announces a new row; the print button's save further down sends "1".
    EXPECT_EQ(args[0].toString(), "0");
    EXPECT_EQ(args[1].toString(), "R1");
    // Two arguments come before the grid values, so value k stands at index k + 1, from index 2 up
    // to 41.
    for (int k = 1; k <= 40; ++k)
        EXPECT_EQ(args[k + 1].toString(), gridValue(k)) << "grid value " << k;
    QString list;
    for (int i = 0; i < 72; ++i)
        list += QLatin1String(ticked.contains(i) ? "1|" : "0|");
    EXPECT_EQ(args[42].toString(), list);
    EXPECT_EQ(db::parseDateTime(args[43]).date(), QDate::currentDate().addDays(-2));
    EXPECT_EQ(args[44].toString(), "F'12");
    EXPECT_EQ(args[45].toString(), "pt`s neck");
    EXPECT_EQ(args[46].toString(), "see `B mode`");
    EXPECT_EQ(args[47].toString(), "O'HARA");
    // The stored row is read by column index, counted from 0, so value k sits at index k, one less
    // than its index in the call.
    const db::RecordSet row = connection()->openRecordset(QStringLiteral("SELECT * FROM Cardio..tbHrt_CarotidDuplexExam"));
    for (int k = 1; k <= 40; ++k)
        EXPECT_EQ(row.text(k), gridValue(k)) << "column " << k + 1 << " of the row";
    EXPECT_EQ(row.text(QStringLiteral("Interpretation")), list);

    auto reopened = open(QStringLiteral("frmCarotidDuplex"), true);
    for (const ValueBlock& b : kDuplexBlocks)
        for (int r = 1; r <= b.rows; ++r)
            EXPECT_EQ(named(*reopened, b.grid)->TextMatrix(r, b.column), gridValue(b.first + r - 1)) << b.grid << " " << r << "," << b.column;
    for (int i = 0; i < 72; ++i)
        EXPECT_EQ(finding(*reopened, i)->isChecked(), ticked.contains(i)) << "chkInter(" << i << ")";
    // Reopening shows the backticks as stored; they are not turned back in the text boxes.
    EXPECT_EQ(reopened->findChild<QLineEdit*>(QStringLiteral("txtReason"))->text(), "pt`s neck");
    EXPECT_EQ(reopened->findChild<QTextEdit*>(QStringLiteral("txtComments"))->toPlainText(), "see `B mode`");
    EXPECT_EQ(reopened->findChild<QLineEdit*>(QStringLiteral("txtFileNum"))->text(), "F'12");
    EXPECT_EQ(reopened->findChild<QLineEdit*>(QStringLiteral("txtTechnologist"))->text(), "O'HARA");
    EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-2));
    EXPECT_EQ(reopened->txtReaderId->text(), "D2");

    test::ViewerRecorder viewers;
    // This button saves before it prints, which is why the exam spy holds a second call below.
    reopened->findChild<QPushButton*>(QStringLiteral("cmdPrintSave"))->click();
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "Carotid Duplex Exam");
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    for (int k = 1; k <= 40; ++k)
        EXPECT_TRUE(shown.contains(gridValue(k))) << k << "\n" << shown.toStdString();
    // The report prints real apostrophes in the reason and the comments, although the boxes of the
    // reopened form hold backticks.
    for (const char* value : {"PSV label 14", "Mode label 1", "pt's neck", "see 'B mode'", "F'12", "O'HARA"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(value))) << value << "\n" << shown.toStdString();
    EXPECT_TRUE(shown.contains(gblCompanyName));
    // The printed B-mode table heads its two value columns as the grid does.
    const QStringList rows = viewers.shown().first().rows;
    // QStringList matches a regular expression against the whole entry, hence the ".*" at both
    // ends. The word boundary stops "1" from matching the start of a longer number.
    const qsizetype firstMode = rows.indexOf(QRegularExpression(QStringLiteral(".*Mode label 1\\b.*")));
    // Neither -1, for not found, nor 0 will do, because the next check reads the row above.
    ASSERT_GT(firstMode, 0);
    EXPECT_TRUE(rows[firstMode - 1].contains(QRegularExpression(QStringLiteral("Right\\s*\\|\\s*Left"))))
        << rows[firstMode - 1].toStdString();
    ASSERT_EQ(exam.calls.size(), 2);
    EXPECT_EQ(exam.calls.last()[0].toString(), "1");
    EXPECT_EQ(log.calls.last()[0].toString(), "1");
    // The second save updates the existing row instead of adding another.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_CarotidDuplexExam"), 1);
}

// The other grid form's row in the same table keeps its values when this form writes its own
// request, and a failed exam write leaves nothing of the save.
TEST_F(CarotidDuplexGridTest, TheSharedTableKeepsTheOtherFormsRowAndAFailedWriteUndoesTheSave)
{
    // Fills a row for request R9 through the other form's own procedure: the request, thirty
    // values, then the date, the check list and the impression.
    connection()->callProcedure(QStringLiteral("Cardio..sp_HrtCarotiDuplexExam"),
                               QVariantList{QStringLiteral("R9")} + QVariantList(30, QStringLiteral("x"))
                                   + QVariantList{QStringLiteral("01/02/2026"), QStringLiteral("1|0|"), QStringLiteral("imp")});
    auto entry = open(QStringLiteral("frmCarotidDuplex"), false);
    typeInCell(*named(*entry, "flxPSV"), 1, 2, QStringLiteral("1.1"));
    {
        test::FailingProcedure failing(QStringLiteral("Cardio..sp_HrtCarotidDuplex"), 1);
        entry->cmdSave->click();
    }
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_CarotidDuplexExam WHERE RequestNum = 'R1'"), 0);
    // The forced failure has ended with its block, so the same open form, still holding the typed
    // value, can now be saved.
    entry->cmdSave->click();
    // The cell typed above, flxPSV row 1, column 2, is value 13 in the block table.
    EXPECT_EQ(text("SELECT Result13 FROM Cardio..tbHrt_CarotidDuplexExam WHERE RequestNum = 'R1'"), "1.1");
    EXPECT_EQ(text("SELECT Result30 FROM Cardio..tbHrt_CarotidDuplexExam WHERE RequestNum = 'R9'"), "x");
    EXPECT_EQ(text("SELECT Impression FROM Cardio..tbHrt_CarotidDuplexExam WHERE RequestNum = 'R9'"), "imp");
}

// Enter walks down a value column and, from its last row, on to the next value column's first
// row, after the last back to the first; a caption column opens no entry box.
struct DuplexWalk {
    // The grid's object name, the cell where Return is pressed and the cell it should lead to.
    const char* grid;
    int row, column, toRow, toColumn;
};
// Prints the grid and the starting cell, enough to recognise a failing walk.
void PrintTo(const DuplexWalk& w, std::ostream* out) { *out << w.grid << " " << w.row << "," << w.column; }

// Takes the plain grid fixture because walking needs neither labels nor the planted verifier.
class DuplexWalkTest : public CarotidGridTest, public ::testing::WithParamInterface<DuplexWalk> {};

TEST_P(DuplexWalkTest, EnterMovesToTheNextCell)
{
    const DuplexWalk& w = GetParam();
    auto form = open(QStringLiteral("frmCarotidDuplex"), false);
    ctlFlexGrid* cells = form->findChild<ctlFlexGrid*>(QString::fromLatin1(w.grid));
    // Placing the current cell first moves the entry box there, and the box is what receives the
    // key.
    cells->setRow(w.row);
    cells->setCol(w.column);
    QTest::keyClick(cells->entry(), Qt::Key_Return);
    EXPECT_EQ(cells->Row(), w.toRow);
    EXPECT_EQ(cells->Col(), w.toColumn);
}

// The steps from (7,3) to (1,5) and from (7,6) to (1,2) in flxPSV show the walk jumping over the
// caption columns 4 and 1. With no name function given, the cases are numbered.
INSTANTIATE_TEST_SUITE_P(Grids, DuplexWalkTest,
                         ::testing::Values(DuplexWalk{.grid = "flxNormal", .row = 3, .column = 1, .toRow = 4, .toColumn = 1},
                                           DuplexWalk{.grid = "flxNormal", .row = 6, .column = 1, .toRow = 1, .toColumn = 2},
                                           DuplexWalk{.grid = "flxNormal", .row = 6, .column = 2, .toRow = 1, .toColumn = 1},
                                           DuplexWalk{.grid = "flxPSV", .row = 2, .column = 6, .toRow = 3, .toColumn = 6},
                                           DuplexWalk{.grid = "flxPSV", .row = 7, .column = 2, .toRow = 1, .toColumn = 3},
                                           DuplexWalk{.grid = "flxPSV", .row = 7, .column = 3, .toRow = 1, .toColumn = 5},
                                           DuplexWalk{.grid = "flxPSV", .row = 7, .column = 5, .toRow = 1, .toColumn = 6},
                                           DuplexWalk{.grid = "flxPSV", .row = 7, .column = 6, .toRow = 1, .toColumn = 2}));

TEST_F(CarotidGridTest, TheDuplexVelocityCaptionColumnsOpenNoEntryBox)
{
    auto form = open(QStringLiteral("frmCarotidDuplex"), false);
    // In Qt a widget on a tab page that is not current is not visible, so the final check could
    // not succeed without switching to the grid's page.
    form->tabResult->setCurrentIndex(1);
    ctlFlexGrid* cells = form->findChild<ctlFlexGrid*>(QStringLiteral("flxPSV"));
    for (int column : {1, 4}) {
        cells->setRow(2);
        cells->setCol(column);
        EXPECT_FALSE(cells->entry()->isVisible()) << "column " << column;
    }
    // Shows that the box does open on a value column of the same row, so the two refusals above
    // come from the column and not from a hidden page.
    cells->setCol(5);
    EXPECT_TRUE(cells->entry()->isVisible());
}

} // namespace
