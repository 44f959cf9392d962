/*
 * Tests the out-patient request window from typing to printing: how lines are looked up and
 * priced, how the total follows them, and what Save and Print write for a registered out-patient
 * and for a walk-in who has paid. The fixture hands over an account or a receipt, loads the form
 * and types codes into the last grid row, where the Enter signal sets off the look-up. Results are
 * read from the grid, the recorded messages and printouts, and the tables. The later tests lose
 * the answer to a commit and check that the patient is still billed once.
 */
#include "support/FailingProcedure.h"
#include "controls/ctlGrid.h"
#include "platform/database/Procedure.h"
#include "platform/database/SaveOnce.h"
#include "platform/settings/ProgramSettings.h"
#include "support/LostCommit.h"
#include "platform/suite/clsDrug.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clscodesearch.h"
#include "platform/suite/frmSuitePickList.h"
#include "requests/ChargeGridRules.h"
#include "requests/ChargeRates.h"
#include "requests/MarkupPanel.h"
#include "reports/ReportRoutines.h"
#include "reports/frmReportViewer.h"
#include "requests/outpatient/frmOutRequest.h"
#include "shared/Connections.h"
#include "shared/LoggedInTest.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <iostream>
#include <QThread>
#include <QElapsedTimer>
#include <QTimer>

using namespace cardio;
namespace rq = cardio::requests;

namespace {

using test::FailingProcedure;

// Demo hospital: out-patient 500001B (REYES, ELENA, doctor D003, personal account) and the
// walk-in W0000001 (NAVARRO, RICARDO), whose receipt OR100001 paid a 12-LEAD ECG (350.00).
class OutRequestWindowTest : public test::LoggedInTest {
protected:
    void SetUp() override
    {
        LoggedInTest::SetUp();
        loadDemoData();
        gblCodeSearch = std::make_shared<clscodesearch>();
        gblCodeSearch->setConnection(connection());
        gblPatientMaster = std::make_shared<clsPatientMaster>();
        gblPatientMaster->setConnection(connection());
        gblClientName = QStringLiteral("DEMO");
        gblReportsPath = QStringLiteral(CARDIO_SOURCE_DIR "/Reports");
        // The site switches are globals that survive a test. They are put in a known state here
        // because they steer prices, the mark-up box and the validation of a save.
        gblIsHolidayToday = false;
        gblIsAllowMarkup = false;
        gblIsMarkup = false;
        gblIsAllowERRate = false;
        gblIsAllowValidate = false;
        gblValidatedUser.clear();
        // Right 19: charging without a supervisor's validation.
        run(QStringLiteral("INSERT INTO Cardio..tbHeartUserRights (EmployeeID, EmployeeRights) VALUES ('CLERK', '|19')"));
    }
    void TearDown() override
    {
        // The timers of the shared window are stopped before the objects it works with are
        // released, so that no tick runs against them between two tests.
        w().Timer1->stop();
        w().Timer2->stop();
        w().hide();
        gblCodeSearch.reset();
        gblPatientMaster.reset();
        gblReport.reset();
        // The emergency rate is switched on by one test and would change the prices of the tests
        // after it.
        gblIsAllowERRate = false;
        LoggedInTest::TearDown();
    }
    // Fetched through the instance at each use and not stored by the fixture, because closing
    // after a save can mean that the next opening is a different window.
    static frmOutRequest& w() { return frmOutRequest::instance(); }
    static ctlGrid& grid() { return *w().grdInput; }

    // The account must be handed over before Form_Load, which reads the registration by it.
    void openOutpatient(const QString& registration)
    {
        test::handAccount(w(), registration);
        w().Form_Load();
    }
    void openWalkIn(const QString& hospNum, const QString& receipt, double amount)
    {
        w().setIdnumber(hospNum);
        w().setCashBasis(true);
        w().setCashOrNum(receipt);
        w().setCashPrice(amount);
        // Turned off explicitly: a test that opens a ward's request turns it on, and a receipt's
        // lines are not to be mixed with those of a ward.
        w().setNurseCommnunication(false);
        w().Form_Load();
    }
    // The clerk logged in again through the options given, with no request or bill yet.
    void logInThrough(const db::ConnectionOptions& options)
    {
        // Requests and bills are emptied so that a later count of 1 means one charge from this
        // round. The options are stored before the log-in, since that is how the new session comes
        // to use them.
        run(QStringLiteral("DELETE FROM Cardio..tbHrtMaster"));
        run(QStringLiteral("DELETE FROM Billing..tbBillDailyBill"));
        settings::saveConnectionOptions(options);
        // A fatal assertion leaves just this helper and not its caller. The callers therefore wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(gblCurrentUser->logIn(QStringLiteral("CLERK"), QStringLiteral("SECRET")));
    }
    // An ECG request for the registered out-patient, typed in an opening of the window.
    void typeRequest()
    {
        openOutpatient(QStringLiteral("500001B"));
        enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
        w().show();
    }
    // Types a code on the entry row and presses Enter in Code.
    void enterLine(const QString& dept, const QString& code)
    {
        // The last grid row is the entry row. Row 0 is the header, so the first line typed lands
        // in row 1 and the next in row 2.
        const int row = grid().Rows() - 1;
        grid().setCurrentRow(row);
        grid().SetCellText(row, 1, dept);
        grid().SetCellText(row, 2, code);
        grid().setCurrentCol(2);
        // Key code 13 is Enter. With Code as the current column it starts the look-up and pricing,
        // the same path a clerk's key press takes.
        int enter = 13;
        emit grid().GridKey(enter);
    }
    QStringList line(int row) const
    {
        // Collects columns 1 to 8 in order: department, code, description, where the exam is done,
        // quantity, unit price, amount and revenue. The row lists expected in the tests follow
        // this order.
        QStringList cells;
        for (int c = 1; c <= 8; ++c)
            cells << grid().CellText(row, c);
        return cells;
    }
    // The table and the condition are pasted into the statement as text, because a table name
    // cannot be bound as a parameter. The default condition 1 = 1 keeps the WHERE clause valid
    // when all rows are to be counted.
    int count(const QString& table, const QString& where = QStringLiteral("1 = 1"))
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
    }
    // The slip was printed at once: its window says so and blocks nothing.
    static void closePrintedSlipWindow()
    {
        // Looks through the open top-level windows for a visible report viewer, since the window
        // that printed the slip does not hand it out. The null check is fatal because the lines
        // after it use the pointer.
        frmReportViewer* shown = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* viewer = qobject_cast<frmReportViewer*>(window); viewer && viewer->isVisible())
                shown = viewer;
        ASSERT_NE(shown, nullptr) << "no slip window";
        EXPECT_TRUE(shown->DirectPrint());
        EXPECT_FALSE(shown->isModal());
        shown->close();
    }
    // Adds up the rows a save can leave behind. Cash assessments count only when marked C, because
    // the tests insert the unmarked one themselves; 0 therefore means that a failed save left no
    // trace in these tables.
    int written()
    {
        return count(QStringLiteral("Cardio..tbHrtMaster")) + count(QStringLiteral("Billing..tbBillDailyBill"))
             + count(QStringLiteral("Station..tbNurseLogBook"))
             + count(QStringLiteral("Billing..tbCashAssessment"), QStringLiteral("RecordStatus = 'C'"));
    }
};

TEST_F(OutRequestWindowTest, AnOutPatientOpensOnItsRegistrationAndIsPricedByTheOutPatientRules)
{
    openOutpatient(QStringLiteral("500001B"));
    EXPECT_EQ(w().windowTitle(), QStringLiteral("OutPatient Request Entry"));
    EXPECT_EQ(w().txtLname->text(), QStringLiteral("REYES"));
    EXPECT_EQ(w().txtHospNum->text(), QStringLiteral("H0000002"));
    EXPECT_EQ(w().txtIdNum->text(), QStringLiteral("500001B"));
    EXPECT_EQ(w().txtAdmDate->text(), QStringLiteral("12/15/2026"));
    EXPECT_EQ(w().txtDoctorID->text(), QStringLiteral("D003"));
    EXPECT_EQ(w().txtDoctor->text(), QStringLiteral("GARCIA, ANA DELA PAZ"));
    EXPECT_EQ(w().txtCompany->text(), QStringLiteral("PERSONAL"));
    EXPECT_EQ(w().txtRoom->text(), QStringLiteral("OPD"));
    // The receipt number belongs to walk-ins who have paid, so the box is off for a registered
    // out-patient.
    EXPECT_FALSE(w().txtOrNo->isEnabled());
    EXPECT_EQ(grid().columnItems(4), (QStringList{"STAT/BEDSIDE", "STATION"}));

    enterLine(QStringLiteral("HS"), QStringLiteral("HS002"));   // RateA, not the in-patient room class
    EXPECT_EQ(line(1), (QStringList{"HS", "HS002", "2D ECHO WITH DOPPLER", "STATION", "1", "3800.00", "3800.00", "HS"}));
    // Ticking the box affects the lines entered after it. The first line keeps its 3,800.00, as
    // the total below confirms.
    w().chkPortable->setChecked(true);
    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));   // portable: RateA + 500
    // RateA of the ECG is 400, and 400 + 500 gives 900.
    EXPECT_EQ(grid().CellText(2, 7), QStringLiteral("900.00"));
    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));   // the same exam again is no duplicate here
    EXPECT_EQ(grid().CellText(3, 2), QStringLiteral("HS001"));
    // The total is 3,800 + 900 + 900 = 5,600, so the repeated exam is charged and not merely
    // listed.
    EXPECT_EQ(w().txtGross->text(), QStringLiteral("5,600.00"));
}

// Other revenue, a doctor typed on a department line and a typed unit price, each by the
// out-patient rules.
TEST_F(OutRequestWindowTest, EachKindOfLineIsPricedByTheOutPatientRules)
{
    // The three rates differ, so the price on the line tells which one was used: 150 is RateA and
    // 120 is RateF.
    run(QStringLiteral("INSERT INTO Build_File..tbCoOtherRevenue (OtherRevenueID, OtherSectionID, OtherRevenue, RateA, RateB, RateF) "
                       "VALUES ('XR01', 'XR', 'X-RAY FILM', 150, 175, 120)"));
    openOutpatient(QStringLiteral("500001B"));
    enterLine(QStringLiteral("XR"), QStringLiteral("XR01"));
    EXPECT_EQ(line(1), (QStringList{"XR", "XR01", "X-RAY FILM", "STATION", "1", "150.00", "150.00", "XR"}));
    // A foundation patient by the registration's own flag pays RateF.
    gblIsRavendi = true;
    // The flag on the registration is set after the window has opened, and the next line is still
    // priced by it. The program-wide switch must be on as well, and it goes off again right after
    // the line is entered.
    run(QStringLiteral("UPDATE Patient_Data..tbOutPatient SET Ravendi = 1 WHERE IDNum = '500001B'"));
    enterLine(QStringLiteral("XR"), QStringLiteral("XR01"));
    gblIsRavendi = false;
    EXPECT_EQ(grid().CellText(2, 6), QStringLiteral("120.00"));

    // Enter in Amt/Item charges the quantity times the unit price.
    grid().SetCellText(1, 5, QStringLiteral("3"));
    // Typing into a cell alone changes nothing else; the Enter below, with the unit price column
    // current, does the sum 3 x 250 = 750.
    grid().SetCellText(1, 6, QStringLiteral("250"));
    grid().setCurrentRow(1);
    grid().setCurrentCol(6);
    int enter = 13;
    emit grid().GridKey(enter);
    EXPECT_EQ(grid().CellText(1, 7), QStringLiteral("750.00"));

    // "md" in the Code of a department line picks a doctor; the price columns keep their locks.
    const bool unitLocked = grid().isColumnLocked(6), amountLocked = grid().isColumnLocked(7);
    // The answer to the pick list is arranged before the code is typed, because the list opens
    // while the Enter signal is being handled and would wait for a choice.
    test::onNext<frmSuitePickList>([](frmSuitePickList* list) { list->cmdSelect->click(); });
    enterLine(QStringLiteral("HS"), QStringLiteral("md"));
    // The line was typed under HS, and picking a doctor moves both the department and the revenue
    // to MD.
    EXPECT_EQ(grid().CellText(3, 1), QStringLiteral("MD"));
    EXPECT_EQ(grid().CellText(3, 8), QStringLiteral("MD"));
    // Checked by its first letter, since the code depends on which doctor the list has selected
    // when it opens.
    EXPECT_TRUE(grid().CellText(3, 2).startsWith(QLatin1Char('D'))) << grid().CellText(3, 2).toStdString();
    EXPECT_EQ(grid().isColumnLocked(6), unitLocked);
    EXPECT_EQ(grid().isColumnLocked(7), amountLocked);
}

// The out-patient window tells a failed look-up once, in its own words, and a doctor picked
// afterwards goes on to the Quantity.
TEST_F(OutRequestWindowTest, AFailedLookUpSaysItOnceAndADoctorPickedAfterItGoesOn)
{
    openOutpatient(QStringLiteral("500001B"));
    struct Case {
        const char* what;
        const char* code;
        // The middle value picks a doctor and the last one closes the list without a choice; the
        // first is for the exam code, where no list is expected.
        enum { NoList, Select, Cancel } pickList;   // how the doctor pick list is answered
        QStringList said;
        int column;
    };
    const Case cases[] = {
        {.what = "an unknown exam code", .code = "NOSUCH", .pickList = Case::NoList, .said = {"Item Code does not exist."},
         .column = 1},
        {.what = "a cancelled doctor pick", .code = "md", .pickList = Case::Cancel, .said = {"Doctor code not exist!"},
         .column = 1},
        {.what = "a doctor picked after the failures", .code = "md", .pickList = Case::Select, .said = {}, .column = 5},
    };
    // The row is taken once for the three cases. A failed look-up adds no line, so the next try
    // has to use the same entry row again.
    const int row = grid().Rows() - 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.clear();
        if (c.pickList != Case::NoList)
            test::onNext<frmSuitePickList>([&c](frmSuitePickList* list) {
                (c.pickList == Case::Select ? list->cmdSelect : list->cmdCancel)->click();
            });
        // The row, the department and the code are typed anew for every case, so it does not
        // matter what the failed look-up before left in the cells or where it put the cursor.
        grid().setCurrentRow(row);
        grid().SetCellText(row, 1, QStringLiteral("HS"));
        grid().SetCellText(row, 2, QString::fromLatin1(c.code));
        grid().setCurrentCol(2);
        int enter = 13;
        emit grid().GridKey(enter);
        EXPECT_EQ(prompts.texts(), c.said);
        // After a failure the cursor is back in the department, column 1. After a doctor is picked
        // it moves to the quantity, column 5, which shows that the earlier failures no longer hold
        // the line up.
        EXPECT_EQ(grid().CurrentCol(), c.column);
    }
    EXPECT_EQ(grid().CellText(row, 1), QStringLiteral("MD"));
}

// A ward's request shows the ward's amount until a site rule prices it, and the requesting
// doctor of the out-patient's own registration, "0" when it has none.
TEST_F(OutRequestWindowTest, AWardsRequestTakesTheWardsAmountThenTheSiteRules)
{
    // The ward's amount of 999 differs from the 400 that RateA gives for this exam, so the price
    // shown tells which of the two was taken.
    run(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, ItemID, RevenueID, Quantity, Amount, RequestDate) "
                       "VALUES ('N1', '500001B', 'HS001', 'HS', 1, 999, ?)"),
        {QDateTime(QDate(2026, 12, 16), QTime(8, 0))});
    struct Case {
        const char* site;
        double amount;
    };
    for (const Case& c : {Case{"DEMO", 999}, Case{"PYRN", 400}}) {
        SCOPED_TRACE(c.site);
        gblClientName = QString::fromLatin1(c.site);
        // The form is loaded twice: the first load takes the registration, and the second, with
        // the ward flag on, brings in the ward's request.
        openOutpatient(QStringLiteral("500001B"));
        w().setNurseCommnunication(true);
        w().Form_Load();
        EXPECT_EQ(grid().CellText(1, 2), QStringLiteral("HS001"));
        // The cells are compared as amounts and not as text, so the way a ward's amount is
        // formatted does not matter here.
        EXPECT_DOUBLE_EQ(requests::unitAmount(grid().CellText(1, 7)), c.amount);
        EXPECT_DOUBLE_EQ(requests::unitAmount(grid().CellText(1, 6)), c.amount);
        EXPECT_EQ(w().txtDoctorID->text(), QStringLiteral("D003"));
    }
    gblClientName = QStringLiteral("DEMO");
    // The doctor is taken from the registration at each load. With NULL stored there, both the
    // code and the name show 0 and not D003 from the load before.
    run(QStringLiteral("UPDATE Patient_Data..tbOutPatient SET DoctorID = NULL WHERE IDNum = '500001B'"));
    w().Form_Load();
    EXPECT_EQ(w().txtDoctorID->text(), QStringLiteral("0"));
    EXPECT_EQ(w().txtDoctor->text(), QStringLiteral("0"));
    // The flag sits in the shared window, so it is cleared again for whatever opens it next.
    w().setNurseCommnunication(false);
}

TEST_F(OutRequestWindowTest, AnEmergencyPatientIsPricedAtTheEmergencyRate)
{
    // The switch is on before the window opens and is turned off in TearDown.
    gblIsAllowERRate = true;
    openOutpatient(QStringLiteral("500002B"));   // ER-0042 on a company account
    EXPECT_EQ(w().txtCompany->text(), QStringLiteral("DEMO INSURANCE CORPORATION"));
    enterLine(QStringLiteral("HS"), QStringLiteral("HS002"));
    // The same exam costs 3,800 for an ordinary out-patient, so 4000.00 shows that the emergency
    // rate was used.
    EXPECT_EQ(grid().CellText(1, 6), QStringLiteral("4000.00"));   // RateI
    // The account has a company but is not an HMO until its class is P: having a company is not
    // enough. The second call also passes blanks around the number, which must be ignored.
    EXPECT_FALSE(frmOutRequest::Check_IfHMO(QStringLiteral("500002B")));
    run(QStringLiteral("UPDATE Build_File..tbCoCompany SET Class = 'P' WHERE AccountNum = 'C002'"));
    EXPECT_TRUE(frmOutRequest::Check_IfHMO(QStringLiteral(" 500002B ")));
}

TEST_F(OutRequestWindowTest, AWalkInOpensOnThePaidReceiptsLines)
{
    openWalkIn(QStringLiteral("W0000001"), QStringLiteral("OR100001"), 350);
    EXPECT_EQ(w().txtLname->text(), QStringLiteral("NAVARRO"));
    EXPECT_EQ(w().txtHospNum->text(), QStringLiteral("W0000001"));
    // A walk-in has no registration to take an admission date from, so the current day is shown.
    EXPECT_EQ(w().txtAdmDate->text(), QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    EXPECT_TRUE(w().txtOrNo->isEnabled());
    EXPECT_EQ(w().txtOrNo->text(), QStringLiteral("OR100001"));
    // The line shows 350.00, the price paid on the receipt, and not the 400.00 this exam costs an
    // out-patient by rate. The lines come from the receipt and are not priced again.
    EXPECT_EQ(line(1), (QStringList{"HS", "HS001", "12-LEAD ECG", "STATION", "1", "350.00", "350.00", "HS"}));
    EXPECT_EQ(w().txtGross->text(), QStringLiteral("350.00"));
    EXPECT_EQ(w().txtAmount->text(), QStringLiteral("350.00"));
}

TEST_F(OutRequestWindowTest, SaveAndPrintWritesTheOutPatientsRowsAndPrintsTheirSlip)
{
    openOutpatient(QStringLiteral("500001B"));
    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
    enterLine(QStringLiteral("HS"), QStringLiteral("HS002"));
    // The window closes after its save; the next opening would be a new one.
    frmOutRequest& saved = w();
    saved.show();
    saved.cmdSavePrint->click();
    closePrintedSlipWindow();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved!")));
    EXPECT_FALSE(saved.isVisible());
    // The first slip number drawn from the demo data. The failing-save test below expects the same
    // one after several failures.
    EXPECT_EQ(saved.ChargeSlip(), QStringLiteral("C1H"));

    // Two lines give two request rows, two bill rows and two log-book rows under one slip number.
    // The doctor D003 was not typed but comes from the registration.
    EXPECT_EQ(count(QStringLiteral("Cardio..tbHrtMaster"),
                    QStringLiteral("Refnum = 'C1H' AND Idnum = '500001B' AND HospNum = 'H0000002' AND PatientType = 'O' "
                                   "AND RoomID = 'OPD' AND UserID = 'CLERK' AND DoctorID = 'D003'")),
              2);
    EXPECT_EQ(count(QStringLiteral("Billing..tbBillDailyBill"), QStringLiteral("RefNum = 'C1H' AND RevenueID = 'HS'")), 2);
    EXPECT_EQ(count(QStringLiteral("Station..tbNurseLogBook"),
                    QStringLiteral("ChargeSlip = 'C1H' AND IdNum = '500001B' AND PatientType = 'O'")),
              2);

    ASSERT_EQ(prompts.printed().size(), 1);
    const QString slip = prompts.printed().first();
    // The printed total of 4,200.00 is 400 for the ECG plus 3,800 for the echo.
    for (const char* shown : {"C1H", "REYES, ELENA MARQUEZ", "500001B", "12-LEAD ECG", "2D ECHO WITH DOPPLER", "4,200.00"})
        EXPECT_TRUE(slip.contains(QString::fromLatin1(shown))) << shown << "\n" << slip.toStdString();
}

TEST_F(OutRequestWindowTest, WithoutRight19OnlyAnEarlierSupervisorValidationLetsTheSaveGoOn)
{
    // Takes back the right that SetUp grants, so this test alone runs without it.
    run(QStringLiteral("DELETE FROM Cardio..tbHeartUserRights WHERE EmployeeID = 'CLERK'"));
    openOutpatient(QStringLiteral("500001B"));
    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
    w().show();
    w().cmdSave->click();
    EXPECT_TRUE(w().isVisible());
    // The save stops without a message of its own and leaves the window open. The table is checked
    // as well, since a silent stop could hide a row already written.
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(count(QStringLiteral("Cardio..tbHrtMaster")), 0);

    gblValidatedUser = QStringLiteral("SUP1");   // validated earlier in this run
    w().cmdSave->click();
    EXPECT_FALSE(w().isVisible());
    // The row carries the clerk who made the charge, not the supervisor SUP1 whose validation let
    // it through.
    EXPECT_EQ(count(QStringLiteral("Cardio..tbHrtMaster"), QStringLiteral("UserID = 'CLERK'")), 1);
}

TEST_F(OutRequestWindowTest, APharmacyLineTakesTheOutPatientPriceAndIsPostedToTheStockCard)
{
    gblPHRevenueID = QStringLiteral("PH");
    gblPHLocationID = QStringLiteral("196");
    gblCSRevenueID.clear();
    gblDrug = std::make_shared<clsDrug>();
    // The drug component needs the session's connection before a pharmacy code is typed, as the
    // look-up of that line depends on it.
    ASSERT_TRUE(gblDrug->InitConnect(gblCurrentUser->SQLConnection()));
    openOutpatient(QStringLiteral("500001B"));
    enterLine(QStringLiteral("PH"), QStringLiteral("PH0001"));
    EXPECT_EQ(line(1), (QStringList{"PH", "PH0001", "ASPIRIN 80MG TABLET", "STATION", "1", "5.00", "5.00", ""}));   // not the in-patient 6.00
    // The result is kept and the pharmacy globals are cleared before it is asserted. A fatal
    // assertion would leave the test at once and hand those settings to the tests after it.
    const bool saved = w().Save_Data();
    gblDrug.reset();
    gblPHRevenueID.clear();
    gblPHLocationID.clear();
    ASSERT_TRUE(saved);
    EXPECT_EQ(count(QStringLiteral("Inventory..tbInvStockCard"), QStringLiteral("ItemId = 'PH0001' AND RefNum = 'C1H'")), 1);
    EXPECT_EQ(count(QStringLiteral("Cardio..tbHrtMaster"), QStringLiteral("ItemID = 'PH0001' AND PatientType = 'O' AND RoomID = 'OPD'")), 1);
    // The pharmacy line goes to the stock card in place of the daily bill. A bill row as well
    // would charge the patient twice.
    EXPECT_EQ(count(QStringLiteral("Billing..tbBillDailyBill")), 0);
}

TEST_F(OutRequestWindowTest, AWalkInsSaveMarksTheReceiptAndTakesNoSlip)
{
    openWalkIn(QStringLiteral("W0000001"), QStringLiteral("OR100001"), 350);
    // The assessment row is the cashier's record of the receipt. It starts without a status, so
    // the C found later comes from the save.
    run(QStringLiteral("INSERT INTO Billing..tbCashAssessment (RefNum, ORNumber, ItemID, RevenueID, Amount) "
                       "VALUES ('A1', 'OR100001', 'HS001', 'HS', 350)"));
    w().txtDoctorID->setText(QStringLiteral("D001"));
    w().txtDoctor->setText(QStringLiteral("SANTOS,MARIA REYES"));
    ASSERT_TRUE(w().Save_Data());
    // No slip number is drawn for a paid request: the receipt number takes its place in Refnum,
    // and the walk-in's hospital number serves as Idnum.
    EXPECT_EQ(w().ChargeSlip(), QString());
    db::RecordSet row = conn().openRecordset(
        QStringLiteral("SELECT Refnum, PatientType, RoomID, NurseRequestNum, Amount FROM Cardio..tbHrtMaster WHERE Idnum = 'W0000001'"));
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.text(QStringLiteral("Refnum")), QStringLiteral("OR100001"));
    EXPECT_EQ(row.text(QStringLiteral("PatientType")), QStringLiteral("O"));
    EXPECT_EQ(row.text(QStringLiteral("RoomID")), QStringLiteral("OPD"));
    EXPECT_EQ(row.text(QStringLiteral("NurseRequestNum")), QString());
    EXPECT_EQ(row.value(QStringLiteral("Amount")).toDouble(), 350);
    EXPECT_EQ(count(QStringLiteral("Billing..tbCashAssessment"), QStringLiteral("ORNumber = 'OR100001' AND RecordStatus = 'C'")), 1);
    // The exam was paid at the cashier and no ward asked for it, so neither a bill line nor a
    // log-book row may appear.
    EXPECT_EQ(count(QStringLiteral("Billing..tbBillDailyBill")), 0);
    EXPECT_EQ(count(QStringLiteral("Station..tbNurseLogBook")), 0);
}

// A walk-in who paid through the cash link has no slip number: Print prints the slip of the
// lines saved under the receipt, with the address, birth date and sex the walk-in registered.
TEST_F(OutRequestWindowTest, AWalkInsPrintPrintsTheReceiptsSlip)
{
    openWalkIn(QStringLiteral("W0000001"), QStringLiteral("OR100001"), 350);
    w().txtDoctorID->setText(QStringLiteral("D001"));
    w().txtDoctor->setText(QStringLiteral("SANTOS,MARIA REYES"));
    w().show();
    // The save and the print happen within this click. The slip window it leaves behind does not
    // block, so it is looked up and closed afterwards.
    w().cmdSavePrint->click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved!")));
    closePrintedSlipWindow();
    EXPECT_FALSE(w().isVisible());
    ASSERT_EQ(prompts.printed().size(), 1);
    const QString slip = prompts.printed().first();
    for (const char* shown : {"OR100001", "NAVARRO", "12-LEAD ECG", "350.00", "77 ACACIA ST., DEMO CITY", "05/05/1982"})
        EXPECT_TRUE(slip.contains(QString::fromLatin1(shown))) << shown << "\n" << slip.toStdString();
}

TEST_F(OutRequestWindowTest, AFailureInsideEitherSaveShowsItAndLeavesNothingWritten)
{
    struct Step {
        const char* what;
        bool walkIn;
        const char* procedure;
        // Counts the calls of the named procedure. A 2 lets the first row be written before the
        // failure, so the step proves that rows already stored are taken back too.
        int failOnCall;
    };
    const Step steps[] = {
        {.what = "out-patient: the second request row", .walkIn = false, .procedure = "Cardio..sp_hrtaddrequest",
         .failOnCall = 2},
        {.what = "out-patient: the first bill row", .walkIn = false, .procedure = "Cardio..sp_addbill", .failOnCall = 1},
        {.what = "out-patient: the second nurse log-book row", .walkIn = false, .procedure = "Cardio..sp_addnurselogbook",
         .failOnCall = 2},
        {.what = "walk-in: the request row", .walkIn = true, .procedure = "Cardio..sp_hrtaddrequest", .failOnCall = 1},
        {.what = "walk-in: the receipt mark", .walkIn = true, .procedure = "Cardio..sp_updatecash", .failOnCall = 1},
    };
    // Gives the receipt mark a row to act on. It stays unmarked through the failing walk-in steps,
    // which is why written() can expect 0.
    run(QStringLiteral("INSERT INTO Billing..tbCashAssessment (RefNum, ORNumber, ItemID, RevenueID, Amount) "
                       "VALUES ('A1', 'OR100001', 'HS001', 'HS', 350)"));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.walkIn) {
            openWalkIn(QStringLiteral("W0000001"), QStringLiteral("OR100001"), 350);
            w().txtDoctorID->setText(QStringLiteral("D001"));
            w().txtDoctor->setText(QStringLiteral("SANTOS,MARIA REYES"));
        } else {
            openOutpatient(QStringLiteral("500001B"));
            enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
            enterLine(QStringLiteral("HS"), QStringLiteral("HS002"));
        }
        prompts.clear();
        {
            // The inner block ends the failing procedure's life before anything is checked, so the
            // following step and the good save at the end work with the real one again.
            FailingProcedure failing(QString::fromLatin1(step.procedure), step.failOnCall);
            EXPECT_FALSE(w().Save_Data());
        }
        EXPECT_TRUE(prompts.wasAsked(QString::fromLatin1(step.procedure)
                                     + QStringLiteral(" failed\n\nNothing of this request was saved.")))
            << prompts.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved!")));
        // Checked after each step and not once at the end, so a row left behind is reported under
        // the step that caused it.
        EXPECT_EQ(written(), 0);
        EXPECT_EQ(grid().CellText(1, 2), QStringLiteral("HS001"));   // the lines stay for another try
    }
    openOutpatient(QStringLiteral("500001B"));
    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
    ASSERT_TRUE(w().Save_Data());
    // Still the first number: a slip number drawn inside a save that fails is given back along
    // with the rows.
    EXPECT_EQ(w().ChargeSlip(), QStringLiteral("C1H"));   // no number was lost to the failed saves
}

} // namespace

namespace {

// The total box follows the lines, whichever way a line came, went or was re-priced.
TEST_F(OutRequestWindowTest, TheTotalFollowsEveryWayALineIsAddedDeletedOrRepriced)
{
    struct Step {
        const char* way;
        std::function<void()> act;
        const char* total;
    };
    // The steps build on one another and have to run in this order: 3,800, then + 4,000 for HS005
    // = 7,800, then a second echo by quantity = 11,600, then - 4,000 for the deleted row = 7,600.
    // The functions are merely stored here and run after the window has been opened.
    const std::vector<Step> steps = {
        {"typed with Enter", [this] { enterLine(QStringLiteral("HS"), QStringLiteral("HS002")); }, "3,800.00"},
        {"looked up from the cell's lookup (the pick list's way)", [] {
             const int row = grid().Rows() - 1;
             grid().setCurrentRow(row);
             grid().SetCellText(row, 1, QStringLiteral("HS"));
             grid().SetCellText(row, 2, QStringLiteral("HS005"));
             grid().setCurrentCol(2);
             // This signal takes another way into the look-up than the Enter key does, and the
             // total has to follow it all the same.
             emit grid().LookupRequest();
         }, "7,800.00"},
        {"re-priced by its quantity", [] {
             grid().setCurrentRow(1);
             grid().SetCellText(1, 5, QStringLiteral("2"));
             grid().setCurrentCol(5);
             int enter = 13;
             // The quantity of row 1 goes from 1 to 2, so its amount becomes 2 x 3,800 = 7,600
             // beside the 4,000 of row 2.
             emit grid().GridKey(enter);
         }, "11,600.00"},
        {"deleted with F3", [] {
             grid().setCurrentRow(2);
             grid().deleteRow(2);
         }, "7,600.00"},
    };
    openOutpatient(QStringLiteral("500001B"));
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(w().txtGross->text(), QString::fromLatin1(step.total)) << step.way;
        // Compared with a fresh sum of the grid as well, so the box and the lines cannot drift
        // apart even where the fixed figure happens to match.
        EXPECT_EQ(w().txtGross->text(), rq::linesTotal(grid())) << step.way;
    }
}

// Ticking the mark-up fee holds Save and Print until a markup is picked, the picker is closed
// or the box is cleared: no save charges the lines while the fee is being chosen.
TEST_F(OutRequestWindowTest, SaveAndPrintWaitWhileTheMarkupFeeIsChosen)
{
    // Must be on before the window is loaded; the test asserts below that the mark-up box is
    // visible.
    gblIsAllowMarkup = true;
    run(QStringLiteral("INSERT INTO Cardio..tbcoMarkupsettings (MarkupID, Markup, Description, Status, Operation) VALUES "
                       "('M1', '50', 'NIGHT FEE', 'A', '+')"));
    auto pickTheSetting = [] {
        QTableWidget* settings = w().grdMarkup;
        // The click goes to the table's viewport, where Qt delivers mouse events for cells, at the
        // centre of the cell in the first row. That makes it a real click and not a call of the
        // handler.
        QTest::mouseClick(settings->viewport(), Qt::LeftButton, {}, settings->visualItemRect(settings->item(0, 2)).center());
    };
    // Three ways to end the choice. Picking a markup keeps the box ticked because a fee now
    // applies; closing the picker or clearing the box leaves it unticked. Save and Print come back
    // after any of them.
    const struct {
        const char* way;
        std::function<void()> act;
        bool ticked;   // the box after it
    } waysBack[] = {
        {"a markup picked", pickTheSetting, true},
        {"the picker closed", [] { QTest::mouseClick(w().ToolbarButton1, Qt::LeftButton); }, false},
        {"the box cleared", [] { QTest::mouseClick(w().chkMarkupfee, Qt::LeftButton); }, false},
    };
    for (const auto& back : waysBack) {
        SCOPED_TRACE(back.way);
        openOutpatient(QStringLiteral("500001B"));
        enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
        w().show();
        ASSERT_TRUE(w().chkMarkupfee->isVisible());
        QTest::mouseClick(w().chkMarkupfee, Qt::LeftButton);
        ASSERT_TRUE(w().pctMarkup->isVisible());
        EXPECT_FALSE(w().cmdSave->isEnabled());
        EXPECT_FALSE(w().cmdSavePrint->isEnabled());
        // A real click on a disabled button does nothing, which is the point: neither a row nor a
        // message may come of it while the fee is undecided.
        QTest::mouseClick(w().cmdSave, Qt::LeftButton);
        QTest::mouseClick(w().cmdSavePrint, Qt::LeftButton);
        EXPECT_EQ(count(QStringLiteral("Cardio..tbHrtMaster")), 0);
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(QLatin1Char('|')).toStdString();

        back.act();
        EXPECT_FALSE(w().pctMarkup->isVisible());
        EXPECT_EQ(w().chkMarkupfee->isChecked(), back.ticked);
        EXPECT_TRUE(w().cmdSave->isEnabled());
        EXPECT_TRUE(w().cmdSavePrint->isEnabled());
    }
    // Buttons that look enabled could still refuse, so one save is carried through after the last
    // way back.
    QTest::mouseClick(w().cmdSave, Qt::LeftButton);
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved!")));
}

// A Save whose commit loses its answer keeps the lines and says the outcome is not known,
// never that nothing was saved; Save again asks the server first: a commit it made is told
// with its slip and written no second time, one it never made is saved then. Either way one
// request and one bill.
TEST_F(OutRequestWindowTest, ASaveWhoseCommitLostItsAnswerIsFoundOutBeforeTheNextSaveAndBilledOnce)
{
    const QString saved = QStringLiteral("Data Successfully Saved!");
    test::LostCommit::forEachWay(scratch().options(), [&](const test::LostCommit::Case& lost, db::ConnectionOptions& options, test::LostCommit& road) {
        ASSERT_NO_FATAL_FAILURE(logInThrough(options));
        typeRequest();
        prompts.clear();
        // Armed after the request is typed, so the log-in and the look-ups are already done. The
        // road passes again straight after the click, which leaves this one save in doubt.
        road.loseNextCommit("INSERT INTO cardio.tbHrtMaster");
        w().cmdSave->click();
        road.passAgain();
        EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(), db::notConfirmedText().toStdString());
        EXPECT_EQ(db::UnconfirmedSaves::notKnown().size(), 1) << "the save went past the station's list of saves not confirmed";
        // The window must stay open with its line, since it cannot say whether the charge exists.
        // Closing it would suggest a stored request, and emptying it would lose the lines needed
        // for another try.
        EXPECT_TRUE(w().isVisible());
        EXPECT_EQ(grid().CellText(1, 2), QStringLiteral("HS001"));

        prompts.clear();
        // Pressed until the server tells: a session it has not yet seen end holds its transaction.
        QElapsedTimer waited;
        // An open window means the save is still unsettled. The first press comes at once, later
        // ones 50 ms apart, and after five seconds the loop gives up so that the test fails and
        // does not hang.
        for (waited.start(); w().isVisible() && waited.elapsed() < 5000; QThread::msleep(50))
            w().cmdSave->click();
        EXPECT_FALSE(w().isVisible()) << prompts.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(count(QStringLiteral("Cardio..tbHrtMaster")), 1);
        EXPECT_EQ(count(QStringLiteral("Billing..tbBillDailyBill")), 1);
        const QString slip = value(QStringLiteral("SELECT Refnum FROM Cardio..tbHrtMaster")).toString();
        // Where the commit had reached the server the message names the stored slip with its line;
        // where it had not, this press is an ordinary save and says so. The counts above are 1 in
        // both cases.
        EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(),
                  (lost.committed() ? db::savedEarlierText(QStringLiteral("charge slip %1: 12-LEAD ECG, quantity 1, amount 400.00").arg(slip)) : saved)
                      .toStdString());

        // The session goes back to the direct connection options before this road ends, so the
        // next round does not start on it.
        settings::saveConnectionOptions(scratch().options());
        ASSERT_TRUE(gblCurrentUser->logIn(QStringLiteral("CLERK"), QStringLiteral("SECRET")));
    });
}

// The window is closed while the server has not told what became of its save, another window
// saves meanwhile (not held back), the program may be started again (the list read again from
// the station's settings), and the request is typed again in a new opening: its Save finds out
// first. Stored, it asks, naming the slip and its exams, and the default No writes nothing, at
// this press and the next, so the patient is billed once; not stored, the request is saved.
TEST_F(OutRequestWindowTest, ARequestTypedAgainAfterItsWindowClosedOnAnUnconfirmedSaveIsBilledOnce)
{
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "the program started again in between" : "in the same run of the program");
        test::LostCommit::forEachWay(scratch().options(), [&](const test::LostCommit::Case& lost, db::ConnectionOptions& options, test::LostCommit& road) {
            // Each round starts with an empty list of unconfirmed saves, so a save left over from
            // the previous way cannot raise the question in this one.
            forgetStationSaves();
            ASSERT_NO_FATAL_FAILURE(logInThrough(options));
            typeRequest();
            road.loseNextCommit("INSERT INTO cardio.tbHrtMaster");
            w().cmdSave->click();
            road.passAgain();
            // The Yes is meant for the question that closing asks and is used up by it. The
            // question about charging again therefore meets the default answer No.
            prompts.answer(ui::Answer::Yes);   // closed all the same
            w().close();
            ASSERT_FALSE(w().isVisible());
            // A save in doubt concerns its own request; another window of the station must still
            // be able to write.
            EXPECT_EQ(test::LostCommit::anotherWindowSaves(userConnection()).toStdString(), "written");
            if (restarted)
                db::UnconfirmedSaves::keepIn(&settings::open);

            typeRequest();
            QString told;
            QElapsedTimer waited;
            // A commit that never reached the server may still stand open there a moment.
            for (waited.start(); w().isVisible() && waited.elapsed() < 5000; QThread::msleep(50)) {
                // Cleared before every press so that the text kept afterwards holds the outcome of
                // the final press alone.
                prompts.clear();
                w().cmdSave->click();
                told = prompts.texts().join(QLatin1Char('|'));
                // The text that the server has not told yet is the one reason to press again. Any
                // other answer is final, whether it is the question or the success message, and a
                // further press would blur it.
                if (!told.contains(QLatin1String("has not told yet")))
                    break;
            }
            EXPECT_EQ(count(QStringLiteral("Cardio..tbHrtMaster")), 1);
            EXPECT_EQ(count(QStringLiteral("Billing..tbBillDailyBill")), 1);
            // A stored commit leads to the question and leaves the window open, because the typed
            // request was not saved. One that was never stored leads to a plain save without a
            // question.
            if (lost.committed()) {
                const QString slip = value(QStringLiteral("SELECT Refnum FROM Cardio..tbHrtMaster")).toString();
                EXPECT_TRUE(told.contains(QStringLiteral("as charge slip %1: 12-LEAD ECG, quantity 1, amount 400.00. Charge it again?").arg(slip))) << told.toStdString();
                EXPECT_FALSE(told.contains(QLatin1String("Data Successfully Saved!"))) << told.toStdString();
                EXPECT_TRUE(w().isVisible()) << "the request typed again was taken for saved";
                prompts.clear();
                // Having asked once must not clear the doubt: a second press brings the question
                // again with the same slip, and the bill still has its single row.
                w().cmdSave->click();
                EXPECT_TRUE(prompts.texts().join(QLatin1Char('|')).contains(slip)) << "pressed again once told";
                EXPECT_EQ(count(QStringLiteral("Billing..tbBillDailyBill")), 1);
            } else {
                EXPECT_EQ(told.toStdString(), "Data Successfully Saved!");
            }
            prompts.answer(ui::Answer::Yes);
            w().close();
            settings::saveConnectionOptions(scratch().options());
            ASSERT_TRUE(gblCurrentUser->logIn(QStringLiteral("CLERK"), QStringLiteral("SECRET")));
        });
    }
}

// A request of 8 whose answer was lost, typed again in a new opening with its quantity 2: the
// question names the stored line with the quantity and amount it was stored with, the amount as
// the slip prints it, never those on the screen, so that Yes is an informed choice; No, the
// default, bills nothing more.
TEST_F(OutRequestWindowTest, TheQuestionAfterALostAnswerNamesTheStoredLineWithItsStoredQuantityAndAmount)
{
    db::ConnectionOptions options = scratch().options();
    std::string whyNot;
    // Uses one way of losing the answer, where the commit does reach the server. If that road
    // cannot be set up on this machine, the test is skipped with the reason given and does not
    // fail.
    const auto road = test::LostCommit::to(test::LostCommit::Way::AnswerThenReset, options, whyNot);
    if (!road)
        GTEST_SKIP() << whyNot;
    forgetStationSaves();
    ASSERT_NO_FATAL_FAILURE(logInThrough(options));
    // Types the ECG and then changes its quantity with Enter, so the line is priced again: 8 x 400
    // = 3,200 and later 2 x 400 = 800. The amount is asserted so that the later question is known
    // to face different figures on the screen.
    const auto typeQuantity = [this](const QString& quantity, const QString& amount) {
        typeRequest();
        grid().setCurrentRow(1);
        grid().SetCellText(1, 5, quantity);
        grid().setCurrentCol(5);
        int enter = 13;
        emit grid().GridKey(enter);
        ASSERT_EQ(grid().CellText(1, 7), amount) << "the quantity did not re-price the line";
    };
    ASSERT_NO_FATAL_FAILURE(typeQuantity(QStringLiteral("8"), QStringLiteral("3200.00")));
    road->loseNextCommit("INSERT INTO cardio.tbHrtMaster");
    w().cmdSave->click();
    road->passAgain();
    prompts.answer(ui::Answer::Yes);   // closed all the same
    w().close();
    QElapsedTimer waited;
    // Waits until the list of unsettled saves is empty for this connection. The press below then
    // gets the question at once and needs no repeating.
    for (waited.start(); !db::UnconfirmedSaves::notKnown(&userConnection()).isEmpty() && waited.elapsed() < 5000;)
        QThread::msleep(50);

    ASSERT_NO_FATAL_FAILURE(typeQuantity(QStringLiteral("2"), QStringLiteral("800.00")));
    prompts.clear();
    w().cmdSave->click();
    const QString slip = value(QStringLiteral("SELECT Refnum FROM Cardio..tbHrtMaster")).toString();
    const QString told = prompts.texts().join(QLatin1Char('|'));
    // The pattern is anchored at both ends, so the question must be the whole text and no other
    // message may stand beside it. The time varies and is matched by its shape; the slip is
    // escaped so that it counts as plain text.
    const QRegularExpression question(QStringLiteral("^A Save whose answer the connection lost stored this at \\d\\d:\\d\\d as charge slip "
                                                     "%1: 12-LEAD ECG, quantity 8, amount 3,200\\.00\\. Charge it again\\?$")
                                          .arg(QRegularExpression::escape(slip)));
    EXPECT_TRUE(question.match(told).hasMatch()) << told.toStdString();
    // The stored request of 8 is still the one bill: the quantity 2 on the screen was neither
    // added nor put in its place.
    EXPECT_EQ(count(QStringLiteral("Billing..tbBillDailyBill")), 1);
    prompts.answer(ui::Answer::Yes);
    w().close();
    // As in the tests above, the session returns to the direct options before the road goes out of
    // scope.
    settings::saveConnectionOptions(scratch().options());
    ASSERT_TRUE(gblCurrentUser->logIn(QStringLiteral("CLERK"), QStringLiteral("SECRET")));
}

} // namespace
