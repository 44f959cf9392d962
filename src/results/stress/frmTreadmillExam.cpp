/*
 * Declares the final treadmill result form as a profile of bindings and adds one rule of its own
 * for the choice of protocol. The base class receives the profile first, and the constructor then
 * inserts two protocol check boxes into a line that already exists. These boxes have no binding:
 * examValues() joins them into one stored name, and examLoaded() compares that name with the same
 * two constants. chkProtocol_Click() keeps the two from staying ticked together.
 */
#include "results/stress/frmTreadmillExam.h"
#include "platform/ui/Prompts.h"
#include "results/stress/TreadmillData.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cardio::results {

using namespace stress;

namespace {

const QString kResults = QStringLiteral("Result Entry");
const QString kInterpretation = QStringLiteral("Interpretation");
// These two texts are stored in the record as well as compared on loading. If a spelling changes,
// records saved under the old one match neither box.
const QString kBruce = QStringLiteral("BRUCE");
const QString kModifiedBruce = QStringLiteral("MODIFIED BRUCE");

// Puts the codec last with a default, so that most boxes in the long list below can leave it out.
Binding box(const QString& control, const QString& caption, const QString& column, const Placement& place, Codec codec = Codec::AsTyped)
{
    return Binding::box(control, caption, column, codec, place);
}

// Kept outside declaration() because the constructor uses the same binding to look up the finished
// text box and, through it, the line that takes the protocol boxes.
const Binding kProtocolOthers = Binding::box(QStringLiteral("txtProtocolOthers"), QStringLiteral("Procotol :"), QStringLiteral("ProOthers"),
                                             Codec::AsTyped, {.page = header::Page});

// Each flag is stored in a column of its own, so boxes that read as alternatives, such as Normal
// and Abnormal, are saved independently of each other. The codec is replaced after check() has
// built the binding.
Binding flag(const QString& control, const QString& caption, const QString& column)
{
    Binding b = Binding::check(control, caption, column, {kInterpretation, {}});
    b.codec = Codec::CheckBit;
    return b;
}

// The measurement boxes name(first) on, with their captions, into the columns in box order.
QList<Binding> measurements(const QString& control, int first, const QStringList& captions, const Placement& place)
{
    QList<Binding> boxes;
    // The column list holds the five resting values first and the exercise values after them,
    // hence the offset of 0 or 5. The box txtExercisePhase(7), "Leg discomfort", comes from first
    // = 5 and i = 2 and takes entry 5 + 5 + 2 = 12. The three calls below use entries 0 to 4, 5 to
    // 9 and 10 to 17, so the list needs at least 18 entries, and a new caption in one run shifts
    // into the columns of the next.
    for (int i = 0; i < captions.size(); ++i)
        boxes << box(QStringLiteral("%1(%2)").arg(control).arg(first + i), captions[i],
                     treadmillExamMeasurements()[(control == QLatin1String("txtResting") ? 0 : 5) + first + i], place);
    return boxes;
}

} // namespace

// Built once and shared by every form of this class. The order of the bindings follows the screen,
// which is why the txtExercisePhase boxes come in two runs: the first five are results, the rest
// are reasons for termination in another frame, and the score sits between them with its own
// column.
const ResultFormProfile& frmTreadmillExam::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("Treadmill Stress Test (Final )");
        p.exam = treadmillExamRecord();
        p.examAlwaysRead = true;
        p.headerCaptions.insert(header::Doctor, QStringLiteral("Physician"));
        p.headerCaptions.insert(header::Reader, QStringLiteral("Cardiologist"));
        p.hiddenHeaderRows = QStringList{header::ExamName, header::CardioFellow};
        p.doctorPicked = NameFormat::DrLastCommaFirst;
        // 15 arguments: the letter "L", an empty text and no verifier this form did not confirm.
        p.logTail = {LogValue::text(QStringLiteral("L")), LogArgument::Empty, LogArgument::Empty};
        p.reportFolder = ReportFolder::Program;
        p.reportFile = QStringLiteral("Reports\\ExamTreadmill.rpt");
        p.reportCaption = QStringLiteral("Treadmill Exercise Test");
        const Placement resting{kResults, QStringLiteral("RESTING")};
        const Placement exercise{kResults, QStringLiteral("EXERCISE TEST RESULTS")};
        const Placement reasons{kResults, QStringLiteral("REASON FOR TERMINATION"), -1, 0};
        p.bindings = QList<Binding>{
            box(QStringLiteral("txtReason"), QStringLiteral("Reason for Treadmill Request:"), QStringLiteral("Reason"), {header::Page, {}}, Codec::Backticks),
            box(QStringLiteral("txtMedication"), QStringLiteral("Medications :"), QStringLiteral("Medication"), {header::Page, {}}, Codec::Backticks),
            kProtocolOthers,
            box(QStringLiteral("txtFileNum"), QStringLiteral("File Num."), QStringLiteral("FileNum"), {header::Page, {}}),
            box(QStringLiteral("txtTapeNum"), QStringLiteral("Tape Num."), QStringLiteral("TapeNum"), {header::Page, {}}),
            box(QStringLiteral("txtHeight"), QStringLiteral("Height :"), QStringLiteral("Height"), {header::Page, {}}, Codec::Backticks),
            box(QStringLiteral("txtWeight"), QStringLiteral("Weight :"), QStringLiteral("Weight"), {header::Page, {}}),
            Binding::box(QStringLiteral("txtResultDate"), QString(), QStringLiteral("ResultDate"), Codec::Date),
        }
        + measurements(QStringLiteral("txtResting"), 0, {"BP Right Arm", "BP Left Arm", "100 %", "85 %", "ECG"}, resting)
        + measurements(QStringLiteral("txtExercisePhase"), 0, {"Peak HR Attained", "% of MPHR", "Highest Systolic BP", "bmp at", "min/sec of stage"}, exercise)
        + QList<Binding>{box(QStringLiteral("txtScore"), QStringLiteral("TD Score"), QStringLiteral("score"), exercise)}
        + measurements(QStringLiteral("txtExercisePhase"), 5,
                       {"Goal HR attained", "Angina", "Fatigue/Dyspnea", "Leg discomfort", "Ischemiscs ST-T", "Arrhythmia", "Abnormal BP", "Others"},
                       reasons)
        + QList<Binding>{
            flag(QStringLiteral("chkInter(0)"), QStringLiteral("Normal"), QStringLiteral("ETest1")),
            flag(QStringLiteral("chkInter(1)"), QStringLiteral("Abnormal"), QStringLiteral("ETest2")),
            box(QStringLiteral("txtImbalance"), QStringLiteral("Imbalance myocardial oxygen supply / demand"), QStringLiteral("imbalance"), {kInterpretation, {}}),
            box(QStringLiteral("txtMaximal"), QStringLiteral("Maximal double product"), QStringLiteral("maximal"), {kInterpretation, {}}),
            box(QStringLiteral("txtSBP"), QStringLiteral("Systolic BP"), QStringLiteral("SBP"), {kInterpretation, {}}),
            box(QStringLiteral("txtSHR"), QStringLiteral("HR"), QStringLiteral("SHR"), {kInterpretation, {}}),
            flag(QStringLiteral("chkECap(0)"), QStringLiteral("Diminished"), QStringLiteral("ECap1")),
            flag(QStringLiteral("chkECap(1)"), QStringLiteral("Satisfactory"), QStringLiteral("ECap2")),
            flag(QStringLiteral("chkECap(2)"), QStringLiteral("Good"), QStringLiteral("ECap3")),
            flag(QStringLiteral("chkECap(3)"), QStringLiteral("Very Good"), QStringLiteral("ECap4")),
            flag(QStringLiteral("chkEBP(0)"), QStringLiteral("Psysiologic"), QStringLiteral("EBP1")),
            flag(QStringLiteral("chkEBP(1)"), QStringLiteral("Abnormal"), QStringLiteral("EBP2")),
            box(QStringLiteral("txtBPRemarks"), QStringLiteral("BP response to exercise :"), QStringLiteral("bpremarks"), {kInterpretation, {}},
                Codec::Backticks),
            flag(QStringLiteral("chkEHR(0)"), QStringLiteral("Psysiologic"), QStringLiteral("EHR1")),
            flag(QStringLiteral("chkEHR(1)"), QStringLiteral("Abnormal"), QStringLiteral("EHR2")),
            box(QStringLiteral("txtHRRemarks"), QStringLiteral("HR response to exercise :"), QStringLiteral("hrremarks"), {kInterpretation, {}},
                Codec::Backticks),
            Binding::rich(QStringLiteral("rtfRemarks"), QStringLiteral("Remarks"), QStringLiteral("Remarks"), Codec::Rtf,
                          {kInterpretation, QStringLiteral("Remarks")}),
        };
        // Saving stands before printing, and closing comes last. Only the print steps are set
        // here; the save command keeps what the profile starts with.
        p.commands.print = {Step::Save, Step::Print, Step::Close};
        // The ampersand makes the letter after it the Alt shortcut, here R, and C for the cancel
        // button.
        p.commandRow.printCaption = QStringLiteral("P&rint / Save");
        // Enter opens the pickers from the code boxes; every other box keeps the focus.
        p.enter = ui::EnterRule::StaysPut;
        p.commandRow.cancelCaption = QStringLiteral("&Cancel");
        return p;
    }();
    return profile;
}

// Relies on the base constructor having created the txtProtocolOthers box inside a widget with a
// horizontal layout. The cast is not checked at run time, so a change to that binding's placement
// must keep such a layout.
frmTreadmillExam::frmTreadmillExam(QWidget* parent) : ResultForm(declaration(), parent)
{
    // The protocol's two boxes lead the line of the other protocol.
    auto* line = static_cast<QHBoxLayout*>(control<QLineEdit>(kProtocolOthers)->parentWidget()->layout());
    // Runs backwards because each box is put at the front of both the line and the list. Modified
    // Bruce goes in first and Bruce then lands before it, so the screen reads Bruce, Modified
    // Bruce and m_protocol has Bruce at 0 and Modified Bruce at 1.
    for (int i = 1; i >= 0; --i) {
        auto* box = new QCheckBox(i == 0 ? QStringLiteral("Bruce") : QStringLiteral("Modified Bruce"));
        box->setObjectName(QStringLiteral("chkProtocol(%1)").arg(i));
        line->insertWidget(0, box);
        // The toggled signal also fires when code changes a box with setChecked(), not just on a
        // user's click.
        onSignal(box, &QCheckBox::toggled, [this] { chkProtocol_Click(); });
        m_protocol.prepend(box);
    }
    // Position 2 is directly after the two boxes inserted above, so the label must be added after
    // the loop.
    line->insertWidget(2, new QLabel(QStringLiteral("Others :")));
}

// When both boxes are ticked, Bruce is the one cleared, whichever was ticked last. With Modified
// Bruce already ticked, a tick on Bruce is taken back at once; with Bruce ticked first, a tick on
// Modified Bruce replaces it.
void frmTreadmillExam::chkProtocol_Click()
{
    if (!chkProtocol(0)->isChecked() || !chkProtocol(1)->isChecked())
        return;
    // Clearing the box fires toggled and enters this method again, but the test above then finds
    // Bruce off and returns, so the message appears once. The box is cleared before the message,
    // so the pair is already settled while the prompt is open.
    chkProtocol(0)->setChecked(false);
    ui::Prompts::show(QStringLiteral("Check only one protocol."), QStringLiteral("Message"));
}

// The form's own rule: the two protocol boxes are one stored name, Bruce or modified Bruce,
// empty when neither or both are ticked.
void frmTreadmillExam::examValues(ResultRecord& record)
{
    // The base class fills the bound columns, among them ProOthers with the free text for another
    // protocol. That text is stored beside the name set below and does not affect it.
    ResultForm::examValues(record);
    const bool bruce = chkProtocol(0)->isChecked();
    const bool modified = chkProtocol(1)->isChecked();
    record.setValue(QStringLiteral("Protocol"), bruce && !modified ? kBruce : modified && !bruce ? kModifiedBruce : QString());
}

// The comparison is exact, including upper case. An empty protocol or any other text matches
// neither constant and unticks both boxes.
void frmTreadmillExam::examLoaded(const ResultRecord& record)
{
    const QString protocol = record.value(QStringLiteral("Protocol"));
    chkProtocol(0)->setChecked(protocol == kBruce);
    chkProtocol(1)->setChecked(protocol == kModifiedBruce);
}

} // namespace cardio::results
