/*
 * Drives the whole program against a test database, from the log-in dialog to saved rows and
 * printed pages. Because the windows are modal and a click on an opening button does not return
 * until the opened window closes, the handler for the next window is registered before the click
 * that opens it, and handlers nest as deeply as the windows do. Inside a handler the test fills in
 * the window and presses its buttons; after the outermost click returns, it reads the database and
 * the recorded prompts and pages. The fixture prepares the demo data and one user before the
 * program starts, and takes the window and the shared globals down before the database.
 */
#include "app/MdiMainMenu.h"
#include "app/ReportDialogs.h"
#include "app/ProgramEnd.h"
#include "app/Startup.h"
#include "app/frmCommunication.h"
#include "app/frmHeartShow.h"
#include "controls/ctlGrid.h"
#include "patients/frmListPatient.h"
#include "platform/reportengine/Report.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/frmLogin.h"
#include "platform/ui/FormBehaviour.h"
#include "reports/ReportRoutines.h"
#include "reports/frmReportViewer.h"
#include "requests/frmRequest.h"
#include "requests/outpatient/frmOutRequest.h"
#include "results/framework/frmDefaultEntry.h"
#include "results/framework/frmResultEntry.h"
#include "results/framework/frmResultInquiry.h"
#include "shared/Globals.h"
#include "support/ModalDriver.h"
#include "support/ScriptedPrompts.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QLabel>

using namespace cardio;

namespace {

const QString kUser = QStringLiteral("E200");
// Typed into the result form, then looked for in the stored row, the reopened form and the printed
// page, so one text follows the result all the way through.
const QString kInterpretation = QStringLiteral("Normal cardiac findings. No murmur.");

// The row of a list whose column holds the text; -1 when none does.
int rowOf(QTableWidget* grid, int column, const QString& text)
{
    // Cells without an item are skipped, and the cell text is trimmed before an exact,
    // case-sensitive comparison, so padded database values still match. The first matching row
    // wins. Callers assert that the result is at least 0 before using it as a row number.
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->item(row, column) && grid->item(row, column)->text().trimmed() == text)
            return row;
    return -1;
}

// Closes a window that a failed step left open, so that a failing run ends instead of waiting.
class CloseOnExit {
public:
    explicit CloseOnExit(QDialog* window) : m_window(window) {}
    ~CloseOnExit()
    {
        // After a normal run the window is already hidden, or deleted and the pointer null, so
        // nothing happens here. Only after an early return from a failed assertion is it still
        // visible, and reject() then ends its modal loop so the click that opened it can return.
        if (m_window && m_window->isVisible())
            m_window->reject();
    }

private:
    // QPointer turns null when the dialog is deleted, so the destructor never touches a window
    // that is gone.
    QPointer<QDialog> m_window;
};

// The demo hospital as a new user meets it: started through the log-in dialog, then every
// step through the windows the main window opens.
class EndToEndTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        // The base class comes first, since the statements below need its connection. The user and
        // its rights row are in place before a test calls startProgram().
        DatabaseTest::SetUp();
        loadDemoData();
        // Last name comes before first name here, while the main window shows them the other way
        // round: RIVERA and NINA become "USER: NINA RIVERA".
        addEncipheredUser(kUser, QStringLiteral("heart beat"), QStringLiteral("RIVERA"), QStringLiteral("NINA"));
        conn().execute(QStringLiteral("INSERT INTO Cardio..tbHeartUserRights (EmployeeID, EmployeeRights) VALUES (?, ?)"),
                       {kUser, QStringLiteral("|3|6|7")});
    }
    void TearDown() override
    {
        // The window goes first, while the report, the shared objects and the database are still
        // there for its destructor. The base class is last, the reverse of SetUp.
        m_window.reset();
        gblReport.reset();
        app::releaseSharedObjects();
        DatabaseTest::TearDown();
    }

    // Logs the user in through the log-in dialog and waves the splash away.
    void startProgram()
    {
        // Registered before Main() runs, because Main() opens the log-in dialog itself and returns
        // only after it is done. The splash handler is in turn registered before the OK click that
        // leads to the splash.
        test::onNext<frmLogin>([](frmLogin* login) {
            QTest::keyClicks(login->txtUserID, kUser);
            QTest::keyClicks(login->txtPassword, QStringLiteral("heart beat"));
            test::onNext<frmHeartShow>([](frmHeartShow* splash) { splash->accept(); });
            login->cmdOK->click();
        });
        m_window = modRedurIzadi::Main();
        // A fatal assertion in a helper returns from the helper only, not from the test, so each
        // test checks HasFatalFailure() right after startProgram() and does not go on with a null
        // window. The collected prompts are printed as the likeliest explanation of a refused
        // start.
        ASSERT_NE(m_window, nullptr) << prompts.texts().join(QLatin1Char('|')).toStdString();
        // Where the installed program finds its report templates.
        gblReportsPath = QStringLiteral(CARDIO_SOURCE_DIR "/Reports");
    }

    // Finds the button by its object name among the window's children. If the button opens a modal
    // window, this call returns only after that window has closed.
    void click(const char* name) { test::child<QAbstractButton>(m_window.get(), QString::fromLatin1(name))->click(); }
    QString text(const QString& sql, const QVariantList& params = {}) { return conn().scalar(sql, params).toString(); }

    // Records the messages asked and the pages printed. Declared before the window, so it is
    // destroyed after it and outlives whatever the window still reports.
    test::ScriptedPrompts prompts;
    std::unique_ptr<MdiMainMenu> m_window;
};

// Named so that the test runs by its label (-L e2e) and by its name (-R e2e).
using e2e = EndToEndTest;

// A ward nurse's request for the demo in-patient: taken from the nurse request list into
// request entry, saved, and the ward's rows marked charged on the new slip.
TEST_F(e2e, ANurseRequestIsProcessedSavedAndTheWardsRowsCarryTheSlip)
{
    // The same request is put into both ward tables, because the test later expects the save to
    // mark the row in each of them. The placeholder %1 takes the table name, which cannot be a
    // bound parameter; the time is bound.
    for (const char* table : {"Station..tbNurseCommunicationFile", "Station..tbNurseLogBook"})
        conn().execute(QStringLiteral("INSERT INTO %1 (RequestNum, IdNum, HospNum, ItemID, RevenueID, Quantity, RequestDate) "
                                      "VALUES ('NR1', '1000001', 'H0000001', 'HS009', 'HS', 1, ?)")
                           .arg(QString::fromLatin1(table)),
                       {QDateTime(QDate(2026, 12, 16), QTime(8, 0))});
    startProgram();
    ASSERT_FALSE(HasFatalFailure());
    click("cmdCommunication");
    // This list is one shared instance that stays reachable after the click, so it is checked here
    // directly and not in a handler. The guard closes it if one of the assertions below fails.
    frmCommunication& list = frmCommunication::instance();
    CloseOnExit closingList(&list);
    ASSERT_TRUE(list.isVisible());
    ASSERT_EQ(list.mfgrdPatient->rowCount(), 1);
    ASSERT_TRUE(list.cmdChoose->isEnabled());

    // Set inside the handler and asserted after the click. Without it the test would pass over a
    // request window that never opened, since the expectations inside the handler would simply not
    // run.
    bool requestOpened = false;
    test::onNext<frmRequest>([&](frmRequest* request) {
        CloseOnExit closing(request);
        requestOpened = true;
        EXPECT_FALSE(list.isVisible()) << "the list closes before request entry opens";
        // Tells that request entry was reached from the nurse list; the patient and the item line
        // are already filled in from the ward's row, so the test types nothing before saving.
        EXPECT_TRUE(request->NurseCommnunication());
        EXPECT_EQ(request->txtIdNum->text(), QStringLiteral("1000001"));
        EXPECT_EQ(request->grdInput->CellText(1, 2), QStringLiteral("HS009"));
        EXPECT_EQ(request->grdInput->CellText(1, 3), QStringLiteral("CARDIAC CONSULTATION"));
        request->cmdSave->click();
        EXPECT_FALSE(request->isVisible()) << prompts.texts().join(QLatin1Char('|')).toStdString();
    });
    list.cmdChoose->click();
    ASSERT_TRUE(requestOpened);
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved!")));

    // The slip number is made during the save and cannot be known beforehand, so it is read from
    // the saved request and then compared with what the ward rows carry.
    db::RecordSet request = conn().openRecordset(
        QStringLiteral("SELECT Refnum, NurseRequestNum FROM Cardio..tbHrtMaster WHERE Idnum = '1000001' AND ItemID = 'HS009'"));
    ASSERT_EQ(request.rowCount(), 1);
    const QString slip = request.text(QStringLiteral("Refnum")).trimmed();
    EXPECT_FALSE(slip.isEmpty());
    EXPECT_EQ(request.text(QStringLiteral("NurseRequestNum")).trimmed(), QStringLiteral("NR1"));
    for (const char* table : {"Station..tbNurseCommunicationFile", "Station..tbNurseLogBook"}) {
        db::RecordSet ward = conn().openRecordset(
            QStringLiteral("SELECT RecordStatus, ChargeSlip FROM %1 WHERE RequestNum = 'NR1'").arg(QString::fromLatin1(table)));
        // The row count is a fatal check, since the fields read below need a row. The table name
        // is added to each message because both passes share the same lines.
        ASSERT_EQ(ward.rowCount(), 1) << table;
        EXPECT_EQ(ward.text(QStringLiteral("RecordStatus")), QStringLiteral("X")) << table;
        EXPECT_EQ(ward.text(QStringLiteral("ChargeSlip")).trimmed(), slip) << table;
    }
    EXPECT_EQ(text(QStringLiteral("SELECT ProcessBy FROM Station..tbNurseLogBook WHERE RequestNum = 'NR1'")), kUser);
}

// Follows one request through four stages in order: request entry, result entry, inquiry and
// print. Each stage needs the rows the one before it saved, and the request number read after the
// first save ties them together.
TEST_F(e2e, AnInPatientRequestIsResultedPrintedAndFoundAgain)
{
    startProgram();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(m_window->stbUser->text(), QStringLiteral("USER: NINA RIVERA"));

    // ---- In-patient request: patient list, request entry, save ------------------------------
    bool requestOpened = false;
    test::onNext<frmListPatient>([&](frmListPatient* list) {
        CloseOnExit closing(list);
        EXPECT_EQ(list->cboPatientType->currentText(), QStringLiteral("In-Patient"));
        list->cboSearchBy->setCurrentText(QStringLiteral("Last Name"));
        list->txtTextSearch->clear();
        // Typed in small letters on purpose: the box turns them into capitals as they arrive,
        // which the next check confirms.
        QTest::keyClicks(list->txtTextSearch, QStringLiteral("dela cruz"));
        EXPECT_EQ(list->txtTextSearch->text(), QStringLiteral("DELA CRUZ"));
        QTest::keyClick(list->txtTextSearch, Qt::Key_Return);
        const int row = rowOf(list->mfgrdPatient, 1, QStringLiteral("1000001"));
        ASSERT_GE(row, 0) << "the demo in-patient is listed";
        EXPECT_EQ(list->mfgrdPatient->rowCount(), 1);
        // Making a cell current selects the patient, and Process must be enabled by then. A
        // disabled button would ignore click(), and the request window would never open.
        list->mfgrdPatient->setCurrentCell(row, 2);
        ASSERT_TRUE(list->cmdProcess->isEnabled());

        test::onNext<frmRequest>([&](frmRequest* request) {
            CloseOnExit closing(request);
            requestOpened = true;
            EXPECT_EQ(request->txtIdNum->text(), QStringLiteral("1000001"));
            EXPECT_EQ(request->txtLname->text(), QStringLiteral("DELA CRUZ"));
            EXPECT_EQ(request->txtRoom->text(), QStringLiteral("201"));
            EXPECT_EQ(request->txtDoctorID->text(), QStringLiteral("D003"));
            // The inner table counts its rows from 0 and CellText counts them from 1, while the
            // column numbers are the same in both. The code written to item (0, 2) below is
            // therefore on the line whose description is read as CellText(1, 3).
            QTableWidget* table = request->grdInput->table();
            table->setCurrentCell(0, 1);   // Dept.ID of the entry line: its list opens, HS is chosen
            // The list is looked up only after the cell has become current, because it is entering
            // the cell that brings the list up inside the table's viewport.
            auto* departments = table->viewport()->findChild<QComboBox*>();
            ASSERT_NE(departments, nullptr) << "the Dept.ID list does not open";
            EXPECT_EQ(departments->itemText(0), QStringLiteral("HS"));
            departments->setCurrentText(QStringLiteral("HS"));
            table->setCurrentCell(0, 2);   // Code, typed, then Enter
            table->item(0, 2)->setText(QStringLiteral("HS009"));
            // Enter is what makes the grid look the code up: description, price and gross total
            // are filled in from HS009 alone. One line at 600.00 gives a gross of 600.00.
            QTest::keyClick(table, Qt::Key_Return);
            EXPECT_EQ(request->grdInput->CellText(1, 1), QStringLiteral("HS"));
            EXPECT_EQ(request->grdInput->CellText(1, 3), QStringLiteral("CARDIAC CONSULTATION"));
            EXPECT_EQ(request->grdInput->CellText(1, 7), QStringLiteral("600.00"));   // room class A
            EXPECT_EQ(request->txtGross->text(), QStringLiteral("600.00"));
            request->cmdSave->click();
            EXPECT_FALSE(request->isVisible()) << prompts.texts().join(QLatin1Char('|')).toStdString();
        });
        // The request handler above runs inside this click, so it has to be registered first. The
        // same holds for the other nested windows below.
        list->cmdProcess->click();
    });
    click("btnInRequest");
    ASSERT_TRUE(requestOpened);
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved!")));

    db::RecordSet request = conn().openRecordset(
        QStringLiteral("SELECT RequestNum, HospNum, requeststatus, FormType, PatientType FROM Cardio..tbHrtMaster "
                       "WHERE Idnum = '1000001' AND ItemID = 'HS009'"));
    ASSERT_EQ(request.rowCount(), 1);
    // Trimmed because it is later compared with trimmed grid cells and used as a query parameter.
    const QString requestNum = request.text(QStringLiteral("RequestNum")).trimmed();
    EXPECT_FALSE(requestNum.isEmpty());
    EXPECT_EQ(request.text(QStringLiteral("HospNum")), QStringLiteral("H0000001"));
    EXPECT_EQ(request.text(QStringLiteral("requeststatus")), QStringLiteral("X"));
    EXPECT_EQ(request.text(QStringLiteral("FormType")).trimmed(), QStringLiteral("X"));
    EXPECT_EQ(request.text(QStringLiteral("PatientType")), QStringLiteral("I"));

    // ---- Result entry: pending list, default form, save ------------------------------------
    m_window->cmdResult->click();
    prompts.clear();
    bool formOpened = false;
    test::onNext<frmResultEntry>([&](frmResultEntry* list) {
        CloseOnExit closing(list);
        // The row is found by request number, not by patient name, so that exactly the request
        // saved above is resulted.
        const int row = rowOf(list->mfgrdPatient, 5, requestNum);
        ASSERT_GE(row, 0) << "the request waits for its result";
        EXPECT_EQ(list->mfgrdPatient->item(row, 0)->text(), QStringLiteral("DELA CRUZ"));
        EXPECT_EQ(list->mfgrdPatient->item(row, 8)->text(), QStringLiteral("1000001"));
        list->mfgrdPatient->setCurrentCell(row, 0);

        test::onNext<results::frmDefaultEntry>([&](results::frmDefaultEntry* form) {
            CloseOnExit closing(form);
            formOpened = true;
            EXPECT_EQ(form->windowTitle(), QStringLiteral("Default Entry"));
            // False for a new result; the same form reports true when the inquiry reopens it on
            // the saved one.
            EXPECT_FALSE(form->ShowRecord());
            EXPECT_EQ(form->txtRequestNum->text(), requestNum);
            EXPECT_EQ(form->txtLname->text(), QStringLiteral("DELA CRUZ"));
            EXPECT_EQ(form->txtIdNum->text(), QStringLiteral("1000001"));
            EXPECT_EQ(form->txtTechnician->text(), gblCurrentUser->EmployeeName());
            // The default form has no verification of its own: its saves record no verifier.
            EXPECT_EQ(form->cmdVerify, nullptr);
            EXPECT_EQ(form->findChild<QPushButton*>(QStringLiteral("cmdVerify")), nullptr);
            // Focus and the Return key go through the same events as a real user's typing; Return
            // turns the reader's ID into the name checked next. The name reads "DR. SANTOS,MARIA
            // REYES" here, but "DR. MARIA SANTOS" when the saved result is opened again.
            form->txtReaderId->setFocus();
            QTest::keyClicks(form->txtReaderId, QStringLiteral("D001"));
            QTest::keyClick(form->txtReaderId, Qt::Key_Return);
            EXPECT_EQ(form->txtReader->text(), QStringLiteral("DR. SANTOS,MARIA REYES"));
            form->rtfInterpretation->setFocus();
            QTest::keyClicks(form->rtfInterpretation, kInterpretation);
            // Emptied right before the save, so the exact comparison below also fails on an extra
            // message, not just on a missing one.
            prompts.clear();
            form->cmdSave->click();
            EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Data Successfully Saved.")});
            EXPECT_FALSE(form->isVisible()) << "the form closes after its save";
        });
        list->cmdProcess->click();
        // By now the result form has closed and its save is done. The refresh must then answer
        // with its single "No patient found." message, which shows that the saved request has left
        // the pending list.
        prompts.clear();
        list->cmdRefresh->click();
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("No patient found.")}) << "nothing waits any more";
        list->cmdClose->click();
    });
    click("btnResultEntry");
    ASSERT_TRUE(formOpened);

    // The status was X after the request was saved and becomes W with the result, which is what
    // takes it out of the waiting state.
    EXPECT_EQ(text(QStringLiteral("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {requestNum}), QStringLiteral("W"));
    db::RecordSet log = conn().openRecordset(
        QStringLiteral("SELECT HospNum, IdNum, ItemID, UserID, DoctorID, CardioId, FormType, PatientType, VerifiedBy, VerifiedDate, "
                       "ResultDate FROM Cardio..tbHrtLogBook WHERE RequestNum = ?"),
        {requestNum});
    ASSERT_EQ(log.rowCount(), 1);
    EXPECT_EQ(log.text(QStringLiteral("HospNum")), QStringLiteral("H0000001"));
    EXPECT_EQ(log.text(QStringLiteral("IdNum")), QStringLiteral("1000001"));
    EXPECT_EQ(log.text(QStringLiteral("ItemID")).trimmed(), QStringLiteral("HS009"));
    EXPECT_EQ(log.text(QStringLiteral("UserID")), kUser);
    // Two different doctors are kept: D003 came with the patient's request, and D001 is the reader
    // typed into the result form.
    EXPECT_EQ(log.text(QStringLiteral("DoctorID")), QStringLiteral("D003"));
    EXPECT_EQ(log.text(QStringLiteral("CardioId")), QStringLiteral("D001"));
    EXPECT_EQ(log.text(QStringLiteral("FormType")), QStringLiteral("X"));
    EXPECT_EQ(log.text(QStringLiteral("PatientType")), QStringLiteral("I"));
    EXPECT_TRUE(log.text(QStringLiteral("VerifiedBy")).isEmpty()) << "a plain save verifies nothing";
    EXPECT_TRUE(log.value(QStringLiteral("VerifiedDate")).isNull());
    EXPECT_TRUE(log.dateTime(QStringLiteral("ResultDate")).isValid());
    const QString stored = text(QStringLiteral("SELECT Interpretation FROM Cardio..tbhrt_DefaultEntry WHERE RequestNum = ?"), {requestNum});
    // Looks for the text within the stored value, so additional content around it does not fail
    // the check; the reopened form is later compared as plain text and must match exactly.
    EXPECT_TRUE(stored.contains(kInterpretation)) << stored.toStdString();

    // ---- Inquiry: patient, result list, view, print ----------------------------------------
    prompts.clear();
    bool reopened = false;
    bool viewerShown = false;
    // Four windows are nested from here: inquiry, result list, result form and report viewer. Each
    // handler ends by closing its window or pressing the button that does, so control returns
    // level by level.
    test::onNext<frmResultInquiry>([&](frmResultInquiry* inquiry) {
        CloseOnExit closing(inquiry);
        inquiry->txtTextSearch->setFocus();
        QTest::keyClicks(inquiry->txtTextSearch, QStringLiteral("DELA CRUZ"));
        QTest::keyClick(inquiry->txtTextSearch, Qt::Key_Return);
        const int row = rowOf(inquiry->mfgrdPatient, 0, QStringLiteral("H0000001"));
        ASSERT_GE(row, 0) << prompts.texts().join(QLatin1Char('|')).toStdString();
        inquiry->mfgrdPatient->setCurrentCell(row, 1);

        test::onNext<frmResultInq>([&](frmResultInq* results) {
            CloseOnExit closing(results);
            EXPECT_EQ(results->txtHospNum->text(), QStringLiteral("H0000001"));
            EXPECT_EQ(results->txtLname->text(), QStringLiteral("DELA CRUZ"));
            EXPECT_EQ(results->txtSex->text(), QStringLiteral("M"));
            const int exam = rowOf(results->ssdbgrdExams, 1, requestNum);
            ASSERT_GE(exam, 0);
            EXPECT_EQ(results->ssdbgrdExams->item(exam, 3)->text(), QStringLiteral("CARDIAC CONSULTATION"));
            EXPECT_EQ(results->ssdbgrdExams->item(exam, 4)->text(), kUser);
            // Selects the examination that the view button opens.
            results->ssdbgrdExams->setCurrentCell(exam, 1);

            test::onNext<results::frmDefaultEntry>([&](results::frmDefaultEntry* form) {
                CloseOnExit closing(form);
                reopened = true;
                EXPECT_TRUE(form->ShowRecord());
                EXPECT_EQ(form->txtRequestNum->text(), requestNum);
                EXPECT_EQ(form->rtfInterpretation->toPlainText(), kInterpretation);
                EXPECT_EQ(form->txtReader->text(), QStringLiteral("DR. MARIA SANTOS"));
                test::onNext<frmReportViewer>([&](frmReportViewer* viewer) {
                    CloseOnExit closing(viewer);
                    viewerShown = true;
                    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Default Entry Report"));
                    viewer->cmdPrint->click();
                    // Print waits for the report, prints it and closes the viewer.
                    EXPECT_TRUE(QTest::qWaitFor([viewer] { return !viewer->isVisible(); }, 20000)) << "the viewer never printed";
                });
                form->cmdPrint->click();
                EXPECT_FALSE(form->isVisible()) << "the form closes after its print";
            });
            results->tlbView->click();
            results->tlbNextPatient->click();
        });
        inquiry->cmdProcess->click();
        inquiry->cmdClose->click();
    });
    click("btnInquiry");
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(viewerShown);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Data Successfully Saved.")}) << "the print saves the result again";

    // Exactly one print is expected, and the check is fatal because first() needs a non-empty
    // list.
    ASSERT_EQ(prompts.printed().size(), 1);
    const QString printed = prompts.printed().first();
    for (const QString& expected : {QStringLiteral("DEMO GENERAL HOSPITAL"), QStringLiteral("CARDIAC CONSULTATION"),
                                    QStringLiteral("DELA CRUZ, JUAN SANTOS"), requestNum, kInterpretation,
                                    QStringLiteral("DR. MARIA SANTOS")})
        EXPECT_TRUE(printed.contains(expected)) << expected.toStdString() << "\n" << printed.toStdString();

    // A saved result saved again through its view changes neither the request nor the log.
    EXPECT_EQ(text(QStringLiteral("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {requestNum}), QStringLiteral("W"));
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtLogBook")).toInt(), 1);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbhrt_DefaultEntry")).toInt(), 1);
}

TEST_F(e2e, AfterLogInTheMainWindowShowsItsSideBarAndMenusAndAManagementReportOpensInTheViewer)
{
    // The rights are replaced before the program starts, so the session holds the added entry from
    // log-in on.
    conn().execute(QStringLiteral("UPDATE Cardio..tbHeartUserRights SET EmployeeRights = ? WHERE EmployeeID = ?"),
                   {QStringLiteral("|3|6|7|14"), kUser});
    startProgram();
    ASSERT_FALSE(HasFatalFailure());
    // A widget counts as visible only when its parents are shown too, so the side bar checks need
    // the main window on the screen. Clicking alone does not, which is why the other tests leave
    // this out.
    m_window->show();
    auto shown = [this](const char* name) { return test::child<QAbstractButton>(m_window.get(), QString::fromLatin1(name))->isVisible(); };
    // The side bar opens on its request group; the result group shows its own commands.
    EXPECT_TRUE(shown("btnInRequest"));
    EXPECT_TRUE(shown("btnOutRequest"));
    EXPECT_FALSE(shown("btnInquiry"));
    m_window->cmdResult->click();
    EXPECT_TRUE(shown("btnResultEntry"));
    EXPECT_TRUE(shown("btnInquiry"));
    EXPECT_FALSE(shown("btnInRequest"));
    // A menu entry that is missing comes back as null, and one of these is triggered further down,
    // so the check is fatal.
    for (const char* name : {"mnuInPatientRequestEntry", "mnuVieweditResults", "mnuTransReport"})
        ASSERT_NE(m_window->menuEntry(QString::fromLatin1(name)), nullptr) << name;

    // Both are copied out of the viewer while it is open and examined after it has closed.
    QString caption;
    QString html;
    test::onNext<frmDateEntry>([&](frmDateEntry* dates) {
        dates->dtStart->setDate(QDate(2000, 1, 1));
        dates->dtEnd->setDate(QDate::currentDate());
        // Takes whatever modal window comes next, without naming its type. It is registered inside
        // the date dialog's handler because the button pressed at the end of that handler brings
        // the viewer up.
        test::onNextModal([&](QWidget* viewer) {
            caption = viewer->windowTitle();
            // When no report was made, the text holds the error, so the failed checks below print
            // the reason instead of an empty page.
            html = gblReport ? gblReport->renderHtml() : QStringLiteral("no report: ") + gblReportError;
            // Evidence for a person: CARDIO_E2E_SCREENSHOTS names a folder for the two windows.
            if (const QString folder = qEnvironmentVariable("CARDIO_E2E_SCREENSHOTS"); !folder.isEmpty()) {
                // Gives both windows time to paint before they are captured. Without the
                // environment variable this block is skipped and costs the test nothing.
                QTest::qWait(300);
                EXPECT_TRUE(viewer->grab().save(folder + QStringLiteral("/report-viewer.png")));
                EXPECT_TRUE(m_window->grab().save(folder + QStringLiteral("/main-window.png")));
            }
            // The viewer has to be closed here, or the menu trigger below would never return.
            viewer->close();
        });
        dates->cmdDate[0]->click();
    });
    // Returns after the date dialog and the viewer have both closed, so caption and html are
    // filled by the next line. If no viewer opened they stay empty and the checks fail.
    m_window->menuEntry(QStringLiteral("mnuTransReport"))->trigger();
    EXPECT_EQ(caption, QStringLiteral("Audit Report"));
    // No request is entered in this test, so the report covers its date range with a count of 0
    // and a total of 0.00, and still has its headings.
    for (const char* text : {"DEMO GENERAL HOSPITAL", "AUDIT REPORT", "0 requests, total 0.00"})
        EXPECT_TRUE(html.contains(QString::fromLatin1(text))) << text << "\n" << html.toStdString();
    EXPECT_TRUE(prompts.asked().isEmpty()) << prompts.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(e2e, AnOutPatientRequestIsSavedAndItsSlipPrinted)
{
    // Replaces the whole rights string given in SetUp; it does not add to it.
    conn().execute(QStringLiteral("UPDATE Cardio..tbHeartUserRights SET EmployeeRights = '|2|3|6|7|19' WHERE EmployeeID = ?"), {kUser});
    startProgram();
    ASSERT_FALSE(HasFatalFailure());

    bool requestOpened = false, slipShown = false;
    test::onNext<frmListPatient>([&](frmListPatient* list) {
        CloseOnExit closing(list);
        // The same patient list serves both kinds of request. Opened from the out-patient button
        // it starts on Out-Patient, and its Process button leads to frmOutRequest instead of
        // frmRequest.
        EXPECT_EQ(list->cboPatientType->currentText(), QStringLiteral("Out-Patient"));
        list->cboSearchBy->setCurrentText(QStringLiteral("Last Name"));
        list->txtTextSearch->clear();
        QTest::keyClicks(list->txtTextSearch, QStringLiteral("reyes"));
        QTest::keyClick(list->txtTextSearch, Qt::Key_Return);
        const int row = rowOf(list->mfgrdPatient, 1, QStringLiteral("500001B"));
        ASSERT_GE(row, 0) << "the demo out-patient is listed";
        list->mfgrdPatient->setCurrentCell(row, 2);

        test::onNext<frmOutRequest>([&](frmOutRequest* request) {
            CloseOnExit closing(request);
            requestOpened = true;
            EXPECT_EQ(request->txtLname->text(), QStringLiteral("REYES"));
            EXPECT_EQ(request->txtDoctorID->text(), QStringLiteral("D003"));
            QTableWidget* table = request->grdInput->table();
            // The entry grid works as in the in-patient request: the department list appears on
            // entering column 1, and Enter after the code fills in description and price.
            table->setCurrentCell(0, 1);
            auto* departments = table->viewport()->findChild<QComboBox*>();
            ASSERT_NE(departments, nullptr) << "the Dept.ID list does not open";
            departments->setCurrentText(QStringLiteral("HS"));
            table->setCurrentCell(0, 2);
            table->item(0, 2)->setText(QStringLiteral("HS009"));
            QTest::keyClick(table, Qt::Key_Return);
            EXPECT_EQ(request->grdInput->CellText(1, 3), QStringLiteral("CARDIAC CONSULTATION"));
            EXPECT_EQ(request->grdInput->CellText(1, 7), QStringLiteral("600.00"));   // the out-patient rate
            request->cmdSavePrint->click();
            EXPECT_FALSE(request->isVisible()) << prompts.texts().join(QLatin1Char('|')).toStdString();
            // The slip went to the printer; its small window blocks nothing and is closed here.
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* viewer = qobject_cast<frmReportViewer*>(window); viewer && viewer->isVisible()) {
                    // The slip's viewer is not modal, so no handler is called for it and it has to
                    // be searched for among the open windows. The flag becomes true only for a
                    // viewer that prints directly and does not block, and stays false when none is
                    // found.
                    slipShown = viewer->DirectPrint() && !viewer->isModal();
                    viewer->close();
                }
        });
        list->cmdProcess->click();
    });
    click("btnOutRequest");
    ASSERT_TRUE(requestOpened);
    EXPECT_TRUE(slipShown);
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved!")));
    EXPECT_EQ(text(QStringLiteral("SELECT PatientType FROM Cardio..tbHrtMaster WHERE Idnum = '500001B' AND ItemID = 'HS009'")),
              QStringLiteral("O"));
    // The slip must have been printed once and only once; the patient and the item on it show that
    // it belongs to the request just saved.
    ASSERT_EQ(prompts.printed().size(), 1);
    EXPECT_TRUE(prompts.printed().first().contains(QStringLiteral("CARDIAC CONSULTATION")));
    EXPECT_TRUE(prompts.printed().first().contains(QStringLiteral("REYES, ELENA MARQUEZ")));
}

} // namespace
