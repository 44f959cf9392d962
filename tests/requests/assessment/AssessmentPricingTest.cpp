#include "requests/assessment/QtPrinters.h"
#include "platform/suite/clscodesearch.h"
#include "requests/ChargeRates.h"
#include "requests/assessment/AssessmentPricing.h"

#include <gtest/gtest.h>

using namespace cardio::requests;

namespace {

HSExamRow examWithDistinctRates()
{
    HSExamRow exam;
    double* rates[] = {&exam.RateA, &exam.RateB, &exam.RateC, &exam.RateD, &exam.RateE,
                       &exam.RateF, &exam.RateG, &exam.RateH, &exam.RateI, &exam.RateJ};
    for (int i = 0; i < 10; ++i)
        *rates[i] = 1000 + 100 * i;   // A 1000, B 1100, ... I 1800, J 1900
    return exam;
}

TEST(AssessmentPricing, ExamRateFollowsThePatientKindRoomClassHmoAndRoom)
{
    struct Case {
        const char* name;
        AssessmentKind kind;
        const char* roomClass;
        bool hmo;
        const char* room;
        double rate;
    };
    const Case cases[] = {
        {.name = "in-patient of class C", .kind = AssessmentKind::Inpatient, .roomClass = "C", .hmo = false, .room = "R1",
         .rate = 1200},
        {.name = "in-patient of class I", .kind = AssessmentKind::Inpatient, .roomClass = "I", .hmo = false, .room = "R1",
         .rate = 1800},
        {.name = "in-patient of class J (outside A to I)", .kind = AssessmentKind::Inpatient, .roomClass = "J", .hmo = false,
         .room = "R1", .rate = 1100},
        {.name = "in-patient without a class", .kind = AssessmentKind::Inpatient, .roomClass = "", .hmo = true, .room = "ER",
         .rate = 1100},
        {.name = "out-patient covered by an HMO", .kind = AssessmentKind::Outpatient, .roomClass = "C", .hmo = true, .room = "ER",
         .rate = 1700},
        {.name = "walk-in in the emergency room", .kind = AssessmentKind::Walkin, .roomClass = "", .hmo = false, .room = "ER",
         .rate = 1800},
        {.name = "out-patient in another room", .kind = AssessmentKind::Outpatient, .roomClass = "C", .hmo = false, .room = "OPD",
         .rate = 1000},
        {.name = "walk-in", .kind = AssessmentKind::Walkin, .roomClass = "", .hmo = false, .room = "", .rate = 1000},
    };
    const HSExamRow exam = examWithDistinctRates();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(assessmentExamRate(exam, {c.kind, QString::fromLatin1(c.roomClass), c.hmo, QString::fromLatin1(c.room)}),
                         c.rate);
    }
}

TEST(AssessmentPricing, OtherRevenueIsPricedByRoomClassOnly)
{
    OtherRevenueRow item;
    item.RateA = 10;
    item.RateE = 50;
    item.RateI = 90;
    item.RateJ = 100;
    EXPECT_EQ(assessmentOtherRevenueRate(item, QStringLiteral("E")), 50);
    EXPECT_EQ(assessmentOtherRevenueRate(item, QStringLiteral("I")), 90);
    EXPECT_FALSE(assessmentOtherRevenueRate(item, QStringLiteral("J")).has_value());
    EXPECT_FALSE(assessmentOtherRevenueRate(item, QString()).has_value());
    EXPECT_DOUBLE_EQ(holidayPrice(1000, 10), 1100);
}

TEST(AssessmentPricing, SurchargeBoxesChooseTheirPercentage)
{
    EXPECT_EQ(surchargePercent(true, true, 20, 30, 40), 40);
    EXPECT_EQ(surchargePercent(true, false, 20, 30, 40), 20);
    EXPECT_EQ(surchargePercent(false, true, 20, 30, 40), 30);
    EXPECT_FALSE(surchargePercent(false, false, 20, 30, 40).has_value());
}

TEST(AssessmentPricing, SurchargeRepricesEveryPricedLineFromUnitAndQuantity)
{
    // An exam line, a special exam (code 007X reads as key 7), a drug line and an unpriced line.
    std::vector<PricedLine> lines{{"HS", "12", "ROUTINE", "2", "1000.00", "1100.00"},
                                  {"HS", "007X", "ROUTINE", "3", "100.00", "300.00"},
                                  {"PH", "D1", "ROUTINE", "1", "50.00", "50.00"},
                                  {"HS", "", "", "", "", ""}};
    const auto special = [](const QString& key) { return key == QLatin1String("7"); };

    double total = applySurcharge(lines, 20, true, special, true);
    EXPECT_EQ(lines[0].amount, QStringLiteral("2400.00"));
    EXPECT_EQ(lines[0].type, QStringLiteral("STAT"));
    EXPECT_EQ(lines[1].amount, QStringLiteral("300.00"));   // no surcharge on a special exam
    EXPECT_EQ(lines[2].amount, QStringLiteral("60.00"));
    EXPECT_EQ(lines[0].unit, QStringLiteral("1000.00"));    // the unit is never changed
    EXPECT_EQ(lines[3].amount, QString());
    EXPECT_DOUBLE_EQ(total, 2760);

    total = applySurcharge(lines, 20, false, special, true);
    EXPECT_EQ(lines[0].amount, QStringLiteral("2000.00"));
    EXPECT_EQ(lines[0].type, QStringLiteral("ROUTINE"));
    EXPECT_DOUBLE_EQ(total, 2350);

    // The timer applies the joint percentage without touching the type.
    lines[0].type = QStringLiteral("STAT");
    applySurcharge(lines, 40, true, special);
    EXPECT_EQ(lines[0].amount, QStringLiteral("2800.00"));
    EXPECT_EQ(lines[0].type, QStringLiteral("STAT"));
}

// The fee raises the unit of each department line, and the line is that unit times its quantity.
TEST(AssessmentPricing, MarkupFeeActsOnTheDepartmentLinesTimesTheirQuantity)
{
    struct Case {
        const char* operation;
        double value;
        const char* amount;
        double total;
    };
    const Case cases[] = {{"+", 50, "2100.00", 2100}, {"*", 10, "2200.00", 2200}, {"?", 10, "2000.00", 2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        std::vector<PricedLine> lines{{"HS", "12", "ROUTINE", "2", "1000.00", "2000.00"},
                                      {"PH", "D1", "ROUTINE", "2", "50.00", "100.00"}};
        EXPECT_DOUBLE_EQ(applyMarkupFee(lines, QString::fromLatin1(c.operation), c.value, QStringLiteral("HS")), c.total);
        EXPECT_EQ(lines[0].amount, QString::fromLatin1(c.amount));
        EXPECT_EQ(lines[1].amount, QStringLiteral("100.00"));   // a drug line keeps its amount
    }
    std::vector<PricedLine> lines{{"HS", "12", "ROUTINE", "2", "1000.00", "2200.00"}, {"HS", "13", "", "", "", ""}};
    EXPECT_DOUBLE_EQ(removeMarkupFee(lines, QStringLiteral("HS")), 2000);
    EXPECT_EQ(lines[0].amount, QStringLiteral("2000.00"));
    EXPECT_EQ(lines[1].amount, QString()) << "an unpriced line is left as it was";
}

} // namespace
