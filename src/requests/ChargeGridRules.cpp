#include "requests/ChargeGridRules.h"

#include "controls/ctlGrid.h"
#include "requests/ChargeRates.h"

namespace cardio::requests {

namespace {

bool priced(const PricedLine& line)
{
    return !line.unit.trimmed().isEmpty() && !line.amount.trimmed().isEmpty();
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
        const double quantity = unitAmount(line.quantity);
        const double unit = ticked && !noSurcharge(examKey(line.code)) ? raiseByPercent(cost, percent) : cost;
        const double amount = unit * quantity;
        line.amount = formatPlain(amount);
        total += amount;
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
        const double price = applyMarkupSetting(unitAmount(line.unit), operation, value);
        line.amount = formatPlain(price);
        total += price;
    }
    return total;
}

double removeMarkupFee(std::vector<PricedLine>& lines, const QString& department)
{
    double total = 0;
    for (PricedLine& line : lines) {
        if (line.deptCode.trimmed() != department || !priced(line))
            continue;
        const double unit = unitAmount(line.unit);
        line.amount = formatPlain(unit);
        total += unit;
    }
    return total;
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
    return formatGross(grid.ColumnSum(c.amount, 1, grid.Rows() - 1));
}

} // namespace cardio::requests
