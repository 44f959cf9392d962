/*
 * Picks base rates from the columns RateA to RateI: the room class chooses one through classIndex,
 * or fixed rules do for exams of patients who are not in-patients.
 */
#include "requests/assessment/AssessmentPricing.h"

#include "platform/suite/clscodesearch.h"

namespace cardio::requests {

namespace {

// Gives the rate's place in the arrays below: "C" gives 2, while "", "c" or "AB" gives -1.
int classIndex(const QString& roomClass)
{
    if (roomClass.size() != 1 || roomClass.at(0) < QLatin1Char('A') || roomClass.at(0) > QLatin1Char('I'))
        return -1;
    return roomClass.at(0).unicode() - 'A';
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
    // Tested before the room, so an HMO patient in "ER" gets RateH, not RateI.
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
    // Unlike for an exam, RateB does not stand in here.
    if (index < 0)
        return std::nullopt;
    return rates[index];
}

} // namespace cardio::requests
