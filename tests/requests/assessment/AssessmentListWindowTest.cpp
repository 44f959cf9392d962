/*
 * Exercises the assessment list and the credit memo window opened from it, against one pending and
 * one paid assessment. A click on a row decides which buttons are offered and what Revoke, reprint
 * or CreditMemo act on. The list passes its selection to the memo through the gblAssess globals,
 * and the supervisor's confirmation comes back through gblValidatedUser. Several tests change the
 * rows from a second connection after the window has loaded them, to show that the save goes by
 * the server's state and not by the screen. Modal handlers and prompt answers are queued before
 * the call that needs them.
 */
#include "requests/assessment/QtPrinters.h"
#include "requests/assessment/AssessmentSave.h"
#include "requests/assessment/frmCashCM.h"
#include "requests/assessment/frmListAssessment.h"
#include "shared/LoggedInTest.h"
#include "support/ModalDriver.h"
#include "support/ModalsClosed.h"
#include "support/SaveUnderWay.h"

#include <QPushButton>
#include <QTableWidget>

#include <memory>

using namespace cardio;

namespace {

// Today's assessments HS1 (pending, REYES) and HS2 (paid under OR77, LIM).
class AssessmentListWindowTest : public test::LoggedInTest {
protected:
    test::SaveUnderWay m_saveUnderWay;   // the data layer's saves called without their windows

protected:
    void SetUp() override
    {
        LoggedInTest::SetUp();
        // The order of the names fixes the numbers: REYES is saved first and becomes HS1, LIM
        // becomes HS2.
        for (const char* name : {"REYES", "LIM"}) {
            requests::AssessmentRequest r;
            r.hospNum = QStringLiteral("H1");
            r.idNum = QStringLiteral("CASH");
            r.lastName = QString::fromLatin1(name);
            r.userCode = QStringLiteral("CLERK");
            r.lines = {{QStringLiteral("HS"), QStringLiteral("EX1"), QStringLiteral("ECHO"), QStringLiteral("1"),
                        QStringLiteral("3000.00"), {}, {}, {}},
                       {QStringLiteral("HS"), QStringLiteral("EX2"), QStringLiteral("ECG"), QStringLiteral("2"),
                        QStringLiteral("800.00"), {}, {}, {}}};
            requests::saveAssessment(conn(), r);
        }
        run(QStringLiteral("UPDATE Billing..tbCashAssessment SET ORNumber = 'OR77' WHERE RefNum = 'HS2'"));
        // Loaded last, so the list already contains both assessments and the payment of HS2.
        w().Form_Load();
    }
    // The window is one shared instance, which is why SetUp reloads it for every test.
    static frmListAssessment& w() { return frmListAssessment::instance(); }
    // Looks the number up in column 3 on each call, so callers stay right when a reload moves the
    // rows; -1 means the number is not listed.
    int rowOf(const QString& number)
    {
        for (int r = 0; r < w().mfgrdPatient->rowCount(); ++r)
            if (w().mfgrdPatient->item(r, 3)->text() == number)
                return r;
        return -1;
    }
    // Makes the row current before calling RowClicked, which takes no row argument. The number
    // must be in the list, since rowOf's -1 is not handled here.
    void click(const QString& number)
    {
        const int row = rowOf(number);
        w().mfgrdPatient->setCurrentCell(row, 0);
        w().RowClicked();
    }
};

TEST_F(AssessmentListWindowTest, RevokesAPendingAssessmentAndRefusesAPaidOne)
{
    ASSERT_EQ(w().mfgrdPatient->rowCount(), 2);
    click(QStringLiteral("HS2"));
    // isHidden reports the button's own hidden state; isVisible would also be false whenever the
    // window itself is not on screen.
    EXPECT_FALSE(w().cmdCM->isHidden());
    EXPECT_TRUE(w().cmdRevoke->isHidden());
    // Revoke is called directly although its button is hidden, so the refusal must come from the
    // method itself.
    prompts.answer(ui::Answer::Yes);
    w().Revoke();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Entry is already Paid.")));

    click(QStringLiteral("HS1"));
    EXPECT_FALSE(w().cmdRevoke->isHidden());
    prompts.answer(ui::Answer::Yes);
    w().Revoke();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data is Successfully Revoked.")));
    EXPECT_EQ(w().mfgrdPatient->item(rowOf(QStringLiteral("HS1")), 5)->text(), QStringLiteral("REVOKED"));
    // Both lines of HS1 are marked, so revoking covers the whole assessment and leaves the two
    // lines of HS2 alone.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Billing..tbCashAssessment WHERE RecordStatus = 'R'")).toInt(), 2);

    // A revoked assessment is neither revoked again nor reprinted.
    prompts.clear();
    click(QStringLiteral("HS1"));
    w().Print_AssessmentSlip();
    // Compares the complete list of prompts, so any further question or message would fail the
    // test.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Entry is already Revoked.")});
}

// The list showed HS1 pending; another workstation paid or revoked it before Revoke: the
// window says how the assessment stands, revokes nothing and shows it as it stands.
TEST_F(AssessmentListWindowTest, ARevokeAfterAnotherWorkstationPaidOrRevokedSaysSoAndRevokesNothing)
{
    struct Case {
        const char* name;
        const char* elsewhere;   // what the other workstation did to HS1
        const char* told;
        const char* status;      // HS1's status in the refreshed list
        int revokedLines;
    } cases[] = {
        {"paid", "UPDATE Billing..tbCashAssessment SET ORNumber = 'OR88' WHERE RefNum = 'HS1'", "Entry is already Paid.", "OR88", 0},
        {"revoked", "UPDATE Billing..tbCashAssessment SET RecordStatus = 'R' WHERE RefNum = 'HS1'", "Entry is already Revoked.",
         "REVOKED", 2},
    };
    auto other = openAnother();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears both payment and revocation, so the second case starts from a pending HS1
        // although the first one paid it.
        run(QStringLiteral("UPDATE Billing..tbCashAssessment SET ORNumber = NULL, RecordStatus = NULL WHERE RefNum = 'HS1'"));
        w().Refresh();
        click(QStringLiteral("HS1"));
        ASSERT_EQ(w().mfgrdPatient->item(rowOf(QStringLiteral("HS1")), 5)->text(), QStringLiteral("PENDING"));
        // Happens after the click, so the window still believes HS1 is pending when Revoke starts.
        other->execute(QString::fromLatin1(c.elsewhere));
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        w().Revoke();
        // The question still comes first, because the list showed a pending entry; the actual
        // state is reported after the user says yes.
        EXPECT_EQ(prompts.texts(), (QStringList{QStringLiteral("Revoke Assessment. Are You Sure?"), QString::fromLatin1(c.told)}));
        // The paid case must leave 0 revoked lines. In the other case the 2 lines were revoked by
        // the other connection.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Billing..tbCashAssessment WHERE RefNum = 'HS1' AND RecordStatus = 'R'"))
                      .toInt(),
                  c.revokedLines);
        EXPECT_EQ(w().mfgrdPatient->item(rowOf(QStringLiteral("HS1")), 5)->text(), QString::fromLatin1(c.status));
    }
}

// The list hands the memo the assessment it shows and whose it is, which the memo's save
// holds the server's rows to.
TEST_F(AssessmentListWindowTest, TheCreditMemoIsHandedTheListedAssessmentAndItsPatient)
{
    click(QStringLiteral("HS2"));
    QStringList shown;
    // The globals are read while the memo is open, and closing it lets CreditMemo return.
    test::onNextModal([&shown](QWidget* memo) {
        shown << memo->objectName() << gblAssessNum.trimmed() << gblAssessORNumber << gblAssessHospNum << gblAssessPatientNum;
        memo->close();
    });
    w().CreditMemo();
    EXPECT_EQ(shown, (QStringList{"frmCashCM", "HS2", "OR77", "H1", "H1"}));
}

TEST_F(AssessmentListWindowTest, TheCreditMemoTicksFreeItemsAndSavesThemUnderANewNumber)
{
    // Fills the globals that the list would have set, since the memo is built here directly and
    // loads its rows from them.
    gblAssessNum = QStringLiteral("HS2");
    gblAssessORNumber = QStringLiteral("OR77");
    gblAssessPatientName = QStringLiteral("LIM,  ");
    gblAssessHospNum = QStringLiteral("H1");
    gblAssessPatientNum = QStringLiteral("H1");
    frmCashCM memo;
    ASSERT_EQ(memo.zivFlexCashCM->rowCount(), 2);
    // With nothing ticked, saving must stop at a message, before the supervisor is asked.
    memo.SavePrint();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Please select item(s) to Process Cash Credit Memo!")));

    memo.itemClicked(1);
    // Column 8 holds the tick as the text 1, and a ticked item's name turns green.
    EXPECT_EQ(memo.zivFlexCashCM->item(1, 8)->text(), QStringLiteral("1"));
    EXPECT_EQ(memo.zivFlexCashCM->item(1, 2)->foreground().color(), QColor(0, 128, 0));
    gblReportsPath = QStringLiteral(CARDIO_SOURCE_DIR "/Reports");
    bool slipShown = false;
    // The handlers are nested because two modal windows follow each other: the slip's handler is
    // queued while the validation window is open, so it catches the next one.
    test::onNextModal([&slipShown](QWidget* validation) {
        gblValidatedUser = QStringLiteral("SUP");   // the supervisor confirmed
        test::onNextModal([&slipShown](QWidget* viewer) {   // then the slip is shown
            slipShown = true;
            viewer->close();
        });
        validation->hide();
    });
    memo.SavePrint();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Item(s) Successfully Saved!")));
    EXPECT_TRUE(slipShown) << prompts.texts().join(QLatin1Char('\n')).toStdString();
    // Credit memos are numbered apart from assessments, so the first one is HS1 although an
    // assessment HS1 exists too.
    EXPECT_EQ(value(QStringLiteral("SELECT CMAdviseNum FROM Billing..tbCashCMAdvise WHERE ItemID = 'EX2'")).toString(),
              QStringLiteral("HS1"));
    // Reloaded: the saved item is pending and no longer offered.
    EXPECT_EQ(memo.zivFlexCashCM->item(1, 7)->text(), QStringLiteral("2"));
    EXPECT_EQ(memo.zivFlexCashCM->item(1, 8)->text(), QString());
}

// The server no longer holds the paid item as the memo's list showed it (brought back from a copy
// that lacks it, or revoked since): no memo is written, no number drawn, the window says so and
// keeps the item ticked.
TEST_F(AssessmentListWindowTest, ACreditMemoForAnItemTheServerNoLongerHoldsWritesNothing)
{
    gblAssessNum = QStringLiteral("HS2");
    gblAssessORNumber = QStringLiteral("OR77");
    gblAssessPatientName = QStringLiteral("LIM,  ");
    gblAssessHospNum = QStringLiteral("H1");
    gblAssessPatientNum = QStringLiteral("H1");
    // The deletion comes last, because the reset at the end of the loop can clear a revocation but
    // cannot bring a deleted row back.
    const char* cases[] = {"UPDATE Billing..tbCashAssessment SET RecordStatus = 'R' WHERE RefNum = 'HS2' AND ItemID = 'EX2'",
                           "DELETE FROM Billing..tbCashAssessment WHERE RefNum = 'HS2' AND ItemID = 'EX2'"};
    for (const char* since : cases) {
        SCOPED_TRACE(since);
        // A new memo for each case loads both rows before the other connection changes one of
        // them.
        frmCashCM memo;
        ASSERT_EQ(memo.zivFlexCashCM->rowCount(), 2);
        memo.itemClicked(1);
        openAnother()->execute(QString::fromLatin1(since));
        prompts.clear();
        std::unique_ptr<test::ModalsClosed> slipClosed;   // were a memo written, its slip would be shown
        test::onNextModal([&slipClosed](QWidget* validation) {
            gblValidatedUser = QStringLiteral("SUP");
            // Created once the validation window is already open, so it deals with windows that
            // come later and not with this one.
            slipClosed = std::make_unique<test::ModalsClosed>();
            validation->hide();
        });
        memo.SavePrint();
        EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(),
                  "Item(s) not saved.\nThe server no longer holds the charge of EX2 on receipt OR77 as this window shows it: nothing "
                  "was written for it.");
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Billing..tbCashCMAdvise")).toInt(), 0);
        EXPECT_EQ(memo.zivFlexCashCM->item(1, 8)->text(), QStringLiteral("1")) << "the item stays ticked";
        run(QStringLiteral("UPDATE Billing..tbCashAssessment SET RecordStatus = NULL"));
    }
    // The counter holds the next number to draw, so 1 after both attempts means none was used up.
    EXPECT_EQ(value(QStringLiteral("SELECT CMAdvisenum FROM Billing..tbAssessmentNum WHERE RowID = 1")).toInt(), 1) << "a number drawn";
}

} // namespace
