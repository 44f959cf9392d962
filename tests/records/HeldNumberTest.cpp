// The one check of a number a window holds: whose its rows are, by the kind of number.
#include "platform/database/Connection.h"
#include "records/RowPatient.h"
#include "support/TestDatabase.h"

using namespace cardio;
using records::HeldNumber;

namespace {

class HeldNumberTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) "
                                      "VALUES ('H4', 'MENDOZA', 'LUISA', 'TORRES', 'F')"));
        // Number 9 of every kind, each MENDOZA's; assessment A0 and request 0 of nobody.
        conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, ItemID, Refnum) "
                                      "VALUES ('9', 'H4', '1004', 'EX1', 'C9H'), ('0', '', '', 'EX1', 'C0H')"));
        conn().execute(QStringLiteral("INSERT INTO Billing..tbCashAssessment (RefNum, HospNum, IdNum, RevenueID, ItemID, Quantity, Amount, "
                                      "ORNumber) VALUES ('A9', 'H4', 'CASH', 'HS', 'EX1', 1, 100.00, 'OR9'), "
                                      "('A0', '', 'CASH', 'HS', 'EX1', 1, 100.00, NULL)"));
        conn().execute(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, HospNum, ItemID, RevenueID) "
                                      "VALUES ('N9', '1004', 'H4', 'EX1', 'HS')"));
        conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtPackageRequest (RequestNum, IdNum, HospNum) VALUES ('P9', '1004', 'H4')"));
        // Her admission's payment at the cashier, outside any assessment.
        conn().execute(QStringLiteral("INSERT INTO Billing..tbBillOpDailyOut (RefNum, HospNum, IdNum, RevenueID, ItemID, Amount) "
                                      "VALUES ('OR8', 'H4', '1004', 'HS', 'EX1', 100.00)"));
    }
    // The sentence the check raises, or none when it passes.
    QString refusal(HeldNumber kind, const QString& number, const records::RowPatient& shown)
    {
        db::Transaction transaction(conn());
        try {
            records::requireHeldFor(conn(), kind, number, shown, QStringLiteral("REYES, ANA B"));
        } catch (const records::HeldForAnother& another) {
            return another.message();
        }
        return QString();
    }
};

TEST_F(HeldNumberTest, EachKindOfNumberIsRefusedForAnotherPatientAndPassesForItsOwn)
{
    const struct {
        HeldNumber kind;
        const char* number;
        const char* mendozaAs;   // her patient numbers as the rows give them
        const char* named;
    } kinds[] = {
        {HeldNumber::Request, "9", "1004", "request 9"},
        {HeldNumber::Slip, "C9H", "1004", "charge slip C9H"},
        {HeldNumber::Assessment, "A9", "H4", "assessment A9"},
        {HeldNumber::Receipt, "OR9", "H4", "receipt OR9"},
        {HeldNumber::Receipt, "OR8", "1004", "receipt OR8"},
        {HeldNumber::NurseRequest, "N9", "1004", "nurse request N9"},
        {HeldNumber::PrepaidRequest, "P9", "1004", "prepaid request P9"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.named);
        const QString number = QString::fromLatin1(k.number);
        EXPECT_EQ(refusal(k.kind, number, {QStringLiteral("H1"), QStringLiteral("1001")}).toStdString(),
                  QStringLiteral("The server now holds %1 for MENDOZA, LUISA TORRES (H4, %2), not for REYES, ANA B (H1, 1001) whom this "
                                 "window shows: nothing was written for it.")
                      .arg(QLatin1String(k.named), QLatin1String(k.mendozaAs))
                      .toStdString());
        EXPECT_FALSE(refusal(k.kind, number, {QStringLiteral("H1"), QString()}).isEmpty()) << "by the hospital number alone";
        EXPECT_EQ(refusal(k.kind, number, {QStringLiteral(" h4 "), QString::fromLatin1(k.mendozaAs)}), QString()) << "her own";
        EXPECT_EQ(refusal(k.kind, number, {QStringLiteral("H4"), QString()}), QString()) << "her own, by the hospital number";
    }
}

TEST_F(HeldNumberTest, ANumberOfNoRowOrOfARowWithoutAPatientPasses)
{
    const records::RowPatient reyes{QStringLiteral("H1"), QStringLiteral("1001")};
    EXPECT_EQ(refusal(HeldNumber::Request, QStringLiteral("77"), reyes), QString());
    EXPECT_EQ(refusal(HeldNumber::Request, QStringLiteral("0"), reyes), QString());
    EXPECT_EQ(refusal(HeldNumber::Assessment, QStringLiteral("A0"), reyes), QString());
}

// One rule compares a row's owner with the one a window shows, for the requests' check and the
// result forms' alike: each case through the rule, through requireHeldFor on a request row
// holding it, and through the result forms' sentence.
TEST_F(HeldNumberTest, EveryWindowComparesAPatientByOneRule)
{
    using records::Holding;
    const struct {
        const char* why;
        records::RowOwner shown, held;
        Holding holding;
    } cases[] = {
        {"the same", {"H4", "1004", "EX1"}, {"H4", "1004", "EX1"}, Holding::Shown},
        {"spaces and case", {" h4 ", "a4 ", "ex1"}, {"H4", "A4", "EX1"}, Holding::Shown},
        {"a window showing no admission", {"H4", "", "EX1"}, {"H4", "1004", "EX1"}, Holding::Shown},
        {"a row written before its admission", {"H4", "1004", "EX1"}, {"H4", "", "EX1"}, Holding::Shown},
        {"a row of nobody", {"H4", "1004", "EX1"}, {"", "1007", "EX1"}, Holding::Shown},
        {"a window showing nobody", {"", "", "EX1"}, {"H4", "1004", "EX1"}, Holding::AnotherPatient},
        {"another hospital number", {"H1", "1004", "EX1"}, {"H4", "1004", "EX1"}, Holding::AnotherPatient},
        {"another hospital number, no admission shown", {"H1", "", ""}, {"H4", "1004", "EX1"}, Holding::AnotherPatient},
        {"the admission corrected", {"H4", "1003", "EX1"}, {"H4", "1004", "EX1"}, Holding::AnotherAdmission},
        {"another exam", {"H4", "1004", "EX1"}, {"H4", "1004", "EX2"}, Holding::AnotherExam},
        {"a row without its exam", {"H4", "1004", "EX1"}, {"H4", "1004", ""}, Holding::Shown},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.why);
        EXPECT_EQ(records::holdingOf(k.shown, k.held), k.holding);
        conn().execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET HospNum = ?, Idnum = ?, ItemID = ? WHERE RequestNum = '9'"),
                       {k.held.hospNum, k.held.idNum, k.held.examId});
        // The requests' check knows no exam.
        const bool patientDiffers = k.holding == Holding::AnotherPatient || k.holding == Holding::AnotherAdmission;
        EXPECT_EQ(!refusal(HeldNumber::Request, QStringLiteral("9"), {k.shown.hospNum, k.shown.idNum}).isEmpty(), patientDiffers);
        EXPECT_EQ(records::ownerChangedText(conn(), QStringLiteral("request 9"), k.shown, k.held, QStringLiteral("nothing was printed")).isEmpty(),
                  k.holding == Holding::Shown);
    }
}

// A window opened before the patient's admission number was corrected shows the same patient:
// the sentence says the number changed and how to go on, not that two patients differ.
TEST_F(HeldNumberTest, AnAdmissionNumberCorrectedIsToldAsSuch)
{
    const QString expected = QStringLiteral("The admission number on request 9 of %1 (H4) was changed from 1003 to 1004 after this window "
                                            "was opened, so %2. Open the patient again to go on.");
    EXPECT_EQ(refusal(HeldNumber::Request, QStringLiteral("9"), {QStringLiteral("H4"), QStringLiteral("1003")}).toStdString(),
              expected.arg(QStringLiteral("REYES, ANA B"), QStringLiteral("nothing was written for it")).toStdString());
    EXPECT_EQ(records::ownerChangedText(conn(), QStringLiteral("request 9"), {"H4", "1003", "EX1"}, {"H4", "1004", "EX1"},
                                        QStringLiteral("nothing was printed"))
                  .toStdString(),
              expected.arg(QStringLiteral("MENDOZA, LUISA TORRES"), QStringLiteral("nothing was printed")).toStdString());
    // Two patients are still named as two.
    EXPECT_EQ(records::ownerChangedText(conn(), QStringLiteral("request 9"), {"H1", "1001", "EX1"}, {"H4", "1004", "EX1"},
                                        QStringLiteral("nothing was printed"))
                  .toStdString(),
              "Request 9 now belongs to MENDOZA, LUISA TORRES (H4, 1004) for EX1, not to H1, 1001 for EX1 as this window shows it, "
              "so nothing was printed.");
}

// A walk-in number is compared by the name the window shows, as a sentence reads it: the same
// words pass however the given names are split, another person is refused.
TEST_F(HeldNumberTest, AWalkInNumberIsRefusedForAnotherNameAndPassesForTheSameWords)
{
    conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, MiddleName) "
                                  "VALUES ('W1', 'DELA CRUZ', 'JUAN SANTOS', '')"));
    const struct {
        records::PersonName shown;
        bool refused;
    } cases[] = {
        {{"DELA CRUZ", "JUAN SANTOS", ""}, false},
        {{"dela cruz ", "JUAN", "SANTOS"}, false},
        {{"DELA CRUZ", "JUAN", ""}, true},
        {{"NAVARRO", "RICARDO", "PINEDA"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.shown.last + QLatin1Char('/') + c.shown.first + QLatin1Char('/') + c.shown.middle).toStdString());
        db::Transaction transaction(conn());
        QString said;
        try {
            records::requireWalkInShown(conn(), QStringLiteral("W1"), c.shown);
        } catch (const records::HeldForAnother& another) {
            said = another.message();
        }
        EXPECT_EQ(!said.isEmpty(), c.refused) << said.toStdString();
    }
}

} // namespace
