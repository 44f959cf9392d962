// The rows that the name searches, the pending lists, the main window's polls and the
// dated reports return, on a small hospital that holds their edge cases: names missing or
// typed in lower case, walk-in patients whose name lives only in the cash register,
// in-patients whose cash row carries another name, and dates at midnight and at the last
// second of a range and just outside it.
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportExport.h"
#include "support/TestDatabase.h"

#include <QTextDocument>
#include <QRegularExpression>

using namespace cardio;

namespace {

// Reads one named column as text, top to bottom. The expected lists are compared as whole lists,
// so a row out of order fails a test just as a missing one does. NULL reads as an empty string.
QStringList column(const db::RecordSet& rows, const QString& name)
{
    QStringList values;
    // The position is looked up once for all rows. QList::value gives an invalid variant, hence an
    // empty string, for a position outside the row.
    const int position = rows.columnIndex(name);
    for (const QVariantList& row : rows.rows())
        values << row.value(position).toString();
    return values;
}

// The text must have exactly this form, with two-digit fields and seconds. Anything else parses to
// an invalid QDateTime, which would no longer mark the edge of a range.
QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Every test starts from the rows that SetUp inserts, and the expected lists and totals are worked
// out from all of them together. A new March 2024 request for E1, for instance, can change the
// census figures as well as the name searches, so check each test before adding a row.
class SearchRowsTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        // The base class goes first, because the inserts below already work through conn().
        DatabaseTest::SetUp();
        execAll(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, RevenueID) VALUES (?, ?, 'HS')"),
                {{"E1", "ECG"}, {"E2", "ECHO"}});
        execAll(QStringLiteral("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES (?, ?, ?)"),
                {{"D1", "CRUZ", "ANA"}, {"D2", "LIM", "JOSE"}});
        // SAM sorts just before the prefix SAN, and SAN is the prefix itself, so H6 and H7 mark
        // the lower edge of a prefix search. H3 has no last name and H9 no first name here. W1, W2
        // and Z1 are left out on purpose, since their requests must find no registered patient.
        execAll(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES (?, ?, ?)"),
                {{"H1", "SANTOS", "JUAN"}, {"H2", "santos", "maria"}, {"H3", QVariant(), "ANA"}, {"H4", "SANTOS", "LUZ"},
                 {"H5", "REYES", "ANA"}, {"H6", "SAM", "ELENA"}, {"H7", "SAN", "JOSE"}, {"H8", "Lopez", "Elena"},
                 {"H9", "SANTOS", QVariant()}});
        // H4 and H5 carry crossed names: H4 is SANTOS when registered and REYES here, H5 the
        // reverse. A search that prefers the wrong table therefore returns the wrong one of the
        // two. H3 and H9 get from here only the name part they lack in tbMaster.
        execAll(QStringLiteral("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName) VALUES (?, ?, ?)"),
                {{"H3", "SANCHEZ", "PEDRO"}, {"H4", "REYES", "ROSA"}, {"H5", "SANTOS", "ANA"}, {"W1", "SANDOVAL", "LUZ"},
                 {"W2", QVariant(), "JUAN"}, {"H9", "REYES", "LUZ"}});
        // R01 and R02 sit on the first and last second of March 2024, R03 one second before it and
        // R04 at the midnight after it. R01 and R10 share the slip CS01, so a search by slip has
        // to merge them. Reference numbers beginning with AS point to the cash assessments
        // inserted below.
        execAll(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, Refnum, ItemID, TransDate, requeststatus, "
                               "PatientType, Amount, AckStatus, RevenueID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'HS')"),
                {{"R01", "H1", "A1", "CS01", "E1", at("2024-03-01 00:00:00"), "X", "I", 100, QVariant()},
                 {"R02", "H2", "A2", "CS02", "E1", at("2024-03-31 23:59:59"), "X", "I", 200, QVariant()},
                 {"R03", "H3", "B3", "CS03", "E1", at("2024-02-29 23:59:59"), "X", "O", 300, QVariant()},
                 {"R04", "H4", "A4", "CS04", "E1", at("2024-04-01 00:00:00"), "X", "I", 400, QVariant()},
                 {"R05", "H5", "B5", "CS05", "E1", at("2024-03-15 12:00:00"), "X", "O", 500, QVariant()},
                 {"R06", "H6", "B6", "CS06", "E1", at("2024-03-10 08:00:00"), "X", "O", 600, QVariant()},
                 {"R07", "H7", "A7", "CS07", "E1", at("2024-03-10 08:00:00"), "W", "I", 700, QVariant()},
                 {"R08", "W1", "W1", "CS08", "E1", at("2024-03-01 00:00:00"), "X", "O", 800, QVariant()},
                 {"R09", "W2", "W2", "CS09", "E1", at("2024-03-20 10:00:00"), "X", "O", 900, QVariant()},
                 {"R10", "H1", "A1", "CS01", "E1", at("2024-03-01 09:30:00"), "R", "I", 1000, QVariant()},
                 {"R11", "H1", "A1", "CS11", "E2", at("2024-03-05 10:00:00"), "W", "I", 50, QVariant()},
                 // Requests of walk-ins whose assessments are paid or not: the paid-for-result poll.
                 {"R12", "Z1", "Z1", "AS3", "E2", at("2023-05-01 10:00:00"), "X", "O", 10, QVariant()},
                 {"R13", "Z1", "Z1", "AS3", "E2", at("2023-05-01 10:01:00"), "X", "O", 10, "1"},
                 {"R14", "Z1", "Z1", "AS3", "E2", at("2023-05-01 10:02:00"), "W", "O", 10, QVariant()},
                 {"R15", "Z1", "Z1", "AS1", "E2", at("2023-05-01 10:03:00"), "X", "O", 10, QVariant()},
                 {"R16", "Z1", "Z1", "AS3", "E2", at("2023-05-01 09:00:00"), QVariant(), "O", 10, QVariant()},
                 // A name typed in mixed case that ends in the last letter: the case-folded range's end.
                 {"R17", "H8", "A8", "CS17", "E1", at("2024-06-01 10:00:00"), "X", "I", 10, QVariant()},
                 // A registered last name with the first name only on the cash row.
                 {"R18", "H9", "A9", "CS18", "E1", at("2024-07-01 10:00:00"), "X", "I", 10, QVariant()}});
        // D1 reads on the first and the last second of March, while D2's dated rows all fall
        // outside the month and R05 has no date. A reader report for March must therefore count
        // two for D1 and leave D2 out. H1 has two rows here, which shows whether a patient search
        // repeats a patient.
        execAll(QStringLiteral("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, ResultDate, CardioId) VALUES (?, ?, ?, ?)"),
                {{"R07", "H7", at("2024-03-31 23:59:59"), "D1"}, {"R11", "H1", at("2024-03-01 00:00:00"), "D1"},
                 {"R01", "H1", at("2024-04-01 00:00:00"), "D2"}, {"R02", "H2", at("2024-02-29 23:59:59"), "D2"},
                 {"R05", "H5", QVariant(), "D2"}, {"R17", "H8", at("2024-06-02 10:00:00"), "D2"}});
        // N1 and N2 are the pending ones, one with a NULL status and one with an empty string, so
        // a query has to accept both. N3 and N4 drop out by status and N5 by its revenue code. N2
        // is dated before N1 although it is inserted later, which makes the sort by date visible.
        execAll(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, HospNum, ItemID, RevenueID, "
                               "RequestDate, RecordStatus, RevokeDate) VALUES (?, 'A1', 'H1', 'E1', ?, ?, ?, ?)"),
                {{"N1", "HS", at("2024-03-02 00:00:00"), QVariant(), QVariant()},
                 {"N2", "HS", at("2024-03-01 00:00:00"), "", QVariant()},
                 {"N3", "HS", at("2024-03-01 00:00:00"), "R", at("2024-03-01 00:00:00")},
                 {"N4", "HS", at("2024-03-01 00:00:00"), "W", QVariant()},
                 {"N5", "LB", at("2024-03-01 00:00:00"), QVariant(), QVariant()}});
        // An ORNumber that is NULL or empty counts as unpaid, as in AS1 and AS5. AS2 is left out
        // by its status R, AS3 because it has a number, and AS4 by its revenue code. AS5 shows
        // that another status, here X, does not remove an assessment.
        execAll(QStringLiteral("INSERT INTO Billing..tbCashAssessment (RefNum, HospNum, RevenueID, ItemID, TransDate, Amount, ORNumber, "
                               "RecordStatus) VALUES (?, 'W1', ?, 'E1', ?, 10, ?, ?)"),
                {{"AS1", "HS", at("2024-03-02 00:00:00"), QVariant(), QVariant()},
                 {"AS2", "HS", at("2024-03-01 00:00:00"), "", "R"},
                 {"AS3", "HS", at("2024-03-01 00:00:00"), "OR3", QVariant()},
                 {"AS4", "LB", at("2024-03-01 00:00:00"), QVariant(), QVariant()},
                 {"AS5", "HS", at("2024-03-01 00:00:00"), "", "X"}});
        // All three receipts belong to the hospital number H1 and differ in IdNum, so a ledger
        // that filters by patient instead of by account would also show OR2.
        execAll(QStringLiteral("INSERT INTO Billing..tbBillOpDailyOut (RefNum, TransDate, HospNum, IdNum, ItemID, Amount) "
                               "VALUES (?, ?, 'H1', ?, 'E1', 5)"),
                {{"OR1", at("2024-03-01 00:00:00"), "A1"}, {"OR2", at("2024-03-02 00:00:00"), "A2"},
                 {"OR3", at("2024-02-01 00:00:00"), "A1"}});
    }

    // Runs the statement once per row, in the order given. Each inner list must hold one value per
    // question mark, in the order of the marks; columns with fixed values in the SQL take none.
    void execAll(const QString& sql, const std::vector<QVariantList>& rows)
    {
        for (const QVariantList& row : rows)
            conn().execute(sql, row);
    }

    db::RecordSet call(const char* procedure, const QVariantList& args)
    {
        return conn().callProcedure(QString::fromLatin1(procedure), args);
    }

    // The report's rows as rendered: cells joined by " | ", rows that hold no text left out.
    QStringList reportRows(const char* name, const QVariantList& values)
    {
        auto report = report::Report::open(QStringLiteral(CARDIO_SOURCE_DIR "/Reports/") + QString::fromLatin1(name));
        report->logOn(connection(), QStringLiteral("CARDIO"));
        // Parameters are set by position, so the values must follow the order in which the report
        // declares them.
        for (int i = 0; i < values.size(); ++i)
            report->setParameterValue(i, values[i]);
        const std::unique_ptr<QTextDocument> document = report->render();
        QStringList rows;
        for (const report::GridRow& row : report::documentGrid(*document)) {
            QStringList cells;
            for (const report::GridCell& cell : row.cells)
                cells << cell.text;
            // Only a row whose cells are all empty is dropped. An empty cell in any other row
            // keeps its place: ECG, nothing and 5 give "ECG |  | 5", so a pattern that spans cells
            // relies on their being neighbours.
            if (!cells.join(QString()).isEmpty())
                rows << cells.join(QStringLiteral(" | "));
        }
        return rows;
    }
};

TEST_F(SearchRowsTest, ChargeSlipSearchByNameTakesTheRegisteredNameBeforeTheCashOne)
{
    const struct {
        const char* mode;
        const char* name;
        QStringList slips;
    } cases[] = {
        // The stored name is compared as stored: a name kept in lower case is not found.
        {"3", "SAN", {"CS01", "CS03", "CS04", "CS07", "CS08", "CS11", "CS18"}},
        {"3", "san", {"CS01", "CS03", "CS04", "CS07", "CS08", "CS11", "CS18"}},
        {"3", "SANTOS", {"CS01", "CS04", "CS11", "CS18"}},
        {"5", "SAN", {"CS01", "CS04", "CS07", "CS11", "CS18"}},
        {"6", "SAN", {"CS03", "CS08"}},
        {"3", "REYES", {"CS05"}},
        {"3", "ZZZ", {}},
    };
    for (const auto& c : cases) {
        const db::RecordSet rows = call("Cardio..spHrt_Get_RefNum", {c.mode, c.name, QString(), "HS"});
        EXPECT_EQ(column(rows, "CS No."), c.slips) << c.mode << " " << c.name;
    }
    // CS01 comes first and covers R01 and R10, so its amount is 100 + 1000 = 1100. The blank at
    // the end of the patient name is part of the value that is returned.
    const db::RecordSet slip = call("Cardio..spHrt_Get_RefNum", {"3", "SANTOS", QString(), "HS"});
    EXPECT_EQ(column(slip, "Patient Name").value(0), QStringLiteral("SANTOS, JUAN "));
    EXPECT_EQ(column(slip, "Date").value(0), QStringLiteral("03/01/2024"));
    EXPECT_DOUBLE_EQ(slip.valueAt(0, QStringLiteral("Amount")).toDouble(), 1100.0);
}

// Last and first name fall back to the cash row separately: R18 is found as SANTOS from the
// register with LUZ from the cash row, R03 as SANCHEZ from the cash row with ANA from the
// register. Only requests with status X appear, oldest first, and times given with the dates are
// ignored, so 15:00 to 08:00 on one day still finds both midnight requests.
TEST_F(SearchRowsTest, PendingListsFindNamesWhateverTheirCase)
{
    const struct {
        const char* procedure;
        QVariantList args;
        QStringList requests;
    } cases[] = {
        {"Cardio..sp_hrtgetpatientbylastname", {"SAN", QDate(2024, 3, 1), QDate(2024, 3, 31)}, {"R01", "R08", "R02"}},
        {"Cardio..sp_hrtgetpatientbylastname", {"san", at("2024-03-01 15:00:00"), at("2024-03-01 08:00:00")}, {"R01", "R08"}},
        {"Cardio..sp_hrtgetpatientbyfirstname", {"SAN", ""}, {"R03", "R01", "R08", "R02", "R04", "R18"}},
        {"Cardio..sp_hrtgetpatientbyfirstname", {"san", "lu"}, {"R08", "R04", "R18"}},
        {"Cardio..sp_hrtgetpatientbyfirstname", {"", "ANA"}, {"R03", "R05"}},
        {"Cardio..sp_hrtgetpatientbyfirstname", {"SANTOS", "MARIA"}, {"R02"}},
        {"Cardio..sp_hrtgetpatientbyfirstname", {"", "JUAN"}, {"R01", "R09"}},
        {"Cardio..sp_hrtgetpatientbyfirstname", {"SAMX", ""}, {}},
        // The registered first name wins over the cash one, also without a registered last name.
        {"Cardio..sp_hrtgetpatientbyfirstname", {"SANCHEZ", "ANA"}, {"R03"}},
        {"Cardio..sp_hrtgetpatientbyfirstname", {"SANCHEZ", "PEDRO"}, {}},
        {"Cardio..sp_hrtgetpatientbyfirstname", {"REYES", "ROSA"}, {}},
        {"Cardio..sp_hrtgetpatientbyfirstname", {"sandoval", "lu"}, {"R08"}},
        {"Cardio..sp_hrtgetpatientbyfirstname", {"LOPEZ", "el"}, {"R17"}},
        {"Cardio..sp_hrtgetpatientbyfirstname", {"lopez", ""}, {"R17"}},
        {"Cardio..sp_hrtgetpatientbylastname", {"LOPEZ", QDate(2024, 6, 1), QDate(2024, 6, 1)}, {"R17"}},
    };
    for (const auto& c : cases) {
        const db::RecordSet rows = call(c.procedure, c.args);
        EXPECT_EQ(column(rows, "Trans. No."), c.requests) << c.procedure << " " << c.args.value(0).toString().toStdString();
    }
    // The columns shown follow the same rule as the search: SANCHEZ comes from the cash row, yet
    // the first name is the registered ANA and not PEDRO.
    const db::RecordSet cash = call("Cardio..sp_hrtgetpatientbyfirstname", {"SANCHEZ", ""});
    EXPECT_EQ(column(cash, "First Name"), QStringList{"ANA"});
    EXPECT_EQ(column(cash, "Trans. Date"), QStringList{"02/29/2024"});
}

// Only patients with a logbook row can appear, each once: H1 has two rows and is listed once,
// while H4 and H9 match SAN but have none. Names sort without regard to case, so santos, maria
// follows SANTOS, JUAN. The cash procedure goes by the cash name, which is why it finds H5 under
// SAN. Mode H searches by the hospital number in the fourth argument.
TEST_F(SearchRowsTest, ResultInquiryNameSearchIgnoresCase)
{
    const struct {
        const char* procedure;
        QVariantList args;
        QStringList patients;
    } cases[] = {
        {"Cardio..sp_Hrtgetpatient_WithResult", {"L", "SAN", ""}, {"H7", "H1", "H2"}},
        {"Cardio..sp_Hrtgetpatient_WithResult", {"L", "san", "ma"}, {"H2"}},
        {"Cardio..sp_Hrtgetpatient_WithResult", {"L", "", "ANA"}, {"H5"}},
        {"Cardio..sp_Hrtgetpatient_WithResult", {"L", "SANTOSX", ""}, {}},
        {"Cardio..sp_Hrtgetpatient_WithResult", {"L", "LOPEZ", ""}, {"H8"}},
        {"Cardio..sp_Hrtgetpatient_WithResult", {"L", "lopez", "ELENA"}, {"H8"}},
        {"Cardio..sp_Hrtgetpatient_WithResult", {"H", "", "", "H2"}, {"H2"}},
        {"Cardio..sp_Hrtcashgetpatient", {"L", "SAN", ""}, {"H5"}},
        {"Cardio..sp_Hrtcashgetpatient", {"L", "", "JUAN"}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(column(call(c.procedure, c.args), "Hosp. No."), c.patients) << c.procedure << " " << c.args.value(1).toString().toStdString() << "/" << c.args.value(2).toString().toStdString();
}

// Each count is checked beside its list, so a change to one query's conditions that misses the
// other shows up here.
TEST_F(SearchRowsTest, PollsCountWhatTheirListsShow)
{
    EXPECT_EQ(call("Cardio..sp_HrtCheckPending", {}).value(QStringLiteral("TotalPending")).toInt(), 2);
    EXPECT_EQ(column(call("Cardio..sp_HrtCommunication", {}), "RequestNum"), (QStringList{"N2", "N1"}));
    EXPECT_EQ(call("Cardio..sp_HrtCheckUnpaid", {}).value(QStringLiteral("TotalPending")).toInt(), 2);
    EXPECT_EQ(column(call("Cardio..sp_HrtlistUnpaid", {}), "AssessNum"), (QStringList{"AS5", "AS1"}));
    // Argument 2 asks for the count and 1 for the rows. R12 and R16 qualify, R16 with a NULL
    // status. R13 is already acknowledged, R14 has status W and R15 belongs to the unpaid AS1.
    EXPECT_EQ(call("Cardio..spCardio_PaidforResult", {2}).value(QStringLiteral("Pending")).toInt(), 2);
    EXPECT_EQ(column(call("Cardio..spCardio_PaidforResult", {1}), "RequestNum"), (QStringList{"R16", "R12"}));

    // Takes the counted rows out of both polls, to show that they fall to nothing once the work is
    // done.
    conn().execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET AckStatus = '1' WHERE RequestNum IN ('R12', 'R16')"));
    conn().execute(QStringLiteral("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = 'W' WHERE RequestNum IN ('N1', 'N2')"));
    // With nothing left, this poll returns no row at all instead of a row holding 0, so a caller
    // has to handle an empty result.
    EXPECT_TRUE(call("Cardio..spCardio_PaidforResult", {2}).isEmpty());
    EXPECT_EQ(call("Cardio..sp_HrtCheckPending", {}).value(QStringLiteral("TotalPending")).toInt(), 0);
}

TEST_F(SearchRowsTest, DatedReportsTakeWholeDaysFromTheFirstToTheLast)
{
    // The times of day given with the dates do not narrow the days.
    const QStringList day = reportRows("Report_DailyTransaction.RPT",
                                       {"H", "A", at("2024-03-01 14:00:00"), at("2024-03-01 09:00:00"), "HS"});
    // Three requests fall on this day, but R10 with its status R is left out, which leaves R01 and
    // R08.
    EXPECT_EQ(day.filter(QStringLiteral("03/01/2024 |")).size(), 2) << day.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(day.filter(QStringLiteral("R01")).size(), 1);
    EXPECT_EQ(day.filter(QStringLiteral("R08")).size(), 1);
    EXPECT_EQ(day.filter(QStringLiteral("R10")).size(), 0);

    // The seven are R01, R02, R05, R06, R07, R08 and R09: 100 + 200 + 500 + 600 + 700 + 800 + 900
    // = 3,800. R07 counts despite its status W, R10 does not, and R03 and R04 lie just outside the
    // month.
    const QStringList census = reportRows("Report_MonthlyCensus.RPT", {QDate(2024, 3, 1), QDate(2024, 3, 31), "H", "A", "U"});
    EXPECT_EQ(census.filter(QRegularExpression(QStringLiteral("^ECG \\| 7 \\| 3,800.00"))).size(), 1)
        << census.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(census.filter(QRegularExpression(QStringLiteral("^ECHO \\| 1 \\| 50.00"))).size(), 1);

    // The fee report goes by the logbook's ResultDate and not by the request's date: R01 was
    // requested in March but read on 1 April, so it gives LIM no line.
    const QStringList readers = reportRows("ProceduresReaderFee.RPT", {QDate(2024, 3, 1), QDate(2024, 3, 31), "U"});
    EXPECT_EQ(readers.filter(QRegularExpression(QStringLiteral("^CRUZ, ANA \\| 2"))).size(), 1)
        << readers.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(readers.filter(QStringLiteral("LIM")).size(), 0);

    // N3 was revoked at midnight, the very start of a range whose first and last day are the same.
    const QStringList canceled = reportRows("CanceledRequests.RPT", {"H", "A", QDate(2024, 3, 1), QDate(2024, 3, 1)});
    EXPECT_EQ(canceled.filter(QStringLiteral("N3")).size(), 1) << canceled.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SearchRowsTest, LedgerShowsTheAccountsReceiptsOnly)
{
    // Thirteen empty strings fill positions 0 to 12, so that the account number lands at position
    // 13, the fourteenth parameter.
    QVariantList values(13, QString());
    values << "A1";
    const QStringList ledger = reportRows("PatientLedger.RPT", values);
    EXPECT_EQ(ledger.filter(QStringLiteral("OR1")).size(), 1) << ledger.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ledger.filter(QStringLiteral("OR3")).size(), 1);
    EXPECT_EQ(ledger.filter(QStringLiteral("OR2")).size(), 0);
}

} // namespace
