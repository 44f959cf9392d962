/*
 * Drives the cardiology result entry form against a test database and checks what reaches the
 * tables, the prompts and the screen. The fixture seeds one in-patient with request R5; a test
 * then opens the form on it, fills in widgets and calls a button handler directly. Answers to
 * questions, procedure spies and forced failures have to be in place before the handler runs,
 * because the save happens inside that call. Later tests change rows behind an open form to stand
 * for a second workstation, and two look at the control number counter and at opening through the
 * form registry.
 */
#include "ResultTestSupport.h"
#include "platform/suite/clsCurrentUser.h"
#include "results/framework/ResultDispatch.h"
#include "results/framework/frmEntry.h"
#include "platform/hospitaldb/Counters.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "support/FailingProcedure.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;
using cardio::test::texts;

namespace {

// An in-patient (admission "1001", a number) with an admitting diagnosis and a request R5.
class EntryTest : public test::ResultTest {
protected:
    // Runs after the base fixture, whose patient H1 it updates. CivilStatus '2' is what later
    // selects optCivil[2] and prints as MARRIED. The admission row supplies the room and admission
    // date, the history row the diagnosis text.
    void SetUp() override
    {
        ResultTest::SetUp();
        run("UPDATE Patient_Data..tbMaster SET CivilStatus = '2' WHERE HospNum = 'H1'");
        run("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, RoomID) VALUES ('1001', 'H1', ?, 'R305')",
            {QDateTime(QDate(2026, 3, 2), QTime(8, 0))});
        run("INSERT INTO Patient_Data..tbPatientHistory (IDNum, AdmDiagnosis) VALUES ('1001', 'CHEST PAIN')");
        addEntryRequest(QStringLiteral("R5"), QStringLiteral("N5"));
    }
    // Writes the request twice, as the heart department's row and as the nurse station's, joined
    // by NurseRequestNum. Both start at status 'X', so a test can tell a save that moved them to
    // 'W' from one that left them alone. The date is fixed at 3 March 2026, which the date checks
    // rely on.
    void addEntryRequest(const QString& request, const QString& nurseRequest)
    {
        run("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, ItemID, TransDate, DoctorID, PatientType, NurseRequestNum, "
            "RevenueID, requeststatus) VALUES (?, 'H1', '1001', 'EX1', ?, 'D1', 'I', ?, 'HS', 'X')",
            {request, QDateTime(QDate(2026, 3, 3), QTime(9, 30)), nurseRequest});
        run("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, HospNum, ItemID, RevenueID, RequestDate, RecordStatus) "
            "VALUES (?, '1001', 'H1', 'EX1', 'HS', ?, 'X')", {nurseRequest, QDateTime(QDate(2026, 3, 3), QTime(9, 30))});
    }
    // The request number and the mode are set before show(), so the form has both by the time it
    // appears. showRecord false opens a new result, true a saved one. The caller owns the form,
    // and it closes with the returned pointer.
    std::unique_ptr<frmEntry> open(const QString& request, bool showRecord)
    {
        auto form = std::make_unique<frmEntry>();
        form->setRequestNumber(request);
        form->setShowRecord(showRecord);
        form->show();
        return form;
    }
    // What the user types on a new result: file number, cardiologist, interpretation, remarks.
    void typeResult(frmEntry* form)
    {
        // The apostrophe is deliberate: a save passes it on as a backquote, so F'9 is stored as
        // F`9, and the printed report shows F'9 again.
        QTest::keyClicks(form->txtFileNum, QStringLiteral("F'9"));
        form->txtRadioID->setText(QStringLiteral("D2"));
        QTest::keyClicks(form->txtRadio, QStringLiteral("ANA T LIM"));
        // The box already holds the exam's name, so the cursor goes to the end first. The typed
        // text then follows it, giving "CARDIAC SCREENING: sinus rhythm, patient's normal".
        form->txtInterpret->moveCursor(QTextCursor::End);
        QTest::keyClicks(form->txtInterpret, QStringLiteral(": sinus rhythm, patient's normal"));
        QTest::keyClicks(form->rtfRemarks, QStringLiteral("Follow up"));
        // One day after the request's date of 3 March, so a save that mixed up the transaction
        // date and the result date would show in the recorded arguments.
        form->dtpResultDate->setDate(QDate(2026, 3, 4));
    }
};

// Follows one result through its whole life: loaded, typed, saved by Print, reopened and saved
// again. The second half depends on the rows the first half wrote.
TEST_F(EntryTest, ANewResultShowsTheRequestAndIsSavedPrintedAndShownAgainAsTyped)
{
    auto form = open(QStringLiteral("R5"), false);
    EXPECT_EQ(form->windowTitle(), "Cardiovascular ");
    EXPECT_EQ(form->txtSname->text(), "SANTOS");
    EXPECT_TRUE(form->txtSname->isReadOnly());
    EXPECT_EQ(form->txtAdmNo->text(), "1001");
    EXPECT_EQ(form->txtAdmDate->text(), "03/02/2026");
    EXPECT_EQ(form->txtRoomNo->text(), "R305");
    EXPECT_EQ(form->txtTransDate->text(), "03/03/2026");
    EXPECT_EQ(form->dtpResultDate->date(), QDate(2026, 3, 3)) << "the request's date";
    EXPECT_TRUE(form->optSex[1]->isChecked());
    EXPECT_TRUE(form->optCivil[2]->isChecked());
    EXPECT_EQ(form->txtDoctor->text(), "JUAN P CRUZ");
    // The number offered before saving: nothing has been numbered yet, so the counter's next value
    // is 1, shown padded to ten digits.
    EXPECT_EQ(form->txtControlNum->text(), "0000000001");
    EXPECT_EQ(form->txtInterpret->toPlainText(), "CARDIAC SCREENING");
    EXPECT_TRUE(form->tabResult->isTabEnabled(2));
    EXPECT_EQ(form->rtfDiagnosis->toPlainText(), "CHEST PAIN");

    typeResult(form.get());
    // Both spies stay alive to the end of the test, so calls.first() is the Print save and
    // calls.last() the save after reopening.
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    ProcedureSpy result(QStringLiteral("Cardio..spCardio_SaveResult"));
    test::ViewerRecorder viewers;
    form->cmdPrint_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    // Stops the test here if nothing was recorded, since first() on an empty list is not allowed.
    ASSERT_EQ(log.calls.size(), 1);
    // The leading "0" marks a first save; the save of the reopened result below passes "1". The
    // two dates are the transaction date, then the result date.
    EXPECT_EQ(texts(log.calls.first()), (QStringList{"0", "H1", "1001", "R5", "EX1", "03/03/2026", "03/04/2026", "I", "CLERK", "D1", "",
                                                     "D2", "", "", "", ""}));
    ASSERT_EQ(result.calls.size(), 1);
    // Arguments are compared by position, so a change in the procedure's parameter order has to be
    // followed here. Apostrophes in the interpretation and the file number arrive as backquotes.
    EXPECT_EQ(texts(result.calls.first()),
              (QStringList{"H1", "1001", "R5", "EX1", "03/03/2026", "03/04/2026", "D1", "D2",
                           "CARDIAC SCREENING: sinus rhythm, patient`s normal", "R305", "CLERK", "", "", "", "", "", "F`9",
                           "0000000001", "D1", "CARDIAC SCREENING", "", "Follow up", ""}));
    // The save moves both linked rows from 'X' to 'W', the department's request and the nurse
    // station's copy.
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R5'"), "W");
    EXPECT_EQ(text("SELECT RecordStatus FROM Station..tbNurseCommunicationFile WHERE RequestNum = 'N5'"), "W");
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "Result");
    // Rows are joined into one text so that each value can be looked for without depending on
    // where the report places it.
    const QString report = viewers.shown().first().rows.join(QLatin1Char('\n'));
    for (const QString& shown : {QStringLiteral("SANTOS, MARIA REYES"), QStringLiteral("MARRIED"), QStringLiteral("FEMALE"),
                                 QStringLiteral("DR. JUAN P CRUZ"), QStringLiteral("patient's normal"), QStringLiteral("ANA T LIM, M.D."),
                                 QStringLiteral("03/04/2026"), QStringLiteral("F'9"), gblCurrentUser->EmployeeName()})
        EXPECT_TRUE(report.contains(shown)) << shown.toStdString() << " in\n" << report.toStdString();
    // Print closes the form after a successful save, unlike Save, which is checked at the end of
    // this test.
    EXPECT_FALSE(form->isVisible());

    auto reopened = open(QStringLiteral("R5"), true);
    EXPECT_EQ(reopened->txtFileNum->text(), "F`9");
    EXPECT_EQ(reopened->txtRadioID->text(), "D2");
    EXPECT_EQ(reopened->txtRadio->text(), "ANA T. LIM") << "the name as the request record gives the reader";
    EXPECT_EQ(reopened->txtInterpret->toPlainText(), "CARDIAC SCREENING: sinus rhythm, patient`s normal");
    EXPECT_EQ(reopened->rtfRemarks->toPlainText(), "Follow up");
    EXPECT_EQ(reopened->dtpResultDate->date(), QDate(2026, 3, 4));
    EXPECT_EQ(reopened->txtControlNum->text(), "0000000001");
    // A status other than 'X' and 'W' is planted so that the next save shows whether it touches
    // the status. It must stay 'Q': saving an already saved result does not set the request back
    // to 'W'.
    run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'Q' WHERE RequestNum = 'R5'");
    reopened->cmdSave_Click();
    EXPECT_EQ(log.calls.last()[0].toString(), "1");
    EXPECT_EQ(texts(result.calls.last()), texts(result.calls.first())) << "reopened and saved unchanged";
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R5'"), "Q");
    EXPECT_TRUE(reopened->isVisible()) << "Save leaves the form open";
}

// The result procedure is made to fail during Verify. The logbook must then be empty and the
// request still 'X', so the steps of a save stand or fall together.
TEST_F(EntryTest, AFailedSaveLeavesNothingWrittenAndTheFormOpen)
{
    auto form = open(QStringLiteral("R5"), false);
    typeResult(form.get());
    test::FailingProcedure failing(QStringLiteral("Cardio..spCardio_SaveResult"), 1);
    form->cmdVerify_Click();
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R5'"), "X");
}

// Esc takes Close's road: "Abandon current entry?", and No keeps the form open with what was typed.
TEST_F(EntryTest, EscAsksAsCloseDoesBeforeTheTypedResultIsThrownAway)
{
    auto form = open(QStringLiteral("R5"), false);
    // A widget gets the keyboard focus only in the active window, so the form is made active
    // before setFocus().
    QApplication::setActiveWindow(form.get());
    form->txtFileNum->setFocus();
    QTest::keyClicks(form->txtFileNum, QStringLiteral("F9"));
    // Drops any prompt recorded so far, because the check below compares the complete list with
    // the single question.
    prompts.clear();
    prompts.answer(ui::Answer::No);
    QTest::keyClick(form->txtFileNum, Qt::Key_Escape);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Abandon current entry?")});
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->txtFileNum->text(), "F9");
}

TEST_F(EntryTest, ATransactionDateThatCannotBeReadIsRefusedBeforeAnythingIsWritten)
{
    auto form = open(QStringLiteral("R5"), false);
    // A cardiologist is filled in so that the question about a missing one does not come into this
    // test.
    form->txtRadioID->setText(QStringLiteral("D2"));
    // Selecting everything makes the typed text replace the loaded 03/03/2026 rather than add to
    // it. March has no day 33, so the result cannot be read as a date.
    form->txtTransDate->selectAll();
    QTest::keyClicks(form->txtTransDate, QStringLiteral("03/33/2026"));
    form->cmdSave_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Please enter a valid transaction date.")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbCardioResult"), 0);
}

TEST_F(EntryTest, VerifySaveRecordsTheSavingUserAndASaveWithoutACardiologistAsksFirst)
{
    // The order of the cases matters: the logbook is not emptied between them, so the one that
    // saves has to come last. The expected row counts are 0, 0 and 1.
    struct Case {
        // A pointer to the handler lets one loop press three different buttons.
        void (frmEntry::*click)();
        const char* question;   // empty: none
        ui::Answer answer;
        bool saved;
    } cases[] = {
        {&frmEntry::cmdSave_Click, "Please fill up the entry for the RADIOLOGIST. Do you want to save the entry without a Radiologist?",
         ui::Answer::No, false},
        {&frmEntry::cmdPrint_Click,
         "Please fill up the entry for the CARDIOLOGIST. Do you want to save the entry without a Cardiologist?", ui::Answer::No, false},
        {&frmEntry::cmdVerify_Click, "", ui::Answer::No, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        prompts.clear();
        auto form = open(QStringLiteral("R5"), false);
        // An answer is queued just for the cases that expect a question, so none is left over from
        // the Verify case.
        if (*c.question)
            prompts.answer(c.answer);
        (form.get()->*c.click)();
        EXPECT_EQ(prompts.wasAsked(QString::fromUtf8(c.question)), *c.question != 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), c.saved ? 1 : 0);
    }
    // The row comes from the Verify case, and VerifiedBy holds the user who was logged in when it
    // saved.
    EXPECT_EQ(text("SELECT VerifiedBy FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R5'"), "CLERK");
}

// The number on the screen is provisional until the save takes one from the counter. Both forms
// show 0000000001; the first to save keeps it and the second is given 0000000002.
TEST_F(EntryTest, TwoWorkstationsShowingTheSameControlNumberSaveTwoDifferentOnes)
{
    addEntryRequest(QStringLiteral("R6"), QStringLiteral("N6"));
    auto first = open(QStringLiteral("R5"), false);
    auto second = open(QStringLiteral("R6"), false);
    // Without equal numbers at the start there would be no clash to settle, so the test stops if
    // they differ.
    ASSERT_EQ(first->txtControlNum->text(), second->txtControlNum->text());
    for (frmEntry* form : {first.get(), second.get()}) {
        form->txtRadioID->setText(QStringLiteral("D2"));
        form->cmdSave_Click();
    }
    EXPECT_EQ(text("SELECT ControlNum FROM Cardio..tbCardioResult WHERE RequestNum = 'R5'"), "0000000001");
    EXPECT_EQ(text("SELECT ControlNum FROM Cardio..tbCardioResult WHERE RequestNum = 'R6'"), "0000000002");
    EXPECT_EQ(second->txtControlNum->text(), "0000000002") << "the form shows the number it was given";
}

// Two workstations with the same request's form open: the later save writes nothing and says
// who saved first; the earlier form saving again is no conflict with itself.
TEST_F(EntryTest, TheLaterOfTwoSavesOfOneRequestIsRefusedAndTheEarlierFormSavesAgain)
{
    auto first = open(QStringLiteral("R5"), false);
    // Opened before the first form saves, so this form knows nothing of that result when its own
    // save begins.
    auto second = open(QStringLiteral("R5"), false);
    first->txtRadioID->setText(QStringLiteral("D2"));
    // The refusal below needs a stored result to run into, so a failure here ends the test.
    ASSERT_TRUE(first->Save_Heart());
    second->txtRadioID->setText(QStringLiteral("D1"));
    prompts.clear();
    EXPECT_FALSE(second->Save_Heart());
    // Exactly one message: the refusal, with no success notice beside it.
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().startsWith(QStringLiteral("CLERK, CARL Q saved this result on "))) << prompts.texts().first().toStdString();
    // The first form's D2 is still stored; the refused save would have put D1 there.
    EXPECT_EQ(text("SELECT RadiologistID FROM Cardio..tbCardioResult WHERE RequestNum = 'R5'"), "D2");
    QTest::keyClicks(first->rtfRemarks, QStringLiteral(" again"));
    EXPECT_TRUE(first->Save_Heart());
}

// A request handed to another patient while the entry is open (a server brought back from a
// copy, then the next request): its Save and its Verify write nothing and name both patients;
// the form keeps what was typed.
TEST_F(EntryTest, ARequestNowAnotherPatientsIsNeitherSavedNorVerifiedAndBothPatientsAreNamed)
{
    // The second patient needs a master row, because the message gives the name as well as the
    // numbers.
    run("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H2', 'MENDOZA', 'LUISA', 'TORRES')");
    for (const auto press : {&frmEntry::cmdSave_Click, &frmEntry::cmdVerify_Click}) {
        auto form = open(QStringLiteral("R5"), false);
        typeResult(form.get());
        const QString typed = form->txtFileNum->text();
        // Done after the form has loaded, so the form still holds H1 and 1001 while the request
        // row now says H2 and 2002.
        run("UPDATE Cardio..tbHrtMaster SET HospNum = 'H2', Idnum = '2002' WHERE RequestNum = 'R5'");
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        (form.get()->*press)();
        const QString told = prompts.texts().join(QStringLiteral(" | "));
        // Each patient is named as last name, first name and middle name, then the hospital number
        // and admission number in brackets.
        EXPECT_TRUE(told.contains(QStringLiteral("MENDOZA, LUISA TORRES (H2, 2002)")) && told.contains(QStringLiteral("SANTOS, MARIA REYES (H1, 1001)")))
            << told.toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbCardioResult"), 0);
        EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R5'"), "X");
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->txtFileNum->text(), typed);
        // Gives the request back to H1 for the next pass. Otherwise the Verify pass would load the
        // form with H2 from the start and there would be no mismatch to refuse.
        run("UPDATE Cardio..tbHrtMaster SET HospNum = 'H1', Idnum = '1001' WHERE RequestNum = 'R5'");
    }
}

// Loading and saving read the control number's counter, never a scan of the results: a
// number stored beside the counter (90) is not looked at.
TEST_F(EntryTest, ControlNumbersComeFromTheCounterNotFromTheStoredResults)
{
    // With the counter at 41 the next number is 42. A scan of the stored results would find 90 in
    // the row added below and give 91 instead.
    hospitaldb::ensureCounter(conn(), QStringLiteral("cardioresult"), 41);
    run("INSERT INTO Cardio..tbCardioResult (RequestNum, ControlNum) VALUES ('OLD', '0000000090')");
    auto form = open(QStringLiteral("R5"), false);
    EXPECT_EQ(form->txtControlNum->text(), "0000000042");
    form->txtRadioID->setText(QStringLiteral("D2"));
    form->cmdSave_Click();
    EXPECT_EQ(text("SELECT ControlNum FROM Cardio..tbCardioResult WHERE RequestNum = 'R5'"), "0000000042");
}

// A database whose results were numbered before the counter existed: the upgrade starts the
// counter after the largest stored number, once.
TEST_F(EntryTest, TheUpgradeStartsTheControlCounterAfterTheStoredNumbers)
{
    // Removes the counter row to recreate the state before the upgrade; the row with number 57
    // then plays the old results.
    run("DELETE FROM Cardio..tbHrtCounters WHERE CounterName = 'cardioresult'");
    run("INSERT INTO Cardio..tbCardioResult (RequestNum, ControlNum) VALUES ('OLD', '0000000057')");
    hospitaldb::createOrUpgrade(conn());
    // count() returns the selected value here, not a number of rows. The counter holds the last
    // number used, so 57 means that the next result gets 58.
    EXPECT_EQ(count("SELECT CounterValue FROM Cardio..tbHrtCounters WHERE CounterName = 'cardioresult'"), 57);
    // A larger number stored after the counter exists. Running the upgrade again must not raise
    // the counter to 70.
    run("INSERT INTO Cardio..tbCardioResult (RequestNum, ControlNum) VALUES ('LATER', '0000000070')");
    hospitaldb::createOrUpgrade(conn());
    EXPECT_EQ(count("SELECT CounterValue FROM Cardio..tbHrtCounters WHERE CounterName = 'cardioresult'"), 57)
        << "an existing counter is the only source";
}

// Creates the form by its registered name, as a caller that knows no form class would, and checks
// that both opening values reach it. The form is not shown, so this covers the handover alone and
// not the loading.
TEST_F(EntryTest, TheResultInquiryOpensItForTheRequestByItsRequestNumber)
{
    ResultFormOpening opening;
    opening.ShowRecord = true;
    opening.PatRequestNum = QStringLiteral("R5");
    std::unique_ptr<QDialog> window = ResultForms::create(QStringLiteral("frmEntry"), opening, nullptr);
    auto* form = qobject_cast<frmEntry*>(window.get());
    // Ends the test if the registry returned nothing or another class, before the pointer is used.
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->RequestNumber(), "R5");
    EXPECT_TRUE(form->ShowRecord());
}

} // namespace
