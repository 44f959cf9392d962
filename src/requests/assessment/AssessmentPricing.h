#pragma once
#include "requests/ChargeGridRules.h"
#include "requests/assessment/AssessmentSave.h"

#include <QString>
#include <optional>
#include <vector>

struct HSExamRow;
struct OtherRevenueRow;

// The prices of an assessment's lines: the base rate of an exam or other-revenue item by the
// patient's kind and room (the markups are those of every request window, ChargeGridRules.h).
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

} // namespace cardio::requests
