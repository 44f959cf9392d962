/*
 * Saves a result in one transaction and tells the user how it went. saveWithMessages wraps
 * saveResult, which takes the request's turn, checks that the request may still take the result,
 * writes the log, the exam and its companion rows, and reads the rows back. That picture, asRead,
 * is shared between saves: each one compares it with the database first and replaces it after the
 * commit. Showing the report comes after a stored save and is handled apart, so that its failure
 * is not taken for a failed save.
 */
#include "results/framework/ResultSave.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/SaveOnce.h"
#include "platform/hospitaldb/RequestTurn.h"
#include "platform/suite/clsCurrentUser.h"
#include "records/RequestStatus.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportRoutines.h"
#include "shared/Globals.h"
#include "shared/SaveTold.h"

#include <algorithm>

namespace cardio::results {

namespace {

using A = RecordArgument;

// Turns one entry of a log's tail into an argument. The named sources read fixed columns, while
// Value and Text take the entry's own column field, as a column name or as the text itself.
RecordArgument tailArgument(const LogValue& value)
{
    switch (value.source) {
    case LogArgument::Empty: return A::literal(QString());
    case LogArgument::CardioFellow: return A::value(QStringLiteral("CardioFellowID"));
    case LogArgument::Technologist: return A::value(QStringLiteral("Technologist"));
    case LogArgument::Verifier: return A::value(QStringLiteral("Verifier"));
    case LogArgument::DatePerformed: return A::value(QStringLiteral("DatePerformed"), ArgumentFormat::DayAndTime);
    case LogArgument::Value: return A::value(value.column);
    case LogArgument::Text: return A::literal(value.column);
    }
    // A source outside the enum still yields an empty argument, so the positions after it hold.
    return A::literal(QString());
}

} // namespace

RecordDeclaration logDeclaration(const QList<LogValue>& tail, ArgumentFormat resultDate, const QString& procedure)
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrtLogBook");
    d.procedure = procedure;
    // These twelve arguments are positional and the tail follows them in its given order; moving
    // one would put its value into another parameter. No columns are declared, so this declaration
    // serves saving, not reading back.
    d.arguments = {A::mode(),
                   A::value(QStringLiteral("HospNum"), ArgumentFormat::Trimmed),
                   A::value(QStringLiteral("IDNum"), ArgumentFormat::Trimmed),
                   A::key(),
                   A::value(QStringLiteral("Code")),
                   A::value(QStringLiteral("TransDate")),
                   A::resultDate(resultDate),
                   A::value(QStringLiteral("PatientType")),
                   A::currentUser(UserValue::EmployeeCode),
                   A::value(QStringLiteral("DoctorID")),
                   A::value(QStringLiteral("FormType"), ArgumentFormat::Trimmed),
                   A::value(QStringLiteral("ReaderID"))};
    for (const LogValue& value : tail)
        d.arguments << tailArgument(value);
    return d;
}

ResultRecord logRecord(const RecordDeclaration& declaration, const LogHeader& header, const ResultRecord& exam)
{
    // The log starts with all of the exam's values, so tail arguments such as Technologist find
    // theirs. The header is laid over them afterwards and wins where both hold a column.
    ResultRecord log = exam.redeclared(declaration);
    for (const auto& [column, value] : {std::pair{"HospNum", header.hospNum}, {"IDNum", header.idNum}, {"RequestNum", header.request},
                                        {"Code", header.examCode}, {"TransDate", header.transDate}, {"PatientType", header.patientType},
                                        {"DoctorID", header.doctorId}, {"FormType", header.formType}, {"ReaderID", header.readerId}})
        log.setValue(QLatin1String(column), value);
    log.setDateValue(QStringLiteral("ResultDate"), header.resultDate);
    return log;
}

QList<data::ExamTable> examTables(const QString& request, const RecordDeclaration& exam, const QList<RecordDeclaration>& companions)
{
    QList<data::ExamTable> tables;
    QList<RecordDeclaration> declarations{exam};
    declarations << companions;
    for (const RecordDeclaration& d : declarations) {
        const data::ExamTable table{d.table, d.key, d.keyPrefix + request.trimmed()};
        // Several declarations may describe one row with different argument lists; such a row is
        // listed once. Table names match in any case, key names and stored keys only exactly.
        const bool listed = std::any_of(tables.cbegin(), tables.cend(), [&](const data::ExamTable& t) {
            return t.table.compare(table.table, Qt::CaseInsensitive) == 0 && t.key == table.key && t.storedKey == table.storedKey;
        });
        if (!d.table.isEmpty() && !listed)
            tables << table;
    }
    return tables;
}

namespace {

const QString kNoRequest = QStringLiteral("There is no request to save a result for.");
// Worded without a capital or a full stop because it is joined into longer sentences. It must be
// defined before kNotSaved, which is built from it.
const QString kEntriesKept = QStringLiteral("your entries were not saved. They are still on the screen");
const QString kNotSaved = QStringLiteral(", so ") + kEntriesKept + QLatin1Char('.');

// Why the request may not take this save now, read inside the save's transaction; empty when it may.
QString refusalOf(db::Connection& c, const QString& request, const records::RowOwner& shown, const data::StoredResult& asRead)
{
    db::RecordSet requestRow = data::requestRow(c, request);
    // Either a request row or a log row is enough to go on; only when both are missing is there
    // nothing to save for.
    if (requestRow.isEmpty() && data::logRow(c, request).isEmpty())
        return kNoRequest;
    // Ownership is checked before status and content, so a result shown for one patient is refused
    // first when the request now belongs to another.
    if (const QString another = data::ownerChanged(c, request, shown, kEntriesKept); !another.isEmpty())
        return another;
    if (!requestRow.isEmpty()
        && records::requestStatusOf(requestRow.text(QStringLiteral("requeststatus")).trimmed()) == records::RequestStatus::Cancelled) {
        const QString reason = requestRow.text(QStringLiteral("reasoncancellation")).trimmed();
        return QStringLiteral("Request %1 was revoked or cancelled%2, so the result was not saved.")
            .arg(request, reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason));
    }
    // Compares the exam rows as they are now with those the window last read, over the same
    // tables. A difference means someone else wrote in between, and saving would overwrite that
    // work.
    if (!data::storedResult(c, request, asRead.examTables).sameRows(asRead))
        return data::changedSince(c, request, asRead) + kNotSaved;
    return QString();
}

} // namespace

namespace {

// Every result form's saves, among the program's windows that save.
const db::SavingWindow kResultSaves("a result form");

} // namespace

ResultSaveOnce::ResultSaveOnce() : db::SaveOnce<data::StoredResult>(kResultSaves) {}

bool saveResult(db::Connection& c, ResultSave& save, data::StoredResult& asRead)
{
    const QString request = save.request.trimmed();
    // The caller may try again with the same object; an old refusal must not outlive its try.
    save.refusal.clear();
    if (request.isEmpty()) {
        save.refusal = kNoRequest;
        return false;
    }
    db::Transaction transaction(c);
    // Saves, revokes and cancellations of the request from other workstations wait meanwhile.
    hospitaldb::takeRequestTurn(c, request);
    // Checked after the turn is taken and before the first write, so the answer still holds while
    // the rows are written and a refusal leaves nothing half done.
    save.refusal = refusalOf(c, request, save.shown, asRead);
    if (!save.refusal.isEmpty())
        return false;
    // With a log the stamp follows the log's save; without one, stampSavedWithoutLog runs after
    // the exam and is given the employee code, empty when there is no current user.
    if (save.log) {
        save.log->save(c);
        data::stampSaved(c, request);
    }
    save.exam.save(c);
    if (!save.log)
        data::stampSavedWithoutLog(c, request, gblCurrentUser ? gblCurrentUser->EmployeeCode() : QString());
    // Companions are the exam's own values under other declarations, each with its own table,
    // arguments and mode.
    for (const RecordDeclaration& companion : save.companions)
        save.exam.redeclared(companion).save(c);
    if (save.beside)
        save.beside(c);
    if (save.statuses)
        data::markResulted(c, *save.statuses);
    // An empty verifier records nothing and also skips besideVerifier.
    if (!save.verifier.isEmpty()) {
        data::recordVerifier(c, request, save.verifier);
        if (save.besideVerifier)
            save.besideVerifier(c);
    }
    // Read before the commit, while the request's turn is still held, so the picture shows this
    // save's rows and no one else's. asRead changes only after commitSave; an exception before
    // that leaves the window's earlier picture in place.
    const data::StoredResult saved = data::storedResult(c, request, asRead.examTables);
    db::commitSave(transaction, saved);
    asRead = saved;
    return true;
}

// Gives empty text when the rows were written, otherwise the reason for refusing. Only the owner
// is checked here, not a cancellation or changed exam rows. The writer must use the connection it
// is given, or its work falls outside the transaction.
QString savePageRows(db::Connection& c, const QString& request, const records::RowOwner& shown,
                     const std::function<void(db::Connection&)>& write)
{
    db::Transaction transaction(c);
    hospitaldb::takeRequestTurn(c, request.trimmed());
    if (const QString another = data::ownerChanged(c, request, shown, kEntriesKept); !another.isEmpty())
        return another;
    write(c);
    transaction.commit();
    return QString();
}

namespace {

// What a result save stores, as its sentences name it: "the result of request R1", with its
// verifier when it records one ("verified by SUP1").
QString storedResultName(const QString& request, const ResultSave& save)
{
    // The verifier being recorded comes first, then the one held in the log. With verifier SUP1
    // the name reads "the result of request R1, verified by SUP1".
    const QString verifier = !save.verifier.isEmpty() ? save.verifier : save.log ? save.log->value(QStringLiteral("Verifier")) : QString();
    const QString name = QStringLiteral("the result of request ") + request;
    return verifier.trimmed().isEmpty() ? name : name + QStringLiteral(", verified by ") + verifier.trimmed();
}

} // namespace

bool saveWithMessages(db::Connection& c, ResultSave& save, data::StoredResult& asRead, ResultSaveOnce& once, const QString& caption,
                      const QString& success, const QString& command)
{
    // These two flags tell three outcomes apart: not run (an earlier try may already have stored
    // the result), run and saved, and run but refused.
    bool ran = false;
    bool saved = false;
    std::optional<data::StoredResult> stored;
    try {
        const QString request = save.request.trimmed();
        // The content is made of every held value of exam and log plus the verifier, so changing
        // any of them makes it a different content for the same request.
        QStringList written = save.exam.heldValues();
        if (save.log)
            written += save.log->heldValues();
        written << QStringLiteral("verifier=") + save.verifier;
        // The captured "stored" is the result's name, not the optional declared above. The success
        // text is empty after a refusal, because the save function returns a picture even then and
        // would otherwise be told as a success.
        SaveNaming<data::StoredResult> naming{caption, db::replacingContent(QStringLiteral("result"), request, written),
                                              [stored = storedResultName(request, save)](const data::StoredResult&) { return stored; },
                                              [&](const data::StoredResult&) { return ran && !saved ? QString() : success; },
                                              ui::Icon::None};
        // A correction is written over the rows the earlier try left.
        naming.earlierStored = [&asRead](const data::StoredResult& left) { asRead = left; };
        naming.command = command;
        stored = saveAndTell(once, c, naming,
                             [&] {
                                 const ui::BusyCursor busy;
                                 ran = true;
                                 saved = saveResult(c, save, asRead);
                                 // Returned for a refusal as well, with asRead unchanged; "saved"
                                 // is what tells the two apart.
                                 return asRead;
                             });
    } catch (const db::DatabaseError& e) {
        // The database's own text tells the user what failed: a stopped server, a refused value.
        ui::showFailedSave(QStringLiteral("Data Not Successfully Saved."), e, caption);
        return false;
    }
    // No picture came back, so the window's asRead stays as it is and the caller is told the
    // result was not saved.
    if (!stored)
        return false;
    // A refusal is shown here, once, with the reason saveResult left.
    if (ran && !saved) {
        ui::Prompts::show(save.refusal, caption);
        return false;
    }
    // The rows as this save, or the window's own earlier try, left them.
    asRead = *stored;
    return true;
}

// Why the report failed, in words that fit after a stored save: a lost connection's and a
// silent server's own texts speak of a command or a save to try again, which this is not.
static QString whyNotShown(const std::exception& failure)
{
    // The specific failures are tested first; any other exception is told in its own words.
    if (dynamic_cast<const db::ConnectionClosed*>(&failure))
        return QStringLiteral("The connection to the database server was lost.");
    if (const auto* silent = dynamic_cast<const db::ServerNotAnswering*>(&failure))
        return silent->cause() + QLatin1Char('.');
    return QString::fromUtf8(failure.what());
}

QString reportFailedAfterSave(const QString& request, const std::exception& failure)
{
    // The message says first that the result is stored, then how to print it again, and gives the
    // cause after a blank line, so that the user does not enter the result a second time.
    return saveTold::storedThenFailed(QStringLiteral("the result of request %1").arg(request.trimmed()), QStringLiteral("its report was not shown"),
                                      QStringLiteral("Print it again from the List of Results: View Result, then Print."))
           + QStringLiteral("\n\n") + whyNotShown(failure);
}

bool reportAfterSave(const QString& request, const std::function<void()>& report)
{
    // Kept alive for the whole run of the report, with the same wording the handler below uses.
    const modRedurIzadi::ReportAfterSave afterSave([request](const std::exception& failure) { return reportFailedAfterSave(request, failure); });
    try {
        report();
        return true;
    } catch (const std::exception& failure) {
        // The result is already stored, so the failure ends here as a message, and false means
        // only that the report was not shown. Exceptions not derived from std::exception pass on
        // to the caller.
        ui::Prompts::show(reportFailedAfterSave(request, failure), QStringLiteral("Message"), ui::Icon::Critical);
        return false;
    }
}

} // namespace cardio::results
