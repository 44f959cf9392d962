// Cash assessment: the single patient look-up, the line test, the assessment list and its
// revoking, the credit-memo items and advice, the slip series; and the nurse-station
// requests of pharmacy and central supply.
#include "platform/database/Connection.h"
#include "platform/hospitaldb/Counters.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/hospitaldb/procedures/Procedures.h"

#include <QDate>

namespace cardio::hospitaldb {

namespace {

QString rawArg(const QVariantList& args, int position)
{
    return position < args.size() ? args.at(position).toString() : QString();
}

double numberOf(const QVariantList& args, int position)
{
    const QString text = argText(args, position);
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        throw db::DatabaseError(QStringLiteral("'%1' is not a number.").arg(text));
    return value;
}

// A walk-in's stored address is the whole line, house and barangay included; beside them the
// assessment shows the town and province of its code, as a registered patient's town. A row
// with none of the parts keeps its stored line. Reads w, the walk-in, and the address row of
// its code under the alias given.
QString walkinTownSql(const QString& town)
{
    return QStringLiteral("CASE WHEN COALESCE(w.HouseStreet, '') = '' AND COALESCE(w.Barangay, '') = '' "
                          "AND COALESCE(w.ZipCode, '') = '' THEN w.Address ELSE COALESCE(%1.Town || ', ' || %1.Province, '') END")
        .arg(town);
}

// The name a user goes by in the program, as the log-in names the current user.
QString userName(const QString& firstName, const QString& lastName, const QString& employeeId)
{
    const QString name = (firstName + QLatin1Char(' ') + lastName).trimmed();
    return name.isEmpty() ? employeeId : name;
}

// (kind 1 walk-in / 3 in-patient / 4 out-patient, 2, number) -> the one patient whose
// hospital number or admission/registration number is the text, with the fifteen columns
// of the assessment header. A walk-in's number is "CASH"; an out-patient seen in the
// emergency room is in room "ER".
db::RecordSet assessmentPatient(db::Connection& c, int kind, const QString& text)
{
    QString sql;
    switch (kind) {
    case 1:
        sql = QStringLiteral("SELECT 'CASH' AS IDNum, w.HospNum, w.FirstName, w.LastName, w.MiddleName, w.ZipCode, w.Barangay, "
                             "w.HouseStreet, %1 AS Address, w.Sex, w.BirthDate, w.CivilStatus AS CivilStatusId, '' AS TelNum, "
                             "'' AS RoomID, w.Age AS StoredAge FROM Patient_Data..tbCashPatient w LEFT JOIN Build_File..tbCoAddress a "
                             "ON a.ZipCode = w.ZipCode WHERE w.HospNum = ?")
                  .arg(walkinTownSql(QStringLiteral("a")));
        break;
    case 3:
        sql = QStringLiteral("SELECT p.IDNum, p.HospNum, m.FirstName, m.LastName, m.MiddleName, m.ZipCode, m.Barangay, "
                             "m.HouseStreet, m.Town AS Address, m.Sex, m.BirthDate, m.CivilStatus AS CivilStatusId, "
                             "m.TelNum, p.RoomID, NULL AS StoredAge FROM Patient_Data..tbPatient p JOIN Patient_Data..tbMaster m "
                             "ON m.HospNum = p.HospNum WHERE p.DcrDate IS NULL AND (p.IDNum = ? OR p.HospNum = ?) "
                             "ORDER BY p.AdmDate DESC");
        break;
    case 4:
        sql = QStringLiteral("SELECT o.IDNum, o.HospNum, m.FirstName, m.LastName, m.MiddleName, m.ZipCode, m.Barangay, "
                             "m.HouseStreet, m.Town AS Address, m.Sex, m.BirthDate, m.CivilStatus AS CivilStatusId, "
                             "m.TelNum, CASE WHEN COALESCE(o.ERNum, '') <> '' THEN 'ER' ELSE '' END AS RoomID, NULL AS StoredAge "
                             "FROM Patient_Data..tbOutPatient o JOIN Patient_Data..tbMaster m ON m.HospNum = o.HospNum "
                             "WHERE o.BillingDate IS NULL AND (o.IDNum = ? OR o.HospNum = ?) ORDER BY o.AdmDate DESC");
        break;
    default:
        throw db::DatabaseError(QStringLiteral("Unknown assessment list %1.").arg(kind));
    }
    db::RecordSet found = c.openRecordset(sql, kind == 1 ? QVariantList{text} : QVariantList{text, text});
    // A walk-in's stored age stands where the birth date gives none; the header shows 0 without either.
    QStringList columns = found.columns();
    const int storedAgeColumn = found.columnIndex(QStringLiteral("StoredAge"));
    columns.removeAt(storedAgeColumn);
    columns << QStringLiteral("Age");
    std::vector<QVariantList> rows;
    const QDate today = c.serverNow().date();
    for (; !found.eof(); found.moveNext()) {
        QVariantList row = found.rows()[size_t(found.position())];
        const QString age = db::patientAgeText(found.dateTime(QStringLiteral("BirthDate")), row.takeAt(storedAgeColumn), today);
        row << (age.isEmpty() ? QStringLiteral("0") : age);
        rows.push_back(row);
    }
    return db::RecordSet(columns, std::move(rows));
}

// (revenue, item, assessment no.) -> the live line of that item on that assessment, if any.
db::RecordSet checkCashAssessment(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(QStringLiteral("SELECT RequestNum FROM Billing..tbCashAssessment WHERE RevenueID = ? AND ItemID = ? "
                                          "AND RefNum = ? AND COALESCE(RecordStatus, '') <> 'R'"),
                           {argText(args, 0), argText(args, 1), argText(args, 2)});
}

// (search text, start date, end date) -> one row per assessment of the range whose patient
// name begins with the text: name, hospital no., requesting doctor's code, assessment no.,
// total, status ("PENDING", "REVOKED" or the receipt number), patient no., user, date,
// remarks, package, then age, birth date, sex, telephone, address, doctor and room (hidden).
// The user, the age (on the assessment's day), the address, the doctor and the room read as
// the assessment window showed them, so that a reprint shows what the first print showed.
db::RecordSet assessmentList(db::Connection& c, const QVariantList& args)
{
    const QDate start = args.value(1).toDate();
    const QDate end = args.value(2).toDate();
    db::RecordSet lines = c.openRecordset(
        QStringLiteral("SELECT a.RefNum, a.PatientName, a.HospNum, a.IdNum, a.DoctorID, a.OutsideDoctor, a.Amount, a.ORNumber, "
                       "a.RecordStatus, a.TransDate, a.Remarks, a.PackageID, a.UserID, u.LastName AS UserLast, "
                       "u.FirstName AS UserFirst, m.HospNum AS MasterHospNum, m.BirthDate, m.Sex, m.TelNum, m.HouseStreet, "
                       "m.Barangay, m.Town, w.HospNum AS WalkinHospNum, w.BirthDate AS WalkinBirth, w.Age AS WalkinAge, w.Sex AS WalkinSex, "
                       "w.HouseStreet AS WalkinHouse, w.Barangay AS WalkinBarangay, "
                       "%1 AS WalkinTown, d.LastName AS DoctorLast, d.FirstName AS DoctorFirst, d.MiddleName AS DoctorMiddle, "
                       "p.RoomID, o.ERNum "
                       "FROM Billing..tbCashAssessment a "
                       "LEFT JOIN Password..tbPasswordMain u ON u.EmployeeId = %2 "
                       "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = a.HospNum "
                       "LEFT JOIN Patient_Data..tbCashPatient w ON w.HospNum = a.HospNum "
                       "LEFT JOIN Build_File..tbCoAddress a2 ON a2.ZipCode = w.ZipCode "
                       "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = a.DoctorID "
                       "LEFT JOIN Patient_Data..tbPatient p ON p.IDNum = a.IdNum "
                       "LEFT JOIN Patient_Data..tbOutPatient o ON o.IDNum = a.IdNum "
                       "WHERE a.RefNum LIKE 'HS%' AND a.PatientName LIKE ? AND a.TransDate >= ? AND a.TransDate < ? "
                       "AND COALESCE(a.PackageID, '') = '' ORDER BY a.TransDate, a.RefNum")
            .arg(walkinTownSql(QStringLiteral("a2")), userIdOf(c.backend(), QStringLiteral("a.UserID"))),
        {rawArg(args, 0) + QLatin1Char('%'), QDateTime(start, QTime(0, 0)), QDateTime(end.addDays(1), QTime(0, 0))});
    struct Assessment {
        QVariantList row;
        double total = 0;
        bool live = false;
        QString receipt;
    };
    std::vector<Assessment> assessments;
    QHash<QString, std::size_t> byNumber;
    for (; !lines.eof(); lines.moveNext()) {
        const QString number = lines.text(QStringLiteral("RefNum"));
        auto found = byNumber.constFind(number);
        if (found == byNumber.constEnd()) {
            // A walk-in's lines carry its hospital number as the patient's number.
            const bool walkin = lines.text(QStringLiteral("IdNum")).compare(QLatin1String("CASH"), Qt::CaseInsensitive) == 0
                             || (lines.text(QStringLiteral("MasterHospNum")).isEmpty()
                                 && !lines.text(QStringLiteral("WalkinHospNum")).isEmpty());
            const QDateTime birth = lines.dateTime(walkin ? QStringLiteral("WalkinBirth") : QStringLiteral("BirthDate"));
            const QString sex = lines.text(walkin ? QStringLiteral("WalkinSex") : QStringLiteral("Sex"));
            const QString outside = lines.text(QStringLiteral("OutsideDoctor"));
            const QString doctor = !outside.isEmpty() ? outside
                : lines.text(QStringLiteral("DoctorLast")) + QLatin1Char(',') + lines.text(QStringLiteral("DoctorFirst"))
                      + QLatin1Char(' ') + lines.text(QStringLiteral("DoctorMiddle"));
            // The window shows house, barangay and town in one box.
            const auto text = [&lines](const char* column) { return lines.text(QString::fromLatin1(column)); };
            const auto joined = [&text](const char* house, const char* barangay, const char* town) {
                return text(house) + QLatin1Char(' ') + text(barangay) + QLatin1Char(' ') + text(town);
            };
            const QString address = walkin ? joined("WalkinHouse", "WalkinBarangay", "WalkinTown")
                                           : joined("HouseStreet", "Barangay", "Town");
            const QString room = walkin ? QString()
                : !text("RoomID").isEmpty() ? text("RoomID")
                : !text("ERNum").isEmpty() ? QStringLiteral("ER") : QString();
            const QDateTime assessed = lines.dateTime(QStringLiteral("TransDate"));
            const QString age = db::patientAgeText(birth, walkin ? lines.value(QStringLiteral("WalkinAge")) : QVariant(), assessed.date());
            Assessment a;
            a.row = {lines.text(QStringLiteral("PatientName")), lines.text(QStringLiteral("HospNum")),
                     lines.text(QStringLiteral("DoctorID")), number, 0.0, QString(),
                     walkin ? lines.text(QStringLiteral("HospNum")) : lines.text(QStringLiteral("IdNum")),
                     userName(text("UserFirst"), text("UserLast"), text("UserID")),
                     assessed.toString(QStringLiteral("MM/dd/yyyy")), text("Remarks"), QString(),
                     age.isEmpty() ? QStringLiteral("0") : age, birth.toString(QStringLiteral("MM/dd/yyyy")),
                     sex == QLatin1String("M") ? QStringLiteral("Male") : QStringLiteral("Female"),
                     walkin ? QString() : text("TelNum"), address, doctor, room};
            found = byNumber.insert(number, assessments.size());
            assessments.push_back(a);
        }
        Assessment& a = assessments[*found];
        if (lines.text(QStringLiteral("RecordStatus")) != QLatin1String("R")) {
            a.live = true;
            a.total += lines.value(QStringLiteral("Amount")).toDouble();
        }
        if (!lines.text(QStringLiteral("ORNumber")).isEmpty())
            a.receipt = lines.text(QStringLiteral("ORNumber"));
    }
    std::vector<QVariantList> rows;
    for (Assessment& a : assessments) {
        a.row[4] = QString::number(a.total, 'f', 2);
        a.row[5] = !a.receipt.isEmpty() ? a.receipt : a.live ? QStringLiteral("PENDING") : QStringLiteral("REVOKED");
        rows.push_back(a.row);
    }
    return db::RecordSet({QStringLiteral("Patient Name"), QStringLiteral("Hosp. No."), QStringLiteral("Doctor Code"),
                          QStringLiteral("Assessment No."), QStringLiteral("Amount"), QStringLiteral("Status"),
                          QStringLiteral("Patient No."), QStringLiteral("Assessed By"), QStringLiteral("Date"),
                          QStringLiteral("Remarks"), QStringLiteral("Package"), QStringLiteral("Age"),
                          QStringLiteral("BirthDate"), QStringLiteral("Sex"), QStringLiteral("TelNum"),
                          QStringLiteral("Address"), QStringLiteral("Doctor"), QStringLiteral("Room")},
                         std::move(rows));
}

// (assessment no.) -> Revoked, ORNumber: revokes the live lines of the assessment that no
// receipt has paid and says how many it revoked and the receipt of a paid line, so that a
// payment or a revoke of another workstation since the list was read is told as it stands.
db::RecordSet revokeAssessment(db::Connection& c, const QVariantList& args)
{
    const QString number = argText(args, 0);
    const int revoked = c.execute(QStringLiteral("UPDATE Billing..tbCashAssessment SET RecordStatus = 'R' "
                                                 "WHERE RefNum = ? AND COALESCE(ORNumber, '') = '' "
                                                 "AND COALESCE(RecordStatus, '') <> 'R'"),
                                  {number});
    const QVariant receipt = c.scalar(QStringLiteral("SELECT MIN(ORNumber) FROM Billing..tbCashAssessment "
                                                     "WHERE RefNum = ? AND COALESCE(ORNumber, '') <> ''"),
                                      {number});
    return db::RecordSet({QStringLiteral("Revoked"), QStringLiteral("ORNumber")}, {{revoked, receipt.toString()}});
}

// (assessment no., revenue, receipt no.) -> the paid items of the assessment: request no.,
// an empty picture column, item, revenue, description, quantity, amount, credit-memo state
// ("0" none, "1" processed by the cashier, "2" pending), an empty tick, credit-memo no.
db::RecordSet creditMemoDetails(db::Connection& c, const QVariantList& args)
{
    db::RecordSet items = c.openRecordset(
        QStringLiteral("SELECT a.RequestNum, a.ItemID, a.RevenueID, COALESCE(e.HsExam, a.ItemID) AS Description, "
                       "COALESCE(a.Quantity, 1) AS Quantity, a.Amount, m.CMAdviseNum, m.Status "
                       "FROM Billing..tbCashAssessment a "
                       "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = a.ItemID "
                       "LEFT JOIN Billing..tbCashCMAdvise m ON m.ORNumber = a.ORNumber AND m.ItemID = a.ItemID "
                       "AND m.RevenueID = a.RevenueID "
                       "WHERE a.RefNum = ? AND a.ORNumber = ? AND COALESCE(a.RecordStatus, '') <> 'R' "
                       "ORDER BY LENGTH(a.RequestNum), a.RequestNum"),
        {argText(args, 0), argText(args, 2)});
    std::vector<QVariantList> rows;
    for (; !items.eof(); items.moveNext()) {
        const QString memo = items.text(QStringLiteral("CMAdviseNum"));
        const QString state = memo.isEmpty() ? QStringLiteral("0")
            : items.text(QStringLiteral("Status")) == QLatin1String("P") ? QStringLiteral("1") : QStringLiteral("2");
        rows.push_back({items.text(QStringLiteral("RequestNum")), QString(), items.text(QStringLiteral("ItemID")),
                        items.text(QStringLiteral("RevenueID")), items.text(QStringLiteral("Description")),
                        QString::number(items.value(QStringLiteral("Quantity")).toDouble()),
                        QString::number(items.value(QStringLiteral("Amount")).toDouble(), 'f', 2), state, QString(), memo});
    }
    return db::RecordSet({QStringLiteral("RequestNum"), QString(), QStringLiteral("Code"), QStringLiteral("Revenue"),
                          QStringLiteral("Description"), QStringLiteral("Qty"), QStringLiteral("Amount"),
                          QStringLiteral("State"), QStringLiteral("Tick"), QStringLiteral("CM No.")},
                         std::move(rows));
}

// (item, credit-memo no., receipt no., patient, revenue, unit price, quantity, amount,
// supervisor): one pending advice line. An item already in a credit memo is refused.
db::RecordSet saveCreditMemoAdvice(db::Connection& c, const QVariantList& args)
{
    const QString item = argText(args, 0);
    const QString receipt = argText(args, 2);
    const QString revenue = argText(args, 4);
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Billing..tbCashCMAdvise WHERE ORNumber = ? AND ItemID = ? AND RevenueID = ?"),
                 {receipt, item, revenue})
            .toInt()
        > 0)
        throw db::DatabaseError(QStringLiteral("Item %1 of receipt %2 is already in a credit memo.").arg(item, receipt));
    c.execute(QStringLiteral("INSERT INTO Billing..tbCashCMAdvise (ItemID, CMAdviseNum, ORNumber, PatientName, RevenueID, "
                             "UnitPrice, Quantity, Amount, SupervisorID, TransDate, Status) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'N')"),
              {item, argText(args, 1), receipt, argText(args, 3), revenue, numberOf(args, 5), numberOf(args, 6),
               numberOf(args, 7), argText(args, 8), c.serverNow()});
    return {};
}

// (revenue, "O" out-patient or "I") -> ChargeSlip: the last slip number of that series
// with the revenue code before it.
db::RecordSet chargeSlipFormat(db::Connection& c, const QVariantList& args)
{
    const QString column = argText(args, 1) == QLatin1String("O") ? QStringLiteral("OPDSlip") : QStringLiteral("IPDSlip");
    const QVariant last = c.scalar(QStringLiteral("SELECT %1 FROM Clinical_Area..tbchargeslipsetup WHERE Revenueid = ?").arg(column),
                                   {argText(args, 0)});
    return db::RecordSet({QStringLiteral("ChargeSlip")}, {{argText(args, 0) + QString::number(last.toLongLong())}});
}

// (hospital no., admission no., "O"/"I", item, amount, quantity, frequency, kind, date
// "MM/dd/yyyy hh:mm:ss AP", kind, attending doctor, "", user, remarks, description,
// department, "N", flag, "0", "0", "0", 0) -> RequestNum: one pharmacy ("PH") or central-supply
// ("CS") request in the nurse station's log book, processed as it is posted.
db::RecordSet appendNurseLogBook(db::Connection& c, const QVariantList& args)
{
    const QString kind = argText(args, 7);
    const QString requestNum = kind + QString::number(nextNumber(c, QStringLiteral("nurserequest")));
    QDateTime when = QDateTime::fromString(argText(args, 8), QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    if (!when.isValid())
        when = c.serverNow();
    c.execute(QStringLiteral("INSERT INTO Station..tbNurseLogBook (RequestNum, HospNum, IdNum, PatientType, ItemID, Amount, "
                             "Quantity, RevenueID, RequestDate, ProcessDate, ProcessBy, UserID, Description, DoctorID, Remarks, RecordStatus) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'N')"),
              {requestNum, argText(args, 0), argText(args, 1), argText(args, 2), argText(args, 3), numberOf(args, 4),
               numberOf(args, 5), kind, when, when, argText(args, 12), argText(args, 12), rawArg(args, 14), argText(args, 10),
               rawArg(args, 13)});
    return db::RecordSet({QStringLiteral("RequestNum")}, {{requestNum}});
}

} // namespace

void registerAssessmentProcedures(db::ProcedureRegistry& registry)
{
    // The pick list's listing stays as patient lookup registered it; mode 2 is the single
    // look-up of the assessment window.
    const QString info = QStringLiteral("Cardio..Cardio_CashAssessmentInfo");
    if (const std::optional<db::Procedure> listing = registry.find(info)) {
        registry.add(info, [listing = *listing](db::Connection& c, const QVariantList& args) {
            if (argText(args, 1) == QLatin1String("2"))
                return assessmentPatient(c, argText(args, 0).toInt(), argText(args, 2));
            return listing(c, args);
        });
    }
    registry.add(QStringLiteral("Cardio..sp_checkcashasses"), checkCashAssessment);
    registry.add(QStringLiteral("Cardio..sp_hrtassessment"), assessmentList);
    registry.add(QStringLiteral("Cardio..sp_hrtassessmentbyassessnum"), revokeAssessment);
    registry.add(QStringLiteral("PATIENT_DATA..sp_AOPD_Get_CreditMemo_Details"), creditMemoDetails);
    registry.add(QStringLiteral("BILLING..spCash_SaveCMAdvise"), saveCreditMemoAdvice);
    registry.add(QStringLiteral("Clinical_Area..spGenerateChargeSlipFormat"), chargeSlipFormat);
    registry.add(QStringLiteral("STATION..Nurse_AppendNurseLogBook"), appendNurseLogBook);
}

} // namespace cardio::hospitaldb
