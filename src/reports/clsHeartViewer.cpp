/*
 * Reads the form type a request was saved with, finds its entry in a fixed table and sends each
 * template of that entry through OpenReport and ShowReport, with the request number as the one
 * parameter value.
 */
#include "reports/clsHeartViewer.h"
#include "reports/ReportRoutines.h"
#include "shared/Connections.h"

#include <QCoreApplication>
#include <QStringList>
#include <vector>

namespace {

struct ResultReport {
    const char* formType;
    QStringList files;
    const char* caption;
};

// The site's result report of each form type, with the viewer's caption.
const std::vector<ResultReport>& resultReports()
{
    // Built on the first call and shared by later ones. The files of an entry are shown in list
    // order, so for E the initial report stands before the final one.
    static const std::vector<ResultReport> reports = {
        {"A", {QStringLiteral("\\Reports\\Result2DEcho_SOJ.rpt")}, "2-D Echocardiogram Report"},
        {"B", {QStringLiteral("\\Reports\\ResultVenousLower_SOJ.rpt")}, "Venous Duplex Study of the Lower Extremities"},
        {"D", {QStringLiteral("\\Reports\\ResultECG_SOJ.rpt")}, "ECG Report"},
        {"E", {QStringLiteral("\\Reports\\ResultTreadmill_InitialSOJ.rpt"), QStringLiteral("\\Reports\\ResultTreadmill_FinalSOJ.rpt")}, "Treadmill Exercise Test"},
        {"G", {QStringLiteral("\\Reports\\ResultHolter_SOJ.rpt")}, "Holter Report"},
        {"J", {QStringLiteral("\\Reports\\ResultArterialLower_SOJ.rpt")}, "Arterial Duplex Study (Lower Extremity)"},
        {"K", {QStringLiteral("\\Reports\\ResultCarotid_SOJ.rpt")}, "Cerebrovascular Investigation"},
    };
    return reports;
}

} // namespace

void clsHeartViewer::ViewHeartResult(const QString& strRequestNum)
{
    auto log = cardio::sharedConnection().openRecordset(
        QStringLiteral("SELECT FormType FROM Cardio..tbHrtLogBook WHERE RequestNum = ?"), {strRequestNum});
    if (log.eof())
        return;
    const QString formType = log.text(QStringLiteral("FormType"));
    for (const ResultReport& report : resultReports()) {
        // The whole text must match, case included: "a" or "A " finds no entry.
        if (formType != QLatin1String(report.formType))
            continue;
        for (const QString& file : report.files) {
            modRedurIzadi::OpenReport(QCoreApplication::applicationDirPath() + file, {strRequestNum});
            // Returns once the viewer has closed, so the next OpenReport does not replace a report
            // still on view. A template that failed to open is told here, and the next file still
            // follows.
            modRedurIzadi::ShowReport(false, QString::fromLatin1(report.caption), false);
        }
        return;
    }
}
