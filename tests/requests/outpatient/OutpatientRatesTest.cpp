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
        conn().execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, RateA, HMORateA, RateI, HMORateI) "
                                      "VALUES ('EX1', 'ECHO', 1000, 1100, 1300, 1400)"));
        conn().execute(QStringLiteral("INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, InterNational) VALUES "
                                      "('HMO1', 'HEALTH PLAN', 'P', 'N'), ('INT1', 'EMBASSY', 'C', 'Y')"));
        conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AccountNum, ERNum, Ravendi) VALUES "
                                      "('OP1B', 'H1', '', NULL, 0), ('OPH1B', 'H2', 'HMO1', '', 0), "
                                      "('ER1B', 'H3', '', 'ER-1', 0), ('ERH1B', 'H4', 'HMO1', 'ER-2', NULL), "
                                      "('RV1B', 'H5', '', '', 1), ('INT1B', 'H6', 'INT1', '', 0)"));
    }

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

struct Case {
    const char* what;
    const char* site;
    const char* registration;
    const char* patientClass;
    bool portable, erRate, ravendi, holiday, international;
    const char* code;
    const char* price;   // Amt/Item and Amount; empty when no rule prices the line
};

TEST_F(OutpatientRatesTest, ATypedExamTakesItsSitesRuleThenTheOverridingRules)
{
    const Case cases[] = {
        {"out-patient, any other site: RateA", "DEMO", "OP1B", "", false, false, false, false, false, "EX1", "1000.00"},
        {"walk-in: RateA", "DEMO", "W0000009", "", false, false, false, false, false, "EX1", "1000.00"},
        {"portable: RateA + 500", "DEMO", "OP1B", "", true, false, false, false, false, "EX1", "1500.00"},
        {"TBLZ, not HMO: RateB", "TBLZ", "OP1B", "", false, false, false, false, false, "EX1", "900.00"},
        {"TBLZ, HMO: RateA", "TBLZ", "OPH1B", "", false, false, false, false, false, "EX1", "1000.00"},
        {"KNTB, HMO: RateH", "KNTB", "OPH1B", "", false, false, false, false, false, "EX1", "1200.00"},
        {"XVRD, not HMO: RateA", "XVRD", "OP1B", "", false, false, false, false, false, "EX1", "1000.00"},
        {"ZEPKO class AA: RateH", "ZEPKO", "OP1B", "AA", false, false, false, false, false, "EX1", "1200.00"},
        {"ZEPKO class AA, ER: still RateH", "ZEPKO", "ER1B", "AA", false, false, false, false, false, "EX1", "1200.00"},
        {"ZEPKO other class: master RateA", "ZEPKO", "OP1B", "B", false, false, false, false, false, "EX1", "1000.00"},
        {"PYRN, HMO: master HMORateA", "PYRN", "OPH1B", "", false, false, false, false, false, "EX1", "1100.00"},
        {"PYRN, ER: master RateI", "PYRN", "ER1B", "", false, false, false, false, false, "EX1", "1300.00"},
        {"WEJ, ER and HMO: master HMORateI", "WEJ", "ERH1B", "", false, false, false, false, false, "EX1", "1400.00"},
        {"PYRN, no master row: unpriced", "PYRN", "OP1B", "", false, false, false, false, false, "EX9", ""},
        {"ER rate, every site: RateI", "DEMO", "ER1B", "", false, true, false, false, false, "EX1", "1300.00"},
        {"ER rate of an HMO member: HMORateI", "DEMO", "ERH1B", "", false, true, false, false, false, "EX1", "1400.00"},
        {"ER rate overrides ZEPKO's AA rule", "ZEPKO", "ER1B", "AA", false, true, false, false, false, "EX1", "1300.00"},
        {"ER rate switched on, not an ER patient", "DEMO", "OP1B", "", false, true, false, false, false, "EX1", "1000.00"},
        {"foundation: RateF", "DEMO", "RV1B", "", false, false, true, false, false, "EX1", "700.00"},
        {"foundation overrides portable", "DEMO", "RV1B", "", true, false, true, false, false, "EX1", "700.00"},
        {"holiday: raised 10%", "DEMO", "OP1B", "", false, false, false, true, false, "EX1", "1100.00"},
        {"international: HMORateA of class A", "DEMO", "INT1B", "", false, false, false, false, true, "EX1", "1100.00"},
        {"international switched on, local account", "DEMO", "OP1B", "", false, false, false, false, true, "EX1", "1000.00"},
    };
    OutpatientRates rates(conn());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OutpatientSiteRules rules;
        rules.site.clientName = QString::fromLatin1(c.site);
        rules.site.isRavendi = c.ravendi;
        rules.site.isHolidayToday = c.holiday;
        rules.site.holidayRate = 10;
        rules.site.isInterNationalRate = c.international;
        rules.isAllowERRate = c.erRate;
        const ExamPrice price = priceOutpatientExam(
            rates, exam(c.code), {QString::fromLatin1(c.registration), QString::fromLatin1(c.patientClass), c.portable}, rules);
        EXPECT_EQ(price.unit, QString::fromLatin1(c.price));
        EXPECT_EQ(price.amount, QString::fromLatin1(c.price));
        EXPECT_EQ(price.priced, *c.price != '\0');
        EXPECT_EQ(price.holidayRaised, c.holiday);
    }
}

TEST_F(OutpatientRatesTest, AWardRequestedLineIsPricedByTheNurseRules)
{
    struct NurseCase {
        const char* what;
        const char* site;
        const char* registration;
        const char* patientClass;
        bool hmoSwitch, erRate, ravendi;
        const char* price;
    };
    const NurseCase cases[] = {
        {"no rule: the ward's amount stays", "DEMO", "OP1B", "", false, false, false, ""},
        {"HMO member with the HMO switch: RateH", "DEMO", "OPH1B", "", true, false, false, "1200"},
        {"HMO member without the switch", "DEMO", "OPH1B", "", false, false, false, ""},
        {"ER rate replaces RateH", "DEMO", "ERH1B", "", true, true, false, "1400.00"},
        {"ZEPKO class AA: RateH", "ZEPKO", "OP1B", "AA", false, false, false, "1200"},
        {"GRIVAT prices from the exam master", "GRIVAT", "ER1B", "", false, false, false, "1300.00"},
        {"foundation: RateF", "DEMO", "RV1B", "", false, false, true, "700"},
    };
    OutpatientRates rates(conn());
    for (const NurseCase& c : cases) {
        SCOPED_TRACE(c.what);
        OutpatientSiteRules rules;
        rules.site.clientName = QString::fromLatin1(c.site);
        rules.site.isHMO = c.hmoSwitch;
        rules.site.isRavendi = c.ravendi;
        rules.isAllowERRate = c.erRate;
        const ExamPrice price =
            priceOutpatientNurseLine(rates, exam(), {QString::fromLatin1(c.registration), QString::fromLatin1(c.patientClass), false}, rules);
        EXPECT_EQ(price.unit, QString::fromLatin1(c.price));
        EXPECT_EQ(price.priced, *c.price != '\0');
    }
}

TEST_F(OutpatientRatesTest, TheRegistrationQuestionsAnswerFalseOrZeroWithoutARow)
{
    OutpatientRates rates(conn());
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
    EXPECT_EQ(rates.GetInterNationalRate(QStringLiteral("EX1"), QStringLiteral("A")), 1100);
    EXPECT_EQ(rates.GetInterNationalRate(QStringLiteral("EX1"), QStringLiteral("B")), 0);
    EXPECT_EQ(rates.GetERRate(QStringLiteral("EX1"), true), 1400);
    EXPECT_EQ(rates.GetERRate(QStringLiteral("EX1"), false), 1300);
    EXPECT_EQ(rates.GetERRate(QStringLiteral("EX9"), false), 0);
}

} // namespace
