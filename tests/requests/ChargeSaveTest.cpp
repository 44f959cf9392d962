/*
 * Runs charge requests through saveInpatientCharge and saveOutpatientCharge against a seeded test
 * database and reads back the rows they leave: requests, bills, nurse log-book rows, cash
 * assessments and stock cards. The fixture seeds one patient, three exams and three open ward
 * requests, and request() builds a standard charge that tests alter before saving. written() adds
 * up the traces of a save, so the failure tests can demand zero. A test that charges stock calls
 * usePharmacyStock() before the save and forgetPharmacyStock() after it, because the stock state
 * sits in globals. The last group checks checkChargeLines alone and needs no database.
 */
#include "BadAmounts.h"
#include "support/FailingProcedure.h"
#include "platform/database/NameRewriter.h"
#include "platform/database/Procedure.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clsDrug.h"
#include "requests/ChargeSave.h"
#include "requests/assessment/AssessmentSave.h"
#include "shared/Globals.h"
#include "support/ScriptedPrompts.h"
#include "support/TestDatabase.h"
#include "support/SaveUnderWay.h"
#include "support/StatementsRun.h"

#include <functional>

using namespace cardio;
using namespace cardio::requests;

namespace {

using test::FailingProcedure;

class ChargeSaveTest : public test::DatabaseTest {
protected:
    test::SaveUnderWay m_saveUnderWay;   // the data layer's saves called without their windows

protected:
    void SetUp() override
    {
        // The base fixture goes first, since the inserts below need its database.
        DatabaseTest::SetUp();
        gblRevenueID = QStringLiteral("HS");
        // The exams carry three different form types, F, A and B, so the form type a save hands
        // back tells which line set it.
        conn().execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType) VALUES "
                                      "('EX1', 'ECHO', 'F'), ('EX2', 'ECG', 'A'), ('EX3', 'EEG', 'B')"));
        conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, RoomID) VALUES ('1001', 'H1', 'RK')"));
        // Three exams the ward asked for.
        conn().execute(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, ItemID, RevenueID, RequestDate) VALUES "
                                      "('N1', '1001', 'EX1', 'HS', ?), ('N2', '1001', 'EX2', 'HS', ?), ('N3', '1001', 'EX3', 'HS', ?)"),
                       {QDateTime(QDate(2026, 1, 1), QTime(8, 0)), QDateTime(QDate(2026, 1, 1), QTime(8, 1)),
                        QDateTime(QDate(2026, 1, 1), QTime(8, 2))});
        // The log book holds the same three requests, because a nurse opening marks both tables.
        // RecordStatus stays null in both until a save marks it, and written() relies on that. The
        // N in front of the numbers keeps these rows apart from the plain numbers 1, 2, 3 that a
        // save draws.
        conn().execute(QStringLiteral("INSERT INTO Station..tbNurseLogBook (RequestNum, IdNum, ItemID, RevenueID, RequestDate) VALUES "
                                      "('N1', '1001', 'EX1', 'HS', ?), ('N2', '1001', 'EX2', 'HS', ?), ('N3', '1001', 'EX3', 'HS', ?)"),
                       {QDateTime(QDate(2026, 1, 1), QTime(8, 0)), QDateTime(QDate(2026, 1, 1), QTime(8, 1)),
                        QDateTime(QDate(2026, 1, 1), QTime(8, 2))});
    }

    // Builds an ordinary charge with an exam, a doctor's fee and an exam of quantity 2 (2 x 400.00
    // = 800.00). The fee stands between the exams so that a test can see what it takes over from
    // the line before it. Tests change lines by index: 0 is EX1, 1 is the fee, 2 is EX2 and 3 is
    // the blank row. Each call builds a new request, so changes do not leak into the next one.
    static ChargeRequest request()
    {
        ChargeRequest r;
        r.patIdNum = QStringLiteral("1001");
        r.idNumText = QStringLiteral("1001");
        r.hospNum = QStringLiteral("H1");
        r.doctorId = QStringLiteral("D001");
        r.doctor = QStringLiteral("SANTOS, MARIA");
        r.room = QStringLiteral("RK");
        r.remark = QStringLiteral("URGENT Approved by Supervisor: J.Q.D");
        r.userCode = QStringLiteral("CLERK");
        r.clientName = QStringLiteral("DEMO");
        r.lines = {
            {QStringLiteral("HS"), QStringLiteral("EX1"), QStringLiteral("ECHO"), QStringLiteral("ROUTINE"), QStringLiteral("1"),
             QStringLiteral("3000.00"), QStringLiteral("3000.00"), QStringLiteral("HS"), {}, {}},
            {QStringLiteral("MD"), QStringLiteral("D002"), QStringLiteral("CRUZ, JOSE"), QStringLiteral("ROUTINE"), QStringLiteral("1"),
             QStringLiteral("500.00"), QStringLiteral("500.00"), QStringLiteral("MD"), {}, {}},
            {QStringLiteral("HS"), QStringLiteral("EX2"), QStringLiteral("ECG"), QStringLiteral("ROUTINE"), QStringLiteral("2"),
             QStringLiteral("400.00"), QStringLiteral("800.00"), QStringLiteral("HS"), {}, {}},
            {},   // the entry row
        };
        return r;
    }

    // Both arguments go into the SQL as they stand, so a condition brings its own quotes. The
    // default condition 1 = 1 holds for every row and keeps the WHERE clause valid when a test
    // wants the whole table.
    int count(const QString& table, const QString& where = QStringLiteral("1 = 1"))
    {
        return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
    }
    // The site's pharmacy stock, as a logged-in user posts to it: item PH1 at PHL. The user's
    // connection, which the program saves on.
    db::Connection& usePharmacyStock()
    {
        // PH becomes the pharmacy revenue and the CS revenue is cleared, so PH is the one stock
        // revenue set here. The location has to match the LocationId of the tbInvent row inserted
        // below.
        gblPHRevenueID = QStringLiteral("PH");
        gblPHLocationID = QStringLiteral("PHL");
        gblCSRevenueID.clear();
        addEncipheredUser(QStringLiteral("CLERK"), QStringLiteral("SECRET"));
        gblCurrentUser = std::make_shared<clsCurrentUser>();
        gblCurrentUser->setPasswordDeptCode(QStringLiteral("17"));
        // A failed log-in throws, which ends the test here instead of letting it go on to save
        // without a user's connection.
        if (!gblCurrentUser->logIn(QStringLiteral("CLERK"), QStringLiteral("SECRET")))
            throw std::runtime_error("the clerk cannot log in");
        gblDrug = std::make_shared<clsDrug>();
        // The drug object gets the same connection that is returned to the caller, so the stock
        // posting and the charge run in one session.
        gblDrug->InitConnect(gblCurrentUser->SQLConnection());
        conn().execute(QStringLiteral("INSERT INTO Inventory..tbInvent (LocationId, ItemId, OnHand) VALUES ('PHL', 'PH1', 10)"));
        return *gblCurrentUser->SQLConnection();
    }
    // Undoes usePharmacyStock() so that the next test does not start with this one's user and
    // stock. The connection handed out there was reached through gblCurrentUser, so tests finish
    // with it before this call and read their results through conn().
    void forgetPharmacyStock()
    {
        gblDrug.reset();
        gblCurrentUser.reset();
        gblPHRevenueID.clear();
        gblPHLocationID.clear();
    }
    // Returns 0 as long as no save has left anything in these tables. The seeded rows do not
    // count: their numbers start with N and their RecordStatus is null. New log-book rows are
    // caught by their number, marked ward rows by their status, and a used cash assessment by its
    // C.
    int written()
    {
        return count(QStringLiteral("Cardio..tbHrtMaster")) + count(QStringLiteral("Billing..tbBillDailyBill"))
             + count(QStringLiteral("Station..tbNurseLogBook"), QStringLiteral("RequestNum NOT LIKE 'N%'"))
             + count(QStringLiteral("Station..tbNurseCommunicationFile"), QStringLiteral("RecordStatus IS NOT NULL"))
             + count(QStringLiteral("Station..tbNurseLogBook"), QStringLiteral("RecordStatus IS NOT NULL"))
             + count(QStringLiteral("Billing..tbCashAssessment"), QStringLiteral("RecordStatus = 'C'"));
    }
};

TEST_F(ChargeSaveTest, WritesARequestRowPerLineWithBillAndNurseRows)
{
    QString formType;
    const SavedCharge saved = saveInpatientCharge(conn(), request(), formType);
    // The counters have not been drawn from yet, so the slip is the first one, C1H, and the three
    // filled lines take 1, 2 and 3 in line order. The blank fourth line takes no number.
    EXPECT_EQ(saved.chargeSlip, QStringLiteral("C1H"));
    ASSERT_EQ(saved.requestNums, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    // The out parameter ends with the form type of the last exam: EX1 sets F, the doctor's fee
    // leaves it as it is, and EX2 sets A.
    EXPECT_EQ(formType, QStringLiteral("A"));

    db::RecordSet rows = conn().openRecordset(QStringLiteral(
        "SELECT RequestNum, ItemID, Refnum, NurseRequestNum, FormType, PFFlag, Remarks, RevenueID, requeststatus, Amount, Quantity "
        "FROM Cardio..tbHrtMaster ORDER BY RequestNum"));
    // Each row is folded into one string, so a mismatch prints whole rows side by side.
    QStringList got;
    for (; !rows.eof(); rows.moveNext())
        got << QStringList{rows.text("RequestNum"), rows.text("ItemID"), rows.text("Refnum"), rows.text("NurseRequestNum"),
                           rows.text("FormType"), rows.text("PFFlag"), rows.text("Remarks"), rows.text("RevenueID"),
                           rows.text("requeststatus"), QString::number(rows.value("Amount").toDouble()),
                           QString::number(rows.value("Quantity").toDouble())}
                   .join(QLatin1Char('|'));
    // Without a nurse opening, NurseRequestNum repeats the row's own request number. Amount is the
    // line's total and not its unit price: the third row has 800 for a quantity of 2 at 400.00.
    EXPECT_EQ(got, (QStringList{
                       "1|EX1|C1H|1|F|0|URGENT Approved by Supervisor: J.Q.D|HS|X|3000|1",
                       // A doctor's fee takes the form type left by the exam before it and no remark.
                       "2|D002|C1H|2|F|1||MD|P|500|1",
                       "3|EX2|C1H|3|A|0|URGENT Approved by Supervisor: J.Q.D|HS|X|800|2",
                   }));

    db::RecordSet bills = conn().openRecordset(QStringLiteral(
        "SELECT ItemID, RefNum, RevenueID, ChargeType, DeptCode, DoctorID, PatientType, HospNum FROM Billing..tbBillDailyBill ORDER BY ItemID"));
    QStringList billed;
    for (; !bills.eof(); bills.moveNext())
        billed << QStringList{bills.text("ItemID"), bills.text("RefNum"), bills.text("RevenueID"), bills.text("ChargeType"),
                              bills.text("DeptCode"), bills.text("DoctorID"), bills.text("PatientType"), bills.text("HospNum")}
                      .join(QLatin1Char('|'));
    // DoctorID is the doctor of the request, D001, even on the row that bills D002's fee; the
    // fee's own doctor appears as the item. The charge type is P for the fee and D for the exams,
    // while the department is HS on all three.
    EXPECT_EQ(billed, (QStringList{"D002|C1H|MD|P|HS|D001|I|H1", "EX1|C1H|HS|D|HS|D001|I|H1", "EX2|C1H|HS|D|HS|D001|I|H1"}));

    // An ordinary opening adds a processed nurse log-book row per exam.
    EXPECT_EQ(count(QStringLiteral("Station..tbNurseLogBook"),
                    QStringLiteral("RequestNum IN ('1', '3') AND ChargeSlip = 'C1H' AND RecordStatus = 'X' AND ProcessBy = 'CLERK'")),
              2);
}

TEST_F(ChargeSaveTest, MarksTheWardsRequestsOfANurseOpening)
{
    ChargeRequest r = request();
    r.nurseCommunication = true;
    // The list counts from 1: entry 0 is a filler, so N1 belongs to lines[0] and N2 to lines[1].
    // lines[2] lies past the end of the list, which is how a line without a ward request looks.
    r.nurseRequestNums = {QString(), QStringLiteral("N1"), QStringLiteral("N2")};
    r.lines[1] = {QStringLiteral("HS"), QStringLiteral("EX2"), QStringLiteral("ECG"), QStringLiteral("ROUTINE"), QStringLiteral("1"),
                  QStringLiteral("400.00"), QStringLiteral("400.00"), QStringLiteral("HS"), {}, {}};
    r.lines[2] = {QStringLiteral("HS"), QStringLiteral("EX3"), QStringLiteral("EEG"), QStringLiteral("ROUTINE"), QStringLiteral("1"),
                  QStringLiteral("900.00"), QStringLiteral("900.00"), QStringLiteral("HS"), {}, {}};
    QString formType;
    const SavedCharge saved = saveInpatientCharge(conn(), r, formType);

    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT NurseRequestNum FROM Cardio..tbHrtMaster WHERE ItemID = 'EX1'")).toString(), "N1");
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT NurseRequestNum FROM Cardio..tbHrtMaster WHERE ItemID = 'EX2'")).toString(), "N2");
    // The third line was added at the department: its own number, no nurse rows.
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT NurseRequestNum FROM Cardio..tbHrtMaster WHERE ItemID = 'EX3'")).toString(),
              saved.requestNums.at(2));
    for (const char* table : {"Station..tbNurseCommunicationFile", "Station..tbNurseLogBook"}) {
        SCOPED_TRACE(table);
        // N1 and N2 are marked in both tables with the new slip. N3 stays open although its exam
        // EX3 is charged to the same patient here, so the marking goes by request number and not
        // by item.
        EXPECT_EQ(count(QString::fromLatin1(table), QStringLiteral("RecordStatus = 'X' AND ChargeSlip = '%1'").arg(saved.chargeSlip)), 2);
        EXPECT_EQ(count(QString::fromLatin1(table), QStringLiteral("RequestNum = 'N3' AND RecordStatus IS NULL")), 1);
    }
    EXPECT_EQ(count(QStringLiteral("Station..tbNurseLogBook"), QStringLiteral("ProcessBy = 'CLERK' AND ProcessDate IS NOT NULL")), 2);
    EXPECT_EQ(count(QStringLiteral("Station..tbNurseLogBook")), 3);   // no new log-book rows
}

TEST_F(ChargeSaveTest, ACashBasisOpeningTakesNoSlipAndMarksTheReceipt)
{
    // The paid receipt has one line, EX1. The request also charges EX2, which has no assessment
    // row, so exactly one row can be marked below.
    conn().execute(QStringLiteral("INSERT INTO Billing..tbCashAssessment (ORNumber, ItemID, RevenueID, Amount, Quantity) VALUES "
                                  "('OR77', 'EX1', 'HS', 3000, 1)"));
    ChargeRequest r = request();
    r.cashBasis = true;
    r.cashOrNum = QStringLiteral("OR77");
    QString formType;
    const SavedCharge saved = saveInpatientCharge(conn(), r, formType);
    EXPECT_TRUE(saved.chargeSlip.isEmpty());
    // With no slip drawn, the receipt number takes its place as the request's reference.
    // NurseRequestNum stays empty here, where an ordinary opening would repeat the request number.
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT Refnum FROM Cardio..tbHrtMaster WHERE ItemID = 'EX1'")).toString(), "OR77");
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT NurseRequestNum FROM Cardio..tbHrtMaster WHERE ItemID = 'EX1'")).toString(), "");
    EXPECT_EQ(count(QStringLiteral("Billing..tbCashAssessment"), QStringLiteral("RecordStatus = 'C'")), 1);
    // Exams are not billed; the doctor's fee is, on an empty slip.
    EXPECT_EQ(count(QStringLiteral("Billing..tbBillDailyBill")), 1);
    EXPECT_EQ(count(QStringLiteral("Billing..tbBillDailyBill"), QStringLiteral("ItemID = 'D002' AND COALESCE(RefNum, '') = ''")), 1);
    // The two exams each add a log-book row, and the doctor's fee adds none. COALESCE lets the
    // slip be either null or empty.
    EXPECT_EQ(count(QStringLiteral("Station..tbNurseLogBook"), QStringLiteral("COALESCE(ChargeSlip, '') = '' AND RequestNum NOT LIKE 'N%'")), 2);
}

// At ZEPKO the requests of both kinds and the cash assessments number from one slip series
// each: whatever order they come in, no number comes back twice.
TEST_F(ChargeSaveTest, ZepkoRequestsAndAssessmentsShareTheSlipSeries)
{
    // The setup row holds the last slip used, so the first draws are 41 for inpatients and 71 for
    // outpatients. The two starting points lie far enough apart to show which series a slip came
    // from.
    conn().execute(QStringLiteral("INSERT INTO Clinical_Area..tbchargeslipsetup (Revenueid, IPDSlip, OPDSlip) VALUES ('HS', 40, 70)"));
    ChargeRequest charge = request();
    charge.clientName = QStringLiteral("ZEPKO");
    // One exam is enough for a slip. This also drops the blank entry row, so a request whose last
    // line is filled is saved as well.
    charge.lines.resize(1);
    AssessmentRequest assessment;
    assessment.hospNum = QStringLiteral("H1");
    assessment.idNum = QStringLiteral("CASH");
    assessment.doctorId = QStringLiteral("D001");
    assessment.userCode = QStringLiteral("CLERK");
    assessment.clientName = QStringLiteral("ZEPKO");
    assessment.lines = {{QStringLiteral("HS"), QStringLiteral("EX3"), QStringLiteral("EEG"), QStringLiteral("1"),
                         QStringLiteral("900.00"), {}, {}, {}}};
    QString formType;
    // Captures the request by reference and changes its kind before each save, so the calls have
    // to run one after the other. The braced list below guarantees that, because its elements are
    // evaluated from left to right.
    auto assess = [&](AssessmentKind kind) {
        assessment.kind = kind;
        return saveAssessment(conn(), assessment).number;
    };
    const QStringList slips{saveInpatientCharge(conn(), charge, formType).chargeSlip,
                            assess(AssessmentKind::Inpatient),
                            saveOutpatientCharge(conn(), charge, formType).chargeSlip,
                            assess(AssessmentKind::Outpatient),
                            saveInpatientCharge(conn(), charge, formType).chargeSlip,
                            assess(AssessmentKind::Walkin),
                            saveOutpatientCharge(conn(), charge, formType).chargeSlip};
    // Inpatient charges, inpatient assessments and walk-in assessments share the series from 40
    // and take 41, 42, 43 and 44. Outpatient charges and assessments share the one from 70 and
    // take 71, 72 and 73. The setup row then holds the last number of each series.
    EXPECT_EQ(slips, (QStringList{"HS41", "HS42", "HS71", "HS72", "HS43", "HS44", "HS73"}));
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT IPDSlip FROM Clinical_Area..tbchargeslipsetup")).toInt(), 44);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT OPDSlip FROM Clinical_Area..tbchargeslipsetup")).toInt(), 73);
}

TEST_F(ChargeSaveTest, RefusesQuantitiesAndAmountsThatAreNotAChargeAndWritesNothing)
{
    // All the bad entries run against the same database, so a row left behind by one of them would
    // also fail the checks of those after it.
    for (const test::BadAmount& bad : test::kBadAmounts) {
        SCOPED_TRACE(bad.refusal);
        ChargeRequest r = request();
        r.lines[0].quantity = QString::fromLatin1(bad.quantity);
        r.lines[0].unit = QString::fromLatin1(bad.unit);
        r.lines[0].amount = QString::fromLatin1(bad.amount);
        // The table gives a reader fee for each entry, so the request is set to carry reader fees
        // and the value goes in with the line.
        r.readerFees = true;
        r.lines[0].readerFee = QString::fromLatin1(bad.readerFee);
        // The refusal is tested twice, once from the check and once from the save itself. A caller
        // that skips checkChargeLines gets the same opening text as a DatabaseError, and nothing
        // is written.
        const auto refusal = checkChargeLines(r);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_TRUE(refusal->text.startsWith(QString::fromLatin1(bad.refusal))) << refusal->text.toStdString();
        QString formType;
        try {
            saveInpatientCharge(conn(), r, formType);
            ADD_FAILURE() << "saved";
        } catch (const db::DatabaseError& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromLatin1(bad.refusal))) << e.what();
        }
        EXPECT_EQ(written(), 0);
    }
}

TEST_F(ChargeSaveTest, AmountsAreSavedExactly)
{
    ChargeRequest r = request();
    // The amount has thousands separators, which the save must read past. It is also too long for
    // single precision: a 32-bit float has no room for hundredths at this size and would turn it
    // into 12345679.
    r.lines[0].unit = r.lines[0].amount = QStringLiteral("12,345,678.91");
    QString formType;
    saveInpatientCharge(conn(), r, formType);
    // The comparison is made in whole hundredths, 12345678.91 x 100 = 1234567891, so no tolerance
    // is needed. The rounding only removes the noise of the multiplication.
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT CAST(ROUND(Amount * 100) AS INTEGER) FROM Billing..tbBillDailyBill WHERE ItemID = 'EX1'")).toLongLong(),
              1234567891LL);
}

TEST_F(ChargeSaveTest, AFailureAtAnyStepLeavesNothingWrittenAndTakesNoNumber)
{
    // One place to break the save: the failOnCall-th call of the procedure fails. The flag nurse
    // picks an opening from ward requests in place of an ordinary one.
    struct Step {
        const char* procedure;
        int failOnCall;
        bool nurse;
    };
    // Later calls matter because earlier lines have been written by then. The third
    // sp_hrtaddrequest belongs to EX2, with the rows of EX1 and the fee already in, and the second
    // sp_addnurselogbook also belongs to EX2, since a doctor's fee adds no log-book row.
    const Step steps[] = {
        {.procedure = "Cardio..sp_hrtgetrefnum", .failOnCall = 1, .nurse = false},
        {.procedure = "Cardio..sp_hrtgetrequestnum", .failOnCall = 1, .nurse = false},
        // The numbers are drawn last: the ward's rows are marked by then.
        {.procedure = "Cardio..sp_hrtgetrequestnum", .failOnCall = 1, .nurse = true},
        {.procedure = "Cardio..sp_hrtaddrequest", .failOnCall = 1, .nurse = false},
        {.procedure = "Cardio..sp_hrtaddrequest", .failOnCall = 3, .nurse = false},
        {.procedure = "Cardio..sp_addbill", .failOnCall = 2, .nurse = false},
        {.procedure = "Cardio..sp_addbill", .failOnCall = 3, .nurse = false},
        {.procedure = "Cardio..sp_addnurselogbook", .failOnCall = 2, .nurse = false},
        {.procedure = "Cardio..sp_hrtmarknursecharged", .failOnCall = 2, .nurse = true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(QStringLiteral("%1 call %2").arg(QString::fromLatin1(step.procedure)).arg(step.failOnCall).toStdString());
        ChargeRequest r = request();
        if (step.nurse) {
            r.nurseCommunication = true;
            r.nurseRequestNums = {QString(), QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N3")};
            // A nurse opening is made of exams, so the fee line is turned into an HS line for EX2.
            r.lines[1].deptId = r.lines[1].revenue = QStringLiteral("HS");
            r.lines[1].code = QStringLiteral("EX2");
        }
        // None of the seeded exams has form type Z, so if it is still there after the failure, the
        // save did not touch the caller's value.
        QString formType = QStringLiteral("Z");
        {
            // The failure is in force only within this block. It has to be gone before the next
            // step and before the good save at the end.
            FailingProcedure failing(QString::fromLatin1(step.procedure), step.failOnCall);
            EXPECT_THROW(saveInpatientCharge(conn(), r, formType), db::DatabaseError);
        }
        // All three must hold after each step: no row is left, the caller's form type is
        // unchanged, and no transaction is open. An open one would pull the next step's save into
        // it and spoil that step's result.
        EXPECT_EQ(written(), 0);
        EXPECT_EQ(formType, QStringLiteral("Z"));
        EXPECT_EQ(conn().transactionDepth(), 0);
    }
    // The numbers the failed saves drew were given back: the next save starts at 1.
    QString formType;
    // This is the first save here that succeeds, so it must get the same slip and first number as
    // on a fresh database. A counter that kept a failed draw would give a higher number.
    const SavedCharge saved = saveInpatientCharge(conn(), request(), formType);
    EXPECT_EQ(saved.chargeSlip, QStringLiteral("C1H"));
    EXPECT_EQ(saved.requestNums.first(), QStringLiteral("1"));
}

TEST_F(ChargeSaveTest, ALineItCannotSaveStopsTheSaveWithItsOwnTextAndWritesNothing)
{
    struct Case {
        const char* name;
        std::function<void(ChargeRequest&)> change;
        const char* error;
    };
    const Case cases[] = {
        {"a quantity that is not a number", [](ChargeRequest& r) { r.lines[2].quantity = QStringLiteral("two"); },
         "Line 3: the quantity 'two' must be a whole number above 0."},
        // The lines end at a line without a code: the lines after it would be dropped.
        {"a line without a code above others", [](ChargeRequest& r) { r.lines[1].code.clear(); },
         "Line 2 has no item code. Please enter its code or delete the line."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChargeRequest r = request();
        c.change(r);
        QString formType;
        try {
            saveInpatientCharge(conn(), r, formType);
            ADD_FAILURE() << "the save went on";
        } catch (const db::DatabaseError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromLatin1(c.error));
        }
        // In both cases the first line is valid, so a zero here shows that the lines before the
        // bad one are not saved either.
        EXPECT_EQ(written(), 0);
    }
}

TEST_F(ChargeSaveTest, APackageLineChargesEachItemOfItsList)
{
    // The list holds the irregular values a save has to cope with: a trailing blank in 'EX1 ', an
    // empty quantity, an empty amount, and locations that are set, empty, blank or null. Amounts
    // are billed as they stand: OR01 has 80 for a quantity of 2 and is billed at 80, not 160.
    conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtPackageList (PackageID, LineNo, RevenueId, itemid, Quantity, Amount, LocationID) VALUES "
                                  "('PK1', 1, 'HS', 'EX1 ', '', '1500', '196'), ('PK1', 2, 'MD', 'D002', '1', '', ''), "
                                  "('PK1', 3, 'RX', 'OR01', '2', '80', '  '), ('PK1', 4, 'md', 'OR02', '1', '10', NULL)"));
    ChargeRequest r = request();
    // The operator differs from the request's user CLERK, so the expected rows show who is named
    // where: the items of the list carry the operator, the package line the user.
    r.operatorCode = QStringLiteral("ENCODER");
    r.lines = {{QStringLiteral("HK"), QStringLiteral("PK1"), QStringLiteral("CARDIAC PACKAGE"), QStringLiteral("ROUTINE"),
                QStringLiteral("1"), QStringLiteral("5000.00"), QStringLiteral("5000.00"), QStringLiteral("HK"), {}, {}},
               {}};
    QString formType;
    saveInpatientCharge(conn(), r, formType);
    db::RecordSet bills = conn().openRecordset(QStringLiteral(
        "SELECT ItemID, RevenueID, Amount, Quantity, DeptCode, ChargeType, UserID, PackageID FROM Billing..tbBillDailyBill ORDER BY ItemID"));
    QStringList billed;
    for (; !bills.eof(); bills.moveNext())
        billed << QStringList{bills.text("ItemID"), bills.text("RevenueID"), QString::number(bills.value("Amount").toDouble()),
                              QString::number(bills.value("Quantity").toDouble()), bills.text("DeptCode"), bills.text("ChargeType"),
                              bills.text("UserID"), bills.text("PackageID")}
                      .join(QLatin1Char('|'));
    EXPECT_EQ(billed, (QStringList{
                          "D002|MD|0|1|HS|P|ENCODER|PK1",   // an empty amount is 0
                          "EX1|HS|1500|1||D|ENCODER|PK1",   // an empty quantity is 1; no department code
                          "OR01|RX|80|2|HS|D|ENCODER|PK1",  // a blank location is no stock location
                          "OR02|md|10|1|HS|D|ENCODER|PK1",  // "md" is no doctor's fee
                          "PK1|HK|5000|1|HS|D|CLERK|",      // the package line itself
                      }));
    // Five bill rows but one request row: the items of the list are billed only, and the package
    // line alone becomes a request.
    EXPECT_EQ(count(QStringLiteral("Cardio..tbHrtMaster")), 1);
}

TEST_F(ChargeSaveTest, APackagesStockItemIsTaggedWithoutTheSameItemChargedOnItsOwn)
{
    test::ScriptedPrompts prompts;
    db::Connection& user = usePharmacyStock();
    // The list charges PH1, the very item of the first line below, but with quantity 2 against 1.
    // The quantities tell the two stock cards apart.
    conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtPackageList (PackageID, LineNo, RevenueId, itemid, Quantity, Amount, LocationID) "
                                  "VALUES ('PK1', 1, 'PH', 'PH1', '2', '100', 'PHL')"));
    ChargeRequest r = request();
    r.lines = {{QStringLiteral("PH"), QStringLiteral("PH1"), QStringLiteral("ASPIRIN"), QStringLiteral("ROUTINE"), QStringLiteral("1"),
                QStringLiteral("50.00"), QStringLiteral("50.00"), QStringLiteral("PH"), {}, {}},
               {QStringLiteral("HK"), QStringLiteral("PK1"), QStringLiteral("CARDIAC PACKAGE"), QStringLiteral("ROUTINE"),
                QStringLiteral("1"), QStringLiteral("5000.00"), QStringLiteral("5000.00"), QStringLiteral("HK"), {}, {}},
               {}};
    QString formType;
    saveInpatientCharge(user, r, formType);
    // Comes before the first ASSERT, which would leave the test at once on failure and skip the
    // cleanup.
    forgetPharmacyStock();
    db::RecordSet stock = conn().openRecordset(
        QStringLiteral("SELECT Quantity, COALESCE(PackageID, '') AS PackageID FROM Inventory..tbInvStockCard WHERE ItemId = 'PH1' "
                       "ORDER BY CardSequence"));
    // Two cards in posting order. A tag set by item and patient alone would also mark the first
    // card, which was charged outside the package.
    ASSERT_EQ(stock.rowCount(), 2);
    EXPECT_EQ(stock.value(QStringLiteral("Quantity")).toDouble(), 1);
    EXPECT_EQ(stock.text(QStringLiteral("PackageID")), QString());   // charged on its own
    stock.moveNext();
    EXPECT_EQ(stock.value(QStringLiteral("Quantity")).toDouble(), 2);
    EXPECT_EQ(stock.text(QStringLiteral("PackageID")), QStringLiteral("PK1"));
}

// The rows are written with stand-ins for the numbers, which take their places at the end:
// after saves of every kind of line, no table of any database holds a stand-in.
TEST_F(ChargeSaveTest, EveryRowASaveWritesEndsWithItsNumbers)
{
    test::ScriptedPrompts prompts;
    db::Connection& user = usePharmacyStock();
    conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtPackageList (PackageID, LineNo, RevenueId, itemid, Quantity, Amount, LocationID) "
                                  "VALUES ('PK1', 1, 'PH', 'PH1', '2', '100', 'PHL'), ('PK1', 2, 'HS', 'EX3', '1', '900', '')"));
    conn().execute(QStringLiteral("INSERT INTO Billing..tbCashAssessment (ORNumber, ItemID, RevenueID, Amount, Quantity) VALUES "
                                  "('OR77', 'EX1', 'HS', 3000, 1)"));
    const ChargeLine stock{QStringLiteral("PH"), QStringLiteral("PH1"), QStringLiteral("ASPIRIN"), QStringLiteral("ROUTINE"),
                           QStringLiteral("1"), QStringLiteral("50.00"), QStringLiteral("50.00"), QStringLiteral("PH"), {}, {}};
    const ChargeLine package{QStringLiteral("HK"), QStringLiteral("PK1"), QStringLiteral("CARDIAC PACKAGE"), QStringLiteral("ROUTINE"),
                             QStringLiteral("1"), QStringLiteral("5000.00"), QStringLiteral("5000.00"), QStringLiteral("HK"), {}, {}};
    ChargeRequest everyLine = request();
    // The new lines go in front of the blank entry row, because the lines of a charge end at the
    // first one without a code.
    everyLine.lines.insert(everyLine.lines.end() - 1, {stock, package});
    ChargeRequest nurse = request();
    nurse.nurseCommunication = true;
    nurse.nurseRequestNums = {QString(), QStringLiteral("N1"), QStringLiteral("N2")};
    nurse.lines[1].deptId = nurse.lines[1].revenue = QStringLiteral("HS");
    // Copied after the stock and package lines were added, so the cash save charges them too.
    ChargeRequest cash = everyLine;
    cash.cashBasis = true;
    cash.cashOrNum = QStringLiteral("OR77");
    QString formType;
    saveInpatientCharge(user, everyLine, formType);
    saveInpatientCharge(user, nurse, formType);
    saveInpatientCharge(user, cash, formType);
    saveOutpatientCharge(user, everyLine, formType);
    forgetPharmacyStock();
    // Three of the four saves hold the stock line and the package with its PH1 item, so they post
    // 3 x 2 = 6 cards; the nurse request has neither. Together they charge 3 x (1 + 2) = 9 units,
    // within the 10 on hand. Without this count, the search below could pass simply because no
    // stock row existed.
    EXPECT_EQ(count(QStringLiteral("Inventory..tbInvStockCard")), 6) << "the stock lines were saved";

    const db::Backend backend = test::testBackend();
    int tables = 0;
    // The search takes its tables from the database's own catalogue and not from a list, so a
    // table added later is covered without a change here. The two backends keep that catalogue in
    // different places.
    for (const QString& database : db::hospitalDatabaseNames()) {
        const QString schema = db::schemaFor(backend, database);
        db::RecordSet names = conn().openRecordset(
            backend == db::Backend::SQLite
                ? QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'").arg(schema)
                : QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = '%1'").arg(schema));
        for (; !names.eof(); names.moveNext(), ++tables) {
            const QString table = names.text(0);
            QStringList standIns;
            for (const QString& column : conn().columnsOf(database, table))
                standIns << QStringLiteral("CAST(%1 AS TEXT) LIKE '~%'").arg(column);
            EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1.%2 WHERE %3").arg(schema, table, standIns.join(" OR "))).toInt(), 0)
                << (database + QStringLiteral("..") + table).toStdString();
        }
    }
    // Guards against an empty catalogue query, with which the loop would check nothing and pass.
    EXPECT_GT(tables, 100);
}

// Inside the turns of the slip and request counters, which every workstation's charge waits
// for, a charge sends its turns, its draws, its numbers put in place, its own row named and its
// commit, and no setting the session already has.
TEST_F(ChargeSaveTest, TheCounterTurnsHoldOnlyTheDrawsAndWhatGoesByThem)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "the embedded database takes no turns: its transactions take one write lock";
    // Both counters exist before the save, so the statements recorded are those of an ordinary
    // charge that finds its counters in place.
    conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtCounters (CounterName, CounterValue) VALUES ('chargeslip', 0), ('requestnum', 0)"));
    ChargeRequest one = request();
    // Removes the fee and the second exam, leaving EX1 and the blank entry row. The limit on
    // statements below is meant for a charge of one line.
    one.lines.erase(one.lines.begin() + 1, one.lines.end() - 1);
    QStringList turns;
    {
        const test::StatementsRun run;
        QString formType;
        saveInpatientCharge(conn(), one, formType);
        // The slice starts at the first advisory lock or lock_timeout setting, whichever comes
        // first, and runs to the commit. The setting is part of the pattern so that one sent just
        // ahead of the first lock would fall into the slice and fail the next check.
        turns = run.fromFirstToCommit(QStringLiteral("pg_advisory_xact_lock|set_config\\('lock_timeout'"));
    }
    const QString sent = turns.join(QLatin1Char('\n'));
    EXPECT_EQ(turns.filter(QStringLiteral("lock_timeout")), QStringList()) << sent.toStdString();
    // One lock for each of the two counters, slip and request number. The limit on the total keeps
    // other work, such as writing bills, from moving into the stretch where other workstations
    // wait.
    EXPECT_EQ(turns.filter(QStringLiteral("pg_advisory_xact_lock")).size(), 2) << sent.toStdString();
    EXPECT_LE(turns.size(), 8) << sent.toStdString();
    // Shows that the charge was really saved, so the short list of statements is not that of a
    // save which did nothing.
    EXPECT_EQ(count(QStringLiteral("Cardio..tbHrtMaster")), 1);
}

TEST(ChargeLineChecks, RefusesEmptyZeroAndCodelessLines)
{
    // Sets the amount equal to the unit price, whatever the quantity, so these cases say nothing
    // about the two disagreeing.
    auto line = [](const char* code, const char* description, const char* quantity, const char* unit) {
        ChargeLine l;
        l.deptId = QStringLiteral("HS");
        l.code = QString::fromLatin1(code);
        l.description = QString::fromLatin1(description);
        l.quantity = QString::fromLatin1(quantity);
        l.unit = QString::fromLatin1(unit);
        l.amount = l.unit;
        return l;
    };
    struct Case {
        const char* name;
        std::vector<ChargeLine> lines;
        const char* refusal;
    };
    // Kept apart because this refusal alone has an empty caption; the others are captioned
    // Message.
    const QString empty = QStringLiteral("There's no data to save. Please add atleast 1 exam.");
    // A null refusal marks lines that must pass. The cases also fix which refusal wins: a first
    // line without a description counts as no data even with a good line after it, and a missing
    // code is reported although that line lacks a quantity too. A blank row is accepted at the end
    // but refused between filled lines.
    const Case cases[] = {
        {"no lines", {}, "There's no data to save. Please add atleast 1 exam."},
        {"a code without a description", {line("EX1", "", "1", "100.00"), line("EX2", "ECG", "1", "100.00")},
         "There's no data to save. Please add atleast 1 exam."},
        {"zero price", {line("EX1", "ECHO", "1", ".00")}, "You cannot post zero amount. Please check your entry."},
        {"no price", {line("EX1", "ECHO", "1", "")}, "You cannot post zero amount. Please check your entry."},
        {"zero price in any form", {line("EX1", "ECHO", "1", "0.00"), line("", "", "", "")},
         "You cannot post zero amount. Please check your entry."},
        {"no quantity", {line("EX1", "ECHO", "", "10.00"), line("", "", "", "")},
         "Line 1: the quantity '' must be a whole number above 0."},
        {"a whole line passes", {line("EX1", "ECHO", "2", "10.00"), line("", "", "", "")}, nullptr},
        {"a line without a code above others", {line("EX1", "ECHO", "1", "10"), line("", "ECG", "", "10"), line("EX3", "EEG", "1", "10")},
         "Line 2 has no item code. Please enter its code or delete the line."},
        {"a blank row between lines", {line("EX1", "ECHO", "1", "10"), line("", "", "", ""), line("EX3", "EEG", "1", "10")},
         "Line 2 has no item code. Please enter its code or delete the line."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChargeRequest r;
        r.lines = c.lines;
        const auto refusal = checkChargeLines(r);
        if (!c.refusal) {
            EXPECT_FALSE(refusal.has_value());
            continue;
        }
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->text, QString::fromLatin1(c.refusal));
        EXPECT_EQ(refusal->caption, refusal->text == empty ? QString() : QStringLiteral("Message"));
    }
}

} // namespace
