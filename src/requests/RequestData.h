#pragma once
#include "platform/database/Connection.h"
#include "records/RowPatient.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The statements of request entry and its maintenance windows, apart from the windows.
namespace cardio::requests::data {

// The active revenue codes of the department's list, except the given ones, in stored order.
struct RevenueCode {
    QString id, description;
};
QList<RevenueCode> activeRevenueCodes(db::Connection& c, const QStringList& excluded);

// An employee's initials ("J.P.C") and name ("Last, First"); empty without an account.
QString employeeInitials(db::Connection& c, const QString& employeeId);
QString employeeName(db::Connection& c, const QString& employeeId);

// An admission's account and company as the in-patient windows show and print them:
// "<account> - <company>", "<account> - PERSONAL" without an admission row.
QString admissionCompanyText(db::Connection& c, const QString& admission, const QString& account);
// The admitting diagnosis from the admission's history row; empty without one.
QString admittingDiagnosis(db::Connection& c, const QString& admission);
// The discharge date of an admission or an out-patient registration; invalid when none.
QDateTime admissionDischargeDate(db::Connection& c, const QString& admission);
QDateTime registrationDischargeDate(db::Connection& c, const QString& registration);
// Whether the patient's master row marks a senior citizen.
bool isSeniorCitizen(db::Connection& c, const QString& hospNum);
// Whether late charges may be posted to an admission (a number) or a registration: yes
// without a row or a mark.
bool takesLateCharges(db::Connection& c, const QString& number);

// An admission's cash-basis and pharmacy-approval marks (empty when not set or no row).
struct AccountMarks {
    std::optional<int> askCashBasis, okeyPH;
};
AccountMarks accountMarks(db::Connection& c, const QString& admission);
// An out-patient registration's doctor, and whether it is active (not revoked, "R").
QString registrationDoctor(db::Connection& c, const QString& registration);
bool isRegistrationActive(db::Connection& c, const QString& registration);

// The patient of a package request: from its result log row once saved, else from the
// request row while it is pending; not found otherwise.
struct PackageRequest {
    bool found = false;
    QString hospNum, idNum, requestNum;
};
PackageRequest packageRequest(db::Connection& c, const QString& request, bool saved);

// The request status of a request.
void setRequestStatus(db::Connection& c, const QString& request, const QString& status);
// The nurse station's request and log-book rows of one exam request, chosen by the
// station's procedures, set to a record status.
struct NurseRows {
    QString patientType, item, idNum, idNumBox, nurseRequest;
};
void setNurseRowsStatus(db::Connection& c, const NurseRows& rows, const QString& status);

// Whether the admission or registration has a nurse request for the department.
bool hasNurseRequest(db::Connection& c, const QString& idNum);
// The nurse request that a charge slip's exam came from (the first request of the slip and
// exam); empty when none.
QString nurseRequestOfSlip(db::Connection& c, const QString& slip, const QString& examId);
// Marks a nurse request's form as printed.
void markRequestFormPrinted(db::Connection& c, const QString& nurseRequest);

} // namespace cardio::requests::data
