/*
 * Drives the window for late charges to billed patients, the search that leads to it, and the
 * receipt picker that hands a cash payment to patient lookup. The tests work on the demo data:
 * they open the entry on an admission, fill grid lines, send Enter through the grid's signal,
 * save, and then count the rows written to the request and billing tables. The entry window is a
 * shared instance that outlives a single test, so open() has to come before lines are entered and
 * TearDown has to quiet the window. Messages are checked through the prompts recorded by the
 * fixture.
 */
#include "controls/ctlGrid.h"
#include "patients/frmListPatient.h"
#include "platform/database/Procedure.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clscodesearch.h"
#include "requests/outpatient/frmListCashComm.h"
#include "requests/outpatient/frmReceivableEntry.h"
#include "requests/outpatient/frmReceivableSearch.h"
#include "support/ColumnsFit.h"
#include "shared/LoggedInTest.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QCheckBox>

using namespace cardio;

namespace {

// Demo hospital: admission 1000002 of LIM, ANTONIO (H0000003, account C001), billed here.
class ReceivableTest : public test::LoggedInTest {
protected:
    // The global code search and patient master are given the test's own connection, because the
    // windows look items and patients up through these globals. Supervisor validation starts
    // switched off; a test that turns it on must turn it off again.
    void SetUp() override
    {
        LoggedInTest::SetUp();
        loadDemoData();
        gblCodeSearch = std::make_shared<clscodesearch>();
        gblCodeSearch->setConnection(connection());
        gblPatientMaster = std::make_shared<clsPatientMaster>();
        gblPatientMaster->setConnection(connection());
        gblClientName = QStringLiteral("DEMO");
        gblIsAllowValidate = false;
        // The billing date is what makes this admission a billed one, which the entry and the
        // search below expect to find.
        run(QStringLiteral("UPDATE Patient_Data..tbPatient SET BillingDate = '2026-12-15 17:00:00' WHERE IDNum = '1000002'"));
    }
    // The shared window is still there after the test, so its timer is stopped and it is hidden
    // first. Otherwise a tick could reach the globals and the database after they are gone.
    void TearDown() override
    {
        w().Timer1->stop();
        w().hide();
        gblCodeSearch.reset();
        gblPatientMaster.reset();
        LoggedInTest::TearDown();
    }
    static frmReceivableEntry& w() { return frmReceivableEntry::instance(); }
    static ctlGrid& grid() { return *w().grdInput; }

    // The number and the two mode flags are set before Form_Load, which fills the window for that
    // admission. The doctor is typed after it, so that loading cannot overwrite the entry.
    void open(const QString& number)
    {
        w().setIdnumber(number);
        w().setCashBasis(false);
        w().setNurseCommnunication(false);
        w().Form_Load();
        w().txtDoctorID->setText(QStringLiteral("D001"));
        w().txtDoctor->setText(QStringLiteral("SANTOS,MARIA REYES"));
    }
    // Puts the department and code on the last row, the one open for entry, and presses Enter (13)
    // in the code column. It adds no row itself: after a successful lookup the window does so,
    // which is why a second call lands on row 2. After a missing code the next call uses the same
    // row again.
    void enterLine(const QString& dept, const QString& code)
    {
        const int row = grid().Rows() - 1;
        grid().setCurrentRow(row);
        grid().SetCellText(row, 1, dept);
        grid().SetCellText(row, 2, code);
        grid().setCurrentCol(2);
        int enter = 13;
        emit grid().GridKey(enter);
    }
    // A line as the doctor pick list or a typed price leaves it.
    void typeLine(const QStringList& cells)
    {
        const int row = grid().Rows() - 1;
        // Cells start at column 1, so the first text is the department and the seventh is the
        // amount.
        for (int c = 0; c < cells.size(); ++c)
            grid().SetCellText(row, c + 1, cells[c]);
        // Keeps one empty entry row below the line. With the line on row 1 there are then 3 rows,
        // and the next line goes to row 2.
        grid().setRows(row + 2);
    }
    int count(const QString& table, const QString& where = QStringLiteral("1 = 1"))
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
    }
    // Every line of a late charge: an exam read by a doctor, a doctor's fee, another revenue
    // item and a package of one exam.
    void enterEveryKindOfLine()
    {
        // These two inserts are made on each call, so a test that calls this again must first
        // delete OX1 and PK1.
        run(QStringLiteral("INSERT INTO Build_File..tbCoOtherRevenue (OtherRevenueID, OtherSectionID, OtherRevenue, RateA) "
                           "VALUES ('OX1', 'OX', 'OXYGEN', 120)"));
        run(QStringLiteral("INSERT INTO Cardio..tbHrtPackageList (PackageID, LineNo, RevenueId, itemid, itemdesc, Quantity, price, Amount, LocationID) "
                           "VALUES ('PK1', 1, 'HS', 'HS006', 'EEG', '1', '2000', '2000', '')"));
        enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
        // Columns 9 and 11 hold the reader and the reader's fee, saved as ReaderID and ReaderFee.
        // Row 1 is fixed here, so the exam has to be the first line entered.
        grid().SetCellText(1, 9, QStringLiteral("D004"));
        grid().SetCellText(1, 11, QStringLiteral("300"));
        typeLine({"MD", "D002", "CRUZ,JOSE LIM", "STATION", "1", "500.00", "500.00", "MD"});
        enterLine(QStringLiteral("OX"), QStringLiteral("OX1"));
        typeLine({"HK", "PK1", "ECG PACKAGE", "STATION", "1", "2000.00", "2000.00", "HK"});
    }
};

TEST_F(ReceivableTest, TheEntryOpensOnTheBilledAdmissionAndPricesAtRateA)
{
    open(QStringLiteral("1000002"));
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Receivable Entry"));
    EXPECT_EQ(w().txtLname->text(), QStringLiteral("LIM"));
    EXPECT_EQ(w().txtHospNum->text(), QStringLiteral("H0000003"));
    EXPECT_EQ(w().txtRoom->text(), QStringLiteral("410"));
    EXPECT_TRUE(w().fmSenior->isHidden());   // not a senior citizen
    EXPECT_FALSE(w().cmdSave->isEnabled());   // until the first lookup
    EXPECT_TRUE(grid().columnItems(1).contains(QStringLiteral("HS")));

    w().chkPortable->setChecked(true);
    // The expected 4300.00 is a RateA of 3800 plus the 500 for portable.
    enterLine(QStringLiteral("HS"), QStringLiteral("HS002"));   // RateA + 500, whatever the room class
    EXPECT_EQ(grid().CellText(1, 6), QStringLiteral("4300.00"));
    EXPECT_EQ(grid().CellText(1, 4), QStringLiteral("STATION"));
    EXPECT_TRUE(w().cmdSave->isEnabled());
    enterLine(QStringLiteral("HM"), QStringLiteral("PH0001"));   // a stock item is typed, not looked up
    EXPECT_EQ(grid().CellText(2, 3), QString());
    EXPECT_TRUE(w().Is_SeniorCitizen(QStringLiteral("H0000001")));
    EXPECT_FALSE(w().Is_SeniorCitizen(QStringLiteral("H0000003")));
}

// The receivable window reports a missing exam itself, refuses no restricted exam and has
// no supervisor validation inside its save.
TEST_F(ReceivableTest, AMissingExamIsReportedAndNoRequestWindowTestIsMade)
{
    // Kept so that the global can be put back after the save; the tests share it.
    const QString unrestricted = gblIsAllowUnrestricted;
    gblIsAllowUnrestricted = QStringLiteral("1");
    // Validation is switched on deliberately, so that a save asking for a supervisor would open a
    // dialog and be counted below.
    gblIsAllowValidate = true;
    open(QStringLiteral("1000002"));
    enterLine(QStringLiteral("HS"), QStringLiteral("NOSUCH"));
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Item Code does not exist.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Invalid Item Code.")));
    // After the message the cursor goes back to the department column, ready for the line to be
    // typed again.
    EXPECT_EQ(grid().CurrentCol(), 1);
    enterLine(QStringLiteral("HS"), QStringLiteral("HS005"));   // restricted for this admission elsewhere
    EXPECT_EQ(grid().CellText(1, 7), QStringLiteral("4000.00")) << prompts.texts().join(QLatin1Char('|')).toStdString();

    // A modal dialog would hold Save_Data in its own event loop. The timer keeps firing in that
    // loop, counts the dialog and closes it, so the test fails on the count instead of hanging.
    int dialogs = 0;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&dialogs] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++dialogs;
            modal->close();
        }
    });
    watch.start();
    const bool saved = w().Save_Data();
    watch.stop();
    // Both globals are put back before the expectations.
    gblIsAllowUnrestricted = unrestricted;
    gblIsAllowValidate = false;
    EXPECT_TRUE(saved) << prompts.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(count(QStringLiteral("Cardio..tbHrtMaster"), QStringLiteral("ItemID = 'HS005'")), 1);
}

// The amount is quantity times unit price, and a STAT/BEDSIDE line costs a quarter more: 2 x 150
// is 300.00, and with the quarter 375.00. Enter in either column must give the same result.
TEST_F(ReceivableTest, EnterInQuantityOrPriceRecomputesTheLineAStatBedsideLineAQuarterMore)
{
    open(QStringLiteral("1000002"));
    typeLine({"MD", "D002", "CRUZ,JOSE LIM", "STATION", "1", "", "", "MD"});
    struct Case {
        const char* type;
        const char* quantity;
        const char* unit;
        int col;
        const char* amount;
    };
    // Amounts below one are shown without a leading zero, as .50 and .00. An empty price counts as
    // zero, while an empty quantity counts as one.
    const Case cases[] = {
        {.type = "STATION", .quantity = "2", .unit = "150", .col = 5, .amount = "300.00"},
        {.type = "STAT/BEDSIDE", .quantity = "2", .unit = "150", .col = 5, .amount = "375.00"},
        {.type = "STAT/BEDSIDE", .quantity = "2", .unit = "150", .col = 6, .amount = "375.00"},
        {.type = "STATION", .quantity = "", .unit = "150", .col = 5, .amount = "150.00"},  // no quantity counts one item
        {.type = "STATION", .quantity = "1", .unit = "", .col = 6, .amount = ".00"},
        {.type = "STATION", .quantity = "1", .unit = ".5", .col = 6, .amount = ".50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.quantity + " x " + c.unit);
        grid().SetCellText(1, 4, QString::fromLatin1(c.type));
        grid().SetCellText(1, 5, QString::fromLatin1(c.quantity));
        grid().SetCellText(1, 6, QString::fromLatin1(c.unit));
        // The key signal carries no position, so the current row and column tell the window which
        // cell Enter was pressed in.
        grid().setCurrentRow(1);
        grid().setCurrentCol(c.col);
        int enter = 13;
        emit grid().GridKey(enter);
        EXPECT_EQ(grid().CellText(1, 7), QString::fromLatin1(c.amount));
        // The cursor ends on the amount whichever of the two columns it started from.
        EXPECT_EQ(grid().CurrentCol(), 7);
    }
}

// Four entered lines give four request rows but five bill rows, because the package is billed
// itself and its exam is billed with it.
TEST_F(ReceivableTest, ALateChargeIsSavedToTheBilledAccountWithEveryLine)
{
    open(QStringLiteral("1000002"));
    enterEveryKindOfLine();
    ASSERT_TRUE(w().Save_Data()) << prompts.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved!")));
    EXPECT_EQ(w().ChargeSlip(), QStringLiteral("C1V"));

    EXPECT_EQ(count(QStringLiteral("Cardio..tbHrtMaster"), QStringLiteral("Refnum = 'C1V' AND Idnum = '1000002' AND PatientType = 'I'")), 4);
    for (const char* item : {"HS001", "D002", "OX1", "PK1"})
        EXPECT_EQ(count(QStringLiteral("Cardio..tbHrtMaster"), QStringLiteral("Refnum = 'C1V' AND ItemID = '%1'").arg(QLatin1String(item))), 1)
            << item;
    EXPECT_EQ(count(QStringLiteral("Cardio..tbHrtMaster"), QStringLiteral("ItemID = 'HS001' AND ReaderID = 'D004' AND ReaderFee = 300")), 1);
    // Bill rows: the exam, the fee, the other revenue, the package and the package's exam.
    EXPECT_EQ(count(QStringLiteral("Billing..tbBillDailyBill"), QStringLiteral("RefNum = 'C1V' AND IdNum = '1000002'")), 5);
    EXPECT_EQ(count(QStringLiteral("Billing..tbBillDailyBill"), QStringLiteral("ItemID = 'OX1' AND RevenueID = 'OX' AND Amount = 120")), 1);
    EXPECT_EQ(count(QStringLiteral("Billing..tbBillDailyBill"), QStringLiteral("ItemID = 'HS006' AND RefNum = 'C1V'")), 1);
    // The department code may be stored as NULL or as an empty string; COALESCE accepts both.
    EXPECT_EQ(count(QStringLiteral("Billing..tbBillDailyBill"), QStringLiteral("ItemID = 'HS001' AND COALESCE(DeptCode, '') = ''")), 1);
    // A late charge saved from this window makes no entry in the nurses' log book.
    EXPECT_EQ(count(QStringLiteral("Station..tbNurseLogBook")), 0);
    // The total adds up the five bill rows: the exam, the doctor's fee, the other revenue, the
    // package and the package's exam, 5020 in all. The reader's fee of 300 is not part of it.
    EXPECT_EQ(value(QStringLiteral("SELECT LateCharges FROM Billing..tbReceivableOtherInfo WHERE IdNum = '1000002'")).toDouble(),
              400 + 500 + 120 + 2000 + 2000);
}

// A save is all or nothing. One procedure at a time is replaced by a version that throws, so the
// save breaks off at different stages, and the request, bill and late charge tables must then all
// be empty.
TEST_F(ReceivableTest, AFailureInsideTheSaveShowsItAndLeavesNothingWritten)
{
    struct Step {
        const char* procedure;
        int failOnCall;
    };
    // Failing on the third call of sp_addbill lets two calls through first, so there is earlier
    // work to undo.
    for (const Step& step : {Step{.procedure = "Cardio..sp_addbill", .failOnCall = 3},
                             Step{.procedure = "CARDIO..spHrt_ShowPackageList", .failOnCall = 1},
                             Step{.procedure = "Billing..sp_Pars_UpdateReceivableOtherInfo", .failOnCall = 1}}) {
        SCOPED_TRACE(step.procedure);
        // enterEveryKindOfLine() inserts both rows again on each turn, so those of the previous
        // turn have to go first.
        run(QStringLiteral("DELETE FROM Build_File..tbCoOtherRevenue WHERE OtherRevenueID = 'OX1'"));
        run(QStringLiteral("DELETE FROM Cardio..tbHrtPackageList WHERE PackageID = 'PK1'"));
        open(QStringLiteral("1000002"));
        enterEveryKindOfLine();
        prompts.clear();
        const QString name = QString::fromLatin1(step.procedure);
        const db::Procedure original = *db::ProcedureRegistry::instance().find(name);
        // The counter is shared, so copies of the lambda still count the same calls.
        auto calls = std::make_shared<int>(0);
        db::ProcedureRegistry::instance().add(name, [original, calls, step, name](db::Connection& c, const QVariantList& a) {
            if (++*calls == step.failOnCall)
                throw db::DatabaseError(name + QStringLiteral(" failed"));
            return original(c, a);
        });
        const bool saved = w().Save_Data();
        // Put back before the expectations, so that the next turn and the final save run the real
        // procedure.
        db::ProcedureRegistry::instance().add(name, original);
        EXPECT_FALSE(saved);
        EXPECT_TRUE(prompts.wasAsked(name + QStringLiteral(" failed\n\nNothing of this request was saved.")));
        EXPECT_EQ(count(QStringLiteral("Cardio..tbHrtMaster")) + count(QStringLiteral("Billing..tbBillDailyBill"))
                      + count(QStringLiteral("Billing..tbReceivableOtherInfo")),
                  0);
    }
    // The lines of the last failed turn are still in the grid, so they can be saved now without
    // being entered again.
    ASSERT_TRUE(w().Save_Data());
    EXPECT_EQ(w().ChargeSlip(), QStringLiteral("C1V"));   // no number was lost to the failed saves
}

TEST_F(ReceivableTest, TheSearchOpensEntryForABilledPatientAndRefusesAClosedAccount)
{
    // A billing date with Latecharges at 0 marks an account that is closed to further charges,
    // unlike admission 1000002.
    run(QStringLiteral("UPDATE Patient_Data..tbOutPatient SET BillingDate = '2026-12-16 12:00:00', Latecharges = 0 WHERE IDNum = '500002B'"));
    frmReceivableSearch search;
    EXPECT_EQ(search.cmbSearch->currentText(), QStringLiteral("Last Name"));
    search.txtSearch->setText(QStringLiteral("LIM"));
    search.Search();
    ASSERT_EQ(search.grdTable->rowCount(), 1);
    EXPECT_EQ(search.grdTable->item(0, 2)->text(), QStringLiteral("1000002"));
    EXPECT_EQ(search.grdTable->item(0, 3)->text(), QStringLiteral("LIM"));
    EXPECT_TRUE(search.cmdSelect->isEnabled());

    bool opened = false;
    // Registered before Select(), because the entry opens within that call. Clicking cmdClose ends
    // the entry and lets Select() return.
    test::onNext<frmReceivableEntry>([&](frmReceivableEntry* entry) {
        opened = true;
        EXPECT_EQ(entry->txtIdNum->text(), QStringLiteral("1000002"));
        EXPECT_EQ(entry->txtLname->text(), QStringLiteral("LIM"));
        entry->cmdClose->click();
    });
    search.show();
    search.Select();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(search.isVisible());   // the search closes with the entry

    search.txtSearch->setText(QStringLiteral("MENDOZA"));   // 500002B takes no more charges
    search.Search();
    ASSERT_EQ(search.grdTable->rowCount(), 1);
    search.Select();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Patient`s account has already been closed.\r\n"
                                                "If you have charges to make, pls. notify the Credit/Collections for further instructions.")));
    search.txtSearch->setText(QStringLiteral("NOBODY"));
    search.Search();
    EXPECT_FALSE(search.cmdSelect->isEnabled());
}

TEST_F(ReceivableTest, TheCashLinkHandsTheReceiptAmountAndPayerToPatientLookup)
{
    // A receipt numbered with digits only keeps its number as issued.
    run(QStringLiteral("INSERT INTO Billing..tbBillOpDailyOut (RefNum, TransDate, HospNum, IdNum, PaymentFrom, RevenueID, ItemID, Amount) "
                       "VALUES ('1234567', '2026-12-16 15:00:00', '', '', 'ABAD, LINDA', 'HS', 'HS002', 3800), "
                       "('1234567', '2026-12-16 15:00:00', '', '', 'ABAD, LINDA', 'HS', 'HS001', 350)"));
    // Two lines of one receipt must appear as a single row with their sum, 3800 + 350 = 4,150.00.
    // The other row is the receipt already in the demo data, which is the one chosen further down.
    frmListCashComm& picker = frmListCashComm::instance();
    picker.showModeless();
    ASSERT_EQ(picker.mfgrdPatient->rowCount(), 2);   // every payer's receipts
    EXPECT_EQ(picker.mfgrdPatient->item(0, 4)->text(), QStringLiteral("1234567"));
    EXPECT_EQ(picker.mfgrdPatient->item(0, 5)->text(), QStringLiteral("4,150.00"));
    EXPECT_EQ(picker.mfgrdPatient->item(0, 0)->text(), QStringLiteral("12/16/2026"));   // as the program shows dates
    test::expectColumnsFit(picker.mfgrdPatient);

    picker.txtTextSearch->setText(QStringLiteral("SORIANO"));
    picker.Search();
    ASSERT_EQ(picker.mfgrdPatient->rowCount(), 1);
    picker.txtTextSearch->setText(QStringLiteral("NOBODY"));
    picker.Search();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("No data to process.")));
    ASSERT_EQ(picker.mfgrdPatient->rowCount(), 1);   // the last receipts can still be chosen

    picker.mfgrdPatient->setCurrentCell(0, 0);
    // Choosing passes the receipt number, amount and payer to the shared patient list, shows it
    // and hides the picker.
    picker.Choose();
    frmListPatient& list = frmListPatient::instance();
    EXPECT_EQ(list.CashOrNum(), QStringLiteral("OR100001"));
    EXPECT_EQ(list.CashPrice(), 350);
    EXPECT_EQ(list.txtTextSearch->text(), QStringLiteral("SORIANO, MIGUEL"));
    // The lookup is held to walk-ins: the type is preset and the box disabled, so it cannot be
    // changed for this payment.
    EXPECT_EQ(list.cboPatientType->currentText(), QStringLiteral("Walk-In"));
    EXPECT_FALSE(list.cboPatientType->isEnabled());
    EXPECT_TRUE(list.isVisible());
    EXPECT_FALSE(picker.isVisible());
    // The list is a shared window too, and TearDown hides only the entry window, so it has to be
    // hidden here.
    list.hide();
}

} // namespace
