/*
 * Declares the ambulatory blood pressure window on the 24HourHolter table, with a profile built
 * once and handed to the MonitoringForm constructor.
 */
#include "results/monitoring/frm24HourHolter.h"

namespace cardio::results {

using monitoring::MonitoringForm;

const ResultFormProfile& frm24HourHolter::declaration()
{
    static const ResultFormProfile profile = [] {
        // Four values are written in the Backticks format, while Technologist follows with the
        // default one. Technologist is an argument of the save although no box is bound to it in
        // this list.
        ResultFormProfile p = MonitoringForm::family(
            "AMBULATORY BLOOD PRESSURE",
            monitoring::record("Cardio..tbhrt_24HourHolter", "Cardio..sp_Hrt24HourHolter",
                               QList<RecordArgument>{RecordArgument::mode(), RecordArgument::key()}
                                   << monitoring::values({"Interpretation", "Diagnosis", "Previous", "FileNum"}, ArgumentFormat::Backticks)
                                   << RecordArgument::value("Technologist")),
            "24HourHolter.rpt",
            {MonitoringForm::entry("txtFile", "File No.", "FileNum"),
             MonitoringForm::entry("txtPrevious", "Previous Study", "Previous"),
             Binding::memo("rtfDiagnosis", "Diagnosis", "Diagnosis", Codec::PlainText, {.page = "Interpretation"}),
             MonitoringForm::interpretation("Interpretation")});
        // Takes the reader check out of both step lists that family() supplied. The other steps
        // keep their order, and removeAll does nothing if the step is absent.
        p.commands.save.removeAll(Step::RequireReader);
        p.commands.print.removeAll(Step::RequireReader);
        return p;
    }();
    return profile;
}

frm24HourHolter::frm24HourHolter(QWidget* parent) : MonitoringForm(declaration(), parent) {}

} // namespace cardio::results
