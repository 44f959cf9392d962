/*
 * Runs a treadmill stress form whose stage cells, recovery cells and report arguments all take
 * their columns from one ordered list, treadmillStressValues(). shape() and declaration() describe
 * the grids and boxes once, on first use, and the constructor passes them to TreadmillForm. On
 * saving, examValues collects the screen and storedMarks then rewrites the marks. Print_Result
 * collects the screen in the same way into a record of its own, passes it to a database procedure
 * and opens the report only if that call succeeds.
 */
#include "results/stress/frmTreadMillStress.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportRoutines.h"
#include "results/framework/ResultData.h"
#include "results/stress/TreadmillData.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace cardio::results {

using namespace stress;

namespace {

const QString kScreen2 = QStringLiteral("Screen 2");
const QString kScreen3 = QStringLiteral("Screen 3");
const QString kResponse = QStringLiteral(" BP and Heart Rate Response to Exercise");
const QString kInterpretations = QStringLiteral("Interpretations");
// Matched to the captions by position: Normal is stored as "X" and Abnormal as "F".
const QStringList kPairCodes{"X", "F"};
// Has to equal the number of captions in the Reasons check run; markClear goes through Reason1 to
// Reason17 with it. kCriteria does the same for the six criteria.
const int kReasons = 17;
const int kCriteria = 6;

const Binding kDoctor2 = header::box(QStringLiteral("txtDoctor2"), QStringLiteral("Attending Dr. 2."), QStringLiteral("Doctor2"));
// This binding and kHr are constants because optBP() and optHr() find the radio buttons through
// them after the form is built.
const Binding kBP = Binding::options(QStringLiteral("optBP"), QStringLiteral("BP"), QStringLiteral("BPNORMAL"), {"Normal", "Abnormal"}, kPairCodes,
                                     {.page = kScreen3, .frame = kResponse});
const Binding kHr = Binding::options(QStringLiteral("optHr"), QStringLiteral("Heart Rate"), QStringLiteral("HrtNormal"), {"Normal", "Abnormal"},
                                     kPairCodes, {.page = kScreen3, .frame = kResponse});

Binding interpretation(const QString& control, const QString& caption, const QString& column, int row, int column2)
{
    // Here column names the record column, while column2 is the layout column: 0 for the left
    // three boxes and 2 for the right three.
    return Binding::box(control, caption, column, Codec::AsTyped, {kScreen3, kInterpretations, row, column2});
}

QList<GridValue> stageValues()
{
    // The value list has to begin with BP and HR in turn for twelve rows. Row 1 takes entries 0
    // and 1, row 12 takes 2 * 11 = 22 and 23; an entry inserted among these 24 would shift the
    // cells after it.
    QList<GridValue> values;
    const QStringList& columns = treadmillStressValues();
    for (int row = 1; row <= 12; ++row)
        values << GridValue{row, 6, columns[2 * (row - 1)]} << GridValue{row, 7, columns[2 * (row - 1) + 1]};
    return values;
}

// A stored value that is not the ticked mark becomes the form's mark for a clear box.
void markClear(ResultRecord& record, const QString& prefix, int count, const QString& clear)
{
    // The columns are numbered from 1. Afterwards each holds either "X" or the clear mark, since
    // an empty value counts as clear too: an empty Reason3 becomes "F". A second run changes
    // nothing.
    for (int i = 1; i <= count; ++i)
        if (record.value(prefix + QString::number(i)) != QLatin1String("X"))
            record.setValue(prefix + QString::number(i), clear);
}

// Completed years from a birth date to a day; none when either is not a date.
std::optional<int> yearsOn(const QString& birth, const QString& day)
{
    const QDate born = db::parseDateTime(birth).date();
    const QDate on = db::parseDateTime(day).date();
    // A day before the birth date gives no age either, so a negative one cannot come out.
    if (!born.isValid() || !on.isValid() || on < born)
        return std::nullopt;
    return db::completedYears(born, on);
}

} // namespace

const TreadmillShape& frmTreadMillStress::shape()
{
    static const TreadmillShape s = [] {
        TreadmillShape t;
        // Thirteen rows are the headings, two control rows and ten stages, so stage 1 stands in
        // row 3. The values of rows 1 to 12 come from stageValues().
        t.grids = {.page = QStringLiteral("Screen 1"),
                   .tab = &TreadmillProtocol::stressTab,
                   .stages = &TreadmillProtocol::stress,
                   .rows = 13,
                   .cols = 8,
                   .headings = {"Speed (mph)", "Grade (%)", "O2 Cons.", "Workload", "Functional Class", "BP          ", "HR          "},
                   .rowCaptions = QStringList{"Control Supine", "Control Sitting"} + stageCaptions("Stages   1", 2, 10, 17),
                   .stageColumns = {&StageText::speed, &StageText::grade, &StageText::oxygen, &StageText::workload, &StageText::functionalClass},
                   .values = stageValues(),
                   .protocolColumn = QStringLiteral("TabCtr")};
        // Seven headings with an empty first one leave six times; two rows of six make the twelve
        // names that are cut from the value list below, starting at BpImmediately. That name has
        // to stay in the list, with the other eleven directly after it.
        t.recovery = recoveryGrid({.page = kScreen2, .frame = QStringLiteral("Recovery Blood Pressure and Heart Rate"), .row = 0},
                                  {"", "Immediately After", "1 Minute", "3 Minutes", "5 Minutes", "8 Minutes", "10 Minutes"}, {"BP", "HR"}, 1640);
        // The BP row's values, then the HR row's, as the record lists them.
        t.recovery.cellNames = treadmillStressValues().mid(treadmillStressValues().indexOf(QStringLiteral("BpImmediately")), 12);
        t.reportsUnderProgram = true;
        // The name read from the protocol goes to ProtocolName, a column that Print_Result also
        // passes to the report procedure.
        t.name = &TreadmillProtocol::stressName;
        t.nameColumn = QStringLiteral("ProtocolName");
        return t;
    }();
    return s;
}

const ResultFormProfile& frmTreadMillStress::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = TreadmillForm::family(QStringLiteral("Treadmill Stress Test"), treadmillStressRecord());
        // Empties the list brought by the family profile, so no header row is hidden through it;
        // the fellow's row is needed on this form.
        p.hiddenHeaderRows.clear();
        p.headerCaptions.insert(header::Doctor, QStringLiteral("Attending Dr. 1."));
        p.cardioFellow = true;
        p.formType = QStringLiteral("T");
        p.readerPicked = NameFormat::DrLastCommaFirst;
        p.fellowPicked = NameFormat::LastCommaFirst;
        // 14 arguments: the fellow, then the second attending doctor's free text.
        p.logTail = {LogArgument::CardioFellow, LogValue::of(QStringLiteral("Doctor2"))};
        // Print / Save saves, prints and leaves the form open.
        p.commands.print = {Step::Save, Step::Print};
        p.commands.verify = {Step::SupervisorVerify};
        p.commands.verifyCaption = QStringLiteral("Verify");
        // Shared placements for the two check runs. The runs number their columns from the
        // prefixes Reason and Criteria, the same ones that storedMarks uses.
        const Placement reasons{kScreen2, QStringLiteral("Reasons for Termination of Exercise")};
        const Placement criteria{kScreen3, QStringLiteral("Criteria for Abnormal Test")};
        p.bindings << QList<Binding>{
            header::box(QStringLiteral("txtDiagnosis"), QStringLiteral("Diagnosis"), QStringLiteral("Diagnosis")),
            header::box(QStringLiteral("txtMedication"), QStringLiteral("Medication"), QStringLiteral("medicatio")),
            header::box(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height")),
            header::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight")),
            header::box(QStringLiteral("txtCodeNum"), QStringLiteral("Code Number"), QStringLiteral("CodeNum")),
            kDoctor2,
            Binding::memo(QStringLiteral("txtResting"), QStringLiteral("Resting:"), QStringLiteral("Resting"), Codec::AsTyped,
                          {kScreen2, QStringLiteral("Electrocardiograms")}),
            Binding::memo(QStringLiteral("txtDuration"), QStringLiteral("Duration and After Exercise"), QStringLiteral("DuringAfterExercise"),
                          Codec::AsTyped, {kScreen2, QStringLiteral("Electrocardiograms")}),
            Binding::box(QStringLiteral("txtMinutes"), QStringLiteral("Minutes"), QStringLiteral("Minutes"), Codec::AsTyped,
                         {kScreen2, QStringLiteral("Treadmill Duration Scores")}),
            Binding::box(QStringLiteral("txtSeconds"), QStringLiteral("Seconds"), QStringLiteral("Seconds"), Codec::AsTyped,
                         {kScreen2, QStringLiteral("Treadmill Duration Scores")}),
            checkRun(QStringLiteral("Reasons"),
                  {"70% MPR", "85% MPR", "90% MPR", "100% MPR", "Arrhythmia", "Significant ST Stages", "Systolic BP 220 mm/Hg",
                   "Diastolic BP 120 mm/Hg", "Significant drop to NBP", "Angina", "S.O.B.", "Dizziness", "Pallor", "Leg Fatigue",
                   "Lack of Motivation", "Patient Fatigue", "Completion of Protocol"},
                  QStringLiteral("Reason"), reasons, 2),
            Binding::box(QStringLiteral("txtBP(0)"), QStringLiteral("BP"), QStringLiteral("BP"), Codec::AsTyped, {kScreen3, kResponse}),
            kBP,
            Binding::box(QStringLiteral("txtHR"), QStringLiteral("Heart Rate"), QStringLiteral("HrtRate"), Codec::AsTyped, {kScreen3, kResponse}),
            kHr,
            checkRun(QStringLiteral("optCriteria"),
                  {"ST Depression 1.5 or more", "Decreased SBP ( 20 mm Hg From peak and/or from resting BP", "ST Elevation 1.5 mm or more",
                   "Superior Axis of PVC's", "Increased SBP Immediately after exercise by 10 mm/Hg or more", "Gallop and/or Murmur"},
                  QStringLiteral("Criteria"), criteria, 1),
            interpretation(QStringLiteral("txtNormStress"), QStringLiteral("Normal Stress Test at"), QStringLiteral("NormalStress"), 0, 0),
            interpretation(QStringLiteral("txtEquivStress"), QStringLiteral("Equivocal Stress Test at"), QStringLiteral("EquivocalStress"), 1, 0),
            interpretation(QStringLiteral("txtFunc"), QStringLiteral("Functional Capacity at"), QStringLiteral("FunctionalCapacity"), 2, 0),
            interpretation(QStringLiteral("txtAbnormalTest"), QStringLiteral("Abnormal Test at"), QStringLiteral("AbnormalTest"), 0, 2),
            interpretation(QStringLiteral("txtInadequate"), QStringLiteral("Inadequate Stress         Test at"),
                           QStringLiteral("InadequateStress"), 1, 2),
            interpretation(QStringLiteral("txtHighRisk"), QStringLiteral("High risk category         group at"), QStringLiteral("HighRisk"), 2, 2),
            Binding::memo(QStringLiteral("txtComment"), QStringLiteral("Comments"), QStringLiteral("Comment"), Codec::AsTyped,
                          {kScreen3, kInterpretations, 3, 0}),
        };
        // The form sees no key before its boxes: Enter opens the pickers from the code boxes and
        // walks the stage grids, and every other box keeps the focus.
        p.enter = ui::EnterRule::StaysPut;
        // Added last, after the boxes. shape() is a static of its own, so it is complete by the
        // time this initialiser reads it.
        p.bindings << shape().bindings();
        return p;
    }();
    return profile;
}

frmTreadMillStress::frmTreadMillStress(QWidget* parent)
    : TreadmillForm(declaration(), shape(), parent)
{
    // Kept as a member because loaded() fills this box and reportParameters() reads it.
    txtDoctor2 = control<QLineEdit>(kDoctor2);
    for (int i = 0; i < 2; ++i) {
        // The filter goes on all four buttons, as filterEvent looks for a double-click whose
        // watched object is the option itself.
        optBP(i)->installEventFilter(this);
        optHr(i)->installEventFilter(this);
    }
}

// The index follows the caption order: 0 is Normal, 1 is Abnormal.
QRadioButton* frmTreadMillStress::optBP(int index) const { return control<QRadioButton>(kBP, index); }
QRadioButton* frmTreadMillStress::optHr(int index) const { return control<QRadioButton>(kHr, index); }

// A double-click on a response option withdraws the answer: neither option stays chosen.
bool frmTreadMillStress::filterEvent(QObject* watched, QEvent* event)
{
    // Gives null for other watched objects, which then go to the base filter, as do other events
    // on the options.
    auto* option = qobject_cast<QRadioButton*>(watched);
    if (option && event->type() == QEvent::MouseButtonDblClick && option->group()) {
        QButtonGroup* pair = option->group();
        // An exclusive group does not let its chosen button be cleared, so exclusivity is lifted
        // while both are unchecked and restored afterwards; otherwise both options could later be
        // chosen together.
        pair->setExclusive(false);
        for (QAbstractButton* button : pair->buttons())
            button->setChecked(false);
        pair->setExclusive(true);
        // The event ends here. Passed on, the double-click would act as another press on the
        // button, and its release would choose the option again.
        return true;
    }
    return TreadmillForm::filterEvent(watched, event);
}

void frmTreadMillStress::examValues(ResultRecord& record)
{
    // The base collects the values first; storedMarks works on what is then in the record and
    // would be overwritten in the opposite order.
    TreadmillForm::examValues(record);
    storedMarks(record);
}

// A clear reason is "F", a clear criterion "Y"; each response code goes in twice.
void frmTreadMillStress::storedMarks(ResultRecord& record)
{
    // Shared by saving and printing, so both carry the same marks. With Normal chosen for blood
    // pressure, BPNORMAL and BPNormal2 both hold "X". The copies are made here because no box is
    // bound to the second columns.
    markClear(record, QStringLiteral("Reason"), kReasons, QStringLiteral("F"));
    markClear(record, QStringLiteral("Criteria"), kCriteria, QStringLiteral("Y"));
    record.setValue(QStringLiteral("BPNormal2"), record.value(QStringLiteral("BPNORMAL")));
    record.setValue(QStringLiteral("HrtNormal2"), record.value(QStringLiteral("HrtNormal")));
}

void frmTreadMillStress::loaded()
{
    // The base step has to run first, as the lines below read the request number, dates and
    // hospital number from the boxes.
    TreadmillForm::loaded();
    if (!ShowRecord() || txtRequestNum->text().isEmpty())
        return;
    // The age in completed years on the day of the request.
    if (const std::optional<int> age = yearsOn(txtBdate->text(), txtTransDate->text()))
        txtAge->setText(QString::number(*age));
    // A hospital number that does not read as a number, such as "A123" or an empty one, makes the
    // admission date show the request's date. With "12345" the date stays as it was loaded.
    bool numeric = false;
    txtHospNum->text().trimmed().toDouble(&numeric);
    if (!numeric)
        txtAdmDate->setText(txtTransDate->text());
    // The second doctor, reader and fellow are taken from the log row; without one, these boxes
    // keep what they already show.
    const db::RecordSet log = data::logRow(sharedConnection(), PatRequestNum());
    if (log.isEmpty())
        return;
    txtDoctor2->setText(log.text(QStringLiteral("Doctor2")));
    showSavedPhysician(log.text(QStringLiteral("CardioId")), txtReaderId, txtReader);
    showSavedPhysician(log.text(QStringLiteral("CardioFellowID")), txtCardioFellowID, txtCardioFellow);
}

QVariantList frmTreadMillStress::reportParameters() const
{
    // Eleven values without names, so their order is the agreement with the report. They are read
    // from the screen, and the patient's name is joined as "Last, First Middle".
    return {PatRequestNum(),
            protocolName(protocolIndex()),
            txtLname->text() + QStringLiteral(", ") + txtFname->text() + QLatin1Char(' ') + txtMname->text(),
            txtAge->text(),
            txtSex->text(),
            txtDoctor->text(),
            txtReader->text(),
            txtCardioFellow->text(),
            txtResultDate->text(),
            txtRoom->text(),
            txtDoctor2->text().trimmed()};
}

// The values on screen go to the report procedure, then the one report shows them; a failed
// call shows no report.
void frmTreadMillStress::Print_Result()
{
    // A separate record receives the screen values, declared with the columns the procedure needs,
    // so what has been typed since the last save is printed too.
    ResultRecord shown = m_exam.redeclared(treadmillStressRecord());
    protocolValues(shown);
    // Named with its class, this calls the ResultForm step directly and passes over the
    // TreadmillForm and frmTreadMillStress versions; the protocol values and the marks are
    // therefore added by separate calls, the marks last.
    ResultForm::examValues(shown);
    storedMarks(shown);
    QVariantList args{txtRequestNum->text().trimmed()};
    const QStringList& values = treadmillStressValues();
    // The arguments are positional: the request number, then the list's columns up to and
    // including Diagnosis, then the five named below. A column inserted before Diagnosis moves the
    // later arguments along, so the procedure has to change with it.
    for (int slot = 0; slot <= values.indexOf(QStringLiteral("Diagnosis")); ++slot)
        args << shown.value(values[slot]);
    for (const char* column : {"Comment", "Height", "Weight", "ProtocolName", "CodeNum"})
        args << shown.value(QString::fromLatin1(column));
    try {
        sharedConnection().callProcedure(QStringLiteral("Cardio..sp_hrtTreadmill_Rep"), args);
    } catch (const db::DatabaseError& error) {
        // A non-empty text from told() is shown as it stands, with the critical icon; otherwise
        // the database message is shown inside a general sentence.
        if (const QString afterSave = modRedurIzadi::ReportAfterSave::told(error); !afterSave.isEmpty())
            ui::Prompts::show(afterSave, QStringLiteral("Message"), ui::Icon::Critical);
        else
            ui::Prompts::show(QStringLiteral("The report could not be prepared: %1").arg(error.message()), QStringLiteral("Message"));
        // Leaves before the report is opened, so it is not shown with data that the failed call
        // did not prepare.
        return;
    }
    // The report file is looked for in the Reports folder beside the program, whatever the current
    // directory is.
    modRedurIzadi::OpenReport(QCoreApplication::applicationDirPath() + QStringLiteral("\\Reports\\Treadmill.RPT"), reportParameters());
    modRedurIzadi::ShowReport(false, QStringLiteral("Treadmill Stress Test"), false);
}

} // namespace cardio::results
