// The older result entry: a request's patient and exam, and its result kept in
// Cardio..tbCardioResult instead of an exam table.
#include "platform/database/Connection.h"
#include "platform/hospitaldb/Counters.h"
#include "platform/hospitaldb/procedures/Procedures.h"

#include <QDate>

namespace cardio::hospitaldb {

namespace {

const QString kControlCounter = QStringLiteral("cardioresult");

QString argRaw(const QVariantList& args, int position)
{
    return position < args.size() && !args[position].isNull() ? args[position].toString() : QString();
}

// Completed years on today of a birth date; null without one.
QVariant completedYears(const QVariant& birth)
{
    const std::optional<int> years = db::completedYears(birth, QDate::currentDate());
    return years ? QVariant(QString::number(*years)) : QVariant();
}

// The last control number drawn: one counter row, not a scan of the results.
QVariant lastControlNumber(db::Connection& c)
{
    return c.scalar(QStringLiteral("SELECT COALESCE(MAX(CounterValue), 0) FROM Cardio..tbHrtCounters WHERE CounterName = ?"),
                    {kControlCounter});
}

// (request number): the request with its patient (the patient master, else the cash
// patient), admission, exam description, requesting doctor's names and the last control
// number drawn.
db::RecordSet loadRequest(db::Connection& c, const QVariantList& args)
{
    db::RecordSet request = c.openRecordset(
        QStringLiteral("SELECT m.ItemID AS Code, m.HospNum, m.Idnum AS IDNum, a.AdmDate, COALESCE(a.RoomID, m.RoomID) AS RoomID, "
                       "m.RequestNum, m.TransDate, e.HsExam AS Description, m.DoctorID, d.FirstName AS DrFirstName, "
                       "d.MiddleName AS DrMiddleName, d.LastName AS DrLastName "
                       "FROM Cardio..tbHrtMaster m LEFT JOIN Patient_Data..tbPatient a ON a.IDNum = m.Idnum "
                       "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = m.ItemID "
                       "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = m.DoctorID WHERE m.RequestNum = ?"),
        {argText(args, 0)});
    if (request.isEmpty())
        return {};
    const QString hospNum = request.text(QStringLiteral("HospNum"));
    db::RecordSet patient = c.openRecordset(
        QStringLiteral("SELECT LastName, FirstName, MiddleName, CivilStatus, Sex, BirthDate, NULL AS Age FROM Patient_Data..tbMaster "
                       "WHERE HospNum = ?"),
        {hospNum});
    if (patient.isEmpty())
        patient = c.openRecordset(QStringLiteral("SELECT LastName, FirstName, MiddleName, CivilStatus, Sex, BirthDate, Age "
                                                 "FROM Patient_Data..tbCashPatient WHERE HospNum = ?"),
                                  {hospNum});
    QStringList columns = request.columns();
    QVariantList row = request.rows().front();
    for (const QString& column : {QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName"),
                                  QStringLiteral("CivilStatus"), QStringLiteral("Sex"), QStringLiteral("BirthDate")}) {
        columns << column;
        row << (patient.isEmpty() ? QVariant() : patient.value(column));
    }
    const QVariant storedAge = patient.isEmpty() ? QVariant() : patient.value(QStringLiteral("Age"));
    columns << QStringLiteral("Age") << QStringLiteral("ControlNum");
    row << (storedAge.isNull() || storedAge.toString().isEmpty() ? completedYears(row[columns.indexOf(QStringLiteral("BirthDate"))])
                                                                  : storedAge)
        << lastControlNumber(c);
    return db::RecordSet(columns, {row});
}

// (request number): the stored interpretation and remarks.
db::RecordSet inquiryInterpret(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(QStringLiteral("SELECT Interpretation, Remarks FROM Cardio..tbCardioResult WHERE RequestNum = ?"),
                           {argText(args, 0)});
}

// (request number): the stored result's other values.
db::RecordSet inquiryResult(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(QStringLiteral("SELECT ControlNum, Examination, FileNum, RoomID, Radiotitle, TransDate, CoRadiologistID, "
                                          "DoctorID, RadiologistID FROM Cardio..tbCardioResult WHERE RequestNum = ?"),
                           {argText(args, 0)});
}

// (hospital no., admission no., request no., exam code, transaction date, result date,
// physician, cardiologist, interpretation, room, user, 5 unused, file no., control no.,
// physician, exam, co-radiologist, remarks, cardiologist's title): writes the request's
// result. A new result takes the next control number in one atomic draw, so that two
// workstations never give one number twice; a stored result keeps its number.
db::RecordSet saveResult(db::Connection& c, const QVariantList& args)
{
    if (args.size() != 23)
        throw db::DatabaseError(QStringLiteral("spCardio_SaveResult expects 23 arguments, %1 given.").arg(args.size()));
    const QString request = argText(args, 2);
    const QStringList columns{QStringLiteral("HospNum"),     QStringLiteral("IDNum"),         QStringLiteral("Code"),
                              QStringLiteral("TransDate"),   QStringLiteral("ResultDate"),    QStringLiteral("DoctorID"),
                              QStringLiteral("RadiologistID"), QStringLiteral("Interpretation"), QStringLiteral("RoomID"),
                              QStringLiteral("UserID"),      QStringLiteral("FileNum"),       QStringLiteral("RefDoctorID"),
                              QStringLiteral("Examination"), QStringLiteral("CoRadiologistID"), QStringLiteral("Remarks"),
                              QStringLiteral("Radiotitle")};
    const auto date = [&](int i) { return argRaw(args, i).trimmed().isEmpty() ? QVariant() : db::canonicalDateTime(args[i]); };
    QVariantList values{argRaw(args, 0), argRaw(args, 1), argRaw(args, 3), date(4), date(5), argRaw(args, 6), argRaw(args, 7),
                        argRaw(args, 8), argRaw(args, 9), argRaw(args, 10), argRaw(args, 16), argRaw(args, 18), argRaw(args, 19),
                        argRaw(args, 20), argRaw(args, 21), argRaw(args, 22)};
    QStringList assignments;
    for (const QString& column : columns)
        assignments << column + QStringLiteral(" = ?");
    QVariantList update = values;
    update << request;
    if (c.execute(QStringLiteral("UPDATE Cardio..tbCardioResult SET %1 WHERE RequestNum = ?").arg(assignments.join(QStringLiteral(", "))),
                  update)
        > 0)
        return {};
    const qint64 number = nextNumber(c, kControlCounter);
    QStringList names = columns;
    names << QStringLiteral("ControlNum") << QStringLiteral("RequestNum");
    values << QStringLiteral("%1").arg(number, 10, 10, QLatin1Char('0')) << request;
    c.execute(QStringLiteral("INSERT INTO Cardio..tbCardioResult (%1) VALUES (%2)")
                  .arg(names.join(QStringLiteral(", ")), QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
              values);
    return {};
}

} // namespace

void registerResultEntryProcedures(db::ProcedureRegistry& registry)
{
    registry.add(QStringLiteral("Cardio..spCardio_LoadRequest"), loadRequest);
    registry.add(QStringLiteral("Cardio..spCardio_InquiryInterpret"), inquiryInterpret);
    registry.add(QStringLiteral("Cardio..spCardio_InquiryResult"), inquiryResult);
    registry.add(QStringLiteral("Cardio..spCardio_SaveResult"), saveResult);
}

} // namespace cardio::hospitaldb
