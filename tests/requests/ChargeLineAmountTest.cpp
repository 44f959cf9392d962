/*
 * Drives each window that prices lines through its own controls and checks it against an
 * independent calculation in whole cents. A table of window descriptions tells the shared steps
 * how to open a window, which columns to use and where its save lands, so one test body serves
 * them all. The request, receivable and assessment windows are shared instances that outlive a
 * test, so their state is set on opening and cleared in teardown. The order is always to forget
 * earlier saves where a save follows, open, edit, compare the grid with the oracle, save, and
 * compare the stored rows with the grid.
 */
#include "controls/ctlGrid.h"
#include "platform/database/Money.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clsPatientSearch.h"
#include "platform/suite/clscodesearch.h"
#include "requests/assessment/frmAssesment.h"
#include "requests/frmRequest.h"
#include "requests/outpatient/frmOutRequest.h"
#include "requests/outpatient/frmReceivableEntry.h"
#include "requests/packages/frmAddPackage.h"
#include "shared/LoggedInTest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <random>

using namespace cardio;

namespace {

// The surcharge percentages of the Stat and Holiday boxes (rows '1', '2' and '3' of the markup
// table) and the markup fees the windows offer, as the test's own table of what a line costs.
constexpr int kStatPercent = 30, kHolidayPercent = 20, kBothPercent = 50;
// With '+' the value is an amount in whole currency units added to the unit price; with '*' it is
// a percentage. NIGHT FEE turns 400.00 into 450.00, TEN PERCENT turns it into 440.00.
struct Fee {
    const char* description;
    char operation;
    int value;
};
// These rows must agree with the tbcoMarkupsettings rows inserted in SetUp, and the descriptions
// are what pickFee looks for in the window's list. RUSH and TEN PERCENT cost the same on purpose
// of the data: changing from one to the other must leave the amounts as they were.
const Fee kFees[] = {{"NIGHT FEE", '+', 50}, {"RUSH", '*', 10}, {"TEN PERCENT", '*', 10}};

// What the test knows of a line besides its cells: whether its Amt/Item is the whole line's.
enum class Basis { PerUnit, WholeLine };

// A line's amount in cents from its facts, computed here in whole cents: the unit raised by the
// boxes' percentage, by a STAT/BEDSIDE line's quarter where the window takes one, by the fee on
// the department's lines; times the quantity (a blank counts one) unless the amount is the whole
// line's.
struct Oracle {
    // The oracle never reads the boxes. The walk flips these two in step with its clicks, so a box
    // that loses its effect shows up as a wrong amount.
    bool stat = false, holiday = false;
    // Points into kFees, which lives as long as the program; null while no fee applies.
    const Fee* fee = nullptr;
    bool bedsideQuarter = false;

    // The order of the raises matters because a '+' fee is not itself raised by the boxes. Unit
    // 500.00 with Stat, NIGHT FEE and quantity 2: 50000 cents become 65000, then 70000, then
    // 140000, which is 1400.00. Adding the fee first would give 71500 a unit.
    std::optional<qint64> amount(const QString& code, const QString& dept, const QString& type, const QString& quantity,
                                 const QString& unit, Basis basis) const
    {
        // No value means the amount cell must not hold a number at all. The empty entry row at the
        // foot of the grid comes out here.
        if (code.trimmed().isEmpty() && unit.trimmed().isEmpty())
            return std::nullopt;
        // A line with a code but no price owes zero, which differs from owing nothing: its amount
        // cell must read as a zero amount.
        if (unit.trimmed().isEmpty())
            return 0;
        // A unit that is not blank has to parse as money, because the result is used unchecked.
        qint64 cents = db::Money::parse(unit)->cents();
        // Both boxes together have a percentage of their own, matching markup row '3', rather than
        // one raise applied on top of the other: 100.00 becomes 150.00, not 156.00.
        const int percent = stat && holiday ? kBothPercent : stat ? kStatPercent : holiday ? kHolidayPercent : 0;
        // Integer division drops fractions of a cent. The units typed by the walk are multiples of
        // 50.00, for which every percentage here comes out exact: 5000 cents give 6500 with Stat
        // and 7150 with a ten percent fee on top.
        cents = cents * (100 + percent) / 100;
        if (bedsideQuarter && type == QLatin1String("STAT/BEDSIDE"))
            cents = cents * 125 / 100;
        if (fee && dept == QLatin1String("HS"))
            cents = fee->operation == '+' ? cents + fee->value * 100 : cents * (100 + fee->value) / 100;
        // A blank does not convert, so the flag stays false and the line counts one item. A typed
        // 0 does convert and would make the amount zero.
        bool number = false;
        const double count = quantity.trimmed().toDouble(&number);
        // For a whole-line basis the quantity is left out entirely: three units for 600.00 owe
        // 600.00, and 780.00 with Stat.
        return basis == Basis::WholeLine ? cents : qint64(cents * (number ? count : 1.0));
    }
};

// Used for failure messages only; 88000 cents read as 880.00.
QString centsText(std::optional<qint64> cents)
{
    return cents ? QString::number(double(*cents) / 100, 'f', 2) : QStringLiteral("(none)");
}

// A line's amount and the window's total against the test's own reckoning, after every step of
// what a clerk does in each window that prices lines, and the rows a Save stores against the grid.
class ChargeLineAmountTest : public test::LoggedInTest {
protected:
    void SetUp() override
    {
        LoggedInTest::SetUp();
        loadDemoData();
        connectSuiteComponents();
        gblClientName = QStringLiteral("DEMO");
        gblIsHolidayToday = false;
        gblIsMarkup = true;
        gblIsAllowMarkup = true;
        gblIsAllowValidate = false;
        gblIsAllowReaderFeeEntry = false;
        gblAssessCompleteInfo = false;
        gblIsHMO = false;
        gblIsAllowFromNursePendingRate = false;
        run(QStringLiteral("INSERT INTO Cardio..tbHeartUserRights (EmployeeID, EmployeeRights) VALUES ('CLERK', '|19')"));
        // The rows are filled from the same constants the oracle uses, so changing a percentage
        // changes both sides together.
        run(QStringLiteral("INSERT INTO Cardio..tbhrtMarkup (MarkupID, Markup) VALUES ('1', ?), ('2', ?), ('3', ?)"),
            {kStatPercent, kHolidayPercent, kBothPercent});
        // Unlike the percentages, these values are written out a second time. A change here needs
        // the same change in kFees, or the oracle will reckon with another fee than the window.
        run(QStringLiteral("INSERT INTO Cardio..tbcoMarkupsettings (MarkupID, Markup, Description, Status, Operation) VALUES "
                           "('M1', '50', 'NIGHT FEE', 'A', '+'), ('M2', '10', 'RUSH', 'A', '*'), ('M3', '10', 'TEN PERCENT', 'A', '*')"));
        // A ward's requests of three units for 600.00 in all, for the in-patient and the out-patient.
        run(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, ItemID, RevenueID, Quantity, Amount, RequestDate) "
                           "VALUES ('N1', '1000001', 'HS001', 'HS', 3, 600, ?), ('N2', '500001B', 'HS001', 'HS', 3, 600, ?)"),
            {QDateTime(QDate(2026, 12, 16), QTime(8, 0)), QDateTime(QDate(2026, 12, 16), QTime(8, 5))});
    }
    void TearDown() override
    {
        // A pointer is null here when its window has been destroyed in the meantime, as happens to
        // a package window once another one is opened.
        for (QDialog* window : shown) {
            if (!window)
                continue;
            // Hidden and with its timers stopped, a window that outlives the test cannot go on
            // re-pricing while a later test runs.
            window->hide();
            for (QTimer* timer : window->findChildren<QTimer*>())
                timer->stop();
        }
        // Both request windows are single instances, so the ward and receipt settings of the last
        // opening would otherwise still be there for the next test.
        for (frmRequest* window : std::initializer_list<frmRequest*>{&frmRequest::instance(), &frmOutRequest::instance()}) {
            window->setNurseCommnunication(false);
            window->setCashBasis(false);
            window->setCashOrNum(QString());
        }
        package.reset();
        gblCodeSearch.reset();
        gblAdmission.reset();
        gblPatientMaster.reset();
        gblIsMarkup = false;
        gblIsAllowMarkup = false;
        gblIsHMO = false;
        gblIsAllowFromNursePendingRate = false;
        LoggedInTest::TearDown();
    }

    // A window that prices lines: how it opens, where its lines stand, what it offers, the lines
    // it loads itself, and where its save keeps each line's quantity and amount.
    struct Window {
        const char* name;
        // Returns the loaded window without showing it; openShown does that. The fixture is passed
        // in because the package window is owned by it, while the other openers use shared
        // instances.
        std::function<QDialog*(ChargeLineAmountTest&)> open;
        // Column numbers in the line grid. The defaults fit the request, receivable and assessment
        // windows; the package window gives its own, with -1 for the type column it does not have.
        int quantity = 5, unit = 6, amount = 7, type = 4, code = 2, dept = 1;
        bool boxes = true;                 // the Stat, Holiday and markup fee boxes
        bool bedsideQuarter = false;
        std::vector<Basis> loaded;         // the lines the opening loads, each with its basis
        // These lines follow the loaded ones, so with one loaded line the first typed code stands
        // on row 2.
        QStringList typed;                 // codes typed on the entry row
        QStringList enterColumns;          // where Enter is pressed, by caption
        // Left empty for the package window, whose lines are read back through a procedure
        // instead.
        QStringList savedTables;           // each with ItemID, Quantity and Amount
        // Compared with the prompt as written, including the final mark: some windows end it with
        // an exclamation mark, others with a full stop.
        const char* saidSaved = "Data Successfully Saved!";
    };

    // Every setting is written on each call, also the false and empty ones, because the instance
    // still carries those of its previous opening. They are in place before Form_Load runs. A
    // receipt number that is not empty is what turns the cash basis on.
    static frmRequest& inpatient(const QString& admission, bool nurse, const QString& receipt)
    {
        frmRequest& w = frmRequest::instance();
        w.setPatientType(QStringLiteral("I"));
        w.setPatIdNum(admission);
        w.setCashBasis(!receipt.isEmpty());
        w.setCashOrNum(receipt);
        w.setNurseCommnunication(nurse);
        w.Form_Load();
        return w;
    }
    // Follows the same rule as the in-patient opener, with the account handed over by a test
    // helper in place of the patient type and admission number.
    static frmOutRequest& outpatient(const QString& number, bool nurse, const QString& receipt)
    {
        frmOutRequest& w = frmOutRequest::instance();
        test::handAccount(w, number);
        w.setNurseCommnunication(nurse);
        w.setCashBasis(!receipt.isEmpty());
        w.setCashOrNum(receipt);
        w.Form_Load();
        return w;
    }

    // Builds the descriptions afresh on each call. Opening happens only when a caller runs a
    // description's open function, so listing the windows changes nothing in them.
    std::vector<Window> windows()
    {
        const QStringList requestColumns{"Dept.ID", "Code", "Type", "Quantity", "Amt/Item", "Amount", "Revenue"};
        const QStringList billed{"Cardio..tbHrtMaster", "Billing..tbBillDailyBill"};
        // Runs before the window loads. openShown clears both flags ahead of each opening, so a
        // ward's case does not carry over into the window after it.
        auto ward = [](ChargeLineAmountTest&) {
            gblIsHMO = true;
            gblIsAllowFromNursePendingRate = true;
        };
        std::vector<Window> all;
        all.push_back({.name = "in-patient request",
                       .open = [](ChargeLineAmountTest&) -> QDialog* { return &inpatient(QStringLiteral("1000001"), false, {}); },
                       .typed = {"HS001", "HS004"}, .enterColumns = requestColumns, .savedTables = billed});
        // The line loaded from the ward's request carries 600.00 for three units together, hence
        // the whole-line basis; the code typed after it is priced per unit. One window thus covers
        // both kinds side by side.
        all.push_back({.name = "in-patient request of a ward's nurse",
                       .open = [ward](ChargeLineAmountTest& t) -> QDialog* {
                           ward(t);
                           return &inpatient(QStringLiteral("1000001"), true, {});
                       },
                       .loaded = {Basis::WholeLine}, .typed = {"HS004"}, .enterColumns = requestColumns, .savedTables = billed});
        // Opened on a receipt, so the window loads the paid line itself. Only tbHrtMaster is
        // compared after the save, not the daily bill.
        all.push_back({.name = "in-patient request of a cash-link receipt",
                       .open = [](ChargeLineAmountTest&) -> QDialog* { return &inpatient(QStringLiteral("1000002"), false, "OR100002"); },
                       .loaded = {Basis::WholeLine}, .typed = {"HS004"}, .enterColumns = requestColumns,
                       .savedTables = {"Cardio..tbHrtMaster"}});
        all.push_back({.name = "out-patient request",
                       .open = [](ChargeLineAmountTest&) -> QDialog* { return &outpatient(QStringLiteral("500001B"), false, {}); },
                       .typed = {"HS001", "HS004"}, .enterColumns = requestColumns, .savedTables = billed});
        all.push_back({.name = "out-patient request of a ward's nurse",
                       .open = [ward](ChargeLineAmountTest& t) -> QDialog* {
                           ward(t);
                           return &outpatient(QStringLiteral("500001B"), true, {});
                       },
                       .loaded = {Basis::WholeLine}, .typed = {"HS004"}, .enterColumns = requestColumns, .savedTables = billed});
        all.push_back({.name = "out-patient request of a walk-in's receipt",
                       .open = [](ChargeLineAmountTest&) -> QDialog* {
                           frmOutRequest& w = outpatient(QStringLiteral("W0000001"), false, "OR100001");
                           w.txtDoctorID->setText(QStringLiteral("0"));
                           w.txtDoctor->setText(QStringLiteral("DR. OUTSIDE"));
                           return &w;
                       },
                       .loaded = {Basis::WholeLine}, .typed = {"HS004"}, .enterColumns = requestColumns,
                       .savedTables = {"Cardio..tbHrtMaster"}});
        // The one window with the STAT/BEDSIDE quarter, and it has no surcharge or fee boxes: the
        // walk skips those steps here.
        all.push_back({.name = "receivable entry",
                       .open = [](ChargeLineAmountTest&) -> QDialog* {
                           frmReceivableEntry& w = frmReceivableEntry::instance();
                           w.setIdnumber(QStringLiteral("1000002"));
                           w.setCashBasis(false);
                           w.setNurseCommnunication(false);
                           w.Form_Load();
                           w.txtDoctorID->setText(QStringLiteral("D004"));
                           w.txtDoctor->setText(QStringLiteral("DR. READER"));
                           return &w;
                       },
                       .boxes = false, .bedsideQuarter = true, .typed = {"HS001", "HS004"}, .enterColumns = requestColumns,
                       .savedTables = {"Cardio..tbHrtMaster"}});
        all.push_back({.name = "cash assessment",
                       .open = [](ChargeLineAmountTest&) -> QDialog* {
                           frmAssesment& w = frmAssesment::instance();
                           w.Form_Load();
                           w.optWalkin->setChecked(true);
                           w.txtHospNum->setText(QStringLiteral("W0000001"));
                           w.cmdFind_Click();
                           w.txtDoctorID->setText(QStringLiteral("0"));
                           w.txtDoctor->setText(QStringLiteral("DR. OUTSIDE"));
                           return &w;
                       },
                       // Enter in a line's code asks for it again as a duplicate and empties it.
                       .typed = {"HS001", "HS004"}, .enterColumns = {"Dept Code", "Type", "Quantity", "Unit Cost", "Amount"},
                       .savedTables = {"Billing..tbCashAssessment"}, .saidSaved = "Data Successfully Saved."});
        // The window belongs to the fixture, and opening it again replaces the previous one. The
        // code PK9 typed here is the one expectStoredAsShown asks the procedure for, so the two
        // must stay the same.
        all.push_back({.name = "package composition",
                       .open = [](ChargeLineAmountTest& t) -> QDialog* {
                           t.package = std::make_unique<frmAddPackage>();
                           t.package->Form_Load();
                           t.package->txtPCode->setText(QStringLiteral("PK9"));
                           return t.package.get();
                       },
                       .quantity = frmAddPackage::ColQuantity, .unit = frmAddPackage::ColUnitCost, .amount = frmAddPackage::ColAmount,
                       .type = -1, .code = frmAddPackage::ColItem, .boxes = false, .typed = {"HS001", "HS004"},
                       .enterColumns = {"Quantity", "Unit Cost", "Amount", "Description"}, .saidSaved = "Package Successfully Saved."});
        return all;
    }

    // Clears the two ward flags before the opener runs, since an opener that needs them sets them
    // itself. The window is remembered for TearDown. Its Timer1 is stopped so that re-pricing
    // happens only at the steps that ask for it; a tick arriving by the clock would make a failure
    // depend on the machine's pace.
    QDialog* openShown(ChargeLineAmountTest& self, const Window& window)
    {
        gblIsHMO = false;
        gblIsAllowFromNursePendingRate = false;
        QDialog* w = window.open(self);
        w->show();
        shown << w;
        for (QTimer* timer : w->findChildren<QTimer*>(QStringLiteral("Timer1")))
            timer->stop();   // the walk ticks it itself
        return w;
    }
    static ctlGrid& lines(QDialog* w) { return *w->findChild<ctlGrid*>(QStringLiteral("grdInput")); }
    static QCheckBox* box(QDialog* w, const char* name) { return w->findChild<QCheckBox*>(QString::fromLatin1(name)); }
    // Finds a column by its caption in row 0. A missing caption is recorded as a failure and
    // column 0 is returned, so the caller runs on but the test fails.
    static int column(const ctlGrid& grid, const QString& caption)
    {
        for (int c = 0; c < grid.Cols(); ++c)
            if (grid.CellText(0, c) == caption)
                return c;
        ADD_FAILURE() << "no column " << caption.toStdString();
        return 0;
    }
    // The signal carries only the key, so the current cell has to be set first for the window to
    // know which line and column Enter was pressed in.
    static void enter(ctlGrid& grid, int row, int col)
    {
        grid.setCurrentRow(row);
        grid.setCurrentCol(col);
        int key = 13;
        emit grid.GridKey(key);
    }
    // Types a code on the entry row and presses Enter in it, as a clerk does.
    static void typeLine(ctlGrid& grid, const Window& window, const QString& code)
    {
        // The last row is the entry row, so each call adds its line below the ones before it.
        const int row = grid.Rows() - 1;
        grid.SetCellText(row, window.dept, QStringLiteral("HS"));
        grid.SetCellText(row, window.code, code);
        enter(grid, row, window.code);
        // An unchanged row count means the window added no entry row of its own. Without this one
        // the next code would overwrite the line just typed.
        if (grid.Rows() - 1 == row)
            grid.setRows(grid.Rows() + 1);   // the package window leaves the next row to its caller
    }
    // Setting the text alone is not the whole edit: the Enter that follows is the step whose
    // pricing the tests look at.
    static void typeCell(ctlGrid& grid, int row, int col, const QString& text)
    {
        grid.SetCellText(row, col, text);
        enter(grid, row, col);
    }
    // The fee list has to be filled already, so callers tick the markup fee box first. The row is
    // found by its description in column 3, and the click goes to the cell in column 2 of that
    // row.
    static void pickFee(QDialog* w, const Fee& fee)
    {
        QTableWidget& list = *w->findChild<QTableWidget*>(QStringLiteral("grdMarkup"));
        for (int r = 0; r < list.rowCount(); ++r)
            if (list.item(r, 3) && list.item(r, 3)->text() == QLatin1String(fee.description)) {
                // visualItemRect answers in the viewport's coordinates, which is why the click is
                // sent to the viewport and not to the table.
                QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(r, 2)).center());
                return;
            }
        ADD_FAILURE() << "no setting " << fee.description;
    }
    // Raises the timeout by name, which works although openShown stopped the timer. Window and
    // test share a thread, so the connected handlers have run by the time this returns. A window
    // without a Timer1 is left as it is.
    static void tick(QDialog* w)
    {
        if (QTimer* timer = w->findChild<QTimer*>(QStringLiteral("Timer1")))
            QMetaObject::invokeMethod(timer, "timeout");
    }

    // Each line's amount and the total against the oracle; basis by row.
    static void expectPriced(QDialog* w, const Window& window, const Oracle& oracle, const std::vector<Basis>& basis,
                             const std::string& step)
    {
        // The facts are read from the grid's own cells, so the oracle follows each edit of code,
        // quantity or unit by itself. Only the boxes, the fee and the basis have to be told to it.
        const ctlGrid& grid = lines(w);
        qint64 total = 0;
        // Row 0 holds the captions. The empty entry row is included, and it must show no amount.
        for (int r = 1; r < grid.Rows(); ++r) {
            // basis counts from 0 and the rows from 1, so row 2 uses basis[1]. Rows beyond the
            // vector count as priced per unit.
            const auto expected = oracle.amount(grid.CellText(r, window.code), grid.CellText(r, window.dept),
                                                window.type < 0 ? QString() : grid.CellText(r, window.type),
                                                grid.CellText(r, window.quantity), grid.CellText(r, window.unit),
                                                r <= int(basis.size()) ? basis[size_t(r - 1)] : Basis::PerUnit);
            // Compared as optionals so that an empty amount and 0.00 stay different results.
            const auto shown = db::Money::parse(grid.CellText(r, window.amount));
            EXPECT_EQ(shown ? std::optional<qint64>(shown->cents()) : std::nullopt, expected)
                << step << ": line " << r << " " << grid.CellText(r, window.code).toStdString() << " x "
                << grid.CellText(r, window.quantity).toStdString() << " at " << grid.CellText(r, window.unit).toStdString()
                << " shows " << grid.CellText(r, window.amount).toStdString() << ", owes " << centsText(expected).toStdString();
            // Adds up what is owed, not what the cells show, so the total is checked separately
            // from the lines.
            total += expected.value_or(0);
        }
        const auto gross = db::Money::parseStored(w->findChild<QLineEdit*>(QStringLiteral("txtGross"))->text());
        // Ends this function only; the caller carries on and notices through the failure count.
        ASSERT_TRUE(gross) << step;
        EXPECT_EQ(gross->cents(), total) << step << ": the total";
    }

    // What Save stored, line by line, against the grid's quantity and amount.
    void expectStoredAsShown(QDialog* w, const Window& window, const std::map<QString, std::pair<double, qint64>>& grid)
    {
        // Rows are keyed by item code, so the lines of one save need different codes. The tables
        // are read whole, which relies on forgetEarlierSaves having emptied them before the window
        // was opened.
        for (const QString& table : window.savedTables) {
            db::RecordSet rows = conn().openRecordset(QStringLiteral("SELECT ItemID, Quantity, Amount FROM %1").arg(table));
            std::map<QString, std::pair<double, qint64>> stored;
            // The amount passes through two-decimal text on its way to cents, so a stored 880
            // becomes 88000 and tiny floating-point remainders do not upset the comparison.
            for (; !rows.eof(); rows.moveNext())
                stored[rows.text(QStringLiteral("ItemID")).trimmed()] = {
                    rows.value(QStringLiteral("Quantity")).toDouble(),
                    db::Money::parseStored(QString::number(rows.value(QStringLiteral("Amount")).toDouble(), 'f', 2))->cents()};
            EXPECT_EQ(stored, grid) << window.name << ": " << table.toStdString();
        }
        // No table names means the package window; its lines are compared in the same form.
        if (window.savedTables.isEmpty()) {   // the package's lines
            db::RecordSet rows = conn().callProcedure(QStringLiteral("CARDIO..spHrt_ShowPackageList"), {QStringLiteral("PK9")});
            std::map<QString, std::pair<double, qint64>> stored;
            for (; !rows.eof(); rows.moveNext())
                stored[rows.text(QStringLiteral("itemid")).trimmed()] = {
                    rows.value(QStringLiteral("Quantity")).toDouble(),
                    db::Money::parseStored(QString::number(rows.value(QStringLiteral("Amount")).toDouble(), 'f', 2))->cents()};
            EXPECT_EQ(stored, grid) << window.name;
        }
        (void)w;
    }

    // Nothing charged yet: the ward's requests and the receipts are offered again.
    void forgetEarlierSaves()
    {
        // Has to run before the window is opened, because the ward's requests and receipts are
        // picked up while it loads.
        for (const char* table : {"Cardio..tbHrtMaster", "Billing..tbBillDailyBill", "Billing..tbCashAssessment"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        run(QStringLiteral("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = NULL, ChargeSlip = NULL"));
        // A success prompt left from an earlier save would satisfy the check for the next one.
        prompts.clear();
    }

    // A passing EXPECT adds nothing to this count, so a rise across a call means a check inside it
    // failed. The walk needs the difference because failures of an earlier window are still in the
    // total.
    static int failures() { return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(); }

    // Guarded pointers: a window destroyed before TearDown turns into null instead of dangling.
    QList<QPointer<QDialog>> shown;
    std::unique_ptr<frmAddPackage> package;
};

// The cases the department reported: a fee picked, then the quantity corrected, in three
// windows; a ward's line of three at 600.00 in all, Stat ticked and unticked. The grid shows
// and Save stores what is owed.
TEST_F(ChargeLineAmountTest, TheReportedSequencesStoreWhatIsOwed)
{
    // The window is matched by name with the descriptions from windows(). A null code means the
    // line is the one the window loads itself.
    struct Case {
        const char* window;
        const char* code;
        const char* fee;      // picked with the line at quantity 3; none: Stat ticked and unticked
        const char* screen;   // the line after the quantity is 2 (after Stat ticked for the ward's line)
        double stored;
    };
    // The typed cases follow from the unit price: 400.00 raised by ten percent is 440.00, twice
    // that 880.00; 4500.00 plus 50 is 4550.00, twice that 9100.00. The ward's 600.00 shows 780.00
    // under Stat, with the quantity of three not applied again, and is stored as 600.00 because
    // Stat is off by then.
    const Case cases[] = {
        {"out-patient request", "HS001", "TEN PERCENT", "880.00", 880},
        {"in-patient request", "HS004", "NIGHT FEE", "9100.00", 9100},
        {"cash assessment", "HS001", "TEN PERCENT", "880.00", 880},
        {"out-patient request of a ward's nurse", nullptr, nullptr, "780.00", 600},
        {"in-patient request of a ward's nurse", nullptr, nullptr, "780.00", 600},
    };
    for (const Case& c : cases) {
        for (const Window& window : windows()) {
            if (std::string(window.name) != c.window)
                continue;
            SCOPED_TRACE(c.window);
            forgetEarlierSaves();
            QDialog* w = openShown(*this, window);
            ctlGrid& grid = lines(w);
            if (c.code) {
                typeLine(grid, window, QString::fromLatin1(c.code));
                typeCell(grid, 1, window.quantity, QStringLiteral("3"));
                QTest::mouseClick(box(w, "chkMarkupfee"), Qt::LeftButton);
                // The description must be one of kFees, since the search result is used without a
                // check.
                pickFee(w, *std::find_if(std::begin(kFees), std::end(kFees),
                                         [&](const Fee& f) { return std::string(f.description) == c.fee; }));
                // The quantity changes after the fee was applied, so the amount must be worked out
                // anew from the unit price and the fee must count once.
                typeCell(grid, 1, window.quantity, QStringLiteral("2"));
                EXPECT_EQ(grid.CellText(1, window.amount).toStdString(), c.screen);
                // Checked on both sides of the tick: the first check catches a wrong price on
                // Enter, the second a re-pricing that raises an already raised amount.
                tick(w);
                EXPECT_EQ(grid.CellText(1, window.amount).toStdString(), c.screen) << "after the one-second re-pricing";
            } else {
                // Confirms the starting point of the ward's line, as the figures after Stat mean
                // nothing without it.
                ASSERT_EQ(grid.CellText(1, window.quantity), QStringLiteral("3"));
                ASSERT_EQ(grid.CellText(1, window.amount), QStringLiteral("600.00"));
                QTest::mouseClick(box(w, "chkStat"), Qt::LeftButton);
                EXPECT_EQ(grid.CellText(1, window.amount).toStdString(), c.screen);
                tick(w);
                EXPECT_EQ(grid.CellText(1, window.amount).toStdString(), c.screen) << "after the one-second re-pricing";
                // Taking Stat off must lead back to exactly the loaded amount.
                QTest::mouseClick(box(w, "chkStat"), Qt::LeftButton);
                EXPECT_EQ(grid.CellText(1, window.amount).toStdString(), "600.00");
            }
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
            ASSERT_TRUE(prompts.wasAsked(QString::fromLatin1(window.saidSaved))) << prompts.texts().join(QLatin1Char('|')).toStdString();
            for (const QString& table : window.savedTables)
                EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Amount FROM %1").arg(table)).toDouble(), c.stored) << table.toStdString();
        }
    }
}

// Enter in Amt/Item applies the quantity, and a blank quantity counts one item at every step
// that prices the line, in every window.
TEST_F(ChargeLineAmountTest, EnterInAmtItemAppliesTheQuantityAndABlankQuantityCountsOne)
{
    for (const Window& window : windows()) {
        // Row 1 of a window that loads lines has a whole-line basis, for which the quantity does
        // not count, so the figures below would not apply.
        if (!window.loaded.empty())
            continue;
        SCOPED_TRACE(window.name);
        QDialog* w = openShown(*this, window);
        ctlGrid& grid = lines(w);
        typeLine(grid, window, QStringLiteral("HS001"));
        typeCell(grid, 1, window.quantity, QStringLiteral("3"));
        typeCell(grid, 1, window.unit, QStringLiteral("500.00"));
        EXPECT_EQ(grid.CellText(1, window.amount), QStringLiteral("1500.00")) << "Enter in Amt/Item";
        // 500.00 is one item; an amount still at 1500.00 would mean the old quantity of three was
        // kept.
        typeCell(grid, 1, window.quantity, QString());
        EXPECT_EQ(grid.CellText(1, window.amount), QStringLiteral("500.00")) << "Enter in a blank Quantity";
        typeCell(grid, 1, window.unit, QStringLiteral("500.00"));
        EXPECT_EQ(grid.CellText(1, window.amount), QStringLiteral("500.00")) << "Enter in Amt/Item beside a blank Quantity";
        if (window.boxes) {
            // 500.00 raised by 30 percent, once. The second click takes the box off again.
            QTest::mouseClick(box(w, "chkStat"), Qt::LeftButton);
            EXPECT_EQ(grid.CellText(1, window.amount), QStringLiteral("650.00")) << "Stat beside a blank Quantity";
            QTest::mouseClick(box(w, "chkStat"), Qt::LeftButton);
        }
    }
}

// Seeded random sequences of what a clerk does (a quantity, a unit typed, Stat, Holiday, each
// fee picked, changed and taken off, Enter in every column, the one-second re-pricing) in every
// window that prices lines; after every step each line and the total are what the oracle owes,
// and after Save the stored rows are the grid's.
TEST_F(ChargeLineAmountTest, EveryEditOfEveryWindowLeavesEachLineAtWhatItsFactsOwe)
{
    constexpr int kSeeds = 6, kSteps = 30;
    const QStringList quantities{"1", "2", "3", "5", ""};
    // Returns false at the first step that goes wrong, as later steps would only repeat the same
    // error, and true once the save has been compared.
    const auto walk = [&](const Window& window, unsigned seed) {
        forgetEarlierSaves();
        // The same seed repeats the same steps with the same standard library; the distribution
        // may map the numbers differently in another one.
        std::mt19937 random(seed);
        auto pickOne = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
        QDialog* w = openShown(*this, window);
        ctlGrid& grid = lines(w);
        // Built in row order, loaded lines first and typed ones after, because expectPriced looks
        // the basis up by row.
        std::vector<Basis> basis = window.loaded;
        for (const QString& code : window.typed) {
            typeLine(grid, window, code);
            basis.push_back(Basis::PerUnit);
        }
        // Leaves out the entry row at the foot, so random edits land only on real lines.
        const int lineCount = int(basis.size());
        Oracle oracle;
        oracle.bedsideQuarter = window.bedsideQuarter;
        expectPriced(w, window, oracle, basis, "the lines entered");
        // expectPriced accepts an empty row, for which no amount is due, so a code the window
        // refused has to be caught here.
        for (int r = 1; r <= int(basis.size()); ++r)
            if (grid.CellText(r, window.code).isEmpty()) {
                ADD_FAILURE() << "line " << r << " was not entered: " << prompts.texts().join(QLatin1Char('|')).toStdString();
                return false;
            }

        // StepKinds is the number of steps, not a step: pickOne never returns it. A new step
        // belongs before it.
        enum Step { Quantity, Unit, Stat, Holiday, PickFee, TakeOffFee, Enter, Tick, StepKinds };
        for (int i = 0; i < kSteps; ++i) {
            const Step step = Step(pickOne(StepKinds));
            const int row = 1 + pickOne(lineCount);
            std::string said;
            switch (step) {
            case Quantity: {
                const QString quantity = quantities[pickOne(int(quantities.size()))];
                typeCell(grid, row, window.quantity, quantity);
                said = "quantity '" + quantity.toStdString() + "' on line " + std::to_string(row);
                break;
            }
            case Unit: {
                // Gives 50.00 up to 2000.00 in steps of 50. Typing a unit does not change the
                // line's basis: on a loaded line it is still the price of the whole line.
                const QString unit = QString::number(50 * (1 + pickOne(40))) + QStringLiteral(".00");
                typeCell(grid, row, window.unit, unit);
                said = "unit " + unit.toStdString() + " typed on line " + std::to_string(row);
                break;
            }
            case Stat:
            case Holiday:
                // The continue belongs to the loop, so a step the window does not offer uses up a
                // turn without a check.
                if (!window.boxes)
                    continue;
                QTest::mouseClick(box(w, step == Stat ? "chkStat" : "chkHolidaySundayAfter5pm"), Qt::LeftButton);
                (step == Stat ? oracle.stat : oracle.holiday) ^= true;
                said = step == Stat ? "Stat clicked" : "Holiday clicked";
                break;
            case PickFee: {
                if (!window.boxes)
                    continue;
                const Fee& fee = kFees[pickOne(int(std::size(kFees)))];
                // A ticked box is clicked off first, as a single click would only take the fee
                // away. The fee drawn may be the one already picked, and its amount must then stay
                // the same.
                if (box(w, "chkMarkupfee")->isChecked())
                    QTest::mouseClick(box(w, "chkMarkupfee"), Qt::LeftButton);   // changed: taken off first
                QTest::mouseClick(box(w, "chkMarkupfee"), Qt::LeftButton);
                pickFee(w, fee);
                oracle.fee = &fee;
                said = std::string("fee ") + fee.description + " picked";
                break;
            }
            case TakeOffFee:
                // Without this check the click would tick the box instead, with no fee picked.
                if (!window.boxes || !box(w, "chkMarkupfee")->isChecked())
                    continue;
                QTest::mouseClick(box(w, "chkMarkupfee"), Qt::LeftButton);
                oracle.fee = nullptr;
                said = "fee taken off";
                break;
            case Enter: {
                // With one loaded and one typed line, Enter in Code drawn for row 1 is moved to
                // row 2. In the other columns the row drawn is used.
                const QString caption = window.enterColumns[pickOne(int(window.enterColumns.size()))];
                // Enter in the code of a line the window loaded looks it up as a new line.
                const int at = caption == QLatin1String("Code") && row <= int(window.loaded.size())
                                   ? int(window.loaded.size()) + 1 + pickOne(int(window.typed.size()))
                                   : row;
                enter(grid, at, column(grid, caption));
                said = "Enter in " + caption.toStdString() + " of line " + std::to_string(at);
                break;
            }
            case Tick:
                tick(w);
                said = "the one-second re-pricing";
                break;
            case StepKinds:
                break;
            }
            // expectPriced returns nothing, so the failure count before and after tells whether
            // this step went wrong.
            const int failedBefore = failures();
            expectPriced(w, window, oracle, basis, "after " + said);
            if (failures() > failedBefore)
                return false;   // the window's first wrong step says it; on to the next window
        }
        // The save takes no blank quantity and no line without a price (an HMO's exam without a rate).
        for (int r = 1; r <= lineCount; ++r) {
            // These last edits go through Enter like the others, so the lines are priced again and
            // checked once more before the save.
            if (grid.CellText(r, window.quantity).trimmed().isEmpty())
                typeCell(grid, r, window.quantity, QStringLiteral("1"));
            if (db::Money::parse(grid.CellText(r, window.unit)).value_or(db::Money()).isZero())
                typeCell(grid, r, window.unit, QStringLiteral("100.00"));
        }
        expectPriced(w, window, oracle, basis, "before Save");
        // Taken before the click on Save, so the stored rows are compared with what stood on the
        // screen at that moment.
        std::map<QString, std::pair<double, qint64>> shownLines;
        for (int r = 1; r <= lineCount; ++r)
            shownLines[grid.CellText(r, window.code)] = {grid.CellText(r, window.quantity).toDouble(),
                                                          db::Money::parse(grid.CellText(r, window.amount))->cents()};
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
        EXPECT_TRUE(prompts.wasAsked(QString::fromLatin1(window.saidSaved))) << prompts.texts().join(QLatin1Char('|')).toStdString();
        expectStoredAsShown(w, window, shownLines);
        return true;
    };
    for (const Window& window : windows())
        for (unsigned seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(std::string(window.name) + ", seed " + std::to_string(seed));
            // The remaining seeds of a window that failed are skipped; the next window still gets
            // its turn.
            if (!walk(window, seed))
                break;
        }
}

} // namespace
