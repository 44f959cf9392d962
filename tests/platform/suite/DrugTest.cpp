/*
 * Checks item lookup, stock posting and the drug list against the demo inventory. The fixture
 * gives one connection to both components and stops a test early if either refuses it. Lookups and
 * postings go through drug.Drug(), whose accessors hold the item found last, while the effect of a
 * posting is read straight from the tables, so an error in the class cannot hide itself. A posting
 * touches two of them: the balance in tbInvent and the history in tbInvStockCard.
 */
#include "platform/suite/clsDrug.h"
#include "platform/suite/clsListDrugs.h"
#include "SuiteTestSupport.h"
#include "support/TestDatabase.h"
#include <QPushButton>
#include <QTableWidget>

using namespace cardio;

namespace {

class DrugTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        loadDemoData();
        ASSERT_TRUE(drugList.InitConnection(connection()));
        ASSERT_TRUE(drug.InitConnect(connection()));
    }

    // The 21 values of a stock-card line as the charge routine passes them.
    QVariantList line(const QString& item, const QString& location, const QVariant& quantity, double amount)
    {
        // The values are recognised by position: counting from 0, the item is 2, the quantity 5,
        // the amount 7, the location 11 and the request number 20. Quantity is a QVariant so that
        // a test can also pass text that is no number.
        return {QStringLiteral("H0000001"), QStringLiteral("1000001"), item, QStringLiteral("12/17/2026 09:05"),
                QStringLiteral("CS-1001"), quantity, 0, amount, QStringLiteral("E100"), QStringLiteral("PRN"),
                QStringLiteral("D001"), location, QString(), QStringLiteral("201"), 0, QStringLiteral("PH"),
                QStringLiteral("PH"), QStringLiteral("HS"), QVariant(), QVariant(), QStringLiteral("R0001")};
    }
    // Balance of one item at one location; the same item may be stocked at several.
    double onHand(const QString& location, const QString& item)
    {
        return conn().scalar(QStringLiteral("SELECT OnHand FROM Inventory..tbInvent WHERE LocationId = ? AND ItemId = ?"),
                             {location, item}).toDouble();
    }
    // Counts the cards of all items and locations, so zero proves that nothing at all was posted.
    int cards() { return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Inventory..tbInvStockCard")).toInt(); }

    clsListDrugs drugList;
    clsDrug drug;
};

TEST_F(DrugTest, SearchDrugFindsItemsStockedAtTheLocation)
{
    // The in and out fields are the two selling prices, which may differ for one item: 6.00 and
    // 5.00 for PH0001 at location 196.
    struct Case { QString code; QString location; bool found; QString drugCode; double in; double out; };
    const std::vector<Case> cases = {
        {.code = QStringLiteral("PH0001"), .location = QStringLiteral("196"), .found = true, .drugCode = QStringLiteral("PH0001"),
         .in = 6.0, .out = 5.0},
        {.code = QStringLiteral(" cs0001"), .location = QStringLiteral("197"), .found = true,
         .drugCode = QStringLiteral("CS0001"), .in = 135.0, .out = 120.0},
        // not stocked there
        {.code = QStringLiteral("PH0001"), .location = QStringLiteral("197"), .found = false, .drugCode = {}, .in = 0, .out = 0},
        // a section code
        {.code = QStringLiteral("PH0002"), .location = QStringLiteral("20"), .found = true, .drugCode = QStringLiteral("PH0002"),
         .in = 25.0, .out = 25.0},
        {.code = QStringLiteral("XX9999"), .location = QStringLiteral("196"), .found = false, .drugCode = {}, .in = 0, .out = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString() + " at " + c.location.toStdString());
        // An assertion rather than an expectation: if the outcome is wrong, the accessors below
        // would not describe this case's item.
        ASSERT_EQ(drug.Drug().SearchDrug(c.code, c.location), c.found);
        if (!c.found)
            continue;
        EXPECT_EQ(drug.Drug().DrugCode(), c.drugCode);
        EXPECT_DOUBLE_EQ(drug.Drug().Invent().SellingPriceIn, c.in);
        EXPECT_DOUBLE_EQ(drug.Drug().Invent().SellingPriceout, c.out);
        EXPECT_FALSE(drug.Drug().Status());
    }
    // An inactive item is still found by its code. Status() then turns true, so true means
    // inactive here.
    conn().execute(QStringLiteral("UPDATE Inventory..tbInvMaster SET Active = 'N' WHERE ItemId = 'PH0002'"));
    ASSERT_TRUE(drug.Drug().SearchDrug(QStringLiteral("PH0002"), QStringLiteral("196")));
    EXPECT_TRUE(drug.Drug().Status());
    EXPECT_EQ(drug.Drug().DrugName(), QStringLiteral("NITROGLYCERIN 0.4MG SUBLINGUAL"));
}

TEST_F(DrugTest, PostingMovesStockAndReversingRestoresIt)
{
    // The quantity is taken off the balance: 500 on hand less 5 leaves 495.
    drug.Drug().AppendStockCard(line(QStringLiteral("PH0001"), QStringLiteral("196"), 5.0, 30.0));
    EXPECT_DOUBLE_EQ(onHand(QStringLiteral("196"), QStringLiteral("PH0001")), 495.0);
    db::RecordSet card = conn().openRecordset(QStringLiteral("SELECT * FROM Inventory..tbInvStockCard ORDER BY CardSequence"));
    ASSERT_EQ(card.rowCount(), 1);
    // The date was passed as the text 12/17/2026 09:05, which is read month first.
    EXPECT_EQ(card.dateTime(QStringLiteral("TransDate")), QDateTime(QDate(2026, 12, 17), QTime(9, 5)));
    EXPECT_EQ(QStringList({card.text(QStringLiteral("HospNum")), card.text(QStringLiteral("IdNum")), card.text(QStringLiteral("RefNum")),
                           card.text(QStringLiteral("UserID")), card.text(QStringLiteral("Remarks")), card.text(QStringLiteral("RequestedBy")),
                           card.text(QStringLiteral("RoomID")), card.text(QStringLiteral("RevenueID")),
                           card.text(QStringLiteral("DepartmentRevenueID")), card.text(QStringLiteral("RequestNum"))}),
              QStringList({QStringLiteral("H0000001"), QStringLiteral("1000001"), QStringLiteral("CS-1001"), QStringLiteral("E100"),
                           QStringLiteral("PRN"), QStringLiteral("D001"), QStringLiteral("201"), QStringLiteral("PH"),
                           QStringLiteral("HS"), QStringLiteral("R0001")}));
    EXPECT_DOUBLE_EQ(card.value(QStringLiteral("Amount")).toDouble(), 30.0);

    // The 18-value form leaves the request number out.
    drug.Drug().AppendStockCard(line(QStringLiteral("PH0001"), QStringLiteral("196"), -5.0, -30.0).mid(0, 18));
    // A reversal is a posting with a negative quantity: 495 less -5 is 500 again. It adds a second
    // card and leaves the first in place.
    EXPECT_DOUBLE_EQ(onHand(QStringLiteral("196"), QStringLiteral("PH0001")), 500.0);
    card = conn().openRecordset(QStringLiteral("SELECT CardSequence, Quantity, RequestNum FROM Inventory..tbInvStockCard ORDER BY CardSequence"));
    ASSERT_EQ(card.rowCount(), 2);
    // Kept before moveNext, because the record set gives values of its current row only.
    const qint64 first = card.value(QStringLiteral("CardSequence")).toLongLong();
    card.moveNext();
    EXPECT_GT(card.value(QStringLiteral("CardSequence")).toLongLong(), first);
    EXPECT_DOUBLE_EQ(card.value(QStringLiteral("Quantity")).toDouble(), -5.0);
    // Left out means stored as null, not as an empty text.
    EXPECT_TRUE(card.value(QStringLiteral("RequestNum")).isNull());
}

TEST_F(DrugTest, FailedPostingWritesNothing)
{
    struct Case { const char* why; QVariantList arguments; };
    // Each case fails for a different reason. The last passes 17 values, one fewer than the
    // shorter accepted form of 18.
    const std::vector<Case> cases = {
        {"item not stocked at the location", line(QStringLiteral("PH0001"), QStringLiteral("197"), 1.0, 6.0)},
        {"quantity is no number", line(QStringLiteral("PH0001"), QStringLiteral("196"), QStringLiteral("two"), 6.0)},
        {"too few values", line(QStringLiteral("PH0001"), QStringLiteral("196"), 1.0, 6.0).mid(0, 17)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_THROW(drug.Drug().AppendStockCard(c.arguments), db::DatabaseError);
        EXPECT_EQ(cards(), 0);
        EXPECT_DOUBLE_EQ(onHand(QStringLiteral("196"), QStringLiteral("PH0001")), 500.0);
        // The failed posting must also have closed its transaction; left open, it would take in
        // whatever the connection does next.
        EXPECT_EQ(conn().transactionDepth(), 0);
    }
}

TEST_F(DrugTest, ShowListOffersTheLocationsItemsAndReturnsTheChosenCode)
{
    // Unlike SearchDrug, the list leaves inactive items out, which is why one row remains at
    // location 196.
    conn().execute(QStringLiteral("UPDATE Inventory..tbInvMaster SET Active = 'N' WHERE ItemId = 'PH0002'"));
    drugList.setListTitle(QStringLiteral("Heart Drug List"));
    drugList.setDrugsORCSR(false);
    test::onNext<frmSuitePickList>([](frmSuitePickList* list) {
        EXPECT_EQ(list->windowTitle(), QStringLiteral("Heart Drug List"));
        EXPECT_EQ(list->grdList->rowCount(), 1);   // PH0002 is inactive, the CS items are elsewhere
        list->cmdSelect->click();
    });
    // The first argument is the starting filter: "asp" in small letters leads to PH0001.
    EXPECT_EQ(drugList.ShowList(QStringLiteral("asp"), true, QStringLiteral("196")), QStringLiteral("PH0001"));

    test::pickWithFilter(QStringLiteral("GEL"));
    EXPECT_EQ(drugList.ShowList(QString(), true, QStringLiteral("197")), QStringLiteral("CS0002"));

    test::cancelNextList();
    // A closed list gives an empty code, even though the filter text would have matched an item.
    EXPECT_EQ(drugList.ShowList(QStringLiteral("ASPIRIN"), true, QStringLiteral("196")), QString());
}

TEST_F(DrugTest, ComponentsRefuseAMissingConnection)
{
    clsListDrugs list;
    clsDrug other;
    // A null connection is reported by the return value, not by an exception. Drug() can still be
    // called afterwards, and it is the first search that throws.
    EXPECT_FALSE(list.InitConnection(nullptr));
    EXPECT_FALSE(other.InitConnect(nullptr));
    EXPECT_THROW(other.Drug().SearchDrug(QStringLiteral("PH0001"), QStringLiteral("196")), db::DatabaseError);
}

} // namespace
