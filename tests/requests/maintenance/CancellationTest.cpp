/*
 * Tests the cancelling of charge slip lines, mostly through the shared frmCancellation window and
 * in a few cases by calling requests::cancelLines directly. The fixture fills the database with
 * slip C100 and loads it; a test then tags lines, types a reason, queues the answers to the coming
 * questions and presses Cancel. The outcome is read from two sides: the prompts that were shown,
 * and the rows in the request, bill, stock and nurse tables. Answers have to be queued before the
 * press, because the questions are asked while cmdCancel_Click is still running. Window and
 * globals outlive a single test, so SetUp and TearDown put them in a known state.
 */
#include "support/WalkinAges.h"
#include "support/ColumnsFit.h"
#include "support/FailingProcedure.h"
#include "support/LostCommit.h"
#include "support/ShownPrompts.h"
#include "support/SaveUnderWay.h"
#include "platform/database/Procedure.h"
#include "platform/database/SaveOnce.h"
#include "platform/reportengine/Report.h"
#include "reports/ReportRoutines.h"
#include "platform/suite/clsDrug.h"
#include "requests/maintenance/SlipCancellation.h"
#include "requests/maintenance/frmCancellation.h"
#include "results/framework/ResultSave.h"
#include "results/framework/frmDefaultEntry.h"
#include "shared/LoggedInTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QLabel>

#include <array>
#include <iostream>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace cardio;
using ui::Answer;

namespace {

using test::FailingProcedure;
using test::ProcedureSpy;

// The last two cases mark the edges. An empty code reads "Unpaid" and may be cancelled, while a
// code the program does not know, here Z, is shown as it stands and may not be cancelled.
TEST(CancelStatusTest, StatusTextsAndWhichLinesMayBeCancelled)
{
    struct Case {
        const char* code;
        const char* text;
        bool cancellable;
    } cases[] = {
        {.code = "W", .text = "With Result", .cancellable = false},
        {.code = "R", .text = "Cancelled", .cancellable = false},
        {.code = "1", .text = "Paid", .cancellable = false},
        {.code = "X", .text = "Pending", .cancellable = true},
        {.code = "P", .text = "PF", .cancellable = true},
        {.code = "", .text = "Unpaid", .cancellable = true},
        {.code = "Z", .text = "Z", .cancellable = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(requests::requestStatusText(QString::fromLatin1(c.code)), QString::fromLatin1(c.text));
        EXPECT_EQ(requests::isCancellableStatus(QString::fromLatin1(c.code)), c.cancellable);
    }
}

// Digits after the second decimal are dropped: 99.999 gives 99.99 where rounding would give
// 100.00, and 0.005 gives 0.00. Nothing is padded either, so 1500 and 12.5 come back as they went
// in. The amount may arrive as text or as a double.
TEST(CancelStatusTest, AmountsAreCutNotRounded)
{
    const std::pair<QVariant, const char*> cases[] = {{QStringLiteral("123.456"), "123.45"}, {QStringLiteral("1500"), "1500"},
                                                      {99.999, "99.99"},                      {QStringLiteral("12.5"), "12.5"},
                                                      {QStringLiteral("0.005"), "0.00"}};
    for (const auto& [amount, shown] : cases)
        EXPECT_EQ(requests::truncatedAmount(amount), QString::fromLatin1(shown)) << amount.toString().toStdString();
}

// Slip C100 of in-patient 1001 (H1, room R1): an exam the ward asked for (nurse request N1),
// a doctor's fee, three pharmacy units, an exam with a result, a cancelled and a paid line.
class CancellationTest : public test::LoggedInTest {
protected:
    test::SaveUnderWay m_saveUnderWay;   // the data layer's saves called without their windows

protected:
    void SetUp() override
    {
        // The base set-up comes before anything is written to the database, and TearDown mirrors
        // this by calling the base class last.
        LoggedInTest::SetUp();
        gblClientName = QStringLiteral("DEMO");
        gblPHRevenueID = QStringLiteral("PH");
        gblPHLocationID = QStringLiteral("PHL");
        gblCSLocationID = QStringLiteral("CSL");
        gblDrug = std::make_shared<clsDrug>();
        gblDrug->InitConnect(connection());
        run(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) "
                           "VALUES ('H1', 'REYES', 'ANA', 'B', 'F')"));
        run(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, RoomID) VALUES ('1001', 'H1', 'R1')"));
        run(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam) VALUES ('EX1', 'ECHO'), ('EX2', 'ECG')"));
        // Seven units on hand is the starting point for the stock checks: giving back the three
        // units of R3 must leave 10.
        run(QStringLiteral("INSERT INTO Inventory..tbInvent (LocationId, ItemId, OnHand) VALUES ('PHL', 'PH1', 7)"));
        // The one line that carries nurse request N1, which the two nurse rows below share. Their
        // RecordStatus therefore tells whether R1 was revoked: one row marked R in a table if it
        // was, none if it was kept.
        addLine(QStringLiteral("1"), QStringLiteral("EX1"), QStringLiteral("HS"), 3000, 1, QStringLiteral("X"), QStringLiteral("N1"));
        addLine(QStringLiteral("2"), QStringLiteral("D01"), QStringLiteral("MD"), 500, 1, QStringLiteral("P"));
        // 250.50 is the amount of the whole line, not of one unit, so its reversal is expected as
        // quantity -3 with amount -250.5. The empty status is stored as null and shows as
        // "Unpaid".
        addLine(QStringLiteral("3"), QStringLiteral("PH1"), QStringLiteral("PH"), 250.50, 3, QString());
        addLine(QStringLiteral("4"), QStringLiteral("EX2"), QStringLiteral("HS"), 400, 1, QStringLiteral("W"));
        addLine(QStringLiteral("5"), QStringLiteral("EX2"), QStringLiteral("HS"), 400, 1, QStringLiteral("R"));
        addLine(QStringLiteral("6"), QStringLiteral("EX1"), QStringLiteral("HS"), 3000, 1, QStringLiteral("1"));
        for (const char* table : {"Station..tbNurseCommunicationFile", "Station..tbNurseLogBook"})
            run(QStringLiteral("INSERT INTO %1 (RequestNum, IdNum, ItemID, RevenueID) VALUES ('N1', '1001', 'EX1', 'HS')")
                    .arg(QString::fromLatin1(table)));
        // The window is shared by the tests, so a reason typed by an earlier one could still stand
        // here and hide a missing-reason refusal.
        w().txtReason->clear();
        load(QStringLiteral("C100"));
    }
    void TearDown() override
    {
        // Changing the slip number empties the window, so no lines or tags of this test reach the
        // next one.
        w().txtCSNum->clear();
        // SetUp gave this object the test's connection, so it is let go before the base class
        // tears down.
        gblDrug.reset();
        gblPHRevenueID.clear();
        gblPHLocationID.clear();
        gblCSLocationID.clear();
        LoggedInTest::TearDown();
    }

    // Stores one request line under the number "R" plus num, so num "1" becomes R1. The defaults
    // describe in-patient 1001 on slip C100; the cash patient and walk-in tests pass their own
    // slip, patient and type "O". The window does not notice a new line until the slip is loaded
    // again.
    void addLine(const QString& num, const QString& item, const QString& revenue, double amount, double quantity,
                 const QString& status, const QString& nurseNum = {}, const QString& slip = QStringLiteral("C100"),
                 const QString& idNum = QStringLiteral("1001"), const QString& hospNum = QStringLiteral("H1"),
                 const QString& type = QStringLiteral("I"))
    {
        // An empty status goes in as a typed null rather than as empty text, which is how an
        // unpaid line is represented here. The fixed date of 2 March 2026 matters to the billing
        // tests, which place their billing and invoice dates on the day before or the day after
        // it.
        run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, ItemID, Refnum, PatientType, RevenueID, "
                           "Amount, Quantity, requeststatus, NurseRequestNum, TransDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {QStringLiteral("R") + num, hospNum, idNum, item, slip, type, revenue, amount, quantity,
             status.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(status), nurseNum,
             QDateTime(QDate(2026, 3, 2), QTime(9, 30))});
    }
    // Refers to the one shared window, so whatever a test types or tags stays there until
    // something clears it.
    static frmCancellation& w() { return frmCancellation::instance(); }
    static QTableWidget& grid() { return *w().grdRequests; }
    void load(const QString& slip)
    {
        // Setting the number does not fetch anything by itself; the lines come from the explicit
        // load call that follows. Calling load again with the same number is how a test shows rows
        // it has changed in the database.
        w().txtCSNum->setText(slip);
        w().Load_ChargeSlipRequests();
    }
    // Finds a line by its request number, so tests do not depend on row positions. It gives -1
    // when the slip does not show the request. The row should be looked up again after a load,
    // since the grid is then filled anew.
    int rowOf(const QString& requestNum) const
    {
        for (int row = 0; row < grid().rowCount(); ++row)
            if (grid().item(row, frmCancellation::ColRequestNum)->text() == requestNum)
                return row;
        return -1;
    }
    // Joins the cells of one column from top to bottom, with a bar between rows. Empty cells still
    // leave their bars: "Y|Y|Y|||" stands for six rows, the first three tagged.
    QString column(int col) const
    {
        QStringList texts;
        for (int row = 0; row < grid().rowCount(); ++row)
            texts << grid().item(row, col)->text();
        return texts.join(QLatin1Char('|'));
    }
    // Folds null into empty text, so a line that is still unpaid compares equal to an empty
    // string.
    QString status(const QString& requestNum)
    {
        return value(QStringLiteral("SELECT COALESCE(requeststatus, '') FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {requestNum})
            .toString();
    }
    // Table and condition are put into the statement as text, not bound as parameters, so callers
    // pass fixed text. Both are filled in by a single arg call, which keeps a percent sign inside
    // the condition from being taken for a place marker.
    int count(const QString& table, const QString& where = QStringLiteral("1 = 1"))
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
    }
    // Tags the lines, types the reason and presses Cancel, answering Yes to the first question.
    void cancel(const QStringList& requestNums, const QString& reason = QStringLiteral("WRONG PATIENT"))
    {
        // toggleTag flips the tag, so the lines must not be tagged yet when this is called; a line
        // tagged beforehand would lose its tag and be left out of the run.
        for (const QString& num : requestNums)
            w().toggleTag(rowOf(num));
        w().txtReason->setText(reason);
        // Queued before the press because the question comes up inside the click. A test that
        // expects a second question queues one more answer itself before calling cancel, as the
        // late charge test does.
        prompts.answer(Answer::Yes);
        w().cmdCancel_Click();
    }
};

TEST_F(CancellationTest, LoadsTheSlipWithStatusesAndAmountsCut)
{
    EXPECT_EQ(w().txtPatientName->text(), QStringLiteral("REYES, ANA B"));
    EXPECT_EQ(w().txtAdmNum->text(), QStringLiteral("1001"));
    EXPECT_EQ(w().txtRoom->text(), QStringLiteral("R1"));
    EXPECT_EQ(w().lblPatientType->text(), QStringLiteral("In Patient"));
    EXPECT_EQ(column(frmCancellation::ColStatus), QStringLiteral("Pending|PF|Unpaid|With Result|Cancelled|Paid"));
    // Compared as a number, so the check does not depend on whether 250.50 is shown with its
    // trailing zero.
    EXPECT_EQ(grid().item(rowOf(QStringLiteral("R3")), frmCancellation::ColAmount)->text().toDouble(), 250.5);
    EXPECT_EQ(grid().horizontalHeaderItem(frmCancellation::ColQuantity)->text(), QStringLiteral("Qty"));
    EXPECT_EQ(grid().horizontalHeaderItem(frmCancellation::ColCancelQty)->text(), QStringLiteral("Cancel Qty"));
    EXPECT_TRUE(w().chkSelectAll->isEnabled());

    w().txtCSNum->setText(QStringLiteral("C1000"));   // typing clears the window
    EXPECT_EQ(grid().rowCount(), 0);
    EXPECT_TRUE(w().txtPatientName->text().isEmpty());
    EXPECT_FALSE(w().chkSelectAll->isEnabled());
    // No slip C1000 was stored, so this load finds nothing and has to say so instead of leaving an
    // empty window without a word.
    w().Load_ChargeSlipRequests();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Chargeslip Number does not exists!")));
}

// Dates show as the program shows dates, the civil status by its name.
TEST_F(CancellationTest, ShowsDatesAndTheCivilStatusAsAClerkReadsThem)
{
    // SetUp has already shown the slip, so the civil status has to be stored and the slip loaded a
    // second time before its name can appear.
    run(QStringLiteral("INSERT INTO Build_File..tbCoCivilStatus (CivilStatusID, CivilStatus) VALUES ('2', 'MARRIED')"));
    run(QStringLiteral("UPDATE Patient_Data..tbMaster SET CivilStatus = '2' WHERE HospNum = 'H1'"));
    load(QStringLiteral("C100"));
    EXPECT_EQ(w().txtCStatus->text(), QStringLiteral("MARRIED"));
    EXPECT_EQ(column(1), QStringList(6, QStringLiteral("03/02/2026")).join(QLatin1Char('|')));
    test::expectColumnsFit(&grid());
}

TEST_F(CancellationTest, SelectAllTagsOnlyCancellableLinesAndAClickTogglesOneRequest)
{
    // Of the six lines, those with status X, P and null take the tag. The ones with a result,
    // already cancelled or paid stay blank.
    w().chkSelectAll->click();
    EXPECT_EQ(column(frmCancellation::ColTagged), QStringLiteral("Y|Y|Y|||"));
    EXPECT_TRUE(w().cmdCancel->isEnabled());
    w().toggleTag(rowOf(QStringLiteral("R2")));   // unticks select all and untags the line
    EXPECT_FALSE(w().chkSelectAll->isChecked());
    EXPECT_EQ(column(frmCancellation::ColTagged), QStringLiteral("Y||Y|||"));
    w().toggleTag(rowOf(QStringLiteral("R6")));   // a paid line cannot be tagged
    EXPECT_EQ(column(frmCancellation::ColTagged), QStringLiteral("Y||Y|||"));
    // Two clicks are needed: untagging R2 has unticked the box, so the first click ticks it and
    // tags the cancellable lines again, and the second unticks it and clears them.
    w().chkSelectAll->click();
    w().chkSelectAll->click();
    EXPECT_EQ(column(frmCancellation::ColTagged), QStringLiteral("|||||"));
    EXPECT_FALSE(w().cmdCancel->isEnabled());
}

// Runs one Cancel over three kinds of line at once, because each kind leaves its trace elsewhere:
// the exam on the bill and in the nurse tables, the doctor's fee on the bill, the pharmacy item on
// the stock card and in the stock on hand.
TEST_F(CancellationTest, CancelsTaggedLinesWithTheReasonBillReversalsNurseRowsAndStock)
{
    cancel({QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3")});
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Request/s successfully revoked.")));
    for (const QString num : {QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3")}) {
        EXPECT_EQ(status(num), QStringLiteral("R")) << num.toStdString();
        EXPECT_EQ(value(QStringLiteral("SELECT reasoncancellation FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {num}).toString(),
                  QStringLiteral("WRONG PATIENT"));
    }
    // R4 was not tagged, so it shows that the run keeps to the tagged lines of the slip.
    EXPECT_EQ(status(QStringLiteral("R4")), QStringLiteral("W"));
    EXPECT_EQ(count(QStringLiteral("Station..tbNurseCommunicationFile"), QStringLiteral("RecordStatus = 'R'")), 1);
    EXPECT_EQ(count(QStringLiteral("Station..tbNurseLogBook"), QStringLiteral("RecordStatus = 'R'")), 1);
    // The exam and the doctor's fee are reversed on the bill; the pharmacy item on its stock card.
    db::RecordSet bill = conn().openRecordset(
        QStringLiteral("SELECT ItemID, Amount, RevenueID, ChargeType, RefNum FROM Billing..tbBillDailyBill ORDER BY ItemID"));
    // Sorted by item, the fee D01 comes first and the exam EX1 second. A third row would mean that
    // the pharmacy item had been credited on the bill as well as on its stock card. The count is
    // asserted because the reads below rely on both rows.
    ASSERT_EQ(bill.rowCount(), 2);
    EXPECT_EQ(bill.text(QStringLiteral("ItemID")), QStringLiteral("D01"));
    EXPECT_EQ(bill.value(QStringLiteral("Amount")).toDouble(), -500);
    EXPECT_EQ(bill.text(QStringLiteral("ChargeType")), QStringLiteral("P"));
    bill.moveNext();
    EXPECT_EQ(bill.text(QStringLiteral("ItemID")), QStringLiteral("EX1"));
    EXPECT_EQ(bill.value(QStringLiteral("Amount")).toDouble(), -3000);
    EXPECT_EQ(bill.text(QStringLiteral("RefNum")), QStringLiteral("C100"));
    db::RecordSet stock = conn().openRecordset(
        QStringLiteral("SELECT ItemId, Quantity, Amount, LocationId, RevenueID, RoomID FROM Inventory..tbInvStockCard"));
    ASSERT_EQ(stock.rowCount(), 1);
    EXPECT_EQ(stock.value(QStringLiteral("Quantity")).toDouble(), -3);
    EXPECT_EQ(stock.value(QStringLiteral("Amount")).toDouble(), -250.5);
    EXPECT_EQ(stock.text(QStringLiteral("LocationId")), QStringLiteral("PHL"));
    EXPECT_EQ(stock.text(QStringLiteral("RevenueID")), QStringLiteral("PH"));
    EXPECT_EQ(stock.text(QStringLiteral("RoomID")), QStringLiteral("R1"));
    // Seven on hand plus the three units given back.
    EXPECT_EQ(value(QStringLiteral("SELECT OnHand FROM Inventory..tbInvent WHERE ItemId = 'PH1'")).toDouble(), 10);
    // The slip is shown again with its new statuses and nothing tagged.
    EXPECT_EQ(column(frmCancellation::ColStatus), QStringLiteral("Cancelled|Cancelled|Cancelled|With Result|Cancelled|Paid"));
    EXPECT_FALSE(w().HasTaggedRequests());
    EXPECT_FALSE(w().cmdCancel->isEnabled());
}

// A revoke whose commit, or its answer, is lost keeps the tagged lines and is found out at the
// next Cancel: the lines are credited once, and the window says the earlier revoke was stored.
TEST_F(CancellationTest, ARevokeWhoseCommitLostItsAnswerIsFoundOutAtTheNextCancelAndCreditedOnce)
{
    // The body runs once for each way of losing a commit. Since every pass revokes R1 for good, it
    // begins by setting the line back to pending and emptying the bill; otherwise the count of one
    // bill row at the end would include rows of an earlier pass.
    test::LostCommit::forEachWay(scratch().options(), [&](const test::LostCommit::Case& lost, db::ConnectionOptions& options, test::LostCommit& road) {
        run(QStringLiteral("UPDATE Cardio..tbHrtMaster SET requeststatus = 'X' WHERE RequestNum = 'R1'"));
        run(QStringLiteral("DELETE FROM Billing..tbBillDailyBill"));
        // The window works over the global connection, so it is swapped for one opened with the
        // options of this case. The end of the pass puts the fixture's own connection back.
        gblConnection = db::Connection::open(options);
        // A new opening of the window, which forgets what an earlier one left.
        w().show();
        w().hide();
        load(QStringLiteral("C100"));
        w().toggleTag(rowOf(QStringLiteral("R1")));
        w().txtReason->setText(QStringLiteral("WRONG PATIENT"));
        prompts.clear();
        prompts.answer(Answer::Yes);
        // Armed after the slip is loaded and tagged, and lifted right after the press, so the loss
        // falls on the revoke and not on the reads that prepare it. Naming the bill insert ties it
        // to the transaction that writes the credit.
        road.loseNextCommit("INSERT INTO billing.tbBillDailyBill");
        w().cmdCancel_Click();
        road.passAgain();
        EXPECT_TRUE(prompts.wasAsked(db::notConfirmedText())) << prompts.texts().join(QLatin1Char('|')).toStdString();
        // The revoke must be on the list of saves with unknown outcome, as that is what the next
        // Cancel has to settle before it writes again.
        EXPECT_EQ(db::UnconfirmedSaves::notKnown().size(), 1) << "the save went past the station's list of saves not confirmed";
        // The tags have to survive the unknown outcome, or the clerk could not simply press Cancel
        // again.
        EXPECT_TRUE(w().HasTaggedRequests());

        // Pressed until the server tells: a session it has not yet seen end holds its transaction.
        QElapsedTimer waited;
        waited.start();
        // The prompts are cleared on each round, so the loop condition and the checks after it
        // speak of the last press. The comma expression sleeps 50 ms and yields true; it is
        // reached only while the outcome is still unknown and fewer than 5 seconds have passed,
        // which bounds the wait.
        do {
            prompts.clear();
            prompts.answer(Answer::Yes);
            w().cmdCancel_Click();
        } while (prompts.wasAsked(db::notConfirmedText()) && waited.elapsed() < 5000 && (QThread::msleep(50), true));
        // Which message is right depends on where the commit was lost. If it had reached the
        // server, this press finds the earlier revoke and reports it; if not, this press does the
        // revoking itself.
        EXPECT_EQ(prompts.wasAsked(db::savedEarlierText(QStringLiteral("the revoking of slip C100"))), lost.committed())
            << prompts.texts().join(QLatin1Char('|')).toStdString();
        // Said only of a revoke written by that Cancel.
        EXPECT_EQ(prompts.wasAsked(QStringLiteral("Request/s successfully revoked.")), !lost.committed());
        EXPECT_EQ(status(QStringLiteral("R1")), QStringLiteral("R"));
        // One row in either case: none would mean the credit was lost with the commit, two that
        // the second press credited the line again.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillDailyBill")).toInt(), 1);
        EXPECT_FALSE(w().HasTaggedRequests());
        gblConnection = connection();
    });
}

// Lines that another workstation resulted or revoked after this slip was shown: the resulted
// one keeps its result and its charge, the revoked one is credited once only.
// The reason box takes, as typed, no more than the request keeps: a long reason is saved
// whole up to that length, never refused by the database.
TEST_F(CancellationTest, TheReasonTakesNoMoreThanTheRequestKeeps)
{
    w().toggleTag(rowOf(QStringLiteral("R1")));
    w().txtReason->clear();
    w().txtReason->setFocus();
    // 240 characters are typed key by key and 200 remain in the box. The stored reason is then
    // compared with the same 200, so neither the window nor the database has cut it further.
    QTest::keyClicks(w().txtReason, QString(240, QLatin1Char('W')));
    EXPECT_EQ(w().txtReason->text(), QString(200, QLatin1Char('W')));
    prompts.answer(Answer::Yes);
    w().cmdCancel_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Request/s successfully revoked."))) << prompts.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT reasoncancellation FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'")).toString(),
              QString(200, QLatin1Char('W')));
}

TEST_F(CancellationTest, LinesResultedOrRevokedElsewhereSinceTheSlipWasShownAreLeftAsTheyStand)
{
    // Both lines are tagged while the window still shows them as pending and PF. The changes below
    // come after that, so the window goes into the run with outdated statuses.
    w().toggleTag(rowOf(QStringLiteral("R1")));
    w().toggleTag(rowOf(QStringLiteral("R2")));
    auto other = openAnother();
    other->execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET requeststatus = 'W' WHERE RequestNum = 'R1'"));
    // Revokes R2 the way the other workstation would, with its own reason. The second argument is
    // the request number and the last one the reason.
    other->callProcedure(QStringLiteral("Cardio..spHrt_Cancel_Requests"),
                         {QStringLiteral("N"), QStringLiteral("R2"), QStringLiteral("C100"), QStringLiteral("CLERK"), QStringLiteral("MD"),
                          QStringLiteral("DUPLICATE")});
    w().txtReason->setText(QStringLiteral("WRONG PATIENT"));
    prompts.answer(Answer::Yes);
    w().cmdCancel_Click();

    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Cannot cancel requests with result.\nKept: R1.")));
    EXPECT_EQ(status(QStringLiteral("R1")), QStringLiteral("W"));
    // R1 is the line linked to nurse request N1. As it keeps its result, the nurse rows must not
    // be marked as revoked either.
    EXPECT_EQ(count(QStringLiteral("Station..tbNurseCommunicationFile"), QStringLiteral("RecordStatus = 'R'")), 0);
    EXPECT_EQ(count(QStringLiteral("Billing..tbBillDailyBill"), QStringLiteral("RequestNum = 'R1'")), 0) << "the resulted exam stays charged";
    EXPECT_EQ(count(QStringLiteral("Billing..tbBillDailyBill"), QStringLiteral("RequestNum = 'R2'")), 1) << "credited once";
    // The other workstation's reason still stands, so the window's run did not write over a line
    // that was already revoked.
    EXPECT_EQ(value(QStringLiteral("SELECT reasoncancellation FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'")).toString(),
              QStringLiteral("DUPLICATE"));
}

// The server no longer holds some lines as the slip showed them (brought back from a copy that
// lacks them, a request number drawn again for another slip): those are reversed neither on the
// bill nor on the stock card, the window names them, and the others are revoked.
TEST_F(CancellationTest, LinesWhoseChargeTheServerNoLongerHoldsAreNotReversed)
{
    // Three lines for three situations: R1 is then deleted, R2 moved to another slip, and R3 left
    // alone so that the run still has something to revoke.
    for (const char* request : {"R1", "R2", "R3"})
        w().toggleTag(rowOf(QString::fromLatin1(request)));
    auto other = openAnother();
    other->execute(QStringLiteral("DELETE FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"));
    other->execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET Refnum = 'C555' WHERE RequestNum = 'R2'"));
    ProcedureSpy cancels(QStringLiteral("Cardio..spHrt_Cancel_Requests"));
    w().txtReason->setText(QStringLiteral("WRONG PATIENT"));
    prompts.answer(Answer::Yes);
    w().cmdCancel_Click();

    // The whole list of prompts is compared, which fixes their order as well: the lines that were
    // left out are named in one message before the success message for the rest.
    EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(),
              "Are you sure you want to revoke?|The server no longer holds the charge of ECHO (request R1), D01 (request R2) on "
              "charge slip C100 as this window shows it: nothing was written for it.|Request/s successfully revoked.");
    // The procedure must not be reached for R1 or R2. R3 is revoked all the same, so a pharmacy
    // line takes its status without going through this procedure.
    EXPECT_TRUE(cancels.calls.empty());
    EXPECT_EQ(count(QStringLiteral("Billing..tbBillDailyBill")), 0);
    EXPECT_EQ(count(QStringLiteral("Station..tbNurseCommunicationFile"), QStringLiteral("RecordStatus = 'R'")), 0);
    // R2 now belongs to slip C555, and its status there must stay as it was.
    EXPECT_EQ(status(QStringLiteral("R2")), QStringLiteral("P"));
    EXPECT_EQ(status(QStringLiteral("R3")), QStringLiteral("R"));
    EXPECT_EQ(count(QStringLiteral("Inventory..tbInvStockCard")), 1);
}

// The server holds none of the slip any more (brought back from a copy taken before it): one
// press, one sentence; the window then shows nothing of the slip.
TEST_F(CancellationTest, ASlipTheServerNoLongerHoldsIsToldOnce)
{
    w().toggleTag(rowOf(QStringLiteral("R1")));
    openAnother()->execute(QStringLiteral("DELETE FROM Cardio..tbHrtMaster WHERE Refnum = 'C100'"));
    w().txtReason->setText(QStringLiteral("WRONG PATIENT"));
    prompts.answer(Answer::Yes);
    w().cmdCancel_Click();

    // The exact list also rules out two other messages: no success, since nothing was revoked, and
    // no "does not exists" from showing the slip again, although that load finds no lines.
    EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(),
              "Are you sure you want to revoke?|The server no longer holds the charge of ECHO (request R1) on charge slip C100 as "
              "this window shows it: nothing was written for it.");
    EXPECT_EQ(grid().rowCount(), 0);
    EXPECT_TRUE(w().txtPatientName->text().isEmpty());
    EXPECT_EQ(count(QStringLiteral("Billing..tbBillDailyBill")), 0);
}

// A line shown "Cancelled" is cancelled whole: its whole quantity and exact amount leave the
// stock card, whatever cancel quantity was typed.
TEST_F(CancellationTest, ACancelledStockLineReversesItsWholeQuantityAndExactAmount)
{
    w().toggleTag(rowOf(QStringLiteral("R3")));
    // Two of three units are typed as the cancel quantity. A partial reversal would post -2 and
    // leave 9 on hand; the checks below ask for -3 and 10.
    grid().item(rowOf(QStringLiteral("R3")), frmCancellation::ColCancelQty)->setText(QStringLiteral("2"));
    w().txtReason->setText(QStringLiteral("RETURNED"));
    prompts.answer(Answer::Yes);
    w().cmdCancel_Click();
    db::RecordSet stock = conn().openRecordset(QStringLiteral("SELECT Quantity, Amount FROM Inventory..tbInvStockCard"));
    ASSERT_EQ(stock.rowCount(), 1);
    EXPECT_EQ(stock.value(QStringLiteral("Quantity")).toDouble(), -3);
    EXPECT_EQ(stock.value(QStringLiteral("Amount")).toDouble(), -250.5);
    EXPECT_EQ(value(QStringLiteral("SELECT OnHand FROM Inventory..tbInvent WHERE ItemId = 'PH1'")).toDouble(), 10);
    EXPECT_EQ(status(QStringLiteral("R3")), QStringLiteral("R"));
}

// The bill line of a cancelled exam is undone whole: with its reversal the bill of the slip
// holds neither quantity nor amount, to the cent.
TEST_F(CancellationTest, AReversedBillLineCancelsTheQuantityAndTheExactAmount)
{
    // Stored with amount 0 because addLine takes a double. The real amount is written next as
    // decimal text, so it does not pass through a binary fraction on its way to the database.
    addLine(QStringLiteral("9"), QStringLiteral("EX2"), QStringLiteral("HS"), 0, 2, QStringLiteral("X"));
    run(QStringLiteral("UPDATE Cardio..tbHrtMaster SET Amount = '987654321.07' WHERE RequestNum = 'R9'"));
    // The original charge has to be on the bill for the sums at the end to mean anything: 2 and -2
    // units, and equal amounts of opposite sign, must add up to zero.
    run(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (RefNum, IdNum, ItemID, TransDate, Amount, Quantity, RequestNum) "
                       "VALUES ('C100', '1001', 'EX2', ?, '987654321.07', 2, 'R9')"),
        {QDateTime(QDate(2026, 3, 2), QTime(9, 30))});
    load(QStringLiteral("C100"));
    cancel({QStringLiteral("R9")});
    ASSERT_EQ(status(QStringLiteral("R9")), QStringLiteral("R"));
    // The amount is compared as whole cents, so -987654321.07 becomes -98765432107 and no rounding
    // of a double can hide a missing cent.
    db::RecordSet reversal = conn().openRecordset(
        QStringLiteral("SELECT CAST(ROUND(Amount * 100) AS BIGINT) AS Cents, Quantity FROM Billing..tbBillDailyBill "
                       "WHERE RequestNum = 'R9' AND Amount < 0"));
    ASSERT_EQ(reversal.rowCount(), 1);
    EXPECT_EQ(reversal.value(QStringLiteral("Cents")).toLongLong(), -98765432107LL);
    EXPECT_EQ(reversal.value(QStringLiteral("Quantity")).toInt(), -2);
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(Quantity) FROM Billing..tbBillDailyBill WHERE RequestNum = 'R9'")).toInt(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT CAST(ROUND(SUM(Amount) * 100) AS BIGINT) FROM Billing..tbBillDailyBill WHERE RequestNum = 'R9'")).toLongLong(), 0);
}

// The window is one shared instance: each opening starts empty, whatever the last one left.
TEST_F(CancellationTest, EachOpeningShowsAnEmptyWindowWithCancelEnabled)
{
    cancel({QStringLiteral("R1")});
    // This and the next check make sure the window really holds leftovers. If it were already
    // empty, the checks after show() would prove nothing.
    ASSERT_FALSE(w().cmdCancel->isEnabled());
    ASSERT_GT(grid().rowCount(), 0);
    // Opening the window is what resets it; no slip is loaded here.
    w().show();
    for (QLineEdit* box : {w().txtCSNum, w().txtPatientName, w().txtHospNum, w().txtAdmNum, w().txtReason})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_EQ(grid().rowCount(), 0);
    EXPECT_TRUE(w().cmdCancel->isEnabled());
    w().hide();
}

// The tag is written straight into the cell because a line with status W does not count as
// cancellable. This brings a line with a result into the run, where it must be skipped without
// stopping R1.
TEST_F(CancellationTest, LinesWithAResultAreSkippedWithTheirOwnMessage)
{
    // A cancellable line of the same slip goes on; the line with a result only says so.
    grid().item(rowOf(QStringLiteral("R4")), frmCancellation::ColTagged)->setText(QStringLiteral("Y"));
    cancel({QStringLiteral("R1")});
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Cannot cancel requests with result.\nKept: R4.")));
    EXPECT_EQ(status(QStringLiteral("R4")), QStringLiteral("W"));
    EXPECT_EQ(status(QStringLiteral("R1")), QStringLiteral("R"));
}

// What a run skipped is told once its transaction is over, once for the lines kept for their
// result and once for those another workstation changed meanwhile, each line by its number;
// "successfully revoked" only when a line was revoked.
TEST_F(CancellationTest, TheRunTellsWhatItSkippedAndSaysRevokedOnlyWhenALineWas)
{
    const QString withResult = QStringLiteral("Cannot cancel requests with result.\nKept: %1.");
    const QString revoked = QStringLiteral("Request/s successfully revoked.");
    struct Case {
        const char* name;
        // These hold line numbers within the slip, "1" for the exam and "2" for the fee. The
        // slip's own digit is put in front later, so the cases can be written without knowing
        // which slip they get.
        QStringList resultedElsewhere, revokedElsewhere;
        QStringList told;          // after "Are you sure you want to revoke?"
        // Lines expected to carry this window's reason afterwards; an empty list goes with a case
        // where the success message must be missing.
        QStringList cancelledHere;
    } cases[] = {
        {"one of two lines resulted elsewhere", {"1"}, {}, {withResult.arg("R<n>1"), revoked}, {"2"}},
        {"both lines resulted elsewhere", {"1", "2"}, {}, {withResult.arg("R<n>1, R<n>2")}, {}},
        {"one of two lines revoked elsewhere", {}, {"2"},
         {QStringLiteral("Not revoked (changed by another workstation after this slip was shown): R<n>2."), revoked}, {"1"}},
        {"every line resulted or revoked elsewhere", {"1"}, {"2"},
         {withResult.arg("R<n>1"), QStringLiteral("Not revoked (changed by another workstation after this slip was shown): R<n>2.")}, {}},
    };
    auto other = openAnother();
    int slip = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A slip of its own: a pending exam R<n>1 and a doctor's fee R<n>2.
        const QString n = QString::number(++slip), slipNum = QStringLiteral("C2") + n;
        // Builds request numbers that differ from case to case. In the third case n is "3", so
        // line "1" becomes "31" and is stored as R31 on slip C23. Separate numbers are needed
        // because a line revoked in one case cannot be used in the next.
        auto request = [&n](const QString& line) { return n + line; };
        addLine(request(QStringLiteral("1")), QStringLiteral("EX1"), QStringLiteral("HS"), 3000, 1, QStringLiteral("X"), {}, slipNum);
        addLine(request(QStringLiteral("2")), QStringLiteral("D01"), QStringLiteral("MD"), 500, 1, QStringLiteral("P"), {}, slipNum);
        load(slipNum);
        // Tagged before the other workstation acts, so the window does not learn of the change
        // until the run itself.
        for (const QString& line : {QStringLiteral("1"), QStringLiteral("2")})
            w().toggleTag(rowOf(QStringLiteral("R") + request(line)));
        for (const QString& line : c.resultedElsewhere)
            other->execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET requeststatus = 'W' WHERE RequestNum = ?"),
                           {QStringLiteral("R") + request(line)});
        for (const QString& line : c.revokedElsewhere)
            other->callProcedure(QStringLiteral("Cardio..spHrt_Cancel_Requests"),
                                 {QStringLiteral("N"), QStringLiteral("R") + request(line), slipNum, QStringLiteral("CLERK"),
                                  QStringLiteral("MD"), QStringLiteral("DUPLICATE")});
        w().txtReason->setText(QStringLiteral("WRONG PATIENT"));
        prompts.clear();
        prompts.answer(Answer::Yes);
        w().cmdCancel_Click();

        QStringList told = c.told;
        // Puts the slip's digit into the expected texts: in the second case "R<n>1, R<n>2" becomes
        // "R21, R22".
        told.replaceInStrings(QStringLiteral("<n>"), n);
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Are you sure you want to revoke?")} + told);
        // The reason tells who revoked the line. A line revoked by the other workstation would
        // carry DUPLICATE.
        for (const QString& line : c.cancelledHere)
            EXPECT_EQ(value(QStringLiteral("SELECT reasoncancellation FROM Cardio..tbHrtMaster WHERE RequestNum = ?"),
                            {QStringLiteral("R") + request(line)})
                          .toString(),
                      QStringLiteral("WRONG PATIENT"));
        for (const QString& line : c.resultedElsewhere)
            EXPECT_EQ(status(QStringLiteral("R") + request(line)), QStringLiteral("W"));
    }
}

// Two runs over the same requests never wait on each other: each takes the requests' turns in
// the order of their numbers, whatever order its lines come in.
TEST_F(CancellationTest, TheRequestsAreTakenInTheOrderOfTheirNumbers)
{
    // R10 separates order by number from order by text: sorted as text it would come before R2.
    addLine(QStringLiteral("10"), QStringLiteral("EX2"), QStringLiteral("HS"), 400, 1, QStringLiteral("X"));
    // cancelLines is called without the window, so the test decides in which order the lines are
    // passed in.
    const requests::CancelSlip slip{QStringLiteral("C100"), QStringLiteral("H1"), QStringLiteral("1001"), QStringLiteral("R1"),
                                    QStringLiteral("In Patient"), QStringLiteral("WRONG PATIENT"), QStringLiteral("CLERK")};
    auto line = [](const char* request, const char* item, const char* revenue, const char* amount) {
        return requests::CancelLine{.requestNum = QString::fromLatin1(request), .itemCode = QString::fromLatin1(item),
                                    .revenue = QString::fromLatin1(revenue), .amount = QString::fromLatin1(amount)};
    };
    ProcedureSpy cancels(QStringLiteral("Cardio..spHrt_Cancel_Requests"));
    // The lines go in as R10, R4, R2, R1 and must be taken as R1, R2, R10. R4 has a result, so it
    // is reported in withResult and does not reach the procedure.
    const requests::CancelOutcome outcome = requests::cancelLines(
        conn(), slip,
        {line("R10", "EX2", "HS", "400"), line("R4", "EX2", "HS", "400"), line("R2", "D01", "MD", "500"), line("R1", "EX1", "HS", "3000")});
    QStringList order;
    // The request number is the second argument of the procedure.
    for (const QVariantList& call : cancels.calls)
        order << call.value(1).toString();
    EXPECT_EQ(order, (QStringList{"R1", "R2", "R10"}));
    EXPECT_EQ(outcome.revoked, (QStringList{"R1", "R2", "R10"}));
    EXPECT_EQ(outcome.withResult, QStringList{"R4"});
    EXPECT_TRUE(outcome.changedElsewhere.isEmpty());
}

// Two runs over the same requests, passed in opposite orders, both end: neither holds one
// request while it waits for another that the other run holds.
TEST_F(CancellationTest, TwoRunsOverTheSameRequestsInOppositeOrdersBothEnd)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "the embedded write lock lets one run in at a time";
    const QString cancelProcedure = QStringLiteral("Cardio..spHrt_Cancel_Requests");
    auto& registry = db::ProcedureRegistry::instance();
    // Kept as a copy, because registering the wrapper under the same name replaces the entry, and
    // the wrapper still has to call the real procedure.
    const db::Procedure original = *registry.find(cancelProcedure);
    // The wrapper refers to local variables of this test, so it must be out of the registry
    // however the test ends, a failed assertion included.
    const auto restore = qScopeGuard([&] { registry.add(cancelProcedure, original); });
    // Each run's first cancel waits, two seconds at most, until the other run has made its own.
    std::mutex mutex;
    std::condition_variable madeFirst;
    int firsts = 0;
    // Brings the two runs together at their first cancel. The flag is per thread and each run has
    // a new thread, so a run waits once and its later calls go straight through. If the runs took
    // the requests in the order passed in, each would now hold one and go on to want the other's.
    registry.add(cancelProcedure, [&](db::Connection& c, const QVariantList& args) {
        thread_local bool waited = false;
        if (!waited) {
            waited = true;
            std::unique_lock lock(mutex);
            ++firsts;
            madeFirst.notify_all();
            // Running out of time is not a failure here. When both runs begin with the same
            // request, the second may be held up before it gets this far, and the first has to go
            // on alone for either to end. The predicate also covers the run that arrives last and
            // finds the count at 2 already.
            madeFirst.wait_for(lock, std::chrono::seconds(2), [&] { return firsts == 2; });
        }
        return original(c, args);
    });
    const requests::CancelSlip slip{QStringLiteral("C100"), QStringLiteral("H1"), QStringLiteral("1001"), QStringLiteral("R1"),
                                    QStringLiteral("In Patient"), QStringLiteral("WRONG PATIENT"), QStringLiteral("CLERK")};
    const requests::CancelLine exam{.requestNum = QStringLiteral("R1"), .itemCode = QStringLiteral("EX1"), .revenue = QStringLiteral("HS"),
                                    .amount = QStringLiteral("3000")};
    const requests::CancelLine fee{.requestNum = QStringLiteral("R2"), .itemCode = QStringLiteral("D01"), .revenue = QStringLiteral("MD"),
                                   .amount = QStringLiteral("500")};
    // The same two lines in opposite orders, one order for each run.
    const std::vector<requests::CancelLine> orders[] = {{exam, fee}, {fee, exam}};
    // One slot per run, so the threads write to separate elements and need no lock. The texts are
    // read after both threads have been joined.
    std::array<QString, 2> failures;
    std::vector<std::thread> runs;
    // r is captured by value because the loop changes it while the threads start. The rest is
    // captured by reference and outlives the threads, which are joined below.
    for (size_t r = 0; r < 2; ++r)
        runs.emplace_back([&, r] {
            const test::SaveUnderWay underWay;   // this workstation's saves
            // An exception that left the thread function would end the whole program, so its text
            // is kept and checked on the main thread.
            try {
                // The run opens a connection of its own, since two transactions on one connection
                // could not compete. The temporary lives until the full expression ends, so it
                // stays open for the whole of cancelLines.
                requests::cancelLines(*db::Connection::open(scratch().options()), slip, orders[r]);
            } catch (const std::exception& e) {
                failures[r] = QString::fromUtf8(e.what());
            }
        });
    for (std::thread& run : runs)
        run.join();
    for (const QString& failure : failures)
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(status(QStringLiteral("R1")), QStringLiteral("R"));
    EXPECT_EQ(status(QStringLiteral("R2")), QStringLiteral("R"));
    // Both runs were asked to revoke R2, and the one that came second had to leave it without
    // writing another credit.
    EXPECT_EQ(count(QStringLiteral("Billing..tbBillDailyBill"), QStringLiteral("RequestNum = 'R2'")), 1) << "credited once";
}

// While the clerk reads what the run skipped, the run holds nothing: a reader on another
// workstation re-saving the result of one of its requests is answered at once.
TEST_F(CancellationTest, AnotherWorkstationsResultSaveAnswersWhileTheRunsMessageIsUp)
{
    auto station2 = openAnother();
    if (test::testBackend() == db::Backend::PostgreSQL)
        station2->execute(QStringLiteral("SET statement_timeout = '10s'"));   // a wait that never ends fails instead
    bool saved = false;
    qint64 tookMs = -1;
    QString failure;
    // The callback runs while the message is up, that is, in the middle of cmdCancel_Click. If the
    // run still held its transaction at that point, the save below would have to wait for it.
    prompts.whileShown(QStringLiteral("Cannot cancel requests with result.\nKept: R4."), [&] {
        results::ResultRecord exam(results::frmDefaultEntry::defaultEntryRecord());
        exam.setValue(QStringLiteral("RequestNum"), QStringLiteral("R4"));
        exam.setValue(QStringLiteral("Interpretation"), QStringLiteral("SINUS RHYTHM"));
        results::ResultSave save{.request = QStringLiteral("R4"), .shown = {QStringLiteral("H1"), QStringLiteral("1001"), QString()}, .exam = exam};
        // Read before the clock starts, so the measured time is that of the save alone.
        results::data::StoredResult asRead = results::data::storedResult(
            *station2, QStringLiteral("R4"), results::examTables(QStringLiteral("R4"), exam.declaration(), {}));
        QElapsedTimer clock;
        clock.start();
        // Caught here so that a failed save does not throw through the window's click handler; its
        // text is shown with the check below.
        try {
            saved = results::saveResult(*station2, save, asRead);
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
        tookMs = clock.elapsed();
    });
    // R4 has a result and brings up the message, while R1 gives the run something to write.
    // Without R1 there would be no change whose locks could hold the other workstation up.
    grid().item(rowOf(QStringLiteral("R4")), frmCancellation::ColTagged)->setText(QStringLiteral("Y"));
    cancel({QStringLiteral("R1")});

    // Asserted first, because the save is made only while this message is shown; without it the
    // results below would say nothing.
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Cannot cancel requests with result.\nKept: R4.")));
    EXPECT_TRUE(saved) << failure.toStdString();
    EXPECT_LT(tookMs, 3000) << "the other workstation waited for the message";
    EXPECT_EQ(status(QStringLiteral("R1")), QStringLiteral("R"));
    EXPECT_EQ(value(QStringLiteral("SELECT Interpretation FROM Cardio..tbhrt_DefaultEntry WHERE RequestNum = 'R4'")).toString(),
              QStringLiteral("SINUS RHYTHM"));
}

TEST_F(CancellationTest, RefusalsLeaveEverythingAsItWas)
{
    struct Case {
        const char* name;
        // Runs after the slip is loaded and a reason typed, so a case has to state only what
        // differs, such as clearing the reason again.
        std::function<void()> arrange;
        const char* message;
    } cases[] = {
        {"nothing tagged", [] {}, "You have to tag some requests first."},
        {"no reason", [this] { w().toggleTag(rowOf(QStringLiteral("R1"))); w().txtReason->clear(); },
         "Please Enter Reason for Cancellation."},
        {"already cancelled", [this] {
             // R1 could be cancelled by itself, yet it is expected to stay pending: one line
             // already cancelled refuses the whole press, unlike a line with a result, which is
             // merely skipped.
             w().toggleTag(rowOf(QStringLiteral("R1")));
             grid().item(rowOf(QStringLiteral("R5")), frmCancellation::ColTagged)->setText(QStringLiteral("Y"));
         }, "Exam is already cancelled!"},
        {"closed account", [this] {
             // The billing date is what closes the account. No row grants leave to cancel, so the
             // press is refused outright and no second question is asked.
             run(QStringLiteral("UPDATE Patient_Data..tbPatient SET BillingDate = ? WHERE IDNum = '1001'"),
                   {QDateTime(QDate(2026, 3, 3), QTime(8, 0))});
             w().toggleTag(rowOf(QStringLiteral("R1")));
         }, "Cannot cancel charges because the patient's account has already been closed. \n"
            "You need to have special rights to cancel billed accounts.\nOr contact BILLING DEPARTMENT for further instructions."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(QStringLiteral("C100"));
        w().txtReason->setText(QStringLiteral("DUPLICATE"));
        c.arrange();
        prompts.clear();
        prompts.answer(Answer::Yes);
        w().cmdCancel_Click();
        // Only the last message is compared, since some refusals may come before the first
        // question and others after it.
        EXPECT_EQ(prompts.texts().last(), QString::fromLatin1(c.message));
        EXPECT_EQ(status(QStringLiteral("R1")), QStringLiteral("X"));
        EXPECT_EQ(count(QStringLiteral("Billing..tbBillDailyBill")), 0);
    }
    // The account is still closed from the last case, but the exact list below holds nothing
    // except the first question. Answering No therefore ends the press before the account is
    // looked at.
    prompts.clear();
    w().toggleTag(rowOf(QStringLiteral("R1")));
    prompts.answer(Answer::No);   // not sure after all
    w().cmdCancel_Click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Are you sure you want to revoke?")});
    EXPECT_EQ(status(QStringLiteral("R1")), QStringLiteral("X"));
}

TEST_F(CancellationTest, ABilledAccountNeedsTheBillingOfficesLeaveAndAConfirmation)
{
    run(QStringLiteral("UPDATE Patient_Data..tbPatient SET BillingDate = ? WHERE IDNum = '1001'"),
        {QDateTime(QDate(2026, 3, 3), QTime(8, 0))});
    // This row is what turns the refusal of a closed account into a second question.
    run(QStringLiteral("INSERT INTO Cardio..tbHrtCancelBilled (IDNum, CanCancel) VALUES ('1001', 'Y')"));
    w().toggleTag(rowOf(QStringLiteral("R1")));
    w().txtReason->setText(QStringLiteral("DUPLICATE"));
    // The answers are used in the order they are queued: Yes to revoking, then No to the question
    // about the billed account.
    prompts.answer(Answer::Yes);
    prompts.answer(Answer::No);
    w().cmdCancel_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Are you sure you want to cancel charges? Patient is already billed?")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Request/s successfully revoked.")));
    EXPECT_EQ(status(QStringLiteral("R1")), QStringLiteral("X"));
    EXPECT_FALSE(w().cmdCancel->isEnabled());   // reloaded and disabled whatever the answer

    // The slip was loaded again after the No, so the line needs a new tag. The reason is not typed
    // again; the press below goes through with the one typed earlier.
    w().toggleTag(rowOf(QStringLiteral("R1")));
    prompts.answer(Answer::Yes);
    prompts.answer(Answer::Yes);
    w().cmdCancel_Click();
    EXPECT_EQ(status(QStringLiteral("R1")), QStringLiteral("R"));
}

// Here no row grants leave to cancel. What opens the billed account is the late charge mark
// together with an invoice and a bill line of this slip dated after it.
TEST_F(CancellationTest, ALateChargeAfterTheInvoiceMayBeCancelledOnABilledAccount)
{
    run(QStringLiteral("UPDATE Patient_Data..tbPatient SET BillingDate = ?, LateCharges = 1, InvoiceNumber = 'INV1' "
                       "WHERE IDNum = '1001'"),
        {QDateTime(QDate(2026, 3, 1), QTime(8, 0))});
    run(QStringLiteral("INSERT INTO Billing..tbParsInvoiceMaster (InvoiceNumber, IdNum, InvoiceDate) VALUES ('INV1', '1001', ?)"),
        {QDateTime(QDate(2026, 3, 1), QTime(8, 0))});
    EXPECT_FALSE(requests::isInvoiced(conn(), QStringLiteral("1001"), QStringLiteral("C100")));   // no bill line yet
    // Charged on 2 March, one day after the invoice. With this line on the bill isInvoiced changes
    // from false to true, although the invoice itself has been there all along.
    run(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (RefNum, IdNum, ItemID, TransDate, Amount) VALUES ('C100', '1001', 'EX1', ?, 3000)"),
        {QDateTime(QDate(2026, 3, 2), QTime(9, 30))});
    EXPECT_TRUE(requests::HasLateCharges(conn(), QStringLiteral("1001")));
    EXPECT_TRUE(requests::isInvoiced(conn(), QStringLiteral("1001"), QStringLiteral("C100")));
    prompts.answer(Answer::Yes);   // and yes, the account is billed
    cancel({QStringLiteral("R1")});
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Are you sure you want to cancel charges? Patient is already billed?")));
    EXPECT_EQ(status(QStringLiteral("R1")), QStringLiteral("R"));
    // The charge of 3000 and its reversal of -3000 add up to nothing.
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(Amount) FROM Billing..tbBillDailyBill WHERE ItemID = 'EX1'")).toDouble(), 0);
}

// A cash patient is known from tbCashPatient and has no in-patient account. Cancelling therefore
// changes the status of the lines and posts nothing to the bill or the stock card.
TEST_F(CancellationTest, ACashPatientsLinesAreCancelledWithoutBillLinesOrStockPostings)
{
    run(QStringLiteral("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName) VALUES ('W1', 'SY', 'LEE')"));
    addLine(QStringLiteral("7"), QStringLiteral("EX1"), QStringLiteral("HS"), 3000, 1, QStringLiteral("X"), {},
            QStringLiteral("C200"), QStringLiteral("T1"), QStringLiteral("W1"), QStringLiteral("O"));
    // The item is the one stocked at PHL in SetUp, so the missing stock card row is not due to a
    // lack of stock.
    addLine(QStringLiteral("8"), QStringLiteral("PH1"), QStringLiteral("PH"), 90, 1, QString(), {}, QStringLiteral("C200"),
            QStringLiteral("T1"), QStringLiteral("W1"), QStringLiteral("O"));
    load(QStringLiteral("C200"));
    EXPECT_EQ(w().lblPatientType->text(), QStringLiteral("Cash Patient"));
    w().chkSelectAll->click();
    w().txtReason->setText(QStringLiteral("REFUND"));
    prompts.answer(Answer::Yes);
    w().cmdCancel_Click();
    EXPECT_EQ(status(QStringLiteral("R7")), QStringLiteral("R"));
    EXPECT_EQ(status(QStringLiteral("R8")), QStringLiteral("R"));
    EXPECT_EQ(count(QStringLiteral("Billing..tbBillDailyBill")), 0);
    EXPECT_EQ(count(QStringLiteral("Inventory..tbInvStockCard")), 0);
}

// A walk-in stored with the mark of a birth date not on record (01/01/1900) shows the age stored
// with it; one with a real birth date its completed years.
TEST_F(CancellationTest, AWalkinWithoutABirthDateShowsItsStoredAge)
{
    // Starts above the numbers used by SetUp, so the first walk-in's line is R21 and cannot be
    // mistaken for one of R1 to R6.
    int line = 20;
    for (const test::WalkinAge& c : test::addWalkinsWithAndWithoutABirthDate(conn(), QStringLiteral("W1"), QStringLiteral("W2"))) {
        SCOPED_TRACE(c.hospNum.toStdString());
        const QString& hospNum = c.hospNum;
        // A slip for each walk-in, named after the patient, so that W1 gets C2W1 and a load shows
        // that patient alone.
        const QString slip = QStringLiteral("C2") + hospNum;
        addLine(QString::number(++line), QStringLiteral("EX1"), QStringLiteral("HS"), 3000, 1, QStringLiteral("X"), {}, slip,
                QStringLiteral("T1"), hospNum, QStringLiteral("O"));
        load(slip);
        EXPECT_EQ(w().lblPatientType->text(), QStringLiteral("Cash Patient"));
        EXPECT_EQ(w().txtAge->text(), c.shownAge);
    }
}

// Cancelling several lines is all or nothing: whether the run fails among the cancel calls or at
// the stock posting after them, the statuses, bill, stock card and nurse rows must be as they were
// before the press.
TEST_F(CancellationTest, AFailureInsideTheRunLeavesNothingCancelled)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<FailingProcedure>()> inject;
    } cases[] = {
        {"second cancel call", [] {
             // Requests are taken in the order of their numbers, so R1 has gone through when the
             // call for R2 fails. That gives the run something to undo.
             return std::make_unique<FailingProcedure>(QStringLiteral("Cardio..spHrt_Cancel_Requests"), 2);
         }},
        {"stock posting after the cancel calls", [this] {
             // Nothing is injected here, hence the null pointer: with no stock row left, the
             // posting of R3 fails by itself.
             run(QStringLiteral("DELETE FROM Inventory..tbInvent"));   // the item is stocked nowhere
             return std::unique_ptr<FailingProcedure>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded again before each case because cancel() flips tags, and one left over from the
        // case before would be taken off.
        load(QStringLiteral("C100"));
        // Kept in a local so that an injected failure lasts for this pass and ends with it.
        auto failure = c.inject();
        prompts.clear();
        cancel({QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3")});
        EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Request/s successfully revoked.")));
        EXPECT_EQ(prompts.asked().last().icon, ui::Icon::Critical);
        EXPECT_EQ(status(QStringLiteral("R1")), QStringLiteral("X"));
        EXPECT_EQ(status(QStringLiteral("R2")), QStringLiteral("P"));
        EXPECT_EQ(status(QStringLiteral("R3")), QString());
        EXPECT_EQ(count(QStringLiteral("Billing..tbBillDailyBill")), 0);
        EXPECT_EQ(count(QStringLiteral("Inventory..tbInvStockCard")), 0);
        EXPECT_EQ(count(QStringLiteral("Station..tbNurseCommunicationFile"), QStringLiteral("RecordStatus = 'R'")), 0);
    }
}

TEST_F(CancellationTest, TheCancelQuantityOfATaggedLineIsAtMostItsQuantity)
{
    const int row = rowOf(QStringLiteral("R3"));   // three units
    // Entering a cell is what opens the quantity entry, and the line is still untagged at this
    // point.
    grid().setCurrentCell(row, frmCancellation::ColCancelQty);
    EXPECT_TRUE(w().txtEntry->isHidden()) << "an untagged line takes no cancel quantity";
    w().toggleTag(row);
    // Goes to another cell of the same row, since the grid reports a change only when the current
    // cell really changes. It also shows that the entry is placed over the Cancel Qty cell
    // whichever column was entered.
    grid().setCurrentCell(row, 1);
    ASSERT_FALSE(w().txtEntry->isHidden()) << "entering any cell of the tagged line opens the entry";
    EXPECT_EQ(w().txtEntry->geometry(), grid().visualItemRect(grid().item(row, frmCancellation::ColCancelQty)));
    w().txtEntry->setText(QStringLiteral("5"));
    // Raises the signal directly in place of an Enter key, so the window needs neither to be
    // visible nor to have the focus. Five is more than the three units of the line and is refused.
    emit w().txtEntry->returnPressed();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Quantity should be less than or equal to Original Quantity!")));
    EXPECT_TRUE(w().txtEntry->text().isEmpty());
    w().txtEntry->setText(QStringLiteral("4"));
    // Leaving the entry checks the quantity too, but with a message of its own: 4 is still more
    // than 3. The event is sent by hand because the window is not shown in this test.
    QFocusEvent leaving(QEvent::FocusOut);
    QApplication::sendEvent(w().txtEntry, &leaving);
    ASSERT_FALSE(prompts.asked().isEmpty());
    EXPECT_EQ(prompts.asked().last().text, QStringLiteral("Cannot accept quantity greater than original quantity"));
    EXPECT_EQ(prompts.asked().last().caption, QStringLiteral("Invalid Entry"));
    // Two of three units are accepted: the entry closes and the number moves into the cell.
    w().txtEntry->setText(QStringLiteral("2"));
    emit w().txtEntry->returnPressed();
    EXPECT_TRUE(w().txtEntry->isHidden());
    EXPECT_EQ(grid().item(row, frmCancellation::ColCancelQty)->text(), QStringLiteral("2"));
}

TEST_F(CancellationTest, LeavingTheListWithoutACancelQuantityAsksForIt)
{
    const int row = rowOf(QStringLiteral("R3"));
    w().toggleTag(rowOf(QStringLiteral("R1")));   // one unit: no quantity asked
    QFocusEvent leaving(QEvent::FocusOut);
    QApplication::sendEvent(&grid(), &leaving);
    EXPECT_TRUE(prompts.asked().isEmpty());
    w().toggleTag(row);
    // Moves away from R3 on purpose, so that finding R3 as the current row afterwards shows the
    // window went back to the line that lacks its quantity.
    grid().setCurrentCell(rowOf(QStringLiteral("R1")), 1);
    QApplication::sendEvent(&grid(), &leaving);
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("Pls. enter quantity to be cancelled."));
    EXPECT_EQ(prompts.asked()[0].caption, QStringLiteral("Incomplete Data"));
    EXPECT_EQ(grid().currentRow(), row);
    EXPECT_FALSE(w().txtEntry->isHidden());
}

TEST_F(CancellationTest, TheCostCenterSlipShowsTheLinesWithTheirStatus)
{
    // Revokes a line first, so the printed slip has a "Cancelled" status and a reason to show.
    cancel({QStringLiteral("R1")});
    modRedurIzadi::OpenReport(QStringLiteral(CARDIO_SOURCE_DIR "/Reports\\Chargeslip_New.rpt"),
                              {QStringLiteral("1001"), QStringLiteral("C100"), QStringLiteral("CLERK, CARL")});
    // The report is handed over through a global, so a failure to open it shows as a null pointer,
    // with the cause in gblReportError.
    ASSERT_TRUE(gblReport) << gblReportError.toStdString();
    const QString text = gblReport->render()->toPlainText();
    for (const char* expected : {"COST CENTER SLIP", "C100", "REYES, ANA", "ECHO", "Cancelled", "WRONG PATIENT", "With Result", "Paid",
                                 "CLERK, CARL"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    // Released here so that the global report does not stay alive into the next test.
    gblReport.reset();
}

TEST_F(CancellationTest, ClosingWithTaggedLinesAsksFirst)
{
    w().show();
    // With nothing tagged the window closes without a question.
    w().reject();
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_FALSE(w().isVisible());

    w().show();
    // The slip has to be loaded after show(), because opening empties the window.
    load(QStringLiteral("C100"));
    w().toggleTag(rowOf(QStringLiteral("R1")));
    prompts.answer(Answer::No);
    w().reject();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Tagged Items Found.\nAre you sure want to close Request Cancellation?")));
    EXPECT_TRUE(w().isVisible());
    prompts.answer(Answer::Yes);
    w().reject();
    EXPECT_FALSE(w().isVisible());
}

} // namespace

// A click into the reason from the list ends the work on the list: the missing cancel
// quantity is asked for (a message box, closed with Enter) and its entry opened on its line,
// and what is typed next is still the reason, as it is when the click comes from that entry;
// the cancel goes through with the reason.
TEST_F(CancellationTest, AReasonTypedAfterAClickFromTheListIsTheReason)
{
    // Takes the place of the fixture's recorded prompts while it lives, so real message boxes come
    // up and take the focus. It is held by pointer so that it can end before the cancel at the
    // bottom, which uses the queued answers again.
    auto shown = std::make_unique<test::ShownPrompts>();
    w().show();
    w().activateWindow();
    // Focus changes and typed keys behave as they do for a clerk only in an active window, so the
    // test stops here if it does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    load(QStringLiteral("C100"));
    const int row = rowOf(QStringLiteral("R3"));   // three units
    w().toggleTag(row);
    // The list must have the focus first; otherwise the click into the reason would not count as
    // leaving it.
    grid().setFocus();
    QTest::mouseClick(w().txtReason, Qt::LeftButton, {}, w().txtReason->rect().center());
    EXPECT_EQ(shown->asked().size(), 1);
    EXPECT_TRUE(shown->wasAsked(QStringLiteral("Pls. enter quantity to be cancelled.")));
    EXPECT_FALSE(w().txtEntry->isHidden()) << "the entry stands on the line that lacks its quantity";
    ASSERT_TRUE(w().focusWidget());
    // Typed into whichever box has the focus, not into the reason by name. Where the keys end up
    // after the message box is exactly what is tested.
    QTest::keyClicks(w().focusWidget(), QStringLiteral("WRONG "));
    EXPECT_EQ(w().txtReason->text(), QStringLiteral("WRONG "));

    // From the open entry, after typing the quantity.
    QTest::mouseClick(w().txtEntry, Qt::LeftButton, {}, w().txtEntry->rect().center());
    QTest::keyClicks(w().focusWidget(), QStringLiteral("2"));
    // This click leaves the open entry, which must put the 2 into the cell of R3 and let the focus
    // pass on to the reason.
    QTest::mouseClick(w().txtReason, Qt::LeftButton, {}, w().txtReason->rect().center());
    // A click in the middle of the box may set the cursor inside the text, so it is moved to the
    // end before the rest is typed.
    w().txtReason->end(false);
    QTest::keyClicks(w().focusWidget(), QStringLiteral("PATIENT"));
    EXPECT_EQ(w().txtReason->text(), QStringLiteral("WRONG PATIENT"));
    EXPECT_EQ(grid().item(row, frmCancellation::ColCancelQty)->text(), QStringLiteral("2"));

    // Hands the questions back to the fixture's prompts, whose queued Yes answers the one that
    // Cancel asks.
    shown.reset();
    prompts.answer(Answer::Yes);
    w().cmdCancel_Click();
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Please Enter Reason for Cancellation.")));
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Request/s successfully revoked.")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestNum = 'R3' AND requeststatus = 'R'")).toInt(), 1);
    w().hide();
}
// Shown on the smallest screen, the window gives the list room for a slip's lines: the six
// lines of C100 stand without scrolling, the window on the screen.
TEST_F(CancellationTest, TheListShowsTheSlipsLinesOnTheSmallestScreen)
{
    w().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    load(QStringLiteral("C100"));
    // Lets pending layout and paint events finish, so that the rows are measured at their final
    // size.
    QApplication::processEvents();
    test::expectRowsShown(&grid(), grid().rowCount());
    // frameGeometry includes the title bar and borders, so the limit of 1366 by 768 applies to the
    // whole window and not just to its contents.
    EXPECT_LE(w().frameGeometry().height(), 768);
    EXPECT_LE(w().frameGeometry().width(), 1366);
    w().hide();
}
