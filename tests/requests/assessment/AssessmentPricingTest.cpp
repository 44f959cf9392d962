/*
 * Checks the price rules as plain calculations, without a window or a database. The first tests
 * cover the parts: which rate an exam or other item takes, and which surcharge percentage applies.
 * The last test combines them in lineAmount, which turns a line's unit price into its formatted
 * amount by way of surcharge, type percentage, fee and quantity. Every rate and percentage has its
 * own value, so a wrong choice shows up as a wrong number.
 */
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
    // The array of pointers lets a loop fill the separate fields: index 2 is RateC and gets 1000 +
    // 200 = 1200.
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
    // An in-patient is priced by room class alone, and a class outside A to I, or none, falls back
    // to RateB, 1100, even with an HMO in the ER. Other patients ignore the class: an HMO gives
    // RateH, 1700, and wins over the ER's RateI, 1800; otherwise RateA, 1000, applies.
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
    // RateJ is filled in on purpose: class J must still give no rate, so the empty result cannot
    // come from a missing price.
    item.RateJ = 100;
    EXPECT_EQ(assessmentOtherRevenueRate(item, QStringLiteral("E")), 50);
    EXPECT_EQ(assessmentOtherRevenueRate(item, QStringLiteral("I")), 90);
    EXPECT_FALSE(assessmentOtherRevenueRate(item, QStringLiteral("J")).has_value());
    EXPECT_FALSE(assessmentOtherRevenueRate(item, QString()).has_value());
    // The second argument is a percentage added to the price: 1000 plus 10% is 1100.
    EXPECT_DOUBLE_EQ(holidayPrice(1000, 10), 1100);
}

TEST(AssessmentPricing, SurchargeBoxesChooseTheirPercentage)
{
    // With both boxes ticked the third percentage replaces the other two; they are not added up,
    // which would give 50. With neither ticked there is no percentage at all, as opposed to 0.
    EXPECT_EQ(surchargePercent(true, true, 20, 30, 40), 40);
    EXPECT_EQ(surchargePercent(true, false, 20, 30, 40), 20);
    EXPECT_EQ(surchargePercent(false, true, 20, 30, 40), 30);
    EXPECT_FALSE(surchargePercent(false, false, 20, 30, 40).has_value());
}

// A line's amount from its own facts and what the window adds: the surcharge (not on a special
// exam, code 007X reads as key 7), the Type's surcharge, the fee on the department's lines, the
// quantity unless the Amt/Item is the whole line's; a blank quantity counts one.
TEST(AssessmentPricing, ALinesAmountIsDerivedFromItsFacts)
{
    // Compares with the reduced key, so 007X matches as long as lineAmount strips the zeros and
    // the letter before asking.
    const auto special = [](const QString& key) { return key == QLatin1String("7"); };
    struct Case {
        PricedLine line;
        std::optional<double> surcharge;
        std::optional<MarkupFee> fee;
        const char* amount;
    };
    // The sign decides how a fee works: + adds 50 to the unit price, * adds 10 percent, and an
    // unknown sign changes nothing.
    const MarkupFee plus50{QStringLiteral("+"), 50}, times10{QStringLiteral("*"), 10}, unknown{QStringLiteral("?"), 10};
    const PricedLine exam{"HS", "12", "ROUTINE", "2", "1000.00"};
    const PricedLine specialExam{"HS", "007X", "ROUTINE", "3", "100.00"};
    const PricedLine drug{"PH", "D1", "ROUTINE", "2", "50.00"};
    const PricedLine ward{"HS", "12", "ROUTINE", "3", "600.00", LineBasis::WholeLine};
    const PricedLine bedside{"HS", "12", "STAT/BEDSIDE", "2", "150.00"};
    const PricedLine blankQuantity{"HS", "12", "ROUTINE", "", "400.00"};
    // The surcharge comes before the fee and the quantity last: 1000 x 1.2 + 50 = 1250, times 2 is
    // 2500; with the fee first it would be 2520. A whole-line price skips the quantity, so 600 x
    // 1.3 stays 780 for 3 pieces. The bedside type adds 25%: 150 becomes 187.50, times 2 is 375.
    // The PH line takes the surcharge but not the HS fee. A line with a code but no price gives
    // .00 even with a fee, and one without a code gives an empty text.
    const Case cases[] = {
        {exam, std::nullopt, std::nullopt, "2000.00"},
        {exam, 20, std::nullopt, "2400.00"},
        {specialExam, 20, std::nullopt, "300.00"},
        {drug, 20, std::nullopt, "120.00"},
        {exam, std::nullopt, plus50, "2100.00"},
        {exam, std::nullopt, times10, "2200.00"},
        {exam, std::nullopt, unknown, "2000.00"},
        {exam, 20, plus50, "2500.00"},
        {drug, std::nullopt, plus50, "100.00"},
        {ward, std::nullopt, std::nullopt, "600.00"},
        {ward, 30, std::nullopt, "780.00"},
        {ward, std::nullopt, plus50, "650.00"},
        {bedside, std::nullopt, std::nullopt, "375.00"},
        {blankQuantity, std::nullopt, std::nullopt, "400.00"},
        {blankQuantity, 10, std::nullopt, "440.00"},
        {{"HS", "13", "", "1", ""}, 20, plus50, ".00"},
        {{"HS", "", "", "", ""}, 20, plus50, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.code.toStdString() + " " + c.line.quantity.toStdString() + " x " + c.line.unit.toStdString());
        // Built anew for each case, so no surcharge or fee carries over from the case before.
        LinePricing pricing;
        pricing.surchargePercent = c.surcharge;
        pricing.noSurcharge = special;
        pricing.fee = c.fee;
        pricing.feeDepartment = QStringLiteral("HS");
        pricing.typePercent = {{QStringLiteral("STAT/BEDSIDE"), 25}};
        // Compared as text, because the format counts too: two decimals, and no leading zero in
        // .00.
        EXPECT_EQ(lineAmount(c.line, pricing).toStdString(), c.amount);
    }
}

} // namespace
