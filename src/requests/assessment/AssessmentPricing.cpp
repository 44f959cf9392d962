#include "requests/assessment/AssessmentPricing.h"

#include "platform/suite/clscodesearch.h"
#include "requests/ChargeRates.h"

namespace cardio::requests {

namespace {

int classIndex(const QString& roomClass)
{
    if (roomClass.size() != 1 || roomClass.at(0) < QLatin1Char('A') || roomClass.at(0) > QLatin1Char('I'))
        return -1;
    return roomClass.at(0).unicode() - 'A';
}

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

double assessmentExamRate(const HSExamRow& exam, const AssessmentPatient& patient)
{
    if (patient.kind == AssessmentKind::Inpatient) {
        const double rates[] = {exam.RateA, exam.RateB, exam.RateC, exam.RateD, exam.RateE,
                                exam.RateF, exam.RateG, exam.RateH, exam.RateI};
        const int index = classIndex(patient.roomClass);
        return index < 0 ? exam.RateB : rates[index];
    }
    if (patient.hmo)
        return exam.RateH;
    if (patient.room == QLatin1String("ER"))
        return exam.RateI;
    return exam.RateA;
}

std::optional<double> assessmentOtherRevenueRate(const OtherRevenueRow& item, const QString& roomClass)
{
    const double rates[] = {item.RateA, item.RateB, item.RateC, item.RateD, item.RateE,
                            item.RateF, item.RateG, item.RateH, item.RateI};
    const int index = classIndex(roomClass);
    if (index < 0)
        return std::nullopt;
    return rates[index];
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
        if (line.deptCode.trimmed() != department)
            continue;
        const double unit = unitAmount(line.unit);
        line.amount = formatPlain(unit);
        total += unit;
    }
    return total;
}

} // namespace cardio::requests
