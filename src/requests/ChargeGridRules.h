#pragma once
#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class ctlGrid;

// The charge-grid rules of every window that prices lines (the request windows, the cash
// assessment, the package composition), each once: a line's amount derived from its own facts
// and the window's surcharges and markup fee, the typing refused, the entry row and the total.
namespace cardio::requests {

// What a line's Amt/Item is: the price of each of its units, or the amount of the whole line as
// the ward asked it or the receipt paid it, which its quantity does not multiply again. Set
// where the line is priced or loaded and kept with its row (ctlGrid::RowData).
enum class LineBasis { PerUnit = 0, WholeLine = 1 };

// A line's own facts that its amount is derived from.
struct PricedLine {
    QString deptCode, code, type, quantity, unit;
    LineBasis basis = LineBasis::PerUnit;
};

// Where a charge grid keeps those cells; a window without a Type column gives -1.
struct ChargeColumns {
    int dept = 1, code = 2, description = 3, type = 4, quantity = 5, unit = 6, amount = 7;
};

// True when the exam (by the number its code begins with) takes no surcharge.
using NoSurcharge = std::function<bool(const QString& examKey)>;

// A markup fee picked from the markup settings: "*" a percentage, "+" an amount added to the
// unit price; any other operation adds nothing.
struct MarkupFee {
    QString operation;
    double value = 0;
};

// What a window adds to its lines' own facts when it prices them.
struct LinePricing {
    std::optional<double> surchargePercent;   // of the Stat and Holiday boxes ticked
    NoSurcharge noSurcharge;                  // the exams that take no surcharge
    std::optional<MarkupFee> fee;             // the markup fee picked
    QString feeDepartment;                    // the department whose lines the fee raises
    QHash<QString, double> typePercent;       // a surcharge a line takes by its Type
};

// Lines 1 to the last row of the grid, with the basis each row keeps.
std::vector<PricedLine> readPricedLines(const ctlGrid& grid, const ChargeColumns& columns = {});
void setLineBasis(ctlGrid& grid, int row, LineBasis basis);

// The count of items a Quantity text gives: its number; a blank or unreadable text counts one.
double lineQuantity(const QString& text);
// True for a line that holds an item (a code or a price): it has an amount, .00 while it has
// no price; the empty entry row has none.
bool holdsItem(const PricedLine& line);
// The line's amount, in the pattern "#####.00": its unit price raised by the surcharge
// percentage (none for an exam without surcharge), by the line's Type's percentage and, on the
// fee's department's lines, by the markup fee; times the quantity unless the Amt/Item is the
// whole line's. The empty text for a line that holds no item.
QString lineAmount(const PricedLine& line, const LinePricing& pricing);
// Writes every line's Amount as lineAmount derives it.
void priceLines(ctlGrid& grid, const LinePricing& pricing, const ChargeColumns& columns = {});

// The percentage of the ticked surcharge boxes: both, Stat alone, Holiday alone; none when
// neither is ticked.
std::optional<double> surchargePercent(bool stat, bool holiday, double statPct, double holidayPct, double bothPct);
// Writes "STAT" or "ROUTINE" into the Type of every line that holds an item, as the Stat box
// says.
void markLineTypes(ctlGrid& grid, bool stat, const ChargeColumns& columns = {});
// What a charge window's boxes add to its lines: the site's surcharge of the Stat and Holiday
// boxes ticked (where the site marks up), the exams that take none, and the markup fee picked
// (when its box is ticked) on the markup department's lines.
LinePricing windowPricing(bool stat, bool holiday, const std::optional<MarkupFee>& fee);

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
