#include "controls/ctlGrid.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clsPatientSearch.h"
#include "platform/suite/clscodesearch.h"
#include "requests/assessment/frmAssesment.h"
#include "requests/frmRequest.h"
#include "requests/outpatient/frmOutRequest.h"
#include "requests/outpatient/frmReceivableEntry.h"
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

using namespace cardio;

namespace {

// The mark-up fee of the request windows, saved as a clerk saves it. Demo hospital: HS001
// 12-LEAD ECG at 400.00 for the in-patient 1000001, the out-patient 500001B and the walk-in
// W0000001; the billed account 1000002 of the receivable entry; the settings "NIGHT FEE"
// ("+" 50) and "RUSH" ("*" 10) are active and "RETIRED FEE" is not.
class MarkupFeeTest : public test::LoggedInTest {
protected:
    void SetUp() override
    {
        LoggedInTest::SetUp();
        loadDemoData();
        connectSuiteComponents();
        gblClientName = QStringLiteral("DEMO");
        gblIsHolidayToday = false;
        gblIsMarkup = false;
        gblIsAllowMarkup = true;
        gblIsAllowValidate = false;
        gblIsAllowReaderFeeEntry = false;
        gblAssessCompleteInfo = false;
        // Right 19: charging without a supervisor's validation.
        run(QStringLiteral("INSERT INTO Cardio..tbHeartUserRights (EmployeeID, EmployeeRights) VALUES ('CLERK', '|19')"));
        run(QStringLiteral("INSERT INTO Cardio..tbcoMarkupsettings (MarkupID, Markup, Description, Status, Operation) VALUES "
                           "('M1', '50', 'NIGHT FEE', 'A', '+'), ('M2', '10', 'RUSH', 'A', '*'), "
                           "('M3', '75', 'RETIRED FEE', 'I', '+')"));
    }
    void TearDown() override
    {
        for (QDialog* window : windowsShown) {
            if (!window)
                continue;
            window->hide();
            if (auto* timer = window->findChild<QTimer*>(QStringLiteral("Timer1")))
                timer->stop();
        }
        gblCodeSearch.reset();
        gblAdmission.reset();
        gblPatientMaster.reset();
        gblIsAllowMarkup = false;
        LoggedInTest::TearDown();
    }

    // A window that offers the mark-up fee: how a fresh opening of it is made ready for a
    // line, and where its save keeps the line's amount.
    struct Window {
        const char* name;
        std::function<QDialog*()> open;
        QStringList savedTables;   // each with ItemID, Quantity and Amount
        const char* saidSaved;
        const char* offered;       // the settings its list shows; none: it has no mark-up fee
    };
    static std::vector<Window> windows()
    {
        const char* all = "NIGHT FEE, RETIRED FEE, RUSH";
        const char* active = "NIGHT FEE, RUSH";
        return {
            {"in-patient request",
             [] {
                 frmRequest& w = frmRequest::instance();
                 w.setPatientType(QStringLiteral("I"));
                 w.setPatIdNum(QStringLiteral("1000001"));
                 w.setCashBasis(false);
                 w.setNurseCommnunication(false);
                 w.Form_Load();
                 return static_cast<QDialog*>(&w);
             },
             {"Cardio..tbHrtMaster", "Billing..tbBillDailyBill"}, "Data Successfully Saved!", all},
            {"out-patient request",
             [] {
                 frmOutRequest& w = frmOutRequest::instance();
                 test::handAccount(w, QStringLiteral("500001B"));
                 w.Form_Load();
                 return static_cast<QDialog*>(&w);
             },
             {"Cardio..tbHrtMaster", "Billing..tbBillDailyBill"}, "Data Successfully Saved!", active},
            {"cash assessment",
             [] {
                 frmAssesment& w = frmAssesment::instance();
                 w.Form_Load();
                 w.optWalkin->setChecked(true);
                 w.txtHospNum->setText(QStringLiteral("W0000001"));
                 w.cmdFind_Click();
                 w.txtDoctorID->setText(QStringLiteral("0"));
                 w.txtDoctor->setText(QStringLiteral("DR. OUTSIDE"));
                 return static_cast<QDialog*>(&w);
             },
             {"Billing..tbCashAssessment"}, "Data Successfully Saved.", active},
            {"receivable entry",
             [] {
                 frmReceivableEntry& w = frmReceivableEntry::instance();
                 w.setIdnumber(QStringLiteral("1000002"));
                 w.setCashBasis(false);
                 w.setNurseCommnunication(false);
                 w.Form_Load();
                 return static_cast<QDialog*>(&w);
             },
             {}, nullptr, nullptr},
        };
    }

    QDialog* openShown(const Window& window)
    {
        QDialog* shown = window.open();
        shown->show();
        windowsShown << shown;
        return shown;
    }
    static ctlGrid& lines(QDialog* window) { return *window->findChild<ctlGrid*>(QStringLiteral("grdInput")); }
    static QCheckBox& feeBox(QDialog* window) { return *window->findChild<QCheckBox*>(QStringLiteral("chkMarkupfee")); }
    static QTableWidget& settings(QDialog* window) { return *window->findChild<QTableWidget*>(QStringLiteral("grdMarkup")); }

    // Types the code of the line and its quantity, pressing Enter after each, as a clerk does.
    static void typeLine(ctlGrid& grid, const QString& code, const QString& quantity)
    {
        int enter = 13;
        grid.setCurrentRow(1);
        grid.SetCellText(1, 1, QStringLiteral("HS"));
        grid.SetCellText(1, 2, code);
        grid.setCurrentCol(2);
        emit grid.GridKey(enter);
        grid.setCurrentRow(1);
        grid.SetCellText(1, 5, quantity);
        grid.setCurrentCol(5);
        emit grid.GridKey(enter);
    }
    // The descriptions the fee's list shows, in alphabetical order.
    static std::string listed(QTableWidget& list)
    {
        QStringList descriptions;
        for (int r = 0; r < list.rowCount(); ++r)
            descriptions << (list.item(r, 3) ? list.item(r, 3)->text() : QString());
        descriptions.sort();
        return descriptions.join(QStringLiteral(", ")).toStdString();
    }
    static void pick(QTableWidget& list, const QString& description)
    {
        for (int r = 0; r < list.rowCount(); ++r)
            if (list.item(r, 3) && list.item(r, 3)->text() == description) {
                QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(r, 2)).center());
                return;
            }
        ADD_FAILURE() << "no setting " << description.toStdString() << " in the list";
    }

    QList<QPointer<QDialog>> windowsShown;
};

// A picked fee raises the unit price and the line is that raised price times its quantity, on
// the grid, in the total and in every row the save writes; taken off, the line is its unit
// price times its quantity again.
TEST_F(MarkupFeeTest, TheFeeRaisesTheUnitPriceAndTheQuantityStillCounts)
{
    struct Case {
        const char* quantity;
        const char* setting;
        bool takenOff;
        const char* amount;
        const char* total;
    };
    const Case cases[] = {
        {"1", "NIGHT FEE", false, "450.00", "450.00"},
        {"3", "NIGHT FEE", false, "1350.00", "1,350.00"},
        {"1", "RUSH", false, "440.00", "440.00"},
        {"3", "RUSH", false, "1320.00", "1,320.00"},
        {"1", "NIGHT FEE", true, "400.00", "400.00"},
        {"3", "NIGHT FEE", true, "1200.00", "1,200.00"},
        {"3", "RUSH", true, "1200.00", "1,200.00"},
    };
    for (const Window& window : windows()) {
        if (!window.offered)
            continue;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(window.name) + ": quantity " + c.quantity + ", " + c.setting + (c.takenOff ? " taken off" : ""));
            for (const QString& table : window.savedTables)
                run(QStringLiteral("DELETE FROM ") + table);
            prompts.clear();
            QDialog* shown = openShown(window);
            typeLine(lines(shown), QStringLiteral("HS001"), QString::fromLatin1(c.quantity));
            ASSERT_EQ(lines(shown).CellText(1, 6).toStdString(), "400.00") << "the unit price of the line";

            QTest::mouseClick(&feeBox(shown), Qt::LeftButton);
            ASSERT_TRUE(settings(shown).isVisible());
            pick(settings(shown), QString::fromLatin1(c.setting));
            if (c.takenOff)
                QTest::mouseClick(&feeBox(shown), Qt::LeftButton);
            EXPECT_EQ(lines(shown).CellText(1, 6).toStdString(), "400.00") << "the unit price stays as looked up";
            EXPECT_EQ(lines(shown).CellText(1, 7).toStdString(), c.amount);
            EXPECT_EQ(shown->findChild<QLineEdit*>(QStringLiteral("txtGross"))->text().toStdString(), c.total);

            QTest::mouseClick(shown->findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
            EXPECT_TRUE(prompts.wasAsked(QString::fromLatin1(window.saidSaved))) << prompts.texts().join(QLatin1Char('|')).toStdString();
            for (const QString& table : window.savedTables) {
                db::RecordSet row = conn().openRecordset(QStringLiteral("SELECT Quantity, Amount FROM %1 WHERE ItemID = 'HS001'").arg(table));
                ASSERT_EQ(row.rowCount(), 1) << table.toStdString();
                EXPECT_DOUBLE_EQ(row.value(QStringLiteral("Quantity")).toDouble(), QString::fromLatin1(c.quantity).toDouble())
                    << table.toStdString();
                EXPECT_EQ(row.value(QStringLiteral("Amount")).toDouble(), QString::fromLatin1(c.amount).toDouble()) << table.toStdString();
            }
        }
    }
}

// Of every request window, the in-patient window offers every setting; the out-patient window
// and the cash assessment offer the active ones only, so that no clerk there bills a retired
// fee; the receivable entry offers no mark-up fee.
TEST_F(MarkupFeeTest, EachWindowOffersTheSettingsItsClerkMayBill)
{
    for (const Window& window : windows()) {
        SCOPED_TRACE(window.name);
        QDialog* shown = openShown(window);
        if (!window.offered) {
            EXPECT_FALSE(feeBox(shown).isVisible());
            continue;
        }
        ASSERT_TRUE(feeBox(shown).isVisible());
        QTest::mouseClick(&feeBox(shown), Qt::LeftButton);
        ASSERT_TRUE(settings(shown).isVisible());
        EXPECT_EQ(listed(settings(shown)), window.offered);
        QTest::mouseClick(&feeBox(shown), Qt::LeftButton);
    }
}

} // namespace
