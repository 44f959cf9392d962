/*
 * Converts request statuses to and from their stored letters and display texts through one table,
 * and reads a request's current status for an update. Both directions share the table, so a letter
 * written by storedLetter reads back as the same status.
 */
#include "records/RequestStatus.h"
#include "platform/hospitaldb/RequestTurn.h"

#include <array>

namespace cardio::records {

namespace {

struct StatusRow {
    RequestStatus status;
    const char* letter;
    const char* text;
};

// Rows must stand in the enum's order, because rowOf uses the status as index: Cancelled is 3 and
// picks the fourth row, "R".
constexpr std::array<StatusRow, 6> kStatuses{{
    {RequestStatus::Unpaid, "", "Unpaid"},
    {RequestStatus::Pending, "X", "Pending"},
    {RequestStatus::WithResult, "W", "With Result"},
    {RequestStatus::Cancelled, "R", "Cancelled"},
    {RequestStatus::Paid, "1", "Paid"},
    {RequestStatus::ProfessionalFee, "P", "PF"},
}};

const StatusRow& rowOf(RequestStatus status)
{
    return kStatuses[static_cast<std::size_t>(status)];
}

} // namespace

QString storedLetter(RequestStatus status) { return QString::fromLatin1(rowOf(status).letter); }

std::optional<RequestStatus> requestStatusOf(const QString& letter)
{
    for (const StatusRow& row : kStatuses) {
        // The match is exact, case included: "W" is found, "w" is not.
        if (letter == QLatin1String(row.letter))
            return row.status;
    }
    return std::nullopt;
}

QString statusText(RequestStatus status) { return QString::fromLatin1(rowOf(status).text); }

std::optional<RequestStatus> statusForUpdate(db::Connection& c, const QString& request)
{
    // The turn comes before the read; a status read first could be outdated by the time the turn
    // is held.
    hospitaldb::takeRequestTurn(c, request);
    const db::RecordSet row =
        c.openRecordset(QStringLiteral("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {request.trimmed()});
    if (row.isEmpty())
        return std::nullopt;
    return requestStatusOf(row.text(QStringLiteral("requeststatus")).trimmed());
}

} // namespace cardio::records
