/*
 * Runs the free-standing checks, lookups and command builders of modFunctions against a test
 * database. Much of their input and some of their output passes through globals such as
 * gblPHLocationID and gblStockOnHand, so tests set these before a call and TearDown clears them.
 * Functions that question the clerk are answered in advance through the base fixture's prompts,
 * whose record then shows what was asked. The last test needs no database and uses a real window
 * instead.
 */
#include "platform/suite/clsDrug.h"
#include "shared/LoggedInTest.h"
#include "shared/modFunctions.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace cardio;
using cardio::ui::Answer;
using cardio::ui::Buttons;
using cardio::ui::Icon;

namespace {

class ModFunctionsTest : public test::LoggedInTest {
protected:
    // These globals outlive a test, so a location or a setting left here would steer the next one.
    // The drug component goes before the base releases the user whose connection it was given.
    void TearDown() override
    {
        gblIsAllowUnrestricted.clear();
        gblPHLocationID.clear();
        gblCSLocationID.clear();
        gblStockOnHand.clear();
        gblDrug.reset();
        LoggedInTest::TearDown();
    }
    // The quantity is a QVariant so that a test can store NULL, which the stock checks treat
    // differently from 0.
    void addStock(const QString& location, const QString& item, const QVariant& onHand)
    {
        run(QStringLiteral("INSERT INTO Inventory..tbInvent (LocationId, ItemId, OnHand) VALUES (?, ?, ?)"), {location, item, onHand});
    }
    // Status and amount are QVariants because NULL, an empty text and a letter in the status are
    // separate cases for the functions that read this table.
    void addNurseRequest(const QString& number, const QString& idnum, const QString& item, const QString& revenue,
                         const QVariant& status, const QVariant& amount, const QDateTime& at)
    {
        run(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, ItemID, RevenueID, RecordStatus, Amount, RequestDate) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {number, idnum, item, revenue, status, amount, at});
    }
    // The request number is fixed at N1, as the tests tell these rows apart by admission, item,
    // revenue and time.
    void addProcessed(const QString& idnum, const QString& item, const QString& revenue, const QDateTime& at)
    {
        run(QStringLiteral("INSERT INTO Station..tbNurseLogBook (RequestNum, IdNum, ItemID, RevenueID, ProcessDate) VALUES ('N1', ?, ?, ?, ?)"),
            {idnum, item, revenue, at});
    }
};

// A charge passes when the setting is not "0", the item has a row in the file for its revenue, and
// either the patient's flag is not "False" or the item carries the marker "1". With ADM-F, HSX1
// passes and HSX0 does not.
TEST_F(ModFunctionsTest, UnrestrictedChargeFollowsTheSettingThePatientsFlagAndTheItemsMarker)
{
    run(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, Unrestricted) VALUES ('HSX1', '1'), ('HSX0', '0')"));
    run(QStringLiteral("INSERT INTO Build_File..tbCoOtherRevenue (OtherRevenueID, OtherSectionID, Unrestricted) VALUES "
                       "('OR1', 'XR', '1'), ('OR0', 'XR', '0')"));
    // The flag is stored as text. ADM-NONE is left out on purpose, to cover an admission without a
    // row.
    run(QStringLiteral("INSERT INTO Patient_Data..tbPatient2 (Idnum, OkeyHS) VALUES ('ADM-T', 'True'), ('ADM-F', 'False'), ('ADM-N', NULL)"));
    const struct {
        const char* setting;
        const char* revenue;
        const char* item;
        const char* admission;
        bool allowed;
        const char* revenueAfter;
    } cases[] = {
        // no patient row: the flag reads "True"
        {.setting = "1", .revenue = "", .item = "HSX0", .admission = "ADM-NONE", .allowed = true, .revenueAfter = "HS"},
        // setting off: refused, revenue still defaulted
        {.setting = "0", .revenue = "", .item = "HSX1", .admission = "ADM-T", .allowed = false, .revenueAfter = "HS"},
        // only "0" switches the test off
        {.setting = "", .revenue = "HS", .item = "HSX0", .admission = "ADM-F", .allowed = false, .revenueAfter = "HS"},
        {.setting = "1", .revenue = "HS", .item = "HSX0", .admission = "ADM-T", .allowed = true, .revenueAfter = "HS"},
        // a null flag is not "False"
        {.setting = "1", .revenue = "HS", .item = "HSX0", .admission = "ADM-N", .allowed = true, .revenueAfter = "HS"},
        {.setting = "1", .revenue = "HS", .item = "HSX0", .admission = "ADM-F", .allowed = false, .revenueAfter = "HS"},
        {.setting = "1", .revenue = "HS", .item = "HSX1", .admission = "ADM-F", .allowed = true, .revenueAfter = "HS"},
        // no item row
        {.setting = "1", .revenue = "HS", .item = "NOPE", .admission = "ADM-T", .allowed = false, .revenueAfter = "HS"},
        {.setting = "1", .revenue = "XR", .item = "OR1", .admission = "ADM-F", .allowed = true, .revenueAfter = "XR"},
        {.setting = "1", .revenue = "XR", .item = "OR0", .admission = "ADM-F", .allowed = false, .revenueAfter = "XR"},
        // other revenues read the other-revenue file
        {.setting = "1", .revenue = "XR", .item = "HSX1", .admission = "ADM-T", .allowed = false, .revenueAfter = "XR"},
        // section must match the revenue code
        {.setting = "1", .revenue = "YY", .item = "OR1", .admission = "ADM-T", .allowed = false, .revenueAfter = "YY"},
    };
    for (const auto& c : cases) {
        gblIsAllowUnrestricted = QString::fromLatin1(c.setting);
        // Passed by reference: an empty revenue is replaced by the department's HS, even when the
        // charge is refused. A fresh variable for each case keeps that default from leaking into
        // the next.
        QString revenue = QString::fromLatin1(c.revenue);
        EXPECT_EQ(modFunctions::IsUnrestrictedCharge(revenue, QString::fromLatin1(c.item), QString::fromLatin1(c.admission)), c.allowed)
            << c.setting << "/" << c.revenue << "/" << c.item << "/" << c.admission;
        // Converted so that the texts are compared by content and a mismatch prints readably.
        EXPECT_EQ(revenue.toStdString(), c.revenueAfter);
    }
}

// HasStock asks whether something is on hand, HasEnoughStock whether it covers a quantity. The
// pharmacy and central-supply variants differ in the location global they read, so an item stocked
// at 196 is unknown at 197.
TEST_F(ModFunctionsTest, StockChecksReadTheirOwnLocation)
{
    gblPHLocationID = QStringLiteral("196");
    gblCSLocationID = QStringLiteral("197");
    addStock(QStringLiteral("196"), QStringLiteral("P5"), 5);
    addStock(QStringLiteral("196"), QStringLiteral("P4"), 4);
    addStock(QStringLiteral("196"), QStringLiteral("P0"), 0);
    // A null on-hand stands apart from the 0 of P0: PN has no stock and yet passes the quantity
    // check, while P0 fails both.
    addStock(QStringLiteral("196"), QStringLiteral("PN"), QVariant());
    addStock(QStringLiteral("197"), QStringLiteral("C2"), 2.5);

    // The two answers are independent: NONE has no stock but counts as enough, and P4 has stock
    // but not enough for 5. A quantity of 4.4 becomes 4, which the 4 on hand covers. When the
    // quantity check fails, the on-hand figure is left as text in gblStockOnHand.
    const struct {
        bool pharmacy;
        const char* item;
        const char* quantity;
        bool has;
        bool enough;
        const char* onHandLeft;
    } cases[] = {
        {.pharmacy = true, .item = "P5", .quantity = "5", .has = true, .enough = true, .onHandLeft = ""},
        {.pharmacy = true, .item = "P4", .quantity = "5", .has = true, .enough = false, .onHandLeft = "4"},
        // the quantity is rounded to a whole number
        {.pharmacy = true, .item = "P4", .quantity = "4.4", .has = true, .enough = true, .onHandLeft = ""},
        {.pharmacy = true, .item = "P0", .quantity = "1", .has = false, .enough = false, .onHandLeft = "0"},
        // a null on-hand is no match either way
        {.pharmacy = true, .item = "PN", .quantity = "1", .has = false, .enough = true, .onHandLeft = ""},
        // an item without a stock row passes
        {.pharmacy = true, .item = "NONE", .quantity = "99", .has = false, .enough = true, .onHandLeft = ""},
        // central-supply stock is not the pharmacy's
        {.pharmacy = true, .item = "C2", .quantity = "1", .has = false, .enough = true, .onHandLeft = ""},
        {.pharmacy = false, .item = "C2", .quantity = "3", .has = true, .enough = false, .onHandLeft = "2.5"},
        {.pharmacy = false, .item = "P5", .quantity = "1", .has = false, .enough = true, .onHandLeft = ""},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so a figure found afterwards comes from this one. Otherwise the
        // "4" left by P4 could still be there when the next case expects nothing.
        gblStockOnHand.clear();
        const QString item = QString::fromLatin1(c.item), quantity = QString::fromLatin1(c.quantity);
        EXPECT_EQ(c.pharmacy ? modFunctions::HasStockPH(item) : modFunctions::HasStockCS(item), c.has) << c.item;
        EXPECT_EQ(c.pharmacy ? modFunctions::HasEnoughStockPH(item, quantity) : modFunctions::HasEnoughStockCS(item, quantity), c.enough)
            << c.item << " x " << c.quantity;
        EXPECT_EQ(gblStockOnHand.toStdString(), c.onHandLeft) << c.item;
    }
}

// The quantity arrives as text and a bad one throws instead of returning false, so a caller has to
// check or catch it. Text without a number and empty text are invalid arguments, while 3000000000
// is a number but above 2147483647, the largest 32-bit int.
TEST_F(ModFunctionsTest, AQuantityThatIsNoWholeNumberIsAnError)
{
    gblPHLocationID = QStringLiteral("196");
    // P5 has a stock row, so the exceptions come from the quantity and not from an unknown item.
    addStock(QStringLiteral("196"), QStringLiteral("P5"), 5);
    EXPECT_THROW(modFunctions::HasEnoughStockPH(QStringLiteral("P5"), QStringLiteral("abc")), std::invalid_argument);
    EXPECT_THROW(modFunctions::HasEnoughStockPH(QStringLiteral("P5"), QString()), std::invalid_argument);
    EXPECT_THROW(modFunctions::HasEnoughStockPH(QStringLiteral("P5"), QStringLiteral("3000000000")), std::out_of_range);
}

// The return value means "drop this line": true after Cancel, false after Ok or when there is
// nothing to ask.
TEST_F(ModFunctionsTest, AlreadyRequestedAsksAndCancelDropsTheLine)
{
    addNurseRequest(QStringLiteral("N1"), QStringLiteral("ADM1"), QStringLiteral("PH1"), QStringLiteral("PH"), QVariant(), 10,
                    QDateTime(QDate(2026, 12, 15), QTime(9, 30)));
    // N2 differs from N1 in item and status. Its X takes it out of the open requests, so asking
    // about PH2 raises no question.
    addNurseRequest(QStringLiteral("N2"), QStringLiteral("ADM1"), QStringLiteral("PH2"), QStringLiteral("PH"), QStringLiteral("X"), 10,
                    QDateTime(QDate(2026, 12, 15), QTime(9, 30)));
    // The time comes from the RequestDate of N1, month first and without seconds. The spaces at
    // both ends belong to the expected text.
    const QString question = QStringLiteral(" The Item is already requested at 12/15/2026 09:30. Do you want to proceed? ");

    // The answer is queued before the call, since the question is asked and answered inside it.
    prompts.answer(Answer::Ok);
    // The stray spaces must be trimmed from all three keys, otherwise N1 would not be found and no
    // question asked.
    EXPECT_FALSE(modFunctions::Check_AlreadyRequested(QStringLiteral(" ADM1 "), QStringLiteral("PH1 "), QStringLiteral(" PH")));
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text, question);
    EXPECT_EQ(prompts.asked()[0].caption, QStringLiteral("Message "));
    EXPECT_EQ(prompts.asked()[0].buttons, Buttons::OkCancel);

    prompts.answer(Answer::Cancel);
    EXPECT_TRUE(modFunctions::Check_AlreadyRequested(QStringLiteral("ADM1"), QStringLiteral("PH1"), QStringLiteral("PH")));

    // Emptying the record lets the check below speak for these two calls alone.
    prompts.clear();
    EXPECT_FALSE(modFunctions::Check_AlreadyRequested(QStringLiteral("ADM1"), QStringLiteral("PH2"), QStringLiteral("PH")));
    EXPECT_FALSE(modFunctions::Check_AlreadyRequested(QStringLiteral("ADM9"), QStringLiteral("PH1"), QStringLiteral("PH")));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(ModFunctionsTest, ProcessedTodayAsksAndNoDropsTheLine)
{
    // The rows are dated from the server's clock, so a test machine with another date does not
    // move them out of today.
    const QDateTime now = conn().serverNow();
    const QDateTime earlier(now.date(), QTime(0, 5));
    addProcessed(QStringLiteral("ADM1"), QStringLiteral("CS1"), QStringLiteral("CS"), earlier);
    // The same time one day earlier: the row matches admission, item and revenue, and only its
    // date keeps it from raising the question.
    addProcessed(QStringLiteral("ADM1"), QStringLiteral("CS2"), QStringLiteral("CS"), earlier.addDays(-1));

    prompts.answer(Answer::Yes);
    EXPECT_FALSE(modFunctions::Check_ProcessedToday(QStringLiteral("ADM1 "), QStringLiteral(" CS1"), QStringLiteral("CS")));
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("This Request has been PROCCESSED TODAY AT ")
                                           + earlier.toString(QStringLiteral("MM/dd/yyyy hh:mm"))
                                           + QStringLiteral("! Do you wish to REPEAT it ?"));
    EXPECT_EQ(prompts.asked()[0].caption, QStringLiteral("Message "));
    EXPECT_EQ(prompts.asked()[0].icon, Icon::Critical);
    EXPECT_EQ(prompts.asked()[0].buttons, Buttons::YesNo);

    // No gives true, which drops the line, just as Cancel does for a request already made.
    prompts.answer(Answer::No);
    EXPECT_TRUE(modFunctions::Check_ProcessedToday(QStringLiteral("ADM1"), QStringLiteral("CS1"), QStringLiteral("CS")));

    prompts.clear();
    EXPECT_FALSE(modFunctions::Check_ProcessedToday(QStringLiteral("ADM1"), QStringLiteral("CS2"), QStringLiteral("CS")));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

// The builders return a command and do not run it, so the caller picks the connection and sees the
// number of rows changed.
TEST_F(ModFunctionsTest, NumberedResultCommandsSetTheirOwnColumnWithTrimmedValues)
{
    using Builder = SqlCommand (*)(const QString&, const QString&);
    // Each builder is paired with the column number it must write, so one loop can check five
    // functions with the same signature.
    const std::pair<Builder, int> builders[] = {{modFunctions::SqlSetResult200, 200}, {modFunctions::SqlSetResult199, 199},
                                                {modFunctions::SqlSetResult198, 198}, {modFunctions::SqlSetResult197, 197},
                                                {modFunctions::SqlSetResult196, 196}};
    const QString columns = QStringLiteral("Result196, Result197, Result198, Result199, Result200");
    for (const auto& [build, column] : builders) {
        // The rows are made anew for each builder. A value left by the one before would look like
        // a write to a foreign column.
        run(QStringLiteral("DELETE FROM Cardio..tbHrtResults"));
        run(QStringLiteral("INSERT INTO Cardio..tbHrtResults (Requestnum) VALUES ('R1'), ('R2')"));
        // The outer spaces must go, while the quote and the semicolon inside the value have to
        // arrive unchanged. The padded request number must still match R1.
        const SqlCommand command = build(QStringLiteral("  it's; ok  "), QStringLiteral("  R1 "));
        EXPECT_EQ(command.executeOn(*gblCurrentUser->SQLConnection()), 1) << column;
        db::RecordSet rows = conn().openRecordset(QStringLiteral("SELECT Requestnum, %1 FROM Cardio..tbHrtResults ORDER BY Requestnum").arg(columns));
        // Looks at the five columns after each command: for builder 198, Result198 holds the text
        // and the other four stay null.
        for (int other = 196; other <= 200; ++other) {
            const QVariant r1 = rows.valueAt(0, QStringLiteral("Result%1").arg(other));
            if (other == column)
                EXPECT_EQ(r1.toString(), QStringLiteral("it's; ok")) << column;
            else
                EXPECT_TRUE(r1.isNull()) << column << " wrote Result" << other;
            // R2 stays null throughout, which shows that the update is limited to the request
            // given.
            EXPECT_TRUE(rows.valueAt(1, QStringLiteral("Result%1").arg(other)).isNull()) << column;
        }
    }
    // An unknown request changes 0 rows and raises no error, so a caller has to look at the count
    // to notice it.
    EXPECT_EQ(modFunctions::SqlSetResult198(QStringLiteral("x"), QStringLiteral("NONE")).executeOn(conn()), 0);
}

TEST_F(ModFunctionsTest, NurseRequestAmountIgnoresRowsWithAStatus)
{
    const QDateTime at(QDate(2026, 12, 1), QTime(8, 0));
    // N1 and N2 have the same admission, item and revenue. The result 350.25 shows that the row
    // with status X is skipped, as adding it would give 1349.25.
    addNurseRequest(QStringLiteral("N1"), QStringLiteral("ADM1"), QStringLiteral("HS001"), QStringLiteral("HS"), QStringLiteral("X"), 999, at);
    addNurseRequest(QStringLiteral("N2"), QStringLiteral("ADM1"), QStringLiteral("HS001"), QStringLiteral("HS"), QStringLiteral(""), 350.25, at);
    // A null status counts as no status, so this row is read, and its null amount becomes 0.
    addNurseRequest(QStringLiteral("N3"), QStringLiteral("ADM1"), QStringLiteral("HS002"), QStringLiteral("HS"), QVariant(), QVariant(), at);
    addNurseRequest(QStringLiteral("N4"), QStringLiteral("ADM1"), QStringLiteral("HS003"), QStringLiteral("HS"), QStringLiteral("P"), 50, at);
    EXPECT_DOUBLE_EQ(modFunctions::GetNurseRequestAmount(QStringLiteral(" ADM1 "), QStringLiteral("HS001 "), QStringLiteral(" HS")), 350.25);
    EXPECT_DOUBLE_EQ(modFunctions::GetNurseRequestAmount(QStringLiteral("ADM1"), QStringLiteral("HS002"), QStringLiteral("HS")), 0);
    // N4 exists with amount 50, but its status P rules it out, so the result is the same 0 as for
    // no request at all.
    EXPECT_DOUBLE_EQ(modFunctions::GetNurseRequestAmount(QStringLiteral("ADM1"), QStringLiteral("HS003"), QStringLiteral("HS")), 0);
    EXPECT_DOUBLE_EQ(modFunctions::GetNurseRequestAmount(QStringLiteral("ADM1"), QStringLiteral("HS001"), QStringLiteral("PH")), 0);
}

// An unknown request, a null number and a failed read give the same empty text. A caller cannot
// tell them apart, and no message is shown for the failure.
TEST_F(ModFunctionsTest, RequestIdNumIsEmptyWhenMissingOrUnreadable)
{
    run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, Idnum) VALUES ('R1', '1000001'), ('R2', NULL)"));
    EXPECT_EQ(modFunctions::GetRequestIdNum(QStringLiteral("R1")), QStringLiteral("1000001"));
    EXPECT_EQ(modFunctions::GetRequestIdNum(QStringLiteral("R2")), QString());
    EXPECT_EQ(modFunctions::GetRequestIdNum(QStringLiteral("NONE")), QString());
    logOut();
    EXPECT_EQ(modFunctions::GetRequestIdNum(QStringLiteral("R1")), QString());
    EXPECT_TRUE(prompts.asked().isEmpty());
}

// A null flag and an unknown hospital number both count as not senior, so the function answers
// false unless a row says otherwise.
TEST_F(ModFunctionsTest, SeniorCitizenOnlyWhenTheFlagIsSet)
{
    run(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, SeniorCitizen) VALUES ('H1', 1), ('H0', 0), ('HN', NULL)"));
    const std::pair<const char*, bool> cases[] = {{"H1", true}, {"H0", false}, {"HN", false}, {"NONE", false}};
    for (const auto& [hospNum, senior] : cases)
        EXPECT_EQ(modFunctions::IsSeniorCitizen(QString::fromLatin1(hospNum)), senior) << hospNum;
}

// In-patient and out-patient accounts are kept in separate tables and both must be consulted: A1
// is found in the first, 1B in the second. A billing date means cleared; a null one or an unknown
// number means not cleared.
TEST_F(ModFunctionsTest, LabClearedWhenTheAccountIsBilled)
{
    const QDateTime billed(QDate(2026, 12, 20), QTime(10, 0));
    run(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, BillingDate) VALUES ('A1', 'H1', ?), ('A2', 'H1', NULL)"), {billed});
    run(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, BillingDate) VALUES ('1B', 'H1', ?), ('2B', 'H1', NULL)"), {billed});
    const std::pair<const char*, bool> cases[] = {{"A1", true}, {"A2", false}, {"1B", true}, {"2B", false}, {"NONE", false}};
    for (const auto& [number, cleared] : cases)
        EXPECT_EQ(modFunctions::IsLabCleared(QString::fromLatin1(number)), cleared) << number;
}

TEST_F(ModFunctionsTest, OldAccountsWarnAboutTheOtherAccountsBalance)
{
    run(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum) VALUES ('5B', 'H1'), ('6B', 'H2')"));
    // For account 5B of patient H1 the other accounts add up to 1000.50 + 500 = 1500.5, and its
    // own 700 is left out. Patient H2 owes 0, which gives no warning.
    run(QStringLiteral("INSERT INTO Billing..tbBillBalance (IdNum, HospNum, Balance) VALUES "
                       "('A1', 'H1', 1000.50), ('A2', 'H1', 500), ('5B', 'H1', 700), ('A3', 'H2', 0)"));
    modFunctions::WarnOldAccounts(QStringLiteral("5B"));
    ASSERT_EQ(prompts.asked().size(), 1);
    // The sum is written without trailing zeros, hence 1500.5 and not 1500.50.
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("The patient has unpaid bill of 1500.5"));
    EXPECT_EQ(prompts.asked()[0].caption, QStringLiteral("Message"));
    EXPECT_EQ(prompts.asked()[0].icon, Icon::Information);

    prompts.clear();
    modFunctions::WarnOldAccounts(QStringLiteral("6B"));
    modFunctions::WarnOldAccounts(QStringLiteral("NONE"));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(ModFunctionsTest, AppendStockCardPostsTheEighteenValuesInOrder)
{
    // The starting stock makes the reversal visible: taking -2 from 10 gives the 12 checked at the
    // end.
    addStock(QStringLiteral("196"), QStringLiteral("PH1"), 10);
    gblDrug = std::make_shared<clsDrug>();
    ASSERT_TRUE(gblDrug->InitConnect(gblCurrentUser->SQLConnection()));
    // The posting time is not an argument, so it can only be held between two limits. A minute on
    // either side allows for rounding and small clock differences.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-60);

    // A cancelled line is reversed: negated quantity and amount, no requester.
    modFunctions::AppendStockCard(QStringLiteral("H1"), QStringLiteral("A1"), QStringLiteral("PH1"), QStringLiteral("CS-9"), -2, -50.5,
                                  QString(), QStringLiteral("196"), QStringLiteral("201"), QStringLiteral("PH"), QStringLiteral("PX"));
    db::RecordSet card = conn().openRecordset(QStringLiteral("SELECT * FROM Inventory..tbInvStockCard"));
    ASSERT_EQ(card.rowCount(), 1);
    EXPECT_EQ(card.text(QStringLiteral("HospNum")), QStringLiteral("H1"));
    EXPECT_EQ(card.text(QStringLiteral("IdNum")), QStringLiteral("A1"));
    EXPECT_EQ(card.text(QStringLiteral("ItemId")), QStringLiteral("PH1"));
    EXPECT_EQ(card.text(QStringLiteral("RefNum")), QStringLiteral("CS-9"));
    EXPECT_DOUBLE_EQ(card.value(QStringLiteral("Quantity")).toDouble(), -2);
    EXPECT_DOUBLE_EQ(card.value(QStringLiteral("Amount")).toDouble(), -50.5);
    EXPECT_EQ(card.text(QStringLiteral("UserID")), QStringLiteral("CLERK"));
    EXPECT_EQ(card.text(QStringLiteral("Remarks")), QStringLiteral("PRN"));
    EXPECT_EQ(card.text(QStringLiteral("RequestedBy")), QString());
    EXPECT_EQ(card.text(QStringLiteral("LocationId")), QStringLiteral("196"));
    EXPECT_EQ(card.text(QStringLiteral("RoomID")), QStringLiteral("201"));
    // The last two arguments are easily swapped, so they get different values here: PX, passed
    // last, is the revenue and PH before it the charge revenue.
    EXPECT_EQ(card.text(QStringLiteral("RevenueID")), QStringLiteral("PX"));          // the eleventh argument
    EXPECT_EQ(card.text(QStringLiteral("ChargeRevenueID")), QStringLiteral("PH"));    // the tenth
    EXPECT_EQ(card.text(QStringLiteral("DepartmentRevenueID")), QStringLiteral("HS"));
    // This call has no request number to pass, and the column stays null instead of receiving an
    // empty text.
    EXPECT_TRUE(card.value(QStringLiteral("RequestNum")).isNull());
    const QDateTime posted = card.dateTime(QStringLiteral("TransDate"));
    EXPECT_GE(posted, before);
    EXPECT_LE(posted, QDateTime::currentDateTime().addSecs(60));
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT OnHand FROM Inventory..tbInvent WHERE ItemId = 'PH1'")).toDouble(), 12);
}

TEST_F(ModFunctionsTest, ServerDateIsReadIntoTheGlobal)
{
    gblServerDate = QDateTime();
    modFunctions::GetServerDate();
    EXPECT_LE(std::abs(gblServerDate.secsTo(QDateTime::currentDateTime())), 60);
}

// A plain TEST, as no database or user is involved. The function takes no argument and has to find
// the text box through the application's focus, so the window must be active first.
TEST(SelectAllText, SelectsTheFocusedTextBoxOnly)
{
    QDialog window;
    // Both boxes are children of the window, which deletes them when it goes out of scope.
    auto* box = new QLineEdit(QStringLiteral("HELLO WORLD"), &window);
    auto* other = new QLineEdit(QStringLiteral("OTHER"), &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    layout->addWidget(other);
    window.show();
    QApplication::setActiveWindow(&window);
    box->setFocus();
    // Gaining focus may itself select the text, so the selection is removed to make sure that the
    // one found below comes from the call.
    box->deselect();
    // Without an active window the checks below would fail for a reason unrelated to the function,
    // so the test stops here.
    ASSERT_EQ(QApplication::activeWindow(), &window);
    modFunctions::SelectAllText();
    EXPECT_EQ(box->selectedText(), QStringLiteral("HELLO WORLD"));
    EXPECT_FALSE(other->hasSelectedText());
}

} // namespace
