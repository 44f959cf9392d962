/*
 * Drives the treadmill stress test form as a user would and checks what reaches the stored
 * procedures, the tables, the reopened form and the print. The fixture prepares request R2; a test
 * opens the form on it, fills controls, saves, prints or verifies, and then looks at spied calls,
 * recorded prompts and viewers, and rows. typeAll and expectedValues belong together: what the one
 * enters, the other predicts by argument name, and kArguments gives a name's position in the call.
 * Answers are queued before the action that asks, and spies and recorders must exist before the
 * calls they record.
 */
#include "../framework/ResultTestSupport.h"
#include "../../controls/Typing.h"
#include "controls/ctlGridEntry.h"
#include "controls/ctlTabStrip.h"
#include "login/frmTransaction_UserValidation.h"
#include "platform/suite/SuiteTestSupport.h"
#include "results/stress/StressForms.h"
#include "results/stress/frmTreadMillStress.h"
#include "shared/Globals.h"
#include "support/FailingProcedure.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <string>
#include <tuple>

using namespace cardio;
using namespace cardio::results;
using namespace cardio::results::stress;
using cardio::test::ProcedureSpy;
using cardio::ui::Answer;

namespace {

// The treadmill row's values by argument of sp_hrtTreadmill, counted from 1: 1 the request,
// 2 the mode, then the stage grid row by row (BP, HR), recovery BP, recovery HR, 17 reasons,
// minutes, seconds, resting, duration, BP, HR, the BP code twice, the HR code twice, six
// interpretations, six criteria, medication, diagnosis, tab, name, comment, code number,
// height, weight, result date.
const QStringList kArguments = [] {
    // The lambda runs once and builds 86 names: these 6, then 20 for the stages, 12 for recovery,
    // 17 reasons, 16 single fields, 6 criteria and the last 9. Counted from 0, Stage1Bp is at 6
    // and Reasons(0) at 38. A new procedure argument has to be inserted at its own place, or the
    // names after it no longer fit their values.
    QStringList names{"RequestNum", "Mode", "CtrlSupineBp", "CtrlSupineHr", "CtrlSittingBp", "CtrlSittingHr"};
    for (int n = 1; n <= 10; ++n)
        names << QStringLiteral("Stage%1Bp").arg(n) << QStringLiteral("Stage%1Hr").arg(n);
    names << "BpImmediately" << "BP1" << "BP3" << "BP5" << "BP8" << "BP10" << "HrImmediately" << "HR1" << "HR3" << "HR5" << "HR8" << "HR10";
    for (int i = 0; i < 17; ++i)
        names << QStringLiteral("Reasons(%1)").arg(i);
    // BPNORMAL and HrtNormal stand twice because the call carries each code in two neighbouring
    // arguments. indexOf finds the first, and the second is one further.
    names << "Minutes" << "Seconds" << "Resting" << "DuringAfterExercise" << "BP" << "HrtRate" << "BPNORMAL" << "BPNORMAL" << "HrtNormal"
          << "HrtNormal" << "NormalStress" << "EquivocalStress" << "FunctionalCapacity" << "AbnormalTest" << "InadequateStress" << "HighRisk";
    for (int i = 0; i < 6; ++i)
        names << QStringLiteral("optCriteria(%1)").arg(i);
    names << "medicatio" << "Diagnosis" << "TabCtr" << "ProtocolName" << "Comment" << "CodeNum" << "Height" << "Weight" << "ResultDate";
    return names;
}();

// Boxes typed by the user and the column each is read back from.
const QList<QPair<QString, QString>> kBoxes{
    {"txtDiagnosis", "Diagnosis"}, {"txtMedication", "medicatio"},  {"txtHeight", "Height"},           {"txtWeight", "Weight"},
    {"txtCodeNum", "CodeNum"},     {"txtMinutes", "Minutes"},       {"txtSeconds", "Seconds"},         {"txtBP(0)", "BP"},
    {"txtHR", "HrtRate"},          {"txtNormStress", "NormalStress"}, {"txtEquivStress", "EquivocalStress"},
    {"txtFunc", "FunctionalCapacity"}, {"txtAbnormalTest", "AbnormalTest"}, {"txtInadequate", "InadequateStress"},
    {"txtHighRisk", "HighRisk"}};
// These are kept apart from kBoxes because the controls are QTextEdit: findChild<QLineEdit*> would
// not find them, and their text is read with toPlainText.
const QList<QPair<QString, QString>> kMemos{{"txtResting", "Resting"}, {"txtDuration", "DuringAfterExercise"}, {"txtComment", "Comment"}};

// Indexed by protocol, 0 to 4, in tab order. The name is expected both in the saved ProtocolName
// and on the print.
const char* const kNames[5] = {"NIH", "Kattus", "Naughton", "Bruce", "MBruce"};
// The last open grid row is this number plus 2, for the two control rows: 12 for NIH, 7 for
// Naughton.
const int kLastStage[5] = {10, 6, 5, 7, 9};

// Gives each column a text of its own, such as "vHeight" and "vWeight", so that two values that
// change places show up as a mismatch.
QString valueOf(const QString& column) { return QStringLiteral("v") + column; }

// Registers the stress forms and supplies the request with form type T, so that a test can open
// the form by its registered name.
class TreadmillStressTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        // An override replaces the inherited SetUp, so that one is called explicitly, and first,
        // because the lines below work with what it prepares.
        ResultTest::SetUp();
        registerStressForms();
        // The saved result is read back from the exam table of this site's form type "T".
        run("INSERT INTO Cardio..tbHospitalInfo (ClientName) VALUES ('NRX')");
        // Holds the same client as the row just inserted, so the global and the table agree on the
        // site.
        gblClientName = QStringLiteral("NRX");
        addRequest(QStringLiteral("R2"), QStringLiteral("EX1"), QStringLiteral("N2"), QStringLiteral("T"));
    }

    // With showRecord false the form starts a new result, with true it loads the saved one. The
    // caller owns the form, which is destroyed when the pointer goes out of scope.
    std::unique_ptr<frmTreadMillStress> open(bool showRecord, const QString& request = QStringLiteral("R2"))
    {
        return openRegistered<frmTreadMillStress>(QStringLiteral("frmTreadMillStress"), showRecord, request);
    }

    // The answer is queued first because the question comes up while setCurrentIndex runs. After
    // No the form is back on its old tab, so a caller has to check the index and not assume the
    // change.
    void changeProtocol(frmTreadMillStress* form, int to, Answer answer)
    {
        prompts.answer(answer);
        form->sstbProtocol->setCurrentIndex(to);
    }
};

// Adds a protocol index to the fixture as the test parameter, read with GetParam.
class TreadmillStressRoundTrip : public TreadmillStressTest, public ::testing::WithParamInterface<int> {};

// Every box typed, every other reason and criterion ticked, Abnormal BP and Normal HR, the
// protocol's own stage rows and the recovery grid filled.
void typeAll(frmTreadMillStress* form, int protocol)
{
    // The ASSERT catches a control name that findChild does not know, before the null pointer is
    // used. It ends this function, while the calling test goes on.
    for (const auto& [control, column] : kBoxes) {
        auto* box = form->findChild<QLineEdit*>(control);
        ASSERT_TRUE(box) << control.toStdString();
        QTest::keyClicks(box, valueOf(column));
    }
    for (const auto& [control, column] : kMemos) {
        auto* memo = form->findChild<QTextEdit*>(control);
        ASSERT_TRUE(memo) << control.toStdString();
        QTest::keyClicks(memo, valueOf(column));
    }
    // The second doctor is sent with the log book call and not with sp_hrtTreadmill, so
    // expectedValues has no entry for it.
    QTest::keyClicks(form->txtDoctor2, QStringLiteral("DR. OUTSIDE"));
    // Ticks 0, 2 and so on up to 16, which are saved as "X", and leaves the odd ones at "F". The
    // alternation makes a shift by one position visible.
    for (int i = 0; i < 17; i += 2)
        form->findChild<QCheckBox*>(QStringLiteral("Reasons(%1)").arg(i))->setChecked(true);
    // Ticks 1, 3 and 5. A clear criterion is saved as "Y", unlike a clear reason.
    for (int i = 1; i < 6; i += 2)
        form->findChild<QCheckBox*>(QStringLiteral("optCriteria(%1)").arg(i))->setChecked(true);
    // Option 0 of a pair is saved as "X" and option 1 as "F". Choosing a different one for BP and
    // HR reveals a mix-up of the two pairs.
    form->optBP(1)->setChecked(true);
    form->optHr(0)->setChecked(true);
    // Reader and fellow get different ids, so the names on the reopened form show whether the two
    // were exchanged.
    form->txtReaderId->setText(QStringLiteral("D2"));
    form->txtCardioFellowID->setText(QStringLiteral("D1"));
    // Rows 1 and 2 are the control readings and stage n is row n + 2, so Kattus with 6 stages
    // fills rows 1 to 8. Column 6 is BP and column 7 is HR.
    for (int row = 1; row <= kLastStage[protocol] + 2; ++row) {
        form->grdProtocol(protocol)->setCellText(row, 6, QStringLiteral("bp%1").arg(row));
        form->grdProtocol(protocol)->setCellText(row, 7, QStringLiteral("hr%1").arg(row));
    }
    // Row 1 is BP and row 2 is HR. The columns run from immediately after exercise to 10 minutes,
    // so column 6 is saved as BP10 and HR10.
    for (int c = 1; c <= 6; ++c) {
        form->grdRecovery->setCellText(1, c, QStringLiteral("rbp%1").arg(c));
        form->grdRecovery->setCellText(2, c, QStringLiteral("rhr%1").arg(c));
    }
    // Another protocol's grid is neither saved nor printed.
    form->grdProtocol((protocol + 1) % 5)->setCellText(3, 6, QStringLiteral("elsewhere"));
}

// What the save sends for typeAll, by argument name.
QHash<QString, QString> expectedValues(int protocol)
{
    // Keyed by name, so one entry for BPNORMAL or HrtNormal serves both of its arguments. Mode and
    // ResultDate have no entry, because the test checks them separately.
    QHash<QString, QString> v;
    for (const auto& [control, column] : kBoxes + kMemos)
        v.insert(column, valueOf(column));
    const QStringList rows{"CtrlSupine", "CtrlSitting"};
    // The call has the same arguments for each protocol, so the 12 rows are covered and the closed
    // ones are expected empty. For Bruce rows 1 to 9 are open: row 9 gives Stage7Bp = "bp9", and
    // rows 10 to 12 leave Stage8 to Stage10 empty.
    for (int row = 1; row <= 12; ++row) {
        const QString prefix = row <= 2 ? rows[row - 1] : QStringLiteral("Stage%1").arg(row - 2);
        const bool open = row <= kLastStage[protocol] + 2;
        v.insert(prefix + "Bp", open ? QStringLiteral("bp%1").arg(row) : QString());
        v.insert(prefix + "Hr", open ? QStringLiteral("hr%1").arg(row) : QString());
    }
    // The index c counts from 0 and the grid columns from 1, so BP8 at c = 4 expects "rbp5", the
    // text typed in column 5.
    const QStringList bp{"BpImmediately", "BP1", "BP3", "BP5", "BP8", "BP10"};
    const QStringList hr{"HrImmediately", "HR1", "HR3", "HR5", "HR8", "HR10"};
    for (int c = 0; c < 6; ++c) {
        v.insert(bp[c], QStringLiteral("rbp%1").arg(c + 1));
        v.insert(hr[c], QStringLiteral("rhr%1").arg(c + 1));
    }
    for (int i = 0; i < 17; ++i)
        v.insert(QStringLiteral("Reasons(%1)").arg(i), i % 2 == 0 ? "X" : "F");
    for (int i = 0; i < 6; ++i)
        v.insert(QStringLiteral("optCriteria(%1)").arg(i), i % 2 == 1 ? "X" : "Y");
    v.insert("BPNORMAL", "F");
    v.insert("HrtNormal", "X");
    v.insert("TabCtr", QString::number(protocol));
    v.insert("ProtocolName", kNames[protocol]);
    v.insert("RequestNum", "R2");
    return v;
}

// The steps build on one another: the save writes the rows that the reopened form loads, and that
// same form is then printed and saved again.
TEST_P(TreadmillStressRoundTrip, TypedValuesAreSavedReopenedIdenticalAndPrintedUnderTheProtocolsName)
{
    const int p = GetParam();
    auto form = open(false);
    ASSERT_TRUE(form);
    // The form opens on protocol 0, and choosing the current tab again is no change, so no
    // question would come up to take the answer.
    if (p != 0)
        changeProtocol(form.get(), p, Answer::Yes);
    ASSERT_EQ(form->protocolIndex(), p);
    typeAll(form.get(), p);
    // Yesterday is used because a result without a stored date opens with today's; a lost date
    // could then pass for a saved one.
    const QDateTime resultDate(QDate::currentDate().addDays(-1), QTime(14, 5));
    form->txtResultDate->setDateTime(resultDate);

    ProcedureSpy exam(QStringLiteral("Cardio..sp_hrtTreadmill"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    // Drops the protocol question asked above, so that the check after reopening can show that
    // loading a result does not ask it.
    prompts.clear();
    form->cmdSave->click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(log.calls.size(), 1);
    const QVariantList logArgs = log.calls.first();
    ASSERT_EQ(logArgs.size(), 14);
    // The first argument of the log book call is "0" for a new result and "1" for an update, and
    // the second argument of the treadmill call works the same way.
    EXPECT_EQ(logArgs[0].toString(), "0");
    EXPECT_EQ(logArgs[12].toString(), "D1") << "the fellow";
    EXPECT_EQ(logArgs[13].toString(), "DR. OUTSIDE") << "the second attending doctor";
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    // The size is asserted first because both lists are indexed together below.
    ASSERT_EQ(args.size(), kArguments.size());
    const QHash<QString, QString> expected = expectedValues(p);
    // A name without an entry in the hash yields an empty string, so an argument left out of
    // expectedValues would be expected empty.
    for (int i = 0; i < args.size(); ++i) {
        const QString& name = kArguments[i];
        if (name == QLatin1String("Mode"))
            EXPECT_EQ(args[i].toString(), "0");
        else if (name == QLatin1String("ResultDate"))
            EXPECT_EQ(db::parseDateTime(args[i]), resultDate);
        else
            EXPECT_EQ(args[i].toString(), expected.value(name)) << "argument " << i + 1 << " " << name.toStdString();
    }
    // A first save moves the request's status to "W".
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'"), "W");

    auto reopened = open(true);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->protocolIndex(), p);
    // The tab strip and the form's own index are read separately, as both have to follow the
    // stored code.
    EXPECT_EQ(reopened->sstbProtocol->Tab(), p);
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Are you sure you want to change Protocol?")));
    // Goes through the 12 rows and not just the open ones, so that a value loaded into a closed
    // row is noticed.
    for (int row = 1; row <= 12; ++row) {
        EXPECT_EQ(reopened->grdProtocol(p)->CellText(row, 6), row <= kLastStage[p] + 2 ? QStringLiteral("bp%1").arg(row) : QString());
        EXPECT_EQ(reopened->grdProtocol(p)->CellText(row, 7), row <= kLastStage[p] + 2 ? QStringLiteral("hr%1").arg(row) : QString());
    }
    EXPECT_TRUE(reopened->grdProtocol((p + 1) % 5)->CellText(3, 6).isEmpty());
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(reopened->grdRecovery->CellText(1, c), QStringLiteral("rbp%1").arg(c));
        EXPECT_EQ(reopened->grdRecovery->CellText(2, c), QStringLiteral("rhr%1").arg(c));
    }
    for (const auto& [control, column] : kBoxes)
        EXPECT_EQ(reopened->findChild<QLineEdit*>(control)->text(), valueOf(column)) << control.toStdString();
    for (const auto& [control, column] : kMemos)
        EXPECT_EQ(reopened->findChild<QTextEdit*>(control)->toPlainText(), valueOf(column)) << control.toStdString();
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(reopened->findChild<QCheckBox*>(QStringLiteral("Reasons(%1)").arg(i))->isChecked(), i % 2 == 0) << i;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(reopened->findChild<QCheckBox*>(QStringLiteral("optCriteria(%1)").arg(i))->isChecked(), i % 2 == 1) << i;
    EXPECT_TRUE(reopened->optBP(1)->isChecked());
    EXPECT_FALSE(reopened->optBP(0)->isChecked());
    EXPECT_TRUE(reopened->optHr(0)->isChecked());
    EXPECT_EQ(reopened->txtDoctor2->text(), "DR. OUTSIDE");
    EXPECT_EQ(reopened->txtResultDate->dateTime(), resultDate);
    EXPECT_EQ(reopened->txtReader->text(), "DR. ANA T. LIM");
    EXPECT_EQ(reopened->txtCardioFellow->text(), "DR. JUAN P. CRUZ");

    test::ViewerRecorder viewers;
    // The report procedure has its own argument list, 83 long against the 86 of the save, so
    // kArguments does not apply to it.
    ProcedureSpy report(QStringLiteral("Cardio..sp_hrtTreadmill_Rep"));
    prompts.answer(Answer::Yes);
    reopened->cmdPrintOnly->click();
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "Treadmill Stress Test");
    ASSERT_EQ(report.calls.size(), 1);
    EXPECT_EQ(report.calls.first().size(), 83);
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    EXPECT_TRUE(shown.contains(QStringLiteral("Protocol: | %1 |").arg(kNames[p]))) << shown.toStdString();
    for (int row = 1; row <= kLastStage[p] + 2; ++row)
        EXPECT_TRUE(shown.contains(QStringLiteral("bp%1").arg(row))) << row;
    for (const auto& [control, column] : kBoxes + kMemos)
        EXPECT_TRUE(shown.contains(valueOf(column))) << column.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("SANTOS, MARIA REYES")));
    EXPECT_TRUE(shown.contains(QStringLiteral("DR. OUTSIDE")));
    EXPECT_TRUE(reopened->isVisible()) << "printing leaves the form open";

    // Saved again from the inquiry: both rows are updated, the statuses left alone.
    run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'X' WHERE RequestNum = 'R2'");
    // Empties the spies so that first() below is the call of the second save. The status was set
    // to "X" beforehand because a "W" left by the first save could not show whether this one wrote
    // it again.
    exam.calls.clear();
    log.calls.clear();
    ASSERT_TRUE(reopened->Save_Heart());
    EXPECT_EQ(log.calls.first()[0].toString(), "1");
    EXPECT_EQ(exam.calls.first()[1].toString(), "1");
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'"), "X");
}

// Range leaves out its upper end, so the test runs for protocols 0 to 4.
INSTANTIATE_TEST_SUITE_P(EveryProtocol, TreadmillStressRoundTrip, ::testing::Range(0, 5));

} // namespace

namespace {

// Reads sample cells first and then types with the keyboard, which shows which cells take input
// from a user.
TEST_F(TreadmillStressTest, GridsShowTheFormsOwnStagesAndCloseTheRowsAProtocolHasNot)
{
    auto form = open(false);
    ASSERT_TRUE(form);
    ctlGridEntry* nih = form->grdProtocol(0);
    // The 13 rows are the heading, two control rows and ten stages. The 8 columns are the row
    // caption, five stage texts, BP and HR.
    EXPECT_EQ(nih->Rows(), 13);
    EXPECT_EQ(nih->Cols(), 8);
    EXPECT_EQ(nih->CellText(0, 4), "Workload");
    // The trailing blanks are part of the heading and are compared, like the 15 leading blanks of
    // the stage caption below.
    EXPECT_EQ(nih->CellText(0, 7), "HR          ");
    EXPECT_EQ(nih->CellText(1, 0), "Control Supine");
    EXPECT_EQ(nih->CellText(2, 0), "Control Sitting");
    EXPECT_EQ(nih->CellText(12, 0), QString(15, QLatin1Char(' ')) + "10");
    // Row 9 less the two control rows is stage 7, and column 3 is the oxygen consumption.
    EXPECT_EQ(form->grdProtocol(3)->CellText(9, 3), "73.5") << "Bruce stage 7";
    EXPECT_EQ(form->grdProtocol(2)->CellText(5, 5), "II") << "modified Naughton stage 3";
    EXPECT_EQ(form->grdRecovery->CellText(0, 6), "10 Minutes");
    EXPECT_EQ(form->grdRecovery->CellText(2, 0), "HR");
    EXPECT_EQ(form->sstbProtocol->tabText(4), "Modified B&ruce");
    // Stage n is row n + 2: typing reaches the last stage's row, not the row after it nor a
    // fixed column.
    test::showActive(form.get());
    for (int p = 0; p < 5; ++p) {
        form->sstbProtocol->setTab(p);
        QApplication::processEvents();
        ctlGridEntry* grid = form->grdProtocol(p);
        auto* table = grid->findChild<QTableWidget*>();
        // The last open row, 7 for Naughton. BP and HR must take input there and the class in
        // column 5 must not; the first control row is tried as well.
        const int last = kLastStage[p] + 2;
        QList<std::tuple<int, int, bool>> cells{{last, 6, true}, {last, 7, true}, {last, 5, false}, {1, 6, true}};
        // NIH ends on row 12, the last of the grid, and has no closed row to try. Modified Bruce
        // ends on row 11, so row 12 is tried.
        if (last < 12)
            cells << std::tuple{last + 1, 7, false};
        for (const auto& [row, col, takes] : cells) {
            // A refused cell must still show what it showed before, which need not be empty, such
            // as a class text in column 5.
            const QString before = grid->CellText(row, col);
            // Typed keys go to the focused widget and act on its current cell, so both are set
            // beforehand. Return ends the entry before the cell is read.
            table->setFocus();
            table->setCurrentCell(row, col);
            test::type(QStringLiteral("12"));
            test::press(Qt::Key_Return);
            EXPECT_EQ(grid->CellText(row, col), takes ? QStringLiteral("12") : before) << "protocol " << p << " row " << row << " col " << col;
        }
    }
}

TEST_F(TreadmillStressTest, ARefusedProtocolChangeKeepsTheProtocolAndItsValues)
{
    auto form = open(false);
    form->grdProtocol(0)->setCellText(3, 6, QStringLiteral("120/80"));
    prompts.clear();
    changeProtocol(form.get(), 3, Answer::No);
    // Comparing the whole list shows that the question came once: putting the tab back to 0 must
    // not raise it again.
    EXPECT_EQ(prompts.texts(), QStringList{"Are you sure you want to change Protocol?"});
    EXPECT_EQ(form->sstbProtocol->Tab(), 0);
    EXPECT_EQ(form->protocolIndex(), 0);
    EXPECT_EQ(form->grdProtocol(0)->CellText(3, 6), "120/80");
    form->txtReaderId->setText(QStringLiteral("D2"));
    // The save shows that the refusal holds for the data as well as the display: code "0", name
    // "NIH", and the reading of row 3 stored as stage 1.
    ASSERT_TRUE(form->Save_Heart());
    EXPECT_EQ(text("SELECT TabCtr FROM Cardio..tbHrtTreadmill WHERE RequestNum = 'R2'"), "0");
    EXPECT_EQ(text("SELECT ProtocolName FROM Cardio..tbHrtTreadmill WHERE RequestNum = 'R2'"), "NIH");
    EXPECT_EQ(text("SELECT Stage1Bp FROM Cardio..tbHrtTreadmill WHERE RequestNum = 'R2'"), "120/80");
}

// A double-click withdraws a response: the pair is stored empty, and an empty or unknown
// stored code leaves both options off.
TEST_F(TreadmillStressTest, ADoubleClickedResponseIsWithdrawn)
{
    auto form = open(false);
    // The options sit on the page "Screen 3", which has to be in front for the mouse events below
    // to reach them as a user's clicks would.
    for (int i = 0; i < form->tabResult->count(); ++i)
        if (form->tabResult->tabText(i) == QLatin1String("Screen 3"))
            form->tabResult->setCurrentIndex(i);
    test::showActive(form.get());
    // On the option's indicator: a wide button takes clicks only there and on its caption.
    const auto indicator = [](QRadioButton* option) { return QPoint(6, option->height() / 2); };
    QTest::mouseClick(form->optBP(0), Qt::LeftButton, {}, indicator(form->optBP(0)));
    QTest::mouseClick(form->optHr(1), Qt::LeftButton, {}, indicator(form->optHr(1)));
    ASSERT_TRUE(form->optBP(0)->isChecked());
    // Clicking a chosen radio button does not clear it by itself, so the off state has to come
    // from the form's handling of the double-click. The partner must not be switched on in its
    // place.
    QTest::mouseDClick(form->optBP(0), Qt::LeftButton, {}, indicator(form->optBP(0)));
    EXPECT_FALSE(form->optBP(0)->isChecked());
    EXPECT_FALSE(form->optBP(1)->isChecked());
    EXPECT_TRUE(form->optHr(1)->isChecked()) << "the other pair keeps its answer";
    ProcedureSpy exam(QStringLiteral("Cardio..sp_hrtTreadmill"));
    ASSERT_TRUE(form->Save_Heart());
    const QVariantList args = exam.calls.first();
    // With no option chosen both BP arguments are empty, while both HR arguments carry "F", the
    // code of option 1.
    EXPECT_EQ(args[kArguments.indexOf("BPNORMAL")].toString(), "");
    EXPECT_EQ(args[kArguments.indexOf("BPNORMAL") + 1].toString(), "");
    EXPECT_EQ(args[kArguments.indexOf("HrtNormal")].toString(), "F");
    EXPECT_EQ(args[kArguments.indexOf("HrtNormal") + 1].toString(), "F");

    // The lower-case "x" is not the code "X" and must count neither as a choice nor as a tick.
    // Columns count from 1 and controls from 0, so Reason1 belongs to Reasons(0).
    run("UPDATE Cardio..tbHrtTreadmill SET BPNORMAL = 'x', HrtNormal = '', Reason1 = 'x' WHERE RequestNum = 'R2'");
    auto reopened = open(true);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(reopened->optBP(i)->isChecked());
        EXPECT_FALSE(reopened->optHr(i)->isChecked());
    }
    EXPECT_FALSE(reopened->findChild<QCheckBox*>(QStringLiteral("Reasons(0)"))->isChecked()) << "only \"X\" is ticked";
}

// The age of a saved result counts the completed years from the birth date to the request's
// day, never a rounded number of months.
TEST_F(TreadmillStressTest, ASavedResultShowsTheAgeInCompletedYearsOnTheRequestsDay)
{
    struct Case {
        QDate born, requested;
        const char* age;
    };
    // From March 1981 to September 2020 the calendar months differ by 474, or 39.5 years, which
    // would round to 40 although 39 years are complete. The last two cases stand on either side of
    // a birthday: on the day itself the year counts, one day earlier it does not.
    const Case cases[] = {{.born = QDate(1980, 3, 31), .requested = QDate(2020, 9, 1), .age = "40"},
                          {.born = QDate(1981, 3, 1), .requested = QDate(2020, 9, 30), .age = "39"},
                          {.born = QDate(1980, 9, 30), .requested = QDate(2020, 9, 30), .age = "40"},
                          {.born = QDate(1980, 10, 1), .requested = QDate(2020, 9, 30), .age = "39"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.born.toString(Qt::ISODate).toStdString());
        // Replaces the log book row of the previous case, so that R2 has one row with this case's
        // dates. The test writes no treadmill row, as the age does not depend on one.
        run("DELETE FROM Cardio..tbHrtLogBook");
        run("UPDATE Patient_Data..tbMaster SET BirthDate = ? WHERE HospNum = 'H1'", {QDateTime(c.born, QTime(0, 0))});
        run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, TransDate, ResultDate, PatientType, FormType) "
            "VALUES ('R2', 'H1', 'A1', 'EX1', ?, ?, 'I', 'T')",
            {QDateTime(c.requested, QTime(9, 0)), QDateTime(c.requested, QTime(11, 0))});
        auto form = open(true);
        EXPECT_EQ(form->txtAge->text(), c.age);
    }
}

TEST_F(TreadmillStressTest, AnUnknownStoredProtocolOpensOnTheFirstWithAMessage)
{
    // The rows are written directly because the form saves codes from "0" to "4", and this test
    // needs another one.
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, TransDate, ResultDate, PatientType, FormType) "
        "VALUES ('R2', 'H1', 'A1', 'EX1', ?, ?, 'I', 'T')",
        {QDateTime::currentDateTime(), QDateTime::currentDateTime()});
    // Code "7" matches no protocol. The readings are not dropped for that: Stage1Bp is expected in
    // row 3, column 6 of the first protocol's grid.
    run("INSERT INTO Cardio..tbHrtTreadmill (RequestNum, TabCtr, ProtocolName, Stage1Bp, ResultDate) VALUES ('R2', '7', 'X', '150/90', NULL)");
    auto form = open(true);
    ASSERT_TRUE(form);
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("The protocol of this result is not known: the NIH protocol is shown. "
                                                "Please choose the protocol of the test before saving.")));
    EXPECT_EQ(form->protocolIndex(), 0);
    EXPECT_EQ(form->grdProtocol(0)->CellText(3, 6), "150/90");
    EXPECT_EQ(form->txtResultDate->date(), QDate::currentDate()) << "a missing result date reads as today";
}

// The print marks the ticked reasons and criteria with "X" and leaves the others blank, while
// the report's row keeps the codes the form stores for a clear box ("F", "Y").
TEST_F(TreadmillStressTest, ThePrintMarksTheTickedLinesAndLeavesTheOthersBlank)
{
    const QStringList reasons{"70% MPR", "85% MPR", "90% MPR", "100% MPR", "Arrhythmia", "Significant ST Stages", "Systolic BP 220 mm/Hg",
                              "Diastolic BP 120 mm/Hg", "Significant drop to NBP", "Angina", "S.O.B.", "Dizziness", "Pallor", "Leg Fatigue",
                              "Lack of Motivation", "Patient Fatigue", "Completion of Protocol"};
    const QStringList criteria{"ST Depression 1.5 or more", "Decreased SBP ( 20 mm Hg From peak and/or from resting BP",
                               "ST Elevation 1.5 mm or more", "Superior Axis of PVC's",
                               "Increased SBP Immediately after exercise by 10 mm/Hg or more", "Gallop and/or Murmur"};
    // The first, a middle and the last reason are ticked, and the first and fourth criterion, so a
    // mark printed one line off is noticed.
    const QSet<int> tickedReasons{0, 4, 16}, tickedCriteria{0, 3};
    auto form = open(false);
    ASSERT_TRUE(form);
    for (int i : tickedReasons)
        form->findChild<QCheckBox*>(QStringLiteral("Reasons(%1)").arg(i))->setChecked(true);
    for (int i : tickedCriteria)
        form->findChild<QCheckBox*>(QStringLiteral("optCriteria(%1)").arg(i))->setChecked(true);
    test::ViewerRecorder viewers;
    prompts.answer(Answer::Yes);
    // Prints a result that has not been saved. The report's values go to a table of their own,
    // tbHrtTreadmill_Rep, which is read at the end.
    form->cmdPrintOnly->click();
    ASSERT_EQ(viewers.shown().size(), 1);
    const QStringList rows = viewers.shown().first().rows;
    // What the print shows beside a line's caption.
    const auto markOf = [&rows](const QString& caption) {
        // The caption must fill the row or be followed by " |", so a longer caption with the same
        // beginning does not match. From "Angina | X |" the caption is cut off, the bars are
        // removed and the blanks trimmed, which leaves "X"; a row with nothing in its cells leaves
        // "".
        for (const QString& row : rows)
            if (row == caption || row.startsWith(caption + QStringLiteral(" |")))
                return row.mid(caption.size()).remove(QLatin1Char('|')).trimmed().toStdString();
        // Equals neither "X" nor "", so a caption absent from the print fails the check and does
        // not pass for an unticked line.
        return std::string("(no line)");
    };
    for (int i = 0; i < reasons.size(); ++i)
        EXPECT_EQ(markOf(reasons[i]), tickedReasons.contains(i) ? "X" : "") << reasons[i].toStdString();
    for (int i = 0; i < criteria.size(); ++i)
        EXPECT_EQ(markOf(criteria[i]), tickedCriteria.contains(i) ? "X" : "") << criteria[i].toStdString();
    // Reason2 belongs to Reasons(1) and Criteria2 to optCriteria(1), both left clear above.
    EXPECT_EQ(text("SELECT Reason2 FROM Cardio..tbHrtTreadmill_Rep WHERE RequestNum = 'R2'"), "F");
    EXPECT_EQ(text("SELECT Criteria2 FROM Cardio..tbHrtTreadmill_Rep WHERE RequestNum = 'R2'"), "Y");
}

// Print / Save saves, prints and leaves the form open; a failing step writes nothing and
// prints nothing; Print Only after a failing report procedure shows no report.
TEST_F(TreadmillStressTest, PrintSaveSavesThenPrintsAndAFailureWritesAndPrintsNothing)
{
    // One form goes through the failures and the final success, so the reading typed here also
    // shows that a failed attempt keeps what was entered.
    auto form = open(false);
    form->grdProtocol(0)->setCellText(3, 6, QStringLiteral("120/80"));
    // Whichever of the two procedures fails, both tables must stay empty and the status must stay
    // "X". The writes of a save therefore have to succeed or be undone together.
    for (const char* failing : {"Cardio..sp_hrtTreadmill", "Cardio..sp_checknurselogbook"}) {
        SCOPED_TRACE(failing);
        // Failure and recorder are declared inside the loop, so they last for one pass and the
        // next starts with its own.
        test::FailingProcedure failure(QString::fromLatin1(failing), 1);
        test::ViewerRecorder viewers;
        prompts.clear();
        form->findChild<QPushButton*>(QStringLiteral("cmdPrintSave"))->click();
        EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
        EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
        EXPECT_TRUE(viewers.shown().isEmpty());
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtTreadmill"), 0);
        EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'"), "X");
    }
    {
        test::FailingProcedure failure(QStringLiteral("Cardio..sp_hrtTreadmill_Rep"), 1);
        test::ViewerRecorder viewers;
        prompts.clear();
        // Yes lets the print go on as far as the report procedure, whose failure brings the second
        // prompt and no viewer. The treadmill table stays empty because Print Only does not save
        // the result.
        prompts.answer(Answer::Yes);
        form->cmdPrintOnly->click();
        EXPECT_TRUE(viewers.shown().isEmpty());
        EXPECT_EQ(prompts.texts().size(), 2) << "the question, then the failure";
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtTreadmill"), 0);
    }
    test::ViewerRecorder viewers;
    prompts.clear();
    // The failures are out of scope by now, so the same button saves and prints. The reading has
    // to appear both in the report and in the stored row.
    form->findChild<QPushButton*>(QStringLiteral("cmdPrintSave"))->click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_TRUE(viewers.shown().first().rows.join(QLatin1Char('\n')).contains(QStringLiteral("120/80")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(text("SELECT Stage1Bp FROM Cardio..tbHrtTreadmill WHERE RequestNum = 'R2'"), "120/80");
}

// Verify records the supervisor on the saved result only: an unsaved result is told so before
// the supervisor is asked for and keeps the form open; a verified one is not verified twice.
TEST_F(TreadmillStressTest, VerifyRecordsTheSupervisorOnASavedResultOnly)
{
    // The supervisor must exist as a user before the verification looks for one; the id SUP1 is
    // what VerifiedBy holds afterwards.
    addEncipheredUser(QStringLiteral("SUP1"), QStringLiteral("CODE1"), QStringLiteral("DOE"), QStringLiteral("JANE"), QStringLiteral("Q"));
    auto form = open(false);
    ASSERT_EQ(form->cmdVerify->text(), "Verify");
    form->cmdVerify->click();
    // The comparison with a one-entry list shows that opening the form asked nothing and that the
    // refusal is the single message.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Result not verified: please save the result first.")});
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);

    ASSERT_TRUE(form->Save_Heart());
    prompts.answer(Answer::Yes);
    // Arranged before the click, like the answer above it, because the click does not return until
    // the validation is over.
    test::typeSupervisorAtNextValidation();
    form->cmdVerify->click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Result Successfully Verified!")));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(text("SELECT VerifiedBy FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R2'"), "SUP1");

    // Verifying closed the first form, so the saved result is opened anew. No supervisor is
    // arranged this time, as the message has to come without asking for one.
    auto again = open(true);
    prompts.clear();
    again->cmdVerify->click();
    EXPECT_EQ(prompts.texts(), QStringList{"Result already verified!"});
    EXPECT_TRUE(again->isVisible());
}

} // namespace
