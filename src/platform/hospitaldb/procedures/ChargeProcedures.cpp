// Charging: request and slip numbers, request rows, bill rows, nurse-station rows, cash
// receipts, the nurse and cash lines of a request, and the charge slip's lines.
#include "platform/hospitaldb/procedures/Procedures.h"
#include "platform/database/Connection.h"
#include "platform/database/Money.h"
#include "platform/hospitaldb/Counters.h"
#include "platform/hospitaldb/HospitalDatabases.h"

namespace cardio::hospitaldb {

namespace {

// An amount or quantity argument as exact decimal text; an empty one is 0. A caller's
// binary number is taken to the cent; NaN and infinity are refused.
QVariant numberArg(const QVariantList& args, int position)
{
    const QVariant value = args.value(position);
    const QString text = value.typeId() == QMetaType::Double ? QString::number(value.toDouble(), 'f', 2)
                                                              : argText(args, position);
    if (text.isEmpty())
        return QStringLiteral("0.00");
    const auto number = db::Money::parse(text);
    if (!number)
        throw db::DatabaseError(QStringLiteral("'%1' is not a number with at most two decimals.").arg(text));
    return number->text();
}

// Untrimmed text of an argument (some slots keep the text as typed).
QString rawText(const QVariantList& args, int position)
{
    return position < args.size() ? args.at(position).toString() : QString();
}

// ([count]) -> RequestNum: the next request number, drawn and advanced in one statement; with
// a count, the first of that many numbers in a row, drawn in the same one statement.
db::RecordSet nextRequestNum(db::Connection& c, const QVariantList& args)
{
    const qint64 count = args.isEmpty() ? 1 : args.at(0).toLongLong();
    if (count < 1)
        throw db::DatabaseError(QStringLiteral("sp_hrtgetrequestnum draws at least one number, not %1.").arg(args.at(0).toString()));
    return db::RecordSet({QStringLiteral("RequestNum")}, {{nextNumbers(c, QStringLiteral("requestnum"), count)}});
}

// () -> ChargeSlip: the number of the next charge slip, drawn and advanced in one statement.
db::RecordSet nextChargeSlip(db::Connection& c, const QVariantList&)
{
    return db::RecordSet({QStringLiteral("ChargeSlip")}, {{nextNumber(c, QStringLiteral("chargeslip"))}});
}

// (admission no.) -> Class, AccountNum1, Company of the admission's account.
db::RecordSet checkIfHmo(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(
        QStringLiteral("SELECT co.Class, p.AccountNum AS AccountNum1, co.Company FROM Patient_Data..tbPatient p "
                       "LEFT JOIN Build_File..tbCoCompany co ON co.AccountNum = p.AccountNum WHERE p.IDNum = ?"),
        {argText(args, 0)});
}

// (registration no.) -> Class of the account of an admission or out-patient registration:
// the radiology department's HMO question, which the out-patient windows and assessments ask.
db::RecordSet radiologyCheckIfHmo(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(
        QStringLiteral("SELECT co.Class FROM (SELECT AccountNum FROM Patient_Data..tbPatient WHERE IDNum = ? "
                       "UNION ALL SELECT AccountNum FROM Patient_Data..tbOutPatient WHERE IDNum = ?) r "
                       "LEFT JOIN Build_File..tbCoCompany co ON co.AccountNum = r.AccountNum"),
        {argText(args, 0), argText(args, 0)});
}

// (hospital no., admission no., request no., item, amount, doctor, patient type, slip,
// user, nurse request no., form type, quantity, PF flag, reader, reader fee, outside
// doctor, room, -, -, [remarks,] revenue, "N"): one request row. The 22-argument shape
// carries the remarks in slot 20. A department exam waits for its result ("X"), a
// professional fee is "P", anything else is charged and unpaid (empty).
db::RecordSet addRequest(db::Connection& c, const QVariantList& args)
{
    if (args.size() != 21 && args.size() != 22)
        throw db::DatabaseError(QStringLiteral("sp_hrtaddrequest takes 21 or 22 arguments, not %1.").arg(args.size()));
    const bool withRemarks = args.size() == 22;
    const QString remarks = withRemarks ? argText(args, 19) : QString();
    const QString revenue = argText(args, withRemarks ? 20 : 19);
    const QString pfFlag = argText(args, 12);
    const QString status = pfFlag == QLatin1String("1") ? QStringLiteral("P")
                         : revenue == QLatin1String("HS") ? QStringLiteral("X") : QString();
    c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (HospNum, Idnum, RequestNum, ItemID, Amount, DoctorID, PatientType, "
                             "Refnum, UserID, NurseRequestNum, FormType, Quantity, PFFlag, ReaderID, ReaderFee, OutsideDoctor, "
                             "RoomID, Remarks, RevenueID, TransDate, requeststatus) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {argText(args, 0), argText(args, 1), argText(args, 2), argText(args, 3), numberArg(args, 4), argText(args, 5),
               argText(args, 6), argText(args, 7), argText(args, 8), argText(args, 9), argText(args, 10), numberArg(args, 11),
               pfFlag, argText(args, 13), numberArg(args, 14), rawText(args, 15), argText(args, 16), remarks, revenue,
               c.serverNow(), status});
    return {};
}

// (patient type, admission no., "MM/dd/yyyy hh:mm:ss AP", slip, item, amount, revenue, user,
// quantity, department, charge type, doctor, outside doctor[, package]): one bill row; a
// package's item carries the package code.
db::RecordSet addBill(db::Connection& c, const QVariantList& args)
{
    const QDateTime when = QDateTime::fromString(argText(args, 2), QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    c.execute(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (PatientType, IdNum, HospNum, TransDate, RefNum, ItemID, Amount, "
                             "RevenueID, UserID, Quantity, DeptCode, ChargeType, DoctorID, OutsideDoctor, PackageID) "
                             "VALUES (?, ?, (SELECT HospNum FROM Patient_Data..tbPatient WHERE IDNum = ?), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {argText(args, 0), argText(args, 1), argText(args, 1), when.isValid() ? QVariant(when) : QVariant(c.serverNow()),
               argText(args, 3), argText(args, 4), numberArg(args, 5), argText(args, 6), argText(args, 7), numberArg(args, 8),
               argText(args, 9), argText(args, 10), argText(args, 11), rawText(args, 12), argText(args, 13)});
    return {};
}

// (hospital no., admission no., item, description, amount, user, user, slip, revenue,
// patient type, request no., quantity): the nurse log-book row of an exam the ward did
// not request; it is processed at once.
db::RecordSet addNurseLogBook(db::Connection& c, const QVariantList& args)
{
    const QDateTime now = c.serverNow();
    c.execute(QStringLiteral("INSERT INTO Station..tbNurseLogBook (HospNum, IdNum, ItemID, Description, Amount, UserID, ProcessBy, "
                             "ChargeSlip, RevenueID, PatientType, RequestNum, Quantity, RequestDate, ProcessDate, RecordStatus) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'X')"),
              {argText(args, 0), argText(args, 1), argText(args, 2), argText(args, 3), numberArg(args, 4), argText(args, 5),
               argText(args, 6), argText(args, 7), argText(args, 8), argText(args, 9), argText(args, 10), numberArg(args, 11),
               now, now});
    return {};
}

// (receipt no., item, revenue, ...): marks the paid item of a cash receipt as charged.
db::RecordSet updateCash(db::Connection& c, const QVariantList& args)
{
    c.execute(QStringLiteral("UPDATE Billing..tbCashAssessment SET RecordStatus = 'C' "
                             "WHERE ORNumber = ? AND ItemID = ? AND RevenueID = ?"),
              {argText(args, 0), argText(args, 1), argText(args, 2)});
    return {};
}

QString rowKeyOf(const db::Connection& c)
{
    return c.backend() == db::Backend::PostgreSQL ? QStringLiteral("CAST(ctid AS TEXT)") : QStringLiteral("rowid");
}

// (patient type, admission no. of the request file, admission no. of the log book, item,
// nurse request no., slip, user, "MM/dd/yyyy hh:mm:ss" server date): marks the first
// matching row of the ward's request file and of its log book charged ("X").
db::RecordSet markNurseCharged(db::Connection& c, const QVariantList& args)
{
    const QString type = argText(args, 0), item = argText(args, 3), nurseNum = argText(args, 4);
    const QString slip = argText(args, 5), user = argText(args, 6);
    const QDateTime when = QDateTime::fromString(argText(args, 7), QStringLiteral("MM/dd/yyyy hh:mm:ss"));
    db::RecordSet request = c.callProcedure(QStringLiteral("Cardio..sp_checknursecommunicationfile"),
                                            {QStringLiteral("0"), type, QStringLiteral("HS"), item, argText(args, 1), nurseNum});
    if (!request.isEmpty())
        c.execute(QStringLiteral("UPDATE Station..tbNurseCommunicationFile SET ChargeSlip = ?, RecordStatus = 'X' WHERE %1 = ?")
                      .arg(rowKeyOf(c)),
                  {slip, request.value(QStringLiteral("RowKey"))});
    db::RecordSet log = c.callProcedure(QStringLiteral("Cardio..sp_checknurselogbook"),
                                        {QStringLiteral("0"), type, argText(args, 2), QStringLiteral("HS"), item, nurseNum});
    if (!log.isEmpty())
        c.execute(QStringLiteral("UPDATE Station..tbNurseLogBook SET ChargeSlip = ?, RecordStatus = 'X', ProcessBy = ?, "
                                 "ProcessDate = ? WHERE %1 = ?").arg(rowKeyOf(c)),
                  {slip, user, when.isValid() ? QVariant(when) : QVariant(c.serverNow()), log.value(QStringLiteral("RowKey"))});
    return {};
}

// (admission or registration no.) -> the ward's open requests of the department's exams, with the
// requesting doctor of the admission or the out-patient registration (null when none).
db::RecordSet nurseRequestedExams(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(
        QStringLiteral("SELECT COALESCE(p.AttendingDr1, o.DoctorID) AS reqDocID, "
                       "CASE WHEN d.DoctorID IS NULL THEN NULL "
                       "ELSE COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, '') END AS ReqDocName, "
                       "n.ItemID AS itemid, e.HsExam AS exam, n.Quantity, n.Amount, n.RevenueID AS RevenueId, n.RequestNum "
                       "FROM Station..tbNurseCommunicationFile n "
                       "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = n.ItemID "
                       "LEFT JOIN Patient_Data..tbPatient p ON p.IDNum = n.IdNum "
                       "LEFT JOIN Patient_Data..tbOutPatient o ON o.IDNum = n.IdNum "
                       "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = COALESCE(p.AttendingDr1, o.DoctorID) "
                       "WHERE n.IdNum = ? AND n.RevenueID = 'HS' AND COALESCE(n.RecordStatus, '') = '' "
                       "ORDER BY n.RequestDate, n.RequestNum"),
        {argText(args, 0)});
}

// (receipt no.) -> the department's exams paid on the cashier's receipt and not yet charged.
db::RecordSet cashExams(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(
        QStringLiteral("SELECT b.RevenueID AS RevenueId, b.ItemID AS itemid, e.HsExam AS exam, 1 AS Quantity, b.Amount "
                       "FROM Billing..tbBillOpDailyOut b LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = b.ItemID "
                       "WHERE b.RefNum = ? AND b.RevenueID = 'HS' AND NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster h "
                       "WHERE h.Refnum = b.RefNum AND h.ItemID = b.ItemID) ORDER BY b.ItemID"),
        {argText(args, 0)});
}

// (slip) -> the slip's lines in the order they were charged, each with its request status,
// with the slip's header and the patient's address, age (completed years), birth date
// and sex, a walk-in's as registered, and the line's patient (HospNum, IdNum).
db::RecordSet chargeSlipLines(db::Connection& c, const QVariantList& args)
{
    db::RecordSet lines = c.openRecordset(
        QStringLiteral("SELECT m.ItemID AS Code, "
                       "COALESCE(e.HsExam, o.OtherRevenue, d.LastName || ', ' || d.FirstName, m.ItemID) AS Examination, "
                       "m.Quantity, m.Amount, m.requeststatus AS RequestStatus, m.TransDate AS \"trans. date\", "
                       "m.Refnum AS \"charge slip no.\", "
                       "COALESCE(u.LastName || ', ' || u.FirstName, m.UserID) AS UserName, "
                       "COALESCE(TRIM(u.FirstName || ' ' || u.LastName), m.UserID) AS ChargedBy, m.Remarks, "
                       "pm.TelNum, CASE WHEN pm.HospNum IS NULL THEN COALESCE(w.Address, '') "
                       "ELSE TRIM(COALESCE(pm.HouseStreet, '') || ' ' || COALESCE(pm.Town, '')) END AS Address, "
                       "h.AdmDiagnosis AS chiefcomplaint, COALESCE(u.LastName || ', ' || u.FirstName, m.UserID) AS Processby, "
                       "COALESCE(pm.BirthDate, w.BirthDate) AS BirthDate, COALESCE(pm.Sex, w.Sex) AS gender, "
                       "CASE WHEN pm.HospNum IS NULL THEN w.Age END AS WalkinAge, m.HospNum, m.Idnum AS IdNum "
                       "FROM Cardio..tbHrtMaster m "
                       "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = m.ItemID AND m.RevenueID = 'HS' "
                       "LEFT JOIN Build_File..tbCoOtherRevenue o ON o.OtherRevenueID = m.ItemID AND o.OtherSectionID = m.RevenueID "
                       "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = m.ItemID AND m.RevenueID = 'MD' "
                       "LEFT JOIN Password..tbPasswordMain u ON u.EmployeeId = %1 "
                       "LEFT JOIN Patient_Data..tbMaster pm ON pm.HospNum = m.HospNum "
                       "LEFT JOIN Patient_Data..tbCashPatient w ON w.HospNum = m.HospNum "
                       "LEFT JOIN Patient_Data..tbPatientHistory h ON h.IDNum = m.Idnum "
                       "WHERE m.Refnum = ? ORDER BY LENGTH(m.RequestNum), m.RequestNum")
            .arg(userIdOf(c.backend(), QStringLiteral("m.UserID"))),
        {argText(args, 0)});
    QStringList columns = lines.columns();
    const int birthColumn = lines.columnIndex(QStringLiteral("BirthDate"));
    const int walkinAgeColumn = lines.columnIndex(QStringLiteral("WalkinAge"));
    columns.removeAt(walkinAgeColumn);
    columns << QStringLiteral("Age");
    std::vector<QVariantList> rows;
    for (QVariantList row : lines.rows()) {
        const QDateTime birth = db::parseDateTime(row.at(birthColumn));
        row[birthColumn] = birth.isValid() ? birth.toString(QStringLiteral("MM/dd/yyyy")) : QString();
        const QVariant walkinAge = row.takeAt(walkinAgeColumn);
        row << db::patientAgeText(birth, walkinAge, QDate::currentDate());
        rows.push_back(row);
    }
    return db::RecordSet(columns, rows);
}

// (code, examination, quantity, amount, workstation, slip, line no.): one line of the
// charge-slip print buffer.
db::RecordSet saveChargeSlipLine(db::Connection& c, const QVariantList& args)
{
    c.execute(QStringLiteral("INSERT INTO Cardio..tbCardioChargeSlip (Code, Examination, Quantity, Amount, Workstation, "
                             "ChargeSlipNo, LineNo) VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {argText(args, 0), rawText(args, 1), numberArg(args, 2), numberArg(args, 3), argText(args, 4), argText(args, 5),
               argText(args, 6).toInt()});
    return {};
}

// (package code) -> RevenueId, itemid, itemdesc, Quantity, price, Amount, LocationID,
// invcode: the items of an exam package in their order.
db::RecordSet packageList(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(QStringLiteral("SELECT RevenueId, itemid, itemdesc, Quantity, price, Amount, LocationID, invcode "
                                          "FROM Cardio..tbHrtPackageList WHERE PackageID = ? ORDER BY LineNo"),
                           {argText(args, 0)});
}

// One cash-assessment line. The package service sends 12 arguments (admission no., patient
// name, "MM/dd/yyyy hh:mm:ss AP", request no., item, amount, user, assessment no., revenue,
// department, hospital no., package); the assessment window 17 (the same first eleven, then
// quantity, requesting doctor, reader, reader's fee, outside doctor, remarks).
db::RecordSet addCashAssessment(db::Connection& c, const QVariantList& args)
{
    const QDateTime when = QDateTime::fromString(argText(args, 2), QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    const bool windowLine = args.size() >= 17;
    c.execute(QStringLiteral("INSERT INTO Billing..tbCashAssessment (IdNum, PatientName, TransDate, RequestNum, ItemID, Amount, "
                             "UserID, RefNum, RevenueID, DeptCode, HospNum, PackageID, Quantity, DoctorID, ReaderID, ReaderFee, "
                             "OutsideDoctor, Remarks) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {argText(args, 0), argText(args, 1), when.isValid() ? QVariant(when) : QVariant(c.serverNow()), argText(args, 3),
               rawText(args, 4), numberArg(args, 5), argText(args, 6), argText(args, 7), argText(args, 8), argText(args, 9),
               argText(args, 10), windowLine ? QString() : argText(args, 11), windowLine ? numberArg(args, 11) : QVariant(1),
               windowLine ? rawText(args, 12) : QString(), windowLine ? argText(args, 13) : QString(),
               windowLine ? numberArg(args, 14) : QVariant(0.0), windowLine ? argText(args, 15) : QString(),
               windowLine ? argText(args, 16) : QString()});
    return {};
}

} // namespace

void registerChargeProcedures(db::ProcedureRegistry& registry)
{
    registry.add(QStringLiteral("Cardio..sp_hrtgetrequestnum"), nextRequestNum);
    registry.add(QStringLiteral("Cardio..sp_hrtgetrefnum"), nextChargeSlip);
    registry.add(QStringLiteral("Cardio..Heart_CheckIfHMO"), checkIfHmo);
    registry.add(QStringLiteral("RADIOLOGY..Radiology_CheckIfHMO"), radiologyCheckIfHmo);
    registry.add(QStringLiteral("Cardio..sp_hrtaddrequest"), addRequest);
    registry.add(QStringLiteral("Cardio..sp_addbill"), addBill);
    registry.add(QStringLiteral("Cardio..sp_addnurselogbook"), addNurseLogBook);
    registry.add(QStringLiteral("Cardio..sp_updatecash"), updateCash);
    registry.add(QStringLiteral("Cardio..sp_hrtmarknursecharged"), markNurseCharged);
    registry.add(QStringLiteral("Cardio..sp_hrtcommsearchexam"), nurseRequestedExams);
    registry.add(QStringLiteral("Cardio..sp_hrtgetcashexam"), cashExams);
    registry.add(QStringLiteral("Cardio..sp_hrt_getchargeslipbyrefnum"), chargeSlipLines);
    registry.add(QStringLiteral("Cardio..cardio_savechargeslip"), saveChargeSlipLine);
    registry.add(QStringLiteral("CARDIO..spHrt_ShowPackageList"), packageList);
    registry.add(QStringLiteral("Cardio..sp_addcashasses"), addCashAssessment);
}

} // namespace cardio::hospitaldb
