/*
 * Keeps seven readings in numbered columns whose meaning comes only from the captions: Result1 is
 * shown as "Rate" and Result7 as "Others". The profile joins the record, the boxes and the report,
 * and the base class does the work.
 */
#include "results/ecg/frmElectroCardio.h"

namespace cardio::results {

using ecg::SiteEcgForm;

const ResultFormProfile& frmElectroCardio::declaration()
{
    static const ResultFormProfile profile = [] {
        // The table and procedure are also named by frmElectrocardiographic, which gives the
        // numbered results other captions, so a number alone does not tell what a reading is.
        // Impression is passed apart from the nine listed columns.
        ResultFormProfile p = SiteEcgForm::family(
            SiteEcgForm::record(
                QStringLiteral("Cardio..tbhrt_Ecg"), QStringLiteral("Cardio..sp_HrtECGExam"), QStringLiteral("Impression"),
                {"Service", "Clinical", "Result1", "Result2", "Result3", "Result4", "Result5", "Result6", "Result7"}),
            QStringLiteral("ECGExam.rpt"), ReportParameters::HospitalAndRequest);
        p.caption = QStringLiteral("ECG");
        p.bindings << SiteEcgForm::aboveTabs(QStringLiteral("txtClinical"), QStringLiteral("Clinical Diagnosis"), QStringLiteral("Clinical"))
                   << SiteEcgForm::aboveTabs(QStringLiteral("txtService"), QStringLiteral("Service of Dr."), QStringLiteral("Service"))
                   << SiteEcgForm::measurement(QStringLiteral("Result1"), QStringLiteral("Rate"), QStringLiteral("Result1"), 0, 0)
                   << SiteEcgForm::measurement(QStringLiteral("Result2"), QStringLiteral("Rhythm"), QStringLiteral("Result2"), 1, 0)
                   << SiteEcgForm::measurement(QStringLiteral("Result3"), QStringLiteral("QRS-Complexes"), QStringLiteral("Result3"), 2, 0)
                   << SiteEcgForm::measurement(QStringLiteral("Result4"), QStringLiteral("Axis"), QStringLiteral("Result4"), 0, 1)
                   << SiteEcgForm::measurement(QStringLiteral("Result5"), QStringLiteral("QT-Waves"), QStringLiteral("Result5"), 1, 1)
                   << SiteEcgForm::measurement(QStringLiteral("Result6"), QStringLiteral("PR-Interval"), QStringLiteral("Result6"), 2, 1)
                   << SiteEcgForm::measurement(QStringLiteral("Result7"), QStringLiteral("Others"), QStringLiteral("Result7"), 3, 1)
                   << SiteEcgForm::interpretation(QStringLiteral("Impression"), QStringLiteral("Screen 2"));
        return p;
    }();
    return profile;
}

// declaration() is static, so it can be called here before any part of the object has been
// constructed.
frmElectroCardio::frmElectroCardio(QWidget* parent) : SiteEcgForm(declaration(), parent) {}

} // namespace cardio::results
