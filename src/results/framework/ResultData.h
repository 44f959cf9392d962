#pragma once
#include "platform/database/Connection.h"
#include "records/RowPatient.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// The statements of the result-form protocol, apart from its windows.
namespace cardio::results::data {

// The result log row and the request row of a request (empty sets when none).
db::RecordSet logRow(db::Connection& c, const QString& request);
db::RecordSet requestRow(db::Connection& c, const QString& request);
// The request's result is kept in the hemodynamic table and not in the pediatric format-B one.
bool isHemodynamicResult(db::Connection& c, const QString& request);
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

// The rows of a request's result as they stand: the result log row and the rows of the exam
// tables, each row as the texts of its values. A window reads them when it loads, so that its
// save can tell whether another workstation wrote them since.
struct ExamTable {
    QString table, key, storedKey;
};
struct StoredResult {
    QList<ExamTable> examTables;
    QStringList log, exam;
    bool sameRows(const StoredResult& other) const { return log == other.log && exam == other.exam; }
};
StoredResult storedResult(db::Connection& c, const QString& request, const QList<ExamTable>& examTables);
// Records the server's time of a save on the request's result log row.
void stampSaved(db::Connection& c, const QString& request);
// Records who saved the request's result rows without its result log, and the server's time.
void stampSavedWithoutLog(db::Connection& c, const QString& request, const QString& user);
// Who last wrote the request's result and when, as a message opens: "DOE, JANE saved this
// result on 03/04/2026 10:15:00 after this window opened it" (or verified it), the latest of
// its result log's save, its verification and a save without the log; or that the result was
// cancelled, when the window read a result log row that is gone.
QString changedSince(db::Connection& c, const QString& request, const StoredResult& asRead);

// Whether the request's rows (its request row, its result log row) still name the patient and
// the exam a window shows: empty when they do, else the sentence naming both, ending with what
// was not done (`done`). Read inside the transaction of a save, under the request's turn.
QString ownerChanged(db::Connection& c, const QString& request, const records::RowOwner& shown, const QString& done);

// Supervisor verification of a saved result: false when it is already verified.
bool isVerified(db::Connection& c, const QString& request);
// Records the supervisor on the result as the window read it, in one transaction, and reads
// the rows again; the number of log rows written, none when the window's result has no row.
// When the request is no longer the patient's and exam's the window shows (`shown`), or the
// result was written since the window read it, nothing is written and `changed` says why. The window's rows as read change only once the server has confirmed the
// commit, which raises db::SaveNotConfirmed<StoredResult> when its answer is lost.
int recordSupervisor(db::Connection& c, const QString& request, const records::RowOwner& shown, const QString& supervisor, StoredResult& asRead,
                     QString& changed);
// Password verification: the confirmed employee recorded as the verifier of the saved
// result of the request; raises when no saved result took it.
void recordVerifier(db::Connection& c, const QString& request, const QString& verifier);

// A request as the result lists read it before opening its form: its form type, admission,
// exam, the patient's birth date (the patient master's, a walk-in's without a master row), the
// age stored with a walk-in and the exam's date; `found` is false when no row matched.
struct ListedRequest {
    bool found = false;
    QString formType, idNum, examId;
    QDateTime birthDate, examDate;
    QString storedAge;
};
// The request while it is still pending (not found once it was resulted or cancelled).
ListedRequest pendingRequest(db::Connection& c, const QString& request);
// The exam of a request, whatever its status; empty without a request.
QString requestExamId(db::Connection& c, const QString& request);
// The saved result of a request, from its result log row.
ListedRequest savedRequest(db::Connection& c, const QString& request);
// The echo format recorded for a request ("0" adult, "1" pediatric); empty when none.
QString echoFormat(db::Connection& c, const QString& request);
// The request's numbered result row as far as it tells which grid echo form saved it: whether
// there is one, the form it records (empty for a row saved before the forms recorded it) and
// those of the given columns that hold a value, an empty text included.
struct GridEchoRow {
    bool found = false;
    QString savingForm;
    QStringList written;
};
GridEchoRow gridEchoRow(db::Connection& c, const QString& request, const QStringList& columns);
// The pediatric and venous marks some sites record per request, the last pick of each; empty when
// not recorded.
struct FormMarks {
    std::optional<int> isPedia, isVenous;
};
FormMarks formMarks(db::Connection& c, const QString& request);

// The coded interpretations (columns Code, Description, Interpretation), in stored order or
// by description; one of them by its code (an empty set when none).
db::RecordSet codedValues(db::Connection& c, bool byDescription);
db::RecordSet codedValue(db::Connection& c, const QString& code);
void deleteCodedValue(db::Connection& c, const QString& code);

// The ECG findings of an admission's physical examination; not found without a row.
struct PhysicalExamFindings {
    bool found = false;
    QString findings, note;
};
PhysicalExamFindings physicalExamFindings(db::Connection& c, const QString& admission);

} // namespace cardio::results::data
