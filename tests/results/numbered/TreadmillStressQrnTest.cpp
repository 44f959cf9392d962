/*
 * Drives the treadmill stress form through its own widgets and checks what reaches the results
 * table, the logbook and the viewer. Each test opens the form on request R1 through the fixture,
 * fills the two grids and text boxes, triggers print or verify, then reads the database back with
 * SQL. Answers to dialogs and recorders have to be in place before the click that needs them. The
 * verifier global is the state that could leak between tests, so the fixture clears it on both
 * sides.
 */
#include "../framework/ResultTestSupport.h"
#include "PasswordAnswer.h"
#include "controls/ctlFlexGrid.h"
#include "platform/suite/SuiteTestSupport.h"
#include "results/numbered/NumberedForms.h"
#include "results/numbered/frmTREADMILLSTRESSTEST_QRN.h"
#include "shared/Globals.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using namespace cardio::results::numbered;
using cardio::test::ProcedureSpy;

namespace {

class TreadmillStressQrnTest : public test::ResultTest {
protected:
    // The base fixture is set up first. Form registration has to precede open(), which asks for
    // the form by its registered name.
    void SetUp() override
    {
        ResultTest::SetUp();
        registerNumberedForms();
        gblVerifiedBy.clear();
    }
    // One test leaves a foreign verifier in the global on purpose. Clearing it here keeps that
    // value from outliving the test, even when an assertion ends the body early.
    void TearDown() override
    {
        gblVerifiedBy.clear();
        ResultTest::TearDown();
    }

    // The request is fixed to R1, the same one stored() reads, so a form opened here and the row
    // checked later belong together. showRecord is false for a blank entry and true to reload what
    // was saved.
    std::unique_ptr<frmTREADMILLSTRESSTEST_QRN> open(bool showRecord)
    {
        return openRegistered<frmTREADMILLSTRESSTEST_QRN>(QStringLiteral("frmTREADMILLSTRESSTEST_QRN"), showRecord, QStringLiteral("R1"));
    }

    // Types into the grid's entry box and presses Enter.
    static void enter(ctlFlexGrid* grid, const QString& text)
    {
        // Selecting everything makes the typed text replace what the box already shows for that
        // cell; otherwise it would be added to it. Enter then commits the text and moves the grid
        // on, so successive calls fill successive cells.
        grid->entry()->selectAll();
        QTest::keyClicks(grid->entry(), text);
        QTest::keyClick(grid->entry(), Qt::Key_Return);
    }

    // Finds the box by object name at any depth below the form. The callers use the pointer
    // unchecked, so the name has to match an existing line edit.
    static QLineEdit* box(QWidget* form, const char* name) { return form->findChild<QLineEdit*>(QString::fromLatin1(name)); }

    // COALESCE turns NULL into an empty string, so an expected "" means either NULL or blank. The
    // column name is pasted into the SQL as it stands and must be a real column.
    QString stored(const QString& column)
    {
        return text(QStringLiteral("SELECT COALESCE(%1, '') FROM Cardio..tbhrtResults WHERE Requestnum = 'R1'").arg(column));
    }
};

// A distinct value for the n-th cell in Enter order, with an apostrophe and blanks kept.
QString cellValue(int n) { return QStringLiteral(" c%1'").arg(n); }

// Enter walks down each column and then to the top of the next; the cells are stored column by
// column in the same order, so the n-th cell typed is Result n: 32 stage cells, then 16
// recovery cells.
TEST_F(TreadmillStressQrnTest, CellsTypedInEnterOrderAreStoredAsTypedAndReopenedWithTheOtherValues)
{
    auto form = open(false);
    int n = 0;
    for (ctlFlexGrid* grid : {form->grdTreadmillStressTest, form->grdTreadmillStressTest1}) {
        // enter() types into whichever cell is current, so the numbering holds only if each grid
        // starts at its top left data cell.
        ASSERT_EQ(grid->Row(), 1);
        ASSERT_EQ(grid->Col(), 1);
        // Row 0 and column 0 hold captions, leaving four data columns: 8 rows give 32 cells in the
        // first grid, 4 rows give 16 in the second.
        const int cells = (grid->Rows() - 1) * 4;
        for (int k = 0; k < cells; ++k)
            enter(grid, cellValue(++n));
    }
    ASSERT_EQ(n, 48);
    QTest::keyClicks(form->drpProtocol->lineEdit(), QStringLiteral("Cornell's own"));
    QTest::keyClicks(form->findChild<QTextEdit*>(QStringLiteral("txtHistoryIndications")), QStringLiteral("chest pain on exertion"));
    QTest::keyClicks(box(form.get(), "txt85percent"), QStringLiteral("145"));
    QTest::keyClicks(box(form.get(), "txtBP"), QStringLiteral("120/80"));
    QTest::keyClicks(box(form.get(), "txtHeight"), QStringLiteral("170"));
    QTest::keyClicks(box(form.get(), "txtWeight"), QStringLiteral("150"));
    QTest::keyClicks(box(form.get(), "txtFileNum"), QStringLiteral(" F-9 "));
    // Printing is refused without a reader, so each test that expects a save fills this in first.
    form->txtReaderId->setText(QStringLiteral("D2"));

    // Has to exist before the print so that it catches the viewer the print opens.
    test::ViewerRecorder viewers;
    form->cmdPrint_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved."))) << prompts.texts().join('|').toStdString();
    for (int k = 1; k <= 48; ++k)
        EXPECT_EQ(stored(QStringLiteral("Result%1").arg(k)), cellValue(k)) << k;
    EXPECT_EQ(stored(QStringLiteral("Result49")), "") << "nothing beyond the last cell";
    EXPECT_EQ(stored(QStringLiteral("Protocol")), "Cornell's own");
    EXPECT_EQ(stored(QStringLiteral("ClinicalIndications")), "chest pain on exertion");
    EXPECT_EQ(stored(QStringLiteral("Remarks")), "145");
    EXPECT_EQ(stored(QStringLiteral("BP")), "120/80");
    EXPECT_EQ(stored(QStringLiteral("FileNum")), " F-9 ");
    // The file number goes to two columns: FileNum keeps the typed blanks, while Result197 holds
    // the trimmed text.
    EXPECT_EQ(stored(QStringLiteral("Result197")), "F-9");
    EXPECT_EQ(stored(QStringLiteral("Result200")), "") << "the form never writes the header's BP column";

    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "ECHOCARDIOGRAPHY");
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    // The closing apostrophe keeps the search exact: c1' is not found inside c10'.
    for (int k = 1; k <= 48; ++k)
        EXPECT_TRUE(shown.contains(cellValue(k).trimmed())) << k;
    for (const char* value : {"Cornell's own", "chest pain on exertion", "145", "120/80"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(value))) << value;

    // The first form is destroyed before the second opens, so the values below come from the saved
    // record and not from leftover widgets.
    form.reset();
    auto reopened = open(true);
    n = 0;
    // Columns are the outer loop and rows the inner one, repeating the Enter order. In the first
    // grid row 1 of column 2 is therefore value 9.
    for (ctlFlexGrid* grid : {reopened->grdTreadmillStressTest, reopened->grdTreadmillStressTest1})
        for (int c = 1; c <= 4; ++c)
            for (int r = 1; r < grid->Rows(); ++r)
                EXPECT_EQ(grid->TextMatrix(r, c), cellValue(++n)) << r << "," << c;
    EXPECT_EQ(reopened->drpProtocol->currentText(), "Cornell's own");
    EXPECT_EQ(reopened->findChild<QTextEdit*>(QStringLiteral("txtHistoryIndications"))->toPlainText(), "chest pain on exertion");
    EXPECT_EQ(box(reopened.get(), "txt85percent")->text(), "145");
    EXPECT_EQ(box(reopened.get(), "txtBP")->text(), "120/80");
    // Saved values reload into their boxes, so a later save does not blank them.
    EXPECT_EQ(box(reopened.get(), "txtHeight")->text(), "170");
    EXPECT_EQ(box(reopened.get(), "txtWeight")->text(), "150");
    EXPECT_EQ(box(reopened.get(), "txtFileNum")->text(), " F-9 ");
}

// One grid cell named by the captions in column 0 and row 0, with the number of the Result column
// it is stored in.
struct CellCase {
    const char* grid;
    const char* row;
    const char* column;
    int result;
};

// Cells named by their captions land in the columns the field map gives.
TEST_F(TreadmillStressQrnTest, CellsByTheirCaptionsLandInTheirColumns)
{
    // Captions must match to the character, including whether a colon ends them. The numbers
    // follow (column - 1) * rows + row, plus 32 for the second grid: SYMPTOMS in column 4 and row
    // 5 gives 3 * 8 + 5 = 29, and EKG in column 3 and row 3 gives 32 + 2 * 4 + 3 = 43.
    const QList<CellCase> cases{{.grid = "grdTreadmillStressTest", .row = "RESTING:", .column = "HR", .result = 1},
                                {.grid = "grdTreadmillStressTest", .row = "Stage 4 / minute 4", .column = "SYMPTOMS", .result = 29},
                                {.grid = "grdTreadmillStressTest", .row = "Stage 7 / minute 7:", .column = "BP", .result = 16},
                                {.grid = "grdTreadmillStressTest1", .row = "3 min.:", .column = "EKG", .result = 43},
                                {.grid = "grdTreadmillStressTest1", .row = "PEAK:", .column = "HR", .result = 33},
                                {.grid = "grdTreadmillStressTest1", .row = "5 min.:", .column = "SYMPTOMS", .result = 48}};
    auto form = open(false);
    form->txtReaderId->setText(QStringLiteral("D2"));
    for (const CellCase& c : cases) {
        auto* grid = form->findChild<ctlFlexGrid*>(QString::fromLatin1(c.grid));
        int row = 1, column = 1;
        while (row < grid->Rows() && grid->TextMatrix(row, 0) != QLatin1String(c.row))
            ++row;
        while (column < grid->Cols() && grid->TextMatrix(0, column) != QLatin1String(c.column))
            ++column;
        // A caption that is not found leaves the index equal to the count, so this stops the test
        // before a cell outside the grid is used.
        ASSERT_LT(row, grid->Rows()) << c.row;
        ASSERT_LT(column, grid->Cols()) << c.column;
        // The previous Enter moved the current cell, so the position is set anew for every case.
        grid->setRow(row);
        grid->setCol(column);
        // The text names its own cell, so a value stored in the wrong column shows where it came
        // from.
        enter(grid, QStringLiteral("%1/%2").arg(QLatin1String(c.row), QLatin1String(c.column)));
    }
    test::ViewerRecorder viewers;
    form->cmdPrint_Click();
    for (const CellCase& c : cases)
        EXPECT_EQ(stored(QStringLiteral("Result%1").arg(c.result)), QStringLiteral("%1/%2").arg(QLatin1String(c.row), QLatin1String(c.column)));
}

// Covers a plain step down, the jump from the bottom of a column to the top of the next in both
// grids, and the last column, where the bottom cell (4, 4) leads back to (1, 4).
TEST_F(TreadmillStressQrnTest, EnterWalksDownAColumnToTheTopOfTheNextAndStaysInTheLast)
{
    auto form = open(false);
    struct Walk {
        ctlFlexGrid* grid;
        int row, column, nextRow, nextColumn;
    };
    for (const Walk& w : {Walk{.grid = form->grdTreadmillStressTest, .row = 1, .column = 1, .nextRow = 2, .nextColumn = 1},
                          Walk{.grid = form->grdTreadmillStressTest, .row = 8, .column = 2, .nextRow = 1, .nextColumn = 3},
                          Walk{.grid = form->grdTreadmillStressTest1, .row = 4, .column = 4, .nextRow = 1, .nextColumn = 4},
                          Walk{.grid = form->grdTreadmillStressTest1, .row = 4, .column = 1, .nextRow = 1, .nextColumn = 2}}) {
        w.grid->setRow(w.row);
        w.grid->setCol(w.column);
        // The target cell is filled before Enter, so the last check can tell that the entry box
        // was reloaded and does not still show the typed text.
        w.grid->setTextMatrix(w.nextRow, w.nextColumn, QStringLiteral("next"));
        enter(w.grid, QStringLiteral("typed"));
        EXPECT_EQ(w.grid->TextMatrix(w.row, w.column), "typed");
        EXPECT_EQ(w.grid->Row(), w.nextRow);
        EXPECT_EQ(w.grid->Col(), w.nextColumn);
        EXPECT_EQ(w.grid->entry()->text(), "next") << "the box shows the new cell's text";
    }
}

// Text typed into a cell and left with a click on Print / Save is kept, not lost.
TEST_F(TreadmillStressQrnTest, TextTypedIntoACellWithoutEnterIsSaved)
{
    auto form = open(false);
    form->txtReaderId->setText(QStringLiteral("D2"));
    QTest::keyClicks(form->grdTreadmillStressTest->entry(), QStringLiteral("72"));
    test::ViewerRecorder viewers;
    // A real mouse click is sent instead of calling the handler, because the pending text has to
    // survive the way a user leaves the cell.
    QTest::mouseClick(form->cmdPrint, Qt::LeftButton);
    EXPECT_EQ(stored(QStringLiteral("Result1")), "72");
}

TEST_F(TreadmillStressQrnTest, PrintSaveNeedsAReaderAndTheResultLogNeverTakesAnotherFormsVerifier)
{
    auto form = open(false);
    // Survives the refused print below and is stored by the second one, which shows that a refusal
    // does not clear the grid.
    form->grdTreadmillStressTest->setTextMatrix(1, 1, QStringLiteral("88"));
    test::cancelNextList();
    test::ViewerRecorder viewers;
    form->cmdPrint_Click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Please fill up the entry for the Cardiologist.")});
    // A refused print must leave no trace: neither a result row nor a logbook entry, and no
    // viewer.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_TRUE(viewers.shown().isEmpty());

    gblVerifiedBy = QStringLiteral("OTHER");   // left by another form's verification
    form->txtReaderId->setText(QStringLiteral("D2"));
    // Created after the refused attempt, so the single call counted is the one made by the second
    // print.
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook2"));
    form->cmdPrint_Click();
    ASSERT_EQ(log.calls.size(), 1);
    // Checked before indexing, since the last argument read is number 15 counting from zero.
    ASSERT_EQ(log.calls[0].size(), 16);
    EXPECT_EQ(log.calls[0][11].toString(), "D2");
    EXPECT_EQ(log.calls[0][14].toString(), "") << "the technologist's place stays empty";
    EXPECT_EQ(log.calls[0][15].toString(), "") << "only a verification of this form passes a verifier";
    EXPECT_EQ(stored(QStringLiteral("Result1")), "88");
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
    EXPECT_FALSE(form->cmdSave->isVisible()) << "no Save/Preview";
}

// Three attempts in order: a cancelled password, a confirmed one, and a repeat on a result that is
// already verified.
TEST_F(TreadmillStressQrnTest, VerifyRecordsTheVerifierOnceAndStampsTheRow)
{
    // These are the credentials answerPassword(true) types, so the user must exist before the
    // confirmed attempt.
    addEncipheredUser(QStringLiteral("SUP1"), QStringLiteral("CODE1"), QStringLiteral("DOE"), QStringLiteral("JANE"));
    auto form = open(false);
    form->txtReaderId->setText(QStringLiteral("D2"));
    // The answer is queued before the click because it runs when the password dialog appears.
    test::answerPassword(false);
    form->cmdVerify_Click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("You are not allowed to verify result.")});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults"), 0);

    test::answerPassword(true);
    form->cmdVerify_Click();
    EXPECT_EQ(text("SELECT COALESCE(VerifiedBy, '') FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "SUP1");
    // Verifying also saves: the first attempt left no row, and now there is exactly one, with its
    // result date filled.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults WHERE Requestnum = 'R1' AND resultdate IS NOT NULL"), 1);
    // Drops the earlier messages so the exact comparison sees only the repeat. No password answer
    // is queued for it, as the form is expected to give this message alone.
    prompts.clear();
    form->cmdVerify_Click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Result is already verified..")});
}

} // namespace
