#include "../framework/ResultTestSupport.h"
#include "support/FailingProcedure.h"
#include "support/ModalDriver.h"
#include "controls/ctlGridEntry.h"
#include "results/legs/FindingsPage.h"
#include "results/legs/LegsForms.h"
#include "results/legs/frmVenousArterial.h"
#include "shared/Globals.h"
#include "support/PrintedCaptions.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QDateTimeEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::results::legs::FindingsPage;
using cardio::results::frmVenousArterial;
using cardio::test::ProcedureSpy;

namespace {

const QString kForm = QStringLiteral("frmVenousArterial");

// One half of the combined result: its dialog button, findings, texts, procedure and table,
// and the grid cell (row, column) of finding n as the findings dialogs lay them out.
struct Half {
    QString button, prefix;
    int count;
    QString comments, impression, procedure, table, reportCaption;
    std::function<QPair<int, int>(int n)> cell;
};

void PrintTo(const Half& h, std::ostream* out) { *out << h.prefix.toStdString(); }

// Venous: per finding column, the right leg's eight veins in rows 2-9, the left leg's in 12-19.
QPair<int, int> venousCell(int n)
{
    const int finding = (n - 1) / 16, k = (n - 1) % 16;
    return {k < 8 ? 2 + k : 12 + (k - 8), finding + 1};
}

// Arterial: eleven arteries in rows 2-12; the right leg's measurements in columns 1-3, the
// left leg's in 5-7 beyond the artery names.
QPair<int, int> arterialCell(int n)
{
    const int side = (n - 1) / 33, measure = ((n - 1) % 33) / 11, artery = (n - 1) % 11;
    return {artery + 2, side == 0 ? measure + 1 : measure + 5};
}

const Half kVenous{"cmdVenous", "Result", 96, "Comments", "Impression", "Cardio..sp_HrtExamVenousLower_DQW",
                   "Cardio..tbHrt_ExamVenousLower_DQW", "Venous Lower", venousCell};
const Half kArterial{"cmdArterial", "Measure", 66, "Comments1", "Impression1", "Cardio..sp_HrtExamArterialLower_DQW",
                     "Cardio..tbHrt_ExamArterialLower_DQW", "Arterial Lower", arterialCell};

QString finding(const Half& h, int n) { return QStringLiteral("%1-%2").arg(h.prefix.left(1)).arg(n); }
QString typedText(const QString& field) { return field + QStringLiteral(" isn't"); }
QString storedText(const QString& field) { return field + QStringLiteral(" isn`t"); }

class CombinedTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        legs::registerLegsForms();
    }
    void TearDown() override
    {
        gblVerifiedBy.clear();
        ResultTest::TearDown();
    }

    std::unique_ptr<frmVenousArterial> open(bool showRecord) { return openRegistered<frmVenousArterial>(kForm, showRecord, "R1"); }

    // Fills a half's dialog with a distinct value in every finding and both texts, then OK.
    static void enterHalf(frmVenousArterial* form, const Half& h)
    {
        test::onNext<FindingsPage>([h](FindingsPage* page) {
            for (int n = 1; n <= h.count; ++n)
                page->gdDetails->setCellText(h.cell(n).first, h.cell(n).second, finding(h, n));
            page->txtComments->setPlainText(typedText(h.comments));
            page->txtImpressions->setPlainText(typedText(h.impression));
            QTest::mouseClick(page->cmdOK, Qt::LeftButton);
        });
        form->findChild<QPushButton*>(h.button)->click();
    }
};

class CombinedHalfTest : public CombinedTest, public ::testing::WithParamInterface<Half> {};

TEST_P(CombinedHalfTest, FindingsTypedInTheDialogAreSavedInOrderReopenedIdenticalAndPrinted)
{
    const Half& h = GetParam();
    auto entry = open(false);
    ASSERT_TRUE(entry);
    enterHalf(entry.get(), h);
    entry->findChild<QLineEdit*>("txtCaseNum")->setText("C-77");
    entry->txtResultDate->setDate(QDate::currentDate().addDays(-1));
    ProcedureSpy exam(h.procedure);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    entry->cmdSave_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data has been successfully saved.")));
    EXPECT_FALSE(entry->isVisible());

    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first().size(), 19);
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    ASSERT_EQ(args.size(), 5 + h.count);
    EXPECT_EQ(args[0].toString(), "R1");
    EXPECT_EQ(db::parseDateTime(args[1]).date(), QDate::currentDate().addDays(-1));
    EXPECT_EQ(args[2].toString(), "C-77");
    EXPECT_EQ(args[3].toString(), storedText(h.comments));
    EXPECT_EQ(args[4].toString(), storedText(h.impression));
    for (int n = 1; n <= h.count; ++n)
        EXPECT_EQ(args[4 + n].toString(), finding(h, n)) << n;

    auto reopened = open(true);
    EXPECT_EQ(reopened->findChild<QLineEdit*>("txtCaseNum")->text(), "C-77");
    EXPECT_EQ(reopened->finding(h.comments), storedText(h.comments));
    for (int n = 1; n <= h.count; ++n)
        EXPECT_EQ(reopened->finding(h.prefix + QString::number(n)), finding(h, n)) << n;
    // The dialog opens on the saved findings, each in its cell.
    QStringList shownCells;
    test::onNext<FindingsPage>([&](FindingsPage* page) {
        for (int n = 1; n <= h.count; ++n)
            shownCells << page->gdDetails->CellText(h.cell(n).first, h.cell(n).second);
        page->reject();
    });
    reopened->findChild<QPushButton*>(h.button)->click();
    ASSERT_EQ(shownCells.size(), h.count);
    for (int n = 1; n <= h.count; ++n)
        EXPECT_EQ(shownCells[n - 1], finding(h, n)) << n;

    test::ViewerRecorder viewers;
    reopened->cmdPrint_Click();
    ASSERT_EQ(viewers.shown().size(), 2);
    EXPECT_EQ(viewers.shown()[0].caption, "Venous Lower");
    EXPECT_EQ(viewers.shown()[1].caption, "Arterial Lower");
    const QString shown = viewers.shown()[h.prefix == "Result" ? 0 : 1].rows.join(QLatin1Char('\n'));
    EXPECT_TRUE(shown.contains(test::printedValue(storedText(h.impression)))) << shown.toStdString();
    for (int n = 1; n <= h.count; ++n)
        EXPECT_TRUE(shown.contains(QRegularExpression(QStringLiteral("(^|\\| )%1( \\||$)").arg(finding(h, n)),
                                                      QRegularExpression::MultilineOption)))
            << n;
}

// A dialog left without OK hands nothing back: the store keeps what the last OK gave.
TEST_P(CombinedHalfTest, ADialogLeftWithoutOkChangesNothing)
{
    const Half& h = GetParam();
    auto form = open(false);
    enterHalf(form.get(), h);
    test::onNext<FindingsPage>([h](FindingsPage* page) {
        page->gdDetails->setCellText(h.cell(1).first, h.cell(1).second, "changed");
        page->txtComments->setPlainText("changed");
        page->reject();
    });
    form->findChild<QPushButton*>(h.button)->click();
    EXPECT_EQ(form->finding(h.prefix + "1"), finding(h, 1));
    EXPECT_EQ(form->finding(h.comments), typedText(h.comments));
}

INSTANTIATE_TEST_SUITE_P(Halves, CombinedHalfTest, ::testing::Values(kVenous, kArterial),
                         [](const ::testing::TestParamInfo<Half>& info) { return info.param.prefix.toStdString(); });

// The grids' captions and which findings stand where.
TEST_F(CombinedTest, TheFindingsDialogsLayTheirCaptionsAroundTheFindings)
{
    struct Case {
        const legs::Findings& layout;
        int row, column;
        QString text;
    } cases[] = {
        {.layout = legs::venousFindings(), .row = 0, .column = 3, .text = "RIGHT"},
        {.layout = legs::venousFindings(), .row = 10, .column = 3, .text = "LEFT"},
        {.layout = legs::venousFindings(), .row = 11, .column = 6, .text = "INSUFFICIENCY"},
        {.layout = legs::venousFindings(), .row = 19, .column = 0, .text = "LESS. SAPH"},
        {.layout = legs::arterialFindings(), .row = 0, .column = 4, .text = "SITE"},
        {.layout = legs::arterialFindings(), .row = 1, .column = 7, .text = "STENOSIS %"},
        {.layout = legs::arterialFindings(), .row = 12, .column = 4, .text = "DPA"},
        {.layout = legs::arterialFindings(), .row = 2, .column = 0, .text = ""},
    };
    for (const Case& c : cases) {
        FindingsPage page(nullptr, c.layout);
        EXPECT_EQ(page.gdDetails->CellText(c.row, c.column), c.text) << c.row << "," << c.column;
    }
}

// The two halves and the result log are written together or not at all.
TEST_F(CombinedTest, AFailedHalfLeavesNothingOfTheSaveWritten)
{
    auto form = open(false);
    enterHalf(form.get(), kVenous);
    test::FailingProcedure failing(kArterial.procedure, 1);
    test::ViewerRecorder viewers;
    form->cmdPrint_Click();
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data has been successfully saved.")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(viewers.shown().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamVenousLower_DQW"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
    EXPECT_EQ(form->finding("Result1"), finding(kVenous, 1));
}

// A verifier left behind by another form never reaches this result's log.
TEST_F(CombinedTest, AVerifierLeftByAnotherFormIsNotRecorded)
{
    gblVerifiedBy = QStringLiteral("SUP9");
    auto form = open(false);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    ASSERT_TRUE(form->Save_Heart());
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first()[15].toString(), "");
    EXPECT_EQ(text("SELECT COALESCE(VerifiedBy, '') FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "");
}

// A request row without a transaction date or exam code opens and saves, and the result
// log keeps the request's own form type.
TEST_F(CombinedTest, ARequestWithoutDateOrExamStillSavesWithAFormType)
{
    run("UPDATE Cardio..tbHrtMaster SET TransDate = NULL, ItemID = NULL WHERE RequestNum = 'R1'");
    auto form = open(false);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->txtTransDate->text(), "");
    ASSERT_TRUE(form->Save_Heart());
    EXPECT_EQ(text("SELECT FormType FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "Q");
}

// A close that is neither a save nor the exit button asks to save only when something changed.
TEST_F(CombinedTest, ClosingAsksToSaveOnlyWhatChanged)
{
    struct Case {
        bool changed;
        bool viaExit;
        ui::Answer answer;
        bool asked, saved;
    } cases[] = {{.changed = false, .viaExit = false, .answer = ui::Answer::Yes, .asked = false, .saved = false},
                 {.changed = true, .viaExit = false, .answer = ui::Answer::Yes, .asked = true, .saved = true},
                 {.changed = true, .viaExit = false, .answer = ui::Answer::No, .asked = true, .saved = false},
                 {.changed = true, .viaExit = true, .answer = ui::Answer::Yes, .asked = false, .saved = false}};
    for (const Case& c : cases) {
        run("DELETE FROM Cardio..tbHrtLogBook");
        prompts.clear();
        auto form = open(false);
        if (c.changed)
            enterHalf(form.get(), kArterial);
        prompts.answer(c.answer);
        if (c.viaExit)
            form->findChild<QPushButton*>("cmdExit")->click();
        else
            form->close();
        EXPECT_EQ(prompts.wasAsked(QStringLiteral("Save Changes?")), c.asked) << c.changed << c.viaExit;
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamArterialLower_DQW"), c.saved ? 1 : 0) << c.changed << c.viaExit;
        EXPECT_FALSE(form->isVisible());
        run("DELETE FROM Cardio..tbHrt_ExamArterialLower_DQW");
    }
}

// The case number shown is the arterial row's when it has one, else the venous row's.
TEST_F(CombinedTest, AMissingHalfReopensEmptyBesideTheSavedOne)
{
    {
        auto form = open(false);
        enterHalf(form.get(), kVenous);
        enterHalf(form.get(), kArterial);
        form->findChild<QLineEdit*>("txtCaseNum")->setText("C-1");
        ASSERT_TRUE(form->Save_Heart());
    }
    run("UPDATE Cardio..tbHrt_ExamArterialLower_DQW SET CaseNum = 'C-ART'");
    EXPECT_EQ(open(true)->findChild<QLineEdit*>("txtCaseNum")->text(), "C-ART");
    run("DELETE FROM Cardio..tbHrt_ExamArterialLower_DQW");
    auto venousOnly = open(true);
    EXPECT_EQ(venousOnly->findChild<QLineEdit*>("txtCaseNum")->text(), "C-1");
    EXPECT_EQ(venousOnly->finding("Result96"), finding(kVenous, 96));
    EXPECT_EQ(venousOnly->finding("Measure1"), "");
    EXPECT_EQ(venousOnly->finding("Impression1"), "");
}

} // namespace
