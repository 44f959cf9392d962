/*
 * Cancels the lines of a charge slip in one transaction and answers questions about a slip's or
 * account's status and billing. cancelLines drives the work: it sorts the lines, checks each
 * against the stored charge and request status, then hands the accepted ones to cancelLine. That
 * either reverses the stock card directly or calls the cancelling procedure. Lines that cannot be
 * cancelled are sorted into lists in the outcome, while a charge held for another patient ends the
 * run with an exception. The billing checks stand apart; cancelLines does not call them, so a
 * caller that needs them must ask separately.
 */
#include "requests/maintenance/SlipCancellation.h"

#include "platform/database/Connection.h"
#include "platform/database/SaveOnce.h"
#include "records/RequestStatus.h"
#include "requests/ChargeHeld.h"
#include "shared/Globals.h"
#include "shared/modFunctions.h"

#include <QHash>
#include <algorithm>

namespace cardio::requests {

using records::RequestStatus;

// A code that maps to no known status is returned unchanged, so the user still sees what is
// stored.
QString requestStatusText(const QString& code)
{
    const std::optional<RequestStatus> status = records::requestStatusOf(code);
    return status ? records::statusText(*status) : code;
}

bool isCancellableStatus(const QString& code)
{
    // An unknown code gives an empty optional, which equals none of the three statuses, so it is
    // not cancellable.
    const std::optional<RequestStatus> status = records::requestStatusOf(code);
    return status == RequestStatus::Pending || status == RequestStatus::ProfessionalFee || status == RequestStatus::Unpaid;
}

QString truncatedAmount(const QVariant& amount)
{
    QString text = amount.toString().trimmed();
    // Cuts after two decimals without rounding: "1234.5678" has its point at 4, so 7 characters
    // stay, "1234.56". "12.5" is left as it is, with no zero added.
    const int point = text.indexOf(QLatin1Char('.'));
    if (point >= 0 && text.size() > point + 3)
        text.truncate(point + 3);
    return text;
}

bool CanCancelBilled(db::Connection& c, const QString& idNum)
{
    // Anything but "Y", including an empty result, means no permission.
    db::RecordSet row = c.callProcedure(QStringLiteral("CARDIO..fn_CardioCanCancelBilled"), {idNum});
    return !row.isEmpty() && row.text(QStringLiteral("CancelBilled")).trimmed() == QLatin1String("Y");
}

namespace {

bool isAdmissionNumber(const QString& idNum)
{
    // The form of the number decides the account table: "12345" parses and is an admission, while
    // "12345B" or an empty text does not and is looked up as an out-patient.
    bool numeric = false;
    idNum.toDouble(&numeric);
    return numeric;
}

QString accountTable(const QString& idNum)
{
    return isAdmissionNumber(idNum) ? QStringLiteral("Patient_data..tbpatient") : QStringLiteral("Patient_data..tboutpatient");
}

} // namespace

bool HasLateCharges(db::Connection& c, const QString& idNum)
{
    return !c.openRecordset(QStringLiteral("SELECT Idnum FROM %1 WHERE Idnum = ? AND COALESCE(LateCharges, 0) = 1")
                                .arg(accountTable(idNum)),
                            {idNum})
                .isEmpty();
}

bool isInvoiced(db::Connection& c, const QString& idNum, const QString& slip)
{
    // In-patient charges are the lines of the daily bill; out-patient ones the daily out-patient lines.
    const QString bill = isAdmissionNumber(idNum) ? QStringLiteral("Billing..tbBillDailyBill") : QStringLiteral("Billing..tbBillOpDailyOut");
    // All conditions must hold together: the account is flagged for late charges, its invoice
    // exists, and the slip has a bill line dated after that invoice. An account without a matching
    // invoice drops out at the join and gives false.
    return !c.openRecordset(QStringLiteral("SELECT a.Idnum FROM %1 a "
                                           "JOIN Billing..tbParsInvoiceMaster i ON i.InvoiceNumber = a.InvoiceNumber "
                                           "WHERE a.Idnum = ? AND COALESCE(a.LateCharges, 0) = 1 AND EXISTS (SELECT 1 FROM %2 b "
                                           "WHERE b.RefNum = ? AND b.TransDate > i.InvoiceDate)")
                                .arg(accountTable(idNum), bill),
                            {idNum, slip})
                .isEmpty();
}

bool isAccountBilled(db::Connection& c, const QString& idNum)
{
    db::RecordSet row = c.callProcedure(QStringLiteral("LABORATORY..Lab_CheckBillingDate"), {idNum});
    if (row.isEmpty())
        return false;
    // A null, blank or "0" date counts as not billed, as does an empty result.
    const QVariant date = row.value(QStringLiteral("BillingDate"));
    return !date.isNull() && date.toString().trimmed() != QLatin1String("0") && !date.toString().trimmed().isEmpty();
}

namespace {

bool isCashSlip(const CancelSlip& slip)
{
    return slip.patientTypeText == QLatin1String("Cash Patient") || slip.patientTypeText == QLatin1String("In Patient - Cash");
}

// A cancelled line leaves the stock card whole: its quantity and its exact stored amount, so
// that nothing stays charged under a line shown "Cancelled".
void reverseStock(db::Connection& c, const CancelSlip& slip, const CancelLine& line, const QString& kind,
                  const QString& location)
{
    // Quantity and amount are both negated: a line of 2 at a stored amount of 150.00 is entered as
    // -2 and -150.
    modFunctions::AppendStockCard(slip.hospNum.trimmed(), slip.idNum.trimmed(), line.itemCode, slip.slip, -line.quantity,
                                  -line.amount.toDouble(), QString(), location, slip.room.trimmed(), kind, kind);
    c.execute(QStringLiteral("UPDATE Cardio..tbhrtmaster SET reasoncancellation = ?, requeststatus = ? WHERE requestnum = ?"),
              {slip.reason, records::storedLetter(RequestStatus::Cancelled), line.requestNum});
}

void cancelLine(db::Connection& c, const CancelSlip& slip, const CancelLine& line)
{
    const bool pharmacy = line.revenue == gblPHRevenueID;
    const QString location = pharmacy ? gblPHLocationID : gblCSLocationID;
    const bool cash = isCashSlip(slip);
    // Without a configured location the stock card cannot be addressed, so such a line goes to the
    // procedure, as "MD" and "HS" lines do.
    const bool stock = line.revenue != QLatin1String("MD") && line.revenue != QLatin1String("HS") && !location.isEmpty();
    // Cash slips go to the procedure even for stock items, with "Y" as its first argument.
    if (!cash && stock) {
        reverseStock(c, slip, line, pharmacy ? QStringLiteral("PH") : QStringLiteral("CS"), location);
        return;
    }
    c.callProcedure(QStringLiteral("Cardio..spHrt_Cancel_Requests"),
                    {cash ? QStringLiteral("Y") : QStringLiteral("N"), line.requestNum, slip.slip.trimmed(), slip.userCode,
                     line.revenue, slip.reason.trimmed()});
}

// Numbers in their numeric order (a shorter number first), any other text after its length.
bool byRequestNumber(const CancelLine& a, const CancelLine& b)
{
    // Length is compared first because plain text order would put "100" before "99".
    const QString x = a.requestNum.trimmed(), y = b.requestNum.trimmed();
    return x.size() != y.size() ? x.size() < y.size() : x < y;
}

} // namespace

CancelOutcome cancelLines(db::Connection& c, const CancelSlip& slip, std::vector<CancelLine> lines)
{
    std::stable_sort(lines.begin(), lines.end(), byRequestNumber);
    CancelOutcome outcome;
    // Each request's status as stored when its turn came, before this run changed it.
    QHash<QString, std::optional<RequestStatus>> statusAtTurn;
    db::Transaction transaction(c);
    for (const CancelLine& line : lines) {
        // The status is read once per request. With two lines on one request, cancelling the first
        // changes the stored status, and a fresh read would then reject the second.
        if (!statusAtTurn.contains(line.requestNum))
            statusAtTurn.insert(line.requestNum, records::statusForUpdate(c, line.requestNum));
        const std::optional<RequestStatus> status = statusAtTurn.value(line.requestNum);
        const records::RowPatient patient{slip.hospNum, slip.idNum};
        const ChargeHeld held =
            requestChargeHeld(c, line.requestNum, slip.slip, patient, {line.itemCode, line.amount, QString::number(line.quantity)});
        const QString named = QStringLiteral("%1 (request %2)").arg(line.name.trimmed(), line.requestNum);
        // Throwing here leaves before commitSave, unlike the cases below, which skip just the one
        // line.
        if (held.found == ChargeHeld::Found::ForAnotherPatient)
            throw ChargeOfAnotherPatient(c, QStringLiteral("charge slip ") + slip.slip.trimmed(), named, held.holder, slip.patientName,
                                         patient);
        if (held.found == ChargeHeld::Found::Gone) {
            outcome.gone << named;
            continue;
        }
        if (status == RequestStatus::WithResult) {
            outcome.withResult << line.requestNum;
            continue;
        }
        // Covers a request with no readable status too.
        if (!status || !isCancellableStatus(records::storedLetter(*status))) {
            outcome.changedElsewhere << line.requestNum;
            continue;
        }
        cancelLine(c, slip, line);
        outcome.revoked << line.requestNum;
    }
    db::commitSave(transaction, outcome);
    return outcome;
}

} // namespace cardio::requests
