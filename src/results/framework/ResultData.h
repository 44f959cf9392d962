#pragma once
#include "platform/database/Connection.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The statements of the result-form protocol, apart from its windows.
namespace cardio::results::data {

// The result log row and the request row of a request (empty sets when none).
db::RecordSet logRow(db::Connection& c, const QString& request);
db::RecordSet requestRow(db::Connection& c, const QString& request);
// The technicians of the drop-down: first, middle and last name and title.
QStringList technicians(db::Connection& c);
db::RecordSet cashPatient(db::Connection& c, const QString& hospNum);
// A staff member's name, "Last, First Middle", from the staff accounts (the name columns
// alone); empty without an account.
QString staffName(db::Connection& c, const QString& employeeId);

// The first save's marks: the request, the first nurse request row and the first nurse
// log-book row "with result", the last with the result date and the saving user.
struct ResultedMarks {
    QString request, patientType, revenue, examCode, idNum, idNumBox, nurseRequest, user;
    QDateTime resultDate;
};
void markResulted(db::Connection& c, const ResultedMarks& marks);

// Supervisor verification of a saved result: false when it is already verified; the
// number of log rows written otherwise.
bool isVerified(db::Connection& c, const QString& request);
int recordSupervisor(db::Connection& c, const QString& request, const QString& supervisor);
// Password verification: the confirmed employee recorded as the verifier of the saved
// result of the request; raises when no saved result took it.
void recordVerifier(db::Connection& c, const QString& request, const QString& verifier);

} // namespace cardio::results::data
