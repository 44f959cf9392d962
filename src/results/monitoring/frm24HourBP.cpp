/*
 * Declares the 24-hour blood pressure window and looks after its hook-up date. declaration()
 * builds the profile once, joining the record's columns to the boxes and setting the steps of the
 * save and print commands. The constructor then sets how the date is shown, and loaded() fills it
 * for a new result. All three work on the same kHookDate binding, which is how the code finds the
 * date control again.
 */
#include "results/monitoring/frm24HourBP.h"

#include <QDateTimeEdit>
#include <QPushButton>

namespace cardio::results {

using monitoring::MonitoringForm;

namespace {

// Has to stand before kHookDate, which uses it: constants of one file are initialised in the order
// they are written.
const QString kResults = QStringLiteral("Results");
const Binding kHookDate = Binding::date("txtHookDate", "Hook-up Date", "HookDate", {.page = kResults});

} // namespace

const ResultFormProfile& frm24HourBP::declaration()
{
    static const ResultFormProfile profile = [] {
        // The first two arguments are the mode and the key, followed by the values in the order
        // listed. HookDate is a day in both directions, written as DayOnly and read as Day. The
        // box captioned "Start Time" is kept in the column Duration.
        ResultFormProfile p = MonitoringForm::family(
            "24 Hour BP Monitor",
            monitoring::record("Cardio..tbHrtHolter", "Cardio..sp_HrtHolter",
                               QList<RecordArgument>{RecordArgument::mode(), RecordArgument::key()}
                                   << monitoring::values({"indications", "MEDICATIONS", "Interpretation", "Duration", "TapeNum"})
                                   << RecordArgument::value("HookDate", ArgumentFormat::DayOnly),
                               {{"HookDate", ColumnRead::Day}}),
            "Exam24HourBP.rpt",
            {MonitoringForm::entry("txtDuration", "Start Time", "Duration"),
             MonitoringForm::entry("txtTapeNum", "Recorder #", "TapeNum"), kHookDate,
             Binding::memo("txtIndication1", "Indications", "indications", Codec::Backticks, {.page = kResults}),
             Binding::memo("txtMedications", "Medications", "MEDICATIONS", Codec::Backticks, {.page = kResults}),
             Binding::memo("txtInterpretation", "Interpretation", "Interpretation", Codec::Backticks, {.page = kResults})});
        p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Empty};
        p.reportCaption = "24 Hour Blood Pressure Monitor";
        // Only the save list ends with Close, and both commands save first, so a print is preceded
        // by the save of what it shows.
        p.commands.save = {Step::Save, Step::Close};
        p.commands.print = {Step::Save, Step::Print};
        p.coded = CodedSource::Picker;
        p.codedTarget = "txtInterpretation";
        p.commandRow = {.printCaption = QStringLiteral("&Print / Save"), .cancelName = QStringLiteral("Command1"),
                        .cancelCaption = QStringLiteral("&Cancel")};
        return p;
    }();
    return profile;
}

frm24HourBP::frm24HourBP(QWidget* parent) : MonitoringForm(declaration(), parent)
{
    // Shows the day without a time, in keeping with the day-only value the record holds.
    control<QDateTimeEdit>(kHookDate)->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
}

// A new result is hooked up on the day of its load.
void frm24HourBP::loaded()
{
    // A reopened result keeps its stored hook-up date; without this test the load would overwrite
    // it.
    if (!ShowRecord())
        control<QDateTimeEdit>(kHookDate)->setDateTime(loadedResultDate());
}

} // namespace cardio::results
