/*
 * Tests supply requests at two levels: saveSupplyRequest called directly with a ready-made
 * request, and the pharmacy and central supply windows worked cell by cell. The enter helpers put
 * a text in the entry box and act on the grid's current cell, so the cursor position decides what
 * a text means; pick lists are answered by a callback set beforehand. The outcome is read from the
 * nurse log book, from the stock on hand and from the prompts. SetUp must load the demo data and
 * fill the suite globals before a window is used.
 */
#include "support/FailingProcedure.h"
#include "requests/assessment/QtPrinters.h"
#include "platform/database/Procedure.h"
#include "platform/suite/clsDrug.h"
#include "platform/suite/clsListDrugs.h"
#include "platform/suite/clsPatientSearch.h"
#include "platform/suite/clsRexolook.h"
#include "platform/suite/clscodesearch.h"
#include "platform/suite/frmSuitePickList.h"
#include "requests/supplies/SupplyRequestSave.h"
#include "requests/supplies/frmSupplyEntry.h"
#include "shared/LoggedInTest.h"
#include "support/ModalDriver.h"
#include "support/SaveUnderWay.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QGroupBox>

using namespace cardio;

namespace {

using test::FailingProcedure;

// Demo stock: PH0001 ASPIRIN (500 on hand, 6.00 in-patient) and PH0002 NITROGLYCERIN (40,
// 30.00) at pharmacy location 196; in-patients DELA CRUZ (1000001, doctor D003) and LIM
// (1000002, doctor D004).
class SupplyRequestTest : public test::LoggedInTest {
protected:
    test::SaveUnderWay m_saveUnderWay;   // the data layer's saves called without their windows

protected:
    // The lookup objects get the fixture's connection(), while gblDrug gets the current user's;
    // the latter must be the one that user() returns.
    void SetUp() override
    {
        LoggedInTest::SetUp();
        loadDemoData();
        // The pharmacy location has to match the '196' that onHand reads, or the stock checks
        // would look at another store.
        gblPHLocationID = QStringLiteral("196");
        gblCSLocationID = QStringLiteral("197");
        gblDrug = std::make_shared<clsDrug>();
        // The drug component posts stock on the program's connection, the one the save runs on.
        gblDrug->InitConnect(gblCurrentUser->SQLConnection());
        gblDrugList = std::make_shared<clsListDrugs>();
        gblDrugList->InitConnection(connection());
        gblRexolook = std::make_shared<clsRexolook>();
        gblRexolook->setInitConnection(connection());
        gblCodeSearch = std::make_shared<clscodesearch>();
        gblCodeSearch->setConnection(connection());
        gblAdmission = std::make_shared<clsAdmission>();
        gblAdmission->setConnection(connection());
    }
    // The shared objects are released before the base TearDown, so none of them carries a
    // connection from this test into the next.
    void TearDown() override
    {
        gblDrug.reset();
        gblDrugList.reset();
        gblRexolook.reset();
        gblCodeSearch.reset();
        gblAdmission.reset();
        LoggedInTest::TearDown();
    }
    int count(const QString& sql) { return value(sql).toInt(); }
    // The connection saves are made on, as distinct from connection(); the transaction depth has
    // to be asked of this one.
    static db::Connection& user() { return *gblCurrentUser->SQLConnection(); }
    double onHand(const char* item)
    {
        return value(QStringLiteral("SELECT OnHand FROM Inventory..tbInvent WHERE LocationId = '196' AND ItemId = ?"),
                     {QString::fromLatin1(item)})
            .toDouble();
    }
    // A row runs code, description, frequency, quantity, amount, remarks and a last "0". The
    // amounts are quantity times price: 2 x 6.00 = 12 for aspirin and 1 x 30.00 = 30 for
    // nitroglycerin.
    static requests::SupplyRequest pharmacyRequest()
    {
        requests::SupplyRequest r;
        r.kind = QStringLiteral("PH");
        r.hospNum = QStringLiteral("H0000001");
        r.idNum = QStringLiteral("1000001");
        r.attendingDoctor = QStringLiteral("D003");
        r.userCode = QStringLiteral("CLERK");
        r.rows = {{"PH0001", "ASPIRIN 80MG TABLET", "BID", "2", "12", "AFTER MEALS", "0"},
                  {"PH0002", "NITROGLYCERIN 0.4MG SUBLINGUAL", "OD", "1", "30", "", "0"}};
        return r;
    }

    // Enter in the entry box with a text, as the user types it.
    void enter(frmSupplyEntry& w, const QString& text)
    {
        // The text goes to the current cell, so a caller that wants another one calls moveTo
        // first.
        w.txtEntry->setText(text);
        w.entryEnter();
    }
    // A name (or a code that does not begin with a number) goes through the drug list's pick
    // list, which offers the items whose line holds it.
    void enterItem(frmSupplyEntry& w, const QString& code)
    {
        // Registered before Enter, because the pick list is opened from inside that call. It
        // clicks Select on whatever the list offers first, so the text has to be specific, as
        // "ASPIR" is.
        test::onNext<frmSuitePickList>([](frmSuitePickList* list) { list->cmdSelect->click(); });
        enter(w, code);
    }
    // The in-patient option is set before selectPatient, which otherwise only asks for a
    // classification.
    void pickInpatient(frmSupplyEntry& w, const QString& name)
    {
        w.optType2->setChecked(true);
        w.txtPname->setText(name);
        test::onNext<frmSuitePickList>([](frmSuitePickList* list) { list->cmdSelect->click(); });
        w.selectPatient();
    }
};

// A request only asks: the stock moves when the item is issued, not here.
TEST_F(SupplyRequestTest, WritesEachItemToTheNurseLogBookAndLeavesTheStockAsItWas)
{
    requests::saveSupplyRequest(user(), pharmacyRequest());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RevenueID = 'PH' AND IdNum = '1000001' "
                                   "AND PatientType = 'I' AND DoctorID = 'D003' AND UserID = 'CLERK'")),
              2);
    EXPECT_EQ(value(QStringLiteral("SELECT Remarks FROM Station..tbNurseLogBook WHERE ItemID = 'PH0001'")).toString(),
              QStringLiteral("AFTER MEALS"));
    // An empty stock card and unchanged quantities together show that no issue was posted.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Inventory..tbInvStockCard")), 0);
    EXPECT_DOUBLE_EQ(onHand("PH0001"), 500);
    EXPECT_DOUBLE_EQ(onHand("PH0002"), 40);
}

TEST_F(SupplyRequestTest, AFailureOnAnyRowLeavesNothingWritten)
{
    {
        // Held in its own block, so the procedure stops failing before the table is counted.
        FailingProcedure failing(QStringLiteral("STATION..Nurse_AppendNurseLogBook"), 2);
        EXPECT_THROW(requests::saveSupplyRequest(user(), pharmacyRequest()), db::DatabaseError);
    }
    // The two rows stand or fall together: a row accepted before the failure must be gone as well.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Station..tbNurseLogBook")), 0);
    // A depth of 0 shows that the failed save closed its transaction; one left open would take in
    // the connection's next writes.
    EXPECT_EQ(user().transactionDepth(), 0);
}

TEST_F(SupplyRequestTest, PharmacyEntryWalksTheRowAndRefusesAnItemOnAnyOtherRow)
{
    // The form comes from instance() and is used by the next test too, so both call Form_Load
    // before touching it.
    frmPHEntry& w = frmPHEntry::instance();
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Pharmacy Request Entry"));
    EXPECT_FALSE(w.mshflexEntry->isEnabled());
    // No patient option has been chosen yet, so this call may only bring up the message.
    w.selectPatient();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Please select Patient Classification.")));

    pickInpatient(w, QStringLiteral("DELA"));
    EXPECT_EQ(w.txtIdNum->text(), QStringLiteral("1000001"));
    EXPECT_EQ(w.txtPname->text(), QStringLiteral("DELA CRUZ, JUANSANTOS"));
    EXPECT_TRUE(w.mshflexEntry->isEnabled());

    enterItem(w, QStringLiteral("ASPIR"));
    EXPECT_EQ(w.cell(1, 2), QStringLiteral("ASPIRIN 80MG TABLET"));
    // Column 5 is the row's amount: one aspirin at 6.00.
    EXPECT_EQ(w.cell(1, 5), QStringLiteral("6"));
    EXPECT_EQ(w.currentCol(), 3);   // the description is skipped from now on
    enter(w, QStringLiteral("BID"));
    // BID means twice a day, so the frequency fills in the quantity 2 by itself.
    EXPECT_EQ(w.cell(1, 4), QStringLiteral("2"));
    EXPECT_EQ(w.itemRows(), 2);     // a complete row brings the next one
    enter(w, QStringLiteral("3"));
    // A typed quantity replaces the one from the frequency and the amount follows: 3 x 6.00 = 18.
    EXPECT_EQ(w.cell(1, 5), QStringLiteral("18"));
    // The remark ends the row, and the cursor goes on to the code cell of row 2.
    enter(w, QStringLiteral("STAT"));
    EXPECT_EQ(w.currentRow(), 2);
    EXPECT_EQ(w.currentCol(), 1);

    // PH0002 stands on the grid's last row: typing it again on row 1 is refused.
    enterItem(w, QStringLiteral("NITRO"));
    // Row 2 has an item but no quantity yet, so it is not complete and no third row appears.
    EXPECT_EQ(w.itemRows(), 2);
    w.moveTo(1, 1);
    enterItem(w, QStringLiteral("NITRO"));
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Can't Request the Same Medicine!")));
    // The refused item leaves the row as it was, with its old code.
    EXPECT_EQ(w.cell(1, 1), QStringLiteral("PH0001"));

    // Column 4 is the quantity, which must be above zero and within the stock: with 40 on hand, 0
    // and 41 are the nearest values refused.
    w.moveTo(2, 4);
    enter(w, QStringLiteral("0"));
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Quantity should be greater than zero!")));
    enter(w, QStringLiteral("41"));
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("There are only 40 stock(s) available for this item.")))
        << prompts.texts().join(QLatin1Char('|')).toStdString();
    // Neither refused quantity was put in the cell.
    EXPECT_EQ(w.cell(2, 4), QString());
}

TEST_F(SupplyRequestTest, AnotherPatientStartsAnEmptyRequestWithTheirOwnDoctor)
{
    frmPHEntry& w = frmPHEntry::instance();
    w.Form_Load();
    pickInpatient(w, QStringLiteral("DELA"));
    enterItem(w, QStringLiteral("ASPIR"));
    enter(w, QStringLiteral("BID"));
    // Makes sure there is a finished row to lose; without it the empty grid after the change of
    // patient would prove nothing.
    ASSERT_TRUE(w.CompleteRow(1));

    pickInpatient(w, QStringLiteral("LIM"));
    EXPECT_EQ(w.txtIdNum->text(), QStringLiteral("1000002"));
    // One blank row is left: the aspirin chosen for DELA CRUZ must not go to LIM.
    EXPECT_EQ(w.itemRows(), 1);
    EXPECT_EQ(w.cell(1, 1), QString());
    enterItem(w, QStringLiteral("NITRO"));
    enter(w, QStringLiteral("BID"));
    w.save();
    // Counted without a filter first, so a row carried over under either patient would show up.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Station..tbNurseLogBook")), 1) << prompts.texts().join(QLatin1Char('|')).toStdString();
    // D004 is LIM's own doctor; D003 here would mean the first patient's doctor had been kept.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE IdNum = '1000002' AND ItemID = 'PH0002' "
                                   "AND DoctorID = 'D004' AND RevenueID = 'PH' AND Quantity = 2")),
              1);   // twice a day: 2 asked for
    EXPECT_DOUBLE_EQ(onHand("PH0002"), 40);
}

TEST_F(SupplyRequestTest, CentralSupplyPricesInPatientsAtTheirRateAndSkipsFrequency)
{
    frmCSEntry& w = frmCSEntry::instance();
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("CSS Request Entry"));
    // The item list and Save stay disabled until a patient is chosen.
    EXPECT_FALSE(w.fmeItemList->isEnabled());
    EXPECT_FALSE(w.cmdSave->isEnabled());
    pickInpatient(w, QStringLiteral("DELA"));
    EXPECT_TRUE(w.cmdSave->isEnabled());
    enterItem(w, QStringLiteral("ELECT"));
    EXPECT_EQ(w.currentCol(), 4);   // description and frequency skipped
    enter(w, QStringLiteral("2"));
    // Going back to the quantity shows that a new figure replaces the old one: 3 gives 405, where
    // adding to the earlier 2 would give 675.
    w.moveTo(1, 4);
    enter(w, QStringLiteral("3"));
    EXPECT_EQ(w.cell(1, 5), QStringLiteral("405"));   // 3 x the in-patient 135.00
    // The row counts as complete although its frequency cell was skipped.
    EXPECT_TRUE(w.CompleteRow(1));

    w.moveTo(2, 1);
    enterItem(w, QStringLiteral("GEL"));   // nothing on hand
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("No Stock Available..."))) << prompts.texts().join(QLatin1Char('|')).toStdString();
}

} // namespace
