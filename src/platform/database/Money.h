#pragma once
#include <QString>
#include <optional>

namespace cardio::db {

// An exact amount of money in hundredths, read from its text without binary floating
// point: what the NUMERIC columns of the hospital's databases hold.
class Money {
public:
    // "1234.5", ".50", "-100", "1,234.00": at most two decimals and thirteen whole digits, the
    // range that both backends store exactly (SQLite keeps fifteen significant digits).
    // Nothing for any other text ("nan", "1e308", "12.345", "").
    static std::optional<Money> parse(const QString& text);
    // A value read from the database, a total of many amounts included: the same form with
    // up to sixteen whole digits.
    static std::optional<Money> parseStored(const QString& text);
    // True for a text in the form of an amount, not below 0, with more whole digits than an
    // amount holds ("99999999999999"): the one reason parse() refuses it.
    static bool isTooLarge(const QString& text);

    Money() = default;   // 0.00

    qint64 cents() const { return m_cents; }
    bool isNegative() const { return m_cents < 0; }
    bool isZero() const { return m_cents == 0; }
    // The plain decimal text with two decimals ("1234.50"), as a statement binds it.
    QString text() const;
    // The text the windows' totals and the slips show: whole units grouped by thousands, then
    // the cents ("1,234.50").
    QString groupedText() const;

    // The same amount with its sign turned.
    Money operator-() const { return Money(-m_cents); }
    // Adds an amount; throws std::overflow_error beyond the cents a qint64 holds.
    Money& operator+=(const Money& other);

private:
    explicit Money(qint64 cents) : m_cents(cents) {}
    static std::optional<Money> parse(const QString& text, int wholeDigits);
    qint64 m_cents = 0;
};

// The most items a quantity counts.
constexpr int kMostQuantity = 1'000'000;

// A count of items: a whole number above zero and up to kMostQuantity ("2", "2.00"); nothing
// for any other text.
std::optional<int> parseQuantity(const QString& text);
// True for a number above kMostQuantity: the reason parseQuantity() refuses it.
bool isQuantityTooLarge(const QString& text);

} // namespace cardio::db
