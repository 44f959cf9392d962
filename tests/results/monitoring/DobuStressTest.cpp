// The dobutamine stress test form: its 110 values in the procedure's order, reopened and
// printed; the report choice of its two boxes; its codes; a failing save; verification.
#include "../../controls/Typing.h"
#include "../framework/ResultTestSupport.h"
#include "login/frmTransaction_UserValidation.h"
#include "results/framework/ResultForm.h"
#include "results/monitoring/MonitoringForms.h"
#include "results/monitoring/frmDobuStress.h"
#include "support/FailingProcedure.h"
#include "support/ModalDriver.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QDateTimeEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// The procedure's arguments in order, as the save call lists them.
QStringList procedureArguments()
{
    // The list adds up to the 110 arguments checked in the save test: 3 here, 44 for the stages,
    // 18 recovery values, 17 reasons, 8 single values, 6 criteria, 6 values and 8 closing texts. A
    // change to the order here shifts the position of all that follow.
    QStringList list{"RequestNum", "FileNum", "ResultDate"};
    auto run = [&list](const char* prefix, int last) {
        for (int i = 1; i <= last; ++i)
            list << QString::fromLatin1(prefix) + QString::number(i);
    };
    // The stages go column by column, not row by row: Fraction1 to Fraction11 are arguments 4 to
    // 14, and Dose1 follows as argument 15.
    for (const char* prefix : {"Fraction", "Dose", "BP", "HR"})
        run(prefix, 11);
    run("Recovery", 18);
    run("Reasons", 17);
    list << QStringList{"Score1", "Score2", "Resting", "DuringAfter", "BPHeart1", "BPHeart2", "BPText", "HeartText"};
    run("Criteria", 6);
    run("Values", 6);
    return list << QStringList{"Comments", "Baseline", "DopplerStudy", "Conclusion", "Dobutamine", "Conclusion2", "Diagnosis", "Medication"};
}

// The typed boxes and the value each holds.
const QList<QPair<QString, QString>> kBoxes{
    {"txtFileNum", "FileNum"},         {"txtMinutes", "Score1"},         {"txtSeconds", "Score2"},       {"txtResting", "Resting"},
    {"txtDuringandAfter", "DuringAfter"}, {"txtBPHeart", "BPText"},      {"txtHR", "HeartText"},         {"txtNormStress", "Values1"},
    {"txtEquivStress", "Values2"},     {"txtFunc", "Values3"},           {"txtAbnormalTest", "Values4"}, {"txtInadequate", "Values5"},
    {"txtHighRisk", "Values6"}};
// These are kept apart from the boxes above because they are QTextEdit widgets: they are looked up
// by that type and read with toPlainText. Together the two lists cover 21 of the arguments.
const QList<QPair<QString, QString>> kTexts{{"txtComment", "Comments"},       {"txtBaseLine", "Baseline"},
                                            {"txtDoppler", "DopplerStudy"},   {"txtConclusion1", "Conclusion"},
                                            {"txtStressEcho", "Dobutamine"},  {"txtConclusion2", "Conclusion2"},
                                            {"txtDiagnosis", "Diagnosis"},    {"txtMedication", "Medication"}};
// The stage table's value columns, left to right.
const QStringList kStageColumns{"Fraction", "Dose", "BP", "HR"};

// The value carries the name of its argument, such as v-Dose3, so a value that lands in the wrong
// place tells in the failure message where it came from.
QString valueOf(const QString& name) { return QStringLiteral("v-") + name; }

// Fixture that opens the form through the registry on request R1, either empty or with its stored
// record, and can fill it with values that differ from field to field.
class DobuStressTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        // The forms have to be registered before open asks the registry for one by name. Doctor F1
        // is added for the tests that enter a cardio fellow.
        monitoring::registerMonitoringForms();
        run("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('F1', 'REYES', 'ROSA', 'M')");
    }
    std::unique_ptr<frmDobuStress> open(bool showRecord) { return openRegistered<frmDobuStress>(QStringLiteral("frmDobuStress"), showRecord, QStringLiteral("R1")); }
    static CellGrid* cells(QWidget* form, const char* name) { return cellGrid(form->findChild<QWidget*>(QString::fromLatin1(name))); }

    // Every box, cell, check box and option given a value of its own; the values expected.
    QHash<QString, QString> fill(frmDobuStress* form)
    {
        // The result is keyed by argument name and serves the call, the reopened form and the
        // printout alike. The result date is left out: the caller sets it and compares it as a
        // date.
        QHash<QString, QString> expected{{"RequestNum", "R1"}};
        for (const auto& [box, column] : kBoxes) {
            // Typed key by key, with an apostrophe at the end that has to survive saving and
            // loading unchanged, as in v-FileNum'.
            QTest::keyClicks(form->findChild<QLineEdit*>(box), valueOf(column) + QStringLiteral("'"));
            expected.insert(column, valueOf(column) + QStringLiteral("'"));
        }
        for (const auto& [box, column] : kTexts) {
            form->findChild<QTextEdit*>(box)->setPlainText(valueOf(column));
            expected.insert(column, valueOf(column));
        }
        for (int row = 0; row < 11; ++row)
            for (int column = 0; column < 4; ++column) {
                // Grid rows count from 0 and the arguments from 1: row 2, column 1 is Dose3.
                const QString name = kStageColumns[column] + QString::number(row + 1);
                cells(form, "gdEject")->setCell(row, column, valueOf(name));
                expected.insert(name, valueOf(name));
            }
        for (int row = 1; row <= 3; ++row)
            for (int column = 1; column <= 6; ++column) {
                // recoveryNumber takes row and column counted from 1, while the grid counts from
                // 0, hence the subtraction below.
                const QString name = QStringLiteral("Recovery%1").arg(frmDobuStress::recoveryNumber(row, column));
                cells(form, "gdRec")->setCell(row - 1, column - 1, valueOf(name));
                expected.insert(name, valueOf(name));
            }
        // Every other reason and criterion ticked, the first of each among them.
        for (int i = 0; i < 17; ++i) {
            // Check box 0 belongs to Reasons1, box 1 to Reasons2 and so on. The even ones are
            // ticked, 9 of 17, and an unticked one is expected as an empty text, not as N.
            form->findChild<QCheckBox*>(QStringLiteral("chkReason(%1)").arg(i))->setChecked(i % 2 == 0);
            expected.insert(QStringLiteral("Reasons%1").arg(i + 1), i % 2 == 0 ? QStringLiteral("Y") : QString());
        }
        for (int i = 0; i < 6; ++i) {
            form->findChild<QCheckBox*>(QStringLiteral("chkCriteria(%1)").arg(i))->setChecked(i % 2 == 0);
            expected.insert(QStringLiteral("Criteria%1").arg(i + 1), i % 2 == 0 ? QStringLiteral("Y") : QString());
        }
        // The two groups get different options, A for the blood pressure and N for the heart rate,
        // so an exchange of the two arguments would show.
        form->findChild<QRadioButton*>(QStringLiteral("optBP(1)"))->setChecked(true);
        form->findChild<QRadioButton*>(QStringLiteral("optHr(0)"))->setChecked(true);
        expected.insert(QStringLiteral("BPHeart1"), QStringLiteral("A"));
        expected.insert(QStringLiteral("BPHeart2"), QStringLiteral("N"));
        return expected;
    }
};

TEST_F(DobuStressTest, EveryValueIsSavedInTheProcedureOrderReopenedIdenticalAndPrinted)
{
    auto form = open(false);
    ASSERT_TRUE(form) << "the registry opens the form";
    const QHash<QString, QString> expected = fill(form.get());
    form->txtReaderId->setText(QStringLiteral("D2"));
    form->txtCardioFellowID->setText(QStringLiteral("F1"));
    // Yesterday at two in the afternoon differs from the current moment, so a form that put in its
    // own date, or dropped the time, would fail.
    const QDateTime resultDate(QDate::currentDate().addDays(-1), QTime(14, 0));
    form->txtResultDate->setDateTime(resultDate);

    // Both spies are in place before the save, so that they catch its calls. They stay until the
    // end of the test, and the one on the log book also sees the call made by Print.
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamDobuStressTest"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdSave_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(log.calls.size(), 1);
    // The size is settled first because the lines below read fixed positions. The first argument
    // is 0 for this save and 1 for the save made by Print further down.
    ASSERT_EQ(log.calls[0].size(), 13);
    EXPECT_EQ(log.calls[0][0].toString(), "0");
    EXPECT_EQ(log.calls[0][11].toString(), "D2");
    EXPECT_EQ(log.calls[0][12].toString(), "F1") << "the fellow last";
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    const QStringList positions = procedureArguments();
    // Guards the loop, which reads args by the index of each name. The date is converted before
    // comparing, since its text form may differ from that of a QDateTime.
    ASSERT_EQ(args.size(), 110);
    for (int i = 0; i < positions.size(); ++i) {
        if (positions[i] == QLatin1String("ResultDate"))
            EXPECT_EQ(db::parseDateTime(args[i]), resultDate) << "with its time of day";
        else
            EXPECT_EQ(args[i].toString(), expected.value(positions[i])) << "argument " << i + 1 << " " << positions[i].toStdString();
    }

    // A new form reads the record back from the database, so what follows checks the loading as
    // well as the saving.
    auto reopened = open(true);
    for (const auto& [box, column] : kBoxes)
        EXPECT_EQ(reopened->findChild<QLineEdit*>(box)->text(), expected.value(column)) << box.toStdString();
    for (const auto& [box, column] : kTexts)
        EXPECT_EQ(reopened->findChild<QTextEdit*>(box)->toPlainText(), expected.value(column)) << box.toStdString();
    for (int row = 0; row < 11; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(cells(reopened.get(), "gdEject")->cell(row, column), expected.value(kStageColumns[column] + QString::number(row + 1)));
    // Recovery numbers run down the three rows before moving to the next column. Number 5 gives
    // row (5-1)%3 = 1 and column (5-1)/3 = 1, both counted from 0. The formula is written out here
    // and does not lean on recoveryNumber, which placed the values.
    for (int n = 1; n <= 18; ++n)
        EXPECT_EQ(cells(reopened.get(), "gdRec")->cell((n - 1) % 3, (n - 1) / 3), expected.value(QStringLiteral("Recovery%1").arg(n)));
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(reopened->findChild<QCheckBox*>(QStringLiteral("chkReason(%1)").arg(i))->isChecked(), i % 2 == 0) << i;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(reopened->findChild<QCheckBox*>(QStringLiteral("chkCriteria(%1)").arg(i))->isChecked(), i % 2 == 0) << i;
    EXPECT_TRUE(reopened->findChild<QRadioButton*>(QStringLiteral("optBP(1)"))->isChecked());
    EXPECT_TRUE(reopened->findChild<QRadioButton*>(QStringLiteral("optHr(0)"))->isChecked());
    EXPECT_EQ(reopened->txtResultDate->dateTime(), resultDate);
    EXPECT_EQ(reopened->txtCardioFellowID->text(), "F1");
    EXPECT_EQ(reopened->txtReaderId->text(), "D2");

    // The recorder has to exist before Print, as it collects the reports shown from then on.
    test::ViewerRecorder viewers;
    reopened->cmdPrint->click();
    EXPECT_EQ(log.calls.last()[0].toString(), "1");
    EXPECT_TRUE(reopened->isVisible()) << "Print / Save keeps the form open";
    ASSERT_EQ(viewers.shown().size(), 2);
    const QString shown = viewers.shown()[0].rows.join(QLatin1Char('\n')) + viewers.shown()[1].rows.join(QLatin1Char('\n'));
    // Empty values and single letters such as Y, A and N are left out, as a letter would be found
    // in almost any text. The rest may be on either of the two reports, escaped for HTML or plain.
    for (const auto& [column, value] : expected.asKeyValueRange())
        if (!value.isEmpty() && value != QLatin1String("Y") && value.size() > 1)
            EXPECT_TRUE(shown.contains(value.toHtmlEscaped()) || shown.contains(value)) << column.toStdString();
}

// The two boxes choose the templates, Form 1 first; with neither the save still runs.
TEST_F(DobuStressTest, TheTwoBoxesChooseTheReports)
{
    struct Case {
        bool form1, form2;
        QStringList marks;   // a value each report shown carries, in order
    };
    // Form 1 carries the stage table and Form 2 the comment, so one text from each tells which
    // report was shown and in which place. The last case expects no report, though the save is
    // still confirmed.
    const QList<Case> cases{
        {.form1 = true, .form2 = true, .marks = {"stage-value", "comment-value"}},
        {.form1 = true, .form2 = false, .marks = {"stage-value"}},
        {.form1 = false, .form2 = true, .marks = {"comment-value"}},
        {.form1 = false, .form2 = false, .marks = {}},
    };
    // Each case opens a new form on the same request, so a box set in one case does not carry over
    // to the next.
    for (const Case& c : cases) {
        auto form = open(false);
        cells(form.get(), "gdEject")->setCell(0, 0, QStringLiteral("stage-value"));
        form->findChild<QTextEdit*>(QStringLiteral("txtComment"))->setPlainText(QStringLiteral("comment-value"));
        form->chkForm1->setChecked(c.form1);
        form->chkForm2->setChecked(c.form2);
        prompts.clear();
        test::ViewerRecorder viewers;
        form->cmdPrint->click();
        EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
        // A fatal check, because the loop below indexes the reports by the number of marks.
        ASSERT_EQ(viewers.shown().size(), c.marks.size()) << c.form1 << c.form2;
        for (int i = 0; i < c.marks.size(); ++i) {
            EXPECT_EQ(viewers.shown()[i].caption, "Dobu-Stress Test Examination");
            EXPECT_TRUE(viewers.shown()[i].rows.join(QLatin1Char('\n')).contains(c.marks[i])) << c.form1 << c.form2 << " report " << i;
        }
    }
}

// Only the codes "N", "A" and "Y" load as chosen; any other stored code shows nothing. The
// option group saves such a code back as it stands; the check box saves its clear mark.
TEST_F(DobuStressTest, StoredCodesLoadOnlyWhenTheyAreTheFormsOwn)
{
    struct Case {
        QString bpHeart, reason;
        bool abnormal, normal, ticked;
    };
    // The match is exact: a small y does not tick the box, and neither does N. X and the empty
    // code leave both buttons of the group clear.
    const QList<Case> cases{
        {.bpHeart = "A", .reason = "Y", .abnormal = true, .normal = false, .ticked = true},
        {.bpHeart = "N", .reason = "y", .abnormal = false, .normal = true, .ticked = false},
        {.bpHeart = "X", .reason = "", .abnormal = false, .normal = false, .ticked = false},
        {.bpHeart = "", .reason = "N", .abnormal = false, .normal = false, .ticked = false},
    };
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, FormType) VALUES ('R1', 'H1', 'A1', 'EX1', 'N')");
    for (const Case& c : cases) {
        run("DELETE FROM Cardio..tbHrt_ExamDobuStressTest");
        // BPHeart1 belongs to the optBP group, where button 1 means A and button 0 means N.
        // Reasons3 belongs to chkReason(2), as the boxes count from 0.
        run("INSERT INTO Cardio..tbHrt_ExamDobuStressTest (RequestNum, BPHeart1, Reasons3) VALUES ('R1', ?, ?)", {c.bpHeart, c.reason});
        auto form = open(true);
        EXPECT_EQ(form->findChild<QRadioButton*>(QStringLiteral("optBP(1)"))->isChecked(), c.abnormal) << c.bpHeart.toStdString();
        EXPECT_EQ(form->findChild<QRadioButton*>(QStringLiteral("optBP(0)"))->isChecked(), c.normal) << c.bpHeart.toStdString();
        EXPECT_EQ(form->findChild<QCheckBox*>(QStringLiteral("chkReason(2)"))->isChecked(), c.ticked) << c.reason.toStdString();
        ASSERT_TRUE(form->Save_Heart());
        // X comes back as X although no button showed it, so opening and saving does not wipe a
        // code the form does not know. COALESCE lets a null and an empty text count as the same.
        EXPECT_EQ(text("SELECT COALESCE(BPHeart1, '') FROM Cardio..tbHrt_ExamDobuStressTest"), c.bpHeart);
        // Unlike the group, the box writes its own state: the stored y and N are both replaced by
        // an empty text.
        EXPECT_EQ(text("SELECT COALESCE(Reasons3, '') FROM Cardio..tbHrt_ExamDobuStressTest"), c.ticked ? "Y" : "");
    }
}

// A stored row without a result date opens with a date and saves.
TEST_F(DobuStressTest, ARowWithoutAResultDateOpensAndSaves)
{
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, FormType) VALUES ('R1', 'H1', 'A1', 'EX1', 'N')");
    // Only the file number is given, so the result date stays null in the row. The file number
    // appearing on the form proves that this row was the one loaded.
    run("INSERT INTO Cardio..tbHrt_ExamDobuStressTest (RequestNum, FileNum) VALUES ('R1', 'F-9')");
    auto form = open(true);
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("txtFileNum"))->text(), "F-9");
    EXPECT_TRUE(form->txtResultDate->dateTime().isValid());
    EXPECT_TRUE(form->Save_Heart());
    // The date that the form showed in place of the missing one is written with the save, so the
    // row is no longer without it.
    EXPECT_FALSE(value("SELECT ResultDate FROM Cardio..tbHrt_ExamDobuStressTest").isNull());
}

// A failing record call: nothing written, the message shown, the form open, nothing printed.
TEST_F(DobuStressTest, AFailingSaveWritesNothingSaysSoAndPrintsNothing)
{
    auto form = open(false);
    test::FailingProcedure failing(QStringLiteral("Cardio..sp_HrtExamDobuStressTest"), 1);
    test::ViewerRecorder viewers;
    form->cmdSave->click();
    // Only the beginning of the message is compared, so the test does not depend on any detail
    // after it.
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_TRUE(form->isVisible());
    // The log book row and the status belong to the same save as the record: with the record call
    // failing, there is no row and the request stays at X.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
    prompts.clear();
    form->cmdPrint->click();   // the second call succeeds: the save goes through this time
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    // The recorder has been there since before the failed save, so exactly two reports means that
    // the failure showed none and that Print showed both. Neither report box was touched, so both
    // were chosen from the start.
    EXPECT_EQ(viewers.shown().size(), 2);
}

// Verification never reports success for a result that was never saved.
TEST_F(DobuStressTest, VerifyNeedsASavedResult)
{
    // The supervisor has to exist as a user before the validation window can accept the code typed
    // there.
    addEncipheredUser(QStringLiteral("SUP1"), QStringLiteral("CODE1"), QStringLiteral("DOE"), QStringLiteral("JANE"), QStringLiteral("Q"));
    auto validate = [] {
        test::typeSupervisorAtNextValidation();
    };
    auto form = open(false);
    ASSERT_EQ(form->cmdVerify->text(), "Verify");
    form->cmdVerify_Click();
    // The complete list is compared, so the refusal is the only prompt: no question and no success
    // message comes with it, and the form stays open.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Result not verified: please save the result first.")});
    EXPECT_TRUE(form->isVisible());

    ASSERT_TRUE(form->Save_Heart());
    prompts.answer(ui::Answer::Yes);
    // Arranges for the supervisor to be typed in at the next validation, so it has to come before
    // the click that brings the validation up. The Yes is queued beforehand for the same reason.
    validate();
    form->cmdVerify_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Result Successfully Verified!")));
    // The result is verified in the name of the supervisor who was typed in, and the form then
    // closes.
    EXPECT_EQ(text("SELECT VerifiedBy FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "SUP1");
    EXPECT_FALSE(form->isVisible());
}

} // namespace

namespace {

// Enter in the file number moves the focus on, once.
TEST_F(DobuStressTest, EnterInTheFileNumberMovesOn)
{
    auto form = open(false);
    test::showActive(form.get());
    auto* fileNum = form->findChild<QLineEdit*>(QStringLiteral("txtFileNum"));
    fileNum->setFocus();
    // The expected widget is worked out before the key press. The focus chain also holds widgets
    // that Tab would pass over, so those hidden, disabled or without tab focus are skipped. The
    // chain is a ring, so the search comes round to the file number at the latest.
    QWidget* next = fileNum->nextInFocusChain();
    while (!((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled()))
        next = next->nextInFocusChain();
    test::press(Qt::Key_Return);
    // A widget with a focus proxy hands the focus on to it, so the proxy is what focusWidget
    // reports.
    if (next->focusProxy())
        next = next->focusProxy();
    // A fatal check, because the failure message below reads the name and class of the focused
    // widget, which would be null if nothing had the focus.
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget(), next)
        << QApplication::focusWidget()->objectName().toStdString() << " " << QApplication::focusWidget()->metaObject()->className() << " / "
        << next->objectName().toStdString() << " " << next->metaObject()->className();
}

} // namespace
