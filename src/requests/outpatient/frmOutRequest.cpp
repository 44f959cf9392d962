/*
 * Adapts the general request entry window to out-patients and to walk-ins who have already paid.
 * Loading a patient fills the boxes and keeps the account, class and company, which pricing and
 * the printed slip read later, so a patient must be loaded before lines are priced. Exam prices
 * come from the out-patient pricing functions, while other revenue items and drugs take a rate
 * straight from their own row. For a cash receipt the lines and amounts come from what was paid.
 * Saving goes through the shared out-patient charge routine on the user's connection.
 */
#include "requests/outpatient/frmOutRequest.h"
#include "platform/ui/SessionWindow.h"

#include "controls/ctlGrid.h"
#include "platform/database/Connection.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clsDrug.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clscodesearch.h"
#include "requests/ChargeRates.h"
#include "requests/outpatient/OutpatientRates.h"
#include "shared/Connections.h"
#include "shared/Globals.h"
#include "shared/modRedurIzadi.h"

#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rq = cardio::requests;

namespace {

// Grid positions counted on from 1, so ColUnit is 6 and ColDoctor 9. Row 0 holds the headings and
// the request lines start at row 1.
enum Column { ColDept = 1, ColCode, ColDesc, ColType, ColQty, ColUnit, ColAmount, ColRevenue, ColDoctor };

// Builds a new object for each use; it holds nothing but a reference to the user's connection, so
// no answer is remembered between calls.
rq::OutpatientRates rates()
{
    return rq::OutpatientRates(cardio::userConnection());
}

QString receiptAmountText(double total)
{
    const QString grouped = rq::formatGross(total);
    // Drops the zero before the decimal point: 0.50 is shown as .50, while 10.50 stays because
    // only the beginning is tested.
    return grouped.startsWith(QLatin1String("0.")) ? grouped.mid(1) : grouped;
}

} // namespace

frmOutRequest& frmOutRequest::instance()
{
    // The form type of the last department line stays from one opening to the next.
    return cardio::ui::sessionWindow<frmOutRequest>(
        [] { return new frmOutRequest; }, [](frmRequest& fresh, const frmRequest& closed) { fresh.keepFormType(closed); });
}

frmOutRequest::frmOutRequest(QWidget* parent)
    : frmRequest(parent, QStringLiteral("frmOutRequest"), QStringLiteral("OutPatient Request Entry"))
{
    m_patientType = QStringLiteral("O");
    chkPortable = new QCheckBox(QStringLiteral("Portable"), this);
    chkPortable->setObjectName(QStringLiteral("chkPortable"));
    addBesideMarkupFee(chkPortable);
    // The out-patient window has no admitting diagnosis and no precautions button.
    if (auto* form = qobject_cast<QFormLayout*>(txtDiagnosis->parentWidget()->layout()))
        if (QWidget* label = form->labelForField(txtDiagnosis))
            label->hide();
    // The label had to be hidden separately, since a form layout keeps it as a widget of its own
    // and hiding the field alone would leave it on the screen.
    txtDiagnosis->hide();
}

void frmOutRequest::Initialize_TableInput()
{
    // The base class prepares the grid first; the editor and heading set below are applied on top
    // of that.
    frmRequest::Initialize_TableInput();
    // The choices for the type column, separated by line breaks. Lines from a cash receipt are
    // filled with STATION, one of the two.
    grdInput->SetColumnEditor(1, ColType, 2, QStringLiteral("STAT/BEDSIDE\r\nSTATION"));
    if (gblIsAllowReaderFeeEntry)
        grdInput->SetCellText(0, ColDoctor, QStringLiteral("DoctorsID"));
    // Cleared so that the portable addition of one request does not carry over to the next.
    chkPortable->setChecked(false);
    // A foundation patient is one of the out-patient registration, not of an admission.
    lblRavendi->setVisible(gblIsRavendi && isRavendiPatient(txtIdNum->text().trimmed()));
}

void frmOutRequest::loadPatient()
{
    // Emptied before loading because both loaders can return early. Otherwise the previous
    // patient's company would be printed on the new patient's slip through slipValues.
    m_company.clear();
    if (m_cashBasis)
        loadWalkIn();
    else
        loadOutpatient();
}

// Fills the boxes from the cash patient record. When there is no such record, the boxes are left
// as they are.
void frmOutRequest::loadWalkIn()
{
    cardio::db::RecordSet row =
        cardio::sharedConnection().callProcedure(QStringLiteral("Cardio..sp_searchcashpatient"), {m_patIdNum});
    if (row.isEmpty())
        return;
    txtIdNum->setText(m_patIdNum);
    txtHospNum->setText(row.text(QStringLiteral("HospNum")));
    // The admission date of a walk-in is set to today.
    txtAdmDate->setText(QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    txtLname->setText(row.text(QStringLiteral("LastName")));
    txtFname->setText(row.text(QStringLiteral("FirstName")));
    txtMname->setText(row.text(QStringLiteral("MiddleName")));
    txtAge->setText(row.text(QStringLiteral("Age")));
    txtSex->setText(row.text(QStringLiteral("Sex")));
    const QDateTime born = row.dateTime(QStringLiteral("BirthDate"));
    if (born.isValid())
        txtBdate->setText(born.toString(QStringLiteral("MM/dd/yyyy")));
    txtRoom->setText(row.text(QStringLiteral("RoomID")));
    // A walk-in is charged to no company account, so one left by an earlier out-patient is
    // removed.
    m_accountNum.clear();
    m_company.clear();
}

// Combines two sources: the registration gives the dates, doctor, account, class and room, and the
// patient master, looked up by the hospital number found there, gives the personal data.
void frmOutRequest::loadOutpatient()
{
    cardio::db::RecordSet row =
        cardio::sharedConnection().callProcedure(QStringLiteral("Cardio..sp_searchoutpatient"), {m_patIdNum});
    if (row.isEmpty())
        return;
    const QString hospNum = row.text(QStringLiteral("HospNum"));
    txtIdNum->setText(m_patIdNum);
    txtHospNum->setText(hospNum);
    const QDateTime admitted = row.dateTime(QStringLiteral("AdmDate"));
    if (admitted.isValid())
        txtAdmDate->setText(admitted.toString(QStringLiteral("MM/dd/yyyy")));
    m_doctorId = row.text(QStringLiteral("doctorid1"));
    // Has to be set before the company name is looked up from it further down.
    m_accountNum = row.text(QStringLiteral("AccountNum"));
    m_patientClass = row.text(QStringLiteral("Class"));
    txtDoctorID->setText(m_doctorId);
    txtDoctor->setText(row.text(QStringLiteral("Doctor")));
    // The pointer is tested before use. If the patient master is absent or does not know the
    // number, the names are not filled and the company stays empty, as loadPatient left it.
    if (gblPatientMaster && gblPatientMaster->LoadPatient(hospNum)) {
        txtLname->setText(gblPatientMaster->LastName());
        txtFname->setText(gblPatientMaster->FirstName());
        txtMname->setText(gblPatientMaster->MiddleName());
        txtAge->setText(gblPatientMaster->Age());
        txtSex->setText(gblPatientMaster->Sex());
        txtBdate->setText(gblPatientMaster->BirthDate());
        m_company = modRedurIzadi::GetCompanyName(m_accountNum);
        txtCompany->setText(m_company);
    }
    txtRoom->setText(row.text(QStringLiteral("RoomID")));
}

// Turns the exams paid on a receipt into request lines at the amounts paid, so no rate is looked
// up in this method.
void frmOutRequest::loadCashLines()
{
    // The list type is spelled out because labels and line edits have different pointer types,
    // which cannot be deduced to one.
    for (QWidget* shown : std::initializer_list<QWidget*>{lblOrNum, lblAmountCash, txtOrNo, txtAmount}) {
        shown->show();
        shown->setEnabled(true);
    }
    txtOrNo->setText(m_cashOrNum);
    cardio::db::RecordSet rows =
        cardio::sharedConnection().callProcedure(QStringLiteral("Cardio..sp_hrtgetcashexam"), {m_cashOrNum});
    double total = 0;
    const int n = rows.rowCount();
    if (n > 0) {
        grdInput->setColCount(12);
        // One row for the headings, n for the exams and one spare: three exams give five rows,
        // with the exams in rows 1 to 3 and row 4 left empty.
        grdInput->setRowCount(n + 2);
        grdInput->Rebuild();
        // What was paid for must not be edited afterwards. The doctor column is not among the
        // locked ones.
        for (int c : {ColDept, ColCode, ColDesc, ColType, ColQty, ColAmount, ColRevenue, ColUnit})
            grdInput->LockColumn(c);
        for (int i = 1; !rows.eof(); rows.moveNext(), ++i) {
            const QString revenue = rows.text(QStringLiteral("RevenueId"));
            const double amount = rows.value(QStringLiteral("Amount")).toDouble();
            // An exam without a department of its own falls to the current one.
            grdInput->SetCellText(i, ColDept, revenue.isEmpty() ? gblRevenueID : revenue);
            grdInput->SetCellText(i, ColCode, rows.text(QStringLiteral("itemid")));
            grdInput->SetCellText(i, ColDesc, rows.text(QStringLiteral("exam")));
            grdInput->SetCellText(i, ColType, QStringLiteral("STATION"));
            grdInput->SetCellText(i, ColQty, QString::number(rows.value(QStringLiteral("Quantity")).toDouble()));
            // The paid amount is the whole line's.
            grdInput->SetCellText(i, ColUnit, rq::formatPrice(amount));
            // Needed although the amount sits in the unit column: for two exams paid with 600 in
            // all, the line is 600 and not 1200. The receipt total below also adds 600.
            rq::setLineBasis(*grdInput, i, rq::LineBasis::WholeLine);
            grdInput->SetCellText(i, ColRevenue, gblRevenueID);
            total += amount;
        }
    }
    // Runs after the loop, when the rows already have their amount and basis.
    priceLines();
    // Summed from the amounts as read from the database, not from the formatted cells; without any
    // exams it is 0.
    txtAmount->setText(receiptAmountText(total));
    cmdSave->setEnabled(true);
    cmdSavePrint->setEnabled(true);
}

// Replaces the ward's price only when an out-patient rule gives one; otherwise the row keeps both
// its amount and its basis.
void frmOutRequest::priceNurseLine(int row, const HSExamRow& exam)
{
    rq::OutpatientRates outpatient = rates();
    // Portable is passed as false because the pricing of ward lines does not read it.
    const rq::ExamPrice price = rq::priceOutpatientNurseLine(outpatient, exam, {txtIdNum->text(), m_patientClass, false});
    if (!price.priced)
        return;
    // A unit rate is charged for each requested unit, as on the in-patient window; the ward's
    // own amount is already the whole line's.
    grdInput->SetCellText(row, ColUnit, price.unit);
    // Price and basis belong together. A rate of 150 for three units is charged as 450, whereas a
    // ward amount of 450 marked per unit would become 1350.
    rq::setLineBasis(*grdInput, row, price.wardAmount ? rq::LineBasis::WholeLine : rq::LineBasis::PerUnit);
}

void frmOutRequest::pricePickedExam(int row, const HSExamRow& exam)
{
    // A named object is needed because the pricing function takes it by non-const reference.
    rq::OutpatientRates outpatient = rates();
    const rq::ExamPrice price =
        rq::priceOutpatientExam(outpatient, exam, {txtIdNum->text(), m_patientClass, chkPortable->isChecked()});
    // Written even when no price was found. The text is then empty, so a price left in the row by
    // an earlier pick does not stay.
    grdInput->SetCellText(row, ColUnit, price.unit);
}

// False for a receipt number that begins with OR, in capitals; an empty box or any other text
// gives true.
bool frmOutRequest::warnsEarlierCharge() const
{
    return !txtOrNo->text().startsWith(QLatin1String("OR"));
}

void frmOutRequest::priceOtherRevenueLine(int row, const OtherRevenueRow& item)
{
    // The site switch is tested first, so sites without foundation patients make no query for it.
    const bool foundation = gblIsRavendi && isRavendiPatient(txtIdNum->text().trimmed());
    grdInput->SetCellText(row, ColUnit, rq::formatPrice(foundation ? item.RateF : item.RateA));
}

int frmOutRequest::columnAfterPriceEnter(int) const
{
    return ColAmount;
}

double frmOutRequest::sellingPrice(const DrugInventRow& item) const
{
    // Taken directly from the stock item; class, HMO and holiday play no part here.
    return item.SellingPriceout;
}

// Changes the caller's request before saving, so the caller also sees the operator as its user
// afterwards.
rq::SavedCharge frmOutRequest::saveLines(rq::ChargeRequest& request)
{
    // Every row records the logged-in user; a validating supervisor is named in the remark.
    request.userCode = request.operatorCode;
    return rq::saveOutpatientCharge(cardio::userConnection(), request, m_formType);
}

// Keeps what the base class collected and replaces only the window kind and the company. Both
// company fields get the same text, which is empty for a walk-in.
rq::SlipWindowValues frmOutRequest::slipValues() const
{
    rq::SlipWindowValues w = frmRequest::slipValues();
    w.window = rq::SlipWindow::Outpatient;
    w.companyText = m_company;
    w.accountCompany = m_company;
    return w;
}

bool frmOutRequest::Check_IfHMO(const QString& registrationNum)
{
    // Asks the same question as OutpatientRates::Check_IfHMO, so the window and the pricing
    // functions agree on who is an HMO patient.
    return rq::ChargeRates(cardio::userConnection()).Check_IfOutpatientHMO(registrationNum);
}

bool frmOutRequest::isRavendiPatient(const QString& registrationNum) const
{
    return rates().isRavendiPatient(registrationNum);
}

bool frmOutRequest::isERPatient(const QString& registrationNum) const
{
    return rates().isERPatient(registrationNum);
}

double frmOutRequest::GetERRate(const QString& examCode, bool hmo) const
{
    // Gives 0 when the exam has no row in the exam master.
    return rates().GetERRate(examCode, hmo);
}

bool frmOutRequest::Check_IfInterNationalRate(const QString& registrationNum) const
{
    return rates().Check_IfInterNationalRate(registrationNum);
}

double frmOutRequest::GetInterNationalRate(const QString& examCode, const QString& roomClass) const
{
    return rates().GetInterNationalRate(examCode, roomClass);
}

namespace cardio::requests {

void plugInOutpatientWindows()
{
    patients::RequestEntryWindows& windows = patients::requestEntryWindows();
    // Registers a function that fetches the window on request, so plugging in does not itself call
    // instance().
    windows.outPatientRequest = []() -> patients::OutPatientRequestWindow& { return frmOutRequest::instance(); };
}

} // namespace cardio::requests
