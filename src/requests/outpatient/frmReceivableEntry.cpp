/*
 * Takes late charges for one billed patient by overriding the steps of the frmRequest window where
 * this window differs. The opener sets the admission number, then loadPatient fills the patient
 * boxes and afterLoad the company and the senior mark. Each item found is priced through
 * portablePrice, and saveLines passes the finished request to the receivable save. The company
 * name found in loadPatient is kept in m_company, which afterLoad and slipValues read later. Both
 * save buttons stay off until lookup has run on an item code.
 */
#include "requests/outpatient/frmReceivableEntry.h"
#include "platform/ui/SessionWindow.h"
#include "requests/RequestData.h"

#include "controls/ctlGrid.h"
#include "login/frmTransaction_UserValidation.h"
#include "platform/database/Connection.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/Prompts.h"
#include "requests/ChargeRates.h"
#include "shared/Connections.h"
#include "shared/Globals.h"
#include "shared/modRedurIzadi.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace rq = cardio::requests;
using cardio::ui::Prompts;

namespace {

// Numbered from 1 because column 0 is the grid's narrow left margin. The width list in
// Initialize_TableInput goes by these positions, so a column added or moved here has to be moved
// there too.
enum Column { ColDept = 1, ColCode, ColDesc, ColType, ColQty, ColUnit, ColAmount, ColRevenue, ColDoctor, ColReaders, ColReaderFee };

// Stock items typed with their price: no lookup.
bool isStockLine(const QString& deptId)
{
    return deptId == QLatin1String("HM") || deptId == QLatin1String("HP") || deptId == QLatin1String("HN");
}

} // namespace

frmReceivableEntry& frmReceivableEntry::instance()
{
    // The form type of the last department line stays from one opening to the next.
    return cardio::ui::sessionWindow<frmReceivableEntry>(
        [] { return new frmReceivableEntry; }, [](frmRequest& fresh, const frmRequest& closed) { fresh.keepFormType(closed); });
}

frmReceivableEntry::frmReceivableEntry(QWidget* parent)
    : frmRequest(parent, QStringLiteral("frmReceivableEntry"), QStringLiteral("Receivable Entry"))
{
    cmdSavePrint->setText(QStringLiteral("Save and &Print"));
    cmdClose->setText(QStringLiteral("&Exit"));
    chkPortable = new QCheckBox(QStringLiteral("Portable"), this);
    chkPortable->setObjectName(QStringLiteral("chkPortable"));
    chkMarkupfee->parentWidget()->layout()->addWidget(chkPortable);
    fmSenior = new QLabel(QStringLiteral("Senior Citizen"), this);
    fmSenior->setObjectName(QStringLiteral("fmSenior"));
    chkMarkupfee->parentWidget()->layout()->addWidget(fmSenior);
    // A billed account has no admitting diagnosis, markups or remarks to take here.
    if (auto* form = qobject_cast<QFormLayout*>(txtDiagnosis->parentWidget()->layout()))
        if (QWidget* label = form->labelForField(txtDiagnosis))
            label->hide();
    // Hiding the box alone would leave its caption standing in the form, so the label is found
    // through the form layout and hidden as well.
    txtDiagnosis->hide();
    qelRemarks->hide();
}

void frmReceivableEntry::Initialize_TableInput()
{
    // The base sets up the grid first; the widths, editors and locks below then replace its
    // settings.
    frmRequest::Initialize_TableInput();
    // Twelve widths for columns 0 to 11. ColRevenue and the three doctor and reader columns get
    // zero width, and the headings of those last three are blanked as well.
    grdInput->SetColumnWidths({400, 1000, 800, 3000, 1500, 1000, 1500, 1500, 0, 0, 0, 0});
    for (int c = ColDoctor; c <= ColReaderFee; ++c)
        grdInput->SetCellText(0, c, QString());
    // The department choices are one text with a line break after each code, the window's own
    // revenue code first.
    QString revenues = gblRevenueID + QStringLiteral("\r\n");
    for (const auto& code : cardio::requests::data::activeRevenueCodes(cardio::userConnection(), {QStringLiteral("HS")}))
        revenues += code.id + QStringLiteral("\r\n");
    grdInput->SetColumnEditor(1, ColDept, 2, revenues);
    grdInput->SetColumnEditor(1, ColType, 2, QStringLiteral("STAT/BEDSIDE\r\nSTATION"));
    for (int c : {ColDesc, ColType, ColAmount, ColRevenue, ColUnit, ColDoctor, ColReaders, ColReaderFee})
        grdInput->LockColumn(c);
    chkStat->hide();
    chkHolidaySundayAfter5pm->hide();
    chkPortable->setChecked(false);
    // Nothing can be saved yet; lookup() enables both buttons.
    cmdSave->setEnabled(false);
    cmdSavePrint->setEnabled(false);
}

void frmReceivableEntry::loadPatient()
{
    // Cleared first, so that a patient who is not found, or has no master record, does not keep
    // the company of the one before.
    m_company.clear();
    cardio::db::RecordSet row =
        cardio::sharedConnection().callProcedure(QStringLiteral("LABORATORY..spGlobal_BilledPatients"), {m_patIdNum});
    // The procedure also serves the search window with freely typed text, so its rows are walked
    // until one has exactly this number. The loop needs no body.
    for (; !row.eof() && row.text(QStringLiteral("IDNum")) != m_patIdNum; row.moveNext()) {
    }
    // Without an exact match the patient boxes are left as they are.
    if (row.eof())
        return;
    const QString hospNum = row.text(QStringLiteral("HospNum"));
    txtIdNum->setText(m_patIdNum);
    txtHospNum->setText(hospNum);
    const QDateTime admitted = row.dateTime(QStringLiteral("AdmDate"));
    if (admitted.isValid())
        txtAdmDate->setText(admitted.toString(QStringLiteral("MM/dd/yyyy")));
    if (gblPatientMaster && gblPatientMaster->LoadPatient(hospNum)) {
        txtLname->setText(gblPatientMaster->LastName());
        txtFname->setText(gblPatientMaster->FirstName());
        txtMname->setText(gblPatientMaster->MiddleName());
        txtAge->setText(gblPatientMaster->Age());
        txtSex->setText(gblPatientMaster->Sex());
        txtBdate->setText(gblPatientMaster->BirthDate());
        m_company = modRedurIzadi::GetCompanyName(row.text(QStringLiteral("AccountNum")));
    }
    txtRoom->setText(row.text(QStringLiteral("RoomID")));
}

void frmReceivableEntry::afterLoad()
{
    // The requesting doctor is asked for; the admission's is not taken.
    txtDoctorID->clear();
    txtDoctor->clear();
    txtCompany->setText(m_company);
    // Needs the hospital number that loadPatient put in the box, so it cannot run earlier.
    fmSenior->setVisible(Is_SeniorCitizen(txtHospNum->text().trimmed()));
}

bool frmReceivableEntry::Is_SeniorCitizen(const QString& hospNum)
{
    return cardio::requests::data::isSeniorCitizen(cardio::userConnection(), hospNum);
}

void frmReceivableEntry::lookup()
{
    // The column is noted before the base look-up runs, so the test below still means the cell
    // where the look-up began, even if the cursor has moved. On a stock line the base look-up is
    // skipped but the buttons are still enabled.
    const bool code = grdInput->CurrentCol() == ColCode;
    if (!code || !isStockLine(grdInput->CellText(grdInput->CurrentRow(), ColDept)))
        frmRequest::lookup();
    if (code) {
        cmdSave->setEnabled(true);
        cmdSavePrint->setEnabled(true);
    }
}

void frmReceivableEntry::examNotFound()
{
    sayItemCodeDoesNotExist();
}

bool frmReceivableEntry::allowedToCharge()
{
    if (gblClientName != QLatin1String("TERSI"))
        return true;
    // The dialog holds the program until it closes; a blank gblValidatedUser afterwards refuses
    // the charge.
    frmTransaction_UserValidation::instance().exec();
    return !gblValidatedUser.trimmed().isEmpty();
}

QString frmReceivableEntry::portablePrice(double rate) const
{
    // With the box ticked a rate of 1200 is written as a price of 1700, otherwise as 1200. The box
    // is read at the moment the line is priced.
    return rq::formatPrice(chkPortable->isChecked() ? rate + 500 : rate);
}

void frmReceivableEntry::pricePickedExam(int row, const HSExamRow& exam)
{
    grdInput->SetCellText(row, ColUnit, portablePrice(exam.RateA));
}

void frmReceivableEntry::priceOtherRevenueLine(int row, const OtherRevenueRow& item)
{
    grdInput->SetCellText(row, ColUnit, portablePrice(item.RateA));
}

int frmReceivableEntry::columnAfterPriceEnter(int) const
{
    return ColAmount;
}

QHash<QString, double> frmReceivableEntry::typeSurcharges() const
{
    // A percentage: at 25, a price of 1000 becomes 1250.
    return {{QStringLiteral("STAT/BEDSIDE"), 25}};
}

rq::SavedCharge frmReceivableEntry::saveLines(rq::ChargeRequest& request)
{
    // An admission number is all digits; an out-patient registration is not.
    request.patientType = rq::isNumber(request.idNumText) ? QStringLiteral("I") : QStringLiteral("O");
    // These fields must be set before the save call below, which takes the request as it then
    // stands.
    request.userCode = request.operatorCode;
    request.readerFees = true;   // a reader picked on a line is saved with it
    return rq::saveReceivableCharge(cardio::userConnection(), request, m_formType);
}

rq::SlipWindowValues frmReceivableEntry::slipValues() const
{
    // The base values are kept except for the window kind and the company, which is the name
    // loadPatient found.
    rq::SlipWindowValues w = frmRequest::slipValues();
    w.window = rq::SlipWindow::Receivable;
    w.companyText = m_company;
    return w;
}
