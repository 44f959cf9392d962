/*
 * Checks two patient lookups against the demo data plus one added outpatient. clsGetPatientInfo is
 * a shared instance that reads a patient by number, while clsOutpatientSearch is made anew for
 * each search and takes either an exact registration or a name. A name opens the modal
 * frmRegisteredOPD list, so a handler is queued before ValidatePatient is called. The fields are
 * then read from the search object.
 */
#include "patients/clsGetPatientInfo.h"
#include "patients/clsOutpatientSearch.h"
#include "patients/frmRegisteredOPD.h"
#include "shared/LoggedInTest.h"
#include "support/ModalDriver.h"

#include <QPushButton>
#include <QTableWidget>

using namespace cardio;

namespace {

class InformationLookupsTest : public test::LoggedInTest {
protected:
    void SetUp() override
    {
        LoggedInTest::SetUp();
        loadDemoData();
        // REYNALDO is chosen to share the letters REY with REYES of the demo data, so a search for
        // them lists two patients. The civil status is empty on purpose.
        run(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, CivilStatus) VALUES "
                           "('H9', 'REYNALDO', 'PIO', 'Q', '')"));
        // The discharge date is NULL, so its date and time must read as empty text. 15:05 is past
        // noon, so it tests the 12-hour form.
        run(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum, DcrDate) VALUES "
                           "('700001B', 'H9', ?, 'C001', NULL)"),
            {QDateTime(QDate(2026, 12, 20), QTime(15, 5))});
    }
};

// The instance is shared, so a failed lookup leaves the previous patient's fields in place.
// Callers must test the returned bool before reading them.
TEST_F(InformationLookupsTest, PatientInfoTrimsTheNumberAndKeepsTheLastPatientOnAMiss)
{
    clsGetPatientInfo& info = clsGetPatientInfo::instance();
    ASSERT_TRUE(info.GetPatientInfo(QStringLiteral("  1000002 ")));
    EXPECT_EQ(info.HospitalNumber(), QStringLiteral("H0000003"));
    EXPECT_EQ(info.PatientName(), QStringLiteral("LIM, ANTONIO CHUA"));
    EXPECT_EQ(info.RoomClass(), QStringLiteral("C"));
    EXPECT_EQ(info.Company(), QStringLiteral("DEMO HEALTH MAINTENANCE ORGANIZATION"));
    EXPECT_EQ(info.Physician(), QStringLiteral("ROBERTO TAN"));
    EXPECT_EQ(info.CivilStatus(), QStringLiteral("MARRIED"));
    EXPECT_TRUE(info.BillingDate().isEmpty());
    EXPECT_TRUE(info.Province().isEmpty());
    EXPECT_FALSE(info.GetPatientInfo(QStringLiteral("NOSUCH")));
    EXPECT_EQ(info.HospitalNumber(), QStringLiteral("H0000003"));
}

// No handler is queued for the list, as the exact number must be found without opening it.
TEST_F(InformationLookupsTest, AnExactRegistrationIsTakenWithoutTheList)
{
    clsOutpatientSearch search;
    ASSERT_TRUE(search.ValidatePatient(QStringLiteral("700001B")));
    EXPECT_EQ(search.HospitalNumber(), QStringLiteral("H9"));
    // The stored 2026-12-20 15:05 is split into a month-first date and a 12-hour time, so 15:05
    // becomes 03:05PM.
    EXPECT_EQ(search.AdmDate(), QStringLiteral("12/20/2026"));
    EXPECT_EQ(search.AdmTime(), QStringLiteral("03:05PM"));
    EXPECT_TRUE(search.DcrDate().isEmpty());
    EXPECT_TRUE(search.DcrTime().isEmpty());
    EXPECT_TRUE(search.BillingDate().isEmpty());
    EXPECT_EQ(search.CivilStatus(), QStringLiteral("1"));   // an empty civil status
    EXPECT_EQ(search.Company(), QStringLiteral("DEMO HEALTH MAINTENANCE ORGANIZATION"));
}

TEST_F(InformationLookupsTest, ANameOpensTheListAndTheChoiceIsReadAgain)
{
    QStringList listed;
    test::onNext<frmRegisteredOPD>([&](frmRegisteredOPD* w) {
        for (int row = 0; row < w->grdTable->rowCount(); ++row)
            listed << w->grdTable->item(row, 1)->text();
        // The header is not a table row, so a position in listed is also the row in the grid;
        // 700001B is at position 1, after 500001B.
        w->grdTable->setCurrentCell(int(listed.indexOf(QStringLiteral("700001B"))), 1);
        w->cmdSelect->click();
    });
    clsOutpatientSearch search;
    ASSERT_TRUE(search.ValidatePatient(QStringLiteral("REY")));
    EXPECT_EQ(listed, (QStringList{"500001B", "700001B"}));   // REYES, then REYNALDO
    EXPECT_EQ(search.Idnumber(), QStringLiteral("700001B"));
    EXPECT_EQ(search.LastName(), QStringLiteral("REYNALDO"));

    // Nothing found: a header and one blank row, and nothing can be chosen.
    test::onNext<frmRegisteredOPD>([](frmRegisteredOPD* w) {
        EXPECT_EQ(w->grdTable->rowCount(), 1);
        EXPECT_FALSE(w->cmdSelect->isEnabled());
        // Emits the signal directly to act as a double click on the blank row, which must neither
        // choose anything nor close the list. The Close button then lets ValidatePatient return
        // false.
        w->grdTable->cellDoubleClicked(0, 1);
        EXPECT_TRUE(w->isVisible());
        w->cmdClose->click();
    });
    // A new object, so the empty hospital number cannot be confused with the earlier result.
    clsOutpatientSearch none;
    EXPECT_FALSE(none.ValidatePatient(QStringLiteral("NOBODY")));
    EXPECT_TRUE(none.HospitalNumber().isEmpty());
}

} // namespace
