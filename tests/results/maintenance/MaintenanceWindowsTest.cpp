/*
 * Drives three maintenance windows against a test database: the cancellation of a result, the
 * editing of exam form types and the launcher of label windows. A test puts rows in place, works
 * the window through its controls, then compares the prompts, the tables and whether the window
 * stayed open. Several tests change rows between the window's reading and its writing, as another
 * workstation would. Windows opened by name are replaced by recorders whose shared list has to be
 * emptied before it is compared. Answers to questions are queued before the action that asks them.
 */
#include "ResultTestSupport.h"
#include "controls/Typing.h"
#include "controls/ctlFlexGrid.h"
#include "platform/ui/FormBehaviour.h"
#include "requests/ChargeSave.h"
#include "results/framework/ResultDispatch.h"
#include "results/framework/frmDefaultEntry.h"
#include "results/framework/frmResultEntry.h"
#include "results/maintenance/ChooserWindows.h"
#include "results/maintenance/frmBuildFormtype.h"
#include "results/maintenance/frmBuildHrtForms.h"
#include "results/maintenance/frmCancelResult.h"
#include "platform/database/SaveOnce.h"
#include "support/FailingProcedure.h"
#include "support/LostCommit.h"
#include "support/ModalDriver.h"
#include "support/SaveUnderWay.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QThread>

#include <iostream>

using namespace cardio;
using namespace cardio::results;
using namespace cardio::results::maintenance;

namespace {

// A window opened by name that records its name instead of showing itself.
class RecordingWindow : public QDialog {
public:
    RecordingWindow(QWidget* owner, QString name) : QDialog(owner), m_name(std::move(name)) {}
    // One list serves all recorders, since the windows themselves are gone by the time a test
    // looks. It survives from one test to the next, so SetUp clears it, and a test with several
    // cases clears it again for each.
    static inline QStringList opened;
    // Returns at once without an event loop, so the code that opened the window runs on and the
    // test needs nobody to close it. Rejected is what a caller sees when a dialog was dismissed.
    int exec() override
    {
        opened << m_name;
        return Rejected;
    }

private:
    QString m_name;
};

// Fixture for all tests here: it registers the recorders and offers R1 in the state after a saved
// result. GoogleTest builds a new fixture object for each test, but static and global state
// outlives it.
class MaintenanceWindowsTest : public test::ResultTest {
protected:
    test::SaveUnderWay m_saveUnderWay;   // the data layer's saves called without their windows

protected:
    // The base class is set up first, as run and the later tests work on what it prepares. The
    // three names are the windows that the launcher and the dispatch tests may open.
    void SetUp() override
    {
        ResultTest::SetUp();
        RecordingWindow::opened.clear();
        for (const char* name : {"frmExit", "frmVenousLowerNormal", "frmCombined_VOKT"})
            record(QString::fromLatin1(name));
    }
    static void record(const QString& name)
    {
        // The name is captured by copy because the factory is called long after record has
        // returned. The return type is spelled out as a pointer to QDialog, so the lambda hands
        // over the base type and ownership goes to whoever opens the window.
        ResultForms::add(name, [name](const ResultFormOpening&, QWidget* owner) {
            return std::unique_ptr<QDialog>(new RecordingWindow(owner, name));
        });
    }

    // R1 resulted: its result log row and the request no longer pending.
    void saveResult()
    {
        // The result date, 4 March, and the verification date, 9 March, differ on purpose, so a
        // window showing the wrong one of the two is noticed.
        run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, ResultDate, VerifiedDate, FormType, UserID) "
            "VALUES ('R1', 'H1', 'A1', 'EX1', ?, ?, 'Q', 'CLERK')",
            {QDateTime(QDate(2026, 3, 4), QTime(10, 0)), QDateTime(QDate(2026, 3, 9), QTime(10, 0))});
        // Status W goes with a saved result. A cancellation has to bring it back to X, and a
        // refused or failed one has to leave it at W.
        run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'W' WHERE RequestNum = 'R1'");
    }
    int logRows() { return count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"); }
    QString status() { return text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"); }
};

// ---------------------------------------------------------------- result cancellation

TEST_F(MaintenanceWindowsTest, CancelledResultIsPendingAgainAndOpensForANewResult)
{
    saveResult();
    // A missing middle name and a backquote in the first name exercise the name display. The
    // backquote is shown as an apostrophe, and the empty middle name leaves its two separating
    // blanks: MA'RIA, blank, nothing, blank, SANTOS.
    run("UPDATE Patient_Data..tbMaster SET MiddleName = NULL, FirstName = 'MA`RIA' WHERE HospNum = 'H1'");
    frmCancelResult window;
    window.show();
    window.txtRequestNum->setText(QStringLiteral("R1"));
    window.cmdRetrive->click();
    EXPECT_EQ(window.txtPatientName->text(), "MA'RIA  SANTOS");
    // Takes only what follows the slash, because the age before it changes with the day the test
    // runs.
    EXPECT_EQ(window.txtAgeSex->text().section('/', 1), "F");
    EXPECT_EQ(window.txtProcedure->text(), "CARDIAC SCREENING");
    // The month comes first: 4 March gives 03/04/2026, where the verification date would have
    // given 03/09/2026.
    EXPECT_EQ(window.txtVerifyDate->text(), "03/04/2026") << "the result date, not the verification date";

    // A reason of blanks alone counts as none. The result row stays and the window remains open,
    // so the same window can be used for the next attempt.
    window.txtReason->setText(QStringLiteral("   "));
    window.cmdChoose->click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Please insert Reason.")});
    EXPECT_EQ(logRows(), 1);
    EXPECT_TRUE(window.isVisible());

    prompts.clear();
    // The cancellation works on the request last retrieved, not on what the box holds at the
    // click. R9 typed over R1 therefore still cancels R1, as the logged remark below shows.
    window.txtRequestNum->setText(QStringLiteral("R9"));   // typed, not retrieved
    window.txtReason->setText(QStringLiteral(" wrong exam "));
    window.cmdChoose->click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Done.")});
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(logRows(), 0);
    EXPECT_EQ(status(), "X");
    // The reason is logged with its blanks: the label ends in one blank and the reason begins with
    // another, hence two before "wrong", and one stays at the end.
    EXPECT_EQ(text("SELECT Remarks FROM Build_File..tbBuildLogUserUpdate WHERE EmployeeID = 'CLERK'"),
              "Cardio Cancel Result RequestNum : R1 Reason :  wrong exam ");

    frmResultEntry list;
    list.show();
    ASSERT_EQ(list.mfgrdPatient->rowCount(), 1) << "pending again";
    list.mfgrdPatient->setCurrentCell(0, 0);
    bool opened = false;
    // The handler is put in place before the click that opens the form. Its reject closes the form
    // again, so that cmdProcess_Click can return. ShowRecord being false tells that the form
    // starts a new result.
    test::onNext<frmDefaultEntry>([&](frmDefaultEntry* form) {
        opened = true;
        EXPECT_FALSE(form->ShowRecord());
        EXPECT_EQ(form->txtRequestNum->text(), "R1");
        form->reject();
    });
    list.cmdProcess_Click();
    // The checks inside the handler run only if the form appears; without this flag a list that
    // opened nothing would pass.
    EXPECT_TRUE(opened);
}

// A request revoked at another workstation while its result was being cancelled stays
// revoked: the cancellation does not make it pending again.
TEST_F(MaintenanceWindowsTest, CancellingTheResultOfARequestRevokedMeanwhileLeavesItRevoked)
{
    saveResult();
    frmCancelResult window;
    window.show();
    window.txtRequestNum->setText(QStringLiteral("R1"));
    window.cmdRetrive->click();
    // The revocation comes over a second connection after Retrieve, so the window still holds what
    // it read before. The result row is deleted all the same, and only the change of the request's
    // status has to give way to R.
    openAnother()->execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET requeststatus = 'R' WHERE RequestNum = 'R1'"));
    window.txtReason->setText(QStringLiteral("wrong exam"));
    window.cmdChoose->click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Done.")});
    EXPECT_EQ(logRows(), 0);
    EXPECT_EQ(status(), "R");
}

// A cancellation whose commit, or its answer, is lost is found out at the next Cancel: the
// result is cancelled and logged once, and the window says so rather than "No data found.".
TEST_F(MaintenanceWindowsTest, ACancellationWhoseCommitLostItsAnswerIsFoundOutAtTheNextCancel)
{
    // The body runs once for each way of losing the commit, on the same database. It therefore
    // empties both logs and calls saveResult each time, which puts R1 back to W.
    test::LostCommit::forEachWay(scratch().options(), [&](const test::LostCommit::Case& lost, db::ConnectionOptions& options, test::LostCommit& road) {
        run("DELETE FROM Cardio..tbHrtLogBook");
        run("DELETE FROM Build_File..tbBuildLogUserUpdate");
        saveResult();
        // The window uses the global connection, so it is swapped for one opened with the options
        // of this run and put back at the end. The body uses EXPECT and no ASSERT, because a fatal
        // check would return before the old connection is restored.
        const auto shared = gblConnection;
        gblConnection = db::Connection::open(options);
        frmCancelResult window;
        window.show();
        window.txtRequestNum->setText(QStringLiteral("R1"));
        window.cmdRetrive->click();
        window.txtReason->setText(QStringLiteral("wrong exam"));
        prompts.clear();
        // Armed after Retrieve and right before the click, so the commit that gets lost is the
        // cancellation's own, whose transaction writes the user log.
        road.loseNextCommit("INSERT INTO build_file.tbBuildLogUserUpdate");
        window.cmdChoose->click();
        road.passAgain();
        EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(), db::notConfirmedText().toStdString());
        EXPECT_EQ(db::UnconfirmedSaves::notKnown().size(), 1) << "the save went past the station's list of saves not confirmed";
        EXPECT_TRUE(window.isVisible());

        // Pressed until the server tells: a session it has not yet seen end holds its transaction.
        QElapsedTimer waited;
        // A press every 50 ms for at most 5 seconds, so about a hundred tries before the test
        // gives up. The prompts are cleared in each round, which leaves only the answer to the
        // last press for the check below.
        for (waited.start(); window.isVisible() && waited.elapsed() < 5000; QThread::msleep(50)) {
            prompts.clear();
            window.cmdChoose->click();
        }
        const QString done = QStringLiteral("Done.");
        // If the lost commit had reached the server, the later press only reports the earlier
        // cancellation. If it had not, that press does the work itself and says Done. Both ways
        // end with no result row, status X and a single line in the user log.
        EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(),
                  (lost.committed() ? db::savedEarlierText(QStringLiteral("the cancellation of the result of request R1"))
                                    : done)
                      .toStdString());
        EXPECT_EQ(logRows(), 0);
        EXPECT_EQ(status(), "X");
        EXPECT_EQ(count("SELECT COUNT(*) FROM Build_File..tbBuildLogUserUpdate"), 1);
        gblConnection = shared;
    });
}

// A server brought back from an older copy gives the request's number to whoever comes next: a
// window still open on the first patient cancels nothing of the other's, and names both.
TEST_F(MaintenanceWindowsTest, AResultTheServerNowHoldsForAnotherPatientIsNotCancelled)
{
    saveResult();
    frmCancelResult window;
    window.show();
    window.txtRequestNum->setText(QStringLiteral("R1"));
    window.cmdRetrive->click();
    run("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) VALUES ('H4', 'MENDOZA', 'LUISA', 'TORRES', 'F')");
    // Both tables are moved to H4 and A4 after Retrieve, so the request number still matches while
    // its patient does not. The number alone is thus not enough to allow the cancellation.
    openAnother()->execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET HospNum = 'H4', IdNum = 'A4' WHERE RequestNum = 'R1'"));
    openAnother()->execute(QStringLiteral("UPDATE Cardio..tbHrtLogBook SET HospNum = 'H4', IdNum = 'A4' WHERE RequestNum = 'R1'"));
    window.txtReason->setText(QStringLiteral("wrong exam"));
    window.cmdChoose->click();
    // A refusal, not a failure: told in the window's own plain box.
    ASSERT_EQ(prompts.asked().size(), 1);
    // The first patient named is the one the server holds now, the second the one read at
    // Retrieve. Each carries hospital number and id number, so that two patients of the same name
    // can be told apart.
    EXPECT_EQ(prompts.asked().first().text.toStdString(),
              "The server now holds request R1 for MENDOZA, LUISA TORRES (H4, A4), not for MARIA R. SANTOS (H1, A1) "
              "whom this window shows: its result was not cancelled.");
    // No caption and the warning icon mark a refusal; a failing command shows the caption
    // "Database Error" and the critical icon, as the next test expects.
    EXPECT_EQ(prompts.asked().first().caption, QString());
    EXPECT_EQ(prompts.asked().first().icon, ui::Icon::Warning);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(logRows(), 1);
    EXPECT_EQ(status(), "W");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Build_File..tbBuildLogUserUpdate"), 0);
}

TEST_F(MaintenanceWindowsTest, FailingCancellationLeavesTheResultAsItWas)
{
    saveResult();
    frmCancelResult window;
    window.show();
    window.txtRequestNum->setText(QStringLiteral("R1"));
    window.cmdRetrive->click();
    window.txtReason->setText(QStringLiteral("duplicate"));
    {
        // The block ends the failure before the checks and before the second window. The failing
        // step is the user log, yet the result row and the status must stand as they were: the
        // three changes succeed or fail together.
        test::FailingProcedure failing(QStringLiteral("Build_File..spBuild_LogUserUpdate"), 1);
        window.cmdChoose->click();
    }
    EXPECT_EQ(logRows(), 1);
    EXPECT_EQ(status(), "W");
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_FALSE(prompts.texts().contains(QStringLiteral("Done.")));
    EXPECT_EQ(prompts.asked().first().caption, "Database Error");
    EXPECT_EQ(prompts.asked().first().icon, ui::Icon::Critical);   // as every failing command shows
    EXPECT_TRUE(window.isVisible());

    // Nothing retrieved with a result: nothing is reset.
    frmCancelResult other;
    // This window has a reason but never retrieved a request, so the click has nothing to work on.
    // Status W shows that R1, still resulted in the database, was not touched.
    other.show();
    other.txtReason->setText(QStringLiteral("duplicate"));
    prompts.clear();
    other.cmdChoose->click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("No data found.")});
    EXPECT_EQ(status(), "W");
}

// ---------------------------------------------------------------- form types

TEST_F(MaintenanceWindowsTest, EditedFormTypeIsStoredAsTypedAndSteersTheDispatch)
{
    run("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RevenueID) VALUES ('EX2', 'ECHO', 'A', 'HS')");
    frmBuildFormtype window;
    window.show();
    ctlFlexGrid* grid = window.mfgrdPatient;
    ASSERT_EQ(grid->Rows(), 3) << "the caption row and two exams";
    EXPECT_EQ(grid->TextMatrix(0, 2).toLower(), QStringLiteral("formtype"));
    // The test does not rely on the order in which the exams are listed; it looks up the row of
    // EX2 among rows 1 and 2.
    const int row = grid->TextMatrix(1, 0) == "EX2" ? 1 : 2;

    grid->setRow(row);
    grid->setCol(1);
    EXPECT_FALSE(window.txtEntry->isVisible()) << "the exam name is not edited";
    grid->setCol(2);
    ASSERT_TRUE(window.txtEntry->isVisible());
    // Each key reaches the grid at once, without leaving the cell. The leading blank and the small
    // letter are kept as typed.
    QTest::keyClicks(window.txtEntry, QStringLiteral(" c"));
    EXPECT_EQ(grid->TextMatrix(row, 2), " c");

    // Answering No leaves the table at A and the window open, with the typed code still in the
    // grid.
    prompts.answer(ui::Answer::No);
    window.cmdProcess_Click();
    EXPECT_EQ(text("SELECT FormType FROM Build_File..tbCoHsExam WHERE HsExamID = 'EX2'"), "A");
    EXPECT_TRUE(window.isVisible());

    // Leaving the column and coming back opens the editor afresh, so the next keys replace the
    // text. Continuing in the old editor would have given " cC " instead of "C ".
    grid->setCol(1);
    grid->setCol(2);
    QTest::keyClicks(window.txtEntry, QStringLiteral("C "));
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    window.cmdProcess_Click();
    EXPECT_EQ(prompts.texts(), (QStringList{"Are you sure you want to save the data?", "Data Successfully Saved."}));
    // The trailing blank is stored too, and EX1 keeps X because nothing was typed into its row.
    EXPECT_EQ(text("SELECT FormType FROM Build_File..tbCoHsExam WHERE HsExamID = 'EX2'"), "C ");
    EXPECT_EQ(text("SELECT FormType FROM Build_File..tbCoHsExam WHERE HsExamID = 'EX1'"), "X");
    EXPECT_FALSE(window.isVisible());

    // A request entered now carries the new code, and the pending list opens its chooser.
    run("DELETE FROM Cardio..tbHrtMaster");
    // The chooser expected at the end bears the code of this client. The requests were deleted
    // just before, so the list below holds only the one entered here.
    gblClientName = QStringLiteral("VOKT");
    gblRevenueID = QStringLiteral("HS");
    requests::ChargeRequest request;
    request.patIdNum = request.idNumText = QStringLiteral("A1");
    request.hospNum = QStringLiteral("H1");
    request.doctorId = QStringLiteral("D1");
    request.userCode = QStringLiteral("CLERK");
    request.clientName = gblClientName;
    request.lines.push_back({QStringLiteral("HS"), QStringLiteral("EX2"), QStringLiteral("ECHO"), QStringLiteral("ROUTINE"),
                             QStringLiteral("1"), QStringLiteral("100.00"), QStringLiteral("100.00"), QStringLiteral("HS"), {}, {}});
    QString formType;
    requests::saveInpatientCharge(conn(), request, formType);
    frmResultEntry list;
    list.show();
    ASSERT_EQ(list.mfgrdPatient->rowCount(), 1);
    list.mfgrdPatient->setCurrentCell(0, 0);
    list.cmdProcess_Click();
    // The recorder returns at once, so the click is over by now and the list holds what it opened.
    EXPECT_EQ(RecordingWindow::opened, QStringList{QStringLiteral("frmCombined_VOKT")});
}

// However the form-type cell is reached (a click, the arrow keys from the exam name or from
// another row's code, Enter from the row above), the code typed there replaces the old one.
TEST_F(MaintenanceWindowsTest, TypedFormTypeReplacesTheCodeHoweverItsCellWasReached)
{
    run("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RevenueID) VALUES ('EX2', 'ECHO', 'A', 'HS')");
    frmBuildFormtype window;
    // The window has to be active because test::press and test::type name no target: the keys go
    // to whatever has the focus, as with a real keyboard.
    test::showActive(&window);
    ctlFlexGrid* grid = window.mfgrdPatient;
    auto* table = grid->findChild<QTableWidget*>();
    ASSERT_EQ(grid->Rows(), 3);
    // Mouse events go to the table's viewport, and visualItemRect gives the cell in the viewport's
    // coordinates, so its centre can be clicked directly.
    auto click = [&](int row, int col) {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(table->item(row, col)).center());
    };
    // Checks the editor and the grid against exactly the typed code. Row 1 goes to Q, then LB,
    // then E: had typing added to the old text, the second step would have shown QLB. The old code
    // is read beforehand for the failure message.
    auto typeAt = [&](const char* how, const QString& code, int row) {
        SCOPED_TRACE(how);
        const QString old = grid->TextMatrix(row, 2);
        test::type(code);
        EXPECT_EQ(window.txtEntry->text(), code);
        EXPECT_EQ(grid->TextMatrix(row, 2), code) << "typed over " << old.toStdString();
    };

    // Starts on the exam name, where no editor is open, so the first arrow key is handled by the
    // grid itself and not by the editor.
    click(1, 1);
    ASSERT_FALSE(window.txtEntry->isVisible()) << "the exam name is not edited";
    test::press(Qt::Key_Right);
    ASSERT_TRUE(window.txtEntry->isVisible());
    typeAt("Right from the exam name", QStringLiteral("Q"), 1);

    test::press(Qt::Key_Down);
    ASSERT_EQ(grid->Row(), 2);
    typeAt("Down from the row above", QStringLiteral("XQ"), 2);
    test::press(Qt::Key_Up);
    ASSERT_EQ(grid->Row(), 1);
    typeAt("Up from the row below", QStringLiteral("LB"), 1);
    test::press(Qt::Key_Return);
    typeAt("Enter in the row above", QStringLiteral("D"), 2);
    click(1, 2);
    typeAt("a click", QStringLiteral("E"), 1);
}

// Enter in the editor moves it one row down, from the last row on to the column's caption; Enter
// on the grid itself then saves as Process does, and with no exam in the caption row writes nothing.
TEST_F(MaintenanceWindowsTest, EnterMovesTheEditorDownAndOffTheLastRow)
{
    run("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RevenueID) VALUES ('EX2', 'ECHO', 'A', 'HS')");
    frmBuildFormtype window;
    test::showActive(&window);
    // With two exams in rows 1 and 2, the two presses of Enter lead from row 1 to 2 and from 2 to
    // 0.
    window.mfgrdPatient->setRow(1);
    window.mfgrdPatient->setCol(2);
    test::press(Qt::Key_Return);
    EXPECT_EQ(window.mfgrdPatient->Row(), 2);
    EXPECT_TRUE(window.txtEntry->isVisible());
    test::press(Qt::Key_Return);
    EXPECT_EQ(window.mfgrdPatient->Row(), 0) << "the caption of the form-type column";
    EXPECT_EQ(window.mfgrdPatient->Col(), 2);
    EXPECT_FALSE(window.txtEntry->isVisible());
    // The editor is hidden on the caption row, so this Enter goes to the grid and asks the save
    // question. The answer is queued first because the question comes up during the key press.
    prompts.answer(ui::Answer::Yes);
    test::press(Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Are you sure you want to save the data?")});
    EXPECT_TRUE(window.isVisible()) << "no exam in the current row: nothing written";
    EXPECT_EQ(text("SELECT FormType FROM Build_File..tbCoHsExam WHERE HsExamID = 'EX2'"), "A");
}

// Codes typed into several rows are all written by one Process, whichever row holds the cell;
// an exam deleted meanwhile is named and the window stays open with what was typed.
TEST_F(MaintenanceWindowsTest, ProcessWritesEveryChangedFormTypeOrNamesTheExamsItCouldNot)
{
    struct Case {
        const char* name;
        QStringList deleted;   // by another workstation after the window read the exams
        QString message;
    };
    // The singular text names one exam, the plural lists several, and the closing sentence about
    // other changes appears only if some were saved. The case that deletes EX1 has to stay last:
    // the reset in the loop inserts EX2 and EX3 again but not EX1.
    const Case cases[] = {
        {"all kept", {}, QStringLiteral("Data Successfully Saved.")},
        {"one deleted", {QStringLiteral("EX2")},
         QStringLiteral("The form type of EX2 was not saved: the exam master no longer holds that exam. The other changes were saved.")},
        {"all deleted", {QStringLiteral("EX1"), QStringLiteral("EX2"), QStringLiteral("EX3")},
         QStringLiteral("The form types of EX1, EX2, EX3 were not saved: the exam master no longer holds these exams.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        run("DELETE FROM Build_File..tbCoHsExam WHERE HsExamID <> 'EX1'");
        run("UPDATE Build_File..tbCoHsExam SET FormType = 'X'");
        // EX3 starts with Z3, the very code typed into it later. With only EX2 deleted it must not
        // be reported as missing, although writing it changes no value.
        run("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RevenueID) VALUES "
            "('EX2', 'ECHO', 'H', 'HS'), ('EX3', 'HOLTER', 'Z3', 'HS')");
        frmBuildFormtype window;
        test::showActive(&window);
        ctlFlexGrid* grid = window.mfgrdPatient;
        auto* table = grid->findChild<QTableWidget*>();
        ASSERT_EQ(grid->Rows(), 4);
        // Maps each exam to its row, so the clicks do not depend on the order of the list. Row 0
        // holds the captions and is skipped.
        QHash<QString, int> rowOf;
        for (int row = 1; row < grid->Rows(); ++row)
            rowOf.insert(grid->TextMatrix(row, 0), row);
        const QList<QPair<QString, QString>> typed{{"EX1", "Z1"}, {"EX2", "Z2"}, {"EX3", "Z3"}};
        for (const auto& [exam, code] : typed) {
            const QRect cell = table->visualItemRect(table->item(rowOf.value(exam), 2));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            test::type(code);
        }
        // The current cell is the last one typed; the first two rows were left.
        for (const QString& exam : c.deleted)
            run("DELETE FROM Build_File..tbCoHsExam WHERE HsExamID = ?", {exam});
        prompts.answer(ui::Answer::Yes);
        window.cmdProcess->click();
        EXPECT_EQ(prompts.texts(), (QStringList{QStringLiteral("Are you sure you want to save the data?"), c.message}));
        for (const auto& [exam, code] : typed) {
            // A deleted exam must not come back through the save, hence the count of 0; the others
            // carry the typed code.
            if (c.deleted.contains(exam))
                EXPECT_EQ(count("SELECT COUNT(*) FROM Build_File..tbCoHsExam WHERE HsExamID = ?", {exam}), 0) << exam.toStdString();
            else
                EXPECT_EQ(text("SELECT FormType FROM Build_File..tbCoHsExam WHERE HsExamID = ?", {exam}), code) << exam.toStdString();
            EXPECT_EQ(grid->TextMatrix(rowOf.value(exam), 2), code) << "the screen keeps what was typed";
        }
        // The window closes only when every code was stored. With anything missing it stays, and
        // the user still has the typed codes before them.
        EXPECT_EQ(window.isVisible(), !c.deleted.isEmpty());
    }
}

// ---------------------------------------------------------------- label-settings launcher

TEST_F(MaintenanceWindowsTest, LauncherOpensTheLabelWindowOfTheDepartmentFormType)
{
    // These exams all have Z in the exam master, while the department's own table below gives them
    // different codes. The window opened therefore shows which table the launcher reads.
    run("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RevenueID) VALUES "
        "('EX2', 'VENOUS', 'Z', 'HS'), ('EX3', 'CAROTID', 'Z', 'HS'), ('EX4', 'OTHER', 'Z', 'HS'), ('EX5', 'LOWER', 'Z', 'HS')");
    // EX1 gets no row here, which leads to "No data found." The blanks around A do not matter, but
    // its case does: EX4 with a small letter opens nothing. Neither EX4 nor EX5 brings a message.
    run("INSERT INTO Cardio..tbcohrtexam (hsexamid, FormType) VALUES ('EX2', ' A '), ('EX3', 'B'), ('EX4', 'a'), ('EX5', 'E')");
    frmBuildHrtForms window;
    window.show();
    // Searches from row 0, since this grid keeps no caption among its rows. For an exam not
    // listed, -1 leaves the table without a current cell.
    auto rowOf = [&](const QString& exam) {
        for (int row = 0; row < window.mfgrdPatient->rowCount(); ++row)
            if (ui::cellText(window.mfgrdPatient, row, 0) == exam)
                return row;
        return -1;
    };
    struct Case {
        const char* exam;
        QStringList opened;
        QStringList messages;
    };
    const Case cases[] = {
        {"EX1", {}, {"No data found."}},
        {"EX2", {"frmVenousLowerNormal"}, {}},
        {"EX3", {"frmExit"}, {}},   // its window comes with its family
        {"EX4", {}, {}},
        {"EX5", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exam);
        RecordingWindow::opened.clear();
        prompts.clear();
        window.mfgrdPatient->setCurrentCell(rowOf(QString::fromLatin1(c.exam)), 1);
        // Enter on the row is what launches. The recorder answers at once, and the launcher stays
        // open for the next case.
        QTest::keyClick(window.mfgrdPatient, Qt::Key_Return);
        EXPECT_EQ(RecordingWindow::opened, c.opened);
        EXPECT_EQ(prompts.texts(), c.messages);
        EXPECT_TRUE(window.isVisible());
    }
}

} // namespace
