#include "results/monitoring/SiteHolterForms.h"

namespace cardio::results {

using monitoring::MonitoringForm;

namespace {

// The site window on its table: the Holter header values, BMI and pull-out in the entry
// area, diagnosis and medications on one page, the interpretation on another.
ResultFormProfile siteForm(const QString& caption, const QString& table, const QString& procedure, const QString& report)
{
    const QList<RecordArgument> arguments =
        QList<RecordArgument>{RecordArgument::key(), RecordArgument::resultDate(), RecordArgument::value("FileNum"),
                              RecordArgument::value("Previous"), RecordArgument::value("Height", ArgumentFormat::Backticks)}
        << monitoring::values({"Weight", "BSA", "BP", "Dx"}) << RecordArgument::value("Interpretation", ArgumentFormat::Backticks)
        << monitoring::values({"Technologist", "BMI", "MEDICATIONS", "PULLOUT"});
    const Placement entry{.page = header::Page};
    const Placement medications{.page = "MEDICATIONS"};
    ResultFormProfile p = MonitoringForm::family(caption, monitoring::record(table, procedure, arguments), report,
                                                 {Binding::box("txtHeight", "Ht. (cm)", "Height", Codec::AsTyped, entry),
                                                  Binding::box("txtWeight", "Wt. (kg)", "Weight", Codec::AsTyped, entry),
                                                  Binding::box("txtBSA", "BSA", "BSA", Codec::AsTyped, entry),
                                                  Binding::box("BMI", "BMI", "BMI", Codec::AsTyped, entry),
                                                  Binding::box("PULLOUT", "PULL OUT", "PULLOUT", Codec::AsTyped, entry),
                                                  Binding::box("txtBP", "BP", "BP", Codec::AsTyped, entry),
                                                  Binding::box("txtFileNum", "File No.", "FileNum", Codec::AsTyped, entry),
                                                  Binding::box("txtPrevious", "Previous Study", "Previous", Codec::AsTyped, entry),
                                                  Binding::box("txtDx", "DIAGNOSIS", "Dx", Codec::AsTyped, medications),
                                                  Binding::box("MEDICATIONS", "MEDICATIONS", "MEDICATIONS", Codec::AsTyped, medications),
                                                  MonitoringForm::interpretation("MEDICAL FINDINGS")});
    p.reportFolder = ReportFolder::Program;
    return p;
}

} // namespace

const ResultFormProfile& frm24Holter_QRN::declaration()
{
    static const ResultFormProfile profile =
        siteForm("24 Hour Holter Monitoring", "Cardio..tbhrt_Holter", "Cardio..sp_HrtHolter_QRN", "Reports_QRN\\Holter_QRN.rpt");
    return profile;
}

frm24Holter_QRN::frm24Holter_QRN(QWidget* parent) : MonitoringForm(declaration(), parent) {}

const ResultFormProfile& frm_24HourABPM_QRN::declaration()
{
    static const ResultFormProfile profile =
        siteForm("24 HR AMBULATORY BLOOD PRESSURE", "Cardio..tbhrt_ABPM", "Cardio..sp_ABPM", "Reports_QRN\\24HRABPM_QRN.rpt");
    return profile;
}

frm_24HourABPM_QRN::frm_24HourABPM_QRN(QWidget* parent) : MonitoringForm(declaration(), parent) {}

} // namespace cardio::results
