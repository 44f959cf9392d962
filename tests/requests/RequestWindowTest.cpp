#include "support/ColumnsFit.h"
#include "support/HiddenTable.h"
#include "support/ModalDriver.h"
#include "support/ModalsClosed.h"
#include "BadAmounts.h"
#include "controls/Typing.h"
#include "controls/ctlGrid.h"
#include "platform/database/Money.h"
#include "platform/database/Procedure.h"
#include "platform/reportengine/Report.h"
#include "platform/suite/clsDrug.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clsPatientSearch.h"
#include "platform/suite/clscodesearch.h"
#include "reports/ReportRoutines.h"
#include "requests/ChargeRates.h"
#include "requests/ChargeSlip.h"
#include "requests/frmListCashInPatient.h"
#include "requests/assessment/frmAssesment.h"
#include "requests/frmRequest.h"
#include "requests/maintenance/frmRePrinting.h"
#include "requests/outpatient/frmOutRequest.h"
#include "shared/LoggedInTest.h"
#include "support/TextFits.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QHeaderView>
#include <QTextDocument>
#include <QTimer>
#include <QPushButton>

using namespace cardio;

namespace {

// Demo hospital: admission 1000001 (room 201, class A) of DELA CRUZ, JUAN, attended by D003.
class RequestWindowTest : public test::LoggedInTest {
protected:
    void SetUp() override
    {
        LoggedInTest::SetUp();
        loadDemoData();
        gblCodeSearch = std::make_shared<clscodesearch>();
        gblCodeSearch->setConnection(connection());
        gblAdmission = std::make_shared<clsAdmission>();
        gblAdmission->setConnection(connection());
        gblClientName = QStringLiteral("DEMO");
        gblReportsPath = QStringLiteral(CARDIO_SOURCE_DIR "/Reports");
        gblCompanyName = QStringLiteral("DEMO GENERAL HOSPITAL");
        gblIsHolidayToday = false;
        gblHolidayRate = 0;
        gblIsAllowMarkup = false;
        gblIsMarkup = false;
        w().setPatientType(QStringLiteral("I"));
        w().setPatIdNum(QStringLiteral("1000001"));
        w().setCashBasis(false);
        w().setNurseCommnunication(false);
        w().Form_Load();
    }
    void TearDown() override
    {
        w().Timer1->stop();
        w().Timer2->stop();
        w().Timer3->stop();
        gblCodeSearch.reset();
        gblAdmission.reset();
        gblIsHolidayToday = false;
        gblReport.reset();
        LoggedInTest::TearDown();
    }
    static frmRequest& w() { return frmRequest::instance(); }
    static ctlGrid& grid() { return *w().grdInput; }

    // Types a code on the current entry row and asks for its lookup, as Enter in Code does.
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
    void enterQuantity(int row, const QString& quantity)
    {
        grid().setCurrentRow(row);
        grid().SetCellText(row, 5, quantity);
        grid().setCurrentCol(5);
        int enter = 13;
        emit grid().GridKey(enter);
    }
    QStringList line(int row) const
    {
        QStringList cells;
        for (int c = 1; c <= 8; ++c)
            cells << grid().CellText(row, c);
        return cells;
    }
};

TEST_F(RequestWindowTest, OpensOnTheAdmissionAndPricesATypedExamByRoomClass)
{
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Request Entry"));
    EXPECT_EQ(w().txtLname->text(), QStringLiteral("DELA CRUZ"));
    EXPECT_EQ(w().txtRoom->text(), QStringLiteral("201"));
    EXPECT_EQ(w().txtDoctorID->text(), QStringLiteral("D003"));
    EXPECT_EQ(w().txtGross->text(), QStringLiteral("0.00"));
    EXPECT_EQ(grid().CellText(0, 6), QStringLiteral("Amt/Item"));
    EXPECT_EQ(grid().columnItems(1).first(), QStringLiteral("HS"));
    EXPECT_FALSE(grid().columnItems(1).contains(QStringLiteral("NE")));

    enterLine(QStringLiteral("HS"), QStringLiteral("HS002"));
    EXPECT_EQ(line(1), (QStringList{"HS", "HS002", "2D ECHO WITH DOPPLER", "ROUTINE", "1", "3800.00", "3800.00", "HS"}));
    EXPECT_EQ(grid().Rows(), 3);   // a new entry row
    EXPECT_EQ(w().txtGross->text(), QStringLiteral("3,800.00"));

    enterQuantity(1, QStringLiteral("3"));
    EXPECT_EQ(grid().CellText(1, 7), QStringLiteral("11400.00"));
    EXPECT_EQ(w().txtGross->text(), QStringLiteral("11,400.00"));

    enterLine(QStringLiteral("HS"), QStringLiteral("HS002"));
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("You have already entered that item code")));
    enterLine(QStringLiteral("HS"), QStringLiteral("NOSUCH"));
    EXPECT_TRUE(w().invalidCode());
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Invalid Item Code.")));
}

// A code typed into the Code cell is the one looked up when Enter is pressed, though the
// grid sees the key before the cell's editor hands its text over; Enter in Dept.ID moves
// on to Code. Any pick list that opens instead is closed and counted.
TEST_F(RequestWindowTest, ATypedCodeIsLookedUpOnEnter)
{
    test::ModalsClosed pickLists;
    test::showActive(&w());
    grid().table()->setFocus();
    grid().setCurrentRow(1);
    grid().setCurrentCol(1);

    test::type(QStringLiteral("HS"));
    test::press(Qt::Key_Tab);
    test::type(QStringLiteral("HS003"));
    test::press(Qt::Key_Return);
    EXPECT_EQ(line(1).mid(0, 4), (QStringList{"HS", "HS003", "TREADMILL STRESS TEST", "ROUTINE"}));
    EXPECT_EQ(grid().Rows(), 3);

    grid().table()->setFocus();
    grid().setCurrentRow(2);
    grid().setCurrentCol(1);
    test::type(QStringLiteral("HS"));
    test::press(Qt::Key_Return);
    EXPECT_EQ(grid().CurrentCol(), 2) << "Enter in Dept.ID moves to Code";
    test::type(QStringLiteral("ZZ999"));
    test::press(Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Invalid Item Code.")});
    EXPECT_EQ(grid().CurrentCol(), 1);
    EXPECT_EQ(grid().CellText(2, 2), QStringLiteral("ZZ999"));
    EXPECT_TRUE(pickLists.opened.isEmpty()) << pickLists.opened.join(QLatin1Char(',')).toStdString();
    w().hide();
}

// A typed code looked up with the exams' table gone: the lookup shows the database's text and
// ends, the typed code stays on its line, and the same Enter prices it once the table is back.
TEST_F(RequestWindowTest, ALookupOnAFailingDatabaseSaysSoAndKeepsTheTypedLine)
{
    {
        test::HiddenTable exams(conn(), QStringLiteral("Build_File..tbCoHsExam"));
        enterLine(QStringLiteral("HS"), QStringLiteral("HS002"));
        ASSERT_FALSE(prompts.asked().isEmpty());
        EXPECT_EQ(prompts.asked().last().icon, ui::Icon::Critical);
        EXPECT_TRUE(prompts.asked().last().text.contains(QStringLiteral("tbCoHsExam"), Qt::CaseInsensitive))
            << prompts.texts().join(" | ").toStdString();
        EXPECT_EQ(grid().CellText(1, 2), QStringLiteral("HS002"));
    }
    enterLine(QStringLiteral("HS"), QStringLiteral("HS002"));
    EXPECT_EQ(line(1).mid(0, 3), (QStringList{"HS", "HS002", "2D ECHO WITH DOPPLER"}));
}

TEST_F(RequestWindowTest, AHolidayShowsTheTotalOfEveryLine)
{
    gblIsHolidayToday = true;
    gblHolidayRate = 10;
    gblHolidayGreeting = QStringLiteral("HAPPY");
    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));   // class A: 400.00
    enterLine(QStringLiteral("HS"), QStringLiteral("HS006"));   // class A: 2400.00
    EXPECT_EQ(grid().CellText(1, 6), QStringLiteral("440.00"));
    EXPECT_EQ(grid().CellText(2, 7), QStringLiteral("2640.00"));
    w().ApplyHolidayRate();   // the raise of the current line keeps the total of all lines
    EXPECT_EQ(w().txtGross->text(), QStringLiteral("3,344.00"));
    EXPECT_TRUE(w().Timer2->isActive());
}

// Unticking the mark-up fee puts back the units of the priced lines only: an entry row
// where only "HS" was typed keeps no amount, and the save goes on.
TEST_F(RequestWindowTest, UntickingTheMarkupFeeLeavesTheEntryRowAlone)
{
    frmOutRequest::instance().setIdnumber(QStringLiteral("500001B"));
    frmOutRequest::instance().setCashBasis(false);
    frmOutRequest::instance().setNurseCommnunication(false);
    frmOutRequest::instance().Form_Load();
    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));   // class A: 400.00
    for (QDialog* window : QList<QDialog*>{&w(), &frmOutRequest::instance()}) {
        SCOPED_TRACE(window->objectName().toStdString());
        auto* lines = window->findChild<ctlGrid*>(QStringLiteral("grdInput"));
        auto* fee = window->findChild<QCheckBox*>(QStringLiteral("chkMarkupfee"));
        ASSERT_TRUE(lines && fee);
        const QStringList cells{"HS", "HS001", "12-LEAD ECG", "ROUTINE", "1", "400.00", "450.00"};
        for (int col = 1; col <= 7; ++col)
            lines->SetCellText(1, col, cells.at(col - 1));
        lines->setRows(3);
        lines->SetCellText(2, 1, QStringLiteral("HS"));
        fee->setChecked(false);
        emit fee->clicked(false);
        EXPECT_EQ(lines->CellText(1, 7), QStringLiteral("400.00"));
        EXPECT_EQ(lines->CellText(2, 7), QString()) << "the entry row got an amount";
    }
    frmOutRequest::instance().Timer1->stop();
    ASSERT_TRUE(w().Save_request()) << prompts.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster")).toInt(), 1);
}

// Ticking and unticking Stat re-prices only the priced lines: the empty entry row stays
// empty, and the save goes on.
TEST_F(RequestWindowTest, ASaveAfterStatIsTickedAndUntickedGoesOn)
{
    gblIsMarkup = true;
    run(QStringLiteral("INSERT INTO Cardio..tbhrtMarkup (MarkupID, Markup) VALUES ('1', '10'), ('2', '20'), ('3', '30')"));
    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
    for (QCheckBox* box : {w().chkStat, w().chkHolidaySundayAfter5pm}) {
        box->setChecked(true);
        emit box->clicked(true);
        box->setChecked(false);
        emit box->clicked(false);
    }
    EXPECT_EQ(line(2), QStringList(8)) << "the entry row stays empty";
    EXPECT_EQ(grid().CellText(1, 7), QStringLiteral("400.00"));
    ASSERT_TRUE(w().Save_request()) << prompts.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster")).toInt(), 1);
}

TEST_F(RequestWindowTest, StatMarkupReprisesEveryLineFromItsUnitPrice)
{
    gblIsMarkup = true;
    run(QStringLiteral("INSERT INTO Cardio..tbhrtMarkup (MarkupID, Markup) VALUES ('1', '10'), ('2', '20'), ('3', '30')"));
    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
    enterQuantity(1, QStringLiteral("2"));
    w().chkStat->setChecked(true);
    emit w().chkStat->clicked(true);
    EXPECT_EQ(grid().CellText(1, 7), QStringLiteral("880.00"));
    EXPECT_EQ(grid().CellText(1, 4), QStringLiteral("STAT"));
    w().chkStat->setChecked(false);
    emit w().chkStat->clicked(false);
    EXPECT_EQ(grid().CellText(1, 7), QStringLiteral("800.00"));
    EXPECT_EQ(grid().CellText(1, 4), QStringLiteral("ROUTINE"));
}

TEST_F(RequestWindowTest, SavesTheLinesAndPrintsTheirChargeSlip)
{
    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
    enterLine(QStringLiteral("HS"), QStringLiteral("HS002"));
    ASSERT_TRUE(w().Save_request());
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved!")));
    EXPECT_EQ(w().ChargeSlip(), QStringLiteral("C1H"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE Refnum = 'C1H' AND Idnum = '1000001'")).toInt(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillDailyBill WHERE RefNum = 'C1H'")).toInt(), 2);

    // The slip leaves this workstation's two lines in the buffer, none of an earlier slip.
    run(QStringLiteral("INSERT INTO Cardio..tbCardioChargeSlip (Workstation, ChargeSlipNo, LineNo, Code, Examination, Quantity, Amount) "
                       "VALUES (?, 'C0H', 1, 'OLD', 'OLD LINE', 1, 1)"),
        {requests::slipWorkstation()});
    requests::SlipWindowValues values;
    values.lastName = w().txtLname->text();
    values.firstName = w().txtFname->text();
    values.middleName = w().txtMname->text();
    const auto print = requests::prepareChargeSlip(conn(), QStringLiteral("C1H"), values, QStringLiteral("DEMO"), gblReportsPath);
    ASSERT_TRUE(print.has_value());
    EXPECT_TRUE(print->directPrint);
    ASSERT_EQ(print->values.size(), 18);
    EXPECT_EQ(print->values.at(0).toString(), QStringLiteral("C1H"));
    EXPECT_EQ(print->values.at(1).toString(), QStringLiteral("DELA CRUZ, JUAN SANTOS"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbCardioChargeSlip")).toInt(), 2);

    modRedurIzadi::OpenReport(print->path, print->values);
    ASSERT_TRUE(gblReport) << gblReportError.toStdString();
    const QString text = gblReport->render()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("12-LEAD ECG"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2D ECHO WITH DOPPLER")));
    EXPECT_TRUE(text.contains(QStringLiteral("4,200.00")));   // 400 + 3800
    EXPECT_FALSE(text.contains(QStringLiteral("OLD LINE")));
}

TEST_F(RequestWindowTest, PicksTheSlipTemplateBySite)
{
    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
    ASSERT_TRUE(w().Save_request());
    using requests::SlipWindow;
    struct Site {
        SlipWindow window;
        const char* code;
        const char* file;
        int values;
        bool direct;
    };
    // The out-patient slip has no HOLWE layout and spells the other site "Qestan"; every
    // slip of 18 values shows the request's remark sixth, as its reprint does.
    const Site sites[] = {
        {.window = SlipWindow::Inpatient, .code = "HOLWE", .file = "ChargeSlip_NewFormat.RPT", .values = 6, .direct = false},
        {.window = SlipWindow::Inpatient, .code = "TAMBRI", .file = "ChargeSlipNew.RPT", .values = 14, .direct = false},
        {.window = SlipWindow::Inpatient, .code = "QESTAN", .file = "ChargeSlipNew.RPT", .values = 14, .direct = false},
        {.window = SlipWindow::Inpatient, .code = "OTHER", .file = "ChargeSlip.RPT", .values = 18, .direct = true},
        {.window = SlipWindow::Outpatient, .code = "HOLWE", .file = "ChargeSlip.RPT", .values = 18, .direct = true},
        {.window = SlipWindow::Outpatient, .code = "TAMBRI", .file = "ChargeSlipNew.RPT", .values = 14, .direct = false},
        {.window = SlipWindow::Outpatient, .code = "Qestan", .file = "ChargeSlipNew.RPT", .values = 14, .direct = false},
        {.window = SlipWindow::Outpatient, .code = "QESTAN", .file = "ChargeSlip.RPT", .values = 18, .direct = true},
        {.window = SlipWindow::Receivable, .code = "TAMBRI", .file = "ChargeSlip.RPT", .values = 18, .direct = true},
    };
    for (const Site& site : sites) {
        SCOPED_TRACE((QString::number(int(site.window)) + QLatin1Char(' ') + QString::fromLatin1(site.code)).toStdString());
        requests::SlipWindowValues window;
        window.window = site.window;
        const auto print = requests::prepareChargeSlip(conn(), QStringLiteral("C1H"), window, QString::fromLatin1(site.code), gblReportsPath);
        ASSERT_TRUE(print.has_value());
        EXPECT_TRUE(print->path.endsWith(QString::fromLatin1(site.file)));
        EXPECT_EQ(print->values.size(), site.values);
        EXPECT_EQ(print->directPrint, site.direct);
        if (site.values == 18)
            EXPECT_EQ(print->values.at(5).toString(), value(QStringLiteral("SELECT Remarks FROM Cardio..tbHrtMaster WHERE Refnum = 'C1H'")).toString());
        modRedurIzadi::OpenReport(print->path, print->values);
        ASSERT_TRUE(gblReport) << gblReportError.toStdString();
        EXPECT_TRUE(gblReport->render()->toPlainText().contains(QStringLiteral("12-LEAD ECG")));
    }
    EXPECT_FALSE(requests::prepareChargeSlip(conn(), QStringLiteral("NOSLIP"), {}, QStringLiteral("DEMO"), gblReportsPath));
}

TEST_F(RequestWindowTest, AFailedSaveSaysSoAndWritesNothing)
{
    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
    enterLine(QStringLiteral("HS"), QStringLiteral("HS002"));
    const db::Procedure original = *db::ProcedureRegistry::instance().find(QStringLiteral("Cardio..sp_addbill"));
    auto calls = std::make_shared<int>(0);
    db::ProcedureRegistry::instance().add(QStringLiteral("Cardio..sp_addbill"),
                                          [original, calls](db::Connection& c, const QVariantList& a) {
                                              if (++*calls == 2)
                                                  throw db::DatabaseError(QStringLiteral("disk full"));
                                              return original(c, a);
                                          });
    const bool saved = w().Save_request();
    db::ProcedureRegistry::instance().add(QStringLiteral("Cardio..sp_addbill"), original);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("disk full\n\nNothing of this request was saved.")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster")).toInt(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillDailyBill")).toInt(), 0);
    EXPECT_EQ(grid().CellText(2, 2), QStringLiteral("HS002"));   // the lines stay for another try
    ASSERT_TRUE(w().Save_request());
    EXPECT_EQ(w().ChargeSlip(), QStringLiteral("C1H"));   // no number was lost to the failed save
}

TEST_F(RequestWindowTest, RefusesQuantitiesAndPricesThatAreNotAChargeAndWritesNothing)
{
    gblIsAllowReaderFeeEntry = true;
    w().Form_Load();
    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
    for (const test::BadAmount& bad : test::kBadAmounts) {
        SCOPED_TRACE(bad.refusal);
        grid().SetCellText(1, 5, QString::fromLatin1(bad.quantity));
        grid().SetCellText(1, 6, QString::fromLatin1(bad.unit));
        grid().SetCellText(1, 7, QString::fromLatin1(bad.amount));
        grid().SetCellText(1, 11, QString::fromLatin1(bad.readerFee));
        prompts.clear();
        EXPECT_FALSE(w().Save_request());
        ASSERT_EQ(prompts.asked().size(), 1);
        EXPECT_TRUE(prompts.asked()[0].text.startsWith(QString::fromLatin1(bad.refusal))) << prompts.asked()[0].text.toStdString();
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillDailyBill")).toInt(), 0);
    }
    gblIsAllowReaderFeeEntry = false;
}

// A remark that, with the supervisor's note the save adds, is longer than a request keeps is
// refused with its length before anything is written; one that fits is saved whole.
TEST_F(RequestWindowTest, ARemarkLongerThanTheRequestKeepsIsRefusedWithItsLength)
{
    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
    w().CommentRemarks->setFocus();
    QTest::keyClicks(w().CommentRemarks, QString(240, QLatin1Char('R')));
    prompts.clear();
    EXPECT_FALSE(w().Save_request());
    ASSERT_EQ(prompts.asked().size(), 1);
    const QString refusal = prompts.asked()[0].text;
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("The remarks are too long: with the supervisor's note they take 2"))) << refusal.toStdString();
    EXPECT_TRUE(refusal.endsWith(QStringLiteral("characters, and at most 250 are kept."))) << refusal.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster")).toInt(), 0);

    w().CommentRemarks->setPlainText(QString(200, QLatin1Char('R')));
    ASSERT_TRUE(w().Save_request()) << prompts.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(value(QStringLiteral("SELECT Remarks FROM Cardio..tbHrtMaster")).toString().startsWith(QString(200, QLatin1Char('R'))));
}

// Enter in the remarks is "Done", and the box takes no line break: typed remarks close the box
// and free the save; Enter in an empty box says so and keeps it open.
TEST_F(RequestWindowTest, EnterInTheRemarksIsDoneAndStartsNoLine)
{
    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
    w().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    w().qelRemarks->click();
    ASSERT_TRUE(w().RemarksBox->isVisible());
    w().CommentRemarks->setFocus();
    prompts.clear();
    QTest::keyClick(w().CommentRemarks, Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList{"Provide add more valid reason."});
    EXPECT_TRUE(w().RemarksBox->isVisible());
    EXPECT_FALSE(w().cmdSave->isEnabled());
    EXPECT_TRUE(w().CommentRemarks->toPlainText().isEmpty()) << "no line break was typed";

    QTest::keyClicks(w().CommentRemarks, QStringLiteral("FIRST LINE"));
    QTest::keyClick(w().CommentRemarks, Qt::Key_Return);
    EXPECT_FALSE(w().RemarksBox->isVisible());
    EXPECT_TRUE(w().cmdSave->isEnabled());
    EXPECT_EQ(w().CommentRemarks->toPlainText(), QStringLiteral("FIRST LINE"));
    w().hide();
}

// A Stat surcharge that raises a line past the most an amount can be is refused at the save
// as too large, and nothing is written.
TEST_F(RequestWindowTest, AnAmountASurchargeRaisesPastTheLimitIsRefusedAsTooLarge)
{
    gblIsMarkup = true;
    run(QStringLiteral("INSERT INTO Cardio..tbhrtMarkup (MarkupID, Markup) VALUES ('1', '10'), ('2', '20'), ('3', '30')"));
    w().Form_Load();
    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
    grid().SetCellText(1, 6, QStringLiteral("9999999999999.99"));
    grid().SetCellText(1, 7, QStringLiteral("9999999999999.99"));
    test::showActive(&w());
    QTest::mouseClick(w().chkStat, Qt::LeftButton);
    ASSERT_EQ(grid().CellText(1, 7), QStringLiteral("10999999999999.99"));
    prompts.clear();
    QTest::mouseClick(w().cmdSave, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Line 1: the amount '10999999999999.99' is too large: at most 9,999,999,999,999.99.")});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillDailyBill")).toInt(), 0);
    w().hide();
}

TEST_F(RequestWindowTest, RefusesAWindowWithoutDoctorOrWithACodelessLine)
{
    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
    grid().setRows(4);
    grid().SetCellText(2, 3, QStringLiteral("TYPED WITHOUT A CODE"));
    grid().SetCellText(3, 2, QStringLiteral("HS002"));
    EXPECT_FALSE(w().Save_request());
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Line 2 has no item code. Please enter its code or delete the line.")));
    grid().deleteRow(2);
    grid().deleteRow(2);
    w().txtDoctor->clear();
    EXPECT_FALSE(w().Save_request());
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Pls. supply requesting doctor.")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster")).toInt(), 0);
}

// A quantity or price that the save refuses is refused as it is typed into any charge grid,
// with the save's message; the cell keeps what it held, and no cell or total shows anything
// but an amount. So is a quantity that makes the line's amount more than an amount can be.
TEST_F(RequestWindowTest, AHostileQuantityOrPriceIsRefusedWhereItIsTyped)
{
    frmOutRequest::instance().setIdnumber(QStringLiteral("500001B"));
    frmOutRequest::instance().setCashBasis(false);
    frmOutRequest::instance().setNurseCommnunication(false);
    frmOutRequest::instance().Form_Load();
    frmAssesment::instance().Form_Load();
    frmAssesment::instance().optWalkin->setChecked(true);
    frmAssesment::instance().txtHospNum->setText(QStringLiteral("W0000001"));
    frmAssesment::instance().cmdFind_Click();
    struct Case {
        int column;
        const char* typed;
        const char* unit;   // the line's unit price before the typing
        const char* refusal;
    };
    std::vector<Case> cases;
    for (const char* hostile : {"1e308", "inf", "nan", "1e20", "-5"}) {
        cases.push_back({5, hostile, "400.00", "Line 1: the quantity '%1' must be a whole number above 0."});
        cases.push_back({6, hostile, "400.00",
                         "Line 1: the unit price '%1' is not an amount that can be charged: a number not below 0 with at most two "
                         "decimals."});
    }
    for (const char* tooLarge : {"99999999999999", "1000001"})
        cases.push_back({5, tooLarge, "400.00", "Line 1: the quantity '%1' is too large: at most 1,000,000."});
    cases.push_back({6, "99999999999999", "400.00", "Line 1: the unit price '%1' is too large: at most 9,999,999,999,999.99."});
    cases.push_back({5, "2", "9999999999999.99", "Line 1: the amount '19999999999999.98' is too large: at most 9,999,999,999,999.99."});
    const QList<QDialog*> windows{&w(), &frmOutRequest::instance(), &frmAssesment::instance()};
    for (QDialog* window : windows) {
        auto* lines = window->findChild<ctlGrid*>(QStringLiteral("grdInput"));
        auto* gross = window->findChild<QLineEdit*>(QStringLiteral("txtGross"));
        ASSERT_TRUE(lines && gross);
        test::showActive(window);
        for (const Case& c : cases) {
            SCOPED_TRACE((window->objectName() + QStringLiteral(" column %1: %2").arg(c.column).arg(QString::fromLatin1(c.typed))).toStdString());
            lines->setRows(3);
            const QStringList cells{"HS", "HS001", "12-LEAD ECG", "ROUTINE", "1", QString::fromLatin1(c.unit), QString::fromLatin1(c.unit)};
            for (int col = 1; col <= 7; ++col)
                lines->SetCellText(1, col, cells.at(col - 1));
            for (int col : {5, 6, 7})
                lines->UnlockColumn(col);
            lines->table()->setFocus();
            lines->setCurrentRow(1);
            lines->setCurrentCol(1);
            test::press(Qt::Key_Return);   // the department, as the assessment window asks first
            lines->setCurrentCol(c.column);
            prompts.clear();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            test::type(QString::fromLatin1(c.typed));
            test::press(Qt::Key_Return);
            QApplication::processEvents();
            ASSERT_EQ(prompts.asked().size(), 1) << prompts.texts().join(QLatin1Char('|')).toStdString();
            const QString refusal = QString::fromLatin1(c.refusal).replace(QStringLiteral("%1"), QString::fromLatin1(c.typed));
            EXPECT_EQ(prompts.asked()[0].text.toStdString(), refusal.toStdString());
            EXPECT_EQ(lines->CellText(1, c.column), cells.at(c.column - 1)) << "the cell kept what it held";
            for (int col : {5, 6, 7})
                EXPECT_TRUE(db::Money::parse(lines->CellText(1, col))) << col << ": " << lines->CellText(1, col).toStdString();
            EXPECT_TRUE(db::Money::parseStored(gross->text())) << gross->text().toStdString();
        }
        window->hide();
    }
    frmOutRequest::instance().Timer1->stop();
    frmAssesment::instance().Timer1->stop();
}

// Both request windows show the demo's longest requesting doctor (D003, GARCIA, ANA DELA PAZ)
// whole, code and name, even with the window at its smallest.
TEST_F(RequestWindowTest, TheRequestingDoctorsCodeAndNameShowWholeInTheSmallestWindow)
{
    frmOutRequest& outPatient = frmOutRequest::instance();
    outPatient.setIdnumber(QStringLiteral("500001B"));
    outPatient.setCashBasis(false);
    outPatient.setNurseCommnunication(false);
    outPatient.Form_Load();
    for (frmRequest* window : {&w(), static_cast<frmRequest*>(&outPatient)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_EQ(window->txtDoctorID->text(), QStringLiteral("D003"));
        EXPECT_TRUE(window->txtDoctor->text().contains(QStringLiteral("GARCIA"))) << window->txtDoctor->text().toStdString();
        window->show();
        window->resize(0, 0);
        QApplication::processEvents();
        test::expectTextFits(window->txtDoctorID);
        test::expectTextFits(window->txtDoctor);
        window->hide();
    }
    outPatient.Timer1->stop();
}

// What a printed slip shows after its label, to the end of that cell.
QString shownAfter(const QString& slip, const QString& label)
{
    const qsizetype start = slip.indexOf(label);
    return start < 0 ? QStringLiteral("(no %1)").arg(label) : slip.mid(start + label.size()).section(QLatin1Char('\n'), 0, 0).trimmed();
}

// A reprint prints what the slip's first print showed, word for word, but for its reprint
// mark, whoever reprints it: an in-patient's (room 201) and an out-patient's (room OPD), both
// of doctor D003, each with the request's remark and charged by CLERK, or by the supervisor
// SUP where the site validates each charge, reprinted by NURSE.
TEST_F(RequestWindowTest, AReprintShowsWhatTheFirstPrintShowed)
{
    run(QStringLiteral("INSERT INTO Cardio..tbHeartUserRights (EmployeeID, EmployeeRights) VALUES ('CLERK', '|19')"));
    addEncipheredUser(QStringLiteral("NURSE"), QStringLiteral("SECRET2"), QStringLiteral("NURSE"), QStringLiteral("NORA"));
    addEncipheredUser(QStringLiteral("SUP"), QStringLiteral("SECRET3"), QStringLiteral("SANTOS"), QStringLiteral("SUSAN"));
    const std::shared_ptr<clsCurrentUser> clerk = gblCurrentUser;
    auto reprinter = std::make_shared<clsCurrentUser>();
    reprinter->setPasswordDeptCode(QStringLiteral("17"));
    ASSERT_TRUE(reprinter->logIn(QStringLiteral("NURSE"), QStringLiteral("SECRET2")));
    gblPatientMaster = std::make_shared<clsPatientMaster>();
    gblPatientMaster->setConnection(connection());
    frmOutRequest& outPatient = frmOutRequest::instance();
    outPatient.setIdnumber(QStringLiteral("500001B"));
    outPatient.setCashBasis(false);
    outPatient.setNurseCommnunication(false);
    outPatient.Form_Load();
    struct Case {
        frmRequest* window;
        int patientType;   // the reprint's "Inpatient" or "Outpatient"
        const char* number;
        const char* room;
        bool validated;   // each charge and reprint asks for a supervisor
        const char* chargedBy;
    };
    const Case cases[] = {{&w(), 0, "1000001", "201", false, "CARL CLERK"},
                          {&outPatient, 1, "500001B", "OPD", false, "CARL CLERK"},
                          {&w(), 0, "1000001", "201", true, "SUSAN SANTOS"}};
    const auto supervisorConfirms = [] {
        test::onNextModal([](QWidget* validation) {
            gblValidatedUser = QStringLiteral("SUP");
            gblValidatedUserName = QStringLiteral("SANTOS, SUSAN Q");
            validation->hide();
        });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.number) + (c.validated ? " validated" : ""));
        gblCurrentUser = clerk;
        gblIsAllowValidate = c.validated;
        ctlGrid& lines = *c.window->grdInput;
        lines.setCurrentRow(1);
        lines.SetCellText(1, 1, QStringLiteral("HS"));
        lines.SetCellText(1, 2, QStringLiteral("HS001"));
        lines.setCurrentCol(2);
        int enter = 13;
        emit lines.GridKey(enter);
        c.window->CommentRemarks->setPlainText(QStringLiteral("FASTING SINCE MIDNIGHT"));
        const qsizetype printed = prompts.printed().size();
        if (c.validated)
            supervisorConfirms();
        ASSERT_TRUE(c.window->Save_request());
        c.window->Print_ChargeSlip(c.window->ChargeSlip());
        ASSERT_EQ(prompts.printed().size(), printed + 1);
        const QString first = prompts.printed().last();

        gblCurrentUser = reprinter;
        frmRePrinting reprint;
        reprint.Form_Load();
        reprint.cboPatientType->setCurrentIndex(c.patientType);
        reprint.txtRequestEntry->setText(QString::fromLatin1(c.number));
        emit reprint.txtRequestEntry->returnPressed();
        const QList<QTableWidgetItem*> slipRow = reprint.grdInput->findItems(c.window->ChargeSlip(), Qt::MatchExactly);
        ASSERT_FALSE(slipRow.isEmpty());
        reprint.grdInput->setCurrentItem(slipRow.first());
        if (c.validated)
            supervisorConfirms();
        reprint.cmdRePrint_Click();
        ASSERT_EQ(prompts.printed().size(), printed + 2);
        QString again = prompts.printed().last();
        const auto shown = [](const QString& slip, const char* label) { return shownAfter(slip, QString::fromLatin1(label)).toStdString(); };
        EXPECT_EQ(shown(first, "Room:"), c.room) << first.toStdString();
        EXPECT_TRUE(shownAfter(first, QStringLiteral("Req. Doctor:")).startsWith(QStringLiteral("GARCIA")));
        EXPECT_TRUE(shownAfter(first, QStringLiteral("Remarks:")).startsWith(QStringLiteral("FASTING SINCE MIDNIGHT")))
            << first.toStdString();
        EXPECT_EQ(shown(first, "Charged by:"), c.chargedBy);
        const auto linesOf = [](const QString& slip) {
            QStringList lines = slip.split(QLatin1Char('\n'));
            for (QString& line : lines)
                line = line.trimmed();
            return lines;
        };
        QStringList reprinted = linesOf(again);
        EXPECT_EQ(reprinted.removeAll(QStringLiteral("REPRINT")), 1) << again.toStdString();
        EXPECT_EQ(reprinted, linesOf(first));
    }
    gblCurrentUser = clerk;
    gblIsAllowValidate = false;
    gblValidatedUser.clear();
    gblValidatedUserName.clear();
    gblPatientMaster.reset();
    outPatient.Timer1->stop();
}

} // namespace

namespace {

class RequestOpeningTest : public RequestWindowTest {};

TEST_F(RequestOpeningTest, ANurseOpeningLoadsTheWardsRequestsPricedForTheirQuantity)
{
    run(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, ItemID, RevenueID, Quantity, RequestDate) VALUES "
                       "('N1', '1000001', 'HS001', 'HS', 2, ?), ('N2', '1000001', 'HS006', 'HS', 1, ?)"),
        {QDateTime(QDate(2026, 12, 16), QTime(8, 0)), QDateTime(QDate(2026, 12, 16), QTime(8, 5))});
    w().setNurseCommnunication(true);
    w().Form_Load();
    EXPECT_EQ(grid().Rows(), 4);
    EXPECT_EQ(line(1), (QStringList{"HS", "HS001", "12-LEAD ECG", "ROUTINE", "2", "400.00", "800.00", "HS"}));
    EXPECT_EQ(line(2), (QStringList{"HS", "HS006", "EEG", "ROUTINE", "1", "2400.00", "2400.00", "HS"}));
    EXPECT_EQ(w().txtGross->text(), QStringLiteral("3,200.00"));
    EXPECT_TRUE(w().unsavedLines());

    ASSERT_TRUE(w().Save_request());
    EXPECT_FALSE(w().unsavedLines());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Station..tbNurseCommunicationFile WHERE RecordStatus = 'X' AND ChargeSlip = 'C1H'")).toInt(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT NurseRequestNum FROM Cardio..tbHrtMaster WHERE ItemID = 'HS001'")).toString(), QStringLiteral("N1"));
    w().setNurseCommnunication(false);
}

// A ward's request of 2 units for 777.00 in all: its own amount is the line's amount on both
// windows, whether the site takes the amount from the ward's file or keeps the ward's; a
// unit rate is charged for each unit.
TEST_F(RequestOpeningTest, AWardsOwnAmountIsTheLinesAmountOnBothWindowsWhateverTheSwitch)
{
    run(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, ItemID, RevenueID, Quantity, Amount, RequestDate) "
                       "VALUES ('N1', '1000001', 'HS001', 'HS', 2, 777, ?), ('N2', '500001B', 'HS001', 'HS', 2, 777, ?)"),
        {QDateTime(QDate(2026, 12, 16), QTime(8, 0)), QDateTime(QDate(2026, 12, 16), QTime(8, 5))});
    gblIsHMO = true;   // the in-patient window reads the switch for its HMO sites
    struct Case {
        frmRequest* window;
        const char* registration;
        bool wardRate;   // the site switch: the ward's file prices the line
        double unit, amount;
    };
    const Case cases[] = {
        {.window = &w(), .registration = "1000001", .wardRate = false, .unit = 400, .amount = 800},  // class A rate for each unit
        {.window = &w(), .registration = "1000001", .wardRate = true, .unit = 777, .amount = 777},
        {.window = &frmOutRequest::instance(), .registration = "500001B", .wardRate = false, .unit = 777, .amount = 777},
        {.window = &frmOutRequest::instance(), .registration = "500001B", .wardRate = true, .unit = 777, .amount = 777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString() + (c.wardRate ? " ward's rate" : " site's rate"));
        gblIsAllowFromNursePendingRate = c.wardRate;
        if (c.window == &frmOutRequest::instance())
            frmOutRequest::instance().setIdnumber(QString::fromLatin1(c.registration));
        c.window->setNurseCommnunication(true);
        c.window->Form_Load();
        const ctlGrid& lines = *c.window->grdInput;
        EXPECT_EQ(lines.CellText(1, 5), QStringLiteral("2"));
        EXPECT_DOUBLE_EQ(requests::unitAmount(lines.CellText(1, 6)), c.unit);
        EXPECT_DOUBLE_EQ(requests::unitAmount(lines.CellText(1, 7)), c.amount);
        c.window->setNurseCommnunication(false);
    }
    gblIsAllowFromNursePendingRate = false;
    gblIsHMO = false;
    frmOutRequest::instance().Timer1->stop();
}

TEST_F(RequestOpeningTest, TheCashPaidListOpensACashBasisRequestOnThePickedReceipt)
{
    frmListCashInPatient& list = frmListCashInPatient::instance();
    list.setPatOrNum(QStringLiteral("OR100002"));
    list.setPatAmount(3800);
    list.showModeless();
    ASSERT_TRUE(list.isVisible());
    ASSERT_GE(list.mfgrdPatient->rowCount(), 1);
    list.choose();
    EXPECT_FALSE(list.isVisible());
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(w().PatIdNum(), QStringLiteral("1000002"));
    EXPECT_TRUE(w().CashBasis());
    EXPECT_EQ(w().txtOrNo->text(), QStringLiteral("OR100002"));
    EXPECT_EQ(grid().CellText(1, 2), QStringLiteral("HS002"));
    EXPECT_EQ(w().txtGross->text(), QStringLiteral("3,800.00"));
    prompts.clear();
    EXPECT_TRUE(w().Save_request()) << prompts.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE Refnum = 'OR100002' AND ItemID = 'HS002'")).toInt(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillDailyBill")).toInt(), 0) << "a paid exam is not billed again";
    EXPECT_TRUE(conn().callProcedure(QStringLiteral("Cardio..sp_hrtgetcashexam"), {QStringLiteral("OR100002")}).isEmpty())
        << "the receipt's exam is no longer offered";
    w().hide();
}

// The window is one for every opening: a cash-basis Save and Print after an ordinary save
// prints nothing, neither the earlier slip nor the lines stored without a slip.
TEST_F(RequestOpeningTest, ACashBasisSaveAndPrintPrintsTheReceiptsSlipAndNoEarlierOne)
{
    // Every slip is printed at once.
    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
    w().cmdSavePrint->click();
    ASSERT_EQ(prompts.printed().size(), 1) << "the ordinary save prints its slip";
    run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, Idnum, ItemID, RevenueID, Amount, Quantity, Refnum) "
                       "VALUES ('77', '1000009', 'D002', 'MD', 500, 1, '')"));
    w().setPatIdNum(QStringLiteral("1000002"));
    w().setCashBasis(true);
    w().setCashOrNum(QStringLiteral("OR100002"));
    w().Form_Load();
    EXPECT_TRUE(w().ChargeSlip().isEmpty());
    prompts.clear();
    w().cmdSavePrint->click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved!"))) << prompts.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(w().ChargeSlip().isEmpty());
    EXPECT_EQ(prompts.printed().size(), 2) << "a cash-basis request prints the slip of its receipt's lines";
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbCardioChargeSlip WHERE Code = 'D002'")).toInt(), 0)
        << "no line stored without a slip";
    EXPECT_GT(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbCardioChargeSlip")).toInt(), 0);
    w().setCashBasis(false);
    w().setCashOrNum(QString());
}

// The in-patient window warns of an earlier charge whatever the opening, a cash-basis one too.
TEST_F(RequestOpeningTest, ACashBasisRequestStillWarnsOfAnEarlierCharge)
{
    run(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IdNum, RevenueID, ItemID, Amount, Quantity, RefNum, TransDate) "
                       "VALUES ('1000002', 'HS', 'HS001', 400, 1, 'C9H', ?)"),
        {QDateTime(QDate(2026, 12, 1), QTime(9, 30))});
    w().setPatIdNum(QStringLiteral("1000002"));
    w().setCashBasis(true);
    w().setCashOrNum(QStringLiteral("OR100002"));
    w().Form_Load();
    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
    EXPECT_EQ(prompts.texts().filter(QStringLiteral("Patient was already charged with (HS001) 12-LEAD ECG")).size(), 1)
        << prompts.texts().join(QLatin1Char('|')).toStdString();
    w().setCashBasis(false);
    w().setCashOrNum(QString());
}

} // namespace

namespace {

class StockLineTest : public RequestWindowTest {
protected:
    void SetUp() override
    {
        RequestWindowTest::SetUp();
        gblPHRevenueID = QStringLiteral("PH");
        gblPHLocationID = QStringLiteral("196");
        gblCSRevenueID.clear();
        gblDrug = std::make_shared<clsDrug>();
        ASSERT_TRUE(gblDrug->InitConnect(gblCurrentUser->SQLConnection()));
    }
    void TearDown() override
    {
        gblDrug.reset();
        gblPHRevenueID.clear();
        gblPHLocationID.clear();
        RequestWindowTest::TearDown();
    }
};

TEST_F(StockLineTest, APharmacyLineIsPostedToTheStockCardNotBilled)
{
    enterLine(QStringLiteral("PH"), QStringLiteral("PH0001"));
    EXPECT_EQ(line(1), (QStringList{"PH", "PH0001", "ASPIRIN 80MG TABLET", "ROUTINE", "1", "6.00", "6.00", ""}));
    enterLine(QStringLiteral("PH"), QStringLiteral("99999"));
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Item not found on file.")));
    grid().deleteRow(2);
    prompts.clear();
    ASSERT_TRUE(w().Save_request()) << prompts.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Inventory..tbInvStockCard WHERE ItemId = 'PH0001' AND RefNum = 'C1H'")).toInt(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT RevenueID FROM Cardio..tbHrtMaster WHERE ItemID = 'PH0001'")).toString(), QStringLiteral("PH"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtRequestItems WHERE ItemID = 'PH0001' AND RefNum = 'C1H' "
                                   "AND TransDate IS NOT NULL")).toInt(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillDailyBill")).toInt(), 0);
}

TEST_F(StockLineTest, AFailedRequestItemUndoesTheStockPostingAndTheWholeSave)
{
    enterLine(QStringLiteral("PH"), QStringLiteral("PH0001"));
    run(QStringLiteral("DROP TABLE Cardio..tbHrtRequestItems"));
    EXPECT_FALSE(w().Save_request());
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved!")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Inventory..tbInvStockCard")).toInt(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster")).toInt(), 0);
}

} // namespace
// Placed where its callers place it, below the main window's bar, as low as on the smallest
// screen (1366 x 768), the window stands wholly on the screen, and its request grid shows eight
// lines below the heading or as many as the screen leaves beside a title bar; so too when it
// was last open, and made taller, at the top of the screen, where a cash in-patient's request
// opens it.
TEST_F(RequestWindowTest, TheGridShowsEightLinesOnTheSmallestScreen)
{
    constexpr int titleBar = 40, smallestHeight = 768, callersTopTwips = 1180, lines = 8;
    const QRect screen = w().screen()->availableGeometry();
    for (const bool openAtTheTopBefore : {false, true}) {
        SCOPED_TRACE(openAtTheTopBefore ? "last open and made taller at the top of the screen" : "opened where its callers place it");
        if (openAtTheTopBefore) {
            w().showModeless();
            QApplication::processEvents();
            test::expectRowsShown(grid().table(), lines + 1);
            w().resize(w().width(), screen.height() - titleBar);   // made taller by hand
            w().hide();
        }
        w().setTopTwips(callersTopTwips + (screen.height() - smallestHeight) * 15);
        QRect placed;
        int lineHeight = 0, linesShown = 0;
        test::onNext<frmRequest>([&](frmRequest* shown) {
            QApplication::processEvents();
            placed = shown->frameGeometry();
            const QTableWidget* table = shown->grdInput->table();
            lineHeight = table->verticalHeader()->defaultSectionSize();
            linesShown = (table->viewport()->height() - table->rowHeight(0)) / lineHeight;
            shown->hide();
        });
        w().showModal();
        w().setTopTwips(0);
        EXPECT_TRUE(screen.contains(placed)) << "the window stands at " << placed.y() << " and is " << placed.height()
                                             << " pixels high on a screen " << screen.height() << " pixels high";
        if (linesShown < lines)
            EXPECT_GT(placed.bottom() + titleBar + lineHeight, screen.bottom())
                << "the grid shows " << linesShown << " lines where " << lines << " fit";
    }
}

namespace {

// The client area a window gets on a 1366 x 768 screen: less a 40-pixel task bar and a
// window frame of a 30-pixel title bar and 4-pixel borders.
const QSize kSmallestClientArea(1366 - 8, 768 - 40 - 34);

// Every request window stands whole on the smallest screen in every state a tick of one of
// its boxes opens (the mark-up fee's list of settings among them), the boxes ticked one by
// one and all at once, then with its remarks open too, and with its Save row in sight.
TEST_F(RequestWindowTest, EveryRequestWindowFitsTheSmallestScreenWhateverIsTicked)
{
    gblIsAllowMarkup = true;
    run(QStringLiteral("INSERT INTO Cardio..tbcoMarkupsettings (MarkupID, Markup, Description, Status, Operation) VALUES "
                       "('M1', '50', 'NIGHT FEE', 'A', '+'), ('M2', '10', 'RUSH', 'A', '*'), ('M3', '100', 'CALL', 'A', '+')"));
    // Each window as a new opening of it finds it: the one an earlier opening left is closed.
    const auto reopened = [](QDialog& window) {
        window.show();
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const std::function<QDialog*()> windows[] = {
        [&] {
            reopened(w());
            w().setPatientType(QStringLiteral("I"));
            w().setPatIdNum(QStringLiteral("1000001"));
            w().setCashBasis(false);
            w().setNurseCommnunication(false);
            w().Form_Load();
            return &w();
        },
        [&] {
            reopened(frmOutRequest::instance());
            frmOutRequest& outPatient = frmOutRequest::instance();
            outPatient.setIdnumber(QStringLiteral("500001B"));
            outPatient.setCashBasis(false);
            outPatient.setNurseCommnunication(false);
            outPatient.Form_Load();
            return static_cast<QDialog*>(&outPatient);
        },
        [&] {
            reopened(frmAssesment::instance());
            frmAssesment::instance().Form_Load();
            return static_cast<QDialog*>(&frmAssesment::instance());
        },
    };
    const auto fits = [](QDialog* window, const QString& state) {
        QApplication::processEvents();
        const QSize size = window->size();
        EXPECT_LE(size.height(), kSmallestClientArea.height()) << state.toStdString() << ": " << size.height() << " pixels high";
        EXPECT_LE(size.width(), kSmallestClientArea.width()) << state.toStdString() << ": " << size.width() << " pixels wide";
        auto* save = window->findChild<QPushButton*>(QStringLiteral("cmdSave"));
        ASSERT_NE(save, nullptr);
        EXPECT_TRUE(window->rect().contains(QRect(save->mapTo(window, QPoint(0, 0)), save->size())))
            << state.toStdString() << ": Save stands outside the window";
    };
    for (const auto& open : windows) {
        QDialog* window = open();
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        QApplication::processEvents();
        fits(window, QStringLiteral("nothing ticked"));
        QList<QCheckBox*> boxes;
        for (QCheckBox* box : window->findChildren<QCheckBox*>())
            if (box->isVisible() && box->isEnabled())
                boxes << box;
        ASSERT_FALSE(boxes.isEmpty());
        for (QCheckBox* box : boxes) {
            QTest::mouseClick(box, Qt::LeftButton);
            fits(window, box->objectName() + QStringLiteral(" ticked"));
            if (box->isChecked())
                QTest::mouseClick(box, Qt::LeftButton);
        }
        for (QCheckBox* box : boxes)
            if (box->isVisible() && box->isEnabled() && !box->isChecked())
                QTest::mouseClick(box, Qt::LeftButton);
        fits(window, QStringLiteral("every box ticked"));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("qelRemarks")), Qt::LeftButton);
        fits(window, QStringLiteral("every box ticked and the remarks open"));
        window->hide();
    }
    frmOutRequest::instance().Timer1->stop();
    frmAssesment::instance().Timer1->stop();
}

} // namespace
