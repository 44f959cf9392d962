/*
 * Drives the treadmill exam form through a scripted user session and checks what it sends to the
 * database, what it loads back and what it prints. One table of argument sources steers the main
 * test: the same rows name the boxes to fill, judge the captured procedure call, check the
 * reopened form and search the printed report. A row's place in that table is the argument's
 * position in the call, so a change of the procedure's signature has to be followed there. Two
 * shorter tests cover the rule between the two protocol boxes and a save in which one procedure
 * fails.
 */
#include "../framework/ResultTestSupport.h"
#include "platform/suite/SuiteTestSupport.h"
#include "results/framework/ResultDispatch.h"
#include "results/stress/StressForms.h"
#include "results/stress/frmTreadmillExam.h"
#include "shared/Globals.h"
#include "support/FailingProcedure.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using namespace cardio::results::stress;
using cardio::test::ProcedureSpy;
using cardio::ui::Answer;

namespace {

// The exam form's 47 arguments of sp_hrtTreadmill by the box or value each carries, and
// whether its apostrophes become backticks.
struct Argument {
    // A control's object name, or a plain label such as "mode" or "result date" for a value that
    // gets a branch of its own in the round trip's comparison.
    const char* source;
    bool backticks;
};
// Order matters, because entry i is compared with argument i of the captured call. The parts are 6
// leading entries, 5 resting boxes, 13 exercise boxes and 23 further ones, 47 together.
const QList<Argument> kArguments = [] {
    QList<Argument> list{{"mode", false}, {"request", false}, {"txtFileNum", false}, {"txtTapeNum", false}, {"txtReason", true},
                         {"result date", false}};
    static const char* const resting[] = {"txtResting(0)", "txtResting(1)", "txtResting(2)", "txtResting(3)", "txtResting(4)"};
    static const char* const phases[] = {"txtExercisePhase(0)", "txtExercisePhase(1)", "txtExercisePhase(2)", "txtExercisePhase(3)",
                                         "txtExercisePhase(4)", "txtExercisePhase(5)", "txtExercisePhase(6)", "txtExercisePhase(7)",
                                         "txtExercisePhase(8)", "txtExercisePhase(9)", "txtExercisePhase(10)", "txtExercisePhase(11)",
                                         "txtExercisePhase(12)"};
    for (const char* name : resting)
        list << Argument{name, false};
    for (const char* name : phases)
        list << Argument{name, false};
    list << Argument{"rtfRemarks", true} << Argument{"txtMedication", true} << Argument{"txtHeight", true} << Argument{"txtWeight", false}
         << Argument{"chkInter(0)", false} << Argument{"chkInter(1)", false} << Argument{"txtImbalance", false} << Argument{"txtMaximal", false}
         << Argument{"txtSBP", false} << Argument{"txtSHR", false} << Argument{"chkECap(0)", false} << Argument{"chkECap(1)", false}
         << Argument{"chkECap(2)", false} << Argument{"chkECap(3)", false} << Argument{"chkEBP(0)", false} << Argument{"chkEBP(1)", false}
         << Argument{"chkEHR(0)", false} << Argument{"chkEHR(1)", false} << Argument{"txtScore", false} << Argument{"txtBPRemarks", true}
         << Argument{"txtHRRemarks", true} << Argument{"protocol", false} << Argument{"txtProtocolOthers", false};
    return list;
}();

// The check boxes ticked in the round trip.
const QStringList kTicked{"chkInter(0)", "chkInter(1)", "chkECap(2)", "chkEBP(1)", "chkEHR(0)"};

// A distinct text per box, with an apostrophe.
QString typed(const QString& box) { return box + QStringLiteral("'s"); }

struct ProtocolCase {
    bool bruce, modified;
    const char* stored;
};
void PrintTo(const ProtocolCase& c, std::ostream* out) { *out << (c.stored[0] ? c.stored : "none"); }

class TreadmillExamTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        registerStressForms();
        // This client name and the request's last argument, E, are the pair the round trip later
        // hands to chooseViewForm; keep them in step.
        gblClientName = QStringLiteral("HOLWE");
        addRequest(QStringLiteral("R2"), QStringLiteral("EX1"), QStringLiteral("N2"), QStringLiteral("E"));
    }

    std::unique_ptr<frmTreadmillExam> open(bool showRecord, const QString& form = QStringLiteral("frmTreadmillExam"))
    {
        return openRegistered<frmTreadmillExam>(form, showRecord, QStringLiteral("R2"));
    }
};

class TreadmillExamRoundTrip : public TreadmillExamTest, public ::testing::WithParamInterface<ProtocolCase> {};

TEST_P(TreadmillExamRoundTrip, TypedValuesAreSavedReopenedIdenticalAndReported)
{
    const ProtocolCase c = GetParam();
    auto form = open(false);
    ASSERT_TRUE(form);
    // Typing goes through key events, so the form's own input handling takes part. Check boxes and
    // plain labels match neither lookup and are passed over here.
    for (const Argument& a : kArguments) {
        const QString name = QString::fromLatin1(a.source);
        if (auto* box = form->findChild<QLineEdit*>(name))
            QTest::keyClicks(box, typed(name));
        else if (auto* rich = form->findChild<QTextEdit*>(name))
            QTest::keyClicks(rich, typed(name));
    }
    for (const QString& name : kTicked)
        form->findChild<QCheckBox*>(name)->setChecked(true);
    form->chkProtocol(0)->setChecked(c.bruce);
    form->chkProtocol(1)->setChecked(c.modified);
    form->txtReaderId->setText(QStringLiteral("D2"));
    // Yesterday at 15:30 is neither today nor midnight, so a save that sent the current moment or
    // dropped the time of day would show.
    const QDateTime resultDate(QDate::currentDate().addDays(-1), QTime(15, 30));
    form->txtResultDate->setDateTime(resultDate);

    ProcedureSpy exam(QStringLiteral("Cardio..sp_hrtTreadmill"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    gblVerifiedBy = QStringLiteral("V1");   // left by another form
    form->cmdSave->click();
    // Cleared straight after the click and ahead of the assertions, because a failed ASSERT leaves
    // the test and the global would stay set for the next one.
    gblVerifiedBy.clear();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(log.calls.size(), 1);
    ASSERT_EQ(log.calls.first().size(), 15);
    EXPECT_EQ(log.calls.first()[12].toString(), "L");
    EXPECT_EQ(log.calls.first()[13].toString(), "");
    EXPECT_EQ(log.calls.first()[14].toString(), "") << "no verifier of another form";
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    ASSERT_EQ(args.size(), kArguments.size());
    for (int i = 0; i < args.size(); ++i) {
        const QString name = QString::fromLatin1(kArguments[i].source);
        const QString sent = args[i].toString();
        // A text entry with the backticks flag arrives as txtReason`s, while one without it keeps
        // its apostrophe, as in txtSBP's. The remarks are sent as rich text, so they are matched
        // by the RTF opening and by the converted words inside.
        if (name == QLatin1String("mode"))
            EXPECT_EQ(sent, "0");
        else if (name == QLatin1String("request"))
            EXPECT_EQ(sent, "R2");
        else if (name == QLatin1String("result date"))
            EXPECT_EQ(db::parseDateTime(args[i]), resultDate);
        else if (name == QLatin1String("protocol"))
            EXPECT_EQ(sent, c.stored);
        else if (name.startsWith(QLatin1String("chk")))
            EXPECT_EQ(sent, kTicked.contains(name) ? "1" : "0") << name.toStdString();
        else if (name == QLatin1String("rtfRemarks"))
            EXPECT_TRUE(sent.startsWith(QLatin1String("{\\rtf")) && sent.contains(QStringLiteral("rtfRemarks`s"))) << sent.toStdString();
        else
            EXPECT_EQ(sent, kArguments[i].backticks ? name + QStringLiteral("`s") : typed(name)) << "argument " << i + 1 << " " << name.toStdString();
    }

    // The inquiry of this site opens the saved result in this form.
    const DispatchChoice view = chooseViewForm(QStringLiteral("HOLWE"), {QStringLiteral("E")});
    ASSERT_EQ(view.form, "frmTreadmillExam");
    auto reopened = open(true, view.form);
    ASSERT_TRUE(reopened);
    // Loading does not turn the backtick back: the boxes show the text as stored, and the
    // apostrophe returns in the printed report.
    for (const Argument& a : kArguments) {
        const QString name = QString::fromLatin1(a.source);
        const QString expected = a.backticks ? name + QStringLiteral("`s") : typed(name);
        if (auto* box = reopened->findChild<QLineEdit*>(name))
            EXPECT_EQ(box->text(), expected) << name.toStdString();
        else if (auto* check = reopened->findChild<QCheckBox*>(name))
            EXPECT_EQ(check->isChecked(), kTicked.contains(name)) << name.toStdString();
    }
    EXPECT_EQ(reopened->findChild<QTextEdit*>(QStringLiteral("rtfRemarks"))->toPlainText(), "rtfRemarks`s");
    // MODIFIED BRUCE contains the word BRUCE, so these two checks tell a comparison of the whole
    // stored text from a partial one.
    EXPECT_EQ(reopened->chkProtocol(0)->isChecked(), c.bruce && !c.modified);
    EXPECT_EQ(reopened->chkProtocol(1)->isChecked(), c.modified);
    EXPECT_EQ(reopened->txtResultDate->dateTime(), resultDate);
    EXPECT_EQ(reopened->txtReader->text(), "DR. ANA LIM");
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Check only one protocol."))) << c.stored;

    test::ViewerRecorder viewers;
    // Print saves first and then shows the report. Without this clearing, the message of the
    // earlier save would still be on record and would satisfy the check that follows.
    prompts.clear();
    reopened->cmdPrint->click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "Treadmill Exercise Test");
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    // Stored with a backtick or not, each text prints as it was typed.
    for (const Argument& a : kArguments) {
        const QString name = QString::fromLatin1(a.source);
        if (name.startsWith(QLatin1String("txt")))
            EXPECT_TRUE(shown.contains(typed(name))) << name.toStdString();
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("[X] Good")));
    EXPECT_TRUE(shown.contains(QStringLiteral("[] Very Good")));
    EXPECT_TRUE(shown.contains(QStringLiteral("rtfRemarks's")));
    EXPECT_FALSE(shown.contains(QStringLiteral("rtf1")));
    EXPECT_FALSE(reopened->isVisible());
}

INSTANTIATE_TEST_SUITE_P(EveryProtocol, TreadmillExamRoundTrip,
                         ::testing::Values(ProtocolCase{.bruce = true, .modified = false, .stored = "BRUCE"},
                                           ProtocolCase{.bruce = false, .modified = true, .stored = "MODIFIED BRUCE"},
                                           ProtocolCase{.bruce = false, .modified = false, .stored = ""}));

// Whichever box is ticked second, Bruce is the one cleared, with a message.
TEST_F(TreadmillExamTest, OnlyOneProtocolStaysTicked)
{
    auto form = open(false);
    // With first = 0 Bruce is clicked and then Modified; with first = 1 the order is reversed.
    // Both rounds must end with box 0 clear and box 1 ticked, so in the second round the box just
    // clicked is the one that gives way.
    for (int first : {0, 1}) {
        SCOPED_TRACE(first);
        // The previous round ends with box 1 ticked, so both boxes are reset. The prompts are
        // emptied after that, which leaves out anything the reset itself caused.
        form->chkProtocol(0)->setChecked(false);
        form->chkProtocol(1)->setChecked(false);
        prompts.clear();
        form->chkProtocol(first)->click();
        EXPECT_TRUE(prompts.texts().isEmpty());
        form->chkProtocol(1 - first)->click();
        EXPECT_EQ(prompts.texts(), QStringList{"Check only one protocol."});
        EXPECT_FALSE(form->chkProtocol(0)->isChecked());
        EXPECT_TRUE(form->chkProtocol(1)->isChecked());
    }
}

// Makes one stored procedure fail per round and expects the same picture in both: empty tables,
// the request still at status X, no report and an open form. A row written before the failing step
// would show in the counts, so the writes have to stand or fall together.
TEST_F(TreadmillExamTest, AFailedSaveWritesNothingAndKeepsTheForm)
{
    for (const char* failing : {"Cardio..sp_hrtTreadmill", "Cardio..sp_checknurselogbook"}) {
        SCOPED_TRACE(failing);
        auto form = open(false);
        QTest::keyClicks(form->findChild<QLineEdit*>(QStringLiteral("txtFileNum")), QStringLiteral("F1"));
        test::FailingProcedure failure(QString::fromLatin1(failing), 1);
        test::ViewerRecorder viewers;
        prompts.clear();
        form->cmdPrint->click();
        EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
        EXPECT_TRUE(viewers.shown().isEmpty());
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtTreadmill"), 0);
        EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'"), "X");
    }
}

} // namespace
