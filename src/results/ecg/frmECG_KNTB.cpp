/*
 * Supplies one profile, built on the SiteEcgForm family with its own table, procedure and report,
 * and hands it to the base constructor, which does the rest.
 */
#include "results/ecg/frmECG_KNTB.h"

namespace cardio::results {

using ecg::SiteEcgForm;

const ResultFormProfile& frmECG_KNTB::declaration()
{
    static const ResultFormProfile profile = [] {
        // The empty column list leaves Interpretation as the only result column named here.
        ResultFormProfile p = SiteEcgForm::family(
            SiteEcgForm::record(
                QStringLiteral("Cardio..tbhrt_ExamECG_KNTB"), QStringLiteral("Cardio..sp_HrtExamECG_KNTB"), QStringLiteral("Interpretation"),
                {}),
            QStringLiteral("ECG_TZ.rpt"), ReportParameters::RequestAndHospital);
        p.examCaption = true;
        p.bindings << SiteEcgForm::interpretation(QStringLiteral("Interpretation"), QStringLiteral("Interpretation"));
        return p;
    }();
    return profile;
}

frmECG_KNTB::frmECG_KNTB(QWidget* parent) : SiteEcgForm(declaration(), parent) {}

} // namespace cardio::results
