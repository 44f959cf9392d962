// The site stress echocardiogram: its values on the stress echo row through the site's
// procedure, five of them in the numbered-results row, reopened and printed; one transaction.
#include "../framework/ResultTestSupport.h"
#include "results/echo/EchoForms.h"
#include "results/echo/frmStressEcho_VOKT.h"
#include "support/FailingProcedure.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// The site procedure's arguments: column, control, whether apostrophes go as backticks.
struct Argument {
    // An empty control marks a value that no text control holds. Filling, reopening and printing
    // skip such an entry, while the argument check handles RequestNum and ResultDate by name.
    QString column, control;
    bool backticks = false;
};
// The order is that of the procedure's parameters: the first test compares args[i] with
// kArguments[i], so an entry moved or left out shifts every comparison after it. Height is the one
// short line value here sent with backticks beside Weight, which goes as typed.
const QList<Argument> kArguments{{.column = "RequestNum", .control = ""},
                                 {.column = "ClinicalInfo", .control = "rtfClinical"},
                                 {.column = "FileNum", .control = "txtFileNum"},
                                 {.column = "TapeNum", .control = "txtTapeNum"},
                                 {.column = "ResultDate", .control = ""},
                                 {.column = "Height", .control = "txtHeight", .backticks = true},
                                 {.column = "Weight", .control = "txtWeight"},
                                 {.column = "ClinicalSummary", .control = "rtfClinicalSummary", .backticks = true},
                                 {.column = "MaxHRA", .control = "rtfMaxHRA", .backticks = true},
                                 {.column = "StressTest", .control = "rtfStressTest", .backticks = true},
                                 {.column = "StressEcho", .control = "rtfStressEcho", .backticks = true},
                                 {.column = "Conclusion", .control = "txtConclusion", .backticks = true},
                                 {.column = "BaselineECG", .control = "txtBaselineECG", .backticks = true},
                                 {.column = "ReasonforTermination", .control = "rtfReasonForTermination", .backticks = true}};

// The blanks at both ends show whether a value is trimmed on its way, and the apostrophe whether
// it is replaced. For Height this gives " Height's ", which the procedure has to receive as "
// Height`s ".
QString typed(const QString& column) { return QStringLiteral(" ") + column + QStringLiteral("'s "); }

class SiteStressEchoTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        echo::registerEchoForms();
    }
    // The registry creates the form under its name, and the caller owns it. With showRecord false
    // it opens for a new result of request R1, with true on the saved one.
    std::unique_ptr<frmStressEcho_VOKT> open(bool showRecord)
    {
        return openRegistered<frmStressEcho_VOKT>(QStringLiteral("frmStressEcho_VOKT"), showRecord, QStringLiteral("R1"));
    }
    // Every control of the record given its own text, typed where it is a line box.
    static void fill(frmStressEcho_VOKT* form)
    {
        for (const Argument& a : kArguments) {
            if (a.control.isEmpty())
                continue;
            // The table does not say which kind of control a name belongs to, so the line box is
            // tried first and a text box taken otherwise. The second lookup is dereferenced at
            // once, so a name in the table must match one of the two kinds.
            if (auto* box = form->findChild<QLineEdit*>(a.control))
                box->setText(typed(a.column));
            else
                form->findChild<QTextEdit*>(a.control)->setPlainText(typed(a.column));
        }
    }
    // Reads one column of R1's numbered row as text. COALESCE makes a NULL read as an empty
    // string, so the two cannot be told apart here. The column name is spliced into the statement,
    // so it has to be a literal name of the table.
    QString numbered(const char* column)
    {
        return text(QStringLiteral("SELECT COALESCE(%1, '') FROM Cardio..tbhrtResults WHERE Requestnum = 'R1'").arg(QLatin1String(column)));
    }
};

TEST_F(SiteStressEchoTest, EveryValueIsSavedOnTheSiteRowAndTheNumberedRowShownAgainAndPrinted)
{
    auto form = open(false);
    ASSERT_TRUE(form) << "the registry opens the form";
    EXPECT_EQ(form->txtExamName->text(), "Stress Echocardiogram");
    EXPECT_EQ(form->tabResult->tabText(form->tabResult->currentIndex()), "Result 1");
    EXPECT_TRUE(form->findChild<QTextEdit*>(QStringLiteral("rtfStressTest"))->toPlainText().startsWith(
        QStringLiteral("The patient underwent treadmill exercise stress test using       protocol")));
    fill(form.get());
    form->txtReaderId->setText(QStringLiteral("D2"));
    // Yesterday at 15:30 cannot be mistaken for the moment of the save, and with no seconds in it
    // the value compares equal after a trip through a control or column that keeps minutes.
    const QDateTime resultDate(QDate::currentDate().addDays(-1), QTime(15, 30));
    form->txtResultDate->setDateTime(resultDate);

    // Both spies must exist before the click to record its calls. They live to the end of the
    // test, so the log spy also sees the call that printing makes further down.
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamStressEcho_VOKT"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdSave_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_FALSE(form->isVisible());
    // The sizes are asserted, not just expected, because the lines below index into the lists and
    // would run past the end of a shorter one.
    ASSERT_EQ(log.calls.size(), 1);
    ASSERT_EQ(log.calls[0].size(), 14);
    EXPECT_EQ(log.calls[0][0].toString(), "0");
    EXPECT_EQ(log.calls[0][12].toString(), "V");
    EXPECT_EQ(db::parseDateTime(log.calls[0][13]), db::parseDateTime(log.calls[0][6])) << "the result date again";
    EXPECT_EQ(db::parseDateTime(log.calls[0][13]), resultDate);
    // W is the status a completed save leaves; the test of the failing save finds X still there.
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");

    ASSERT_EQ(exam.calls.size(), 1);
    // This copy of the saved arguments is also the expectation for the reopened form and the
    // report, so those checks compare with what was really sent.
    const QVariantList args = exam.calls.first();
    ASSERT_EQ(args.size(), kArguments.size());
    for (int i = 0; i < kArguments.size(); ++i) {
        const Argument& a = kArguments[i];
        if (a.column == QLatin1String("ResultDate"))
            EXPECT_EQ(db::parseDateTime(args[i]), resultDate);
        else if (a.column == QLatin1String("RequestNum"))
            EXPECT_EQ(args[i].toString(), "R1");
        else
            EXPECT_EQ(args[i].toString(), a.backticks ? QString(typed(a.column)).replace(QLatin1Char('\''), QLatin1Char('`')) : typed(a.column))
                << "argument " << i + 1 << " " << a.column.toStdString();
    }
    // The numbered-results row keeps the texts as typed, apostrophes and blanks included.
    EXPECT_EQ(numbered("Idnum"), "A1");
    EXPECT_EQ(numbered("UserID"), gblCurrentUser->EmployeeCode());
    EXPECT_EQ(numbered("Height"), typed(QStringLiteral("Height")));
    EXPECT_EQ(numbered("Weight"), typed(QStringLiteral("Weight")));
    EXPECT_EQ(numbered("FileNum"), typed(QStringLiteral("FileNum")));
    // Two values change their name on the way: ClinicalSummary lands in Remarks and Conclusion in
    // Interpretation. Both are sent to the site procedure with backticks, yet stand here with
    // their apostrophes.
    EXPECT_EQ(numbered("Remarks"), typed(QStringLiteral("ClinicalSummary")));
    EXPECT_EQ(numbered("Interpretation"), typed(QStringLiteral("Conclusion")));

    auto reopened = open(true);
    for (int i = 0; i < kArguments.size(); ++i) {
        const Argument& a = kArguments[i];
        if (a.control.isEmpty())
            continue;
        auto* box = reopened->findChild<QLineEdit*>(a.control);
        const QString shown = box ? box->text() : reopened->findChild<QTextEdit*>(a.control)->toPlainText();
        // The reopened form shows the stored text unchanged, so a backticked value comes back as "
        // Height`s " and not as it was typed.
        EXPECT_EQ(shown, args[i].toString()) << a.control.toStdString();
    }
    EXPECT_EQ(reopened->txtResultDate->dateTime(), resultDate);

    test::ViewerRecorder viewers;
    reopened->cmdPrint_Click();
    EXPECT_EQ(log.calls.last()[0].toString(), "1");
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "StressEcho");
    const QString report = viewers.shown().first().rows.join(QLatin1Char('\n'));
    // The report turns backticks into apostrophes again, and the blanks at the ends are left out
    // of the search: " Height`s " is looked for as "Height's".
    for (int i = 0; i < kArguments.size(); ++i)
        if (!kArguments[i].control.isEmpty())
            EXPECT_TRUE(report.contains(args[i].toString().trimmed().replace(QLatin1Char('`'), QLatin1Char('\'')))) << kArguments[i].column.toStdString();
}

// A later save rewrites the numbered row's five values and keeps its admission and first user.
TEST_F(SiteStressEchoTest, ALaterSaveKeepsTheNumberedRowsFirstUserAndAdmission)
{
    ASSERT_TRUE(open(false)->Save_Heart());
    // Neither value is one the first save wrote, so finding them after the second save proves that
    // it left the two columns alone.
    run("UPDATE Cardio..tbhrtResults SET UserID = 'FIRST', Idnum = 'A0' WHERE Requestnum = 'R1'");
    auto reopened = open(true);
    reopened->findChild<QLineEdit*>(QStringLiteral("txtConclusion"))->setText(QStringLiteral("normal"));
    reopened->findChild<QLineEdit*>(QStringLiteral("txtWeight"))->setText(QStringLiteral("70"));
    ASSERT_TRUE(reopened->Save_Heart());
    EXPECT_EQ(numbered("UserID"), "FIRST");
    EXPECT_EQ(numbered("Idnum"), "A0");
    EXPECT_EQ(numbered("Interpretation"), "normal");
    EXPECT_EQ(numbered("Weight"), "70");
    // The count has no condition on the request, so a second row added by the later save would
    // show here.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults"), 1);
}

// A failing site record leaves nothing of the save, the numbered row included.
TEST_F(SiteStressEchoTest, AFailingSiteRecordLeavesNothingWritten)
{
    auto form = open(false);
    fill(form.get());
    // The procedure is made to fail before the click. The three database checks then cover the
    // numbered row, the log book and the request status, which have to be undone together.
    test::FailingProcedure failing(QStringLiteral("Cardio..sp_HrtExamStressEcho_VOKT"), 1);
    form->cmdSave_Click();
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    // A successful save hides the form. After a failed one it stays open with what was typed.
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
}

} // namespace
