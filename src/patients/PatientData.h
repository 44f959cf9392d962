#pragma once
#include "platform/database/SaveOnce.h"
#include "platform/database/Connection.h"

#include <QString>
#include <QVariant>
#include <array>

// The statements of patient lookup and registration, apart from their windows.
namespace cardio::patients {

// What registration writes of a walk-in patient.
struct WalkInPatient {
    QString lastName, firstName, middleName, house, barangay, addressCode, sex, birthDate, civilStatusCode, age;
};

// The typed fields of a walk-in patient, their column and caption, in the order last, first
// and middle name, house, barangay, age; and the longest text a field's column takes.
struct WalkInField {
    const char* column;
    const char* caption;
};
const std::array<WalkInField, 6>& walkInFields();
int walkInFieldLength(const WalkInField& field);

// A registered walk-in patient: the hospital number drawn and the name written.
struct RegisteredWalkIn {
    QString hospitalNumber;
    QString name;
};

// Draws the next walk-in hospital number and writes the patient in one transaction on the
// connection. A failure leaves the counter and the patients as they were.
RegisteredWalkIn registerWalkInPatient(db::Connection& connection, const WalkInPatient& patient);
// What the registration writes, the patient its one line (the same name and birth date), and
// the patient's name as the user is told it ("CRUZ, ANA B").
db::SaveContent walkInContent(const WalkInPatient& patient);
QString walkInName(const WalkInPatient& patient);
// A registration as the user is told it was stored ("walk-in patient W3, CRUZ, ANA B"; before its
// number is drawn, "walk-in patient CRUZ, ANA B, not numbered yet").
QString registeredWalkInText(const RegisteredWalkIn& registered);

// A caller's list query with its "##" placeholders bound to a search text. The query is
// either a statement, whose every "##" becomes a "?" parameter (inside a quoted literal the
// literal is split around it), or "EXEC Db..procedure arg, ..." whose arguments are quoted
// literals, numbers or "##". The text never becomes part of a statement.
struct SearchStatement {
    QString procedure;     // set for a procedure call
    QString sql;           // set for a statement
    QVariantList params;
};
SearchStatement searchStatement(const QString& query, const QString& text);
// The rows of a caller's list query for a search text.
db::RecordSet searchRows(db::Connection& c, const QString& query, const QString& text);

// The admission's "charges approved" mark (OkeyHS); null without an admission row.
QVariant admissionChargesApproved(db::Connection& c, const QString& admission);
// An out-patient registration's hospital and account numbers; not found without a row.
struct Registration {
    bool found = false;
    QString hospNum, accountNum;
};
Registration registration(db::Connection& c, const QString& registrationNum);
// Whether an out-patient registration is a foundation (Ravendi) patient's.
bool isRavendiRegistration(db::Connection& c, const QString& registrationNum);

// The precautions of an admission or, for a number ending in "B", a registration, from its
// history row (empty without one); the change writes that row and gives the rows written.
QString precautions(db::Connection& c, const QString& number);
int savePrecautions(db::Connection& c, const QString& number, const QString& text);

} // namespace cardio::patients
