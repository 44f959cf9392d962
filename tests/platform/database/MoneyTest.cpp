#include "platform/database/Money.h"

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
        {"9999999999999999.99", 999999999999999999LL}, {"0.1", 10},
        {"nan", std::nullopt}, {"inf", std::nullopt}, {"1e308", std::nullopt}, {"123.456", std::nullopt},
        {"", std::nullopt}, {".", std::nullopt}, {"12,34", std::nullopt}, {"10000000000000000", std::nullopt},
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

} // namespace
