/*
 * Drives the pending list, the result inquiry and a patient's result list against a scratch
 * database, and checks the grids, the stored rows and the messages that their commands leave. A
 * window that a command opens modally is handled by a callback given to test::onNext beforehand;
 * the callback checks the window and closes it, which lets the blocked command return. Messages
 * collect in the fixture's prompts, so a test clears them before a step whose messages it counts.
 * Request R1 of patient H1 is the usual starting row, and changing its requeststatus takes it off
 * the pending list. Failures come from a procedure made to fail or from a proxy that stops.
 */
#include "ResultTestSupport.h"
#include "platform/ui/FormBehaviour.h"
#include "results/framework/frmDefaultEntry.h"
#include "support/ColumnsFit.h"
#include "support/FailingProcedure.h"
#include "support/ModalDriver.h"
#include "support/TcpProxy.h"
#include "results/framework/frmResultEntry.h"
#include "results/framework/frmResultInquiry.h"

#include <QComboBox>
#include <QPushButton>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QPushButton>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// The fallback window of the program, recorded instead of shown.
class RecordingExit : public QDialog {
public:
    explicit RecordingExit(QWidget* parent) : QDialog(parent) {}
    // Static because the factory makes a new window for an opening and the tests never hold one.
    // The count therefore outlives the windows, and SetUp has to reset it between tests.
    static inline int opened = 0;
    // Returns at once without an event loop. No onNext callback is registered for this window, so
    // a real exec() would wait for a user.
    int exec() override
    {
        ++opened;
        return Rejected;
    }
};

class ResultListsTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        RecordingExit::opened = 0;
        // The new window has the owner as its Qt parent and is also held by the unique_ptr.
        // Destroying it through the pointer takes it off the parent's child list, so the pointer
        // must let go before the owner is destroyed.
        ResultForms::add(QStringLiteral("frmExit"), [](const ResultFormOpening&, QWidget* owner) {
            return std::unique_ptr<QDialog>(new RecordingExit(owner));
        });
    }

    // R1 for an out-patient, whose visit a result form's load asks for, and R1's saved result.
    void makeOutPatientResult()
    {
        // The request's status is left alone, so R1 stays in the pending list although it now has
        // a saved result as well. The failure tests rely on this: they expect one row in the
        // pending list and one in the inquiry.
        run("UPDATE Cardio..tbHrtMaster SET Idnum = 'O1' WHERE RequestNum = 'R1'");
        run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, TransDate, FormType, UserID) "
            "VALUES ('R1', 'H1', 'O1', 'EX1', ?, 'Q', 'CLERK')",
            {QDateTime(QDate::currentDate(), QTime(9, 30))});
    }

    // The one message shown is a failure's own text; the window that ran the command stays open.
    void expectFailureShown(const QString& text, QWidget* window, const std::string& step)
    {
        // Stops here when the count is wrong, since first() needs a non-empty list. An ASSERT
        // leaves just this helper, not the calling test; the messages then stay uncleared and the
        // caller's later check for no messages fails too.
        ASSERT_EQ(prompts.asked().size(), 1) << step << ": " << prompts.texts().join(" / ").toStdString();
        EXPECT_EQ(prompts.asked().first().text, text) << step;
        EXPECT_EQ(prompts.asked().first().icon, ui::Icon::Critical) << step;
        EXPECT_TRUE(window->isVisible()) << step;
        // Lets the caller go on to check that the next command shows no message.
        prompts.clear();
    }

    // Gives the first matching row, or -1 when there is none; tests use -1 as proof that a request
    // has left the list. The match is on ui::cellText, which can differ from the text the cell
    // displays.
    int rowOf(QTableWidget* grid, int column, const QString& text)
    {
        for (int row = 0; row < grid->rowCount(); ++row)
            if (ui::cellText(grid, row, column) == text)
                return row;
        return -1;
    }
};

// Each added request breaks one condition: OLD has the pending status X but is 30 days old,
// outside the 7 days the list starts with, and DONE is from today but has status W. A single row,
// R1, shows that both conditions are applied.
TEST_F(ResultListsTest, PendingListShowsTheWeeksPendingRequestsWithTheColumnsTheDispatchReads)
{
    run("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, ItemID, TransDate, RevenueID, requeststatus) "
        "VALUES ('OLD', 'H1', 'A1', 'EX1', ?, 'HS', 'X')", {QDateTime(QDate::currentDate().addDays(-30), QTime(9, 0))});
    run("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, ItemID, TransDate, RevenueID, requeststatus) "
        "VALUES ('DONE', 'H1', 'A1', 'EX1', ?, 'HS', 'W')", {QDateTime(QDate::currentDate(), QTime(9, 0))});
    frmResultEntry list;
    list.show();
    EXPECT_EQ(list.windowTitle(), "List of Patients ");
    EXPECT_EQ(list.dtStartDate->date(), QDate::currentDate().addDays(-7));
    ASSERT_EQ(list.mfgrdPatient->rowCount(), 1);
    // Column 5 holds the request number, 7 the hospital number and 8 the admission number. Other
    // tests find requests through column 5, so moving a column breaks them as well.
    EXPECT_EQ(ui::cellText(list.mfgrdPatient, 0, 5), "R1");
    EXPECT_EQ(ui::cellText(list.mfgrdPatient, 0, 7), "H1");
    EXPECT_EQ(ui::cellText(list.mfgrdPatient, 0, 8), "A1");
    EXPECT_EQ(ui::cellText(list.mfgrdPatient, 0, 0), "SANTOS");
}

// Each opening of the pending list shows what is pending then, whatever an earlier opening
// showed: rows no longer pending, or none.
TEST_F(ResultListsTest, EachOpeningOfThePendingListShowsWhatIsPendingThen)
{
    // The callback must be registered before exec(), which blocks until the callback clicks Close.
    // It reads the grid while the window is open, and the list it fills is returned after exec()
    // ends. The shared instance() is used on purpose: a fresh window could not show rows left from
    // an earlier opening.
    const auto openedWith = [] {
        QStringList requests;
        test::onNext<frmResultEntry>([&](frmResultEntry* list) {
            for (int row = 0; row < list->mfgrdPatient->rowCount(); ++row)
                requests << ui::cellText(list->mfgrdPatient, row, 5);
            list->cmdClose->click();
        });
        frmResultEntry::instance().exec();
        return requests;
    };
    EXPECT_EQ(openedWith(), QStringList{"R1"});
    run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'W' WHERE RequestNum = 'R1'");
    EXPECT_EQ(openedWith(), QStringList{});
    // The messages were not cleared after the first opening, so this also proves that an opening
    // with a row to show gives no message.
    EXPECT_EQ(prompts.texts(), QStringList{"No patient found."});
    addRequest(QStringLiteral("R2"), QStringLiteral("EX1"), QStringLiteral("N2"));
    EXPECT_EQ(openedWith(), QStringList{"R2"});
}

// A refresh that finds nothing pending any more leaves no request in the list.
TEST_F(ResultListsTest, RefreshThatFindsNothingPendingEmptiesTheList)
{
    frmResultEntry list;
    list.show();
    ASSERT_EQ(list.mfgrdPatient->rowCount(), 1);
    run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'R' WHERE RequestNum = 'R1'");
    list.cmdRefresh->click();
    EXPECT_EQ(prompts.texts(), QStringList{"No patient found."});
    EXPECT_EQ(list.mfgrdPatient->rowCount(), 0) << "R1 was revoked since the list showed it";
    list.hide();
}

// The pending list and the list of results open wide enough to read their columns, every
// column fits its heading and longest value, and a size the user gives a list is kept.
TEST_F(ResultListsTest, ListsFitTheirColumnsAndKeepTheSizeTheUserGaveThem)
{
    // A name this long makes the examination column wider than its heading, so a width taken from
    // the heading alone would fail the check below.
    run("UPDATE Build_File..tbCoHsExam SET HsExam = 'TRANSESOPHAGEAL ECHOCARDIOGRAPHY WITH COLOR DOPPLER' WHERE HsExamID = 'EX1'");
    {
        // The first window is destroyed at the end of this block. The second can get 700 by 420
        // only from a size kept outside the window.
        frmResultEntry list;
        list.show();
        ASSERT_EQ(list.mfgrdPatient->rowCount(), 1);
        test::expectColumnsFit(list.mfgrdPatient);
        EXPECT_GE(list.width(), 1000) << "opened at 534 pixels before";
        list.resize(700, 420);
        list.hide();
    }
    frmResultEntry again;
    again.show();
    EXPECT_EQ(again.size(), QSize(700, 420));
    again.hide();

    frmResultInq& results = frmResultInq::instance();
    EXPECT_GE(results.width(), 700) << "opened at 479 pixels before";
}

TEST_F(ResultListsTest, SearchesSendTheirArgumentsAsTheSearchByChoiceSays)
{
    frmResultEntry list;
    list.show();
    // The comma selects the procedure as well as splitting the name. "DE LA CRUZ ,MARIA  ANA" goes
    // to the first-name search as "DE LA CRUZ ", with its trailing blank kept, and "MARIAANA",
    // with its blanks removed; "SANTOS" without a comma goes to the last-name search whole.
    const struct {
        QString by, text, procedure;
        QVariantList firstArguments;
    } cases[] = {
        {QStringLiteral("Last Name"), QStringLiteral("SANTOS"), QStringLiteral("Cardio..sp_hrtgetpatientbylastname"), {QStringLiteral("SANTOS")}},
        {QStringLiteral("Last Name"), QStringLiteral("DE LA CRUZ ,MARIA  ANA"), QStringLiteral("Cardio..sp_hrtgetpatientbyfirstname"),
         {QStringLiteral("DE LA CRUZ "), QStringLiteral("MARIAANA")}},
        {QStringLiteral("Admission No."), QStringLiteral("A1"), QStringLiteral("Cardio..sp_hrtgetpatientbyidnum"), {QStringLiteral("A1")}},
        {QStringLiteral("Hospital No."), QStringLiteral("H1"), QStringLiteral("Cardio..sp_hrtgetpatientbyhospnum"), {QStringLiteral("H1")}},
    };
    for (const auto& c : cases) {
        // A new spy for each case starts with no calls, so one call means that this case's search
        // ran its procedure exactly once.
        ProcedureSpy spy(c.procedure);
        list.cboSearchBy->setCurrentText(c.by);
        list.txtTextSearch->setText(c.text);
        list.Search();
        ASSERT_EQ(spy.calls.size(), 1) << c.text.toStdString();
        // Compares just the leading arguments, as many as the case names; whatever the search
        // sends after them is not checked here.
        EXPECT_EQ(spy.calls.first().mid(0, c.firstArguments.size()), c.firstArguments);
    }
    prompts.clear();
    list.cboSearchBy->setCurrentText(QStringLiteral("Hospital No."));
    list.txtTextSearch->setText(QStringLiteral("NOBODY"));
    list.Search();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("No Patient Found.")});
    // A search without a match keeps the rows already listed, whereas a refresh without a match
    // empties the grid. The two messages differ in their capitals too, and the tests compare them
    // exactly.
    EXPECT_EQ(list.mfgrdPatient->rowCount(), 1) << "the previous list stays";
    EXPECT_TRUE(list.txtTextSearch->text().isEmpty());
}

TEST_F(ResultListsTest, ProcessOpensTheFallbackForAFormNotBuiltAndNothingForARequestTakenMeanwhile)
{
    // The client name and the form type are set before the list opens, so that Process is led to a
    // form that has no window registered and falls back to frmExit, the recording window from
    // SetUp.
    gblClientName = QStringLiteral("NRX");
    run("UPDATE Cardio..tbHrtMaster SET FormType = 'B' WHERE RequestNum = 'R1'");
    frmResultEntry list;
    list.show();
    list.mfgrdPatient->setCurrentCell(0, 0);
    list.mfgrdPatient_Click();
    list.cmdProcess_Click();
    EXPECT_EQ(RecordingExit::opened, 1) << "frmAbdominalAorta is not built yet";

    // The grid is not refreshed after this, so its selected row still offers R1. Process has to
    // look at the request again in the database to find that it is taken, and the unchanged count
    // below shows that no window opened.
    run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'W' WHERE RequestNum = 'R1'");
    prompts.clear();
    list.cmdProcess_Click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("No data found.")});
    EXPECT_EQ(prompts.asked().first().icon, ui::Icon::None) << "no icon at this site";
    EXPECT_EQ(RecordingExit::opened, 1);
}

// The road of one request after request entry: pending list, default result form, save,
// print, inquiry, and the saved result opened again with the same values.
TEST_F(ResultListsTest, PendingRequestIsResultedPrintedFoundThroughTheInquiryAndReopened)
{
    frmResultEntry list;
    list.show();
    const int row = rowOf(list.mfgrdPatient, 5, QStringLiteral("R1"));
    ASSERT_GE(row, 0);
    list.mfgrdPatient->setCurrentCell(row, 0);
    // The callback runs inside cmdProcess_Click, while this local is still alive. Without the
    // flag, a form that never opened would leave the checks in the callback unrun and unnoticed.
    bool opened = false;
    test::onNext<frmDefaultEntry>([&](frmDefaultEntry* form) {
        opened = true;
        // ShowRecord() is false for a new result and true when the saved one is opened again
        // further down.
        EXPECT_FALSE(form->ShowRecord());
        EXPECT_EQ(form->txtRequestNum->text(), "R1");
        form->rtfInterpretation->setPlainText(QStringLiteral("Normal study, no ischemia"));
        form->rtfRemarks->setPlainText(QStringLiteral("Repeat in a year"));
        // Only the reader's ID is entered; the reopened form and the printed report must show the
        // name that belongs to it, DR. ANA LIM.
        form->txtReaderId->setText(QStringLiteral("D2"));
        form->cmdSave->click();
    });
    list.cmdProcess_Click();
    ASSERT_TRUE(opened);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
    prompts.clear();
    list.RefreshList();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("No patient found.")}) << "the request is no longer pending";

    frmResultInquiry inquiry;
    inquiry.show();
    inquiry.txtTextSearch->setText(QStringLiteral("SANT"));
    QTest::keyClick(inquiry.txtTextSearch, Qt::Key_Return);
    ASSERT_EQ(inquiry.mfgrdPatient->rowCount(), 1);
    EXPECT_EQ(ui::cellText(inquiry.mfgrdPatient, 0, 0), "H1");
    inquiry.mfgrdPatient->setCurrentCell(0, 1);

    bool reopened = false;
    // Has to exist before the form prints, as it records the report that the Print click inside
    // the nested callback produces.
    test::ViewerRecorder viewers;
    // Two windows are nested here. This callback runs while cmdProcess_Click is blocked in the
    // result list, and registers the callback for the result form before tlbView_Click opens it.
    // The last click closes the list, so that cmdProcess_Click can return.
    test::onNext<frmResultInq>([&](frmResultInq* results) {
        EXPECT_EQ(results->txtLname->text(), "SANTOS");
        EXPECT_EQ(results->txtSex->text(), "F");
        EXPECT_EQ(ui::cellText(results->ssdbgrdExams, 0, 1), "R1");
        EXPECT_EQ(ui::cellText(results->ssdbgrdExams, 0, 3), "CARDIAC SCREENING");
        EXPECT_EQ(ui::cellText(results->ssdbgrdExams, 0, 4), "CLERK");
        test::expectColumnsFit(results->ssdbgrdExams);
        results->ssdbgrdExams->setCurrentCell(0, 1);
        test::onNext<frmDefaultEntry>([&](frmDefaultEntry* form) {
            reopened = true;
            EXPECT_TRUE(form->ShowRecord());
            EXPECT_EQ(form->txtIdNum->text(), "A1");
            EXPECT_EQ(form->rtfInterpretation->toPlainText(), "Normal study, no ischemia");
            EXPECT_EQ(form->rtfRemarks->toPlainText(), "Repeat in a year");
            EXPECT_EQ(form->txtReader->text(), "DR. ANA LIM");
            form->cmdPrint->click();
        });
        results->tlbView_Click();
        results->tlbNextPatient->click();
    });
    inquiry.cmdProcess_Click();
    EXPECT_TRUE(reopened);
    ASSERT_EQ(viewers.shown().size(), 1);
    const QString report = viewers.shown().first().rows.join(QLatin1Char('\n'));
    EXPECT_TRUE(report.contains(QStringLiteral("Normal study, no ischemia"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("DR. ANA LIM")));
    // Still one row after the result was reopened and printed: neither step stores a second
    // result.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 1);
}

// A result saved from the list takes its request off the list at once, so that no second
// result can be started for it (at BZR the dispatch reads no request row that would stop it);
// a form closed without saving leaves its request listed.
TEST_F(ResultListsTest, SavedResultLeavesThePendingListAndAFormClosedUnsavedLeavesItListed)
{
    for (const QString site : {QString(), QStringLiteral("BZR")}) {
        SCOPED_TRACE(site.toStdString());
        // The first pass leaves R1 with status W and a saved result. Both are put back here so
        // that the second site starts from the same two pending requests.
        run("DELETE FROM Cardio..tbHrtLogBook");
        run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'X'");
        // R2 survives from the first pass, so it is added only when missing.
        if (count("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'") == 0)
            addRequest(QStringLiteral("R2"), QStringLiteral("EX1"), QStringLiteral("N2"));
        gblClientName = site;
        frmResultEntry list;
        list.show();
        ASSERT_EQ(list.mfgrdPatient->rowCount(), 2);

        list.mfgrdPatient->setCurrentCell(rowOf(list.mfgrdPatient, 5, QStringLiteral("R2")), 0);
        test::onNext<frmDefaultEntry>([](frmDefaultEntry* form) { form->reject(); });
        list.cmdProcess_Click();
        EXPECT_GE(rowOf(list.mfgrdPatient, 5, QStringLiteral("R2")), 0) << "closed without a result";

        list.mfgrdPatient->setCurrentCell(rowOf(list.mfgrdPatient, 5, QStringLiteral("R1")), 0);
        bool saved = false;
        test::onNext<frmDefaultEntry>([&](frmDefaultEntry* form) {
            form->rtfInterpretation->setPlainText(QStringLiteral("Normal study"));
            form->txtReaderId->setText(QStringLiteral("D2"));
            form->cmdSave->click();
            // The form hides itself after a successful save and stays visible otherwise. The
            // assertion after the command then prints the messages that explain a save that did
            // not go through.
            saved = !form->isVisible();
        });
        list.cmdProcess_Click();
        ASSERT_TRUE(saved) << prompts.texts().join(" / ").toStdString();
        ASSERT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
        EXPECT_EQ(rowOf(list.mfgrdPatient, 5, QStringLiteral("R1")), -1) << "still offered without a refresh";
        EXPECT_EQ(list.mfgrdPatient->rowCount(), 1);
        // Once R1's row is gone, the current row must not lead the next Process back to the
        // request that was just resulted.
        EXPECT_NE(ui::cellText(list.mfgrdPatient, list.mfgrdPatient->currentRow(), 5), "R1");
        prompts.clear();
    }
}

TEST_F(ResultListsTest, InquirySearchSplitsTheNameAtTheFirstCommaAndRemembersTheCashFlag)
{
    frmResultInquiry inquiry;
    inquiry.show();
    // The arguments are the kind of search (L or H), last name, first name and hospital number,
    // with those not used left empty. "SANTOS, MA,RIA" is cut at its first comma only, giving
    // "SANTOS" and " MA,RIA"; the blank and the second comma stay in the first name. Unlike the
    // pending list's test, this one compares the whole argument list.
    const struct {
        QString by, text;
        QVariantList arguments;
    } cases[] = {
        {QStringLiteral("Last Name"), QStringLiteral("SANTOS"), {QStringLiteral("L"), QStringLiteral("SANTOS"), QString(), QString()}},
        {QStringLiteral("Last Name"), QStringLiteral("SANTOS, MA,RIA"),
         {QStringLiteral("L"), QStringLiteral("SANTOS"), QStringLiteral(" MA,RIA"), QString()}},
        {QStringLiteral("Hosp. No."), QStringLiteral("H1"), {QStringLiteral("H"), QString(), QString(), QStringLiteral("H1")}},
    };
    for (const auto& c : cases) {
        ProcedureSpy spy(QStringLiteral("Cardio..sp_Hrtgetpatient_WithResult"));
        inquiry.cboSearchBy->setCurrentText(c.by);
        inquiry.txtTextSearch->setText(c.text);
        inquiry.Search(false);
        ASSERT_EQ(spy.calls.size(), 1);
        EXPECT_EQ(spy.calls.first(), c.arguments);
    }
    prompts.clear();
    inquiry.cboSearchBy->setCurrentText(QStringLiteral("Last Name"));
    inquiry.txtTextSearch->setText(QStringLiteral("NOBODY"));
    // The searches before this one passed false, so the flag is false on entry. A cash search that
    // finds nobody must not turn it on.
    inquiry.Search(true);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("No patient data.")});
    EXPECT_FALSE(inquiry.cashFlag()) << "a cash search without rows keeps the flag";
}

// No failure leaves a command of the pending list: each shows the database's text, and the
// list stays open and answers its next command.
TEST_F(ResultListsTest, EveryPendingListCommandShowsAFailingProcedureAndStaysUsable)
{
    makeOutPatientResult();
    const struct {
        const char* procedure;
        // True when showing the list is itself the command under test, so that the failure hits
        // the first load. For the other cases the list is shown before the procedure is made to
        // fail.
        bool onLoad;
        std::function<void(frmResultEntry&)> command;
    } cases[] = {
        {.procedure = "Cardio..sp_hrtgetresultsentry", .onLoad = true, .command = [](frmResultEntry& list) { list.show(); }},
        {.procedure = "Cardio..sp_hrtgetresultsentry", .onLoad = false,
          .command = [](frmResultEntry& list) { list.cmdRefresh->click(); }},
        {.procedure = "Cardio..sp_hrtgetpatientbylastname", .onLoad = false, .command =
         [](frmResultEntry& list) {
             list.txtTextSearch->setText(QStringLiteral("SANTOS"));
             QTest::keyClick(list.txtTextSearch, Qt::Key_Return);
         }},
        {.procedure = "Cardio..sp_hrtgetpatientbyhospnum", .onLoad = false, .command =
         [](frmResultEntry& list) {
             list.cboSearchBy->setCurrentText(QStringLiteral("Hospital No."));
             list.txtTextSearch->setText(QStringLiteral("H1"));
             list.tlbbtnSearch->click();
         }},
        // The result form's load fails: the form opens all the same.
        {.procedure = "Cardio..sp_searchoutpatient", .onLoad = false, .command =
         [](frmResultEntry& list) {
             // A row must be current for Process to have a request. The form has to be closed by
             // the callback even though its load failed, or the click would not return.
             list.mfgrdPatient->setCurrentCell(0, 0);
             bool opened = false;
             test::onNext<frmDefaultEntry>([&](frmDefaultEntry* form) {
                 opened = true;
                 form->done(QDialog::Rejected);
             });
             list.cmdProcess->click();
             EXPECT_TRUE(opened);
         }},
    };
    for (const auto& c : cases) {
        const QString procedure = QString::fromLatin1(c.procedure);
        frmResultEntry list;
        if (!c.onLoad)
            list.show();
        prompts.clear();
        {
            // The procedure fails only within this block, on its first call. The refresh after the
            // block therefore runs normally and must list R1 without a message, which shows that
            // the window recovered.
            test::FailingProcedure failing(procedure, 1);
            c.command(list);
        }
        expectFailureShown(procedure + QStringLiteral(" failed"), &list, c.procedure);
        list.cmdRefresh->click();
        EXPECT_TRUE(prompts.asked().isEmpty()) << c.procedure;
        EXPECT_EQ(list.mfgrdPatient->rowCount(), 1) << c.procedure;
    }
}

// The same for the result inquiry and the patient's result list that it opens.
TEST_F(ResultListsTest, EveryInquiryCommandShowsAFailingProcedureAndStaysUsable)
{
    makeOutPatientResult();
    auto search = [](frmResultInquiry& inquiry) {
        inquiry.txtTextSearch->setText(QStringLiteral("SANTOS"));
        QTest::keyClick(inquiry.txtTextSearch, Qt::Key_Return);
    };
    // Captures search by value, and is itself copied into the commands below. An empty onList
    // registers no callback; it is meant for the cases in which sp_hrtgetpatresult fails and no
    // result list is left open to be closed.
    auto process = [search](frmResultInquiry& inquiry, const std::function<void(frmResultInq*)>& onList) {
        search(inquiry);
        inquiry.mfgrdPatient->setCurrentCell(0, 1);
        if (onList)
            test::onNext<frmResultInq>(onList);
        inquiry.cmdProcess->click();
    };
    const struct {
        const char* procedure;
        // One Process calls sp_hrtgetpatresult twice, first from the inquiry and then from the
        // result list's load. The number chooses which of the two calls fails.
        int failOnCall;
        std::function<void(frmResultInquiry&)> command;
    } cases[] = {
        {.procedure = "Cardio..sp_Hrtgetpatient_WithResult", .failOnCall = 1, .command = search},
        {.procedure = "Cardio..sp_Hrtcashgetpatient", .failOnCall = 1,
          .command = [](frmResultInquiry& inquiry) { inquiry.cmdCashPatient->click(); }},
        {.procedure = "Cardio..sp_hrtgetpatresult", .failOnCall = 1,
          .command = [process](frmResultInquiry& inquiry) { process(inquiry, {}); }},
        // The result list's own load.
        {.procedure = "Cardio..sp_hrtgetpatresult", .failOnCall = 2,
          .command = [process](frmResultInquiry& inquiry) { process(inquiry, {}); }},
    };
    for (const auto& c : cases) {
        const QString procedure = QString::fromLatin1(c.procedure);
        frmResultInquiry inquiry;
        inquiry.show();
        prompts.clear();
        {
            test::FailingProcedure failing(procedure, c.failOnCall);
            c.command(inquiry);
        }
        expectFailureShown(procedure + QStringLiteral(" failed"), &inquiry, c.procedure);
        // The failing procedure is out of scope by now, so the same search must succeed and find
        // the patient's one row.
        search(inquiry);
        EXPECT_TRUE(prompts.asked().isEmpty()) << c.procedure;
        EXPECT_EQ(inquiry.mfgrdPatient->rowCount(), 1) << c.procedure;
    }

    // A saved result's form fails to load from the result list: the form opens, the list stays.
    frmResultInquiry inquiry;
    inquiry.show();
    bool opened = false, listed = false;
    process(inquiry, [&](frmResultInq* results) {
        listed = true;
        results->ssdbgrdExams->setCurrentCell(0, 1);
        // Messages are cleared inside the callback, once the list is open, so that the count below
        // covers the View command alone.
        prompts.clear();
        {
            test::FailingProcedure failing(QStringLiteral("Cardio..sp_searchoutpatient"), 1);
            test::onNext<frmDefaultEntry>([&](frmDefaultEntry* form) {
                opened = true;
                form->done(QDialog::Rejected);
            });
            results->tlbView->click();
        }
        // Called before the list is closed, because it also checks that the list is still visible
        // after the failure.
        expectFailureShown(QStringLiteral("Cardio..sp_searchoutpatient failed"), results, "result list");
        results->tlbNextPatient->click();
    });
    EXPECT_TRUE(listed);
    EXPECT_TRUE(opened);
}

// The server stops under open windows: every command shows the connection's failure, each
// window stays usable and closes normally, and all work again once the server is back.
TEST_F(ResultListsTest, EveryListCommandSurvivesAStoppedServer)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "server connections only";
    makeOutPatientResult();
    // The program's connection is replaced by one that runs through this proxy. Stopping the proxy
    // cuts the program off while the database server itself keeps running, and the data prepared
    // above remains.
    test::TcpProxy server(scratch().options().port);
    db::ConnectionOptions options = scratch().options();
    options.host = QStringLiteral("127.0.0.1");
    options.port = server.port();
    gblConnection = db::Connection::open(options);
    // Runs the commands in order and expects exactly one critical message from each. The text need
    // only be non-blank, since no fixed wording is expected for a lost connection. A wrong count
    // ends this lambda and skips the remaining commands, but the caller still goes on to close its
    // window.
    auto expectFailures = [this](QWidget* window, const QList<QPair<const char*, std::function<void()>>>& commands) {
        for (const auto& [name, command] : commands) {
            prompts.clear();
            command();
            ASSERT_EQ(prompts.asked().size(), 1) << name;
            EXPECT_FALSE(prompts.asked().first().text.trimmed().isEmpty()) << name;
            EXPECT_EQ(prompts.asked().first().icon, ui::Icon::Critical) << name;
            EXPECT_TRUE(window->isVisible()) << name;
        }
    };

    frmResultEntry list;
    bool listed = false;
    test::onNext<frmResultEntry>([&](frmResultEntry* shown) {
        listed = shown->mfgrdPatient->rowCount() == 1;
        shown->mfgrdPatient->setCurrentCell(0, 0);
        // Stopped only after the list has loaded and a row is current, so that Process has a
        // request to work on and fails at the server, not for lack of a selection.
        server.stop();
        expectFailures(shown, {{"Process", [shown] { shown->cmdProcess->click(); }},
                               {"Refresh", [shown] { shown->cmdRefresh->click(); }},
                               {"Search", [shown] { QTest::keyClick(shown->txtTextSearch, Qt::Key_Return); }},
                               {"Enter on the list", [shown] { QTest::keyClick(shown->mfgrdPatient, Qt::Key_Return); }}});
        // Closing must work while the server is still down; exec() then returns Rejected.
        shown->cmdClose->click();
    });
    EXPECT_EQ(list.exec(), QDialog::Rejected);
    EXPECT_TRUE(listed);
    // The inquiry below needs data before its own stop. The test opens no new connection after
    // this, so the program has to get working again with the one it holds.
    server.start();

    frmResultInquiry inquiry;
    bool results = false;
    test::onNext<frmResultInquiry>([&](frmResultInquiry* shown) {
        shown->txtTextSearch->setText(QStringLiteral("SANTOS"));
        QTest::keyClick(shown->txtTextSearch, Qt::Key_Return);
        shown->mfgrdPatient->setCurrentCell(0, 1);
        test::onNext<frmResultInq>([&](frmResultInq* list) {
            results = true;
            list->ssdbgrdExams->setCurrentCell(0, 1);
            // The server goes down inside the inner window and stays down after it closes, so the
            // inquiry's commands that follow meet the same stopped server.
            server.stop();
            expectFailures(list, {{"View", [list] { list->tlbView->click(); }},
                                  {"View Result", [list] { list->tlbViewResult->click(); }}});
            list->tlbNextPatient->click();
        });
        shown->cmdProcess->click();
        expectFailures(shown, {{"Search", [shown] { shown->tlbbtnSearch->click(); }},
                               {"Cash Patients", [shown] { shown->cmdCashPatient->click(); }},
                               {"Process", [shown] { shown->cmdProcess->click(); }}});
        shown->cmdClose->click();
    });
    EXPECT_EQ(inquiry.exec(), QDialog::Rejected);
    EXPECT_TRUE(results);

    // The messages still held are from the failures above; they are cleared so that the new list's
    // opening can be checked for none.
    server.start();
    prompts.clear();
    frmResultEntry again;
    again.show();
    EXPECT_TRUE(prompts.asked().isEmpty()) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(again.mfgrdPatient->rowCount(), 1);
}

} // namespace

namespace {

// The cell of a grid that holds the stored name, as shown and as stored.
std::pair<std::string, std::string> nameCell(const QTableWidget* grid)
{
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column)
            if (const QTableWidgetItem* item = grid->item(row, column); item && item->text().contains(QStringLiteral("BRIEN")))
                return {item->text().toStdString(), ui::cellText(grid, row, column).toStdString()};
    return {};
}

} // namespace

// Lists of rows read from the database show a stored backtick as the apostrophe, and keep the
// stored name for what reads the cell back.
TEST_F(ResultListsTest, ListsShowTheStoredNamesApostropheAndKeepTheStoredName)
{
    // Changed before either window loads, so both grids read the name with the backtick.
    run("UPDATE Patient_Data..tbMaster SET LastName = 'O`BRIEN' WHERE HospNum = 'H1'");
    frmResultEntry pending;
    pending.show();
    frmResultInquiry inquiry;
    inquiry.show();
    inquiry.cboSearchBy->setCurrentText(QStringLiteral("Hosp. No."));
    inquiry.txtTextSearch->setText(QStringLiteral("H1"));
    // Stores R1's result before the inquiry searches. The pending grid was filled earlier and is
    // not reloaded, so this does not alter it.
    makeOutPatientResult();
    inquiry.Search(false);
    using Cell = std::pair<std::string, std::string>;
    // Each expected pair is the displayed text followed by the stored one. For the inquiry, the
    // name is one cell with last, first and middle name, and only the mark differs: O'BRIEN on
    // screen and O`BRIEN when the cell is read back through ui::cellText.
    const struct {
        const char* list;
        const QTableWidget* grid;
        Cell cell;
    } cases[] = {
        {"pending results", pending.mfgrdPatient, {"O'BRIEN", "O`BRIEN"}},
        {"result inquiry", inquiry.mfgrdPatient, {"O'BRIEN, MARIA REYES", "O`BRIEN, MARIA REYES"}},
    };
    for (const auto& [list, grid, expected] : cases)
        EXPECT_EQ(nameCell(grid), expected) << list;
}
