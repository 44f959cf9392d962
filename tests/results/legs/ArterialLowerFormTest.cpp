/*
 * Drives frmArterialLowerNRX through entry, saving, reopening and printing against the test
 * database, and compares what arrives at each stage. Small functions at the top state where a
 * numbered value sits among the procedure's arguments and in the grids, and make the text for each
 * value; the tests use them both to fill the form and to predict the result. The fixture opens the
 * form through the registry for the request R1. Procedure spies and viewer recorders have to exist
 * before the click they observe, and a reopened form shows what an earlier one saved.
 */
#include "../framework/ResultTestSupport.h"
#include "support/FailingProcedure.h"
#include "support/TestDatabase.h"
#include "controls/ctlGridEntry.h"
#include "results/legs/LegDiagram.h"
#include "results/legs/LegsForms.h"
#include "results/legs/frmArterialLowerNRX.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::results::frmArterialLowerNRX;
using cardio::test::ProcedureSpy;

namespace {

const QString kForm = QStringLiteral("frmArterialLowerNRX");
const QString kProcedure = QStringLiteral("Cardio..sp_HrtExamArterialLower");

// The text boxes of the form with the position (from 1) of their record value in the
// procedure's 151 arguments.
const QList<QPair<QString, int>> kTexts{{"txtFileNum", 2},    {"txtReason", 114},  {"txtHistory", 115},
                                        {"txtPhysical", 116}, {"txtInterpretation", 117}, {"txtRemarks", 118},
                                        {"txtInterpretation2", 151}};

// Where a numbered value travels: RtLeg n at 2 + n, LtLeg n at 57 + n, DopplerR n at 118 + n,
// DopplerL n at 127 + n, SegmentR n at 136 + n, SegmentL n at 143 + n.
int rtLegAt(int n) { return 2 + n; }
// The ranges join without a gap: RtLeg fills 3 to 57, LtLeg 58 to 112, and 113 is left for the
// result date.
int ltLegAt(int n) { return 57 + n; }
int dopplerAt(int side, int site) { return (side == 0 ? 118 : 127) + site; }
// n runs from 1 to 7, giving 137 to 143 on the right and 144 to 150 on the left; the pressure
// boxes count from 0, so callers pass their index plus one.
int segmentAt(int side, int n) { return (side == 0 ? 136 : 143) + n; }

// The cell of grid value n: down one measure column over the eleven segments, then the next.
int rowOf(int n) { return (n - 1) % 11 + 1; }
// Both count from 1 because row 0 and column 0 hold the captions. Value 27 gives row 26 % 11 + 1 =
// 5 and column 26 / 11 + 1 = 3.
int columnOf(int n) { return (n - 1) / 11 + 1; }

// The code each Doppler site is given: every code and the empty one on each side.
QString dopplerCode(int side, int site)
{
    static const QString codes[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QString()};
    // Adding the side shifts the left leg by one code, so exchanged legs show up: site 1 gets B on
    // the right and C on the left, site 3 nothing on the right and A on the left.
    return codes[(site + side) % 4];
}

QString cellValue(const QString& prefix, int n) { return QStringLiteral("%1-%2").arg(prefix).arg(n); }
QString pressureValue(int side, int index) { return QStringLiteral("%1%2 mmHg").arg(side == 0 ? "R" : "L").arg(index); }
// The apostrophe would end a quoted SQL text early, so these values come back whole only if the
// save passes them properly.
QString textValue(const QString& control) { return QStringLiteral("v-") + control + QStringLiteral(" it's"); }

// A missing control, or one of another kind, gives a marker text: the comparison then fails with a
// readable message instead of a crash on a null pointer.
QString textOf(QWidget* control)
{
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    if (auto* memo = qobject_cast<QTextEdit*>(control))
        return memo->toPlainText();
    return QStringLiteral("<no control>");
}

void setText(QWidget* control, const QString& text)
{
    if (auto* box = qobject_cast<QLineEdit*>(control))
        box->setText(text);
    else if (auto* memo = qobject_cast<QTextEdit*>(control))
        memo->setPlainText(text);
}

class ArterialLowerTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        legs::registerLegsForms();
    }

    std::unique_ptr<frmArterialLowerNRX> open(bool showRecord)
    {
        return openRegistered<frmArterialLowerNRX>(kForm, showRecord, QStringLiteral("R1"));
    }

    // Every value of the form: texts, both grids' 55 cells, the pressure boxes and the Doppler sites.
    static void fill(frmArterialLowerNRX* form)
    {
        for (const auto& [control, position] : kTexts)
            setText(form->findChild<QWidget*>(control), textValue(control));
        for (int n = 1; n <= 55; ++n) {
            form->gdRight->setCellText(rowOf(n), columnOf(n), cellValue(QStringLiteral("RtLeg"), n));
            form->gdLeft->setCellText(rowOf(n), columnOf(n), cellValue(QStringLiteral("LtLeg"), n));
        }
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < 7; ++i)
                form->picEval->pressure(side == 0, i)->setText(pressureValue(side, i));
            for (int site = 1; site <= 9; ++site) {
                // indexOf finds an empty text at 0, the place of A, so the check that follows is
                // what leaves a site without a code unticked.
                const qsizetype code = QStringLiteral("ABC").indexOf(dopplerCode(side, site));
                // Option buttons are numbered 27 to a side and three to a site: C at the left site
                // 1 is 27 + 0 + 2 = 29.
                if (!dopplerCode(side, site).isEmpty())
                    form->picEval->optDop1(side * 27 + 3 * (site - 1) + int(code))->setChecked(true);
            }
        }
    }

    // Saves an empty new result, then stores a Doppler code straight into its row.
    void storeDoppler(const QString& column, const QString& code)
    {
        // The row has to exist first, since the update below changes a row and adds none. That
        // update gets round the form, so a test can store a code its buttons cannot give.
        auto form = open(false);
        ASSERT_TRUE(form->Save_Heart());
        run(QStringLiteral("UPDATE Cardio..tbHrt_ExamArterialLower SET %1 = ? WHERE RequestNum = 'R1'").arg(column), {code});
    }
};

TEST_F(ArterialLowerTest, EveryValueIsSavedAtItsPositionReopenedIdenticalAndPrinted)
{
    auto entry = open(false);
    ASSERT_TRUE(entry);
    fill(entry.get());
    // Two days back differs from today, so a form that stored or showed the current date would be
    // noticed.
    entry->txtResultDate->setDate(QDate::currentDate().addDays(-2));
    QTest::keyClicks(entry->txtReaderId, QStringLiteral("D2"));
    ProcedureSpy exam(kProcedure);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    entry->cmdSave_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_FALSE(entry->isVisible()) << "Save closes the form";

    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first().size(), 13) << "no technologist and no verifier";
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    ASSERT_EQ(args.size(), 151);
    EXPECT_EQ(args[0].toString(), "R1");
    EXPECT_EQ(db::parseDateTime(args[112]).date(), QDate::currentDate().addDays(-2));
    for (const auto& [control, position] : kTexts)
        EXPECT_EQ(args[position - 1].toString(), textValue(control)) << control.toStdString();
    for (int n = 1; n <= 55; ++n) {
        EXPECT_EQ(args[rtLegAt(n) - 1].toString(), cellValue(QStringLiteral("RtLeg"), n));
        EXPECT_EQ(args[ltLegAt(n) - 1].toString(), cellValue(QStringLiteral("LtLeg"), n));
    }
    for (int side = 0; side < 2; ++side) {
        for (int site = 1; site <= 9; ++site)
            EXPECT_EQ(args[dopplerAt(side, site) - 1].toString(), dopplerCode(side, site)) << side << " site " << site;
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(args[segmentAt(side, i + 1) - 1].toString(), pressureValue(side, i));
    }
    // Shows that the procedure wrote its argument to the row; the spy tells only what was passed.
    // The column name is spelled as the table has it.
    EXPECT_EQ(text("SELECT Hsitory FROM Cardio..tbHrt_ExamArterialLower WHERE RequestNum = 'R1'"), textValue("txtHistory"));

    auto reopened = open(true);
    for (const auto& [control, position] : kTexts)
        EXPECT_EQ(textOf(reopened->findChild<QWidget*>(control)), textValue(control)) << control.toStdString();
    for (int n = 1; n <= 55; ++n) {
        EXPECT_EQ(reopened->gdRight->CellText(rowOf(n), columnOf(n)), cellValue(QStringLiteral("RtLeg"), n));
        EXPECT_EQ(reopened->gdLeft->CellText(rowOf(n), columnOf(n)), cellValue(QStringLiteral("LtLeg"), n));
    }
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(reopened->picEval->pressure(side == 0, i)->text(), pressureValue(side, i));
        for (int site = 1; site <= 9; ++site)
            for (int b = 0; b < 3; ++b)
                EXPECT_EQ(reopened->picEval->optDop1(side * 27 + 3 * (site - 1) + b)->isChecked(),
                          dopplerCode(side, site) == QString(QChar('A' + b)))
                    << side << " site " << site << " button " << b;
    }
    EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-2));

    test::ViewerRecorder viewers;
    reopened->cmdPrint_Click();
    ASSERT_EQ(viewers.shown().size(), 2);
    EXPECT_TRUE(reopened->isVisible()) << "Print leaves the form open";
    EXPECT_EQ(viewers.shown()[0].caption, "Arterial Lower Evaluation");
    EXPECT_EQ(viewers.shown()[1].caption, "Arterial Duplex Scan");
    const QString evaluation = viewers.shown()[0].rows.join(QLatin1Char('\n'));
    const QString duplex = viewers.shown()[1].rows.join(QLatin1Char('\n'));
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 7; ++i)
            EXPECT_TRUE(evaluation.contains(pressureValue(side, i))) << evaluation.toStdString();
    EXPECT_TRUE(evaluation.contains(textValue("txtInterpretation2")));
    // The codes are printed as words. The search minds case, so the "normal" within "Abnormal"
    // does not pass for "Normal".
    EXPECT_TRUE(evaluation.contains("Abnormal") && evaluation.contains("Absent") && evaluation.contains("Normal"));
    // LtLeg-1 is also the start of LtLeg-10, so a cell counts as found only when a separator, a
    // line end or the end of the text follows it.
    for (int n = 1; n <= 55; ++n)
        EXPECT_TRUE(duplex.contains(cellValue(QStringLiteral("LtLeg"), n) + QStringLiteral(" |"))
                    || duplex.contains(cellValue(QStringLiteral("LtLeg"), n) + QStringLiteral("\n"))
                    || duplex.endsWith(cellValue(QStringLiteral("LtLeg"), n)))
            << n;
    for (const QString& control : {QStringLiteral("txtReason"), QStringLiteral("txtHistory"), QStringLiteral("txtRemarks")})
        EXPECT_TRUE(duplex.contains(textValue(control))) << control.toStdString();
}

// The grids put the numbered values down each measure column under their captions.
TEST_F(ArterialLowerTest, GridCellsSitUnderTheirSegmentAndMeasureCaptions)
{
    // The cases take the first and last cells of the grid and both sides of a column change: 11
    // ends the first column, 12 starts the second, and 34 gives row 1 of column 4.
    struct Case {
        int n;
        QString segment, measure;
    } cases[] = {{1, "DEIA", "B-mode Image"}, {11, "DPA", "B-mode Image"}, {12, "DEIA", "ColorFlow"},
                 {34, "DEIA", "EDV"},         {55, "DPA", "Waveform"},     {27, "SFA M", "PSV"}};
    auto form = open(false);
    for (ctlGridEntry* grid : {form->gdRight, form->gdLeft}) {
        ASSERT_EQ(grid->Rows(), 12);
        ASSERT_EQ(grid->Cols(), 6);
        EXPECT_EQ(grid->CellText(0, 0), "");
        for (const Case& c : cases) {
            EXPECT_EQ(grid->CellText(rowOf(c.n), 0), c.segment) << c.n;
            EXPECT_EQ(grid->CellText(0, columnOf(c.n)), c.measure) << c.n;
        }
    }
}

// A stored Doppler code selects its button only when it is one of the three codes exactly;
// anything else selects none, and the next save keeps it as it was stored.
TEST_F(ArterialLowerTest, StoredDopplerCodesSelectTheirButtonOrNoneAndSaveBack)
{
    struct Case {
        QString column, stored;
        int button;   // -1: none of the site's buttons
        QString savedAgain;
    } cases[] = {
        {"DopplerR1", "B", 1, "B"},  {"DopplerL1", "C", 29, "C"}, {"DopplerR9", "A", 24, "A"}, {"DopplerL9", "", -1, ""},
        {"DopplerR5", "a", -1, "a"}, {"DopplerR5", " A", -1, " A"}, {"DopplerL4", "X", -1, "X"},
    };
    for (const Case& c : cases) {
        storeDoppler(c.column, c.stored);
        auto form = open(true);
        // Character 7 of "DopplerR1" is the side letter and the rest is the site number, so
        // DopplerR9 gives side 0, site 9 and buttons 24 to 26.
        const int side = c.column.at(7) == QLatin1Char('R') ? 0 : 1;
        const int site = c.column.mid(8).toInt();
        for (int b = 0; b < 3; ++b) {
            const int index = side * 27 + 3 * (site - 1) + b;
            EXPECT_EQ(form->picEval->optDop1(index)->isChecked(), index == c.button) << c.column.toStdString() << "=" << c.stored.toStdString();
        }
        // Saves with the buttons untouched: a code such as "a" or "X" has to survive although no
        // button of the site stands for it.
        ASSERT_TRUE(form->Save_Heart());
        EXPECT_EQ(text(QStringLiteral("SELECT %1 FROM Cardio..tbHrt_ExamArterialLower WHERE RequestNum = 'R1'").arg(c.column)), c.savedAgain)
            << c.column.toStdString() << "=" << c.stored.toStdString();
    }
}

TEST_F(ArterialLowerTest, ADoubleClickTurnsAChosenDopplerOptionOffAndTheSiteSavesEmpty)
{
    auto form = open(false);
    form->cmdEvaluation_Click();
    // 27 + 0 + 1: the left leg's site 1, code B, stored in DopplerL1.
    QRadioButton* abnormal = form->picEval->optDop1(28);
    QTest::mouseClick(abnormal, Qt::LeftButton);
    ASSERT_TRUE(abnormal->isChecked());
    // A radio button stays on when it is clicked again, so the double click is the way back to no
    // choice.
    QTest::mouseDClick(abnormal, Qt::LeftButton);
    EXPECT_FALSE(abnormal->isChecked());
    // Button 3 is the right leg's site 2, code A. Choosing it shows that clearing one site leaves
    // another's choice to be saved.
    QTest::mouseClick(form->picEval->optDop1(3), Qt::LeftButton);
    ASSERT_TRUE(form->Save_Heart());
    EXPECT_EQ(text("SELECT DopplerL1 FROM Cardio..tbHrt_ExamArterialLower WHERE RequestNum = 'R1'"), "");
    EXPECT_EQ(text("SELECT DopplerR2 FROM Cardio..tbHrt_ExamArterialLower WHERE RequestNum = 'R1'"), "A");
}

TEST_F(ArterialLowerTest, TheEvaluationPanelOpensFromEitherLegAndKeepsItsValuesWhenHidden)
{
    auto form = open(false);
    EXPECT_FALSE(form->picEval->isVisible());
    // Each turn opens the panel from one leg and leaves it by another button: cmdHide in the
    // first, cmdOK in the second.
    for (int index : {0, 1}) {
        QTest::mouseClick(form->cmdEvaluation(index), Qt::LeftButton);
        EXPECT_TRUE(form->picEval->isVisible());
        EXPECT_FALSE(form->cmdEvaluation(0)->isEnabled());
        EXPECT_FALSE(form->cmdEvaluation(1)->isEnabled());
        // Nothing clears the box between the turns, so the second 120 is added to the first. Box 5
        // on the right is SegmentR6, which ends as 120120.
        QTest::keyClicks(form->picEval->pressure(true, 5), QStringLiteral("120"));
        QTest::mouseClick(index == 0 ? form->picEval->cmdHide : form->picEval->cmdOK, Qt::LeftButton);
        EXPECT_FALSE(form->picEval->isVisible());
        EXPECT_TRUE(form->cmdEvaluation(0)->isEnabled() && form->cmdEvaluation(1)->isEnabled());
    }
    ASSERT_TRUE(form->Save_Heart());
    EXPECT_EQ(text("SELECT SegmentR6 FROM Cardio..tbHrt_ExamArterialLower WHERE RequestNum = 'R1'"), "120120");
}

// The pressure boxes have no key handler of their own and the form sees no key before them:
// Enter, typed after a value, keeps the focus in the box.
TEST_F(ArterialLowerTest, EnterInAPressureBoxKeepsTheFocusThere)
{
    auto form = open(false);
    // Focus is given only within the active window, so without this setFocus() would not make a
    // box the focus widget.
    QApplication::setActiveWindow(form.get());
    form->cmdEvaluation_Click();
    for (bool right : {true, false})
        for (int i = 0; i < 7; ++i) {
            QLineEdit* box = form->picEval->pressure(right, i);
            box->setFocus();
            QApplication::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), box) << box->objectName().toStdString();
            QTest::keyClick(box, Qt::Key_7);
            QTest::keyClick(box, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), box) << box->objectName().toStdString();
            EXPECT_EQ(box->text(), QStringLiteral("7"));
        }
}

// Print opens the ticked reports in order after the save, none when neither is ticked.
TEST_F(ArterialLowerTest, PrintSavesThenOpensTheTickedReports)
{
    struct Case {
        bool form1, form2;
        QStringList captions;
    } cases[] = {{true, true, {"Arterial Lower Evaluation", "Arterial Duplex Scan"}},
                 {true, false, {"Arterial Lower Evaluation"}},
                 {false, true, {"Arterial Duplex Scan"}},
                 {false, false, {}}};
    for (const Case& c : cases) {
        // The log book is emptied for each case, so the count of 1 below belongs to this case's
        // save, which is made even when neither report is ticked.
        run("DELETE FROM Cardio..tbHrtLogBook");
        auto form = open(false);
        form->chkForm1->setChecked(c.form1);
        form->chkForm2->setChecked(c.form2);
        test::ViewerRecorder viewers;
        form->cmdPrint_Click();
        QStringList shown;
        for (const test::ShownViewer& viewer : viewers.shown())
            shown << viewer.caption;
        EXPECT_EQ(shown, c.captions);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), 1);
    }
}

TEST_F(ArterialLowerTest, AFailedRecordSaveLeavesNothingWrittenAndTheFormOpen)
{
    auto form = open(false);
    form->findChild<QLineEdit*>("txtFileNum")->setText("F-9");
    test::FailingProcedure failing(kProcedure, 1);
    test::ViewerRecorder viewers;
    // Print saves before it opens a report, so the failing save has to stop it: no viewer, and the
    // form stays open.
    form->cmdPrint_Click();
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(viewers.shown().isEmpty());
    // The log book, the exam row and the request's status go together: the status is still the X
    // the fixture gave it, and neither table has a row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamArterialLower"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
    EXPECT_EQ(form->findChild<QLineEdit*>("txtFileNum")->text(), "F-9");
}

// A saved row whose result date is missing, or (where the database lets a date column hold
// one) a text that is no date, reopens with its values instead of failing the load.
TEST_F(ArterialLowerTest, ASavedRowWithoutAReadableResultDateStillReopens)
{
    {
        auto form = open(false);
        form->findChild<QLineEdit*>("txtFileNum")->setText("F-7");
        ASSERT_TRUE(form->Save_Heart());
    }
    QList<QVariant> dates{QVariant()};
    // SQLite keeps a text in a date column as it is given; a database with strict column types
    // would refuse the update.
    if (test::testBackend() == db::Backend::SQLite)
        dates << QStringLiteral("not a date");
    for (const QVariant& date : dates) {
        run("UPDATE Cardio..tbHrt_ExamArterialLower SET ResultDate = ?", {date});
        auto form = open(true);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->findChild<QLineEdit*>("txtFileNum")->text(), "F-7") << date.toString().toStdString();
        EXPECT_TRUE(form->txtResultDate->dateTime().isValid());
    }
}

} // namespace
