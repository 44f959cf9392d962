// Patient lookup and registration: the searches of the patient lookup, walk-in
// registration, the patient-information look-ups, the assessment list and the
// charge-slip number search.
#include "platform/hospitaldb/procedures/Procedures.h"
#include "platform/hospitaldb/procedures/KeysetPage.h"
#include "platform/database/Connection.h"

namespace cardio::hospitaldb {

// The text just above every text that starts with the prefix, in code-point order: the
// upper bound of a range that an index on the column answers.
QString prefixEnd(const QString& prefix)
{
    QString end = prefix;
    const char16_t last = end.back().unicode();
    if (last == 0xFFFF)
        return {};
    end.back() = QChar(char16_t(last + 1));
    return end;
}

// The same rows with the named date columns as "MM/dd/yyyy" text (null stays null).
db::RecordSet withDateText(const db::RecordSet& rows, const QStringList& dateColumns, const QString& format)
{
    QList<int> positions;
    for (const QString& column : dateColumns)
        positions << rows.columnIndex(column);
    std::vector<QVariantList> converted = rows.rows();
    for (QVariantList& row : converted) {
        for (int position : positions) {
            if (position < 0 || row[position].isNull())
                continue;
            // The stored text form "yyyy-MM-dd hh:mm:ss" is rearranged without parsing: long
            // lists hold many dates.
            const QString stored = row[position].typeId() == QMetaType::QString ? row[position].toString() : QString();
            if (format == QLatin1String("MM/dd/yyyy") && stored.size() >= 10 && stored[4] == QLatin1Char('-')) {
                row[position] = QString(stored.mid(5, 2) + QLatin1Char('/') + stored.mid(8, 2) + QLatin1Char('/') + stored.left(4));
                continue;
            }
            const QDateTime when = db::parseDateTime(row[position]);
            row[position] = when.isValid() ? QVariant(when.toString(format)) : QVariant();
        }
    }
    return db::RecordSet(rows.columns(), std::move(converted));
}

namespace {

const QString kName = QStringLiteral("%1.LastName || ', ' || COALESCE(%1.FirstName, '') || ' ' || COALESCE(%1.MiddleName, '')");

QString nameOf(const QString& alias) { return kName.arg(alias); }

// "column starts with prefix" as an index range, which the index answers in name order so
// that the first page comes without sorting every match. Under a linguistic collation the
// range may also hold names that differ only by an accent, as a clerk's lookup would.
QString startsWith(const QString& column, const QString& prefix, QVariantList& params)
{
    if (prefix.isEmpty())
        return QStringLiteral("1 = 1");
    params << prefix;
    const QString end = prefixEnd(prefix);
    if (end.isEmpty()) {
        params << prefix;
        return QStringLiteral("(%1 >= ? AND SUBSTR(%1, 1, %2) = ?)").arg(column).arg(prefix.size());
    }
    params << end;
    return QStringLiteral("(%1 >= ? AND %1 < ?)").arg(column);
}

enum class SearchKey { All, LastName, LastAndFirstName, IdNumber, HospitalNumber };

// The patient lookup's list of one patient type ("I", "O" or "W") narrowed by one key.
// In-patients: hospital number, admission number, name, billed date (empty while the
// account is open), room, account status ("Not Okey" under cash basis), admission date.
// Out-patients: hospital number, registration number, name, registration date, account,
// and the billed date of a closed account. Walk-ins: hospital number, name, sex, birth
// date, registration date. Arguments: patient type, search text(s), and optionally the
// page: the admission, registration or (walk-ins) hospital number of the row listed last
// (empty for the first page) and the number of rows.
db::RecordSet searchPatients(db::Connection& c, const QVariantList& args, SearchKey key)
{
    const QString type = argText(args, 0).toUpper();
    const QString first = argText(args, 1).toUpper();
    const QString second = argText(args, 2).toUpper();
    KeysetList list;
    QString lastName, firstName, idNumber, hospNumber;
    QStringList dates;
    if (type == QLatin1String("I")) {
        list.select = QStringLiteral(
            "SELECT p.HospNum AS \"Hosp. No.\", p.IDNum AS \"Adm. No.\", %1 AS \"Patient Name\", "
            "p.BillingDate AS \"Billed Date\", p.RoomID AS \"Room\", "
            "CASE WHEN p2.OkeyHS = 'False' THEN 'Not Okey' ELSE 'Okey' END AS \"Account Status\", "
            "p.AdmDate AS \"Admission Date\" ").arg(nameOf(QStringLiteral("m")));
        list.from = QStringLiteral(
            "FROM Patient_Data..tbMaster m JOIN Patient_Data..tbPatient p ON p.HospNum = m.HospNum "
            "LEFT JOIN Patient_Data..tbPatient2 p2 ON p2.Idnum = p.IDNum");
        lastName = QStringLiteral("m.LastName");
        firstName = QStringLiteral("m.FirstName");
        idNumber = QStringLiteral("p.IDNum");
        hospNumber = QStringLiteral("p.HospNum");
        list.order = {{lastName}, {firstName}, {QStringLiteral("p.AdmDate"), true}, {idNumber}};
        dates = QStringList{QStringLiteral("Billed Date"), QStringLiteral("Admission Date")};
    } else if (type == QLatin1String("O")) {
        list.select = QStringLiteral(
            "SELECT o.HospNum AS \"Hosp. No.\", o.IDNum AS \"Reg. No.\", %1 AS \"Patient Name\", "
            "o.AdmDate AS \"Reg. Date\", COALESCE(co.Company, 'PERSONAL') AS \"Account\", o.BillingDate AS \"Billed\" ")
                          .arg(nameOf(QStringLiteral("m")));
        list.from = QStringLiteral(
            "FROM Patient_Data..tbMaster m JOIN Patient_Data..tbOutPatient o ON o.HospNum = m.HospNum "
            "LEFT JOIN Build_File..tbCoCompany co ON co.AccountNum = o.AccountNum");
        lastName = QStringLiteral("m.LastName");
        firstName = QStringLiteral("m.FirstName");
        idNumber = QStringLiteral("o.IDNum");
        hospNumber = QStringLiteral("o.HospNum");
        list.order = {{lastName}, {firstName}, {QStringLiteral("o.AdmDate"), true}, {idNumber}};
        dates = QStringList{QStringLiteral("Reg. Date"), QStringLiteral("Billed")};
    } else if (type == QLatin1String("W")) {
        list.select = QStringLiteral(
            "SELECT w.HospNum AS \"Hosp. No.\", %1 AS \"Patient Name\", w.Sex AS \"Sex\", w.BirthDate AS \"Birth Date\", "
            "w.RegDate AS \"Reg. Date\" ").arg(nameOf(QStringLiteral("w")));
        list.from = QStringLiteral("FROM Patient_Data..tbCashPatient w");
        lastName = QStringLiteral("w.LastName");
        firstName = QStringLiteral("w.FirstName");
        // A walk-in's registration number is its hospital number.
        idNumber = QStringLiteral("w.HospNum");
        hospNumber = QStringLiteral("w.HospNum");
        list.order = {{lastName}, {firstName}, {hospNumber}};
        dates = QStringList{QStringLiteral("Birth Date"), QStringLiteral("Reg. Date")};
    } else {
        throw db::DatabaseError(QStringLiteral("Unknown patient type '%1'.").arg(type));
    }

    switch (key) {
    case SearchKey::All:
        break;
    case SearchKey::LastName:
        list.where = startsWith(lastName, first, list.params);
        break;
    case SearchKey::LastAndFirstName:
        // Parameters follow the text: one condition after the other.
        list.where = startsWith(lastName, first, list.params);
        list.where += QStringLiteral(" AND ") + startsWith(firstName, second, list.params);
        break;
    case SearchKey::IdNumber:
        list.where = startsWith(idNumber, first, list.params);
        break;
    case SearchKey::HospitalNumber:
        list.where = startsWith(hospNumber, first, list.params);
        break;
    }
    return withDateText(list.page(c, argText(args, 3), std::max(0, args.value(4).toInt())), dates);
}

// (registration number) -> the out-patient registration with the patient's names.
db::RecordSet searchOutPatient(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(
        QStringLiteral("SELECT o.IDNum, o.HospNum, o.AccountNum, o.BillingDate, o.AdmDate, o.DoctorID, "
                       "m.LastName, m.FirstName, m.MiddleName, m.Sex, m.BirthDate, o.DoctorID AS doctorid1, "
                       "CASE WHEN d.DoctorID IS NULL THEN NULL ELSE COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, '') "
                       "|| ' ' || COALESCE(d.MiddleName, '') END AS Doctor, co.Class, 'OPD' AS RoomID "
                       "FROM Patient_Data..tbOutPatient o LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = o.HospNum "
                       "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = o.DoctorID "
                       "LEFT JOIN Build_File..tbCoCompany co ON co.AccountNum = o.AccountNum "
                       "WHERE o.IDNum = ?"),
        {argText(args, 0)});
}

// (hospital number) -> the walk-in patient.
db::RecordSet searchCashPatient(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(
        QStringLiteral("SELECT HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, Age, CivilStatus, "
                       "HouseStreet, Barangay, ZipCode, Address, 'OPD' AS RoomID FROM Patient_Data..tbCashPatient WHERE HospNum = ?"),
        {argText(args, 0)});
}

// Receipts of the department paid at the cashier and not yet taken into a request.
const QString kUnusedReceipt = QStringLiteral(
    "b.RevenueID = 'HS' AND NOT EXISTS (SELECT 1 FROM Cardio..tbHrtMaster h WHERE h.Refnum = b.RefNum)");

// () -> the receipts paid by walk-ins and not yet linked: date, payer, hospital number,
// items paid, receipt number, amount.
db::RecordSet cashLink(db::Connection& c, const QVariantList&)
{
    return withDateText(
        c.openRecordset(QStringLiteral(
                            "SELECT MIN(b.TransDate) AS \"Date\", b.PaymentFrom AS \"Paid By\", MAX(b.HospNum) AS \"Hosp. No.\", "
                            "COUNT(*) AS \"Items\", b.RefNum AS \"OR No.\", %2 AS \"Amount\" "
                            "FROM Billing..tbBillOpDailyOut b WHERE COALESCE(b.IdNum, '') = '' AND %1 "
                            "GROUP BY b.RefNum, b.PaymentFrom ORDER BY b.RefNum")
                            .arg(kUnusedReceipt, c.moneyTotal(QStringLiteral("b.Amount")))),
        {QStringLiteral("Date")});
}

// () -> the receipts paid for in-patients and not yet taken into a request: receipt number,
// admission number, patient, amount, date.
db::RecordSet cashInPatients(db::Connection& c, const QVariantList&)
{
    return withDateText(
        c.openRecordset(QStringLiteral(
                            "SELECT b.RefNum AS \"OR No.\", b.IdNum AS \"Adm. No.\", MAX(%1) AS \"Patient Name\", "
                            "%3 AS \"Amount\", MIN(b.TransDate) AS \"Date\" "
                            "FROM Billing..tbBillOpDailyOut b JOIN Patient_Data..tbPatient p ON p.IDNum = b.IdNum "
                            "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum WHERE %2 "
                            "GROUP BY b.RefNum, b.IdNum ORDER BY b.RefNum")
                            .arg(nameOf(QStringLiteral("m")), kUnusedReceipt, c.moneyTotal(QStringLiteral("b.Amount")))),
        {QStringLiteral("Date")});
}

// (mode "0" insert or "1" update, hospital number, last, first and middle name, house,
// barangay, address (zip) code, sex, birth date, civil status code, age): writes a walk-in.
db::RecordSet addCashPatient(db::Connection& c, const QVariantList& args)
{
    const QString mode = argText(args, 0);
    const QString hospNum = argText(args, 1);
    if (hospNum.isEmpty())
        throw db::DatabaseError(QStringLiteral("A walk-in patient needs a hospital number."));
    const QString birthText = argText(args, 9);
    const QVariant birthDate = db::canonicalDateTime(birthText);
    if (birthDate.isNull() && !birthText.isEmpty())
        throw db::DatabaseError(QStringLiteral("Conversion failed when converting date and/or time from character string: '%1'.")
                                    .arg(birthText));
    const QString zip = argText(args, 7);
    QString town;
    if (!zip.isEmpty()) {
        db::RecordSet address = c.openRecordset(
            QStringLiteral("SELECT Town, Province FROM Build_File..tbCoAddress WHERE ZipCode = ?"), {zip});
        if (!address.isEmpty())
            town = address.text(QStringLiteral("Town")) + QStringLiteral(", ") + address.text(QStringLiteral("Province"));
    }
    QStringList parts;
    for (const QString& part : {argText(args, 5), argText(args, 6), town})
        if (!part.isEmpty())
            parts << part;
    const QVariantList values{args.value(2).toString(), args.value(3).toString(), args.value(4).toString(),
                              argText(args, 5), argText(args, 6), zip, parts.join(QStringLiteral(", ")),
                              argText(args, 8), birthDate, argText(args, 10), argText(args, 11)};
    if (mode == QLatin1String("1")) {
        QVariantList params = values;
        params << hospNum;
        c.execute(QStringLiteral("UPDATE Patient_Data..tbCashPatient SET LastName = ?, FirstName = ?, MiddleName = ?, "
                                 "HouseStreet = ?, Barangay = ?, ZipCode = ?, Address = ?, Sex = ?, BirthDate = ?, "
                                 "CivilStatus = ?, Age = ? WHERE HospNum = ?"),
                  params);
    } else {
        QVariantList params{hospNum};
        params << values << db::canonicalDateTime(c.serverNow());
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, MiddleName, "
                                 "HouseStreet, Barangay, ZipCode, Address, Sex, BirthDate, CivilStatus, Age, RegDate) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  params);
    }
    return {};
}

// (admission number) -> the in-patient's details for the laboratory.
db::RecordSet labPatientInfo(db::Connection& c, const QVariantList& args)
{
    db::RecordSet found = c.openRecordset(
        QStringLiteral("SELECT p.HospNum, %1 AS PatientName, m.Sex, m.BirthDate, cs.CivilStatus, p.RoomID, "
                       "r.RoomClassID AS RoomClass, m.HouseStreet, m.Barangay, m.ZipCode, "
                       "d.FirstName || ' ' || d.LastName AS Physician, r.StationID, co.Company, p.AttendingDr1 AS PhysicianID "
                       "FROM Patient_Data..tbPatient p LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
                       "LEFT JOIN Build_File..tbCoCivilStatus cs ON cs.CivilStatusID = m.CivilStatus "
                       "LEFT JOIN Build_File..tbCoRoom r ON r.RoomID = p.RoomID "
                       "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = p.AttendingDr1 "
                       "LEFT JOIN Build_File..tbCoCompany co ON co.AccountNum = p.AccountNum "
                       "WHERE p.IDNum = ?").arg(nameOf(QStringLiteral("m"))),
        {argText(args, 0)});
    const QDate today = c.serverNow().date();
    const QStringList columns{QStringLiteral("HospNum"), QStringLiteral("PatientName"), QStringLiteral("Sex"),
                              QStringLiteral("Age"), QStringLiteral("CivilStatus"), QStringLiteral("RoomID"),
                              QStringLiteral("RoomClass"), QStringLiteral("HouseStreet"), QStringLiteral("Barangay"),
                              QStringLiteral("ZipCode"), QStringLiteral("Physician"), QStringLiteral("StationID"),
                              QStringLiteral("Company"), QStringLiteral("PhysicianID"), QStringLiteral("PackageID"),
                              QStringLiteral("Package")};
    std::vector<QVariantList> rows;
    for (; !found.eof(); found.moveNext()) {
        QVariantList row;
        for (const QString& column : columns) {
            if (column == QLatin1String("Age"))
                row << db::completedYearsText(found.dateTime(QStringLiteral("BirthDate")), today);
            else if (column.startsWith(QLatin1String("Package")))
                row << QVariant();   // admissions here carry no room package
            else
                row << found.value(column);
        }
        rows.push_back(row);
    }
    return db::RecordSet(columns, std::move(rows));
}

// (current only "1"/"0", search kind "0" last name / "1" registration number, text) ->
// the registered out-patients: IDNum, LastName, FirstName, MiddleName, AdmDate first, then
// the rest of the registration. Current registrations are those not yet billed.
db::RecordSet registeredOpd(db::Connection& c, const QVariantList& args)
{
    const bool current = argText(args, 0) == QLatin1String("1");
    const bool byNumber = argText(args, 1) == QLatin1String("1");
    const QString text = argText(args, 2).toUpper();
    QVariantList params;
    QString where = byNumber ? QStringLiteral("o.IDNum = ?") : startsWith(QStringLiteral("m.LastName"), text, params);
    if (byNumber)
        params << text;
    if (current)
        where += QStringLiteral(" AND o.BillingDate IS NULL");
    db::RecordSet found = c.openRecordset(
        QStringLiteral("SELECT o.IDNum, m.LastName, m.FirstName, m.MiddleName, o.AdmDate, o.HospNum, o.AccountNum, "
                       "co.Company, o.DcrDate, o.BillingDate, m.Sex, m.BirthDate, m.HouseStreet, m.Barangay, m.Town, "
                       "m.Province, m.CivilStatus FROM Patient_Data..tbOutPatient o "
                       "JOIN Patient_Data..tbMaster m ON m.HospNum = o.HospNum "
                       "LEFT JOIN Build_File..tbCoCompany co ON co.AccountNum = o.AccountNum "
                       "WHERE %1 ORDER BY m.LastName, m.FirstName, o.AdmDate DESC").arg(where),
        params);
    const QDate today = c.serverNow().date();
    QStringList columns = found.columns();
    columns.insert(12, QStringLiteral("Age"));
    std::vector<QVariantList> rows;
    for (; !found.eof(); found.moveNext()) {
        QVariantList row = found.rows()[size_t(found.position())];
        const QDateTime born = found.dateTime(QStringLiteral("BirthDate"));
        row[11] = born.isValid() ? QVariant(born.toString(QStringLiteral("MM/dd/yyyy"))) : QVariant();
        row.insert(12, db::completedYearsText(born, today));
        rows.push_back(row);
    }
    return db::RecordSet(columns, std::move(rows));
}

// (list 1 walk-ins / 3 in-patients / 4 registered out-patients, search kind, name text) ->
// candidates of a cash assessment: number ("CASH" for a walk-in), hospital number, last,
// first and middle name, date, room or address. The text is a last-name prefix, or
// "LAST, FIRST".
db::RecordSet cashAssessmentInfo(db::Connection& c, const QVariantList& args)
{
    const int list = argText(args, 0).toInt();
    const QString text = argText(args, 2).toUpper();
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    const QString last = (comma < 0 ? text : text.left(comma)).trimmed();
    const QString first = comma < 0 ? QString() : text.mid(comma + 1).trimmed();
    QString select;
    QString alias = QStringLiteral("m");
    QString date;
    switch (list) {
    case 1:
        alias = QStringLiteral("w");
        date = QStringLiteral("w.RegDate");
        select = QStringLiteral("SELECT 'CASH' AS \"Admission No.\", w.HospNum AS \"Hospital No.\", w.LastName, w.FirstName, "
                                "w.MiddleName, w.RegDate AS \"Date\", w.Address FROM Patient_Data..tbCashPatient w");
        break;
    case 3:
        date = QStringLiteral("p.AdmDate");
        select = QStringLiteral("SELECT p.IDNum AS \"Admission No.\", p.HospNum AS \"Hospital No.\", m.LastName, m.FirstName, "
                                "m.MiddleName, p.AdmDate AS \"Date\", p.RoomID AS \"Room\" FROM Patient_Data..tbPatient p "
                                "JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum WHERE p.DcrDate IS NULL");
        break;
    case 4:
        date = QStringLiteral("o.AdmDate");
        select = QStringLiteral("SELECT o.IDNum AS \"Admission No.\", o.HospNum AS \"Hospital No.\", m.LastName, m.FirstName, "
                                "m.MiddleName, o.AdmDate AS \"Date\", m.HouseStreet AS \"Address\" "
                                "FROM Patient_Data..tbOutPatient o JOIN Patient_Data..tbMaster m ON m.HospNum = o.HospNum "
                                "WHERE o.BillingDate IS NULL");
        break;
    default:
        throw db::DatabaseError(QStringLiteral("Unknown assessment list %1.").arg(list));
    }
    QVariantList params;
    QString names = startsWith(alias + QStringLiteral(".LastName"), last, params);
    names += QStringLiteral(" AND ") + startsWith(alias + QStringLiteral(".FirstName"), first, params);
    const QString sql = select + (list == 1 ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + names
        + QStringLiteral(" ORDER BY %1.LastName, %1.FirstName, %2 DESC").arg(alias, date);
    return withDateText(c.openRecordset(sql, params), {QStringLiteral("Date")});
}

// (mode, charge-slip number or patient name, section, revenue code). Modes 4, 7 and 8 check
// a slip number (7 in-patients only, 8 out-patients and walk-ins only) and give one row per
// request on it; modes 3, 5 and 6 list the slips of patients whose last name starts with
// the text (5 in-patients, 6 others): slip, name, admission number, date, amount (modes 5
// and 6 give the admission number before the name).
db::RecordSet getRefNum(db::Connection& c, const QVariantList& args)
{
    const QString mode = argText(args, 0);
    const QString value = argText(args, 1).toUpper();
    const QString revenue = argText(args, 3);
    const QString patientFilter = mode == QLatin1String("7") || mode == QLatin1String("5")
        ? QStringLiteral(" AND h.PatientType = 'I'")
        : mode == QLatin1String("8") || mode == QLatin1String("6") ? QStringLiteral(" AND h.PatientType <> 'I'") : QString();
    if (mode == QLatin1String("4") || mode == QLatin1String("7") || mode == QLatin1String("8"))
        return c.openRecordset(QStringLiteral("SELECT h.Refnum, h.RequestNum FROM Cardio..tbHrtMaster h "
                                              "WHERE h.Refnum = ? AND h.RevenueID = ?") + patientFilter,
                               {value, revenue});
    const QString name = QStringLiteral("COALESCE(%1, %2)").arg(nameOf(QStringLiteral("m")), nameOf(QStringLiteral("w")));
    const QString nameFirst = QStringLiteral("MAX(%1) AS \"Patient Name\", h.Idnum AS \"Adm. No.\"").arg(name);
    const QString numberFirst = QStringLiteral("h.Idnum AS \"Adm. No.\", MAX(%1) AS \"Patient Name\"").arg(name);
    QVariantList params;
    // The patients whose registered or cash name starts with the text, each found through
    // its table's name index, hold every slip the name condition can keep.
    QString candidates = QStringLiteral("Cardio..tbHrtMaster h");
    if (!value.isEmpty()) {
        const QString inMaster = startsWith(QStringLiteral("LastName"), value, params);
        const QString inCash = startsWith(QStringLiteral("LastName"), value, params);
        candidates = QStringLiteral("(SELECT HospNum FROM Patient_Data..tbMaster WHERE %1 "
                                    "UNION SELECT HospNum FROM Patient_Data..tbCashPatient WHERE %2) k "
                                    "JOIN Cardio..tbHrtMaster h ON h.HospNum = k.HospNum").arg(inMaster, inCash);
    }
    const QString condition = startsWith(QStringLiteral("COALESCE(m.LastName, w.LastName)"), value, params);
    params << revenue;
    return withDateText(
        c.openRecordset(QStringLiteral("SELECT h.Refnum AS \"CS No.\", %1, MIN(h.TransDate) AS \"Date\", "
                                       "%5 AS \"Amount\" FROM %4 "
                                       "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = h.HospNum "
                                       "LEFT JOIN Patient_Data..tbCashPatient w ON w.HospNum = h.HospNum "
                                       "WHERE %2 AND h.RevenueID = ?%3 GROUP BY h.Refnum, h.Idnum ORDER BY h.Refnum")
                            .arg(mode == QLatin1String("5") || mode == QLatin1String("6") ? numberFirst : nameFirst,
                                 condition, patientFilter, candidates, c.moneyTotal(QStringLiteral("h.Amount"))),
                        params),
        {QStringLiteral("Date")});
}

} // namespace

void registerPatientProcedures(db::ProcedureRegistry& registry)
{
    registry.add(QStringLiteral("Cardio..get_hrtpatient"),
                 [](db::Connection& c, const QVariantList& a) { return searchPatients(c, a, SearchKey::All); });
    registry.add(QStringLiteral("Cardio..get_hrtpatientbylastname"),
                 [](db::Connection& c, const QVariantList& a) { return searchPatients(c, a, SearchKey::LastName); });
    registry.add(QStringLiteral("Cardio..get_hrtpatientbyfirstname"),
                 [](db::Connection& c, const QVariantList& a) { return searchPatients(c, a, SearchKey::LastAndFirstName); });
    registry.add(QStringLiteral("Cardio..get_hrtpatientbyidnum"),
                 [](db::Connection& c, const QVariantList& a) { return searchPatients(c, a, SearchKey::IdNumber); });
    registry.add(QStringLiteral("Cardio..get_hrtpatientbyhospnum"),
                 [](db::Connection& c, const QVariantList& a) { return searchPatients(c, a, SearchKey::HospitalNumber); });
    registry.add(QStringLiteral("Cardio..sp_searchoutpatient"), searchOutPatient);
    registry.add(QStringLiteral("Cardio..sp_searchcashpatient"), searchCashPatient);
    registry.add(QStringLiteral("Cardio..sp_Hrtcashlink"), cashLink);
    registry.add(QStringLiteral("Cardio..get_cashinpatient"), cashInPatients);
    registry.add(QStringLiteral("Cardio..sp_addcashpatient"), addCashPatient);
    registry.add(QStringLiteral("Laboratory..Lab_Get_PatientInfo"), labPatientInfo);
    registry.add(QStringLiteral("Radiology..spGlobal_RegisteredOPD"), registeredOpd);
    registry.add(QStringLiteral("Cardio..Cardio_CashAssessmentInfo"), cashAssessmentInfo);
    registry.add(QStringLiteral("Cardio..spHrt_Get_RefNum"), getRefNum);
}

} // namespace cardio::hospitaldb
