/*
 * Pairs a record declaration with the boxes that edit it: each column given to record() has a
 * binding of the same column name further down. The class adds no behaviour of its own to
 * SiteEcgForm.
 */
#include "results/ecg/frmECG_ZRVL.h"

namespace cardio::results {

using ecg::SiteEcgForm;

const ResultFormProfile& frmECG_ZRVL::declaration()
{
    // The lambda runs once, on the first call, and the static keeps the profile alive, so the
    // returned reference stays valid for every form built later.
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = SiteEcgForm::family(
            SiteEcgForm::record(
                QStringLiteral("Cardio..tbhrt_ExamECG_ZRVL"), QStringLiteral("Cardio..sp_HrtExamECG_ZRVL"), QStringLiteral("Interpretation"),
                {"ECG", "Clinical", "Ventrical", "Atrial", "Rhythm", "PR", "QRS", "QT", "ORS"}),
            QStringLiteral("ECG_ZRVL.rpt"), ReportParameters::RequestAndHospital);
        p.examCaption = true;
        // Captions can change freely, but a column name such as "Ventrical" or "ORS" has to be
        // spelled the same here and in the record above. The number pairs differ for each
        // measurement, three ending in 0 and four in 1.
        p.bindings << SiteEcgForm::aboveTabs(QStringLiteral("txtClinical"), QStringLiteral("Clinical Diagnosis"), QStringLiteral("Clinical"))
                   << SiteEcgForm::aboveTabs(QStringLiteral("txtECG"), QStringLiteral("ECG No."), QStringLiteral("ECG"))
                   << SiteEcgForm::measurement(QStringLiteral("txtVentrical"), QStringLiteral("Ventricular Rate"), QStringLiteral("Ventrical"), 0, 0)
                   << SiteEcgForm::measurement(QStringLiteral("txtAtrial"), QStringLiteral("Atrial Rate"), QStringLiteral("Atrial"), 1, 0)
                   << SiteEcgForm::measurement(QStringLiteral("txtRhythm"), QStringLiteral("Rhythm"), QStringLiteral("Rhythm"), 2, 0)
                   << SiteEcgForm::measurement(QStringLiteral("txtPR"), QStringLiteral("PR Interval"), QStringLiteral("PR"), 0, 1)
                   << SiteEcgForm::measurement(QStringLiteral("txtQRS"), QStringLiteral("QRS Interval"), QStringLiteral("QRS"), 1, 1)
                   << SiteEcgForm::measurement(QStringLiteral("txtQT"), QStringLiteral("Qt Interval"), QStringLiteral("QT"), 2, 1)
                   << SiteEcgForm::measurement(QStringLiteral("txtORS"), QStringLiteral("ORS - Axis"), QStringLiteral("ORS"), 3, 1)
                   << SiteEcgForm::interpretation(QStringLiteral("Interpretation"), QStringLiteral("Screen 2"));
        return p;
    }();
    return profile;
}

frmECG_ZRVL::frmECG_ZRVL(QWidget* parent) : SiteEcgForm(declaration(), parent) {}

} // namespace cardio::results
