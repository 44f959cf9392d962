// The grid forms of the family: Enter walks, one guarded transaction per save, and each
// form's own quirks.
#include "ArterialTestSupport.h"
#include "../../support/FailingProcedure.h"
#include "platform/suite/SuiteTestSupport.h"
#include "platform/suite/clsCurrentUser.h"
#include "results/arterial/AnklePanel.h"
#include "results/arterial/frmAnkle_Ver2.h"
#include "results/arterial/frmArterialLower.h"

#include <QDateTimeEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace cardio;
using namespace cardio::results;
using namespace cardio::test;

namespace {

// Enter in a grid's entry box, from one cell to the next.
struct CellWalk {
    // The name passed to open() and the object name looked up on that form. The same grid name can
    // occur on several forms with different sizes: flxNormal ends at row 11 on frmArterialLower
    // and at row 6 on frmAnkle_Brachial.
    QString form, grid;
    // Index of the SSTab1 page that holds the grid, counted from 0.
    int page;
    // The cell typed into, then the cell expected after Enter. Row 0 and column 0 hold captions,
    // so the first cell of a walk is (1,1).
    int row, column, toRow, toColumn;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CellWalk. It prints the starting cell, which is enough to tell the cases of one grid apart.
void PrintTo(const CellWalk& w, std::ostream* out)
{
    *out << w.form.toStdString() << " " << w.grid.toStdString() << " (" << w.row << "," << w.column << ")";
}

class CellWalkTest : public ArterialTest, public ::testing::WithParamInterface<CellWalk> {};

// Types into one cell of a newly opened form, checks the text before Enter and the selected cell
// after it. Every form in the list below needs a tab widget named SSTab1, even one whose grid is
// on page 0, because the result of findChild is used without a null check.
TEST_P(CellWalkTest, EnterWritesTheCellAndMovesToTheNextOfTheWalk)
{
    const CellWalk& walk = GetParam();
    auto form = open(walk.form, false);
    // The page is turned first because widgets on a page that is not current are hidden, and the
    // visibility check at the end would then fail.
    form->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(walk.page);
    ctlFlexGrid* cells = grid(form.get(), walk.grid);
    // Stops this case on a wrong grid name, before the pointer is used.
    ASSERT_TRUE(cells);
    // Row and column together select the cell that the entry box writes to, so both are set before
    // any key is sent.
    cells->setRow(walk.row);
    cells->setCol(walk.column);
    QTest::keyClicks(cells->entry(), QStringLiteral("1.5"));
    // Checked before Enter is pressed, so it proves that typing itself fills the cell and that
    // Enter is not what commits the text.
    EXPECT_EQ(cells->TextMatrix(walk.row, walk.column), "1.5") << "typed keys are in the cell at once";
    QTest::keyClick(cells->entry(), Qt::Key_Return);
    EXPECT_EQ(cells->Row(), walk.toRow);
    EXPECT_EQ(cells->Col(), walk.toColumn);
    // The entry box has to stay open on the new cell so that the user can go on typing without
    // another click.
    EXPECT_TRUE(cells->entry()->isVisible());
}

// Enter goes down a column, then to the top of the next: on flxNormal of frmArterialLower (3,4)
// leads to (4,4) and (11,2) to (1,3). The last cell usually returns to the first, so (11,5) leads
// to (1,1). grdRight and grdLeft differ: their last cell (5,2) leads to (1,2), the top of the same
// column. A change to a grid's row or column count moves these turning points.
INSTANTIATE_TEST_SUITE_P(Grids, CellWalkTest,
                         ::testing::Values(
                             CellWalk{.form = "frmArterialLower", .grid = "flxNormal", .page = 2, .row = 3, .column = 4,
                                      .toRow = 4, .toColumn = 4},
                             CellWalk{.form = "frmArterialLower", .grid = "flxNormal", .page = 2, .row = 11, .column = 2,
                                      .toRow = 1, .toColumn = 3},
                             CellWalk{.form = "frmArterialLower", .grid = "flxNormal", .page = 2, .row = 11, .column = 5,
                                      .toRow = 1, .toColumn = 1},
                             CellWalk{.form = "frmArterialLower", .grid = "flxArterial", .page = 3, .row = 11, .column = 5,
                                      .toRow = 1, .toColumn = 1},
                             CellWalk{.form = "frmArterialLower", .grid = "flxMode", .page = 0, .row = 4, .column = 1, .toRow = 5,
                                      .toColumn = 1},
                             CellWalk{.form = "frmArterialLower", .grid = "flxMode", .page = 0, .row = 7, .column = 1, .toRow = 1,
                                      .toColumn = 2},
                             CellWalk{.form = "frmArterialLower", .grid = "flxMode", .page = 0, .row = 7, .column = 2, .toRow = 1,
                                      .toColumn = 1},
                             CellWalk{.form = "frmNonInvasiveVascular_VOKT", .grid = "grdRight", .page = 0, .row = 2, .column = 1,
                                      .toRow = 3, .toColumn = 1},
                             CellWalk{.form = "frmNonInvasiveVascular_VOKT", .grid = "grdRight", .page = 0, .row = 5, .column = 1,
                                      .toRow = 1, .toColumn = 2},
                             CellWalk{.form = "frmNonInvasiveVascular_VOKT", .grid = "grdRight", .page = 0, .row = 5, .column = 2,
                                      .toRow = 1, .toColumn = 2},
                             CellWalk{.form = "frmNonInvasiveVascular_VOKT", .grid = "grdLeft", .page = 0, .row = 5, .column = 2,
                                      .toRow = 1, .toColumn = 2},
                             CellWalk{.form = "frmABI", .grid = "flxMode", .page = 0, .row = 7, .column = 1, .toRow = 1,
                                      .toColumn = 2},
                             CellWalk{.form = "frmABI", .grid = "flxMode", .page = 0, .row = 7, .column = 2, .toRow = 1,
                                      .toColumn = 1},
                             CellWalk{.form = "frmABI", .grid = "flxMode", .page = 0, .row = 3, .column = 2, .toRow = 4,
                                      .toColumn = 2},
                             CellWalk{.form = "frmAnkle_Brachial", .grid = "flxNormal", .page = 0, .row = 6, .column = 1,
                                      .toRow = 1, .toColumn = 2},
                             CellWalk{.form = "frmAnkle_Brachial", .grid = "flxNormal", .page = 0, .row = 6, .column = 2,
                                      .toRow = 1, .toColumn = 1},
                             CellWalk{.form = "frmAnkle_Brachial", .grid = "flxNormal", .page = 0, .row = 2, .column = 1,
                                      .toRow = 3, .toColumn = 1},
                             CellWalk{.form = "frmArterialLower_Ver2", .grid = "gdDetails", .page = 1, .row = 25, .column = 1,
                                      .toRow = 1, .toColumn = 2}));

// A statement of a save that fails: nothing of the save is written, the form stays open, and
// the next save goes through.
struct FailingSave {
    // The form to save, and the stored procedure that is made to fail during its first save.
    QString form, procedure;
    // The result tables this form writes, besides Cardio..tbHrtLogBook, which the test adds for
    // every form.
    QStringList tables;
};
void PrintTo(const FailingSave& f, std::ostream* out) { *out << f.form.toStdString() << " " << f.procedure.toStdString(); }

class FailingSaveTest : public ArterialTest, public ::testing::WithParamInterface<FailingSave> {};

// Saves twice from the same open form, first with one procedure failing and then without. The
// first try must leave no trace in the database, and the second must succeed with no data entered
// again.
TEST_P(FailingSaveTest, AFailingStatementLeavesNothingWrittenAndTheFormOpen)
{
    const FailingSave& f = GetParam();
    auto form = open(f.form, false);
    // All forms get the same reader here, although frmArterialLower can also be saved without one,
    // as a later test shows.
    form->txtReaderId->setText(QStringLiteral("D2"));
    {
        // The failure lasts as long as this object, so the inner block ends it before the second
        // save. Without the block the retry would still run with the object alive.
        FailingProcedure failing(f.procedure, 1);
        form->cmdSave_Click();
    }
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_TRUE(form->isVisible());
    // The counts cover whole tables with no filter, so the fixture has to start with these tables
    // empty.
    for (const QString& table : QStringList{"Cardio..tbHrtLogBook"} + f.tables)
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 0) << table.toStdString();
    // The request's row exists before the save, so a row count would prove nothing here. Its
    // status has to be unchanged instead, and the nurse log book must hold no row marked W.
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 0);
    form->cmdSave_Click();
    // Exactly one row per table shows two things at once: the failed try left nothing behind, and
    // the retry did not write twice.
    for (const QString& table : QStringList{"Cardio..tbHrtLogBook"} + f.tables)
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 1) << "the next save writes " << table.toStdString();
}

// Forms appear more than once where different procedures take part in one save. frmArterialLower
// writes two result tables, and a failure in any of its three listed procedures has to leave both
// empty, not just the table nearest to the failing call.
INSTANTIATE_TEST_SUITE_P(
    Saves, FailingSaveTest,
    ::testing::Values(FailingSave{"frmArterialLower", "Cardio..sp_HrtABI", {"Cardio..tbHrt_ArterialLower", "Cardio..tbHrt_ABI"}},
                      FailingSave{"frmArterialLower", "Cardio..sp_HrtArterialLowerExam", {"Cardio..tbHrt_ArterialLower", "Cardio..tbHrt_ABI"}},
                      FailingSave{"frmArterialLower", "Cardio..sp_checknurselogbook", {"Cardio..tbHrt_ArterialLower", "Cardio..tbHrt_ABI"}},
                      FailingSave{"frmNonInvasiveVascular_VOKT", "Cardio..sp_HrtExamNonInvasive_VOKT",
                                  {"Cardio..tbHrt_NonInvasiveVascular_VOKT"}},
                      FailingSave{"frmNonInvasiveVascular_VOKT", "Cardio..sp_checknurselogbook", {"Cardio..tbHrt_NonInvasiveVascular_VOKT"}},
                      FailingSave{"frmArterialLower_Ver2", "Cardio..sp_HrtExamArterialLower", {"Cardio..tbHrt_ExamArterialLower"}},
                      FailingSave{"frmABI", "Cardio..sp_HrtABI", {"Cardio..tbHrt_ABI"}},
                      FailingSave{"frmAnkle_Ver2", "Cardio..sp_HrtExamAnkle", {"Cardio..tbHrt_ExamAnkle"}},
                      FailingSave{"frmAnkle", "Cardio..sp_HrtAnkle", {"Cardio..tbHrt_Ankle"}},
                      FailingSave{"frmAnkle_Brachial", "Cardio..spHrtExamAnkleBrachial", {"Cardio..tbHrt_AnkleBrachial"}},
                      FailingSave{"frmABI", "Cardio..sp_checknursecommunicationfile", {"Cardio..tbHrt_ABI"}}));

// Adds nothing to ArterialTest; it gives the unparameterised tests a suite name of their own.
class GridFormsTest : public ArterialTest {};

// The verifier that another form left behind never reaches this form's result log.
TEST_F(GridFormsTest, TheDuplexAndAnkleBrachialFormSavesWithoutAVerifierOrAReader)
{
    auto form = open(QStringLiteral("frmArterialLower"), false);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "CARDIAC SCREENING") << "a new result is captioned with its exam";
    // The spy has to exist before the save, since it is the record of the calls made from here on.
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdSave_Click();
    ASSERT_EQ(log.calls.size(), 1);
    // Arguments are counted from 0, so index 14 below is the last of the 15. frmAnkle_Ver2 sends
    // its verifier at index 15 of the same procedure, so a position checked for one form cannot be
    // assumed for another.
    EXPECT_EQ(log.calls.first().size(), 15);
    EXPECT_EQ(log.calls.first()[11].toString(), "") << "no reader is asked for";
    EXPECT_EQ(log.calls.first()[14].toString(), "");
    // A form closes itself after a successful save, whereas a failed save leaves it open.
    EXPECT_FALSE(form->isVisible());
}

// A saved result shows the user who saved it with that user's own name: a user without an
// account shows no name rather than the name of the user now logged in.
TEST_F(GridFormsTest, TheDuplexAndAnkleBrachialFormShowsTheSavingUser)
{
    // The stored name "REYES " ends in a blank, yet the box is expected to read "REYES, ANA ". The
    // blank before the comma is dropped and one remains at the end, so the comparison depends on
    // exact spacing.
    addEncipheredUser(QStringLiteral("TECH2"), QStringLiteral("PW"), QStringLiteral("REYES "), QStringLiteral("ANA"), QString());
    struct Case {
        QString savedBy, nameBox;
    };
    for (const Case& c : {Case{"TECH2", "REYES, ANA "}, Case{"NOACCOUNT", ""}}) {
        // Each pass inserts a row for the same request R1, so the row of the previous pass has to
        // go first. Otherwise two saved results would compete for one request.
        run("DELETE FROM Cardio..tbHrtLogBook");
        run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, ItemID, UserID, DoctorID, CardioId, FormType, ResultDate) "
            "VALUES ('R1', 'H1', 'EX1', ?, 'D1', 'D2', 'J', ?)",
            {c.savedBy, QDateTime(daysAgo(5), QTime(0, 0))});
        auto form = openRegistered<frmArterialLower>(QStringLiteral("frmArterialLower"), true, QStringLiteral("R1"));
        ASSERT_TRUE(form);
        EXPECT_EQ(form->txtUserID()->text(), c.savedBy);
        EXPECT_EQ(form->txtUserName()->text(), c.nameBox) << c.savedBy.toStdString();
        // A date five days back can only come from the saved row, not from a default of today.
        EXPECT_EQ(form->txtResultDate->date(), daysAgo(5));
        // The row holds only the code D2, so the name shown has to be looked up from it.
        EXPECT_EQ(form->txtReader->text(), "DR. ANA LIM");
        // The title depends on how the form was opened: a new result has the exam's name, as in
        // the test above, and a saved one has this fixed caption.
        EXPECT_EQ(form->windowTitle(), "ADS + ABI Lower");
    }
}

TEST_F(GridFormsTest, TheDuplexAndAnkleBrachialFormShowsBothStudiesPagesInOrder)
{
    auto form = open(QStringLiteral("frmArterialLower"), false);
    auto* pages = form->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_EQ(pages->count(), 5);
    // The two lists run in parallel by page index: the caption of page i, and a widget that has to
    // be found somewhere on that page. Captions repeat, so the widgets are what prove the order.
    const QStringList captions{"ABI", "ABI", "ADS", "ADS", "ADS"};
    const QStringList holds{"flxMode", "txtRemarks", "flxNormal", "flxArterial", "rtfRemarks"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pages->tabText(i), captions[i]);
        EXPECT_TRUE(pages->widget(i)->findChild<QWidget*>(holds[i])) << holds[i].toStdString() << " on page " << i;
    }
    EXPECT_TRUE(pages->widget(1)->findChild<QPushButton*>(QStringLiteral("cmdInter")));
    ctlFlexGrid* abi = grid(form.get(), "flxMode");
    EXPECT_EQ(abi->TextMatrix(0, 1), "RIGHT");
    EXPECT_EQ(abi->TextMatrix(5, 0), "ANKLE BRACHIAL INDEX");
    // Row 4 has no caption but is still an entry row: one of the walks above starts in its cell
    // (4,1).
    EXPECT_EQ(abi->TextMatrix(4, 0), "");
    EXPECT_EQ(grid(form.get(), "flxArterial")->TextMatrix(0, 0), "Left Leg");
    // The blank at the end of "POP " belongs to the caption, and the comparison fails without it.
    EXPECT_EQ(grid(form.get(), "flxNormal")->TextMatrix(7, 0), "POP ");
}

TEST_F(GridFormsTest, TheInterpretationCodedButtonAppendsToTheAnkleBrachialInterpretation)
{
    run("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('N1', 'OPEN', 'NORMAL ABI')");
    auto form = open(QStringLiteral("frmArterialLower"), false);
    auto* interpretation = form->findChild<QTextEdit*>(QStringLiteral("txtInterpretation"));
    interpretation->setPlainText(QStringLiteral("Right: "));
    // The choice is prepared before the click, because the click runs the whole pick and the text
    // is checked as soon as it returns. The filter matches the Description, OPEN, while the text
    // added to the box is the Interpretation, NORMAL ABI.
    pickWithFilter(QStringLiteral("OPEN"));
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdInter")), Qt::LeftButton);
    // The picked text is joined directly to what was there, with no line break or blank added. The
    // blank seen here was already at the end of "Right: ".
    EXPECT_EQ(interpretation->toPlainText(), "Right: NORMAL ABI");
    // The conclusion box must stay empty, which shows that this button writes to the
    // interpretation alone.
    EXPECT_EQ(form->findChild<QTextEdit*>(QStringLiteral("rtfConclusion"))->toPlainText(), "");
}

// The civil status by the patient's code; a patient without one is single.
TEST_F(GridFormsTest, TheAnkleBrachialFormShowsTheCivilStatusOfThePatientsCode)
{
    struct Case {
        QVariant code;
        QString shown;
    };
    // The empty QVariant stores NULL, which differs from code 0: NULL shows Single and 0 shows
    // Child. Code that turned NULL into 0 would fail the first case.
    for (const Case& c : {Case{QVariant(), "Single"}, Case{2, "Married"}, Case{0, "Child"}, Case{5, "Divorced"}}) {
        // The patient is changed before the form opens, and every pass opens a new form, so no
        // value is carried over from the previous case.
        run("UPDATE Patient_Data..tbMaster SET CivilStatus = ? WHERE HospNum = 'H1'", {c.code});
        auto form = open(QStringLiteral("frmABI"), false);
        EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("txtCS"))->text(), c.shown) << c.code.toString().toStdString();
    }
}

// A reopened result takes its date from its ankle-brachial row; without one the grid is empty
// and the saved result's own date stays.
TEST_F(GridFormsTest, TheAnkleBrachialFormReopensWithItsRowsDate)
{
    // Only the result log has a row at this point, so the first form opened below has no
    // measurements to load.
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, ItemID, UserID, DoctorID, CardioId, FormType, ResultDate) "
        "VALUES ('R1', 'H1', 'EX1', 'U1', 'D1', 'D2', 'F', ?)",
        {QDateTime(daysAgo(5), QTime(0, 0))});
    auto without = open(QStringLiteral("frmABI"), true);
    EXPECT_EQ(without->txtResultDate->date(), daysAgo(5));
    EXPECT_EQ(grid(without.get(), "flxMode")->TextMatrix(1, 1), "");
    EXPECT_EQ(without->txtReader->text(), "DR. ANA LIM");
    // The new row is dated four days back and the log five, so the date shown tells which of the
    // two was used.
    run("INSERT INTO Cardio..tbHrt_ABI (RequestNum, ResultDate, LeftDorsalisPedisIndex) VALUES ('R1', ?, '0.9')",
        {QDateTime(daysAgo(4), QTime(0, 0))});
    auto with = open(QStringLiteral("frmABI"), true);
    EXPECT_EQ(with->txtResultDate->date(), daysAgo(4));
    // LeftDorsalisPedisIndex belongs in row 7, column 2, the last cell of this grid's walk.
    EXPECT_EQ(grid(with.get(), "flxMode")->TextMatrix(7, 2), "0.9");
}

// The saved row's names of the physician and the reader replace those of the result log.
TEST_F(GridFormsTest, TheArmArteryFormShowsTheNamesKeptWithItsRow)
{
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, ItemID, UserID, DoctorID, CardioId, FormType, ResultDate) "
        "VALUES ('R1', 'H1', 'EX1', 'U1', 'D1', 'D2', 'Z', ?)",
        {QDateTime(daysAgo(5), QTime(0, 0))});
    // The names here differ from those behind the codes D1 and D2, so the boxes reveal their
    // source.
    run("INSERT INTO Cardio..tbHrt_NonInvasiveVascular_VOKT (RequestNum, ResultDate, Doctor, Reader, Cell20) VALUES ('R1', ?, 'DR. OLD', 'DR. READ', 'u20')",
        {QDateTime(daysAgo(4), QTime(0, 0))});
    auto form = open(QStringLiteral("frmNonInvasiveVascular_VOKT"), true);
    EXPECT_EQ(form->txtDoctor->text(), "DR. OLD");
    EXPECT_EQ(form->txtReader->text(), "DR. READ");
    // The reader's code still comes from the result log, so after loading, the code and the name
    // shown beside it have different sources.
    EXPECT_EQ(form->txtReaderId->text(), "D2");
    EXPECT_EQ(form->txtResultDate->date(), daysAgo(4));
    // The two grids have five rows and two columns each, 20 cells together, and Cell20 is the last
    // cell of grdLeft.
    EXPECT_EQ(grid(form.get(), "grdLeft")->TextMatrix(5, 2), "u20");
}

TEST_F(GridFormsTest, TheArmArteryMemosTakeFiveHundredCharactersAtMost)
{
    auto form = open(QStringLiteral("frmNonInvasiveVascular_VOKT"), false);
    // One character short of the limit, so of the three keys typed below only "b" fits, as the
    // 500th character, and "c" and "d" are dropped.
    const QString full(499, QLatin1Char('a'));
    for (const char* name : {"txtInterpretation", "txtComments"}) {
        auto* memo = form->findChild<QTextEdit*>(QString::fromLatin1(name));
        // Typing at the start matters as well: the result has to be "b" followed by all 499
        // characters. A limit that cut the text to length after each key would push out characters
        // at the end instead.
        for (bool atEnd : {true, false}) {
            memo->setPlainText(full);
            memo->moveCursor(atEnd ? QTextCursor::End : QTextCursor::Start);
            QTest::keyClicks(memo, QStringLiteral("bcd"));
            EXPECT_EQ(memo->toPlainText(), atEnd ? full + "b" : "b" + full) << name;
        }
    }
}

TEST_F(GridFormsTest, TheArmArteryCloseAsksAndNoKeepsTheFormOpen)
{
    auto form = open(QStringLiteral("frmNonInvasiveVascular_VOKT"), false);
    // The answer has to be set before the click, since the question is asked and answered while
    // the click is being handled.
    prompts.answer(ui::Answer::No);
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Changes will be ignored! Do you wish to exit?")));
    EXPECT_TRUE(form->isVisible());
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
}

// Verify/Save records the current user as the verifier of this save alone; a later save of the
// same result sends none.
TEST_F(GridFormsTest, TheAnkleFormsVerifySaveRecordsTheVerifierOfThatSaveOnly)
{
    // One spy covers both forms, so calls[0] is the verifying save and calls[1] the plain save of
    // the reopened result.
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    auto entry = open(QStringLiteral("frmAnkle_Ver2"), false);
    ASSERT_TRUE(entry && entry->cmdVerify);
    EXPECT_EQ(entry->cmdVerify->text(), "Verify/Save");
    // This button does the whole save and closes the form; no separate click on cmdSave is needed.
    QTest::mouseClick(entry->cmdVerify, Qt::LeftButton);
    EXPECT_FALSE(entry->isVisible());
    auto reopened = open(QStringLiteral("frmAnkle_Ver2"), true);
    QTest::mouseClick(reopened->cmdSave, Qt::LeftButton);
    ASSERT_EQ(log.calls.size(), 2);
    EXPECT_EQ(log.calls[0][15].toString(), gblCurrentUser->EmployeeCode());
    // The verifier belongs to a single save. It is neither read back from the saved result nor
    // kept between forms.
    EXPECT_EQ(log.calls[1][15].toString(), "");
    EXPECT_EQ(log.calls[1][0].toString(), "1");
    // Two saves leave one row, so the second one updated the result instead of adding another.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamAnkle WHERE RequestNum = 'R1'"), 1);
}

TEST_F(GridFormsTest, TheAnkleFormsPanelKeepsItsValuesAndShowsTheLegendExceptAtOneSite)
{
    struct Case {
        QString site;
        bool legend;
    };
    // The site is compared with regard to case: JBZ hides the legend, while jbz is treated like
    // any other site and shows it.
    for (const Case& c : {Case{.site = "DEMO", .legend = true}, Case{.site = "JBZ", .legend = false},
                          Case{.site = "jbz", .legend = true}}) {
        // This is a global shared by all forms, so it is set before the form of each case is
        // opened.
        gblClientName = c.site;
        auto form = openRegistered<frmAnkle_Ver2>(QStringLiteral("frmAnkle_Ver2"), false, QStringLiteral("R1"));
        ASSERT_TRUE(form);
        EXPECT_FALSE(form->picEval->isVisible());
        QTest::mouseClick(form->cmdEvaluation1, Qt::LeftButton);
        EXPECT_TRUE(form->picEval->isVisible());
        // The button stays disabled while the panel is open and is enabled again when the panel
        // closes, by whichever button that happens.
        EXPECT_FALSE(form->cmdEvaluation1->isEnabled());
        EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("Frame4"))->isVisible(), c.legend) << c.site.toStdString();
        // The image is shown at every site; only Frame4 depends on the site's name.
        EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("Image1"))->isVisible());
        form->findChild<QLineEdit*>(QStringLiteral("txtRightABI"))->setText(QStringLiteral("0.92"));
        // Both ways of closing are covered: cmdOK for DEMO and jbz, cmdHide for JBZ. Neither may
        // discard what was typed, which the reopened panel shows below.
        QTest::mouseClick(c.legend ? form->picEval->cmdOK : form->picEval->cmdHide, Qt::LeftButton);
        EXPECT_FALSE(form->picEval->isVisible());
        EXPECT_TRUE(form->cmdEvaluation1->isEnabled());
        QTest::mouseClick(form->cmdEvaluation1, Qt::LeftButton);
        EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("txtRightABI"))->text(), "0.92");
    }
}

// Only exactly "X" ticks a box; a box shown clear is saved empty.
TEST_F(GridFormsTest, TheAnkleFormTicksOnlyAnExactX)
{
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, ItemID, UserID, DoctorID, CardioId, FormType, ResultDate) "
        "VALUES ('R1', 'H1', 'EX1', 'U1', 'D1', 'D2', 'B', ?)",
        {QDateTime(daysAgo(5), QTime(0, 0))});
    // Columns count from 1 and boxes from 0, so Indication1 is chkIndications(0) and Symptom8 is
    // chkSymptoms(7).
    run("INSERT INTO Cardio..tbHrt_ExamAnkle (RequestNum, ResultDate, Indication1, Indication2, Symptom8) VALUES ('R1', ?, 'X', 'x', 'X')",
        {QDateTime(daysAgo(4), QTime(0, 0))});
    auto form = open(QStringLiteral("frmAnkle_Ver2"), true);
    EXPECT_TRUE(form->findChild<QCheckBox*>(QStringLiteral("chkIndications(0)"))->isChecked());
    EXPECT_FALSE(form->findChild<QCheckBox*>(QStringLiteral("chkIndications(1)"))->isChecked());
    EXPECT_TRUE(form->findChild<QCheckBox*>(QStringLiteral("chkSymptoms(7)"))->isChecked());
    EXPECT_EQ(form->txtResultDate->date(), daysAgo(4));
    // Nothing is changed between opening and saving, so the values read back come from the boxes
    // alone. The lower-case x loaded into Indication2 is therefore replaced by an empty text, and
    // the X of Indication1 survives.
    form->cmdSave_Click();
    EXPECT_EQ(text("SELECT Indication2 FROM Cardio..tbHrt_ExamAnkle WHERE RequestNum = 'R1'"), "");
    EXPECT_EQ(text("SELECT Indication1 FROM Cardio..tbHrt_ExamAnkle WHERE RequestNum = 'R1'"), "X");
}

// The first ankle-brachial form says whether its row exists: "0" on the first save, "1" after.
TEST_F(GridFormsTest, TheFirstAnkleFormSendsWhetherItsRowExists)
{
    ProcedureSpy ankle(QStringLiteral("Cardio..sp_HrtAnkle"));
    // The pointer returned by open() is a temporary that lasts to the end of the statement, so the
    // second form is opened only after the first save is complete and its row is there to be
    // found.
    open(QStringLiteral("frmAnkle"), false)->cmdSave_Click();
    open(QStringLiteral("frmAnkle"), true)->cmdSave_Click();
    ASSERT_EQ(ankle.calls.size(), 2);
    EXPECT_EQ(ankle.calls[0][0].toString(), "0");
    EXPECT_EQ(ankle.calls[1][0].toString(), "1");
    // Two calls but one row: with "1" the procedure has to update the row that the first call
    // added.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_Ankle"), 1);
}

} // namespace
