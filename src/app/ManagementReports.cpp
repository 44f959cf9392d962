/*
 * Drives the report menus from one table: a row names a menu entry, the right it needs, the dialog
 * to ask with, the template file and the ordered values for it. Running an entry looks up its row,
 * tests the right, lets the dialog fill the shared gblReport globals, turns the row's value words
 * into a list and hands file and list to the viewer. The globals are the link between dialog and
 * values, so they must be set before the list is built. The section report skips table and dialog
 * and shares the last two steps.
 */
#include "app/ManagementReports.h"
#include "app/ReportDialogs.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportRoutines.h"
#include "shared/Globals.h"

#include <QDate>

namespace cardio::app {

namespace {

// Dates opens frmDateEntry and ExamAndDates opens frmReport. None asks nothing, so the date
// globals stay untouched and there is no cancel test.
enum class Dialog { Dates, ExamAndDates, None };
// Picked hands over the date text just as the global holds it; Formatted sends it through
// formattedDate first.
enum class Form { Picked, Formatted };

// Holds all that differs between the menu reports, so another report of the same kind is a new row
// in kReports and needs no new code.
struct ReportCommand {
    const char* entry;
    const char* right;      // empty: no rights test
    Dialog dialog;
    // Applies to start and end alone; today is written as MM/dd/yyyy whatever stands here.
    Form dates;
    const char* file;
    // The words are split at spaces and their order is the order of the values, so moving a word
    // hands its value to another place in the template.
    const char* values;     // start end name address revenue user exam today section:X
    const char* caption;
    bool groupTree;
};

// Entries are compared as whole text with case, so a spelling such as mnureportVenous must equal
// what the caller passes. The six rows on Report_MonthlyCensusComplete.RPT differ just in entry
// and section letter.
const ReportCommand kReports[] = {
    {"cmdDailyReport", "", Dialog::Dates, Form::Picked, "Cardio_ReportDailyReport.RPT", "start end", "Daily Report", false},
    {"cmbEcgRep", "", Dialog::Dates, Form::Picked, "ECGMonthlyReport.RPT", "start end user", "Doctors Readers fee Report", false},
    {"mnuCommission", "", Dialog::Dates, Form::Formatted, "Report_Commission.RPT", "name address start end", "Commission Report", true},
    {"mnuTransReport", "14", Dialog::Dates, Form::Formatted, "AuditReport.RPT", "name address start end", "Audit Report", false},
    {"mnuMonthlyIncomeByExam", "", Dialog::Dates, Form::Formatted, "Report_MonthlyIncomeReport.RPT", "name address start end revenue",
     "Monthly Income Report", false},
    {"mnuMonthlyIncomeByDoctor", "", Dialog::Dates, Form::Formatted, "Report_MonthlyIncomeReport_ByDoctor.RPT",
     "name address start end revenue", "Monthly Income Report By Doctor", true},
    {"mnuInPatientRep", "", Dialog::Dates, Form::Picked, "Transaction.RPT", "start end name address", "In Patient Report", false},
    {"mnuSummaryTransaction", "", Dialog::Dates, Form::Formatted, "Report_TransactionSummary.RPT", "name address start end revenue",
     "Daily Transaction Report", false},
    {"mnuStatisticalReport", "", Dialog::ExamAndDates, Form::Picked, "Report_DailyCensusCardio.RPT",
     "name address start end revenue exam", "Statistical Report", false},
    {"mnuDailyTrans", "", Dialog::Dates, Form::Formatted, "Report_DailyTransaction.RPT", "name address start end revenue",
     "Daily Transaction Report", false},
    {"mnuExecutive", "", Dialog::ExamAndDates, Form::Picked, "ReportMonthlyIncomeExecutive.RPT", "name address start end exam",
     "Monthly Report Executive Package", false},
    {"mnuPrepaid", "", Dialog::Dates, Form::Formatted, "AuditReportPrepaid.RPT", "name address start end", "Audit Report Prepaid", false},
    {"Prepaid", "", Dialog::Dates, Form::Formatted, "Report_MonthlyByResult_Prepaid.RPT", "name address start end revenue",
     "Monthly Report By Result PREPAID", true},
    {"mnuNonPrepaid", "", Dialog::Dates, Form::Formatted, "Report_MonthlyByResult.RPT", "name address start end revenue",
     "Monthly Report By Result", true},
    {"mnuReferringDoctorReport", "", Dialog::Dates, Form::Picked, "ReferringDoctorReport.RPT", "start end name address user",
     "Referring Doctor Report", false},
    {"mnuIncomeAudit", "", Dialog::Dates, Form::Formatted, "IncomeAuditReport.RPT", "name address start end revenue",
     "Income Audit Report", false},
    {"mnuInPatientIncome", "", Dialog::Dates, Form::Formatted, "IncomeReport_Newer.RPT", "start end revenue name address",
     "In Patient Income Report", false},
    {"mnuOutPatientIncome", "", Dialog::Dates, Form::Formatted, "IncomeReport_OPDNewer.RPT", "start end revenue name address",
     "Out Patient Income Report", false},
    {"mnuReportCensus", "", Dialog::Dates, Form::Picked, "Report_MonthlyCensus.RPT", "start end name address user",
     "Monthly Census Report", false},
    {"mnuReportEcho", "", Dialog::Dates, Form::Picked, "Report_MonthlyCensusComplete.RPT", "start end section:A name address user",
     "Monthly Census Report", false},
    {"mnuReportTET", "", Dialog::Dates, Form::Picked, "Report_MonthlyCensusComplete.RPT", "start end section:T name address user",
     "Monthly Census Report", false},
    {"mnuReportCarotid", "", Dialog::Dates, Form::Picked, "Report_MonthlyCensusComplete.RPT", "start end section:F name address user",
     "Monthly Census Report", false},
    {"mnuReportArterial", "", Dialog::Dates, Form::Picked, "Report_MonthlyCensusComplete.RPT", "start end section:E name address user",
     "Monthly Census Report", false},
    {"mnureportVenous", "", Dialog::Dates, Form::Picked, "Report_MonthlyCensusComplete.RPT", "start end section:L name address user",
     "Monthly Census Report", false},
    {"mnuReportOthers", "", Dialog::Dates, Form::Picked, "Report_MonthlyCensusComplete.RPT", "start end section:O name address user",
     "Monthly Census Report", false},
    {"mnuCensusReport", "", Dialog::Dates, Form::Formatted, "CardioStatisticalReport.RPT", "name address start end", "Census Report", false},
    {"mnuIncomeReport", "14", Dialog::Dates, Form::Formatted, "Cardio_IncomeReport.RPT", "name address start end", "Income Report", false},
    {"mnuCensusExam", "14", Dialog::Dates, Form::Formatted, "Cardio_ProcedureCount.RPT", "name address start end", "Census Report", false},
    {"mnuDoctorsReportPaid", "", Dialog::Dates, Form::Picked, "DoctorsCommisionReport.RPT", "start end revenue name address user",
     "Doctors Commision Report", false},
    {"mnuDoctorsReportPayDate", "", Dialog::Dates, Form::Picked, "DoctorsCommisionPaid.RPT", "start end revenue name address user",
     "Doctors Commision Report", false},
    {"mnuCanceledRequests", "", Dialog::Dates, Form::Picked, "CanceledRequests.RPT", "name address start end", "Canceled Nurse Requests",
     false},
    {"mnuAdultRavendi", "", Dialog::Dates, Form::Formatted, "ECG_ADULT_RAVENDI.RPT", "start end", "ECG Adult Ravendi Report", false},
    {"mnuPediaRavendi", "", Dialog::Dates, Form::Formatted, "ECG_PEDIA_RAVENDI.RPT", "start end", "ECG Pedia Ravendi Report", false},
    {"mnuPedia", "", Dialog::Dates, Form::Formatted, "ECG_PEDIA.RPT", "start end", "ECG Pedia Report", false},
    {"mnuCensusStation", "", Dialog::None, Form::Formatted, "CensusByStation_NRX.RPT", "today", "Census by Station", false},
    {"mnuAllCensus", "", Dialog::None, Form::Formatted, "GrandCensus_NRX.RPT", "today", "All Patient Census", false},
    {"cmdCardiologyReader", "", Dialog::Dates, Form::Picked, "CardilogyReader.RPT", "start end user", "Cardiology Report", false},
    {"mnuReadersFee", "", Dialog::Dates, Form::Picked, "ProceduresReaderFee.RPT", "start end user", "Doctors Readers fee Report", false},
};

// Returns a pointer into the static table, valid for the whole run, or null for an unknown entry.
// The first match wins, so a second row with the same entry would not be reached.
const ReportCommand* find(const QString& entry)
{
    for (const ReportCommand& report : kReports) {
        if (entry == QLatin1String(report.entry))
            return &report;
    }
    return nullptr;
}

// Walks the words from left to right and adds one value for each. With Picked, "start end
// section:A name address user" gives six values: the two dates as picked, "A", the company name,
// its address and the employee name. A word that matches no branch adds nothing, so the values
// after it move up one place.
QVariantList valuesOf(const char* spec, Form dates, const QString& section)
{
    auto date = [dates](const QString& picked) { return dates == Form::Picked ? picked : formattedDate(picked); };
    QVariantList values;
    // Skipping empty parts lets doubled spaces pass without effect. With no current user the word
    // user still adds an empty string, which keeps later values in their places.
    for (const QString& token : QString::fromLatin1(spec).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token == QLatin1String("start"))
            values << date(gblReportStartDate);
        else if (token == QLatin1String("end"))
            values << date(gblReportEndDate);
        else if (token == QLatin1String("name"))
            values << gblCompanyName;
        else if (token == QLatin1String("address"))
            values << gblCompanyAddress;
        else if (token == QLatin1String("revenue"))
            values << gblRevenueID;
        else if (token == QLatin1String("user"))
            values << (gblCurrentUser ? gblCurrentUser->EmployeeName() : QString());
        else if (token == QLatin1String("exam"))
            values << gblReportExamCode;
        else if (token == QLatin1String("today"))
            values << QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
        else if (token == QLatin1String("section"))
            values << section;
        else if (token.startsWith(QLatin1String("section:")))
            values << token.mid(8);
    }
    return values;
}

// ShowReport is given no file name, so it relies on the report that OpenReport opened just before;
// the two calls must stay together and in this order.
void show(const char* file, const QVariantList& values, const char* caption, bool groupTree)
{
    modRedurIzadi::OpenReport(gblReportsPath + QLatin1Char('/') + QString::fromLatin1(file), values);
    modRedurIzadi::ShowReport(groupTree, QString::fromLatin1(caption), false);
}

} // namespace

QStringList managementReportEntries()
{
    QStringList entries;
    for (const ReportCommand& report : kReports)
        entries << QString::fromLatin1(report.entry);
    return entries;
}

// Opens no dialog and changes no global: it reads them as they stand at the call. An unknown entry
// gives an empty list.
QVariantList managementReportValues(const QString& entry)
{
    const ReportCommand* report = find(entry);
    return report ? valuesOf(report->values, report->dates, QString()) : QVariantList();
}

// Ends without a report when the entry is unknown, the right is refused or the dialog is
// cancelled.
void runManagementReport(const QString& entry, const std::function<bool(const QString&)>& hasRight)
{
    const ReportCommand* report = find(entry);
    if (!report)
        return;
    // Covers the right test, the dialog and the viewer, so a std::exception from one of them ends
    // in a message box and does not reach the menu handler.
    try {
        // An empty right begins with the terminating null, so the test stops there; "14" leads on
        // to hasRight("14").
        if (*report->right && !hasRight(QString::fromLatin1(report->right)))
            return;
        if (report->dialog != Dialog::None) {
            // The mark goes in before the dialog opens. If the dialog closes without writing a
            // start date, the mark is still there and the run ends below.
            gblReportStartDate = QStringLiteral("CANCEL");
            if (report->dialog == Dialog::Dates)
                frmDateEntry::instance().exec();
            else
                frmReport::instance().exec();
            if (gblReportStartDate == QLatin1String("CANCEL"))
                return;
        }
        // No row uses the bare word section, so the section argument stays empty here; the letters
        // come from section:X in the row.
        show(report->file, valuesOf(report->values, report->dates, QString()), report->caption, report->groupTree);
    } catch (const std::exception& e) {
        ui::Prompts::show(QString::fromUtf8(e.what()), QString(), ui::Icon::Critical);
    }
}

// Expects both date globals to be set already and passes them unformatted, then the section,
// company name and address. It has no try of its own, so an exception reaches the caller.
void printSectionReport(const QString& section)
{
    show("transaction_BySection.rpt", valuesOf("start end section name address", Form::Picked, section), "Monthly Report", true);
}

} // namespace cardio::app
