/*
 * Drives the main window and the dialogs its commands open against a test database, then checks
 * prompts, widget state and the rows written. The fixtures build on MainWindowTest, which resets
 * the program's globals, seeds two patients and one exam, and creates the window at the first
 * window() call, so that a test can set the site or a switch beforehand. A modal dialog holds up
 * the call that opens it, so its handler is registered with onNext or onNextModal before the
 * command is triggered, and must close the dialog again. Polls answer from threads of their own: a
 * test starts the routine and lets waitFor() deliver the answer before it looks at the window.
 * Message boxes are collected in prompts, which is cleared between the phases of a test so that
 * old texts do not count.
 */
#include "app/AssessmentLists.h"
#include "app/BackgroundPoll.h"
#include "app/DischargeWindows.h"
#include "app/IdleMonitor.h"
#include "app/ManagementReports.h"
#include "app/MarkupWindows.h"
#include "app/MdiMainMenu.h"
#include "app/ProgramEnd.h"
#include "app/ReportDialogs.h"
#include "app/frmCommunication.h"
#include "support/ModalsClosed.h"
#include "app/frmStandBy.h"
#include "login/clsCheckAccess.h"
#include "login/frmProgSettings.h"
#include "login/frmTransaction_UserValidation.h"
#include "login/frmUserRights.h"
#include "patients/RecordingWindows.h"
#include "patients/frmListPatient.h"
#include "platform/agent/Character.h"
#include "platform/reportengine/Report.h"
#include "reports/ReportRoutines.h"
#include "reports/frmReportViewer.h"
#include "requests/outpatient/frmReceivableSearch.h"
#include "results/framework/frmResultEntry.h"
#include "results/framework/frmResultInquiry.h"
#include "platform/suite/clsPatientSearch.h"
#include "results/maintenance/frmBuildFormtype.h"
#include "results/maintenance/frmBuildHrtForms.h"
#include "results/maintenance/frmCancelResult.h"
#include "results/maintenance/frmTavoroEchoNormalValuesTemplate.h"
#include "platform/suite/clscodesearch.h"
#include "platform/suite/frmLogin.h"
#include "platform/ui/FormBehaviour.h"
#include "shared/LoggedInTest.h"
#include "support/ModalDriver.h"
#include "support/ThreadStartsRefused.h"
#include "platform/ThreadRefused.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QDeadlineTimer>
#include <QTimer>
#include <QTreeWidget>
#include <QComboBox>
#include <QTextEdit>
#include <cerrno>
#include <system_error>

using namespace cardio;
using cardio::agent::Character;
using cardio::results::frmBuildFormtype;
using cardio::results::frmBuildHrtForms;
using cardio::results::frmCancelResult;
using cardio::results::frmTavoroEchoNormalValuesTemplate;
using cardio::ui::Answer;
using cardio::ui::Icon;

namespace {

// Common ground of the window tests: a logged-in user CLERK, known globals, two patients and
// helpers for rights, nurse requests and polls. Derived fixtures call this SetUp() first and this
// TearDown() last.
class MainWindowTest : public test::LoggedInTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the run() calls below need its database.
        LoggedInTest::SetUp();
        // These globals outlive a test, so each start puts them back: a test that switched to FEWZ
        // or allowed Bonzi would otherwise change the polls and menus of the next one.
        gblClientName = QStringLiteral("DEMO");
        gblIsAllowBonzi = false;
        // With the four switches off, the DEMO row of the site table can expect mnuSettings,
        // mnuMarkup, mnuBuildFormType and mnuMarkupSettings to be hidden.
        gblBuildHrtForm = gblIsMarkup = gblIsBuildFormType = gblIsAllowMarkup = false;
        gblCompanyName = QStringLiteral("HEART HOSPITAL");
        gblCompanyAddress = QStringLiteral("1 MAIN ST");
        // Later expectations spell these names out, such as "REYES, ANA M" for H2 in the paid list
        // and in the refusal to revoke.
        run(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES "
                           "('H1', 'DELA CRUZ', 'JUAN', 'S'), ('H2', 'REYES', 'ANA', 'M')"));
        // Admission A1 belongs to H1 in room 201 and A2 to H2 in room 305. The report templates
        // later map these rooms to the stations NS2 and NS3.
        run(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, RoomID, AttendingDr1) VALUES ('A1', 'H1', '201', ''), "
                           "('A2', 'H2', '305', '')"));
        // The exam most requests here refer to. Its name appears in expected texts, such as the
        // revoke question "IDNum:A2 12-LEAD ECG".
        run(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, RevenueID) VALUES ('HS001', '12-LEAD ECG', 'HS')"));
    }
    void TearDown() override
    {
        // The window goes before the base fixture is taken down, so its timers and pollers are
        // gone by the time the log-in and the database are.
        m_window.reset();
        LoggedInTest::TearDown();
    }
    // Creates the window at the first call and returns the same one afterwards. Globals that
    // matter while it is built must be set before that first call; a later change of site needs
    // applySiteRules() as well.
    MdiMainMenu& window()
    {
        if (!m_window) {
            m_window = std::make_unique<MdiMainMenu>();
            m_window->loadCharacters();
        }
        return *m_window;
    }
    // Inserts a row and does not replace one. The text has a bar before each number, as in
    // "|2|3|6|7". A test that changes the rights of the same employee deletes the row first or
    // updates it.
    void grant(const QString& employee, const QString& rights)
    {
        run(QStringLiteral("INSERT INTO Cardio..tbHeartUserRights (EmployeeID, EmployeeRights) VALUES (?, ?)"), {employee, rights});
    }
    // The last character of the number becomes the day of the request date: N1 gives 2026-12-01
    // and N2 gives 2026-12-02. Numbers must therefore end in 1 to 9, and a higher digit means a
    // later request.
    void addNurseRequest(const QString& number, const QString& idNum, const QString& hospNum, const QString& stat = {},
                         const QString& printed = {})
    {
        run(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, HospNum, ItemID, RevenueID, RequestDate, "
                           "Stat, Printed) VALUES (?, ?, ?, 'HS001', 'HS', ?, ?, ?)"),
            {number, idNum, hospNum, QStringLiteral("2026-12-0%1 08:00:00").arg(number.right(1)), stat, printed});
    }
    // Asks the menu action for its own visible flag, so the answer does not depend on the main
    // window being on screen.
    bool visible(const QString& entry) { return window().menuEntry(entry)->isVisible(); }
    // Runs a poller's routine and waits for its answer, which the poller's own thread sends
    // back; only that answer is delivered meanwhile (no blink ticks).
    void poll(void (MdiMainMenu::*routine)(), const char* poller)
    {
        (window().*routine)();
        waitFor(poller);
    }
    // Waits for a poller, found by its object name, to finish. A failed ASSERT ends this helper
    // and not the calling test, which goes on with its own expectations.
    void waitFor(const char* poller)
    {
        auto* background = window().findChild<app::BackgroundPoll*>(QString::fromLatin1(poller));
        ASSERT_NE(background, nullptr);
        // Ten seconds bound the wait, so a poller that never answers fails the test and does not
        // hang the run.
        QDeadlineTimer deadline(10000);
        while (background->running() && !deadline.hasExpired()) {
            // The sleep gives the poller's thread time to work. No event loop runs here, so the
            // call it queues back to this thread arrives as a MetaCall event and has to be
            // delivered by hand.
            QThread::msleep(1);
            QCoreApplication::sendPostedEvents(background, QEvent::MetaCall);
        }
        ASSERT_FALSE(background->running()) << poller << " gave no answer";
    }
    // Ticks the paid-assessment blink until its query has run once more (a slow query runs
    // on fewer ticks) and waits for the answer.
    void pollPaidAssessments()
    {
        // The number of ticks is read once, before the first tick, and counted down from there.
        // This works at FEWZ, since the timer routine returns at once at other sites.
        for (int ticks = window().paidPollTicks(); ticks > 0; --ticks)
            window().tmrPaidAssessment_Timer();
        waitFor("pollPaid");
    }

    // Null until window() is first called.
    std::unique_ptr<MdiMainMenu> m_window;
};

// ---- per-site visibility ------------------------------------------------------------------

struct SiteCase {
    const char* site;
    // Menu entries expected to be visible and hidden at this site. An entry in neither list is not
    // checked.
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
};

// GoogleTest finds this overload through the argument's namespace and prints the site in failure
// messages, where it would otherwise dump the bytes of the struct.
void PrintTo(const SiteCase& c, std::ostream* os) { *os << c.site; }

class SiteVisibilityTest : public MainWindowTest, public ::testing::WithParamInterface<SiteCase> {};

TEST_P(SiteVisibilityTest, MenusFollowTheSiteCode)
{
    // The site is set before window() builds the main window, so both the construction and the
    // explicit applySiteRules() see it.
    gblClientName = QString::fromLatin1(GetParam().site);
    window().applySiteRules();
    for (const char* name : GetParam().shown)
        EXPECT_TRUE(visible(QString::fromLatin1(name))) << name;
    for (const char* name : GetParam().hidden)
        EXPECT_FALSE(visible(QString::fromLatin1(name))) << name;
    // The main window is not shown in this test, and a child of a window not shown is never
    // isVisible(). isHidden() tells whether the widget itself was hidden, which is what the site
    // rules decide.
    EXPECT_EQ(window().imgIndustrial->isHidden(), gblClientName != QLatin1String("ZRVL"));
    EXPECT_EQ(window().lblPackage->isHidden(), gblClientName != QLatin1String("ZRVL"));
    // Timer7 drives the poll for unpaid assessments, which belongs to FEWZ.
    EXPECT_EQ(window().Timer7->isActive(), gblClientName == QLatin1String("FEWZ"));
}

// Entries expected at NRX and hidden at DEMO, QESTAN, ZRVL and the lower-case "nrx".
const std::vector<const char*> kNrxOnly = {"mnuMonthlyIncomeByDoctor", "mnuInPatientRep", "mnuExecutive", "mnuPrepaid", "mnuResult",
                                           "mnuReferringDoctorReport", "mnuReportCensus", "mnuReportCensusSection1",
                                           "mnuReportDoctorsCommision", "sep1001", "mnuPackageEntry"};

// The first list is taken by value, so the second is appended to a copy and a shared list such as
// kNrxOnly stays as it is.
std::vector<const char*> plus(std::vector<const char*> a, const std::vector<const char*>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The last row shows that the site code is compared with its case: "nrx" gets none of the NRX
// entries and does get mnuInpatientCensus, which NRX hides.
INSTANTIATE_TEST_SUITE_P(Sites, SiteVisibilityTest, ::testing::Values(
    SiteCase{"DEMO", {"mnuMonthlyRpt", "mnuMonthlyIncomeByExam", "mnuSummaryTransaction", "mnuInpatientCensus", "mnuCommission"},
             plus({"mnuDailyTrans", "mnuIncomeAudit", "mnuIncome", "menuECG", "mnuSettings", "mnuMarkup", "mnuBuildFormType",
                   "mnuMarkupSettings"}, kNrxOnly)},
    SiteCase{"NRX", plus({"mnuMonthlyRpt", "mnuSummaryTransaction"}, kNrxOnly),
             {"mnuInpatientCensus", "mnuDailyTrans", "mnuIncomeAudit", "mnuIncome", "menuECG"}},
    SiteCase{"QESTAN", {"mnuIncomeAudit", "mnuIncome", "menuECG", "mnuInpatientCensus", "mnuSummaryTransaction"},
             plus({"mnuMonthlyRpt", "mnuDailyTrans"}, kNrxOnly)},
    SiteCase{"TAMBRI", {"mnuIncomeAudit", "mnuIncome", "menuECG", "mnuInpatientCensus"}, {"mnuMonthlyRpt", "mnuDailyTrans"}},
    SiteCase{"VUQ", {"mnuDailyTrans", "mnuMonthlyRpt", "mnuInpatientCensus"}, {"mnuSummaryTransaction", "mnuIncomeAudit"}},
    SiteCase{"ZRVL", {"mnuSummaryTransaction", "mnuInpatientCensus"}, plus({"mnuDailyTrans"}, kNrxOnly)},
    SiteCase{"FEWZ", {"mnuSummaryTransaction"}, {"mnuDailyTrans"}},
    SiteCase{"nrx", {"mnuInpatientCensus"}, kNrxOnly}));

TEST_F(MainWindowTest, SettingsSwitchesShowTheirMaintenanceMenus)
{
    // The site stays DEMO, where the site table expects these four entries hidden. Their
    // appearance here therefore comes from the switches and not from the site.
    gblBuildHrtForm = gblIsMarkup = gblIsBuildFormType = gblIsAllowMarkup = true;
    window().applySiteRules();
    for (const char* name : {"mnuSettings", "mnuMarkup", "mnuBuildFormType", "mnuMarkupSettings"})
        EXPECT_TRUE(visible(QString::fromLatin1(name))) << name;
}

// ---- commands ---------------------------------------------------------------------------

TEST_F(MainWindowTest, CommandsWithTheirWindowsAreEnabled)
{
    for (const char* name : {"mnuCancelResult", "mnuTest", "mnuSettings", "mnuBuildFormType", "mnuLock", "mnuMarkup", "mnuMarkupSettings", "mnuSection", "mnuTransReport", "mnuChargeEntry",
                             "mnuInPatientRequestEntry", "mnuResultEntry", "mnuVieweditResults", "mnuCode", "mnuReceivebleEntry",
                             "mnuAssessment", "mnuAssessmentStatus", "mnuPharmacy", "mnuCSR", "mnuRequestCancel", "mnuReprintCharge",
                             "mnupatientLedger", "mnuPackageEntry"})
        EXPECT_TRUE(window().menuEntry(QString::fromLatin1(name))->isEnabled()) << name;
    for (const char* name : {"ToolbarButton4", "ToolbarButton5", "ToolbarButton7", "cmdCommunication", "btnOutRequest", "btnInRequest",
                             "btnResultEntry", "btnInquiry", "ToolbarButton3", "btnReceivable", "btnAssessment", "ToolbarButton6",
                             "btnCancellation", "ToolbarButton1", "ToolbarButton2", "imgIndustrial"})
        EXPECT_TRUE(test::child<QAbstractButton>(&window(), QString::fromLatin1(name))->isEnabled()) << name;
}

// The result maintenance commands open their windows without a rights test; the echo
// templates window is shown without waiting, with its Enabled box, and brought forward again.
template <typename Window>
bool opensModal(MdiMainMenu& main, const char* command)
{
    // Stays false when no window of the wanted type appears. The handler is registered before
    // trigger() because the command returns after the dialog has closed, and reject() is what lets
    // it return.
    bool opened = false;
    test::onNext<Window>([&opened](Window* window) {
        opened = true;
        window->reject();
    });
    main.menuEntry(QString::fromLatin1(command))->trigger();
    return opened;
}

TEST_F(MainWindowTest, ResultMaintenanceCommandsOpenTheirWindows)
{
    EXPECT_TRUE(opensModal<frmCancelResult>(window(), "mnuCancelResult"));
    EXPECT_TRUE(opensModal<frmBuildFormtype>(window(), "mnuBuildFormType"));
    EXPECT_TRUE(opensModal<frmBuildHrtForms>(window(), "mnuSettings"));

    // This window does not hold up the command, so it needs no handler: it is looked up among the
    // main window's children once trigger() has returned.
    window().menuEntry(QStringLiteral("mnuTest"))->trigger();
    auto* templates = window().findChild<frmTavoroEchoNormalValuesTemplate*>();
    ASSERT_NE(templates, nullptr);
    EXPECT_TRUE(templates->isVisible());
    EXPECT_TRUE(templates->chkEnabled->isVisible());
    EXPECT_FALSE(templates->cmdLoadEntry);
    templates->txtDocID->setText(QStringLiteral("D1"));
    window().menuEntry(QStringLiteral("mnuTest"))->trigger();
    // One child and the text D1 still in its box together show that the second command brought
    // back the first window and did not build another.
    EXPECT_EQ(window().findChildren<frmTavoroEchoNormalValuesTemplate*>().size(), 1);
    EXPECT_EQ(templates->txtDocID->text(), "D1") << "the open window keeps its content";
    templates->close();
}

// The request commands open the patient list locked on their patient type, without the
// "&Add Cash Patient" button; the result commands open their lists where the table places them.
TEST_F(MainWindowTest, RequestAndResultCommandsOpenTheirWindows)
{
    // The numbers are those the refusal test below pairs with the commands: 2 for out-patient
    // requests, 3 for in-patient requests, 6 for result entry and 7 for the inquiry.
    grant(QStringLiteral("CLERK"), QStringLiteral("|2|3|6|7"));
    // The defaults are the values the expectations reject, so a lookup that never opens fails all
    // three. The type -2 is neither of the expected indexes and also differs from the -1 of a
    // combo box without a selection.
    struct Opened { int type = -2; bool typeLocked = false; bool cashButtonShown = true; };
    for (const auto& [button, expectedType] : {std::pair{"btnOutRequest", 1}, std::pair{"btnInRequest", 0}}) {
        Opened opened;
        // The state is read while the lookup is on the screen. After reject() the cash button
        // would report itself as not visible whatever the command had done.
        test::onNext<frmListPatient>([&opened](frmListPatient* lookup) {
            opened = {lookup->cboPatientType->currentIndex(), !lookup->cboPatientType->isEnabled(), lookup->cmdAddCashPatient->isVisible()};
            lookup->reject();
        });
        test::child<QAbstractButton>(&window(), QString::fromLatin1(button))->click();
        EXPECT_EQ(opened.type, expectedType) << button;
        EXPECT_TRUE(opened.typeLocked) << button;
        EXPECT_FALSE(opened.cashButtonShown) << button;
    }

    // The menu entry and the button are two ways to the same search, and both must open it.
    for (const bool fromMenu : {false, true}) {
        bool searchOpened = false;
        test::onNext<frmReceivableSearch>([&searchOpened](frmReceivableSearch* search) {
            searchOpened = true;
            search->reject();
        });
        if (fromMenu)
            window().menuEntry(QStringLiteral("mnuReceivebleEntry"))->trigger();
        else
            test::child<QAbstractButton>(&window(), QStringLiteral("btnReceivable"))->click();
        EXPECT_TRUE(searchOpened) << (fromMenu ? "menu" : "button");
    }

    // Placed by its frame, moved left only as far as the screen's right edge asks.
    QRect resultEntryFrame, screen;
    // Frame and screen are copied out while the window is up, because the expected position
    // depends on the size it was really given.
    test::onNext<frmResultEntry>([&](frmResultEntry* entry) {
        resultEntryFrame = entry->frameGeometry();
        screen = entry->screen()->availableGeometry();
        entry->reject();
    });
    test::child<QAbstractButton>(&window(), QStringLiteral("btnResultEntry"))->click();
    // QRect::right() is the last pixel inside, hence the + 1. With right() at 1023 and a frame
    // 1000 wide the limit is 24, and the smaller of that and the table's place counts. A frame
    // 1100 wide gives -76, which is raised to 0 so that the window starts on the screen.
    const int left = std::max(0, std::min(ui::twips(2120), screen.right() + 1 - resultEntryFrame.width()));
    EXPECT_EQ(resultEntryFrame.topLeft(), QPoint(left, ui::twips(1180))) << "nothing pending";

    // Emptied first, so that the "Y" checked below must have been set by this command.
    gblInquiryMode.clear();
    bool inquiryOpened = false;
    test::onNext<frmResultInquiry>([&inquiryOpened](frmResultInquiry* inquiry) {
        inquiryOpened = true;
        inquiry->reject();
    });
    window().menuEntry(QStringLiteral("mnuVieweditResults"))->trigger();
    EXPECT_TRUE(inquiryOpened);
    EXPECT_EQ(gblInquiryMode, QStringLiteral("Y"));
}

TEST_F(MainWindowTest, RequestAndResultCommandsAreRefusedWithoutTheirRight)
{
    // Each command with the one right it needs. The user is then given the three others: for "3"
    // the saved text is "|2|6|7", which shows that no neighbouring right opens the command.
    const std::pair<const char*, const char*> commands[] = {
        {"btnOutRequest", "2"}, {"btnInRequest", "3"}, {"btnResultEntry", "6"}, {"mnuResultEntry", "6"},
        {"btnInquiry", "7"}, {"mnuVieweditResults", "7"}};
    for (const auto& [name, right] : commands) {
        SCOPED_TRACE(name);
        QStringList others{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6"), QStringLiteral("7")};
        others.removeAll(QString::fromLatin1(right));
        // grant() adds a row, so the one from the previous round has to go first.
        run(QStringLiteral("DELETE FROM Cardio..tbHeartUserRights"));
        grant(QStringLiteral("CLERK"), QStringLiteral("|") + others.join(QLatin1Char('|')));
        prompts.clear();
        // A window that opens all the same is closed again and counted.
        bool opened = false;
        // A refused command returns without a dialog, and the guard goes out of scope before it
        // fires. Should a modal window open, its own event loop runs the timer after a second,
        // which closes it, so the test fails on the flag and does not hang.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = true;
                modal->close();
            }
        });
        guard.start(1000);
        // A name that menuEntry() does not know is taken as the name of a button.
        if (QAction* entry = window().menuEntry(QString::fromLatin1(name)))
            entry->trigger();
        else
            test::child<QAbstractButton>(&window(), QString::fromLatin1(name))->click();
        EXPECT_FALSE(opened);
        // The whole list is compared, so a second message would fail as well as a missing one.
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Access denied")});
    }
}

TEST_F(MainWindowTest, HeaderClickShowsOneGroupAndResizeRestoresTheRequestLayout)
{
    // This test compares positions and real visibility, so the window is given a size and shown.
    // The processEvents() calls let the layout settle before a position is read.
    window().resize(1000, 700);
    window().show();
    window().cmdMaintenance->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window().pctMaintenance->isVisible());
    EXPECT_FALSE(window().pctRequest->isVisible());
    // The headers are stacked with the open group between them: the result header lies above the
    // maintenance group and the exit header below it.
    EXPECT_LT(window().cmdResult->y(), window().pctMaintenance->y());
    EXPECT_GT(window().cmdExit->y(), window().pctMaintenance->y());
    window().cmdExit->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window().pctExit->isVisible());
    EXPECT_TRUE(prompts.asked().isEmpty()) << "the exit header only opens its group";
    // The resize leaves the exit group open but orders the stack anew: the result header now lies
    // below the open group.
    window().Form_Resize();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window().pctExit->isVisible());
    EXPECT_GT(window().cmdResult->y(), window().pctExit->y());
}

struct RightCase {
    const char* entry;
    // The number as text, since it is appended to "|1|" to build the saved rights.
    const char* right;
};

void PrintTo(const RightCase& c, std::ostream* os) { *os << c.entry; }

class ReportRightTest : public MainWindowTest, public ::testing::WithParamInterface<RightCase> {};

TEST_P(ReportRightTest, RefusedWithoutTheRightAndAskedForDatesWithIt)
{
    QAction* entry = window().menuEntry(QString::fromLatin1(GetParam().entry));
    // The rights 1 and 2 leave out 14, which all the entries of this suite need.
    grant(QStringLiteral("CLERK"), QStringLiteral("|1|2"));
    entry->trigger();
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("Access denied"));
    EXPECT_EQ(prompts.asked()[0].icon, Icon::Critical);
    EXPECT_TRUE(prompts.asked()[0].caption.isEmpty());

    // Without this the refusal from the first half would still be in the list that must be empty
    // at the end.
    prompts.clear();
    // The same action is triggered again with no new log-in, so the changed rights must be read
    // from the table when the command runs.
    run(QStringLiteral("UPDATE Cardio..tbHeartUserRights SET EmployeeRights = ?"), {QStringLiteral("|1|") + QString::fromLatin1(GetParam().right)});
    bool asked = false;
    test::onNext<frmDateEntry>([&asked](frmDateEntry* dates) {
        asked = true;
        // This button ends the dialog without a report. The one at index 0 is what render() clicks
        // to get one.
        dates->cmdDate[1]->click();
    });
    entry->trigger();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportRightTest, ::testing::Values(RightCase{"mnuTransReport", "14"}, RightCase{"mnuIncomeReport", "14"},
                                                                       RightCase{"mnuCensusExam", "14"}));

// Cancellation, reprinting and the ledger each need their right and open their window.
TEST_F(MainWindowTest, ChargeMaintenanceCommandsNeedTheirRights)
{
    // One command reached by a button and by a menu entry, with the right it needs and the object
    // name of the window it opens.
    struct Case {
        const char* button;
        const char* menu;
        const char* right;
        const char* window;
    } cases[] = {{"btnCancellation", "mnuRequestCancel", "8", "frmCancellation"},
                 {"ToolbarButton2", "mnuReprintCharge", "9", "frmRePrinting"},
                 {"ToolbarButton1", "mnupatientLedger", "10", "frmPatientLedger"}};
    // Creates the row that the UPDATE statements in the loop change. Without it they would find
    // nothing to update.
    grant(QStringLiteral("CLERK"), QStringLiteral("|1|2"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // Takes back the right of the previous round, so that each command starts from a refusal.
        run(QStringLiteral("UPDATE Cardio..tbHeartUserRights SET EmployeeRights = '|1|2'"));
        prompts.clear();
        window().menuEntry(QString::fromLatin1(c.menu))->trigger();
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Access denied")});

        run(QStringLiteral("UPDATE Cardio..tbHeartUserRights SET EmployeeRights = ?"), {QStringLiteral("|1|") + QString::fromLatin1(c.right)});
        for (bool byButton : {false, true}) {
            QString opened;
            // Any modal window is accepted and told apart by its name. A wrong window is therefore
            // closed and reported, where a handler for one type would leave it open and the
            // command waiting.
            test::onNextModal([&opened](QWidget* w) {
                opened = w->objectName();
                w->close();
            });
            if (byButton)
                test::child<QAbstractButton>(&window(), QString::fromLatin1(c.button))->click();
            else
                window().menuEntry(QString::fromLatin1(c.menu))->trigger();
            EXPECT_EQ(opened, QString::fromLatin1(c.window));
        }
    }
}

TEST_F(MainWindowTest, MerlinDoubleClickNeedsRightFour)
{
    // CLERK has been granted nothing at this point, so the double-click is refused with a message
    // and opens no list.
    window().Agent1->doubleClicked();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Access denied")});
    grant(QStringLiteral("CLERK"), QStringLiteral("|4"));
    bool opened = false;
    test::onNext<frmDischargeNotice>([&opened](frmDischargeNotice* list) {
        opened = true;
        // Closing the list ends the double-click's handling, after which the notice timer must be
        // running again.
        list->cmdClose->click();
    });
    emit window().Agent1->doubleClicked();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(window().tmrNotice->isActive()) << "the poll runs again once the list closes";
}

TEST_F(MainWindowTest, UserRightsOnlyForAUserTheSuiteAccepts)
{
    // This command has a refusal of its own: "Access Denied" with a capital D and the caption
    // "ALERT!", where the commands checked against the saved rights say "Access denied".
    test::child<QAbstractButton>(&window(), QStringLiteral("ToolbarButton4"))->click();
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("Access Denied"));
    EXPECT_EQ(prompts.asked()[0].caption, QStringLiteral("ALERT!"));

    // The flag is written before a new user object logs in, so that the log-in finds it. The user
    // logged in by the set-up started without it.
    run(QStringLiteral("UPDATE Password..tbPasswordMain SET isAdministrator = 1 WHERE EmployeeId = 'CLERK'"));
    gblCurrentUser = std::make_shared<clsCurrentUser>();
    gblCurrentUser->setPasswordDeptCode(QStringLiteral("17"));
    ASSERT_TRUE(gblCurrentUser->logIn(QStringLiteral("CLERK"), QStringLiteral("SECRET")));
    bool opened = false;
    test::onNext<frmUserRights>([&opened](frmUserRights* rights) {
        opened = true;
        rights->cmdClose->click();
    });
    test::child<QAbstractButton>(&window(), QStringLiteral("ToolbarButton4"))->click();
    EXPECT_TRUE(opened);
}

// ---- rights ------------------------------------------------------------------------------

TEST_F(MainWindowTest, WithRightsReadsTheSavedText)
{
    grant(QStringLiteral("CLERK"), QStringLiteral("|3|14"));
    clsCheckAccess access;
    // Blanks around the wanted number are ignored, while those in the employee id count, as the id
    // with a trailing blank shows below.
    EXPECT_TRUE(access.WithRights(QStringLiteral("CLERK"), QStringLiteral(" 14 ")));
    EXPECT_TRUE(access.WithRights(QStringLiteral("CLERK"), QStringLiteral("3")));
    // Numbers are compared whole: the saved "|3|14" holds 14, and its first digit must not pass
    // for right 1.
    EXPECT_FALSE(access.WithRights(QStringLiteral("CLERK"), QStringLiteral("1")));
    EXPECT_FALSE(access.WithRights(QStringLiteral("CLERK "), QStringLiteral("3"))) << "the employee id goes unchanged";
    EXPECT_FALSE(access.WithRights(QString(), QStringLiteral("3")));
    // The same access object is asked again after the change, so an answer kept from an earlier
    // call would show up here.
    run(QStringLiteral("UPDATE Cardio..tbHeartUserRights SET EmployeeRights = '|1'"));
    EXPECT_FALSE(access.WithRights(QStringLiteral("CLERK"), QStringLiteral("3"))) << "a saved change counts at the next test";
}

// Rights window and rights catalogue over a catalogue of four lines, one of them inactive, and two
// employees: NURSE1 with saved rights and NURSE2 with none.
class UserRightsWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        run(QStringLiteral("DELETE FROM Cardio..tbHeartUserSettings"));   // a list of the test's own in place of the program's
        run(QStringLiteral("INSERT INTO Cardio..tbHeartUserSettings (itemid, Description, Status) VALUES "
                           "(1, 'ASSESSMENT', 'A'), (3, 'IN-PATIENT REQUEST', 'A'), (9, 'REPRINT', 'I'), (14, 'REPORTS', 'A')"));
        addEncipheredUser(QStringLiteral("NURSE1"), QStringLiteral("pw"), QStringLiteral("ALPHA"), QStringLiteral("AMY"));
        addEncipheredUser(QStringLiteral("NURSE2"), QStringLiteral("pw"), QStringLiteral("BETA"), QStringLiteral("BEN"));
        // Saved out of list order and with the inactive 9, so that a save has something to change:
        // it turns "|14|3|9" into "|3|14".
        grant(QStringLiteral("NURSE1"), QStringLiteral("|14|3|9"));
    }
    // Searches for one employee and takes the single row found. The current cell is set before the
    // signal because emitting a double-click does not move it as a real one would.
    void pick(frmUserRights& w, const QString& id)
    {
        w.txtEmployeeID->setText(id);
        w.cmdSearch->click();
        ASSERT_EQ(w.grdUsers->rowCount(), 1);
        w.grdUsers->setCurrentCell(0, 1);
        emit w.grdUsers->cellDoubleClicked(0, 1);
    }
    // The number of a right stands in the last two characters of its line. Trimming turns a
    // one-digit number with a blank before it into "3".
    QStringList marked(const frmUserRights& w)
    {
        QStringList lines;
        for (int i = 0; i < w.lstRights->count(); ++i)
            if (w.lstRights->item(i)->checkState() == Qt::Checked)
                lines << w.lstRights->item(i)->text().right(2).trimmed();
        return lines;
    }
    // Gives an empty string both when the employee has no row and when the saved text is empty.
    // Comparing it with QString() accepts either.
    QString savedRights(const QString& id)
    {
        return value(QStringLiteral("SELECT EmployeeRights FROM Cardio..tbHeartUserRights WHERE EmployeeID = ?"), {id}).toString();
    }
};

TEST_F(UserRightsWindowTest, PickMarksTheSavedRightsOfActiveLines)
{
    frmUserRights w;
    EXPECT_EQ(w.lstRights->count(), 3) << "inactive rights are not offered";
    EXPECT_FALSE(w.cmdSave->isEnabled());
    pick(w, QStringLiteral("NURSE1"));
    EXPECT_EQ(w.txtEmployee->text(), QStringLiteral("ALPHA, AMY Q"));
    // The saved 9 belongs to an inactive line, so it has no box to mark.
    EXPECT_EQ(marked(w), QStringList({QStringLiteral("3"), QStringLiteral("14")}));
    EXPECT_TRUE(w.cmdSave->isEnabled());
    prompts.clear();
    w.cmdSave->click();
    EXPECT_EQ(savedRights(QStringLiteral("NURSE1")), QStringLiteral("|3|14")) << "list order; the inactive right drops out";
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("User Rights Updated")});
    // The save empties the employee box and the marks, so another employee has to be picked before
    // the next one.
    EXPECT_TRUE(w.txtEmployeeID->text().isEmpty());
    EXPECT_TRUE(marked(w).isEmpty());
    // The save also leaves a log entry that names the employee whose rights were changed.
    EXPECT_EQ(value(QStringLiteral("SELECT Remarks FROM Build_File..tbBuildLogUserUpdate")).toString(),
              QStringLiteral("SAVE/EDIT USER RIGHTS; EmployeeCode:NURSE1"));
}

TEST_F(UserRightsWindowTest, MarksOfOneEmployeeAreNotSavedForTheNext)
{
    frmUserRights w;
    pick(w, QStringLiteral("NURSE1"));
    // NURSE2 has no saved rights, so the marks of NURSE1 must be cleared by this pick. If they
    // stayed, the save would hand 3 and 14 to the wrong employee.
    pick(w, QStringLiteral("NURSE2"));
    EXPECT_TRUE(marked(w).isEmpty());
    w.cmdSave->click();
    EXPECT_EQ(savedRights(QStringLiteral("NURSE2")), QString());
    EXPECT_FALSE(clsCheckAccess().WithRights(QStringLiteral("NURSE2"), QStringLiteral("14")));
}

TEST_F(UserRightsWindowTest, SelectAllMarksAndClearsEveryLine)
{
    frmUserRights w;
    pick(w, QStringLiteral("NURSE1"));
    w.chkSelectAll->click();
    EXPECT_EQ(marked(w).size(), 3);
    w.chkSelectAll->click();
    EXPECT_TRUE(marked(w).isEmpty());
}

// Rights are saved only for the employee picked and shown in the employee box: after a save has
// emptied the box, or once the box holds another id than the one picked, ticking and Save write
// nothing, and a Save that can be clicked says why it wrote nothing.
TEST_F(UserRightsWindowTest, RightsAreSavedOnlyForTheEmployeePickedAndShown)
{
    // Uses the keyboard as a user would: Return in the box searches, Return in the list picks. An
    // empty id types nothing and searches for what the box already holds.
    const auto typeAndPick = [](frmUserRights& w, const QString& id) {
        QTest::keyClicks(w.txtEmployeeID, id);
        QTest::keyClick(w.txtEmployeeID, Qt::Key_Return);
        QTest::keyClick(w.grdUsers, Qt::Key_Return);
    };
    const auto tickAll = [](frmUserRights& w) {
        // QTest clicks the middle of a widget by default, which may lie beyond the box and its
        // label when the check box is wide. Six pixels from the left edge is on the box itself.
        QTest::mouseClick(w.chkSelectAll, Qt::LeftButton, {}, QPoint(6, w.chkSelectAll->height() / 2));
        ASSERT_TRUE(w.chkSelectAll->isChecked());
    };
    // Counts the rows of all employees, so a row written under any id would be noticed.
    const auto rightsRows = [this] { return value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHeartUserRights")).toInt(); };
    const QString refusal = QStringLiteral("Nothing was saved: the marked rights are those of the employee picked from the list, "
                                           "so pick the employee whose rights these are first.");
    // Three ways in which the box stops naming the employee picked. An empty box turns Save off; a
    // different id leaves it on, and the click is then answered with the refusal text.
    const struct {
        const char* name;
        std::function<void(frmUserRights&)> afterPick;
        bool saveEnabled;
    } cases[] = {
        {"after a save has emptied the box", [&](frmUserRights& w) {
             QTest::mouseClick(w.cmdSave, Qt::LeftButton);
             EXPECT_TRUE(w.txtEmployeeID->text().isEmpty());
         }, false},
        {"the box emptied by typing", [](frmUserRights& w) {
             w.txtEmployeeID->setFocus();
             QTest::keyClick(w.txtEmployeeID, Qt::Key_End);
             // Six strokes, one for each character of NURSE1, after End has put the cursor behind
             // the last.
             for (int i = 0; i < 6; ++i)
                 QTest::keyClick(w.txtEmployeeID, Qt::Key_Backspace);
             EXPECT_TRUE(w.txtEmployeeID->text().isEmpty());
         }, false},
        {"another id typed over the one picked, not picked", [](frmUserRights& w) {
             // Turns NURSE1 into NURSE2, the id of a real employee. The refusal must therefore
             // come from the missing pick and not from an unknown id.
             QTest::keyClick(w.txtEmployeeID, Qt::Key_Backspace);
             QTest::keyClicks(w.txtEmployeeID, QStringLiteral("2"));
         }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmUserRights w;
        // The window is shown because the mouse and key events below go to its widgets as from a
        // user.
        w.show();
        typeAndPick(w, QStringLiteral("NURSE1"));
        ASSERT_EQ(w.txtEmployee->text(), QStringLiteral("ALPHA, AMY Q"));
        c.afterPick(w);
        // Taken after the step above, because in the first case that step is itself a save and
        // changes the rights of NURSE1 from "|14|3|9" to "|3|14".
        const int rowsBefore = rightsRows();
        const QString nurse1 = savedRights(QStringLiteral("NURSE1"));
        prompts.clear();
        tickAll(w);
        EXPECT_EQ(w.cmdSave->isEnabled(), c.saveEnabled);
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        // A disabled Save ignores the click, so no message is expected there. The enabled one has
        // to explain itself.
        EXPECT_EQ(prompts.texts(), c.saveEnabled ? QStringList{refusal} : QStringList{});
        EXPECT_EQ(rightsRows(), rowsBefore);
        EXPECT_EQ(savedRights(QStringLiteral("NURSE1")), nurse1);
        // No row may be written under an empty id either, which is what a save with an emptied box
        // could leave behind.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHeartUserRights WHERE COALESCE(TRIM(EmployeeID), '') = ''")).toInt(), 0);
        EXPECT_EQ(savedRights(QStringLiteral("NURSE2")), QString());

        // In the third case the box already holds NURSE2, so nothing is typed and Return alone
        // searches for it.
        typeAndPick(w, w.txtEmployeeID->text().isEmpty() ? QStringLiteral("NURSE2") : QString());
        EXPECT_EQ(w.txtEmployee->text(), QStringLiteral("BETA, BEN Q"));
        EXPECT_TRUE(w.cmdSave->isEnabled()) << "a pick enables Save again";
        tickAll(w);
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
        // All three active lines are ticked, and the numbers are saved in list order.
        EXPECT_EQ(savedRights(QStringLiteral("NURSE2")), QStringLiteral("|1|3|14"));
        // Removes the rows this round added, so that the next one finds NURSE2 without rights
        // again. NURSE1 keeps its row.
        run(QStringLiteral("DELETE FROM Cardio..tbHeartUserRights WHERE EmployeeID <> 'NURSE1'"));
    }
}

TEST_F(UserRightsWindowTest, CatalogueAddsAndChangesRights)
{
    frmProgSettings w;
    // The catalogue also shows the inactive line, which the rights window leaves out.
    EXPECT_EQ(w.grdAccess->rowCount(), 4);
    w.cmdAdd->click();
    EXPECT_EQ(w.txtCode->text(), QStringLiteral("(NEW)"));
    w.txtDescription->setText(QStringLiteral("NEW RIGHT"));
    w.cmdSave->click();
    // The new number follows the highest one, 14, and not the count of four lines.
    EXPECT_EQ(value(QStringLiteral("SELECT Description FROM Cardio..tbHeartUserSettings WHERE itemid = 15")).toString(),
              QStringLiteral("NEW RIGHT"));
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Record Successfully Added"));
    // The current cell is set first, since emitting cellClicked does not move it.
    w.grdAccess->setCurrentCell(0, 1);
    emit w.grdAccess->cellClicked(0, 1);
    EXPECT_EQ(w.txtCode->text(), QStringLiteral("1"));
    w.cmdEdit->click();
    // Unticking the status box stores "I", the mark of an inactive line.
    w.chkStatus->setChecked(false);
    w.cmdSave->click();
    EXPECT_EQ(value(QStringLiteral("SELECT Status FROM Cardio..tbHeartUserSettings WHERE itemid = 1")).toString(), QStringLiteral("I"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHeartUserSettings")).toInt(), 5);
}

// ---- pollers -------------------------------------------------------------------------------

std::vector<Character::Request::Kind> kinds(const Character& c)
{
    std::vector<Character::Request::Kind> result;
    for (const auto& r : c.pending())
        result.push_back(r.kind);
    return result;
}

TEST_F(MainWindowTest, PendingPollShowsTheIndicatorAndBonziAnnounces)
{
    // Set before the first poll, because it decides whether pending requests also start the
    // announcement. The next test leaves it off and gets the blinking alone.
    gblIsAllowBonzi = true;
    addNurseRequest(QStringLiteral("N1"), QStringLiteral("A1"), QStringLiteral("H1"));
    poll(&MdiMainMenu::Timer1_Timer, "pollPending");
    EXPECT_FALSE(window().cmdCommunication->isHidden());
    EXPECT_FALSE(window().Label1->isHidden());
    EXPECT_TRUE(window().Timer2->isActive());
    ASSERT_TRUE(window().Bonzi->busy());
    // The request being played stays at the front of the queue, so the greeting can be read there.
    EXPECT_EQ(window().Bonzi->pending().front().text, QStringLiteral("Wave"));
    const size_t queued = window().Bonzi->pending().size();
    // The request is still pending, so the second poll meets the same state. An unchanged queue
    // length shows that it added no second announcement.
    poll(&MdiMainMenu::Timer1_Timer, "pollPending");
    EXPECT_EQ(window().Bonzi->pending().size(), queued) << "a new announcement waits until the last one is over";

    // Gives the request a status, so it no longer counts as pending. The next poll has to take
    // back everything the first one started: button, label, blinking and character.
    run(QStringLiteral("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = 'P'"));
    poll(&MdiMainMenu::Timer1_Timer, "pollPending");
    EXPECT_TRUE(window().cmdCommunication->isHidden());
    EXPECT_TRUE(window().Label1->isHidden());
    EXPECT_FALSE(window().Timer2->isActive());
    EXPECT_FALSE(window().Bonzi->busy());
    EXPECT_FALSE(window().Bonzi->shown());
}

TEST_F(MainWindowTest, WithoutBonziPendingRequestsStillBlink)
{
    addNurseRequest(QStringLiteral("N1"), QStringLiteral("A1"), QStringLiteral("H1"));
    poll(&MdiMainMenu::Timer1_Timer, "pollPending");
    EXPECT_TRUE(window().Timer2->isActive());
    EXPECT_FALSE(window().Bonzi->busy());
    // One colour for each of the first three steps of the shared blink counter.
    const QColor expected[] = {QColor(0xFF, 0x80, 0x80), QColor(0x80, 0x80, 0xFF), QColor(0xFF, 0xFF, 0x80)};
    for (const QColor& colour : expected) {
        window().Timer2_Timer();
        EXPECT_EQ(window().cmdCommunication->palette().color(QPalette::Button), colour);
    }
    // Three ticks above and nine here make twelve, after which the step reads 0 again and the next
    // tick shows the first colour. waitFor() delivers no timer events, so none are added in
    // between.
    for (int i = 0; i < 9; ++i)
        window().Timer8_Timer();   // every blinking timer advances the shared step
    EXPECT_EQ(window().blinkStep(), 0);
    window().Timer2_Timer();
    EXPECT_EQ(window().cmdCommunication->palette().color(QPalette::Button), expected[0]);
}

TEST_F(MainWindowTest, DischargeNoticesMakeMerlinAnnounceUntilCleared)
{
    // A notice without a clearance row for A1, which is what makes the notice poll start the
    // announcing.
    run(QStringLiteral("INSERT INTO Station..tbNurseDischargeNotice (IDNum, NoticeDate, DischargeNurse) VALUES ('A1', '2026-12-01 09:00:00', 'NURSE JOY')"));
    poll(&MdiMainMenu::tmrNotice_Timer, "pollNotice");
    EXPECT_TRUE(window().tmrMerlin->isActive());
    EXPECT_TRUE(window().tmrNotice->isActive());
    ASSERT_TRUE(window().Agent1->busy());
    EXPECT_TRUE(window().Agent1->shown());
    EXPECT_EQ(window().Agent1->animation(), QStringLiteral("announce"));
    // Ends the running animation by hand, which lets the next request in the queue, the speech,
    // fill the bubble.
    window().Agent1->Stop();
    EXPECT_EQ(window().Agent1->bubble(), QStringLiteral("You have a discharge notice!"));
    // Five more ticks of the repeating timer while the speech is still running leave two requests
    // in the queue.
    for (int i = 0; i < 5; ++i)
        window().tmrMerlin_Timer();
    EXPECT_EQ(window().Agent1->pending().size(), 2u) << "repeats do not pile up behind the running announcement";

    // The clearance row for the same admission settles the notice. The notice itself stays in its
    // table.
    run(QStringLiteral("INSERT INTO Cardio..tbHrtClearance (IdNum, RecordStatus, ClearedDate) VALUES ('A1', 1, '2026-12-01 10:00:00')"));
    poll(&MdiMainMenu::tmrNotice_Timer, "pollNotice");
    EXPECT_FALSE(window().tmrMerlin->isActive());
    EXPECT_FALSE(window().Agent1->busy());
    EXPECT_FALSE(window().Agent1->shown());
}

TEST_F(MainWindowTest, UnpaidAndPaidAssessmentPollsRunAtFewzOnly)
{
    // An assessment without a receipt number counts as unpaid. The reference HS1 ties it to the
    // request added further down.
    run(QStringLiteral("INSERT INTO Billing..tbCashAssessment (RefNum, HospNum, RevenueID, ItemID, Amount) VALUES ('HS1', 'W1', 'HS', 'HS001', 350)"));
    window().tmrPaidAssessment_Timer();
    EXPECT_EQ(window().blinkStep(), 0) << "returns at once away from FEWZ";
    gblClientName = QStringLiteral("FEWZ");
    window().applySiteRules();
    // applySiteRules() starts the unpaid poll itself at FEWZ, so this waits for its answer without
    // calling Timer7_Timer().
    waitFor("pollUnpaid");
    EXPECT_TRUE(window().Timer7->isActive());
    EXPECT_FALSE(window().cmdUnpaid->isHidden());
    EXPECT_TRUE(window().Timer8->isActive());

    // The assessment has no receipt yet, so the paid indicator must stay hidden even after its
    // query has run.
    pollPaidAssessments();
    EXPECT_TRUE(window().cmdPaidAssess->isHidden());
    // The receipt number turns the assessment into a paid one. The paid list also needs the
    // request that carries its reference number, which the next statement adds.
    run(QStringLiteral("UPDATE Billing..tbCashAssessment SET ORNumber = 'OR1'"));
    run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Refnum, ItemID, RevenueID) VALUES ('R1', 'W1', 'HS1', 'HS001', 'HS')"));
    // Both polls run again, because each updates its own indicator: unpaid goes out and paid comes
    // on.
    poll(&MdiMainMenu::Timer7_Timer, "pollUnpaid");
    pollPaidAssessments();
    EXPECT_TRUE(window().cmdUnpaid->isHidden());
    EXPECT_FALSE(window().Timer8->isActive());
    EXPECT_FALSE(window().cmdPaidAssess->isHidden());

    auto* paid = new frmPaidPatients(&window());
    paid->open();
    ASSERT_EQ(paid->mfgrdPatient->rowCount(), 1);
    // Taking up the row writes the user's id to AckBy. The paid poll that follows then no longer
    // counts the request.
    paid->cmdChoose->click();
    EXPECT_EQ(value(QStringLiteral("SELECT AckBy FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'")).toString(), QStringLiteral("CLERK"));
    pollPaidAssessments();
    EXPECT_TRUE(window().cmdPaidAssess->isHidden());
}

// The paid list names each patient where the other windows read the name (an out-patient from
// the patient master, a walk-in from the walk-ins), and Process takes up the row it is on by its
// request number, a row another program wrote without a hospital number included.
TEST_F(MainWindowTest, ThePaidListNamesEachPatientAndProcessTakesUpItsRow)
{
    run(QStringLiteral("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, MiddleName) VALUES ('W1', 'CRUZ', 'PEDRO', 'L')"));
    run(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum) VALUES ('O2', 'H2')"));
    // A string value that is null, so it is bound as a database NULL and not as an empty text.
    const QVariant none(QMetaType(QMetaType::QString));
    // The walk-in's name comes from tbCashPatient and the out-patient's from tbMaster. The last
    // row has neither number, so its name is blank, and yet Process must find it.
    const struct {
        const char* what;
        QVariant hospNum, idNum;
        const char* shown;
    } cases[] = {
        {"a walk-in", QStringLiteral("W1"), QStringLiteral("CASH"), "CRUZ, PEDRO L"},
        {"an out-patient", QStringLiteral("H2"), QStringLiteral("O2"), "REYES, ANA M"},
        {"a row without a hospital number", none, none, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rounds use the same request R1 and reference HS1, so the rows of the previous one
        // are removed first.
        run(QStringLiteral("DELETE FROM Cardio..tbHrtMaster"));
        run(QStringLiteral("DELETE FROM Billing..tbCashAssessment"));
        run(QStringLiteral("INSERT INTO Billing..tbCashAssessment (RefNum, HospNum, RevenueID, ItemID, Amount, ORNumber) "
                           "VALUES ('HS1', ?, 'HS', 'HS001', 350, 'OR1')"),
            {c.hospNum});
        run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, Refnum, ItemID, RevenueID) "
                           "VALUES ('R1', ?, ?, 'HS1', 'HS001', 'HS')"),
            {c.hospNum, c.idNum});
        // Becomes null if the window deletes itself when it closes. The check at the end of the
        // round allows for that, and deleting a null pointer does nothing.
        QPointer<frmPaidPatients> paid = new frmPaidPatients;
        paid->open();
        ASSERT_EQ(paid->mfgrdPatient->rowCount(), 1);
        EXPECT_EQ(ui::cellText(paid->mfgrdPatient, 0, 0).trimmed().toStdString(), c.shown);
        prompts.clear();
        paid->cmdChoose->click();
        // The texts are joined before the comparison, so a failure prints whatever message was
        // unexpectedly shown.
        EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(), "");
        // Status and user are read in one text. A NULL in either part would make the whole result
        // NULL, so both must have been written.
        EXPECT_EQ(value(QStringLiteral("SELECT AckStatus || ':' || AckBy FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'")).toString().toStdString(),
                  "1:CLERK");
        EXPECT_TRUE(!paid || paid->isHidden());
        delete paid;
    }
}

// The side bar's polls the system refused a thread for (the workstation at its limit of threads)
// are told once, whatever polls and ticks follow.
TEST_F(MainWindowTest, PollsWithoutAThreadAreToldOnce)
{
    // At FEWZ the assessment polls take part too, so all four routines below have work to start.
    gblClientName = QStringLiteral("FEWZ");
    {
        // Thread starts are refused while the window is built. The guard ends with the block, so
        // the ticks that follow run after the refusal is over and still must not repeat the
        // message.
        const test::ThreadStartsRefused refused;
        window();
    }
    // Two rounds of all four polls give eight occasions to tell the refusal again.
    for (int tick = 0; tick < 2; ++tick) {
        window().Timer1_Timer();
        window().Timer7_Timer();
        window().tmrNotice_Timer();
        for (int ticks = window().paidPollTicks(); ticks > 0; --ticks)
            window().tmrPaidAssessment_Timer();
    }
    // Lets anything posted to the event loop arrive before the messages are counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts.asked().size(), 1) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
    // The expected text is built with the program's own helper and the system's wording for
    // EAGAIN, so it holds whatever that wording is on the machine.
    EXPECT_EQ(prompts.asked()[0].text,
              threads::refusedThread(QStringLiteral("The side bar's counts and notices cannot be kept up to date"),
                                     QString::fromStdString(std::generic_category().message(EAGAIN))));
    EXPECT_EQ(prompts.asked()[0].icon, Icon::Warning);
}

// ---- idle lock -----------------------------------------------------------------------------

struct IdleCase {
    const char* site;
    std::vector<double> ticks;   // idle seconds at each tick
    // How many times the stand-by window is expected over all the ticks.
    int locks;
};

void PrintTo(const IdleCase& c, std::ostream* os) { *os << c.site << " " << c.ticks.size() << " ticks"; }

class IdleLockTest : public MainWindowTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(IdleLockTest, LocksOnceTheIdleTimeReachesTenMinutes)
{
    gblClientName = QString::fromLatin1(GetParam().site);
    qint64 now = 1000;
    // The monitor reads the time through a reference to the local variable, so setting it moves
    // the idle time without waiting. The base of 1000 ms is when the idle time starts.
    window().idleMonitor().setClock([&now] { return now; });
    // Whatever modal window the lock opens is answered at once: the stand-by window is
    // unlocked by logging the clerk in again.
    int locks = 0;
    // The lock opens its window inside Timer4_Timer(), which returns after the unlocking. The
    // guard therefore works from the event loop of the modal window and answers whichever one is
    // active, first the stand-by and then the log-in.
    QTimer guard;
    guard.setInterval(5);
    QObject::connect(&guard, &QTimer::timeout, [&locks] {
        QWidget* modal = QApplication::activeModalWidget();
        // The mark makes the guard answer a stand-by window once. Without it, the ticks every 5 ms
        // would count the same lock again and press Unlock repeatedly.
        if (auto* standBy = qobject_cast<frmStandBy*>(modal); standBy && standBy->isVisible() && !standBy->property("seen").toBool()) {
            standBy->setProperty("seen", true);
            ++locks;
            // Tries the close box first: the window has to stay on the screen.
            standBy->close();
            EXPECT_TRUE(standBy->isVisible()) << "only Unlock leaves the stand-by window";
            // Unlocked from the event loop: the log-in it opens is answered by this guard again.
            QTimer::singleShot(0, standBy->cmdUnlock, &QPushButton::click);
        } else if (auto* login = qobject_cast<frmLogin*>(modal); login && login->isVisible()) {
            // The same user logs in again, so the status line checked below must name CARL CLERK.
            login->txtUserID->setText(QStringLiteral("CLERK"));
            login->txtPassword->setText(QStringLiteral("SECRET"));
            login->cmdOK->click();
        }
    });
    guard.start();
    for (double seconds : GetParam().ticks) {
        // Converts idle seconds to clock time: 599.4 becomes 600400, which is 599400 ms after the
        // base and still short of ten minutes, while 600.0 becomes 601000.
        now = 1000 + qint64(seconds * 1000);
        window().Timer4_Timer();
    }
    EXPECT_EQ(locks, GetParam().locks);
    if (locks > 0) {
        EXPECT_EQ(window().stbUser->text(), QStringLiteral("USER: CARL CLERK"));
        // The log-in after the lock brings a connection for the user with a limit of 120 seconds,
        // while the start-up connection is a separate one.
        EXPECT_EQ(gblCurrentUser->SQLConnection()->commandTimeout(), std::chrono::seconds(120));
        EXPECT_EQ(gblConnection->commandTimeout(), db::kCommandTimeout) << "the start-up connection keeps its own";
    }
}

// KELNU stays open at 599.4, locks at 600.0 and does not lock again at 601.0 and 602.0. QESTAN
// locks although its first tick comes as late as 1200 seconds. DEMO passes the ten minutes without
// a lock.
INSTANTIATE_TEST_SUITE_P(Sites, IdleLockTest, ::testing::Values(
    IdleCase{"KELNU", {598.0, 599.4, 600.0, 601.0, 602.0}, 1},
    IdleCase{"TAMBRI", {599.0, 600.7, 601.7}, 1},    // a late tick that skips 600 still locks
    IdleCase{"QESTAN", {1200.0}, 1},
    IdleCase{"DEMO", {599.0, 600.0, 601.0}, 0}));

// ---- nurse request list ----------------------------------------------------------------------

class NurseRequestTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The supervisor whose code confirms a revoke. The logged-in CLERK is a different user, so
        // the tests can tell which of the two is recorded.
        addEncipheredUser(QStringLiteral("SUP"), QStringLiteral("boss"), QStringLiteral("CHIEF"), QStringLiteral("CORA"));
        // An open log-in of the supervisor with a remark already in it, so that a revoke can be
        // seen to add to the remark and leave the log-out date empty.
        run(QStringLiteral("INSERT INTO Cardio..tbHrt_UserLogin (logsequence, EmployeeID, Remarks) VALUES (7, 'SUP', 'Login; ')"));
        // N1 is urgent and already printed, N2 is neither. N1 has the earlier date and comes first
        // in the list, so N2 is row 1.
        addNurseRequest(QStringLiteral("N1"), QStringLiteral("A1"), QStringLiteral("H1"), QStringLiteral("Y"), QStringLiteral("P"));
        addNurseRequest(QStringLiteral("N2"), QStringLiteral("A2"), QStringLiteral("H2"));
        window();
    }
    void TearDown() override
    {
        // The list window is one shared instance that outlives the test. It is closed here so that
        // the next test does not find it open.
        frmCommunication::instance().close();
        MainWindowTest::TearDown();
    }
    // Every test reaches the same window through this, the one the communication button of the
    // main window opens.
    frmCommunication& list() { return frmCommunication::instance(); }
    // Revoke pressed with `reason`, confirmed, and validated by the supervisor with `code`.
    void revokeValidated(const QString& reason, const QString& code = QStringLiteral("boss"))
    {
        // A row must have been clicked beforehand. The reason, the Yes and the handler for the
        // supervisor's window are all in place before the click, because that click runs through
        // the question and the validation before it returns.
        list().cancelreason->setText(reason);
        prompts.answer(Answer::Yes);
        test::onNext<frmTransaction_UserValidation>([code](frmTransaction_UserValidation* v) {
            v->txtUserID->setText(QStringLiteral("SUP"));
            v->txtAccessCode->setText(code);
            QTest::keyClick(v->txtAccessCode, Qt::Key_Return);
        });
        list().cmdRevoke->click();
    }
    QString status(const QString& number)
    {
        // COALESCE turns a status that was never set into an empty text, so an untouched request
        // compares equal to QString().
        return value(QStringLiteral("SELECT COALESCE(RecordStatus, '') FROM Station..tbNurseCommunicationFile WHERE RequestNum = ?"), {number})
            .toString();
    }
};

// A text box of the maintenance windows takes, as typed, no more than its column holds: the
// save never meets the database's own refusal of a longer text.
TEST_F(NurseRequestTest, TheMaintenanceBoxesTakeNoMoreThanTheirColumnsHold)
{
    frmMarkupSettings markups;
    // Add opens the boxes for entry, so that the keys below have an effect.
    markups.cmdAdd->click();
    frmProgSettings rights;
    rights.cmdAdd->click();
    const struct {
        QLineEdit* box;
        int kept;
    } boxes[] = {{markups.txtDesc, 100}, {markups.txtMarkup, 20}, {rights.txtDescription, 100}, {list().cancelreason, 200}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box->objectName().toStdString());
        b.box->setFocus();
        // Forty characters too many are typed: for a limit of 20 that is 60 strokes, of which the
        // first 20 stay. Real key strokes are used because the limit applies to typing.
        QTest::keyClicks(b.box, QString(b.kept + 40, QLatin1Char('7')));
        EXPECT_EQ(b.box->text(), QString(b.kept, QLatin1Char('7')));
    }
}

TEST_F(NurseRequestTest, ListShowsTheWaitingRequestsWithTheirColours)
{
    window().cmdCommunication->click();
    ASSERT_TRUE(list().isVisible());
    ASSERT_EQ(list().mfgrdPatient->rowCount(), 2);
    EXPECT_EQ(list().mfgrdPatient->currentRow(), 1) << "the last row is current";
    // Row 0 is N1, marked urgent and printed. The urgent mark gives red bold text, while the
    // background comes from the printed mark.
    const QTableWidgetItem* stat = list().mfgrdPatient->item(0, 1);
    EXPECT_EQ(stat->foreground().color(), QColor(0xFF, 0x00, 0x00));
    EXPECT_TRUE(stat->font().bold());
    EXPECT_EQ(stat->background().color(), QColor(0x80, 0xFF, 0x80)) << "printed colour painted over the stat colour";
    // N2 has neither mark, so its cell has no background of its own.
    EXPECT_EQ(list().mfgrdPatient->item(1, 1)->background().style(), Qt::NoBrush);
    EXPECT_EQ(list().mfgrdPatient->item(0, 8)->text(), QStringLiteral("I"));
    EXPECT_TRUE(list().cmdChoose->isEnabled());
}

// Process, a double-click or Enter hands the current row to request entry: an in-patient's
// admission to in-patient entry, an out-patient's registration to out-patient entry, both in
// nurse mode; a patient that cannot be found, or a row of another type, opens nothing.
TEST_F(NurseRequestTest, ProcessTakesTheRequestIntoRequestEntry)
{
    // Stands in for the request entry windows and writes down what they are given, so no real
    // entry window opens and the calls can be compared as lists.
    test::RecordingWindows windows;
    // Process looks the patient up through this global, which therefore needs the test's
    // connection. It is released at the end of the test.
    gblAdmission = std::make_shared<clsAdmission>();
    gblAdmission->setConnection(connection());
    run(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum) VALUES ('500001B', 'H2')"));
    addNurseRequest(QStringLiteral("N3"), QStringLiteral("500001B"), QStringLiteral("H2"));
    // No patient has the id GONE, so this request exists in the list but leads nowhere.
    addNurseRequest(QStringLiteral("N4"), QStringLiteral("GONE"), QStringLiteral("H2"));
    // The whole list is compared, so the order counts too: the properties are set before the
    // window is shown.
    const QStringList inPatient{"PatIdNum=A2", "CashBasis=0", "PatientType=I", "NurseCommnunication=1", "Top=1180", "shown modal"};
    const QStringList outPatient{"Idnumber=500001B", "CashBasis=0", "NurseCommnunication=1", "Top=1180", "shown modal"};
    // The button, a double-click and Return are the three ways to process a row. N2 runs through
    // two of them and must give the same calls.
    const struct {
        const char* request;
        std::function<void(QTableWidget*, int)> act;
        QStringList in, out;
    } cases[] = {
        {"N2", [this](QTableWidget*, int) { list().cmdChoose->click(); }, inPatient, {}},
        {"N2", [](QTableWidget* grid, int row) { emit grid->cellDoubleClicked(row, 2); }, inPatient, {}},
        {"N3", [](QTableWidget* grid, int) { QTest::keyClick(grid, Qt::Key_Return); }, {}, outPatient},
        {"N4", [this](QTableWidget*, int) { list().cmdChoose->click(); }, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        windows.inPatient.calls.clear();
        windows.outPatient.calls.clear();
        window().cmdCommunication->click();
        ASSERT_TRUE(list().isVisible());
        QTableWidget* grid = list().mfgrdPatient;
        // Column 10 holds the request number. Searching for it keeps the cases independent of the
        // order of the rows.
        int row = 0;
        while (row < grid->rowCount() && grid->item(row, 10)->text() != QString::fromLatin1(c.request))
            ++row;
        ASSERT_LT(row, grid->rowCount());
        grid->setCurrentCell(row, 1);
        c.act(grid, row);
        EXPECT_EQ(windows.inPatient.calls, c.in);
        EXPECT_EQ(windows.outPatient.calls, c.out);
        // The list stays open exactly when neither entry window was called, as for N4.
        EXPECT_EQ(list().isVisible(), c.in.isEmpty() && c.out.isEmpty()) << "the list closes only for request entry";
    }
    gblAdmission.reset();
}

TEST_F(NurseRequestTest, ProcessWithoutAClickTakesTheLastRowAndEnteringACellEnablesIt)
{
    test::RecordingWindows windows;
    gblAdmission = std::make_shared<clsAdmission>();
    gblAdmission->setConnection(connection());
    window().cmdCommunication->click();
    // Nothing has been clicked, so Process takes the current row, which is the last one: N2 of
    // admission A2.
    list().cmdChoose->click();
    EXPECT_TRUE(windows.inPatient.calls.contains(QStringLiteral("PatIdNum=A2")));

    window().cmdCommunication->click();
    // A revoke needs a clicked row, and answering No afterwards switches Process off.
    emit list().mfgrdPatient->cellClicked(0, 0);
    prompts.answer(Answer::No);
    list().cmdRevoke->click();
    EXPECT_FALSE(list().cmdChoose->isEnabled()) << "a No to the revoke question leaves Process off";
    // Moving to another cell is enough to switch Process on again, without a click.
    list().mfgrdPatient->setCurrentCell(0, 3);
    EXPECT_TRUE(list().cmdChoose->isEnabled());
    gblAdmission.reset();
}

TEST_F(NurseRequestTest, NoPendingRequestSaysSo)
{
    run(QStringLiteral("DELETE FROM Station..tbNurseCommunicationFile"));
    window().cmdCommunication->click();
    EXPECT_FALSE(list().isVisible());
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("No data found."));
    EXPECT_EQ(prompts.asked()[0].caption, QStringLiteral("Message"));
}

TEST_F(NurseRequestTest, RevokeNeedsSelectionReasonAndSupervisor)
{
    window().cmdCommunication->click();
    // The last row is already current, yet Revoke does not accept that: it wants a row that was
    // clicked, unlike Process.
    list().cmdRevoke->click();
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Please select a patient first"));

    emit list().mfgrdPatient->cellClicked(1, 0);
    prompts.answer(Answer::No);
    list().cmdRevoke->click();
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Do you want to revoke request IDNum:A2 12-LEAD ECG?"));
    // A No drops the selection, so the row has to be clicked again before the next attempt.
    EXPECT_FALSE(list().selected());
    EXPECT_FALSE(list().cmdPrint->isEnabled());

    // The second attempt is confirmed but has no reason yet. It shows the reason box with the
    // request named in it and writes nothing.
    emit list().mfgrdPatient->cellClicked(1, 0);
    prompts.answer(Answer::Yes);
    list().cmdRevoke->click();
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Please Enter Reason for Request Cancellation first."));
    EXPECT_FALSE(list().ReasonForCancellation->isHidden());
    EXPECT_EQ(list().IDnumAndExam->text(), QStringLiteral("(IDNumA2 12-LEAD ECG)"));

    // The blanks around the reason are cut off before it is saved.
    revokeValidated(QStringLiteral("  DUPLICATE  "));
    EXPECT_EQ(status(QStringLiteral("N2")), QStringLiteral("R"));
    // The other request in the list must stay untouched.
    EXPECT_EQ(status(QStringLiteral("N1")), QString());
    EXPECT_EQ(value(QStringLiteral("SELECT RevokeReason FROM Station..tbNurseCommunicationFile WHERE RequestNum = 'N2'")).toString(),
              QStringLiteral("DUPLICATE"));
    EXPECT_EQ(value(QStringLiteral("SELECT RevokeValidatedBy FROM Station..tbNurseCommunicationFile WHERE RequestNum = 'N2'")).toString(),
              QStringLiteral("SUP"));
    db::RecordSet login = conn().openRecordset(QStringLiteral("SELECT Remarks, LogOutDate FROM Cardio..tbHrt_UserLogin WHERE EmployeeID = 'SUP'"));
    // The supervisor's earlier remark "Login; " is kept and the new one is added behind it.
    EXPECT_EQ(login.text(QStringLiteral("Remarks")), QStringLiteral("Login; Canceled Pending Request;"));
    EXPECT_TRUE(login.value(QStringLiteral("LogOutDate")).isNull()) << "confirming a revoke does not log the supervisor out";
    // The list has been read again: the revoked request is gone, and the window stays open because
    // N1 is still waiting.
    EXPECT_EQ(list().mfgrdPatient->rowCount(), 1);
    EXPECT_TRUE(list().isVisible());
}

TEST_F(NurseRequestTest, RevokingTheLastRequestClosesTheListAndStopsBonzi)
{
    // Leaves N2 as the only request, so revoking it empties the list.
    run(QStringLiteral("DELETE FROM Station..tbNurseCommunicationFile WHERE RequestNum = 'N1'"));
    gblIsAllowBonzi = true;
    poll(&MdiMainMenu::Timer1_Timer, "pollPending");
    ASSERT_TRUE(window().Bonzi->busy());
    window().cmdCommunication->click();
    emit list().mfgrdPatient->cellClicked(0, 0);
    revokeValidated(QStringLiteral("WRONG PATIENT"));
    EXPECT_FALSE(list().isVisible());
    // No poll runs after the revoke, so the character is stopped by the revoke itself.
    EXPECT_FALSE(window().Bonzi->busy());
}

TEST_F(NurseRequestTest, RefusedValidationRevokesNothing)
{
    window().cmdCommunication->click();
    emit list().mfgrdPatient->cellClicked(1, 0);
    // The reason and the Yes are given, so the wrong code is the one thing that stands in the way.
    // The reason box stays open for another try.
    revokeValidated(QStringLiteral("DUPLICATE"), QStringLiteral("wrong"));
    EXPECT_EQ(status(QStringLiteral("N2")), QString());
    EXPECT_FALSE(list().ReasonForCancellation->isHidden());
}

// The list showed N2 as A2's (H2); a server brought back from a copy then gave N2 to another
// patient's request (A9, H9): neither the revoke nor the print writes against it, and each
// names both patients.
TEST_F(NurseRequestTest, ARequestTheServerNowHoldsForAnotherPatientIsNeitherRevokedNorMarkedPrinted)
{
    const struct {
        const char* command;
        std::function<void()> press;
    } cases[] = {
        {"revoke",
         [this] {
             revokeValidated(QStringLiteral("DUPLICATE"));
         }},
        {"print",
         [this] {
             test::ModalsClosed shown;   // were the form printed, its viewer would be shown
             list().cmdPrint->click();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // The first round leaves N2 with the other patient, so it is given back to A2 before the
        // list is read again.
        run(QStringLiteral("UPDATE Station..tbNurseCommunicationFile SET IdNum = 'A2', HospNum = 'H2' WHERE RequestNum = 'N2'"));
        window().cmdCommunication->click();
        emit list().mfgrdPatient->cellClicked(1, 0);
        ASSERT_EQ(list().mfgrdPatient->item(1, 10)->text(), QStringLiteral("N2"));
        // Changed through another connection after the list has been filled, so the window still
        // shows the old patient while the table holds the new one.
        openAnother()->execute(QStringLiteral("UPDATE Station..tbNurseCommunicationFile SET IdNum = 'A9', HospNum = 'H9' WHERE RequestNum = 'N2'"));
        prompts.clear();
        c.press();
        EXPECT_TRUE(prompts.texts().contains(QStringLiteral("The server now holds nurse request N2 for H9, A9, not for REYES, ANA M (H2, A2) whom this "
                                                            "window shows: nothing was written for it.")))
            << prompts.texts().join(QLatin1Char('|')).toStdString();
        // One text for both columns: a bar alone means that neither the revoke status nor the
        // printed mark was written.
        EXPECT_EQ(value(QStringLiteral("SELECT COALESCE(RecordStatus, '') || '|' || COALESCE(Printed, '') FROM "
                                       "Station..tbNurseCommunicationFile WHERE RequestNum = 'N2'")).toString(),
                  QStringLiteral("|"));
        // Closed so that the next round opens the list anew and reads the restored row.
        frmCommunication::instance().close();
    }
}

// ---- discharge notices ---------------------------------------------------------------------

class DischargeTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // A1 has a notice date and A2 has none. The second row is there to show that a missing
        // date leaves an empty cell.
        run(QStringLiteral("INSERT INTO Station..tbNurseDischargeNotice (IDNum, NoticeDate, OrderedDate, DischargeNurse, Remarks) VALUES "
                           "('A1', '2026-12-01 09:00:00', NULL, 'NURSE JOY', 'GO HOME'), ('A2', NULL, NULL, 'NURSE KAY', '')"));
        window();
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
    }
};

TEST_F(DischargeTest, PatientWithPendingRequestsCannotBeChosen)
{
    // An open HS request for A2 is what bars the second notice from being chosen.
    run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, Idnum, RevenueID) VALUES ('R9', 'A2', 'HS')"));
    // Started by hand so that the handler can see the list stop it, and the end of the test can
    // see it started again.
    window().tmrNotice->start();
    test::onNext<frmDischargeNotice>([this](frmDischargeNotice* list) {
        EXPECT_FALSE(window().tmrNotice->isActive());
        EXPECT_FALSE(window().tmrMerlin->isActive());
        ASSERT_EQ(list->lvwRequest->topLevelItemCount(), 2);
        list->cmdSelect->click();   // nothing selected: nothing happens
        EXPECT_TRUE(list->isVisible());
        QTreeWidgetItem* second = list->lvwRequest->topLevelItem(1);
        EXPECT_EQ(second->text(4), QString()) << "a notice without a date shows an empty time";
        list->lvwRequest->setCurrentItem(second);
        // The refusal leaves the list open, so the handler has to close it itself. Valid() then
        // stays false because nothing was chosen.
        list->cmdSelect->click();
        EXPECT_TRUE(list->isVisible());
        list->cmdClose->click();
    });
    frmDischargeNotice::instance().exec();
    EXPECT_FALSE(frmDischargeNotice::instance().Valid());
    EXPECT_TRUE(window().tmrNotice->isActive());
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text,
              QStringLiteral("Sorry, but you cannot clear patient with pending requests.\nPlease process the request/s first."));
    EXPECT_EQ(prompts.asked()[0].caption, QStringLiteral("With Pending"));
}

TEST_F(DischargeTest, ChosenNoticeIsClearedWithTheRemarks)
{
    grant(QStringLiteral("CLERK"), QStringLiteral("|4"));
    // Two windows follow one another here, so both handlers are registered in that order before
    // the list is opened: the first chooses the notice, the second fills in the clearance.
    test::onNext<frmDischargeNotice>([](frmDischargeNotice* list) {
        list->lvwRequest->setCurrentItem(list->lvwRequest->topLevelItem(0));
        list->cmdSelect->click();
    });
    bool cleared = false;
    test::onNextModal([&cleared](QWidget* w) {
        // onNextModal takes any modal window, so the type is checked here before its fields are
        // used.
        auto* clear = qobject_cast<frmClearPatient*>(w);
        ASSERT_NE(clear, nullptr);
        EXPECT_EQ(clear->txtClearDate->text(), QStringLiteral("For clearing"));
        EXPECT_EQ(clear->txtClearedBy->text(), QStringLiteral("(CLERK) CARL CLERK"));
        EXPECT_EQ(clear->txtLastName->text(), QStringLiteral("DELA CRUZ"));
        EXPECT_EQ(clear->txtDischargeNurse->text(), QStringLiteral("NURSE JOY"));
        // The apostrophe is deliberate: the remark is stored with a backtick in its place, as
        // checked below.
        clear->txtClearRemarks->setPlainText(QStringLiteral("PATIENT'S BILL SETTLED"));
        clear->cmdSave->click();
        // Set last, so it stays false when the check of the window type has ended the handler
        // early.
        cleared = true;
    });
    window().OpenDischargeNotice();
    ASSERT_TRUE(cleared);
    EXPECT_EQ(value(QStringLiteral("SELECT ClearRemarks FROM Cardio..tbHrtClearance WHERE IdNum = 'A1'")).toString(),
              QStringLiteral("PATIENT`S BILL SETTLED"));
    EXPECT_EQ(value(QStringLiteral("SELECT ClearedBy FROM Cardio..tbHrtClearance WHERE IdNum = 'A1'")).toString(), QStringLiteral("CLERK"));
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Patient has been cleared for discharge.")));
    EXPECT_TRUE(window().tmrNotice->isActive());

    // A second look at the same admission shows the saved clearance: Save is off, the other button
    // reads "&Close", and the user appears by id alone.
    frmClearPatient again;
    again.setIDNum(QStringLiteral("A1"));
    test::onNext<frmClearPatient>([](frmClearPatient* w) {
        EXPECT_FALSE(w->cmdSave->isEnabled());
        EXPECT_EQ(w->cmdIgnore->text(), QStringLiteral("&Close"));
        EXPECT_EQ(w->txtClearedBy->text(), QStringLiteral("CLERK"));
        w->cmdIgnore->click();
    });
    again.exec();
}

// ---- markups --------------------------------------------------------------------------------

TEST_F(MainWindowTest, PercentagesAreInsertedThenUpdated)
{
    {
        // The window is destroyed at the end of the block, so the second one has to read its
        // values from the table.
        frmMarkup w;
        w.txtStat->setText(QStringLiteral("10"));
        w.txtHoliday->setText(QStringLiteral("25.5"));
        w.cmdSave->click();
    }
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Data has been successfully saved.")});
    // All three rows are written at the first save, also the one whose box was left empty. The
    // count stays at three afterwards because the second save updates them.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbhrtmarkup")).toInt(), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT Markup FROM Cardio..tbhrtmarkup WHERE MarkupID = '3'")).toString(), QString());
    frmMarkup again;
    EXPECT_EQ(again.txtStat->text(), QStringLiteral("10"));
    EXPECT_EQ(again.txtHoliday->text(), QStringLiteral("25.5"));
    again.txtStatHoliday->setText(QStringLiteral("30"));
    again.cmdSave->click();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbhrtmarkup")).toInt(), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT Markup FROM Cardio..tbhrtmarkup WHERE MarkupID = '3'")).toString(), QStringLiteral("30"));
}

TEST_F(MainWindowTest, NamedMarkupsRoundTrip)
{
    frmMarkupSettings w;
    // The question comes before the description is checked, so an answer has to be ready even for
    // an entry that cannot be saved.
    prompts.answer(Answer::Yes);
    w.cmdSave->click();
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("Are you sure you want to save this entry?"),
                                            QStringLiteral("Can't save blank description")}));
    prompts.clear();
    w.cmdEdit->click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Sorry no code to edit.")});

    // While a new entry is open the list is locked, and the code box shows a placeholder until the
    // save gives a number.
    w.cmdAdd->click();
    EXPECT_EQ(w.txtCode->text(), QStringLiteral("NEW"));
    EXPECT_FALSE(w.grdListing->isEnabled());
    w.txtDesc->setText(QStringLiteral("SENIOR"));
    w.txtMarkup->setText(QStringLiteral("20"));
    w.chkActive->setChecked(true);
    // The first option is the one stored as "*" in the Operation column, as the last check of the
    // rows shows.
    w.optMarkup[0]->setChecked(true);
    prompts.answer(Answer::Yes);
    w.cmdSave->click();
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Data Successfully Saved."));
    ASSERT_EQ(w.grdListing->rowCount(), 1);
    EXPECT_TRUE(w.grdListing->isEnabled());

    // Emptied so that the "1" below must come from the clicked row.
    w.txtCode->clear();
    emit w.grdListing->cellClicked(0, 1);
    EXPECT_EQ(w.txtCode->text(), QStringLiteral("1"));
    EXPECT_EQ(w.txtMarkup->text(), QStringLiteral("20"));
    EXPECT_TRUE(w.optMarkup[0]->isChecked());
    w.cmdAdd->click();   // keeps the value, the Active box and the option of the row viewed
    w.txtDesc->setText(QStringLiteral("AFTER HOURS"));
    prompts.answer(Answer::Yes);
    w.cmdSave->click();
    db::RecordSet rows = conn().openRecordset(
        QStringLiteral("SELECT MarkupID, Markup, Description, Status, Operation FROM Cardio..tbcoMarkupsettings ORDER BY MarkupID"));
    ASSERT_EQ(rows.rowCount(), 2);
    // The record set starts on the first row, SENIOR. The checks are about the second, which took
    // over the 20, the active mark and the option.
    rows.moveNext();
    EXPECT_EQ(rows.text(QStringLiteral("MarkupID")), QStringLiteral("2"));
    EXPECT_EQ(rows.text(QStringLiteral("Markup")), QStringLiteral("20"));
    EXPECT_EQ(rows.text(QStringLiteral("Status")), QStringLiteral("A"));
    EXPECT_EQ(rows.text(QStringLiteral("Operation")), QStringLiteral("*"));

    w.txtSearch->setText(QStringLiteral("ZZZ"));
    w.tlbbtnSearch->click();
    EXPECT_EQ(w.grdListing->rowCount(), 2) << "a search that matches nothing leaves the list";
    w.txtSearch->setText(QStringLiteral("AFTER"));
    w.tlbbtnSearch->click();
    EXPECT_EQ(w.grdListing->rowCount(), 1);
}

// ---- management reports ---------------------------------------------------------------------

struct ValuesCase {
    const char* entry;
    // The texts in the order in which the report's template takes them. The values go in by
    // position, so the order matters as much as the content.
    QStringList values;
};

void PrintTo(const ValuesCase& c, std::ostream* os) { *os << c.entry; }

class ReportValuesTest : public MainWindowTest, public ::testing::WithParamInterface<ValuesCase> {};

TEST_P(ReportValuesTest, ValuesFollowTheTemplatesOrder)
{
    // The dates pass through globals as text, in the form pickedDate() gives them. Day and month
    // differ in length, so padded and unpadded forms can be told apart.
    gblReportStartDate = cardio::app::pickedDate(QDate(2026, 3, 5));
    gblReportEndDate = cardio::app::pickedDate(QDate(2026, 3, 31));
    gblReportExamCode = QStringLiteral("HS001");
    QStringList values;
    for (const QVariant& v : cardio::app::managementReportValues(QString::fromLatin1(GetParam().entry)))
        values << v.toString();
    EXPECT_EQ(values, GetParam().values);
}

// These repeat what the set-up puts into the globals and the name of the logged-in user.
const QString kName = QStringLiteral("HEART HOSPITAL");
const QString kAddress = QStringLiteral("1 MAIN ST");
const QString kUser = QStringLiteral("CARL CLERK");

// The entries differ in more than their dates: some take "3/5/2026" and others "03/05/2026", and
// some put the hospital's name first, others the period. The station census takes today's date and
// ignores the period.
INSTANTIATE_TEST_SUITE_P(Entries, ReportValuesTest, ::testing::Values(
    ValuesCase{"cmdDailyReport", {"3/5/2026", "3/31/2026"}},
    ValuesCase{"mnuCommission", {kName, kAddress, "03/05/2026", "03/31/2026"}},
    ValuesCase{"cmbEcgRep", {"3/5/2026", "3/31/2026", kUser}},
    ValuesCase{"mnuMonthlyIncomeByExam", {kName, kAddress, "03/05/2026", "03/31/2026", "HS"}},
    ValuesCase{"mnuStatisticalReport", {kName, kAddress, "3/5/2026", "3/31/2026", "HS", "HS001"}},
    ValuesCase{"mnuExecutive", {kName, kAddress, "3/5/2026", "3/31/2026", "HS001"}},
    ValuesCase{"mnuInPatientIncome", {"03/05/2026", "03/31/2026", "HS", kName, kAddress}},
    ValuesCase{"mnuReportTET", {"3/5/2026", "3/31/2026", "T", kName, kAddress, kUser}},
    ValuesCase{"mnureportVenous", {"3/5/2026", "3/31/2026", "L", kName, kAddress, kUser}},
    ValuesCase{"mnuDoctorsReportPayDate", {"3/5/2026", "3/31/2026", "HS", kName, kAddress, kUser}},
    ValuesCase{"mnuReferringDoctorReport", {"3/5/2026", "3/31/2026", kName, kAddress, kUser}},
    ValuesCase{"mnuCanceledRequests", {kName, kAddress, "3/5/2026", "3/31/2026"}},
    ValuesCase{"mnuPedia", {"03/05/2026", "03/31/2026"}},
    ValuesCase{"mnuCensusStation", {QDate::currentDate().toString("MM/dd/yyyy")}}));

TEST_F(MainWindowTest, CancelledDateDialogOpensNoReport)
{
    // An old value, so that the check below can tell that a cancelled dialog left the end date
    // alone.
    gblReportEndDate = QStringLiteral("1/1/2020");
    test::onNext<frmDateEntry>([](frmDateEntry* dates) {
        EXPECT_EQ(dates->dtStart->date(), QDate::currentDate());
        // Escape writes the word CANCEL into the start date, which is how the caller learns that
        // no report is wanted.
        QTest::keyClick(dates, Qt::Key_Escape);
    });
    window().menuEntry(QStringLiteral("cmdDailyReport"))->trigger();
    EXPECT_EQ(gblReportStartDate, QStringLiteral("CANCEL"));
    EXPECT_EQ(gblReportEndDate, QStringLiteral("1/1/2020"));
    test::onNext<frmDateEntry>([](frmDateEntry* dates) { dates->close(); });
    window().menuEntry(QStringLiteral("mnuCommission"))->trigger();
    EXPECT_EQ(gblReportStartDate, QStringLiteral("CANCEL")) << "the close box cancels too";
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(MainWindowTest, StatisticalDialogStartsEmptyEachTime)
{
    // The dialog's search button turns a code into a name through this global, so it needs a
    // connection before the dialog opens.
    gblCodeSearch = std::make_shared<clscodesearch>();
    gblCodeSearch->setConnection(connection());
    test::onNext<frmReport>([](frmReport* dialog) {
        dialog->txtSearch->setText(QStringLiteral("HS001"));
        dialog->cmdSearch->click();
        // The search replaces the typed code HS001 by the exam's name.
        EXPECT_EQ(dialog->txtSearch->text(), QStringLiteral("12-LEAD ECG"));
        dialog->cmdCancel->click();
    });
    frmReport::instance().exec();
    EXPECT_EQ(gblReportStartDate, QStringLiteral("CANCEL"));
    // The dialog is one shared instance, so the name found the first time would still be there if
    // it were not emptied for the second showing.
    test::onNext<frmReport>([](frmReport* dialog) {
        EXPECT_TRUE(dialog->txtSearch->text().isEmpty());
        dialog->txtSearch->setText(QStringLiteral("TYPED ONLY"));
        dialog->cmdOk->click();
    });
    frmReport::instance().exec();
    EXPECT_TRUE(gblReportExamCode.isEmpty()) << "a typed name without a search is not handed over";
    EXPECT_EQ(gblReportStartDate, cardio::app::pickedDate(QDate::currentDate()));
    gblCodeSearch.reset();
}

// ---- management report templates --------------------------------------------------------------

// A small month whose sums are known: two requests in range (the end day counts), one after
// it and one cancelled; both results read by one reader; a revoked nurse request.
class ReportTemplatesTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        gblReportsPath = QStringLiteral(CARDIO_SOURCE_DIR "/Reports");
        // HS001 gets form type A and section T, HS002 form type F and section A. The reports that
        // pick by form or section can then be told apart by their sums.
        run(QStringLiteral("UPDATE Build_File..tbCoHsExam SET FormType = 'A', SectionID = 'T' WHERE HsExamID = 'HS001'"));
        run(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, RevenueID, FormType, SectionID) VALUES "
                           "('HS002', '2D ECHO', 'HS', 'F', 'A')"));
        // Only section A has a name, so the section dialog offers a single choice.
        run(QStringLiteral("INSERT INTO Build_File..tbcoSection (SectionID, SectionName, RevenueID) VALUES ('A', 'ECHOCARDIOGRAM', 'HS')"));
        run(QStringLiteral("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D1', 'SANTOS', 'MARIA'), "
                           "('D2', 'CRUZ', 'JOSE')"));
        run(QStringLiteral("INSERT INTO Build_File..tbCoRoom (RoomID, StationID) VALUES ('201', 'NS2'), ('305', 'NS3')"));
        // R1 with 400 and R2 with 3200 make the 3,600.00 of most reports. R2 lies at 15:00 on the
        // last day, R3 with 999 just after it, and R4 with 50 is the cancelled one.
        run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, ItemID, Refnum, TransDate, DoctorID, PatientType, "
                           "RevenueID, Quantity, Amount, UserID, requeststatus) VALUES "
                           "('R1', 'H1', 'A1', 'HS001', 'C1', '2026-03-05 10:00:00', 'D1', 'I', 'HS', 1, 400, 'CLERK', 'W'), "
                           "('R2', 'H2', 'A2', 'HS002', 'AS1', '2026-03-31 15:00:00', 'D2', 'O', 'HS', 1, 3200, 'CLERK', 'W'), "
                           "('R3', 'H1', 'A1', 'HS001', 'C3', '2026-04-01 08:00:00', 'D1', 'I', 'HS', 1, 999, 'CLERK', ''), "
                           "('R4', 'H1', 'A1', 'HS001', 'C4', '2026-03-10 08:00:00', 'D1', 'I', 'HS', 1, 50, 'CLERK', 'R')"));
        // The assessment AS1 with its receipt belongs to R2. The reports on paid requests
        // therefore show 3,200.00.
        run(QStringLiteral("INSERT INTO Billing..tbCashAssessment (RefNum, HospNum, RevenueID, ItemID, Amount, ORNumber) VALUES "
                           "('AS1', 'H2', 'HS', 'HS002', 3200, 'OR1')"));
        // D1 read both results, although D2 is the doctor named on R2. Reports by reader thus give
        // SANTOS 2, while reports by referring doctor list CRUZ as well.
        run(QStringLiteral("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, ResultDate, FormType, CardioId) VALUES "
                           "('R1', 'H1', 'A1', 'HS001', '2026-03-06 09:00:00', 'A', 'D1'), "
                           "('R2', 'H2', 'A2', 'HS002', '2026-03-31 16:00:00', 'F', 'D1')"));
        run(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, HospNum, ItemID, RevenueID, RecordStatus, "
                           "RevokeDate, RevokeReason) VALUES ('N9', 'A1', 'H1', 'HS001', 'HS', 'R', '2026-03-12 11:00:00', 'DUPLICATE')"));
        grant(QStringLiteral("CLERK"), QStringLiteral("|14"));
        gblCodeSearch = std::make_shared<clscodesearch>();
        gblCodeSearch->setConnection(connection());
    }
    void TearDown() override
    {
        gblCodeSearch.reset();
        MainWindowTest::TearDown();
    }

    // Runs the menu entry with 03/01/2026 to 03/31/2026 (and the exam, for the exam
    // dialog) and returns the report the viewer showed, with its caption.
    std::pair<QString, QString> render(const QString& entry, const QString& exam)
    {
        // Stays empty when no viewer opens, which then fails the comparison of the caption.
        std::pair<QString, QString> shown;
        auto viewer = [&shown](QWidget* w) {
            // Taken while the viewer is up. When there is no report the error text is returned in
            // its place, so a failing case prints the reason.
            shown.first = gblReport ? gblReport->renderHtml() : QStringLiteral("no report: ") + gblReportError;
            shown.second = w->windowTitle();
            w->close();
        };
        auto dates = [](QDateEdit* start, QDateEdit* end) {
            start->setDate(QDate(2026, 3, 1));
            end->setDate(QDate(2026, 3, 31));
        };
        QWidget* owner = &window();
        owner->activateWindow();
        if (entry == QLatin1String("mnuStatisticalReport") || entry == QLatin1String("mnuExecutive")) {
            test::onNext<frmReport>([&](frmReport* d) {
                dates(d->dtStart, d->dtEnd);
                // An empty exam leaves the search box alone, and the report then covers all exams.
                if (!exam.isEmpty()) {
                    d->txtSearch->setText(exam);
                    d->cmdSearch->click();
                }
                // The viewer opens while the dialog's button is still being handled, so its
                // handler is registered inside this one, just before the click.
                test::onNextModal(viewer);
                d->cmdOk->click();
            });
        } else if (entry == QLatin1String("mnuCensusStation") || entry == QLatin1String("mnuAllCensus")) {
            // These two entries ask for no dates, so the viewer is the first window to appear.
            test::onNextModal(viewer);
        } else {
            test::onNext<frmDateEntry>([&](frmDateEntry* d) {
                dates(d->dtStart, d->dtEnd);
                test::onNextModal(viewer);
                d->cmdDate[0]->click();
            });
        }
        // Returns once the dialog and the viewer are both closed, so the result is complete by
        // then.
        window().menuEntry(entry)->trigger();
        return shown;
    }
};

// One report: the menu entry, an exam code for the dialogs that take one, the caption of the
// viewer and pieces of text the page must contain.
struct TemplateCase {
    const char* entry;
    const char* exam;
    const char* caption;
    std::vector<const char*> shows;
};

void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.entry; }

class ReportTemplateTest : public ReportTemplatesTest, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(ReportTemplateTest, RendersTheKnownTotals)
{
    const auto [html, caption] = render(QString::fromLatin1(GetParam().entry), QString::fromLatin1(GetParam().exam));
    EXPECT_EQ(caption, QString::fromLatin1(GetParam().caption));
    for (const char* text : GetParam().shows)
        EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text << "\n" << html.toStdString();
    // The amount of R3 serves as a marker: it appears in no other sum of this month.
    EXPECT_FALSE(html.contains(QStringLiteral("999"))) << "a request after the end date is left out";
}

// The sums follow from the seeded rows. The statistical report gives 3,200.00 for HS002 alone and
// 3,600.00 without an exam, and the in-patient income is the 400.00 of R1. Several entries share a
// caption, so the content has to tell them apart.
INSTANTIATE_TEST_SUITE_P(Reports, ReportTemplateTest, ::testing::Values(
    TemplateCase{"cmdDailyReport", "", "Daily Report", {"2 requests, total 3,600.00", "R2"}},
    TemplateCase{"cmbEcgRep", "", "Doctors Readers fee Report", {"SANTOS, MARIA", "<b>1</b>", "CARL CLERK"}},
    TemplateCase{"mnuCommission", "", "Commission Report", {"HEART HOSPITAL", "SANTOS, MARIA", "CRUZ, JOSE", "3,600.00"}},
    TemplateCase{"mnuTransReport", "", "Audit Report", {"2 requests, total 3,600.00", "CLERK"}},
    TemplateCase{"mnuMonthlyIncomeByExam", "", "Monthly Income Report", {"12-LEAD ECG", "2D ECHO", "<b>3,600.00</b>"}},
    TemplateCase{"mnuMonthlyIncomeByDoctor", "", "Monthly Income Report By Doctor", {"<b>3,600.00</b>"}},
    TemplateCase{"mnuInPatientRep", "", "In Patient Report", {"1 requests, total 400.00"}},
    TemplateCase{"mnuSummaryTransaction", "", "Daily Transaction Report", {"<b>2</b>", "<b>3,600.00</b>"}},
    TemplateCase{"mnuStatisticalReport", "HS002", "Statistical Report", {"2D ECHO", "<b>3,200.00</b>"}},
    TemplateCase{"mnuStatisticalReport", "", "Statistical Report", {"<b>3,600.00</b>"}},
    TemplateCase{"mnuDailyTrans", "", "Daily Transaction Report", {"2 requests, total 3,600.00"}},
    TemplateCase{"mnuExecutive", "HS001", "Monthly Report Executive Package", {"<b>400.00</b>"}},
    TemplateCase{"mnuPrepaid", "", "Audit Report Prepaid", {"0 requests"}},
    TemplateCase{"Prepaid", "", "Monthly Report By Result PREPAID", {"<b>3,200.00</b>"}},
    TemplateCase{"mnuNonPrepaid", "", "Monthly Report By Result", {"<b>3,600.00</b>"}},
    TemplateCase{"mnuReferringDoctorReport", "", "Referring Doctor Report", {"CRUZ, JOSE", "<b>3,600.00</b>"}},
    TemplateCase{"mnuIncomeAudit", "", "Income Audit Report", {"2 requests, total 3,600.00"}},
    TemplateCase{"mnuInPatientIncome", "", "In Patient Income Report", {"<b>400.00</b>"}},
    TemplateCase{"mnuOutPatientIncome", "", "Out Patient Income Report", {"<b>3,200.00</b>"}},
    TemplateCase{"mnuReportCensus", "", "Monthly Census Report", {"<b>2</b>"}},
    TemplateCase{"mnuReportEcho", "", "Monthly Census Report", {"2D ECHO", "<b>3,200.00</b>"}},
    TemplateCase{"mnuReportTET", "", "Monthly Census Report", {"12-LEAD ECG", "<b>400.00</b>"}},
    TemplateCase{"mnuCensusReport", "", "Census Report", {"<b>2</b>"}},
    TemplateCase{"mnuIncomeReport", "", "Income Report", {"<b>3,600.00</b>"}},
    TemplateCase{"mnuCensusExam", "", "Census Report", {"<b>2</b>"}},
    TemplateCase{"mnuDoctorsReportPaid", "", "Doctors Commision Report", {"<b>3,600.00</b>"}},
    TemplateCase{"mnuDoctorsReportPayDate", "", "Doctors Commision Report", {"CRUZ, JOSE", "<b>3,200.00</b>"}},
    TemplateCase{"mnuCanceledRequests", "", "Canceled Nurse Requests", {"DUPLICATE", "1 canceled requests"}},
    TemplateCase{"mnuAdultRavendi", "", "ECG Adult Ravendi Report", {"1 requests, total 400.00"}},
    TemplateCase{"mnuPediaRavendi", "", "ECG Pedia Ravendi Report", {"1 requests, total 400.00"}},
    TemplateCase{"mnuPedia", "", "ECG Pedia Report", {"1 requests, total 400.00"}},
    TemplateCase{"mnuCensusStation", "", "Census by Station", {"NS2", "NS3", "<b>2</b>"}},
    TemplateCase{"mnuAllCensus", "", "All Patient Census", {"DELA CRUZ", "2 patients"}},
    TemplateCase{"cmdCardiologyReader", "", "Cardiology Report", {"SANTOS, MARIA", "<b>2</b>"}},
    TemplateCase{"mnuReadersFee", "", "Doctors Readers fee Report", {"<b>2</b>"}}));

TEST_F(ReportTemplatesTest, SectionReportPrintsFromItsDialogAndStaysOpen)
{
    int printed = 0;
    QString html;
    test::onNext<frmReportSection>([&](frmReportSection* d) {
        EXPECT_EQ(d->cboSection->count(), 1);
        d->dtStart->setDate(QDate(2026, 3, 1));
        d->dtEnd->setDate(QDate(2026, 3, 31));
        // Typed with blanks around it, which must not keep the section from being found.
        d->cboSection->setEditText(QStringLiteral("  ECHOCARDIOGRAM "));
        test::onNextModal([&](QWidget* viewer) {
            html = gblReport ? gblReport->renderHtml() : gblReportError;
            ++printed;
            viewer->close();
        });
        d->cmdOk->click();
        EXPECT_TRUE(d->isVisible());
        // The dialog stays open after printing, so it has to be cancelled for the menu command to
        // return.
        d->cmdCancel->click();
    });
    window().menuEntry(QStringLiteral("mnuSection"))->trigger();
    EXPECT_EQ(printed, 1);
    // R2 is the one request in range whose exam belongs to this section.
    EXPECT_TRUE(html.contains(QStringLiteral("1 requests, total 3,200.00"))) << html.toStdString();
}

// ---- the announcing characters --------------------------------------------------------------

TEST(CharacterTest, RequestsQueueBehindEachOther)
{
    // load() hands over a new object, which the test owns. For a name it does not know it returns
    // null.
    std::unique_ptr<Character> bonzi(Character::load(QStringLiteral("Bonzi")));
    ASSERT_NE(bonzi, nullptr);
    EXPECT_EQ(Character::load(QStringLiteral("Peedy")), nullptr);
    bonzi->Show();
    bonzi->MoveTo(640, 125);
    EXPECT_TRUE(bonzi->shown()) << "showing and moving take no time";
    // Four requests are queued from here: the animation, the first speech, the hiding and the
    // second speech. The running one counts among the pending, which makes four below.
    bonzi->Play(QStringLiteral("Wave"));
    bonzi->Speak(QStringLiteral("Hello"));
    bonzi->Hide();
    bonzi->Speak(QStringLiteral("Bye"));
    EXPECT_EQ(bonzi->animation(), QStringLiteral("Wave"));
    EXPECT_TRUE(bonzi->bubble().isEmpty());
    EXPECT_EQ(bonzi->pending().size(), 4u);
    // Ends the animation, and the speech behind it starts. The hiding still waits, so the
    // character remains shown.
    bonzi->Stop();
    EXPECT_EQ(bonzi->bubble(), QStringLiteral("Hello"));
    EXPECT_TRUE(bonzi->shown());
    // Ends the first speech. The hiding takes no time, so the queue goes straight on to the second
    // speech.
    bonzi->Stop();
    EXPECT_FALSE(bonzi->shown()) << "the hide ran once the speech before it ended";
    EXPECT_EQ(bonzi->bubble(), QStringLiteral("Bye"));
    // Stop() moves on to the next request, while StopAll() also drops what is waiting and empties
    // the bubble.
    bonzi->StopAll();
    EXPECT_FALSE(bonzi->busy());
    EXPECT_TRUE(bonzi->bubble().isEmpty());

    int clicks = 0;
    QObject::connect(bonzi.get(), &Character::doubleClicked, [&clicks] { ++clicks; });
    // A double-click made of real mouse events must give the signal once.
    QTest::mouseDClick(bonzi.get(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

} // namespace
