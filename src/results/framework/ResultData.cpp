/*
 * Runs the SQL by which result forms look up a request, mark it resulted, verify it and notice
 * that someone else changed it, on a connection the caller passes in and with no state kept
 * between calls. A window takes a StoredResult snapshot when it loads; before a later write a
 * fresh snapshot is compared with it, and on a difference changedSince words the reason.
 * recordSupervisor shows the full order: transaction, request turn, owner check, snapshot check,
 * update, new snapshot, commit. The two list queries share listedRequest, which relies on the
 * column aliases in their SELECT texts.
 */
#include "results/framework/ResultData.h"
#include "platform/database/SaveOnce.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/hospitaldb/RequestTurn.h"
#include "records/RequestStatus.h"

#include <algorithm>

namespace cardio::results::data {

// Takes all columns because storedResult compares the whole row: a difference in any column, the
// save stamp and the verifier included, counts as a change since the window read it.
db::RecordSet logRow(db::Connection& c, const QString& request)
{
    return c.openRecordset(QStringLiteral("SELECT * FROM Cardio..tbHrtLogBook WHERE RequestNum = ?"), {request});
}

// A row in the hemodynamic table is not enough, since a request that also has a row in
// tbHrt_ExamPedia2DEcho_B is answered false. The second query runs only when the first finds a
// row.
bool isHemodynamicResult(db::Connection& c, const QString& request)
{
    const auto holds = [&](const QString& table) {
        // The table name is set into the text because SQL cannot bind an identifier as a
        // parameter; the request number is bound.
        return !c.openRecordset(QStringLiteral("SELECT RequestNum FROM %1 WHERE RequestNum = ?").arg(table), {request.trimmed()}).isEmpty();
    };
    return holds(QStringLiteral("Cardio..tbHrt_ExamHemodynamic")) && !holds(QStringLiteral("Cardio..tbHrt_ExamPedia2DEcho_B"));
}

db::RecordSet requestRow(db::Connection& c, const QString& request)
{
    return c.openRecordset(QStringLiteral("SELECT * FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {request});
}

QString staffName(db::Connection& c, const QString& employeeId)
{
    db::RecordSet staff = hospitaldb::userNames(c, employeeId);
    if (staff.isEmpty())
        return QString();
    // With an empty middle name the text ends in a space, as in "DOE, JANE ", which staffOrCode
    // trims off.
    return staff.text(QStringLiteral("LastName")).trimmed() + QStringLiteral(", ") + staff.text(QStringLiteral("FirstName")).trimmed()
           + QLatin1Char(' ') + staff.text(QStringLiteral("MiddleName")).trimmed();
}

QStringList technicians(db::Connection& c)
{
    QStringList names;
    db::RecordSet rows = c.openRecordset(QStringLiteral("SELECT FirstName, MiddleName, LastName, Title FROM Cardio..tbHrt_Build_Technicians"));
    for (; !rows.eof(); rows.moveNext())
        names << QStringList{rows.text(QStringLiteral("FirstName")), rows.text(QStringLiteral("MiddleName")),
                             rows.text(QStringLiteral("LastName")), rows.text(QStringLiteral("Title"))}
                     .join(QLatin1Char(' '));
    return names;
}

db::RecordSet cashPatient(db::Connection& c, const QString& hospNum)
{
    return c.callProcedure(QStringLiteral("Cardio..sp_searchcashpatient"), {hospNum});
}

// Works in three steps: the request row is updated by its number, then one procedure looks for the
// nurse request and another for the nurse log entry, and a row found is updated by its physical
// key. No match is a normal case and leaves that table alone. No transaction is opened here, so a
// caller that needs the marks to succeed or fail together has to hold one.
void markResulted(db::Connection& c, const ResultedMarks& m)
{
    const QString withResult = records::storedLetter(records::RequestStatus::WithResult);
    c.execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET requeststatus = ? WHERE RequestNum = ?"), {withResult, m.request});
    const bool postgres = c.backend() == db::Backend::PostgreSQL;
    // PostgreSQL's ctid is bound as text and cast to tid; the other branch compares rowid. A ctid
    // changes when its row is updated, so the key is looked up just before the one update that
    // uses it and must not be kept for later.
    const QString byKey = postgres ? QStringLiteral("ctid = CAST(? AS tid)") : QStringLiteral("rowid = ?");
    db::RecordSet nurseRequest = c.callProcedure(QStringLiteral("Cardio..sp_checknursecommunicationfile"),
                                                 {QStringLiteral("1"), m.patientType, m.revenue, m.examCode.trimmed(), m.idNum, m.nurseRequest});
    if (!nurseRequest.isEmpty())
        c.execute(QStringLiteral("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = ? WHERE ") + byKey,
                  {withResult, nurseRequest.value(QStringLiteral("RowKey"))});
    // The arguments come in another order than above: idNumBox stands third, before the revenue,
    // where the first procedure takes idNum after the exam code.
    db::RecordSet nurseLog = c.callProcedure(QStringLiteral("Cardio..sp_checknurselogbook"),
                                             {QStringLiteral("1"), m.patientType, m.idNumBox, m.revenue, m.examCode.trimmed(), m.nurseRequest});
    if (!nurseLog.isEmpty())
        c.execute(QStringLiteral("UPDATE Station..tbNurseLogBook SET RecordStatus = ?, ResultDate = ?, resultby = ? WHERE ") + byKey,
                  {withResult, db::canonicalDateTime(m.resultDate), m.user, nurseLog.value(QStringLiteral("RowKey"))});
}

// True once the log row names a verifier. COALESCE turns a null VerifiedBy into an empty text, so
// null and empty both count as not verified, and so does a request without a log row.
bool isVerified(db::Connection& c, const QString& request)
{
    return !c.openRecordset(QStringLiteral("SELECT RequestNum FROM Cardio..tbHrtLogBook WHERE RequestNum = ? AND COALESCE(VerifiedBy, '') <> ''"),
                            {request})
                .isEmpty();
}

// Checks the request row first and the log row second and returns the first mismatch. A missing
// row is skipped, so a request with neither row gives an empty text, the same as a match; a caller
// that needs a row to exist must test for that itself.
QString ownerChanged(db::Connection& c, const QString& request, const records::RowOwner& shown, const QString& done)
{
    const QString number = request.trimmed();
    for (const db::RecordSet& row : {requestRow(c, number), logRow(c, number)})
        if (!row.isEmpty())
            if (const QString changed = records::ownerChangedText(c, QStringLiteral("request ") + number, shown, records::requestOwnerOf(row), done);
                !changed.isEmpty())
                return changed;
    return QString();
}

// Both refusals return 0 with a text in `changed`; 0 with an empty `changed` means that no log row
// matched the request.
int recordSupervisor(db::Connection& c, const QString& request, const records::RowOwner& shown, const QString& supervisor, StoredResult& asRead,
                     QString& changed)
{
    db::Transaction transaction(c);
    // The turn is taken before the checks, so that what they read still holds when the update
    // runs. Checking first would leave a gap in which another save could slip in.
    hospitaldb::takeRequestTurn(c, request);
    changed = ownerChanged(c, request, shown, QStringLiteral("it was not verified"));
    if (!changed.isEmpty())
        return 0;
    // Reads the exam tables listed in asRead, since snapshots of different tables would differ
    // even without a new write.
    if (!storedResult(c, request, asRead.examTables).sameRows(asRead)) {
        // changedSince leaves its sentence open, without a full stop, so that this ending can
        // follow it.
        changed = changedSince(c, request, asRead) + QStringLiteral(", so it was not verified.");
        return 0;
    }
    const int written = c.execute(QStringLiteral("UPDATE Cardio..tbHrtLogBook SET VerifiedBy = ?, VerifiedDate = ? WHERE RequestNum = ?"),
                                  {supervisor, db::canonicalDateTime(c.serverNow()), request});
    // Read again because the update has just changed VerifiedBy and VerifiedDate. With the old
    // snapshot, the window's next comparison would take its own verification for somebody else's
    // write.
    const StoredResult verified = storedResult(c, request, asRead.examTables);
    db::commitSave(transaction, verified);
    // Assigned after the commit, so an exception from commitSave leaves asRead as it was.
    asRead = verified;
    return written;
}

namespace {

// Each row of the set as the texts of its values, in a stable order.
QStringList rowTexts(const db::RecordSet& rows)
{
    QStringList texts;
    for (const QVariantList& row : rows.rows()) {
        QStringList values;
        // A null gets a text of its own so that it differs from an empty value. The unit separator
        // keeps the column borders: without it, "ab" and "c" would read the same as "a" and "bc".
        for (const QVariant& value : row)
            values << (value.isNull() ? QStringLiteral("<null>") : value.toString());
        texts << values.join(QChar(0x1f));
    }
    // The queries have no ORDER BY, so the database may return the same rows in another order;
    // sorting keeps that from looking like a change.
    texts.sort();
    return texts;
}

// "Last, First Middle" of a staff member, or the code when the account has no name.
QString staffOrCode(db::Connection& c, const QString& employeeId)
{
    const QString name = staffName(c, employeeId.trimmed());
    return name.trimmed().isEmpty() ? employeeId.trimmed() : name.trimmed();
}

} // namespace

// The table and key names go into the SQL text as they are, so they have to be fixed names from
// the program; the stored key is bound.
StoredResult storedResult(db::Connection& c, const QString& request, const QList<ExamTable>& examTables)
{
    StoredResult stored;
    stored.examTables = examTables;
    stored.log = rowTexts(logRow(c, request.trimmed()));
    // An entry starts with its table's name, so a table without rows still has one, and the same
    // row found in another table shows as a difference.
    for (const ExamTable& exam : examTables)
        stored.exam << exam.table + QChar(0x1e)
                           + rowTexts(c.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(exam.table, exam.key),
                                                      {exam.storedKey}))
                                 .join(QChar(0x1e));
    return stored;
}

// Changes nothing when the request has no log row; such a save is recorded by stampSavedWithoutLog
// instead.
void stampSaved(db::Connection& c, const QString& request)
{
    c.execute(QStringLiteral("UPDATE Cardio..tbHrtLogBook SET SavedDate = ? WHERE RequestNum = ?"),
              {db::canonicalDateTime(c.serverNow()), request.trimmed()});
}

void stampSavedWithoutLog(db::Connection& c, const QString& request, const QString& user)
{
    // One list serves both statements because both name UserID, SavedDate and RequestNum in that
    // order. The insert runs only when the update found no row, so later saves reuse the request's
    // row.
    const QVariantList values{user, db::canonicalDateTime(c.serverNow()), request.trimmed()};
    if (c.execute(QStringLiteral("UPDATE Cardio..tbHrtResultSaved SET UserID = ?, SavedDate = ? WHERE RequestNum = ?"), values) == 0)
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtResultSaved (UserID, SavedDate, RequestNum) VALUES (?, ?, ?)"), values);
}

namespace {

// One write of a result: who, when, and whether it was a verification.
struct ResultWrite {
    QString who;
    QDateTime when;
    bool verified = false;
};

// The writes of the request's result that its rows record, the latest last.
QList<ResultWrite> recordedWrites(db::Connection& c, const QString& request, const db::RecordSet& log)
{
    QList<ResultWrite> writes;
    if (!log.isEmpty()) {
        writes << ResultWrite{log.text(QStringLiteral("UserID")), log.dateTime(QStringLiteral("SavedDate"))};
        if (!log.text(QStringLiteral("VerifiedBy")).trimmed().isEmpty())
            writes << ResultWrite{log.text(QStringLiteral("VerifiedBy")), log.dateTime(QStringLiteral("VerifiedDate")), true};
    }
    const db::RecordSet withoutLog =
        c.openRecordset(QStringLiteral("SELECT UserID, SavedDate FROM Cardio..tbHrtResultSaved WHERE RequestNum = ?"), {request});
    if (!withoutLog.isEmpty())
        writes << ResultWrite{withoutLog.text(QStringLiteral("UserID")), withoutLog.dateTime(QStringLiteral("SavedDate"))};
    // A write without its time is the oldest; of two at one time the one listed later (a
    // verification after its save) is the later.
    std::stable_sort(writes.begin(), writes.end(), [](const ResultWrite& a, const ResultWrite& b) {
        // When just one of the two has a time, the one without sorts first. A save without a time,
        // a verification at 10:00 and a save without the log at 10:05 end with the 10:05 save as
        // the last.
        return a.when.isValid() != b.when.isValid() ? !a.when.isValid() : a.when < b.when;
    });
    return writes;
}

} // namespace

// Meant for a caller that already knows the rows differ: it compares nothing itself, and with no
// write on record it still says that another workstation saved the result.
QString changedSince(db::Connection& c, const QString& request, const StoredResult& asRead)
{
    const QString number = request.trimmed();
    const db::RecordSet log = logRow(c, number);
    const QList<ResultWrite> writes = recordedWrites(c, number, log);
    // A window that read no log row skips this branch, because there was no logged result that
    // could have been cancelled.
    if (log.isEmpty() && !asRead.log.isEmpty())
        return QStringLiteral("The result of request %1 was cancelled after this window opened it").arg(number);
    // Rows written by a program that records no writer are another workstation's.
    const ResultWrite last = writes.isEmpty() ? ResultWrite{} : writes.last();
    const QString who = staffOrCode(c, last.who);
    const QString at = last.when.isValid() ? QStringLiteral(" on ") + last.when.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss")) : QString();
    return QStringLiteral("%1 %2 this result%3 after this window opened it")
        .arg(who.isEmpty() ? QStringLiteral("Another workstation") : who, last.verified ? QStringLiteral("verified") : QStringLiteral("saved"), at);
}

// Hands the trimmed values to a stored procedure. Unlike recordSupervisor, it takes no turn and
// compares no snapshot here.
void recordVerifier(db::Connection& c, const QString& request, const QString& verifier)
{
    c.callProcedure(QStringLiteral("Cardio..spHrt_UpdateVerifyResultEntry"), {request.trimmed(), verifier.trimmed()});
}

namespace {

// Reads the values by column name, so a query passed here has to supply FormType, IdNum, ItemID,
// BirthDate, ExamDate and StoredAge.
ListedRequest listedRequest(db::RecordSet&& row)
{
    ListedRequest listed;
    listed.found = !row.isEmpty();
    if (!listed.found)
        return listed;
    listed.formType = row.text(QStringLiteral("FormType"));
    listed.idNum = row.text(QStringLiteral("IdNum"));
    listed.examId = row.text(QStringLiteral("ItemID"));
    listed.birthDate = row.dateTime(QStringLiteral("BirthDate"));
    listed.examDate = row.dateTime(QStringLiteral("ExamDate"));
    listed.storedAge = row.text(QStringLiteral("StoredAge")).trimmed();
    return listed;
}

// The patient of a request row `r`: the birth date of the patient master, or of the walk-in
// without a master row, with the age stored with that walk-in.
QString patientColumns()
{
    // The test is on m.HospNum and not on the birth date: a master row with a null birth date
    // keeps it null and does not borrow the walk-in's. The age has no ELSE, so it is null for a
    // patient with a master row. The aliases m and w come from patientJoins, which must stand in
    // the same statement.
    return QStringLiteral("CASE WHEN m.HospNum IS NULL THEN w.BirthDate ELSE m.BirthDate END AS BirthDate, "
                          "CASE WHEN m.HospNum IS NULL THEN w.Age END AS StoredAge");
}

QString patientJoins()
{
    // Left joins keep the request when neither patient table knows its HospNum; inner joins would
    // make it look not found.
    return QStringLiteral("LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = r.HospNum "
                          "LEFT JOIN Patient_Data..tbCashPatient w ON w.HospNum = r.HospNum");
}

// Keeps a recorded 0 apart from no record, because chooseViewForm opens a different form for each.
std::optional<int> optionalInt(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<int>(value.toInt());
}

} // namespace

ListedRequest pendingRequest(db::Connection& c, const QString& request)
{
    return listedRequest(c.openRecordset(QStringLiteral("SELECT r.FormType, r.IdNum, r.ItemID, %1, r.TransDate AS ExamDate "
                                                        "FROM Cardio..tbHrtMaster r %2 "
                                                        "WHERE r.RequestNum = ? AND r.requeststatus = ?").arg(patientColumns(), patientJoins()),
                                         {request, records::storedLetter(records::RequestStatus::Pending)}));
}

QString requestExamId(db::Connection& c, const QString& request)
{
    return c.scalar(QStringLiteral("SELECT ItemID FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {request}).toString();
}

ListedRequest savedRequest(db::Connection& c, const QString& request)
{
    // A null TransDate falls back to ResultDate, so that the age can still be counted at a date
    // close to the result.
    return listedRequest(c.openRecordset(QStringLiteral("SELECT r.FormType, r.IdNum, r.ItemID, %1, COALESCE(r.TransDate, r.ResultDate) AS ExamDate "
                                                        "FROM Cardio..tbHrtLogBook r %2 WHERE r.RequestNum = ?").arg(patientColumns(), patientJoins()),
                                         {request}));
}

QString echoFormat(db::Connection& c, const QString& request)
{
    return c.scalar(QStringLiteral("SELECT EchoFormat FROM Cardio..tbhrtEchoFormat WHERE RequestNum = ?"), {request}).toString();
}

// The list must hold at least one column, as an empty one would leave a comma before FROM. The
// names go into the SQL text unbound, so they have to be fixed names from the program.
GridEchoRow gridEchoRow(db::Connection& c, const QString& request, const QStringList& columns)
{
    const db::RecordSet row = c.openRecordset(
        QStringLiteral("SELECT FormVersion, %1 FROM Cardio..tbhrtResults WHERE Requestnum = ?").arg(columns.join(QStringLiteral(", "))),
        {request});
    GridEchoRow found;
    found.found = !row.isEmpty();
    if (!found.found)
        return found;
    found.savingForm = row.text(QStringLiteral("FormVersion")).trimmed();
    // A null means the column was not written, while an empty text counts as written;
    // qrnSavingEcho depends on this difference.
    for (const QString& column : columns)
        if (!row.value(column).isNull())
            found.written << column;
    return found;
}

FormMarks formMarks(db::Connection& c, const QString& request)
{
    // The last pick: the highest number; a row recorded before picks were numbered is older.
    const auto lastPick = [&](const QString& column, const QString& table) {
        // Rows without a number count as 0, so the numbers null, 1 and 2 sort as 2, 1, null and
        // the scalar takes the row numbered 2.
        return optionalInt(c.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Requestnum = ? ORDER BY COALESCE(ChoiceNum, 0) DESC")
                                        .arg(column, table),
                                    {request}));
    };
    return {lastPick(QStringLiteral("IsPedia"), QStringLiteral("Cardio..VOKT_formtype")),
            lastPick(QStringLiteral("isVenous"), QStringLiteral("Cardio..VOKT_VenousDuplex_formtype"))};
}

db::RecordSet codedValues(db::Connection& c, bool byDescription)
{
    // The plain select leaves the order to the database, so a caller that needs a fixed order has
    // to ask for byDescription.
    const QString select = QStringLiteral("SELECT Code, Description, Interpretation FROM Build_File..tbcoHSNormalValues");
    return c.openRecordset(byDescription ? select + QStringLiteral(" ORDER BY Description") : select);
}

db::RecordSet codedValue(db::Connection& c, const QString& code)
{
    return c.openRecordset(QStringLiteral("SELECT Code, Description, Interpretation FROM Build_File..tbcoHSNormalValues WHERE Code = ?"), {code});
}

void deleteCodedValue(db::Connection& c, const QString& code)
{
    // An unknown code deletes nothing and is not reported.
    c.execute(QStringLiteral("DELETE FROM Build_File..tbcoHSNormalValues WHERE Code = ?"), {code});
}

PhysicalExamFindings physicalExamFindings(db::Connection& c, const QString& admission)
{
    db::RecordSet exam = c.openRecordset(
        QStringLiteral("SELECT ECGFindings, ECGFindingsNote FROM Register..tbphysicalExamination WHERE Idnum = ?"), {admission});
    // The empty braces leave `found` false, which tells a missing examination from one whose
    // findings are blank.
    if (exam.isEmpty())
        return {};
    return {true, exam.text(QStringLiteral("ECGFindings")), exam.text(QStringLiteral("ECGFindingsNote"))};
}

} // namespace cardio::results::data
