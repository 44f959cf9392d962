// Look-ups and checks that the shared module routines and billing class call.
#include "platform/hospitaldb/procedures/Procedures.h"
#include "platform/database/Connection.h"

namespace cardio::hospitaldb {

namespace {

// Start of the server's day and of the next one, for "today" comparisons.
std::pair<QDateTime, QDateTime> serverToday(db::Connection& c)
{
    const QDate today = c.serverNow().date();
    return {QDateTime(today, QTime(0, 0)), QDateTime(today.addDays(1), QTime(0, 0))};
}

// (admission number) -> RecordStatus of the department's clearance of the admission.
db::RecordSet checkClearance(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(QStringLiteral("SELECT IdNum, RecordStatus FROM Cardio..tbHrtClearance WHERE IdNum = ?"),
                           {argText(args, 0)});
}

// (admission or registration number, revenue code) -> a row when the account's bill is closed.
// A closed bill is closed for every department, so the revenue code does not narrow it.
db::RecordSet labCheckClearance(db::Connection& c, const QVariantList& args)
{
    const QString number = argText(args, 0);
    return c.openRecordset(
        QStringLiteral("SELECT IDNum, BillingDate FROM Patient_Data..tbPatient WHERE IDNum = ? AND BillingDate IS NOT NULL "
                       "UNION ALL "
                       "SELECT IDNum, BillingDate FROM Patient_Data..tbOutPatient WHERE IDNum = ? AND BillingDate IS NOT NULL"),
        {number, number});
}

// (admission number, item, revenue code) -> the nurse station's pending requests of the item,
// newest first.
db::RecordSet nurseCheckExamStatus(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(
        QStringLiteral("SELECT RequestNum, RequestDate FROM Station..tbNurseCommunicationFile "
                       "WHERE IdNum = ? AND ItemID = ? AND RevenueID = ? AND COALESCE(RecordStatus, '') = '' "
                       "ORDER BY RequestDate DESC"),
        {argText(args, 0), argText(args, 1), argText(args, 2)});
}

// (admission number, item, revenue code) -> the item's nurse requests processed today, newest first.
db::RecordSet nurseCheckExamPosted(db::Connection& c, const QVariantList& args)
{
    const auto [today, tomorrow] = serverToday(c);
    return c.openRecordset(
        QStringLiteral("SELECT RequestNum, ProcessDate AS processdate FROM Station..tbNurseLogBook "
                       "WHERE IdNum = ? AND ItemID = ? AND RevenueID = ? AND ProcessDate >= ? AND ProcessDate < ? "
                       "ORDER BY ProcessDate DESC"),
        {argText(args, 0), argText(args, 1), argText(args, 2), today, tomorrow});
}

// (admission, registration or hospital number) -> Amount: the unpaid balance of the patient's
// other accounts; no row when there is none.
db::RecordSet computePatientsOldAccounts(db::Connection& c, const QVariantList& args)
{
    const QString number = argText(args, 0);
    QString hospNum = c.scalar(QStringLiteral("SELECT HospNum FROM Patient_Data..tbPatient WHERE IDNum = ? "
                                              "UNION ALL SELECT HospNum FROM Patient_Data..tbOutPatient WHERE IDNum = ?"),
                               {number, number}).toString();
    if (hospNum.isEmpty())
        hospNum = number;
    db::RecordSet total = c.openRecordset(
        QStringLiteral("SELECT %1 AS Amount FROM Billing..tbBillBalance "
                       "WHERE HospNum = ? AND IdNum <> ? AND Balance > 0").arg(c.moneyTotal(QStringLiteral("Balance"))),
        {hospNum, number});
    if (total.value(0).isNull() || total.value(0).toDouble() <= 0)
        return db::RecordSet({QStringLiteral("Amount")}, {});
    return total;
}

// (admission number) -> RoomClassID of the admission's room.
db::RecordSet getRoomClass(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(
        QStringLiteral("SELECT r.RoomClassID FROM Patient_Data..tbPatient p "
                       "LEFT JOIN Build_File..tbCoRoom r ON r.RoomID = p.RoomID WHERE p.IDNum = ?"),
        {argText(args, 0)});
}

// (request, revenue, transaction date, hospital number, admission number, location, item,
//  quantity, amount, room, reference, nurse request, doctor): records one item of a request.
db::RecordSet saveRequestItems(db::Connection& c, const QVariantList& args)
{
    auto number = [&](int position) -> QVariant {
        const QString text = argText(args, position);
        if (text.isEmpty())
            return 0;
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok)
            throw db::DatabaseError(QStringLiteral("Error converting data type varchar to numeric: '%1'.").arg(text));
        return value;
    };
    const QVariant transDate = db::canonicalDateTime(argText(args, 2));
    if (transDate.isNull() && !argText(args, 2).isEmpty())
        throw db::DatabaseError(QStringLiteral("Conversion failed when converting date and/or time from character string: '%1'.")
                                    .arg(argText(args, 2)));
    c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtRequestItems (RequestNum, RevenueID, TransDate, HospNum, IdNum, "
                             "LocationID, ItemID, Quantity, Amount, RoomID, RefNum, NurseRequestNum, DoctorID) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {argText(args, 0), argText(args, 1), transDate, argText(args, 3), argText(args, 4), argText(args, 5),
               argText(args, 6), number(7), number(8), argText(args, 9), argText(args, 10), argText(args, 11),
               argText(args, 12)});
    return {};
}

// (patient type "I" or "O", option, text) -> the patients of the type with their admission:
// HospNum, IDNum, FullName, AdmDate, RoomID, AccountNum, RequestDoctor (the doctor's name,
// the code of a doctor not on file), Age.
// Option 2 finds the one admission or registration number; any other option lists the
// patients whose admission number or hospital number starts with the text, or whose last
// name does ("LAST, FIRST" narrows by first name); an empty text lists them all.
db::RecordSet searchPreviousPatient(db::Connection& c, const QVariantList& args)
{
    const bool inPatient = argText(args, 0).compare(QLatin1String("I"), Qt::CaseInsensitive) == 0;
    const QString option = argText(args, 1);
    const QString text = argText(args, 2);

    const QString accounts = inPatient
        ? QStringLiteral("SELECT a.HospNum, a.IDNum, a.AdmDate, a.RoomID, a.AccountNum, a.AttendingDr1 AS DoctorID "
                         "FROM Patient_Data..tbPatient a")
        : QStringLiteral("SELECT a.HospNum, a.IDNum, a.AdmDate, '' AS RoomID, a.AccountNum, a.DoctorID "
                         "FROM Patient_Data..tbOutPatient a");
    QString sql = QStringLiteral(
        "SELECT v.HospNum, v.IDNum, m.LastName, m.FirstName, m.MiddleName, v.AdmDate, v.RoomID, v.AccountNum, "
        "COALESCE(TRIM(d.LastName || ', ' || COALESCE(d.FirstName, '') || ' ' || COALESCE(d.MiddleName, '')), v.DoctorID) AS Doctor, "
        "m.BirthDate FROM (%1) v LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum "
        "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = v.DoctorID ").arg(accounts);
    QVariantList params;
    if (option == QLatin1String("2")) {
        sql += QStringLiteral("WHERE v.IDNum = ? ");
        params << text;
    } else if (!text.isEmpty()) {
        const qsizetype comma = text.indexOf(QLatin1Char(','));
        if (comma >= 0) {
            sql += QStringLiteral("WHERE UPPER(m.LastName) LIKE ? AND UPPER(m.FirstName) LIKE ? ");
            params << text.left(comma).trimmed().toUpper() + QLatin1Char('%')
                   << text.mid(comma + 1).trimmed().toUpper() + QLatin1Char('%');
        } else {
            const QString prefix = text.toUpper() + QLatin1Char('%');
            sql += QStringLiteral("WHERE UPPER(v.IDNum) LIKE ? OR UPPER(v.HospNum) LIKE ? OR UPPER(m.LastName) LIKE ? ");
            params << prefix << prefix << prefix;
        }
    }
    sql += QStringLiteral("ORDER BY m.LastName, m.FirstName, v.IDNum");

    db::RecordSet found = c.openRecordset(sql, params);
    const QDate today = c.serverNow().date();
    std::vector<QVariantList> rows;
    for (; !found.eof(); found.moveNext()) {
        const QString fullName = (found.text(QStringLiteral("LastName")) + QStringLiteral(", ") + found.text(QStringLiteral("FirstName"))
                                  + QLatin1Char(' ') + found.text(QStringLiteral("MiddleName"))).trimmed();
        const QDateTime admitted = found.dateTime(QStringLiteral("AdmDate"));
        rows.push_back({found.value(QStringLiteral("HospNum")), found.value(QStringLiteral("IDNum")), fullName,
                        admitted.isValid() ? QVariant(admitted.toString(QStringLiteral("MM/dd/yyyy hh:mm"))) : QVariant(),
                        found.value(QStringLiteral("RoomID")), found.value(QStringLiteral("AccountNum")),
                        found.value(QStringLiteral("Doctor")),
                        db::completedYearsText(found.dateTime(QStringLiteral("BirthDate")), today)});
    }
    return db::RecordSet({QStringLiteral("HospNum"), QStringLiteral("IDNum"), QStringLiteral("FullName"), QStringLiteral("AdmDate"),
                          QStringLiteral("RoomID"), QStringLiteral("AccountNum"), QStringLiteral("RequestDoctor"), QStringLiteral("Age")},
                         std::move(rows));
}

// () -> HolidayName, HolidayGreeting of today's holiday.
db::RecordSet getHolidayToday(db::Connection& c, const QVariantList&)
{
    const auto [today, tomorrow] = serverToday(c);
    return c.openRecordset(QStringLiteral("SELECT HolidayName, HolidayGreeting FROM Build_File..tbCoHoliday "
                                          "WHERE HolidayDate >= ? AND HolidayDate < ?"),
                           {today, tomorrow});
}

} // namespace

void registerLookupProcedures(db::ProcedureRegistry& registry)
{
    registry.add(QStringLiteral("Cardio..spHrt_CheckClearance"), checkClearance);
    registry.add(QStringLiteral("Cardio..Lab_CheckClearance"), labCheckClearance);
    registry.add(QStringLiteral("Station..Nurse_CheckExamStatus"), nurseCheckExamStatus);
    registry.add(QStringLiteral("Station..Nurse_CheckExam_Posted"), nurseCheckExamPosted);
    registry.add(QStringLiteral("Patient_Data..sp_Adm_ComputePatientsOldAccounts"), computePatientsOldAccounts);
    registry.add(QStringLiteral("Cardio..Cardio_GetRoomClass"), getRoomClass);
    registry.add(QStringLiteral("Cardio..spHrt_SaveRequestItems"), saveRequestItems);
    registry.add(QStringLiteral("Cardio..spHrt_SearchPreviousPatient"), searchPreviousPatient);
    registry.add(QStringLiteral("Build_File..Build_GetHolidayToday"), getHolidayToday);
}

} // namespace cardio::hospitaldb
