/*
 * Runs the pricing rules of ChargeRates against rows in a test database and compares the resulting
 * price texts and yes/no answers with expected values. The fixture writes one exam with its rooms,
 * companies and admissions, and keeps an in-memory exam whose letter rates differ from those in
 * the table row, so an expected amount shows both the rule and the source it came from. The table
 * of cases sends each admission through priceExam, while other tests put questions to ChargeRates
 * directly, some after adding rows of their own. The last test checks only number formatting and
 * amount parsing, and needs no database.
 */
#include "platform/suite/clscodesearch.h"
#include "requests/ChargeRates.h"
#include "support/TestDatabase.h"

using namespace cardio;
using namespace cardio::requests;

namespace {

// One exam whose every rate is distinct, so that a price names the rule that set it, and
// admissions that each meet one rule: room classes K, ICU, B, G, O and none; HMO, senior,
// foundation and international patients.
class ChargeRatesTest : public test::DatabaseTest {
protected:
    // GoogleTest runs this before each TEST_F body, so the tests share the data set but not
    // changes to exam. The base set-up comes before the first use of conn().
    void SetUp() override
    {
        DatabaseTest::SetUp();
        QString hmoColumns, hmoValues;
        // Column HMORateA gets 3001 and each later letter one more, so B is 3002, E is 3005 and O
        // is 3015. C stays NULL to cover a rate that exists as a column but holds no value.
        for (char letter = 'A'; letter <= 'O'; ++letter) {
            hmoColumns += QStringLiteral(", HMORate%1").arg(QLatin1Char(letter));
            hmoValues += letter == 'C' ? QStringLiteral(", NULL") : QStringLiteral(", %1").arg(3001 + (letter - 'A'));
        }
        conn().execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, ICURate, HMOICURate, rateSD, IsSpecial%1) "
                                      "VALUES ('EX1', 'ECHO', 2000, 2100, 1500, 1%2)").arg(hmoColumns, hmoValues));
        // RPICU has class C but station PICU, which separates the intensive-care question from
        // room class I. RNONE has a NULL class and leads to the unpriced cases.
        conn().execute(QStringLiteral("INSERT INTO Build_File..tbCoRoom (RoomID, RoomClassID, StationID) VALUES "
                                      "('RK', 'K', 'NS1'), ('RICU', 'I', 'ICU'), ('RB', 'B', 'NS2'), ('RG', 'G', 'NS2'), "
                                      "('RO', 'O', 'NS3'), ('RNONE', NULL, 'NS3'), ('RPICU', 'C', 'PICU')"));
        // HMO1 and PERS share class P and differ in company name, which matters only under the
        // OXLU rule. INTL is class C and marked international, so it counts as HMO at OXLU but not
        // by its class.
        conn().execute(QStringLiteral("INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, InterNational) VALUES "
                                      "('HMO1', 'CARE PLAN', 'P', 'N'), ('INTL', 'WORLD INSURANCE', 'C', 'Y'), "
                                      "('PERS', 'PERSONAL', 'P', 'N'), ('NOACC', 'CARE PLAN', 'C', 'N')"));
        // Birth dates are counted back from the database server's date, so the ages hold on
        // whatever day the tests run. OLD turns 60 today, the lowest age that counts as senior,
        // and YOUNG is 59 with about 200 days gone, still short of it.
        const QDate today = conn().serverNow().date();
        conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, BirthDate) VALUES "
                                      "('YOUNG', 'YOUNG', ?), ('OLD', 'OLD', ?)"),
                       {QDateTime(today.addYears(-59).addDays(-200), QTime(0, 0)), QDateTime(today.addYears(-60), QTime(0, 0))});
        // Admissions 1001 and 1002 differ only in the account, so a price difference between them
        // comes from HMO1. Admission 1004 is senior, HMO and in intensive care at once, which lets
        // a case show which rule wins.
        conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, RoomID, AccountNum) VALUES "
                                      "('1001', 'YOUNG', 'RK', ''), ('1002', 'YOUNG', 'RK', 'HMO1'), ('1003', 'OLD', 'RK', ''), "
                                      "('1004', 'OLD', 'RICU', 'HMO1'), ('1005', 'YOUNG', 'RICU', ''), ('1006', 'YOUNG', 'RB', 'INTL'), "
                                      "('1007', 'YOUNG', 'RG', 'INTL'), ('1008', 'YOUNG', 'RNONE', ''), ('1009', 'YOUNG', 'RO', 'HMO1'), "
                                      "('1010', 'YOUNG', 'RK', 'PERS'), ('1011', 'YOUNG', 'RPICU', '')"));
        // This row is what makes isRavendiPatient answer true for 1005; 1001 has no row here and
        // answers false.
        conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient2 (Idnum, AdmissionTypeID) VALUES ('1005', 'ZQ')"));

        exam.ResultCode = QStringLiteral("EX1");
        exam.HSExam = QStringLiteral("ECHO");
        exam.Outpatient = 100;
        // The pointers must stay in letter order, since the index sets the amount: RateF becomes
        // 1006, RateH 1008 and RateK 1011.
        double* rates[] = {&exam.RateA, &exam.RateB, &exam.RateC, &exam.RateD, &exam.RateE, &exam.RateF, &exam.RateG, &exam.RateH,
                           &exam.RateI, &exam.RateJ, &exam.RateK, &exam.RateL, &exam.RateM, &exam.RateN, &exam.RateO};
        for (int i = 0; i < 15; ++i)
            *rates[i] = 1001 + i;
    }
    // Holds the out-patient and letter rates only. The ICU, senior and HMO amounts are set just in
    // the table row, so a price such as 1500.00 or 3015.00 has to come from the database.
    HSExamRow exam;
};

// One row of the price table: who is priced, in which room, under which switches, and the exact
// text expected. The class at load is handed to the pricing separately from the room, so it can be
// given even for a room with no table row.
struct PriceCase {
    const char* name;
    const char* admission;
    const char* room;
    const char* classAtLoad;
    SiteRules site;
    const char* patientType;
    const char* unit;
};

// Starts from default rules with the client name DEMO and lets the caller alter just what its case
// is about. Because the change runs last, a case can also replace the client name, as the PYRN and
// OTHER cases do.
SiteRules site(std::function<void(SiteRules&)> change)
{
    SiteRules rules;
    rules.clientName = QStringLiteral("DEMO");
    change(rules);
    return rules;
}

TEST_F(ChargeRatesTest, PricesAnExamByPatientTypeRoomClassAndSiteRules)
{
    // Several cases switch on competing rules to fix their precedence. Admission 1004 could cost
    // 1500 as a senior or 1008 as HMO, but the HMO ICU rate of 2100 wins; for 1005, RateF at 1006
    // wins over the ICU rate of 2000. The holiday case is 1011 * 1.25 = 1263.75, while the
    // international price stays at 3002 with the same surcharge on.
    const PriceCase cases[] = {
        {"room class K", "1001", "RK", "K", site([](SiteRules&) {}), "I", "1011.00"},
        {"room class K, HMO site, not an HMO patient", "1001", "RK", "K", site([](SiteRules& s) { s.isHMO = true; }), "I", "1011.00"},
        {"HMO patient: RateH", "1002", "RK", "K", site([](SiteRules& s) { s.isHMO = true; }), "I", "1008.00"},
        {"HMO patient at a class-rate site: HMO rate of the class at load", "1009", "RO", "O",
         site([](SiteRules& s) { s.isHMO = true; s.clientName = QStringLiteral("PYRN"); }), "I", "3015.00"},
        {"HMO patient at another site keeps RateH", "1009", "RO", "O",
         site([](SiteRules& s) { s.isHMO = true; s.clientName = QStringLiteral("OTHER"); }), "I", "1008.00"},
        {"HMO switch off: room class rate", "1002", "RK", "K", site([](SiteRules&) {}), "I", "1011.00"},
        {"senior of 60 with the switch on", "1003", "RK", "K", site([](SiteRules& s) { s.isAllowValidateSenior = true; }), "I",
         "1500.00"},
        {"59-year-old HMO patient with the senior switch on", "1002", "RK", "K",
         site([](SiteRules& s) { s.isAllowValidateSenior = true; s.isHMO = true; }), "I", "1008.00"},
        {"senior switch off", "1003", "RK", "K", site([](SiteRules&) {}), "I", "1011.00"},
        {"ICU, senior and HMO: HMO ICU rate", "1004", "RICU", "I",
         site([](SiteRules& s) { s.isAllowICURate = true; s.isAllowValidateSenior = true; s.isHMO = true; }), "I", "2100.00"},
        {"room named ICU missing from the rooms", "1001", "ICU", "K", site([](SiteRules& s) { s.isAllowICURate = true; }), "I",
         "2000.00"},
        {"foundation patient in the ICU: RateF", "1005", "RICU", "I",
         site([](SiteRules& s) { s.isAllowICURate = true; s.isRavendi = true; }), "I", "1006.00"},
        {"holiday surcharge of 25 percent", "1001", "RK", "K",
         site([](SiteRules& s) { s.isHolidayToday = true; s.holidayRate = 25; }), "I", "1263.75"},
        {"international class B on a holiday: HMORateB, no surcharge", "1006", "RB", "B",
         site([](SiteRules& s) { s.isInterNationalRate = true; s.isHolidayToday = true; s.holidayRate = 25; }), "I", "3002.00"},
        {"international class G: no international rate", "1007", "RG", "G",
         site([](SiteRules& s) { s.isInterNationalRate = true; }), "I", ".00"},
        {"no room class: unpriced", "1008", "RNONE", "", site([](SiteRules&) {}), "I", ""},
        {"no room class on a holiday: still unpriced", "1008", "RNONE", "",
         site([](SiteRules& s) { s.isHolidayToday = true; s.holidayRate = 25; }), "I", ""},
        {"out-patient: out-patient rate", "1001", "RK", "K", site([](SiteRules& s) { s.isHMO = true; }), "O", "100.00"},
    };
    ChargeRates rates(conn());
    for (const PriceCase& c : cases) {
        // Adds the case name to a failure message; EXPECT_EQ does not stop the loop, so the
        // remaining cases still run.
        SCOPED_TRACE(c.name);
        PricingProfile profile;
        profile.patientType = QString::fromLatin1(c.patientType);
        const ExamLineContext line{QString::fromLatin1(c.admission), QString::fromLatin1(c.admission),
                                   QString::fromLatin1(c.room), QString::fromLatin1(c.classAtLoad)};
        const ExamPrice price = priceExam(rates, exam, line, c.site, profile);
        // Compared as text on purpose of the two empty-looking results: ".00" is a rate of zero,
        // as for international class G, while "" means no price was set, and a holiday surcharge
        // must not turn the second into the first.
        EXPECT_EQ(price.unit, QString::fromLatin1(c.unit));
    }
}

TEST_F(ChargeRatesTest, AnswersThePricingQuestions)
{
    ChargeRates rates(conn());
    // The blanks around the number must not prevent the match. An unknown admission answers false,
    // the same as one without an account.
    EXPECT_TRUE(rates.Check_IfHMO(QStringLiteral(" 1002 "), QStringLiteral("DEMO")));
    EXPECT_FALSE(rates.Check_IfHMO(QStringLiteral("1001"), QStringLiteral("DEMO")));
    EXPECT_FALSE(rates.Check_IfHMO(QStringLiteral("NOSUCH"), QStringLiteral("DEMO")));
    // At OXLU: not "PERSONAL" and an account number make an HMO patient.
    EXPECT_TRUE(rates.Check_IfHMO(QStringLiteral("1006"), QStringLiteral("OXLU")));
    EXPECT_FALSE(rates.Check_IfHMO(QStringLiteral("1010"), QStringLiteral("OXLU")));
    EXPECT_FALSE(rates.Check_IfHMO(QStringLiteral("1001"), QStringLiteral("OXLU")));
    // The radiology question has no site rule and also reads out-patient registrations.
    conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AccountNum) VALUES "
                                  "('OP1', 'YOUNG', 'HMO1'), ('OP2', 'YOUNG', 'PERS')"));
    EXPECT_TRUE(rates.Check_IfOutpatientHMO(QStringLiteral(" 1002 ")));
    EXPECT_TRUE(rates.Check_IfOutpatientHMO(QStringLiteral("OP1")));
    EXPECT_TRUE(rates.Check_IfOutpatientHMO(QStringLiteral("OP2")));   // class P even when "PERSONAL"
    EXPECT_FALSE(rates.Check_IfOutpatientHMO(QStringLiteral("1006")));
    EXPECT_FALSE(rates.Check_IfOutpatientHMO(QStringLiteral("1001")));
    EXPECT_FALSE(rates.Check_IfOutpatientHMO(QStringLiteral("NOSUCH")));

    // The second argument picks where the number is looked up: true for admissions, false for
    // out-patient registrations. Hence 1003 is a senior in the first call and unknown in the
    // third.
    EXPECT_TRUE(rates.Check_IfSenior(QStringLiteral("1003"), true));
    EXPECT_FALSE(rates.Check_IfSenior(QStringLiteral("1001"), true));
    EXPECT_FALSE(rates.Check_IfSenior(QStringLiteral("1003"), false));   // no such out-patient registration

    // The answer is the text "True" or "False", not a bool, so a caller must compare strings; a
    // non-empty "False" is easily mistaken for a yes.
    EXPECT_EQ(rates.Check_IfICUPatient(QStringLiteral("1004")), QStringLiteral("True"));
    EXPECT_EQ(rates.Check_IfICUPatient(QStringLiteral("1011")), QStringLiteral("True"));
    EXPECT_EQ(rates.Check_IfICUPatient(QStringLiteral("1001")), QStringLiteral("False"));
    EXPECT_EQ(rates.GetStationID(QStringLiteral("RB")), QStringLiteral("NS2"));
    // Qt treats a null and an empty QString as equal, so this accepts either for an unknown room.
    EXPECT_EQ(rates.GetStationID(QStringLiteral("NOROOM")), QString());

    EXPECT_DOUBLE_EQ(rates.GetInterNationalRate(QStringLiteral("EX1"), QStringLiteral("C")), 0);   // null rate
    EXPECT_DOUBLE_EQ(rates.GetInterNationalRate(QStringLiteral("EX1"), QStringLiteral("E")), 3005);
    // The row does hold 3006 for F, yet the answer is 0: the letter itself has no international
    // rate, unlike C, whose rate is NULL.
    EXPECT_DOUBLE_EQ(rates.GetInterNationalRate(QStringLiteral("EX1"), QStringLiteral("F")), 0);
    EXPECT_DOUBLE_EQ(rates.GetICURate(QStringLiteral("NOEXAM"), true), 0);
    EXPECT_DOUBLE_EQ(rates.GetSeniorRate(QStringLiteral("NOEXAM")), 0);
    EXPECT_TRUE(rates.isSpecialPatient(QStringLiteral("EX1")));
    EXPECT_FALSE(rates.isSpecialPatient(QStringLiteral("NOEXAM")));
    EXPECT_TRUE(rates.isRavendiPatient(QStringLiteral("1005")));
    EXPECT_FALSE(rates.isRavendiPatient(QStringLiteral("1001")));
}

// A senior is 60 or more by the birth date; where the birth date is the mark of one not on
// record (01/01/1900), a walk-in's stored age decides, else the patient master's senior flag.
TEST_F(ChargeRatesTest, TellsASeniorWhoseBirthDateIsNotOnRecord)
{
    // Taken literally, this date would make anyone well over 60, so patients 2002 and 2003 would
    // pass as seniors if it were not recognised as a mark.
    const QDateTime mark(QDate(1900, 1, 1), QTime(0, 0));
    const QDateTime seventy(conn().serverNow().date().addYears(-70), QTime(0, 0));
    conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, BirthDate, SeniorCitizen) VALUES "
                                  "('MFLAG', 'FLAGGED', ?, 1), ('MNOFLAG', 'UNFLAGGED', ?, 0), ('MNULL', 'NOFLAG', ?, NULL), "
                                  "('OLDNOFLAG', 'OLD', ?, 0)"),
                   {mark, mark, mark, seventy});
    // Walk-ins have their row here instead of in tbMaster, and their age is stored as text. WOLD
    // pairs a real birth date of 70 years ago with a stored age of 40, to show that the birth date
    // wins.
    conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, BirthDate, Age) VALUES "
                                  "('W65', 'WALKIN', ?, '65'), ('W40', 'WALKIN', ?, '40'), ('WOLD', 'WALKIN', ?, '40'), "
                                  "('WNOAGE', 'WALKIN', ?, NULL)"),
                   {mark, mark, seventy, mark});
    conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, RoomID) VALUES "
                                  "('2001', 'MFLAG', 'RK'), ('2002', 'MNOFLAG', 'RK'), ('2003', 'MNULL', 'RK'), ('2004', 'OLDNOFLAG', 'RK')"));
    conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum) VALUES "
                                  "('OP1B', 'MFLAG'), ('W1B', 'W65'), ('W2B', 'W40'), ('W3B', 'WOLD'), ('W4B', 'WNOAGE')"));
    // The admitted flag is passed on as the second argument of Check_IfSenior, so it must agree
    // with the table that holds the number. A missing flag or a missing stored age counts as not
    // senior.
    const struct {
        const char* name;
        const char* number;
        bool admitted, senior;
    } cases[] = {
        {"registered, the mark, flagged a senior", "2001", true, true},
        {"registered, the mark, flagged not a senior", "2002", true, false},
        {"registered, the mark, no flag", "2003", true, false},
        {"registered, 70 by the birth date though not flagged", "2004", true, true},
        {"out-patient, the mark, flagged a senior", "OP1B", false, true},
        {"walk-in, the mark, stored age 65", "W1B", false, true},
        {"walk-in, the mark, stored age 40", "W2B", false, false},
        {"walk-in, 70 by the birth date, stored age 40", "W3B", false, true},
        {"walk-in, the mark, no stored age", "W4B", false, false},
    };
    ChargeRates rates(conn());
    for (const auto& c : cases)
        EXPECT_EQ(rates.Check_IfSenior(QString::fromLatin1(c.number), c.admitted), c.senior) << c.name;

    // The senior rate reaches the price of such a patient.
    PricingProfile profile;
    profile.patientType = QStringLiteral("I");
    // Admission 2001 lies in a class K room, so without the senior rule the price would be
    // 1011.00.
    const ExamPrice price = priceExam(rates, exam, {QStringLiteral("2001"), QStringLiteral("2001"), QStringLiteral("RK"), QStringLiteral("K")},
                                      site([](SiteRules& s) { s.isAllowValidateSenior = true; }), profile);
    EXPECT_EQ(price.unit, QStringLiteral("1500.00"));
}

TEST_F(ChargeRatesTest, ReadsTheMarkupsAndMissingRowsAsZero)
{
    // Markup 2 is left out, so the holiday value has no row to come from.
    conn().execute(QStringLiteral("INSERT INTO Cardio..tbhrtMarkup (MarkupID, Markup) VALUES ('1', '10'), ('3', '35.5')"));
    // Starting at -1 shows that the call writes all three values: a holiday markup left untouched
    // would stay -1 instead of becoming 0.
    double stat = -1, holiday = -1, both = -1;
    ChargeRates(conn()).Get_Markup(stat, holiday, both);
    EXPECT_DOUBLE_EQ(stat, 10);
    EXPECT_DOUBLE_EQ(holiday, 0);
    EXPECT_DOUBLE_EQ(both, 35.5);
}

// Uses plain TEST, so the fixture and its inserts do not run.
TEST(ChargeRatesFormat, WritesAndReadsPriceTexts)
{
    EXPECT_EQ(formatPrice(1250), QStringLiteral("1250.00"));
    // formatPrice drops the zero before the decimal point, whereas formatPlain and formatGross
    // keep it; the price texts compared above rely on this form.
    EXPECT_EQ(formatPrice(0.5), QStringLiteral(".50"));
    EXPECT_EQ(formatPrice(0), QStringLiteral(".00"));
    EXPECT_EQ(formatPlain(0), QStringLiteral("0.00"));
    EXPECT_EQ(formatGross(1234.5), QStringLiteral("1,234.50"));
    EXPECT_EQ(formatGross(0), QStringLiteral("0.00"));
    EXPECT_DOUBLE_EQ(unitAmount(QStringLiteral(" 400.00")), 400);
    // Parsing stops at the first character that cannot belong to the number, and text without a
    // leading number gives 0 rather than an error.
    EXPECT_DOUBLE_EQ(unitAmount(QStringLiteral("12.5abc")), 12.5);
    EXPECT_DOUBLE_EQ(unitAmount(QStringLiteral("abc")), 0);
    // With "+" the setting is an amount, 200 + 50 = 250; with "*" it is a percentage on top, 200 +
    // 10% = 220. An unknown sign leaves the price as it was.
    EXPECT_DOUBLE_EQ(applyMarkupSetting(200, QStringLiteral("+"), 50), 250);
    EXPECT_DOUBLE_EQ(applyMarkupSetting(200, QStringLiteral("*"), 10), 220);
    EXPECT_DOUBLE_EQ(applyMarkupSetting(200, QStringLiteral("?"), 10), 200);
}

} // namespace
