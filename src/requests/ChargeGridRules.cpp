/*
 * Derives a charge line's amount from the texts of its grid row, and refuses typing that would
 * make that amount too large. The grid keeps the data: readPricedLines copies its rows, lineAmount
 * computes from a copy, and priceLines writes the result back to the same row. windowPricing
 * gathers the surcharge and fee for that computation, so a changed box shows in the amounts once a
 * new pricing is built and priceLines runs again. linesTotal adds the Amount texts as they stand,
 * so it belongs after priceLines.
 */
#include "requests/ChargeGridRules.h"

#include "controls/ctlGrid.h"
#include "platform/database/Money.h"
#include "platform/ui/Prompts.h"
#include "requests/ChargeRates.h"
#include "requests/ChargeSave.h"
#include "requests/MarkupPanel.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

namespace cardio::requests {

namespace {

// The number a code begins with, written in its shortest form ("007X" -> "7").
QString examKey(const QString& code)
{
    return QString::number(unitAmount(code));
}

// The price of one unit of the line (of the whole line for a whole-line amount), raised by
// what raises it.
double raisedPrice(const PricedLine& line, const LinePricing& pricing)
{
    // The raises build on each other in this order: 100.00 with a 20 percent surcharge is 120, a
    // further 10 percent by Type makes 132, and a "+" fee of 50 makes 182.
    double price = unitAmount(line.unit);
    // Without a percentage the exam is not looked up; with one but no noSurcharge function, the
    // surcharge applies whatever the exam.
    if (pricing.surchargePercent && !(pricing.noSurcharge && pricing.noSurcharge(examKey(line.code))))
        price = raiseByPercent(price, *pricing.surchargePercent);
    if (const auto typed = pricing.typePercent.constFind(line.type.trimmed()); typed != pricing.typePercent.cend())
        price = raiseByPercent(price, *typed);
    if (pricing.fee && line.deptCode.trimmed() == pricing.feeDepartment)
        price = applyMarkupSetting(price, pricing.fee->operation, pricing.fee->value);
    return price;
}

} // namespace

std::vector<PricedLine> readPricedLines(const ctlGrid& grid, const ChargeColumns& c)
{
    // Element i holds grid row i + 1, since row 0 is skipped; priceLines and markLineTypes count
    // on this to write to the right row.
    std::vector<PricedLine> lines;
    for (int r = 1; r < grid.Rows(); ++r)
        lines.push_back({grid.CellText(r, c.dept), grid.CellText(r, c.code), c.type < 0 ? QString() : grid.CellText(r, c.type),
                         grid.CellText(r, c.quantity), grid.CellText(r, c.unit), LineBasis(grid.RowData(r))});
    return lines;
}

void setLineBasis(ctlGrid& grid, int row, LineBasis basis)
{
    grid.setRowData(row, int(basis));
}

double lineQuantity(const QString& text)
{
    // The whole text must be a number: "2 pcs" counts one, while a typed 0 counts zero and makes
    // the amount .00.
    return isNumber(text) ? text.trimmed().toDouble() : 1.0;
}

bool holdsItem(const PricedLine& line)
{
    return !line.code.trimmed().isEmpty() || !line.unit.trimmed().isEmpty();
}

QString lineAmount(const PricedLine& line, const LinePricing& pricing)
{
    if (!holdsItem(line))
        return QString();
    // A line without a price takes no fee either.
    if (line.unit.trimmed().isEmpty())
        return formatPrice(0);
    const double count = line.basis == LineBasis::WholeLine ? 1.0 : lineQuantity(line.quantity);
    return formatPrice(raisedPrice(line, pricing) * count);
}

void priceLines(ctlGrid& grid, const LinePricing& pricing, const ChargeColumns& c)
{
    const std::vector<PricedLine> lines = readPricedLines(grid, c);
    for (int r = 1; r < grid.Rows() && r <= int(lines.size()); ++r)
        grid.SetCellText(r, c.amount, lineAmount(lines[size_t(r - 1)], pricing));
}

std::optional<double> surchargePercent(bool stat, bool holiday, double statPct, double holidayPct, double bothPct)
{
    // Both boxes together have a percentage of their own, not the sum of the two, so this case is
    // tested first.
    if (stat && holiday)
        return bothPct;
    if (stat)
        return statPct;
    if (holiday)
        return holidayPct;
    return std::nullopt;
}

namespace {

// The most cents an amount holds: thirteen whole digits and two decimals.
constexpr qint64 kMostCents = 999'999'999'999'999;

// The line's amount at the typed quantity or unit price, refused when it is more than an
// amount can be.
std::optional<QString> lineAmountRefusal(const QString& quantity, const QString& unit, int row)
{
    // The product is compared in whole cents with an overflow check: 5,000,000,000,000.00 times 2
    // is one cent over kMostCents and is refused. A text that does not parse gives no refusal
    // here.
    const auto count = db::parseQuantity(quantity);
    const auto price = db::Money::parse(unit);
    qint64 cents = 0;
    if (!count || !price || (!__builtin_mul_overflow(price->cents(), qint64(*count), &cents) && cents <= kMostCents))
        return std::nullopt;
    return amountRefusal(formatPlain(unitAmount(unit) * *count), QStringLiteral("amount"), row);
}

std::optional<QString> typedAmountRefusal(const ctlGrid& grid, const ChargeColumns& c, int row, int col, const QString& typed)
{
    if (typed.trimmed().isEmpty())
        return std::nullopt;
    // The typed text is not in its cell yet, so it is passed on with the line's other factor read
    // from the grid.
    if (col == c.quantity) {
        if (auto refusal = quantityRefusal(typed, row))
            return refusal;
        return lineAmountRefusal(typed, grid.CellText(row, c.unit), row);
    }
    if (col == c.unit) {
        if (auto refusal = amountRefusal(typed, QStringLiteral("unit price"), row))
            return refusal;
        return lineAmountRefusal(grid.CellText(row, c.quantity), typed, row);
    }
    if (col == c.amount)
        return amountRefusal(typed, QStringLiteral("amount"), row);
    return std::nullopt;
}

} // namespace

void markLineTypes(ctlGrid& grid, bool stat, const ChargeColumns& c)
{
    const QString type = stat ? QStringLiteral("STAT") : QStringLiteral("ROUTINE");
    const std::vector<PricedLine> lines = readPricedLines(grid, c);
    // The amounts stay as they were: a percentage that goes by Type shows after the next
    // priceLines.
    for (size_t i = 0; i < lines.size(); ++i)
        if (holdsItem(lines[i]))
            grid.SetCellText(int(i) + 1, c.type, type);
}

LinePricing windowPricing(bool stat, bool holiday, const std::optional<MarkupFee>& fee)
{
    LinePricing pricing;
    if (gblIsMarkup)
        pricing.surchargePercent = surchargePercent(stat, holiday, gblStatMarkup, gblHolidayMarkup, gblStatHolidayMarkup);
    // Runs a query for each line priced with a surcharge, on the connection of that moment.
    pricing.noSurcharge = [](const QString& key) { return ChargeRates(userConnection()).isSpecialPatient(key); };
    pricing.fee = fee;
    pricing.feeDepartment = MarkupPanel::department();
    return pricing;
}

void refuseUnchargeableTyping(ctlGrid& grid, const ChargeColumns& c)
{
    // The columns are copied because the caller's may be a default argument that ends with the
    // call.
    grid.setTypedCheck([&grid, c](int row, int col, const QString& typed) { return typedAmountRefusal(grid, c, row, col, typed); });
    QObject::connect(&grid, &ctlGrid::TypingRefused, &grid, [](const QString& reason) {
        ui::Prompts::show(reason, QStringLiteral("Message"), ui::Icon::Information);
    });
}

void keepEntryRow(ctlGrid& grid, const ChargeColumns& c)
{
    const int last = grid.Rows() - 1;
    if (grid.CellText(last, c.code).isEmpty() || grid.CellText(last, c.description).isEmpty())
        return;
    const int row = grid.CurrentRow(), col = grid.CurrentCol();
    // With 5 rows last is 4, and this makes 6. The new last row has no code, so a repeated call
    // adds nothing.
    grid.setRows(last + 2);
    grid.setCurrentRow(row);
    grid.setCurrentCol(col);
}

QString linesTotal(const ctlGrid& grid, const ChargeColumns& c)
{
    db::Money total;
    for (int r = 1; r < grid.Rows(); ++r)
        if (const auto amount = db::Money::parseStored(grid.CellText(r, c.amount)))
            total += *amount;
    return total.groupedText();
}

} // namespace cardio::requests
