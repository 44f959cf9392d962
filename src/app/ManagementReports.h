#pragma once
#include <QStringList>
#include <QVariantList>
#include <functional>

// The management reports of the main window's report menus: each asks for its range,
// builds its ordered values and shows its template in the report viewer.
namespace cardio::app {

// The menu entries that are management reports.
QStringList managementReportEntries();

// Runs the report of a menu entry. hasRight tests a right and tells the user when it is
// missing; a report without a right never calls it.
void runManagementReport(const QString& entry, const std::function<bool(const QString&)>& hasRight);

// The values a report of a menu entry hands over, in the template's order, from the dates
// and exam of the last report dialog.
QVariantList managementReportValues(const QString& entry);

// The monthly report by section, printed from its dialog with the dialog's dates.
void printSectionReport(const QString& section);

} // namespace cardio::app
