/*
 * Declares the event recording form mostly as data: one list of exam columns feeds both the save
 * procedure's arguments and the staging record, and the bindings tie the boxes to those columns.
 * The constructor hands both declarations to the older frame, which has to exist before a control
 * can be looked up by its binding. loaded() then fills the hook-up box where ShowRecord() answers
 * false.
 */
#include "results/monitoring/frmCardiac.h"
#include "results/monitoring/MonitoringForm.h"

#include <QLineEdit>
#include <QTextEdit>

namespace cardio::results {

using monitoring::OlderFrameForm;

namespace {

const QString kResult = QStringLiteral("Result");
// The order counts: these names follow the mode and key in the save arguments and lead the staging
// values, so a change here moves both lists.
const QStringList kExamColumns{"Indication", "Medication", "devices", "Start", "hook", "recnum", "Interpret"};
const Binding kHookUp = Binding::box("txtHookUpDate", "Hook-Up Date", "hook", Codec::AsTyped, {.page = kResult});
const Binding kIndications = Binding::memo("txtIndications", "Indications/Symptoms", "Indication", Codec::PlainText, {.page = kResult});

} // namespace

const ResultFormProfile& frmCardiac::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = OlderFrameForm::frame(
            "Cardiac Event Recording",
            monitoring::record("Cardio..tbHrtCard", "Cardio..sp_hrtaddcard",
                               QList<RecordArgument>{RecordArgument::mode(), RecordArgument::key()} << monitoring::values(kExamColumns)),
            "card_rep.rpt",
            {Binding::options("optDevice", "Devices :", "devices", {"King of Hearts", "Rhythm Card", "Heart Watch"}, {"1", "2", "3"},
                              {.page = kResult}),
             kHookUp, Binding::box("txtStartTime", "Start Time", "Start", Codec::AsTyped, {.page = kResult}),
             Binding::box("txtRecordNo", "Recorder No.", "recnum", Codec::AsTyped, {.page = kResult}), kIndications,
             Binding::memo("txtMedications", "Medications", "Medication", Codec::PlainText, {.page = kResult}),
             Binding::memo("txtInterpret", "Interpretation", "Interpret", Codec::PlainText, {.page = kResult})});
        // Enter moves on from the result boxes and the device options alone; the other boxes
        // keep the focus.
        p.enter = ui::EnterRule::StaysPut;
        // This runs after frame() has returned, so it reads the finished binding list, and a box
        // later bound to the result page joins in by itself.
        for (const Binding& b : p.bindings)
            if (b.place.page == kResult)
                p.enterIn.insert(b.control, ui::EnterRule::MovesOn);
        return p;
    }();
    return profile;
}

const RecordDeclaration& frmCardiac::stagingDeclaration()
{
    static const RecordDeclaration staging = OlderFrameForm::staging(
        "Cardio..sp_hrtaddcard_rep",
        monitoring::values(kExamColumns + QStringList{"TransDate", "PatientName", "IdNum", "Age", "Sex", "Doctor", "Reader", "UserName", "devices"}));
    return staging;
}

frmCardiac::frmCardiac(QWidget* parent) : OlderFrameForm(declaration(), stagingDeclaration(), parent)
{
    setActivationFocus(control<QTextEdit>(kIndications));
}

// A new result is hooked up on the day of its load.
void frmCardiac::loaded()
{
    // When ShowRecord() answers true the box is left alone. The AP pattern gives a twelve-hour
    // clock, so five past two in the afternoon ends in 02:05:00 PM.
    if (!ShowRecord())
        control<QLineEdit>(kHookUp)->setText(loadedResultDate().toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")));
}

} // namespace cardio::results
