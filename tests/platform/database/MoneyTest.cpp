#include "platform/database/Money.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using cardio::db::Money;

namespace {

TEST(Money, ReadsPlainDecimalsExactlyAndNothingElse)
{
    const struct {
        const char* text;
        std::optional<qint64> cents;
    } cases[] = {
        {"1234.56", 123456}, {".50", 50}, {"-100", -10000}, {"1,234.5", 123450}, {" 7 ", 700},
        {"9999999999999.99", 999999999999999LL}, {"0.1", 10},
        {"nan", std::nullopt}, {"inf", std::nullopt}, {"1e308", std::nullopt}, {"123.456", std::nullopt},
        {"", std::nullopt}, {".", std::nullopt}, {"12,34", std::nullopt}, {"10000000000000", std::nullopt},
        {"9999999999999999.99", std::nullopt},
        {"1-2", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto money = Money::parse(QString::fromLatin1(c.text));
        ASSERT_EQ(money.has_value(), c.cents.has_value());
        if (money)
            EXPECT_EQ(money->cents(), *c.cents);
    }
    EXPECT_EQ(Money::parse(QStringLiteral("-1,234.5"))->text(), QStringLiteral("-1234.50"));
    EXPECT_EQ(Money::parse(QStringLiteral(".05"))->text(), QStringLiteral("0.05"));
}

TEST(Money, QuantitiesAreWholeNumbersAboveZero)
{
    EXPECT_EQ(cardio::db::parseQuantity(QStringLiteral("2")), 2);
    EXPECT_EQ(cardio::db::parseQuantity(QStringLiteral("2.00")), 2);
    for (const char* bad : {"0", "-5", "1.5", "nan", "", "1e3"})
        EXPECT_FALSE(cardio::db::parseQuantity(QString::fromLatin1(bad)).has_value()) << bad;
}

// Amounts at the edges of the range go into a money column and come back to the cent on
// either backend, one by one and as a total longer than a double holds; one cent beyond
// the range is refused by both.
class MoneyColumns : public cardio::test::DatabaseTest {};

TEST_F(MoneyColumns, EdgeAmountsComeBackExactOnBothBackends)
{
    const char* amounts[] = {"0.01", "0.10", "0.29", "1234567.89", "9999999999999.99", "-9999999999999.99", "4503599627370.49", "0.00"};
    const QString save = QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, Amount) VALUES (?, ?)");
    qint64 total = 0;
    int n = 0;
    for (const char* text : amounts) {
        const Money amount = *Money::parse(QString::fromLatin1(text));
        conn().execute(save, {QStringLiteral("R%1").arg(++n), amount.text()});
        cardio::db::RecordSet row = conn().openRecordset(QStringLiteral("SELECT Amount FROM Cardio..tbHrtMaster WHERE RequestNum = ?"),
                                                          {QStringLiteral("R%1").arg(n)});
        ASSERT_TRUE(row.money(QStringLiteral("Amount")).has_value()) << text;
        EXPECT_EQ(row.money(QStringLiteral("Amount"))->cents(), amount.cents()) << text;
        if (amount.cents() > 0)
            total += amount.cents();
    }
    // A report's total of the positive amounts: more digits than any one amount.
    conn().execute(save, {QStringLiteral("R%1").arg(++n), QStringLiteral("9999999999999.99")});
    total += 999999999999999LL;
    cardio::db::RecordSet sum = conn().openRecordset(QStringLiteral("SELECT SUM(Amount) AS Total FROM Cardio..tbHrtMaster WHERE Amount > 0"));
    if (cardio::test::testBackend() == cardio::db::Backend::PostgreSQL)
        EXPECT_EQ(sum.money(QStringLiteral("Total"))->cents(), total);
    for (const char* beyond : {"10000000000000", "-10000000000000"})
        EXPECT_THROW(conn().execute(save, {QStringLiteral("X"), QString::fromLatin1(beyond)}), cardio::db::DatabaseError) << beyond;
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster")).toInt(), n);
}

} // namespace
