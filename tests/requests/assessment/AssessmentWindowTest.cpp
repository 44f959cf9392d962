/*
 * Drives the assessment entry window and the Assessment Status list as a user would, on demo data,
 * and checks cells, prompts, printed slips and stored rows. The usual path is to find a patient,
 * enter priced lines, save, and then print or reprint under the number the window holds. Both
 * windows are single instances that outlive a test, so the fixture loads the form anew each time
 * and stops its timers afterwards. A dialog blocks the command that opens it, so its answer is
 * registered before that command runs. RegisteredWalkinTest adds a patient with a full address.
 */
#include "requests/assessment/QtPrinters.h"
#include "controls/Typing.h"
#include "controls/ctlGrid.h"
#include "patients/clsAssessInfo.h"
#include "patients/frmPatientList.h"
#include "platform/database/SaveOnce.h"
#include "platform/settings/ProgramSettings.h"
#include "platform/reportengine/Report.h"
#include "platform/suite/clscodesearch.h"
#include "reports/ReportRoutines.h"
#include "requests/assessment/frmAssesment.h"
#include "requests/assessment/frmListAssessment.h"
#include "shared/LoggedInTest.h"
#include "support/WalkinAges.h"
#include "support/ColumnsFit.h"
#include "support/HiddenTable.h"
#include "support/LostCommit.h"
#include "support/ModalDriver.h"
#include "support/ModalsClosed.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QGroupBox>
#include <QTimer>

#include <iostream>

using namespace cardio;

namespace {

// Demo hospital: walk-ins W0000001 NAVARRO and W0000002 AQUINO; exam HS001 12-LEAD ECG (rate
// A 400.00) and HS002 2D ECHO WITH DOPPLER (rate A 3800.00).
class AssessmentWindowTest : public test::LoggedInTest {
protected:
    void SetUp() override
    {
        // The login and the demo data come first: the code search is given the connection next,
        // and the form is loaded on top of both.
        LoggedInTest::SetUp();
        loadDemoData();
        gblCodeSearch = std::make_shared<clscodesearch>();
        gblCodeSearch->setConnection(connection());
        gblClientName = QStringLiteral("DEMO");
        gblReportsPath = QStringLiteral(CARDIO_SOURCE_DIR "/Reports");
        // These switches are globals that keep their values from one test to the next, so each is
        // set here and not assumed.
        gblIsHolidayToday = false;
        gblIsMarkup = false;
        gblIsAllowMarkup = false;
        gblIsAllowValidate = false;
        gblIsAllowReaderFeeEntry = false;
        gblAssessCompleteInfo = false;
        // Loading comes after the globals are set. A test that changes one of them later calls
        // Form_Load again so that the window takes it up.
        w().Form_Load();
    }
    void TearDown() override
    {
        // The window stays alive after the test, so a timer left running could fire once the
        // database is gone.
        w().Timer1->stop();
        w().Timer2->stop();
        // The code search was given this test's connection, so it is released before the base
        // class takes the session down.
        gblCodeSearch.reset();
        gblReport.reset();
        LoggedInTest::TearDown();
    }
    // A reference to the one shared window: text or settings left in it by one step are still
    // there for the next.
    static frmAssesment& w() { return frmAssesment::instance(); }
    static ctlGrid& grid() { return *w().grdInput; }

    // The kind of patient is chosen before the search, which refuses to run without one. Other
    // fields keep what they hold.
    void findWalkin(const QString& hospNum)
    {
        w().optWalkin->setChecked(true);
        w().txtHospNum->setText(hospNum);
        w().cmdFind_Click();
    }
    // Writes the two codes into the last row, which is the empty entry row, and sends Enter from
    // the code column to start the lookup. Row 0 is the heading, so with nothing entered Rows() is
    // 2 and the line goes into row 1.
    void enterLine(const QString& dept, const QString& code)
    {
        const int row = grid().Rows() - 1;
        grid().setCurrentRow(row);
        grid().SetCellText(row, 1, dept);
        grid().SetCellText(row, 2, code);
        grid().setCurrentCol(2);
        int enter = 13;
        // The key is signalled straight to the grid, so the window need not be shown or have the
        // focus.
        emit grid().GridKey(enter);
    }
    // Counts stored rows that meet the condition, or all of them when none is given.
    int saved(const QString& where = QStringLiteral("1 = 1"))
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM Billing..tbCashAssessment WHERE ") + where).toInt();
    }
};

TEST_F(AssessmentWindowTest, FindsAWalkinByHospitalNumberAndShowsTheNextNumber)
{
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Assesment Entry - OPD Rate"));
    EXPECT_FALSE(w().fmeExams->isEnabled());
    // The search by hospital number must win over a name typed earlier: SOMEONE is replaced by the
    // patient found.
    w().txtPatName->setText(QStringLiteral("SOMEONE"));
    findWalkin(QStringLiteral("W0000001"));
    EXPECT_EQ(w().txtPatName->text(), QStringLiteral("NAVARRO"));
    EXPECT_EQ(w().txtFirstName->text(), QStringLiteral("RICARDO"));
    EXPECT_EQ(w().txtHospNum->text(), QStringLiteral("W0000001"));
    EXPECT_EQ(w().txtIdnumber->text(), QStringLiteral("CASH"));
    EXPECT_EQ(w().txtSex->text(), QStringLiteral("Male"));
    EXPECT_EQ(w().txtBdate->text(), QStringLiteral("05/05/1982"));
    EXPECT_EQ(w().txtAddress->text(), QStringLiteral("  77 ACACIA ST., DEMO CITY"));   // no house or barangay
    EXPECT_TRUE(w().txtPatName->isReadOnly());
    EXPECT_TRUE(w().fmeExams->isEnabled());
    // Shows the next number without taking it; the save draws its own.
    w().AssignBatchNo();
    EXPECT_EQ(w().txtAssesNo->text(), QStringLiteral("HS1"));
}

TEST_F(AssessmentWindowTest, FindRefusesWithoutKindAndOpensTheListForAnUnknownPatient)
{
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // switched off for the moment to reach the state with no kind chosen.
    w().optWalkin->setAutoExclusive(false);
    w().optWalkin->setChecked(false);
    w().optWalkin->setAutoExclusive(true);
    w().cmdFind_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Please choose the type of patient")));

    // Not found: the list opens with the kind's caption and the typed text; a cancel empties the name.
    w().optConfined->setChecked(true);
    w().txtPatName->setText(QStringLiteral("NOBODY"));
    QString caption, search;
    // The list is modal, so cmdFind_Click returns only after it has closed. What it showed is
    // copied out inside the callback for checking afterwards.
    test::onNext<frmPatientList>([&](frmPatientList* list) {
        caption = list->windowTitle();
        search = list->SearchString();
        list->cmdCancel->click();
    });
    w().cmdFind_Click();
    EXPECT_EQ(caption, QStringLiteral("In Patient"));
    EXPECT_EQ(search, QStringLiteral("NOBODY"));
    EXPECT_EQ(w().txtPatName->text(), QString());

    // A walk-in registered from the list is searched at once by its new hospital number.
    w().optWalkin->setChecked(true);
    w().txtPatName->setText(QStringLiteral("AQUI"));
    test::onNext<frmPatientList>([](frmPatientList* list) {
        // Acts as the registration would: it hands the new number to the entry window and asks for
        // a search, then closes the list. The cancel must not empty the name this time.
        patients::AssessmentWindow& window = w();
        window.setHospitalNumber(QStringLiteral("W0000002"));
        window.setSearchNow(true);
        list->cmdCancel->click();
    });
    w().cmdFind_Click();
    EXPECT_EQ(w().txtPatName->text(), QStringLiteral("AQUINO"));
    EXPECT_EQ(w().txtSex->text(), QStringLiteral("Female"));
    // The request for a search is used up by the one search, so a later find starts without it.
    EXPECT_FALSE(w().SearchNow());
}

TEST_F(AssessmentWindowTest, PricesLinesSavesThemAndPrintsTheSlip)
{
    findWalkin(QStringLiteral("W0000001"));
    w().AssignBatchNo();
    w().txtDoctorID->setText(QStringLiteral("0"));
    w().txtDoctor->setText(QStringLiteral("DR. OUTSIDE"));
    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
    EXPECT_EQ(grid().CellText(1, 3), QStringLiteral("12-LEAD ECG"));
    EXPECT_EQ(grid().CellText(1, 6), QStringLiteral("400.00"));
    // Heading, the line just priced and a new empty entry row.
    EXPECT_EQ(grid().Rows(), 3);
    enterLine(QStringLiteral("HS"), QStringLiteral("HS002"));
    // Quantity is column 5, and Enter there reprices the line. The rate of 3800.00 for 2 gives
    // 7600.00 in column 7, and with the 400.00 of the first line the gross is 8,000.00.
    grid().setCurrentRow(2);
    grid().SetCellText(2, 5, QStringLiteral("2"));
    grid().setCurrentCol(5);
    int enter = 13;
    emit grid().GridKey(enter);
    EXPECT_EQ(grid().CellText(2, 7), QStringLiteral("7600.00"));
    EXPECT_EQ(w().txtGross->text(), QStringLiteral("8,000.00"));

    // Another workstation saved first: this save takes the next number, not the one shown.
    run(QStringLiteral("INSERT INTO Billing..tbAssessmentNum (RowID, AssessmentNum, RequestNum, CMAdvisenum) VALUES (1, 5, 0, 1)"));
    w().CommentRemarks->setPlainText(QStringLiteral("FASTING"));
    ASSERT_TRUE(w().SaveAssessment());
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    // The counter now stands at 5, so the save draws 6, whatever number the window was showing.
    EXPECT_EQ(w().heldNumber(), QStringLiteral("HS6"));
    // The window shows CASH as the id of a walk-in, but the rows hold the hospital number in both
    // columns.
    EXPECT_EQ(saved(QStringLiteral("RefNum = 'HS6' AND HospNum = 'W0000001' AND IdNum = 'W0000001'")), 2);
    // The window adds the supervisor's note to the remarks before they are saved, so the typed
    // text is not stored alone.
    EXPECT_EQ(value(QStringLiteral("SELECT Remarks FROM Billing..tbCashAssessment WHERE ItemID = 'HS002'")).toString(),
              QStringLiteral("FASTING Approved by Supervisor:"));
    EXPECT_EQ(value(QStringLiteral("SELECT OutsideDoctor FROM Billing..tbCashAssessment WHERE ItemID = 'HS002'")).toString(),
              QStringLiteral("DR. OUTSIDE"));

    // The slip is printed at once, without a window that waits.
    const qsizetype printedBefore = prompts.printed().size();
    w().Print_AssessmentSlip();
    ASSERT_EQ(prompts.printed().size(), printedBefore + 1);
    const QString text = prompts.printed().last();
    EXPECT_TRUE(text.contains(QStringLiteral("HS6"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2D ECHO WITH DOPPLER")));
    EXPECT_TRUE(text.contains(QStringLiteral("8,000.00")));
}

// A save whose commit, or its answer, is lost keeps what was typed and is found out at the next
// Save: the assessment is written and billed once, and the window names the one stored.
TEST_F(AssessmentWindowTest, ASaveWhoseCommitLostItsAnswerIsFoundOutAtTheNextSaveAndWrittenOnce)
{
    const QString savedText = QStringLiteral("Data Successfully Saved.");
    test::LostCommit::forEachWay(scratch().options(), [&](const test::LostCommit::Case& lost, db::ConnectionOptions& options, test::LostCommit& road) {
        // Rows of the previous round are removed, so the count of 1 below is about this round
        // only.
        run(QStringLiteral("DELETE FROM Billing..tbCashAssessment"));
        // The saved options are what a login connects with, so they are stored first and the login
        // repeated: the window's save then travels the road on which a commit can be lost.
        settings::saveConnectionOptions(options);
        ASSERT_TRUE(gblCurrentUser->logIn(QStringLiteral("CLERK"), QStringLiteral("SECRET")));
        w().Form_Load();
        findWalkin(QStringLiteral("W0000001"));
        w().txtDoctorID->setText(QStringLiteral("0"));
        w().txtDoctor->setText(QStringLiteral("DR. OUTSIDE"));
        enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
        prompts.clear();
        // Armed only now, after the login, the search and the lookup, so that the commit lost is
        // the one of the assessment.
        road.loseNextCommit("INSERT INTO billing.tbCashAssessment");
        EXPECT_FALSE(w().SaveAssessment());
        road.passAgain();
        // Joining the texts checks that the notice is the only prompt: a second one would make the
        // strings differ.
        EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(), db::notConfirmedText().toStdString());
        EXPECT_EQ(db::UnconfirmedSaves::notKnown().size(), 1) << "the save went past the station's list of saves not confirmed";
        // The typed line is still in the grid, so the next Save can be pressed without entering it
        // again.
        EXPECT_EQ(grid().CellText(1, 2), QStringLiteral("HS001"));

        // Pressed until the server tells: a session it has not yet seen end holds its transaction.
        QElapsedTimer waited;
        // This local hides the fixture's saved(), which is why the count below is called through
        // this.
        bool saved = false;
        // Tries again every 50 ms for at most five seconds. The prompts are cleared before each
        // try, so only the last answer is left to compare.
        for (waited.start(); !saved && waited.elapsed() < 5000; QThread::msleep(50)) {
            prompts.clear();
            saved = w().SaveAssessment();
        }
        EXPECT_TRUE(saved) << prompts.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(this->saved(), 1);
        const QString number = value(QStringLiteral("SELECT RefNum FROM Billing..tbCashAssessment")).toString();
        EXPECT_EQ(w().heldNumber(), number);
        // The text depends on where the commit was lost. If the server had carried it out, the
        // user is told which assessment was saved earlier; if not, this press is the first real
        // save and gives the usual message. One row is stored either way.
        EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(),
                  (lost.committed() ? db::savedEarlierText(QStringLiteral("assessment %1 of NAVARRO, RICARDO PINEDA: 12-LEAD ECG, quantity 1, amount 400.00").arg(number))
                                    : savedText)
                      .toStdString());

        // Back to the direct connection, so that neither the next round nor the tear-down depends
        // on this road.
        settings::saveConnectionOptions(scratch().options());
        ASSERT_TRUE(gblCurrentUser->logIn(QStringLiteral("CLERK"), QStringLiteral("SECRET")));
    });
}

// Typed as the request windows take it: the department code, Enter or Tab on to Exam Code, the
// exam code, Enter, and the code is looked up; no pick list opens.
TEST_F(AssessmentWindowTest, ATypedDepartmentAndExamCodeMakeTheLine)
{
    // Closes and records any dialog that opens, so an unexpected pick list shows up as a failed
    // check instead of blocking the test.
    test::ModalsClosed pickLists;
    findWalkin(QStringLiteral("W0000001"));
    // Typed keys go to the widget with the focus, which needs a shown and active window.
    test::showActive(&w());
    // The two lines differ in the key that leaves the department cell: Enter for the first, Tab
    // for the second. Both must lead to the code column.
    const struct {
        Qt::Key onToCode;
        const char* code;
        const char* description;
    } lines[] = {{Qt::Key_Return, "HS001", "12-LEAD ECG"}, {Qt::Key_Tab, "HS002", "2D ECHO WITH DOPPLER"}};
    int row = 1;
    for (const auto& line : lines) {
        SCOPED_TRACE(line.code);
        grid().table()->setFocus();
        grid().setCurrentRow(row);
        grid().setCurrentCol(1);
        QApplication::processEvents();   // the grid taking the focus, before the first key
        test::type(QStringLiteral("HS"));
        test::press(line.onToCode);
        EXPECT_EQ(grid().CurrentCol(), 2);
        test::type(QString::fromLatin1(line.code));
        test::press(Qt::Key_Return);
        EXPECT_EQ(grid().CellText(row, 1), QStringLiteral("HS"));
        EXPECT_EQ(grid().CellText(row, 2), QString::fromLatin1(line.code));
        EXPECT_EQ(grid().CellText(row, 3), QString::fromLatin1(line.description));
        ++row;
    }
    // Heading, two lines and the empty entry row.
    EXPECT_EQ(grid().Rows(), 4);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(pickLists.opened.isEmpty()) << pickLists.opened.join(QLatin1Char(',')).toStdString();
    w().hide();
}

// The window opens wide enough to show every column of its lines grid, the reader columns
// included when reader-fee entry is on, and no wider than the smallest screen.
TEST_F(AssessmentWindowTest, TheLinesGridShowsEveryColumnWithinTheSmallestScreen)
{
    // The form is loaded in each pass because the reader columns depend on a global that is set
    // just before.
    for (const bool readers : {false, true}) {
        SCOPED_TRACE(readers ? "reader-fee entry on" : "reader-fee entry off");
        gblIsAllowReaderFeeEntry = readers;
        w().Form_Load();
        w().show();
        // Lets the layout settle; widths measured before the pending events are handled could be
        // those of an unfinished window.
        QApplication::processEvents();
        test::expectColumnsShown(grid().table());
        // The frame is measured, borders included, since that is what has to fit on the screen.
        EXPECT_LE(w().frameGeometry().width(), 1366);
        w().hide();
    }
}

TEST_F(AssessmentWindowTest, RefusedSavesWriteNothing)
{
    findWalkin(QStringLiteral("W0000001"));
    w().txtDoctorID->setText(QStringLiteral("0"));
    w().txtDoctor->setText(QStringLiteral("DR. OUTSIDE"));
    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
    // Writes the amount straight into the cell without Enter, so no repricing stands between it
    // and the check made by the save.
    grid().SetCellText(1, 7, QStringLiteral("-400.00"));
    EXPECT_FALSE(w().SaveAssessment());
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("You cannot post a negative amount. Please check your entry.")));

    // Remarks that, with the supervisor's note, pass what an assessment keeps.
    grid().SetCellText(1, 7, QStringLiteral("400.00"));
    w().CommentRemarks->setFocus();
    // The 240 characters are typed as keys, so they pass through the box as a user's would. The
    // total in the message includes the note, and only its first digit is compared.
    QTest::keyClicks(w().CommentRemarks, QString(240, QLatin1Char('R')));
    // Emptied so that the single prompt counted below belongs to this save.
    prompts.clear();
    EXPECT_FALSE(w().SaveAssessment());
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(prompts.asked()[0].text.startsWith(QStringLiteral("The remarks are too long: with the supervisor's note they take 2")))
        << prompts.asked()[0].text.toStdString();
    w().CommentRemarks->clear();

    w().txtDoctor->clear();
    // Goes through the button, unlike the direct calls above: the checks on the doctor and on the
    // user's right are expected on this path.
    emit w().cmdSave->clicked();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Pls. supply requesting doctor.")));

    // A user without right 19 and a cancelled supervisor confirmation: access denied.
    w().txtDoctor->setText(QStringLiteral("DR. OUTSIDE"));
    // The confirmation is modal, so its answer has to be waiting before Save is pressed. Closing
    // it counts as a cancel.
    test::onNextModal([](QWidget* validation) { validation->close(); });
    emit w().cmdSave->clicked();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Access denied")));
    // One count at the end covers all the refusals above.
    EXPECT_EQ(saved(), 0);
}

// The database failing under the open window, twice on the same road: each command that reads
// it shows the database's text and ends; the window stays open and modal with what was typed,
// and draws its number again once the database is back.
TEST_F(AssessmentWindowTest, AFailingDatabaseEndsTheCommandAndKeepsTheWindow)
{
    // True if the last prompt was a critical one naming the table. It then clears the prompts, so
    // the second failure must bring its own message and cannot pass on that of the first.
    const auto failedOn = [&](const QString& table) {
        const bool shown = !prompts.asked().isEmpty() && prompts.asked().last().icon == ui::Icon::Critical
                           && prompts.asked().last().text.contains(table, Qt::CaseInsensitive);
        prompts.clear();
        return shown;
    };
    // An assertion that fails inside the callback ends only the callback, so this flag shows that
    // every step in it was reached.
    bool walked = false;
    test::onNext<frmAssesment>([&](frmAssesment* window) {
        window->activateWindow();
        // Keys sent before the window is active might not have the focus they need, so the walk
        // waits for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        window->optWalkin->setChecked(true);
        window->txtPatName->setFocus();
        {
            // The table is missing only while this object lives; it is back at the end of the
            // block.
            test::HiddenTable counter(conn(), QStringLiteral("Billing..tbAssessmentNum"));
            // The second text is added to the first, and DELA CRUZ at the end shows that the first
            // failure lost nothing typed. The box turns the letters to capitals.
            for (const QString& typed : {QStringLiteral("dela"), QStringLiteral(" cruz")}) {
                QTest::keyClicks(window->txtPatName, typed);
                // Leaving the name field is what makes the window look up its next number, and so
                // what meets the missing table.
                QTest::keyClick(window->txtPatName, Qt::Key_Tab);   // the name's editing finishes
                EXPECT_TRUE(failedOn(QStringLiteral("tbAssessmentNum"))) << prompts.texts().join(" | ").toStdString();
                EXPECT_EQ(QApplication::activeModalWidget(), window);
                window->txtPatName->setFocus();
            }
            EXPECT_EQ(window->txtPatName->text(), QStringLiteral("DELA CRUZ"));
        }
        // The same action with the table back: finishing the edit once more is enough to show the
        // number, without reopening the window.
        QTest::keyClicks(window->txtPatName, QStringLiteral("N"));
        QTest::keyClick(window->txtPatName, Qt::Key_Tab);
        EXPECT_EQ(window->txtAssesNo->text(), QStringLiteral("HS1"));

        // A typed exam line looked up with the exams' table gone.
        window->txtPatName->clear();
        // The helpers act on the shared instance, which is the very window shown here.
        findWalkin(QStringLiteral("W0000001"));
        {
            test::HiddenTable exams(conn(), QStringLiteral("Build_File..tbCoHsExam"));
            enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
            EXPECT_TRUE(failedOn(QStringLiteral("tbCoHsExam"))) << prompts.texts().join(" | ").toStdString();
            EXPECT_EQ(QApplication::activeModalWidget(), window);
        }
        // The failed lookup added no row, so the same entry row is used again and the line lands
        // in row 1.
        enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
        EXPECT_EQ(grid().CellText(1, 3), QStringLiteral("12-LEAD ECG"));
        walked = true;
        // Ends the modal loop, so that showModal() below can return.
        window->cmdCancel->click();
    });
    // Returns only after the callback has run and closed the window; the checks after it therefore
    // see the finished walk.
    w().showModal();
    EXPECT_TRUE(walked);
    EXPECT_FALSE(w().isVisible());
}

TEST_F(AssessmentWindowTest, RemarksAndClearFollowThePatient)
{
    emit w().qelRemarks->clicked();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Please select Patient First.")));
    findWalkin(QStringLiteral("W0000001"));
    emit w().qelRemarks->clicked();
    // The window itself is not shown in this test, so isVisible() would be false in any case;
    // isHidden() tells the box's own state.
    EXPECT_FALSE(w().RemarksBox->isHidden());
    emit w().btnRemarks->clicked();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Provide add more valid reason.")));
    // While the remarks box is open Save is disabled and Save with print stays enabled; closing
    // the box brings Save back.
    EXPECT_FALSE(w().cmdSave->isEnabled());
    EXPECT_TRUE(w().cmdSavePrint->isEnabled());
    emit w().btnClose->clicked();
    EXPECT_TRUE(w().cmdSave->isEnabled());

    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
    emit w().cmdClear->clicked();
    // Heading and one empty entry row: the grid is back as it was before any line.
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_EQ(grid().CellText(1, 2), QString());
    EXPECT_FALSE(w().fmeExams->isEnabled());
    EXPECT_FALSE(w().txtPatName->isReadOnly());
    EXPECT_EQ(w().txtHospNum->text(), QString());
}

} // namespace

namespace {

// A walk-in registered with house, barangay and town code, as the walk-in window saves one.
class RegisteredWalkinTest : public AssessmentWindowTest {
protected:
    void SetUp() override
    {
        // The base set-up loads the demo data and the connection that the registration below is
        // sent through.
        AssessmentWindowTest::SetUp();
        // House, barangay and town are passed apart. The window is expected to join them and to
        // turn the code 3000 into SOUTH TOWN, SOUTH PROVINCE.
        connection()->callProcedure(QStringLiteral("Cardio..sp_addcashpatient"),
                                   {QStringLiteral("0"), QStringLiteral("W0000003"), QStringLiteral("SANTOS"), QStringLiteral("LUIS"),
                                    QStringLiteral("M"), QStringLiteral("12 NARRA ST."), QStringLiteral("SAN JOSE"), QStringLiteral("3000"),
                                    QStringLiteral("M"), QStringLiteral("05/05/1982"), QStringLiteral("1"), QStringLiteral("44")});
    }
};

// The address shows and prints once: house, barangay, then the town and province of its code.
TEST_F(RegisteredWalkinTest, TheAddressShowsAndPrintsOnce)
{
    const QString address = QStringLiteral("12 NARRA ST. SAN JOSE SOUTH TOWN, SOUTH PROVINCE");
    findWalkin(QStringLiteral("W0000003"));
    EXPECT_EQ(w().txtAddress->text(), address);

    w().AssignBatchNo();
    w().txtDoctorID->setText(QStringLiteral("0"));
    w().txtDoctor->setText(QStringLiteral("DR. OUTSIDE"));
    enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
    ASSERT_TRUE(w().SaveAssessment());
    w().Print_AssessmentSlip();
    ASSERT_FALSE(prompts.printed().isEmpty());
    const QString slip = prompts.printed().last();
    // Counting the street's name catches an address printed twice, which the comparison of the
    // whole address below would let pass.
    EXPECT_EQ(slip.count(QStringLiteral("NARRA")), 1) << slip.toStdString();
    // The slip may break the address over lines or pad it; simplified() turns each run of white
    // space into one blank, so the text still matches.
    EXPECT_TRUE(slip.simplified().contains(address)) << slip.toStdString();
}

} // namespace

namespace {

// Assessment Status's Print reprints what the slip's first print showed, at every site's
// layout and for a walk-in and an in-patient: the same values but for the copy's mark,
// whoever reprints it.
TEST_F(RegisteredWalkinTest, TheReprintShowsWhatTheFirstPrintShowed)
{
    addEncipheredUser(QStringLiteral("NURSE"), QStringLiteral("SECRET2"), QStringLiteral("NURSE"), QStringLiteral("NORA"));
    // Kept so that each round can save as the clerk and reprint as the nurse.
    const std::shared_ptr<clsCurrentUser> clerk = gblCurrentUser;
    // Logs in on an object of its own, so the clerk stays the current user until the swap.
    auto reprinter = std::make_shared<clsCurrentUser>();
    reprinter->setPasswordDeptCode(QStringLiteral("17"));
    ASSERT_TRUE(reprinter->logIn(QStringLiteral("NURSE"), QStringLiteral("SECRET2")));
    struct Site {
        const char* code;
        bool completeInfo;
    } sites[] = {{"DEMO", false}, {"DEMO", true}, {"TBLZ", false}, {"ZEPKO", true}};
    // Each patient is found by the one number given, the other left empty. The walk-in has a typed
    // doctor name, the in-patient a doctor code looked up by the button.
    struct Patient {
        QRadioButton* kind;
        const char* hospNum;
        const char* idNum;
        const char* doctorId;   // "0": the name typed
    } patients[] = {{w().optWalkin, "W0000003", "", "0"}, {w().optConfined, "", "1000001", "D003"}};
    // The slip's lines but its copy mark and the empty ones, each trimmed.
    const auto linesOf = [](const QString& slip) {
        // Drops what may differ between the two prints, the copy mark, and what carries no
        // content, so the rest must agree line by line and in order.
        QStringList lines;
        for (const QString& line : slip.split(QLatin1Char('\n')))
            if (const QString text = line.trimmed();
                !text.isEmpty() && text != QLatin1String("ORIGINAL COPY") && text != QLatin1String("REPRINT COPY"))
                lines << text;
        return lines;
    };
    for (const Site& site : sites) {
        for (const Patient& patient : patients) {
            SCOPED_TRACE(std::string(site.code) + (site.completeInfo ? " complete " : " ") + patient.hospNum + patient.idNum);
            // The round before ended with the nurse as current user, so the clerk is put back
            // before the next save.
            gblCurrentUser = clerk;
            gblClientName = QString::fromLatin1(site.code);
            gblAssessCompleteInfo = site.completeInfo;
            // Comes after the site and its layout switch are set, so the form is loaded for this
            // round's site.
            w().Form_Load();
            patient.kind->setChecked(true);
            // Both fields are written, the empty one too, so that a number from the previous
            // patient cannot steer the search.
            w().txtHospNum->setText(QString::fromLatin1(patient.hospNum));
            w().txtIdnumber->setText(QString::fromLatin1(patient.idNum));
            w().cmdFind_Click();
            ASSERT_FALSE(w().txtPatName->text().isEmpty());
            w().AssignBatchNo();
            w().txtDoctorID->setText(QString::fromLatin1(patient.doctorId));
            // Code 0 means that the name is typed; for a real code the button looks the name up.
            if (w().txtDoctorID->text() == QLatin1String("0"))
                w().txtDoctor->setText(QStringLiteral("DR. OUTSIDE"));
            else
                w().cmdDoctor->click();
            ASSERT_FALSE(w().txtDoctor->text().isEmpty());
            enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
            ASSERT_TRUE(w().SaveAssessment());
            const QString number = w().heldNumber();
            // Prompts collect slips over all rounds, so positions are taken from here: the first
            // print lands at this index and the first reprint one after it.
            const qsizetype before = prompts.printed().size();
            w().Print_AssessmentSlip();
            ASSERT_EQ(prompts.printed().size(), before + 1);
            const QString first = prompts.printed().last();

            // From here the nurse is at work. Her name in place of the clerk's on the reprint
            // would make the lines differ.
            gblCurrentUser = reprinter;
            frmListAssessment& list = frmListAssessment::instance();
            list.Form_Load();
            // Finds the row by the exact text of the number; a partial match could pick HS10 for
            // HS1.
            const QList<QTableWidgetItem*> row = list.mfgrdPatient->findItems(number, Qt::MatchExactly);
            ASSERT_FALSE(row.isEmpty()) << number.toStdString();
            // Selects the cell and then calls the handler itself, as a click on the row would do
            // both.
            list.mfgrdPatient->setCurrentItem(row.first());
            list.RowClicked();
            list.Print_AssessmentSlip();
            // ZEPKO reprints two slips, one of them marked.
            const bool twoSlips = QLatin1String(site.code) == QLatin1String("ZEPKO");
            // One first print and one reprint make two more slips; at ZEPKO the second reprint
            // makes three.
            ASSERT_EQ(prompts.printed().size(), before + (twoSlips ? 3 : 2));
            const QString again = prompts.printed().last();
            // The marked copy comes first and the unmarked one last, so the comparison with the
            // first print uses the last slip at every site.
            EXPECT_EQ(prompts.printed().at(before + 1).contains(QStringLiteral("REPRINT COPY")), twoSlips);
            EXPECT_EQ(linesOf(again), linesOf(first)) << "first:\n" << first.toStdString() << "\nreprint:\n" << again.toStdString();
            // The list is a single shared window as well, closed here so that the next round loads
            // it afresh.
            list.close();
        }
    }
    // Leaves the user that the fixture logged in as the current one for the tear-down.
    gblCurrentUser = clerk;
}

} // namespace

namespace {

// A walk-in whose birth date is not on record carries the suite's mark 01/01/1900 and the age
// told at registration: the window, its slip and the Assessment Status's reprint show that age;
// a real birth date still gives the completed years.
TEST_F(AssessmentWindowTest, AWalkinWithoutABirthDateShowsAndPrintsItsStoredAge)
{
    const QDate today = QDate::currentDate();
    // Two walk-ins are registered, one with the mark and one with a real birth date, each returned
    // with the age the window should show.
    for (const test::WalkinAge& c : test::addWalkinsWithAndWithoutABirthDate(conn(), QStringLiteral("W0000008"), QStringLiteral("W0000009"))) {
        SCOPED_TRACE(c.hospNum.toStdString());
        // Clears what the previous patient left in the window before the next search.
        w().Form_Load();
        findWalkin(c.hospNum);
        EXPECT_EQ(w().txtAge->text(), c.shownAge);
        w().AssignBatchNo();
        w().txtDoctorID->setText(QStringLiteral("0"));
        w().txtDoctor->setText(QStringLiteral("DR. OUTSIDE"));
        enterLine(QStringLiteral("HS"), QStringLiteral("HS001"));
        ASSERT_TRUE(w().SaveAssessment());
        const QString number = w().heldNumber();
        w().Print_AssessmentSlip();
        ASSERT_FALSE(prompts.printed().isEmpty());
        const QString first = prompts.printed().last();

        frmListAssessment& list = frmListAssessment::instance();
        list.Form_Load();
        const QList<QTableWidgetItem*> row = list.mfgrdPatient->findItems(number, Qt::MatchExactly);
        ASSERT_FALSE(row.isEmpty()) << number.toStdString();
        list.mfgrdPatient->setCurrentItem(row.first());
        list.RowClicked();
        list.Print_AssessmentSlip();
        const QString again = prompts.printed().last();
        list.close();
        // The first print and the reprint are held to the same two checks, so the age must come
        // out right on both roads.
        for (const QString& slip : {first, again}) {
            // Splitting into words makes the age match only as a whole word, not as part of an
            // amount or a date.
            const QStringList words = slip.simplified().split(QLatin1Char(' '));
            EXPECT_TRUE(words.contains(c.shownAge)) << slip.toStdString();
            // An age reckoned from the mark would be the year less 1900, for example 126 in 2026.
            EXPECT_FALSE(words.contains(QString::number(today.year() - 1900))) << slip.toStdString();   // years since the mark
        }
    }
}

} // namespace
