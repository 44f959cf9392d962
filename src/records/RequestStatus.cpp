#include "records/RequestStatus.h"

#include <array>

namespace cardio::records {

namespace {

struct StatusRow {
    RequestStatus status;
    const char* letter;
    const char* text;
};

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
        if (letter == QLatin1String(row.letter))
            return row.status;
    }
    return std::nullopt;
}

QString statusText(RequestStatus status) { return QString::fromLatin1(rowOf(status).text); }

} // namespace cardio::records
