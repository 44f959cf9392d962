/*
 * Tests the window where a package's items are kept, from typing the lines to charging the
 * finished package to an in-patient. Lines go through the grid's key handler, which looks the item
 * up and works out amounts; saving writes them to the database, where the tests read them back
 * through the package list procedure. Each test has a window of its own, created after the seed
 * rows are in place. The last test leaves the window behind and passes a saved package to the
 * charge save, to show that what was kept here is what gets billed.
 */
#include "controls/ctlGrid.h"
#include "platform/database/Procedure.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "requests/ChargeSave.h"
#include "requests/packages/frmAddPackage.h"
#include "shared/LoggedInTest.h"
#include "support/SaveUnderWay.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace cardio;

namespace {

// Package PK1 "CARDIAC PACKAGE" of the other-revenue section "HK", exams EX1 and EX2, doctor
// D01; in-patient 1001 (H1, room R1).
class AddPackageTest : public test::LoggedInTest {
protected:
    test::SaveUnderWay m_saveUnderWay;   // the data layer's saves called without their windows

protected:
    // The package, exams and patient are inserted before Form_Load, because loading fills the
    // package list, and the first test expects PK1 in it straight away.
    void SetUp() override
    {
        LoggedInTest::SetUp();
        gblCodeSearch = std::make_shared<clscodesearch>();
        gblCodeSearch->setConnection(connection());
        run(QStringLiteral("INSERT INTO Build_File..tbCoOtherRevenue (OtherRevenueID, OtherSectionID, OtherRevenue, RateA) "
                           "VALUES ('PK1', 'HK', 'CARDIAC PACKAGE', 4500)"));
        run(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, RateA) VALUES ('EX1', '2D ECHO', 3800), ('EX2', 'ECG', 400)"));
        run(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, RoomID) VALUES ('1001', 'H1', 'R1')"));
        w = std::make_unique<frmAddPackage>();
        w->Form_Load();
    }
    // The window is destroyed before the code search and the database it works with.
    void TearDown() override
    {
        w.reset();
        gblCodeSearch.reset();
        LoggedInTest::TearDown();
    }
    ctlGrid& grid() { return *w->grdInput; }
    // Types a department and an item code on the entry row and presses Enter on the code.
    void enterLine(const QString& dept, const QString& code)
    {
        const int row = grid().Rows() - 1;
        grid().setCurrentRow(row);
        grid().SetCellText(row, frmAddPackage::ColDept, dept);
        grid().SetCellText(row, frmAddPackage::ColItem, code);
        grid().setCurrentCol(frmAddPackage::ColItem);
        // Calls the key handler directly with Enter (13), so the window need not be shown or have
        // the focus.
        w->grdInput_GridKey(13);
        // The entry row is added here, whether or not the item was accepted. After a refused item,
        // that line is therefore the second last row.
        grid().setRows(grid().Rows() + 1);
    }
    // Reads the package's lines from the database and not from the grid. Quantity and amount pass
    // through a double, so 2 and 2.00 both print as x2 and the comparison does not depend on the
    // stored format.
    QStringList savedLines()
    {
        db::RecordSet rows = conn().callProcedure(QStringLiteral("CARDIO..spHrt_ShowPackageList"), {QStringLiteral("PK1")});
        QStringList lines;
        for (; !rows.eof(); rows.moveNext())
            lines << QStringLiteral("%1 %2 %3 x%4 %5").arg(rows.text(QStringLiteral("RevenueId")), rows.text(QStringLiteral("itemid")),
                                                          rows.text(QStringLiteral("itemdesc")),
                                                          QString::number(rows.text(QStringLiteral("Quantity")).toDouble()),
                                                          QString::number(rows.text(QStringLiteral("Amount")).toDouble()));
        return lines;
    }

    std::unique_ptr<frmAddPackage> w;
};

TEST_F(AddPackageTest, KeepsThePackagesLinesAndLoadsThemBack)
{
    ASSERT_EQ(w->grdPackages->rowCount(), 1);
    EXPECT_EQ(w->grdPackages->item(0, 1)->text(), QStringLiteral("PK1")) << "after the fixed column";
    // The fixed column 0 keeps the header's least width; code, name and amount take theirs.
    const int widths[] = {0, 1500, 4500, 1500};
    // Columns beyond the third must be hidden, while the first four stay visible.
    for (int column = 0; column < w->grdPackages->columnCount(); ++column) {
        EXPECT_EQ(w->grdPackages->isColumnHidden(column), column > 3) << column;
        if (column >= 1 && column <= 3)
            EXPECT_EQ(w->grdPackages->columnWidth(column), ui::twips(widths[column])) << column;
    }
    // The click is on the amount, yet the code and name of that row are what must be filled in.
    emit w->grdPackages->cellClicked(0, 3);
    EXPECT_EQ(w->txtPackageID->text(), QStringLiteral("PK1"));
    EXPECT_EQ(w->txtPackage->text(), QStringLiteral("CARDIAC PACKAGE"));
    w->txtPackageID->setText(QStringLiteral("PK1"));
    w->cmdEdit_Click();
    EXPECT_EQ(w->tabPackage->currentIndex(), 1);
    EXPECT_EQ(w->txtPDesc->text(), QStringLiteral("CARDIAC PACKAGE"));
    EXPECT_EQ(w->txtPackageAmount->text(), QStringLiteral("4500"));
    // While a package is being edited, a new one cannot be started.
    EXPECT_FALSE(w->cmdAdd->isEnabled());

    enterLine(QStringLiteral("HS"), QStringLiteral("EX1"));
    enterLine(QStringLiteral("HS"), QStringLiteral("EX2"));
    grid().setCurrentRow(2);
    // Two of EX2 at 400 make 800.00, and with EX1 at 3800 the gross is 4600.00. The package's own
    // price of 4500 is kept apart from this sum.
    grid().SetCellText(2, frmAddPackage::ColQuantity, QStringLiteral("2"));
    grid().setCurrentCol(frmAddPackage::ColQuantity);
    w->grdInput_GridKey(13);
    EXPECT_EQ(grid().CellText(2, frmAddPackage::ColAmount), QStringLiteral("800.00"));
    EXPECT_EQ(w->txtGross->text(), QStringLiteral("4600.00"));

    w->cmdSave_Click();
    w->cmdSave_Click();   // saving again replaces the lines, it does not add to them
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Package Successfully Saved.")));
    EXPECT_EQ(savedLines(), (QStringList{"HS EX1 2D ECHO x1 3800", "HS EX2 ECG x2 800"}));

    // A second window starts with an empty grid, so the lines it shows must have come from the
    // database.
    auto again = std::make_unique<frmAddPackage>();
    again->Form_Load();
    again->Search_Package(QStringLiteral("PK1"));
    EXPECT_EQ(again->grdInput->CellText(1, frmAddPackage::ColItem), QStringLiteral("EX1"));
    EXPECT_EQ(again->grdInput->CellText(2, frmAddPackage::ColDescription), QStringLiteral("ECG"));
}

// A new package's code takes, as typed, no more than its lines keep.
TEST_F(AddPackageTest, ANewPackagesCodeTakesNoMoreThanItsLinesKeep)
{
    w->cmdAdd_Click();
    w->txtPCode->setFocus();
    // Thirty characters are typed as key presses, and the field must stop at twenty.
    QTest::keyClicks(w->txtPCode, QString(30, QLatin1Char('P')));
    EXPECT_EQ(w->txtPCode->text(), QString(20, QLatin1Char('P')));
}

// The duplicate check has to leave out the row being entered. Otherwise pressing Enter again on an
// unchanged code would report the line as a duplicate of itself.
TEST_F(AddPackageTest, AnItemTwiceIsRefusedButALineIsNoDuplicateOfItself)
{
    w->Search_Package(QStringLiteral("PK1"));
    enterLine(QStringLiteral("HS"), QStringLiteral("EX1"));
    enterLine(QStringLiteral("HS"), QStringLiteral("EX2"));
    // Enter again on the code of the first line, which is not the last row.
    grid().setCurrentRow(1);
    grid().setCurrentCol(frmAddPackage::ColItem);
    w->grdInput_GridKey(13);
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("You have already entered that item.")));
    EXPECT_EQ(grid().CellText(1, frmAddPackage::ColItem), QStringLiteral("EX1"));

    enterLine(QStringLiteral("HS"), QStringLiteral("EX1"));
    // enterLine() has added an empty row since, so the refused line is the second last: with EX1
    // and EX2 on rows 1 and 2 there are 5 rows, and the refused line is row 3. Its code must have
    // been cleared.
    const int row = grid().Rows() - 2;
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("You have already entered that item.")));
    EXPECT_TRUE(grid().CellText(row, frmAddPackage::ColItem).isEmpty());
}

// Enter in a line's unit cost or quantity, typed and Entered three times, prices the line and
// keeps the focus on the same cell for the next value.
TEST_F(AddPackageTest, EnterInUnitCostOrQuantityKeepsTheCell)
{
    // The keys below go to the application's focus widget, which exists only in an active window,
    // so the window is shown and activated first.
    w->show();
    QApplication::setActiveWindow(w.get());
    w->Search_Package(QStringLiteral("PK1"));
    // The grid's tab has to be the current one, since a widget on a hidden page cannot hold the
    // focus.
    w->tabPackage->setCurrentWidget(grid().parentWidget());
    enterLine(QStringLiteral("HS"), QStringLiteral("EX1"));
    for (const int column : {frmAddPackage::ColUnitCost, frmAddPackage::ColQuantity}) {
        grid().setCurrentRow(1);
        grid().setCurrentCol(column);
        grid().table()->setFocus();
        for (int enter = 1; enter <= 3; ++enter) {
            // The focus widget is asked for anew at each key. If Enter moved the focus elsewhere,
            // the next value would go there too, as it would for a user.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QWidget* focused = QApplication::focusWidget();
            // The focus may be on the grid itself or on a widget inside it, such as its table or a
            // cell's editor; both count as staying in the grid.
            EXPECT_TRUE(focused && (focused == &grid() || grid().isAncestorOf(focused)))
                << "column " << column << ": Enter " << enter << " took the focus out of the grid";
            EXPECT_EQ(grid().CurrentRow(), 1) << "column " << column << ": Enter " << enter;
            EXPECT_EQ(grid().CurrentCol(), column) << "column " << column << ": Enter " << enter;
        }
    }
    // Compares the amount with the product of the two cells and not with a fixed number, so it
    // holds for whatever values the repeated typing leaves.
    EXPECT_EQ(grid().CellText(1, frmAddPackage::ColAmount).toDouble(),
              grid().CellText(1, frmAddPackage::ColUnitCost).toDouble() * grid().CellText(1, frmAddPackage::ColQuantity).toDouble());
}

TEST_F(AddPackageTest, AFailedSaveKeepsThePackageAsItWas)
{
    w->Search_Package(QStringLiteral("PK1"));
    enterLine(QStringLiteral("HS"), QStringLiteral("EX1"));
    w->cmdSave_Click();
    // The rest of the test compares against this one saved line, so it stops here if the first
    // save did not work.
    ASSERT_EQ(savedLines().size(), 1);

    enterLine(QStringLiteral("HS"), QStringLiteral("EX2"));
    const db::Procedure original = *db::ProcedureRegistry::instance().find(QStringLiteral("CARDIO..spHrt_SavePackage"));
    auto calls = std::make_shared<int>(0);
    db::ProcedureRegistry::instance().add(QStringLiteral("CARDIO..spHrt_SavePackage"),
                                          [original, calls](db::Connection& c, const QVariantList& a) {
                                              // The first call goes through and the second fails,
                                              // so the save breaks off partway.
                                              if (++*calls == 2)
                                                  throw db::DatabaseError(QStringLiteral("disk full"));
                                              return original(c, a);
                                          });
    // The first save has already given the success message, which would otherwise be found by the
    // check below.
    prompts.clear();
    w->cmdSave_Click();
    db::ProcedureRegistry::instance().add(QStringLiteral("CARDIO..spHrt_SavePackage"), original);
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Package Successfully Saved.")));
    EXPECT_EQ(savedLines(), QStringList{QStringLiteral("HS EX1 2D ECHO x1 3800")});
}

// Charging a package makes one request for the package itself, while its items appear only on the
// bill, marked with the package's code.
TEST_F(AddPackageTest, AKeptPackageIsChargedAsOneRequestWithItsItemsOnTheBill)
{
    w->Search_Package(QStringLiteral("PK1"));
    enterLine(QStringLiteral("HS"), QStringLiteral("EX1"));
    enterLine(QStringLiteral("HS"), QStringLiteral("EX2"));
    w->cmdSave_Click();

    requests::ChargeRequest request;
    request.patIdNum = request.idNumText = QStringLiteral("1001");
    request.hospNum = QStringLiteral("H1");
    request.room = QStringLiteral("R1");
    request.doctorId = QStringLiteral("D01");
    request.userCode = QStringLiteral("CLERK");
    request.clientName = QStringLiteral("DEMO");
    // The cells stand in the order of the charge grid: department, code, description, type,
    // quantity, unit price, amount, department again and two left empty. The blank second line is
    // like the empty entry row at the end of a grid and must not become a request.
    request.lines = {{QStringLiteral("HK"), QStringLiteral("PK1"), QStringLiteral("CARDIAC PACKAGE"), QStringLiteral("ROUTINE"),
                      QStringLiteral("1"), QStringLiteral("4500.00"), QStringLiteral("4500.00"), QStringLiteral("HK"), {}, {}},
                     {}};
    QString formType;
    const requests::SavedCharge saved = requests::saveInpatientCharge(conn(), request, formType);
    EXPECT_EQ(saved.requestNums.size(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE ItemID = 'PK1'")).toInt(), 1);
    // EX1 and EX2 are not named in the request, so these two bill rows must come from the package
    // lines saved above.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillDailyBill WHERE PackageID = 'PK1' AND ItemID IN ('EX1', 'EX2')")).toInt(),
              2);
}

} // namespace
