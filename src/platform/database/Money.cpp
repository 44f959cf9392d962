/*
 * Turns the text of an amount into a count of cents and back, with integers all the way. Both
 * public parsers run the same private parse and differ in how many whole digits they let through,
 * while isTooLarge reuses the split of amountForm to tell a number that is too long from text that
 * is no amount. Quantities are read as amounts first and then checked to be whole.
 */
#include "platform/database/Money.h"

#include <QLocale>
#include <QRegularExpression>
#include <functional>
#include <stdexcept>

namespace cardio::db {

namespace {

constexpr int kWholeDigits = 13;   // NUMERIC(15,2)
constexpr int kStoredWholeDigits = 16;

// The parts of a text in the form of an amount, before any limit on its digits.
struct AmountForm {
    bool negative = false;
    QString whole;      // without its thousands separators
    QString fraction;   // at most two digits
};

// Thousands separators must be complete or absent: "1,234.5" gives the whole "1234" and the
// fraction "5", while "12,34" does not match.
std::optional<AmountForm> amountForm(const QString& text)
{
    static const QRegularExpression form(QStringLiteral(R"(^([-+]?)(\d{1,3}(?:,\d{3})+|\d*)(?:\.(\d{0,2}))?$)"));
    const auto match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    AmountForm parts{match.captured(1) == QLatin1String("-"), match.captured(2).remove(QLatin1Char(',')), match.captured(3)};
    // Each part of the pattern may be empty, so "", "-" and "." match it and are refused here.
    if (parts.whole.isEmpty() && parts.fraction.isEmpty())
        return std::nullopt;
    return parts;
}

} // namespace

std::optional<Money> Money::parse(const QString& text) { return parse(text, kWholeDigits); }

std::optional<Money> Money::parseStored(const QString& text) { return parse(text, kStoredWholeDigits); }

std::optional<Money> Money::parse(const QString& text, int wholeDigits)
{
    const auto form = amountForm(text);
    if (!form || form->whole.size() > wholeDigits)
        return std::nullopt;
    // Padding on the right makes the "5" of "1234.5" 50 cents, 123450 in all. An empty part counts
    // as 0. Sixteen nines with .99 still fit a qint64.
    const qint64 cents = form->whole.toLongLong() * 100 + form->fraction.leftJustified(2, QLatin1Char('0')).toLongLong();
    return Money(form->negative ? -cents : cents);
}

bool Money::isTooLarge(const QString& text)
{
    const auto form = amountForm(text);
    if (!form || form->negative)
        return false;
    QString digits = form->whole;
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return digits.size() > kWholeDigits;
}

namespace {

// The sign, the whole units as `whole` writes them, then the cents.
QString withCents(qint64 cents, const std::function<QString(qint64)>& whole)
{
    // The sign is written apart because -50 / 100 is 0 and would lose it: -50 gives "-0.50".
    const qint64 magnitude = cents < 0 ? -cents : cents;
    return (cents < 0 ? QStringLiteral("-") : QString()) + whole(magnitude / 100)
         + QStringLiteral(".%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

QString Money::text() const
{
    return withCents(m_cents, [](qint64 units) { return QString::number(units); });
}

QString Money::groupedText() const
{
    // The locale is fixed so that the grouping does not follow the workstation's settings.
    return withCents(m_cents, [](qint64 units) { return QLocale(QLocale::English, QLocale::UnitedStates).toString(units); });
}

Money& Money::operator+=(const Money& other)
{
    if (__builtin_add_overflow(m_cents, other.m_cents, &m_cents))
        throw std::overflow_error("The total of the amounts is too large.");
    return *this;
}

std::optional<int> parseQuantity(const QString& text)
{
    const auto money = Money::parse(text);
    // The limit is checked before the cast, so the count fits an int. "2.50" is 250 cents and
    // fails the remainder test.
    if (!money || money->cents() <= 0 || money->cents() % 100 != 0 || money->cents() / 100 > kMostQuantity)
        return std::nullopt;
    return int(money->cents() / 100);
}

bool isQuantityTooLarge(const QString& text)
{
    // Beyond thirteen whole digits parse gives nothing, so isTooLarge answers for those.
    const auto money = Money::parse(text);
    return Money::isTooLarge(text) || (money && money->cents() > qint64(kMostQuantity) * 100);
}

} // namespace cardio::db
