/*
 * Drives result forms through the whole path a user takes: open a request, type, save, reopen,
 * verify and print, then compares the database rows, the procedure arguments and the prompts with
 * what is expected. The first tests use ready-made forms; the later ones copy the profile of
 * frmDefaultEntry, change a few fields and build a form from it, so they exercise what a profile
 * can declare. Dialogs, lists and prompts are modal, so their answers and callbacks must be set up
 * before the call that opens them. A procedure spy is likewise created just before the action it
 * watches, after any save that only prepares data. The last tests cover the coded interpretations
 * that the forms pick from.
 */
#include "ResultTestSupport.h"
#include "support/FailingProcedure.h"
#include "support/HiddenTable.h"
#include "login/frmDeletePassword.h"
#include "login/frmTransaction_UserValidation.h"
#include "platform/suite/SuiteTestSupport.h"
#include "platform/text/RichTextCodec.h"
#include "platform/ui/FormBehaviour.h"
#include "results/framework/frmBZR_DefaultEntry.h"
#include "results/framework/frmCodedValues.h"
#include "results/framework/frmDefaultEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <QPushButton>

#include <optional>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// Finds the box by object name, because a form built only from a profile has no member for it.
// findChild gives null for an unknown name, so the form must own a box called rtfInterpretation.
QString interpretationText(QWidget* form)
{
    return form->findChild<QTextEdit*>(QStringLiteral("rtfInterpretation"))->toPlainText();
}

class DefaultEntryTest : public test::ResultTest {};

TEST_F(DefaultEntryTest, NewResultLoadsTheRequestAndItsFirstSaveWritesRowsAndStatuses)
{
    // The flag tells a new result (false) from a saved one that is opened again (true).
    auto form = openFor<frmDefaultEntry>(false);
    EXPECT_EQ(form->txtLname->text(), "SANTOS");
    EXPECT_EQ(form->txtRoom->text(), "R201");
    EXPECT_EQ(form->txtExamName->text(), "CARDIAC SCREENING");
    EXPECT_EQ(form->txtDoctor->text(), "DR. JUAN CRUZ");
    EXPECT_TRUE(form->txtReaderId->text().isEmpty());
    EXPECT_EQ(form->keptFormType(), "X") << "the exam master's form type, not the request's";
    EXPECT_EQ(form->txtResultDate->date(), QDate::currentDate());

    // The apostrophe is there on purpose: the saved row must hold it as a backtick, "patient`s
    // heart".
    form->rtfInterpretation->setPlainText(QStringLiteral("Normal sinus rhythm, patient's heart is fine"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtDefaultEntry"));
    form->cmdSave_Click();

    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(log.calls.size(), 1);
    const QVariantList& args = log.calls.first();
    ASSERT_EQ(args.size(), 19);
    // The first argument is the save mode: 0 for a result saved the first time, 1 for one that was
    // reopened. The exam procedure below gets the same mode.
    EXPECT_EQ(args[0].toString(), "0");
    EXPECT_EQ(args[4].toString(), "EX1");
    EXPECT_EQ(args[8].toString(), "CLERK");
    EXPECT_EQ(args[10].toString(), "X");
    // This form has nothing for the last eight arguments, indexes 11 to 18, but they are still
    // passed as empty text so that the call keeps its 19 positions.
    for (int i = 11; i < 19; ++i)
        EXPECT_TRUE(args[i].toString().isEmpty()) << "argument " << i + 1;
    ASSERT_EQ(exam.calls.size(), 1);
    EXPECT_EQ(exam.calls.first()[0].toString(), "0");

    EXPECT_EQ(text("SELECT FormType FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "X");
    EXPECT_TRUE(text("SELECT Interpretation FROM Cardio..tbhrt_DefaultEntry WHERE RequestNum = 'R1'").contains("patient`s heart"));
    // A first save moves the request from X to W, and with it the nurse station's row, which is
    // found under its own request number N1.
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
    EXPECT_EQ(text("SELECT RecordStatus FROM Station..tbNurseCommunicationFile WHERE RequestNum = 'N1'"), "W");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RequestNum = 'N1' AND RecordStatus = 'W' AND resultby = 'CLERK' "
                    "AND ResultDate IS NOT NULL"),
              1)
        << "only the first nurse log-book row is marked";
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RequestNum = 'N1' AND RecordStatus = 'X'"), 1);
}

TEST_F(DefaultEntryTest, ReopenedResultShowsTheSavedTextsAndSavesWithModeOneWithoutStatusChanges)
{
    {
        // The first form lives only in this block, so what the second one shows can come only from
        // the database.
        auto form = openFor<frmDefaultEntry>(false);
        form->txtReaderId->setText(QStringLiteral("D2"));
        form->rtfInterpretation->setHtml(QStringLiteral("<b>Sinus</b> rhythm"));
        form->rtfDiagnosis->setPlainText(QStringLiteral("Chest pain"));
        ASSERT_TRUE(form->Save_Heart());
    }
    // The first save has already left W in these rows, so a second W could not be noticed. Q is a
    // status that the save does not write, and any change to it shows up below.
    run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'Q' WHERE RequestNum = 'R1'");
    run("UPDATE Station..tbNurseLogBook SET RecordStatus = 'Q'");

    auto form = openFor<frmDefaultEntry>(true);
    EXPECT_EQ(form->rtfInterpretation->toPlainText(), "Sinus rhythm");
    EXPECT_TRUE(form->rtfInterpretation->toHtml().contains("font-weight")) << "the markup survives";
    EXPECT_EQ(form->rtfDiagnosis->toPlainText(), "Chest pain");
    // The test typed only the code D2; the reopened form turns it into the name with its title.
    EXPECT_EQ(form->txtReader->text(), "DR. ANA LIM");
    EXPECT_EQ(form->keptFormType(), "X");

    form->rtfRemarks->setPlainText(QStringLiteral("Follow up"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtDefaultEntry"));
    form->cmdSave_Click();
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first()[0].toString(), "1");
    EXPECT_EQ(exam.calls.first()[0].toString(), "1");
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "Q");
    // The update above set both nurse rows to Q, so a count of 2 means that neither was touched by
    // the second save.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'Q'"), 2);
    EXPECT_TRUE(text("SELECT Remarks FROM Cardio..tbhrt_DefaultEntry WHERE RequestNum = 'R1'").contains("Follow up"));
}

// Tabs and runs of blanks typed into a rich box come back as typed.
TEST_F(DefaultEntryTest, TabsAndBlanksTypedIntoTheRichBoxesComeBackAsTyped)
{
    {
        auto form = openFor<frmDefaultEntry>(false);
        form->txtReaderId->setText(QStringLiteral("D2"));
        // All three boxes get the same keystrokes, so a box that is stored or read in another way
        // than the others fails under its own name.
        for (QTextEdit* box : {form->rtfInterpretation, form->rtfRemarks, form->rtfDiagnosis}) {
            // Real key events are used instead of setPlainText, because the box has to take Tab as
            // a character and not as a move to the next field.
            box->setFocus();
            QTest::keyClicks(box, QStringLiteral("LV"));
            QTest::keyClick(box, Qt::Key_Tab);
            // Three blanks in a row would shrink to one if the text passed through HTML that does
            // not preserve white space.
            QTest::keyClicks(box, QStringLiteral("NORMAL   SIZE"));
        }
        ASSERT_TRUE(form->Save_Heart());
    }
    auto form = openFor<frmDefaultEntry>(true);
    for (QTextEdit* box : {form->rtfInterpretation, form->rtfRemarks, form->rtfDiagnosis})
        EXPECT_EQ(box->toPlainText(), "LV\tNORMAL   SIZE") << box->objectName().toStdString();
}

TEST_F(DefaultEntryTest, FailureInsideTheSaveLeavesNothingWrittenAndKeepsTheFormOpen)
{
    auto form = openFor<frmDefaultEntry>(false);
    form->rtfInterpretation->setPlainText(QStringLiteral("Typed result"));
    // The last statement of the save fails: every earlier write must be undone.
    run("DROP TABLE Station..tbNurseLogBook");
    form->cmdSave_Click();

    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_TRUE(form->isVisible()) << "the typed result is not lost";
    EXPECT_EQ(form->rtfInterpretation->toPlainText(), "Typed result");
    // The log and exam rows are written before the statement that fails, so empty tables here mean
    // that the whole save runs as one transaction.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrt_DefaultEntry"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
    EXPECT_EQ(text("SELECT RecordStatus FROM Station..tbNurseCommunicationFile WHERE RequestNum = 'N1'"), "X");

    // Cleared so that the next check sees the prompt of the print command and not the one left
    // from the save. Print saves first and therefore meets the same failure.
    prompts.clear();
    form->cmdPrint_Click();
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_TRUE(form->isVisible()) << "a failed save prints nothing and keeps the form";
}

TEST_F(DefaultEntryTest, ResultDateLaterThanTodayIsRefusedAndTheLoadedDateRestored)
{
    auto form = openFor<frmDefaultEntry>(false);
    const QDate today = QDate::currentDate();
    // The form keeps the date it loaded apart from the date box; a refused date is replaced with
    // this one.
    const QDate loaded = form->loadedResultDate().date();
    // The year-end cases catch a comparison by month or day alone. With today as 15 June 2024, 31
    // December 2023 has the larger month but is accepted, and 1 January 2025 has the smaller month
    // but is refused.
    const struct {
        QDate date;
        bool accepted;
    } cases[] = {{today, true},
                 {today.addDays(-1), true},
                 {QDate(today.year() - 1, 12, 31), true},
                 {today.addDays(1), false},
                 {QDate(today.year() + 1, 1, 1), false}};
    for (const auto& c : cases) {
        // A message left from one refused date would count as asked in the next case.
        prompts.clear();
        form->txtResultDate->setDate(c.date);
        EXPECT_EQ(form->txtResultDate_Validate(), c.accepted) << c.date.toString().toStdString();
        EXPECT_EQ(prompts.wasAsked(QStringLiteral("Date should not be later than the current date ...")), !c.accepted);
        EXPECT_EQ(form->txtResultDate->date(), c.accepted ? c.date : loaded);
    }
}

TEST_F(DefaultEntryTest, EarlierResultDateIsStoredInTheLogAndTheNurseLogBook)
{
    auto form = openFor<frmDefaultEntry>(false);
    // A new result starts with the current date, so a date three days back proves that the edited
    // value is stored in both places.
    const QDate earlier = QDate::currentDate().addDays(-3);
    form->txtResultDate->setDate(earlier);
    ASSERT_TRUE(form->Save_Heart());
    EXPECT_EQ(db::parseDateTime(value("SELECT ResultDate FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'")).date(), earlier);
    // The save marks one nurse row with W, which is how the row that carries the date is picked
    // out here.
    EXPECT_EQ(db::parseDateTime(value("SELECT ResultDate FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'")).date(), earlier);
}

TEST_F(DefaultEntryTest, CancelClosesOnlyWhenConfirmedAndWritesNothing)
{
    auto form = openFor<frmDefaultEntry>(false);
    form->rtfInterpretation->setPlainText(QStringLiteral("Draft"));
    // The answer is given before the click because the question is asked inside cmdCancel_Click.
    // No leaves both the form and its draft as they were.
    prompts.answer(ui::Answer::No);
    form->cmdCancel_Click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->rtfInterpretation->toPlainText(), "Draft");
    prompts.answer(ui::Answer::Yes);
    form->cmdCancel_Click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
}

TEST_F(DefaultEntryTest, CodedInterpretationReplacesTheInterpretationWithTheLatestPick)
{
    // The pair of characters is passed as a parameter and stands between "Normal ECG" and "study".
    // It is dropped without a blank in its place, which is why the box ends up with "Normal
    // ECGstudy".
    run("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('N1', 'NORMAL', ?)",
        {QString(QStringLiteral("Normal ECG")) + QChar(236) + QChar(10) + QStringLiteral("study")});
    run("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('N2', 'SINUS', 'Sinus tachycardia')");
    auto form = openFor<frmDefaultEntry>(false);
    form->rtfRemarks->setPlainText(QStringLiteral("kept"));
    // Two picks in a row show that a pick replaces the text and does not add to it: after NORMAL
    // and then SINUS only "Sinus tachycardia" is left. The remarks box must not change.
    for (const char* filter : {"NORMAL", "SINUS"}) {
        // Has to come before the click, since the list opens and closes within cmdList_Click.
        test::pickWithFilter(QString::fromLatin1(filter));
        form->cmdList_Click();
    }
    EXPECT_EQ(form->rtfInterpretation->toPlainText(), "Sinus tachycardia");
    EXPECT_EQ(form->rtfRemarks->toPlainText(), "kept");
    test::pickWithFilter(QStringLiteral("NORMAL"));
    form->cmdList_Click();
    EXPECT_EQ(form->rtfInterpretation->toPlainText(), "Normal ECGstudy") << "each pair of 236 and line feed is removed";
}

TEST_F(DefaultEntryTest, DoctorLookupShowsTheNameInTheLookupFormAndTheReaderWithTitle)
{
    auto form = openFor<frmDefaultEntry>(false);
    // The same kind of lookup fills two boxes in two ways: the doctor box gets the bare "LIM,ANA
    // T", the reader box gets the title in front, as in "DR. CRUZ,JUAN P".
    form->txtDoctorId->setText(QStringLiteral("D2"));
    form->cmdDoctor_Click();
    EXPECT_EQ(form->txtDoctor->text(), "LIM,ANA T");
    form->txtReaderId->setText(QStringLiteral("D1"));
    QTest::keyClick(form->txtReaderId, Qt::Key_Return);
    EXPECT_EQ(form->txtReader->text(), "DR. CRUZ,JUAN P") << "Enter in a code box runs the button's lookup";
    form->txtDoctorId->setText(QStringLiteral("NOSUCH"));
    gblCodeSearch->setSearchMode(false);
    form->cmdDoctor_Click();
    EXPECT_EQ(form->txtDoctor->text(), "LIM,ANA T") << "a code not found changes nothing";
}

TEST_F(DefaultEntryTest, ZipCodeLookupFillsTheTownAndKeepsTheFocusOnAnUnknownCode)
{
    // The blanks around the town are stored on purpose: they must be trimmed before town and
    // province are joined with a comma.
    run("INSERT INTO Build_File..tbCoAddress (ZipCode, Town, Province) VALUES ('4000', ' LAKE TOWN ', 'LAKE PROVINCE')");
    auto form = openFor<frmDefaultEntry>(false);
    form->txtZipCode->setText(QStringLiteral("4000"));
    EXPECT_TRUE(form->txtZipCode_Validate());
    EXPECT_EQ(form->txtZipCode->text(), QStringLiteral("4000"));
    EXPECT_EQ(form->txtTown->text(), QStringLiteral("LAKE TOWN, LAKE PROVINCE"));

    form->txtZipCode->setText(QStringLiteral("9999"));
    gblCodeSearch->setSearchMode(false);
    // False tells the caller to keep the focus in the box. The town found before stays, so a
    // mistyped code does not wipe it.
    EXPECT_FALSE(form->txtZipCode_Validate());
    EXPECT_EQ(form->txtTown->text(), QStringLiteral("LAKE TOWN, LAKE PROVINCE"));

    form->txtZipCode->clear();
    EXPECT_TRUE(form->txtZipCode_Validate()) << "an empty box looks nothing up";
    // A code that was found is put back before the save. The patient row keeping 1000 and MANILA
    // then shows that the address is not stored, and not merely that the box was empty.
    form->txtZipCode->setText(QStringLiteral("4000"));
    ASSERT_TRUE(form->txtZipCode_Validate());
    ASSERT_TRUE(form->Save_Heart());
    EXPECT_EQ(text("SELECT ZipCode FROM Patient_Data..tbMaster WHERE HospNum = 'H1'"), "1000") << "nothing of the address is saved";
    EXPECT_EQ(text("SELECT Town FROM Patient_Data..tbMaster WHERE HospNum = 'H1'"), "MANILA");
}

TEST_F(DefaultEntryTest, PrintSavesThenShowsTheReportWithTheSavedTextsAndCloses)
{
    auto form = openFor<frmDefaultEntry>(false);
    form->rtfInterpretation->setPlainText(QStringLiteral("Left ventricular hypertrophy"));
    form->rtfDiagnosis->setPlainText(QStringLiteral("Hypertension"));
    // Must exist before the print command runs, since it records the viewers opened from then on.
    test::ViewerRecorder viewers;
    form->cmdPrint_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "Default Entry Report");
    // The rows are joined so that each expected text may stand in whichever row of the report
    // holds it.
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    for (const QString& expected : {gblCompanyName, QStringLiteral("SANTOS, MARIA REYES"), QStringLiteral("R1"),
                                    QStringLiteral("Left ventricular hypertrophy"), QStringLiteral("Hypertension")})
        EXPECT_TRUE(shown.contains(expected)) << expected.toStdString() << "\n" << shown.toStdString();
    EXPECT_FALSE(form->isVisible());
}

// Every rich-text box stores one form, the rich-text codec's, as the ECG boxes do; a row
// stored as HTML by an earlier version still opens and prints formatted.
TEST_F(DefaultEntryTest, RichTextIsStoredThroughTheOneCodecAndEarlierHtmlRowsStillRead)
{
    {
        auto form = openFor<frmDefaultEntry>(false);
        form->rtfInterpretation->setFocus();
        QTest::keyClicks(form->rtfInterpretation, QStringLiteral("patient's heart"));
        ASSERT_TRUE(form->Save_Heart());
    }
    // Reads the raw column, because the codec is visible only there; the form would show the same
    // words for either kind of markup.
    const QString stored = text("SELECT Interpretation FROM Cardio..tbhrt_DefaultEntry WHERE RequestNum = 'R1'");
    EXPECT_TRUE(controls::isRtf(stored)) << stored.toStdString();
    EXPECT_FALSE(stored.contains(QLatin1String("<html"))) << stored.toStdString();
    EXPECT_TRUE(stored.contains(QLatin1String("patient`s heart"))) << stored.toStdString();

    // Puts HTML straight into the column, past the codec, so the row now holds one box in rich
    // text and another in HTML.
    run("UPDATE Cardio..tbhrt_DefaultEntry SET Remarks = '<p><b>Old</b> finding</p>' WHERE RequestNum = 'R1'");
    auto form = openFor<frmDefaultEntry>(true);
    // The box shows the stored backtick as it is, while the report further down prints "patient's
    // heart" with the apostrophe. The replacement on save is undone for print, not for this box.
    EXPECT_EQ(form->rtfInterpretation->toPlainText(), QStringLiteral("patient`s heart"));
    EXPECT_EQ(form->rtfRemarks->toPlainText(), QStringLiteral("Old finding"));
    EXPECT_TRUE(form->rtfRemarks->toHtml().contains(QLatin1String("font-weight"))) << "its bold word stays bold";
    test::ViewerRecorder viewers;
    form->cmdPrint_Click();
    ASSERT_EQ(viewers.shown().size(), 1);
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    for (const char* expected : {"patient's heart", "Old finding"})
        EXPECT_TRUE(shown.contains(QLatin1String(expected))) << expected << "\n" << shown.toStdString();
    // Covers both kinds of stored markup: "rtf1" and "\par" would leak from a rich text column,
    // "<b>" from the HTML one.
    for (const char* markup : {"rtf1", "<b>", "\\par"})
        EXPECT_FALSE(shown.contains(QLatin1String(markup))) << markup << "\n" << shown.toStdString();
}

// A cash patient's age is the row's without a birth date (01/01/1900), else the completed
// years of the birth date: shown and printed.
TEST_F(DefaultEntryTest, ACashPatientsAgeIsTheRowsOrTheCompletedYearsOfItsBirthDate)
{
    const QDate today = QDate::currentDate();
    // The row's own age is 44 in all three cases, so 29 and 30 can come only from the birth date.
    // Someone born thirty years ago tomorrow has completed 29 years; born thirty years ago today,
    // 30.
    const struct {
        QDate birth;
        QString age;
    } cases[] = {{QDate(1900, 1, 1), "44"}, {today.addYears(-30).addDays(1), "29"}, {today.addYears(-30), "30"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.birth.toString().toStdString());
        run("DELETE FROM Patient_Data..tbCashPatient");
        run("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, BirthDate, Age, Sex) VALUES ('W1', 'DIAZ', 'LEO', ?, '44', 'M')",
            {QDateTime(c.birth, QTime(0, 0))});
        // Opened by hand because the patient is W1 with the ID C9, who exists only in the cash
        // patient table. The three setters come before show, which loads the patient from them.
        auto form = std::make_unique<frmDefaultEntry>();
        form->setPatHospNum(QStringLiteral("W1"));
        form->setPatIdNum(QStringLiteral("C9"));
        form->setPatRequestNum(QStringLiteral("R1"));
        form->show();
        EXPECT_EQ(form->txtLname->text(), "DIAZ");
        // The date 01/01/1900 stands for no birth date and is shown as an empty box.
        EXPECT_EQ(form->txtBdate->text().isEmpty(), c.birth.year() == 1900);
        EXPECT_EQ(form->txtAge->text(), c.age);
        EXPECT_EQ(form->txtRoom->text(), "OPD");
        EXPECT_EQ(form->txtIdNum->text(), "C9");
    }
}

// ---------------------------------------------------------------- site variant with findings

class SiteDefaultEntryTest : public test::ResultTest {};

TEST_F(SiteDefaultEntryTest, FindingsVerdictComesFromTheRegistryAndIsSavedAsChosen)
{
    // The registry text must match an option exactly: "Fit" checks option 0, while "fit" matches
    // none and goes to option 4 with the text in the others box. No registry row also ends at
    // option 4, with that box empty.
    const struct {
        QString registry;   // empty: no registry row
        int option;
        QString others;
    } cases[] = {{QString(), 4, QString()}, {QStringLiteral("Fit"), 0, QString()}, {QStringLiteral("fit"), 4, QStringLiteral("fit")},
                 {QStringLiteral("Pending"), 3, QString()}};
    for (const auto& c : cases) {
        // The registry row of the previous case must go, or the form would find two rows for A1.
        run("DELETE FROM Register..tbphysicalExamination");
        if (!c.registry.isEmpty())
            run("INSERT INTO Register..tbphysicalExamination (Idnum, ECGFindings, ECGFindingsNote) VALUES ('A1', ?, ' note ')", {c.registry});
        auto form = openFor<frmBZR_DefaultEntry>(false);
        EXPECT_TRUE(form->optFindings[c.option]->isChecked()) << c.registry.toStdString();
        EXPECT_EQ(form->txtOtherFindings->text(), c.others);
        // The note is stored with a blank on each side and has to arrive trimmed.
        if (!c.registry.isEmpty())
            EXPECT_EQ(form->rtfRemarks->toPlainText(), "note");
        ASSERT_TRUE(form->Save_Heart());
        // What is saved is the option's own text or, for option 4, the typed text. Each case
        // therefore ends with the same words the registry held, and with empty text where it held
        // nothing.
        EXPECT_EQ(text("SELECT Findings FROM Cardio..tbhrt_DefaultEntry WHERE RequestNum = 'R1'"), c.registry);
    }
}

TEST_F(SiteDefaultEntryTest, OptionClickReplacesTypedOthersAndRemarksAreStoredAsPlainText)
{
    auto form = openFor<frmBZR_DefaultEntry>(false);
    form->txtOtherFindings->setText(QStringLiteral("with murmur's"));
    form->optFindings[0]->click();
    EXPECT_TRUE(form->txtOtherFindings->text().isEmpty());
    // The click on option 0 moved the choice away, so option 4 is chosen again before typing; its
    // typed text is what gets saved as the finding.
    form->optFindings[4]->click();
    form->txtOtherFindings->setText(QStringLiteral("murmur's"));
    // The bold markup must be gone from the column: this form stores its remarks as plain text,
    // unlike frmDefaultEntry, which keeps the formatting.
    form->rtfRemarks->setHtml(QStringLiteral("<b>Impression</b> ok"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    ASSERT_TRUE(form->Save_Heart());
    // Findings keep the apostrophe as typed; the change to a backtick seen in the rich
    // interpretation text does not apply here.
    EXPECT_EQ(text("SELECT Findings FROM Cardio..tbhrt_DefaultEntry WHERE RequestNum = 'R1'"), "murmur's");
    EXPECT_EQ(text("SELECT Remarks FROM Cardio..tbhrt_DefaultEntry WHERE RequestNum = 'R1'"), "Impression ok");
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first().size(), 19);
    EXPECT_TRUE(log.calls.first()[15].toString().isEmpty()) << "the form writes no verifier";
}

// ---------------------------------------------------------------- verification shapes

// A form of each verification shape, declared as any result form is.
enum class Verification { VerifySave, SupervisorVerify, PasswordVerify };

// Gives the profile of the default form with the verify command replaced by the steps of the
// wanted shape. One profile is kept for each pair of shape and reader rule.
const ResultFormProfile& verifyingProfile(Verification shape, bool readerRequired)
{
    // The caller gets a reference into this map. Entries of a std::map keep their address when
    // others are added, so a form opened earlier keeps a valid profile.
    static std::map<std::pair<int, bool>, ResultFormProfile> profiles;
    // On a repeated call try_emplace leaves the existing entry alone. The switch then assigns the
    // same lists again, and since it assigns and never appends, the steps do not pile up.
    auto [it, inserted] = profiles.try_emplace({int(shape), readerRequired}, frmDefaultEntry::declaration());
    Commands& commands = it->second.commands;
    switch (shape) {
    case Verification::VerifySave:
        // The order matters: RequireReader has to stop the command before SaveVerified writes
        // anything, and Close comes last so that a command stopped earlier leaves the form open.
        commands.verify = readerRequired ? QList<Step>{Step::RequireReader, Step::SaveVerified, Step::Close}
                                         : QList<Step>{Step::SaveVerified, Step::Close};
        commands.verifyCaption = QStringLiteral("Verify/Save");
        break;
    case Verification::SupervisorVerify:
        commands.verify = {Step::SupervisorVerify};
        commands.verifyCaption = QStringLiteral("Verify");
        break;
    case Verification::PasswordVerify:
        commands.verify = {Step::PasswordVerify};
        commands.verifyCaption = QStringLiteral("&Verify");
        // The save command is also reduced to the save itself, without a Close step, so the form
        // stays open after it.
        commands.save = {Step::Save};
        break;
    }
    return it->second;
}

// Lets the tests pick the shape at construction; apart from its profile it is a plain ResultForm.
class VerifyingForm : public ResultForm {
public:
    VerifyingForm(Verification shape, bool readerRequired = false) : ResultForm(verifyingProfile(shape, readerRequired)) {}
};

// Opens a new result for patient H1. The keys are set before show, because showing the form loads
// the request from them.
std::unique_ptr<VerifyingForm> openVerifying(Verification shape, const QString& request, bool readerRequired = false)
{
    auto form = std::make_unique<VerifyingForm>(shape, readerRequired);
    form->setPatHospNum(QStringLiteral("H1"));
    form->setPatIdNum(QStringLiteral("A1"));
    form->setPatRequestNum(request);
    form->show();
    return form;
}

class VerificationTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        // The user whose code the tests type into the supervisor and password dialogs. It differs
        // from the logged-in CLERK, so the recorded verifier tells which of the two was used.
        addEncipheredUser(QStringLiteral("SUP1"), QStringLiteral("CODE1"), QStringLiteral("DOE"), QStringLiteral("JANE"), QStringLiteral("Q"));
        // A second request with its own nurse request N2, for a test that needs a result not yet
        // touched by verification.
        addRequest(QStringLiteral("R2"), QStringLiteral("EX1"), QStringLiteral("N2"));
    }
    QString verifier(const QString& request)
    {
        // COALESCE turns a missing verifier into empty text, so a saved but unverified result
        // compares equal to "".
        return text("SELECT COALESCE(VerifiedBy, '') FROM Cardio..tbHrtLogBook WHERE RequestNum = ?", {request});
    }
};

TEST_F(VerificationTest, VerifySaveRecordsTheCurrentUserAndALaterPlainSaveOfAnotherResultNone)
{
    auto verifying = openVerifying(Verification::VerifySave, QStringLiteral("R1"));
    ASSERT_EQ(verifying->cmdVerify->text(), "Verify/Save");
    verifying->cmdVerify_Click();
    EXPECT_EQ(verifier(QStringLiteral("R1")), "CLERK");
    // Saving and verifying are one command for the user, so the success message must come exactly
    // once.
    EXPECT_EQ(prompts.texts().count(QStringLiteral("Data Successfully Saved.")), 1);
    EXPECT_FALSE(verifying->isVisible());

    auto other = openFor<frmDefaultEntry>(false, QStringLiteral("R2"));
    other->cmdSave_Click();
    EXPECT_EQ(verifier(QStringLiteral("R2")), "") << "nothing left over from the other form's verification";
}

TEST_F(VerificationTest, VerifySaveWithoutTheRequiredReaderWritesNothing)
{
    // The last argument puts RequireReader in front of the save.
    auto form = openVerifying(Verification::VerifySave, QStringLiteral("R1"), true);
    // A list offered for the missing reader is closed without a pick, so the entry is still empty
    // when the command goes on.
    test::cancelNextList();
    form->cmdVerify_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Please fill up the entry for the Cardiologist.")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(VerificationTest, SupervisorVerifyRecordsTheSupervisorOnceAndNeverReportsSuccessWithoutARow)
{
    // A result never saved is told so before any question or the supervisor's dialog.
    auto unsaved = openVerifying(Verification::SupervisorVerify, QStringLiteral("R1"));
    unsaved->cmdVerify_Click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Result not verified: please save the result first.")});
    EXPECT_TRUE(unsaved->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);

    // The same open form is saved now, so its next verify must get past the check that has just
    // refused it.
    ASSERT_TRUE(unsaved->Save_Heart());
    prompts.clear();
    // No dialog callback is set up for this click: answering No has to end the command before the
    // supervisor is asked for.
    prompts.answer(ui::Answer::No);
    unsaved->cmdVerify_Click();
    EXPECT_EQ(verifier(QStringLiteral("R1")), "") << "answered No";

    prompts.answer(ui::Answer::Yes);
    // The user ID is typed with a blank on each side, yet SUP1 is what must be recorded below, so
    // the dialog has to trim it.
    test::onNext<frmTransaction_UserValidation>([](frmTransaction_UserValidation* dialog) {
        QTest::keyClicks(dialog->txtUserID, QStringLiteral(" SUP1 "));
        QTest::keyClick(dialog->txtUserID, Qt::Key_Return);
        QTest::keyClicks(dialog->txtAccessCode, QStringLiteral("CODE1"));
        QTest::keyClick(dialog->txtAccessCode, Qt::Key_Return);
    });
    unsaved->cmdVerify_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Result Successfully Verified!")));
    EXPECT_EQ(verifier(QStringLiteral("R1")), "SUP1");
    EXPECT_FALSE(value("SELECT VerifiedDate FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'").isNull());

    // A new form knows nothing of the earlier click, so it can learn only from the log row that
    // the result is verified. It must say so without a question or a dialog.
    auto again = openVerifying(Verification::SupervisorVerify, QStringLiteral("R1"));
    prompts.clear();
    again->cmdVerify_Click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Result already verified!")});
}

// The supervisor's row failing at the database once the supervisor is validated: "Result not
// verified." with the database's text, as a failure; nothing recorded, the form open.
TEST_F(VerificationTest, AFailingSupervisorRowShowsTheDatabasesTextWithTheFailureIcon)
{
    auto form = openVerifying(Verification::SupervisorVerify, QStringLiteral("R1"));
    ASSERT_TRUE(form->Save_Heart());
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    // Optional, so that the table can be hidden from inside the callback and brought back at a
    // chosen point after the click.
    std::optional<test::HiddenTable> log;
    test::onNext<frmTransaction_UserValidation>([&](frmTransaction_UserValidation* dialog) {
        dialog->txtUserID->setText(QStringLiteral("SUP1"));
        QTest::keyClick(dialog->txtUserID, Qt::Key_Return);
        QTest::keyClicks(dialog->txtAccessCode, QStringLiteral("CODE1"));
        // Hidden just before the last Return. Any earlier, the check for a saved result would fail
        // first; any later, the verifier would already be recorded.
        log.emplace(conn(), QStringLiteral("Cardio..tbHrtLogBook"));
        QTest::keyClick(dialog->txtAccessCode, Qt::Key_Return);
    });
    form->cmdVerify_Click();
    ASSERT_TRUE(log.has_value()) << "the supervisor was asked for";
    // The table has to be back before the verifier is read from it at the end.
    log.reset();
    // Two prompts are expected: the question answered with Yes, and the failure message.
    ASSERT_EQ(prompts.asked().size(), 2) << prompts.texts().join(" | ").toStdString();
    const ui::Message& shown = prompts.asked().last();
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Result not verified.\n\n"))) << shown.text.toStdString();
    EXPECT_TRUE(shown.text.contains(QStringLiteral("tbHrtLogBook"), Qt::CaseInsensitive)) << shown.text.toStdString();
    EXPECT_EQ(shown.icon, ui::Icon::Critical);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(verifier(QStringLiteral("R1")), "");
}

TEST_F(VerificationTest, PasswordVerifySavesAndRecordsTheConfirmedEmployeeOnce)
{
    auto form = openVerifying(Verification::PasswordVerify, QStringLiteral("R1"));
    // Escape leaves the dialog without a confirmed employee. The empty log afterwards shows that
    // the password is asked for before anything is saved.
    test::onNext<frmDeletePassword>([](frmDeletePassword* dialog) { QTest::keyClick(dialog->txtUserID, Qt::Key_Escape); });
    form->cmdVerify_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("You are not allowed to verify result.")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);

    // Kept from before the verification, which adds " / " and the verifier's name to this box.
    const QString technician = form->txtTechnician->text();
    test::onNext<frmDeletePassword>([](frmDeletePassword* dialog) {
        QTest::keyClicks(dialog->txtUserID, QStringLiteral("SUP1"));
        QTest::keyClick(dialog->txtUserID, Qt::Key_Return);
        QTest::keyClicks(dialog->txtPassword, QStringLiteral("CODE1"));
        QTest::keyClick(dialog->txtPassword, Qt::Key_Return);
    });
    form->cmdVerify_Click();
    EXPECT_EQ(verifier(QStringLiteral("R1")), "SUP1");
    EXPECT_EQ(form->verifier(), "SUP1");
    EXPECT_TRUE(form->txtTechnician->text().startsWith(technician + QStringLiteral(" / ")));
    prompts.clear();
    // No callback is set up this time: a verified result must be refused before the password
    // dialog opens.
    form->cmdVerify_Click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Result is already verified..")});
}

// A verifier stored with a backtick for the apostrophe is added to the technician box with the
// apostrophe; the box still saves the stored names.
TEST_F(VerificationTest, TheVerifierAddedToTheTechnicianBoxShowsTheApostropheAndKeepsTheStoredName)
{
    // The last name is stored with a backtick, the form in which the database keeps an apostrophe.
    addEncipheredUser(QStringLiteral("SUP2"), QStringLiteral("CODE2"), QStringLiteral("O`NEIL"), QStringLiteral("ANA"), QStringLiteral("R"));
    auto form = openVerifying(Verification::PasswordVerify, QStringLiteral("R1"));
    // The box has a shown text and a stored text, and both are noted before the click. Afterwards
    // the first must have grown by " / O'NEIL, ANA" and the second by " / O`NEIL, ANA".
    const QString shownBefore = form->txtTechnician->text();
    const QString storedBefore = ui::storedText(form->txtTechnician);
    test::onNext<frmDeletePassword>([](frmDeletePassword* dialog) {
        QTest::keyClicks(dialog->txtUserID, QStringLiteral("SUP2"));
        QTest::keyClick(dialog->txtUserID, Qt::Key_Return);
        QTest::keyClicks(dialog->txtPassword, QStringLiteral("CODE2"));
        QTest::keyClick(dialog->txtPassword, Qt::Key_Return);
    });
    form->cmdVerify_Click();
    ASSERT_EQ(verifier(QStringLiteral("R1")), "SUP2");
    EXPECT_EQ(form->txtTechnician->text().toStdString(), (shownBefore + QStringLiteral(" / O'NEIL, ANA")).toStdString());
    EXPECT_EQ(ui::storedText(form->txtTechnician).toStdString(), (storedBefore + QStringLiteral(" / O`NEIL, ANA")).toStdString());
}

// Only sets up the callback: the fields are filled in when the next password dialog opens. It has
// to be called before the click, and again for each further click.
void confirmSupervisorPassword()
{
    test::onNext<frmDeletePassword>([](frmDeletePassword* dialog) {
        QTest::keyClicks(dialog->txtUserID, QStringLiteral("SUP1"));
        QTest::keyClick(dialog->txtUserID, Qt::Key_Return);
        QTest::keyClicks(dialog->txtPassword, QStringLiteral("CODE1"));
        QTest::keyClick(dialog->txtPassword, Qt::Key_Return);
    });
}

TEST_F(VerificationTest, PasswordVerifyWritesTheResultAndItsVerifierTogetherOrNeither)
{
    auto form = openVerifying(Verification::PasswordVerify, QStringLiteral("R1"));
    const QString technician = form->txtTechnician->text();
    {
        // The failure hits the step that records the verifier, after the result itself has been
        // written. It ends with this block, so the retry on the same form runs the real procedure.
        test::FailingProcedure failing(QStringLiteral("Cardio..spHrt_UpdateVerifyResultEntry"), 1);
        confirmSupervisorPassword();
        form->cmdVerify_Click();
    }
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0) << "the save is undone with the verification";
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrt_DefaultEntry"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
    // The form's own state has to go back along with the rows; a verifier left here would claim a
    // verification that the log does not hold.
    EXPECT_EQ(form->verifier(), "");
    EXPECT_EQ(form->txtTechnician->text(), technician);

    prompts.clear();
    // Created after the failed attempt, so the single call counted below belongs to the retry.
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    confirmSupervisorPassword();
    form->cmdVerify_Click();
    EXPECT_EQ(prompts.texts().count(QStringLiteral("Data Successfully Saved.")), 1);
    EXPECT_EQ(verifier(QStringLiteral("R1")), "SUP1");
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_TRUE(log.calls.first()[15].toString().isEmpty()) << "the verifier is recorded by the verification alone";
}

TEST_F(VerificationTest, RecordingAVerifierWithoutASavedResultFails)
{
    // Calls the procedure directly, without a form in front. It has to raise an error when there
    // is no log row, since an update of zero rows would otherwise pass for a recorded verifier.
    EXPECT_THROW(connection()->callProcedure(QStringLiteral("Cardio..spHrt_UpdateVerifyResultEntry"), {QStringLiteral("R1"), QStringLiteral("SUP1")}),
                 db::DatabaseError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
}

// ---------------------------------------------------------------- a form of another family

// Declared as the ECG family's forms are: request read through the shared request record,
// a fellow and a technologist, a 16-argument result log and the coded-values picker.
const ResultFormProfile& recordFamilyProfile()
{
    // Built once on first use and kept for the whole run, so the reference handed out stays valid
    // for each form made from it.
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = frmDefaultEntry::declaration();
        p.requestSource = RequestSource::LogBookRecord;
        p.cardioFellow = true;
        p.technicianList = true;
        p.coded = CodedSource::Picker;
        // These four values end the 16-argument call: the fellow at index 12, empty text at 13,
        // the technologist at 14 and the verifier at 15. Without the Empty entry the technologist
        // would slip to 13.
        p.logTail = {LogArgument::CardioFellow, LogArgument::Empty, LogArgument::Technologist, LogArgument::Verifier};
        return p;
    }();
    return profile;
}

// Gives the profile a type with a default constructor, so that openFor can create it as it does
// the ready-made forms.
class RecordFamilyForm : public ResultForm {
public:
    RecordFamilyForm() : ResultForm(recordFamilyProfile()) {}
};

class FamilyDeclarationTest : public test::ResultTest {};

TEST_F(FamilyDeclarationTest, ShortLogWithFellowAndTechnologistIsWrittenAndReadBack)
{
    // The list entry is put together from this row as first, middle and last name and title,
    // giving "ROSA M VEGA RMT". That whole text, not the code T1, is what goes to the log.
    run("INSERT INTO Cardio..tbHrt_Build_Technicians (TechnicianID, FirstName, MiddleName, LastName, Title) "
        "VALUES ('T1', 'ROSA', 'M', 'VEGA', 'RMT')");
    run("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('C1', 'ONE', 'Picked text')");
    auto form = std::make_unique<RecordFamilyForm>();
    form->setPatHospNum(QStringLiteral("H1"));
    form->setPatIdNum(QStringLiteral("A1"));
    form->setPatRequestNum(QStringLiteral("R1"));
    form->show();
    EXPECT_EQ(form->txtDoctorId->text(), "D1");
    EXPECT_EQ(form->keptFormType(), "Q") << "the shared record gives the request row's form type";
    ASSERT_EQ(form->cboTechnician->count(), 1);
    EXPECT_EQ(form->cboTechnician->itemText(0), "ROSA M VEGA RMT");
    form->cboTechnician->setCurrentIndex(0);
    form->txtCardioFellowID->setText(QStringLiteral("D2"));
    // Picks the first entry while cmdList_Click is waiting in the picker.
    test::onNext<frmCodedValues>([](frmCodedValues* picker) {
        picker->ListView1->setCurrentItem(picker->ListView1->topLevelItem(0));
        picker->cmdSelect->click();
    });
    form->cmdList_Click();
    EXPECT_EQ(interpretationText(form.get()), "Picked text");

    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    ASSERT_TRUE(form->Save_Heart());
    ASSERT_EQ(log.calls.size(), 1);
    ASSERT_EQ(log.calls.first().size(), 16);
    EXPECT_EQ(log.calls.first()[12].toString(), "D2");
    EXPECT_EQ(log.calls.first()[14].toString(), "ROSA M VEGA RMT");
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");

    // A second form has nothing but the database to read from, so the fellow, the technologist and
    // the interpretation must all have been stored.
    auto reopened = openFor<RecordFamilyForm>(true, QStringLiteral("R1"));
    EXPECT_EQ(reopened->txtCardioFellowID->text(), "D2");
    EXPECT_EQ(reopened->cboTechnician->currentText(), "ROSA M VEGA RMT");
    EXPECT_EQ(interpretationText(reopened.get()), "Picked text");
}

// Two users of one ID in other letters, as an earlier release could keep them: a result saved
// by the one logged in shows that user's name from its result log when opened again, whichever
// row the database holds first.
TEST_F(FamilyDeclarationTest, AResultSavedByOneOfTwoUsersOfAnIdInOtherLettersShowsThatUsersName)
{
    // The ID typed is E0700 in every case, so the password alone decides who is logged in. In the
    // first case a lookup that ignores letter case and takes the first row would show SMALL,
    // although CAPITAL saved the result.
    const struct {
        const char* name;
        bool smallFirst;
        const char* password;   // typed at the log-in with the ID E0700
        const char* shown;
    } cases[] = {
        {"e0700 stored first, E0700 saves", true, "CAPITAL-PASS", "CAPITAL, CARLO C"},
        {"e0700 stored first, e0700 saves", true, "SMALL-PASS", "SMALL, SARA S"},
        {"E0700 stored first, E0700 saves", false, "CAPITAL-PASS", "CAPITAL, CARLO C"},
        {"E0700 stored first, e0700 saves", false, "SMALL-PASS", "SMALL, SARA S"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // UPPER matches both spellings, so neither user of the previous case is left and the order
        // of the two inserts is the only order in the table.
        run("DELETE FROM Password..tbPasswordMain WHERE UPPER(EmployeeId) = 'E0700'");
        const auto small = [&] { addEncipheredUser("e0700", "SMALL-PASS", "SMALL", "SARA", "S"); };
        const auto capital = [&] { addEncipheredUser("E0700", "CAPITAL-PASS", "CAPITAL", "CARLO", "C"); };
        if (c.smallFirst) {
            small();
            capital();
        } else {
            capital();
            small();
        }
        // Each case gets its own request, T1 to T4 with the nurse requests NT1 to NT4, so that
        // each result is a first save.
        const QString request = QStringLiteral("T%1").arg(++n);
        addRequest(request, QStringLiteral("EX1"), QStringLiteral("NT%1").arg(n));
        ASSERT_TRUE(gblCurrentUser->logIn(QStringLiteral("E0700"), QString::fromLatin1(c.password)));
        {
            // Closed at the end of the block; the form opened next has to find the user through
            // the result log.
            auto form = openFor<RecordFamilyForm>(false, request);
            form->txtReaderId->setText(QStringLiteral("D2"));
            form->findChild<QTextEdit*>(QStringLiteral("rtfInterpretation"))->setPlainText(QStringLiteral("Sinus rhythm"));
            ASSERT_TRUE(form->Save_Heart());
        }
        auto form = openFor<RecordFamilyForm>(true, request);
        EXPECT_EQ(form->txtTechnician->text().toStdString(), c.shown);
    }
}

// A form that names its command row its own way, binds the row's technician box, shows a
// header box it never stores and puts a check box of its own in the command row.
const ResultFormProfile& ownCommandRowProfile()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = frmDefaultEntry::declaration();
        // Replaces the whole command row, so the two names have to be set after it.
        p.commandRow = CommandRow::printSave();
        p.commandRow.codedName = QStringLiteral("cmdCoded");
        p.commandRow.technicianName = QStringLiteral("txtUserName");
        p.bindings.removeLast();   // the diagnosis box: its column holds the technician here
        // After the empty caption comes the column: this box is stored in Diagnosis. The civil
        // status box below has an empty column instead, so it is shown but neither saved nor
        // loaded.
        p.bindings << Binding::box(QStringLiteral("txtUserName"), QString(), QStringLiteral("Diagnosis"))
                   << Binding::box(QStringLiteral("txtCivilStatus"), QStringLiteral("Civil Status"), QString(), Codec::AsTyped,
                                   {.page = header::Page});
        return p;
    }();
    return profile;
}

// Adds a widget that the profile does not describe, from the constructor of a derived form.
class OwnCommandRowForm : public ResultForm {
public:
    OwnCommandRowForm() : ResultForm(ownCommandRowProfile())
    {
        chkForm = new QCheckBox(QStringLiteral("Form 1"));
        // The check box goes in front of cmdCancel. That button already exists here, because the
        // base constructor has built the command row.
        addToCommandRow(chkForm, cmdCancel);
    }
    QCheckBox* chkForm;
};

TEST_F(FamilyDeclarationTest, TheCommandRowTakesItsDeclaredNamesAndItsTechnicianBoxIsBound)
{
    auto form = openFor<OwnCommandRowForm>(false);
    EXPECT_EQ(form->cmdPrint->objectName(), "cmdPrintSave");
    EXPECT_EQ(form->cmdPrint->text(), "P&rint / Save");
    EXPECT_EQ(form->cmdCancel->objectName(), "cmdClose");
    EXPECT_EQ(form->cmdCancel->text(), "&Cancel");
    EXPECT_EQ(form->cmdSave->objectName(), "cmdSave");
    EXPECT_EQ(form->cmdList->objectName(), "cmdCoded");
    EXPECT_EQ(form->txtTechnician->objectName(), "txtUserName");
    EXPECT_EQ(form->findChildren<QLineEdit*>(QStringLiteral("txtUserName")).size(), 1) << "bound, not built again";
    // The form's own check box stands between print and cancel.
    const auto left = [&](QWidget* w) { return w->mapTo(form.get(), QPoint()).x(); };
    // The positions are compared in the form's coordinates, as the widgets need not share a
    // parent. mapTo requires the form to be an ancestor of each widget, so the check box must have
    // been taken into the form by then.
    EXPECT_LT(left(form->cmdPrint), left(form->chkForm));
    EXPECT_LT(left(form->chkForm), left(form->cmdCancel));
    auto* civilStatus = form->findChild<QLineEdit*>(QStringLiteral("txtCivilStatus"));
    ASSERT_TRUE(civilStatus);
    // The header page places the box inside the details frame and not on a tab.
    EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("fraDetails"))->isAncestorOf(civilStatus));

    form->txtTechnician->setText(QStringLiteral("ROSA VEGA"));
    civilStatus->setText(QStringLiteral("Single"));
    ASSERT_TRUE(form->Save_Heart());
    // The technician box is written through its binding, so its text lands in the column that the
    // profile gave it.
    EXPECT_EQ(text("SELECT Diagnosis FROM Cardio..tbhrt_DefaultEntry WHERE RequestNum = 'R1'"), "ROSA VEGA");

    auto reopened = openFor<OwnCommandRowForm>(true);
    EXPECT_EQ(reopened->txtTechnician->text(), "ROSA VEGA");
    EXPECT_TRUE(reopened->findChild<QLineEdit*>(QStringLiteral("txtCivilStatus"))->text().isEmpty()) << "shown, never stored";
}

// An unnamed technician box binds nothing: the fixed texts, which have no name either, are
// still built on their page, and none of them is taken for the box.
TEST_F(FamilyDeclarationTest, AnUnnamedTechnicianBoxLeavesUnnamedBindingsToTheirPages)
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = frmDefaultEntry::declaration();
        p.commandRow.technicianName.clear();
        p.bindings << Binding::label(QStringLiteral("Fixed remark"), {.page = QStringLiteral("Remarks")});
        return p;
    }();
    // The form is never shown: binding boxes and building pages happens in the constructor, so
    // that is enough for this check.
    ResultForm form(profile);
    QLabel* label = nullptr;
    // The label has no object name and can be found only by its text. The search stays within the
    // tabs, so a label that was built elsewhere would not count.
    for (QLabel* each : form.tabResult->findChildren<QLabel*>())
        if (each->text() == QLatin1String("Fixed remark"))
            label = each;
    EXPECT_TRUE(label);
    EXPECT_TRUE(form.txtTechnician->objectName().isEmpty());
}

// Moves two of the default form's pages into a page control of their own, which then becomes a
// page itself.
class GatheredPagesForm : public ResultForm {
public:
    GatheredPagesForm() : ResultForm(frmDefaultEntry::declaration())
    {
        // Pages are named by their tab titles, and the order of this list becomes the order of the
        // new tabs.
        inner = gatherPages(QStringLiteral("sstbMore"), {QStringLiteral("Admitting Diagnosis"), QStringLiteral("Remarks")});
        tabResult->addTab(inner, QStringLiteral("More"));
    }
    QTabWidget* inner;
};

TEST_F(FamilyDeclarationTest, GatheredPagesStandInTheirOwnPageControlInTheOrderGivenAndStillSave)
{
    auto form = openFor<GatheredPagesForm>(false);
    // Two of the three pages have moved, so the outer control holds Interpretation and the new
    // More page.
    ASSERT_EQ(form->tabResult->count(), 2);
    EXPECT_EQ(form->tabResult->tabText(0), "Interpretation");
    EXPECT_EQ(form->tabResult->widget(1), form->inner);
    EXPECT_EQ(form->inner->objectName(), "sstbMore");
    ASSERT_EQ(form->inner->count(), 2);
    EXPECT_EQ(form->inner->tabText(0), "Admitting Diagnosis");
    EXPECT_EQ(form->inner->tabText(1), "Remarks");

    // The box is still found by its name after the move, and the save has to read it from its new
    // place.
    form->findChild<QTextEdit*>(QStringLiteral("rtfRemarks"))->setPlainText(QStringLiteral("Follow up"));
    ASSERT_TRUE(form->Save_Heart());
    EXPECT_TRUE(text("SELECT Remarks FROM Cardio..tbhrt_DefaultEntry WHERE RequestNum = 'R1'").contains("Follow up"));
}

// ---------------------------------------------------------------- coded interpretations

class CodedValuesTest : public test::ResultTest {};

TEST_F(CodedValuesTest, MaintenanceChecksSavesNewEntriesUnderANewCodeAndDeletes)
{
    frmNormalValues window;
    // Each case is short of one thing. In the first, cmdAdd_Click is left out, so there is no
    // code, and that is reported even though both texts are filled in.
    const struct {
        bool add;
        QString description, interpretation, message;
    } checks[] = {{false, QStringLiteral("D"), QStringLiteral("I"), QStringLiteral("Can't save blank coded interpretation")},
                  {true, QString(), QStringLiteral("I"), QStringLiteral("Can't save blank description")},
                  {true, QStringLiteral("D"), QString(), QStringLiteral("Can't save blank interpretation")}};
    for (const auto& c : checks) {
        prompts.clear();
        // Without this, the code given by cmdAdd_Click in one case could carry over into the next.
        window.txtCode->clear();
        if (c.add)
            window.cmdAdd_Click();
        window.txtDesc->setText(c.description);
        window.rtfConclusion->setPlainText(c.interpretation);
        window.cmdSave_Click();
        EXPECT_EQ(prompts.texts(), QStringList{c.message});
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Build_File..tbcoHSNormalValues"), 0);

    // ZETA is saved before ALPHA, so a list that kept the order of saving would fail the check for
    // ALPHA in the first row.
    window.cmdAdd_Click();
    window.txtDesc->setText(QStringLiteral("ZETA"));
    window.rtfConclusion->setPlainText(QStringLiteral("Last text"));
    window.cmdSave_Click();
    window.cmdAdd_Click();
    window.txtDesc->setText(QStringLiteral("ALPHA"));
    window.rtfConclusion->setPlainText(QStringLiteral("First text"));
    window.cmdSave_Click();
    // A row still coded NEW would not be counted, so both entries must have been given another
    // code on saving.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Build_File..tbcoHSNormalValues WHERE Code <> 'NEW'"), 2);
    ASSERT_EQ(window.grdListing->rowCount(), 2);
    EXPECT_EQ(window.grdListing->item(0, 1)->text(), "ALPHA") << "ordered by description";

    // Row 1 is ZETA in the sorted list. The click loads that entry into the boxes, and the delete
    // then acts on it.
    window.grdListing_Click(1);
    EXPECT_EQ(window.txtDesc->text(), "ZETA");
    prompts.answer(ui::Answer::Yes);
    window.cmdDel_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Deleted!")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Build_File..tbcoHSNormalValues WHERE Description = 'ZETA'"), 0);
}

TEST_F(CodedValuesTest, PickerKeepsTheLastPickWhenClosedWithoutPicking)
{
    run("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('C1', 'ONE', 'First')");
    // There is one picker for all callers, so its last pick lives on from one opening to the next.
    frmCodedValues& picker = frmCodedValues::instance();
    test::onNext<frmCodedValues>([](frmCodedValues* window) {
        window->ListView1->setCurrentItem(window->ListView1->topLevelItem(0));
        window->cmdSelect->click();
    });
    picker.exec();
    EXPECT_EQ(picker.Interpretation(), "First");
    // Closing picks nothing and clears nothing, so Interpretation() still gives "First". The text
    // alone does not tell a new pick from an earlier one.
    test::onNext<frmCodedValues>([](frmCodedValues* window) { window->cmdClose->click(); });
    picker.exec();
    EXPECT_EQ(picker.Interpretation(), "First");
}

} // namespace
