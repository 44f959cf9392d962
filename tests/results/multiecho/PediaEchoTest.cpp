// The two-page pediatric echo: every value saved, reopened and printed; its page handing
// values back only on OK; the question on closing with unsaved changes.
#include "MultiEchoTestSupport.h"
#include "platform/database/RecordSet.h"
#include "results/multiecho/frmEchoPedia.h"
#include "support/FailingProcedure.h"

#include <QDateTimeEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;
using cardio::test::fieldValue;
using cardio::test::numbered;
using cardio::ui::Answer;

namespace {

// Drives the pediatric echo form through its own buttons and text boxes and checks the results at
// three points: the arguments its stored procedures receive, the rows left in the database, and
// the lines handed to the print viewer. The second page is modal, so its handler has to be armed
// before the page is opened; what it confirms is then read through the form's pageValues. One
// ordered list of field names ties everything together, because a field's expected value is
// derived from its box name. Procedure spies, failing procedures and viewer recorders must
// likewise exist before the click they observe.
const QString kForm = QStringLiteral("frmEchoPedia");

// The exam procedure's 130 arguments, as the save's table gives them.
QStringList pediaArguments()
{
    // The order is the contract, since arguments are compared by position. The first five belong
    // to the main form and the other 125 to the second page: 40 + 40 + 7 + 7 + 6 + 6 + 7 + 7 + 1 +
    // 4. Mitral2 and Mitral3 are left out, so Mitral1 sits at index 125 and Mitral4 follows at
    // 126.
    return QStringList{"RequestNum", "ResultDate", "Weight", "Clinical", "Interpretation"} + numbered("Measure", 1, 40) + numbered("NV", 1, 40)
           + numbered("Max", 1, 7) + numbered("VTI", 1, 7) + numbered("Grad", 1, 6) + numbered("PT", 1, 6) + numbered("Area", 1, 7)
           + numbered("Regurg", 1, 7) + QStringList{"Mitral1"} + numbered("Mitral", 4, 7);
}

class PediaEchoTest : public test::MultiEchoTest {
protected:
    // Hides the base template of the same name, which is why the call inside has to be qualified
    // with MultiEchoTest.
    std::unique_ptr<frmEchoPedia> open(bool showRecord, const QString& request = QStringLiteral("R2"))
    {
        return MultiEchoTest::open<frmEchoPedia>(kForm, showRecord, request);
    }
};

TEST_F(PediaEchoTest, EveryValueIsSavedReopenedIdenticalAndPrinted)
{
    auto form = open(false);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->txtExamName->text(), "2D EchoPedia");
    EXPECT_EQ(form->txtDoctor->text(), "CRUZ, JUAN P");
    // The apostrophes check that quotes survive the save. Weight and clinical text keep theirs,
    // while the interpretation is stored with a backtick instead.
    QTest::keyClicks(form->txtWeight, QStringLiteral("12'5 kg"));
    QTest::keyClicks(form->txtClinical, QStringLiteral("Child's murmur"));
    QTest::keyClicks(form->txtInterpretation, QStringLiteral("Child's heart"));
    // The reader is typed in lower case and looked up on Enter. The fixture uses each code as both
    // id and first name, so Q75 later reads back as "READER, Q75 M".
    enterName(form->txtReader, QStringLiteral("q75"));
    ASSERT_EQ(form->txtReaderId->text(), "Q75");
    // Yesterday, so that a save putting today's date in its place would be noticed.
    form->txtResultDate->setDate(QDate::currentDate().addDays(-1));
    const QStringList boxes = fillPage(form.get(), QStringLiteral("cmdNext"), true);
    // One box for each argument after the first five; caption boxes are not counted.
    EXPECT_EQ(boxes.size(), 125);

    // The spies record only calls made while they exist, so they are set up after the filling and
    // just before the save.
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamEchoPedia"));
    ProcedureSpy format(QStringLiteral("Cardio..spEchoFormat"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdSave_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data has been successfully saved.")));
    // Saving closes the form by itself, without going through the question asked on closing.
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Save Changes?")));
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls[0].size(), 12);
    EXPECT_EQ(log.calls[0][11].toString(), "Q75");
    ASSERT_EQ(format.calls.size(), 1);
    EXPECT_EQ(format.calls[0], (QVariantList{"R2", "1", "H1", "A1"}));
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls[0];
    const QStringList positions = pediaArguments();
    // A fatal check, because the indexing below relies on args and positions both having 130
    // entries.
    ASSERT_EQ(args.size(), 130);
    EXPECT_EQ(args[0].toString(), "R2");
    EXPECT_EQ(db::parseDateTime(args[1]).date(), QDate::currentDate().addDays(-1));
    EXPECT_EQ(args[2].toString(), "12'5 kg");
    EXPECT_EQ(args[3].toString(), "Child's murmur");
    EXPECT_EQ(args[4].toString(), "Child`s heart");
    // Box numbers start at 0 and field numbers at 1: Mitral4 is filled in txtMitral(3), so
    // args[126] must be "xtxtMitral(3)x". A swapped pair of arguments would therefore fail at both
    // places. The message adds 1 to give the argument's number counted from one.
    for (int i = 5; i < args.size(); ++i)
        EXPECT_EQ(args[i].toString(), fieldValue(positions[i])) << "argument " << i + 1 << " " << positions[i].toStdString();
    EXPECT_EQ(text("SELECT EchoFormat FROM Cardio..tbhrtEchoFormat WHERE RequestNum = 'R2'"), "1");

    // A second form reads the record back from the database, so nothing still held by the first
    // can satisfy these checks.
    auto reopened = open(true);
    EXPECT_EQ(reopened->txtExamName->text(), "2D EchoPedia");
    EXPECT_EQ(reopened->txtWeight->text(), "12'5 kg");
    EXPECT_EQ(reopened->txtClinical->toPlainText(), "Child's murmur");
    EXPECT_EQ(reopened->txtInterpretation->toPlainText(), "Child`s heart");
    EXPECT_EQ(reopened->txtReader->text(), "READER, Q75 M");
    EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-1));
    // mid(5) skips the main form's fields, which have been compared one by one above.
    for (const QString& field : positions.mid(5))
        EXPECT_EQ(reopened->pageValues().value(field), fieldValue(field)) << field.toStdString();

    test::ViewerRecorder viewers;
    reopened->cmdPrint_Click();
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown()[0].caption, "2-D ECHO");
    // Rows are joined so that a value may be found anywhere in the printout, whatever its row.
    const QString shown = viewers.shown()[0].rows.join(QLatin1Char('\n'));
    for (const QString& field : positions.mid(5))
        EXPECT_TRUE(shown.contains(fieldValue(field))) << field.toStdString();
    // The interpretation is expected with its apostrophe again, although it is stored and reopened
    // with a backtick.
    for (const char* value : {"12'5 kg", "Child's murmur", "Child's heart"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(value))) << value;
}

// A page closed without OK hands nothing back; its caption boxes are never handed back.
TEST_F(PediaEchoTest, ACancelledPageChangesNothing)
{
    auto form = open(false);
    fillPage(form.get(), QStringLiteral("cmdNext"), false, QStringLiteral("typed"));
    for (auto it = form->pageValues().cbegin(); it != form->pageValues().cend(); ++it)
        EXPECT_EQ(it.value(), "") << it.key().toStdString();
    // Changes one caption box and one entry box, then confirms. Only the entry may come back:
    // txtMitral(3) as Mitral4, while txtMitral(1), which would be Mitral2, must have no key at
    // all.
    test::onNextModal([](QWidget* page) {
        test::child<QLineEdit>(page, QStringLiteral("txtMitral(1)"))->setText(QStringLiteral("over"));
        test::child<QLineEdit>(page, QStringLiteral("txtMitral(3)"))->setText(QStringLiteral("kept"));
        static_cast<QDialog*>(page)->accept();
    });
    form->openPage(QStringLiteral("cmdNext"));
    EXPECT_EQ(form->pageValues().value("Mitral4"), "kept");
    EXPECT_FALSE(form->pageValues().contains("Mitral2"));
    // A snapshot of the confirmed values, to show that a later cancel keeps them rather than
    // clearing them or taking "dropped".
    const results::PageValues confirmed = form->pageValues();
    fillPage(form.get(), QStringLiteral("cmdNext"), false, QStringLiteral("dropped"));
    EXPECT_EQ(form->pageValues(), confirmed);
    // On reopening, the caption shows its own text again instead of "over", and the entry box is
    // filled from the confirmed value.
    test::onNextModal([](QWidget* page) {
        EXPECT_EQ(test::child<QLineEdit>(page, QStringLiteral("txtMitral(1)"))->text(), "IVRT (msec)");
        EXPECT_EQ(test::child<QLineEdit>(page, QStringLiteral("txtMitral(3)"))->text(), "kept");
        static_cast<QDialog*>(page)->reject();
    });
    form->openPage(QStringLiteral("cmdNext"));
}

// Closing asks "Save Changes?" only when something changed since the load; Yes saves.
struct CloseCase {
    const char* name;
    // Receives the fixture as well as the form, because fillPage and enterName are members of the
    // fixture.
    std::function<void(test::MultiEchoTest&, frmEchoPedia&)> change;
    Answer answer;
    bool asked;
    bool saved;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CloseCase. Failures then show the case's name.
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class PediaCloseTest : public PediaEchoTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(PediaCloseTest, ClosingAsksOnlyAfterAChange)
{
    const CloseCase& c = GetParam();
    auto form = open(false);
    c.change(*this, *form);
    // The first round declines to close, which must leave the form open and not reach the save
    // question.
    prompts.answer(Answer::No);   // "Changes will be ignored!": No keeps the form open
    form->cmdCancel_Click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Save Changes?")));
    // Answers are queued in the order the questions come: Yes to ignoring the changes, then the
    // case's answer to "Save Changes?".
    prompts.answer(Answer::Yes);
    prompts.answer(c.answer);
    form->cmdCancel_Click();
    EXPECT_EQ(prompts.wasAsked(QStringLiteral("Save Changes?")), c.asked);
    EXPECT_FALSE(form->isVisible());
    // The exam row and the log book row go together: both are written on a save, neither
    // otherwise.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrt_ExamEchoPedia"), c.saved ? 1 : 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), c.saved ? 1 : 0);
}

// The cases that expect no question still carry the answer Yes, so a question asked by mistake
// would also save and show up in the row counts. PageCancelled fills every box before rejecting,
// which must not count as a change. The last lambda turns each name into part of the test's name,
// so names have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Changes, PediaCloseTest,
    ::testing::Values(CloseCase{.name = "Unchanged",
                                .change = [](test::MultiEchoTest&, frmEchoPedia&) {},
                                .answer = Answer::Yes,
                                .asked = false,
                                .saved = false},
                      CloseCase{.name = "PageCancelled",
                                .change = [](test::MultiEchoTest& t, frmEchoPedia& f) { t.fillPage(&f, QStringLiteral("cmdNext"), false); },
                                .answer = Answer::Yes,
                                .asked = false,
                                .saved = false},
                      CloseCase{.name = "WeightTypedNotSaved",
                                .change = [](test::MultiEchoTest&, frmEchoPedia& f) { QTest::keyClicks(f.txtWeight, "9"); },
                                .answer = Answer::No,
                                .asked = true,
                                .saved = false},
                      CloseCase{.name = "PageConfirmedSaved",
                                .change = [](test::MultiEchoTest& t, frmEchoPedia& f) { t.fillPage(&f, QStringLiteral("cmdNext"), true); },
                                .answer = Answer::Yes,
                                .asked = true,
                                .saved = true},
                      CloseCase{.name = "ReaderPickedSaved",
                                .change = [](test::MultiEchoTest& t, frmEchoPedia& f) { t.enterName(f.txtReader, "Q58"); },
                                .answer = Answer::Yes,
                                .asked = true,
                                .saved = true}),
    [](const auto& info) { return std::string(info.param.name); });

// A save that fails at the exam row leaves nothing written.
TEST_F(PediaEchoTest, AFailingExamRowLeavesNothingWritten)
{
    auto form = open(false);
    QTest::keyClicks(form->txtWeight, QStringLiteral("9"));
    // Put in place before the save, so that the exam procedure fails when the form calls it.
    test::FailingProcedure failing(QStringLiteral("Cardio..sp_HrtExamEchoPedia"), 1);
    form->cmdSave_Click();
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    // The form stays open, so what was typed is still there after the failure.
    EXPECT_TRUE(form->isVisible());
    // The log book and format rows belong to the same save, so neither may outlast the failed exam
    // row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtEchoFormat"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'"), "X");
}

} // namespace
