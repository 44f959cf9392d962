/*
 * Tests the 16-column upper limb form from entry to print: grid captions, the 106 arguments of a
 * save, the reload, a second save, and a save whose exam procedure fails. The fixture opens the
 * form through the registry for request R1, and the tests reach most controls by object name. One
 * numbering links entry, save and reload: the text typed into a grid cell holds the number of the
 * argument expected to carry it, so a misplaced value shows where it came from. Saving goes either
 * through cmdSave, which reports success and closes the form, or straight through Save_Heart.
 */
#include "../framework/ResultTestSupport.h"
#include "controls/ctlGridEntry.h"
#include "results/venous/UpperLimbForms.h"
#include "results/venous/VenousForms.h"
#include "support/FailingProcedure.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

class SiteUpperLimbTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        // open looks the form up by its registered name, so the registration has to precede any
        // call to it.
        venous::registerVenousForms();
    }
    std::unique_ptr<frmVenousDuplexScanUpper_VOKT> open(bool showRecord)
    {
        return openRegistered<frmVenousDuplexScanUpper_VOKT>(QStringLiteral("frmVenousDuplexScanUpper_VOKT"), showRecord,
                                                              QStringLiteral("R1"));
    }
    // findChild searches the whole widget tree by object name and gives null when nothing matches.
    // The callers use the result unchecked, so a renamed control stops the test with a null access
    // rather than a failed expectation.
    static ctlGridEntry* grid(QWidget* form) { return form->findChild<ctlGridEntry*>(QStringLiteral("grdLeg")); }
    static QLineEdit* box(QWidget* form, const char* name) { return form->findChild<QLineEdit*>(QLatin1String(name)); }
    static QTextEdit* memo(QWidget* form, const char* name) { return form->findChild<QTextEdit*>(QLatin1String(name)); }
    // The trailing apostrophe puts a quote character in each cell, so a save that mishandled
    // quotes would show on any of them. Argument 6 becomes v6'.
    static QString cellValue(int argument) { return QStringLiteral("v%1'").arg(argument); }
    // Every cell given the number of the argument that carries it, by the grid map.
    static void fillGrid(QWidget* form)
    {
        // Cell (1, 1) gets 5 + 0 + 1 = 6 and cell (6, 16) gets 5 + 90 + 6 = 101, so the 96 cells
        // fill arguments 6 to 101 without a gap.
        for (int c = 1; c <= 16; ++c)
            for (int r = 1; r <= 6; ++r)
                grid(form)->setCellText(r, c, cellValue(5 + 6 * (c - 1) + r));
    }
    // Reads one column of R1's numbered-results row. COALESCE turns NULL into an empty string, so
    // the callers can't tell the two apart. The column name is put into the SQL text itself and
    // must be a fixed name from the test.
    QString numbered(const char* column)
    {
        return text(QStringLiteral("SELECT COALESCE(%1, '') FROM Cardio..tbhrtResults WHERE Requestnum = 'R1'").arg(QLatin1String(column)));
    }
};

// Row 0 and column 0 hold captions, which is why the value loops of the other tests start at 1.
// The cases take both ends of each caption line, with R in columns 1 and 15 and L in columns 2 and
// 16.
TEST_F(SiteUpperLimbTest, TheGridCarriesItsVeinsMeasuresAndSides)
{
    auto form = open(false);
    ASSERT_TRUE(form) << "the registry opens the form";
    EXPECT_EQ(form->windowTitle(), "Venous Duplex Scan");
    auto* g = grid(form.get());
    const struct {
        int row, column;
        const char* caption;
    } cases[] = {
        {.row = 0, .column = 0, .caption = "Doppler Signal"},
        {.row = 1, .column = 0, .caption = "Compresability"},
        {.row = 6, .column = 0, .caption = "Nonpulstatile"},
        {.row = 0, .column = 1, .caption = "R"},
        {.row = 0, .column = 2, .caption = "L"},
        {.row = 0, .column = 15, .caption = "R"},
        {.row = 0, .column = 16, .caption = "L"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(g->CellText(c.row, c.column), c.caption) << c.row << "," << c.column;
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Label3(8)"))->text(), "Internal Jugular");
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("Label3(11)"))->text(), "Basilic");
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("chkCarotid(0)")), nullptr) << "no check list";
    EXPECT_FALSE(form->txtHeight->isVisible());
}

// Cell (r, c) is argument 5 + 6 (c - 1) + r of 106; the numbered-results row gets the file
// number, remarks and conclusion in the save's transaction.
TEST_F(SiteUpperLimbTest, EveryValueIsSavedOnTheSiteRowAndTheNumberedRowShownAgainAndPrinted)
{
    auto form = open(false);
    form->txtReaderId->setText(QStringLiteral("D2"));
    // Setting the text alone looks nobody up. Return runs the lookup that turns D2 into the name
    // expected as argument 105.
    QTest::keyClick(form->txtReaderId, Qt::Key_Return);
    QTest::keyClicks(box(form.get(), "txtFileNum"), QStringLiteral("F'1"));
    QTest::keyClicks(box(form.get(), "txtTapeNum"), QStringLiteral("T'2"));
    fillGrid(form.get());
    QTest::keyClicks(memo(form.get(), "txtRemarks"), QStringLiteral("patent 'veins'"));
    QTest::keyClicks(memo(form.get(), "txtHistory"), QStringLiteral("arm's swelling"));
    QTest::keyClicks(memo(form.get(), "rtfInterpretation"), QStringLiteral("No DVT"));
    // Yesterday differs from today's date, so a save that ignored the typed date would be noticed.
    form->txtResultDate->setDate(QDate::currentDate().addDays(-1));
    const QString doctor = form->txtDoctor->text();

    // Created after the entry and just before the click, so that its calls hold this save alone.
    ProcedureSpy procedure(QStringLiteral("Cardio..sp_HrtExamVenousUpper_VOKT"));
    form->cmdSave->click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(procedure.calls.size(), 1);
    const QVariantList args = procedure.calls.first();
    ASSERT_EQ(args.size(), 106);
    EXPECT_EQ(args[0].toString(), "R1");
    EXPECT_EQ(db::parseDateTime(args[1]).date(), QDate::currentDate().addDays(-1));
    EXPECT_EQ(args[2].toString(), "F'1");
    EXPECT_EQ(args[3].toString(), "T'2");
    EXPECT_EQ(args[4].toString(), "arm's swelling");
    // Argument numbers count from 1 and the list from 0: argument 6 is args[5] and argument 101 is
    // args[100].
    for (int k = 6; k <= 101; ++k)
        EXPECT_EQ(args[k - 1].toString(), cellValue(k)) << "argument " << k;
    EXPECT_EQ(args[101].toString(), "No DVT");
    EXPECT_EQ(args[102].toString(), "patent 'veins'");
    EXPECT_EQ(args[103].toString(), doctor);
    // The exam row takes the reader's name as looked up, not the code D2.
    EXPECT_EQ(args[104].toString(), "DR. LIM,ANA T");
    EXPECT_EQ(args[105].toString(), "");
    EXPECT_EQ(numbered("Idnum"), "A1");
    EXPECT_EQ(numbered("UserID"), gblCurrentUser->EmployeeCode());
    EXPECT_EQ(numbered("FileNum"), "F'1");
    EXPECT_EQ(numbered("Remarks"), "patent 'veins'");
    EXPECT_EQ(numbered("Interpretation"), "No DVT");
    // The joined text is empty only if both columns are, so one comparison covers the two.
    EXPECT_EQ(numbered("Height") + numbered("Weight"), "");
    EXPECT_EQ(numbered("Result1"), "");

    // A second form object has to read everything back from the database, as it shares no widgets
    // with the first.
    auto reopened = open(true);
    for (int c = 1; c <= 16; ++c)
        for (int r = 1; r <= 6; ++r)
            EXPECT_EQ(grid(reopened.get())->CellText(r, c), cellValue(5 + 6 * (c - 1) + r));
    EXPECT_EQ(box(reopened.get(), "txtTapeNum")->text(), "T'2");
    EXPECT_EQ(memo(reopened.get(), "txtRemarks")->toPlainText(), "patent 'veins'");
    EXPECT_EQ(memo(reopened.get(), "rtfInterpretation")->toPlainText(), "No DVT");
    EXPECT_EQ(reopened->txtReader->text(), "DR. LIM,ANA T");

    test::ViewerRecorder viewers;
    reopened->cmdPrint->click();
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "VENOUS UPPER EXAMINATION");
    const QString report = viewers.shown().first().rows.join('\n');
    // Cells 6 and 101 are the first and last of the grid and stand for the rest in the printed
    // rows.
    for (const QString& shown : {cellValue(6), cellValue(101), QStringLiteral("patent 'veins'"), QStringLiteral("No DVT"),
                                 QStringLiteral("arm's swelling"), QStringLiteral("F'1"), QStringLiteral("T'2")})
        EXPECT_TRUE(report.contains(shown)) << shown.toStdString() << "\n" << report.toStdString();
}

// A later save, by whichever user, rewrites the numbered row's values and keeps its first
// admission and user.
TEST_F(SiteUpperLimbTest, ALaterSaveKeepsTheNumberedRowsFirstUserAndAdmission)
{
    auto form = open(false);
    ASSERT_TRUE(form->Save_Heart());
    // These values differ from what the first save wrote (A1 and the current user), so a second
    // save that rewrote them would show. Result5 stands for a column that the form leaves alone.
    run("UPDATE Cardio..tbhrtResults SET UserID = 'FIRST', Idnum = 'A0', Result5 = 'kept' WHERE Requestnum = 'R1'");
    auto reopened = open(true);
    memo(reopened.get(), "rtfInterpretation")->setPlainText(QStringLiteral("changed"));
    box(reopened.get(), "txtFileNum")->setText(QStringLiteral("F9"));
    ASSERT_TRUE(reopened->Save_Heart());
    // UserID and Idnum have to survive, while Interpretation and FileNum have to follow the new
    // entry. Both halves are needed: a save that skipped an existing row would pass the first and
    // fail the second.
    EXPECT_EQ(numbered("UserID"), "FIRST");
    EXPECT_EQ(numbered("Idnum"), "A0");
    EXPECT_EQ(numbered("Result5"), "kept");
    EXPECT_EQ(numbered("Interpretation"), "changed");
    EXPECT_EQ(numbered("FileNum"), "F9");
    // One row in each table shows that the second save updated the rows instead of adding to them.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamVenousUpper_VOKT"), 1);
}

// The numbered row is part of the save: a failing exam procedure leaves neither it nor the
// result log, and the form stays open with what was typed.
TEST_F(SiteUpperLimbTest, AFailingExamRecordLeavesNoNumberedRow)
{
    auto form = open(false);
    // The button is given a looked-up reader as in the successful save, which leaves the failing
    // procedure as the difference between the two outcomes.
    form->txtReaderId->setText(QStringLiteral("D2"));
    QTest::keyClick(form->txtReaderId, Qt::Key_Return);
    box(form.get(), "txtFileNum")->setText(QStringLiteral("F1"));
    // The failure has to be set up before the click, and the object is a local that lives until
    // the test ends.
    test::FailingProcedure failing(QStringLiteral("Cardio..sp_HrtExamVenousUpper_VOKT"), 1);
    form->cmdSave->click();
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(box(form.get(), "txtFileNum")->text(), "F1");
    // No row in either table means that the writes around the failed exam procedure were undone or
    // never made.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
}

} // namespace
