/*
 * Exercises the cancellation window: a test opens it on a seeded request, presses Revoke and then
 * reads the request's status, the nurse station's rows, the billing lines and the messages shown.
 * These belong together: a revoke that goes through sets the status to R, marks the matching nurse
 * rows and, for a charge on the account, adds a negative bill line, while a refused or failing one
 * must leave them as they were. The flag gblCancelMode starts true and turns false on success,
 * which shows whether the window considers itself done. Some tests replace a stored procedure in
 * the shared registry and put it back.
 */
#include "platform/database/Procedure.h"
#include "platform/database/SaveOnce.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clsPatientSearch.h"
#include "platform/suite/clscodesearch.h"
#include "requests/maintenance/frmCancel.h"
#include "shared/LoggedInTest.h"
#include "support/LostCommit.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QThread>

#include <iostream>

using namespace cardio;

namespace {

// Request R1 (exam EX1 on slip C100, nurse request N1) of in-patient 1001 (H1, room R1), and
// R2, the reader's fee of doctor D01 on the same slip.
class RevokeTest : public test::LoggedInTest {
protected:
    void SetUp() override
    {
        LoggedInTest::SetUp();
        connectSuiteComponents();
        // Set to true so that the tests can tell the outcomes apart: a completed revoke turns it
        // off, while a failed one leaves it on with the window still open.
        gblCancelMode = true;
        run(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H1', 'REYES', 'ANA', 'B')"));
        run(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, RoomID, AdmDate) VALUES ('1001', 'H1', 'R1', ?)"),
            {QDateTime(QDate(2026, 3, 1), QTime(7, 0))});
        // The number T55 belongs to the same person H1 but to another registration. The walk-in
        // case uses it to show that the nurse rows of 1001 are not touched.
        run(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate) VALUES ('T55', 'H1', ?)"),
            {QDateTime(QDate(2026, 3, 1), QTime(7, 0))});
        run(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam) VALUES ('EX1', 'ECHO')"));
        run(QStringLiteral("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D01', 'CRUZ', 'JOSE')"));
        addRequest(QStringLiteral("R1"), QStringLiteral("EX1"), QStringLiteral("HS"), QStringLiteral("C100"), QStringLiteral("1001"));
        // For a reader's fee the item is the doctor's own code and the revenue is MD, so the
        // description has to come from the doctor table and not from the exam table.
        addRequest(QStringLiteral("R2"), QStringLiteral("D01"), QStringLiteral("MD"), QStringLiteral("C100"), QStringLiteral("1001"));
        // One row goes into either nurse table, so a revoke that reaches both gives a count of 2
        // in nurseRowsRevoked.
        for (const char* table : {"Station..tbNurseCommunicationFile", "Station..tbNurseLogBook"})
            run(QStringLiteral("INSERT INTO %1 (RequestNum, IdNum, ItemID, RevenueID) VALUES ('N1', '1001', 'EX1', 'HS')")
                    .arg(QString::fromLatin1(table)));
    }
    void TearDown() override
    {
        // These shared components are dropped before the base class ends the test, so they do not
        // carry over into the next one.
        gblPatientMaster.reset();
        gblAdmission.reset();
        gblCodeSearch.reset();
        LoggedInTest::TearDown();
    }
    // Stores a request of H1 at 1250.50 with the status X, the state in which it can still be
    // revoked. A request under HS gets the nurse request N1; any other revenue gets none, which is
    // why revoking a fee marks no nurse rows.
    void addRequest(const QString& num, const QString& item, const QString& revenue, const QString& slip, const QString& idNum)
    {
        run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, ItemID, Refnum, RevenueID, Amount, "
                           "Quantity, requeststatus, NurseRequestNum, TransDate) VALUES (?, 'H1', ?, ?, ?, ?, 1250.50, 1, 'X', ?, ?)"),
            {num, idNum, item, slip, revenue, revenue == QLatin1String("HS") ? QStringLiteral("N1") : QString(),
             QDateTime(QDate(2026, 3, 2), QTime(9, 30))});
    }
    // The identifying values are handed over before Form_Load, which reads the patient and the
    // line by them. The caller owns the window, so it ends with the test's variable. The revenue
    // defaults to HS even when the fee R2 is opened, yet its bill line is expected under MD.
    std::unique_ptr<frmCancel> open(const QString& requestNum, const QString& item, const QString& slip,
                                    const QString& idNum = QStringLiteral("1001"), const QString& revenue = QStringLiteral("HS"))
    {
        auto window = std::make_unique<frmCancel>();
        window->setPatHospNum(QStringLiteral("H1"));
        window->setPatIdNum(idNum);
        window->setPatRequestNum(requestNum);
        window->setPatItemID(item);
        window->setPatRefnum(slip);
        window->txtRevenueID->setText(revenue);
        window->Form_Load();
        return window;
    }
    QString status(const QString& requestNum)
    {
        return value(QStringLiteral("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {requestNum}).toString();
    }
    // Adds the marked rows of both tables, so 2 stands for one in each with the rows of the
    // fixture, and 0 means that neither table was touched.
    int nurseRowsRevoked()
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM Station..tbNurseCommunicationFile WHERE RecordStatus = 'R'")).toInt()
             + value(QStringLiteral("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'R'")).toInt();
    }
};

TEST_F(RevokeTest, LoadsThePatientAndTheRequestLine)
{
    auto w = open(QStringLiteral("R1"), QStringLiteral("EX1"), QStringLiteral("C100"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Request Cancellation"));
    EXPECT_EQ(w->txtLname->text(), QStringLiteral("REYES"));
    EXPECT_EQ(w->txtRoom->text(), QStringLiteral("R1"));
    EXPECT_EQ(w->txtAdmDate->text(), QStringLiteral("03/01/2026"));
    EXPECT_EQ(w->txtCslip->text(), QStringLiteral("C100"));
    EXPECT_EQ(w->txtDesc->text(), QStringLiteral("ECHO"));
    EXPECT_EQ(w->txtPrice->text(), QStringLiteral("1,250.50"));

    EXPECT_EQ(w->txtTransDate->text(), QStringLiteral("03/02/2026"));

    // An amount below 1 shows how the price is formatted: 0.5 appears as .50, with two decimals
    // and no leading zero, while 1250.5 appears as 1,250.50.
    run(QStringLiteral("UPDATE Cardio..tbHrtMaster SET Amount = 0.5 WHERE RequestNum = 'R2'"));
    auto fee = open(QStringLiteral("R2"), QStringLiteral("D01"), QStringLiteral("C100"));
    EXPECT_EQ(fee->txtDesc->text(), QStringLiteral("CRUZ, JOSE"));
    EXPECT_EQ(fee->txtPrice->text(), QStringLiteral(".50")) << "nothing before the point below 1";
}

// The nurse station's procedures choose the rows a revoke marks; a row they leave out, even
// one of the same exam and request, keeps its status.
TEST_F(RevokeTest, MarksOnlyTheNurseRowsTheStationsProceduresReturn)
{
    // A second row just like the fixture's goes into both tables. Each then holds two rows for N1,
    // and a revoke that marked by exam and request instead of by the returned rows would mark
    // both.
    for (const char* table : {"Station..tbNurseCommunicationFile", "Station..tbNurseLogBook"})
        run(QStringLiteral("INSERT INTO %1 (RequestNum, IdNum, ItemID, RevenueID) VALUES ('N1', '1001', 'EX1', 'HS')")
                .arg(QString::fromLatin1(table)));
    std::vector<std::pair<QString, db::Procedure>> originals;
    for (const char* name : {"Cardio..sp_checknursecommunicationfile", "Cardio..sp_checknurselogbook"}) {
        const QString procedure = QString::fromLatin1(name);
        // The procedure is copied by value before its entry is replaced. The replacement calls
        // this copy; looking the name up again at that point would find the replacement itself.
        const db::Procedure original = *db::ProcedureRegistry::instance().find(procedure);
        originals.emplace_back(procedure, original);
        // Runs the real procedure and passes on its first row alone, with the same columns, so the
        // window sees a normal answer that leaves out one of the two matching rows.
        db::ProcedureRegistry::instance().add(procedure, [original](db::Connection& c, const QVariantList& args) {
            db::RecordSet all = original(c, args);
            QVariantList first;
            for (const QString& column : all.columns())
                first << all.value(column);
            return db::RecordSet(all.columns(), {first});
        });
    }
    auto w = open(QStringLiteral("R1"), QStringLiteral("EX1"), QStringLiteral("C100"));
    w->cmdRevoke_Click();
    // The registry is shared by the whole test program, so the real procedures go back before
    // anything is checked.
    for (const auto& [name, original] : originals)
        db::ProcedureRegistry::instance().add(name, original);
    EXPECT_EQ(status(QStringLiteral("R1")), QStringLiteral("R"));
    // One marked row out of two in either table: the row the procedure returned is marked and its
    // twin keeps its status.
    for (const char* table : {"Station..tbNurseCommunicationFile", "Station..tbNurseLogBook"})
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE RecordStatus = 'R'").arg(QString::fromLatin1(table))).toInt(), 1)
            << table;
}

TEST_F(RevokeTest, RevokesAnExamWithItsNurseRowsAndAReversingBillLine)
{
    auto w = open(QStringLiteral("R1"), QStringLiteral("EX1"), QStringLiteral("C100"));
    w->cmdRevoke_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Revoked.")));
    EXPECT_EQ(status(QStringLiteral("R1")), QStringLiteral("R"));
    EXPECT_EQ(nurseRowsRevoked(), 2);
    db::RecordSet bill = conn().openRecordset(
        QStringLiteral("SELECT PatientType, IdNum, RefNum, ItemID, Amount, RevenueID, UserID, Quantity, DeptCode, ChargeType "
                       "FROM Billing..tbBillDailyBill"));
    // The charge is undone by a single new line of the opposite sign, -1250.50 against the 1250.50
    // of the request. The original amount on the request is not what gets changed.
    ASSERT_EQ(bill.rowCount(), 1);
    EXPECT_EQ(bill.text(QStringLiteral("PatientType")), QStringLiteral("I"));
    EXPECT_EQ(bill.value(QStringLiteral("Amount")).toDouble(), -1250.5);
    EXPECT_EQ(bill.text(QStringLiteral("RevenueID")), QStringLiteral("HS"));
    EXPECT_EQ(bill.text(QStringLiteral("ChargeType")), QStringLiteral("C"));
    EXPECT_EQ(bill.text(QStringLiteral("UserID")), QStringLiteral("CLERK"));
    EXPECT_FALSE(gblCancelMode);
}

// A revoke whose commit, or its answer, is lost is found out at the next Revoke: the charge is
// reversed once, and the window says the earlier revoke was stored, not that the exam was
// already cancelled.
TEST_F(RevokeTest, ARevokeWhoseCommitLostItsAnswerIsFoundOutAtTheNextRevokeAndReversedOnce)
{
    const QString revoked = QStringLiteral("Data Successfully Revoked.");
    test::LostCommit::forEachWay(scratch().options(), [&](const test::LostCommit::Case& lost, db::ConnectionOptions& options, test::LostCommit& road) {
        // The lambda runs once for each way of losing the commit against the same database, so the
        // status and the bill line left by the previous way are cleared first.
        run(QStringLiteral("UPDATE Cardio..tbHrtMaster SET requeststatus = 'X'"));
        run(QStringLiteral("DELETE FROM Billing..tbBillDailyBill"));
        // The global connection is replaced before the window opens, because the revoke has to
        // travel over the road that can lose its commit. The ordinary connection is put back at
        // the end of the lambda.
        gblConnection = db::Connection::open(options);
        auto w = open(QStringLiteral("R1"), QStringLiteral("EX1"), QStringLiteral("C100"));
        prompts.clear();
        // Armed once the window has loaded, so that the reads of the opening are over and the next
        // commit is that of the revoke. The road is opened again right after the click.
        road.loseNextCommit();
        w->cmdRevoke_Click();
        road.passAgain();
        // The one message allowed is that the outcome is not confirmed. Claiming success or
        // failure here would be a guess, since the server may or may not have committed.
        EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(), db::notConfirmedText().toStdString());
        EXPECT_EQ(db::UnconfirmedSaves::notKnown().size(), 1) << "the save went past the station's list of saves not confirmed";

        // Pressed until the server tells: a session it has not yet seen end holds its transaction.
        QElapsedTimer waited;
        waited.start();
        do {
            prompts.clear();
            // The loop presses again while the sole answer is still "not confirmed" and five
            // seconds have not passed. The comma expression in the condition sleeps 50 ms and
            // yields true, so the wait takes place just before a further press and not after the
            // final one.
            w->cmdRevoke_Click();
        } while (prompts.texts() == QStringList{db::notConfirmedText()} && waited.elapsed() < 5000 && (QThread::msleep(50), true));
        // If the server had committed, this press must report the earlier revoke and write
        // nothing; if it had not, the press does the revoke itself and reports it as a normal one.
        // The bill holds one line either way.
        EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(),
                  (lost.committed() ? db::savedEarlierText(QStringLiteral("the revoking of request R1")) : revoked)
                      .toStdString());
        EXPECT_EQ(status(QStringLiteral("R1")), QStringLiteral("R"));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillDailyBill")).toInt(), 1);
        gblConnection = connection();
    });
}

TEST_F(RevokeTest, WhatEachKindOfRequestWrites)
{
    // What a revoke writes depends on the charge. The fee is reversed on the bill without nurse
    // rows; the request under receipt OR77 was paid, so there is no bill line to reverse but the
    // nurse rows are marked; the walk-in number T55 gets neither, even though R4 also carries N1,
    // because those rows belong to 1001.
    struct Case {
        const char* name;
        const char* request;
        const char* item;
        const char* slip;
        const char* idNum;
        int billLines;
        const char* revenue;
        const char* kind;
        int nurseRows;
    } cases[] = {
        {.name = "reader's fee", .request = "R2", .item = "D01", .slip = "C100", .idNum = "1001", .billLines = 1, .revenue = "MD",
         .kind = "P", .nurseRows = 0},
        {.name = "paid in cash", .request = "R3", .item = "EX1", .slip = "OR77", .idNum = "1001", .billLines = 0, .revenue = "",
         .kind = "", .nurseRows = 2},
        {.name = "walk-in number", .request = "R4", .item = "EX1", .slip = "C300", .idNum = "T55", .billLines = 0, .revenue = "",
         .kind = "", .nurseRows = 0},
    };
    addRequest(QStringLiteral("R3"), QStringLiteral("EX1"), QStringLiteral("HS"), QStringLiteral("OR77"), QStringLiteral("1001"));
    addRequest(QStringLiteral("R4"), QStringLiteral("EX1"), QStringLiteral("HS"), QStringLiteral("C300"), QStringLiteral("T55"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bill lines and nurse marks are counted from zero in each case, so the traces of the
        // previous revoke are removed first.
        run(QStringLiteral("DELETE FROM Billing..tbBillDailyBill"));
        run(QStringLiteral("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = NULL"));
        run(QStringLiteral("UPDATE Station..tbNurseLogBook SET RecordStatus = NULL"));
        auto w = open(QString::fromLatin1(c.request), QString::fromLatin1(c.item), QString::fromLatin1(c.slip),
                      QString::fromLatin1(c.idNum));
        w->cmdRevoke_Click();
        EXPECT_EQ(status(QString::fromLatin1(c.request)), QStringLiteral("R"));
        EXPECT_EQ(nurseRowsRevoked(), c.nurseRows);
        db::RecordSet bill = conn().openRecordset(QStringLiteral("SELECT RevenueID, ChargeType FROM Billing..tbBillDailyBill"));
        ASSERT_EQ(bill.rowCount(), c.billLines);
        // Without a bill line there is no row to read, so the empty revenue and kind of those
        // cases are never compared.
        if (c.billLines) {
            EXPECT_EQ(bill.text(QStringLiteral("RevenueID")), QString::fromLatin1(c.revenue));
            EXPECT_EQ(bill.text(QStringLiteral("ChargeType")), QString::fromLatin1(c.kind));
        }
    }
}

// Another workstation saved a result for the request, or revoked it, after this window showed
// it: the revoke writes nothing and says why.
TEST_F(RevokeTest, ARequestResultedOrRevokedElsewhereSinceTheWindowOpenedIsLeftAsItStands)
{
    // W stands for a request that has a result and R for one already revoked; each has its own
    // message, and the status found must survive the press.
    struct Case {
        const char* status;
        const char* told;
    } cases[] = {{"W", "Cannot cancel requests with result."}, {"R", "Exam is already cancelled!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        auto w = open(QStringLiteral("R1"), QStringLiteral("EX1"), QStringLiteral("C100"));
        // The change is made over a second connection and after the window has loaded, so the
        // window still holds the old status and must look at the server again when Revoke is
        // pressed. R1 is not reset between the cases: the second window opens on the W of the
        // first and then meets R.
        openAnother()->execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET requeststatus = ? WHERE RequestNum = 'R1'"),
                               {QString::fromLatin1(c.status)});
        prompts.clear();
        w->cmdRevoke_Click();
        EXPECT_EQ(prompts.texts(), QStringList{QString::fromLatin1(c.told)});
        EXPECT_EQ(status(QStringLiteral("R1")), QString::fromLatin1(c.status));
        EXPECT_EQ(nurseRowsRevoked(), 0);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillDailyBill")).toInt(), 0);
    }
}

// The server no longer holds the charge as the window read it (brought back from a copy that
// lacks it, its request number drawn again for another slip): nothing is written, the window
// says so and stays open.
TEST_F(RevokeTest, AChargeTheServerNoLongerHoldsAsReadIsNotReversed)
{
    struct Case {
        const char* name;
        const char* since;
    } cases[] = {
        {"gone", "DELETE FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"},
        {"its number drawn again for another slip", "UPDATE Cardio..tbHrtMaster SET Refnum = 'C555', Amount = 300 WHERE RequestNum = 'R1'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case deletes R1 and the second gives it another slip, so the request is
        // removed and stored afresh before each window opens.
        run(QStringLiteral("DELETE FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"));
        addRequest(QStringLiteral("R1"), QStringLiteral("EX1"), QStringLiteral("HS"), QStringLiteral("C100"), QStringLiteral("1001"));
        auto w = open(QStringLiteral("R1"), QStringLiteral("EX1"), QStringLiteral("C100"));
        openAnother()->execute(QString::fromLatin1(c.since));
        prompts.clear();
        w->cmdRevoke_Click();
        // The message names the exam, request and slip as the window read them. In the second case
        // that is still C100, although the server now has C555 under the same number.
        EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(),
                  "Data Not Successfully Revoked!\n\nThe server no longer holds the charge of ECHO (request R1) on charge slip C100 "
                  "as this window shows it: nothing was written for it.");
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillDailyBill")).toInt(), 0);
        EXPECT_EQ(nurseRowsRevoked(), 0);
        // Tested as "not R" because in the first case there is no row left whose status could be
        // compared with X.
        EXPECT_NE(status(QStringLiteral("R1")), QStringLiteral("R"));
        EXPECT_TRUE(gblCancelMode);   // the window stays open with what it shows
        EXPECT_EQ(w->txtCslip->text(), QStringLiteral("C100"));
    }
}

TEST_F(RevokeTest, AClosedAccountChangesNothing)
{
    // A billing date on the registration is what marks the account as closed; the request itself
    // remains open with the status X.
    run(QStringLiteral("UPDATE Patient_Data..tbPatient SET BillingDate = ? WHERE IDNum = '1001'"),
        {QDateTime(QDate(2026, 3, 3), QTime(8, 0))});
    auto w = open(QStringLiteral("R1"), QStringLiteral("EX1"), QStringLiteral("C100"));
    w->cmdRevoke_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Patient`s account has already been closed.\n"
                                                "If you have charges to adjust, pls. notify the billing for further instructions.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Revoked.")));
    EXPECT_EQ(status(QStringLiteral("R1")), QStringLiteral("X"));
    EXPECT_EQ(nurseRowsRevoked(), 0);
}

TEST_F(RevokeTest, AFailingBillLineLeavesTheRequestAndTheNurseRowsUntouched)
{
    const db::Procedure original = *db::ProcedureRegistry::instance().find(QStringLiteral("Cardio..sp_addbill"));
    // The replacement throws in place of storing the bill line. Wherever that call stands among
    // the writes of the revoke, the status and the nurse rows must come out unchanged, so the
    // writes have to succeed or fail together.
    db::ProcedureRegistry::instance().add(QStringLiteral("Cardio..sp_addbill"), [](db::Connection&, const QVariantList&) -> db::RecordSet {
        throw db::DatabaseError(QStringLiteral("billing is down"));
    });
    auto w = open(QStringLiteral("R1"), QStringLiteral("EX1"), QStringLiteral("C100"));
    w->cmdRevoke_Click();
    // The real procedure goes back before the fatal assertion below, which would otherwise leave
    // the test with the failing one still registered.
    db::ProcedureRegistry::instance().add(QStringLiteral("Cardio..sp_addbill"), original);
    ASSERT_FALSE(prompts.asked().isEmpty());
    // The error text of the database layer is shown after the window's own heading and a blank
    // line, so the clerk can pass on the cause.
    EXPECT_EQ(prompts.asked().last().text, QStringLiteral("Data Not Successfully Revoked!\n\nbilling is down"));
    EXPECT_EQ(prompts.asked().last().icon, ui::Icon::Critical);
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Revoked.")));
    EXPECT_EQ(status(QStringLiteral("R1")), QStringLiteral("X"));
    EXPECT_EQ(nurseRowsRevoked(), 0);
    EXPECT_TRUE(gblCancelMode);   // the window stays open
}

} // namespace
