/*
 * Joins a venous and an arterial findings record in one result window. The profile makes the
 * venous record the main one and the arterial record its companion, gives each a findings page,
 * and takes the pages' values as its own bindings beside the case number. Closing goes through a
 * question when there are unsaved changes, and printing shows a report for each half.
 */
#include "results/legs/frmVenousArterial.h"
#include "platform/ui/Prompts.h"
#include "results/legs/FindingsPage.h"
#include "results/legs/LegsReports.h"
#include "shared/Globals.h"

#include <QLineEdit>

using namespace cardio::results::legs;

namespace cardio::results {

namespace {

// CaseNum is bound on the header page itself, apart from the values that come from the two
// findings pages.
const Binding kCaseNum =
    Binding::box(QStringLiteral("txtCaseNum"), QStringLiteral("Case No."), QStringLiteral("CaseNum"), Codec::AsTyped, {.page = header::Page});

const LegsReport kReports[] = {{"VenousLower_DQW.rpt", "Venous Lower"}, {"ArterialLower_DQW.rpt", "Arterial Lower"}};

} // namespace

const ResultFormProfile& frmVenousArterial::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("Venous/Arterial Lower");
        p.exam = findingsRecord(venousFindings());
        p.companions = {findingsRecord(arterialFindings())};
        p.pages = {findingsPage(QStringLiteral("cmdVenous"), QStringLiteral("&Venous Lower"), venousFindings()),
                   findingsPage(QStringLiteral("cmdArterial"), QStringLiteral("&Arterial Lower"), arterialFindings())};
        // The values are copied out of p.pages, so the pages have to be set before this loop; a
        // page added later would bring no bindings.
        for (const PageDeclaration& page : p.pages)
            p.bindings << page.values;
        p.bindings << kCaseNum;
        p.headerCaptions.insert(header::Doctor, QStringLiteral("Attending Doctor"));
        p.hiddenHeaderRows = QStringList{QStringLiteral("HouseStreet"), QStringLiteral("Barangay"), header::Address};
        // The result log carries no technologist, and no verifier: a save is never a verification.
        p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier,
                     LogArgument::Empty, LogArgument::Empty, LogArgument::Empty};
        p.successText = QStringLiteral("Data has been successfully saved.");
        p.readerPicked = NameFormat::LastCommaFirst;
        p.doctorSearchByName = true;
        p.readerSearchByName = true;
        p.loadedName = NameFormat::LastCommaBlankFirst;
        p.reportParameters = ReportParameters::RequestAndHospital;
        p.commandRow.printName = QStringLiteral("cmdSavePrint");
        // The form sees no key before its boxes: Enter looks the doctors up from their boxes and
        // walks the grids' entry boxes, and every other box keeps the focus.
        p.enter = ui::EnterRule::StaysPut;
        p.commandRow.cancelName = QStringLiteral("cmdExit");
        return p;
    }();
    return profile;
}

// With unsaved changes, Yes hands over to cmdSave_Click and returns without closing here. Any
// other answer, or nothing to save, goes on to closeUnsaved.
void frmVenousArterial::reject()
{
    if (hasUnsavedChanges()
        && ui::Prompts::ask(QStringLiteral("Save Changes?"), QStringLiteral("Warning"), ui::Icon::None, ui::Buttons::YesNo, ui::Answer::Yes)
               == ui::Answer::Yes) {
        cmdSave_Click();
        return;
    }
    closeUnsaved();
}

void frmVenousArterial::printResult()
{
    // Both reports are shown each time, venous first, with the same three parameters: request
    // number, company name and company address.
    for (const LegsReport& report : kReports)
        showReport(report, {PatRequestNum(), gblCompanyName, gblCompanyAddress}, checkListsToPrint());
}

} // namespace cardio::results
