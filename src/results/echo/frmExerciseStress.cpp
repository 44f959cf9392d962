/*
 * Declares the exercise stress echo form entirely as data: stressFamily() turns the two lists of
 * fields into a profile, and EchoForm builds the form from it. The first list holds the
 * interpretation and colour flow texts for Screen 1, the second the treadmill values and the ECG
 * and conclusion texts. The constructor adds no behaviour of its own.
 */
#include "results/echo/frmExerciseStress.h"

namespace cardio::results {

namespace {

const QString kTreadmill = QStringLiteral("Treadmill Exercise");

} // namespace

const ResultFormProfile& frmExerciseStress::declaration()
{
    static const ResultFormProfile profile = [] {
        const QString screen1 = QStringLiteral("Screen 1");
        // Each entry gives the control, its caption and the column that holds the value, so what
        // is typed in txtProtocol belongs to Protocol. A caption can be reworded freely; a column
        // name is tied to the stored record.
        ResultFormProfile p = stressFamily(
            QStringLiteral("Exercise Stress Test"), true,
            {line("PuretxtRemark", "Interpretation", "Interpretation", screen1),
             line("PuretxtColorDoppler", "Color Flow and Doppler Studies", "ColorDoppler", screen1)},
            {line("txtProtocol", "Protocol:", "Protocol", kTreadmill), line("txtDuration", "Exercise Duration:", "Duration", kTreadmill),
             line("txtWorkLoad", "Maximum workload capacity (METS):", "WorkLoad", kTreadmill),
             line("txtBPResponse", "Blood Pressure Response:", "BPResponse", kTreadmill),
             line("txtHRResponse", "Heart Rate Response:", "HRResponse", kTreadmill),
             line("txtReason", "Reason for termination of exercise:", "Reason", kTreadmill),
             line("txtPeakBP", "Peak BP", "PeakBP", kTreadmill), line("txtPeakHR", "Peak Heart Rate", "PeakHR", kTreadmill),
             text("txtExerElec", "Exercise Electrocardio", "ExerElec", Widget::Memo),
             text("txtExerStress", "Stress Electrocardio", "ExerStress", Widget::Memo),
             text("txtConclusion", "Conclusion", "Conclusion", Widget::Memo)});
        // Set on the profile that stressFamily() returned, so these values replace any the family
        // put there.
        p.reportFile = QStringLiteral("ExerciseStressEcho.rpt");
        p.reportCaption = QStringLiteral("EXERCISE STRESS");
        return p;
    }();
    return profile;
}

frmExerciseStress::frmExerciseStress(QWidget* parent) : EchoForm(declaration(), parent) {}

} // namespace cardio::results
