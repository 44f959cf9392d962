/*
 * Runs one form that holds two reports, a pediatric one on tab 0 and an adult one on tab 1, each
 * with its own exam record, print record and template. The current tab decides between them:
 * adultPage() steers the exam declaration, the extra heart-rate save and the printout. loaded()
 * locks one tab, then LoadEchoResult() searches the rows, picks one and fills the boxes from it.
 * Printing first writes the screen's values to the print record and then opens the template.
 */
#include "results/echo2d/frmAdd2DEcho.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportRoutines.h"
#include "results/echo2d/CombinedEcho.h"
#include "results/echo2d/Echo2dLayout.h"
#include "results/framework/ResultData.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace cardio;
using namespace cardio::results::echo2d;
using cardio::ui::Prompts;

namespace cardio::results {

namespace {

const QString kMessage = QStringLiteral("Message");
const QString kHeartRate = QStringLiteral("HR");

// Text that does not fit the pattern, an empty box included, gives an invalid date.
QDate shownDate(const QLineEdit* box) { return QDate::fromString(box->text().trimmed(), QStringLiteral("MM/dd/yyyy")); }

} // namespace

frmAdd2DEcho::frmAdd2DEcho(QWidget* parent)
    : frmAdd2DEcho(combinedProfile(),
                   {QStringLiteral("- PEDIA - Echocardiographic Report "), QStringLiteral("- ADULT - Echocardiographic Report "),
                    {"Screen 1", "Spectral and Color Flow Doppler", "Interpretation"}, 1},
                   parent)
{
}

frmAdd2DEcho::frmAdd2DEcho(const ResultFormProfile& profile, const Pages& pages, QWidget* parent)
    : SiteEchoForm(profile, parent), m_lockedAtOpening(pages.lockedAtOpening)
{
    buildPages(pages);
}

// The pages built from the declaration go into the two page controls of the outer one, the
// form's own page control; the adult tables' lines stand close together.
void frmAdd2DEcho::buildPages(const Pages& pages)
{
    sstbMain = tabResult;
    sstbMain->setObjectName(QStringLiteral("sstbMain"));
    sstbPedia = gatherPages(QStringLiteral("sstbPedia"), {"Anatomic Data", "Physiological Data"});
    sstbResults = gatherPages(QStringLiteral("sstbResults"), pages.adultPages);
    // The order of these two calls fixes the indexes, 0 for pediatric and 1 for adult, that
    // adultPage() and LoadEchoResult() count on.
    sstbMain->addTab(sstbPedia, pages.pediaTab);
    sstbMain->addTab(sstbResults, pages.adultTab);
    closeLines(sstbResults);
}

// A tab that cannot be chosen; its page, when current, stays editable.
void frmAdd2DEcho::lockTab(int index)
{
    // Disabling a tab in QTabWidget disables its page as well, so the page is enabled again
    // afterwards; in the opposite order its boxes would stay locked.
    sstbMain->setTabEnabled(index, false);
    sstbMain->widget(index)->setEnabled(true);
}

bool frmAdd2DEcho::adultPage() const { return sstbMain->currentIndex() != 0; }

// Answers for the tab shown at the moment of the call, so switching tabs switches the exam table.
const RecordDeclaration& frmAdd2DEcho::examDeclaration() const { return adultPage() ? adultDeclaration() : pediaRecord(); }

const RecordDeclaration& frmAdd2DEcho::adultDeclaration() const { return adultRecord(); }

void frmAdd2DEcho::loaded()
{
    SiteEchoForm::loaded();
    db::Connection& c = sharedConnection();
    // A profile without this choice skips the block. The index is reset after filling so that no
    // stored name counts as chosen.
    if (auto* technician = control<QComboBox>(technicianChoice())) {
        ui::addStoredItems(technician, technicianNames(c));
        technician->setCurrentIndex(-1);
    }
    lockTab(m_lockedAtOpening);
    sstbMain->setCurrentIndex(0);
    captionWithExamName();
    if (ShowRecord()) {
        showSavingUser();
        LoadEchoResult();
    }
    const QDate birth = shownDate(txtBdate), requested = shownDate(txtTransDate);
    // Runs after the record is loaded, so the age worked out from the birth and request dates
    // replaces the one shown; if none can be worked out, the shown text stays.
    const QString age = ageAtExam(birth, requested);
    if (!age.isEmpty())
        txtAge->setText(age);
}

// The pediatric row when its echotype is "Pedia", else the adult row; a request with only an
// adult row opens on the adult page with both tabs disabled. What neither row gives stays empty.
void frmAdd2DEcho::LoadEchoResult()
{
    db::Connection& c = sharedConnection();
    ResultRecord pedia(pediaRecord()), adult(adultDeclaration());
    const bool hasPedia = pedia.search(c, PatRequestNum());
    bool hasAdult = false;
    if (hasPedia) {
        m_echoType = pedia.value(QStringLiteral("echotype"));
    } else if ((hasAdult = adult.search(c, PatRequestNum()))) {
        m_echoType = QStringLiteral("Adult");
        lockTab(0);
        sstbMain->setCurrentIndex(1);
    }
    // The row's echotype decides, not its mere existence: a pediatric row marked otherwise leads
    // to a search for the adult row, which is shown if found.
    const bool showPedia = hasPedia && m_echoType == QLatin1String("Pedia");
    if (hasPedia && !showPedia)
        hasAdult = adult.search(c, PatRequestNum());
    // With neither row to show, an empty pediatric record is loaded, and the check below leaves
    // the result date untouched.
    const ResultRecord shown = showPedia ? pedia : hasAdult ? adult : ResultRecord(pediaRecord());
    PageValues none;
    loadValues(profile().bindings, this, none, shown);
    if (showPedia || hasAdult)
        txtResultDate->setDateTime(shown.dateValue(QStringLiteral("ResultDate")));
    echoLoaded(shown, hasPedia, !showPedia && hasAdult);
}

void frmAdd2DEcho::saveBeside(db::Connection& c)
{
    if (!adultPage())
        return;
    // The heart rate is saved as a small record of its own, the key and HR, in the adult table.
    // The profile must provide the box txtHR(0).
    ResultRecord heartRate(keptBeside(adultDeclaration().table, {kHeartRate}));
    heartRate.setValue(heartRate.declaration().key, txtRequestNum->text().trimmed());
    heartRate.setValue(kHeartRate, findChild<QLineEdit*>(QStringLiteral("txtHR(0)"))->text());
    heartRate.save(c);
}

void frmAdd2DEcho::printShown()
{
    const bool adult = adultPage();
    // The screen's values of the page, staged for its template.
    ResultRecord staged(adult ? adultReport() : pediaReport());
    // Taken from the screen, not from the saved exam, so the printout shows what the boxes hold at
    // this moment.
    storeValues(profile().bindings, this, pageValues(), staged);
    staged.setValue(QStringLiteral("RequestNum"), txtRequestNum->text());
    staged.setDateValue(QStringLiteral("ResultDate"), txtResultDate->dateTime());
    try {
        staged.save(sharedConnection());
    } catch (const db::DatabaseError& e) {
        modRedurIzadi::showReportFailure(QStringLiteral("The report could not be prepared."), e, kMessage);
        // Without the staged row the template would lack the current values, so no report is
        // opened.
        return;
    }
    const QString name = printedName();
    const QString address = printedAddress();
    const QString technician = control<QComboBox>(technicianChoice())->currentText();
    const QString doctor = txtDoctor->text();
    // The values go by place, and the two lists differ: the address is fourth of 13 for adults but
    // sixth of 12 for children. The doctor appears twice in both.
    const QVariantList values =
        adult ? QVariantList{gblCompanyAddress, PatRequestNum(), name, address, txtAge->text(), txtSex->text(), doctor, technician,
                             txtReader->text(), txtCardioFellow->text(), txtBdate->text(), txtRoom->text(), doctor}
              : QVariantList{gblCompanyAddress, PatRequestNum(), name, txtAge->text(), txtSex->text(), address, doctor, txtReader->text(),
                             technician, txtBdate->text(), txtRoom->text(), doctor};
    modRedurIzadi::OpenReport(gblReportsPath + (adult ? QStringLiteral("\\Exam_2DEcho_Adult.rpt") : QStringLiteral("\\Exam_2DEcho_Pedia.rpt")),
                              values);
    modRedurIzadi::ShowReport(false, adult ? QStringLiteral("Echocardiographic Report") : QStringLiteral("Section of Pediatric Cardiology"),
                              false);
}

} // namespace cardio::results
