#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class ctlGrid;

// The charge-grid rules of every request window (in-patient, out-patient, receivable and cash
// assessment), each once: the Stat and Holiday surcharges over the priced lines, the markup fee
// picked from the settings over the department's lines, the entry row and the total.
namespace cardio::requests {

// The cells of one grid line that re-pricing reads and writes.
struct PricedLine {
    QString deptCode, code, type, quantity, unit, amount;
};

// Where a charge grid keeps those cells.
struct ChargeColumns {
    int dept = 1, code = 2, description = 3, type = 4, quantity = 5, unit = 6, amount = 7;
};

// Lines 1 to the last row of the grid, and the re-priced Type and Amount written back.
std::vector<PricedLine> readPricedLines(const ctlGrid& grid, const ChargeColumns& columns = {});
void writePricedLines(ctlGrid& grid, const std::vector<PricedLine>& lines, const ChargeColumns& columns = {});

// True when the exam (by the number its code begins with) takes no surcharge.
using NoSurcharge = std::function<bool(const QString& examKey)>;

// The percentage of the ticked surcharge boxes: both, Stat alone, Holiday alone; none when
// neither is ticked.
std::optional<double> surchargePercent(bool stat, bool holiday, double statPct, double holidayPct, double bothPct);

// Every priced line (unit and amount given; the empty entry row is none): amount = unit
// raised by the percentage (at cost for an exam without surcharge, or when unticked) ×
// quantity. statType sets the Type ("STAT"/"ROUTINE") of each priced line. Returns the total
// of the re-priced lines.
double applySurcharge(std::vector<PricedLine>& lines, double percent, bool ticked, const NoSurcharge& noSurcharge,
                      bool statType = false);
// A markup fee picked from the settings over the department's priced lines: amount = unit
// raised by the fee ("*" a percentage, "+" an amount added to the unit) × quantity (200.00
// × 3 with "+" 50 becomes 750.00). Returns the total of those lines.
double applyMarkupFee(std::vector<PricedLine>& lines, const QString& operation, double value, const QString& department);
// The markup fee taken off again: each priced department line's amount becomes unit × quantity.
double removeMarkupFee(std::vector<PricedLine>& lines, const QString& department);

// A quantity, unit price or amount typed into the grid that the save would refuse is refused
// where it is typed, with the save's message, and the cell keeps what it held; so is a
// quantity or unit price that makes the line's amount (quantity x unit price) more than an
// amount can be.
void refuseUnchargeableTyping(ctlGrid& grid, const ChargeColumns& columns = {});

// Adds an empty entry row below a last row that holds a looked-up line, keeping the cursor.
void keepEntryRow(ctlGrid& grid, const ChargeColumns& columns = {});
// The exact sum of the Amount column over every line, as the total box shows it (1,234.50);
// a cell that holds no amount counts 0.
QString linesTotal(const ctlGrid& grid, const ChargeColumns& columns = {});

} // namespace cardio::requests
