/*
 * Puts four carotid result forms through one cycle: a new form is filled, saved, reopened from the
 * database and printed, while procedure spies show which argument carried which value. FormCase
 * holds what differs between the forms, and the cell functions turn grid layouts into argument
 * positions, so one test body serves all four. CarotidFrameTest adds checks that belong to single
 * forms, such as cell numbering, values carried over from a stored row, and supervisor
 * verification. Spies, viewer recorders and planned dialog answers have to be in place before the
 * click or save they are meant to catch.
 */
#include "../framework/ResultTestSupport.h"
#include "support/FailingProcedure.h"
#include "support/ModalDriver.h"
#include "controls/ctlGridEntry.h"
#include "login/frmTransaction_UserValidation.h"
#include "results/carotid/CarotidForms.h"
#include "results/carotid/frmCarotidVer1.h"
#include "results/carotid/frmTranscranial.h"
#include "results/framework/ResultForm.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// A grid cell and the position (from 1) of its argument in the exam procedure.
struct CellArgument {
    // Row and column are the grid's own coordinates, where 0 is a fixed row or column; position
    // counts from 1, so the tests read args[position - 1].
    int row, col, position;
};

// One form of the carotid frame: its exam procedure, the positions of its typed texts and
// grid cells, its result-log call and how its commands end.
struct FormCase {
    // Serves both as the key for opening the form and as the suffix of the generated test name, so
    // it must be unique and hold just letters, digits or underscores.
    QString name;
    QString procedure;
    // Counted after a failed save, when it must hold no rows at all.
    QString table;
    // Compared exactly, so an argument added to the procedure call needs a new number here before
    // the position checks can run.
    int examArguments;
    int resultDateArgument;
    // Object name of the control paired with its argument position, counted from 1. The name must
    // match exactly, including an index such as "(0)".
    QList<QPair<QString, int>> texts;
    QString grid;
    QList<CellArgument> cells;
    // Arguments 13 up to this count must be empty in the result-log call.
    int logArguments;
    QString reportCaption;
    QString printButton;
    // True when the print button also hides the form; false when the form stays open behind the
    // report.
    bool printCloses;
    // Tells whether the form has a cmdVerify button; the pointer is null on forms without one.
    bool verifies;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FormCase& c, std::ostream* out)
{
    *out << c.name.toStdString();
}

// The carotid report's grid as the form's table gives it: columns 1 to 8, rows 1 and 2;
// the stored order puts each side's vertebral values first.
QList<CellArgument> cerebroCells()
{
    // The index in this list is the value's offset from argument 6, so the order of the names
    // matters and may not follow the screen.
    const QStringList stored{"RTVert1",  "RTVert2",  "RTCommon1",  "RTCommon2",  "RTInternal1",  "RTInternal2",  "RTExternal1",  "RTExternal2",
                             "LftVert1", "LftVert2", "LftCommon1", "LftCommon2", "LftInternal1", "LftInternal2", "LftExternal1", "LftExternal2"};
    // Screen order, left to right from column 1. Each name plus a row number must occur in the
    // stored list, since a miss gives index -1 and so position 5, which belongs to the reason
    // text.
    const QStringList columns{"RTCommon", "RTInternal", "RTExternal", "RTVert", "LftCommon", "LftInternal", "LftExternal", "LftVert"};
    QList<CellArgument> cells;
    // Column 1, row 1 is RTCommon1 at index 2, hence argument 8; column 4, row 2 is RTVert2 at
    // index 1, hence argument 7. The sixteen cells fill arguments 6 to 21, and the typed texts go
    // on from 22.
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 2; ++row)
            cells << CellArgument{row, col, 6 + int(stored.indexOf(columns[col - 1] + QString::number(row)))};
    return cells;
}

// The transcranial cell map: right columns count 1 to 11 down the rows, left columns 12 to
// 21 skipping the basilar row (0: no value).
const int kLeftNumbers[] = {12, 13, 14, 15, 16, 17, 18, 0, 19, 20, 21};

// Builds 63 cells, 21 for each of three measures: eleven on the right and ten on the left, because
// row 8 has no left value.
QList<CellArgument> transcranialCells()
{
    // Depth1 is argument 15, MeanVel1 argument 36, PulsIndex1 argument 57.
    const int firstOfMeasure[] = {15, 36, 57};
    QList<CellArgument> cells;
    for (int measure = 0; measure < 3; ++measure)
        for (int row = 1; row <= 11; ++row) {
            // Odd columns are the right side and even columns the left. For measure 1 and row 9
            // the right cell is column 3, argument 36 + 9 - 1 = 44, and the left cell is column 4
            // with number 19, argument 36 + 19 - 1 = 54.
            cells << CellArgument{row, 2 * measure + 1, firstOfMeasure[measure] + row - 1};
            if (kLeftNumbers[row - 1])
                cells << CellArgument{row, 2 * measure + 2, firstOfMeasure[measure] + kLeftNumbers[row - 1] - 1};
        }
    return cells;
}

// The site's grid: value n of `Result`n is argument 5 + n; the right side's measures in
// columns 1 to 5, the left side's in 7 to 11, the sites CCA to VERTEBRAL in rows 2 to 6.
QList<CellArgument> siteCells()
{
    // Column 6 gets no cell because it separates the two sides. The fifty values take arguments 6
    // to 55, and 55 is also the last argument of the procedure.
    QList<CellArgument> cells;
    for (int measure = 0; measure < 5; ++measure)
        for (int site = 1; site <= 5; ++site) {
            // Measure 4 at site 3 is row 4, column 5 and argument 5 + 20 + 3 = 28. On the left,
            // measure 2 at site 2 is row 3, column 9 and argument 5 + 25 + 10 + 2 = 42.
            cells << CellArgument{site + 1, measure + 1, 5 + measure * 5 + site};
            cells << CellArgument{site + 1, measure + 7, 5 + 25 + measure * 5 + site};
        }
    return cells;
}

// The carotid and vertebral grid: rows 1 to 6 of PSV and ED on each side; the first five of
// each measure follow one another, the sixth (the vertebral row) comes last.
QList<CellArgument> vertebralCells()
{
    // Rows 1 to 5 fill arguments 7 to 26 and row 6 fills 39 to 42, behind the texts and the result
    // date. Measure 2, row 4 is 7 + 10 + 3 = 20, while row 6 of the same measure is 41.
    QList<CellArgument> cells;
    for (int measure = 0; measure < 4; ++measure)
        for (int row = 1; row <= 6; ++row)
            cells << CellArgument{row, measure + 1, row < 6 ? 7 + measure * 5 + row - 1 : 39 + measure};
    return cells;
}

// The positions listed here leave gaps on purpose of the layout: arguments 4 and 6 of frmCarotid
// and argument 4 of frmCerebro come from elsewhere than a typed text and have their own tests
// further down. For txtMid, the boxes 0, 3 and 5 stand as samples of the range 9 to 14.
QList<FormCase> formCases()
{
    return {
        {"frmCarotid", "Cardio..sp_HrtCarotid", "Cardio..tbHrt_ExamCarotid", 42, 38,
         {{"txtFileNum", 2}, {"txtTapeNum", 3}, {"txtReason", 5}, {"rtfCommon(0)", 27}, {"rtfInternal(0)", 28}, {"rtfExternal(0)", 29},
          {"rtfVertebral(0)", 30}, {"rtfCommon(1)", 31}, {"rtfInternal(1)", 32}, {"rtfExternal(1)", 33}, {"rtfVertebral(1)", 34},
          {"txtRightCCA", 35}, {"txtLeftCCA", 36}, {"rtfImpression", 37}},
         "gdTrans", vertebralCells(), 13, "Carotid/Vertebral  Study", "cmdPrint", true, false},
        {"frmCerebro", "Cardio..sp_HrtExamCarotidDuplexScan", "Cardio..tbHrt_ExamCarotidDuplexScan", 26, 3,
         {{"txtFileNum", 2}, {"txtReason", 5}, {"txtRTBmode", 22}, {"txtLftBmode", 23}, {"txtStenosis", 24}, {"txtStenosis2", 25},
          {"txtImpression", 26}},
         "gdCarotid", cerebroCells(), 13, "Carotid Examination", "cmdPrint", false, true},
        {"frmTranscranial", "Cardio..sp_HrtExamTranscranialDoppler", "Cardio..tbHrt_ExamTranscranialDoppler", 77, 2,
         {{"txtFileNum", 3}, {"txtReason", 4}, {"txtExtracFindings", 5}, {"txtTransFindings", 6}, {"txtComments", 7}, {"txtImpression", 8},
          {"txtMid(0)", 9}, {"txtMid(3)", 12}, {"txtMid(5)", 14}},
         "gdTrans", transcranialCells(), 13, "Transcranial Ultrasonography", "cmdPrint", false, true},
        {"frmCarotidVer1", "Cardio..sp_HrtExamCarotid_DQW", "Cardio..tbHrt_ExamCarotid_DQW", 55, 2,
         {{"txtCaseNum", 3}, {"txtComments", 4}, {"txtImpressions", 5}}, "gdDetails", siteCells(), 19, "CAROTID DUPLEX", "cmdSavePrint",
         true, false},
    };
}

// Builds the value from the control's name, so two texts that change places in the call or on
// reopening fail the equality checks and the message names the control.
QString valueFor(const QString& control) { return QStringLiteral("v-") + control; }
// Row 2, column 7 gives "c2x7". The "x" keeps row 1, column 12 apart from row 11, column 2.
QString cellValue(const CellArgument& cell) { return QStringLiteral("c%1x%2").arg(cell.row).arg(cell.col); }

// A null control fails both casts and gives the marker text, so a missing control shows up as a
// failed comparison instead of a crash.
QString textOf(QWidget* control)
{
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    if (auto* memo = qobject_cast<QTextEdit*>(control))
        return memo->toPlainText();
    return QStringLiteral("<no control>");
}

// The control must be a QLineEdit or a QTextEdit, because whatever fails the first cast is used as
// the second without a further check.
void typeInto(QWidget* control, const QString& text)
{
    if (auto* box = qobject_cast<QLineEdit*>(control))
        box->setText(text);
    else
        qobject_cast<QTextEdit*>(control)->setPlainText(text);
}

// Runs each test body once per FormCase, with GetParam() supplying the form that open, grid and
// fill work on.
class CarotidFormTest : public test::ResultTest, public ::testing::WithParamInterface<FormCase> {
protected:
    // The base fixture is set up first, then the forms are registered, so that open can find them
    // by name.
    void SetUp() override
    {
        ResultTest::SetUp();
        carotid::registerCarotidForms();
    }
    // With showRecord false the form starts a new result for request R1; with true it loads the
    // one saved for R1.
    static std::unique_ptr<ResultForm> open(bool showRecord)
    {
        return openRegistered<ResultForm>(GetParam().name, showRecord, QStringLiteral("R1"));
    }
    static ctlGridEntry* grid(ResultForm& form) { return form.findChild<ctlGridEntry*>(GetParam().grid); }

    // ASSERT_TRUE leaves just this function, not the calling test, so after a missing control the
    // test goes on with a form that is partly filled.
    void fill(ResultForm& form)
    {
        for (const auto& [control, position] : GetParam().texts) {
            QWidget* box = form.findChild<QWidget*>(control);
            ASSERT_TRUE(box) << control.toStdString();
            typeInto(box, valueFor(control));
        }
        for (const CellArgument& cell : GetParam().cells)
            grid(form)->setTextMatrix(cell.row, cell.col, cellValue(cell));
        // A date other than today tells a value that was really carried through from one the form
        // filled in by default.
        form.txtResultDate->setDate(QDate::currentDate().addDays(-3));
        form.txtReaderId->setText(QStringLiteral("D2"));
    }
};

// The spies record the calls and still let them reach the database, which is why the second half
// can reopen what the first half saved.
TEST_P(CarotidFormTest, EveryValueIsSavedInItsArgumentReopenedInItsCellAndReported)
{
    const FormCase& form = GetParam();
    auto entry = open(false);
    ASSERT_TRUE(entry) << form.name.toStdString() << " opens the fallback";
    fill(*entry);
    ProcedureSpy exam(form.procedure);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    entry->cmdSave->click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_FALSE(entry->isVisible());
    EXPECT_EQ(entry->cmdVerify != nullptr, form.verifies);

    // The size is asserted before first() is used, since taking the first element of an empty list
    // is not allowed.
    ASSERT_EQ(log.calls.size(), 1);
    ASSERT_EQ(log.calls.first().size(), form.logArguments);
    // Index 11 is argument 12, the reader's code typed by fill.
    EXPECT_EQ(log.calls.first()[11].toString(), "D2");
    for (int i = 12; i < form.logArguments; ++i)
        EXPECT_EQ(log.calls.first()[i].toString(), "") << "result-log argument " << i + 1;
    // A successful save moves the request to "W"; the failure test below expects it to stay at
    // "X".
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");

    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    // Has to stop the test on a mismatch, because the checks that follow index the list by
    // position.
    ASSERT_EQ(args.size(), form.examArguments);
    EXPECT_EQ(args[0].toString(), "R1");
    // Only the day is compared, so a time of day in the argument does not matter.
    EXPECT_EQ(db::parseDateTime(args[form.resultDateArgument - 1]).date(), QDate::currentDate().addDays(-3));
    for (const auto& [control, position] : form.texts)
        EXPECT_EQ(args[position - 1].toString(), valueFor(control)) << control.toStdString();
    for (const CellArgument& cell : form.cells)
        EXPECT_EQ(args[cell.position - 1].toString(), cellValue(cell)) << "cell " << cell.row << "," << cell.col;

    // A second form object is built, so what it shows must come from the database and not from the
    // widgets filled earlier.
    auto reopened = open(true);
    for (const auto& [control, position] : form.texts)
        EXPECT_EQ(textOf(reopened->findChild<QWidget*>(control)), valueFor(control)) << control.toStdString();
    for (const CellArgument& cell : form.cells)
        EXPECT_EQ(grid(*reopened)->TextMatrix(cell.row, cell.col), cellValue(cell)) << "cell " << cell.row << "," << cell.col;
    EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-3));
    EXPECT_EQ(reopened->txtReaderId->text(), "D2");

    // Must exist before the print click, because it catches the reports opened during its
    // lifetime.
    test::ViewerRecorder viewers;
    reopened->findChild<QPushButton*>(form.printButton)->click();
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, form.reportCaption);
    EXPECT_EQ(reopened->isVisible(), !form.printCloses);
    // The rows are joined so a value counts as reported wherever it stands; the layout of the
    // report is not tested here.
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    EXPECT_FALSE(shown.contains(QStringLiteral("No result saved"))) << shown.toStdString();
    for (const auto& [control, position] : form.texts)
        EXPECT_TRUE(shown.contains(valueFor(control))) << control.toStdString() << "\n" << shown.toStdString();
    for (const CellArgument& cell : form.cells)
        EXPECT_TRUE(shown.contains(cellValue(cell))) << cell.row << "," << cell.col << "\n" << shown.toStdString();
}

// A failing exam write undoes the result log and the statuses, is told, and keeps the form open.
TEST_P(CarotidFormTest, AFailedExamWriteUndoesTheWholeSaveAndIsShown)
{
    const FormCase& form = GetParam();
    auto entry = open(false);
    fill(*entry);
    {
        // The inner block ends the forced failure right after the click, before the database is
        // read again.
        test::FailingProcedure failing(form.procedure, 1);
        entry->cmdSave->click();
    }
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_TRUE(entry->isVisible());
    // The log row, the status, the exam row and the nurse's log are checked one by one, since they
    // lie in different tables and all must be rolled back together.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(form.table)), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 0);
}

// Both TEST_P bodies run for the four forms, and the lambda puts the form's name in place of a
// running number in the test name.
INSTANTIATE_TEST_SUITE_P(Forms, CarotidFormTest, ::testing::ValuesIn(formCases()),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return info.param.name.toStdString(); });

// For checks that concern one form, so the name is passed to open instead of coming from a
// parameter.
class CarotidFrameTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        carotid::registerCarotidForms();
    }
    static std::unique_ptr<ResultForm> open(const QString& name, bool showRecord)
    {
        return openRegistered<ResultForm>(name, showRecord, QStringLiteral("R1"));
    }
    // COALESCE turns a null into "", so an empty answer means that the log row exists but nobody
    // has verified it.
    QString verifier() { return text("SELECT COALESCE(VerifiedBy, '') FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"); }
};

// The cell map of the transcranial grid, cell by cell against the form's table.
TEST_F(CarotidFrameTest, TheTranscranialCellMapFollowsTheTable)
{
    for (int row = 1; row <= 11; ++row)
        for (int col = 1; col <= 6; ++col) {
            // The number does not depend on the measure: columns 1, 3 and 5 all give the row, and
            // columns 2, 4 and 6 give the left number. Row 9, column 4 is 19, and row 8 on the
            // left is 0.
            const int expected = col % 2 == 1 ? row : kLeftNumbers[row - 1];
            EXPECT_EQ(frmTranscranial::cellNumber(row, col), expected) << row << "," << col;
        }
}

// The basilar artery has one value per measure: its left cells show "******" on a saved
// result and never reach the record, whatever they hold.
TEST_F(CarotidFrameTest, TheBasilarRowsLeftCellsAreMarkedAndNeverSaved)
{
    auto entry = open(QStringLiteral("frmTranscranial"), false);
    auto* grid = entry->findChild<ctlGridEntry*>(QStringLiteral("gdTrans"));
    for (int col : {2, 4, 6})
        EXPECT_EQ(grid->TextMatrix(8, col), "") << "a new result shows no mark";
    // All six cells of the row are filled, left ones included, so the save has something it must
    // leave out.
    for (int col = 1; col <= 6; ++col)
        grid->setTextMatrix(8, col, QStringLiteral("B%1").arg(col));
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamTranscranialDoppler"));
    ASSERT_TRUE(entry->Save_Heart());
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    // Value 8 of a measure that starts at argument 15 is argument 22, index 21. The next two lines
    // do the same from 36 and 57, giving indexes 42 and 63.
    EXPECT_EQ(args[14 + 8 - 1].toString(), "B1") << "Depth8";
    EXPECT_EQ(args[35 + 8 - 1].toString(), "B3") << "MeanVel8";
    EXPECT_EQ(args[56 + 8 - 1].toString(), "B5") << "PulsIndex8";
    for (const char* lost : {"B2", "B4", "B6"})
        EXPECT_FALSE(args.contains(QString::fromLatin1(lost))) << lost;
    auto reopened = open(QStringLiteral("frmTranscranial"), true);
    auto* shown = reopened->findChild<ctlGridEntry*>(QStringLiteral("gdTrans"));
    for (int col : {2, 4, 6})
        EXPECT_EQ(shown->TextMatrix(8, col), "******") << col;
    EXPECT_EQ(shown->TextMatrix(8, 5), "B5");
    EXPECT_EQ(shown->TextMatrix(0, 0), "CEREBRAL ARTERY");
    EXPECT_EQ(shown->TextMatrix(5, 0), "ICA (Terminal)");
}

// The site's grid against its table: the right side left of the site column, the left side right of it.
TEST_F(CarotidFrameTest, TheSiteGridMapsEachMeasureAndSiteToItsColumn)
{
    // A number of 0 marks a cell without a value: caption row 1, site column 6 and label column 0.
    // Otherwise the right side counts five sites per measure, so row 4, column 5 is 4 * 5 + 3 =
    // 23, and the left side adds 25, so row 3, column 9 is 25 + 10 + 2 = 37.
    struct Case {
        int row, col, number;
    } cases[] = {
        {.row = 2, .col = 1, .number = 1},
        {.row = 6, .col = 1, .number = 5},
        {.row = 2, .col = 2, .number = 6},
        {.row = 4, .col = 5, .number = 23},
        {.row = 2, .col = 7, .number = 26},
        {.row = 6, .col = 11, .number = 50},
        {.row = 3, .col = 9, .number = 37},
        {.row = 1, .col = 1, .number = 0},
        {.row = 2, .col = 6, .number = 0},
        {.row = 2, .col = 0, .number = 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmCarotidVer1::cellNumber(c.row, c.col), c.number) << c.row << "," << c.col;
}

// The impression stored in two parts comes back as one text, saved back whole; the number
// kept with the row is written back on a saved result and empty for a new one.
TEST_F(CarotidFrameTest, TheCarotidReportKeepsItsStoredNumberAndJoinsItsImpression)
{
    auto entry = open(QStringLiteral("frmCerebro"), false);
    // Saving the untouched form creates the row that the UPDATE then changes.
    ASSERT_TRUE(entry->Save_Heart());
    run("UPDATE Cardio..tbHrt_ExamCarotidDuplexScan SET CarotidNum = 'C-77', Impression = 'Mild ', Impression2 = 'plaque' "
        "WHERE RequestNum = 'R1'");
    auto reopened = open(QStringLiteral("frmCerebro"), true);
    EXPECT_EQ(reopened->findChild<QTextEdit*>(QStringLiteral("txtImpression"))->toPlainText(), "Mild plaque");
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamCarotidDuplexScan"));
    ASSERT_TRUE(reopened->Save_Heart());
    ASSERT_EQ(exam.calls.size(), 1);
    EXPECT_EQ(exam.calls.first()[3].toString(), "C-77");
    EXPECT_EQ(exam.calls.first()[25].toString(), "Mild plaque");
    // The two columns are read as one string, so the test holds wherever the save splits the text.
    EXPECT_EQ(text("SELECT Impression FROM Cardio..tbHrt_ExamCarotidDuplexScan WHERE RequestNum = 'R1'")
                  + text("SELECT COALESCE(Impression2, '') FROM Cardio..tbHrt_ExamCarotidDuplexScan WHERE RequestNum = 'R1'"),
              "Mild plaque");

    // The second request is opened while the first forms still exist, which would expose a stored
    // number kept in shared state.
    addRequest(QStringLiteral("R2"), QStringLiteral("EX1"), QStringLiteral("N2"));
    auto other = openRegistered<ResultForm>(QStringLiteral("frmCerebro"), false, QStringLiteral("R2"));
    ProcedureSpy second(QStringLiteral("Cardio..sp_HrtExamCarotidDuplexScan"));
    ASSERT_TRUE(other->Save_Heart());
    ASSERT_EQ(second.calls.size(), 1);
    EXPECT_EQ(second.calls.first()[3].toString(), "") << "nothing of the earlier request";
}

// The requesting physician's code is stored with the scan and named again on reopening; the
// exam date, which no control shows, goes back as it was read and never reaches a new result.
TEST_F(CarotidFrameTest, TheCarotidScanKeepsTheRequestingPhysicianAndItsExamDate)
{
    auto entry = open(QStringLiteral("frmCarotid"), false);
    entry->findChild<QLineEdit*>(QStringLiteral("txtRequestingID"))->setText(QStringLiteral("D1"));
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtCarotid"));
    ASSERT_TRUE(entry->Save_Heart());
    ASSERT_EQ(exam.calls.size(), 1);
    EXPECT_EQ(exam.calls.first()[3].toString(), "D1");
    EXPECT_EQ(exam.calls.first()[5].toString(), "");
    EXPECT_EQ(text("SELECT RequestDocID FROM Cardio..tbHrt_ExamCarotid WHERE RequestNum = 'R1'"), "D1");
    // Written straight into the row because no control on the form can set it.
    run("UPDATE Cardio..tbHrt_ExamCarotid SET DateExam = '01/02/2026' WHERE RequestNum = 'R1'");

    auto reopened = open(QStringLiteral("frmCarotid"), true);
    // The form shows the physician's name here, while the code D1 is what the table stores.
    EXPECT_EQ(reopened->findChild<QLineEdit*>(QStringLiteral("txtRequesting"))->text(), "DR. CRUZ,JUAN P");
    ProcedureSpy again(QStringLiteral("Cardio..sp_HrtCarotid"));
    ASSERT_TRUE(reopened->Save_Heart());
    ASSERT_EQ(again.calls.size(), 1);
    EXPECT_EQ(again.calls.first()[5].toString(), "01/02/2026");

    addRequest(QStringLiteral("R2"), QStringLiteral("EX1"), QStringLiteral("N2"));
    auto other = openRegistered<ResultForm>(QStringLiteral("frmCarotid"), false, QStringLiteral("R2"));
    ProcedureSpy fresh(QStringLiteral("Cardio..sp_HrtCarotid"));
    ASSERT_TRUE(other->Save_Heart());
    ASSERT_EQ(fresh.calls.size(), 1);
    EXPECT_EQ(fresh.calls.first()[5].toString(), "") << "nothing of the earlier request";
}

// Supervisor verification: refused on a result never saved, refused when the supervisor is
// not confirmed, accepted once on a saved result.
TEST_F(CarotidFrameTest, SupervisorVerificationIsAcceptedOnlyForASavedResult)
{
    addEncipheredUser(QStringLiteral("SUP1"), QStringLiteral("CODE1"), QStringLiteral("DOE"), QStringLiteral("JANE"), QStringLiteral("Q"));
    for (const char* name : {"frmCerebro", "frmTranscranial"}) {
        SCOPED_TRACE(name);
        // Both rounds use request R1, so the log row saved for the first form must go before the
        // second form can count as never saved.
        run("DELETE FROM Cardio..tbHrtLogBook");
        auto form = open(QString::fromLatin1(name), false);
        ASSERT_TRUE(form->cmdVerify);
        prompts.clear();
        form->cmdVerify->click();
        // The whole list is compared, so the refusal must be the one and only prompt.
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Result not verified: please save the result first.")});
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);

        ASSERT_TRUE(form->Save_Heart());
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        // Arranged before the click, because the validation dialog opens while the click is still
        // being handled.
        test::typeSupervisorAtNextValidation(QStringLiteral("WRONG"));
        form->cmdVerify->click();
        EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Result Successfully Verified!")));
        EXPECT_EQ(verifier(), "");

        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        test::typeSupervisorAtNextValidation(QStringLiteral("CODE1"));
        form->cmdVerify->click();
        EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Result Successfully Verified!")));
        // The log takes the supervisor's user ID, not the code that was typed.
        EXPECT_EQ(verifier(), "SUP1");
        EXPECT_FALSE(form->isVisible());
    }
}

} // namespace
