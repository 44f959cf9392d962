/*
 * Checks how an out-patient exam line gets its price, both when it is typed as a charge and when a
 * ward requested it. The fixture seeds one exam in the master, two company accounts and six
 * registrations. The first two tests run tables of cases through the pricing functions, building
 * the site's rules afresh for each case. The last test puts the underlying questions to
 * OutpatientRates directly, so a wrong price above can be traced to a wrong answer below. The
 * expected amounts depend on the seeded rates and on those in exam(), so the two sets have to be
 * changed together.
 */
#include "platform/suite/clscodesearch.h"
#include "requests/outpatient/OutpatientRates.h"
#include "support/TestDatabase.h"

using namespace cardio;
using namespace cardio::requests;

namespace {

// Registrations: OP1B a plain out-patient, OPH1B an HMO member, ER1B and ERH1B came through
// the emergency room (the second an HMO member), RV1B a foundation patient, INT1B on an
// international account; W0000009 is a walk-in's hospital number, no registration at all.
class OutpatientRatesTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The four master rates differ from one another, so a price shows which column it was read
        // from. Only RateA is 1000 both here and in exam().
        conn().execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, RateA, HMORateA, RateI, HMORateI) "
                                      "VALUES ('EX1', 'ECHO', 1000, 1100, 1300, 1400)"));
        conn().execute(QStringLiteral("INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, InterNational) VALUES "
                                      "('HMO1', 'HEALTH PLAN', 'P', 'N'), ('INT1', 'EMBASSY', 'C', 'Y')"));
        // An absent ER number is seeded both as NULL and as an empty string, and ERH1B has a NULL
        // Ravendi flag. The last test needs these variants, so don't make them uniform.
        conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AccountNum, ERNum, Ravendi) VALUES "
                                      "('OP1B', 'H1', '', NULL, 0), ('OPH1B', 'H2', 'HMO1', '', 0), "
                                      "('ER1B', 'H3', '', 'ER-1', 0), ('ERH1B', 'H4', 'HMO1', 'ER-2', NULL), "
                                      "('RV1B', 'H5', '', '', 1), ('INT1B', 'H6', 'INT1', '', 0)"));
    }

    // Builds the exam row handed to the pricing functions, carrying only RateA, RateB, RateF and
    // RateH. Expected prices of 1100, 1300 and 1400 are in none of these, so they must be read
    // from the master by code. With EX9 the row still has its rates but the master has no entry,
    // which is how a case comes out unpriced.
    static HSExamRow exam(const char* code = "EX1")
    {
        HSExamRow row;
        row.ResultCode = QString::fromLatin1(code);
        row.RateA = 1000;
        row.RateB = 900;
        row.RateF = 700;
        row.RateH = 1200;
        return row;
    }
};

// One priced line with the switches in force. Designated initializers must follow the order of
// declaration, so a new field has to go where the cases below still name their fields in order.
// Switches left out are false, but code and price have no default: a case without a price would
// leave a null pointer for *c.price to read.
struct Case {
    const char* what;
    const char* site;
    const char* registration;
    const char* patientClass = "";
    bool portable = false, erRate = false, ravendi = false, holiday = false, international = false;
    const char* code;
    const char* price;   // Amt/Item and Amount; empty when no rule prices the line
};

// Cases that combine rules fix which one wins: a portable foundation line costs 700.00 and not
// 1500.00, and the ER rate turns ZEPKO's 1200.00 for class AA into 1300.00.
TEST_F(OutpatientRatesTest, ATypedExamTakesItsSitesRuleThenTheOverridingRules)
{
    // Some cases turn a switch on for a registration it does not fit, such as the ER rate for
    // OP1B. They show that the switch alone changes nothing and the line stays at 1000.00.
    const Case cases[] = {
        {.what = "out-patient, any other site: RateA", .site = "DEMO", .registration = "OP1B", .code = "EX1", .price = "1000.00"},
        {.what = "walk-in: RateA", .site = "DEMO", .registration = "W0000009", .code = "EX1", .price = "1000.00"},
        {.what = "portable: RateA + 500", .site = "DEMO", .registration = "OP1B", .portable = true, .code = "EX1",
         .price = "1500.00"},
        {.what = "TBLZ, not HMO: RateB", .site = "TBLZ", .registration = "OP1B", .code = "EX1", .price = "900.00"},
        {.what = "TBLZ, HMO: RateA", .site = "TBLZ", .registration = "OPH1B", .code = "EX1", .price = "1000.00"},
        {.what = "KNTB, HMO: RateH", .site = "KNTB", .registration = "OPH1B", .code = "EX1", .price = "1200.00"},
        {.what = "XVRD, not HMO: RateA", .site = "XVRD", .registration = "OP1B", .code = "EX1", .price = "1000.00"},
        {.what = "ZEPKO class AA: RateH", .site = "ZEPKO", .registration = "OP1B", .patientClass = "AA", .code = "EX1",
         .price = "1200.00"},
        {.what = "ZEPKO class AA, ER: still RateH", .site = "ZEPKO", .registration = "ER1B", .patientClass = "AA", .code = "EX1",
         .price = "1200.00"},
        {.what = "ZEPKO other class: master RateA", .site = "ZEPKO", .registration = "OP1B", .patientClass = "B", .code = "EX1",
         .price = "1000.00"},
        {.what = "PYRN, HMO: master HMORateA", .site = "PYRN", .registration = "OPH1B", .code = "EX1", .price = "1100.00"},
        {.what = "PYRN, ER: master RateI", .site = "PYRN", .registration = "ER1B", .code = "EX1", .price = "1300.00"},
        {.what = "WEJ, ER and HMO: master HMORateI", .site = "WEJ", .registration = "ERH1B", .code = "EX1", .price = "1400.00"},
        {.what = "PYRN, no master row: unpriced", .site = "PYRN", .registration = "OP1B", .code = "EX9", .price = ""},
        {.what = "ER rate, every site: RateI", .site = "DEMO", .registration = "ER1B", .erRate = true, .code = "EX1",
         .price = "1300.00"},
        {.what = "ER rate of an HMO member: HMORateI", .site = "DEMO", .registration = "ERH1B", .erRate = true, .code = "EX1",
         .price = "1400.00"},
        {.what = "ER rate overrides ZEPKO's AA rule", .site = "ZEPKO", .registration = "ER1B", .patientClass = "AA",
         .erRate = true, .code = "EX1", .price = "1300.00"},
        {.what = "ER rate switched on, not an ER patient", .site = "DEMO", .registration = "OP1B", .erRate = true, .code = "EX1",
         .price = "1000.00"},
        {.what = "foundation: RateF", .site = "DEMO", .registration = "RV1B", .ravendi = true, .code = "EX1", .price = "700.00"},
        {.what = "foundation overrides portable", .site = "DEMO", .registration = "RV1B", .portable = true, .ravendi = true,
         .code = "EX1", .price = "700.00"},
        {.what = "holiday: raised 10%", .site = "DEMO", .registration = "OP1B", .holiday = true, .code = "EX1",
         .price = "1100.00"},
        {.what = "international: HMORateA of class A", .site = "DEMO", .registration = "INT1B", .international = true,
         .code = "EX1", .price = "1100.00"},
        {.what = "international switched on, local account", .site = "DEMO", .registration = "OP1B", .international = true,
         .code = "EX1", .price = "1000.00"},
    };
    OutpatientRates rates(conn());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew on each turn so that no switch of one case carries over into the next.
        OutpatientSiteRules rules;
        rules.site.clientName = QString::fromLatin1(c.site);
        rules.site.isRavendi = c.ravendi;
        rules.site.isHolidayToday = c.holiday;
        // The percentage is set for every case but counts only when isHolidayToday is on: 1000
        // raised by 10% gives 1100.00, while the other cases keep their plain rate.
        rules.site.holidayRate = 10;
        rules.site.isInterNationalRate = c.international;
        rules.isAllowERRate = c.erRate;
        const ExamPrice price = priceOutpatientExam(
            rates, exam(c.code), {QString::fromLatin1(c.registration), QString::fromLatin1(c.patientClass), c.portable}, rules);
        // The unit price is compared as text, so the two decimals are part of what is expected,
        // and an unpriced line gives an empty string.
        EXPECT_EQ(price.unit, QString::fromLatin1(c.price));
        EXPECT_EQ(price.priced, *c.price != '\0');
        EXPECT_EQ(price.holidayRaised, c.holiday);
    }
}

// Here the ward has already put an amount on the line, so having no matching rule is a normal
// outcome and leaves the price empty. HMO membership brings RateH only together with the site's
// switch, and the ER rate then replaces it: 1200 becomes 1400.00 for ERH1B.
TEST_F(OutpatientRatesTest, AWardRequestedLineIsPricedByTheNurseRules)
{
    struct NurseCase {
        const char* what;
        const char* site;
        const char* registration;
        const char* patientClass = "";
        bool hmoSwitch = false, erRate = false, ravendi = false;
        const char* price;
    };
    const NurseCase cases[] = {
        {.what = "no rule: the ward's amount stays", .site = "DEMO", .registration = "OP1B", .price = ""},
        {.what = "HMO member with the HMO switch: RateH", .site = "DEMO", .registration = "OPH1B", .hmoSwitch = true,
         .price = "1200"},
        {.what = "HMO member without the switch", .site = "DEMO", .registration = "OPH1B", .price = ""},
        {.what = "ER rate replaces RateH", .site = "DEMO", .registration = "ERH1B", .hmoSwitch = true, .erRate = true,
         .price = "1400.00"},
        {.what = "ZEPKO class AA: RateH", .site = "ZEPKO", .registration = "OP1B", .patientClass = "AA", .price = "1200"},
        {.what = "GRIVAT prices from the exam master", .site = "GRIVAT", .registration = "ER1B", .price = "1300.00"},
        {.what = "foundation: RateF", .site = "DEMO", .registration = "RV1B", .ravendi = true, .price = "700"},
    };
    OutpatientRates rates(conn());
    for (const NurseCase& c : cases) {
        SCOPED_TRACE(c.what);
        OutpatientSiteRules rules;
        rules.site.clientName = QString::fromLatin1(c.site);
        // The HMO switch sits with the site's settings, while the ER switch below belongs to the
        // rules object itself.
        rules.site.isHMO = c.hmoSwitch;
        rules.site.isRavendi = c.ravendi;
        rules.isAllowERRate = c.erRate;
        const ExamPrice price =
            priceOutpatientNurseLine(rates, exam(), {QString::fromLatin1(c.registration), QString::fromLatin1(c.patientClass), false}, rules);
        // The texts differ by source: a rate taken from the exam row appears without decimals, as
        // 1200 or 700, and one read from the master with two, as 1300.00.
        EXPECT_EQ(price.unit, QString::fromLatin1(c.price));
        EXPECT_EQ(price.priced, *c.price != '\0');
    }
}

// A number without a registration, such as a walk-in's, must give a plain false, and a missing
// rate must give 0, so callers need no separate test for a missing row.
TEST_F(OutpatientRatesTest, TheRegistrationQuestionsAnswerFalseOrZeroWithoutARow)
{
    OutpatientRates rates(conn());
    // The blanks around the number must not prevent the match.
    EXPECT_TRUE(rates.Check_IfHMO(QStringLiteral(" OPH1B ")));
    EXPECT_FALSE(rates.Check_IfHMO(QStringLiteral("OP1B")));
    EXPECT_FALSE(rates.Check_IfHMO(QStringLiteral("W0000009")));
    EXPECT_TRUE(rates.isERPatient(QStringLiteral("ER1B")));
    EXPECT_FALSE(rates.isERPatient(QStringLiteral("OP1B")));    // a null ER number
    EXPECT_FALSE(rates.isERPatient(QStringLiteral("OPH1B")));   // an empty one
    EXPECT_TRUE(rates.isRavendiPatient(QStringLiteral("RV1B")));
    EXPECT_FALSE(rates.isRavendiPatient(QStringLiteral("ERH1B")));   // a null flag
    EXPECT_TRUE(rates.Check_IfInterNationalRate(QStringLiteral("INT1B")));
    EXPECT_FALSE(rates.Check_IfInterNationalRate(QStringLiteral("W0000009")));
    // Class A reads HMORateA, 1100. The seeded exam has no rate for class B, which gives 0.
    EXPECT_EQ(rates.GetInterNationalRate(QStringLiteral("EX1"), QStringLiteral("A")), 1100);
    EXPECT_EQ(rates.GetInterNationalRate(QStringLiteral("EX1"), QStringLiteral("B")), 0);
    // The flag chooses between the HMO member's HMORateI, 1400, and the ordinary RateI, 1300.
    EXPECT_EQ(rates.GetERRate(QStringLiteral("EX1"), true), 1400);
    EXPECT_EQ(rates.GetERRate(QStringLiteral("EX1"), false), 1300);
    EXPECT_EQ(rates.GetERRate(QStringLiteral("EX9"), false), 0);
}

} // namespace
