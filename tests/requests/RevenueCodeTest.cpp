/*
 * Resolves revenue codes three ways: by exact code, by a pick in the search window, and with input
 * that yields no code. All steps share the one clsRevenueCode instance, so their order matters:
 * each step reads or must preserve what the last successful lookup left there.
 */
#include "patients/frmSearch.h"
#include "requests/clsRevenueCode.h"
#include "shared/LoggedInTest.h"
#include "support/ModalDriver.h"

#include <QPushButton>
#include <QTableWidget>

using namespace cardio;

namespace {

class RevenueCodeTest : public test::LoggedInTest {
protected:
    void SetUp() override
    {
        LoggedInTest::SetUp();
        loadDemoData();
        // Gives PH an inventory code and the search flag, so the later switch to CS must visibly
        // clear both.
        run(QStringLiteral("UPDATE Build_File..tbCoRevenueCode SET WithItems = 'Y', SearchInventory = 1, InvCode = 'INV-PH' "
                           "WHERE RevenueID = 'PH'"));
    }
};

TEST_F(RevenueCodeTest, AnExactCodeAPickedCodeAndNoCode)
{
    clsRevenueCode& revenue = clsRevenueCode::instance();
    ASSERT_TRUE(revenue.ValidateRevenue(QStringLiteral("PH")));
    EXPECT_EQ(revenue.Revenue(), QStringLiteral("PHARMACY"));
    EXPECT_EQ(revenue.LocationID(), QStringLiteral("196"));
    EXPECT_EQ(revenue.InventoryCode(), QStringLiteral("INV-PH"));
    EXPECT_TRUE(revenue.SearchInventory());
    EXPECT_TRUE(prompts.texts().isEmpty());

    // "CENT" is no code but names one: the search list opens with it and hands back the pick.
    QStringList offered;
    // Queued before the call, because ValidateRevenue does not return until the modal window is
    // answered.
    test::onNext<frmSearch>([&](frmSearch* w) {
        for (int row = 0; row < w->grdDispWindow->rowCount(); ++row)
            offered << w->grdDispWindow->item(row, 2)->text();
        // Row 0 is the sole match, CS, as the check on the offered codes confirms.
        w->grdDispWindow->setCurrentCell(0, 1);
        w->cmdSelect->click();
    });
    ASSERT_TRUE(revenue.ValidateRevenue(QStringLiteral("CENT")));
    EXPECT_EQ(offered, QStringList{"CS"});
    EXPECT_EQ(revenue.RevenueId(), QStringLiteral("CS"));
    EXPECT_TRUE(revenue.InventoryCode().isEmpty());   // a null code reads empty
    EXPECT_FALSE(revenue.SearchInventory());

    test::onNext<frmSearch>([](frmSearch* w) { w->cmdCancel->click(); });
    EXPECT_FALSE(revenue.ValidateRevenue(QStringLiteral("CENT")));
    EXPECT_FALSE(revenue.ValidateRevenue(QStringLiteral("ZZ")));
    // Two lookups failed, yet exactly one prompt is expected.
    EXPECT_EQ(prompts.texts(), QStringList{"Item does not exists."});
    EXPECT_EQ(revenue.RevenueId(), QStringLiteral("CS"));   // failures change nothing
}

} // namespace
