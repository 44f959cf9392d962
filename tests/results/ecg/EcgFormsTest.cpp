/*
 * Drives the ECG entry forms through typing, saving, reopening, printing and verifying, with a
 * table of cases stating where the forms differ. Typed values pass from the boxes into the
 * arguments of the exam and log procedures, where spies catch them, and then from the stored rows
 * into a second window and the report. Other tests call the data classes directly; these are
 * shared instances, so values left by one search can reach a later save. Inquiry mode, client name
 * and code search mode are globals too, which the tests set before relying on them.
 */
#include "../framework/ResultTestSupport.h"
#include "platform/suite/SuiteTestSupport.h"
#include "results/ecg/EcgData.h"
#include "results/ecg/EcgForm.h"
#include "results/ecg/EcgForms.h"
#include "results/framework/ResultDispatch.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::results::ecg::EcgForm;
using cardio::test::ProcedureSpy;

namespace {

// The positions of the ECG procedure's arguments, as every ECG class sends them.
const QHash<QString, int> kArgument{{"RequestNum", 1}, {"FileNum", 2}, {"Interpretation", 4}, {"StudyNum", 5},
                                    {"Result1", 6},    {"Result2", 7}, {"Result3", 8},        {"Result4", 9},
                                    {"Result5", 10},   {"Result6", 11}, {"Result7", 12},      {"Result8", 13},
                                    {"Result9", 14},   {"ResultTime", 15}, {"Resident", 16},  {"Result10", 18},
                                    {"Result11", 19},  {"Drugs", 18}, {"ClinicalImpression", 19}, {"BP", 20}};

// One ECG form: its window name, the value boxes it shows (control, member), the length of
// its procedure call and its verification shape.
struct FormCase {
    // The key under which the form is opened, and also the suffix of the test's name, so it may
    // hold only letters, digits and underscores.
    QString name;
    // The control is the object name used to find the box. The member must have an entry in
    // kArgument, because a missing key yields 0 and would turn into index -1.
    QList<QPair<QString, QString>> boxes;
    // A count of 21 also marks the form that has a date performed, and switches on the checks for
    // it.
    int argumentCount;
    // True when the fourth argument is stored as RTF; the reopened text is then checked for its
    // bold part as well.
    bool richInterpretation;
    bool backticks;           // the interpretation's apostrophes are stored as backticks
    QString verifyButton;     // "" when the form shows none
    // Without a reader, save prompts for the cardiologist, writes no log row and leaves the window
    // open.
    bool saveNeedsReader;
    // Printing records the current user as verifier, without the verify button.
    bool printVerifies;
    bool printCloses;
    // Either 16 or 19. The verifier is the sixteenth argument, so both lengths carry it.
    int logArguments;
    bool inquiryQuestion;     // in inquiry mode, print asks whether to view without saving
    bool verifyNeedsReader;
    bool logCarriesTime = false;   // the result log's date carries the typed result time
    // A site and a request form type for which the dispatch opens the form; its report
    // captions the values as that form does.
    const char* site = "DEMO";
    const char* formType = "I";
};

// Test listings name a case by its form.
void PrintTo(const FormCase& c, std::ostream* out)
{
    *out << c.name.toStdString();
}

// Control indexes count from 0 and members from 1: index 4 pairs txtResult(4) with Result5.
QList<QPair<QString, QString>> resultBoxes(std::initializer_list<int> indexes)
{
    QList<QPair<QString, QString>> boxes;
    for (int i : indexes)
        boxes << qMakePair(QStringLiteral("txtResult(%1)").arg(i), QStringLiteral("Result%1").arg(i + 1));
    return boxes;
}

const QList<QPair<QString, QString>> kDetails{{"txtFileNum", "FileNum"}, {"txtStudyNum", "StudyNum"}, {"txtResident", "Resident"}};

// The values follow the field order of FormCase, so a field inserted in the middle shifts those
// after it, while trailing fields may be left to their defaults. The frmAddECGVer2 row ends with
// logCarriesTime true and its site, and keeps form type I.
QList<FormCase> formCases()
{
    return {
        {"frmAddECG", resultBoxes({0, 1, 2, 3, 4, 5, 6, 7, 8}) + kDetails, 17, true, true, "cmdVerify", true, false, false, 16, false, false},
        {"frmAddECGVer2", resultBoxes({0, 1, 2, 3, 4, 5, 6, 7}) + kDetails, 17, false, false, "", true, true, false, 19, true, false, true, "TERSI"},
        {"frmAddECG_Ver2", resultBoxes({0, 1, 2, 3, 4, 5, 6, 7, 8}) + kDetails, 17, true, false, "cmdVerify", true, false, true, 19, false, true,
         false, "JBZ", "G"},
        {"frmECG_XVRD", resultBoxes({4}) + kDetails, 17, true, false, "cmdVerify", false, false, true, 19, false, false, false, "XVRD", "G"},
        {"frmAddECGVer1", resultBoxes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) + kDetails, 19, false, false, "cmdVerify", false, false, false, 19, true, false,
         false, "WOZE"},
        {"frmAddECGLead", resultBoxes({0, 1, 2, 3, 4, 5, 6, 7, 8}) + kDetails
                              + QList<QPair<QString, QString>>{{"txtDrugs", "Drugs"}, {"txtClinicalImpression", "ClinicalImpression"}, {"txtBP", "BP"}},
         21, false, false, "cmdVerify", false, false, false, 19, false, false, false, "KELNU"},
        {"frmECG_QRN", resultBoxes({0, 1, 2, 3, 4, 5, 6}) + kDetails, 17, false, false, "", true, true, false, 19, true, false},
    };
}

// Yields at most seven characters: Result1 becomes vesult1, Result10 becomes vsult10 and the short
// BP becomes vBP. The results stay distinct across the members in use, so two swapped arguments
// are noticed.
QString valueFor(const QString& member) { return QStringLiteral("v") + member.right(6); }

class EcgFormTest : public test::ResultTest, public ::testing::WithParamInterface<FormCase> {
protected:
    void SetUp() override
    {
        // Has to run first: the updates below change rows that must already exist, and an UPDATE
        // that matches nothing raises no error.
        ResultTest::SetUp();
        ecg::registerEcgForms();
        gblInquiryMode.clear();
        // Emptying the table before the insert leaves the case's site as the one client name that
        // can be read.
        run("DELETE FROM Cardio..tbHospitalInfo");
        run("INSERT INTO Cardio..tbHospitalInfo (ClientName) VALUES (?)", {QString::fromLatin1(GetParam().site)});
        // The form type is written both to the request and to its exam, so the two agree on the
        // form to open.
        run("UPDATE Cardio..tbHrtMaster SET FormType = ? WHERE RequestNum = 'R1'", {QString::fromLatin1(GetParam().formType)});
        run("UPDATE Build_File..tbCoHsExam SET FormType = ? WHERE HsExamID = 'EX1'", {QString::fromLatin1(GetParam().formType)});
    }
    // COALESCE turns a NULL verifier into an empty string, so callers can compare an unverified
    // result with an empty QString.
    QString verifierOfSaved() { return text("SELECT COALESCE(VerifiedBy, '') FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"); }
    void TearDown() override
    {
        // The global outlives the test, and a fixture that does not clear it would otherwise
        // inherit the "Y" of the inquiry test.
        gblInquiryMode.clear();
        ResultTest::TearDown();
    }

    // With showRecord false the form opens for a new entry, with true it loads the saved result.
    // The caller owns the window, and several windows for one request may be open at once.
    std::unique_ptr<EcgForm> open(bool showRecord, const QString& request = QStringLiteral("R1"))
    {
        return openRegistered<EcgForm>(GetParam().name, showRecord, request);
    }

    // Types, key by key, a distinct value into every box of the form, an interpretation with
    // a bold word and an apostrophe, a result time and a reader.
    void typeValues(EcgForm* form)
    {
        for (const auto& [control, member] : GetParam().boxes)
            typeInto(form->findChild<QLineEdit*>(control), valueFor(member));
        // Typed without a leading zero and in lower case, so the later "02:07:09 PM" shows that
        // the form normalized it.
        typeInto(form->txtResultTime, QStringLiteral("2:07:09 pm"));
        // Three days back, so that a date replaced by today's would be noticed.
        form->txtResultDate->setDate(QDate::currentDate().addDays(-3));
        form->txtInterpretation->clear();
        QTest::keyClicks(form->txtInterpretation, QStringLiteral("Sinus rhythm, patient's "));
        // Applies to the text typed next: "normal ECG" becomes bold and the words before it stay
        // plain.
        form->txtInterpretation->setFontWeight(QFont::Bold);
        QTest::keyClicks(form->txtInterpretation, QStringLiteral("normal ECG"));
        typeInto(form->txtReaderId, QStringLiteral("D2"));
    }
    static void typeInto(QLineEdit* box, const QString& text)
    {
        // Typed keys add to what the box holds, so it is emptied first. Key events also pass
        // through validators and emit textEdited, which setText does not.
        box->clear();
        QTest::keyClicks(box, text);
    }

    // What the reopened box shows. A stored backtick is not turned back into an apostrophe there,
    // unlike in the report.
    QString typedInterpretation() const
    {
        return GetParam().backticks ? QStringLiteral("Sinus rhythm, patient`s normal ECG") : QStringLiteral("Sinus rhythm, patient's normal ECG");
    }
};

// Follows one result through its whole course: typed, caught as procedure arguments, loaded into a
// second window and printed. The stages build on each other, so a missing call or a wrong argument
// count stops the test before the list is indexed.
TEST_P(EcgFormTest, TypedValuesAreSavedInTheProcedureOrderReopenedIdenticalAndReported)
{
    const FormCase& form = GetParam();
    auto entry = open(false);
    ASSERT_TRUE(entry) << form.name.toStdString() << " opens the frmExit fallback";
    typeValues(entry.get());
    // The spies start after the form is open and filled, so the calls they count come from the
    // save.
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamECG"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    entry->cmdSave_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first().size(), form.logArguments);
    // The seventh log argument is the result date: three days back at 14:07:09 where the log
    // carries the time, at midnight otherwise.
    EXPECT_EQ(db::parseDateTime(log.calls.first()[6]),
              QDateTime(QDate::currentDate().addDays(-3), form.logCarriesTime ? QTime(14, 7, 9) : QTime(0, 0)));
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    ASSERT_EQ(args.size(), form.argumentCount);
    // Positions count from 1, so Result1 at 6 is read from args[5]. Drugs and Result10 share
    // position 18, which works because no form shows both.
    for (const auto& [control, member] : form.boxes)
        EXPECT_EQ(args[kArgument.value(member) - 1].toString(), valueFor(member)) << member.toStdString();
    EXPECT_EQ(args[0].toString(), "R1");
    EXPECT_EQ(args[14].toString(), "02:07:09 PM");
    EXPECT_EQ(db::parseDateTime(args[2]).date(), QDate::currentDate().addDays(-3));
    // The seventeenth argument is the current user's initials, not something typed, and so has no
    // entry in kArgument.
    EXPECT_EQ(args[16].toString(), gblCurrentUser->Initial());
    if (form.argumentCount == 21) {
        // The date performed goes both to the ECG row and to the result log.
        auto* performed = entry->findChild<QDateTimeEdit*>(QStringLiteral("txtDatePerformed"));
        ASSERT_TRUE(performed);
        EXPECT_EQ(db::parseDateTime(args[20]).date(), performed->date());
        // Index 18 is the last of the lead form's 19 log arguments.
        EXPECT_EQ(db::parseDateTime(log.calls.first()[18]).date(), performed->date());
    }
    const QString interpretation = args[3].toString();
    EXPECT_EQ(interpretation.startsWith(QLatin1String("{\\rtf")), form.richInterpretation) << interpretation.toStdString();
    // Can be asked of the whole string because the typed text is plain ASCII. An RTF escape such
    // as \'e9 keeps its apostrophe even where others become backticks.
    EXPECT_EQ(interpretation.contains(QLatin1Char('\'')), !form.backticks);

    // A second window, so its values come from loading and not from what was typed into the first.
    auto reopened = open(true);
    for (const auto& [control, member] : form.boxes)
        EXPECT_EQ(reopened->findChild<QLineEdit*>(control)->text(), valueFor(member)) << member.toStdString();
    EXPECT_EQ(reopened->txtResultTime->text(), "02:07:09 PM");
    EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-3));
    EXPECT_EQ(reopened->txtInterpretation->toPlainText(), typedInterpretation());
    if (form.richInterpretation) {
        const QTextBlock block = reopened->txtInterpretation->document()->begin();
        QTextCursor at(block);
        // A block's length includes its closing separator, and charFormat() describes the
        // character before the cursor. The 34 typed characters make a length of 35, so position 33
        // reads the C of "ECG", inside the bold part.
        at.setPosition(block.position() + block.length() - 2);
        EXPECT_GE(at.charFormat().fontWeight(), QFont::Bold) << "the bold word keeps its formatting";
    }

    // Created before the click, since it has to be in place when the viewer opens.
    test::ViewerRecorder viewers;
    reopened->cmdPrint_Click();
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "ECG Examination");
    // The rows are joined because the forms place and caption their values differently; a value
    // may stand in any row.
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    for (const auto& [control, member] : form.boxes)
        EXPECT_TRUE(shown.contains(valueFor(member))) << member.toStdString() << "\n" << shown.toStdString();
    // The report prints the apostrophe that was typed, however it is stored.
    EXPECT_TRUE(shown.contains(QStringLiteral("Sinus rhythm, patient's normal ECG"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QLatin1Char('`'))) << shown.toStdString();
    // The report has to show the interpretation as text, so no RTF markup may reach it.
    EXPECT_FALSE(shown.contains(QStringLiteral("rtf1")));
}

// The values of the other request begin with x and nothing typed here does, so one such argument
// in the save of R1 reveals a leftover from the earlier search.
TEST_P(EcgFormTest, SavedValuesWithoutABoxAreTheRequestsOwnNeverAnotherRequests)
{
    const FormCase& form = GetParam();
    // Another request's row left in the shared data class by a search.
    run("INSERT INTO Cardio..tbHrt_ExamECG (RequestNum, Result1, Result2, Result3, Result4, Result5, Result6, Result7, Result8, "
        "Result9, Result10, Result11, FileNum, StudyNum, Resident) VALUES ('R9', 'x1', 'x2', 'x3', 'x4', 'x5', 'x6', 'x7', 'x8', "
        "'x9', 'x10', 'x11', 'xf', 'xs', 'xr')");
    // Loads all four data classes, because the case does not say which of them its form uses.
    for (ecg::EcgData* data : std::initializer_list<ecg::EcgData*>{&clsECG::instance(), &clsECGVer2::instance(),
                                                                    &clsECGVer1::instance(), &clsECGLead::instance()})
        ASSERT_TRUE(data->SearchECG(QStringLiteral("R9")));
    auto entry = open(false);
    ASSERT_TRUE(entry);
    // Some forms refuse to save without a reader, and then there would be no call to examine.
    entry->txtReaderId->setText(QStringLiteral("D2"));
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamECG"));
    entry->cmdSave_Click();
    ASSERT_EQ(exam.calls.size(), 1);
    for (const QVariant& value : exam.calls.first())
        EXPECT_FALSE(value.toString().startsWith(QLatin1Char('x'))) << value.toString().toStdString();
}

// Goes through the ways a result can gain a verifier, in order: a plain save adds none, printing
// adds one on some forms, and the verify button adds one wherever it is shown. The order matters,
// because each check starts from what the step before it left in the log.
TEST_P(EcgFormTest, VerificationShape)
{
    const FormCase& form = GetParam();
    auto entry = open(false);
    ASSERT_TRUE(entry);
    auto* verify = entry->findChild<QPushButton*>(QStringLiteral("cmdVerify"));
    // A form with no such button and one that hides it count alike as showing none.
    EXPECT_EQ(verify && verify->isVisibleTo(entry.get()), !form.verifyButton.isEmpty());

    // Save without a reader (the reader list opens only where a reader is needed).
    if (form.saveNeedsReader)
        test::cancelNextList();
    // Where a reader is needed, the cancelled list leaves the box empty and the save stops before
    // the log. On the other forms this same click already saves.
    entry->cmdSave_Click();
    EXPECT_EQ(prompts.wasAsked(QStringLiteral("Please fill up the entry for the Cardiologist.")), form.saveNeedsReader);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), form.saveNeedsReader ? 0 : 1);
    if (form.saveNeedsReader) {
        // The refused save leaves the window open, so the reader can be filled in and the save
        // repeated.
        EXPECT_TRUE(entry->isVisible());
        entry->txtReaderId->setText(QStringLiteral("D2"));
        entry->cmdSave_Click();
    }
    ASSERT_EQ(verifierOfSaved(), QString()) << "a plain save records no verifier";

    auto reopened = open(true);
    reopened->txtReaderId->setText(QStringLiteral("D2"));
    {
        test::ViewerRecorder viewers;
        reopened->cmdPrint_Click();
        EXPECT_EQ(viewers.shown().size(), 1);
    }
    // The plain save left the verifier empty, so a code found here was written by the print.
    EXPECT_EQ(verifierOfSaved(), form.printVerifies ? gblCurrentUser->EmployeeCode() : QString());
    EXPECT_EQ(reopened->isVisible(), !form.printCloses);
    if (!form.verifyButton.isEmpty()) {
        // Opened anew because printing may have closed the previous window.
        auto verifying = open(true);
        // The saved result may bring its reader along. Emptying the box shows which forms refuse
        // to verify without one and which go ahead.
        verifying->txtReaderId->clear();
        ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
        if (form.verifyNeedsReader) {
            test::cancelNextList();
            verifying->cmdVerify_Click();
            EXPECT_EQ(prompts.texts().last(), "Please fill up the entry for the Cardiologist.");
            // The refused click must not reach the log, or the single call expected below would
            // count it too.
            EXPECT_TRUE(log.calls.isEmpty());
            verifying->txtReaderId->setText(QStringLiteral("D2"));
        }
        verifying->cmdVerify_Click();
        ASSERT_EQ(log.calls.size(), 1);
        EXPECT_EQ(log.calls.first().size(), form.logArguments);
        // Index 15 is the last argument of the 16-argument call. value() returns an invalid
        // QVariant for a shorter list, so a wrong length is reported without an out-of-range
        // access.
        EXPECT_EQ(log.calls.first().value(15).toString(), gblCurrentUser->EmployeeCode());
        EXPECT_EQ(prompts.texts().last(), "Data Successfully Saved.") << prompts.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(verifierOfSaved(), gblCurrentUser->EmployeeCode());
        EXPECT_FALSE(verifying->isVisible());
    }
}

TEST_P(EcgFormTest, InquiryModeAsksBeforePrintingAndYesWritesNothing)
{
    const FormCase& form = GetParam();
    gblInquiryMode = QStringLiteral("Y");
    const QString question = QStringLiteral("Do You want to View Result without saving?");
    // Yes comes first because it must leave no row behind; the No round then starts from an empty
    // result and has to create one.
    for (const ui::Answer answer : {ui::Answer::Yes, ui::Answer::No}) {
        auto entry = open(false);
        ASSERT_TRUE(entry);
        entry->txtReaderId->setText(QStringLiteral("D2"));
        prompts.answer(answer);
        test::ViewerRecorder viewers;
        entry->cmdPrint_Click();
        EXPECT_EQ(prompts.wasAsked(question), form.inquiryQuestion);
        EXPECT_EQ(viewers.shown().size(), 1);
        // A form that asks gives 0 rows after Yes and 1 after No. A form that does not ask saves
        // in the first round, and the loop ends there.
        const bool saved = !form.inquiryQuestion || answer == ui::Answer::No;
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamECG WHERE RequestNum = 'R1'"), saved ? 1 : 0);
        if (saved)
            break;
    }
}

TEST_P(EcgFormTest, HeaderRowsAndTheReaderCodeLookupFollowTheForm)
{
    const FormCase& form = GetParam();
    auto entry = open(false);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->findChild<QLabel*>(QStringLiteral("lblReader"))->text(), "Reader");
    EXPECT_FALSE(entry->txtExamName->isVisibleTo(entry.get())) << "no exam name row";
    QStringList captions;
    for (const QLabel* label : entry->findChildren<QLabel*>())
        captions << label->text();
    // The lead form alone captions its time as performed; the others call it the result time.
    const bool lead = form.name == QLatin1String("frmAddECGLead");
    EXPECT_EQ(captions.contains(QStringLiteral("Performed Time")), lead);
    EXPECT_EQ(captions.contains(QStringLiteral("Result Time")), !lead);

    // Enter in the reader code box: the name in the form's own format, the search mode set,
    // the focus moved on.
    const bool middle = QStringList{"frmAddECGVer2", "frmECG_QRN"}.contains(form.name);
    // Switched off first, so that finding it on afterwards shows that Enter did it.
    gblCodeSearch->setSearchMode(false);
    entry->txtReaderId->setFocus();
    typeInto(entry->txtReaderId, QStringLiteral("D2"));
    QTest::keyClick(entry->txtReaderId, Qt::Key_Return);
    EXPECT_EQ(entry->txtReader->text(), middle ? "DR. ANA T LIM" : "DR. ANA LIM");
    EXPECT_TRUE(gblCodeSearch->SearchMode());
    // focusWidget() reports the window's own focus child, so the check holds even if the window is
    // not the active one.
    EXPECT_NE(entry->focusWidget(), entry->txtReaderId);
}

TEST_P(EcgFormTest, PrintClosesBeforeTheViewerWhereTheFormSaysSo)
{
    const FormCase& form = GetParam();
    auto entry = open(false);
    ASSERT_TRUE(entry);
    entry->txtReaderId->setText(QStringLiteral("D2"));
    // Stays empty if no viewer opens, which tells that failure apart from a window that was
    // already closed.
    std::optional<bool> openAtViewer;
    // Looks at the window at the moment the viewer appears. A check after the click could not tell
    // whether the form closed before or after it.
    test::ViewerRecorder viewers([&](frmReportViewer*) { openAtViewer = entry->isVisible(); });
    entry->cmdPrint_Click();
    ASSERT_TRUE(openAtViewer.has_value());
    EXPECT_EQ(*openAtViewer, !form.printCloses);
}

TEST_P(EcgFormTest, ACashPatientsTownComesFromTheStoredZipCode)
{
    // The blanks around the town are stored on purpose: the box must show it trimmed and joined to
    // the province with a comma.
    run("INSERT INTO Build_File..tbCoAddress (ZipCode, Town, Province) VALUES ('4000', ' LAKE TOWN ', 'LAKE PROVINCE')");
    run("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, Sex, ZipCode) VALUES ('W1', 'DIAZ', 'LEO', 'M', '4000')");
    ResultFormOpening opening;
    opening.PatHospNum = QStringLiteral("W1");
    opening.PatIdNum = QStringLiteral("C9");
    opening.PatRequestNum = QStringLiteral("R1");
    // Created directly, not through open(), because the opening has to name the cash patient W1,
    // and open() takes only a request.
    std::unique_ptr<QDialog> window = ResultForms::create(GetParam().name, opening, nullptr);
    window->show();
    EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("txtTown"))->text(), "LAKE TOWN, LAKE PROVINCE");
}

// The forms whose result log carries the typed result time refuse a time they cannot read.
TEST_P(EcgFormTest, AnUnreadableResultTimeIsRefusedWhereTheLogCarriesIt)
{
    const FormCase& form = GetParam();
    auto entry = open(false);
    ASSERT_TRUE(entry);
    entry->txtReaderId->setText(QStringLiteral("D2"));
    // Has no reading as a time. The form whose log carries the time must refuse it, while the
    // others save regardless.
    typeInto(entry->txtResultTime, QStringLiteral("later"));
    entry->cmdSave_Click();
    EXPECT_EQ(prompts.wasAsked(QStringLiteral("Please enter a valid result time.")), form.logCarriesTime);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), form.logCarriesTime ? 0 : 1);
}

// The function supplies the suffix of each test's name; without it the cases would be listed by
// number.
INSTANTIATE_TEST_SUITE_P(EveryEcgForm, EcgFormTest, ::testing::ValuesIn(formCases()),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return info.param.name.toStdString(); });

// Blood pressure: the lead form stores it through its procedure, the others beside it; each
// replaces what the row held and shows it again when the result reopens.
class EcgBloodPressureTest : public EcgFormTest {};

// A fixture class of its own gives these tests a separate suite, so they can run on the shorter
// list of forms that have the box.
TEST_P(EcgBloodPressureTest, TypedBloodPressureIsStoredAndShownAgain)
{
    // An earlier value is put in place so that the save has something to replace; 110/70 must not
    // survive it.
    run("INSERT INTO Cardio..tbHrt_ExamECG (RequestNum, BP) VALUES ('R1', '110/70')");
    auto entry = open(false);
    ASSERT_TRUE(entry);
    // Also fills in the reader, without which some of these forms would not save.
    typeValues(entry.get());
    typeInto(entry->findChild<QLineEdit*>(QStringLiteral("txtBP")), QStringLiteral("120/80"));
    entry->cmdSave_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_EQ(text("SELECT COALESCE(BP, '') FROM Cardio..tbHrt_ExamECG WHERE RequestNum = 'R1'"), QStringLiteral("120/80"));
    // Closes the first window, so the pressure shown next has to come from a fresh load.
    entry.reset();
    auto reopened = open(true);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->findChild<QLineEdit*>(QStringLiteral("txtBP"))->text(), QStringLiteral("120/80"));
}

// Picks from formCases() by name, so the settings of a form stay in one place. A name that matches
// no case is dropped without notice.
QList<FormCase> formsWithBloodPressure()
{
    QList<FormCase> forms;
    for (const FormCase& form : formCases())
        if (QStringList{"frmAddECGVer2", "frmAddECGVer1", "frmECG_QRN", "frmAddECGLead"}.contains(form.name))
            forms << form;
    return forms;
}

INSTANTIATE_TEST_SUITE_P(EcgFormsWithBloodPressure, EcgBloodPressureTest, ::testing::ValuesIn(formsWithBloodPressure()),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return info.param.name.toStdString(); });

// ------------------------------------------------------------------- data classes

class EcgDataTest : public test::ResultTest {};

TEST_F(EcgDataTest, SearchFillsReadMembersKeepsTheOthersAndADateComesBackWithoutItsTime)
{
    run("INSERT INTO Cardio..tbHrt_ExamECG (RequestNum, ResultDate, Remarks, Result1, ResultTime) VALUES ('R7', ?, 'kept', 'a1', '06:05:00 PM')",
        {QDateTime(QDate(2025, 3, 4), QTime(15, 30))});
    clsECG& ecg = clsECG::instance();
    // History and TimeDone are not filled by the search. They keep their values when a row is
    // found and are emptied, like the others, when none is.
    ecg.setValue(QStringLiteral("History"), QStringLiteral("h"));
    ecg.setValue(QStringLiteral("TimeDone"), QStringLiteral("t"));
    ASSERT_TRUE(ecg.SearchECG(QStringLiteral("  R7 ")));
    EXPECT_EQ(ecg.value(QStringLiteral("Result1")), "a1");
    EXPECT_EQ(ecg.value(QStringLiteral("Remarks")), "kept");
    // The row was stored at 15:30, and the date comes back at midnight.
    EXPECT_EQ(ecg.ResultDate(), QDateTime(QDate(2025, 3, 4), QTime(0, 0)));
    EXPECT_EQ(ecg.value(QStringLiteral("History")), "h");
    EXPECT_EQ(ecg.value(QStringLiteral("TimeDone")), "t");

    EXPECT_FALSE(ecg.SearchECG(QStringLiteral("NONE")));
    EXPECT_EQ(ecg.value(QStringLiteral("RequestNum")), "R7") << "a search without a row leaves the request number";
    for (const char* member : {"Result1", "Remarks", "History", "TimeDone", "ResultTime"})
        EXPECT_EQ(ecg.value(QString::fromLatin1(member)), "") << member;
    // After a search without a row, the date falls back to today instead of becoming empty or
    // staying at the old one.
    EXPECT_EQ(ecg.ResultDate().date(), QDate::currentDate());

    // Remarks is read, never written back.
    ecg.SearchECG(QStringLiteral("R7"));
    ecg.setValue(QStringLiteral("Remarks"), QStringLiteral("changed"));
    ecg.SaveECG();
    EXPECT_EQ(text("SELECT Remarks FROM Cardio..tbHrt_ExamECG WHERE RequestNum = 'R7'"), "kept");
}

TEST_F(EcgDataTest, SaveSendsTheClassListWithItsOwnInterpretationAndTimeRules)
{
    struct Case {
        ecg::EcgData* data;
        int count;
        // The argument expected for the same input. The first class turns the apostrophe of "it's"
        // into a backtick but leaves the one in \'e9, which belongs to the RTF escape; the other
        // three leave the text alone.
        QString interpretation;
    } cases[] = {{&clsECG::instance(), 17, "it`s {\\rtf1 \\'e9}"},
                 {&clsECGVer2::instance(), 17, "it's {\\rtf1 \\'e9}"},
                 {&clsECGVer1::instance(), 19, "it's {\\rtf1 \\'e9}"},
                 {&clsECGLead::instance(), 21, "it's {\\rtf1 \\'e9}"}};
    for (const Case& c : cases) {
        c.data->setValue(QStringLiteral("RequestNum"), QStringLiteral("R5"));
        c.data->setValue(QStringLiteral("Interpretation"), QStringLiteral("it's {\\rtf1 \\'e9}"));
        c.data->setValue(QStringLiteral("Result1"), QStringLiteral("o'clock"));
        c.data->setValue(QStringLiteral("ResultTime"), QStringLiteral("6:05 pm"));
        // Returns the argument list by itself, so the rules for each value can be checked before
        // SaveECG() runs.
        const QVariantList args = c.data->saveArguments();
        ASSERT_EQ(args.size(), c.count);
        EXPECT_EQ(args[3].toString(), c.interpretation);
        // The backtick rule covers the interpretation alone: a result keeps its apostrophe in all
        // four classes.
        EXPECT_EQ(args[5].toString(), "o'clock");
        EXPECT_EQ(args[14].toString(), "06:05:00 PM");
        // Text that is no time is passed on as it stands, while "6:05 pm" became "06:05:00 PM"
        // above.
        c.data->setValue(QStringLiteral("ResultTime"), QStringLiteral("-"));
        EXPECT_EQ(c.data->saveArguments()[14].toString(), "-");
        c.data->SaveECG();
        EXPECT_EQ(text("SELECT Result1 FROM Cardio..tbHrt_ExamECG WHERE RequestNum = 'R5'"), "o'clock");
    }
}

} // namespace

namespace {

// The lead ECG form's Details tab, as its users read it: rows of a left and a right box.
class EcgLeadFormTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        ecg::registerEcgForms();
        // This fixture names the site through the global, where EcgFormTest writes it to the
        // hospital table.
        gblClientName = QStringLiteral("KELNU");
    }
};

// Enter walks the Details tab row by row, the left box before the right one, as the boxes
// stand: drugs, clinical impression, then ATRIAL RATE, QRS DURATION, VENTRICULAR RATE, QT
// INTERVAL, RHYTHM, QRS AXIS, PR INTERVAL, POSITION, and NOTES last.
TEST_F(EcgLeadFormTest, EnterWalksTheDetailsRowByRowLeftBeforeRight)
{
    auto form = openRegistered<EcgForm>(QStringLiteral("frmAddECGLead"), false, QStringLiteral("R1"));
    ASSERT_TRUE(form);
    form->activateWindow();
    // Waits for the window system to activate the form, so that focus moves as it does for a user.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const QStringList rowByRow{"txtDrugs",      "txtClinicalImpression", "txtResult(0)", "txtResult(4)", "txtResult(1)", "txtResult(5)",
                               "txtResult(2)",  "txtResult(6)",          "txtResult(3)", "txtResult(7)", "txtResult(8)"};
    auto* drugs = form->findChild<QLineEdit*>(QStringLiteral("txtDrugs"));
    ASSERT_TRUE(drugs);
    drugs->setFocus();
    QStringList walked;
    // Notes the focused box before pressing Enter in it, so the eleven steps record eleven names.
    // Where the last Enter leads is not checked.
    for (int step = 0; step < rowByRow.size(); ++step) {
        QWidget* focused = form->focusWidget();
        ASSERT_TRUE(focused);
        walked << focused->objectName();
        QTest::keyClick(focused, Qt::Key_Return);
    }
    EXPECT_EQ(walked, rowByRow);

    // The walk follows the boxes' places: each pair of a row side by side, the rows downwards.
    const auto at = [&](const char* name) {
        const QWidget* box = form->findChild<QWidget*>(QString::fromLatin1(name));
        // The boxes may lie in different containers, so their corners are compared in the
        // coordinates of the form.
        return box->mapTo(form.get(), QPoint(0, 0));
    };
    // Four rows pair box n with box n + 4, for example txtResult(1) with txtResult(5). The notes
    // box, txtResult(8), has no partner and is left out.
    for (int left = 0; left < 4; ++left) {
        const QByteArray leftName = "txtResult(" + QByteArray::number(left) + ")";
        const QByteArray rightName = "txtResult(" + QByteArray::number(left + 4) + ")";
        SCOPED_TRACE(leftName.toStdString());
        EXPECT_EQ(at(leftName).y(), at(rightName).y()) << "a row's two boxes side by side";
        EXPECT_LT(at(leftName).x(), at(rightName).x());
        // The top row has no row above it to compare with.
        if (left > 0)
            EXPECT_GT(at(leftName).y(), at(("txtResult(" + QByteArray::number(left - 1) + ")").constData()).y());
    }
}

} // namespace
