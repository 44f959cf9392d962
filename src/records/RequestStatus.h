#pragma once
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

} // namespace cardio::records
