/*
 * Fills the tables of a benchmark hospital from formulas over a row number, and works out in C++
 * the names and request owners those formulas produce. generateHospital composes SQL text with the
 * helpers above it, and the database makes the rows itself, so none are sent from the program. The
 * public name functions and patientOfRequest repeat the SQL arithmetic, so a caller knows whom to
 * search for without a query; both sides must change together. Callers ask holdsHospital first and
 * generate only when it says no.
 */
#include "ActionData.h"

namespace cardio::bench {

namespace {

// Three-letter starts, two-letter middles and two-letter ends of last names (6,400 names),
// and four-letter first names.
const QString kStarts = QStringLiteral("SANDELREYCRUGARMENVILRAMAQUNAVTORFLOCASBAULIMTANGONLOPPERDIAMORALVJIMROMSUAORTMARVASCABPASMALBELQUISALFERHERAGUBUECAMDUM");
const QString kMiddles = QStringLiteral("TOLADORICEMANELIROSAVIGUPOTEBANICADEMILORAZAGONOSETABECODIFAHAJOKALUMUNUPAQUSIYA");
const QString kEnds = QStringLiteral("OSNOESAN");
const QString kFirsts = QStringLiteral("JUANMARIJOSEANNAPEDRLUZAANTOELENRICATEREMIGUCARMROBELUISFERNROSA");

// SQL that cuts entry (index % count) out of a list of fixed-width entries. width * count must
// match the list's length: 3 * 40 = 120 letters of starts, 2 * 40 of middles, 2 * 4 of ends, 4 *
// 16 of first names.
QString pick(const QString& list, int width, const QString& index, int count)
{
    // SUBSTR counts from 1, hence the + 1. The cast is for PostgreSQL, whose SUBSTR takes an
    // integer position while the row number is a BIGINT. The index is put in before the count, so
    // it must hold no numbered % marker of its own.
    return QStringLiteral("SUBSTR('%1', CAST(%2 * ((%3) % %4) + 1 AS INTEGER), %2)").arg(list).arg(width).arg(index).arg(count);
}

// Number 41 gets start 41 * 7 % 40 = 7 (RAM), middle 41 / 40 = 1 (LA) and end 41 / 1600 = 0 (OS):
// RAMLAOS. The names repeat after 40 * 40 * 4 = 6,400 numbers.
QString lastName(const QString& i)
{
    // The argument may be a sum such as "i + 13", so it is bracketed wherever it is used. 7 shares
    // no factor with 40, so 40 numbers in a row get 40 different starts.
    return QStringLiteral("CASE WHEN (%1) % 997 = 0 THEN NULL ELSE %2 || %3 || %4 END")
        .arg(i, pick(kStarts, 3, QStringLiteral("(%1) * 7").arg(i), 40), pick(kMiddles, 2, QStringLiteral("(%1) / 40").arg(i), 40),
             pick(kEnds, 2, QStringLiteral("(%1) / 1600").arg(i), 4));
}

QString firstName(const QString& i) { return pick(kFirsts, 4, QStringLiteral("(%1) / 7").arg(i), 16); }

// A time `seconds` after 2015-01-01 08:00 in the backend's own arithmetic.
QString timeAfter(const db::Connection& c, const QString& seconds)
{
    return c.backend() == db::Backend::PostgreSQL
        ? QStringLiteral("(TIMESTAMP '2015-01-01 08:00:00' + (%1) * INTERVAL '1 second')").arg(seconds)
        : QStringLiteral("datetime('2015-01-01 08:00:00', '+' || (%1) || ' seconds')").arg(seconds);
}

// Runs `insert` (which selects FROM n) over the numbers 1..count.
void fill(db::Connection& c, qint64 count, const QString& insert)
{
    // The BIGINT start keeps products such as 2,000,000 * 7919 from overflowing a 32-bit integer
    // on PostgreSQL. The insert is appended after arg(), which leaves its % operators alone. Row 1
    // comes from the unconditional first SELECT, so even a count of 0 yields one row.
    c.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT CAST(1 AS BIGINT) UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(count) + insert);
}

QString number(const QString& prefix, const QString& i) { return QStringLiteral("'%1' || CAST(%2 AS VARCHAR(20))").arg(prefix, i); }

} // namespace

// Fractions are cut off. Patients, walk-ins, admissions and assessments also serve as divisors in
// the generator's % expressions, so the scale must leave each of them at least 1.
HospitalSizes::HospitalSizes(double scale)
    : patients(qint64(1000000 * scale)), walkIns(qint64(200000 * scale)), admissions(qint64(2000000 * scale)),
      requests(qint64(2000000 * scale)), wardRequests(qint64(1000000 * scale)), billLines(qint64(3000000 * scale)),
      receipts(qint64(500000 * scale)), assessments(qint64(300000 * scale))
{
}

// The C++ twin of lastName: mid() counts from 0 where SUBSTR counts from 1, and the null string
// stands for the SQL NULL.
QString generatedLastName(qint64 i)
{
    if (i % 997 == 0)
        return {};
    return kStarts.mid(3 * ((i * 7) % 40), 3) + kMiddles.mid(2 * ((i / 40) % 40), 2) + kEnds.mid(2 * ((i / 1600) % 4), 2);
}

QString generatedFirstName(qint64 i) { return kFirsts.mid(4 * ((i / 7) % 16), 4); }

// The same formula as `patient` in generateHospital. With a million patients, request 1001 belongs
// to 1001 * 7919 % 1,000,000 + 1 = 926,920, stored as H926920.
qint64 patientOfRequest(qint64 i, const HospitalSizes& sizes) { return (i * 7919) % sizes.patients + 1; }

// Compares two row counts and no contents, so a database filled before a change to the formulas
// still passes at the same sizes and keeps its old rows.
bool holdsHospital(db::Connection& connection, const HospitalSizes& sizes)
{
    return connection.scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE UserID = 'CLERK'")).toLongLong() == sizes.requests
        && connection.scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbMaster")).toLongLong() == sizes.patients;
}

void generateHospital(db::Connection& c, const HospitalSizes& s)
{
    const QString i = QStringLiteral("i");
    const QString patient = number(QStringLiteral("H"), QStringLiteral("((i * 7919) % %1 + 1)").arg(s.patients));
    const QString walkIn = number(QStringLiteral("W"), QStringLiteral("((i * 7919) % %1 + 1)").arg(s.walkIns));
    // Has no letter prefix because it must equal tbPatient's IDNum, which is the bare row number.
    const QString admission = QStringLiteral("CAST(((i * 104729) % %1 + 1) AS VARCHAR(20))").arg(s.admissions);
    // Rows times step comes to 300,000,000 seconds at scale 1 for each dated series (2,000,000 *
    // 150 here, 3,000,000 * 100 for bill lines, 200,000 * 1500 for walk-ins), so the tables span
    // the same nine and a half years. Changing a count or a step alone breaks that.
    const QString every150 = timeAfter(c, QStringLiteral("i * 150"));
    db::Transaction transaction(c);
    // Each table filled below is emptied first, as the numbers restart at 1 and would repeat those
    // of an earlier fill. A newly generated table belongs in this list too.
    for (const char* table : {"Patient_Data..tbMaster", "Patient_Data..tbCashPatient", "Patient_Data..tbPatient", "Cardio..tbHrtMaster",
                              "Cardio..tbHrtLogBook", "Billing..tbBillDailyBill", "Billing..tbBillOpDailyOut", "Billing..tbCashAssessment",
                              "Station..tbNurseCommunicationFile"})
        c.execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
    fill(c, s.patients, QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) "
                                       "SELECT %1, %2, %3, 'A', 'M' FROM n")
                            .arg(number(QStringLiteral("H"), i), lastName(i), firstName(i)));
    // The offsets give W1 the last name of number 14 (PERTOOS), where H1 has RAMTOOS.
    fill(c, s.walkIns, QStringLiteral("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, MiddleName, RegDate) "
                                      "SELECT %1, %2, %3, 'B', %4 FROM n")
                           .arg(number(QStringLiteral("W"), i), lastName(QStringLiteral("i + 13")), firstName(QStringLiteral("i + 5")),
                                timeAfter(c, QStringLiteral("i * 1500"))));
    fill(c, s.admissions, QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, RoomID) "
                                         "SELECT CAST(i AS VARCHAR(20)), %1, %2, 'WARD1' FROM n")
                              .arg(patient, every150));
    // Requests: one in ten of a walk-in, billed by its assessment; one in ten in-patient
    // requests (hundreds a week) and one in a thousand walk-in requests still waiting for their
    // results (the walk-ins' not yet taken up), one in two hundred cancelled, the rest done.
    fill(c, s.requests,
         QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, ItemID, Refnum, TransDate, DoctorID, PatientType, "
                        "RevenueID, Quantity, Amount, UserID, requeststatus, AckStatus) "
                        "SELECT %1, CASE WHEN i % 10 = 0 THEN %2 ELSE %3 END, CASE WHEN i % 10 = 0 THEN %2 ELSE %4 END, "
                        "'E' || CAST(i % 20 AS VARCHAR(5)), CASE WHEN i % 10 = 0 THEN %5 ELSE %6 END, %7, "
                        "'D' || CAST(i % 30 AS VARCHAR(5)), CASE WHEN i % 10 = 0 THEN 'O' ELSE 'I' END, 'HS', 1, 100 + (i % 50) * 10, "
                        "'CLERK', CASE WHEN i % 10 = 7 OR i % 1000 = 10 THEN 'X' WHEN i % 200 = 1 THEN 'R' ELSE 'W' END, "
                        "CASE WHEN i % 1000 = 10 THEN NULL ELSE '1' END FROM n")
             .arg(number(QStringLiteral("R"), i), walkIn, patient, admission,
                  number(QStringLiteral("AS"), QStringLiteral("((i / 10) % %1 + 1)").arg(s.assessments)),
                  number(QStringLiteral("CS"), QStringLiteral("(i / 3)")), every150));
    // Nine in ten requests have a result, read by one of thirty doctors.
    c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, TransDate, ResultDate, PatientType, "
                             "UserID, DoctorID, FormType, CardioId) "
                             "SELECT RequestNum, HospNum, Idnum, ItemID, TransDate, TransDate, PatientType, UserID, DoctorID, 'A', DoctorID "
                             "FROM Cardio..tbHrtMaster WHERE CAST(SUBSTR(RequestNum, 2) AS INTEGER) % 10 <> 9"));
    fill(c, s.billLines, QStringLiteral("INSERT INTO Billing..tbBillDailyBill (RefNum, IdNum, HospNum, RevenueID, ItemID, TransDate, Quantity, "
                                        "Amount, UserID) SELECT %1, %2, %3, 'HS', 'E' || CAST(i % 20 AS VARCHAR(5)), %4, 1, 250, 'CLERK' FROM n")
                             .arg(number(QStringLiteral("CS"), QStringLiteral("(i / 3)")), admission, patient,
                                  timeAfter(c, QStringLiteral("i * 100"))));
    // Assessment i names receipt OR i as its ORNumber, so there must be at least as many receipts
    // as assessments.
    fill(c, s.receipts, QStringLiteral("INSERT INTO Billing..tbBillOpDailyOut (RefNum, TransDate, HospNum, IdNum, PaymentFrom, RevenueID, "
                                       "ItemID, Amount) SELECT %1, %2, %3, %4, 'CASH', 'HS', 'E' || CAST(i % 20 AS VARCHAR(5)), 250 FROM n")
                            .arg(number(QStringLiteral("OR"), i), timeAfter(c, QStringLiteral("i * 600")), patient, admission));
    // Assessments: one in a hundred not yet paid.
    fill(c, s.assessments,
         QStringLiteral("INSERT INTO Billing..tbCashAssessment (RefNum, HospNum, RevenueID, ItemID, TransDate, Quantity, Amount, ORNumber) "
                        "SELECT %1, %2, 'HS', 'E' || CAST(i % 20 AS VARCHAR(5)), %3, 1, 250, "
                        "CASE WHEN i % 100 = 0 THEN NULL ELSE %4 END FROM n")
             .arg(number(QStringLiteral("AS"), i), walkIn, timeAfter(c, QStringLiteral("i * 1000")), number(QStringLiteral("OR"), i)));
    // Ward requests: four in five for this department; one in a thousand still waiting,
    // one in fifty cancelled, the rest done.
    fill(c, s.wardRequests,
         QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, HospNum, ItemID, RevenueID, Quantity, Amount, "
                        "RequestDate, RequestedBy, RecordStatus, RevokeDate) "
                        "SELECT %1, %2, %3, 'E' || CAST(i % 20 AS VARCHAR(5)), CASE WHEN i % 5 = 0 THEN 'LB' ELSE 'HS' END, 1, 250, %4, "
                        "'NURSE', CASE WHEN i % 1000 = 3 THEN NULL WHEN i % 50 = 1 THEN 'R' ELSE 'W' END, "
                        "CASE WHEN i % 50 = 1 THEN %4 END FROM n")
             .arg(number(QStringLiteral("N"), i), admission, patient, timeAfter(c, QStringLiteral("i * 300"))));
    transaction.commit();
    // Runs after the bulk load, as statistics gathered earlier would describe the old rows and
    // could lead the planner to poor plans in the timed statements.
    c.execute(QStringLiteral("ANALYZE"));
}

} // namespace cardio::bench
