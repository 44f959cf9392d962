#pragma once
#include "platform/database/Connection.h"

#include <QString>
#include <optional>

// The state of a requested exam, as the request row (requeststatus) and the ward's request
// and log-book rows (RecordStatus) store it: one letter, or nothing for an unpaid charge.
namespace cardio::records {

enum class RequestStatus {
    Unpaid,          // ""
    Pending,         // "X": charged, waiting for its result
    WithResult,      // "W"
    Cancelled,       // "R": cancelled or revoked
    Paid,            // "1"
    ProfessionalFee, // "P"
};

// The stored letter of a status.
QString storedLetter(RequestStatus status);
// The status a stored letter means; none for any other text.
std::optional<RequestStatus> requestStatusOf(const QString& letter);
// What a status shows as in the lists: "Unpaid", "Pending", "With Result", "Cancelled", "Paid", "PF".
QString statusText(RequestStatus status);

// Inside a transaction: the request's status as stored now, with the request's turn taken, so
// that no other workstation writes the request before the transaction ends; none without a
// request row or for a letter of no status.
std::optional<RequestStatus> statusForUpdate(db::Connection& c, const QString& request);

} // namespace cardio::records
