/*
 * Checks loading patients and admissions by number from the demo database. Both components are
 * given a connection string, not a connection, and look up the open connection it names, so that
 * connection must already be open. The master and admission objects are fetched once in SetUp and
 * refilled by each successful load; a failed load leaves the earlier values standing, which the
 * tests read afterwards.
 */
#include "platform/suite/clsPatient.h"
#include "platform/suite/clsPatientSearch.h"
#include "support/TestDatabase.h"

using namespace cardio;

namespace {

class PatientTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        loadDemoData();
        patient.OpenConnection(conn().connectionString());
        master = patient.clsPatientMaster();
        ASSERT_TRUE(patientSearch.InitConnection(conn().connectionString(), QString()));
        // Taken after InitConnection and held for the whole test; later loads through
        // patientSearch show up in this same object.
        admission = patientSearch.Admission();
    }
    clsPatient patient;
    std::shared_ptr<clsPatientMaster> master;
    clsPatientSearch patientSearch;
    std::shared_ptr<clsAdmission> admission;
};

TEST_F(PatientTest, LoadsARegisteredPatient)
{
    ASSERT_TRUE(master->LoadPatient(QStringLiteral("H0000001")));
    EXPECT_EQ(QStringList({master->LastName(), master->FirstName(), master->MiddleName(), master->BirthDate(), master->Sex(),
                           master->TelNumber(), master->Occupation(), master->CivilStatus()}),
              QStringList({QStringLiteral("DELA CRUZ"), QStringLiteral("JUAN"), QStringLiteral("SANTOS"), QStringLiteral("03/14/1950"),
                           QStringLiteral("M"), QStringLiteral("555-0101"), QStringLiteral("RETIRED TEACHER"), QStringLiteral("2")}));
    const PatientAddress& a = master->Address();
    EXPECT_EQ(QStringList({a.HouseStreet, a.Barangay, a.Town, a.ZipCode, a.Province}),
              QStringList({QStringLiteral("12 RIZAL ST."), QStringLiteral("SAN ISIDRO"), QStringLiteral("DEMO CITY"),
                           QStringLiteral("1000"), QStringLiteral("METRO DEMO")}));

    EXPECT_FALSE(master->LoadPatient(QStringLiteral("W0000001")));   // a walk-in is no registered patient
    // The failed load has not cleared or half filled the object: the patient loaded before is
    // still there.
    EXPECT_EQ(master->LastName(), QStringLiteral("DELA CRUZ"));
}

TEST_F(PatientTest, AgeCountsCompletedYearsAndMissingValuesAreEmpty)
{
    // The server's date is the reference, so the expected ages do not depend on the clock of the
    // machine running the test.
    const QDate today = conn().serverNow().date();
    struct Case { QString hospNum; QVariant birthDate; QString age; };
    const std::vector<Case> cases = {
        {QStringLiteral("T1"), today.addYears(-40), QStringLiteral("40")},                 // birthday today
        {QStringLiteral("T2"), today.addYears(-40).addDays(1), QStringLiteral("39")},      // birthday tomorrow
        {QStringLiteral("T3"), QVariant(), QString()},
    };
    for (const Case& c : cases) {
        // The rows hold no address, and T3 no birth date either. As T3 is loaded last, the checks
        // after the loop read a patient whose values are null and expect empty texts.
        conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, BirthDate) VALUES (?, 'X', ?)"),
                       {c.hospNum, c.birthDate});
        ASSERT_TRUE(master->LoadPatient(c.hospNum));
        EXPECT_EQ(master->Age(), c.age) << c.hospNum.toStdString();
    }
    EXPECT_EQ(master->BirthDate(), QString());
    EXPECT_EQ(master->Address().Town, QString());
}

TEST_F(PatientTest, OpensAnAdmissionWithItsParts)
{
    ASSERT_TRUE(admission->OpenAdmission(QStringLiteral("1000002")));
    EXPECT_EQ(admission->Idnumber(), QStringLiteral("1000002"));
    EXPECT_EQ(admission->HospitalNumber(), QStringLiteral("H0000003"));
    EXPECT_EQ(admission->AdmissionDate(), QDateTime(QDate(2026, 12, 12), QTime(14, 10)));
    // An admission not yet billed has a null billing date, which comes back as an invalid
    // QDateTime.
    EXPECT_FALSE(admission->BillingDate().isValid());
    // Converted to text, a room gives its number and an account its code; the other details are
    // members of the same objects.
    EXPECT_EQ(QString(admission->Room()), QStringLiteral("410"));
    EXPECT_EQ(admission->Room().RoomClassID, QStringLiteral("C"));
    EXPECT_EQ(QString(admission->Account()), QStringLiteral("C001"));
    EXPECT_EQ(admission->Account().Company, QStringLiteral("DEMO HEALTH MAINTENANCE ORGANIZATION"));
    EXPECT_EQ(admission->AttendingDoctor1().Code, QStringLiteral("D004"));
    EXPECT_EQ(admission->AttendingDoctor1().CompleteName, QStringLiteral("TAN, ROBERTO GO"));
    EXPECT_EQ(admission->History().Weight, QStringLiteral("75"));
    EXPECT_EQ(admission->History().Height, QStringLiteral("170"));
    const AdmissionPatient& p = admission->Patient();
    EXPECT_EQ(QStringList({p.LastName, p.FirstName, p.MiddleName, p.BirthDate, p.Sex, p.Address.Town, p.Address.Province}),
              QStringList({QStringLiteral("LIM"), QStringLiteral("ANTONIO"), QStringLiteral("CHUA"), QStringLiteral("07/21/1965"),
                           QStringLiteral("M"), QStringLiteral("SOUTH TOWN"), QStringLiteral("SOUTH PROVINCE")}));
    // The exact age moves with the date of the run, so only its presence is checked.
    EXPECT_FALSE(admission->Age().isEmpty());
}

TEST_F(PatientTest, UnknownOrOutPatientNumberKeepsTheLastAdmission)
{
    // ValidateAdmission does more than answer yes or no: on success it also loads the admission.
    ASSERT_TRUE(patientSearch.ValidateAdmission(QStringLiteral("1000001")));
    EXPECT_EQ(admission->Idnumber(), QStringLiteral("1000001"));   // the shared object
    EXPECT_EQ(QString(admission->Account()), QString());
    EXPECT_EQ(admission->Account().Company, QString());
    // An out-patient number, an unknown one and an empty one are refused alike by both methods.
    for (const QString& number : {QStringLiteral("500001B"), QStringLiteral("9999999"), QString()}) {
        EXPECT_FALSE(admission->OpenAdmission(number));
        EXPECT_FALSE(patientSearch.ValidateAdmission(number));
    }
    // D003 belongs to 1000001, so none of the six refused calls has replaced the loaded parts.
    EXPECT_EQ(admission->AttendingDoctor1().Code, QStringLiteral("D003"));
    EXPECT_EQ(admission->AttendingDoctor1().CompleteName, QStringLiteral("GARCIA, ANA DELA PAZ"));
}

TEST_F(PatientTest, ConnectionStringMustNameAnOpenConnection)
{
    const QString unknown = QStringLiteral("Backend=sqlite;Folder=/no/such/folder");
    clsPatientSearch otherSearch;
    // The same unknown string gives false here, whereas clsPatient::OpenConnection below throws.
    EXPECT_FALSE(otherSearch.InitConnection(unknown, QString()));
    clsPatient otherPatient;
    EXPECT_THROW(otherPatient.OpenConnection(unknown), db::DatabaseError);
    // The master object is handed out even without a connection; the error comes with the first
    // load.
    EXPECT_THROW(otherPatient.clsPatientMaster()->LoadPatient(QStringLiteral("H0000001")), db::DatabaseError);

}

TEST_F(PatientTest, ClosedConnectionIsNoLongerFound)
{
    test::ScratchDatabase scratch;
    std::shared_ptr<db::Connection> other = db::Connection::open(scratch.options());
    const QString text = other->connectionString();
    ASSERT_NE(text, conn().connectionString());
    EXPECT_EQ(db::Connection::findOpen(text), other);
    // This drops the only pointer the test holds. The lookup must then return null, which shows
    // that findOpen does not keep a connection alive by itself.
    other.reset();
    EXPECT_EQ(db::Connection::findOpen(text), nullptr);
    EXPECT_EQ(db::Connection::findOpen(conn().connectionString()), connection());
}

} // namespace
