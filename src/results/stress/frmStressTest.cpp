/*
 * Builds two treadmill result forms from the same parts: frmStressTest and frmStressTestVer1,
 * which derives from it. siteShape and findings supply the grids and the shared bindings,
 * siteProfile joins them with a record and the header boxes, and each class adds its differences
 * in its own static shape() and declaration(). Those two are built once, on first call, and go to
 * the protected constructor, which lets TreadmillForm set up the form and only then rearranges
 * tabs and check boxes. When a result is loaded, loaded() runs the base step first and then shows
 * the reader kept in the result log.
 */
#include "results/stress/frmStressTest.h"
#include "controls/ctlGridEntry.h"
#include "platform/database/NumberedColumns.h"
#include "results/framework/ResultData.h"
#include "results/stress/TreadmillData.h"
#include "shared/Connections.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace cardio::results {

using namespace stress;

namespace {

// The constructor finds the tabs by composing the texts "Screen 1" to "Screen 4" itself, so a
// change to one of these four captions has to be made there too; otherwise that tab is not moved
// into its place.
const QString kScreen1 = QStringLiteral("Screen 1");
const QString kScreen2 = QStringLiteral("Screen 2");
const QString kScreen3 = QStringLiteral("Screen 3");
const QString kScreen4 = QStringLiteral("Screen 4");
const QString kRecovery = QStringLiteral("BLOOD PRESSURE AND HEART RATE RECOVERY");
const QString kTimeScore = QStringLiteral("Time Duration Score :");
const QString kResponse = QStringLiteral("Response to Exercise Test");
const QString kInterpretations = QStringLiteral("Interpretations");
const QString kFitness = QStringLiteral("Cardiorespiratory Fitness");
const QString kEkgFrame = QStringLiteral("Resting EKG");
const QString kExerciseEkg = QStringLiteral("Exercise EKG");
// The frames of the activity's Valsava and hyperventilation boxes, and their headings in the print.
const QString kValsava = QStringLiteral("Valsava Maneuver");
const QString kHyperventilation = QStringLiteral("Hyperventilation");
// One layout row for each of the six captions in kResponseChecks. A further finding there needs a
// larger span here.
constexpr int kFindingLines = 6;

// A check list that the print shows as the check list `printName`, with the headings over its boxes.
Binding checks(const QString& printName, const QString& control, const QString& column, const QStringList& captions, const QString& page,
               const QString& frame, const QList<QPair<int, QString>>& headings = {})
{
    // The boxes of a list share one column and are told apart by position, so captions may repeat:
    // "Normal" occurs four times in chkEKG. Inserting or reordering captions would show saved
    // marks against other boxes. The headings are keyed by box index too, counted from 0.
    return printedAs(Binding::checkList(control, QString(), column, captions, {page, frame}), printName, headings);
}

Binding boxes(const QString& control, const QStringList& captions, const QString& prefix, const QString& page, const QString& frame,
              int row = -1, int column = 0)
{
    return Binding::array(control, captions, prefix, 1, {page, frame, row, column});
}

// Kept as a constant because findings() puts it in the profile and the constructor later looks up
// the finished group box through the same binding. It has to stand below the page and frame
// captions it uses, since constants of one source file are initialised from top to bottom.
const Binding kResponseChecks = checks(QStringLiteral("TreadmillResponse"), QStringLiteral("chkResponse"), QStringLiteral("Response"),
                                      {"ST depression of 1.5mm or more", "ST elevation of 1.5mm or more", "ST depression of 1.5mm from resting",
                                       "Exercise \"u\" wave inversion in V2", "SBP increase of 20 mmHg or > from peaking/resting", "Angina"},
                                      kScreen3, kResponse);
// Used twice as well: as a binding in findings() and as the argument that ties addMets to the
// interpretation.
const Binding kInter = interpretations(QStringLiteral("Eva1"), {.page = kScreen4, .frame = kInterpretations});

// Gives the five medication text boxes empty captions, one for each of the five medication check
// boxes in the same frame.
QStringList repeated(const QString& text, int count) { return QStringList(count, text); }

// The shape both generations share: the stage columns, the typed BP and HR of grid rows 1 to
// 10, and the three-minute recovery grid.
TreadmillShape siteShape(const QString& recoveryPage)
{
    // The result is not complete yet: each shape() still has to set rows, rowCaptions and stages.
    TreadmillShape t;
    // Column 0 is left for the row captions, so seven headings need eight columns; the five stage
    // columns come first, then BP in 6 and HR in 7. In the recovery formula below, with row and
    // column counted from 0, the BP immediately after (0, 0) gives 1 and the HR at 3 min. (1, 3)
    // gives 2 * 3 + 1 + 1 = 8.
    t.grids = {.page = kScreen1,
               .cols = 8,
               .headings = {"Speed (mph)", "Grade (%)", "O2 Cons.", "Workloads", "Functional Class", "BP          ", "HR          "},
               .stageColumns = {&StageText::speed, &StageText::grade, &StageText::oxygen, &StageText::workload, &StageText::functionalClass},
               .values = columnCells(6, db::numbered(QStringLiteral("BP"), 1, 10)) + columnCells(7, db::numbered(QStringLiteral("HR"), 1, 10))};
    // Minute c's BP and HR are Recovery2c-1 and Recovery2c.
    t.recovery = recoveryGrid({.page = recoveryPage, .frame = kRecovery, .row = 0}, {"Immediately After", "1 min.", "2 min.", "3 min."},
                              {"BP", "HR"}, 2500, [](int r, int c) { return 2 * c + r + 1; });
    t.reportsUnderProgram = true;
    // A pointer to a member, so the report is read from the protocol in use and not fixed for the
    // form.
    t.report = &TreadmillProtocol::siteReport;
    return t;
}

ResultFormProfile siteProfile(const RecordDeclaration& record, const QList<Binding>& bindings, const TreadmillShape& shape)
{
    ResultFormProfile p = TreadmillForm::family(QStringLiteral("Treadmill Stress Test"), record);
    // Assigned, not appended: this replaces whatever list the family profile brings, leaving the
    // fellow's row as the one entry.
    p.hiddenHeaderRows = QStringList{header::CardioFellow};
    p.headerCaptions.insert(header::Doctor, QStringLiteral("Attending Dr."));
    // The grid bindings come from the shape passed in, which has to be the one the form's
    // constructor also receives; a profile and a shape of different classes would describe
    // different grids.
    p.bindings << header::box(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"))
               << header::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight")) << bindings << shape.bindings();
    return p;
}

} // namespace

// The page argument places the two time score boxes and nothing else; the other findings stay on
// Screens 3 and 4. It has to be the page given to siteShape, so that the score stands with the
// recovery grid: Screen 1 for frmStressTest, Screen 2 for frmStressTestVer1.
QList<Binding> frmStressTest::findings(const QString& recoveryPage)
{
    QList<Binding> bindings{
        Binding::box(QStringLiteral("txtTimeScore(0)"), QStringLiteral("min."), QStringLiteral("MinuteScore"), Codec::AsTyped,
                     {recoveryPage, kTimeScore, 0, 0}),
        Binding::box(QStringLiteral("txtTimeScore(1)"), QStringLiteral("secs"), QStringLiteral("SecondScore"), Codec::AsTyped,
                     {recoveryPage, kTimeScore, 0, 1}),
        checks(QStringLiteral("TreadmillEquivocal"), QStringLiteral("EQ"), QStringLiteral("EQ"),
               {"QX/QT ratio > 50%ST change < 1.5mm", "Chest pain other than Angina", "Gallop Systolic murmur I.A.E.",
                "Superior axis of PVC's (-30 to 120)", "SBP decrease < 20 mmHg from peak resting", "SBP increase 10 mmHg or more I.A.E.",
                "Low K wave in V5 and LII 2.5 mm or >", "High Septal at Q wave in V5 I.A.E. by 0.5 mm or"},
               kScreen3, QStringLiteral("Equivocal Responses")),
        kResponseChecks,
    };
    // Each finding's line ends in its leads and stages boxes.
    bindings << responseColumns({kScreen3, kResponse, 0}, QStringLiteral("RESPONSE"), 1, QStringLiteral("LEADS"), QStringLiteral("STAGES"));
    // The eight chkEKG boxes are four Normal/Abnormal pairs, hence print headings at 0, 2, 4 and
    // 6. The constructor moves the same index pairs into their frames, so a box added in between
    // would put both out of step.
    bindings << QList<Binding>{
        checks(QStringLiteral("TreadmillReasons"), QStringLiteral("chkReason"), QStringLiteral("Reason"),
               {"Angina", "Pallor", "Ataxia", "Dizziness", "Exhaustion", "SOB/Dyspnea", "SBP 220 mmHg", "DBP 120 mmHg", "Disorientation",
                "Gen. Leg fatigue", "25% MPR", "ST drop of 1.6 mm from resting", "ST drop of 2.0 mmHg from peak",
                "Neg. Chronotropic response in 2 consecutive stages", "100% MPR", "PVD's Lown Grade III - IV", "Lack of Motivation",
                "Technical Problems"},
               kScreen3, QStringLiteral("Reasons for Termination of Exercise")),
        checks(QStringLiteral("TreadmillEKG"), QStringLiteral("chkEKG"), QStringLiteral("EKG"),
               {"Normal", "Abnormal", "Normal", "Abnormal", "Normal", "Abnormal", "Normal", "Abnormal"}, kScreen3, kEkgFrame,
               {{0, kEkgFrame}, {2, kExerciseEkg}, {4, QStringLiteral("Exercise BP")}, {6, QStringLiteral("Exercise HR")}}),
        Binding::rich(QStringLiteral("txtComments"), QStringLiteral("REMARKS/COMMENTS"), QStringLiteral("Comments"), Codec::Rtf,
                      {kScreen4, QStringLiteral("REMARKS/COMMENTS")}),
        fitness(QStringLiteral("CRF"), kFitness, {.page = kScreen4, .frame = kFitness}),
        kInter,
        checks(QStringLiteral("TreadmillHighRisk"), QStringLiteral("chkHRC"), QStringLiteral("HRC"),
               {"Failure to attain 7 mts with Angina", "5T segments elevation except AVR PVD's low grade III-IV during exercise",
                "Sustained drop in SBP 10 mmHg or flat SBP responses on 130 mmHg w/ EKG charges",
                "Early horizontal or down slopping ST segment depression of 2 mm or HR 120/min lasting for 6 mins. post exercise"},
               kScreen4, QStringLiteral("High Risk Category")),
    };
    return bindings;
}

const TreadmillShape& frmStressTest::shape()
{
    // Built by the lambda on the first call and kept until the program ends, so the returned
    // reference stays valid after the call.
    static const TreadmillShape s = [] {
        TreadmillShape t = siteShape(kScreen1);
        // One heading row and ten stages. Stage n therefore stands in grid row n, and its typed
        // values are BPn and HRn.
        t.grids.rows = 11;
        t.grids.rowCaptions = stageCaptions("Stages   1", 2, 10, 17);
        t.grids.stages = &TreadmillProtocol::site;
        return t;
    }();
    return s;
}

const ResultFormProfile& frmStressTest::declaration()
{
    static const ResultFormProfile profile = [] {
        const QString medication = QStringLiteral("Medication Time of last intake");
        const QString activity = QStringLiteral("Activity Status");
        // The history belongs to this profile alone. Headings 5 and 7 of the activity list mark
        // the two pairs that the public constructor moves out, so the indexes in both places have
        // to change together.
        const QList<Binding> history{
            checks(QStringLiteral("TreadmillMedication"), QStringLiteral("chkMedication"), QStringLiteral("MedicationTime"),
                   {"Digitalis", "Beta Blockers", "Diuretic", "Nitrates", "Others"}, kScreen2, medication),
            boxes(QStringLiteral("txtMedication"), repeated(QString(), 5), QStringLiteral("Medication"), kScreen2, medication),
            checks(QStringLiteral("TreadmillCardiac"), QStringLiteral("chkCardiac"), QStringLiteral("Cardiac"),
                   {"Hypertension", "Cholesterol", "Normal", "High", "Not known", "Atherosclerosis", "MI", "Stroke", "DVD", "Smoking", "DM"},
                   kScreen2, QStringLiteral("Cardiac Risk Factors")),
            checks(QStringLiteral("TreadmillClinical"), QStringLiteral("chkClinical"), QStringLiteral("Clinical"),
                   {"Chest Pain", "Atypical", "Stable", "Unstable", "Arrythmia", "PVD's", "SVT", "Suspect Only",
                    "Functional Capacity Assessment", "MVP", "Valvular", "Ischemia", "Post AMI Stratification",
                    "Screening Asymptomatic Patient", "Functional Capacity", "Exercise Prescription"},
                   kScreen2, QStringLiteral("Clinical Reason For Test")),
            checks(QStringLiteral("TreadmillActivity"), QStringLiteral("chkActivity"), QStringLiteral("Activity"),
                   {"Sedentary", "Active Occupation", "Recent Bed Rest", "Active Recreation", "Athlete", "Normal", "Abnormal", "Normal",
                    "Abnormal"},
                   kScreen2, activity, {{5, kValsava}, {7, kHyperventilation}}),
            boxes(QStringLiteral("txtActivity"),
                  {"Pre-exercise:", "Lying:", "Sitting:", "Standing:", "Post-exercise:", "Baseline BP:", "Baseline HR:"},
                  QStringLiteral("Activity"), kScreen2, QStringLiteral("Blood Pressure")),
        };
        return siteProfile(siteTreadmillRecord(), findings(kScreen1) + history, shape());
    }();
    return profile;
}

// The activity boxes are moved here and not in the shared constructor because frmStressTestVer1
// binds no chkActivity, so box() would find none there. The delegated constructor has already run
// when this body starts.
frmStressTest::frmStressTest(QWidget* parent) : frmStressTest(declaration(), shape(), parent)
{
    moveBoxes(QStringLiteral("chkActivity"), 5, 6, kScreen2, kValsava, 0);
    moveBoxes(QStringLiteral("chkActivity"), 7, 8, kScreen2, kHyperventilation, 0);
}

frmStressTest::frmStressTest(const ResultFormProfile& profile, const TreadmillShape& shape, QWidget* parent)
    : TreadmillForm(profile, shape, parent)
{
    // For each position the tab with the matching caption is moved there; the pages follow, as
    // QTabWidget reacts to moves on its bar. Tabs standing as 1, 3, 4, 2 are settled in the second
    // pass, which finds Screen 2 at index 3 and moves it to 1. Positions already filled are not
    // disturbed, because a later screen is found further right. A screen without a tab is passed
    // over.
    for (int screen = 0; screen < 4; ++screen)
        for (int i = 0; i < tabResult->count(); ++i)
            if (tabResult->tabText(i) == QStringLiteral("Screen %1").arg(screen + 1))
                tabResult->tabBar()->moveTab(i, screen);
    // Moving tabs leaves the same page current, not the same index, so the first screen is
    // selected again once the order is final.
    tabResult->setCurrentIndex(0);
    addMets(kInter, QStringLiteral("Eva2"));
    // The findings' check list stands down the six lines of their leads and stages boxes.
    QGridLayout* response = page(kScreen3, kResponse);
    auto* findings = control<QGroupBox>(kResponseChecks);
    // Taken out of the layout before it is placed again with a larger span, so the grid holds one
    // entry for it. The widget itself is not deleted by this.
    response->removeWidget(findings);
    response->addWidget(findings, 0, 0, kFindingLines, 2);
    // The EKG boxes stand in their own frames: resting and exercise EKG, exercise BP and HR.
    moveBoxes(QStringLiteral("chkEKG"), 0, 1, kScreen3, kEkgFrame, 1);
    moveBoxes(QStringLiteral("chkEKG"), 2, 3, kScreen3, kExerciseEkg, 0);
    // Column 0 takes the label because moveBoxes starts at column 1: BP with boxes 4 and 5 in row
    // 0, HR with boxes 6 and 7 in row 1.
    page(kScreen4, QStringLiteral("Exercise"))->addWidget(new QLabel(QStringLiteral("BP")), 0, 0);
    moveBoxes(QStringLiteral("chkEKG"), 4, 5, kScreen4, QStringLiteral("Exercise"), 0);
    page(kScreen4, QStringLiteral("Exercise"))->addWidget(new QLabel(QStringLiteral("HR")), 1, 0);
    moveBoxes(QStringLiteral("chkEKG"), 6, 7, kScreen4, QStringLiteral("Exercise"), 1);
}

QCheckBox* frmStressTest::box(const QString& array, int index) const
{
    // The first binding with this control name decides. An unbound name gives null, which
    // moveBoxes hands straight on to the layout, so callers there have to use a name the profile
    // binds.
    for (const Binding& b : profile().bindings)
        if (b.control == array)
            return control<QCheckBox>(b, index);
    return nullptr;
}

// Boxes from to to of a check-box row into a row of another frame, after a caption in column 0.
void frmStressTest::moveBoxes(const QString& array, int from, int to, const QString& pageName, const QString& frame, int row)
{
    // The first box moved lands in column 1: for boxes 5 to 6, box 5 goes to 1 + 5 - 5 = 1 and box
    // 6 to column 2. Adding a box to another frame's layout also gives it that frame as its
    // parent. Both ends of the range are included.
    QGridLayout* grid = page(pageName, frame);
    for (int i = from; i <= to; ++i)
        grid->addWidget(box(array, i), row, 1 + i - from);
}

// A saved result's reader with the middle initial.
void frmStressTest::loaded()
{
    // The base step comes first, so the reader shown below is not overwritten by it.
    TreadmillForm::loaded();
    if (!ShowRecord())
        return;
    // Without a log row for this request the reader boxes stay as the base step left them.
    const db::RecordSet log = data::logRow(sharedConnection(), PatRequestNum());
    if (!log.isEmpty())
        showSavedPhysician(log.text(QStringLiteral("CardioId")), txtReaderId, txtReader);
}

const TreadmillShape& frmStressTestVer1::shape()
{
    // Starts from the shared shape with the recovery on Screen 2, then replaces what differs,
    // including the value cells.
    static const TreadmillShape s = [] {
        TreadmillShape t = siteShape(kScreen2);
        t.grids.rows = 13;
        // The three control rows push stage n down to grid row n + 3. Stage 1's pressure is
        // therefore BP4 here, while BP1 holds the supine control; in frmStressTest BP1 is stage 1.
        // Values of the two records cannot be exchanged by column name.
        t.grids.rowCaptions = {"Control Supine", "Control Standing", "Control Hypervent"};
        for (int stage = 1; stage <= 10; ++stage)
            t.grids.rowCaptions << QString(stage < 9 ? 16 : 15, QLatin1Char(' ')) + QString::number(stage);
        t.grids.stages = &TreadmillProtocol::siteFirst;
        t.grids.tab = &TreadmillProtocol::stressTab;
        // Every open row is stored: the NIH grid's stages 8 to 10 in BP11 to BP13.
        t.grids.values = columnCells(6, db::numbered(QStringLiteral("BP"), 1, 13)) + columnCells(7, db::numbered(QStringLiteral("HR"), 1, 13));
        return t;
    }();
    return s;
}

const ResultFormProfile& frmStressTestVer1::declaration()
{
    // No history is added, and Screen 2 matches the page that shape() gives the recovery grid.
    static const ResultFormProfile profile = siteProfile(siteFirstRecord(), findings(kScreen2), shape());
    return profile;
}

// Inside this class the names declaration() and shape() mean its own static functions, which hide
// those of frmStressTest; the inherited constructor thus works with this form's profile and grids.
frmStressTestVer1::frmStressTestVer1(QWidget* parent) : frmStressTest(declaration(), shape(), parent)
{
    // Changes a single cell of protocol grid 0. It has to wait for the base constructor, which
    // fills the grids from the shape.
    grdProtocol(0)->setCellText(1, 3, QStringLiteral("(ml 02/kg min)"));
}

} // namespace cardio::results
