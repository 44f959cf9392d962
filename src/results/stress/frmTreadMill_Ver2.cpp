/*
 * Declares the second version of the treadmill form as data and adds the few controls that the
 * data does not cover. shape() describes the stage and recovery grids, and declaration() turns it,
 * together with the boxes and check lists of three screens, into one profile of bindings. The
 * constructor hands both to TreadmillForm and then places four EKG check boxes by hand. Those four
 * have no binding, so examValues() and examLoaded() carry them to and from the record, and the
 * order of m_ekg is what ties the three methods together.
 */
#include "results/stress/frmTreadMill_Ver2.h"
#include "platform/database/NumberedColumns.h"
#include "results/stress/TreadmillData.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

using cardio::db::numbered;

namespace cardio::results {

using namespace stress;

namespace {

// Bindings and the constructor find a page or frame by these texts, so a name used in several
// places is kept once here. A control placed under a different spelling would not share the page
// or frame of the others.
const QString kScreen1 = QStringLiteral("Screen 1");
const QString kScreen2 = QStringLiteral("Screen 2");
const QString kScreen3 = QStringLiteral("Screen 3");
const QString kResponse = QStringLiteral("Response to Exercise Test");
const QString kFitness = QStringLiteral("Cardiorespiratory Fitness");
const QString kInterpretations = QStringLiteral("Interpretations");

// A row of check boxes on the second screen that the print shows as the check list `printName`.
Binding flags(const QString& printName, const QString& control, const QStringList& captions, const QString& prefix, const QString& frame,
              int across = 1)
{
    // Lists made here always land on Screen 2. The high risk list calls printedRun itself because
    // it belongs on Screen 3. With the default of 1 for `across` the boxes run in a single column;
    // the long lists pass 3.
    return printedRun(printName, control, captions, prefix, {.page = kScreen2, .frame = frame}, across);
}

// Shared by declaration(), which puts it among the bindings, and by the constructor, which passes
// it to addMets(). It has to stay below kScreen3 and kInterpretations, since constants in one
// source file are initialised in the order they are written.
const Binding kInter = interpretations(QStringLiteral("INTER1"), {.page = kScreen3, .frame = kInterpretations});

} // namespace

// Built on the first call and kept for the life of the program, so the reference stays valid.
// declaration() takes its grid bindings from the same object that the constructor gives to the
// base class, which keeps the stored columns and the drawn grid in step.
const TreadmillShape& frmTreadMill_Ver2::shape()
{
    static const TreadmillShape s = [] {
        TreadmillShape t;
        // Column 0 is left to the row captions, so the seven headings belong to columns 1 to 7.
        // The five stage texts fill columns 1 to 5, and the typed values go in column 6 for BP and
        // column 7 for HR. Adding a stage text means moving both value columns, the headings and
        // `cols` together. The value lists start with sitting and standing, in the same order as
        // the first two row captions.
        t.grids = {.page = kScreen1,
                   .stages = &TreadmillProtocol::version2,
                   .rows = 13,
                   .cols = 8,
                   .headings = {"Speed (mph)", "Grade (%)", "O2 Cons.", "Workloads", "Functional Class", "BP          ", "HR          "},
                   .rowCaptions = QStringList{"Control Sitting", "Control Standing"} + stageCaptions("Stages   1", 2, 10, 17),
                   .stageColumns = {&StageText::speed, &StageText::grade, &StageText::oxygen, &StageText::workload, &StageText::functionalClass},
                   .values = columnCells(6, QStringList{"SittingBP", "StandingBP"} + numbered("BP", 1, 10))
                             + columnCells(7, QStringList{"SittingHR", "StandingHR"} + numbered("HR", 1, 10))};
        t.recovery = recoveryGrid({.page = kScreen1, .frame = QStringLiteral("BLOOD PRESSURE AND HEART RATE RECOVERY"), .row = 0},
                                  {"Immediately After", "1 min.", "3 min.", "5 min.", "7 min.", "9 min.", "11 min."}, {"BP", "HR"}, 1550);
        return t;
    }();
    return s;
}

// Starts from the profile shared by the treadmill family and then overrides or extends it, so the
// family() call must come first. The result is built once and shared by every form of this class.
const ResultFormProfile& frmTreadMill_Ver2::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = TreadmillForm::family(QStringLiteral("Treadmill Stress Test"), treadmillVer2Record());
        p.technicianList = true;
        // 19 arguments: no fellow, the technologist, no verifier.
        p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Technologist, LogArgument::Empty,
                     LogArgument::Empty,  LogArgument::Empty, LogArgument::Empty};
        p.commands.save = {Step::RequireReader, Step::Save, Step::Close};
        // Print repeats the whole save sequence, including the demand for a reader, and adds its
        // own step at the end. The list is therefore RequireReader, Save, Close, Print, and a
        // change to the save steps above carries over to printing.
        p.commands.print = p.commands.save + QList<Step>{Step::Print};
        Binding timeScore = Binding::array(QStringLiteral("txtTimeScore"), {"min.", "secs"}, QStringLiteral("Recovery"), 13,
                                           {kScreen1, QStringLiteral("Time Duration Score :"), 1});
        // Two captions in two columns put minutes and seconds side by side. It is set before the
        // binding joins the list, because the list keeps a copy.
        timeScore.columns = 2;
        // One line per finding: its check box, its leads box and its stages box.
        Binding response = flags(QStringLiteral("Version2Response"), QStringLiteral("chkResponse"),
                                 {"ST depression of 1.5mm or more", "ST elevation of 1.5mm or more", "ST depression of 1.5mm from resting",
                                  "Exercise \"U\" wave inversion in V5", "SBP decrease of 120 mmHg or > from peak resting", "Angina"},
                                 QStringLiteral("RESPONSE"), kResponse);
        // Fixes the check boxes to row 0 of the frame, the row where the leads and stages boxes
        // also start.
        response.place.row = 0;
        p.bindings << QList<Binding>{
            Binding::box(QStringLiteral("txtBP"), QStringLiteral("BP"), QStringLiteral("BP"), Codec::AsTyped, {kScreen1, QStringLiteral("Immediately After"), 0}),
            Binding::box(QStringLiteral("txtHR"), QStringLiteral("HR"), QStringLiteral("HR"), Codec::AsTyped, {kScreen1, QStringLiteral("Immediately After"), 1}),
            timeScore,
            header::box(QStringLiteral("txtExer"), QStringLiteral("Exer. #"), QStringLiteral("Exer")),
            header::box(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height")),
            header::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight")),
            header::box(QStringLiteral("txtPrevious"), QStringLiteral("Previous Test"), QStringLiteral("Previous")),
            header::box(QStringLiteral("txtDiagnosis"), QStringLiteral("Diagnosis"), QStringLiteral("Diagnosis")),
            header::box(QStringLiteral("txtReason"), QStringLiteral("Reason for Testing"), QStringLiteral("Reason")),
            header::box(QStringLiteral("txtMedication"), QStringLiteral("Medication"), QStringLiteral("Medication")),
            Binding::box(QStringLiteral("txtEKG(0)"), QStringLiteral("Resting EKG"), QStringLiteral("EKG2"), Codec::AsTyped, {kScreen2, QStringLiteral("Resting EKG")}),
            Binding::box(QStringLiteral("txtEKG(1)"), QStringLiteral("Exercise EKG"), QStringLiteral("EKG4"), Codec::AsTyped,
                         {kScreen2, QStringLiteral("Exercise EKG (During and After)")}),
            flags(QStringLiteral("Version2Reasons"), QStringLiteral("chkReason"),
                  {"Angina", "Pallor", "Ataxia", "Dizziness", "Exhaustion", "SOB/Dyspnea", "SBP 220 mmHg", "DBP 120 mmHg",
                   "Disorientation", "Gen. Leg fatigue", "85% MPR", "ST depression of 1.5 mm from resting", "SBP drop20 mmHg from peak",
                   "Neg. chronotropic response in 2 consecutive stages", "100% MPR", "PVD's Lown Grade III - IV", "Lack of Motivation",
                   "Technical Problems"},
                  QStringLiteral("REASON"), QStringLiteral("Reasons for Termination of Exercise"), 3),
            response,
        };
        // Uses the same frame and starting row as the `response` list, so each finding lines up
        // with its two boxes. Adding or removing a finding needs a matching change here.
        p.bindings << responseColumns({kScreen2, kResponse, 0}, QStringLiteral("RESPONSE"), 7, QStringLiteral("LEADS"), QStringLiteral("STAGES"));
        p.bindings << QList<Binding>{
            flags(QStringLiteral("Version2Equivocal"), QStringLiteral("EQ"),
                  {"OX/OT ratio > 50%", "ST change < 1.5mm", "Chest pain other than angina", "Gallop/systolic murmur A.I.E.",
                   "Superior axis of PVC's (-30 to 120)", "SBP decrease < 20 mmHg from peak/resting", "SBP increase of 10 mmHg or more I.A.E.",
                   "High R wave in V5 & L II by 2.5 mm or >", "Low Septal Q wave in V5 I.A.E 0.5 mm or >"},
                  QStringLiteral("EQ"), QStringLiteral("Equivocal Responses"), 3),
        };
        p.bindings << exerciseResponses({kScreen3, QStringLiteral("Exercise")}, QStringLiteral("BP"), QStringLiteral("HR"));
        p.bindings << QList<Binding>{
            kInter,
            printedRun(QStringLiteral("Version2HighRisk"), QStringLiteral("chkHRC"),
                       {"Failure to attain 7 mets with angina", "ST segments election except AVR", "PVD'S Lawn Grade III - IV during exercise",
                        "Sustained drop in SBP 10 mmHg or flat SBP responses of 130 mmHg w/ ECG changes",
                        "Early horizontal or down slopping ST segment depression of 2 mm or HR 120/min lasting for 6 mins. post exercise"},
                       QStringLiteral("HRC"), {.page = kScreen3, .frame = QStringLiteral("High Risk Category")}),
            fitness(QStringLiteral("CRF"), kFitness, {.page = kScreen3, .frame = kFitness}),
            Binding::rich(QStringLiteral("txtComments"), QStringLiteral("REMARKS/COMMENTS"), QStringLiteral("Comments"), Codec::Rtf,
                          {kScreen3, QStringLiteral("REMARKS/COMMENTS")}),
        };
        // The grid cells join the other bindings here.
        p.bindings << shape().bindings();
        return p;
    }();
    return profile;
}

frmTreadMill_Ver2::frmTreadMill_Ver2(QWidget* parent) : TreadmillForm(declaration(), shape(), parent)
{
    // The EKG frames' Normal and Abnormal boxes, stored as one code each.
    const QStringList frames{QStringLiteral("Resting EKG"), QStringLiteral("Exercise EKG (During and After)")};
    // The index holds both the frame and the meaning: i / 2 picks the frame and i % 2 the box. For
    // i = 2 that gives Normal in the exercise frame, and i = 3 gives Abnormal beside it. The
    // methods below rely on this order. The layout's parent widget owns the boxes, and m_ekg only
    // points to them.
    for (int i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(i % 2 == 0 ? QStringLiteral("Normal") : QStringLiteral("Abnormal"));
        box->setObjectName(QStringLiteral("chkEKG(%1)").arg(i));
        page(kScreen2, frames[i / 2])->addWidget(box, 1, i % 2);
        m_ekg << box;
    }
    addMets(kInter, QStringLiteral("INTER2"));
}

// The form's own rule: each EKG frame's pair of boxes is one code, "N" when Normal is ticked
// (whatever Abnormal shows), else "A" when Abnormal is, else empty.
void frmTreadMill_Ver2::examValues(ResultRecord& record)
{
    TreadmillForm::examValues(record);
    // Pair 0 reads boxes 0 and 1 into EKG1, and pair 1 reads boxes 2 and 3 into EKG3. The even
    // columns EKG2 and EKG4 hold the typed findings of the same frames and go through their
    // bindings.
    for (int pair = 0; pair < 2; ++pair) {
        const QString code = m_ekg[pair * 2]->isChecked() ? QStringLiteral("N") : m_ekg[pair * 2 + 1]->isChecked() ? QStringLiteral("A") : QString();
        record.setValue(QStringLiteral("EKG%1").arg(pair * 2 + 1), code);
    }
}

// Reverses examValues() with the same pair arithmetic. An empty or unknown code clears both boxes,
// so nothing stays ticked from an earlier record. A pair saved with both boxes ticked was stored
// as "N" and comes back with Normal alone.
void frmTreadMill_Ver2::examLoaded(const ResultRecord& record)
{
    TreadmillForm::examLoaded(record);
    for (int pair = 0; pair < 2; ++pair) {
        const QString code = record.value(QStringLiteral("EKG%1").arg(pair * 2 + 1));
        m_ekg[pair * 2]->setChecked(code == QLatin1String("N"));
        m_ekg[pair * 2 + 1]->setChecked(code == QLatin1String("A"));
    }
}

} // namespace cardio::results
