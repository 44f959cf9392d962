/*
 * Shows one requested exam or reader's fee with its patient and revokes it when the user asks.
 * Form_Load reads the patient and the charge into the boxes and into members; the revoke later
 * writes from both, so loading has to come first. One transaction on the shared connection takes
 * the request's turn, checks that the charge is still as read, marks the request cancelled and,
 * where one is due, posts a bill line with the amount negated. Messages about a refusal wait until
 * that transaction is over.
 */
#include "requests/maintenance/frmCancel.h"
#include "requests/RequestData.h"

#include "platform/database/Connection.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clsPatientSearch.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "records/RequestStatus.h"
#include "requests/ChargeHeld.h"
#include "requests/ChargeSave.h"
#include "shared/Connections.h"
#include "shared/Globals.h"
#include "shared/SaveTold.h"
#include "records/PatientHeader.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using cardio::ui::connectGuarded;
using cardio::records::RequestStatus;
using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::newField;
using cardio::ui::fieldFrame;


namespace {

// This window's saves, among the program's windows that save.
const cardio::db::SavingWindow kSaves("the revoke of a request");

} // namespace

frmCancel::frmCancel(QWidget* parent) : QDialog(parent), m_saveOnce(kSaves)
{
    setObjectName(QStringLiteral("frmCancel"));
    setWindowTitle(QStringLiteral("Request Cancellation"));
    txtLname = newField(this, "txtLname");
    txtFname = newField(this, "txtFname");
    txtMname = newField(this, "txtMname");
    txtHospNum = newField(this, "txtHospNum");
    txtIdNum = newField(this, "txtIdNum");
    txtAdmDate = newField(this, "txtAdmDate");
    txtRoom = newField(this, "txtRoom");
    txtRequestNum = newField(this, "txtRequestNum");
    txtTransDate = newField(this, "txtTransDate");
    txtCslip = newField(this, "txtCslip");
    txtDesc = newField(this, "txtDesc");
    txtPrice = newField(this, "txtPrice");
    txtQuantity = newField(this, "txtQuantity");
    txtRevenueID = newField(this, "txtRevenueID");
    txtRevenueID->hide();
    cmdRevoke = cardio::ui::newButton(QStringLiteral("cmdRevoke"), QStringLiteral("&Revoke"));
    cmCancel = cardio::ui::newButton(QStringLiteral("cmCancel"), QStringLiteral("&Cancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdRevoke);
    buttons->addWidget(cmCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fieldFrame(this, QStringLiteral("Patient's Name"),
                            {{"Family Name ", txtLname}, {"Given Name  ", txtFname}, {"Middle Name ", txtMname}}));
    layout->addWidget(fieldFrame(this, QStringLiteral("Hospital Information"),
                            {{"Hospital No.", txtHospNum}, {"Admission No.", txtIdNum}, {"Admission Date", txtAdmDate},
                             {"Room No.", txtRoom}, {"Transaction No.", txtRequestNum}, {"Transaction Date", txtTransDate}}));
    layout->addWidget(fieldFrame(this, QStringLiteral("Requested Exam"),
                            {{"Charge Slip No.", txtCslip}, {"Exam Name", txtDesc}, {"Price", txtPrice}, {"Quantity", txtQuantity}}));
    layout->addWidget(txtRevenueID);
    layout->addLayout(buttons);
    connectGuarded(cmdRevoke, &QPushButton::clicked, this, [this] { cmdRevoke_Click(); });
    connectGuarded(cmCancel, &QPushButton::clicked, this, [this] { cmCancel_Click(); });
}

// The setters must have run before this, as both loads query by the numbers they store. The loads
// don't depend on each other: a patient who is not found still leaves the request line to be read.
void frmCancel::Form_Load()
{
    move(0, 0);
    loadPatient();
    loadRequestLine();
}

void frmCancel::loadPatient()
{
    const cardio::records::PatientHeader header = cardio::records::readPatientHeader(m_hospNum, m_idNum);
    // The boxes are filled only from a header that was found. txtIdNum and txtRoom are more than
    // display, since revoke() reads them to pick the patient type and the account.
    if (!header.found())
        return;
    txtHospNum->setText(m_hospNum);
    txtLname->setText(header.lastName);
    txtFname->setText(header.firstName);
    txtMname->setText(header.middleName);
    txtIdNum->setText(m_idNum);
    txtAdmDate->setText(header.admissionDate);
    txtRoom->setText(header.room);
}

// Looks the charge up by reference number and item and keeps in members what the revoke needs
// later. When no row comes back, boxes and members stay as they were.
void frmCancel::loadRequestLine()
{
    cardio::db::RecordSet line =
        cardio::sharedConnection().callProcedure(QStringLiteral("Cardio..sp_HrtGetCancelRequest_New"), {m_refNum, m_itemId});
    if (line.isEmpty())
        return;
    txtRequestNum->setText(m_requestNum);
    txtTransDate->setText(line.dateTime(QStringLiteral("TransDate")).toString(QStringLiteral("MM/dd/yyyy")));
    txtCslip->setText(line.text(QStringLiteral("Refnum")));
    m_item = line.text(QStringLiteral("itemid"));
    const bool readerFee = line.value(QStringLiteral("readerfee")).toInt() != 0;
    // Reads the doctor record that a search has just filled in gblCodeSearch, so it may be called
    // only after SearchListing with listing 1 has answered true.
    auto doctorName = [] {
        const DoctorRow& doctor = gblCodeSearch->DoctorRecord();
        return doctor.LastName + QStringLiteral(", ") + doctor.FirstName;
    };
    // A reader's fee is looked up as a doctor only. Any other item is tried as an exam in listing
    // 17 first and as a doctor after that; with no match the name box keeps its text.
    if (gblCodeSearch) {
        if (readerFee) {
            if (gblCodeSearch->SearchListing(m_item, 1))
                txtDesc->setText(doctorName());
        } else if (gblCodeSearch->SearchListing(m_item, 17)) {
            txtDesc->setText(gblCodeSearch->HSExamRecord().HSExam);
        } else if (gblCodeSearch->SearchListing(m_item, 1)) {
            txtDesc->setText(doctorName());
        }
    }
    // The amount is kept twice: as text, to compare with the charge the server holds, and as a
    // number, for the price shown and for the reversing bill.
    m_amountAsRead = line.text(QStringLiteral("Amount"));
    m_amount = line.value(QStringLiteral("Amount")).toDouble();
    // "###,###.00": digit groups, two decimals, nothing before the point below 1.
    QString price = QLocale(QLocale::English).toString(m_amount, 'f', 2);
    // Drops the leading zero and keeps the sign: 0.5 is formatted "0.50" and shows as ".50", -0.5
    // shows as "-.50", while 1234.5 stays "1,234.50".
    if (price.startsWith(QLatin1String("0.")))
        price.remove(0, 1);
    else if (price.startsWith(QLatin1String("-0.")))
        price.remove(1, 1);
    txtPrice->setText(price);
    m_nurseRequestNum = line.text(QStringLiteral("NurseRequestNum"));
    txtQuantity->setText(line.text(QStringLiteral("Quantity")));
    // Both values go to the reversing bill. The revenue also decides in revoke() whether the
    // ward's rows are marked, which happens only when it equals gblRevenueID.
    m_revenue = readerFee ? QStringLiteral("MD") : gblRevenueID;
    m_billKind = readerFee ? QStringLiteral("P") : QStringLiteral("C");
}

void frmCancel::cmdRevoke_Click()
{
    cardio::ui::BusyCursor busy;
    cardio::db::Connection& c = cardio::sharedConnection();
    // True only when the status at the request's turn was neither of the two that block a revoke
    // and revoke() gave no refusal. An unset status differs from both values, so it passes here as
    // it does in the transaction below.
    const auto isRevoked = [](const Revocation& done) {
        return done.status != RequestStatus::WithResult && done.status != RequestStatus::Cancelled && done.refusal.isEmpty();
    };
    std::optional<Revocation> saved;
    try {
        const QString request = m_requestNum.trimmed();
        // The success text is given for a real revoke only; the other outcomes get an empty text
        // here and their own message after the save.
        cardio::SaveNaming<Revocation> naming{
            QStringLiteral("Message"),
            cardio::db::addingContent(QStringLiteral("revoke"), {}, {{request, QStringLiteral("request ") + request, {m_revenue, m_billKind}}}),
            [request](const Revocation&) { return QStringLiteral("the revoking of request ") + request; },
            [&](const Revocation& done) { return isRevoked(done) ? QStringLiteral("Data Successfully Revoked.") : QString(); },
            cardio::ui::Icon::None};
        naming.again = QStringLiteral("Revoke it again?");
        saved = cardio::saveAndTell(m_saveOnce, c, naming, [&] {
            cardio::db::Transaction transaction(c);
            // Another workstation may have saved a result for the request, or revoked it, since
            // this window read it; a server brought back from a copy may hold the charge no
            // more, or hold it for another patient.
            Revocation done{cardio::records::statusForUpdate(c, m_requestNum), QString()};
            // Stands between taking the request's turn and the first write. It throws when the
            // charge is gone or belongs to another patient, and the exception leaves the block
            // before commitSave.
            requireChargeAsRead(c);
            if (done.status != RequestStatus::WithResult && done.status != RequestStatus::Cancelled)
                done.refusal = revoke();
            // Reached for blocked and refused requests as well. In those cases revoke() was either
            // not called or returned before its first write.
            cardio::db::commitSave(transaction, done);
            return done;
        });
    } catch (const std::exception& e) {
        // The window stays open with what it shows, so the user can try again or leave.
        cardio::ui::showFailedSave(QStringLiteral("Data Not Successfully Revoked!"), e, QStringLiteral("Warning"));
        return;
    }
    if (!saved)
        return;
    const auto [status, refusal] = *saved;
    // The stored status is tested before the refusal, and at most one of these messages appears.
    // Each of these outcomes still goes on to close the window with accept().
    if (status == RequestStatus::WithResult)
        Prompts::show(QStringLiteral("Cannot cancel requests with result."), QStringLiteral("With Result"), Icon::Information);
    else if (status == RequestStatus::Cancelled)
        Prompts::show(QStringLiteral("Exam is already cancelled!"), QStringLiteral("Warning!"), Icon::Critical);
    else if (!refusal.isEmpty())
        Prompts::show(refusal, QStringLiteral("Message"));
    gblCancelMode = false;
    accept();
}

// Hands the patient shown and the item, amount and quantity as read to requestChargeHeld and turns
// two of its findings into exceptions. Any other finding returns quietly and lets the revoke go
// on. The name and request number are put in the error so that the user can tell which line it
// means.
void frmCancel::requireChargeAsRead(cardio::db::Connection& c) const
{
    using Found = cardio::requests::ChargeHeld::Found;
    const cardio::records::RowPatient shown{m_hospNum, m_idNum};
    const cardio::requests::ChargeHeld held =
        cardio::requests::requestChargeHeld(c, m_requestNum, txtCslip->text(), shown, {m_item, m_amountAsRead, txtQuantity->text()});
    const QString where = QStringLiteral("charge slip ") + txtCslip->text().trimmed();
    const QString line = QStringLiteral("%1 (request %2)").arg(txtDesc->text().trimmed(), m_requestNum.trimmed());
    if (held.found == Found::ForAnotherPatient) {
        const QString shownName = txtLname->text().trimmed() + QStringLiteral(", ") + txtFname->text().trimmed() + QLatin1Char(' ')
                                + txtMname->text().trimmed();
        throw cardio::requests::ChargeOfAnotherPatient(c, where, line, held.holder, shownName, shown);
    }
    if (held.found == Found::Gone)
        throw cardio::requests::ChargeGone(where, {line});
}

// Expects an open transaction on the shared connection, with the status and the charge already
// checked. An empty return means the writes were made.
QString frmCancel::revoke()
{
    cardio::db::Connection& c = cardio::sharedConnection();
    // Only the exact room text "OPD" makes an out-patient, type O. Any other text, an empty one
    // included, counts as type I.
    const bool outPatient = txtRoom->text() == QLatin1String("OPD");
    const QString patientType = outPatient ? QStringLiteral("O") : QStringLiteral("I");
    // A slip number that begins with "OR" was paid in cash, and neither path below posts a
    // reversing bill for it: "OR1234" posts none, "1234" may.
    const bool paidInCash = txtCslip->text().left(2) == QLatin1String("OR");
    const QString cancelled = cardio::records::storedLetter(cardio::records::RequestStatus::Cancelled);
    // Out-patients never reach OpenAdmission. The billing date is asked only after the admission
    // has opened, and a valid one refuses the revoke ahead of the first write.
    if (!outPatient && gblAdmission && gblAdmission->OpenAdmission(txtIdNum->text().trimmed())) {
        if (gblAdmission->BillingDate().isValid())
            return QStringLiteral("Patient`s account has already been closed.\n"
                                  "If you have charges to adjust, pls. notify the billing for further instructions.");
        cardio::requests::data::setRequestStatus(c, m_requestNum.trimmed(), cancelled);
        if (m_revenue == gblRevenueID)
            markNurseRows(patientType);
        if (!paidInCash)
            postReversingBill(patientType, m_revenue, m_billKind);
        return QString();
    }
    // The path of out-patients and of numbers that did not open as an admission. The nurse rows
    // are not touched here, and a number that begins with "T" gets no reversing bill.
    cardio::requests::data::setRequestStatus(c, m_requestNum.trimmed(), cancelled);
    if (!txtIdNum->text().startsWith(QLatin1Char('T')) && !paidInCash) {
        const QString revenue = txtRevenueID->text();
        if (revenue == gblRevenueID)
            postReversingBill(patientType, m_revenue, m_billKind);
        else
            postReversingBill(patientType, revenue, revenue == QLatin1String("MD") ? QStringLiteral("P") : m_billKind);
    }
    return QString();
}

// Gives the ward's rows the same stored letter that revoke() gives the request. It uses the shared
// connection, so the change stands or falls with the transaction.
void frmCancel::markNurseRows(const QString& patientType)
{
    cardio::requests::data::setNurseRowsStatus(cardio::sharedConnection(),
                                               {patientType, m_item.trimmed(), m_idNum, txtIdNum->text(), m_nurseRequestNum},
                                               cardio::records::storedLetter(cardio::records::RequestStatus::Cancelled));
}

// Balances the charge with a second bill line instead of deleting the first: a charge of 250.00 is
// answered by one of -250.00. Only the amount changes sign; the quantity goes out as it was read.
// The time comes from the connection's serverNow(), not from the workstation's clock.
void frmCancel::postReversingBill(const QString& patientType, const QString& revenue, const QString& billKind)
{
    cardio::db::Connection& c = cardio::sharedConnection();
    const QString when = cardio::requests::billDateText(c.serverNow());
    c.callProcedure(QStringLiteral("Cardio..sp_addbill"),
                    {patientType, txtIdNum->text(), when, txtCslip->text().trimmed(), m_item.trimmed(), -m_amount, revenue,
                     gblCurrentUser ? gblCurrentUser->EmployeeCode() : QString(), txtQuantity->text(),
                     revenue == gblRevenueID ? QString() : QStringLiteral("HS"), billKind});
}

// Writes nothing. It lowers gblCancelMode just as a finished revoke does, so the flag is down
// whichever of the two buttons closed the window.
void frmCancel::cmCancel_Click()
{
    gblCancelMode = false;
    reject();
}
