#pragma once
#include "platform/reportengine/ReportTemplate.h"

#include <QString>
#include <QVariantList>

namespace cardio::results::legs {

struct LegsReport {
    const char* file;      // in the reports folder
    const char* caption;   // the viewer's
};

// Opens the report with the check lists it shows and shows it in the viewer; the next one opens
// once it is closed.
void showReport(const LegsReport& report, const QVariantList& values, const report::CheckLists& checkLists);

} // namespace cardio::results::legs
