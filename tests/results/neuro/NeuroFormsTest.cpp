/*
 * Drives the neuro result forms and the hemodynamic form as a user would, and checks what reaches
 * the stored procedures, the tables, the reopened form and the report. A table of form cases feeds
 * the parameterised tests, which type values derived from control names and look for them again at
 * each stage. Tests for single forms then cover apostrophes, grids, repeated saves, doctor names
 * and supervisor verification. The fixtures register the forms and set the form type of request R1
 * before a form is opened; spies and viewer recorders must exist before the click they observe.
 */
#include "../framework/ResultTestSupport.h"
#include "support/FailingProcedure.h"
#include "platform/suite/SuiteTestSupport.h"
#include "results/framework/ResultForm.h"
#include "reports/ReportRoutines.h"
#include "results/neuro/NeuroForms.h"
#include "controls/ctlGridEntry.h"
#include "login/frmTransaction_UserValidation.h"
#include "support/ModalDriver.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// A typed control and the position (from 1) of its argument; a trimmed value loses the
// spaces around it.
struct Field {
    // The object name exactly as findChild needs it, with the index in brackets for a box of a
    // group, as in "txtLeftIP(0)".
    QString control;
    // Position 3 is read as args[2]; the checks subtract the one.
    int position;
    // False is used for just two boxes, the EMG's file and tape numbers, which keep their outer
    // spaces.
    bool trimmed = true;
};

// One neuro form: its exam procedure with its typed controls' arguments, its result-log call,
// its report, the form type that opens it and whether Save closes it.
struct FormCase {
    // Serves three ends: the name the form is registered under, the text printed for a failing
    // case and the end of the test's name.
    QString name;
    QString procedure;
    QString table;
    // The full argument count, which is larger than the number of typed fields because flags,
    // request number, date and values from elsewhere take places too.
    int examArguments;
    QList<Field> fields;
    QString logProcedure;
    // Either 12 or 15. Places after the twelfth are expected to be empty, so the longer call of
    // the EEG is checked for three blanks.
    int logArguments;
    bool readerRequired;
    // Compared with the viewer's caption as it stands; an empty text is a real expectation here
    // and not a skipped check.
    QString reportCaption;
    // Written to the request and its exam before the form opens, then expected back as the
    // eleventh argument of the result log call. This field and the two after it have defaults and
    // stand last, so a case may leave them out.
    QString formType = QStringLiteral("C");
    bool closesOnSave = true;
    // Counted from 1 like Field::position. Three of the forms send the date fifth; the EMG sends
    // it as argument 114, after its grids and texts.
    int resultDateArgument = 5;
};

void PrintTo(const FormCase& c, std::ostream* out)
{
    *out << c.name.toStdString();
}

QList<FormCase> formCases()
{
    // Gaps in the positions belong to arguments that are not typed. In the EEG, 5 is the result
    // date, 6 the hidden clinical data and 14 the read-only blood pressure. In the EMG, 3 to 104
    // are the cells of the two grids, 17 rows of 6 values, which is why its texts start at 105.
    return {
        {"frmEEG", "Cardio..sp_HrtEEG", "Cardio..tbHrtEEG", 21,
         {{"txtFileNum", 3},           {"txtTapeNum", 4},           {"rtfMedications", 7},   {"txtLastAttack", 8},
          {"rtfTechnical", 9},         {"rtfImpression", 10},       {"txtHeight", 12},       {"txtWeight", 13},
          {"rtfRecordingStart", 15},   {"rtfRecordingEnd", 16},     {"rtfRecordingLength", 17}, {"rtfType", 18},
          {"rtfHandDominance", 19},    {"rtfPatientState", 20},     {"rtfPresentMeds", 21}},
         "Cardio..sp_hrtaddlogbook2", 15, true, "EEG"},
        {"frmCranial", "Cardio..sp_HrtCranial", "Cardio..tbHrt_ExamCranial", 8,
         {{"txtFileNum", 3}, {"txtTapeNum", 4}, {"rtfFindings", 6}, {"rtfImpression", 7}}, "Cardio..sp_hrtaddlogbook", 12, false, ""},
        {"frmEMG", "Cardio..sp_HrtEMG", "Cardio..tbHrt_ExamEMG", 118,
         {{"rtfMuscle", 105},     {"rtfInsertion", 106},      {"rtfFIBS", 107},          {"rtfFSC", 108},
          {"rtfPSW", 109},        {"rtfMotor", 110},          {"rtfFindings", 111},      {"rtfConclusion", 112},
          {"rtfInterpretation", 113}, {"txtFileNum", 115, false}, {"txtTapeNum", 116, false}, {"txtClinical", 117}},
         "Cardio..sp_hrtaddlogbook", 12, false, "EMG-NCV Examination", "L", false, 114},
        {"frmExamBlinkReflex", "Cardio..sp_ExamHRTBlinkReflex", "Cardio..tbHrt_ExamBlinkReflex", 31,
         {{"txtFileNum", 3},         {"txtTapeNum", 4},         {"txtClinical", 6},        {"txtLeftIP(0)", 8},
          {"txtLeftIP(1)", 9},       {"txtLeftIP(2)", 10},      {"txtRightIP(0)", 11},     {"txtRightIP(1)", 12},
          {"txtRightIP(2)", 13},     {"txtOrbicularis(0)", 14}, {"txtOrbicularis(1)", 15}, {"txtOrbicularis(2)", 16},
          {"txtOrbicularis(3)", 17}, {"txtNasalis(0)", 18},     {"txtNasalis(1)", 19},     {"txtNasalis(2)", 20},
          {"txtNasalis(3)", 21},     {"txtFrontalis(0)", 22},   {"txtFrontalis(1)", 23},   {"txtFrontalis(2)", 24},
          {"txtFrontalis(3)", 25},   {"txtOris(0)", 26},        {"txtOris(1)", 27},        {"txtOris(2)", 28},
          {"txtOris(3)", 29},        {"txtFindings", 30},       {"txtConclusion", 31}},
         "Cardio..sp_hrtaddlogbook", 12, false, "Blink Reflex / Facial NCV Examination", "R", false},
    };
}

// Deriving the value from the control's name makes it different for each box, so two exchanged
// arguments cannot pass unnoticed.
QString valueFor(const QString& control) { return QStringLiteral("v-") + control; }
// Two spaces before and one after, so a trim at one end only is told apart from a full trim and
// from none.
QString typedFor(const QString& control) { return QStringLiteral("  ") + valueFor(control) + QStringLiteral(" "); }
// For txtTapeNum this gives "v-txtTapeNum" where the form trims, and the same text with its three
// spaces where it does not.
QString storedFor(const Field& field) { return field.trimmed ? valueFor(field.control) : typedFor(field.control); }

// Reads either kind of text box. A null or other widget gives a marker text, so a missing control
// fails a comparison with a readable message instead of crashing.
QString textOf(QWidget* control)
{
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    if (auto* memo = qobject_cast<QTextEdit*>(control))
        return memo->toPlainText();
    return QStringLiteral("<no control>");
}

// Sends real key events, so the box's own key handling takes part, after clearing what the form
// had filled in. The control must be a QLineEdit or a QTextEdit, as anything that is not the first
// is treated as the second.
void typeInto(QWidget* control, const QString& text)
{
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->clear();
        QTest::keyClicks(box, text);
    } else {
        auto* memo = qobject_cast<QTextEdit*>(control);
        memo->clear();
        QTest::keyClicks(memo, text);
    }
}

// Shared ground for the tests below: the neuro forms are registered and request R1 has form type
// "C". Tests of forms with another type call useFormType before they open one.
class NeuroTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, because the update below needs the request R1 to be there
        // already.
        ResultTest::SetUp();
        // Forms are opened by registered name; a name without its form would open the fallback,
        // which the first parameterised test reports.
        neuro::registerNeuroForms();
        // The site whose saved cranial rows the result search knows.
        run("INSERT INTO Cardio..tbHospitalInfo (ClientName) VALUES ('TAMBRI')");
        run("UPDATE Cardio..tbHrtMaster SET FormType = 'C' WHERE RequestNum = 'R1'");
    }
    // Tied to request R1, the one whose form type this fixture controls.
    static std::unique_ptr<ResultForm> open(const QString& name, bool showRecord)
    {
        return openRegistered<ResultForm>(name, showRecord, QStringLiteral("R1"));
    }
    // The form type of the request R1 and of its exam.
    void useFormType(const QString& formType)
    {
        // The type is kept in two places, on the request and on its exam, and both are changed
        // together so that they cannot disagree when the form reads them.
        run("UPDATE Cardio..tbHrtMaster SET FormType = ? WHERE RequestNum = 'R1'", {formType});
        run("UPDATE Build_File..tbCoHsExam SET FormType = ? WHERE HsExamID = 'EX1'", {formType});
    }
};

class NeuroFormTest : public NeuroTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(NeuroFormTest, TypedValuesAreSavedInTheirArgumentsReopenedIdenticalAndReported)
{
    const FormCase& form = GetParam();
    // Has to come before open, since the expected type in the result log is the one the request
    // had when the form was opened.
    useFormType(form.formType);
    auto entry = open(form.name, false);
    ASSERT_TRUE(entry) << form.name.toStdString() << " opens the fallback";
    for (const Field& field : form.fields) {
        QWidget* box = entry->findChild<QWidget*>(field.control);
        ASSERT_TRUE(box) << field.control.toStdString();
        typeInto(box, typedFor(field.control));
    }
    // Only the code is typed, without Enter. The name checked after reopening therefore comes from
    // loading the saved code, not from a lookup made here.
    QTest::keyClicks(entry->findChild<QLineEdit*>(QStringLiteral("txtRequestingID")), QStringLiteral("D1"));
    // Three days back, so that neither the save nor the reopened form can pass by using today's
    // date.
    entry->txtResultDate->setDate(QDate::currentDate().addDays(-3));
    entry->txtReaderId->setText(QStringLiteral("D2"));
    ProcedureSpy exam(form.procedure);
    ProcedureSpy log(form.logProcedure);
    entry->cmdSave->click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    // The EMG and the blink reflex form stay open after Save, the EEG and the cranial form close.
    EXPECT_EQ(entry->isVisible(), !form.closesOnSave);

    ASSERT_EQ(log.calls.size(), 1);
    ASSERT_EQ(log.calls.first().size(), form.logArguments);
    EXPECT_EQ(log.calls.first()[10].toString(), form.formType) << "the request's form type";
    EXPECT_EQ(log.calls.first()[11].toString(), "D2");
    // Does nothing for the forms with 12 arguments; for the EEG it checks indexes 12, 13 and 14.
    for (int i = 12; i < form.logArguments; ++i)
        EXPECT_EQ(log.calls.first()[i].toString(), "") << "result-log argument " << i + 1 << ": no verifier of another form";

    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    ASSERT_EQ(args.size(), form.examArguments);
    // "0" marks an insert. The print from the reopened form further down sends "1" for the row
    // that exists by then.
    EXPECT_EQ(args[0].toString(), "0");
    EXPECT_EQ(args[1].toString(), "R1");
    // Takes index 4 for most of the forms and index 113 for the EMG.
    EXPECT_EQ(db::parseDateTime(args[form.resultDateArgument - 1]).date(), QDate::currentDate().addDays(-3));
    for (const Field& field : form.fields)
        EXPECT_EQ(args[field.position - 1].toString(), storedFor(field)) << field.control.toStdString();

    auto reopened = open(form.name, true);
    for (const Field& field : form.fields)
        EXPECT_EQ(textOf(reopened->findChild<QWidget*>(field.control)), storedFor(field)) << field.control.toStdString();
    EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-3));
    EXPECT_EQ(reopened->findChild<QLineEdit*>(QStringLiteral("txtRequestingID"))->text(), "D1");
    EXPECT_EQ(reopened->findChild<QLineEdit*>(QStringLiteral("txtRequesting"))->text(), "DR. CRUZ, JUAN");
    // A second spy on the same procedure starts with an empty list, so the save made by Print is
    // its first and only call.
    ProcedureSpy again(form.procedure);
    test::ViewerRecorder viewers;
    // Print saves first and then shows the report. It closes the window even for the two forms
    // that Save leaves open.
    reopened->cmdPrint->click();
    ASSERT_EQ(again.calls.size(), 1);
    EXPECT_EQ(again.calls.first()[0].toString(), "1");
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, form.reportCaption);
    EXPECT_FALSE(reopened->isVisible());
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    // Searches for the value without its outer spaces, which suits trimmed and untrimmed fields
    // alike.
    for (const Field& field : form.fields)
        EXPECT_TRUE(shown.contains(valueFor(field.control))) << field.control.toStdString() << "\n" << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("CRUZ"))) << shown.toStdString();
}

// A failing exam write undoes the result log and the statuses and is shown; the form stays open.
TEST_P(NeuroFormTest, AFailedExamWriteUndoesTheWholeSave)
{
    const FormCase& form = GetParam();
    auto entry = open(form.name, false);
    // Without a reader the EEG would stop at its own question and never reach the failing
    // procedure.
    entry->txtReaderId->setText(QStringLiteral("D2"));
    {
        // The inner block ends the forced failure before the checks run, so it covers the click
        // alone.
        test::FailingProcedure failing(form.procedure, 1);
        entry->cmdSave->click();
    }
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), 0);
    // "X" is the status from before the save; a "W" here would mean that the status change had
    // outlived the failed exam write.
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
    // The table's name is put into the text because SQL takes bound parameters for values only,
    // not for names.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(form.table)), 0);
}

// Only the EEG asks for the reader before it saves or prints.
TEST_P(NeuroFormTest, AnEmptyReaderStopsSaveAndPrintOnlyWhereTheFormAsksForIt)
{
    const FormCase& form = GetParam();
    test::ViewerRecorder viewers;
    for (const char* button : {"cmdSave", "cmdPrint"}) {
        auto entry = open(form.name, false);
        // Clears the messages of the form's opening and of the previous button, so the check below
        // sees only this click.
        prompts.clear();
        // Where the form asks for a reader, the answer must be queued before the click, because
        // the list opens while the click is still being handled.
        if (form.readerRequired)
            test::cancelNextList();
        entry->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        EXPECT_EQ(prompts.wasAsked(QStringLiteral("Please fill up the entry for the Cardiologist.")), form.readerRequired) << button;
        // Both buttons save, so a form that does not ask leaves one log row after either of them.
        // The delete below gives the second button an empty log again.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), form.readerRequired ? 0 : 1) << button;
        run("DELETE FROM Cardio..tbHrtLogBook");
    }
    // The recorder spans both rounds, and of the two buttons only Print shows a report, hence one
    // and not two.
    EXPECT_EQ(viewers.shown().size(), form.readerRequired ? 0 : 1);
}

// The suffix is the form's name, which consists of letters only and so is valid in a test name.
INSTANTIATE_TEST_SUITE_P(Forms, NeuroFormTest, ::testing::ValuesIn(formCases()),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return info.param.name.toStdString(); });

// Apostrophes typed into the EEG's texts become backticks; file, tape and weight keep them.
TEST_F(NeuroTest, TheEegTurnsApostrophesIntoBackticksOnlyInItsTexts)
{
    // The order matters: the column list further down is read with the same index, so entry i here
    // belongs to columns[i] there.
    const QList<QPair<QString, QString>> cases{{"txtLastAttack", "o`k"}, {"rtfRecordingStart", "o`k"}, {"rtfMedications", "o`k"},
                                               {"rtfTechnical", "o`k"},  {"txtWeight", "o'k"},          {"txtFileNum", "o'k"},
                                               {"txtTapeNum", "o'k"}};
    auto form = open(QStringLiteral("frmEEG"), false);
    form->txtReaderId->setText(QStringLiteral("D2"));
    for (const auto& [control, stored] : cases)
        typeInto(form->findChild<QWidget*>(control), QStringLiteral("o'k"));
    // Calls the save directly, without the button, and relies on its result to tell that the row
    // was written.
    ASSERT_TRUE(form->Save_Heart());
    const QStringList columns{"LastAttack", "RecordingStart", "MEDICATIONS", "Technical", "Weight", "FileNum", "TapeNum"};
    for (int i = 0; i < cases.size(); ++i)
        EXPECT_EQ(text(QStringLiteral("SELECT %1 FROM Cardio..tbHrtEEG WHERE requestnum = 'R1'").arg(columns[i])), cases[i].second)
            << cases[i].first.toStdString();
}

// The hidden clinical data and the read-only blood pressure go back as the saved row held them.
TEST_F(NeuroTest, TheEegKeepsItsHiddenClinicalDataAndBloodPressure)
{
    // The first save only creates the row. The two values are then set by SQL, because one box is
    // hidden and the other cannot be typed into.
    auto entry = open(QStringLiteral("frmEEG"), false);
    entry->txtReaderId->setText(QStringLiteral("D2"));
    ASSERT_TRUE(entry->Save_Heart());
    run("UPDATE Cardio..tbHrtEEG SET ClinicalData = 'seizures', BP = '120/80' WHERE requestnum = 'R1'");
    auto reopened = open(QStringLiteral("frmEEG"), true);
    EXPECT_FALSE(reopened->findChild<QTextEdit*>(QStringLiteral("rtfClinical"))->isVisible());
    EXPECT_TRUE(reopened->findChild<QLineEdit*>(QStringLiteral("txtBP"))->isReadOnly());
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtEEG"));
    ASSERT_TRUE(reopened->Save_Heart());
    ASSERT_EQ(exam.calls.size(), 1);
    // Indexes 5 and 13 are arguments 6 and 14, two of the places left open in the EEG's field
    // table.
    EXPECT_EQ(exam.calls.first()[5].toString(), "seizures");
    EXPECT_EQ(exam.calls.first()[13].toString(), "120/80");
}

// The EEG's report takes the request's form type and the request number.
TEST_F(NeuroTest, TheEegReportTakesTheFormTypeAndTheRequestNumber)
{
    auto form = open(QStringLiteral("frmEEG"), false);
    form->txtReaderId->setText(QStringLiteral("D2"));
    QStringList parameters;
    // The parameters are read from the global report at the moment its viewer is shown. An unset
    // parameter adds an empty text, so the ones after it keep their positions in the list.
    test::ViewerRecorder viewers([&parameters](frmReportViewer*) {
        if (gblReport)
            for (int i = 0; i < gblReport->parameterFieldCount(); ++i)
                parameters << gblReport->parameterValue(i).value_or(QVariant()).toString();
    });
    form->cmdPrint->click();
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(parameters, (QStringList{QStringLiteral("C"), QStringLiteral("R1")}));
}

// The EEG's report names the requesting physician the result stores by code: the doctor on
// file, the code itself when no doctor has it, nothing (no lone "DR.") when none was entered.
TEST_F(NeuroTest, TheEegReportNamesTheStoredRequestingPhysician)
{
    const struct {
        const char* typed;
        const char* printed;
    } cases[] = {{"", ""}, {"D1", "DR. JUAN CRUZ"}, {"Q99", "Q99"}};
    for (const auto& c : cases) {
        // Each round opens a new entry for the same request. The code is set outright, also to
        // empty, so a code stored in the round before cannot remain in the box.
        auto form = open(QStringLiteral("frmEEG"), false);
        form->findChild<QLineEdit*>(QStringLiteral("txtRequestingID"))->setText(QString::fromLatin1(c.typed));
        form->txtReaderId->setText(QStringLiteral("D2"));
        test::ViewerRecorder viewers;
        form->cmdPrint->click();
        ASSERT_EQ(viewers.shown().size(), 1) << c.typed;
        QString requesting;
        // A row's cells are joined by " | ", so the part after the label and its separator is the
        // printed name. If no row carries the label with a value, the text stays empty, which is
        // what the first case expects.
        for (const QString& row : viewers.shown().first().rows)
            if (row.contains(QStringLiteral("Requesting Physician:")))
                requesting = row.section(QStringLiteral("Requesting Physician: | "), 1);
        EXPECT_EQ(requesting, QString::fromLatin1(c.printed)) << c.typed;
        // The attending physician's line has to be the same in each round, whatever requesting
        // code was typed.
        EXPECT_TRUE(viewers.shown().first().rows.contains(QStringLiteral("Exam: | CARDIAC SCREENING | Attending Physician: | DR. JUAN CRUZ")))
            << viewers.shown().first().rows.join(QLatin1Char('\n')).toStdString();
    }
}

// The conduction grids' rows and the argument of each row's first value (left latency), as
// the stored order puts them: sensory rows 1-4, motor rows 1-11, then sensory row 5 and motor
// row 12 after all the others.
struct GridRow {
    const char* grid;
    // Counted from 1, because row 0 of a grid holds its headings.
    int row;
    // Counted from 1 like the other argument positions; the row's remaining five values follow
    // directly after it.
    int firstArgument;
};
// Each row takes six arguments, so the starts rise by 6 from 3 to 99. The last row ends at 104,
// one before the first of the EMG's texts. The order is that of the arguments and not of the
// grids: motor row 11 fills 87 to 92, then sensory row 5 fills 93 to 98.
const GridRow kGridRows[] = {
    {.grid = "grdLeg(0)", .row = 1, .firstArgument = 3},
    {.grid = "grdLeg(0)", .row = 2, .firstArgument = 9},
    {.grid = "grdLeg(0)", .row = 3, .firstArgument = 15},
    {.grid = "grdLeg(0)", .row = 4, .firstArgument = 21},
    {.grid = "grdLeg(1)", .row = 1, .firstArgument = 27},
    {.grid = "grdLeg(1)", .row = 2, .firstArgument = 33},
    {.grid = "grdLeg(1)", .row = 3, .firstArgument = 39},
    {.grid = "grdLeg(1)", .row = 4, .firstArgument = 45},
    {.grid = "grdLeg(1)", .row = 5, .firstArgument = 51},
    {.grid = "grdLeg(1)", .row = 6, .firstArgument = 57},
    {.grid = "grdLeg(1)", .row = 7, .firstArgument = 63},
    {.grid = "grdLeg(1)", .row = 8, .firstArgument = 69},
    {.grid = "grdLeg(1)", .row = 9, .firstArgument = 75},
    {.grid = "grdLeg(1)", .row = 10, .firstArgument = 81},
    {.grid = "grdLeg(1)", .row = 11, .firstArgument = 87},
    {.grid = "grdLeg(0)", .row = 5, .firstArgument = 93},
    {.grid = "grdLeg(1)", .row = 12, .firstArgument = 99},
};

// Names grid, row and column, so a misplaced cell tells where it came from. The space at each end
// shows whether the value is trimmed: motor row 12, column 6 gives " grdLeg(1)-12-6 ".
QString cellValue(const GridRow& row, int column)
{
    return QStringLiteral(" %1-%2-%3 ").arg(QString::fromLatin1(row.grid)).arg(row.row).arg(column);
}

// Every value cell of both grids goes to its own argument with its spaces, comes back from the
// result search at the argument's position less two, reopens in its cell and is reported; the
// caption cells are neither saved nor reloaded.
TEST_F(NeuroTest, TheEmgGridsKeepEachCellAtItsStoredPosition)
{
    useFormType(QStringLiteral("L"));
    auto entry = open(QStringLiteral("frmEMG"), false);
    for (const GridRow& row : kGridRows)
        for (int c = 1; c <= 6; ++c)
            entry->findChild<ctlGridEntry*>(QString::fromLatin1(row.grid))->setTextMatrix(row.row, c, cellValue(row, c));
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtEMG"));
    ASSERT_TRUE(entry->Save_Heart());
    ASSERT_EQ(exam.calls.size(), 1);
    ASSERT_EQ(exam.calls.first().size(), 118);
    // Calls the result search itself, to check the order of its columns apart from how the form
    // reads them.
    db::RecordSet saved = connection()->callProcedure(QStringLiteral("Cardio..sp_hrtsearchresult"), {QStringLiteral("L"), QStringLiteral("R1")});
    ASSERT_FALSE(saved.isEmpty());

    auto reopened = open(QStringLiteral("frmEMG"), true);
    test::ViewerRecorder viewers;
    // Print saves once more into the same spy, so the checks below use the first call, the one
    // made from the typed cells.
    reopened->cmdPrint->click();
    ASSERT_EQ(viewers.shown().size(), 1);
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    for (const GridRow& row : kGridRows) {
        for (int c = 1; c <= 6; ++c) {
            SCOPED_TRACE(cellValue(row, c).toStdString());
            // For motor row 12, column 6 this is 99 + 6 - 1 = 104: index 103 in the call and
            // ordinal 102 in the search result. Two are subtracted there because ordinals start at
            // 0 and the leading insert or update flag is not a column.
            const int argument = row.firstArgument + c - 1;
            EXPECT_EQ(exam.calls.first()[argument - 1].toString(), cellValue(row, c));
            EXPECT_EQ(saved.value(argument - 2).toString(), cellValue(row, c)) << "row ordinal " << argument - 2;
            EXPECT_EQ(reopened->findChild<ctlGridEntry*>(QString::fromLatin1(row.grid))->TextMatrix(row.row, c), cellValue(row, c));
            // Trimmed for the search, since only the value itself has to be in the report and not
            // its spaces.
            EXPECT_TRUE(shown.contains(cellValue(row, c).trimmed()));
        }
    }
    // Captions are checked on the reopened form, in the heading row as well as in column 0, to
    // show that loading the values did not write over them.
    auto* motor = reopened->findChild<ctlGridEntry*>(QStringLiteral("grdLeg(1)"));
    EXPECT_EQ(motor->TextMatrix(0, 0), "            MOTOR");
    EXPECT_EQ(motor->TextMatrix(0, 2), "mV");
    EXPECT_EQ(motor->TextMatrix(11, 0), "                              F wave");
    EXPECT_EQ(reopened->findChild<ctlGridEntry*>(QStringLiteral("grdLeg(0)"))->TextMatrix(5, 0), "4th DIGIT          (median)");
}

// What each box stores of a typed apostrophe and of the spaces around it.
struct TypingCase {
    QString form;
    QString control;
    QString table;
    QString column;
    // The expected column content. A line break in it also tells the test to type a second line.
    QString stored;
};

TEST_F(NeuroTest, TheEmgAndBlinkReflexStoreApostrophesAndSpacesAsTheirBoxesSay)
{
    // Of these boxes only the interpretation changes the apostrophe, and only the EMG's file
    // number keeps the outer spaces; the blink reflex form trims its own file number.
    const QList<TypingCase> cases{
        {"frmEMG", "rtfInterpretation", "tbHrt_ExamEMG", "Interpretation", "o`k\nline"},
        {"frmEMG", "rtfMuscle", "tbHrt_ExamEMG", "Electro1", "o'k\nline"},
        {"frmEMG", "txtClinical", "tbHrt_ExamEMG", "ClinicalImpression", "o'k"},
        {"frmEMG", "txtFileNum", "tbHrt_ExamEMG", "FileNum", " o'k "},
        {"frmExamBlinkReflex", "txtFindings", "tbHrt_ExamBlinkReflex", "Findings", "o'k\nline"},
        {"frmExamBlinkReflex", "txtFileNum", "tbHrt_ExamBlinkReflex", "FileNum", "o'k"},
        {"frmExamBlinkReflex", "txtOris(3)", "tbHrt_ExamBlinkReflex", "Oris_RightAmplitude", "o'k"},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE((c.form + QLatin1Char(' ') + c.control).toStdString());
        auto form = open(c.form, false);
        QWidget* box = form->findChild<QWidget*>(c.control);
        ASSERT_TRUE(box);
        const bool multiLine = c.stored.contains(QLatin1Char('\n'));
        // The typed text is " o'k" plus a final space, with Return and "line" between them for a
        // memo. A trimmed memo thus stores "o'k\nline", keeping the break inside.
        typeInto(box, QStringLiteral(" o'k"));
        if (multiLine) {
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClicks(box, QStringLiteral("line"));
        }
        QTest::keyClick(box, Qt::Key_Space);
        ASSERT_TRUE(form->Save_Heart());
        EXPECT_EQ(text(QStringLiteral("SELECT %1 FROM Cardio..%2 WHERE RequestNum = 'R1'").arg(c.column, c.table)), c.stored);
    }
}

// A new result for a request that already has an exam row: the EMG starts empty, the blink
// reflex shows the stored exam values but not the file and tape numbers or the requesting
// physician's name; both then update their row while the result log is inserted.
TEST_F(NeuroTest, ANewResultOverAStoredExamRowUpdatesIt)
{
    // Exam rows are put in without a result log row, which is the state of a request whose result
    // is entered as new over older exam data.
    run("INSERT INTO Cardio..tbHrt_ExamEMG (RequestNum, Value1, Electro1, FileNum, ClinicalImpression, RequestDocID) "
        "VALUES ('R1', 'old', 'old muscle', 'F9', 'old clinical', 'D1')");
    run("INSERT INTO Cardio..tbHrt_ExamBlinkReflex (RequestNum, FileNum, TapeNum, ClinicalImpression, RequestDocID, Left_IpsalateralR1, "
        "Findings) VALUES ('R1', 'F9', 'T9', 'old clinical', 'D1', '10.5', 'old findings')");
    struct Expected {
        // The form's registered name and the exam procedure its save calls.
        QString form, procedure;
        // Control names with the text each must show right after opening, before anything is
        // typed.
        QList<QPair<QString, QString>> shown;
    };
    const QList<Expected> cases{
        {"frmEMG", "Cardio..sp_HrtEMG", {{"rtfMuscle", ""}, {"txtFileNum", ""}, {"txtClinical", ""}, {"txtRequestingID", ""}}},
        {"frmExamBlinkReflex", "Cardio..sp_ExamHRTBlinkReflex",
         {{"txtLeftIP(0)", "10.5"}, {"txtFindings", "old findings"}, {"txtClinical", "old clinical"}, {"txtRequestingID", "D1"},
          {"txtRequesting", ""}, {"txtFileNum", ""}, {"txtTapeNum", ""}}},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.form.toStdString());
        // Removes the log row written by the round before, so the second form also finds an exam
        // row without a log row.
        run("DELETE FROM Cardio..tbHrtLogBook");
        auto form = open(c.form, false);
        for (const auto& [control, value] : c.shown)
            EXPECT_EQ(textOf(form->findChild<QWidget*>(control)), value) << control.toStdString();
        // Neither inserted row has a result date, and the form starts on today.
        EXPECT_EQ(form->txtResultDate->date(), QDate::currentDate());
        ProcedureSpy exam(c.procedure);
        ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
        ASSERT_TRUE(form->Save_Heart());
        ASSERT_EQ(exam.calls.size(), 1);
        // The two flags are decided separately: "1" updates the exam row that was there, while "0"
        // inserts the log row that was not.
        EXPECT_EQ(exam.calls.first()[0].toString(), "1");
        EXPECT_EQ(log.calls.first()[0].toString(), "0");
    }
    // The EMG opened empty and was saved untouched, so its blank cell has replaced the stored
    // "old".
    EXPECT_EQ(text("SELECT Value1 FROM Cardio..tbHrt_ExamEMG WHERE RequestNum = 'R1'"), "");
}

// The EMG stays open after Save: a second save updates the rows and sets the statuses again.
TEST_F(NeuroTest, TheEmgSavedTwiceInsertsOnceAndMarksTheRequestEachTime)
{
    auto form = open(QStringLiteral("frmEMG"), false);
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtEMG"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    for (int i = 0; i < 2; ++i) {
        // Puts the status back before each round; without this, the "W" of the first save would
        // satisfy the check after the second.
        run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'X'");
        form->cmdSave->click();
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W") << "save " << i + 1;
    }
    ASSERT_EQ(exam.calls.size(), 2);
    // The form has to notice its own first save: the flag changes from "0" to "1" without
    // reopening, and the count below confirms a single row.
    EXPECT_EQ(exam.calls[0][0].toString(), "0");
    EXPECT_EQ(exam.calls[1][0].toString(), "1");
    EXPECT_EQ(log.calls[1][0].toString(), "1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamEMG"), 1);
}

// Enter in the requesting physician's code box names the doctor in the form's own format.
TEST_F(NeuroTest, TheRequestingPhysicianIsNamedInEachFormsFormat)
{
    // The EEG puts the given name first, the other three the surname. The cranial form and the EMG
    // leave no space after the comma, the blink reflex form does.
    const QList<QPair<QString, QString>> cases{{"frmEEG", "DR. JUAN P CRUZ"},
                                               {"frmCranial", "DR. CRUZ,JUAN P"},
                                               {"frmEMG", "DR. CRUZ,JUAN P"},
                                               {"frmExamBlinkReflex", "DR. CRUZ, JUAN P"}};
    for (const auto& [name, shown] : cases) {
        auto form = open(name, false);
        auto* code = form->findChild<QLineEdit*>(QStringLiteral("txtRequestingID"));
        QTest::keyClicks(code, QStringLiteral("D1"));
        // The name is looked up on Return; typing the code is not what this test relies on.
        QTest::keyClick(code, Qt::Key_Return);
        EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("txtRequesting"))->text(), shown) << name.toStdString();
    }
}

// ---------------------------------------------------------------- hemodynamic

class HemodynamicTest : public NeuroTest {
protected:
    void SetUp() override
    {
        // The base set-up gives the request type "C", so the change to "J" has to follow it.
        NeuroTest::SetUp();
        useFormType(QStringLiteral("J"));
    }
    // Hides the base fixture's open, as this one knows the form's name and lets a test choose the
    // request, including one that does not exist.
    static std::unique_ptr<ResultForm> open(bool showRecord, const QString& request = QStringLiteral("R1"))
    {
        return openRegistered<ResultForm>(QStringLiteral("frmAddHemodynamic"), showRecord, request);
    }
    // Gives null when the form has no button of that name.
    static QPushButton* button(ResultForm& form, const char* name) { return form.findChild<QPushButton*>(QString::fromLatin1(name)); }
    // The verifying user as stored in the result log of R1; empty as long as the result is not
    // verified.
    QString verifier() { return text("SELECT VerifiedBy FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"); }
};

// The four report parameters of each report shown while it lives.
class ReportParameters {
public:
    // The callback keeps a pointer to this object, so the object must stay in place for as long as
    // viewers are recorded.
    ReportParameters()
        : m_viewers([this](frmReportViewer*) {
              QStringList values;
              // The check for a null report is part of the loop condition, so a viewer without one
              // still adds an empty list and the entries stay in step with the viewers.
              for (int i = 0; gblReport && i < gblReport->parameterFieldCount(); ++i)
                  values << gblReport->parameterValue(i).value_or(QVariant()).toString();
              m_values << values;
          })
    {
    }
    const QList<QStringList>& values() const { return m_values; }
    const test::ViewerRecorder& viewers() const { return m_viewers; }

private:
    // Declared before the recorder, so it is built first and destroyed last and the callback has a
    // list to append to throughout.
    QList<QStringList> m_values;
    test::ViewerRecorder m_viewers;
};

// A new result saved with its interpretation, reopened from the inquiry identical, then printed
// with Print / Save: an update without a message, the report with the names shown, the window open.
TEST_F(HemodynamicTest, ANewResultIsSavedReopenedAndPrinted)
{
    auto entry = open(false);
    EXPECT_EQ(entry->windowTitle(), "CARDIAC SCREENING");
    EXPECT_EQ(entry->txtDoctor->text(), "DR. JUAN CRUZ") << "the requesting doctor as angiographer";
    QTest::keyClicks(entry->txtReaderId, QStringLiteral("D2"));
    // Return triggers the lookup that fills the reader's name from the typed code.
    QTest::keyClick(entry->txtReaderId, Qt::Key_Return);
    EXPECT_EQ(entry->txtReader->text(), "DR. ANA LIM");
    auto* interpretation = entry->findChild<QTextEdit*>(QStringLiteral("rtfInterpretation"));
    // The text gets a leading space, a line break, an apostrophe and a trailing space. This form
    // must keep each of them, where the EEG's texts are trimmed and get backticks.
    QTest::keyClicks(interpretation, QStringLiteral(" Normal coronaries"));
    QTest::keyClick(interpretation, Qt::Key_Return);
    QTest::keyClicks(interpretation, QStringLiteral("o'k "));
    const QString typed = QStringLiteral(" Normal coronaries\no'k ");
    entry->txtResultDate->setDate(QDate::currentDate().addDays(-1));
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamHemodynamic"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    entry->cmdSave->click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_FALSE(entry->isVisible());
    ASSERT_EQ(log.calls.size(), 1);
    const QVariantList logArgs = log.calls.first();
    ASSERT_EQ(logArgs.size(), 13);
    EXPECT_EQ(logArgs[0].toString(), "0");
    EXPECT_EQ(logArgs[3].toString(), "R1");
    EXPECT_EQ(logArgs[9].toString(), "D1");
    EXPECT_EQ(logArgs[10].toString(), "J");
    EXPECT_EQ(logArgs[11].toString(), "D2");
    // The thirteenth argument stays empty for a result that is only saved.
    EXPECT_EQ(logArgs[12].toString(), "");
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList examArgs = exam.calls.first();
    ASSERT_EQ(examArgs.size(), 6);
    EXPECT_EQ(examArgs[0].toString(), "0");
    EXPECT_EQ(examArgs[1].toString(), "R1");
    EXPECT_EQ(examArgs[2].toString(), "H1");
    EXPECT_EQ(examArgs[3].toString(), "A1");
    EXPECT_EQ(db::parseDateTime(examArgs[4]).date(), QDate::currentDate().addDays(-1));
    EXPECT_EQ(examArgs[5].toString(), typed);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 1);

    // The status is set back so that the later save shows whether it marks the request again. Here
    // it must not, unlike the EMG, which does so on each save.
    run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'X'");
    auto reopened = open(true);
    // A reopened result carries the laboratory's title, while the new entry above was titled with
    // the exam's name.
    EXPECT_EQ(reopened->windowTitle(), "Hemodynamic Cardiovascular Laboratory");
    EXPECT_EQ(reopened->findChild<QTextEdit*>(QStringLiteral("rtfInterpretation"))->toPlainText(), typed);
    EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-1));
    EXPECT_EQ(reopened->txtReader->text(), "DR. ANA LIM");
    // Forgets the message of the first save; otherwise the check that the second one is silent
    // would find it.
    prompts.clear();
    ReportParameters report;
    button(*reopened, "cmdPrintSave")->click();
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    // The spy has been listening since before the first save, so two calls mean one for each save.
    ASSERT_EQ(exam.calls.size(), 2);
    EXPECT_EQ(exam.calls[1][0].toString(), "1");
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X") << "no status for a saved result";
    EXPECT_TRUE(reopened->isVisible());
    ASSERT_EQ(report.viewers().shown().size(), 1);
    EXPECT_EQ(report.viewers().shown().first().caption, "Hemodynamic Cardiovascular Laboratory");
    // The order is request, patient, angiographer, reader.
    EXPECT_EQ(report.values().first(),
              (QStringList{"R1", "SANTOS,  MARIA REYES", "DR. JUAN CRUZ", "DR. ANA LIM"}));
    const QString shown = report.viewers().shown().first().rows.join(QLatin1Char('\n'));
    for (const char* expected : {"Normal coronaries", "SANTOS,  MARIA REYES", "DR. JUAN CRUZ", "DR. ANA LIM"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(expected))) << expected << "\n" << shown.toStdString();
}

// Print w/o Saving asks first: No prints nothing, Yes prints what is stored and saves nothing.
TEST_F(HemodynamicTest, PrintWithoutSavingAsksAndSavesNothing)
{
    auto form = open(false);
    // Creates the stored result that the report can print; the changed text set next exists on the
    // screen only.
    ASSERT_TRUE(form->Save_Heart());
    form->findChild<QTextEdit*>(QStringLiteral("rtfInterpretation"))->setPlainText(QStringLiteral("not saved"));
    // Created after the save above, so any call it records comes from the print button.
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    ReportParameters report;
    for (ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
        prompts.clear();
        // The answer is queued before the click, as the question is asked while the click is being
        // handled.
        prompts.answer(answer);
        button(*form, "cmdPrintOnly")->click();
        EXPECT_TRUE(prompts.wasAsked(
            QStringLiteral("You will not be able to save changes to the report! Are you sure you want to proceed?")));
    }
    // One recorder serves both rounds, so a single report means that No printed nothing and Yes
    // printed once.
    EXPECT_EQ(report.viewers().shown().size(), 1);
    EXPECT_TRUE(log.calls.isEmpty());
    EXPECT_TRUE(form->isVisible());
}

// Without a request (its row was not found) nothing is saved or printed, and the window stays.
TEST_F(HemodynamicTest, NoSaveWithoutARequestNumber)
{
    auto form = open(false, QStringLiteral("R404"));
    // The empty number is what the two buttons have to notice; if the request existed, the test
    // would prove nothing.
    ASSERT_TRUE(form->txtRequestNum->text().isEmpty());
    test::ViewerRecorder viewers;
    for (const char* name : {"cmdSave", "cmdPrintSave"}) {
        prompts.clear();
        button(*form, name)->click();
        EXPECT_TRUE(prompts.wasAsked(QStringLiteral("There is no request to save a result for."))) << name;
        EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved."))) << name;
        EXPECT_TRUE(form->isVisible()) << name;
    }
    EXPECT_TRUE(viewers.shown().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamHemodynamic"), 0);
}

// Supervisor verification: refused on a result never saved before the supervisor is asked for
// (nothing written), refused when the supervisor is not confirmed, accepted once on a saved
// result, then already verified.
TEST_F(HemodynamicTest, SupervisorVerificationIsAcceptedOnlyForASavedResult)
{
    // Adds the supervisor whose code the test types later; the stored verification is expected to
    // show the user's id and not that code.
    addEncipheredUser(QStringLiteral("SUP1"), QStringLiteral("CODE1"), QStringLiteral("DOE"), QStringLiteral("JANE"), QStringLiteral("Q"));
    // Queues the answer to the question and the supervisor's code before the click, because both
    // dialogs come up while the click is running.
    const auto verifyAs = [this](ResultForm& form, const QString& code) {
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        test::typeSupervisorAtNextValidation(code);
        button(form, "cmdVerify")->click();
    };
    auto form = open(false);
    ASSERT_TRUE(button(*form, "cmdVerify"));
    EXPECT_EQ(button(*form, "cmdVerify")->text(), "Verify");
    // Pressed directly and not through verifyAs, since no dialog is expected. Comparing the whole
    // list of messages also proves that the confirmation question was not asked.
    prompts.clear();
    button(*form, "cmdVerify")->click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Result not verified: please save the result first.")}) << "said before the password";
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);

    ASSERT_TRUE(form->Save_Heart());
    // The result is saved by now, so the wrong code alone is the reason for the refusal; the form
    // stays open for another try.
    verifyAs(*form, QStringLiteral("WRONG"));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Result Successfully Verified!")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(verifier(), "");

    verifyAs(*form, QStringLiteral("CODE1"));
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Result Successfully Verified!")));
    // The supervisor's id is written to the log row, and the form then closes.
    EXPECT_EQ(verifier(), "SUP1");
    EXPECT_FALSE(form->isVisible());

    // Opened afresh as a saved result, so the refusal has to rest on the verifier stored in the
    // log and not on anything the earlier window remembered.
    auto again = open(true);
    prompts.clear();
    button(*again, "cmdVerify")->click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Result already verified!")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Are you sure you want to verify the result?")));
}

} // namespace
