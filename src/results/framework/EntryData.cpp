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

db::RecordSet interpretation(db::Connection& c, const QString& request)
{
    return c.callProcedure(QStringLiteral("Cardio..spCardio_InquiryInterpret"), {request.trimmed()});
}

db::RecordSet storedResult(db::Connection& c, const QString& request)
{
    return c.callProcedure(QStringLiteral("Cardio..spCardio_InquiryResult"), {request});
}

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
    d.arguments << empties(5)
                << QList<RecordArgument>{A::value(QStringLiteral("FileNum")),        A::value(QStringLiteral("ControlNum")),
                                         A::value(QStringLiteral("DoctorID")),       A::value(QStringLiteral("Examination")),
                                         A::value(QStringLiteral("CoRadiologistID")), A::value(QStringLiteral("Remarks")),
                                         A::value(QStringLiteral("Radiotitle"))};
    return d;
}

RecordDeclaration logRecord()
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrtLogBook");
    d.procedure = QStringLiteral("Cardio..sp_hrtaddlogbook");
    d.arguments = {A::mode(),
                   A::value(QStringLiteral("HospNum"), ArgumentFormat::Trimmed),
                   A::value(QStringLiteral("IDNum"), ArgumentFormat::Trimmed),
                   A::key(),
                   A::value(QStringLiteral("Code")),
                   A::value(QStringLiteral("TransDate")),
                   A::resultDate(ArgumentFormat::DayOnly),
                   A::value(QStringLiteral("PatientType")),
                   A::currentUser(UserValue::EmployeeCode),
                   A::value(QStringLiteral("DoctorID")),
                   A::literal(QString()),
                   A::value(QStringLiteral("RadiologistID"))};
    d.arguments << empties(3) << A::value(QStringLiteral("Verifier"));
    return d;
}

void save(db::Connection& c, ResultRecord& result, const data::ResultedMarks* firstSave)
{
    ResultRecord log(logRecord());
    for (const QString& column : log.declaration().writtenColumns())
        log.setValue(column, result.value(column));
    log.setValue(QStringLiteral("RequestNum"), result.value(QStringLiteral("RequestNum")));
    db::Transaction transaction(c);
    log.save(c);
    result.save(c);
    if (firstSave)
        data::markResulted(c, *firstSave);
    transaction.commit();
}

} // namespace cardio::results::entry
