// Charge maintenance: package compositions and members, prepaid package requests, a patient's charge slips, the lines of a slip to cancel, the
// cancellation of a line, the request line of the revoke window, the billing date and the
// billing office's leave to cancel billed charges.
#include "platform/hospitaldb/procedures/Procedures.h"
#include "platform/database/Connection.h"
#include "platform/database/Money.h"

namespace cardio::hospitaldb {

namespace {

// (admission or registration no., revenue) -> the patient's charge slips of the revenue,
// one row per line, newest slip first.
db::RecordSet chargeSlipsOfPatient(db::Connection& c, const QVariantList& args)
{
    const db::RecordSet rows = c.openRecordset(
        QStringLiteral("SELECT m.TransDate AS \"Trans. Date\", m.Refnum AS \"Charge Slip No.\", m.ItemID AS \"Code\", "
                       "COALESCE(e.HsExam, o.OtherRevenue, d.LastName || ', ' || d.FirstName, m.ItemID) AS \"Examination\", "
                       "m.Quantity AS \"Quantity\", m.Amount AS \"Amount\" "
                       "FROM Cardio..tbHrtMaster m "
                       "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = m.ItemID AND m.RevenueID = 'HS' "
                       "LEFT JOIN Build_File..tbCoOtherRevenue o ON o.OtherRevenueID = m.ItemID AND o.OtherSectionID = m.RevenueID "
                       "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = m.ItemID AND m.RevenueID = 'MD' "
                       "WHERE m.Idnum = ? AND EXISTS (SELECT 1 FROM Cardio..tbHrtMaster s WHERE s.Refnum = m.Refnum "
                       "AND s.RevenueID = ?) ORDER BY m.TransDate DESC, m.Refnum, LENGTH(m.RequestNum), m.RequestNum"),
        {argText(args, 0), argText(args, 1)});
    return withDateText(rows, {QStringLiteral("Trans. Date")}, QStringLiteral("MM/dd/yyyy"));
}

// (slip) -> the patient of the slip: Age, IDNum, PatientName, HospNum, Sex, TransDate,
// PatientType, Doctor, Room, ORNum, AccountNum, CivilStatus (its name).
db::RecordSet cancelRequestInfo(db::Connection& c, const QVariantList& args)
{
    db::RecordSet row = c.openRecordset(
        QStringLiteral("SELECT h.Idnum, h.HospNum, h.PatientType, h.Refnum, h.TransDate, "
                       "COALESCE(pm.LastName, cp.LastName) AS LastName, COALESCE(pm.FirstName, cp.FirstName) AS FirstName, "
                       "COALESCE(pm.MiddleName, cp.MiddleName) AS MiddleName, COALESCE(pm.BirthDate, cp.BirthDate) AS BirthDate, "
                       "COALESCE(pm.Sex, cp.Sex) AS Sex, COALESCE(cs.CivilStatus, pm.CivilStatus, cp.CivilStatus) AS CivilStatus, "
                       "CASE WHEN pm.HospNum IS NULL AND cp.HospNum IS NOT NULL THEN 1 ELSE 0 END AS WalkIn, "
                       "CASE WHEN pm.HospNum IS NULL THEN cp.Age END AS WalkinAge, "
                       "d.LastName AS DoctorLast, d.FirstName AS DoctorFirst, a.RoomID, COALESCE(a.AccountNum, o.AccountNum) AS AccountNum "
                       "FROM Cardio..tbHrtMaster h "
                       "LEFT JOIN Patient_Data..tbMaster pm ON pm.HospNum = h.HospNum "
                       "LEFT JOIN Patient_Data..tbCashPatient cp ON cp.HospNum = h.HospNum "
                       "LEFT JOIN Build_File..tbCoCivilStatus cs ON cs.CivilStatusID = COALESCE(pm.CivilStatus, cp.CivilStatus) "
                       "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = h.DoctorID "
                       "LEFT JOIN Patient_Data..tbPatient a ON a.IDNum = h.Idnum "
                       "LEFT JOIN Patient_Data..tbOutPatient o ON o.IDNum = h.Idnum "
                       "WHERE h.Refnum = ? ORDER BY LENGTH(h.RequestNum), h.RequestNum"),
        {argText(args, 0)});
    if (row.isEmpty())
        return {};
    const bool inPatient = row.text(QStringLiteral("PatientType")).trimmed() == QLatin1String("I");
    const bool paidInCash = row.text(QStringLiteral("Refnum")).trimmed().startsWith(QLatin1String("OR"));
    const QString patientType = inPatient ? (paidInCash ? QStringLiteral("In Patient - Cash") : QStringLiteral("In Patient"))
                              : row.value(QStringLiteral("WalkIn")).toInt() == 1 ? QStringLiteral("Cash Patient")
                                                                                    : QStringLiteral("Out Patient");
    QString doctor = row.text(QStringLiteral("DoctorLast"));
    if (!row.text(QStringLiteral("DoctorFirst")).isEmpty())
        doctor += QStringLiteral(", ") + row.text(QStringLiteral("DoctorFirst"));
    const QString name = row.text(QStringLiteral("LastName")) + QStringLiteral(", ") + row.text(QStringLiteral("FirstName"))
                       + QLatin1Char(' ') + row.text(QStringLiteral("MiddleName"));
    return db::RecordSet(
        {QStringLiteral("Age"), QStringLiteral("IDNum"), QStringLiteral("PatientName"), QStringLiteral("HospNum"), QStringLiteral("Sex"),
         QStringLiteral("TransDate"), QStringLiteral("PatientType"), QStringLiteral("Doctor"), QStringLiteral("Room"),
         QStringLiteral("ORNum"), QStringLiteral("AccountNum"), QStringLiteral("CivilStatus")},
        {{db::patientAgeText(row.dateTime(QStringLiteral("BirthDate")), row.value(QStringLiteral("WalkinAge")), QDate::currentDate()),
          row.text(QStringLiteral("Idnum")),
          name.trimmed(), row.text(QStringLiteral("HospNum")), row.text(QStringLiteral("Sex")),
          row.dateTime(QStringLiteral("TransDate")).toString(QStringLiteral("MM/dd/yyyy hh:mm AP")), patientType, doctor,
          inPatient ? row.text(QStringLiteral("RoomID")) : QStringLiteral("OPD"),
          paidInCash ? row.text(QStringLiteral("Refnum")) : QString(), row.text(QStringLiteral("AccountNum")),
          row.text(QStringLiteral("CivilStatus"))}});
}

// (slip) -> the lines of the slip in the order charged: TransDate, ItemID, Description,
// Amount, Status (filled by the window), RequestNum, requeststatus, Quantity, RevenueID.
db::RecordSet cancelRequests(db::Connection& c, const QVariantList& args)
{
    const db::RecordSet rows = c.openRecordset(
        QStringLiteral("SELECT m.TransDate, m.ItemID, "
                       "COALESCE(e.HsExam, o.OtherRevenue, d.LastName || ', ' || d.FirstName, m.ItemID) AS Description, "
                       "m.Amount, '' AS Status, m.RequestNum, COALESCE(m.requeststatus, '') AS requeststatus, m.Quantity, m.RevenueID "
                       "FROM Cardio..tbHrtMaster m "
                       "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = m.ItemID AND m.RevenueID = 'HS' "
                       "LEFT JOIN Build_File..tbCoOtherRevenue o ON o.OtherRevenueID = m.ItemID AND o.OtherSectionID = m.RevenueID "
                       "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = m.ItemID AND m.RevenueID = 'MD' "
                       "WHERE m.Refnum = ? ORDER BY LENGTH(m.RequestNum), m.RequestNum"),
        {argText(args, 0)});
    return withDateText(rows, {QStringLiteral("TransDate")}, QStringLiteral("MM/dd/yyyy"));
}

// A stored amount or quantity with its sign turned, exactly: "1234.5" -> "-1234.50".
QString negated(const db::RecordSet& row, const QString& column)
{
    const QString text = row.text(column).trimmed();
    const auto number = db::Money::parse(text.isEmpty() ? QStringLiteral("0") : text);
    if (!number)
        throw db::DatabaseError(QStringLiteral("%1 '%2' is not an amount.").arg(column, text));
    return (-*number).text();
}

// ('Y' cash / 'N', request no., slip, user, revenue, reason): cancels one request line:
// the row is marked "R" with the reason, the ward's rows of its nurse request are revoked,
// and a charge that went to the patient's bill is reversed by a bill line of the negated
// quantity and amount.
db::RecordSet cancelRequest(db::Connection& c, const QVariantList& args)
{
    const QString requestNum = argText(args, 1);
    db::RecordSet line = c.openRecordset(
        QStringLiteral("SELECT Idnum, HospNum, ItemID, Amount, Quantity, PatientType, NurseRequestNum, RevenueID, Refnum "
                       "FROM Cardio..tbHrtMaster WHERE RequestNum = ?"),
        {requestNum});
    if (line.isEmpty())
        throw db::DatabaseError(QStringLiteral("Request %1 does not exist.").arg(requestNum));
    c.execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET requeststatus = 'R', reasoncancellation = ? WHERE RequestNum = ?"),
              {argText(args, 5), requestNum});
    const QString nurseNum = line.text(QStringLiteral("NurseRequestNum")).trimmed();
    if (!nurseNum.isEmpty()) {
        const QString item = line.text(QStringLiteral("ItemID"));
        c.execute(QStringLiteral("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = 'R', RevokedBy = ?, RevokeReason = ?, "
                                 "RevokeDate = ? WHERE RequestNum = ? AND ItemID = ?"),
                  {argText(args, 3), argText(args, 5), c.serverNow(), nurseNum, item});
        c.execute(QStringLiteral("UPDATE Station..tbNurseLogBook SET RecordStatus = 'R' WHERE RequestNum = ? AND ItemID = ?"),
                  {nurseNum, item});
    }
    if (argText(args, 0) == QLatin1String("Y"))
        return {};   // paid at the cashier: nothing went to the bill
    const QString revenue = argText(args, 4);
    c.execute(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (PatientType, IdNum, HospNum, TransDate, RefNum, ItemID, Amount, "
                             "RevenueID, UserID, Quantity, DeptCode, ChargeType, RequestNum) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {line.text(QStringLiteral("PatientType")), line.text(QStringLiteral("Idnum")), line.text(QStringLiteral("HospNum")),
               c.serverNow(), argText(args, 2), line.text(QStringLiteral("ItemID")),
               negated(line, QStringLiteral("Amount")), revenue, argText(args, 3),
               negated(line, QStringLiteral("Quantity")), revenue == QLatin1String("HS") ? QString() : QStringLiteral("HS"),
               revenue == QLatin1String("MD") ? QStringLiteral("P") : QStringLiteral("D"), requestNum});
    return {};
}

// (slip, item) -> the request line of the revoke window: TransDate, Refnum, itemid,
// readerfee (a doctor's line), Amount, NurseRequestNum, Quantity.
db::RecordSet cancelRequestLine(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(
        QStringLiteral("SELECT TransDate, Refnum, ItemID AS itemid, CASE WHEN RevenueID = 'MD' THEN 1 ELSE 0 END AS readerfee, "
                       "Amount, NurseRequestNum, Quantity FROM Cardio..tbHrtMaster WHERE Refnum = ? AND ItemID = ? "
                       "ORDER BY LENGTH(RequestNum), RequestNum"),
        {argText(args, 0), argText(args, 1)});
}

// (admission or registration no.) -> BillingDate of the account.
db::RecordSet checkBillingDate(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(QStringLiteral("SELECT BillingDate FROM Patient_Data..tbPatient WHERE IDNum = ? UNION ALL "
                                          "SELECT BillingDate FROM Patient_Data..tbOutPatient WHERE IDNum = ?"),
                           {argText(args, 0), argText(args, 0)});
}

// (admission or registration no.) -> CancelBilled: "Y" when the billing office lets the
// department cancel the account's billed charges.
db::RecordSet canCancelBilled(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(QStringLiteral("SELECT CanCancel AS CancelBilled FROM Cardio..tbHrtCancelBilled WHERE IDNum = ?"),
                           {argText(args, 0)});
}

// (package revenue) -> the packages: code, name and price of each other-revenue item of the section.
db::RecordSet listPackages(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(QStringLiteral("SELECT OtherRevenueID AS PackageID, OtherRevenue AS Package, RateA AS Amount "
                                          "FROM Build_File..tbCoOtherRevenue WHERE OtherSectionID = ? ORDER BY OtherRevenue"),
                           {argText(args, 0)});
}

// (package code): removes every line of the package.
db::RecordSet deletePackage(db::Connection& c, const QVariantList& args)
{
    c.execute(QStringLiteral("DELETE FROM Cardio..tbHrtPackageList WHERE PackageID = ?"), {argText(args, 0)});
    return {};
}

// (package code, revenue, item, description, quantity, unit cost, amount, location,
// inventory code, user): adds one line after the package's last.
db::RecordSet savePackageLine(db::Connection& c, const QVariantList& args)
{
    auto raw = [&args](int position) { return position < args.size() ? args.at(position).toString() : QString(); };
    c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtPackageList (PackageID, LineNo, RevenueId, itemid, itemdesc, Quantity, "
                             "price, Amount, LocationID, invcode) SELECT ?, COALESCE(MAX(LineNo), 0) + 1, ?, ?, ?, ?, ?, ?, ?, ? "
                             "FROM Cardio..tbHrtPackageList WHERE PackageID = ?"),
              {argText(args, 0), raw(1), raw(2), raw(3), raw(4), raw(5), raw(6), raw(7), raw(8), argText(args, 0)});
    return {};
}

// (revenue) -> the department's prepaid package requests not yet printed: HospNum, IDNum,
// LastName, FirstName, MiddleName, ItemID, ItemDesc, RefNum, RequestDate, RoomID, Sex,
// BirthDate, AccountNum.
db::RecordSet searchPrepaidRequests(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(
        QStringLiteral("SELECT r.HospNum, r.IdNum AS IDNum, m.LastName, m.FirstName, m.MiddleName, r.PackageID AS ItemID, "
                       "o.OtherRevenue AS ItemDesc, r.RequestNum AS RefNum, r.RequestDate, COALESCE(a.RoomID, 'OPD') AS RoomID, "
                       "m.Sex, m.BirthDate, COALESCE(a.AccountNum, op.AccountNum) AS AccountNum "
                       "FROM Cardio..tbHrtPackageRequest r "
                       "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = r.HospNum "
                       "LEFT JOIN Build_File..tbCoOtherRevenue o ON o.OtherRevenueID = r.PackageID AND o.OtherSectionID = 'HK' "
                       "LEFT JOIN Patient_Data..tbPatient a ON a.IDNum = r.IdNum "
                       "LEFT JOIN Patient_Data..tbOutPatient op ON op.IDNum = r.IdNum "
                       "WHERE r.RevenueID = ? AND COALESCE(r.RecordStatus, '') = '' ORDER BY r.RequestDate, r.RequestNum"),
        {argText(args, 0)});
}

// (reference no.): marks the prepaid request's form printed.
db::RecordSet prepaidRequestPrinted(db::Connection& c, const QVariantList& args)
{
    c.execute(QStringLiteral("UPDATE Cardio..tbHrtPackageRequest SET RecordStatus = 'P' WHERE RequestNum = ?"), {argText(args, 0)});
    return {};
}

// (reference no., patient type) -> DoctorName: the attending or registering doctor of the
// request's admission or registration.
db::RecordSet requestingDoctor(db::Connection& c, const QVariantList& args)
{
    const QString account = argText(args, 1) == QLatin1String("I")
        ? QStringLiteral("SELECT AttendingDr1 FROM Patient_Data..tbPatient WHERE IDNum = r.IdNum")
        : QStringLiteral("SELECT DoctorID FROM Patient_Data..tbOutPatient WHERE IDNum = r.IdNum");
    return c.openRecordset(QStringLiteral("SELECT d.LastName || ', ' || d.FirstName AS DoctorName FROM Cardio..tbHrtPackageRequest r "
                                          "JOIN Build_File..tbCoDoctor d ON d.DoctorID = (%1) WHERE r.RequestNum = ?").arg(account),
                           {argText(args, 0)});
}

// (reference no.) -> Package: the name of the request's package.
db::RecordSet packageName(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(QStringLiteral("SELECT o.OtherRevenue AS Package FROM Cardio..tbHrtPackageRequest r "
                                          "JOIN Build_File..tbCoOtherRevenue o ON o.OtherRevenueID = r.PackageID AND o.OtherSectionID = 'HK' "
                                          "WHERE r.RequestNum = ?"),
                           {argText(args, 0)});
}

// (admission or registration no.) -> AccountNum, Company of its account.
db::RecordSet searchAccount(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(QStringLiteral("SELECT v.AccountNum, co.Company FROM (SELECT AccountNum FROM Patient_Data..tbPatient WHERE IDNum = ? "
                                          "UNION ALL SELECT AccountNum FROM Patient_Data..tbOutPatient WHERE IDNum = ?) v "
                                          "JOIN Build_File..tbCoCompany co ON co.AccountNum = v.AccountNum"),
                           {argText(args, 0), argText(args, 0)});
}

// (hospital no.) -> Address of the patient.
db::RecordSet patientAddress(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(QStringLiteral("SELECT TRIM(COALESCE(HouseStreet, '') || ' ' || COALESCE(Barangay, '') || ' ' || "
                                          "COALESCE(Town, '') || ' ' || COALESCE(Province, '')) AS Address "
                                          "FROM Patient_Data..tbMaster WHERE HospNum = ?"),
                           {argText(args, 0)});
}

// (package exam) -> the exams that make the package up: Package ID, ExamID, Description.
db::RecordSet loadPackageExams(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(QStringLiteral("SELECT pe.PackageID AS \"Package ID\", pe.HsExamID AS ExamID, e.HsExam AS Description "
                                          "FROM Cardio..tbHrtPackageExams pe LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = pe.HsExamID "
                                          "WHERE pe.PackageID = ? ORDER BY pe.HsExamID"),
                           {argText(args, 0)});
}

// (package exam, member exam, 0 add / 1 remove): adds or removes one member; adding a member
// twice keeps one.
db::RecordSet buildPackageExams(db::Connection& c, const QVariantList& args)
{
    const QString package = argText(args, 0), exam = argText(args, 1);
    if (argText(args, 2) == QLatin1String("1"))
        c.execute(QStringLiteral("DELETE FROM Cardio..tbHrtPackageExams WHERE PackageID = ? AND HsExamID = ?"), {package, exam});
    else
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtPackageExams (PackageID, HsExamID) SELECT ?, ? WHERE NOT EXISTS "
                                 "(SELECT 1 FROM Cardio..tbHrtPackageExams WHERE PackageID = ? AND HsExamID = ?)"),
                  {package, exam, package, exam});
    return {};
}

} // namespace

void registerMaintenanceProcedures(db::ProcedureRegistry& registry)
{
    registry.add(QStringLiteral("Cardio..sp_hrt_getchargeslip"), chargeSlipsOfPatient);
    registry.add(QStringLiteral("Cardio..spHrt_Cancel_GetRequestInfo"), cancelRequestInfo);
    registry.add(QStringLiteral("Cardio..spHrt_Cancel_GetRequests"), cancelRequests);
    registry.add(QStringLiteral("Cardio..spHrt_Cancel_Requests"), cancelRequest);
    registry.add(QStringLiteral("Cardio..sp_HrtGetCancelRequest_New"), cancelRequestLine);
    registry.add(QStringLiteral("Laboratory..Lab_CheckBillingDate"), checkBillingDate);
    registry.add(QStringLiteral("Cardio..fn_CardioCanCancelBilled"), canCancelBilled);
    registry.add(QStringLiteral("CARDIO..spHrt_ListPackages"), listPackages);
    registry.add(QStringLiteral("CARDIO..spHrt_DeletePackage"), deletePackage);
    registry.add(QStringLiteral("CARDIO..spHrt_SavePackage"), savePackageLine);
    registry.add(QStringLiteral("Cardio..sp_Hrt_LoadPackageList"), loadPackageExams);
    registry.add(QStringLiteral("Cardio..sp_Hrt_BuildPackageExams"), buildPackageExams);
    registry.add(QStringLiteral("Cardio..spcardio_SearchPrepaidRequest"), searchPrepaidRequests);
    registry.add(QStringLiteral("Cardio..sp_HrtPrepaidRequestPrintStatus"), prepaidRequestPrinted);
    registry.add(QStringLiteral("Radiology..spRadio_GetRequestingDoctor"), requestingDoctor);
    registry.add(QStringLiteral("Radiology..spRadio_GetPackageName"), packageName);
    registry.add(QStringLiteral("Radiology..spRadio_SearchAccount"), searchAccount);
    registry.add(QStringLiteral("Radiology..spRadio_GetPatientAddress"), patientAddress);
}

} // namespace cardio::hospitaldb
