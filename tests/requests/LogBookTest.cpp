/*
 * Loads requests and saved results into the single clsLogBook instance and compares its fields
 * with the seeded rows. SearchHeartLogBook reads a saved result and SearchHeartMaster a request,
 * and both fill the same object, so most checks load a full record first and then a sparser one to
 * show that nothing is carried over. The last test covers exam packages, the warning about an item
 * already charged, and the trail of user actions.
 */
#include "platform/suite/clscodesearch.h"
#include "records/clsLogBook.h"
#include "shared/LoggedInTest.h"

using namespace cardio;

namespace {

class LogBookTest : public test::LoggedInTest {
protected:
    void SetUp() override
    {
        LoggedInTest::SetUp();
        loadDemoData();
        // The code search is a global with a connection of its own to set. It is built after the
        // log-in, which provides connection(), and TearDown drops it before the base fixture is
        // taken down.
        gblCodeSearch = std::make_shared<clscodesearch>();
        gblCodeSearch->setConnection(connection());
        // The blanks around the names are deliberate: the technician must come out as "VILLA,
        // CARMEN SY", with each part trimmed.
        addEncipheredUser(QStringLiteral("TECH1"), QStringLiteral("pw"), QStringLiteral(" VILLA "), QStringLiteral("CARMEN "),
                          QStringLiteral("SY"));
        // R1: a saved echo result with reader, fellow and technologist; R2: a new request
        // paid in cash; R3: a new request without a doctor.
        run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, ItemID, Refnum, TransDate, DoctorID, FormType, "
                           "PatientType, NurseRequestNum, RevenueID) VALUES "
                           "('R1', 'H0000001', '1000001', 'HS002', 'CS1', ?, 'D003', 'F', 'I', 'N77', 'HS'), "
                           "('R2', 'W0000001', 'CASH', 'HS001', 'OR100001', ?, 'D004', 'A', 'O', NULL, 'HS'), "
                           "('R3', 'H0000002', '500001B', 'HS001', 'CS3', ?, '', 'A', 'O', NULL, 'HS')"),
            {QDateTime(QDate(2026, 12, 11), QTime(9, 0)), QDateTime(QDate(2026, 12, 17), QTime(10, 0)),
             QDateTime(QDate(2026, 12, 18), QTime(11, 0))});
        run(QStringLiteral("INSERT INTO Cardio..tbHrtLogBook (RequestNum, ItemID, TransDate, ResultDate, PatientType, UserID, DoctorID, "
                           "FormType, CardioId, CardioFellowID, DoctorTitle, Technologist) VALUES "
                           "('R1', 'HS002', ?, ?, 'I', 'TECH1', 'D003', 'F', 'D001', 'D002', 'M.D., FPCC', 'T002')"),
            {QDateTime(QDate(2026, 12, 11), QTime(9, 0)), QDateTime(QDate(2026, 12, 12), QTime(16, 45))});
    }
    void TearDown() override
    {
        gblCodeSearch.reset();
        LoggedInTest::TearDown();
    }
    // Lists 18 fields in a fixed order, which the expected lists below follow by position. A field
    // added here must be added to each of them and to the count of 18 used for an empty record.
    static QStringList record()
    {
        const clsLogBook& b = clsLogBook::instance();
        return {b.RequestNum(), b.TransDate(), b.ResultDate(), b.ExamCode(), b.ExamName(), b.DoctorID(), b.Doctor(),
                b.ReaderID(), b.Reader(), b.CardioFellowID(), b.CardioFellow(), b.Technician(), b.FormType(), b.UserID(),
                b.PatientType(), b.NurseRequestNum(), b.DoctorTitle(), b.Technologist()};
    }
};

TEST_F(LogBookTest, AResultLogRowAndARequestRowRoundTrip)
{
    clsLogBook& book = clsLogBook::instance();
    ASSERT_TRUE(book.SearchHeartLogBook(QStringLiteral("  R1 ")));
    // The search trims the number it looks for, but the record keeps it as it was passed in.
    // TransDate comes with its time and ResultDate without. NurseRequestNum is empty although the
    // request R1 has N77, since only the request search fills it.
    EXPECT_EQ(record(), (QStringList{"  R1 ", "12/11/2026 09:00:00 AM", "12/12/2026", "HS002", "2D ECHO WITH DOPPLER", "D003",
                                     "ANA GARCIA", "D001", "MARIA R. SANTOS", "D002", "DR. JOSE L. CRUZ", "VILLA, CARMEN SY", "F",
                                     "TECH1", "I", "", "M.D., FPCC", "T002"}));

    // A new result for another request: nothing of the saved result above remains.
    ASSERT_TRUE(book.SearchHeartMaster(QStringLiteral("R3")));
    // A request has no result date yet, so the record shows today. The expected value is taken
    // from the database server's clock, which may differ from this machine's.
    const QString today = conn().serverNow().toString(QStringLiteral("MM/dd/yyyy"));
    EXPECT_EQ(record(), (QStringList{"R3", "12/18/2026", today, "HS001", "12-LEAD ECG", "", "", "", "", "", "", "", "A", "", "O",
                                     "", "", ""}));

    // A saved result without reader, fellow or technician after one with them.
    run(QStringLiteral("INSERT INTO Cardio..tbHrtLogBook (RequestNum, ItemID, TransDate, ResultDate, PatientType, FormType) "
                       "VALUES ('R3', 'HS001', ?, ?, 'O', 'A')"),
        {QDateTime(QDate(2026, 12, 18), QTime(11, 0)), QDateTime(QDate(2026, 12, 19), QTime(8, 0))});
    // R1 is loaded again only to fill the fields that R3's result leaves null.
    ASSERT_TRUE(book.SearchHeartLogBook(QStringLiteral("R1")));
    ASSERT_TRUE(book.SearchHeartLogBook(QStringLiteral("R3")));
    for (const QString& carried : {book.ReaderID(), book.Reader(), book.CardioFellowID(), book.CardioFellow(), book.Technician(),
                                   book.Technologist(), book.DoctorTitle(), book.Doctor(), book.UserID()})
        EXPECT_TRUE(carried.isEmpty()) << carried.toStdString();

    ASSERT_TRUE(book.SearchHeartMaster(QStringLiteral("R1")));
    EXPECT_EQ(book.NurseRequestNum(), QStringLiteral("N77"));
    EXPECT_EQ(book.Doctor(), QStringLiteral("ANA GARCIA"));
    // R1 has a saved result with a reader and a technologist, yet loading its request leaves both
    // empty: the request search does not look into the result log.
    EXPECT_TRUE(book.Reader().isEmpty());
    EXPECT_TRUE(book.Technologist().isEmpty());
}

TEST_F(LogBookTest, ACashRequestTakesItsReceiptDateAndMissesCarryNothing)
{
    clsLogBook& book = clsLogBook::instance();
    run(QStringLiteral("INSERT INTO Billing..tbBillOpDailyOut (RefNum, TransDate, RevenueID, Amount) VALUES ('OR100001', ?, 'HS', 1)"),
        {QDateTime(QDate(2026, 12, 16), QTime(13, 20))});
    ASSERT_TRUE(book.SearchHeartMaster(QStringLiteral("R2")));
    // The receipt of the 16th wins over the request's own date, the 17th.
    EXPECT_EQ(book.TransDate(), QStringLiteral("12/16/2026"));
    run(QStringLiteral("DELETE FROM Billing..tbBillOpDailyOut"));
    ASSERT_TRUE(book.SearchHeartMaster(QStringLiteral("R2")));
    EXPECT_TRUE(book.TransDate().isEmpty());   // the receipt is gone
    // In lower case the reference no longer counts as a receipt, so the request's own date is
    // used. The receipt table is empty by now, and a lookup there would have left the date blank
    // as it did above.
    run(QStringLiteral("UPDATE Cardio..tbHrtMaster SET Refnum = 'or100001' WHERE RequestNum = 'R2'"));
    ASSERT_TRUE(book.SearchHeartMaster(QStringLiteral("R2")));
    EXPECT_EQ(book.TransDate(), QStringLiteral("12/17/2026"));

    ASSERT_TRUE(book.SearchHeartLogBook(QStringLiteral("R1")));
    EXPECT_FALSE(book.SearchHeartMaster(QStringLiteral(" R1")));   // the request search does not trim
    EXPECT_FALSE(book.SearchHeartLogBook(QStringLiteral("R2")));
    // A search that finds nothing blanks all 18 fields, the request number included, so R1's
    // result does not linger after the misses.
    EXPECT_EQ(record(), QStringList(18, QString()));
}

TEST_F(LogBookTest, PackagesChargesAndTheLogInTrail)
{
    clsLogBook& book = clsLogBook::instance();
    run(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, isPackage) VALUES ('PK1', 'CARDIAC PACKAGE', 'P', 1)"));
    run(QStringLiteral("INSERT INTO Cardio..tbHrtPackageExams (PackageID, HsExamID) VALUES ('PK1', 'HS001'), ('PK1', 'HS002')"));
    run(QStringLiteral("UPDATE Cardio..tbHrtMaster SET ItemID = 'PK1' WHERE RequestNum = 'R3'"));
    // The flag chooses where the item is looked up: true reads the request, false the saved
    // result. R3 has been changed to the package in its request and has no saved result, so only
    // the first call finds it.
    EXPECT_TRUE(book.isExamPackage(QStringLiteral("R3"), true));
    EXPECT_FALSE(book.isExamPackage(QStringLiteral("R1"), true));    // a null isPackage
    EXPECT_FALSE(book.isExamPackage(QStringLiteral("R3"), false));   // no result log
    EXPECT_FALSE(book.isExamPackage(QStringLiteral("NONE"), true));
    const auto exams = book.ShowExamPackage(QStringLiteral(" PK1 "));
    ASSERT_TRUE(exams.has_value());
    EXPECT_EQ(exams->rowCount(), 2);
    EXPECT_EQ(exams->text(QStringLiteral("Exam")), QStringLiteral("12-LEAD ECG"));
    EXPECT_FALSE(book.ShowExamPackage(QStringLiteral("HS001")).has_value());

    book.WarningAlreadyCharge(QStringLiteral("1000001"), QStringLiteral("HS"), QStringLiteral("HS001"), QStringLiteral("12-LEAD ECG"));
    EXPECT_TRUE(prompts.texts().isEmpty());
    run(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IdNum, RevenueID, ItemID, TransDate, Amount) VALUES "
                       "('1000001', 'HS', 'HS001', ?, 400)"),
        {QDateTime(QDate(2026, 12, 10), QTime(14, 5))});
    book.WarningAlreadyCharge(QStringLiteral("1000001"), QStringLiteral("HS"), QStringLiteral("HS001"), QStringLiteral("12-LEAD ECG"));
    // The prompt gives the time of the charge on a 12-hour clock: 14:05 becomes 02:05 PM.
    EXPECT_EQ(prompts.texts(), QStringList{"Patient was already charged with (HS001) 12-LEAD ECG at 12/10/2026 02:05 PM"});
    EXPECT_EQ(prompts.asked().last().caption, QStringLiteral("WARNING!"));
    // A charge reversed in full warns no more.
    run(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IdNum, RevenueID, ItemID, TransDate, Amount) VALUES "
                       "('1000001', 'HS', 'HS001', ?, -400)"),
        {QDateTime(QDate(2026, 12, 11), QTime(8, 0))});
    // The first warning has to be cleared, or it would still be in the list. The two rows now add
    // up to 400 - 400 = 0, which counts as not charged.
    prompts.clear();
    book.WarningAlreadyCharge(QStringLiteral("1000001"), QStringLiteral("HS"), QStringLiteral("HS001"), QStringLiteral("12-LEAD ECG"));
    EXPECT_TRUE(prompts.texts().isEmpty());

    run(QStringLiteral("INSERT INTO Cardio..tbHrt_UserLogin (logsequence, EmployeeID, Remarks) VALUES (5, 'CLERK', 'Login; ')"));
    book.Update_LogFile(QStringLiteral("CLERK"), QStringLiteral("Click Save; "));
    // A user without a log-in row is passed over without an error, and the text is not added to
    // another user's row: CLERK's remark below holds it once.
    book.Update_LogFile(QStringLiteral("NOBODY"), QStringLiteral("Click Save; "));
    EXPECT_EQ(value(QStringLiteral("SELECT Remarks FROM Cardio..tbHrt_UserLogin WHERE logsequence = 5")).toString(),
              QStringLiteral("Login; Click Save; "));
}

} // namespace
