/*
 * Fits the combined echo form to its sites: it sets the size of the adult record, decides how a
 * loaded request is shown and replaces the print path. The outer page that is current decides
 * which record is staged and which report opens. A print stages the screen's values and the
 * request's additional information in one transaction, then opens the report; a save writes the
 * additional information with type 0 instead of 1.
 */
#include "results/echo2d/frmAdd2DEchoBroke.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportRoutines.h"
#include "results/echo2d/CombinedEcho.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace cardio;
using namespace cardio::results::echo2d;
using cardio::ui::Prompts;

namespace cardio::results {

// The pediatric page is outer tab 0 and the adult page tab 1, so the closing 0 makes the pediatric
// tab the one a new result cannot choose.
frmAdd2DEchoBroke::frmAdd2DEchoBroke(QWidget* parent)
    : frmAdd2DEcho(siteCombinedProfile(),
                   {QStringLiteral("- PEDIA - Echocardiographic Report "), QStringLiteral(" Echocardiographic Report "),
                    {"Screen 1", "Screen 2", "Screen 3"}, 0},
                   parent)
{
    cmdCoded = cmdList;
}

// Both the saved record and the staged report take their box count from here, so the two agree.
int frmAdd2DEchoBroke::adultBoxes() const { return gblClientName == QLatin1String("FEWZ") ? kSiteAdultBoxes + 1 : kSiteAdultBoxes; }

const RecordDeclaration& frmAdd2DEchoBroke::adultDeclaration() const { return siteAdultRecord(adultBoxes()); }

// A request with a pediatric row cannot choose the adult tab either; whatever was read, the
// adult page is shown.
void frmAdd2DEchoBroke::echoLoaded(const ResultRecord& shown, bool pediaRow, bool adultShown)
{
    if (pediaRow)
        lockTab(1);
    if (adultShown)
        txtDatePerformed->setDateTime(shown.dateValue(QStringLiteral("DatePerformed")));
    sstbMain->setCurrentIndex(1);
}

void frmAdd2DEchoBroke::Save_HeartAdditionalInfo(db::Connection& c, const QString& strRNum, const QString& intType)
{
    // The type arrives as text and becomes a number here: "1" gives 1, and text that is no number
    // gives 0, the same value as a save.
    c.callProcedure(QStringLiteral("Cardio..sp_Hrt_UpdateAdditionalInfo_EchoAdult"), {strRNum, QString(), intType.toInt()});
}

void frmAdd2DEchoBroke::saveBeside(db::Connection& c)
{
    frmAdd2DEcho::saveBeside(c);
    Save_HeartAdditionalInfo(c, txtRequestNum->text().trimmed(), QStringLiteral("0"));
}

void frmAdd2DEchoBroke::cmdPrintSave_Click()
{
    if (gblInquiryMode == QLatin1String("Y")
        && Prompts::ask(QStringLiteral("Do You want to View Result without saving?"), QStringLiteral("Message"), ui::Icon::Question,
                        ui::Buttons::YesNo, ui::Answer::No)
               == ui::Answer::Yes) {
        // Yes skips both the save and the staging in printShown. The return stands outside the
        // patient check, so a failed check does not fall through to PrintEchoReport.
        if (printsForShownPatient())
            openReport();
        return;
    }
    PrintEchoReport(true);
}

// The shown page's values staged for its report, the additional information, then the report.
void frmAdd2DEchoBroke::printShown()
{
    db::Connection& c = sharedConnection();
    ResultRecord staged(adultPage() ? siteAdultReport(adultBoxes()) : pediaReport());
    // The request number and result date are set after this call, so they replace anything it put
    // under those names.
    examValues(staged);
    staged.setValue(QStringLiteral("RequestNum"), adultPage() ? txtRequestNum->text() : txtRequestNum->text().trimmed());
    staged.setDateValue(QStringLiteral("ResultDate"), txtResultDate->dateTime());
    try {
        // The report rows and the additional information, both or neither.
        db::Transaction transaction(c);
        staged.save(c);
        Save_HeartAdditionalInfo(c, txtRequestNum->text().trimmed(), QStringLiteral("1"));
        transaction.commit();
    } catch (const db::DatabaseError& e) {
        // An error leaves the block before the commit, and the return below keeps the report from
        // opening on values that were not staged.
        modRedurIzadi::showReportFailure(QStringLiteral("The report could not be prepared."), e, QStringLiteral("Message"));
        return;
    }
    openReport();
}

void frmAdd2DEchoBroke::openReport()
{
    const QString name = printedName();
    const QString address = printedAddress();
    // The two value lists differ in length and order: the adult report takes eleven with the
    // patient's address third, the pediatric one nine with the company address first and the
    // patient's address sixth.
    if (adultPage()) {
        modRedurIzadi::OpenReport(gblReportsPath + QStringLiteral("\\Exam_2DEcho_Adult.rpt"),
                                  {PatRequestNum(), name, address, txtAge->text(), txtSex->text(), txtDoctor->text(), txtReader->text(),
                                   txtBdate->text(), txtRoom->text(), txtIdNum->text(), txtHospNum->text()});
        modRedurIzadi::ShowReport(false, QStringLiteral("Echocardiographic Report"), false);
        return;
    }
    modRedurIzadi::OpenReport(gblReportsPath + QStringLiteral("\\Exam_2DEcho_Pedia.rpt"),
                              {gblCompanyAddress, PatRequestNum(), name, txtAge->text(), txtSex->text(), address, txtDoctor->text(),
                               txtReader->text(), txtBdate->text()});
    modRedurIzadi::ShowReport(false, QStringLiteral("Section of Pediatric Cardiology"), false);
}

} // namespace cardio::results
