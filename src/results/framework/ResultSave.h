#pragma once
#include "results/framework/ResultData.h"
#include "results/framework/ResultRecord.h"
#include "platform/database/SaveOnce.h"

#include <functional>
#include <optional>

// The one save of a result, apart from its windows: the result log, the exam record and its
// companions, the statuses and the verifier, in one transaction.
namespace cardio::results {

// What the result log's arguments from 13 on carry.
enum class LogArgument { Empty, CardioFellow, Technologist, Verifier, DatePerformed, Value, Text };

struct LogValue {
    LogValue(LogArgument source = LogArgument::Empty) : source(source) {}
    static LogValue of(const QString& column)
    {
        LogValue v(LogArgument::Value);
        v.column = column;
        return v;
    }
    // A fixed text: the form's own letter.
    static LogValue text(const QString& fixed)
    {
        LogValue v(LogArgument::Text);
        v.column = fixed;
        return v;
    }
    LogArgument source;
    QString column;   // Value: a held value of the exam record (file number, letters, protocol, ...); Text: the text
};

// The request's values that every result log call opens with.
struct LogHeader {
    QString hospNum, idNum, request, examCode, transDate;
    QDateTime resultDate;
    QString patientType, doctorId, formType, readerId;
};

// The result log as a record declaration: its twelve arguments (the mode from its row, the
// header's values, the saving user), then the tail's, each over a column of the record:
// "CardioFellowID", "Technologist", "Verifier", "DatePerformed" or the column a value names.
// The result date and the date performed go as "MM/dd/yyyy hh:mm:ss" unless told otherwise.
RecordDeclaration logDeclaration(const QList<LogValue>& tail, ArgumentFormat resultDate = ArgumentFormat::DayAndTime,
                                 const QString& procedure = QStringLiteral("Cardio..sp_hrtaddlogbook"));
// The result log record: the exam record's values (those the tail names), then the header's.
ResultRecord logRecord(const RecordDeclaration& declaration, const LogHeader& header, const ResultRecord& exam);

// One result save, in plain values.
struct ResultSave {
    QString request;                        // the request whose row the save requires
    records::RowOwner shown;                // the patient and exam the window shows, which the request's rows must name
    std::optional<ResultRecord> log{};      // none: the exam record alone
    ResultRecord exam;
    QList<RecordDeclaration> companions{};  // further tables written with the exam record's values
    std::optional<data::ResultedMarks> statuses{};   // a new result's request and nurse statuses
    QString verifier{};                     // a confirmed verifier, recorded on the saved result
    // The rows a form writes beside the exam record, and beside a recorded verifier.
    std::function<void(db::Connection&)> beside{};
    std::function<void(db::Connection&)> besideVerifier{};
    // Why the save wrote nothing, when it refused.
    QString refusal{};
};

// The tables of a result's exam rows: the exam record's and its companions'.
QList<data::ExamTable> examTables(const QString& request, const RecordDeclaration& exam, const QList<RecordDeclaration>& companions);

// Writes the save in one transaction, in this order: the result log, the exam record, its
// companions, the rows beside, the statuses, the verifier. `asRead` is the result's rows as the
// window read them; once committed, the rows as this save left them, for the window's next
// save. False, with nothing written and the reason in `refusal`, when the request has neither
// its row nor a saved result, when its rows name another patient or exam than the window
// shows, when it was revoked or cancelled, or when the result's rows are no longer as the
// window read them; a failing statement raises, with nothing written, and a
// commit the server did not confirm raises db::SaveNotConfirmed<data::StoredResult>.
bool saveResult(db::Connection& c, ResultSave& save, data::StoredResult& asRead);

// A page's own write of the request's rows, apart from the form's Save (a diagram stored on its
// OK): in one transaction under the request's turn, and only while the request's rows name the
// patient and exam the window shows (`shown`). Empty once written; else nothing is written and
// the sentence naming both patients says so.
QString savePageRows(db::Connection& c, const QString& request, const records::RowOwner& shown,
                     const std::function<void(db::Connection&)>& write);

// A window's result saves, each written once (db::SaveOnce): the rows as a save left them.
class ResultSaveOnce : public db::SaveOnce<data::StoredResult> {
public:
    ResultSaveOnce();
};

// The save from a window, under the hourglass: the refusal when saveResult refuses it,
// "Data Not Successfully Saved." on a failure, the success text (none when empty) after the
// commit, each under the caption given; true when committed. A commit the server did not
// confirm keeps the window as it is and says so; the window's next save asks first (`once`).
// `command` is what the user pressed for it ("Save", "Verify"), as the sentences name it.
bool saveWithMessages(db::Connection& c, ResultSave& save, data::StoredResult& asRead, ResultSaveOnce& once, const QString& caption,
                      const QString& success, const QString& command = QStringLiteral("Save"));

// What failed after a result was stored, told as that: its report not shown, where to print it
// again, and why.
QString reportFailedAfterSave(const QString& request, const std::exception& failure);
// Runs the report that follows the stored save of the request's result: what fails in it (its
// preparation, its reading, its showing) is told by reportFailedAfterSave(). False when it failed.
bool reportAfterSave(const QString& request, const std::function<void()>& report);

} // namespace cardio::results
