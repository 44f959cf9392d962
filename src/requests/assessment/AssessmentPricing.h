#pragma once
#include "requests/assessment/AssessmentSave.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

struct HSExamRow;
struct OtherRevenueRow;

// The prices of an assessment's lines: the base rate of an exam or other-revenue item by the
// patient's kind and room, and the re-pricing of every line by the Stat and Holiday
// surcharges and by a markup fee.
namespace cardio::requests {

// What an exam's base rate depends on.
struct AssessmentPatient {
    AssessmentKind kind = AssessmentKind::Walkin;
    QString roomClass;   // of the admission or registration; empty when none
    bool hmo = false;    // an out-patient or walk-in covered by an HMO
    QString room;        // the room box, trimmed
};

// In-patients: the rate of their room class "A" to "I", RateB for any other class. Others:
// the HMO rate, the emergency-room rate in room "ER", RateA otherwise.
double assessmentExamRate(const HSExamRow& exam, const AssessmentPatient& patient);
// The rate of the room class "A" to "I"; no price for any other class.
std::optional<double> assessmentOtherRevenueRate(const OtherRevenueRow& item, const QString& roomClass);
// A price raised by the holiday rate (a percentage).
inline double holidayPrice(double cost, double holidayRate) { return cost * (holidayRate / 100.0) + cost; }

// The cells of one grid line that re-pricing reads and writes.
struct PricedLine {
    QString deptCode, code, type, quantity, unit, amount;
};
// True when the exam (by the number its code begins with) takes no surcharge.
using NoSurcharge = std::function<bool(const QString& examKey)>;

// The percentage of the ticked surcharge boxes: both, Stat alone, Holiday alone; none when
// neither is ticked.
std::optional<double> surchargePercent(bool stat, bool holiday, double statPct, double holidayPct, double bothPct);

// Every priced line (unit and amount given): amount = unit raised by the percentage (at cost
// for an exam without surcharge, or when unticked) × quantity. statType sets the Type
// ("STAT"/"ROUTINE") of each line. Returns the total of the re-priced lines.
double applySurcharge(std::vector<PricedLine>& lines, double percent, bool ticked, const NoSurcharge& noSurcharge,
                      bool statType = false);
// A markup fee picked from the settings over the department's lines: "*" a percentage, "+" an
// amount added to the unit; the quantity is not applied. Returns the total of those lines.
double applyMarkupFee(std::vector<PricedLine>& lines, const QString& operation, double value, const QString& department);
// The markup fee taken off again: each department line's amount becomes its unit.
double removeMarkupFee(std::vector<PricedLine>& lines, const QString& department);

} // namespace cardio::requests
