/*
 * Runs the stress test result form whose protocol is chosen from a menu. A profile built once
 * declares the form's controls, the columns they store in and the command steps, and the
 * constructor then picks out the few controls that need code of their own. On the first show the
 * form settles the protocol from the request's log or the global menu choice and sizes and fills
 * the stage grid from it, before the base class handles the show. Loading, saving and printing add
 * the METS value, the phone number, the protocol and its report to the base form's work.
 * m_protocol may be null throughout, and each method that uses it allows for that.
 */
#include "results/stress/frmStress.h"
#include "controls/ctlGridEntry.h"
#include "platform/database/NumberedColumns.h"
#include "platform/suite/clsPatient.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportRoutines.h"
#include "results/framework/ResultData.h"
#include "results/stress/TreadmillData.h"
#include "results/stress/TreadmillForm.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace cardio::results {

using namespace stress;
using db::numbered;

namespace {

// These constants are initialised in the order they stand in the file, and the bindings below copy
// them, so the strings have to stay above the bindings that use them.
const QString kResult1 = QStringLiteral("Result 1");
const QString kResult2 = QStringLiteral("Result 2");
const QString kResult3 = QStringLiteral("Result 3");
const QString kRecovery = QStringLiteral("BLOOD PRESSURE AND HEART RATE RECOVERY");
const QString kResponse = QStringLiteral("RESPONSE TO EXERCISE TEST");
const QString kInterpretations = QStringLiteral("INTERPRETATIONS");
// The order is the order of the option buttons: the first stores "N", the second "A". The resting
// and the exercise EKG share this list.
const QStringList kNormalCodes{"N", "A"};

// Captions and letters pair by position, and so do the METS boxes made in the constructor: the
// first option stores "N" in INTER1, the last "F". Reordering one list alone would give saved
// results another meaning.
const Binding kInter = Binding::options(QStringLiteral("optInter"), QString(), QStringLiteral("INTER1"),
                                        {"NORMAL STRESS TEST AT", "ABNORMAL STRESS TEST AT", "EQUIVOCAL STRESS TEST AT",
                                         "INADEQUATE STRESS TEST AT", "FUNCTIONAL CAPACITY AT"},
                                        interpretationCodes(), {.page = kResult3, .frame = kInterpretations});

// The recovery readings: minute c's row r in RECOVERY 3c + r + 1, the top row all but hidden.
const Binding kRecoveryGrid = Binding::grid(QStringLiteral("grdBP"), QStringLiteral("Recovery"), 3, 6, [](int r, int c) { return 3 * c + r + 1; },
                                            {.page = kResult1, .frame = kRecovery, .row = 0},
                                            {.rowCaptions = {"Immediately after", "B.P", "H.R"},
                                             .columnWidths = {2000, 1300, 1300, 1300, 1300, 1300, 1300},
                                             .captionRowHeight = 10});

// The last of the header's boxes that the form shows without saving them; the load fills it.
const Binding kPhoneNum = [] {
    Binding b = header::box(QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"), {});
    b.readOnly = true;
    return b;
}();

const Binding kDatePerformed = [] {
    Binding b = Binding::box(QStringLiteral("txtDatePerformed"), QStringLiteral("Date Performed"), QStringLiteral("DatePerformed"), Codec::Date,
                             {.page = header::Page});
    // loaded() fetches this control as a QDateTimeEdit to set both date and time, so the widget
    // kind here and the type asked for there have to change together.
    b.widget = Widget::DateTime;
    return b;
}();

// Each of these columns is named twice in the profile, in its header box and in the list of values
// kept beside the record. Sharing the constant keeps the two spellings the same.
const QString kDiagnosis = QStringLiteral("Diagnosis"), kHeight = QStringLiteral("Height"), kWeight = QStringLiteral("Weight"),
              kBP = QStringLiteral("BP"), kTapeNum = QStringLiteral("TapeNum"), kMedication = QStringLiteral("Medication");

// The stage grid: two caption rows, the control rows and a row for each of at most ten stages,
// set once the protocol is known; grid row r from 2 on holds BP and HR number r - 1.
constexpr int kMostStoredRows = 12;
const Binding kStageGrid = [] {
    // Rows and columns here leave out the caption row and the caption column, so value row r is
    // grid row r + 1. B.P. is value column 6 and H.R. column 7; the other columns and the second
    // caption row give -1 and store nothing. The first control row, r = 1, gives 1 for B.P. and 1
    // + 12 = 13 for H.R.; the tenth stage, in grid row 13, gives 12 and 24.
    Binding b = Binding::grid(QStringLiteral("grdStresstest"), QString(), 1 + kMostStoredRows, 8,
                              [](int r, int c) { return r < 1 || c < 6 ? -1 : r + (c - 6) * kMostStoredRows; }, {.page = kResult1, .row = 0},
                              {.columnCaptions = {"", "", "SPEED", "GRADE", "OXYGEN CONSUMPTION", "WORKLOAD", "FUNCTIONAL", "B.P.", "H.R."},
                               .rowCaptions = {"", "CONTROL SUPINE", "CONTROL STANDING", "STAGES"},
                               .columnWidths = {2000, 300, 800, 800, 2300, 1200, 1400, 800, 800},
                               .lockedColumns = {1, 2, 3, 4, 5, 6},
                               .subCaptions = {"", "mph", "%", "ml02/kg/min", "METS", "CLASS"}});
    // The numbers from the function above index this list from 1, so the twelve BP names must come
    // before the twelve HR names: 12 is BP12 and 13 is HR1.
    b.cellNames = numbered(QStringLiteral("BP"), 1, kMostStoredRows) + numbered(QStringLiteral("HR"), 1, kMostStoredRows);
    return b;
}();
// The grid's alignment code of centred text at the foot of its cell.
constexpr int kCentreBottom = 5;

} // namespace

const ResultFormProfile& frmStress::declaration()
{
    // One profile is built on the first call and serves each form opened later, so nothing that
    // depends on a request or a protocol can go in it. Those parts are set on the controls after
    // construction.
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        // The record must be set first, because the companion values below are attached to its
        // table.
        p.exam = stressTestRecord();
        // The header's typed values, kept beside the procedure's.
        p.companions << keptBeside(p.exam.table, {kDiagnosis, kHeight, kWeight, kBP, kTapeNum, kMedication});
        p.cardioFellow = true;
        p.hiddenHeaderRows = QStringList{header::ExamName};
        p.headerCaptions.insert(header::Doctor, QStringLiteral("Attending Physician"));
        p.readerPicked = NameFormat::LastCommaFirst;
        p.fellowPicked = NameFormat::LastCommaFirst;
        // This goes with readerTypedByName() in the constructor, which makes Enter in the reader's
        // box look up the name typed.
        p.readerSearchByName = true;
        p.requestSource = RequestSource::LogBookRecord;
        // 19 arguments: the fellow, two empty, the verifier, empty, the protocol, the date performed.
        p.logTail = {LogArgument::CardioFellow, LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier,
                     LogArgument::Empty, LogValue::of(QStringLiteral("StressProtocol")), LogArgument::DatePerformed};
        p.commands.verify = {Step::SaveVerified, Step::Close};
        p.commands.verifyCaption = QStringLiteral("Verify/Save");
        // The save stands before the print because printResult() gives the report the request
        // number and not the readings typed into the grids. Closing comes last, while the form's
        // controls are no longer needed.
        p.commands.print = {Step::Save, Step::Print, Step::Close};
        p.commandRow.printCaption = QStringLiteral("&Print / Save");
        p.commandRow.cancelCaption = QStringLiteral("&Cancel");
        const Placement reasons{.page = kResult2, .frame = QStringLiteral("REASON FOR TERMINATION OF EXERCISE")};
        // The seven response check boxes take RESPONSE1 to RESPONSE7, and the twelve boxes
        // appended after this list start at RESPONSE8: leads in 8 to 13, stages in 14 to 19.
        // Another check box in the run would collide with them unless their first number moved
        // too.
        p.bindings = {
            header::box(QStringLiteral("txtReason"), QStringLiteral("Reason for Testing"), QStringLiteral("ReasonForExam")),
            header::box(QStringLiteral("txtFileNum"), QStringLiteral("File #"), QStringLiteral("FileNum")),
            kDatePerformed,
            header::box(QStringLiteral("txtDiagnosis"), QStringLiteral("Diagnosis"), kDiagnosis),
            header::box(QStringLiteral("txtHeight"), QStringLiteral("Height"), kHeight),
            header::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), kWeight),
            header::box(QStringLiteral("txtBP"), QStringLiteral("BP"), kBP),
            header::box(QStringLiteral("txtTapeNum"), QStringLiteral("Exer #"), kTapeNum),
            header::box(QStringLiteral("txtMedication"), QStringLiteral("Medications"), kMedication),
            kPhoneNum,
            Binding::box(QStringLiteral("txtTimeScore(0)"), QStringLiteral("min."), QStringLiteral("RECOVERY19"), Codec::AsTyped,
                         {kResult1, QStringLiteral("TIME DURATION SCORE"), 0, 0}),
            Binding::box(QStringLiteral("txtTimeScore(1)"), QStringLiteral("secs."), QStringLiteral("RECOVERY20"), Codec::AsTyped,
                         {kResult1, QStringLiteral("TIME DURATION SCORE"), 0, 1}),
            printedRun(QStringLiteral("StressResponse"), QStringLiteral("chkResponse"),
                  {"ABNORMAL RESPONSE", "ST depression of 1.5 mm or more", "ST elevation of 1.5 mm or more",
                   "ST depression of 1.5 mm from resting", "Exercise \"U\" wave inversion V2", "SBP decrease of 20 mmHg or > from peak/resting",
                   "Angina"},
                  QStringLiteral("RESPONSE"), {kResult2, kResponse, 0, 0}),
        };
        // Each finding's line ends in its leads and stages boxes; the first line is the heading box.
        p.bindings << responseColumns({kResult2, kResponse, 1}, QStringLiteral("RESPONSE"), 8, QStringLiteral("LEAD(S)"),
                                      QStringLiteral("STAGE(S)"));
        // In the check box runs a caption's position decides its column, as "Pallor", the second
        // reason, stores in REASON2. A caption inserted in the middle would make saved ticks
        // appear beside other texts. The two EKG frames share one series of option buttons, optEKG
        // 0 and 1 for resting and 2 and 3 for exercise, which is why the second run starts at 2.
        p.bindings << QList<Binding>{
            printedRun(QStringLiteral("StressReasons"), QStringLiteral("chkReason"),
                  {"Angina", "Pallor", "Ataxia", "Dizziness", "Exhaustion", "SOB/Dyspnea", "SBP 220 mmHg", "DBP 120 mmHg", "Disorientation",
                   "Gen. Leg Fatigue", "85% MPR", "ST depression of 1.5 mm from resting", "SBP decrease of mmHg from peak",
                   "Neg. Chhronotropic response in 2 consecutive stages", "100% MPR", "PVD's Lownm Grade III-IV", "Lack of motivation",
                   "Techinical problems"},
                  QStringLiteral("REASON"), reasons, 4),
            printedRun(QStringLiteral("StressEquivocal"), QStringLiteral("chkEQ"),
                  {"QX/QT ratio > 50%", "ST change < 1.5 mm", "Chest pain other than angina", "GAllop/systolic murmur I.A.E.",
                   "Superior axis of PVC's (-30 to 120 degree)", "SBP decrease < 20 mmHg from peak/resting", "SBP increase of 10 mmHG or more I.A.E.",
                   "high R wave in V5 & LII by 2.5 mm or >", "low Septal Q wave in V5 I.A.E. by 0.5 mm or > "},
                  QStringLiteral("EQ"), {kResult2, QStringLiteral("EQUIVOCAL RESPONSE")}),
            Binding::optionRun(QStringLiteral("fraRestingEKG"), QStringLiteral("EKG1"), QStringLiteral("optEKG"), 0, kNormalCodes,
                               {kResult2, QStringLiteral("RESTING  EKG")}),
            Binding::box(QStringLiteral("txtEkg(0)"), QString(), QStringLiteral("EKG2"), Codec::AsTyped, {kResult2, QStringLiteral("RESTING  EKG")}),
            Binding::optionRun(QStringLiteral("fraExerciseEKG"), QStringLiteral("EKG3"), QStringLiteral("optEKG"), 2, kNormalCodes,
                               {kResult2, QStringLiteral("EXERCISE EKG (During and after)")}),
            Binding::box(QStringLiteral("txtEkg(1)"), QString(), QStringLiteral("EKG4"), Codec::AsTyped,
                         {kResult2, QStringLiteral("EXERCISE EKG (During and after)")}),
            fitness(QStringLiteral("optCrf"), QString(), {.page = kResult2, .frame = QStringLiteral("CARDIO RESPIRATORY FITNESS")}),
        };
        p.bindings << exerciseResponses({kResult3, QStringLiteral("EXERCISE")}, QStringLiteral("STAGES"), QStringLiteral("STAGES"));
        // kInter, kStageGrid and kRecoveryGrid are the same constants the constructor uses to find
        // their controls. A separate copy declared here could drift from the one looked up.
        p.bindings << QList<Binding>{
            kInter,
            printedRun(QStringLiteral("StressHighRisk"), QStringLiteral("chkHRC"),
                  {"Failure to attain 7 mets with angina", "ST segment elevation except AVR", "PVD's low grade III - IV during exercise",
                   "Sustained drop in SBP 10 mmHg with ECG changes",
                   "Early horizontal or down slopping ST segment depression of 2 mm or HR 120/min. lsting for 6 mins. post exercise"},
                  QStringLiteral("HRC"), {kResult3, QStringLiteral("HIGH RISK CATEGORY")}),
            Binding::rich(QStringLiteral("txtComments"), QStringLiteral("REMARKS/COMMENTS"), QStringLiteral("Remarks"), Codec::Rtf,
                          {kResult3, QStringLiteral("REMARKS/COMMENTS")}),
            kStageGrid,
            kRecoveryGrid,
        };
        return p;
    }();
    return profile;
}

frmStress::frmStress(QWidget* parent) : ResultForm(declaration(), parent)
{
    // The base constructor has already been given the profile, so the controls are looked up by
    // their bindings here rather than created.
    grdStresstest = control<ctlGridEntry>(kStageGrid);
    grdBP = control<ctlGridEntry>(kRecoveryGrid);
    // The buttons are gathered in caption order, since MetsBoxes puts box i beside button i.
    // INTER1 holds the chosen option's letter and INTER2 the METS value typed in that option's
    // box.
    QList<QAbstractButton*> options;
    for (int i = 0; i < kInter.captions.size(); ++i)
        options << control<QAbstractButton>(kInter, i);
    m_mets = std::make_unique<MetsBoxes>(control<QGroupBox>(kInter), options, kInter.column, QStringLiteral("INTER2"));
    txtPhoneNum = control<QLineEdit>(kPhoneNum);
    readerTypedByName(this);
    // The attending physician comes from the request alone; Cancel closes without a question.
    disconnect(cmdDoctor, nullptr, this, nullptr);
    closesWithoutAsking();
}

// Defined in this file, where MetsBoxes is a complete type, as destroying it through m_mets
// requires.
frmStress::~frmStress() = default;

void frmStress::showEvent(QShowEvent* event)
{
    // A widget can be shown more than once, and a second run would look the protocol up again and
    // rewrite the grid. The flag is set before the work starts, so a lookup that fails or shows
    // its message is not repeated on the next show.
    if (!m_prepared) {
        m_prepared = true;
        // The protocol has to be chosen first, because Setup_StageGrid() reads m_protocol. The
        // grid is set up even when none was found, and then has no stage rows.
        ui::guardedCommand([this] { chooseProtocol(); });
        Setup_StageGrid();
    }
    ResultForm::showEvent(event);
}

// The protocol of the request's result log replaces the menu's choice; a protocol that neither
// names leaves nothing to enter the stages into, so the form says so and saves nothing.
void frmStress::chooseProtocol()
{
    // A log row replaces the menu's choice whatever its Protocol text is, so an unknown text there
    // leaves the form without a protocol even if the menu had named one. The choice is written
    // back to the global, which examValues() later saves.
    const db::RecordSet log = data::logRow(sharedConnection(), PatRequestNum());
    if (!log.isEmpty())
        gblStressProtocol = log.text(QStringLiteral("Protocol"));
    // The pointer leads into the constant protocol list, so the form neither copies nor deletes
    // it.
    m_protocol = protocolOfMenuCode(gblStressProtocol);
    setWindowTitle(m_protocol ? m_protocol->menuCaption : QString());
    if (m_protocol)
        return;
    // The three commands that would save or print are switched off before the message appears, and
    // Cancel is left as the way out.
    for (QPushButton* button : {cmdSave, cmdPrint, cmdVerify})
        button->setEnabled(false);
    ui::Prompts::show(QStringLiteral("No stress test protocol is known for this request. Please open it from the \"Stress Test Protocol\" "
                                     "menu of the pending results and choose its protocol."),
                      QStringLiteral("Message"), ui::Icon::Information);
}

// The stage grid's rows and stage texts are the protocol's.
void frmStress::Setup_StageGrid()
{
    // Rows 0 and 1 are captions and rows 2 and 3 the control readings, so the stages begin at row
    // 4. BRUCE, with seven stages, gets 11 rows; without a protocol just the first four remain.
    const int stages = m_protocol ? int(m_protocol->menu.stages.size()) : 0;
    grdStresstest->setRows(4 + stages);
    // BRUCE alone gets other widths here: the functional class column goes from 1400 to 900 and
    // the B.P. column from 800 to 900. Its stages have no functional class text to show.
    if (m_protocol && m_protocol->menuCode == QLatin1String("BRUCE")) {
        grdStresstest->setColWidth(6, 900);
        grdStresstest->setColWidth(7, 900);
    }
    for (int c = 1; c <= 6; ++c)
        grdStresstest->setColAlignment(c, kCentreBottom);
    // The texts follow the grid's columns 1 to 6, starting with the stage number counted from 1.
    // For BRUCE, s = 1 writes "2", "2.5", "12", "25", "6.8" and an empty class into row 4 + 1 = 5,
    // and the readings typed in that row are stored as BP4 and HR4.
    for (int s = 0; s < stages; ++s) {
        const StageText& t = m_protocol->menu.stages[s];
        const QStringList texts{QString::number(s + 1), t.speed, t.grade, t.oxygen, t.workload, t.functionalClass};
        for (int c = 0; c < texts.size(); ++c)
            grdStresstest->setCellText(m_protocol->menu.firstRow + s, c + 1, texts[c]);
    }
}

// The interpretation's value and the protocol the result log keeps.
void frmStress::examValues(ResultRecord& record)
{
    // The base class collects the values of the declared bindings. INTER2 and the protocol belong
    // to no binding in the profile, so they are added by hand afterwards.
    ResultForm::examValues(record);
    m_mets->store(record);
    // The profile's log arguments take the protocol from a value of this same name, so the two
    // spellings must agree. The code saved is the text that chooseProtocol() matched.
    record.setValue(QStringLiteral("StressProtocol"), gblStressProtocol);
}

void frmStress::examLoaded(const ResultRecord& record)
{
    // INTER2 has no binding of its own, so its value reaches the chosen option's box through this
    // call.
    m_mets->load(record);
}

// A new result is performed now, by the database server's clock. Without a protocol to name
// the window, the exam does.
void frmStress::loaded()
{
    // chooseProtocol() leaves the window title empty when it finds no protocol, and this fills the
    // gap.
    if (!m_protocol)
        captionWithExamName();
    // LoadPatient() works on the shared patient object, so the number is read straight after it
    // succeeds. If the patient cannot be loaded, the phone box stays as it was.
    if (gblPatientMaster->LoadPatient(txtHospNum->text()))
        txtPhoneNum->setText(gblPatientMaster->TelNumber());
    // A saved record keeps the date it was loaded with; setting the time there would move the date
    // performed each time the result was opened.
    if (!ShowRecord())
        control<QDateTimeEdit>(kDatePerformed)->setDateTime(sharedConnection().serverNow());
}

void frmStress::printResult()
{
    // Without a protocol there is neither a report file nor a title, so the print ends quietly;
    // the user was told when the form was first shown.
    if (!m_protocol)
        return;
    // The path is the reports folder with the protocol's file name joined on, the name bringing
    // its own backslash. The request number and the title go in as the report's parameters, in
    // that order, and the check lists are those declared with printedRun().
    modRedurIzadi::OpenReport(gblReportsPath + m_protocol->menuReport, {PatRequestNum(), m_protocol->menuTitle}, checkListsToPrint());
    modRedurIzadi::ShowReport(false, m_protocol->menuTitle, false);
}

} // namespace cardio::results
