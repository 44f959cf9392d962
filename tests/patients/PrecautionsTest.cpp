/*
 * Tests the window that shows and edits a patient's precautions: which history table a number
 * leads to, what is saved, and what is added to the user's login record. editAndSave() plays a
 * whole modal session, including the confirmation and the supervisor's code, and stored() reads
 * the result from the database. A save counts only when the text, the message and the login remark
 * agree; the failure tests check that none of them claims a change.
 */
#include "login/frmTransaction_UserValidation.h"
#include "patients/frmPrecautions.h"
#include "shared/LoggedInTest.h"
#include "support/ModalDriver.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace cardio;
using cardio::ui::Answer;

namespace {

class PrecautionsTest : public test::LoggedInTest {
protected:
    void SetUp() override
    {
        LoggedInTest::SetUp();
        loadDemoData();
        // Must match the user and code typed by editAndSave(), or the validation would refuse
        // every save.
        addEncipheredUser(QStringLiteral("SUP"), QStringLiteral("CODE"));
        // The remark starts with a known text, so the tests can compare it whole and see exactly
        // what a save appended, or that nothing was.
        run(QStringLiteral("INSERT INTO Cardio..tbHrt_UserLogin (logsequence, EmployeeID, Remarks) VALUES (1, 'CLERK', 'Login; ')"));
    }
    // Opens the window for the number, edits the text and saves, confirming with the
    // supervisor's code; returns the caption of the edit button when the window closed.
    QString editAndSave(const QString& number, const QString& text)
    {
        frmPrecautions& window = frmPrecautions::instance();
        window.setIDNum(number);
        // Queued before the window runs, since exec() blocks and the confirmation comes up inside
        // it.
        prompts.answer(Answer::Yes);
        QString caption;
        test::onNext<frmPrecautions>([&](frmPrecautions* w) {
            // The same button serves twice: the first click starts editing, the second saves.
            w->cmdBtn[1]->click();
            w->txtPrecautions->setPlainText(text);
            // Registered before the second click, because the validation window opens during that
            // click and needs someone to fill it in.
            test::onNext<frmTransaction_UserValidation>([](frmTransaction_UserValidation* v) {
                QTest::keyClicks(v->txtUserID, QStringLiteral("SUP"));
                QTest::keyClicks(v->txtAccessCode, QStringLiteral("CODE"));
                QTest::keyClick(v->txtAccessCode, Qt::Key_Return);
            });
            w->cmdBtn[1]->click();
            // Still reading "Save" means that the window is in editing and the text was not saved.
            caption = w->cmdBtn[1]->text();
            // A save may have closed the window already; if not, it is closed here, or exec()
            // would not return.
            if (w->isVisible())
                w->cmdBtn[0]->click();
        });
        window.exec();
        return caption;
    }
    // The table name is put into the statement and the number is bound as a value. A null text
    // comes back as an empty string.
    QString stored(const QString& table, const QString& number)
    {
        return value(QStringLiteral("SELECT Precautions FROM Patient_Data..%1 WHERE IDNum = ?").arg(table), {number}).toString();
    }
};

TEST_F(PrecautionsTest, TheNumberChoosesTheHistoryTable)
{
    frmPrecautions& window = frmPrecautions::instance();
    // Blanks around the number are ignored, and a number ending in B is looked up among the
    // out-patients.
    EXPECT_EQ(window.GetPrecaution(QStringLiteral(" 1000001 ")), QStringLiteral("FALL RISK. ALLERGIC TO PENICILLIN."));
    EXPECT_EQ(window.GetPrecaution(QStringLiteral("500002B")), QStringLiteral("HEARING IMPAIRED."));
    EXPECT_TRUE(window.GetPrecaution(QStringLiteral("1000002")).isEmpty());   // stored null
    const struct {
        const char* number;
        const char* table;
    } cases[] = {{"500001B", "tbOutPatientHistory"}, {"1000002", "tbPatientHistory"}};
    // The apostrophe in the note checks that such text reaches the table unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        prompts.clear();
        editAndSave(QString::fromLatin1(c.number), QStringLiteral("PATIENT'S NOTE"));
        EXPECT_EQ(stored(QString::fromLatin1(c.table), QString::fromLatin1(c.number)), QStringLiteral("PATIENT'S NOTE"));
        EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Successfully updated precautions for the patient.")));
    }
    // Both saves append to the same remark, in the order of the cases, each entry ending in a
    // semicolon.
    EXPECT_EQ(value(QStringLiteral("SELECT Remarks FROM Cardio..tbHrt_UserLogin WHERE logsequence = 1")).toString(),
              QStringLiteral("Login; UPDATE PRECAUTIONS: PATIENT'S NOTE for ID Number 500001B by SUP;"
                             "UPDATE PRECAUTIONS: PATIENT'S NOTE for ID Number 1000002 by SUP;"));
}

// The history tables belong to the admission system: a number it has no row for is reported,
// never given a row here, and nothing is traced as changed.
TEST_F(PrecautionsTest, ANumberWithoutHistoryUpdatesNothingAndSaysSo)
{
    // One number of each kind, so that both history tables are tried.
    for (const char* number : {"1000009", "500009B"}) {
        SCOPED_TRACE(number);
        prompts.clear();
        EXPECT_EQ(editAndSave(QString::fromLatin1(number), QStringLiteral("NEW NOTE")), QStringLiteral("Save"));
        EXPECT_TRUE(prompts.wasAsked(QStringLiteral("No history record of ID Number %1: the precautions were not saved.")
                                         .arg(QString::fromLatin1(number))));
        EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Successfully updated precautions for the patient.")));
    }
    // Each table is searched for both numbers, which would also reveal a row added to the wrong
    // one.
    for (const char* table : {"tbPatientHistory", "tbOutPatientHistory"})
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..%1 WHERE IDNum IN ('1000009', '500009B')")
                            .arg(QString::fromLatin1(table))).toInt(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT Remarks FROM Cardio..tbHrt_UserLogin WHERE logsequence = 1")).toString(),
              QStringLiteral("Login; "));
}

TEST_F(PrecautionsTest, AFailedWriteIsNeverReportedAsSuccess)
{
    // Without the table both the read on opening and the later write fail.
    run(QStringLiteral("DROP TABLE Patient_Data..tbOutPatientHistory"));
    // Answers are used in order: this Ok goes to the failed read, and the Yes queued by
    // editAndSave() to the confirmation.
    prompts.answer(Answer::Ok);   // the failed read when the window opens
    EXPECT_EQ(editAndSave(QStringLiteral("500002B"), QStringLiteral("LOST")), QStringLiteral("Save"));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Successfully updated precautions for the patient.")));
    ASSERT_FALSE(prompts.asked().isEmpty());
    // Only the last message is examined, as an earlier one belongs to the failed read.
    EXPECT_EQ(prompts.asked().last().caption, QStringLiteral("Warning"));
    EXPECT_TRUE(prompts.asked().last().text.endsWith(QStringLiteral("\n\nPlease notify the IT department.")));
    EXPECT_EQ(value(QStringLiteral("SELECT Remarks FROM Cardio..tbHrt_UserLogin WHERE logsequence = 1")).toString(),
              QStringLiteral("Login; "));
}

// Plays the session by hand, because editAndSave() answers Yes and prepares for a validation
// window that must not appear after No.
TEST_F(PrecautionsTest, NoToTheConfirmationSavesNothing)
{
    frmPrecautions& window = frmPrecautions::instance();
    window.setIDNum(QStringLiteral("1000001"));
    prompts.answer(Answer::No);
    QString caption;
    test::onNext<frmPrecautions>([&](frmPrecautions* w) {
        w->cmdBtn[1]->click();
        w->txtPrecautions->setPlainText(QStringLiteral("CHANGED"));
        w->cmdBtn[1]->click();
        caption = w->cmdBtn[1]->text();
        // Refusing leaves the window open and still editing, so the test closes it itself.
        w->cmdBtn[0]->click();
    });
    window.exec();
    EXPECT_EQ(caption, QStringLiteral("Save"));
    EXPECT_EQ(stored(QStringLiteral("tbPatientHistory"), QStringLiteral("1000001")), QStringLiteral("FALL RISK. ALLERGIC TO PENICILLIN."));
}

} // namespace
