#include "results/framework/ResultData.h"
#include "records/RequestStatus.h"

namespace cardio::results::data {

db::RecordSet logRow(db::Connection& c, const QString& request)
{
    return c.openRecordset(QStringLiteral("SELECT * FROM Cardio..tbHrtLogBook WHERE RequestNum = ?"), {request});
}

bool isHemodynamicResult(db::Connection& c, const QString& request)
{
    const auto holds = [&](const QString& table) {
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
    db::RecordSet staff = c.openRecordset(
        QStringLiteral("SELECT LastName, FirstName, MiddleName FROM Password..tbPasswordMain WHERE EmployeeId = ?"), {employeeId});
    if (staff.isEmpty())
        return QString();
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

void markResulted(db::Connection& c, const ResultedMarks& m)
{
    const QString withResult = records::storedLetter(records::RequestStatus::WithResult);
    c.execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET requeststatus = ? WHERE RequestNum = ?"), {withResult, m.request});
    const bool postgres = c.backend() == db::Backend::PostgreSQL;
    const QString byKey = postgres ? QStringLiteral("ctid = CAST(? AS tid)") : QStringLiteral("rowid = ?");
    db::RecordSet nurseRequest = c.callProcedure(QStringLiteral("Cardio..sp_checknursecommunicationfile"),
                                                 {QStringLiteral("1"), m.patientType, m.revenue, m.examCode.trimmed(), m.idNum, m.nurseRequest});
    if (!nurseRequest.isEmpty())
        c.execute(QStringLiteral("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = ? WHERE ") + byKey,
                  {withResult, nurseRequest.value(QStringLiteral("RowKey"))});
    db::RecordSet nurseLog = c.callProcedure(QStringLiteral("Cardio..sp_checknurselogbook"),
                                             {QStringLiteral("1"), m.patientType, m.idNumBox, m.revenue, m.examCode.trimmed(), m.nurseRequest});
    if (!nurseLog.isEmpty())
        c.execute(QStringLiteral("UPDATE Station..tbNurseLogBook SET RecordStatus = ?, ResultDate = ?, resultby = ? WHERE ") + byKey,
                  {withResult, db::canonicalDateTime(m.resultDate), m.user, nurseLog.value(QStringLiteral("RowKey"))});
}

bool isVerified(db::Connection& c, const QString& request)
{
    return !c.openRecordset(QStringLiteral("SELECT RequestNum FROM Cardio..tbHrtLogBook WHERE RequestNum = ? AND COALESCE(VerifiedBy, '') <> ''"),
                            {request})
                .isEmpty();
}

int recordSupervisor(db::Connection& c, const QString& request, const QString& supervisor)
{
    return c.execute(QStringLiteral("UPDATE Cardio..tbHrtLogBook SET VerifiedBy = ?, VerifiedDate = ? WHERE RequestNum = ?"),
                     {supervisor, db::canonicalDateTime(c.serverNow()), request});
}

void recordVerifier(db::Connection& c, const QString& request, const QString& verifier)
{
    c.callProcedure(QStringLiteral("Cardio..spHrt_UpdateVerifyResultEntry"), {request.trimmed(), verifier.trimmed()});
}

namespace {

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
    return listed;
}

std::optional<int> optionalInt(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<int>(value.toInt());
}

} // namespace

ListedRequest pendingRequest(db::Connection& c, const QString& request)
{
    return listedRequest(c.openRecordset(QStringLiteral("SELECT h.FormType, h.IdNum, h.ItemID, m.BirthDate FROM Cardio..tbHrtMaster h "
                                                        "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = h.HospNum "
                                                        "WHERE h.RequestNum = ? AND h.requeststatus = ?"),
                                         {request, records::storedLetter(records::RequestStatus::Pending)}));
}

QString requestExamId(db::Connection& c, const QString& request)
{
    return c.scalar(QStringLiteral("SELECT ItemID FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {request}).toString();
}

ListedRequest savedRequest(db::Connection& c, const QString& request)
{
    return listedRequest(c.openRecordset(QStringLiteral("SELECT l.FormType, l.IdNum, l.ItemID, m.BirthDate FROM Cardio..tbHrtLogBook l "
                                                        "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = l.HospNum WHERE l.RequestNum = ?"),
                                         {request}));
}

QString echoFormat(db::Connection& c, const QString& request)
{
    return c.scalar(QStringLiteral("SELECT EchoFormat FROM Cardio..tbhrtEchoFormat WHERE RequestNum = ?"), {request}).toString();
}

FormMarks formMarks(db::Connection& c, const QString& request)
{
    return {optionalInt(c.scalar(QStringLiteral("SELECT IsPedia FROM Cardio..VOKT_formtype WHERE Requestnum = ?"), {request})),
            optionalInt(c.scalar(QStringLiteral("SELECT isVenous FROM Cardio..VOKT_VenousDuplex_formtype WHERE Requestnum = ?"), {request}))};
}

db::RecordSet codedValues(db::Connection& c, bool byDescription)
{
    const QString select = QStringLiteral("SELECT Code, Description, Interpretation FROM Build_File..tbcoHSNormalValues");
    return c.openRecordset(byDescription ? select + QStringLiteral(" ORDER BY Description") : select);
}

db::RecordSet codedValue(db::Connection& c, const QString& code)
{
    return c.openRecordset(QStringLiteral("SELECT Code, Description, Interpretation FROM Build_File..tbcoHSNormalValues WHERE Code = ?"), {code});
}

void deleteCodedValue(db::Connection& c, const QString& code)
{
    c.execute(QStringLiteral("DELETE FROM Build_File..tbcoHSNormalValues WHERE Code = ?"), {code});
}

PhysicalExamFindings physicalExamFindings(db::Connection& c, const QString& admission)
{
    db::RecordSet exam = c.openRecordset(
        QStringLiteral("SELECT ECGFindings, ECGFindingsNote FROM Register..tbphysicalExamination WHERE Idnum = ?"), {admission});
    if (exam.isEmpty())
        return {};
    return {true, exam.text(QStringLiteral("ECGFindings")), exam.text(QStringLiteral("ECGFindingsNote"))};
}

} // namespace cardio::results::data
