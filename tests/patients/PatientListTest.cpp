/*
 * Checks which patients the modal patient list lets through for cash assessment, and when a
 * walk-in may be added from it. The list is a shared instance: the option and search text are set
 * first, then exec() runs while a queued handler picks a row and presses a button. Whether it was
 * cancelled, and which number was chosen, is read from the instance afterwards. The global
 * gblIsAllowCashBasis switches the cash check off.
 */
#include "patients/frmPatientList.h"
#include "shared/LoggedInTest.h"
#include "support/ModalDriver.h"

#include <QPushButton>
#include <QTableWidget>

using namespace cardio;

namespace {

class PatientListTest : public test::LoggedInTest {
protected:
    void SetUp() override
    {
        LoggedInTest::SetUp();
        loadDemoData();
        // The flag is global and one test turns it on, so it is reset before and after each test
        // to keep the tests independent of their order.
        gblIsAllowCashBasis = false;
    }
    void TearDown() override
    {
        gblIsAllowCashBasis = false;
        LoggedInTest::TearDown();
    }
    // Opens the list for the option and text, picks the row whose column 0 is key, presses OK
    // and then Exit when the list is still open; returns whether OK closed it.
    bool choose(int option, const QString& text, const QString& key)
    {
        frmPatientList& list = frmPatientList::instance();
        // Set before exec(), so that the opening list already has the option and text to fill
        // itself from.
        list.setListOption(option);
        list.setSearchString(text);
        bool closedByOk = false;
        test::onNext<frmPatientList>([&](frmPatientList* w) {
            int row = -1;
            // Takes the first row with the key, as column 0 need not be unique: walk-ins show CASH
            // there.
            for (int r = 0; r < w->flexZIVList->rowCount(); ++r)
                if (w->flexZIVList->item(r, 0)->text() == key && row < 0)
                    row = r;
            // Does not stop the handler when the key is missing. Row 0 is used instead, so the
            // buttons are still pressed and exec() can return.
            EXPECT_GE(row, 0) << key.toStdString();
            w->flexZIVList->setCurrentCell(std::max(row, 0), 0);
            w->cmdOK->click();
            // A refused patient leaves the list open, so its visibility right after the click
            // tells acceptance from refusal. Exit then ends exec() and marks the list as
            // cancelled.
            closedByOk = !w->isVisible();
            if (!closedByOk)
                w->cmdCancel->click();
        });
        list.exec();
        return closedByOk;
    }
};

TEST_F(PatientListTest, OkAcceptsOnlyPatientsThatMayBeAssessedForCash)
{
    const QString refused = QStringLiteral("Patient is not Under Cash Basis. Contact Billing Department or Use Post Charges.");
    // The account number equals the hospital number, which makes this a personal account and so
    // payable in cash.
    run(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AccountNum) VALUES ('500003B', 'H0000004', 'H0000004')"));
    // hospNumber is null in the refused rows and is read only for accepted ones. For a walk-in it
    // differs from the key, CASH giving W0000001; for options 3 and 4 it repeats the key.
    const struct {
        int option;
        const char* text;
        const char* key;
        bool accepted;
        const char* hospNumber;
    } cases[] = {
        // a walk-in: its hospital number, no check
        {.option = 1, .text = "NAV", .key = "CASH", .accepted = true, .hospNumber = "W0000001"},
        // OkeyHS true: not under cash basis
        {.option = 3, .text = "", .key = "1000001", .accepted = false, .hospNumber = nullptr},
        {.option = 3, .text = "", .key = "1000002", .accepted = true, .hospNumber = "1000002"},
        // company-billed registration
        {.option = 4, .text = "REYES", .key = "500001B", .accepted = false, .hospNumber = nullptr},
        // personal account
        {.option = 4, .text = "MENDOZA", .key = "500003B", .accepted = true, .hospNumber = "500003B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        prompts.clear();
        EXPECT_EQ(choose(c.option, QString::fromLatin1(c.text), QString::fromLatin1(c.key)), c.accepted);
        EXPECT_EQ(frmPatientList::instance().isCancel(), !c.accepted);
        if (c.accepted) {
            EXPECT_EQ(frmPatientList::instance().HospNumber(), QString::fromLatin1(c.hospNumber));
            EXPECT_TRUE(prompts.texts().isEmpty());
        } else {
            EXPECT_EQ(prompts.texts(), QStringList{refused});
        }
    }
    // Patient 1000001 was refused above and is now accepted, so the flag alone makes the
    // difference.
    gblIsAllowCashBasis = true;
    EXPECT_TRUE(choose(3, QString(), QStringLiteral("1000001")));
    EXPECT_EQ(frmPatientList::instance().HospNumber(), QStringLiteral("1000001"));
}

TEST_F(PatientListTest, AddWalkinOnlyForWalkInsAndAlwaysCancels)
{
    frmPatientList& list = frmPatientList::instance();
    // The empty text stays set for both options in the loop, and the lists must still have rows.
    list.setSearchString(QString());
    for (int option : {3, 4}) {
        list.setListOption(option);
        test::onNext<frmPatientList>([](frmPatientList* w) {
            EXPECT_FALSE(w->cmdAddWalkIn->isEnabled());
            EXPECT_GT(w->flexZIVList->rowCount(), 0);
            w->cmdCancel->click();
        });
        list.exec();
        EXPECT_TRUE(list.isCancel());
    }
    // A successful choice first sets isCancel to false, so the true value at the end must come
    // from the second opening.
    ASSERT_TRUE(choose(1, QString(), QStringLiteral("CASH")));
    // The list that chose, and then its next opening.
    frmPatientList& next = frmPatientList::instance();
    ASSERT_FALSE(next.isCancel());
    next.setListOption(1);
    test::onNext<frmPatientList>([](frmPatientList* w) {
        EXPECT_TRUE(w->cmdAddWalkIn->isEnabled());
        // Queued inside the handler, before the click, because the click opens the registration
        // window on top of the list and blocks until that window closes.
        test::onNextModal([](QWidget* registration) { registration->close(); });
        w->cmdAddWalkIn->click();
    });
    // The handler presses no Exit, so this returns only if the list closes by itself after the
    // registration. It must count as cancelled, with no DrugID.
    next.exec();
    EXPECT_TRUE(next.isCancel());
    EXPECT_TRUE(next.DrugID().isEmpty());
}

} // namespace
