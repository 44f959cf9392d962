/*
 * Opens a report file from the global reports path with its values and check lists, then shows it
 * in the viewer under its caption.
 */
#include "results/legs/LegsReports.h"
#include "reports/ReportRoutines.h"
#include "shared/Globals.h"

namespace cardio::results::legs {

void showReport(const LegsReport& report, const QVariantList& values, const report::CheckLists& checkLists)
{
    modRedurIzadi::OpenReport(gblReportsPath + QStringLiteral("\\") + QString::fromLatin1(report.file), values, checkLists);
    modRedurIzadi::ShowReport(false, QString::fromLatin1(report.caption), false);
}

} // namespace cardio::results::legs
