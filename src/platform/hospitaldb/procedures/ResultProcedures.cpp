// Result entry: the result log, the default result row, the nurse rows a result marks,
// the pending-result lists, the result inquiry and the coded interpretations.
#include "platform/hospitaldb/procedures/Procedures.h"
#include "platform/database/Connection.h"
#include "platform/hospitaldb/Counters.h"

namespace cardio::hospitaldb {

namespace {

// The argument at a position as text, untrimmed; a missing argument reads as empty.
QString argRaw(const QVariantList& args, int position)
{
    return position < args.size() && !args[position].isNull() ? args[position].toString() : QString();
}

// The first day of a date range and the day after its last, as stored date texts.
QVariantList dayRange(const QVariant& from, const QVariant& to)
{
    const QDateTime start = db::parseDateTime(from);
    const QDateTime end = db::parseDateTime(to);
    return {db::canonicalDateTime(QDateTime(start.date(), QTime(0, 0))),
            db::canonicalDateTime(QDateTime(end.date().addDays(1), QTime(0, 0)))};
}

// A row identity that an update can name again inside the same transaction.
QString rowKeyExpression(const db::Connection& c, const QString& alias)
{
    return c.backend() == db::Backend::PostgreSQL ? QStringLiteral("CAST(%1.ctid AS TEXT)").arg(alias)
                                                  : QStringLiteral("%1.rowid").arg(alias);
}

// This database's site code.
QString siteOf(db::Connection& c)
{
    const db::RecordSet info = c.openRecordset(QStringLiteral("SELECT ClientName FROM Cardio..tbHospitalInfo"));
    return info.isEmpty() ? QString() : info.text(QStringLiteral("ClientName")).trimmed();
}

// A result log of thirteen values whose last is the doctor's title, not the fellow: the ECG
// measurements of form type "A" at the sites that keep them.
bool sendsDoctorTitle(db::Connection& c, const QString& formType)
{
    static const QStringList sites{QStringLiteral("TAMBRI"), QStringLiteral("QESTAN")};
    return formType == QLatin1String("A") && sites.contains(siteOf(c), Qt::CaseInsensitive);
}

// (mode "0"/"1", hospital no., admission no., request no., exam code, transaction date,
// result date, patient type, user, attending physician, form type, reader[, fellow or doctor's
// title, second attending doctor, technologist, verifier, -, protocol, date performed]): writes the request's
// result log row. Arguments that a form does not send leave their columns alone; an empty
// verifier keeps the one recorded.
db::RecordSet addLogBook(db::Connection& c, const QVariantList& args)
{
    if (args.size() < 12)
        throw db::DatabaseError(QStringLiteral("sp_hrtaddlogbook expects at least 12 arguments, %1 given.").arg(args.size()));
    const QString request = argText(args, 3);
    QStringList columns{QStringLiteral("HospNum"), QStringLiteral("IdNum"), QStringLiteral("ItemID"),
                        QStringLiteral("TransDate"), QStringLiteral("ResultDate"), QStringLiteral("PatientType"),
                        QStringLiteral("UserID"), QStringLiteral("DoctorID"), QStringLiteral("FormType"),
                        QStringLiteral("CardioId")};
    QVariantList values{argText(args, 1), argText(args, 2), argText(args, 4), db::canonicalDateTime(args.value(5)),
                        db::canonicalDateTime(args.value(6)), argText(args, 7), argText(args, 8), argText(args, 9),
                        argText(args, 10), argText(args, 11)};
    if (args.size() > 12) {
        columns << (args.size() == 13 && sendsDoctorTitle(c, argText(args, 10)) ? QStringLiteral("DoctorTitle")
                                                                                : QStringLiteral("CardioFellowID"));
        values << argText(args, 12);
    }
    // The fourteenth argument: a second attending doctor's free text.
    if (args.size() > 13) {
        columns << QStringLiteral("Doctor2");
        values << argRaw(args, 13);
    }
    if (args.size() > 14) {
        columns << QStringLiteral("Technologist");
        values << argRaw(args, 14);
    }
    const QString verifier = argText(args, 15);
    // The eighteenth argument: the stress test's protocol.
    if (!argText(args, 17).isEmpty()) {
        columns << QStringLiteral("Protocol");
        values << argText(args, 17);
    }
    // The nineteenth argument: the date the exam was performed.
    if (!argText(args, 18).isEmpty()) {
        columns << QStringLiteral("DatePerformed");
        values << db::canonicalDateTime(args.value(18));
    }
    const bool exists = !c.openRecordset(QStringLiteral("SELECT RequestNum FROM Cardio..tbHrtLogBook WHERE RequestNum = ?"),
                                         {request}).isEmpty();
    if (!verifier.isEmpty()) {
        columns << QStringLiteral("VerifiedBy") << QStringLiteral("VerifiedDate");
        values << verifier << db::canonicalDateTime(c.serverNow());
    }
    if (exists) {
        QStringList assignments;
        for (const QString& column : columns)
            assignments << column + QStringLiteral(" = ?");
        values << request;
        c.execute(QStringLiteral("UPDATE Cardio..tbHrtLogBook SET %1 WHERE RequestNum = ?").arg(assignments.join(QStringLiteral(", "))),
                  values);
    } else {
        columns.prepend(QStringLiteral("RequestNum"));
        values.prepend(request);
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtLogBook (%1) VALUES (%2)")
                      .arg(columns.join(QStringLiteral(", ")), QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                  values);
    }
    return {};
}

// (request number, verifier): records the verifier of the request's saved result; raises
// when there is none, so that a verification never passes for success without its row.
db::RecordSet updateVerifyResultEntry(db::Connection& c, const QVariantList& args)
{
    if (c.execute(QStringLiteral("UPDATE Cardio..tbHrtLogBook SET VerifiedBy = ?, VerifiedDate = ? WHERE RequestNum = ?"),
                  {argText(args, 1), db::canonicalDateTime(c.serverNow()), argText(args, 0)})
        == 0)
        throw db::DatabaseError(QStringLiteral("No saved result %1 to verify.").arg(argText(args, 0)));
    return {};
}

// (mode, request number, interpretation, remarks, diagnosis[, findings]): the default result row.
db::RecordSet defaultEntry(db::Connection& c, const QVariantList& args)
{
    const QString request = argText(args, 1);
    QStringList columns{QStringLiteral("Interpretation"), QStringLiteral("Remarks"), QStringLiteral("Diagnosis")};
    QVariantList values{argRaw(args, 2), argRaw(args, 3), argRaw(args, 4)};
    if (args.size() > 5) {
        columns << QStringLiteral("Findings");
        values << argRaw(args, 5);
    }
    QStringList assignments;
    for (const QString& column : columns)
        assignments << column + QStringLiteral(" = ?");
    QVariantList update = values;
    update << request;
    if (c.execute(QStringLiteral("UPDATE Cardio..tbhrt_DefaultEntry SET %1 WHERE RequestNum = ?").arg(assignments.join(QStringLiteral(", "))),
                  update) == 0) {
        columns.prepend(QStringLiteral("RequestNum"));
        values.prepend(request);
        c.execute(QStringLiteral("INSERT INTO Cardio..tbhrt_DefaultEntry (%1) VALUES (%2)")
                      .arg(columns.join(QStringLiteral(", ")), QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                  values);
    }
    return {};
}

// (mode, request number, file no., tape no., result date, result, recommendations,
// requesting doctor): the echo and EMG check result row.
db::RecordSet examEcho(db::Connection& c, const QVariantList& args)
{
    const QString request = argText(args, 1);
    const QVariantList values{argRaw(args, 2), argRaw(args, 3),
                              argRaw(args, 4).isEmpty() ? QVariant() : db::canonicalDateTime(argRaw(args, 4)),
                              argRaw(args, 5), argRaw(args, 6), argRaw(args, 7), request};
    if (c.execute(QStringLiteral("UPDATE Cardio..tbHrt_ExamEcho SET FileNum = ?, TapeNum = ?, ResultDate = ?, Result = ?, "
                                 "Recommendations = ?, RequestDocID = ? WHERE RequestNum = ?"),
                  values)
        == 0)
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHrt_ExamEcho (FileNum, TapeNum, ResultDate, Result, Recommendations, "
                                 "RequestDocID, RequestNum) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  values);
    return {};
}

// The exam table that holds the saved rows of a form type at the sites that use it (no
// sites: every site). A form type stands for other exams at other sites.
struct SavedResultTable {
    QStringList sites;
    const char* formType;
    const char* table;
};

const QList<SavedResultTable>& savedResultTables()
{
    static const QList<SavedResultTable> tables{
        {{QStringLiteral("TAMBRI"), QStringLiteral("QESTAN")}, "D", "Cardio..tbHrt_ExamEcho"},
        {{QStringLiteral("HOLWE")}, "D", "Cardio..tbHrtECG"},
        {{QStringLiteral("NRX")}, "T", "Cardio..tbHrtTreadmill"},
        {{QStringLiteral("TAMBRI"), QStringLiteral("QESTAN")}, "C", "Cardio..tbHrt_ExamCranial"},
        {{QStringLiteral("TAMBRI"), QStringLiteral("QESTAN")}, "L", "Cardio..tbHrt_ExamEMG"},
        {{QStringLiteral("TAMBRI"), QStringLiteral("QESTAN")}, "R", "Cardio..tbHrt_ExamBlinkReflex"},
        // The saved 2-D echo results of the view forms.
        {{QStringLiteral("TAMBRI"), QStringLiteral("QESTAN")}, "I", "Cardio..tbHrt_ExamPedia2DEcho_A"},
        {{QStringLiteral("TAMBRI"), QStringLiteral("QESTAN")}, "J", "Cardio..tbHrt_ExamPedia2DEcho_B"},
        {{QStringLiteral("TAMBRI"), QStringLiteral("QESTAN")}, "K", "Cardio..tbHrt_ExamAdult2DEcho"},
        // The hemodynamic window is opened for "J" by the package chooser at any site.
        {{}, "J", "Cardio..tbHrt_ExamHemodynamic"},
        // The grid-entry echocardiogram, which no dispatch opens, keeps its exams under "Y".
        {{}, "Y", "Cardio..tbHrt_ExamEcho_KWN"},
    };
    return tables;
}

// (form type, request number): the request's saved exam row, with the columns in the
// table's order, from the exam tables of the form type at this database's site in turn (a
// form type that two windows save at one site has a table for each); no row when the form
// type has no table here or nothing was saved.
db::RecordSet searchResult(db::Connection& c, const QVariantList& args)
{
    const QString formType = argText(args, 0);
    const QString site = siteOf(c);
    for (const SavedResultTable& entry : savedResultTables()) {
        if (formType != QLatin1String(entry.formType)
            || (!entry.sites.isEmpty() && !entry.sites.contains(site, Qt::CaseInsensitive)))
            continue;
        db::RecordSet row = c.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE RequestNum = ?").arg(QLatin1String(entry.table)),
                                            {argText(args, 1)});
        if (!row.isEmpty())
            return row;
    }
    return {};
}

// ("1", patient type, revenue, exam code, admission no., nurse request no.): the nurse
// station's request rows of the exam, oldest first, each with the RowKey that names it.
db::RecordSet checkNurseCommunicationFile(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(
        QStringLiteral("SELECT %1 AS RowKey, n.RequestNum, n.IdNum, n.ItemID, n.RevenueID, n.RecordStatus "
                       "FROM Station..tbNurseCommunicationFile n "
                       "WHERE n.RevenueID = ? AND n.ItemID = ? AND n.IdNum = ? AND n.RequestNum = ? "
                       "ORDER BY n.RequestDate, %1").arg(rowKeyExpression(c, QStringLiteral("n"))),
        {argText(args, 2), argText(args, 3), argText(args, 4), argText(args, 5)});
}

// ("1", patient type, admission no., revenue, exam code, nurse request no.): the nurse
// log-book rows of the exam, oldest first, each with its RowKey.
db::RecordSet checkNurseLogBook(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(
        QStringLiteral("SELECT %1 AS RowKey, n.RequestNum, n.IdNum, n.ItemID, n.RevenueID, n.RecordStatus, n.ResultDate, n.resultby "
                       "FROM Station..tbNurseLogBook n "
                       "WHERE n.IdNum = ? AND n.RevenueID = ? AND n.ItemID = ? AND n.RequestNum = ? "
                       "ORDER BY n.RequestDate, %1").arg(rowKeyExpression(c, QStringLiteral("n"))),
        {argText(args, 2), argText(args, 3), argText(args, 4), argText(args, 5)});
}

// The pending-result list's columns; positions 5, 7, 8 and 9 are read by the list. The exam
// and the room are looked up by their keys in the column list rather than joined: PostgreSQL
// then has fewer join orders to weigh when it plans the statement on each run.
const QString kPendingSelect = QStringLiteral(
    "SELECT COALESCE(pm.LastName, cp.LastName) AS \"Last Name\", COALESCE(pm.FirstName, cp.FirstName) AS \"First Name\", "
    "h.TransDate AS \"Trans. Date\", (SELECT e.HsExam FROM Build_File..tbCoHsExam e WHERE e.HsExamID = h.ItemID) AS \"Exam\", "
    "COALESCE((SELECT a.RoomID FROM Patient_Data..tbPatient a WHERE a.IDNum = h.Idnum), 'OPD') AS \"Room\", "
    "h.RequestNum AS \"Trans. No.\", h.PatientType AS \"Type\", h.HospNum AS \"Hosp. No.\", h.Idnum AS \"Adm. No.\", "
    "h.Refnum AS \"Ref. No.\" "
    "FROM %1 "
    "LEFT JOIN Patient_Data..tbMaster pm ON pm.HospNum = h.HospNum "
    "LEFT JOIN Patient_Data..tbCashPatient cp ON cp.HospNum = h.HospNum "
    "WHERE h.requeststatus = 'X' ");
const QString kPendingOrder = QStringLiteral(" ORDER BY h.TransDate, h.RequestNum");
const QString kInRange = QStringLiteral("AND h.TransDate >= ? AND h.TransDate < ? ");

// The pending requests of `requests` (the request table h, or h joined to what narrows it)
// that meet the condition.
db::RecordSet pendingRows(db::Connection& c, const QString& condition, const QVariantList& params,
                          const QString& requests = QStringLiteral("Cardio..tbHrtMaster h"))
{
    return withDateText(c.openRecordset(kPendingSelect.arg(requests) + condition + kPendingOrder, params),
                        {QStringLiteral("Trans. Date")});
}

// The text with its ASCII capitals in lower case, as SQLite's NOCASE folds it.
QString asciiLower(QString text)
{
    for (QChar& ch : text)
        if (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'))
            ch = QChar(ch.unicode() + ('a' - 'A'));
    return text;
}

// "The first characters of the column are the text", case ignored: a range over the
// column's folded form, which the schema's case-ignoring index on the column answers; 1 = 1
// for an empty text. SQLite folds through the column's NOCASE collation (its UPPER() folds
// the same ASCII letters, but an UPPER() index is read through the table row), PostgreSQL
// through UPPER().
QString startsWith(db::Backend backend, const QString& column, const QString& text, QVariantList& params)
{
    if (text.isEmpty())
        return QStringLiteral("1 = 1");
    const bool nocase = backend == db::Backend::SQLite;
    const QString folded = nocase ? QStringLiteral("%1 COLLATE NOCASE").arg(column) : QStringLiteral("UPPER(%1)").arg(column);
    const QString prefix = nocase ? asciiLower(text) : text.toUpper();
    QString end = prefixEnd(prefix);
    // NOCASE orders letters as lower case: the next text after "@" is "[", not "A".
    if (nocase && !end.isEmpty() && end.back() == QLatin1Char('A'))
        end.back() = QLatin1Char('[');
    params << prefix;
    if (end.isEmpty()) {
        params << prefix;
        const QString foldedText = nocase ? QStringLiteral("LOWER(%1)").arg(column) : folded;
        return QStringLiteral("(%1 >= ? AND SUBSTR(%2, 1, %3) = ?)").arg(folded, foldedText).arg(prefix.size());
    }
    params << end;
    return QStringLiteral("(%1 >= ? AND %1 < ?)").arg(folded);
}

// The requests of the patients whose merged names (the registered name, else the cash one)
// can start with the texts, each table searched through its last-name index: a superset of
// what the merged condition keeps. A cash row's first name may be overridden by a registered
// row without a last name, so such a patient is kept whatever its cash first name. The whole
// table for an empty last name.
QString requestsOfNames(db::Backend backend, const QString& lastName, const QString& firstName, QVariantList& params)
{
    if (lastName.isEmpty())
        return QStringLiteral("Cardio..tbHrtMaster h");
    const QString inMaster = startsWith(backend, QStringLiteral("LastName"), lastName, params);
    const QString masterFirst = startsWith(backend, QStringLiteral("FirstName"), firstName, params);
    const QString inCash = startsWith(backend, QStringLiteral("c.LastName"), lastName, params);
    const QString cashFirst = startsWith(backend, QStringLiteral("c.FirstName"), firstName, params);
    return QStringLiteral("(SELECT HospNum FROM Patient_Data..tbMaster WHERE %1 AND (%2 OR FirstName IS NULL) "
                          "UNION SELECT c.HospNum FROM Patient_Data..tbCashPatient c WHERE %3 AND (%4 OR c.FirstName IS NULL "
                          "OR EXISTS (SELECT 1 FROM Patient_Data..tbMaster r WHERE r.HospNum = c.HospNum AND r.LastName IS NULL))) k "
                          "JOIN Cardio..tbHrtMaster h ON h.HospNum = k.HospNum")
        .arg(inMaster, masterFirst, inCash, cashFirst);
}

// (revenue, start date, end date): the pending requests of the range.
db::RecordSet getResultsEntry(db::Connection& c, const QVariantList& args)
{
    QVariantList params{argText(args, 0)};
    params << dayRange(args.value(1), args.value(2));
    return pendingRows(c, QStringLiteral("AND h.RevenueID = ? ") + kInRange, params);
}

// (last name, start, end)
db::RecordSet pendingByLastName(db::Connection& c, const QVariantList& args)
{
    QVariantList params;
    const QString name = startsWith(c.backend(), QStringLiteral("COALESCE(pm.LastName, cp.LastName)"), argText(args, 0), params);
    params << dayRange(args.value(1), args.value(2));
    return pendingRows(c, QStringLiteral("AND ") + name + QStringLiteral(" ") + kInRange, params);
}

// (last name, first name): pending requests of every date, looked for among the requests
// of the patients of that last name.
db::RecordSet pendingByFirstName(db::Connection& c, const QVariantList& args)
{
    const QString lastName = argText(args, 0);
    const QString firstName = argText(args, 1);
    QVariantList params;
    const QString requests = requestsOfNames(c.backend(), lastName, firstName, params);
    const QString last = startsWith(c.backend(), QStringLiteral("COALESCE(pm.LastName, cp.LastName)"), lastName, params);
    const QString first = startsWith(c.backend(), QStringLiteral("COALESCE(pm.FirstName, cp.FirstName)"), firstName, params);
    return pendingRows(c, QStringLiteral("AND %1 AND %2").arg(last, first), params, requests);
}

db::RecordSet pendingByColumn(db::Connection& c, const QVariantList& args, const QString& column)
{
    QVariantList params{argText(args, 0)};
    params << dayRange(args.value(1), args.value(2));
    return pendingRows(c, QStringLiteral("AND %1 = ? ").arg(column) + kInRange, params);
}

// ("L" or "H", last name, first name, hospital no.) over the patients of one table that
// have results: hospital number and name.
db::RecordSet patientsWithResult(db::Connection& c, const QVariantList& args, const QString& table)
{
    QVariantList params;
    QString condition;
    if (argText(args, 0) == QLatin1String("H")) {
        condition = QStringLiteral("p.HospNum = ?");
        params << argText(args, 3);
    } else {
        // One condition after the other: the parameters follow the text.
        condition = startsWith(c.backend(), QStringLiteral("p.LastName"), argText(args, 1), params);
        condition += QStringLiteral(" AND ") + startsWith(c.backend(), QStringLiteral("p.FirstName"), argText(args, 2), params);
    }
    return c.openRecordset(
        QStringLiteral("SELECT p.HospNum AS \"Hosp. No.\", "
                       "COALESCE(p.LastName, '') || ', ' || COALESCE(p.FirstName, '') || ' ' || COALESCE(p.MiddleName, '') AS \"Patient Name\" "
                       "FROM %1 p WHERE %2 AND EXISTS (SELECT 1 FROM Cardio..tbHrtLogBook l WHERE l.HospNum = p.HospNum) "
                       "ORDER BY p.LastName, p.FirstName, p.HospNum").arg(table, condition),
        params);
}

// ("Y" cash or "N", hospital no.): the patient's requests that have a result.
db::RecordSet patientResults(db::Connection& c, const QVariantList& args)
{
    const QString table = argText(args, 0) == QLatin1String("Y") ? QStringLiteral("Patient_Data..tbCashPatient")
                                                                   : QStringLiteral("Patient_Data..tbMaster");
    db::RecordSet rows = c.openRecordset(
        QStringLiteral("SELECT p.LastName, p.FirstName, p.MiddleName, l.RequestNum, l.TransDate, e.HsExam, l.UserID "
                       "FROM Cardio..tbHrtLogBook l JOIN %1 p ON p.HospNum = l.HospNum "
                       "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = l.ItemID "
                       "WHERE l.HospNum = ? ORDER BY l.TransDate DESC, l.RequestNum").arg(table),
        {argText(args, 1)});
    const db::RecordSet dated = withDateText(rows, {QStringLiteral("TransDate")});
    return db::RecordSet({QStringLiteral("last name"), QStringLiteral("first name"), QStringLiteral("middle name"),
                          QStringLiteral("Trans. No."), QStringLiteral("trans. date"), QStringLiteral("exam"),
                          QStringLiteral("user id")},
                         dated.rows());
}

// (code or "NEW", description, interpretation): a new entry gets the next free number as
// its code; an existing one is rewritten.
db::RecordSet saveNormalValues(db::Connection& c, const QVariantList& args)
{
    QString code = argRaw(args, 0);
    const QString description = argRaw(args, 1);
    const QString interpretation = argRaw(args, 2);
    if (code == QLatin1String("NEW")) {
        do {
            code = QString::number(nextNumber(c, QStringLiteral("hsnormalvalues")));
        } while (!c.openRecordset(QStringLiteral("SELECT Code FROM Build_File..tbcoHSNormalValues WHERE Code = ?"), {code}).isEmpty());
    } else if (c.execute(QStringLiteral("UPDATE Build_File..tbcoHSNormalValues SET Description = ?, Interpretation = ? WHERE Code = ?"),
                         {description, interpretation, code}) > 0) {
        return {};
    }
    c.execute(QStringLiteral("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES (?, ?, ?)"),
              {code, description, interpretation});
    return {};
}

} // namespace

void registerResultProcedures(db::ProcedureRegistry& registry)
{
    registry.add(QStringLiteral("Cardio..sp_hrtaddlogbook"), addLogBook);
    registry.add(QStringLiteral("Cardio..sp_hrtaddlogbook2"), addLogBook);
    registry.add(QStringLiteral("Cardio..spHrt_UpdateVerifyResultEntry"), updateVerifyResultEntry);
    registry.add(QStringLiteral("Cardio..sp_HrtDefaultEntry"), defaultEntry);
    registry.add(QStringLiteral("Cardio..sp_HrtEcho"), examEcho);
    registry.add(QStringLiteral("Cardio..sp_hrtsearchresult"), searchResult);
    registry.add(QStringLiteral("Cardio..sp_checknursecommunicationfile"), checkNurseCommunicationFile);
    registry.add(QStringLiteral("Cardio..sp_checknurselogbook"), checkNurseLogBook);
    registry.add(QStringLiteral("Cardio..sp_hrtgetresultsentry"), getResultsEntry);
    registry.add(QStringLiteral("Cardio..sp_hrtgetpatientbylastname"), pendingByLastName);
    registry.add(QStringLiteral("Cardio..sp_hrtgetpatientbyfirstname"), pendingByFirstName);
    registry.add(QStringLiteral("Cardio..sp_hrtgetpatientbyidnum"),
                 [](db::Connection& c, const QVariantList& a) { return pendingByColumn(c, a, QStringLiteral("h.Idnum")); });
    registry.add(QStringLiteral("Cardio..sp_hrtgetpatientbyhospnum"),
                 [](db::Connection& c, const QVariantList& a) { return pendingByColumn(c, a, QStringLiteral("h.HospNum")); });
    registry.add(QStringLiteral("Cardio..sp_Hrtgetpatient_WithResult"),
                 [](db::Connection& c, const QVariantList& a) { return patientsWithResult(c, a, QStringLiteral("Patient_Data..tbMaster")); });
    registry.add(QStringLiteral("Cardio..sp_Hrtcashgetpatient"),
                 [](db::Connection& c, const QVariantList& a) { return patientsWithResult(c, a, QStringLiteral("Patient_Data..tbCashPatient")); });
    registry.add(QStringLiteral("Cardio..sp_hrtgetpatresult"), patientResults);
    registry.add(QStringLiteral("Cardio..spHrt_SaveNormalValues"), saveNormalValues);
}

} // namespace cardio::hospitaldb
