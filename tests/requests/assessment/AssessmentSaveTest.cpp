/*
 * Runs the assessment data layer against a test database: numbering, saving, slips, reprints,
 * revokes and credit memos, with the rows read back and compared as text. The base fixture
 * supplies the revenue ids, three exams and one walk-in request, which the tests copy and vary.
 * AssessmentListTest builds on it by saving two assessments first and marking one as paid.
 * Expected numbers such as HS1 or HS4 count the saves made earlier in the same test, so adding,
 * removing or reordering a save shifts the numbers after it. The line checks run on plain values
 * and need no database.
 */
#include "support/FailingProcedure.h"
#include "requests/assessment/QtPrinters.h"
#include "platform/database/Procedure.h"
#include "requests/assessment/AssessmentSave.h"
#include "requests/assessment/AssessmentSlip.h"
#include "shared/Globals.h"
#include "support/TestDatabase.h"
#include "support/SaveUnderWay.h"
#include "support/StatementsRun.h"

#include <QScopeGuard>

using namespace cardio;
using namespace cardio::requests;

namespace {

using test::FailingProcedure;

// Fills the five typed cells of a line and leaves the other members empty. A test that needs a
// reader sets readerId, readerFee or readerName on the returned line.
AssessmentLine line(const char* dept, const char* code, const char* description, const char* quantity, const char* amount)
{
    return {QString::fromLatin1(dept), QString::fromLatin1(code), QString::fromLatin1(description), QString::fromLatin1(quantity),
            QString::fromLatin1(amount), {}, {}, {}};
}

class AssessmentSaveTest : public test::DatabaseTest {
protected:
    test::SaveUnderWay m_saveUnderWay;   // the data layer's saves called without their windows

protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The expected assessment, request and memo numbers all begin with this HS, and exam lines
        // carry it as their department.
        gblRevenueID = QStringLiteral("HS");
        // A line whose department is HK is the one the package tests expect to be expanded from
        // tbHrtPackageList.
        gblPackageRevenueID = QStringLiteral("HK");
        // The codes match those in request(), and the reprint test expects ECHO as the description
        // of EX1.
        conn().execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam) VALUES "
                                      "('EX1', 'ECHO'), ('EX2', 'ECG'), ('EX3', 'EEG')"));
    }

    // The hospital number, last name and doctor carry surrounding blanks, and the saved rows are
    // expected without them, so H1, CRUZ and DR. OUTSIDE in savedLines() prove the trimming. Each
    // call builds a fresh request, so a test can change its copy freely.
    static AssessmentRequest request()
    {
        AssessmentRequest r;
        r.kind = AssessmentKind::Walkin;
        r.hospNum = QStringLiteral(" H1 ");
        // This id is not what gets stored: the rows are expected to hold H1, the hospital number,
        // in IdNum. A real id such as OPD7 in the second save is kept as it is.
        r.idNum = QStringLiteral("cash");
        r.lastName = QStringLiteral("CRUZ ");
        r.firstName = QStringLiteral("ANA");
        r.middleName = QStringLiteral("B");
        // Code 0 goes with a typed doctor name, which lands in OutsideDoctor. With a real code
        // such as D001 the same name is expected to be left out of the row.
        r.doctorId = QStringLiteral("0");
        r.doctor = QStringLiteral(" DR. OUTSIDE ");
        r.remarks = QStringLiteral("FASTING Saved by Supervisor: J.Q.D");
        r.userCode = QStringLiteral("CLERK");
        r.clientName = QStringLiteral("DEMO");
        // Switches the storing of readers: with it on, the first line keeps R01 and 250; with it
        // off, the same line is saved with no reader and a fee of 0.
        r.readerFees = true;
        // The fourth line has no code and ends the list, so the EEG after it must not be saved:
        // five lines here give three rows.
        r.lines = {line("HS", "EX1", "ECHO", "1", "3000.00"), line("MD", "D002", "CRUZ, JOSE", "1", "500.00"),
                   line("HS", "EX2", "ECG", "2", "800.00"), line("", "", "", "", ""), line("HS", "EX3", "EEG", "1", "900.00")};
        r.lines[0].readerId = QStringLiteral("R01");
        r.lines[0].readerFee = QStringLiteral("250");
        r.lines[1].readerId = QStringLiteral("R02");   // a doctor's-fee line carries no reader
        r.lines[1].readerFee = QStringLiteral("99");
        return r;
    }

    // Gives each stored row as one string with its cells joined by bars, so a whole table compares
    // with a list of literals. A null and an empty text look the same in it.
    QStringList savedLines()
    {
        // Sorting by length before text keeps the numbers in counting order: HS10 comes after HS9,
        // where a plain text sort would put it after HS1.
        db::RecordSet rows = conn().openRecordset(QStringLiteral(
            "SELECT RefNum, RequestNum, IdNum, PatientName, ItemID, RevenueID, DeptCode, HospNum, Quantity, Amount, DoctorID, "
            "ReaderID, ReaderFee, OutsideDoctor, Remarks, UserID, PackageID FROM Billing..tbCashAssessment "
            "ORDER BY LENGTH(RequestNum), RequestNum, ItemID"));
        QStringList out;
        for (; !rows.eof(); rows.moveNext()) {
            QStringList cells;
            for (int k = 0; k < rows.columns().size(); ++k) {
                const QVariant v = rows.value(k);
                // Columns 8, 9 and 12 are Quantity, Amount and ReaderFee. Passing them through a
                // double drops the stored decimals, so 3000.00 compares as 3000. A column added to
                // the query before these shifts the indexes.
                cells << (k >= 8 && (k <= 9 || k == 12) ? QString::number(v.toDouble()) : v.toString());
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // The table name is put into the statement as text, since a name cannot be a bound value; pass
    // literals only.
    int count(const QString& table) { return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }
};

TEST_F(AssessmentSaveTest, SavesTheLinesUpToTheFirstEmptyCodeUnderANewNumber)
{
    // The preview draws nothing: the save that follows gets the same HS1.
    EXPECT_EQ(previewAssessmentNumber(conn(), AssessmentKind::Walkin, QStringLiteral("DEMO")), QStringLiteral("HS1"));
    const SavedAssessment saved = saveAssessment(conn(), request());
    EXPECT_EQ(saved.number, QStringLiteral("HS1"));
    // Request numbers come from a counter of their own, one for each saved line, while the
    // assessment takes a single number.
    EXPECT_EQ(saved.requestNums, (QStringList{"HS1", "HS2", "HS3"}));
    // The cells that the three rows share from OutsideDoctor on. The closing bar stands before an
    // empty PackageID.
    const QString tail = QStringLiteral("|DR. OUTSIDE|FASTING Saved by Supervisor: J.Q.D|CLERK|");
    // The D002 line asked for reader R02 and a fee of 99, yet its row is expected with an empty
    // reader and 0, because it is a doctor's-fee line.
    EXPECT_EQ(savedLines(), (QStringList{"HS1|HS1|H1|CRUZ, ANA B|EX1|HS|HS|H1|1|3000|0|R01|250" + tail,
                                         "HS1|HS2|H1|CRUZ, ANA B|D002|MD|HS|H1|1|500|0||0" + tail,
                                         "HS1|HS3|H1|CRUZ, ANA B|EX2|HS|HS|H1|2|800|0||0" + tail}));
    // The next save takes the next numbers, and the preview shows it.
    EXPECT_EQ(previewAssessmentNumber(conn(), AssessmentKind::Outpatient, QStringLiteral("DEMO")), QStringLiteral("HS2"));
    // Still a walk-in, but with a real id, a listed doctor and readers switched off, so one row
    // shows all three differences: OPD7, D001 with no outside doctor, and no reader although the
    // line still names R01.
    AssessmentRequest second = request();
    second.readerFees = false;
    second.idNum = QStringLiteral("OPD7");
    second.doctorId = QStringLiteral("D001");
    second.lines.resize(1);
    const SavedAssessment next = saveAssessment(conn(), second);
    EXPECT_EQ(next.number, QStringLiteral("HS2"));
    EXPECT_EQ(next.requestNums, QStringList{QStringLiteral("HS4")});
    // The newest row is the last one because savedLines() sorts by request number, and HS4 is the
    // highest so far.
    EXPECT_EQ(savedLines().last(), QStringLiteral("HS2|HS4|OPD7|CRUZ, ANA B|EX1|HS|HS|H1|1|3000|D001||0|"
                                                  "|FASTING Saved by Supervisor: J.Q.D|CLERK|"));
}

// Every workstation's assessment draws from the one counters row, which a save holds from its
// draw to its commit: the numbers are drawn last, so that the row is held for the same few
// statements whatever the lines (the two draws, the look for items the number holds already,
// the numbers put in place, the save's own row named by them, the commit), and the lines are
// written as before.
TEST_F(AssessmentSaveTest, TheCountersRowIsHeldForTheLastFewStatementsOnly)
{
    // The package holds EX3, which no other line of the second case writes, so its row adds one to
    // the count.
    conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtPackageList (PackageID, LineNo, RevenueId, itemid, Quantity, Amount) "
                                  "VALUES ('PK1', 1, 'HS', 'EX3', '1', '900')"));
    // The counters row exists before the first case, so both cases draw from a row already there.
    conn().execute(QStringLiteral("INSERT INTO Billing..tbAssessmentNum (RowID, AssessmentNum, RequestNum, CMAdvisenum) VALUES (1, 0, 0, 1)"));
    AssessmentRequest one = request();
    one.lines.resize(1);
    AssessmentRequest many = request();
    // The two lines go in at index 3, just before the empty code; after it they would be dropped.
    // The rows are EX1, D002, EX2, the package PK1 and its item EX3. The second EX2 is already on
    // the assessment and writes none, which makes the five expected.
    many.lines.insert(many.lines.begin() + 3, {line("HS", "EX2", "ECG", "1", "800.00"), line("HK", "PK1", "PACKAGE", "1", "900.00")});
    const struct {
        const char* name;
        AssessmentRequest request;
        int lines;   // the rows it writes
    } cases[] = {{"one line", one, 1}, {"a repeated line and a package among five", many, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows of the first case stay in the table, so each case counts only what it adds.
        const int before = count(QStringLiteral("Billing..tbCashAssessment"));
        QStringList held;
        SavedAssessment saved;
        {
            // The recorder lives just for this block and sees the save alone, not the counting
            // queries below. The results are declared outside so that they outlast it.
            const test::StatementsRun run;
            saved = saveAssessment(conn(), c.request);
            held = run.fromFirstToCommit(QStringLiteral("tbAssessmentNum"));
        }
        EXPECT_EQ(count(QStringLiteral("Billing..tbCashAssessment")) - before, c.lines);
        EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Billing..tbCashAssessment WHERE RefNum = ?"), {saved.number}).toInt(),
                  c.lines);
        // The same limit holds for one row and for five. A statement run once per line after the
        // draw would push the longer case over it.
        EXPECT_LE(held.size(), 6) << held.join(QLatin1Char('\n')).toStdString();
    }
    // The rows are written before their numbers are drawn, so a ~ in any cell would mean a number
    // that was never put in place.
    EXPECT_EQ(savedLines().filter(QStringLiteral("~")), QStringList()) << "a stand-in left in a row";
}

TEST_F(AssessmentSaveTest, ALineAlreadyOnTheAssessmentTakesNoRequestNumber)
{
    // Puts EX2 under HS1 before the counter has given that number out, so the save that draws HS1
    // finds the item there.
    conn().execute(QStringLiteral("INSERT INTO Billing..tbCashAssessment (RefNum, RequestNum, ItemID, RevenueID, Amount) "
                                  "VALUES ('HS1', 'OLD', 'EX2', 'HS', 800)"));
    AssessmentRequest r = request();
    r.lines = {line("HS", "EX1", "ECHO", "1", "3000.00"), line("HS", "EX2", "ECG", "1", "800.00"),
               line("HS", "EX3", "EEG", "1", "900.00")};
    const SavedAssessment saved = saveAssessment(conn(), r);
    // EX1 takes HS1, EX2 is passed over and EX3 takes HS2: the skipped line leaves no gap in the
    // request numbers.
    EXPECT_EQ(saved.requestNums, (QStringList{"HS1", "HS2"}));
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT RequestNum FROM Billing..tbCashAssessment WHERE ItemID = 'EX3'")).toString(),
              QStringLiteral("HS2"));
}

TEST_F(AssessmentSaveTest, APackageLineIsExpandedUnderItsRequestNumber)
{
    // The second item has an empty amount, which must be stored as 0 and not stop the save.
    conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtPackageList (PackageID, LineNo, RevenueId, itemid, Amount) VALUES "
                                  "('PK1', 1, 'HS', 'EX1', '1500'), ('PK1', 2, 'HS', 'EX2', '')"));
    AssessmentRequest r = request();
    r.lines = {line("HK", "PK1", "CARDIAC PACKAGE", "1", "5000.00")};
    const SavedAssessment saved = saveAssessment(conn(), r);
    EXPECT_EQ(saved.requestNums, QStringList{QStringLiteral("HS1")});
    // Filtering on the request number as well as the assessment proves that the package and its
    // items share HS1.
    db::RecordSet rows = conn().openRecordset(QStringLiteral(
        "SELECT ItemID, RevenueID, Amount, PackageID FROM Billing..tbCashAssessment WHERE RefNum = 'HS1' AND RequestNum = 'HS1' "
        "ORDER BY ItemID"));
    QStringList got;
    for (; !rows.eof(); rows.moveNext())
        got << rows.text(0) + QLatin1Char('|') + rows.text(1) + QLatin1Char('|') + QString::number(rows.value(2).toDouble())
                   + QLatin1Char('|') + rows.text(3);
    // The items name their package in the last cell, while the package's own row leaves it empty
    // and keeps the typed 5000.
    EXPECT_EQ(got, (QStringList{"EX1|HS|1500|PK1", "EX2|HS|0|PK1", "PK1|HK|5000|"}));
}

TEST_F(AssessmentSaveTest, SeriesSitesNumberBySlipSeriesOfThePatientKind)
{
    // At this site the slip series of the revenue id are used instead of the common counter, and
    // the next number is one above the stored value: 70 gives HS71 and 40 gives HS41.
    conn().execute(QStringLiteral("INSERT INTO Clinical_Area..tbchargeslipsetup (Revenueid, IPDSlip, OPDSlip) VALUES ('HS', 40, 70)"));
    const QString site = QStringLiteral("ZEPKO");
    EXPECT_EQ(previewAssessmentNumber(conn(), AssessmentKind::Outpatient, site), QStringLiteral("HS71"));
    EXPECT_EQ(previewAssessmentNumber(conn(), AssessmentKind::Inpatient, site), QStringLiteral("HS41"));
    // A walk-in has no preview here, although the save below does give it a number.
    EXPECT_EQ(previewAssessmentNumber(conn(), AssessmentKind::Walkin, site), QString());
    struct Case {
        AssessmentKind kind;
        const char* number;
    };
    // The order matters. The in-patient takes 41, and the walk-in, drawing from the same series,
    // then gets 42; swapped, the two expected numbers would swap too.
    for (const Case& c : {Case{AssessmentKind::Outpatient, "HS71"}, Case{AssessmentKind::Inpatient, "HS41"},
                          Case{AssessmentKind::Walkin, "HS42"}}) {
        AssessmentRequest r = request();
        r.kind = c.kind;
        r.clientName = site;
        r.lines.resize(1);
        EXPECT_EQ(saveAssessment(conn(), r).number, QString::fromLatin1(c.number));
    }
    // The stored value is the last number given: one save in the out-patient series, two in the
    // in-patient series.
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT OPDSlip FROM Clinical_Area..tbchargeslipsetup")).toInt(), 71);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT IPDSlip FROM Clinical_Area..tbchargeslipsetup")).toInt(), 42);
}

TEST_F(AssessmentSaveTest, AFailureAtAnyStepLeavesNothingWrittenAndNoNumberUsed)
{
    conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtPackageList (PackageID, LineNo, RevenueId, itemid, Amount) VALUES "
                                  "('PK1', 1, 'HS', 'EX1', '1500')"));
    AssessmentRequest r = request();
    // With the package at index 2 the rows are EX1, D002, PK1, the package's EX1 and EX2, five in
    // all. The empty code still ends the list before the EEG.
    r.lines.insert(r.lines.begin() + 2, line("HK", "PK1", "PACKAGE", "1", "5000.00"));
    struct Step {
        const char* procedure;
        int failOnCall;
    };
    // The steps fail at different depths. Failing the first add leaves little to undo, while calls
    // 3 and 4 come after rows have been written, so only a rollback of the whole save brings the
    // count back to 0.
    const Step steps[] = {
        {.procedure = "Cardio..sp_checkcashasses", .failOnCall = 1},
        {.procedure = "Cardio..sp_addcashasses", .failOnCall = 1},
        {.procedure = "Cardio..sp_addcashasses", .failOnCall = 3},
        {.procedure = "Cardio..sp_addcashasses", .failOnCall = 4},
        {.procedure = "CARDIO..spHrt_ShowPackageList", .failOnCall = 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(QStringLiteral("%1 call %2").arg(QString::fromLatin1(step.procedure)).arg(step.failOnCall).toStdString());
        {
            // The failure is confined to this block, so the next step and the final save meet the
            // working procedure again.
            FailingProcedure failing(QString::fromLatin1(step.procedure), step.failOnCall);
            EXPECT_THROW(saveAssessment(conn(), r), db::DatabaseError);
        }
        EXPECT_EQ(count(QStringLiteral("Billing..tbCashAssessment")), 0);
        // A transaction left open here would take in the next step's work and hold its locks.
        EXPECT_EQ(conn().transactionDepth(), 0);
    }
    // After five failed saves the first number is still free, so the draws were undone along with
    // the rows.
    EXPECT_EQ(saveAssessment(conn(), r).number, QStringLiteral("HS1"));
    EXPECT_EQ(count(QStringLiteral("Billing..tbCashAssessment")), 5);
}

TEST(AssessmentLineChecks, RefusesWhatWouldBeLostOrWrong)
{
    struct Case {
        const char* name;
        std::vector<AssessmentLine> lines;
        const char* refusal;
        const char* caption;
    };
    // A null refusal means the lines are accepted. Refusals about missing data or a missing code
    // have an empty caption, those about amounts have Message. The last case shows that a wholly
    // empty row after good lines is no fault, unlike a row with a department and no code.
    const Case cases[] = {
        {"no lines", {}, "There's no data to save. Please add atleast 1 exam.", ""},
        {"first line without description", {line("HS", "EX1", "", "1", "10")}, "There's no data to save. Please add atleast 1 exam.", ""},
        {"department without code", {line("HS", "EX1", "ECHO", "1", "10"), line("MD", "", "", "", "")},
         "Code is Missing. Please check your entry.", ""},
        {"zero amount", {line("HS", "EX1", "ECHO", "1", "0.00")}, "You cannot post zero amount. Please check your entry.", "Message"},
        {"negative amount", {line("HS", "EX1", "ECHO", "1", "100"), line("HS", "EX2", "ECG", "1", "-5.00")},
         "You cannot post a negative amount. Please check your entry.", "Message"},
        {"item without amount", {line("PH", "D1", "ASPIRIN", "1", "")}, "Item D1 has no amount. Please check your entry.", "Message"},
        {"good lines and an empty entry row", {line("HS", "EX1", "ECHO", "1", "100"), line("", "", "", "", "")}, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto refusal = checkAssessmentLines(c.lines);
        if (!c.refusal) {
            EXPECT_FALSE(refusal.has_value());
            // An accepted case has no text or caption to compare, and reading them from an empty
            // result would be undefined.
            continue;
        }
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->text, QString::fromLatin1(c.refusal));
        EXPECT_EQ(refusal->caption, QString::fromLatin1(c.caption));
    }
}

// ---- slips --------------------------------------------------------------------------------

TEST_F(AssessmentSaveTest, TheSlipCopiesTheLinesAndGivesTheSiteTemplate)
{
    // The number, doctor, address and room are padded; the slip is expected to give HS9, and its
    // buffer rows are looked up under the trimmed number.
    AssessmentSlipValues v;
    v.number = QStringLiteral(" HS9 ");
    v.lastName = QStringLiteral("CRUZ");
    v.firstName = QStringLiteral("ANA");
    v.middleName = QStringLiteral("B");
    v.idNum = QStringLiteral("CASH");
    v.hospNum = QStringLiteral("H1");
    v.doctor = QStringLiteral(" DR. X ");
    v.age = QStringLiteral("40");
    v.sex = QStringLiteral("Female");
    v.birthDate = QStringLiteral("01/02/1986");
    v.telNum = QStringLiteral("555");
    v.address = QStringLiteral(" MAIN ST ");
    v.room = QStringLiteral("ER ");
    v.employeeName = QStringLiteral("CLERK ONE");
    std::vector<AssessmentLine> lines = request().lines;
    // Only the first line gets a reader name. The second has just its id, R02, and still counts as
    // a reader in bufferRows.
    lines[0].readerName = QStringLiteral("DR. READER");

    struct Case {
        const char* site;
        bool completeInfo;
        const char* file;
        int values;
        int bufferRows;
    };
    // Three lines up to the empty code, and a row for each of the two readers but at SNODA.
    const Case cases[] = {
        {.site = "TBLZ", .completeInfo = false, .file = "Assessmentslip.RPT", .values = 14, .bufferRows = 5},
        {.site = "DEMO", .completeInfo = false, .file = "ChargeSlip.RPT", .values = 18, .bufferRows = 5},
        {.site = "DEMO", .completeInfo = true, .file = "Chargeslip_Assessment.RPT", .values = 14, .bufferRows = 5},
        {.site = "ZEPKO", .completeInfo = true, .file = "Chargeslip_Assessment.RPT", .values = 15, .bufferRows = 5},
        {.site = "SNODA", .completeInfo = false, .file = "ChargeSlip.RPT", .values = 18, .bufferRows = 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        const SlipPrint print = prepareAssessmentSlip(conn(), v, lines, true, QString::fromLatin1(c.site), c.completeInfo,
                                                      QStringLiteral("R"), QStringLiteral("WS1"));
        EXPECT_EQ(print.path, QStringLiteral("R\\") + QString::fromLatin1(c.file));
        // Stops the test before the indexed reads below could run past a shorter list.
        ASSERT_EQ(print.values.size(), c.values);
        EXPECT_EQ(print.values[0].toString(), QStringLiteral("HS9"));
        EXPECT_EQ(print.values[1].toString(), QStringLiteral("CRUZ, ANA B"));
        EXPECT_EQ(print.values[3].toString(), QStringLiteral("H1"));   // a walk-in's patient number
        EXPECT_TRUE(print.directPrint);
        // Every site uses the same workstation and slip number, yet the count stays at 5 and then
        // falls to 3, so each call must replace the rows of the one before.
        EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbCardioChargeSlip WHERE Workstation = 'WS1' "
                                               "AND ChargeSlipNo = 'HS9'"))
                      .toInt(),
                  c.bufferRows);
    }
    // A doctor's-fee line is marked with its department in the slip text, trailing blank included.
    // The rows read here are those left by the last site in the list.
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT Examination FROM Cardio..tbCardioChargeSlip WHERE Code = 'D002'")).toString(),
              QStringLiteral("CRUZ, JOSE (MD) "));
}

// ---- the list: revoke, reprint, credit memo -----------------------------------------------

class AssessmentListTest : public AssessmentSaveTest {
protected:
    // Two assessments of today: HS1 pending, HS2 paid under OR77.
    void SetUp() override
    {
        // The base fixture must have set the revenue ids and exams before anything is saved. The
        // order of the two saves then fixes which assessment is HS1 and which is HS2.
        AssessmentSaveTest::SetUp();
        saveAssessment(conn(), request());
        AssessmentRequest paid = request();
        paid.lastName = QStringLiteral("DIAZ");
        saveAssessment(conn(), paid);
        // Only the receipt number is written: that alone makes the list show the assessment as
        // paid.
        conn().execute(QStringLiteral("UPDATE Billing..tbCashAssessment SET ORNumber = 'OR77' WHERE RefNum = 'HS2'"));
    }
    // Maps each assessment number to its status as the list's procedure reports it, from columns 3
    // and 5. If a number came back in several rows, the last would win.
    std::map<QString, QString> statuses()
    {
        const QDate today = conn().serverNow().date();
        db::RecordSet rows = conn().callProcedure(QStringLiteral("Cardio..sp_hrtassessment"), {QString(), today, today});
        std::map<QString, QString> out;
        for (; !rows.eof(); rows.moveNext())
            out[rows.text(3)] = rows.text(5);
        return out;
    }
};

TEST_F(AssessmentListTest, RevokesAnUnpaidAssessmentOnlyAndReprintsItsLiveLines)
{
    EXPECT_EQ(statuses(), (std::map<QString, QString>{{"HS1", "PENDING"}, {"HS2", "OR77"}}));
    // The same call goes out for both numbers and reports no error for the paid one. The refusal
    // shows only in HS2 keeping its receipt number as status.
    for (const char* number : {"HS1", "HS2"})
        conn().callProcedure(QStringLiteral("Cardio..sp_hrtassessmentbyassessnum"), {QString::fromLatin1(number)});
    EXPECT_EQ(statuses(), (std::map<QString, QString>{{"HS1", "REVOKED"}, {"HS2", "OR77"}}));

    // One revoked line of the paid assessment stays off its reprint.
    conn().execute(QStringLiteral("UPDATE Billing..tbCashAssessment SET RecordStatus = 'R' WHERE RefNum = 'HS2' AND ItemID = 'EX2'"));
    // Stands for a row picked in the list, given by position. The number in cell 3 has a trailing
    // blank, and the buffer is still expected under HS2, so it is trimmed on the way.
    const QStringList row{"DIAZ, ANA B", "H1", "0", "HS2 ", "0", "OR77", "H1", "CLERK", "12/16/2026", "", "",
                          "40", "01/02/1986", "Female", "555", "MAIN ST", "DR. OUTSIDE", "ER"};
    const auto prints = prepareAssessmentReprint(conn(), row, QStringLiteral("ZEPKO"), true, QStringLiteral("R"), QStringLiteral("WS2"));
    ASSERT_EQ(prints.size(), 2u);
    EXPECT_EQ(prints[0].values.size(), 15);
    EXPECT_EQ(prints[0].values[14].toString(), QStringLiteral("REPRINT COPY"));
    EXPECT_EQ(prints[1].values.size(), 14);
    EXPECT_EQ(prints[1].values[4].toString(), QStringLiteral("CLERK"));   // who assessed, whoever reprints
    EXPECT_EQ(prints[1].values[13].toString(), QStringLiteral("ER"));
    EXPECT_EQ(prints[1].values[7].toString(), QStringLiteral("DR. OUTSIDE"));
    // The revoked EX2 is gone. EX1 comes with the exam's name, while D002 has an empty
    // description, unlike the first slip, which was given the typed lines.
    db::RecordSet buffer = conn().openRecordset(QStringLiteral(
        "SELECT Code, Examination FROM Cardio..tbCardioChargeSlip WHERE Workstation = 'WS2' AND ChargeSlipNo = 'HS2' ORDER BY Code"));
    QStringList codes;
    for (; !buffer.eof(); buffer.moveNext())
        codes << buffer.text(0) + QLatin1Char(':') + buffer.text(1);
    EXPECT_EQ(codes, (QStringList{"D002:", "EX1:ECHO"}));

    // Without complete information the reprint is the first print's charge slip.
    const auto chargeSlip = prepareAssessmentReprint(conn(), row, QStringLiteral("DEMO"), false, QStringLiteral("R"), QStringLiteral("WS2"));
    ASSERT_EQ(chargeSlip.size(), 1u);
    EXPECT_EQ(chargeSlip[0].path, QStringLiteral("R\\ChargeSlip.RPT"));
    // The picked row holds H1 both as id and as hospital number, and the slip gives CASH as the
    // id: the two being equal is what marks a walk-in.
    EXPECT_EQ(chargeSlip[0].values,
              (QVariantList{"HS2", "DIAZ, ANA B", "CASH", "H1", "CLERK", QString(), "12/16/2026", "H1", "40", "01/02/1986", "Female",
                            "ER", "DR. OUTSIDE", "CLERK", QString(), "MAIN ST", QString(), QString()}));
}

TEST_F(AssessmentListTest, ACreditMemoTakesTheTickedItemsUnderOneNewNumber)
{
    // Reads item, quantity, amount, column 7 and the memo number of the paid assessment, so one
    // call before and one after the memo show what it changed.
    auto details = [this] {
        db::RecordSet rows = conn().callProcedure(QStringLiteral("PATIENT_DATA..sp_AOPD_Get_CreditMemo_Details"),
                                                  {QStringLiteral("HS2"), QStringLiteral("HS"), QStringLiteral("OR77")});
        QStringList out;
        for (; !rows.eof(); rows.moveNext())
            out << QStringList{rows.text(2), rows.text(5), rows.text(6), rows.text(7), rows.text(9)}.join(QLatin1Char('|'));
        return out;
    };
    EXPECT_EQ(details(), (QStringList{"EX1|1|3000.00|0|", "D002|1|500.00|0|", "EX2|2|800.00|0|"}));

    const records::RowPatient diaz{QStringLiteral("H1"), QStringLiteral("H1")};   // a walk-in: its hospital number twice
    // The receipt number and the name have leading blanks, and both must still match: the items
    // are found under OR77 and the name is stored as DIAZ, ANA B.
    const QString number = saveCreditMemo(conn(), QStringLiteral(" OR77 "), {QStringLiteral(" DIAZ, ANA B"), diaz}, QStringLiteral("SUP"),
                                          {{"EX1", "HS", "1", "3000.00"}, {"EX2", "HS", "2", "800.00"}});
    // Memos count on their own: two assessments have been saved by now, yet the first memo is HS1.
    EXPECT_EQ(number, QStringLiteral("HS1"));
    EXPECT_EQ(details(), (QStringList{"EX1|1|3000.00|2|HS1", "D002|1|500.00|0|", "EX2|2|800.00|2|HS1"}));
    // The memo stores a price per unit: 800.00 for a quantity of 2 gives 400.
    EXPECT_DOUBLE_EQ(conn().scalar(QStringLiteral("SELECT UnitPrice FROM Billing..tbCashCMAdvise WHERE ItemID = 'EX2'")).toDouble(), 400);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT PatientName FROM Billing..tbCashCMAdvise WHERE ItemID = 'EX2'")).toString(),
              QStringLiteral("DIAZ, ANA B"));

    // An item already in a memo is refused, and the whole memo with it: no number is used.
    EXPECT_THROW(saveCreditMemo(conn(), QStringLiteral("OR77"), {QStringLiteral("DIAZ"), diaz}, QStringLiteral("SUP"),
                                {{"D002", "MD", "1", "500.00"}, {"EX1", "HS", "1", "3000.00"}}),
                 db::DatabaseError);
    // The two rows are those of the first memo. D002 stood before the refused EX1 in the list, so
    // its row would be here if the memo were not undone as a whole.
    EXPECT_EQ(count(QStringLiteral("Billing..tbCashCMAdvise")), 2);
    // A quantity of 0 does not divide by zero: the unit price is the amount.
    conn().execute(QStringLiteral("UPDATE Billing..tbCashAssessment SET Quantity = 0 WHERE ItemID = 'D002'"));
    EXPECT_EQ(saveCreditMemo(conn(), QStringLiteral("OR77"), {QStringLiteral("DIAZ"), diaz}, QStringLiteral("SUP"), {{"D002", "MD", "0", "500.00"}}),
              QStringLiteral("HS2"));
    EXPECT_DOUBLE_EQ(conn().scalar(QStringLiteral("SELECT UnitPrice FROM Billing..tbCashCMAdvise WHERE ItemID = 'D002'")).toDouble(), 500);
}

// A revoke of a paid item that another workstation sends while the memo for it is written waits
// for the memo's commit: the memo is never written against an item revoked meanwhile.
TEST_F(AssessmentListTest, ARevokeSentWhileTheMemoIsWrittenWaitsForIt)
{
    // The revoke needs a connection of its own, since a transaction is not held up by its own
    // locks.
    auto cashier = openAnother();
    // The update runs on the same thread as the memo, so a wait without limit would never end: the
    // memo could not go on to release the lock.
    cashier->setLockWait(std::chrono::milliseconds(300));
    // Empty means that the replaced procedure was never called, which is a different failure from
    // a revoke that passed.
    std::optional<bool> revokePassed;
    // Taken as a copy, because the entry is replaced next and the real procedure is still needed,
    // both to finish the memo and to be put back.
    const db::Procedure advice = *db::ProcedureRegistry::instance().find(QStringLiteral("BILLING..spCash_SaveCMAdvise"));
    // Runs the revoke from inside the memo's save, just before its row is written. The paid item
    // must already be locked at this point for the revoke to be held back.
    db::ProcedureRegistry::instance().add(QStringLiteral("BILLING..spCash_SaveCMAdvise"),
                                          [&](db::Connection& c, const QVariantList& args) {
                                              try {
                                                  cashier->execute(QStringLiteral("UPDATE Billing..tbCashAssessment SET RecordStatus = 'R' "
                                                                                  "WHERE ORNumber = 'OR77' AND ItemID = 'EX2'"));
                                                  revokePassed = true;
                                              } catch (const db::DatabaseError&) {
                                                  revokePassed = false;
                                              }
                                              return advice(c, args);
                                          });
    // The registry is shared beyond this test, and the replacement refers to local variables here.
    // The guard puts the real procedure back even when an assertion ends the test early.
    const auto restore = qScopeGuard([&] { db::ProcedureRegistry::instance().add(QStringLiteral("BILLING..spCash_SaveCMAdvise"), advice); });
    saveCreditMemo(conn(), QStringLiteral("OR77"), {QStringLiteral("DIAZ"), {QStringLiteral("H1"), QStringLiteral("H1")}},
                   QStringLiteral("SUP"), {{"EX2", "HS", "2", "800.00"}});
    ASSERT_TRUE(revokePassed.has_value());
    EXPECT_FALSE(*revokePassed) << "the revoke went through before the memo's commit";
    EXPECT_EQ(count(QStringLiteral("Billing..tbCashCMAdvise")), 1);
    // The item must be unrevoked after the commit too: the timed-out update left nothing behind.
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COALESCE(RecordStatus, '') FROM Billing..tbCashAssessment "
                                           "WHERE ORNumber = 'OR77' AND ItemID = 'EX2'")).toString(),
              QString());
}

} // namespace
