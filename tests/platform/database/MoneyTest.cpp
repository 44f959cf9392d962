/*
 * Checks how money text becomes whole cents and comes back as decimal text, first in memory and
 * then through a database column. The parsing tests need no database; the column tests take their
 * connection from the shared fixture and run the same statements on whichever backend is
 * configured. Amounts are bound as text and compared as integer cents or exact strings, so no
 * expected value passes through a floating-point number. Totals are built from the SQL that the
 * connection itself supplies for summing a money column.
 */
#include "platform/database/Money.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using cardio::db::Money;

namespace {

TEST(Money, ReadsPlainDecimalsExactlyAndNothingElse)
{
    // Refused text covers several kinds: words and exponents a number parser might take, a third
    // decimal, a lone point, a comma that does not group thousands, and values past
    // 9999999999999.99. Accepted text may leave out the leading zero, carry spaces around it, or
    // have one decimal: "0.1" is 10 cents, not 1.
    const struct {
        const char* text;
        // Empty means that the text must be refused, which differs from an amount of 0 cents.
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
        // Stops at a mismatch, since the comparison below dereferences both optionals once the
        // parsed one holds a value.
        ASSERT_EQ(money.has_value(), c.cents.has_value());
        if (money)
            EXPECT_EQ(money->cents(), *c.cents);
    }
    // Text output is normalised: the grouping comma goes and two decimals are written, so
    // "-1,234.5" becomes "-1234.50" and ".05" gains its leading zero.
    EXPECT_EQ(Money::parse(QStringLiteral("-1,234.5"))->text(), QStringLiteral("-1234.50"));
    EXPECT_EQ(Money::parse(QStringLiteral(".05"))->text(), QStringLiteral("0.05"));
}

TEST(Money, QuantitiesAreWholeNumbersAboveZero)
{
    EXPECT_EQ(cardio::db::parseQuantity(QStringLiteral("2")), 2);
    // Decimals are accepted as long as they add nothing to the whole number; "1.5" below is
    // refused.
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
    // Includes both ends of the range, zero, and fractions with no exact binary form: 0.29 * 100
    // in doubles gives 28.999999999999996, which would truncate to 28 cents.
    const char* amounts[] = {"0.01", "0.10", "0.29", "1234567.89", "9999999999999.99", "-9999999999999.99", "4503599627370.49", "0.00"};
    const QString save = QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, Amount) VALUES (?, ?)");
    qint64 total = 0;
    // Numbers the rows R1, R2 and so on, and ends as the row count expected at the bottom.
    int n = 0;
    for (const char* text : amounts) {
        const Money amount = *Money::parse(QString::fromLatin1(text));
        conn().execute(save, {QStringLiteral("R%1").arg(++n), amount.text()});
        cardio::db::RecordSet row = conn().openRecordset(QStringLiteral("SELECT Amount FROM Cardio..tbHrtMaster WHERE RequestNum = ?"),
                                                          {QStringLiteral("R%1").arg(n)});
        ASSERT_TRUE(row.money(QStringLiteral("Amount")).has_value()) << text;
        EXPECT_EQ(row.money(QStringLiteral("Amount"))->cents(), amount.cents()) << text;
        // Matches the WHERE Amount > 0 of the total below; the negative and the zero amount are
        // stored but not summed.
        if (amount.cents() > 0)
            total += amount.cents();
    }
    // A report's total of the positive amounts: more digits than any one amount.
    conn().execute(save, {QStringLiteral("R%1").arg(++n), QStringLiteral("9999999999999.99")});
    // The same amount in cents as the row just inserted. The seven positive rows now add up to
    // 2450360086193876 cents, or 24503600861938.76.
    total += 999999999999999LL;
    cardio::db::RecordSet sum = conn().openRecordset(
        QStringLiteral("SELECT %1 AS Total FROM Cardio..tbHrtMaster WHERE Amount > 0").arg(conn().moneyTotal(QStringLiteral("Amount"))));
    EXPECT_EQ(sum.money(QStringLiteral("Total"))->cents(), total);
    for (const char* beyond : {"10000000000000", "-10000000000000"})
        EXPECT_THROW(conn().execute(save, {QStringLiteral("X"), QString::fromLatin1(beyond)}), cardio::db::DatabaseError) << beyond;
    // The refused inserts left no row behind: eight amounts from the list and the extra one make
    // 9.
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster")).toInt(), n);
}

// Totals and single amounts read to the cent and as plain decimal text on either backend:
// neither a total of more digits than a double holds nor a round amount comes back through
// binary floating point or an exponent.
TEST_F(MoneyColumns, TotalsAndAmountsReadExactlyAsDecimalText)
{
    const struct {
        const char* what;
        QStringList amounts;
        const char* total;   // nullptr: no amount, no total
    } cases[] = {
        {"ten of the largest amount", QStringList(10, QStringLiteral("9999999999999.99")), "99999999999999.90"},
        {"ten of the lowest amount", QStringList(10, QStringLiteral("-9999999999999.99")), "-99999999999999.90"},
        {"cents that a double misses", {"0.10", "0.10", "0.10", "0.01"}, "0.31"},
        {"negatives that cancel", {"-0.29", "0.10", "0.19"}, "0.00"},
        {"a negative total", {"-1234567.89", "0.01"}, "-1234567.88"},
        {"one amount", {"4503599627370.49"}, "4503599627370.49"},
        {"zero", {"0.00"}, "0.00"},
        {"no amount", {}, nullptr},
    };
    const QString save = QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, Amount) VALUES (?, ?)");
    // One statement serves all the groups; the bound pattern picks the rows of the group being
    // totalled.
    const QString read = QStringLiteral("SELECT %1 AS Total FROM Cardio..tbHrtMaster WHERE RequestNum LIKE ?")
                             .arg(conn().moneyTotal(QStringLiteral("Amount")));
    int group = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The dash ends the group number, so that a pattern such as G1-% could not also match rows
        // of a group 10.
        const QString key = QStringLiteral("G%1-").arg(++group);
        for (qsizetype i = 0; i < c.amounts.size(); ++i)
            conn().execute(save, {key + QString::number(i), c.amounts[i]});
        cardio::db::RecordSet total = conn().openRecordset(read, {key + QLatin1Char('%')});
        // With no rows to add, the total is NULL and must read as no amount. That is different
        // from "0.00", which the cancelling group (-29 + 10 + 19 cents) has to give.
        if (!c.total) {
            EXPECT_FALSE(total.money(QStringLiteral("Total")).has_value());
            continue;
        }
        ASSERT_TRUE(total.money(QStringLiteral("Total")).has_value());
        EXPECT_EQ(total.money(QStringLiteral("Total"))->text().toStdString(), c.total);
    }

    // One amount as it is stored and as a statement computes it.
    const struct {
        const char* stored;
        // Put into the SELECT as SQL, so a case can read the bare column or a value computed from
        // it.
        const char* expression;
        const char* money;
        // What the plain text reading gives: trailing zeros and a bare decimal point are dropped,
        // so 12.50 reads "12.5" and 0.00 reads "0", while the money reading keeps two decimals.
        const char* text;
    } amounts[] = {
        {"9999999999999.99", "Amount", "9999999999999.99", "9999999999999.99"},
        {"9999999999999.99", "Amount + 0.01", "10000000000000.00", "10000000000000"},
        {"-9999999999999.99", "Amount", "-9999999999999.99", "-9999999999999.99"},
        {"12.50", "Amount", "12.50", "12.5"},
        {"-0.01", "Amount", "-0.01", "-0.01"},
        {"0.00", "Amount", "0.00", "0"},
    };
    for (const auto& a : amounts) {
        SCOPED_TRACE(std::string(a.stored) + " as " + a.expression);
        // The SELECT below has no WHERE, so the table must hold just the row of this case.
        conn().execute(QStringLiteral("DELETE FROM Cardio..tbHrtMaster"));
        conn().execute(save, {QStringLiteral("A"), QString::fromLatin1(a.stored)});
        cardio::db::RecordSet row = conn().openRecordset(QStringLiteral("SELECT %1 AS Value FROM Cardio..tbHrtMaster").arg(a.expression));
        ASSERT_TRUE(row.money(QStringLiteral("Value")).has_value());
        // The sum 9999999999999.99 + 0.01 is past what may be parsed or stored, yet a computed
        // value of that size must still be readable as money.
        EXPECT_EQ(row.money(QStringLiteral("Value"))->text().toStdString(), a.money);
        EXPECT_EQ(row.text(QStringLiteral("Value")).toStdString(), a.text);
    }
}

} // namespace
