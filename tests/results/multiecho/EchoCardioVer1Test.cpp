// The first cardiosonogram: its 50 page values, case number and interpretation saved, reopened
// and printed; its page's walk and cancel; the one procedure of both adult lists; its mends.
#include "MultiEchoTestSupport.h"
#include "platform/database/RecordSet.h"
#include "results/multiecho/frmEchoCardioVer1.h"
#include "shared/Globals.h"
#include "support/FailingProcedure.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;
using cardio::test::fieldValue;
using cardio::test::numbered;

namespace {

// Passed to the fixture's open, which needs the form's name as text besides its type.
const QString kForm = QStringLiteral("frmEchoCardioVer1");
// One name shared by the spies, the failing procedure and the direct calls of ShapeTest, so the
// tests of the form and of the procedure itself can't drift onto different procedures.
const QString kExam = QStringLiteral("Cardio..sp_HrtExamEchoCardiosonogram");

// The exam procedure's 54 arguments, in the order of the save's table.
QStringList examArguments()
{
    // The count is 4 head arguments, 30 measures and 5 groups of 4, so 54. Positions follow from
    // it: Measure1 is index 4, Measure30 index 33, Aortic1 index 34 and Pressure4 index 53. Tests
    // drop the head with mid(4) to get the 50 page columns, so the four head names must stay
    // first.
    return QStringList{"RequestNum", "ResultDate", "CaseNum", "Interpretation"} + numbered("Measure", 1, 30) + numbered("Aortic", 1, 4)
           + numbered("Mitral", 1, 4) + numbered("Tricuspid", 1, 4) + numbered("Pulmonic", 1, 4) + numbered("Pressure", 1, 4);
}

// Adds an exam of its own and request R4 to the shared echo fixture, and hides the base class's
// open with one bound to this form and that request.
class EchoCardioVer1Test : public test::MultiEchoTest {
protected:
    void SetUp() override
    {
        MultiEchoTest::SetUp();
        // The exam row goes in before the request that refers to it by E1. Its name is what the
        // form later shows in txtExamName.
        run("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RevenueID) VALUES ('E1', 'CARDIOSONOGRAM', 'E', 'HS')");
        // R4 is the number in the heart tables, N4 the one in the nurse tables. Checks on the
        // nurse rows must therefore look for N4, not R4.
        addRequest(QStringLiteral("R4"), QStringLiteral("E1"), QStringLiteral("N4"), QStringLiteral("E"));
    }
    void TearDown() override
    {
        // The verifier is a global that outlives a test. Without this, the value one test sets
        // would still be there when the next test in the same process saves.
        gblVerifiedBy.clear();
        MultiEchoTest::TearDown();
    }
    // Gives back a null pointer if the base class could not open the form, so a caller should
    // assert on it before use.
    std::unique_ptr<frmEchoCardioVer1> open(bool showRecord)
    {
        auto form = MultiEchoTest::open<frmEchoCardioVer1>(kForm, showRecord, QStringLiteral("R4"));
        // A running timer would change the hint's text whenever a test processes events. Stopped
        // here, it moves only when a test calls tmrLight_Timer itself.
        if (form)
            form->tmrLight->stop();
        return form;
    }
    // The statement must hold exactly one placeholder, which gets the nurse number N4.
    QString status(const char* sql) { return text(QString::fromLatin1(sql), {QStringLiteral("N4")}); }
};

TEST_F(EchoCardioVer1Test, EveryValueIsSavedReopenedIdenticalAndPrinted)
{
    auto form = open(false);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->txtExamName->text(), "CARDIOSONOGRAM");
    EXPECT_EQ(form->txtDoctor->text(), "CRUZ, JUAN P");
    // The apostrophe is there on purpose in both texts, because the save treats them differently:
    // the case number keeps it, the interpretation stores a backquote instead.
    QTest::keyClicks(form->txtCaseNum, QStringLiteral("Case'7"));
    QTest::keyClicks(form->txtInterpretation, QStringLiteral("Patient's heart"));
    // Typed in lower case to show that the lookup ignores case and that the id box gets the stored
    // code D2.
    enterName(form->txtReader, QStringLiteral("d2"));
    ASSERT_EQ(form->txtReaderId->text(), "D2");
    EXPECT_EQ(form->txtReader->text(), "LIM,ANA T");
    // Yesterday, because today's date could not be told from a save that ignores the box and sends
    // the current day.
    form->txtResultDate->setDate(QDate::currentDate().addDays(-1));
    const QStringList boxes = fillPage(form.get(), QStringLiteral("cmdNext"), true);
    // Fifty boxes match the 54 arguments less the four of the head, so no page box is without an
    // argument and no page argument without a box.
    EXPECT_EQ(boxes.size(), 50);

    // The spies start after the form is filled, so they hold only the calls of the saves. They
    // stay alive to the end, as the save from the reopened form is compared with this first one.
    ProcedureSpy exam(kExam);
    ProcedureSpy format(QStringLiteral("Cardio..spEchoFormat"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdSave_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data has been successfully saved.")));
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(log.calls.size(), 1);
    const QVariantList logged = log.calls[0];
    ASSERT_EQ(logged.size(), 19);
    // "0" marks the first save of a result. The save from the reopened form further down sends "1"
    // in the same place.
    EXPECT_EQ(logged[0].toString(), "0");
    EXPECT_EQ(logged[3].toString(), "R4");
    EXPECT_EQ(logged[4].toString(), "E1");
    EXPECT_EQ(logged[9].toString(), "D1");
    EXPECT_EQ(logged[10].toString(), "E");
    EXPECT_EQ(logged[11].toString(), "D2");
    // Indexes 12 to 18 are arguments 13 to 19. Index 15 among them is the verifier, which has a
    // test of its own below.
    for (int i = 12; i < 19; ++i)
        EXPECT_EQ(logged[i].toString(), "") << "argument " << i + 1;
    // This form must save through the exam procedure alone; the matching table is checked for rows
    // as well after the save.
    EXPECT_TRUE(format.calls.isEmpty());
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls[0];
    const QStringList names = examArguments();
    ASSERT_EQ(args.size(), 54);
    EXPECT_EQ(args[0].toString(), "R4");
    // Only the day is compared, since the time part is not something the test sets.
    EXPECT_EQ(db::parseDateTime(args[1]).date(), QDate::currentDate().addDays(-1));
    EXPECT_EQ(args[2].toString(), "Case'7");
    // The apostrophe typed above arrives as a backquote here, while the case number one argument
    // earlier keeps its own.
    EXPECT_EQ(args[3].toString(), "Patient`s heart");
    // Each box was filled with a value derived from its own name, so an argument sent in another's
    // place shows up under its number. Index 4, for example, must carry the value of Measure1.
    for (int i = 4; i < args.size(); ++i)
        EXPECT_EQ(args[i].toString(), fieldValue(names[i])) << "argument " << i + 1 << " " << names[i].toStdString();
    // Ties the numbering down without going through fieldValue: columns count from 1 and boxes
    // from 0, so Measure30 is txtMeasure(29), and 4 head arguments plus 29 give index 33.
    EXPECT_EQ(args[33].toString(), test::valueOf(QStringLiteral("txtMeasure(29)")));
    // The request starts as "X", as the failing save below shows, so "W" proves that the save
    // changed it.
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R4'"), "W");
    EXPECT_EQ(status("SELECT RecordStatus FROM Station..tbNurseCommunicationFile WHERE RequestNum = ?"), "W");
    // Exactly one nurse log row, filed under the nurse number N4; a second row from the same save
    // would fail here.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RequestNum = 'N4' AND RecordStatus = 'W'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtEchoFormat"), 0);

    // A second form reads the stored rows afresh, so nothing it shows can come from the boxes of
    // the first one.
    auto reopened = open(true);
    EXPECT_EQ(reopened->txtCaseNum->text(), "Case'7");
    // The backquote stays visible in this form's box when it is reopened; only the printed report,
    // checked below, turns it back into an apostrophe.
    EXPECT_EQ(reopened->txtInterpretation->toPlainText(), "Patient`s heart");
    EXPECT_EQ(reopened->txtReaderId->text(), "D2");
    // The name now has a blank after the comma, where the lookup by Enter gave "LIM,ANA T". The
    // two texts come about in different ways, so don't fold them into one constant.
    EXPECT_EQ(reopened->txtReader->text(), "LIM, ANA T");
    EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-1));
    for (const QString& field : names.mid(4))
        EXPECT_EQ(reopened->pageValues().value(field), fieldValue(field)) << field.toStdString();
    // The handler has to be in place before openPage, because the page is modal and openPage comes
    // back only after it is closed. The form's values were checked just above; this checks that
    // they also reach the boxes.
    test::onNextModal([&](QWidget* page) {
        for (QWidget* box : test::entryBoxes(page))
            EXPECT_EQ(test::boxText(box), test::valueOf(box->objectName())) << box->objectName().toStdString();
        static_cast<QDialog*>(page)->reject();
    });
    reopened->openPage(QStringLiteral("cmdNext"));

    test::ViewerRecorder viewers;
    // Printing saves first, so the log and exam spies each get another call before the report is
    // shown.
    reopened->cmdPrint_Click();
    EXPECT_EQ(log.calls.last()[0].toString(), "1");
    // The whole argument list must equal that of the first save, result date included. A value
    // lost or altered between saving, loading and saving again would show here, even if it still
    // looked right on the page.
    EXPECT_EQ(exam.calls.last(), args);
    EXPECT_FALSE(reopened->isVisible());
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown()[0].caption, "EchoCardiography");
    // Joined with line breaks into one text, so a value may be found in whatever row the report
    // puts it.
    const QString shown = viewers.shown()[0].rows.join(QLatin1Char('\n'));
    for (const QString& field : names.mid(4))
        EXPECT_TRUE(shown.contains(fieldValue(field))) << field.toStdString() << "\n" << shown.toStdString();
    // "Patient's heart" has its apostrophe again on paper, although the stored text and the
    // reopened box hold a backquote.
    for (const char* expected : {"Case'7", "Patient's heart", "LIM", "AoC:"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(expected))) << expected;
    // A check for absence: a report that carried this caption as well would pass the searches
    // above, since they only ask whether a text is there.
    EXPECT_FALSE(shown.contains(QStringLiteral("SIMPSON'S")));
}

// Enter walks the dimension table, the function table, AoC:, DE:, EF:, then the Doppler
// grid column by column; the first box has the focus at every opening.
TEST_F(EchoCardioVer1Test, EnterWalksThePageInItsOrder)
{
    // Built box by box to 50 names: 27 dimension and function boxes, the three boxes 29, 27 and
    // 28, then 4 rounds of 5 valves.
    QStringList expected;
    for (int i = 0; i <= 26; ++i)
        expected << QStringLiteral("txtMeasure(%1)").arg(i);
    // Index 29 comes before 27 and 28, so the walk can't be had by counting through txtMeasure.
    expected << "txtMeasure(29)" << "txtMeasure(27)" << "txtMeasure(28)";
    // The column is the outer loop, which gives txtAortic(0), txtMitral(0) and so on to
    // txtPressure(0), then txtAortic(1). Swapping the loops would expect a walk along the rows
    // instead.
    for (int k = 0; k < 4; ++k)
        for (const char* valve : {"Aortic", "Mitral", "Tricuspid", "Pulmonic", "Pressure"})
            expected << QStringLiteral("txt%1(%2)").arg(QLatin1String(valve)).arg(k);
    auto form = open(false);
    // Both openings use the same form. The first walk ends on the OK button, so a page that kept
    // its focus from one showing to the next would fail at the second.
    for (int opening = 0; opening < 2; ++opening) {
        QStringList walked;
        test::onNextModal([&](QWidget* page) {
            page->activateWindow();
            // QApplication::focusWidget gives null unless a window of the application is active,
            // and a test run does not activate one by itself.
            QApplication::setActiveWindow(page);
            for (int i = 0; i < expected.size(); ++i) {
                // The name is noted before Enter is pressed, so the first entry is the box focused
                // at opening, and the fiftieth Enter is the one that must lead to OK.
                QWidget* focused = QApplication::focusWidget();
                walked << (focused ? focused->objectName() : QString());
                QTest::keyClick(focused, Qt::Key_Return);
            }
            // The OK button is not part of the expected list, so it is checked on its own after
            // the last box. The page is then rejected, and the second opening starts without
            // confirmed values.
            EXPECT_EQ(QApplication::focusWidget()->objectName(), "cmdOK");
            static_cast<QDialog*>(page)->reject();
        });
        form->openPage(QStringLiteral("cmdNext"));
        EXPECT_EQ(walked, expected) << "opening " << opening + 1;
    }
}

// A page closed without OK (its "x" or the window's close) hands nothing back, also after an
// earlier OK; the next opening shows the form's own values.
TEST_F(EchoCardioVer1Test, APageClosedWithoutOkChangesNothing)
{
    // Two ways of leaving the page, run through the same steps: the page's own button and the
    // close of the window.
    const std::function<void(QDialog*)> closings[] = {
        [](QDialog* page) { page->findChild<QPushButton*>(QStringLiteral("Command1"))->click(); },
        [](QDialog* page) { page->close(); },
    };
    // A new form for each way, because the values confirmed in the first round would spoil the
    // check for empty fields in the second.
    for (const auto& closeWithoutOk : closings) {
        auto form = open(false);
        // Puts the same text in all boxes and leaves without OK. The typed text must differ from
        // what the form holds, or a value handed back by mistake would go unseen.
        const auto typeAndClose = [&](const QString& typed) {
            test::onNextModal([&](QWidget* page) {
                for (QWidget* box : test::entryBoxes(page))
                    test::setBoxText(box, typed);
                closeWithoutOk(static_cast<QDialog*>(page));
            });
            form->openPage(QStringLiteral("cmdNext"));
        };
        typeAndClose(QStringLiteral("typed"));
        // Nothing was confirmed on this form yet, so all 50 fields must still be empty rather than
        // "typed".
        for (const QString& field : examArguments().mid(4))
            EXPECT_EQ(form->pageValues().value(field), "") << field.toStdString();
        fillPage(form.get(), QStringLiteral("cmdNext"), true);
        // Held as a separate copy, taken after the OK, so that the comparison after the next
        // cancel has something fixed to compare with.
        const results::PageValues confirmed = form->pageValues();
        typeAndClose(QStringLiteral("dropped"));
        EXPECT_EQ(form->pageValues(), confirmed);
        // Equal form values are not enough: a page that kept its boxes between showings could
        // still display "dropped". The third opening must show the confirmed values again.
        test::onNextModal([&](QWidget* page) {
            for (QWidget* box : test::entryBoxes(page))
                EXPECT_EQ(test::boxText(box), test::valueOf(box->objectName()));
            static_cast<QDialog*>(page)->reject();
        });
        form->openPage(QStringLiteral("cmdNext"));
    }
}

// A failing exam row leaves no result log, the request and nurse rows pending, the form open
// and nothing printed.
TEST_F(EchoCardioVer1Test, AFailingExamRowLeavesNothingWritten)
{
    // The reader is entered before the failure is set up, so only the save meets the failing
    // procedure.
    auto form = open(false);
    enterName(form->txtReader, QStringLiteral("D2"));
    test::FailingProcedure failing(kExam, 1);
    test::ViewerRecorder viewers;
    // Goes through printing, since that covers both halves: the save must be undone and the report
    // must not appear.
    form->cmdPrint_Click();
    EXPECT_TRUE(viewers.shown().isEmpty());
    // Only the start of the message is compared; the rest of it is left open.
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data has been successfully saved.")));
    EXPECT_TRUE(form->isVisible());
    // The log row and the exam row are written by different procedures. Both counts must be 0, so
    // a log row without its exam values can't be left behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrt_ExamEchoCardiosonogram"), 0);
    // "X" is the state before the save, so the request can be saved again from the form that is
    // still open.
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R4'"), "X");
    EXPECT_EQ(status("SELECT RecordStatus FROM Station..tbNurseCommunicationFile WHERE RequestNum = ?"), "X");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 0);
}

// A verifier left by another form's verification is not recorded by this save.
TEST_F(EchoCardioVer1Test, AVerifierLeftByAnotherFormIsNotRecorded)
{
    // Set before the form opens, so the value is there during both the load and the save.
    gblVerifiedBy = QStringLiteral("LEFTOVER");
    auto form = open(false);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    // Neither a reader nor a page value was entered, so this also shows that the save does not
    // depend on them.
    form->cmdSave_Click();
    ASSERT_EQ(log.calls.size(), 1);
    // Index 15, the sixteenth argument, is the verifier's place. The stored row is read as well,
    // in case the procedure filled the column in another way.
    EXPECT_EQ(log.calls[0][15].toString(), "");
    EXPECT_EQ(text("SELECT COALESCE(VerifiedBy, '') FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R4'"), "");
    // The save must leave the global as it found it, not merely send an empty verifier; the other
    // form may still need it.
    EXPECT_EQ(gblVerifiedBy, "LEFTOVER");
}

// The hint spells "Next Form..." a letter a tick from empty, keeps it whole one tick more,
// then starts again from "N".
TEST_F(EchoCardioVer1Test, TheNextFormHintIsSpeltALetterATick)
{
    // The fixture's open has stopped the timer, so the ticks below are the only ones. A stopped
    // timer still keeps its interval, which is why that can be checked.
    auto form = open(false);
    EXPECT_EQ(form->tmrLight->interval(), 50);
    QStringList shown;
    for (int tick = 0; tick < 16; ++tick) {
        form->tmrLight_Timer();
        shown << form->labelnext->text();
    }
    // "Next Form..." has 12 characters, so lengths 0 to 12 give the first 13 ticks. Tick 14
    // repeats the whole text, and ticks 15 and 16 show "N" and "Ne". The empty text appears only
    // at the very start: the second round begins with one letter.
    QStringList expected;
    for (int n = 0; n <= 12; ++n)
        expected << QStringLiteral("Next Form...").left(n);
    expected << "Next Form..." << "N" << "Ne";
    EXPECT_EQ(shown, expected);
}

// The one procedure takes both adult lists into the one table: the first cardiosonogram's
// rows are marked and the other list clears the mark; any other length writes nothing.
struct ShapeCase {
    const char* name;
    // How many arguments the call passes, which is all the procedure has to tell the lists apart.
    int arguments;
    bool written;
    // The mark expected on the row after the call. The row starts with "1", so "1" stands both for
    // a marked write and for a row left alone; the Measure1 check tells these two apart.
    QString formVersion;
};

// GoogleTest prints a failing parameter with this function; for a struct without one it falls back
// to dumping bytes.
void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

// Takes the database and helpers from the form's fixture, though the tests open no form and call
// the procedure directly.
class ShapeTest : public EchoCardioVer1Test, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeTest, TheProcedureTellsTheListsApartByLength)
{
    const ShapeCase& c = GetParam();
    // A row written before by the first cardiosonogram, case number kept unless rewritten.
    run("INSERT INTO Cardio..tbhrt_ExamEchoCardiosonogram (RequestNum, CaseNum, Measure1, FormVersion) VALUES ('R9', 'C0', 'old', '1')");
    // The trailing blank in "R9 " is deliberate: the call must still hit the stored row R9, and
    // the count of 1 below fails if it adds a second row.
    QVariantList args{QStringLiteral("R9 "), QStringLiteral("2026-03-04 10:00:00")};
    // Each value names its own argument, counted from 1: index 2 gets "v3", index 4 "v5" and index
    // 53 "v54". A column's content therefore tells which argument filled it.
    for (int i = 2; i < c.arguments; ++i)
        args << QStringLiteral("v%1").arg(i + 1);
    bool failed = false;
    try {
        // Called on the connection itself, because the form sends just one of the lengths under
        // test.
        connection()->callProcedure(kExam, args);
    } catch (const db::DatabaseError&) {
        failed = true;
    }
    // A refused length has to raise an error. A call that quietly wrote nothing would leave the
    // row right and still fail here.
    EXPECT_EQ(failed, !c.written);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrt_ExamEchoCardiosonogram"), 1);
    EXPECT_EQ(text("SELECT COALESCE(FormVersion, '') FROM Cardio..tbhrt_ExamEchoCardiosonogram WHERE RequestNum = 'R9'"), c.formVersion);
    // Measure1 is the fifth argument in both lists, so a written row holds "v5" at either length,
    // and a refused call leaves "old".
    EXPECT_EQ(text("SELECT Measure1 FROM Cardio..tbhrt_ExamEchoCardiosonogram WHERE RequestNum = 'R9'"), c.written ? "v5" : "old");
    // Three samples from the start, middle and end hold the order of the long list in place:
    // CaseNum is argument 3, Measure30 is 4 + 30 = 34 and Pressure4 is 54.
    if (c.arguments == 54) {
        EXPECT_EQ(text("SELECT CaseNum FROM Cardio..tbhrt_ExamEchoCardiosonogram WHERE RequestNum = 'R9'"), "v3");
        EXPECT_EQ(text("SELECT Measure30 FROM Cardio..tbhrt_ExamEchoCardiosonogram WHERE RequestNum = 'R9'"), "v34");
        EXPECT_EQ(text("SELECT Pressure4 FROM Cardio..tbhrt_ExamEchoCardiosonogram WHERE RequestNum = 'R9'"), "v54");
    }
    // In the longer list the last argument is Pressure7, so "v82" shows that the values reach its
    // end without a shift.
    if (c.arguments == 82)
        EXPECT_EQ(text("SELECT Pressure7 FROM Cardio..tbhrt_ExamEchoCardiosonogram WHERE RequestNum = 'R9'"), "v82");
}

// The refused lengths lie right beside the shorter list, at 53 and 55, so a check such as "at
// least 54" would fail. Case names become test names, which GoogleTest limits to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Lists, ShapeTest,
                         ::testing::Values(ShapeCase{.name = "FirstCardiosonogram", .arguments = 54, .written = true, .formVersion = "1"},
                                           ShapeCase{.name = "MeasurementLayout", .arguments = 82, .written = true, .formVersion = ""},
                                           ShapeCase{.name = "TooShort", .arguments = 53, .written = false, .formVersion = "1"},
                                           ShapeCase{.name = "BetweenTheTwo", .arguments = 55, .written = false, .formVersion = "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
