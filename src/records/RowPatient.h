#pragma once
#include "platform/database/DatabaseError.h"

#include <QString>
#include <optional>

namespace cardio::db { class Connection; class RecordSet; }

// Whose a row is. A server brought back from a copy brings its counters back with it, so a
// request, slip, receipt, nurse request or walk-in number a window read may name another
// patient's row by the time the window writes by it: a save that writes by such a number
// compares the row's patient, in its transaction and under the lock that keeps the answer
// true, with the patient it shows.
namespace cardio::records {

// A patient as a row or a window holds it: the hospital number and the admission or
// registration number.
struct RowPatient {
    QString hospNum;
    QString idNum;
};

// Whose a request's row is for a result form: the patient and the exam.
struct RowOwner {
    QString hospNum, idNum, examId;
};

// How the owner of a row stands to the one a window shows.
enum class Holding {
    Shown,              // the window's patient, or a row that names nobody
    AnotherExam,        // the window's patient, for another exam
    AnotherAdmission,   // the window's patient, under another admission or registration number
    AnotherPatient,
};

// The one rule every window's check compares by, the values trimmed and whatever their case: a
// row without a hospital number names nobody; another hospital number is another patient (a
// window that shows none included); an admission or an exam is compared only where both sides
// hold one (a window that shows none, a row written before it was recorded).
Holding holdingOf(const RowOwner& shown, const RowOwner& held);
Holding holdingOf(const RowPatient& shown, const RowPatient& held);

// The name the server holds for a hospital number ("MENDOZA, LUISA TORRES"): the patient master,
// else the walk-ins; empty for a number of neither.
QString heldName(db::Connection& connection, const QString& hospNum);

// The patient as a sentence names them: "MENDOZA, LUISA TORRES (H4, 1004)", with the name
// the server holds for the hospital number (the patient master, else the walk-ins).
QString patientAsNamed(db::Connection& connection, const RowPatient& patient);
// The same for a patient a window shows under `shownName`.
QString patientAsNamed(const QString& shownName, const RowPatient& patient);

// The sentence of a save that wrote nothing because the server holds `what` ("the charge of
// ECG (request 35) on charge slip C35H") for `heldFor`, not for `shown`, the patient the
// window shows (both as patientAsNamed() names them); `done` says what was left undone.
QString heldForAnotherText(const QString& what, const QString& heldFor, const QString& shown,
                           const QString& done = QStringLiteral("nothing was written for it"));

// The sentence when `what` ("request 35") is the shown patient's (`patient`, as patientAsNamed()
// names them) under admission `now`, where the window was opened on `was`: the admission number
// was corrected since, and the patient opened again goes on with it.
QString admissionChangedText(const QString& what, const QString& patient, const QString& was, const QString& now,
                             const QString& done = QStringLiteral("nothing was written for it"));

// Raised inside a save's transaction when the server holds `what` for `holder`, not for
// `shown`, the patient the window shows under `shownName`: the transaction is undone, and the
// sentence names both patients, or says that the admission number changed.
class HeldForAnother : public db::DatabaseError {
public:
    HeldForAnother(db::Connection& connection, const QString& what, const RowPatient& holder, const QString& shownName,
                   const RowPatient& shown, const QString& done = QStringLiteral("nothing was written for it"));
};

// A person's name as a window shows it.
struct PersonName {
    QString last, first, middle;
};
// Inside a save's transaction: raises HeldForAnother when the server holds walk-in number
// `hospNum` for a person of another name than `shown` (a number drawn again after a server was
// brought back from a copy); the walk-in's row stays locked to the transaction's end. A number
// of no walk-in passes.
void requireWalkInShown(db::Connection& connection, const QString& hospNum, const PersonName& shown);

// What ends a SELECT whose rows stay as read until the transaction ends: the server locks them;
// the embedded database's write lock, taken when the transaction began, holds them already.
QString rowLock(db::Connection& connection);

// The numbers a window holds, each naming rows of its own table.
enum class HeldNumber { Request, Slip, Assessment, Receipt, NurseRequest, PrepaidRequest };

// The one way a window's command reads "the rows of this number for this patient": inside the
// command's transaction, raises HeldForAnother (its sentence going on with `done`) when the
// server holds a row of `number` for another patient or admission than `shown`, whom the window
// shows under `shownName`, by holdingOf(); the rows stay locked to the transaction's end. A
// number of no row passes.
void requireHeldFor(db::Connection& connection, HeldNumber kind, const QString& number, const RowPatient& shown,
                    const QString& shownName, const QString& done = QStringLiteral("nothing was written for it"));

// The same check before a command opens a window or a report on `number`, in a transaction of
// its own: nothing of another patient's opens under the shown patient's name.
void requireHeldForOpening(db::Connection& connection, HeldNumber kind, const QString& number, const RowPatient& shown,
                           const QString& shownName, const QString& done = QStringLiteral("nothing was opened"));

// The patient number an assessment or receipt row is compared by: the hospital number of a
// walk-in (admission "CASH"), else the admission.
QString assessedPatientNumber();

// The patient of request `requestNum` as the server holds it now; none without its row.
std::optional<RowPatient> requestPatient(db::Connection& connection, const QString& requestNum);

// Raises HeldForAnother when one of `rows` (by its HospNum and IdNum columns) is another
// patient's than `shown`.
void requireRowsOf(db::Connection& connection, db::RecordSet rows, const QString& what, const RowPatient& shown,
                   const QString& shownName, const QString& done = QStringLiteral("nothing was written for it"));

// The owner of a request's row, of the requests or of the result log: HospNum, IdNum, ItemID.
RowOwner requestOwnerOf(const db::RecordSet& row);

// What a command tells when the row (`row`: "request 45") now belongs to another patient, exam
// or admission than its window shows, naming both, ending with what was not done (`done`);
// empty when it is the window's.
QString ownerChangedText(db::Connection& c, const QString& row, const RowOwner& shown, const RowOwner& now, const QString& done);

} // namespace cardio::records
