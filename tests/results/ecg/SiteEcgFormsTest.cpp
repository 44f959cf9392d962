/*
 * Drives the ECG result forms as a user would, by typing, saving, printing and reopening, and
 * checks each step against the arguments sent to the stored procedures, the rows in the test
 * database and the printed report. SiteEcgFormTest runs the same tests over a list of similar
 * forms, while the other fixtures each deal with shared behaviour or a single form with its own
 * argument order. Each fixture registers the ECG forms in SetUp, before a form can be opened by
 * name. The spies let the calls through, so one test can check both the arguments and the stored
 * rows. Typed values carry a number tied to their box, so a swapped argument or column shows up as
 * a wrong value.
 */
#include "../../controls/Typing.h"
#include "../framework/ResultTestSupport.h"
#include "platform/suite/SuiteTestSupport.h"
#include "results/ecg/EcgForms.h"
#include "results/ecg/SiteEcgForm.h"
#include "results/ecg/frmECG.h"
#include "results/ecg/frmElectrocardiographic.h"
#include "results/ecg/frmExamECG_Qestan.h"
#include "support/FailingProcedure.h"

#include <QComboBox>
#include <QLabel>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::results::ecg::SiteEcgForm;
using cardio::test::ProcedureSpy;

namespace {

// One site ECG form: its exam row and procedure, the editor's column, and its own boxes in the
// procedure's order from the fourth argument with their columns.
struct SiteForm {
    // Serves as the name the form is opened by and as the suffix of the test's name, so it must be
    // unique and made of letters, digits and underscores.
    QString name;
    QString table;
    QString procedure;
    QString interpretation;
    // The order matters: box i is expected in argument 3 + i, counted from 0, and gets the text
    // typedFor(i).
    QList<QPair<QString, QString>> boxes;
};

void PrintTo(const SiteForm& form, std::ostream* out)
{
    *out << form.name.toStdString();
}

// A form without boxes sends just the three leading arguments; the two with nine boxes send
// twelve.
QList<SiteForm> siteForms()
{
    return {
        {"frmECG_KNTB", "tbhrt_ExamECG_KNTB", "Cardio..sp_HrtExamECG_KNTB", "Interpretation", {}},
        {"frmECG_ZRVL", "tbhrt_ExamECG_ZRVL", "Cardio..sp_HrtExamECG_ZRVL", "Interpretation",
         {{"txtECG", "ECG"}, {"txtClinical", "Clinical"}, {"txtVentrical", "Ventrical"}, {"txtAtrial", "Atrial"},
          {"txtRhythm", "Rhythm"}, {"txtPR", "PR"}, {"txtQRS", "QRS"}, {"txtQT", "QT"}, {"txtORS", "ORS"}},
        },
        {"frmElectroCardio", "tbhrt_Ecg", "Cardio..sp_HrtECGExam", "Impression",
         {{"txtService", "Service"}, {"txtClinical", "Clinical"}, {"Result1", "Result1"}, {"Result2", "Result2"},
          {"Result3", "Result3"}, {"Result4", "Result4"}, {"Result5", "Result5"}, {"Result6", "Result6"}, {"Result7", "Result7"}},
        },
    };
}

// A distinct value per box, with the blanks and the apostrophe that must be stored as typed.
QString typedFor(int box) { return QStringLiteral(" %1 bpm's ").arg(60 + box); }

// The interpretation is stored with a backtick for each typed apostrophe, whereas the forms'
// single-line boxes keep theirs. The pair holds the same sentence before and after that change.
const QString kTyped = QStringLiteral("Sinus rhythm, patient's normal ECG");
const QString kStored = QStringLiteral("Sinus rhythm, patient`s normal ECG");

class SiteEcgFormTest : public test::ResultTest, public ::testing::WithParamInterface<SiteForm> {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        ecg::registerEcgForms();
    }

    // With showRecord false the form starts a new result for R1; with true it loads the one
    // already saved, so a save must come first.
    std::unique_ptr<SiteEcgForm> open(bool showRecord) { return openRegistered<SiteEcgForm>(GetParam().name, showRecord, "R1"); }

    // Sends real key events, so the form's own key handling takes part. A line edit is cleared
    // first because keys would add to a value it already shows; a text edit keeps what it holds.
    static void typeInto(QWidget* box, const QString& text)
    {
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->clear();
        QTest::keyClicks(box, text);
    }

    // Every box of the form typed, the interpretation with an apostrophe, the reader D2 and
    // a result date three days back.
    void typeValues(SiteEcgForm* form)
    {
        for (int i = 0; i < GetParam().boxes.size(); ++i)
            typeInto(form->findChild<QLineEdit*>(GetParam().boxes[i].first), typedFor(i));
        typeInto(form->findChild<QTextEdit*>(QStringLiteral("txtInterpretation")), kTyped);
        // The id is set directly, without the reader lookup, which has its own test below.
        form->txtReaderId->setText(QStringLiteral("D2"));
        // A day other than today shows that the chosen date is saved, and not the date of the
        // save.
        form->txtResultDate->setDate(QDate::currentDate().addDays(-3));
    }

    // Counts the rows of the one request, so 1 after a second save means that the row was
    // rewritten and not added again.
    int examRows() { return count(QStringLiteral("SELECT COUNT(*) FROM Cardio..%1 WHERE RequestNum = 'R1'").arg(GetParam().table)); }
};

TEST_P(SiteEcgFormTest, TypedValuesAreSavedAsTypedInOneRowReopenedIdenticalAndReported)
{
    const SiteForm& form = GetParam();
    auto entry = open(false);
    ASSERT_TRUE(entry) << form.name.toStdString() << " is not registered";
    typeValues(entry.get());
    // The spies must exist before the click, since the calls they are to record happen inside it.
    ProcedureSpy exam(form.procedure);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    entry->cmdSave_Click();

    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data has been successfully saved.")));
    EXPECT_FALSE(entry->isVisible());
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first().size(), 12);
    // The log procedure's first argument is 0 for a new result and 1 for a rewritten one, as the
    // later print shows.
    EXPECT_EQ(log.calls.first().first().toString(), "0");
    EXPECT_EQ(log.calls.first()[11].toString(), "D2");
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    // Request number, result date and interpretation come first, then the form's boxes: 3 + 9 = 12
    // for frmECG_ZRVL and 3 for frmECG_KNTB.
    ASSERT_EQ(args.size(), 3 + form.boxes.size());
    EXPECT_EQ(args[0].toString(), "R1");
    // The argument may carry a time, so the comparison uses just its day.
    EXPECT_EQ(db::parseDateTime(args[1]).date(), QDate::currentDate().addDays(-3));
    EXPECT_EQ(args[2].toString(), kStored);
    for (int i = 0; i < form.boxes.size(); ++i)
        EXPECT_EQ(args[3 + i].toString(), typedFor(i)) << form.boxes[i].second.toStdString();
    // One save also moves the request, the nurse's communication row and one nurse log row to W. A
    // failed save leaves the request at X, as the next test checks.
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
    EXPECT_EQ(text("SELECT RecordStatus FROM Station..tbNurseCommunicationFile WHERE RequestNum = 'N1'"), "W");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 1);

    auto reopened = open(true);
    for (int i = 0; i < form.boxes.size(); ++i)
        EXPECT_EQ(reopened->findChild<QLineEdit*>(form.boxes[i].first)->text(), typedFor(i)) << form.boxes[i].second.toStdString();
    // The reopened editor shows the stored backtick; it turns back into an apostrophe in the
    // report.
    EXPECT_EQ(reopened->findChild<QTextEdit*>(QStringLiteral("txtInterpretation"))->toPlainText(), kStored);
    EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-3));
    // The save was given the id D2, so the name shown here was looked up from it on reopening.
    EXPECT_EQ(reopened->txtReader->text(), "LIM, ANA T");

    test::ViewerRecorder viewers;
    // Printing saves before it shows the report, so the log spy from the first save receives
    // another call here.
    reopened->cmdPrint_Click();
    EXPECT_EQ(log.calls.last().first().toString(), "1") << "a saved result is rewritten";
    EXPECT_EQ(examRows(), 1);
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "ECG");
    // Joining the rows lets one search cover the whole report, wherever a value is printed.
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    EXPECT_TRUE(shown.contains(gblCompanyName)) << "the hospital's name in its place among the parameters";
    // The stored backtick prints as the apostrophe that was typed.
    EXPECT_TRUE(shown.contains(QString(kStored).replace(QLatin1Char('`'), QLatin1Char('\'')))) << shown.toStdString();
    // The values were typed with blanks at both ends; these are cut off here, so the check doesn't
    // depend on how the report spaces them.
    for (int i = 0; i < form.boxes.size(); ++i)
        EXPECT_TRUE(shown.contains(typedFor(i).trimmed())) << form.boxes[i].second.toStdString() << "\n" << shown.toStdString();
}

TEST_P(SiteEcgFormTest, AFailingExamRowLeavesNothingWrittenAndTheFormOpen)
{
    auto entry = open(false);
    ASSERT_TRUE(entry);
    typeValues(entry.get());
    {
        // The failing procedure lives for this block, so the save after it runs without it.
        test::FailingProcedure failing(GetParam().procedure, 1);
        entry->cmdSave_Click();
    }
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_TRUE(entry->isVisible());
    // The log, the request's status and the exam table are each checked, so a save that stopped
    // halfway would be noticed in whichever part it had written.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
    EXPECT_EQ(examRows(), 0);
    // The same form object saves again without retyping, which shows that the failure left its
    // values and its state usable.
    entry->cmdSave_Click();
    EXPECT_EQ(examRows(), 1) << "the next save writes everything";
}

// The generator names each test after its form, such as frmECG_KNTB, in place of a running number.
INSTANTIATE_TEST_SUITE_P(SiteForms, SiteEcgFormTest, ::testing::ValuesIn(siteForms()),
                         [](const auto& info) { return info.param.name.toStdString(); });

// Covers behaviour reached through the common SiteEcgForm type. Each test opens one of the site
// forms by name, so the tests aren't repeated for every form.
class SiteEcgFrameTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        ecg::registerEcgForms();
    }
};

TEST_F(SiteEcgFrameTest, ReaderTypedInUpperCaseIsLookedUpByEnter)
{
    auto form = openRegistered<SiteEcgForm>(QStringLiteral("frmECG_ZRVL"), false, QStringLiteral("R1"));
    ASSERT_TRUE(form);
    form->txtReader->setFocus();
    QTest::keyClicks(form->txtReader, QStringLiteral("li"));
    EXPECT_EQ(form->txtReader->text(), "LI");
    // The choice is arranged before Enter is pressed, because the lookup runs and finishes within
    // that key click; the name and id are checked right after it.
    test::pickWithFilter(QStringLiteral("LIM"));
    QTest::keyClick(form->txtReader, Qt::Key_Return);
    // The lookup writes the name without a blank after the comma, while a reopened result shows
    // "LIM, ANA T"; the two texts aren't interchangeable in a comparison.
    EXPECT_EQ(form->txtReader->text(), "LIM,ANA T");
    EXPECT_EQ(form->txtReaderId->text(), "D2");
}

TEST_F(SiteEcgFrameTest, CodedInterpretationIsAppendedAndLeavesTheMeasurementsAlone)
{
    // The stored text has the characters 236 and 10 between its two parts. Both are dropped with
    // nothing in their place, so "Normal ECG" and "study" end up joined.
    run("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('N1', 'NORMAL', ?)",
        {QStringLiteral("Normal ECG") + QChar(236) + QChar(10) + QStringLiteral("study")});
    auto form = openRegistered<SiteEcgForm>(QStringLiteral("frmElectroCardio"), false, QStringLiteral("R1"));
    ASSERT_TRUE(form);
    auto* interpretation = form->findChild<QTextEdit*>(QStringLiteral("txtInterpretation"));
    // The text already in the editor, with its trailing blank, must stay in front of the picked
    // one; the value in Result1 shows that picking touches no measurement.
    interpretation->setPlainText(QStringLiteral("Typed. "));
    form->findChild<QLineEdit*>(QStringLiteral("Result1"))->setText(QStringLiteral("72"));
    test::pickWithFilter(QStringLiteral("NORMAL"));
    form->cmdList_Click();
    EXPECT_EQ(interpretation->toPlainText(), "Typed. Normal ECGstudy");
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("Result1"))->text(), "72");
}

TEST_F(SiteEcgFrameTest, CancelAnsweredNoKeepsTheFormAndItsValues)
{
    auto form = openRegistered<SiteEcgForm>(QStringLiteral("frmECG_KNTB"), false, QStringLiteral("R1"));
    ASSERT_TRUE(form);
    form->findChild<QTextEdit*>(QStringLiteral("txtInterpretation"))->setPlainText(QStringLiteral("kept"));
    // The answer has to be set before the click, as the question is asked and answered within it.
    // No leaves the form as it was, and Yes closes it without writing a log row.
    prompts.answer(ui::Answer::No);
    form->cmdCancel_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Changes will be ignored! Do you wish to exit?")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->findChild<QTextEdit*>(QStringLiteral("txtInterpretation"))->toPlainText(), "kept");
    prompts.answer(ui::Answer::Yes);
    form->cmdCancel_Click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
}

// The detailed ECG report of site HOLWE.
class DetailedEcgTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        ecg::registerEcgForms();
        // The site name and the exam's form type D are set before any form opens; the search for
        // the saved result further down passes the same letter D.
        run("INSERT INTO Cardio..tbHospitalInfo (ClientName) VALUES ('HOLWE')");
        run("UPDATE Build_File..tbCoHsExam SET FormType = 'D' WHERE HsExamID = 'EX1'");
    }

    std::unique_ptr<frmECG> open(bool showRecord) { return openRegistered<frmECG>(QStringLiteral("frmECG"), showRecord, "R1"); }

    // findChild matches the full object name and gives null for a name the form lacks, so the
    // names used in the tests must agree exactly with the form's.
    QLineEdit* line(frmECG* form, const QString& name) { return form->findChild<QLineEdit*>(name); }
    QTextEdit* memo(frmECG* form, const QString& name) { return form->findChild<QTextEdit*>(name); }

    // Boxes and the argument of sp_HrtECG (from 1) each is sent in; the memos and the T
    // frontal box store a typed apostrophe as a backtick.
    static QList<QPair<QString, int>> lineBoxes()
    {
        // The readings 0 to 11 take the arguments 5 to 16, but txtDurationRate(12) goes in 29,
        // away from the others. The gaps are 17 to 22, which are sent empty, 23 for the
        // interpretation and 32 for the T frontal box.
        QList<QPair<QString, int>> boxes;
        for (int i = 0; i < 12; ++i)
            boxes << qMakePair(QStringLiteral("txtDurationRate(%1)").arg(i), 5 + i);
        boxes << qMakePair(QStringLiteral("txtBP"), 24) << qMakePair(QStringLiteral("txtHeight"), 25) << qMakePair(QStringLiteral("txtWeight"), 26)
              << qMakePair(QStringLiteral("txtECGNum"), 27) << qMakePair(QStringLiteral("txtFormNum"), 28)
              << qMakePair(QStringLiteral("txtDurationRate(12)"), 29) << qMakePair(QStringLiteral("txtQRSFrontal"), 30)
              << qMakePair(QStringLiteral("txtQRSHor"), 31) << qMakePair(QStringLiteral("txtTHor"), 33);
        return boxes;
    }
    // The text names its own argument: txtBP holds " a24's ". The letter in front keeps a search
    // for a5's from matching inside a25's.
    static QString typed(int argument) { return QStringLiteral(" a%1's ").arg(argument); }
};

TEST_F(DetailedEcgTest, EveryBoxIsSavedInItsArgumentReopenedFromItsColumnAndReported)
{
    auto entry = open(false);
    ASSERT_TRUE(entry);
    for (const auto& [name, argument] : lineBoxes())
        QTest::keyClicks(line(entry.get(), name), typed(argument));
    QTest::keyClicks(line(entry.get(), QStringLiteral("txtTFrontal")), QStringLiteral("left's"));
    QTest::keyClicks(memo(entry.get(), QStringLiteral("txtClinicalImpression")), QStringLiteral("chest pain's cause"));
    QTest::keyClicks(memo(entry.get(), QStringLiteral("txtInfoDesired")), QStringLiteral("rule out MI's"));
    QTest::keyClicks(memo(entry.get(), QStringLiteral("txtInterpretation")), kTyped);
    entry->txtReaderId->setText(QStringLiteral("D2"));
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtECG"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    ProcedureSpy nurse(QStringLiteral("Cardio..sp_checknurselogbook"));
    test::ViewerRecorder viewers;
    // Printing a new result first saves it, so the log, nurse and exam calls checked below all
    // come from this click.
    entry->cmdPrint_Click();

    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first().size(), 13);
    EXPECT_EQ(log.calls.first().last().toString(), "I");
    ASSERT_EQ(nurse.calls.size(), 1);
    EXPECT_EQ(nurse.calls.first()[3].toString(), "EL");
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    ASSERT_EQ(args.size(), 33);
    EXPECT_EQ(args[0].toString(), "0");
    EXPECT_EQ(args[1].toString(), "R1");
    EXPECT_EQ(args[2].toString(), "chest pain`s cause");
    EXPECT_EQ(args[3].toString(), "rule out MI`s");
    // These arguments belong to no box. A null and an empty text compare as equal here, so either
    // would pass.
    for (int i = 16; i < 22; ++i)
        EXPECT_EQ(args[i].toString(), QString()) << "argument " << i + 1;
    EXPECT_EQ(args[22].toString(), kStored);
    EXPECT_EQ(args[31].toString(), "left`s");
    // The list counts arguments from 1 and the recorded call from 0, hence the 1 taken off: txtBP,
    // argument 24, is args[23].
    for (const auto& [name, argument] : lineBoxes())
        EXPECT_EQ(args[argument - 1].toString(), typed(argument)) << name.toStdString();
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "ECG Report");
    EXPECT_TRUE(entry->isVisible()) << "printing keeps the form open";
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    for (const auto& [name, argument] : lineBoxes())
        EXPECT_TRUE(shown.contains(typed(argument).trimmed())) << name.toStdString() << "\n" << shown.toStdString();

    // The readings stand at the saved-result row's positions 3 to 14.
    const db::RecordSet row = conn().callProcedure(QStringLiteral("Cardio..sp_hrtsearchresult"), {"D", "R1"});
    ASSERT_EQ(row.rowCount(), 1);
    // Reading i was typed with its argument number 5 + i but is read back at 3 + i: reading 0 is
    // a5's at position 3, and reading 11 is a16's at position 14.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(row.rows().front()[3 + i].toString(), typed(5 + i)) << "position " << 3 + i;

    // The form is still open after printing and must know that its row exists, or this save would
    // add a second one.
    entry->cmdSave_Click();
    EXPECT_EQ(exam.calls.last()[0].toString(), "1") << "a second save of one opening rewrites the row";
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtECG"), 1);

    auto reopened = open(true);
    for (const auto& [name, argument] : lineBoxes())
        EXPECT_EQ(line(reopened.get(), name)->text(), typed(argument)) << name.toStdString();
    EXPECT_EQ(line(reopened.get(), QStringLiteral("txtTFrontal"))->text(), "left`s");
    EXPECT_EQ(memo(reopened.get(), QStringLiteral("txtClinicalImpression"))->toPlainText(), "chest pain`s cause");
    EXPECT_EQ(memo(reopened.get(), QStringLiteral("txtInterpretation"))->toPlainText(), kStored);
    // This form shows the reader as title, first name and last name, unlike the site forms, though
    // the id is again D2.
    EXPECT_EQ(reopened->txtReader->text(), "DR. ANA LIM");
    EXPECT_EQ(reopened->txtTechnician->text(), gblCurrentUser->EmployeeName());
}

// The reading page's headings and units, and Cancel, read as the form's own captions.
TEST_F(DetailedEcgTest, TheReadingsStandUnderTheirHeadingsWithTheirUnits)
{
    auto form = open(false);
    ASSERT_TRUE(form);
    QStringList shown;
    for (const QLabel* label : form->findChildren<QLabel*>())
        shown << label->text();
    // The last two units differ by a second blank before "minute", and both spellings must be
    // present, so the blanks matter.
    for (const char* text : {"Spatial Orientation", "Duration, Rate, Rhythm :", "Morphology", "sec.", "(per minute)", "(per  minute)"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(text))) << text;
    EXPECT_EQ(shown.count(QStringLiteral("sec.")), 5);
    // Each unit stands beside its own reading.
    for (int i = 0; i < 7; ++i) {
        // A reading and its unit share a parent widget that holds no other label. The search goes
        // through everything below that parent, so a further label there would break the count of
        // one.
        const QList<QLabel*> beside = line(form.get(), QStringLiteral("txtDurationRate(%1)").arg(i))->parentWidget()->findChildren<QLabel*>();
        ASSERT_EQ(beside.size(), 1) << i;
        // Readings 0 to 4 are in seconds, which agrees with the count of five above; 5 and 6 have
        // the two spellings of the rate's unit.
        EXPECT_EQ(beside.first()->text(), i < 5 ? "sec." : i == 5 ? "(per minute)" : "(per  minute)") << i;
    }
    // The ampersand is part of the caption: Qt uses it to mark C as the shortcut key and doesn't
    // draw it.
    EXPECT_EQ(form->cmdCancel->text(), "&Cancel");
}

// Enter walks the twelve readings in their order, down each column.
TEST_F(DetailedEcgTest, EnterWalksTheReadingsInTheirOrder)
{
    auto form = open(false);
    // The window has to be active, since keyboard focus doesn't move to a box in an inactive one.
    test::showActive(form.get());
    line(form.get(), QStringLiteral("txtDurationRate(0)"))->setFocus();
    // Box 0 has the focus at the start, so the first Enter must reach box 1 and the eleventh box
    // 11. Checking at each step shows where the walk goes astray.
    for (int i = 1; i < 12; ++i) {
        test::press(Qt::Key_Return);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtDurationRate(%1)").arg(i));
    }
}

TEST_F(DetailedEcgTest, LeavingAnEmptyZipBoxKeepsTheClinicalDiagnosis)
{
    auto form = open(false);
    ASSERT_TRUE(form);
    memo(form.get(), QStringLiteral("txtClinicalImpression"))->setPlainText(QStringLiteral("typed diagnosis"));
    // Validation is called directly with the box empty. It must accept that, and the diagnosis is
    // filled beforehand so that any overwriting would be seen.
    form->txtZipCode->clear();
    EXPECT_TRUE(form->txtZipCode_Validate());
    EXPECT_EQ(memo(form.get(), QStringLiteral("txtClinicalImpression"))->toPlainText(), "typed diagnosis");
}

TEST_F(DetailedEcgTest, AFailedSaveOpensNoReportAndLeavesNothingWritten)
{
    auto form = open(false);
    ASSERT_TRUE(form);
    // Nothing has been typed, and the exam procedure fails during the save that printing starts.
    // The report must not open after that, and the log row and status must be undone.
    test::FailingProcedure failing(QStringLiteral("Cardio..sp_HrtECG"), 1);
    test::ViewerRecorder viewers;
    form->cmdPrint_Click();
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_TRUE(viewers.shown().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
}

// The twelve-lead ECG of site GUXT.
class TwelveLeadTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        ecg::registerEcgForms();
    }
    std::unique_ptr<frmElectrocardiographic> open(bool showRecord)
    {
        return openRegistered<frmElectrocardiographic>(QStringLiteral("frmElectrocardiographic"), showRecord, "R1");
    }
    // The index in parentheses is part of the object's name and counts from 0, while the messages
    // in the tests count results from 1.
    static QLineEdit* result(QWidget* form, int i) { return form->findChild<QLineEdit*>(QStringLiteral("txtResult(%1)").arg(i)); }
    static QString typed(int i) { return QStringLiteral("r%1's ").arg(i); }
};

TEST_F(TwelveLeadTest, FindingsLeadsAndAFormattedInterpretationRoundTripWithValidMarkup)
{
    auto entry = open(false);
    ASSERT_TRUE(entry);
    for (int i = 0; i < 21; ++i)
        QTest::keyClicks(result(entry.get(), i), typed(i));
    // The three boxes differ in how they store an apostrophe: the blood pressure keeps it, while
    // diagnosis and medication turn it into a backtick.
    QTest::keyClicks(entry->findChild<QLineEdit*>(QStringLiteral("txtBP")), QStringLiteral("120/80 o'clock"));
    QTest::keyClicks(entry->findChild<QLineEdit*>(QStringLiteral("txtDiagnosis")), QStringLiteral("patient's CAD"));
    QTest::keyClicks(entry->findChild<QLineEdit*>(QStringLiteral("txtMedication")), QStringLiteral("none's"));
    auto* comments = entry->findChild<QTextEdit*>(QStringLiteral("txtComments"));
    QTest::keyClicks(comments, QStringLiteral("Axis 60\u00b0, patient's "));
    // The weight applies to what is typed next, so "normal" is bold and the words before it stay
    // plain.
    comments->setFontWeight(QFont::Bold);
    QTest::keyClicks(comments, QStringLiteral("normal"));
    entry->txtReaderId->setText(QStringLiteral("D2"));
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtECGExam"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    test::ViewerRecorder viewers;
    entry->cmdPrint_Click();

    // Printing closes this form, whereas the detailed ECG form stays open after it.
    EXPECT_FALSE(entry->isVisible());
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first().size(), 17);
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    ASSERT_EQ(args.size(), 27);
    // The 21 results follow the first argument, so result i is args[1 + i]: typed(0) is in args[1]
    // and typed(20) in args[21].
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(args[1 + i].toString(), typed(i)) << "result " << i + 1;
    EXPECT_EQ(args[23].toString(), "120/80 o'clock");
    EXPECT_EQ(args[24].toString(), "patient`s CAD");
    EXPECT_EQ(args[25].toString(), "none`s");
    const QString markup = args[26].toString();
    EXPECT_TRUE(markup.startsWith(QLatin1String("{\\rtf"))) << markup.toStdString();
    // The apostrophe in \'b0 belongs to the RTF escape for the degree sign. Swapping apostrophes
    // in the finished markup would break it, so the change must reach the text and leave the
    // escapes alone.
    EXPECT_TRUE(markup.contains(QLatin1String("\\'b0"))) << "the degree sign's escape stays valid: " << markup.toStdString();
    EXPECT_FALSE(markup.contains(QLatin1String("patient's"))) << markup.toStdString();
    ASSERT_EQ(viewers.shown().size(), 1);
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    EXPECT_TRUE(shown.contains(gblCompanyName));
    // The report shows plain text without markup, with the apostrophe restored and the plain and
    // bold parts joined.
    EXPECT_TRUE(shown.contains(QStringLiteral("Axis 60\u00b0, patient's normal"))) << shown.toStdString();
    for (int i = 0; i < 21; ++i)
        EXPECT_TRUE(shown.contains(typed(i).trimmed())) << "result " << i + 1;

    auto reopened = open(true);
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(result(reopened.get(), i)->text(), typed(i)) << "result " << i + 1;
    EXPECT_EQ(reopened->findChild<QLineEdit*>(QStringLiteral("txtDiagnosis"))->text(), "patient`s CAD");
    auto* shownComments = reopened->findChild<QTextEdit*>(QStringLiteral("txtComments"));
    EXPECT_EQ(shownComments->toPlainText(), QStringLiteral("Axis 60\u00b0, patient`s normal"));
    // A cursor at the end reports the format of the character before it, here the last letter of
    // the bold word.
    QTextCursor last(shownComments->document());
    last.movePosition(QTextCursor::End);
    EXPECT_GE(last.charFormat().fontWeight(), QFont::Bold) << "the bold word keeps its formatting";
    reopened->cmdSave_Click();
    EXPECT_EQ(log.calls.last().first().toString(), "1");
    EXPECT_EQ(log.calls.last()[15].toString(), QString()) << "no verifier";
}

TEST_F(TwelveLeadTest, CivilStatusShowsTheRegisteredPatientsEntry)
{
    // Stored 2 selects entry 2 and 0 the first entry. A null is shown like 0, but 9 has no entry,
    // so the selection is -1 and the text empty.
    const struct {
        QVariant stored;
        int entry;
        const char* shown;
    } cases[] = {
        {.stored = "2", .entry = 2, .shown = "Married"},
        {.stored = "0", .entry = 0, .shown = "Child"},
        {.stored = QVariant(), .entry = 0, .shown = "Child"},
        {.stored = "9", .entry = -1, .shown = ""},
    };
    for (const auto& c : cases) {
        // The status is changed before a new form is opened in each round, because the form takes
        // it from the patient's row as it opens.
        run("UPDATE Patient_Data..tbMaster SET CivilStatus = ? WHERE HospNum = 'H1'", {c.stored});
        auto form = open(false);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->txtCivilStatus->currentIndex(), c.entry) << c.stored.toString().toStdString();
        EXPECT_EQ(form->txtCS->text(), QString::fromLatin1(c.shown));
    }
}

// The ECG measurements of sites TAMBRI and QESTAN.
class QestanEcgTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        ecg::registerEcgForms();
        // The site, the exam and the request rows all have to fit this form; the second request
        // added later is likewise given the form type A.
        run("INSERT INTO Cardio..tbHospitalInfo (ClientName) VALUES ('QESTAN')");
        run("UPDATE Build_File..tbCoHsExam SET FormType = 'A' WHERE HsExamID = 'EX1'");
        run("UPDATE Cardio..tbHrtMaster SET FormType = 'A'");
    }
    std::unique_ptr<frmExamECG_Qestan> open(bool showRecord, const QString& request = QStringLiteral("R1"))
    {
        return openRegistered<frmExamECG_Qestan>(QStringLiteral("frmExamECG_Qestan"), showRecord, request);
    }
    // The boxes in the order of the measurement procedure's arguments from the second.
    static QStringList boxes()
    {
        // The empty name holds the place of argument 4, which these tests don't fill, so that the
        // boxes after it keep their positions. Entry i is argument i + 2 counted from 1:
        // txtRateAtrial, entry 3, is argument 5. Loops over the list must skip the empty name.
        return {"txtFileNum", "txtTapeNum", "", "txtRateAtrial", "txtPR", "txtQRS", "txtAxis", "txtVenticular", "txtQTA",
                "txtATsec", "txtPWave", "txtQRSComplex", "txtSTSegment", "txtTWave", "txtOthers"};
    }
    static QString typed(int argument) { return QStringLiteral(" m%1's ").arg(argument); }
};

TEST_F(QestanEcgTest, MeasurementsAndTheDoctorTitleRoundTripThroughOneTransaction)
{
    auto entry = open(false);
    ASSERT_TRUE(entry);
    for (int i = 0; i < boxes().size(); ++i)
        if (!boxes()[i].isEmpty())
            QTest::keyClicks(entry->findChild<QLineEdit*>(boxes()[i]), typed(i + 2));
    QTest::keyClicks(entry->findChild<QTextEdit*>(QStringLiteral("txtInterpretations")), kTyped);
    QTest::keyClicks(entry->findChild<QLineEdit*>(QStringLiteral("txtDoctorTitle")), QStringLiteral("FPCP"));
    entry->txtReaderId->setText(QStringLiteral("D2"));
    // A fellow is set on purpose to show that the id doesn't reach the log row, whose column is
    // checked below.
    entry->txtCardioFellowID->setText(QStringLiteral("D1"));
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExam_ECGQESTAN"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    test::ViewerRecorder viewers;
    entry->cmdPrint_Click();

    ASSERT_EQ(log.calls.size(), 1);
    ASSERT_EQ(log.calls.first().size(), 13);
    EXPECT_EQ(log.calls.first().last().toString(), "FPCP");
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    // The request number, the fifteen places of boxes() and the interpretation make 1 + 15 + 1 =
    // 17, which puts the interpretation in args[16].
    ASSERT_EQ(args.size(), 17);
    EXPECT_EQ(args[0].toString(), "R1");
    EXPECT_EQ(args[16].toString(), kTyped) << "apostrophes stay as typed";
    for (int i = 0; i < boxes().size(); ++i)
        if (!boxes()[i].isEmpty())
            EXPECT_EQ(args[1 + i].toString(), typed(i + 2)) << boxes()[i].toStdString();
    EXPECT_EQ(text("SELECT DoctorTitle FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "FPCP");
    // COALESCE turns a null into an empty text, so an unset column and a blank one both pass.
    EXPECT_EQ(text("SELECT COALESCE(CardioFellowID, '') FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "")
        << "this form never writes the fellow";
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "ECG Report");
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    EXPECT_TRUE(shown.contains(QStringLiteral("FPCP"))) << shown.toStdString();
    // One measurement stands for the rest here: typed(5) is the text of txtRateAtrial.
    EXPECT_TRUE(shown.contains(typed(5).trimmed())) << shown.toStdString();
    EXPECT_FALSE(entry->isVisible());

    auto reopened = open(true);
    for (int i = 0; i < boxes().size(); ++i)
        if (!boxes()[i].isEmpty())
            EXPECT_EQ(reopened->findChild<QLineEdit*>(boxes()[i])->text(), typed(i + 2)) << boxes()[i].toStdString();
    EXPECT_EQ(reopened->findChild<QTextEdit*>(QStringLiteral("txtInterpretations"))->toPlainText(), kTyped);
    EXPECT_EQ(reopened->findChild<QLineEdit*>(QStringLiteral("txtDoctorTitle"))->text(), "FPCP");
    EXPECT_EQ(reopened->txtReaderId->text(), "D2");

    // A new result opened after it starts without that result's people.
    addRequest(QStringLiteral("R2"), QStringLiteral("EX1"), QStringLiteral("N2"), QStringLiteral("A"));
    // The earlier forms, with their reader and title, still exist at this point, so anything
    // shared between openings would show up in the new one. The technician is filled in, with the
    // current user.
    auto next = open(false, QStringLiteral("R2"));
    EXPECT_EQ(next->txtReaderId->text(), QString());
    EXPECT_EQ(next->txtCardioFellowID->text(), QString());
    EXPECT_EQ(next->findChild<QLineEdit*>(QStringLiteral("txtDoctorTitle"))->text(), QString());
    EXPECT_EQ(next->txtTechnician->text(), gblCurrentUser->EmployeeName());
}

TEST_F(QestanEcgTest, AFailingMeasurementRowUndoesTheWholeSave)
{
    auto entry = open(false);
    ASSERT_TRUE(entry);
    test::FailingProcedure failing(QStringLiteral("Cardio..sp_HrtExam_ECGQESTAN"), 1);
    entry->cmdSave_Click();
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    // The two messages exclude each other: after a failure the user must not also be told that the
    // data was saved.
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
    EXPECT_TRUE(entry->isVisible()) << "nothing typed is lost";
}

TEST_F(QestanEcgTest, AResultDateAfterTodayIsRefused)
{
    auto form = open(false);
    ASSERT_TRUE(form);
    // Today is the latest date accepted, so the test takes both sides of the limit: today passes
    // and tomorrow is refused.
    form->txtResultDate->setDate(QDate::currentDate());
    EXPECT_TRUE(form->txtResultDate_Validate());
    form->txtResultDate->setDate(QDate::currentDate().addDays(1));
    EXPECT_FALSE(form->txtResultDate_Validate());
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Date should not be later than the current date ...")));
    // Refusing the date also replaces it, so the box doesn't keep tomorrow's date after the
    // message.
    EXPECT_LE(form->txtResultDate->date(), QDate::currentDate());
}

} // namespace
