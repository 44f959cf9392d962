/*
 * Answers the request windows' small questions about departments, employees, admissions,
 * registrations and nurse requests, and writes a few status marks. The functions keep no state
 * between calls and work on the caller's connection. A row that is not found mostly becomes an
 * empty or default answer instead of an error, and which way that default leans differs by
 * question. None of the updates opens a transaction here, so a caller that needs several of them
 * to stand or fall together has to provide one.
 */
#include "requests/RequestData.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "records/RequestStatus.h"
#include "requests/ChargeRates.h"

namespace cardio::requests::data {

QList<RevenueCode> activeRevenueCodes(db::Connection& c, const QStringList& excluded)
{
    // The placeholders and params grow together: two excluded codes add two "AND RevenueID <> ?"
    // conditions and two bound values. With no exclusions the query lists the active departments
    // as they are.
    QString sql = QStringLiteral("SELECT RevenueID, Description FROM Build_File..tbcorevenuecode WHERE HSActive = 'Y'");
    QVariantList params;
    for (const QString& code : excluded) {
        sql += QStringLiteral(" AND RevenueID <> ?");
        params << code;
    }
    QList<RevenueCode> codes;
    for (db::RecordSet rows = c.openRecordset(sql, params); !rows.eof(); rows.moveNext())
        codes.append({rows.text(QStringLiteral("RevenueID")), rows.text(QStringLiteral("Description"))});
    return codes;
}

QString employeeInitials(db::Connection& c, const QString& employeeId)
{
    const db::RecordSet row = hospitaldb::userNames(c, employeeId);
    if (row.isEmpty())
        return QString();
    // No dot follows the last initial: Ana Maria Cruz gives "A.M.C", and with an empty middle name
    // "A..C".
    return row.text(QStringLiteral("FirstName")).left(1) + QLatin1Char('.') + row.text(QStringLiteral("MiddleName")).left(1)
         + QLatin1Char('.') + row.text(QStringLiteral("LastName")).left(1);
}

QString employeeName(db::Connection& c, const QString& employeeId)
{
    const db::RecordSet row = hospitaldb::userNames(c, employeeId);
    return row.isEmpty() ? QString() : row.text(QStringLiteral("LastName")) + QStringLiteral(", ") + row.text(QStringLiteral("FirstName"));
}

QString admissionCompanyText(db::Connection& c, const QString& admission, const QString& account)
{
    const db::RecordSet row = c.openRecordset(QStringLiteral("SELECT co.Company FROM Patient_Data..tbPatient p "
                                                             "LEFT JOIN Build_File..tbCoCompany co ON co.AccountNum = p.AccountNum "
                                                             "WHERE p.IDNum = ?"),
                                              {admission});
    // PERSONAL stands for an admission that is not found. One found without a matching company
    // still returns a row through the LEFT JOIN, so it does not take this branch. Backquotes in
    // the company name are shown as apostrophes: "MEN`S CLUB" becomes "MEN'S CLUB".
    const QString company = row.isEmpty() ? QStringLiteral("PERSONAL")
                                          : row.text(QStringLiteral("Company")).replace(QLatin1Char('`'), QLatin1Char('\''));
    return account + QStringLiteral(" - ") + company;
}

QString admittingDiagnosis(db::Connection& c, const QString& admission)
{
    const db::RecordSet row = c.openRecordset(QStringLiteral("SELECT AdmDiagnosis FROM Patient_data..tbpatientHistory WHERE IDNum = ?"), {admission});
    return row.isEmpty() ? QString() : row.text(QStringLiteral("AdmDiagnosis"));
}

QDateTime admissionDischargeDate(db::Connection& c, const QString& admission)
{
    const db::RecordSet row = c.openRecordset(QStringLiteral("SELECT DcrDate FROM Patient_data..tbpatient WHERE IDNum = ?"), {admission});
    // An admission not found gives an invalid QDateTime, so test isValid() before using the date.
    return row.isEmpty() ? QDateTime() : row.dateTime(QStringLiteral("DcrDate"));
}

QDateTime registrationDischargeDate(db::Connection& c, const QString& registration)
{
    const db::RecordSet row = c.openRecordset(QStringLiteral("SELECT DcrDate FROM Patient_data..tboutpatient WHERE IDNum = ?"), {registration});
    return row.isEmpty() ? QDateTime() : row.dateTime(QStringLiteral("DcrDate"));
}

bool isSeniorCitizen(db::Connection& c, const QString& hospNum)
{
    const db::RecordSet row = c.openRecordset(QStringLiteral("SELECT SeniorCitizen FROM Patient_Data..tbMaster WHERE HospNum = ?"), {hospNum});
    if (row.isEmpty())
        return false;
    // The flag is compared as text and accepts both "1" and "True" in any case; other values, such
    // as "Y", count as not senior.
    const QString flag = row.text(QStringLiteral("SeniorCitizen")).trimmed();
    return flag == QLatin1String("1") || flag.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

bool takesLateCharges(db::Connection& c, const QString& number)
{
    // The form of the number decides the table: one that isNumber accepts is sought among
    // admissions, any other among out-patient registrations. The name is put in with arg because a
    // table name cannot be a bound value; it is one of these two constants, never input.
    const QString table = isNumber(number) ? QStringLiteral("Patient_Data..tbPatient") : QStringLiteral("Patient_Data..tbOutPatient");
    const db::RecordSet row = c.openRecordset(QStringLiteral("SELECT Latecharges FROM %1 WHERE IDNum = ?").arg(table), {number});
    // Leans towards yes: a missing row or a null mark allows late charges, and only a stored 0
    // refuses them.
    return row.isEmpty() || row.value(QStringLiteral("Latecharges")).isNull() || row.value(QStringLiteral("Latecharges")).toInt() != 0;
}

namespace {

// Keeps null apart from 0, which toInt() alone would merge, so a caller can tell an unanswered
// mark from a stored no.
std::optional<int> optionalInt(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<int>(value.toInt());
}

} // namespace

AccountMarks accountMarks(db::Connection& c, const QString& admission)
{
    const db::RecordSet row = c.openRecordset(QStringLiteral("SELECT Askcashbasis, OkeyPH FROM Patient_Data..tbPatient2 WHERE Idnum = ?"), {admission});
    if (row.isEmpty())
        return {};
    return {optionalInt(row.value(QStringLiteral("Askcashbasis"))), optionalInt(row.value(QStringLiteral("OkeyPH")))};
}

QString registrationDoctor(db::Connection& c, const QString& registration)
{
    return c.scalar(QStringLiteral("SELECT DoctorID FROM Patient_Data..tbOutPatient WHERE IDNum = ?"), {registration}).toString();
}

bool isRegistrationActive(db::Connection& c, const QString& registration)
{
    const db::RecordSet row = c.openRecordset(QStringLiteral("SELECT OPDStatus FROM Patient_Data..tbOutPatient WHERE IDNum = ?"), {registration});
    // A registration not found counts as inactive, while one found is active under any status but
    // "R", a blank one included.
    return !row.isEmpty() && row.text(QStringLiteral("OPDStatus")).trimmed() != QLatin1String("R");
}

PackageRequest packageRequest(db::Connection& c, const QString& request, bool saved)
{
    // A saved request is sought in the log book whatever its status; an unsaved one must still be
    // pending in the master table, so a request that has moved on is not found there.
    const db::RecordSet row =
        saved ? c.openRecordset(QStringLiteral("SELECT HospNum, IDNum, RequestNum FROM Cardio..tbHrtLogBook WHERE requestnum = ?"), {request})
              : c.openRecordset(QStringLiteral("SELECT HospNum, IDNum, RequestNum FROM Cardio..tbHrtMaster WHERE requestnum = ? AND requeststatus = ?"),
                                {request, records::storedLetter(records::RequestStatus::Pending)});
    if (row.isEmpty())
        return {};
    return {true, row.text(QStringLiteral("HospNum")), row.text(QStringLiteral("IDNum")), row.text(QStringLiteral("RequestNum"))};
}

void setRequestStatus(db::Connection& c, const QString& request, const QString& status)
{
    c.execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET requeststatus = ? WHERE requestnum = ?"), {status, request});
}

void setNurseRowsStatus(db::Connection& c, const NurseRows& nurse, const QString& status)
{
    // The rows are updated by physical key, so exactly those the procedures returned are marked.
    // In PostgreSQL an update gives a row a new ctid, so a RowKey must be used soon after it is
    // read and not kept for a second update.
    const QString byKey = c.backend() == db::Backend::PostgreSQL ? QStringLiteral(" WHERE ctid = CAST(? AS tid)") : QStringLiteral(" WHERE rowid = ?");
    auto mark = [&](const QString& table, db::RecordSet rows) {
        for (; !rows.eof(); rows.moveNext())
            c.execute(QStringLiteral("UPDATE %1 SET RecordStatus = ?").arg(table) + byKey, {status, rows.value(QStringLiteral("RowKey"))});
    };
    mark(QStringLiteral("Station..tbNurseCommunicationFile"),
         c.callProcedure(QStringLiteral("Cardio..sp_checknursecommunicationfile"),
                         {QStringLiteral("1"), nurse.patientType, QStringLiteral("HS"), nurse.item, nurse.idNum, nurse.nurseRequest}));
    // The two procedures take their arguments in different orders, and the log book is searched by
    // idNumBox where the communication file is searched by idNum; swapping them would mark other
    // rows or none.
    mark(QStringLiteral("Station..tbNurseLogBook"),
         c.callProcedure(QStringLiteral("Cardio..sp_checknurselogbook"),
                         {QStringLiteral("1"), nurse.patientType, nurse.idNumBox, QStringLiteral("HS"), nurse.item, nurse.nurseRequest}));
}

bool hasNurseRequest(db::Connection& c, const QString& idNum)
{
    // One "HS" row is enough, whatever its RecordStatus or Printed mark.
    return !c.openRecordset(QStringLiteral("SELECT IDNUM FROM Station..tbnursecommunicationfile WHERE IDNUM = ? AND Revenueid = 'HS'"), {idNum})
                .isEmpty();
}

QString nurseRequestOfSlip(db::Connection& c, const QString& slip, const QString& examId)
{
    // Sorting by length first puts request numbers held as text in numeric order: "99" comes
    // before "100", which plain text order would reverse. When the slip holds the exam more than
    // once, the lowest request number therefore answers.
    const db::RecordSet row = c.openRecordset(QStringLiteral("SELECT NurseRequestNum FROM Cardio..tbHrtMaster WHERE Refnum = ? AND ItemID = ? "
                                                             "AND RevenueID = 'HS' ORDER BY LENGTH(RequestNum), RequestNum"),
                                              {slip, examId});
    return row.isEmpty() ? QString() : row.text(QStringLiteral("NurseRequestNum"));
}

void markRequestFormPrinted(db::Connection& c, const QString& nurseRequest)
{
    // Marks all rows of the nurse request, with no condition on department or item.
    c.execute(QStringLiteral("UPDATE Station..tbNurseCommunicationFile SET Printed = 'P' WHERE RequestNum = ?"), {nurseRequest});
}

} // namespace cardio::requests::data
