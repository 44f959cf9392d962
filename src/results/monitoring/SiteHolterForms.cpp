#include "results/monitoring/SiteHolterForms.h"

using namespace cardio::results;
using cardio::results::monitoring::MonitoringForm;

namespace {

// The site window on its table: the Holter header values, BMI and pull-out in the entry
// area, diagnosis and medications on one page, the interpretation on another.
ResultFormProfile siteForm(const QString& caption, const QString& table, const QString& procedure, const QString& report)
{
    QList<RecordColumn> columns;
    for (const char* name : {"FileNum", "Previous", "Height", "Weight", "BSA", "BP", "Dx", "Interpretation", "Technologist", "BMI",
                             "MEDICATIONS", "PULLOUT"})
        columns << RecordColumn{QString::fromLatin1(name)};
    const QList<RecordArgument> arguments{RecordArgument::key(),
                                          RecordArgument::resultDate(),
                                          RecordArgument::value(QStringLiteral("FileNum")),
                                          RecordArgument::value(QStringLiteral("Previous")),
                                          RecordArgument::value(QStringLiteral("Height"), ArgumentFormat::Backticks),
                                          RecordArgument::value(QStringLiteral("Weight")),
                                          RecordArgument::value(QStringLiteral("BSA")),
                                          RecordArgument::value(QStringLiteral("BP")),
                                          RecordArgument::value(QStringLiteral("Dx")),
                                          RecordArgument::value(QStringLiteral("Interpretation"), ArgumentFormat::Backticks),
                                          RecordArgument::value(QStringLiteral("Technologist")),
                                          RecordArgument::value(QStringLiteral("BMI")),
                                          RecordArgument::value(QStringLiteral("MEDICATIONS")),
                                          RecordArgument::value(QStringLiteral("PULLOUT"))};
    ResultFormProfile p = MonitoringForm::family(caption, MonitoringForm::record(table, procedure, columns, arguments), report);
    p.reportFolder = ReportFolder::Program;
    const Placement entry{header::Page};
    const QString medications = QStringLiteral("MEDICATIONS");
    p.bindings = {Binding::box(QStringLiteral("txtHeight"), QStringLiteral("Ht. (cm)"), QStringLiteral("Height"), Codec::AsTyped, entry),
                  Binding::box(QStringLiteral("txtWeight"), QStringLiteral("Wt. (kg)"), QStringLiteral("Weight"), Codec::AsTyped, entry),
                  Binding::box(QStringLiteral("txtBSA"), QStringLiteral("BSA"), QStringLiteral("BSA"), Codec::AsTyped, entry),
                  Binding::box(QStringLiteral("BMI"), QStringLiteral("BMI"), QStringLiteral("BMI"), Codec::AsTyped, entry),
                  Binding::box(QStringLiteral("PULLOUT"), QStringLiteral("PULL OUT"), QStringLiteral("PULLOUT"), Codec::AsTyped, entry),
                  Binding::box(QStringLiteral("txtBP"), QStringLiteral("BP"), QStringLiteral("BP"), Codec::AsTyped, entry),
                  Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File No."), QStringLiteral("FileNum"), Codec::AsTyped, entry),
                  Binding::box(QStringLiteral("txtPrevious"), QStringLiteral("Previous Study"), QStringLiteral("Previous"), Codec::AsTyped, entry),
                  Binding::box(QStringLiteral("txtDx"), QStringLiteral("DIAGNOSIS"), QStringLiteral("Dx"), Codec::AsTyped, {medications}),
                  Binding::box(QStringLiteral("MEDICATIONS"), QStringLiteral("MEDICATIONS"), QStringLiteral("MEDICATIONS"), Codec::AsTyped,
                               {medications}),
                  MonitoringForm::interpretation(QStringLiteral("MEDICAL FINDINGS"))};
    return p;
}

} // namespace

const ResultFormProfile& frm24Holter_QRN::declaration()
{
    static const ResultFormProfile profile = siteForm(QStringLiteral("24 Hour Holter Monitoring"), QStringLiteral("Cardio..tbhrt_Holter"),
                                                      QStringLiteral("Cardio..sp_HrtHolter_QRN"), QStringLiteral("Reports_QRN\\Holter_QRN.rpt"));
    return profile;
}

frm24Holter_QRN::frm24Holter_QRN(QWidget* parent) : MonitoringForm(declaration(), parent) {}

const ResultFormProfile& frm_24HourABPM_QRN::declaration()
{
    static const ResultFormProfile profile =
        siteForm(QStringLiteral("24 HR AMBULATORY BLOOD PRESSURE"), QStringLiteral("Cardio..tbhrt_ABPM"), QStringLiteral("Cardio..sp_ABPM"),
                 QStringLiteral("Reports_QRN\\24HRABPM_QRN.rpt"));
    return profile;
}

frm_24HourABPM_QRN::frm_24HourABPM_QRN(QWidget* parent) : MonitoringForm(declaration(), parent) {}
