// What the main window, its pollers and its maintenance windows call: rights, nurse
// requests, discharge notices, assessments waiting for payment or results, markups.
#include "platform/hospitaldb/procedures/Procedures.h"
#include "platform/hospitaldb/Counters.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/database/Connection.h"

namespace cardio::hospitaldb {

namespace {

// The department whose requests these procedures serve.
const QString kDepartment = QStringLiteral("HS");

QString patientName(const QString& alias)
{
    return QStringLiteral("COALESCE(%1.LastName, '') || ', ' || COALESCE(%1.FirstName, '') || ' ' || COALESCE(%1.MiddleName, '')")
        .arg(alias);
}

// The name of the patient of a row joined to the patient master as m and to the walk-ins as w,
// as windows show it ("LAST, FIRST MIDDLE"): the master's, else the walk-in's; empty for neither.
QString masterOrWalkInName()
{
    const auto of = [](const char* alias) {
        return QStringLiteral("TRIM(%1.LastName || ', ' || COALESCE(%1.FirstName, '') || ' ' || COALESCE(%1.MiddleName, ''))")
            .arg(QLatin1String(alias));
    };
    return QStringLiteral("COALESCE(%1, %2, '')").arg(of("m"), of("w"));
}

// ---- rights ----------------------------------------------------------------------------

// (employee code): rebuilds the employee's per-right rows from the saved rights text.
db::RecordSet getSavedUserRights(db::Connection& c, const QVariantList& args)
{
    const QString employee = args.value(0).toString();
    c.execute(QStringLiteral("DELETE FROM Cardio..tbHeartDumpUserRights WHERE employeeID = ?"), {employee});
    const QString rights = savedUserRights(c, employee);
    QStringList seen;
    for (const QString& piece : rights.split(QLatin1Char('|'))) {
        const QString number = piece.trimmed();
        if (number.isEmpty() || seen.contains(number))
            continue;
        seen << number;
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHeartDumpUserRights (employeeID, RightsID) VALUES (?, ?)"),
                  {employee, number});
    }
    return {};
}

// (employee id, rights text, employee code of the user who saves)
db::RecordSet saveUserRights(db::Connection& c, const QVariantList& args)
{
    const QString employee = argText(args, 0);
    const QVariantList values{args.value(1).toString(), argText(args, 2), db::canonicalDateTime(c.serverNow()), employee};
    // Every row of the ID, whatever its letters, takes the rights.
    if (c.execute(QStringLiteral("UPDATE Cardio..tbHeartUserRights SET EmployeeRights = ?, UpdatedBy = ?, UpdatedDate = ? WHERE %1")
                      .arg(sameEmployeeId(c.backend(), QStringLiteral("EmployeeID"))),
                  values) == 0)
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHeartUserRights (EmployeeRights, UpdatedBy, UpdatedDate, EmployeeID) "
                                 "VALUES (?, ?, ?, ?)"),
                  values);
    return {};
}

// (department code, search text) -> employee code, name and position of the department's
// employees whose code or last name starts with the text.
db::RecordSet searchHSUsers(db::Connection& c, const QVariantList& args)
{
    const QString pattern = argText(args, 1) + QLatin1Char('%');
    return c.openRecordset(
        QStringLiteral("SELECT EmployeeId AS EmployeeCode, %1 AS EmployeeName, COALESCE(Position, '') AS Position "
                       "FROM Password..tbPasswordMain WHERE DepartmentID = ? AND (UPPER(EmployeeId) LIKE UPPER(?) OR LastName LIKE ?) "
                       "ORDER BY LastName, FirstName")
            .arg(patientName(QStringLiteral("tbPasswordMain"))),
        {argText(args, 0), pattern, pattern});
}

// (search text) -> the rights catalogue rows whose description holds the text.
db::RecordSet searchProgramAccess(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(QStringLiteral("SELECT itemid, Description, Status FROM Cardio..tbHeartUserSettings "
                                          "WHERE Description LIKE ? ORDER BY itemid"),
                           {QLatin1Char('%') + argText(args, 0) + QLatin1Char('%')});
}

// (mode "A" add or "B" change, number, description, status)
db::RecordSet saveProgramSettings(db::Connection& c, const QVariantList& args)
{
    const QString description = args.value(2).toString();
    const QString status = argText(args, 3);
    if (argText(args, 0) == QLatin1String("B")) {
        c.execute(QStringLiteral("UPDATE Cardio..tbHeartUserSettings SET Description = ?, Status = ? WHERE itemid = ?"),
                  {description, status, argText(args, 1).toInt()});
        return {};
    }
    const qint64 itemId = nextStoredNumber(c, QStringLiteral("usersettings"),
                                           QStringLiteral("SELECT COALESCE(MAX(itemid), 0) FROM Cardio..tbHeartUserSettings"));
    c.execute(QStringLiteral("INSERT INTO Cardio..tbHeartUserSettings (itemid, Description, Status) VALUES (?, ?, ?)"),
              {itemId, description, status});
    return {};
}

// (employee code of the user who saves, area, remarks)
db::RecordSet logUserUpdate(db::Connection& c, const QVariantList& args)
{
    c.execute(QStringLiteral("INSERT INTO Build_File..tbBuildLogUserUpdate (LogDate, EmployeeID, Area, Remarks) VALUES (?, ?, ?, ?)"),
              {db::canonicalDateTime(c.serverNow()), argText(args, 0), argText(args, 1), args.value(2).toString()});
    return {};
}

// ---- nurse requests ----------------------------------------------------------------------

const QString kPendingNurseRequests = QStringLiteral(
    "FROM Station..tbNurseCommunicationFile n "
    "WHERE n.RevenueID = ? AND COALESCE(n.RecordStatus, '') = ''");

// () -> TotalPending: the department's nurse requests not yet processed.
db::RecordSet checkPending(db::Connection& c, const QVariantList&)
{
    return c.openRecordset(QStringLiteral("SELECT COUNT(*) AS TotalPending ") + kPendingNurseRequests, {kDepartment});
}

// () -> the pending nurse requests, oldest first. Read by position: 0 admission or
// registration number, 4 exam, 8 patient type, 10 nurse request number, 11 printed mark,
// 12 stat mark.
db::RecordSet communication(db::Connection& c, const QVariantList&)
{
    return c.openRecordset(
        QStringLiteral("SELECT n.IdNum, %1 AS PatientName, COALESCE(p.RoomID, '') AS RoomID, n.RequestDate, "
                       "COALESCE(e.HsExam, n.ItemID) AS Exam, n.RequestedBy, COALESCE(n.Remarks, '') AS Remarks, n.Quantity, "
                       "CASE WHEN p.IDNum IS NOT NULL THEN 'I' WHEN o.IDNum IS NOT NULL THEN 'O' ELSE '' END AS PatientType, "
                       "n.HospNum, n.RequestNum, COALESCE(n.Printed, '') AS Printed, COALESCE(n.Stat, '') AS Stat "
                       "FROM Station..tbNurseCommunicationFile n "
                       "LEFT JOIN Patient_Data..tbPatient p ON p.IDNum = n.IdNum "
                       "LEFT JOIN Patient_Data..tbOutPatient o ON o.IDNum = n.IdNum "
                       "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = n.HospNum "
                       "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = n.ItemID "
                       "WHERE n.RevenueID = ? AND COALESCE(n.RecordStatus, '') = '' "
                       "ORDER BY n.RequestDate, n.RequestNum")
            .arg(patientName(QStringLiteral("m"))),
        {kDepartment});
}

// (nurse request number, user code typed, reason, date and time, confirmed supervisor)
db::RecordSet revokeNursingRequest(db::Connection& c, const QVariantList& args)
{
    c.execute(QStringLiteral("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = 'R', RevokedBy = ?, RevokeReason = ?, "
                             "RevokeDate = ?, RevokeValidatedBy = ? WHERE RequestNum = ? AND COALESCE(RecordStatus, '') = ''"),
              {argText(args, 1), args.value(2).toString(), db::canonicalDateTime(args.value(3)), argText(args, 4),
               argText(args, 0)});
    return {};
}

// (department code) -> the prepaid package requests waiting for the department.
db::RecordSet checkPrepaidRequest(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(QStringLiteral("SELECT RequestNum, IdNum, HospNum, PackageID, RequestDate FROM Cardio..tbHrtPackageRequest "
                                          "WHERE RevenueID = ? AND COALESCE(RecordStatus, '') = '' ORDER BY RequestDate"),
                           {argText(args, 0)});
}

// ---- assessments ----------------------------------------------------------------------------

const QString kUnpaid = QStringLiteral(
    "FROM Billing..tbCashAssessment a "
    "WHERE a.RevenueID = ? AND COALESCE(a.ORNumber, '') = '' AND COALESCE(a.RecordStatus, '') <> 'R'");

// () -> TotalPending: assessed items not yet paid.
db::RecordSet checkUnpaid(db::Connection& c, const QVariantList&)
{
    return c.openRecordset(QStringLiteral("SELECT COUNT(*) AS TotalPending ") + kUnpaid, {kDepartment});
}

// () -> the unpaid assessed items: assessment number, hospital number, patient, exam,
// amount, address, date, item code.
db::RecordSet listUnpaid(db::Connection& c, const QVariantList&)
{
    return c.openRecordset(
        QStringLiteral("SELECT a.RefNum AS AssessNum, a.HospNum, COALESCE(w.LastName, '') || ', ' || COALESCE(w.FirstName, '') AS Patient, "
                       "COALESCE(e.HsExam, a.ItemID) AS Exam, a.Amount, COALESCE(w.Address, '') AS Address, a.TransDate, a.ItemID "
                       "FROM Billing..tbCashAssessment a "
                       "LEFT JOIN Patient_Data..tbCashPatient w ON w.HospNum = a.HospNum "
                       "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = a.ItemID "
                       "WHERE a.RevenueID = ? AND COALESCE(a.ORNumber, '') = '' AND COALESCE(a.RecordStatus, '') <> 'R' "
                       "ORDER BY a.TransDate, a.RefNum"),
        {kDepartment});
}

// (1 the list, 2 their number as Pending, no row when there is none) -> paid assessments whose requests wait for their
// results and have not been taken up. The open requests' conditions are written on the
// columns themselves so that the planner knows from their statistics how few they are.
db::RecordSet paidForResult(db::Connection& c, const QVariantList& args)
{
    const QString from = QStringLiteral(
        "FROM Cardio..tbHrtMaster r "
        "WHERE r.RevenueID = ? AND (r.requeststatus IS NULL OR r.requeststatus NOT IN ('W', 'R')) "
        "AND (r.AckStatus IS NULL OR r.AckStatus <> '1') "
        "AND EXISTS (SELECT 1 FROM Billing..tbCashAssessment a WHERE a.RefNum = r.Refnum AND COALESCE(a.ORNumber, '') <> '' "
        "AND COALESCE(a.RecordStatus, '') <> 'R')");
    if (argText(args, 0) == QLatin1String("2"))
        return c.openRecordset(QStringLiteral("SELECT COUNT(*) AS Pending ") + from + QStringLiteral(" HAVING COUNT(*) > 0"),
                               {kDepartment});
    return c.openRecordset(
        QStringLiteral("SELECT %1 AS Patient, r.HospNum, r.Quantity, COALESCE(e.HsExam, r.ItemID) AS Exam, r.Refnum, r.RequestNum "
                       "FROM Cardio..tbHrtMaster r "
                       "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = r.HospNum "
                       "LEFT JOIN Patient_Data..tbCashPatient w ON w.HospNum = r.HospNum "
                       "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = r.ItemID "
                       "WHERE r.RequestNum IN (SELECT r.RequestNum ")
                .arg(masterOrWalkInName()) +
            from + QStringLiteral(") ORDER BY r.TransDate, r.RequestNum"),
        {kDepartment});
}

// ---- discharge notices ----------------------------------------------------------------------

const QString kNoticesOfAdmitted = QStringLiteral(
    "FROM Station..tbNurseDischargeNotice d "
    "JOIN Patient_Data..tbPatient p ON p.IDNum = d.IDNum "
    "LEFT JOIN Cardio..tbHrtClearance c ON c.IdNum = d.IDNum "
    "WHERE p.DcrDate IS NULL");

// () -> recCount: notices of patients still admitted whom the department has not cleared.
db::RecordSet loadDischargeNoticeCount(db::Connection& c, const QVariantList&)
{
    return c.openRecordset(QStringLiteral("SELECT COUNT(*) AS recCount ") + kNoticesOfAdmitted +
                           QStringLiteral(" AND c.ClearedDate IS NULL"));
}

// () -> the notices of patients still admitted, cleared or not.
db::RecordSet loadDischargeNotice(db::Connection& c, const QVariantList&)
{
    return c.openRecordset(
        QStringLiteral("SELECT %1 AS PatientName, p.RoomID, d.IDNum, d.DischargeNurse, d.NoticeDate, c.ClearedDate AS ClearDate "
                       "FROM Station..tbNurseDischargeNotice d "
                       "JOIN Patient_Data..tbPatient p ON p.IDNum = d.IDNum "
                       "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
                       "LEFT JOIN Cardio..tbHrtClearance c ON c.IdNum = d.IDNum "
                       "WHERE p.DcrDate IS NULL "
                       "ORDER BY CASE WHEN d.NoticeDate IS NULL THEN 1 ELSE 0 END, d.NoticeDate, d.IDNum")
            .arg(patientName(QStringLiteral("m"))));
}

// (admission number) -> the notice with the patient and the department's clearing.
db::RecordSet loadDischargeNoticePatient(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(
        QStringLiteral("SELECT m.LastName, m.FirstName, m.MiddleName, p.HospNum, d.IDNum, p.AdmDate, "
                       "CASE WHEN doc.DoctorID IS NULL THEN NULL ELSE %1 END AS Doctor, p.RoomID, d.NoticeDate, d.OrderedDate, "
                       "d.DischargeNurse, d.Remarks, c.ClearedBy AS UserID, c.ClearedDate AS ClearDate, c.ClearRemarks "
                       "FROM Station..tbNurseDischargeNotice d "
                       "JOIN Patient_Data..tbPatient p ON p.IDNum = d.IDNum "
                       "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
                       "LEFT JOIN Build_File..tbCoDoctor doc ON doc.DoctorID = p.AttendingDr1 "
                       "LEFT JOIN Cardio..tbHrtClearance c ON c.IdNum = d.IDNum "
                       "WHERE d.IDNum = ?")
            .arg(patientName(QStringLiteral("doc"))),
        {argText(args, 0)});
}

// (admission number, employee code, remarks): clears the patient for discharge.
db::RecordSet clearPatientForDischarge(db::Connection& c, const QVariantList& args)
{
    const QVariantList values{argText(args, 1), db::canonicalDateTime(c.serverNow()), args.value(2).toString(), argText(args, 0)};
    if (c.execute(QStringLiteral("UPDATE Cardio..tbHrtClearance SET RecordStatus = 1, ClearedBy = ?, ClearedDate = ?, ClearRemarks = ? "
                                 "WHERE IdNum = ?"),
                  values) == 0)
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtClearance (RecordStatus, ClearedBy, ClearedDate, ClearRemarks, IdNum) "
                                 "VALUES (1, ?, ?, ?, ?)"),
                  values);
    return {};
}

// (admission number, department code) -> Total: the department's requests of the patient
// still waiting, charged or sent by the ward.
db::RecordSet labCheckWithPending(db::Connection& c, const QVariantList& args)
{
    const QString number = argText(args, 0);
    const QString department = argText(args, 1);
    return c.openRecordset(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE Idnum = ? AND RevenueID = ? "
                       "AND COALESCE(requeststatus, '') NOT IN ('W', 'R')) + "
                       "(SELECT COUNT(*) FROM Station..tbNurseCommunicationFile WHERE IdNum = ? AND RevenueID = ? "
                       "AND COALESCE(RecordStatus, '') = '') AS Total"),
        {number, department, number, department});
}

// ---- markups ----------------------------------------------------------------------------------

// (mode "0" insert or "1" update, MarkupID, percentage text)
db::RecordSet hrtMarkup(db::Connection& c, const QVariantList& args)
{
    if (argText(args, 0) == QLatin1String("0"))
        c.execute(QStringLiteral("INSERT INTO Cardio..tbhrtmarkup (MarkupID, Markup) VALUES (?, ?)"), {argText(args, 1), args.value(2).toString()});
    else
        c.execute(QStringLiteral("UPDATE Cardio..tbhrtmarkup SET Markup = ? WHERE MarkupID = ?"), {args.value(2).toString(), argText(args, 1)});
    return {};
}

// (code "NEW" or an existing MarkupID, value, description, status, operation)
db::RecordSet saveMarkupValues(db::Connection& c, const QVariantList& args)
{
    QString code = argText(args, 0);
    const QVariantList values{args.value(1).toString(), args.value(2).toString(), argText(args, 3), argText(args, 4)};
    if (code != QLatin1String("NEW")
        && c.execute(QStringLiteral("UPDATE Cardio..tbcoMarkupsettings SET Markup = ?, Description = ?, Status = ?, Operation = ? "
                                    "WHERE MarkupID = ?"),
                     QVariantList(values) << code) > 0)
        return {};
    if (code == QLatin1String("NEW")) {
        // Codes are numbers in text, drawn after the largest number stored.
        code = QString::number(nextStoredNumber(
            c, QStringLiteral("markupsettings"),
            QStringLiteral("SELECT COALESCE(MAX(CAST(MarkupID AS INTEGER)), 0) FROM Cardio..tbcoMarkupsettings")));
    }
    c.execute(QStringLiteral("INSERT INTO Cardio..tbcoMarkupsettings (Markup, Description, Status, Operation, MarkupID) VALUES (?, ?, ?, ?, ?)"),
              QVariantList(values) << code);
    return {};
}

// (code) -> the named markup.
db::RecordSet cardioMarkup(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(QStringLiteral("SELECT MarkupID, Markup, Description, Status, Operation FROM Cardio..tbcoMarkupsettings "
                                          "WHERE MarkupID = ?"),
                           {argText(args, 0)});
}

// (search text) -> the named markups whose description starts with the text.
db::RecordSet searchMarkUp(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(QStringLiteral("SELECT MarkupID, Markup, Description, Status, Operation FROM Cardio..tbcoMarkupsettings "
                                          "WHERE Description LIKE ? ORDER BY MarkupID"),
                           {argText(args, 0) + QLatin1Char('%')});
}

} // namespace

void registerMainWindowProcedures(db::ProcedureRegistry& registry)
{
    registry.add(QStringLiteral("Cardio..spHeart_GetSavedUserRights"), getSavedUserRights);
    registry.add(QStringLiteral("Cardio..spHeart_SaveUserRights"), saveUserRights);
    registry.add(QStringLiteral("Cardio..spHeart_SearchHSUsers"), searchHSUsers);
    registry.add(QStringLiteral("Cardio..spHeart_SearchProgramAccess"), searchProgramAccess);
    registry.add(QStringLiteral("Cardio..spHeart_SaveProgramSettings"), saveProgramSettings);
    registry.add(QStringLiteral("Build_File..spBuild_LogUserUpdate"), logUserUpdate);
    registry.add(QStringLiteral("Cardio..sp_HrtCheckPending"), checkPending);
    registry.add(QStringLiteral("Cardio..sp_HrtCommunication"), communication);
    registry.add(QStringLiteral("Cardio..sp_HrtRevokeNursingRequest"), revokeNursingRequest);
    registry.add(QStringLiteral("Cardio..spCardio_CheckPrepaidRequest"), checkPrepaidRequest);
    registry.add(QStringLiteral("Cardio..sp_HrtCheckUnpaid"), checkUnpaid);
    registry.add(QStringLiteral("Cardio..sp_HrtlistUnpaid"), listUnpaid);
    registry.add(QStringLiteral("Cardio..spCardio_PaidforResult"), paidForResult);
    registry.add(QStringLiteral("Cardio..spCardio_LoadDischargeNoticeCount"), loadDischargeNoticeCount);
    registry.add(QStringLiteral("Cardio..spCardio_LoadDischargeNotice"), loadDischargeNotice);
    registry.add(QStringLiteral("Cardio..spCardio_LoadDischargeNoticePatient"), loadDischargeNoticePatient);
    registry.add(QStringLiteral("Cardio..spCardio_ClearPatientForDischarge"), clearPatientForDischarge);
    registry.add(QStringLiteral("Laboratory..Lab_CheckWithPending"), labCheckWithPending);
    registry.add(QStringLiteral("Cardio..sp_HrtMarkup"), hrtMarkup);
    registry.add(QStringLiteral("Cardio..spCardio_SaveMarkupValues"), saveMarkupValues);
    registry.add(QStringLiteral("Cardio..sp_CardioMarkup"), cardioMarkup);
    registry.add(QStringLiteral("Cardio..spCardio_SearchMarkUp"), searchMarkUp);
}

} // namespace cardio::hospitaldb
