/*
 * Declares the ambulatory ECG report, a large form whose boxes and option groups spread over a
 * recording page and four numbered pages. One column list, kReported, drives both the save and the
 * staging of printed values, while bindings() ties the same columns to controls. The constructor
 * hands both declarations to OlderFrameForm and then joins two option groups into one choice.
 * Afterwards loaded() fills the date of a new report, and examValues() brings the typed date into
 * one form whenever values are collected.
 */
#include "results/monitoring/frmABP.h"
#include "platform/database/RecordSet.h"
#include "results/monitoring/MonitoringForm.h"

#include <QButtonGroup>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace cardio::results {

using monitoring::OlderFrameForm;

namespace {

// The page names double as identifiers: enterMovesOnFromTheReport() compares a binding's page with
// the four numbered ones. They stand before the bindings below because those use them while being
// initialised.
const QString kRecording = QStringLiteral("Results");
const QString kPage1 = QStringLiteral("Page 1");
const QString kPage2 = QStringLiteral("Page 2");
const QString kPage3 = QStringLiteral("Page 3");
const QString kPage4 = QStringLiteral("Page 4");

// The report's values in the order of the save's arguments 3 to 60 and of the staging's 1 to 58.
const QStringList kReported{
    "phc_no",     "holter_no",  "Dx",         "Indication", "Medication", "recorddate", "time_start",     "time_finis",  "tottime",
    "basic",      "heart_ave",  "far_fast",   "far_active", "var_slow",   "var_active", "sa_active",      "sa_sinus",    "sinus_sponwith",
    "sinus_block", "longest",   "no_episode", "av_norab",   "av_block",   "pr_inter",   "av_type",        "av_qrs",      "high_grade",
    "av_conduct", "long_rr",    "ivcd",       "morpho",     "supra",      "qrs_config", "supra_pre",      "no_beats",    "Rate",
    "long_dur",   "sup_no",     "ven_lown",   "ven_basic",  "ven_coup",   "ven_morpho", "ven_rep",        "mon_long",    "poly_long",
    "st_seg",     "st_elev",    "st_time",    "st_dur",     "st_symptom", "st_dep",     "stdep_time",     "stdep_dur",   "stdep_symp",
    "symp_total", "asym_total", "oth_symp",   "Conclusion"};

// The long texts, the basic rhythm and the record date (held as its day) go as they stand;
// the rest trimmed.
RecordArgument reported(const QString& column)
{
    // Column names are matched exactly, including case. "basic" is found and goes AsHeld, while
    // "Rate" is not in the list and goes Trimmed. A new long text has to be added here to keep its
    // outer spaces.
    static const QStringList asTyped{"Indication", "Medication", "oth_symp", "Conclusion", "basic", "recorddate"};
    return RecordArgument::value(column, asTyped.contains(column) ? ArgumentFormat::AsHeld : ArgumentFormat::Trimmed);
}

// The frame may be left out, as the recording boxes do; the numbered pages pass one to group their
// boxes under a heading.
Binding box(const QString& control, const QString& caption, const QString& column, const QString& page, const QString& frame = {})
{
    return Binding::box(control, caption, column, Codec::AsTyped, {.page = page, .frame = frame});
}

Binding memo(const QString& control, const QString& caption, const QString& column, const QString& page)
{
    return Binding::memo(control, caption, column, Codec::AsTyped, {.page = page});
}

// An option group whose buttons bear the names of the report's own buttons, each with its
// caption and code.
struct Option {
    // The index in a button name is not its code. optVentric(0) has code "1", and optSa_type(3)
    // has code "1" while optSa_type(2) has "2". The code is what belongs to the stored column, so
    // it must not be derived from the name.
    QString button, caption, code;
};

// Creates the binding with empty lists and then fills three parallel ones, where the same position
// describes one button. For the AV block group, position 1 holds optBlock_ii, "2° AV Block" and
// "2". Appending all three in one pass keeps them equally long.
Binding options(const QString& group, const QString& column, const QList<Option>& choices, const QString& page, const QString& frame)
{
    Binding b = Binding::options(group, QString(), column, {}, {}, {.page = page, .frame = frame});
    for (const Option& o : choices) {
        b.buttonNames << o.button;
        b.captions << o.caption;
        b.codes << o.code;
    }
    return b;
}

// Kept as a constant because examValues() and loaded() need its column and control again, besides
// its place in the list of bindings.
const Binding kRecordDate = box("txtRecordDate", "Record Date", "recorddate", kRecording);
// Named for the same kind of reuse: the Enter rule and the activation focus both refer to this
// box.
const Binding kMedications = memo("txtMedications", "Medication", "Medication", kRecording);
// Shared by the two groups below and the rest of the AV boxes, so that they all land in one frame.
const QString kAv = QStringLiteral("AV Conduction");
const Binding kBlock = options("Frame5", "av_block", {{"optBlock_i", "I° AV Block", "1"}, {"optBlock_ii", "2° AV Block", "2"}, {"optBlock_iii", "3° AV Block", "3"}},
                               kPage2, kAv);
// A group with a single button, bound to its own column. The constructor later makes that button
// exclusive with the three degrees above.
const Binding kHighGrade = options("fraHigh", "high_grade", {{"optHigh", "High Gr. AV Block", "2"}}, kPage2, kAv);

QList<Binding> bindings()
{
    // Frame headings, named once so that every box of a section carries exactly the same text.
    const QString basic = QStringLiteral("Basic Rhythm"), sa = QStringLiteral("SA Activity"), av = kAv,
                  ivcd = QStringLiteral("IVCD"), supra = QStringLiteral("Supraventricular Ectopic Activities"),
                  ventricular = QStringLiteral("Ventricular Ectopic Activities"), st = QStringLiteral("ST Segment Shift");
    // Listed page by page. Several captions occur more than once, such as "Activity", "Time" and
    // "Duration", so only the control and column tell those boxes apart: txtActivity(0) writes
    // far_active and txtActivity(1) writes var_active. Each column bound here also stands in
    // kReported; a new one has to be added in both places to be shown, saved and staged.
    return {
        kMedications,
        memo("txtIndication", "Indication", "Indication", kRecording),
        box("txtDx", "Dx", "Dx", kRecording),
        box("txtPhcNo", "PHC No.", "phc_no", kRecording),
        box("txtHolter", "Holter No.", "holter_no", kRecording),
        kRecordDate,
        box("txtStart", "Time Started", "time_start", kRecording),
        box("txtFinish", "Finished", "time_finis", kRecording),
        box("txtTotal", "Total Time", "tottime", kRecording),

        options("fraBasic", "basic", {{"optSinus", "Sinus", "S"}, {"optOthers", "Others", "O"}}, kPage1, basic),
        box("txtAverage", "Average", "heart_ave", kPage1, basic),
        box("txtFastest", "Fastest", "far_fast", kPage1, basic),
        box("txtActivity(0)", "Activity", "far_active", kPage1, basic),
        box("txtSlowest", "Slowest", "var_slow", kPage1, basic),
        box("txtActivity(1)", "Activity", "var_active", kPage1, basic),
        options("fraSa", "sa_active", {{"optSa_Normal", "Normal", "N"}, {"optSa_Abnormal", "Abnormal", "A"}}, kPage1, sa),
        options("Frame8", "sa_sinus", {{"optSa_Sinus", "Sinus Pause", "1"}, {"optSa_Block", "SA Block", "2"}}, kPage1, sa),
        options("Frame9(0)", "sinus_sponwith", {{"optSpon(0)", "Spontaneous", "1"}, {"optSpon(1)", "With Preceeding Tachycardia", "2"}}, kPage1, sa),
        options("Frame9(1)", "sinus_block", {{"optSa_type(3)", "2° Type I", "1"}, {"optSa_type(2)", "2° Type II", "2"}}, kPage1, sa),
        box("txtSa_Long", "Longest", "longest", kPage1, sa),
        box("txtSa_No", "No. of Episodes", "no_episode", kPage1, sa),

        options("fraAv", "av_norab", {{"optAv_Normal", "Normal", "N"}, {"optAv_Abnormal", "Abnormal", "A"}}, kPage2, av),
        kBlock,
        kHighGrade,
        options("Frame6(0)", "av_type", {{"optType_i(0)", "Type I", "1"}, {"optType_ii(1)", "Type II", "2"}}, kPage2, av),
        options("Frame6(1)", "av_qrs", {{"optNarrow_Qrs(3)", "Narraw QRS", "1"}, {"optWide_qrs(2)", "Wide QRS", "2"}}, kPage2, av),
        box("txtPr_Interval", "PR Interval", "pr_inter", kPage2, av),
        box("txtAv_ratio", "AV Conduction Ratio", "av_conduct", kPage2, av),
        box("txtAv_long", "Longest RR Interval", "long_rr", kPage2, av),
        options("fraIvcd", "ivcd", {{"optIvcd(0)", "Absent", "1"}, {"optIvcd(1)", "Intermittent", "2"}, {"optIvcd(2)", "Persistent", "3"}}, kPage2, ivcd),
        options("Frame11", "morpho",
                {{"optMorphology(0)", "Incomplete", "1"}, {"optMorphology(1)", "Complete", "2"}, {"optMorphology(2)", "RBBB Pattern", "3"},
                 {"optMorphology(3)", "LBBB Pattern", "4"}},
                kPage2, ivcd),

        options("fraSupra", "supra", {{"optSupra(0)", "Absent", "A"}, {"optSupra(1)", "Present", "P"}}, kPage3, supra),
        options("Frame13", "qrs_config", {{"optQrs(0)", "Wide", "W"}, {"optQrs(1)", "Narrow", "N"}}, kPage3, supra),
        options("Frame14", "supra_pre", {{"optPresent(0)", "Isolated", "1"}, {"optPresent(1)", "Repetitive", "2"}}, kPage3, supra),
        box("txtNo_Beat", "No. of Beats", "no_beats", kPage3, supra),
        box("txtLong_dur", "Longest Duration", "long_dur", kPage3, supra),
        box("txtRate", "Rate", "Rate", kPage3, supra),
        box("txtNo_Episodes", "No. of Episodes", "sup_no", kPage3, supra),
        box("txtLown", "Lown's Grading", "ven_lown", kPage3, ventricular),
        box("txtBasis", "Basis", "ven_basic", kPage3, ventricular),
        box("txtCoupling", "Coupling Interval/s", "ven_coup", kPage3, ventricular),
        box("txtMorphology", "Morphology", "ven_morpho", kPage3, ventricular),
        options("fraVentric", "ven_rep", {{"optVentric(0)", "Repetitive Beats", "1"}, {"optVentric(1)", "Monomorphic", "2"}, {"optVentric(2)", "Polymorphic", "3"}},
                kPage3, ventricular),
        box("txtMor_Long", ": Longest Duration", "mon_long", kPage3, ventricular),
        box("txtPol_Long", ": Longest Duration", "poly_long", kPage3, ventricular),

        options("fraSt_Seg", "st_seg", {{"optSt_Seg(0)", "Absent", "A"}, {"optSt_Seg(1)", "Present", "P"}}, kPage4, st),
        box("txtElevation", "Elevation", "st_elev", kPage4, st),
        box("txtEle_Time", "Time", "st_time", kPage4, st),
        box("txtEle_Dur", "Duration", "st_dur", kPage4, st),
        box("txtEle_Symp", "Symptoms", "st_symptom", kPage4, st),
        box("txtDepression", "Depression", "st_dep", kPage4, st),
        box("txtDep_Time", "Time", "stdep_time", kPage4, st),
        box("txtDep_Dur", "Duration", "stdep_dur", kPage4, st),
        box("txtDep_Symp", "Symptoms", "stdep_symp", kPage4, st),
        box("txtSymptomatic", "Symptomatic", "symp_total", kPage4, st),
        box("txtAsymptomatic", "Asymptomatic", "asym_total", kPage4, st),
        memo("txtOther_Symptoms", "Other Symptoms :", "oth_symp", kPage4),
        memo("txtConclusion", "Conclusion :", "Conclusion", kPage4),
    };
}

// Enter moves on from the medications and from the boxes and buttons of the report's pages;
// the other recording boxes, three buttons without a handler and the header keep the focus.
void enterMovesOnFromTheReport(ResultFormProfile& p)
{
    static const QStringList kWithoutHandler{"optOthers", "optType_ii(1)", "optWide_qrs(2)"};
    // Staying put is the general rule, and the entries added to enterIn are the exceptions to it.
    p.enter = ui::EnterRule::StaysPut;
    // Entered by name because this box is on the recording page, which the loop below passes over.
    p.enterIn.insert(kMedications.control, ui::EnterRule::MovesOn);
    for (const Binding& b : p.bindings) {
        if (b.place.page != kPage1 && b.place.page != kPage2 && b.place.page != kPage3 && b.place.page != kPage4)
            continue;
        // An option group has no single input, so its buttons are entered one by one; a plain box
        // has no button names and is entered under its control name. For fraBasic this adds
        // optSinus and leaves out optOthers, which then falls under the general rule.
        for (const QString& name : b.buttonNames.isEmpty() ? QStringList{b.control} : b.buttonNames)
            if (!name.isEmpty() && !kWithoutHandler.contains(name))
                p.enterIn.insert(name, ui::EnterRule::MovesOn);
    }
}

// The first button of an option group.
QRadioButton* firstButton(QWidget* group)
{
    // Relies on the group having a layout with its first button as the first item. The cast gives
    // null if that item is another kind of widget, so nothing may be placed in front of the
    // buttons.
    return qobject_cast<QRadioButton*>(group->layout()->itemAt(0)->widget());
}

} // namespace

const ResultFormProfile& frmABP::declaration()
{
    static const ResultFormProfile profile = [] {
        // Mode and key come first, then the 58 columns in list order. That makes phc_no argument
        // 3, high_grade argument 29 and Conclusion argument 60. Inserting or moving a column in
        // kReported shifts each later argument of the procedure.
        QList<RecordArgument> arguments{RecordArgument::mode(), RecordArgument::key()};
        for (const QString& column : kReported)
            arguments << reported(column);
        // The high-grade code is written, never read back.
        ResultFormProfile p = OlderFrameForm::frame("Ambulatory ECG Report",
                                                    monitoring::record("Cardio..tbHrtAmbEcg", "Cardio..sp_hrtaddambecg", arguments,
                                                                       {{"high_grade", ColumnRead::HeldOnly}}),
                                                    "amb_rep.rpt", bindings());
        // Runs after frame(), since it walks the bindings already stored in the profile.
        enterMovesOnFromTheReport(p);
        return p;
    }();
    return profile;
}

// Uses the same columns and formats as the save, so the printed values match the saved ones. The
// six names added at the end have to be spelled as in stageReport(), which fills them under those
// names from the header boxes and the current user.
const RecordDeclaration& frmABP::stagingDeclaration()
{
    // Built once on the first call. The form's constructor passes it on, and OlderFrameForm keeps
    // its own copy in m_staging.
    static const RecordDeclaration staging = [] {
        QList<RecordArgument> values;
        for (const QString& column : kReported)
            values << reported(column);
        // Then who the report is about, who ordered and read it, and who printed it.
        return OlderFrameForm::staging("Cardio..sp_hrtaddambecg_rep",
                                       values + monitoring::values({"PatientName", "Age", "Sex", "Doctor", "Reader", "UserName"}));
    }();
    return staging;
}

// The base constructor has to finish first, because the lines below look up controls by their
// bindings.
frmABP::frmABP(QWidget* parent) : OlderFrameForm(declaration(), stagingDeclaration(), parent)
{
    // The three degrees and the high-grade block are one choice on screen, each group
    // keeping its own code.
    firstButton(control<QWidget>(kBlock))->group()->addButton(firstButton(control<QWidget>(kHighGrade)));
    // The medications box takes the focus again each time the window becomes active, as long as it
    // is visible.
    setActivationFocus(control<QWidget>(kMedications));
}

// The record date is held as the day its text reads as, empty when it reads as none.
void frmABP::examValues(ResultRecord& record)
{
    // The base class collects all the values first, and then the date alone is replaced; the other
    // way round the raw text would overwrite it. changed() collects through here too, so it
    // compares the day and not the typed text.
    OlderFrameForm::examValues(record);
    const QDateTime day = cardio::db::parseDateTime(record.value(kRecordDate.column));
    // A readable date is stored with two-digit month and day, so a month typed as 3 becomes 03.
    // Text such as "abc" gives no valid date and is stored as empty, without a message.
    record.setValue(kRecordDate.column, day.isValid() ? day.toString(QStringLiteral("MM/dd/yyyy")) : QString());
}

// A new report is recorded on the day of its load.
void frmABP::loaded()
{
    // A reopened report keeps its own date. The text is written in the same pattern examValues()
    // produces, so collecting it again does not alter it. Since it is a value the save writes, it
    // counts when changed() looks at a report not saved yet.
    if (!ShowRecord())
        control<QLineEdit>(kRecordDate)->setText(loadedResultDate().toString(QStringLiteral("MM/dd/yyyy")));
}

} // namespace cardio::results
