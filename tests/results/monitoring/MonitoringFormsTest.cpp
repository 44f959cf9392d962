/*
 * Drives the heart-monitoring result forms as a user would and checks what reaches the database
 * and the report. A table of form cases feeds the parameterized tests: they open a form, fill it,
 * save while spies record the stored-procedure calls, then reopen the record and print it,
 * comparing each stage with the values typed. The remaining tests cover what is peculiar to single
 * forms, such as staging, stage tables, closing and option groups. The fixtures build on one
 * another: the common one registers the forms and adds a technician, and those for the cardiac and
 * dobutamine forms add helpers. Spies, failing procedures and viewer recorders have to exist
 * before the click or save they observe.
 */
#include "../framework/ResultTestSupport.h"
#include "support/FailingProcedure.h"
#include "controls/ctlFlexGrid.h"
#include "platform/suite/SuiteTestSupport.h"
#include "results/framework/ResultDispatch.h"
#include "results/framework/ResultForm.h"
#include "results/framework/frmResultInquiry.h"
#include "results/monitoring/MonitoringForms.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// A technologist's name longer than the codes beside it in the result log.
const QString kTechnologist = QStringLiteral("MARIA LUISA SANTOS-REYES RMT");

// An option chosen on a form: its button, the position (from 1) of its argument and its code.
struct Choice {
    QString button;
    int position;
    // Compared as text with the argument sent, so it may be a digit or a letter. It does not
    // follow from the button's index by one rule: optDevice(2) sends 3, while optQrs(0) sends W.
    QString code;
};

// One monitoring form: its window, its exam procedure with the position (from 1) of each
// typed control's argument, the length of its result-log call and how its commands end.
struct FormCase {
    QString name;
    // A spy is attached to this name, so it has to be the procedure the save calls, not the one
    // that stages the report.
    QString procedure;
    int examArguments;
    QList<QPair<QString, int>> fields;
    // Positions count from 1 and the checks subtract 1 to index the recorded arguments; 0
    // therefore cannot be a real position and serves to skip the check.
    int resultDateArgument = 0;    // 0: none
    int technologistArgument = 0;  // 0: the form has no technician list
    // Has no default: a case that leaves it out gets 0 and fails the size check. The length also
    // decides which log arguments are looked at, since the technologist sits at index 14 and the
    // verifier at index 15, beyond the end of the shorter calls.
    int logArguments;
    // When true, printing with an empty reader asks for the Cardiologist and stops before anything
    // is written.
    bool readerRequired = false;
    bool printCloses = false;
    QString reportCaption;
    // False for forms that stay open after a successful save; the test expects visibility to be
    // the opposite of this flag.
    bool saveCloses = true;
    QList<Choice> choices = {};
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// FormCase. Without it a failing case would be described by the raw bytes of the struct instead of
// the form's name.
void PrintTo(const FormCase& c, std::ostream* out)
{
    *out << c.name.toStdString();
}

// Builds the list in two parts, because the numbered result boxes follow one another without a gap
// in the procedure's arguments.
QList<QPair<QString, int>> holterFields()
{
    QList<QPair<QString, int>> fields{{"txtFileNum", 3}, {"txtPrevious", 4}, {"txtHeight", 5}, {"txtWeight", 6},
                                      {"txtBSA", 7},     {"txtBP", 8},       {"txtDx", 9},     {"rtfInterpretation", 52}};
    // The 42 boxes Result(0) to Result(41) fill arguments 10 to 51: Result(9) goes to 10 + 9 = 19
    // and Result(41) to 51, just before the interpretation at 52. Changing the bounds or the
    // offset would make them collide with the fixed entries above.
    for (int i = 0; i <= 41; ++i)
        fields << qMakePair(QStringLiteral("Result(%1)").arg(i), 10 + i);
    return fields;
}

// Used by both site forms, so an edit here changes the expectations for two procedures. Position
// 11 is left out because it holds the technologist, which the cases state in technologistArgument.
const QList<QPair<QString, int>> kSiteFields{{"txtFileNum", 3}, {"txtPrevious", 4}, {"txtHeight", 5},        {"txtWeight", 6},
                                            {"txtBSA", 7},     {"txtBP", 8},       {"txtDx", 9},            {"rtfInterpretation", 10},
                                            {"BMI", 12},       {"MEDICATIONS", 13}, {"PULLOUT", 14}};

// The ambulatory ECG report's boxes (the record date apart) at their argument positions.
QList<QPair<QString, int>> ambulatoryEcgFields()
{
    // The gaps in the numbering are deliberate: positions such as 12, 21 and 25 belong to option
    // groups and are listed as choices in formCases(), and position 8 is the record date, which
    // has a test of its own.
    return {{"txtPhcNo", 3},        {"txtHolter", 4},     {"txtDx", 5},            {"txtIndication", 6},  {"txtMedications", 7},
            {"txtStart", 9},        {"txtFinish", 10},    {"txtTotal", 11},        {"txtAverage", 13},    {"txtFastest", 14},
            {"txtActivity(0)", 15}, {"txtSlowest", 16},   {"txtActivity(1)", 17},  {"txtSa_Long", 22},    {"txtSa_No", 23},
            {"txtPr_Interval", 26}, {"txtAv_ratio", 30},  {"txtAv_long", 31},      {"txtNo_Beat", 37},    {"txtRate", 38},
            {"txtLong_dur", 39},    {"txtNo_Episodes", 40}, {"txtLown", 41},       {"txtBasis", 42},      {"txtCoupling", 43},
            {"txtMorphology", 44},  {"txtMor_Long", 46},  {"txtPol_Long", 47},     {"txtElevation", 49},  {"txtEle_Time", 50},
            {"txtEle_Dur", 51},     {"txtEle_Symp", 52},  {"txtDepression", 53},   {"txtDep_Time", 54},   {"txtDep_Dur", 55},
            {"txtDep_Symp", 56},    {"txtSymptomatic", 57}, {"txtAsymptomatic", 58}, {"txtOther_Symptoms", 59}, {"txtConclusion", 60}};
}

QList<FormCase> formCases()
{
    // Designated initializers must follow the order in which FormCase declares its members, so
    // reordering the struct means reordering these entries. Field lists begin at position 3 or
    // later, because the first arguments carry the request number and, depending on the procedure,
    // a leading 0 or the result date.
    return {
        {.name = "frmHolter", .procedure = "Cardio..sp_HrtHolter24", .examArguments = 53, .fields = holterFields(),
         .resultDateArgument = 2, .technologistArgument = 53, .logArguments = 19, .readerRequired = true, .printCloses = true,
         .reportCaption = "24 HourHolter Report"},
        {.name = "frm24HourHolter", .procedure = "Cardio..sp_Hrt24HourHolter", .examArguments = 7,
         .fields = {{"rtfInterpretation", 3}, {"rtfDiagnosis", 4}, {"txtPrevious", 5}, {"txtFile", 6}}, .technologistArgument = 7,
         .logArguments = 19, .printCloses = true, .reportCaption = "24 HourHolter Report"},
        {.name = "frm24HourBP", .procedure = "Cardio..sp_HrtHolter", .examArguments = 8,
         .fields = {{"txtIndication1", 3}, {"txtMedications", 4}, {"txtInterpretation", 5}, {"txtDuration", 6},
                    {"txtTapeNum", 7}}, .logArguments = 17, .reportCaption = "24 Hour Blood Pressure Monitor"},
        {.name = "frmABPM", .procedure = "Cardio..sp_HrtABPM", .examArguments = 8,
         .fields = {{"txtFileNum", 3}, {"txtTapeNum", 4}, {"rtfMedication", 6}, {"rtfRemarks", 7}, {"txtRequestingID", 8}},
         .resultDateArgument = 5, .logArguments = 13, .printCloses = true, .reportCaption = "ABPM"},
        {.name = "frm24Holter_QRN", .procedure = "Cardio..sp_HrtHolter_QRN", .examArguments = 14, .fields = kSiteFields,
         .resultDateArgument = 2, .technologistArgument = 11, .logArguments = 19, .readerRequired = true, .printCloses = true,
         .reportCaption = "24 HourHolter Report"},
        {.name = "frm_24HourABPM_QRN", .procedure = "Cardio..sp_ABPM", .examArguments = 14, .fields = kSiteFields,
         .resultDateArgument = 2, .technologistArgument = 11, .logArguments = 19, .readerRequired = true, .printCloses = true,
         .reportCaption = "24 HourHolter Report"},
        {.name = "frmCardiac", .procedure = "Cardio..sp_hrtaddcard", .examArguments = 9,
         .fields = {{"txtIndications", 3}, {"txtMedications", 4}, {"txtStartTime", 6}, {"txtHookUpDate", 7}, {"txtRecordNo", 8},
                    {"txtInterpret", 9}}, .logArguments = 12, .reportCaption = "Cardiac Event Recording", .saveCloses = false,
         .choices = {{"optDevice(2)", 5, "3"}}},
        {.name = "frmABP", .procedure = "Cardio..sp_hrtaddambecg", .examArguments = 60, .fields = ambulatoryEcgFields(),
         .logArguments = 12, .reportCaption = "Ambulatory ECG Report", .saveCloses = false,
         .choices = {{"optOthers", 12, "O"}, {"optSa_type(3)", 21, "1"}, {"optBlock_ii", 25, "2"}, {"optType_ii(1)", 27, "2"},
                     {"optNarrow_Qrs(3)", 28, "1"}, {"optMorphology(3)", 33, "4"}, {"optQrs(0)", 35, "W"},
                     {"optPresent(0)", 36, "1"}, {"optVentric(2)", 45, "3"}, {"optSt_Seg(1)", 48, "P"}}},
        {.name = "frmDobutamine", .procedure = "Cardio..sp_hrtDobutamine", .examArguments = 79,
         .fields = {{"txtRea4Term", 74}, {"txtMaxHrtRate", 75}, {"txtInterpret", 76}, {"txtTech1", 77}, {"txtTech2", 78},
                    {"txtLabCon", 79}}, .logArguments = 12, .reportCaption = "Dobutamine Stress Echocardiography"},
    };
}

// Makes each value unique to its control, so two swapped arguments cannot pass unnoticed: txtBP
// gets v-txtBP. The text has no apostrophe, which some boxes would turn into a backtick, and the
// closing bracket keeps v-Result(1) from matching inside v-Result(10) when the printed report is
// searched.
QString valueFor(const QString& control) { return QStringLiteral("v-") + control; }

// Reads either kind of text control. A null pointer or another widget type fails both casts and
// yields the marker text, so a box missing from a reopened form shows up as a failed comparison
// and not as a crash.
QString textOf(QWidget* control)
{
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    if (auto* memo = qobject_cast<QTextEdit*>(control))
        return memo->toPlainText();
    return QStringLiteral("<no control>");
}

// Common fixture for all tests here. The base class supplies the prompts, the database helpers and
// the request R1; this class adds form registration and the one technician who the cases select.
class MonitoringTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        // The base setup comes first because the insert below runs through the database helpers it
        // provides.
        ResultTest::SetUp();
        monitoring::registerMonitoringForms();
        // The list entry is made of first, middle and last name and title joined by spaces, so
        // these four columns have to spell out kTechnologist exactly. If they differ, findText()
        // finds no entry and the technologist checks fail.
        run("INSERT INTO Cardio..tbHrt_Build_Technicians (TechnicianID, FirstName, MiddleName, LastName, Title) "
            "VALUES ('T1', 'MARIA', 'LUISA', 'SANTOS-REYES', 'RMT')");
    }

    // Passing false for showRecord opens the form for a new result, true loads the one already
    // saved for the request. The caller owns the form, and it is destroyed when the returned
    // pointer goes out of scope.
    std::unique_ptr<ResultForm> open(const QString& name, bool showRecord, const QString& request = QStringLiteral("R1"))
    {
        return openRegistered<ResultForm>(name, showRecord, request);
    }

    // Replaces the content of a line edit or text edit; the control must be one of these two and
    // not null. Clearing first matters on reopened forms, where keystrokes would otherwise be
    // added to the loaded text.
    static void typeInto(QWidget* control, const QString& text)
    {
        if (auto* box = qobject_cast<QLineEdit*>(control))
            box->clear();
        else if (auto* memo = qobject_cast<QTextEdit*>(control))
            memo->clear();
        // A visible box gets real key events, so that whatever the form does on each key takes
        // part in the test. A hidden one gets its text set directly.
        if (control->isVisible())
            QTest::keyClicks(control, text);
        else if (auto* box = qobject_cast<QLineEdit*>(control))
            box->setText(text);
        else
            qobject_cast<QTextEdit*>(control)->setPlainText(text);
    }
};

// Runs its tests once for each entry of formCases(); GetParam() gives the current one.
class MonitoringFormTest : public MonitoringTest, public ::testing::WithParamInterface<FormCase> {
protected:
    // Fills the fields, options, technician, result date and reader of the current case. It
    // returns void because ASSERT_TRUE can be used only in functions that return nothing.
    void typeValues(ResultForm* form)
    {
        for (const auto& [control, position] : GetParam().fields) {
            QWidget* box = form->findChild<QWidget*>(control);
            ASSERT_TRUE(box) << control.toStdString();
            typeInto(box, valueFor(control));
        }
        for (const Choice& choice : GetParam().choices) {
            auto* button = form->findChild<QRadioButton*>(choice.button);
            ASSERT_TRUE(button) << choice.button.toStdString();
            // Unlike click(), setChecked() emits toggled but not clicked, so this path does not
            // run handlers bound to clicked.
            button->setChecked(true);
        }
        // The pointer is null on forms without a technician list. If the name is not in the list,
        // findText() returns -1, which clears the selection, and the later comparison with
        // kTechnologist fails.
        if (form->cboTechnician)
            form->cboTechnician->setCurrentIndex(form->cboTechnician->findText(kTechnologist));
        // Three days back differs both from today and from the hook-up date set five days back, so
        // a default date or a mix-up of the two dates is caught.
        form->txtResultDate->setDate(QDate::currentDate().addDays(-3));
        // Appended to what the box holds, with no clearing, so this expects a new form whose
        // reader is still empty.
        QTest::keyClicks(form->txtReaderId, QStringLiteral("D2"));
    }
};

TEST_P(MonitoringFormTest, TypedValuesAreSavedInTheProcedureOrderReopenedIdenticalAndReported)
{
    const FormCase& form = GetParam();
    auto entry = open(form.name, false);
    ASSERT_TRUE(entry) << form.name.toStdString() << " opens the fallback";
    typeValues(entry.get());
    // Found only on forms that have this date box; the null result elsewhere switches off the
    // three hook-date steps further down.
    auto* hookDate = entry->findChild<QDateTimeEdit*>(QStringLiteral("txtHookDate"));
    if (hookDate)
        hookDate->setDate(QDate::currentDate().addDays(-5));
    // Both spies are set up after the form is filled and right before the save, so the single call
    // expected of each is the one made by this click.
    ProcedureSpy exam(form.procedure);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    entry->cmdSave_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    // The form still exists as an object after it closes, which is why its visibility can be asked
    // here.
    EXPECT_EQ(entry->isVisible(), !form.saveCloses);

    ASSERT_EQ(log.calls.size(), 1);
    const QVariantList logArgs = log.calls.first();
    // The size is asserted before any indexing. The shortest log call in the table has 12
    // arguments, so index 11, the reader, exists for every form.
    ASSERT_EQ(logArgs.size(), form.logArguments);
    EXPECT_EQ(logArgs[0].toString(), "0");
    EXPECT_EQ(logArgs[11].toString(), "D2");
    EXPECT_EQ(db::parseDateTime(logArgs[6]).date(), QDate::currentDate().addDays(-3)) << "the picked result date";
    // Forms with 12 or 13 log arguments skip this. Of those that reach it, frm24HourBP has no
    // technologist and must send an empty text; a null QString compares equal to an empty one.
    if (form.logArguments > 14)
        EXPECT_EQ(logArgs[14].toString(), form.technologistArgument ? kTechnologist : QString());
    if (form.logArguments > 15)
        EXPECT_EQ(logArgs[15].toString(), "") << "no verifier";
    EXPECT_EQ(db::parseDateTime(value("SELECT ResultDate FROM Station..tbNurseLogBook WHERE RequestNum = 'N1' ORDER BY RequestDate")).date(),
              QDate::currentDate().addDays(-3))
        << "the nurse log book gets the picked date";
    // A successful save leaves the request at W; the failed save tested further down leaves it at
    // X.
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");

    // Exactly one call is required, so a form that saved its exam twice for one click would fail
    // here.
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    ASSERT_EQ(args.size(), form.examArguments);
    // Some procedures take a 0 ahead of the request number and others start with the request
    // itself. The first argument tells which: with 0 the key is at index 1, otherwise at index 0.
    const int keyAt = args[0].toString() == QLatin1String("0") ? 1 : 0;
    EXPECT_EQ(args[keyAt].toString(), "R1");
    // Positions count from 1 and the recorded list from 0, so txtFileNum at position 3 is read
    // from index 2.
    for (const auto& [control, position] : form.fields)
        EXPECT_EQ(args[position - 1].toString(), valueFor(control)) << control.toStdString();
    for (const Choice& choice : form.choices)
        EXPECT_EQ(args[choice.position - 1].toString(), choice.code) << choice.button.toStdString();
    if (form.resultDateArgument)
        EXPECT_EQ(db::parseDateTime(args[form.resultDateArgument - 1]).date(), QDate::currentDate().addDays(-3));
    if (form.technologistArgument)
        EXPECT_EQ(args[form.technologistArgument - 1].toString(), kTechnologist);
    // This date travels as text in month/day/year form, argument 8, whereas the result date above
    // is parsed as a date value.
    if (hookDate)
        EXPECT_EQ(args[7].toString(), QDate::currentDate().addDays(-5).toString(QStringLiteral("MM/dd/yyyy")));

    // A second form object loads the record from the database, so these checks cover the stored
    // columns and the load, which the recorded arguments alone would not show.
    auto reopened = open(form.name, true);
    for (const auto& [control, position] : form.fields)
        EXPECT_EQ(textOf(reopened->findChild<QWidget*>(control)), valueFor(control)) << control.toStdString();
    for (const Choice& choice : form.choices)
        EXPECT_TRUE(reopened->findChild<QRadioButton*>(choice.button)->isChecked()) << choice.button.toStdString();
    EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-3));
    EXPECT_EQ(reopened->txtReaderId->text(), "D2");
    if (reopened->cboTechnician)
        EXPECT_EQ(reopened->cboTechnician->currentText(), kTechnologist);
    if (hookDate)
        EXPECT_EQ(reopened->findChild<QDateTimeEdit*>(QStringLiteral("txtHookDate"))->date(), QDate::currentDate().addDays(-5));

    // Has to be in place before the print click, since it collects the viewers opened while it
    // exists.
    test::ViewerRecorder viewers;
    reopened->cmdPrint_Click();
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, form.reportCaption);
    // Some forms close once the report is shown and others stay; this is independent of what they
    // do after a plain save.
    EXPECT_EQ(reopened->isVisible(), !form.printCloses);
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    EXPECT_FALSE(shown.contains(QStringLiteral("No result saved"))) << shown.toStdString();
    for (const auto& [control, position] : form.fields)
        EXPECT_TRUE(shown.contains(valueFor(control))) << control.toStdString() << "\n" << shown.toStdString();
    if (form.technologistArgument)
        EXPECT_TRUE(shown.contains(kTechnologist)) << shown.toStdString();
    // Printing saves the result again, so this shows that the reader loaded from the record was
    // written back and not lost.
    EXPECT_EQ(text("SELECT CardioId FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "D2");
}

TEST_P(MonitoringFormTest, AnEmptyCardiologistStopsSaveAndPrintOnlyWhereTheFormAsksForIt)
{
    const FormCase& form = GetParam();
    auto entry = open(form.name, false);
    ASSERT_TRUE(entry);
    test::ViewerRecorder viewers;
    // The refusal opens the Cardiologist list during the print click, so its cancellation has to
    // be arranged beforehand. Forms that need no reader open no list and get no cancellation.
    if (form.readerRequired)
        test::cancelNextList();   // the Cardiologist's pick list
    entry->cmdPrint_Click();
    const bool asked = prompts.wasAsked(QStringLiteral("Please fill up the entry for the Cardiologist."));
    EXPECT_EQ(asked, form.readerRequired);
    // Only the print command is clicked, yet a log book row appears for forms that accept an empty
    // reader: printing saves first. Where the reader is required, both the row and the report must
    // be absent.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), form.readerRequired ? 0 : 1);
    EXPECT_EQ(viewers.shown().size(), form.readerRequired ? 0 : 1);
}

// The form's name becomes the suffix of the test name. GoogleTest allows letters, digits and
// underscores there and requires the suffixes to be unique, which limits what FormCase::name may
// hold.
INSTANTIATE_TEST_SUITE_P(Forms, MonitoringFormTest, ::testing::ValuesIn(formCases()),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return info.param.name.toStdString(); });

// Apostrophes become backticks only where a form says so: by typing into the box, or in the
// procedure's argument.
TEST_F(MonitoringTest, ApostrophesTurnIntoBackticksOnlyInTheNamedBoxesAndArguments)
{
    // frm24HourBP, frmABPM and frm24Holter_QRN each have one box that converts and one that does
    // not, so converting everything or nothing would fail. Result(9) is at 19 by the rule in
    // holterFields().
    struct Case {
        QString form, procedure, control;
        int position;
        QString stored;
    } cases[] = {
        {.form = "frmHolter", .procedure = "Cardio..sp_HrtHolter24", .control = "txtHeight", .position = 5, .stored = "o`k"},
        {.form = "frmHolter", .procedure = "Cardio..sp_HrtHolter24", .control = "txtWeight", .position = 6, .stored = "o'k"},
        {.form = "frmHolter", .procedure = "Cardio..sp_HrtHolter24", .control = "rtfInterpretation", .position = 52,
         .stored = "o`k"},
        {.form = "frmHolter", .procedure = "Cardio..sp_HrtHolter24", .control = "Result(9)", .position = 19, .stored = "o'k"},
        {.form = "frm24HourHolter", .procedure = "Cardio..sp_Hrt24HourHolter", .control = "rtfDiagnosis", .position = 4,
         .stored = "o`k"},
        {.form = "frm24HourHolter", .procedure = "Cardio..sp_Hrt24HourHolter", .control = "txtFile", .position = 6,
         .stored = "o`k"},
        {.form = "frm24HourBP", .procedure = "Cardio..sp_HrtHolter", .control = "txtIndication1", .position = 3, .stored = "o`k"},
        {.form = "frm24HourBP", .procedure = "Cardio..sp_HrtHolter", .control = "txtDuration", .position = 6, .stored = "o'k"},
        {.form = "frmABPM", .procedure = "Cardio..sp_HrtABPM", .control = "rtfRemarks", .position = 7, .stored = "o`k"},
        {.form = "frmABPM", .procedure = "Cardio..sp_HrtABPM", .control = "txtTapeNum", .position = 4, .stored = "o'k"},
        {.form = "frm24Holter_QRN", .procedure = "Cardio..sp_HrtHolter_QRN", .control = "txtHeight", .position = 5,
         .stored = "o`k"},
        {.form = "frm24Holter_QRN", .procedure = "Cardio..sp_HrtHolter_QRN", .control = "BMI", .position = 12, .stored = "o'k"},
    };
    for (const Case& c : cases) {
        auto form = open(c.form, false);
        // The two Holter forms refuse to go on without a reader; the others accept one, so the
        // same step serves every case.
        QTest::keyClicks(form->txtReaderId, QStringLiteral("D2"));
        // Typed by key where the box is visible, so conversion while typing can happen. The check
        // reads just the argument sent and accepts conversion at either point.
        typeInto(form->findChild<QWidget*>(c.control), QStringLiteral("o'k"));
        ProcedureSpy exam(c.procedure);
        ASSERT_TRUE(form->Save_Heart()) << c.form.toStdString();
        ASSERT_EQ(exam.calls.size(), 1);
        EXPECT_EQ(exam.calls.first()[c.position - 1].toString(), c.stored) << c.form.toStdString() << " " << c.control.toStdString();
    }
}

// The technician list holds every row of the technician table, however many.
TEST_F(MonitoringTest, ATechnicianListOfSixtyRowsOffersEveryRowAndSavesTheLast)
{
    // Adds T2 to T60, 59 rows, which together with T1 from SetUp() make the 60 entries expected
    // below.
    for (int i = 2; i <= 60; ++i)
        run("INSERT INTO Cardio..tbHrt_Build_Technicians (TechnicianID, FirstName, MiddleName, LastName, Title) VALUES (?, ?, NULL, 'CRUZ', 'RMT')",
            {QStringLiteral("T%1").arg(i), QStringLiteral("TECH%1").arg(i)});
    auto form = open(QStringLiteral("frmHolter"), false);
    ASSERT_EQ(form->cboTechnician->count(), 60);
    // The middle name is NULL, yet its separating space stays, hence the two spaces in the
    // expected text. Collapsing them in the list would make this lookup return -1.
    const int last = form->cboTechnician->findText(QStringLiteral("TECH60  CRUZ RMT"));
    ASSERT_GE(last, 0);
    form->cboTechnician->setCurrentIndex(last);
    QTest::keyClicks(form->txtReaderId, QStringLiteral("D2"));
    ASSERT_TRUE(form->Save_Heart());
    EXPECT_EQ(text("SELECT Technologist FROM Cardio..tbhrt_Holter WHERE requestnum = 'R1'"), "TECH60  CRUZ RMT");
    // The temporary form lives until the end of this statement, long enough for its list to be
    // read.
    EXPECT_EQ(open(QStringLiteral("frmHolter"), true)->cboTechnician->currentText(), "TECH60  CRUZ RMT");
}

// The Holter and site forms share one table: the site form keeps what the Holter form saved
// in the columns it does not write, and the site's blood pressure form writes a table of its own.
TEST_F(MonitoringTest, TheSiteFormsWriteTheirOwnColumnsAndTables)
{
    auto holter = open(QStringLiteral("frmHolter"), false);
    QTest::keyClicks(holter->txtReaderId, QStringLiteral("D2"));
    // A value in a numbered result box, which the site form does not have in its field list, is
    // what the second save could wipe out.
    typeInto(holter->findChild<QWidget*>(QStringLiteral("Result(9)")), QStringLiteral("12345"));
    ASSERT_TRUE(holter->Save_Heart());
    // Opened on the saved record, so the site form's save meets the row the Holter form has just
    // written.
    auto site = open(QStringLiteral("frm24Holter_QRN"), true);
    typeInto(site->findChild<QWidget*>(QStringLiteral("BMI")), QStringLiteral("22.5"));
    ASSERT_TRUE(site->Save_Heart());
    EXPECT_EQ(text("SELECT Result9 FROM Cardio..tbhrt_Holter WHERE requestnum = 'R1'"), "12345");
    EXPECT_EQ(text("SELECT BMI FROM Cardio..tbhrt_Holter WHERE requestnum = 'R1'"), "22.5");
    // Neither form saved here is the blood pressure form, so its table must still be empty.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrt_ABPM"), 0);
}

} // namespace

namespace {

// The cardiac event recording on the older frame: its device, staging and closing.
class CardiacTest : public MonitoringTest {
protected:
    // Fixes the form name, so tests in this fixture choose just between new and saved record, and
    // the request.
    std::unique_ptr<ResultForm> openCardiac(bool showRecord, const QString& request = QStringLiteral("R1"))
    {
        return open(QStringLiteral("frmCardiac"), showRecord, request);
    }
    // The report of a request rendered on a connection, as text.
    QString printed(const std::shared_ptr<db::Connection>& on, const QString& request)
    {
        // Renders the report file directly, without the form or a viewer, so a test can choose the
        // connection. The logon and the three parameters are set before render(), which reads the
        // staged rows; parameter 2, counted from 0, is the request number that picks them.
        auto report = report::Report::open(QStringLiteral(CARDIO_SOURCE_DIR "/Reports/card_rep.rpt"));
        report->logOn(on, QStringLiteral("CARDIO"));
        report->setParameterValue(0, QStringLiteral("HOSPITAL"));
        report->setParameterValue(1, QStringLiteral("ADDRESS"));
        report->setParameterValue(2, request);
        return test::gridText(*report->render()).join(QLatin1Char('\n'));
    }
};

}

// Nothing is staged or printed after a failed save, and the form stays open with its values.
TEST_F(CardiacTest, AFailedSaveStagesAndPrintsNothing)
{
    auto form = openCardiac(false);
    typeInto(form->findChild<QWidget*>(QStringLiteral("txtRecordNo")), QStringLiteral("REC-9"));
    // Set up after the form is open and filled, so that the failure strikes the save which
    // printing starts.
    test::FailingProcedure failing(QStringLiteral("Cardio..sp_hrtaddcard"), 1);
    test::ViewerRecorder viewers;
    form->cmdPrint_Click();
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_TRUE(viewers.shown().isEmpty());
    // The staging table and the log book are counted without a request filter: a row for any
    // request would show that the steps after the exam save had still run.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtCard_Rep"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    // X is the status before a successful save, which would have made it W.
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("txtRecordNo"))->text(), "REC-9");
}

// Two workstations stage and print two requests at once: each report shows its own request.
TEST_F(CardiacTest, TwoRequestsStagedFromTwoConnectionsEachPrintOnlyTheirOwnRows)
{
    std::shared_ptr<db::Connection> first = connection();
    std::shared_ptr<db::Connection> second = openAnother();
    // Stages one request over a given connection: the request number and 16 values, 17 arguments
    // in all. Value 6 is the recorder that identifies the report; the others are fillers such as
    // R1-3.
    auto stage = [](db::Connection& c, const QString& request, const QString& recorder) {
        QVariantList args{request};
        for (int i = 1; i <= 16; ++i)
            args << (i == 6 ? recorder : QStringLiteral("%1-%2").arg(request).arg(i));
        c.callProcedure(QStringLiteral("Cardio..sp_hrtaddcard_rep"), args);
    };
    // Both requests are staged before either is printed. Printing each right after staging it
    // would not reveal a report that picks up the other request's row.
    stage(*first, QStringLiteral("R1"), QStringLiteral("REC-ONE"));
    stage(*second, QStringLiteral("R2"), QStringLiteral("REC-TWO"));
    const QString one = printed(first, QStringLiteral("R1"));
    const QString two = printed(second, QStringLiteral("R2"));
    EXPECT_TRUE(one.contains(QStringLiteral("REC-ONE"))) << one.toStdString();
    EXPECT_FALSE(one.contains(QStringLiteral("REC-TWO"))) << one.toStdString();
    EXPECT_TRUE(two.contains(QStringLiteral("REC-TWO"))) << two.toStdString();
    EXPECT_FALSE(two.contains(QStringLiteral("REC-ONE"))) << two.toStdString();
    // Printing again replaces the request's staged row.
    stage(*second, QStringLiteral("R1"), QStringLiteral("REC-AGAIN"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtCard_Rep WHERE RequestNum = 'R1'"), 1);
    EXPECT_TRUE(printed(first, QStringLiteral("R1")).contains(QStringLiteral("REC-AGAIN")));
}

// A reopened result keeps its reader when it is saved again.
TEST_F(CardiacTest, TheReaderOfAReopenedResultSurvivesItsResave)
{
    auto entry = openCardiac(false);
    QTest::keyClicks(entry->txtReaderId, QStringLiteral("D2"));
    ASSERT_TRUE(entry->Save_Heart());
    // The reader is not typed again, so the second save can send only what was loaded.
    auto reopened = openCardiac(true);
    EXPECT_EQ(reopened->txtReaderId->text(), "D2");
    // A change in another box proves that the second save really wrote; without it an unchanged
    // reader would say little.
    typeInto(reopened->findChild<QWidget*>(QStringLiteral("txtStartTime")), QStringLiteral("08:15"));
    ASSERT_TRUE(reopened->Save_Heart());
    EXPECT_EQ(text("SELECT CardioId FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "D2");
    EXPECT_EQ(text("SELECT Start FROM Cardio..tbHrtCard WHERE requestnum = 'R1'"), "08:15");
}

// The device is saved as its code; none chosen saves an empty code and reopens with none.
TEST_F(CardiacTest, TheDeviceTravelsAsItsCode)
{
    auto entry = openCardiac(false);
    ASSERT_TRUE(entry->Save_Heart());
    // COALESCE lets the column hold either NULL or an empty text when no device was chosen.
    EXPECT_EQ(text("SELECT COALESCE(devices, '') FROM Cardio..tbHrtCard WHERE requestnum = 'R1'"), "");
    auto reopened = openCardiac(true);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(reopened->findChild<QRadioButton*>(QStringLiteral("optDevice(%1)").arg(i))->isChecked());
    // The code is the button's index plus one: optDevice(1) is stored as 2, in line with
    // optDevice(2) and code 3 in formCases().
    reopened->findChild<QRadioButton*>(QStringLiteral("optDevice(1)"))->click();
    ASSERT_TRUE(reopened->Save_Heart());
    EXPECT_EQ(text("SELECT devices FROM Cardio..tbHrtCard WHERE requestnum = 'R1'"), "2");
    EXPECT_TRUE(openCardiac(true)->findChild<QRadioButton*>(QStringLiteral("optDevice(1)"))->isChecked());
}

// Closing with unsaved values asks whether to save them: a new result counts as changed
// once its hook-up date is filled; Yes saves, No leaves nothing written.
TEST_F(CardiacTest, ClosingWithChangesAsksToSaveThem)
{
    auto declined = openCardiac(false);
    // The answer is given before the click because the question is asked while the form is
    // closing.
    prompts.answer(ui::Answer::No);
    declined->findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Save Changes?")));
    EXPECT_FALSE(declined->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtCard"), 0);

    auto accepted = openCardiac(false);
    prompts.answer(ui::Answer::Yes);
    // Closes the window directly, where the first half used the Exit button, so both ways out are
    // seen to ask.
    accepted->close();
    EXPECT_FALSE(accepted->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtCard"), 1);

    auto reopened = openCardiac(true);
    // The recorded prompts still include the two questions asked above, so the test compares
    // counts before and after and does not expect zero.
    const qsizetype asked = prompts.texts().count(QStringLiteral("Save Changes?"));
    reopened->close();
    EXPECT_EQ(prompts.texts().count(QStringLiteral("Save Changes?")), asked) << "nothing changed since the load";
}

// The record date goes as the day its text reads as; a text that is no date goes empty.
TEST_F(MonitoringTest, TheRecordDateGoesAsItsDayOrEmpty)
{
    // The text is read month first: 3/4/2026 goes out as 03/04/2026, and a time after the date is
    // dropped. The invalid text comes after two valid dates, so its empty value must also replace
    // the day stored before.
    struct Case {
        QString typed, sent;
    } cases[] = {{"3/4/2026", "03/04/2026"}, {"03/04/2026 10:15:00", "03/04/2026"}, {"not a date", ""}, {"", ""}};
    for (const Case& c : cases) {
        auto form = open(QStringLiteral("frmABP"), false);
        // Holds in later rounds too, when R1 already has a saved report, because the form is
        // opened as new and does not load it.
        EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("txtRecordDate"))->text(), QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")))
            << "a new report is recorded today";
        form->findChild<QLineEdit*>(QStringLiteral("txtRecordDate"))->setText(c.typed);
        ProcedureSpy exam(QStringLiteral("Cardio..sp_hrtaddambecg"));
        ASSERT_TRUE(form->Save_Heart()) << c.typed.toStdString();
        // Index 7 is argument 8, the position missing from ambulatoryEcgFields().
        EXPECT_EQ(exam.calls.first()[7].toString(), c.sent) << c.typed.toStdString();
        EXPECT_EQ(open(QStringLiteral("frmABP"), true)->findChild<QLineEdit*>(QStringLiteral("txtRecordDate"))->text(), c.sent);
    }
}

namespace {

// The older dobutamine stress echo: its stage table and the rows F10 removes.
class DobutamineTest : public MonitoringTest {
protected:
    // Finds the table by object name; the result belongs to the form and is valid only as long as
    // the form is.
    static ctlFlexGrid* grid(ResultForm* form) { return form->findChild<ctlFlexGrid*>(QStringLiteral("grdTable")); }
    // Fills every stage cell with its stage name and column ("II/3").
    static void fillStages(ctlFlexGrid* table)
    {
        // Row 0 holds the headings and column 0 the stage names, so both loops start at 1. Each
        // cell then says where it came from, which makes a shifted row or column visible after the
        // save.
        for (int r = 1; r < table->Rows(); ++r)
            for (int c = 1; c < table->Cols(); ++c)
                table->setTextMatrix(r, c, QStringLiteral("%1/%2").arg(table->TextMatrix(r, 0)).arg(c));
    }
    // F10 acts on the current row, so the cell is selected first; the key goes to the table's
    // entry widget, not to the table itself.
    static void pressF10On(ctlFlexGrid* table, int row)
    {
        table->setCol(1);
        table->setRow(row);
        QTest::keyClick(table->entry(), Qt::Key_F10);
    }
};

}

TEST_F(DobutamineTest, TheStageCellsGoInRowOrderAndComeBackInTheirCells)
{
    auto form = open(QStringLiteral("frmDobutamine"), false);
    fillStages(grid(form.get()));
    ProcedureSpy exam(QStringLiteral("Cardio..sp_hrtDobutamine"));
    ASSERT_TRUE(form->Save_Heart());
    const QVariantList args = exam.calls.first();
    // Ten stages of seven columns take arguments 4 to 73. Row r, column c is argument 4 + (r - 1)
    // * 7 + (c - 1): II is row 3, so its Dose is 4 + 14 + 0 = 18, and R8 is row 10, so its EF is 4
    // + 63 + 6 = 73.
    EXPECT_EQ(args[3].toString(), "Rest/1") << "argument 4: Rest, Dose";
    EXPECT_EQ(args[9].toString(), "Rest/7") << "argument 10: Rest, EF";
    EXPECT_EQ(args[17].toString(), "II/1") << "argument 18: II, Dose";
    EXPECT_EQ(args[72].toString(), "R8/7") << "argument 73: R8, EF";
    EXPECT_EQ(text("SELECT StageR3Wall FROM Cardio..tbHrtDobutamine WHERE requestnum = 'R1'"), "R3/6");
    auto reopened = open(QStringLiteral("frmDobutamine"), true);
    // Two cells far apart are read back, one from row 3 and the very last one, so a load that is
    // off by a row or column fails.
    EXPECT_EQ(grid(reopened.get())->TextMatrix(3, 2), "II/2");
    EXPECT_EQ(grid(reopened.get())->TextMatrix(10, 7), "R8/7");
}

// After F10 removes a row the save still works: each remaining row keeps its stage, the
// removed stage goes empty, and the reopened table shows every stage again.
TEST_F(DobutamineTest, TheStageTableAfterAnF10DeleteSavesAndReloads)
{
    auto form = open(QStringLiteral("frmDobutamine"), false);
    ctlFlexGrid* table = grid(form.get());
    fillStages(table);
    prompts.answer(ui::Answer::No);
    // Row 3 is stage II. The count of 11 that follows is the heading row plus ten stages.
    pressF10On(table, 3);
    EXPECT_EQ(table->Rows(), 11) << "No keeps the row";
    prompts.answer(ui::Answer::Yes);
    pressF10On(table, 3);
    ASSERT_EQ(table->Rows(), 10);
    // The rows below have moved up, so stage III now stands where II was. That is what makes the
    // following save a real test.
    EXPECT_EQ(table->TextMatrix(3, 0), "III");
    // The question quotes columns 1, 2 and 4 of the row being removed, so its text also shows that
    // row 3 was the one addressed.
    EXPECT_TRUE(prompts.texts().last().startsWith(QStringLiteral("Remove the line containing: \nReference: II/1\nParticular: II/2\nAmount: II/4")))
        << prompts.texts().last().toStdString();
    ASSERT_TRUE(form->Save_Heart());
    // Values are saved by the stage name in column 0, not by row number. Saved by row number, row
    // 3 would have put III/1 into Stage2Dose.
    EXPECT_EQ(text("SELECT COALESCE(Stage2Dose, '') FROM Cardio..tbHrtDobutamine WHERE requestnum = 'R1'"), "");
    EXPECT_EQ(text("SELECT Stage3Dose FROM Cardio..tbHrtDobutamine WHERE requestnum = 'R1'"), "III/1");
    auto reopened = open(QStringLiteral("frmDobutamine"), true);
    ctlFlexGrid* again = grid(reopened.get());
    // The reopened table has all its rows again, with II present but empty and III back in row 4.
    ASSERT_EQ(again->Rows(), 11);
    EXPECT_EQ(again->TextMatrix(3, 0), "II");
    EXPECT_EQ(again->TextMatrix(3, 1), "");
    EXPECT_EQ(again->TextMatrix(4, 1), "III/1");
    EXPECT_EQ(again->TextMatrix(1, 7), "Rest/7");
}

// A failed save keeps the form open with its values, and Save / Print shows no report.
TEST_F(DobutamineTest, AFailedSaveKeepsTheFormOpenAndPrintsNothing)
{
    auto form = open(QStringLiteral("frmDobutamine"), false);
    fillStages(grid(form.get()));
    {
        // The inner scope ends this failure before a second one is set up on the same procedure
        // for the print below.
        test::FailingProcedure failing(QStringLiteral("Cardio..sp_hrtDobutamine"), 1);
        form->cmdSave_Click();
    }
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_TRUE(form->isVisible());
    // Row 5 is stage IV; its cell must still hold what fillStages() wrote.
    EXPECT_EQ(grid(form.get())->TextMatrix(5, 3), "IV/3");
    test::ViewerRecorder viewers;
    test::FailingProcedure failing(QStringLiteral("Cardio..sp_hrtDobutamine"), 1);
    form->cmdPrint_Click();
    EXPECT_TRUE(viewers.shown().isEmpty());
    // Neither the report's staging table nor the log book may have a row after two failed
    // attempts.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtDobutamine_Rep"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
}

// How a result closes decides the patient's result list behind it: a reopened result left
// by Exit goes back to the list; closed any other way it closes the list too; unsaved
// changes saved on closing leave the list alone, and a new result never touches it.
TEST_F(CardiacTest, ClosingAReopenedResultReturnsToOrClosesTheResultList)
{
    // Each case is one way of leaving the form. The expected state of the list depends on the
    // record being reopened, on Exit against the close box, and on whether the closing saved
    // changes.
    struct Case {
        const char* name;
        bool showRecord;
        bool exit;          // Exit, else the window's close box
        bool change;        // a value changed before closing
        ui::Answer answer;  // to "Save Changes?"
        bool listOpen;      // the result list afterwards
    };
    const QList<Case> cases{
        {.name = "reopened, Exit", .showRecord = true, .exit = true, .change = false, .answer = ui::Answer::No, .listOpen = true},
        {.name = "reopened, close box", .showRecord = true, .exit = false, .change = false, .answer = ui::Answer::No,
         .listOpen = false},
        {.name = "reopened, changed, not saved, Exit", .showRecord = true, .exit = true, .change = true, .answer = ui::Answer::No,
         .listOpen = true},
        {.name = "reopened, changed, not saved, close box", .showRecord = true, .exit = false, .change = true,
         .answer = ui::Answer::No, .listOpen = false},
        {.name = "reopened, changed, saved on closing", .showRecord = true, .exit = false, .change = true,
         .answer = ui::Answer::Yes, .listOpen = true},
        {.name = "new result, close box", .showRecord = false, .exit = false, .change = false, .answer = ui::Answer::No,
         .listOpen = true},
    };
    // The reopened cases need a stored result for R1. This form is a temporary and is gone before
    // the list is used.
    ASSERT_TRUE(openCardiac(false)->Save_Heart());
    // The new-result case needs a request without a saved result, so it gets R2 and leaves R1
    // alone.
    addRequest(QStringLiteral("R2"), QStringLiteral("EX1"), QStringLiteral("N2"));
    // A single shared instance, which outlives the forms; it is hidden again at the end so that it
    // does not stay open for later tests.
    frmResultInq& list = frmResultInq::instance();
    for (const Case& c : cases) {
        // Shown anew in each round, because the case before may have closed it.
        list.show();
        auto form = openCardiac(c.showRecord, c.showRecord ? QStringLiteral("R1") : QStringLiteral("R2"));
        if (c.change)
            typeInto(form->findChild<QWidget*>(QStringLiteral("txtRecordNo")), QStringLiteral("changed"));
        // An answer is prepared only for the cases in which the question is expected.
        if (c.change || !c.showRecord)   // a new result counts as changed once its hook-up date is filled
            prompts.answer(c.answer);
        if (c.exit)
            form->findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
        else
            form->close();
        EXPECT_FALSE(form->isVisible()) << c.name;
        EXPECT_EQ(list.isVisible(), c.listOpen) << c.name;
    }
    list.hide();
}

// Each activation puts the focus into the form's first box: the indications of the cardiac
// event recording, the medications of the ambulatory ECG report.
TEST_F(MonitoringTest, ActivationFocusesTheFirstBox)
{
    const QList<QPair<QString, QString>> cases{{"frmCardiac", "txtIndications"}, {"frmABP", "txtMedications"}};
    for (const auto& [name, box] : cases) {
        auto form = open(name, false);
        // The focus is first put on another box, so finding it in the expected one shows that the
        // activation moved it.
        form->txtDoctorId->setFocus();
        // The event is sent by hand and handled before sendEvent() returns, so the test does not
        // depend on the desktop making the window active.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(form.get(), &activate);
        // QWidget::focusWidget() reports the form's own focus child even if the window is not the
        // active one.
        ASSERT_TRUE(form->focusWidget()) << name.toStdString();
        EXPECT_EQ(form->focusWidget()->objectName(), box) << name.toStdString();
    }
}

// The three AV-block degrees and the high-grade block are one choice, each with its own
// code: choosing one clears the others, and only the group chosen sends a new code; the
// other keeps the code it held.
TEST_F(MonitoringTest, TheAvBlockAndTheHighGradeBlockAreOneChoice)
{
    struct Case {
        QString chosen;
        QString avBlock, highGrade;   // arguments 25 and 29
    };
    // The cases build on each other because one form serves them all. Choosing optHigh sends high
    // grade 2 and keeps block 1 from the first case; choosing optBlock_iii sends block 3 and keeps
    // high grade 2. Reordering the cases changes the expected codes.
    const QList<Case> cases{{"optBlock_i", "1", ""}, {"optHigh", "1", "2"}, {"optBlock_iii", "3", "2"}};
    auto form = open(QStringLiteral("frmABP"), false);
    for (const Case& c : cases) {
        form->findChild<QRadioButton*>(c.chosen)->click();
        // The four buttons are counted, so both two checked at once and none checked fail.
        int chosen = 0;
        for (const QString& button : {"optBlock_i", "optBlock_ii", "optBlock_iii", "optHigh"})
            chosen += form->findChild<QRadioButton*>(button)->isChecked() ? 1 : 0;
        EXPECT_EQ(chosen, 1) << c.chosen.toStdString();
        ProcedureSpy exam(QStringLiteral("Cardio..sp_hrtaddambecg"));
        ASSERT_TRUE(form->Save_Heart());
        EXPECT_EQ(exam.calls.first()[24].toString(), c.avBlock) << c.chosen.toStdString();
        EXPECT_EQ(exam.calls.first()[28].toString(), c.highGrade) << c.chosen.toStdString();
    }
    // A stored degree still reads back as its button.
    run("UPDATE Cardio..tbHrtAmbEcg SET av_block = '2' WHERE requestnum = 'R1'");
    auto reopened = open(QStringLiteral("frmABP"), true);
    EXPECT_TRUE(reopened->findChild<QRadioButton*>(QStringLiteral("optBlock_ii"))->isChecked());
    EXPECT_FALSE(reopened->findChild<QRadioButton*>(QStringLiteral("optHigh"))->isChecked());
}

// Save and Print stages the report values, then the patient, the physicians as shown and the
// user; the printed report shows each finding under its caption and each option by its name.
TEST_F(MonitoringTest, TheAmbulatoryEcgReportPrintsItsFindingsByNameWithThePatientAndPhysicians)
{
    auto form = open(QStringLiteral("frmABP"), false);
    QTest::keyClicks(form->txtReaderId, QStringLiteral("D2"));
    // Return completes the reader code, after which the name box compared below must be filled.
    QTest::keyClick(form->txtReaderId, Qt::Key_Return);
    typeInto(form->findChild<QWidget*>(QStringLiteral("txtAverage")), QStringLiteral("72"));
    // These are clicked, not set, so handlers bound to clicked run as they would for a user.
    for (const char* button : {"optOthers", "optSa_Abnormal", "optSa_Block", "optSa_type(2)", "optAv_Abnormal", "optHigh", "optType_ii(1)",
                               "optNarrow_Qrs(3)", "optIvcd(2)", "optMorphology(3)", "optSupra(1)", "optQrs(1)", "optPresent(1)",
                               "optVentric(1)", "optSt_Seg(1)"})
        form->findChild<QRadioButton*>(QString::fromLatin1(button))->click();
    // Spies on the staging procedure, whose arguments are laid out differently from those of the
    // save.
    ProcedureSpy staging(QStringLiteral("Cardio..sp_hrtaddambecg_rep"));
    test::ViewerRecorder viewers;
    form->cmdPrint_Click();

    ASSERT_EQ(staging.calls.size(), 1);
    const QVariantList args = staging.calls.first();
    ASSERT_EQ(args.size(), 65) << "the request, the 58 report values, then six more";
    EXPECT_EQ(args[0].toString(), "R1");
    // Index 11 is argument 12 here, while the save takes the same value as argument 13 in
    // ambulatoryEcgFields(); the two orders must not be confused.
    EXPECT_EQ(args[11].toString(), "72") << "the average heart rate";
    // The six trailing values start at index 59: one request number and 58 report values come
    // before them, and 1 + 58 + 6 = 65. Age and physicians are compared with what the form shows.
    const QStringList tail{QStringLiteral("SANTOS, MARIA REYES"), form->txtAge->text(), QStringLiteral("F"), form->txtDoctor->text(),
                           form->txtReader->text(), gblCurrentUser->EmployeeName()};
    for (int i = 0; i < tail.size(); ++i)
        EXPECT_EQ(args[59 + i].toString(), tail[i]) << "argument " << 60 + i;
    // Without these two checks, empty name boxes would match empty arguments and the comparison
    // above would prove nothing.
    EXPECT_FALSE(form->txtDoctor->text().isEmpty());
    EXPECT_FALSE(form->txtReader->text().isEmpty());

    ASSERT_EQ(viewers.shown().size(), 1);
    const QStringList rows = viewers.shown().first().rows;
    const QString shown = rows.join(QLatin1Char('\n'));
    // Option values are the captions of the buttons clicked above, for instance LBBB Pattern for
    // optMorphology(3), not the codes the save sends. A changed caption has to be changed here
    // too.
    const QList<QPair<QString, QString>> printed{
        {"Age:", form->txtAge->text()},
        {"Sex:", "F"},
        {"Attending Doctor:", form->txtDoctor->text()},
        {"Cardiologist:", form->txtReader->text()},
        {"Basic Rhythm:", "Others"},
        {"Average:", "72"},
        {"SA Activity:", "Abnormal"},
        {"Finding:", "SA Block"},
        {"SA Block:", "2° Type II"},
        {"AV Conduction:", "Abnormal"},
        {"AV Block:", "High Gr. AV Block"},
        {"2° AV Block:", "Type II"},
        {"3° AV Block:", "Narraw QRS"},
        {"IVCD:", "Persistent"},
        {"Morphology:", "LBBB Pattern"},
        {"Supraventricular Ectopic Activities:", "Present"},
        {"QRS Configuration:", "Narrow"},
        {"Pattern:", "Repetitive"},
        {"Ventricular Ectopic Activities:", "Monomorphic"},
        {"ST Segment Shift:", "Present"},
        {"Prepared by:", gblCurrentUser->EmployeeName()},
    };
    // Label and value may stand in neighbouring cells, joined by a bar in the row text, or
    // together in one cell with a space; either form is accepted.
    for (const auto& [label, value] : printed)
        EXPECT_TRUE(shown.contains(label + QStringLiteral(" | ") + value) || shown.contains(label + QLatin1Char(' ') + value))
            << label.toStdString() << " " << value.toStdString() << "\n" << shown.toStdString();
    // Raw column names must not appear as labels in place of the captions.
    for (const char* column : {"basic:", "heart_ave:", "sa_active:", "high_grade:"})
        EXPECT_FALSE(shown.contains(QString::fromLatin1(column))) << column;
}

// The report's option buttons bear their own names, each with its caption.
TEST_F(MonitoringTest, TheAmbulatoryEcgOptionButtonsBearTheirNamesAndCaptions)
{
    const QList<QPair<QString, QString>> buttons{
        {"optSinus", "Sinus"}, {"optOthers", "Others"}, {"optSa_Normal", "Normal"}, {"optSa_Abnormal", "Abnormal"},
        {"optSa_Sinus", "Sinus Pause"}, {"optSa_Block", "SA Block"}, {"optSpon(0)", "Spontaneous"},
        {"optSpon(1)", "With Preceeding Tachycardia"}, {"optSa_type(3)", "2° Type I"}, {"optSa_type(2)", "2° Type II"},
        {"optAv_Normal", "Normal"}, {"optAv_Abnormal", "Abnormal"}, {"optBlock_i", "I° AV Block"}, {"optBlock_ii", "2° AV Block"},
        {"optBlock_iii", "3° AV Block"}, {"optHigh", "High Gr. AV Block"}, {"optType_i(0)", "Type I"}, {"optType_ii(1)", "Type II"},
        {"optNarrow_Qrs(3)", "Narraw QRS"}, {"optWide_qrs(2)", "Wide QRS"}, {"optIvcd(0)", "Absent"}, {"optIvcd(2)", "Persistent"},
        {"optMorphology(0)", "Incomplete"}, {"optMorphology(3)", "LBBB Pattern"}, {"optSupra(1)", "Present"}, {"optQrs(0)", "Wide"},
        {"optPresent(0)", "Isolated"}, {"optVentric(2)", "Polymorphic"}, {"optSt_Seg(0)", "Absent"}};
    auto form = open(QStringLiteral("frmABP"), false);
    for (const auto& [name, caption] : buttons) {
        auto* button = form->findChild<QRadioButton*>(name);
        ASSERT_TRUE(button) << name.toStdString();
        EXPECT_EQ(button->text(), caption) << name.toStdString();
    }
}
