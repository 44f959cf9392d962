#include "requests/ChargeGridRules.h"

#include "controls/ctlGrid.h"
#include "platform/database/Money.h"
#include "platform/ui/Prompts.h"
#include "requests/ChargeRates.h"
#include "requests/ChargeSave.h"

namespace cardio::requests {

namespace {

bool priced(const PricedLine& line)
{
    return !line.unit.trimmed().isEmpty() && !line.amount.trimmed().isEmpty();
}

// Prices the line at a unit price, the looked-up one or that raised by what raises it: its
// amount is that unit price times its quantity. Returns the amount.
double priceAt(PricedLine& line, double unit)
{
    const double amount = unit * unitAmount(line.quantity);
    line.amount = formatPlain(amount);
    return amount;
}

// The number a code begins with, written in its shortest form ("007X" -> "7").
QString examKey(const QString& code)
{
    return QString::number(unitAmount(code));
}

} // namespace

std::vector<PricedLine> readPricedLines(const ctlGrid& grid, const ChargeColumns& c)
{
    std::vector<PricedLine> lines;
    for (int r = 1; r < grid.Rows(); ++r)
        lines.push_back({grid.CellText(r, c.dept), grid.CellText(r, c.code), grid.CellText(r, c.type),
                         grid.CellText(r, c.quantity), grid.CellText(r, c.unit), grid.CellText(r, c.amount)});
    return lines;
}

void writePricedLines(ctlGrid& grid, const std::vector<PricedLine>& lines, const ChargeColumns& c)
{
    for (int r = 1; r < grid.Rows() && r <= int(lines.size()); ++r) {
        grid.SetCellText(r, c.amount, lines[size_t(r - 1)].amount);
        grid.SetCellText(r, c.type, lines[size_t(r - 1)].type);
    }
}

std::optional<double> surchargePercent(bool stat, bool holiday, double statPct, double holidayPct, double bothPct)
{
    if (stat && holiday)
        return bothPct;
    if (stat)
        return statPct;
    if (holiday)
        return holidayPct;
    return std::nullopt;
}

double applySurcharge(std::vector<PricedLine>& lines, double percent, bool ticked, const NoSurcharge& noSurcharge,
                      bool statType)
{
    double total = 0;
    for (PricedLine& line : lines) {
        if (!priced(line))
            continue;
        const double cost = unitAmount(line.unit);
        total += priceAt(line, ticked && !noSurcharge(examKey(line.code)) ? raiseByPercent(cost, percent) : cost);
        if (statType)
            line.type = ticked ? QStringLiteral("STAT") : QStringLiteral("ROUTINE");
    }
    return total;
}

double applyMarkupFee(std::vector<PricedLine>& lines, const QString& operation, double value, const QString& department)
{
    double total = 0;
    for (PricedLine& line : lines) {
        if (line.deptCode.trimmed() != department || !priced(line))
            continue;
        total += priceAt(line, applyMarkupSetting(unitAmount(line.unit), operation, value));
    }
    return total;
}

double removeMarkupFee(std::vector<PricedLine>& lines, const QString& department)
{
    double total = 0;
    for (PricedLine& line : lines) {
        if (line.deptCode.trimmed() != department || !priced(line))
            continue;
        total += priceAt(line, unitAmount(line.unit));
    }
    return total;
}

namespace {

// The most cents an amount holds: thirteen whole digits and two decimals.
constexpr qint64 kMostCents = 999'999'999'999'999;

// The line's amount at the typed quantity or unit price, refused when it is more than an
// amount can be.
std::optional<QString> lineAmountRefusal(const QString& quantity, const QString& unit, int row)
{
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

void refuseUnchargeableTyping(ctlGrid& grid, const ChargeColumns& c)
{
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
