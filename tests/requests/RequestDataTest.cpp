#include "requests/RequestData.h"
#include "shared/LoggedInTest.h"

using namespace cardio;
namespace data = cardio::requests::data;

namespace {

class RequestDataTest : public test::LoggedInTest {};

QStringList ids(const QList<data::RevenueCode>& codes)
{
    QStringList list;
    for (const data::RevenueCode& code : codes)
        list << code.id;
    list.sort();
    return list;
}

// Each window offers the active codes less its own exclusions: none is dropped or kept
// by another window's rule.
TEST_F(RequestDataTest, RevenueCodeListsLeaveOutTheExcludedAndTheInactiveCodes)
{
    run("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, Description, HsActive) VALUES "
        "('HS', 'HEART STATION', 'Y'), ('NE', 'NEURO', 'Y'), ('PH', 'PHARMACY', 'Y'), ('XR', 'X-RAY', 'N'), ('LB', 'LAB', NULL)");
    const struct {
        QStringList excluded, offered;
    } cases[] = {
        {{"HS", "NE"}, {"PH"}},
        {{"HS"}, {"NE", "PH"}},
        {{"NE"}, {"HS", "PH"}},
        {{}, {"HS", "NE", "PH"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ids(data::activeRevenueCodes(conn(), c.excluded)), c.offered) << c.excluded.join(',').toStdString();
    const QList<data::RevenueCode> codes = data::activeRevenueCodes(conn(), {"HS", "NE"});
    ASSERT_EQ(codes.size(), 1);
    EXPECT_EQ(codes.first().description, "PHARMACY");
}

TEST_F(RequestDataTest, EmployeeInitialsAndNameWithAMissingMiddleNameOrAccount)
{
    run("INSERT INTO Password..tbPasswordMain (EmployeeId, FirstName, MiddleName, LastName) VALUES "
        "('E1', 'JUAN', 'PEDRO', 'CRUZ'), ('E2', 'ANA', NULL, 'LIM')");
    const struct {
        const char* id;
        const char* initials;
        const char* name;
    } cases[] = {{"E1", "J.P.C", "CRUZ, JUAN"}, {"E2", "A..L", "LIM, ANA"}, {"E9", "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(data::employeeInitials(conn(), c.id), c.initials) << c.id;
        EXPECT_EQ(data::employeeName(conn(), c.id), c.name) << c.id;
    }
}

// A set mark is told from one not set: 0 and missing lead to different refusals.
TEST_F(RequestDataTest, AccountMarksTellAZeroFromAMarkNotSet)
{
    run("INSERT INTO Patient_Data..tbPatient2 (Idnum, Askcashbasis, OkeyPH) VALUES ('A1', 1, NULL), ('A2', 0, 0), ('A3', NULL, 1)");
    const struct {
        const char* admission;
        std::optional<int> cash, pharmacy;
    } cases[] = {
        {.admission = "A1", .cash = 1, .pharmacy = std::nullopt},
        {.admission = "A2", .cash = 0, .pharmacy = 0},
        {.admission = "A3", .cash = std::nullopt, .pharmacy = 1},
        {.admission = "A9", .cash = std::nullopt, .pharmacy = std::nullopt},
    };
    for (const auto& c : cases) {
        const data::AccountMarks marks = data::accountMarks(conn(), c.admission);
        EXPECT_EQ(marks.askCashBasis, c.cash) << c.admission;
        EXPECT_EQ(marks.okeyPH, c.pharmacy) << c.admission;
    }
}

TEST_F(RequestDataTest, RegistrationAndAdmissionRows)
{
    const QDateTime discharged(QDate(2026, 11, 30), QTime(14, 0));
    run("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, DoctorID, OPDStatus, DcrDate) VALUES "
        "('O1', 'H1', 'D1', 'R ', ?), ('O2', 'H1', 'D2', NULL, NULL)", {discharged});
    run("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, DcrDate) VALUES ('1001', 'H1', ?)", {discharged});
    const struct {
        const char* registration;
        bool active;
        const char* doctor;
        bool discharged;
    } cases[] = {
        {.registration = "O1", .active = false, .doctor = "D1", .discharged = true},
        {.registration = "O2", .active = true, .doctor = "D2", .discharged = false},
        {.registration = "O9", .active = false, .doctor = "", .discharged = false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(data::isRegistrationActive(conn(), c.registration), c.active) << c.registration;
        EXPECT_EQ(data::registrationDoctor(conn(), c.registration), c.doctor) << c.registration;
        EXPECT_EQ(data::registrationDischargeDate(conn(), c.registration).isValid(), c.discharged) << c.registration;
    }
    EXPECT_EQ(data::registrationDischargeDate(conn(), "O1"), discharged);
    EXPECT_EQ(data::admissionDischargeDate(conn(), "1001"), discharged);
    EXPECT_FALSE(data::admissionDischargeDate(conn(), "O1").isValid()) << "a registration is no admission";
}

// A number reads the admission's mark, anything else the registration's; no row or no mark
// lets late charges through.
TEST_F(RequestDataTest, LateChargesReadTheTableTheNumberNames)
{
    run("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, LateCharges) VALUES ('1001', 'H1', 0), ('1002', 'H1', NULL), ('1003', 'H1', 1)");
    run("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, LateCharges) VALUES ('500B', 'H1', 0), ('1004', 'H1', 0)");
    const struct {
        const char* number;
        bool takes;
    } cases[] = {{"1001", false}, {"1002", true}, {"1003", true}, {"500B", false}, {"1004", true}, {"600B", true}};
    for (const auto& c : cases)
        EXPECT_EQ(data::takesLateCharges(conn(), c.number), c.takes) << c.number;
}

// The account beside its company, the typed apostrophe as typed; "PERSONAL" without an
// admission, nothing after the dash when the account names no company.
TEST_F(RequestDataTest, AdmissionCompanyTextTellsNoAdmissionFromNoCompany)
{
    run("INSERT INTO Build_File..tbCoCompany (AccountNum, Company) VALUES ('AC1', 'ACME'), ('AC2', 'O`BRIEN INC')");
    run("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AccountNum) VALUES ('1001', 'H1', 'AC1'), ('1002', 'H1', 'H1'), "
        "('1003', 'H1', 'AC2')");
    EXPECT_EQ(data::admissionCompanyText(conn(), "1001", "AC1"), "AC1 - ACME");
    EXPECT_EQ(data::admissionCompanyText(conn(), "1002", "H1"), "H1 - ");
    EXPECT_EQ(data::admissionCompanyText(conn(), "1003", "AC2"), "AC2 - O'BRIEN INC");
    EXPECT_EQ(data::admissionCompanyText(conn(), "1009", "H9"), "H9 - PERSONAL");
}

// The slip's first request by number (R9 before R10), the department's rows only.
TEST_F(RequestDataTest, NurseRequestOfASlipIsItsFirstRequestInNumberOrder)
{
    run("INSERT INTO Cardio..tbHrtMaster (RequestNum, Refnum, ItemID, RevenueID, NurseRequestNum) VALUES "
        "('R10', 'S1', 'EX1', 'HS', 'N10'), ('R9', 'S1', 'EX1', 'HS', 'N9'), ('R1', 'S1', 'EX1', 'XR', 'N1'), ('R2', 'S1', 'EX2', 'HS', 'N2')");
    EXPECT_EQ(data::nurseRequestOfSlip(conn(), "S1", "EX1"), "N9");
    EXPECT_EQ(data::nurseRequestOfSlip(conn(), "S1", "EX2"), "N2");
    EXPECT_EQ(data::nurseRequestOfSlip(conn(), "S2", "EX1"), "");
}

TEST_F(RequestDataTest, PackageRequestIsReadFromTheLogOnceSavedAndWhilePendingOtherwise)
{
    run("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IDNum, requeststatus) VALUES ('R1', 'H1', 'A1', 'X'), ('R2', 'H2', 'A2', 'C')");
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IDNum) VALUES ('R2', 'H2', 'A2B')");
    const struct {
        const char* request;
        bool saved, found;
        const char* idNum;
    } cases[] = {
        {.request = "R1", .saved = false, .found = true, .idNum = "A1"},
        {.request = "R1", .saved = true, .found = false, .idNum = ""},
        {.request = "R2", .saved = false, .found = false, .idNum = ""},
        {.request = "R2", .saved = true, .found = true, .idNum = "A2B"},
    };
    for (const auto& c : cases) {
        const data::PackageRequest request = data::packageRequest(conn(), c.request, c.saved);
        EXPECT_EQ(request.found, c.found) << c.request << " saved " << c.saved;
        EXPECT_EQ(request.idNum, c.idNum) << c.request << " saved " << c.saved;
        if (request.found)
            EXPECT_EQ(request.requestNum, c.request);
    }
}

} // namespace
