#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace cardio::db { class Connection; }

// Cancelling the lines of a charge slip: the statuses a line may be cancelled in, the
// account's state, and the run that cancels the lines in one transaction.
namespace cardio::requests {

// The text a request status code shows as ("W" "With Result", "R" "Cancelled", "1" "Paid",
// "X" "Pending", "P" "PF", "" "Unpaid"); any other code shows as it is.
QString requestStatusText(const QString& code);
// Pending, professional-fee and unpaid lines may be cancelled.
bool isCancellableStatus(const QString& code);
// The amount cut, not rounded, to at most two decimals ("123.456" -> "123.45", "1500" -> "1500").
QString truncatedAmount(const QVariant& amount);

// The billing office lets the department cancel the account's billed charges.
bool CanCancelBilled(db::Connection& connection, const QString& idNum);
// The account takes late charges (an admission when the number is numeric, else a registration).
bool HasLateCharges(db::Connection& connection, const QString& idNum);
// The slip is a late charge posted after the account was invoiced.
bool isInvoiced(db::Connection& connection, const QString& idNum, const QString& slip);
// The account carries a billing date.
bool isAccountBilled(db::Connection& connection, const QString& idNum);

struct CancelLine {
    QString requestNum, itemCode, revenue;
    double quantity = 1;        // the line's quantity, cancelled whole
    QString amount;             // the line's exact amount, as read
    QString name;               // the exam as the slip shows it
};

struct CancelSlip {
    QString slip;               // as typed
    QString hospNum, idNum, room;
    QString patientTypeText;    // "Cash Patient", "In Patient - Cash", ...
    QString reason;             // as typed
    QString userCode;
    QString patientName;        // as the window shows it
};

// What a cancellation run did, by request number, for the window to tell after the commit.
// One entry per line.
struct CancelOutcome {
    QStringList revoked;            // cancelled, or reversed on the stock card
    QStringList withResult;         // skipped: the request has a result
    QStringList changedElsewhere;   // skipped: no longer cancellable (another workstation changed it)
    QStringList gone;               // skipped: the server no longer holds the line as read ("ECHO (request R1)")
};

// Cancels the lines in one transaction on the connection. The requests' turns are taken in
// the order of their numbers, whatever the order of the lines, so that two runs never wait on
// each other; each request is judged by its status as stored when its turn comes. A line the
// server holds for another patient than the slip's stops the run (ChargeOfAnotherPatient). A
// line the server no longer holds as read, or whose request has a result or is no longer
// cancellable, is skipped; a cash patient's line and an
// exam, doctor's or non-stock line goes through the cancel procedure, a pharmacy or supply line
// is reversed on its stock card and marked cancelled. On any failure nothing stays written and
// the error is raised.
CancelOutcome cancelLines(db::Connection& connection, const CancelSlip& slip, std::vector<CancelLine> lines);

} // namespace cardio::requests
