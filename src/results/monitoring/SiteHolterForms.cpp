/*
 * Builds two site-specific monitoring windows from one shared profile. siteForm() takes what
 * differs between them, namely caption, table, procedure and report, and lays out the same boxes
 * for both. Each class keeps its finished profile in a static inside declaration() and passes it
 * to the MonitoringForm constructor.
 */
#include "results/monitoring/SiteHolterForms.h"

namespace cardio::results {

using monitoring::MonitoringForm;

namespace {

// The site window on its table: the Holter header values, BMI and pull-out in the entry
// area, diagnosis and medications on one page, the interpretation on another.
ResultFormProfile siteForm(const QString& caption, const QString& table, const QString& procedure, const QString& report)
{
    // One placement serves both the diagnosis and the medications box, which keeps the two on the
    // same page.
    const Placement medications{.page = "MEDICATIONS"};
    // BMI, MEDICATIONS and PULLOUT are handed to holterArguments() as this window's own values. A
    // box added to the bindings needs its column among the record's arguments as well, or it is
    // shown without being written.
    ResultFormProfile p = MonitoringForm::family(
        caption, monitoring::record(table, procedure, monitoring::holterArguments({}, monitoring::values({"BMI", "MEDICATIONS", "PULLOUT"}))),
        report,
        monitoring::bodyMeasures() << QList<Binding>{MonitoringForm::entry("BMI", "BMI", "BMI"),
                                                  MonitoringForm::entry("PULLOUT", "PULL OUT", "PULLOUT"),
                                                  MonitoringForm::entry("txtBP", "BP", "BP"),
                                                  MonitoringForm::entry("txtFileNum", "File No.", "FileNum"),
                                                  MonitoringForm::entry("txtPrevious", "Previous Study", "Previous"),
                                                  Binding::box("txtDx", "DIAGNOSIS", "Dx", Codec::AsTyped, medications),
                                                  Binding::box("MEDICATIONS", "MEDICATIONS", "MEDICATIONS", Codec::AsTyped, medications),
                                                  MonitoringForm::interpretation("MEDICAL FINDINGS")});
    // The report names bring their own subfolder, as in Reports_QRN\Holter_QRN.rpt, so the folder
    // chosen here is the one above it.
    p.reportFolder = ReportFolder::Program;
    return p;
}

} // namespace

// The profile is built on the first call and the same object is returned from then on, so the
// reference stays valid for the windows using it.
const ResultFormProfile& frm24Holter_QRN::declaration()
{
    static const ResultFormProfile profile =
        siteForm("24 Hour Holter Monitoring", "Cardio..tbhrt_Holter", "Cardio..sp_HrtHolter_QRN", "Reports_QRN\\Holter_QRN.rpt");
    return profile;
}

frm24Holter_QRN::frm24Holter_QRN(QWidget* parent) : MonitoringForm(declaration(), parent) {}

// Differs from the Holter window only in the four texts passed; a change to siteForm() reaches
// both.
const ResultFormProfile& frm_24HourABPM_QRN::declaration()
{
    static const ResultFormProfile profile =
        siteForm("24 HR AMBULATORY BLOOD PRESSURE", "Cardio..tbhrt_ABPM", "Cardio..sp_ABPM", "Reports_QRN\\24HRABPM_QRN.rpt");
    return profile;
}

frm_24HourABPM_QRN::frm_24HourABPM_QRN(QWidget* parent) : MonitoringForm(declaration(), parent) {}

} // namespace cardio::results
