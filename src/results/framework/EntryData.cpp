/*
 * Reads a request, its interpretation, its stored result and an admission's diagnosis through the
 * caller's connection, and describes how a result is saved. The readers query at once and keep
 * nothing between calls. The two save functions touch no database: one declares the save
 * procedure's arguments, the other packs one result's values with its log record.
 */
#include "results/framework/EntryData.h"

namespace cardio::results::entry {

namespace {

using A = RecordArgument;

QList<RecordArgument> empties(int count) { return QList<RecordArgument>(count, A::literal(QString())); }

} // namespace

db::RecordSet request(db::Connection& c, const QString& request)
{
    return c.callProcedure(QStringLiteral("Cardio..spCardio_LoadRequest"), {request});
}

// Trims the number before the call, so spaces around it never reach this procedure; request() and
// storedResult() pass theirs as given.
db::RecordSet interpretation(db::Connection& c, const QString& request)
{
    return c.callProcedure(QStringLiteral("Cardio..spCardio_InquiryInterpret"), {request.trimmed()});
}

db::RecordSet storedResult(db::Connection& c, const QString& request)
{
    return c.callProcedure(QStringLiteral("Cardio..spCardio_InquiryResult"), {request});
}

// The admission number is bound to the ?, not joined into the SQL. An admission without a row
// gives an empty string, the same as a blank diagnosis.
QString admittingDiagnosis(db::Connection& c, const QString& admission)
{
    db::RecordSet row = c.openRecordset(QStringLiteral("SELECT AdmDiagnosis FROM Patient_Data..tbPatientHistory WHERE IDNum = ?"), {admission});
    return row.isEmpty() ? QString() : row.text(QStringLiteral("AdmDiagnosis"));
}

RecordDeclaration resultRecord()
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbCardioResult");
    d.procedure = QStringLiteral("Cardio..spCardio_SaveResult");
    d.arguments = {A::value(QStringLiteral("HospNum")),
                   A::value(QStringLiteral("IDNum")),
                   A::value(QStringLiteral("RequestNum")),
                   A::value(QStringLiteral("Code")),
                   A::value(QStringLiteral("TransDate")),
                   A::resultDate(ArgumentFormat::DayOnly),
                   A::value(QStringLiteral("DoctorID")),
                   A::value(QStringLiteral("RadiologistID")),
                   A::value(QStringLiteral("Interpretation")),
                   A::value(QStringLiteral("RoomID")),
                   A::currentUser(UserValue::EmployeeCode)};
    // The order is the procedure's: 11 arguments above, 5 empty ones holding places 12 to 16, then
    // 7 more, 23 in all. DoctorID goes in twice, at places 7 and 19. Dropping an empty one would
    // shift each value after it.
    d.arguments << empties(5)
                << QList<RecordArgument>{A::value(QStringLiteral("FileNum")),        A::value(QStringLiteral("ControlNum")),
                                         A::value(QStringLiteral("DoctorID")),       A::value(QStringLiteral("Examination")),
                                         A::value(QStringLiteral("CoRadiologistID")), A::value(QStringLiteral("Remarks")),
                                         A::value(QStringLiteral("Radiotitle"))};
    return d;
}

// An empty firstSave is handed on as it is, so the save then carries no marks.
ResultSave resultSave(const ResultRecord& result, const std::optional<data::ResultedMarks>& firstSave)
{
    // Holds the result by reference, so it must not outlive this call.
    const auto held = [&result](const char* column) { return result.value(QLatin1String(column)); };
    const LogHeader header{held("HospNum"), held("IDNum"), held("RequestNum"), held("Code"), held("TransDate"),
                           result.dateValue(QStringLiteral("ResultDate")), held("PatientType"), held("DoctorID"), QString(),
                           held("RadiologistID")};
    const QList<LogValue> tail{LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier};
    return {.request = held("RequestNum"),
            .shown = {held("HospNum"), held("IDNum"), held("Code")},
            .log = logRecord(logDeclaration(tail, ArgumentFormat::DayOnly), header, result),
            .exam = result,
            .statuses = firstSave};
}

} // namespace cardio::results::entry
