/*
 * Drives the program's start, its change of user and its exit against a test database filled with
 * demo data, and checks what reaches the windows, the globals, the log-book table and the settings
 * file. modRedurIzadi::Main() opens its dialogs modally and returns the main window or null, so a
 * test first queues a script for the coming dialog and then makes the call that opens it. Message
 * boxes go through a scripted prompt object that supplies answers and keeps the texts for the
 * checks. The site code, the connection and the current user are process-wide globals, so the
 * window and the shared objects must be released between two starts.
 */
#include "app/MdiMainMenu.h"
#include "app/ProgramEnd.h"
#include "app/Startup.h"
#include "app/frmFirstUser.h"
#include "app/frmUpgrade.h"
#include "controls/Typing.h"
#include "patients/RequestEntryWindows.h"
#include "patients/frmListPatient.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/settings/ProgramSettings.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/frmLogin.h"
#include "records/ResultForms.h"
#include "results/framework/ResultDispatch.h"
#include "shared/Globals.h"
#include "support/ModalDriver.h"
#include "support/ScriptedPrompts.h"
#include "support/TestDatabase.h"

#include <QCryptographicHash>
#include <QAction>
#include <QElapsedTimer>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <QCoreApplication>

#include <chrono>
#include <future>
#include <thread>

using namespace cardio;
using cardio::ui::Answer;

namespace {

// Queues the entry for the next log-in dialog and returns at once, so it must come before the call
// that opens the dialog. The lambda runs after this function has returned, which is why the ID and
// the password are captured by copy.
void logInAs(const QString& id, const QString& password)
{
    test::onNext<frmLogin>([id, password](frmLogin* login) {
        login->txtUserID->setText(id);
        login->txtPassword->setText(password);
        login->cmdOK->click();
    });
}

// Has the same order rule as logInAs: queued first, then the call that opens the dialog.
void cancelLogIn()
{
    test::onNext<frmLogin>([](frmLogin* login) { login->cmdCancel->click(); });
}

// Holds what a started program leaves behind, so that TearDown can take it apart in a fixed order
// whether or not the test got as far as a window.
class StartupTest : public test::DatabaseTest {
protected:
    // The base class goes first because the demo data and the user are written to the database it
    // prepares. E100 is the one user in the password table afterwards; tests of the first start
    // delete that row again.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        loadDemoData();
        addEncipheredUser(QStringLiteral("E100"), QStringLiteral("secret"), QStringLiteral("DOE"), QStringLiteral("JANE"));
    }
    // Undoes a start from the outside in: the window, then the shared objects that start-up made,
    // then the pending quit, and last the database that they were using.
    void TearDown() override
    {
        m_window.reset();
        app::releaseSharedObjects();
        forgetProgramEnd();
        DatabaseTest::TearDown();
    }
    // A program that ended asked the application to quit, which makes every later dialog
    // return at once; a finished run of the application's loop clears that request.
    static void forgetProgramEnd()
    {
        // The quit has to be delivered from inside the running loop: asked for before exec() it
        // would have no effect, and exec() would not return. The zero timer fires on the first
        // turn of the loop.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }
    // Counts the rows of all users, so a result of 0 shows that nobody's log-in was recorded, not
    // just that E100's was not.
    int logins() { return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrt_UserLogin")).toInt(); }
    // Queues the log-in, then runs the whole start. False means that Main() gave no window. A
    // window from an earlier start would be destroyed only after the new one exists, so a test
    // that starts twice resets m_window itself first.
    bool startAs(const QString& id, const QString& password)
    {
        logInAs(id, password);
        m_window = modRedurIzadi::Main();
        return m_window != nullptr;
    }

    // Keeps the texts shown in their order. An answer has to be given here before the call that
    // asks the question.
    test::ScriptedPrompts prompts;
    // Stays null until a start succeeds, so tests assert on the start before they use it.
    std::unique_ptr<MdiMainMenu> m_window;
};

TEST_F(StartupTest, CancelledLogInEndsStartUpAndWritesNothing)
{
    cancelLogIn();
    EXPECT_EQ(modRedurIzadi::Main(), nullptr);
    EXPECT_EQ(logins(), 0);
    // Cancelling is no error: the start ends without a message box.
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_EQ(gblCurrentUser, nullptr);
}

TEST_F(StartupTest, LogInReadsTheSiteAndRecordsTheLogIn)
{
    ASSERT_TRUE(startAs(QStringLiteral("E100"), QStringLiteral("secret")));
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Trevanta Console"));
    // The user was stored as last name DOE, first name JANE; the status bar puts the first name in
    // front.
    EXPECT_EQ(m_window->stbUser->text(), QStringLiteral("USER: JANE DOE"));
    EXPECT_TRUE(m_window->stbServer->text().startsWith(QStringLiteral("SERVER: ")));
    EXPECT_EQ(gblClientName, QStringLiteral("DEMO"));
    EXPECT_EQ(gblCompanyName, QStringLiteral("DEMO GENERAL HOSPITAL"));
    EXPECT_EQ(gblRevenueID, QStringLiteral("HS"));
    EXPECT_EQ(gblPackageRevenueID, QStringLiteral("HK"));
    EXPECT_TRUE(gblReportsPath.endsWith(QStringLiteral("/Reports")));
    // After a plain start the program-wide connection and the current user's connection are the
    // same object. A change of user parts them.
    EXPECT_EQ(gblConnection, gblCurrentUser->SQLConnection());
    db::RecordSet row = conn().openRecordset(QStringLiteral("SELECT logsequence, EmployeeID, Remarks, LoginDate, LogOutDate FROM Cardio..tbHrt_UserLogin"));
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.text(QStringLiteral("EmployeeID")), QStringLiteral("E100"));
    EXPECT_EQ(row.text(QStringLiteral("Remarks")), QStringLiteral("Login; "));
    EXPECT_TRUE(row.dateTime(QStringLiteral("LoginDate")).isValid());
    // The log-out time stays null while the program runs; a confirmed exit fills it in.
    EXPECT_TRUE(row.value(QStringLiteral("LogOutDate")).isNull());
    // The log-book was empty, so its first row takes sequence number 1.
    EXPECT_EQ(row.value(QStringLiteral("logsequence")).toLongLong(), 1);
}

// Patient lookup reaches the request windows only through what start-up plugs in: a window
// left out keeps its command disabled for good.
TEST_F(StartupTest, StartUpPlugsInEveryWindowPatientLookupHandsAPatientTo)
{
    // The set of windows outlives a single test. Emptied here, it can pass the checks below only
    // if this start fills it again.
    patients::requestEntryWindows() = {};
    ASSERT_TRUE(startAs(QStringLiteral("E100"), QStringLiteral("secret")));
    const patients::RequestEntryWindows& windows = patients::requestEntryWindows();
    EXPECT_TRUE(windows.inPatientRequest);
    EXPECT_TRUE(windows.outPatientRequest);
    EXPECT_TRUE(windows.cashInPatientList);
    EXPECT_TRUE(windows.cashLinkPicker);
    EXPECT_TRUE(windows.assessment);
}

// The attempts share one script because a refused log-in leaves the same dialog open, so no second
// one appears to be scripted.
TEST_F(StartupTest, RefusedPasswordKeepsTheDialogOpen)
{
    test::onNext<frmLogin>([](frmLogin* login) {
        login->txtUserID->setText(QStringLiteral("E100"));
        login->txtPassword->setText(QStringLiteral("wrong"));
        login->cmdOK->click();
        EXPECT_TRUE(login->isVisible());
        // Quotes and SQL in both boxes must be taken as plain text: the answer is the same refusal
        // as for a wrong password, and the count further down still finds the one user.
        login->txtUserID->setText(QStringLiteral("x' OR '1'='1"));
        login->txtPassword->setText(QStringLiteral("'; DELETE FROM tbPasswordMain; --"));
        login->cmdOK->click();
        EXPECT_TRUE(login->isVisible());
        // Without this the dialog would stay open and Main() would not return.
        login->cmdCancel->click();
    });
    EXPECT_EQ(modRedurIzadi::Main(), nullptr);
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("Invalid user ID or password."), QStringLiteral("Invalid user ID or password.")}));
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Password..tbPasswordMain")).toInt(), 1);
    EXPECT_EQ(logins(), 0);
}

TEST_F(StartupTest, NullUnrestrictedSettingReadsAsEmpty)
{
    conn().execute(QStringLiteral("UPDATE Cardio..tbHospitalInfo SET isAllowUnrestricted = NULL"));
    // A leftover value makes the check mean something: the global can be empty afterwards only
    // because the start turned the null into an empty text.
    gblIsAllowUnrestricted = QStringLiteral("stale");
    ASSERT_TRUE(startAs(QStringLiteral("E100"), QStringLiteral("secret")));
    EXPECT_TRUE(gblIsAllowUnrestricted.isEmpty());
}

// One way to spoil the settings row: the SQL that does it before the start, and the beginning of
// the message that the start must then show.
struct BrokenSettings {
    const char* statement;
    // Compared as a prefix, so a case can leave the rest of the message open, as "Type mismatch"
    // does.
    const char* shownStart;
};

// Found by GoogleTest through the argument's namespace; a failing case is then reported by its SQL
// statement and not as raw bytes.
void PrintTo(const BrokenSettings& c, std::ostream* os) { *os << c.statement; }

// Takes the fixture of StartupTest as it is, so SetUp and TearDown run around each case and one
// broken setting does not reach the next.
class BrokenSettingsTest : public StartupTest, public ::testing::WithParamInterface<BrokenSettings> {};

TEST_P(BrokenSettingsTest, StopsWithAClearMessageAndWritesNothing)
{
    conn().execute(QString::fromLatin1(GetParam().statement));
    EXPECT_FALSE(startAs(QStringLiteral("E100"), QStringLiteral("secret")));
    // An assertion that ends the test here, since the next line reads element 0.
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(prompts.asked()[0].text.startsWith(QString::fromLatin1(GetParam().shownStart))) << prompts.asked()[0].text.toStdString();
    // The settings are found wanting before the log-in is recorded, so a refused start leaves no
    // row in the log-book.
    EXPECT_EQ(logins(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenSettingsTest, ::testing::Values(
    BrokenSettings{"DELETE FROM Cardio..tbHospitalInfo", "The department settings (Cardio..tbHospitalInfo) have no row."},
    BrokenSettings{"UPDATE Cardio..tbHospitalInfo SET IsHMO = NULL", "Invalid use of Null: the settings column IsHMO is empty."},
    BrokenSettings{"UPDATE Cardio..tbHospitalInfo SET isAllowfromNursePendingRate = 'Maybe'", "Type mismatch"}));

// Runs `look` before every event the application delivers while it lives.
class EachEvent : public QObject {
public:
    // Installed on the application object, the filter sees the events of the objects on the main
    // thread before they do, with no need to know the windows beforehand.
    explicit EachEvent(std::function<void()> look) : m_look(std::move(look)) { qApp->installEventFilter(this); }
    // Takes the filter off while m_look still exists. The function usually refers to locals of the
    // test, so it must not be called after the test's scope ends.
    ~EachEvent() override { qApp->removeEventFilter(this); }

protected:
    // Runs inside event delivery, so the function given should only look: an event it sent would
    // come back through this filter and call it again.
    bool eventFilter(QObject*, QEvent*) override
    {
        m_look();
        // False lets the event go on to its receiver; true would swallow it and stop the windows
        // from working.
        return false;
    }

private:
    std::function<void()> m_look;
};

// A start that lays the results table out again shows that the database is being upgraded, and
// how far, while it does; the program then starts as ever.
TEST_F(StartupTest, AStartThatLaysTheResultsTableOutAgainShowsTheUpgradeAndHowFar)
{
    conn().execute(QStringLiteral("DROP TABLE Cardio..tbhrtResults"));
    // A results table of another shape with one row in it. The row is there to show that laying
    // the table out again carries the stored text over.
    conn().execute(QStringLiteral("CREATE TABLE Cardio..tbhrtResults (Requestnum VARCHAR(20) PRIMARY KEY, Result1 TEXT, Idnum VARCHAR(20))"));
    conn().execute(QStringLiteral("INSERT INTO Cardio..tbhrtResults (Requestnum, Result1) VALUES ('R1', 'kept')"));
    // The recorded version no longer matches the one the program expects, so the next start
    // upgrades the schema.
    conn().execute(QStringLiteral("UPDATE Cardio..tbSchemaVersion SET SchemaVersion = 'an earlier one'"));
    QStringList steps;
    // Starts below the bar's range, so a run in which no upgrade window was seen cannot be taken
    // for progress.
    int furthest = -1;
    // The window as it stands between any two events: each step told reaches it as an event of
    // its own, from the upgrade's thread.
    EachEvent watch([&] {
        // Events come while windows are made and unmade too: only a whole upgrade window is read.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (const auto* shown = dynamic_cast<const frmUpgrade*>(widget); shown && shown->isVisible()) {
                // Many events pass while one step stands, so a text is added only when it differs
                // from the last one: A, A, B, B is kept as A, B.
                if (steps.isEmpty() || steps.last() != shown->lblStep->text())
                    steps << shown->lblStep->text();
                // Keeps the highest value seen, because the window is gone by the time the result
                // is checked.
                furthest = std::max(furthest, shown->prgDone->value());
            }
    });
    ASSERT_TRUE(startAs(QStringLiteral("E100"), QStringLiteral("secret")));
    EXPECT_TRUE(steps.filter(QStringLiteral("results laid out again")).size() > 0) << steps.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(furthest, 100);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT Result1 FROM Cardio..tbhrtResults WHERE Requestnum = 'R1'")).toString().toStdString(), "kept");
    // The upgrade window may still exist as an object after the start, but it must no longer be
    // visible.
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->objectName() == QLatin1String("frmUpgrade") && widget->isVisible());
}

// The upgrade runs off the window's thread: while its window is shown, that thread goes on with
// its events, here through seconds of waiting for another start that holds the database.
TEST_F(StartupTest, TheUpgradeWindowKeepsBeingPaintedWhileTheUpgradeWaits)
{
    conn().execute(QStringLiteral("UPDATE Cardio..tbSchemaVersion SET SchemaVersion = 'an earlier one'"));
    // Tells the main thread that the other start has its turn. Without that wait this start could
    // go first, and there would be no waiting to observe.
    std::promise<void> held;
    // Opens a connection of its own in its own thread, from a copy of the options. The turn is
    // taken inside a transaction and kept through the four seconds of sleep; at the end the
    // transaction is destroyed before the connection it runs on.
    std::thread otherStart([&, options = scratch().options()] {
        const auto other = db::Connection::open(options);
        db::Transaction transaction(*other);
        other->waitForTurn(QStringLiteral("schema upgrade"));
        held.set_value();
        std::this_thread::sleep_for(std::chrono::seconds(4));
    });
    held.get_future().wait();
    bool shown = false;
    // The longest gap in milliseconds between two ticks of the timer below. Ticks run on the
    // window's thread, so the gap is the time for which that thread handled no events.
    qint64 longestStill = 0;
    QElapsedTimer sinceLastTurn;
    sinceLastTurn.start();
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout, [&] {
        const QWidget* upgrade = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("frmUpgrade") && widget->isVisible())
                upgrade = widget;
        // Counts a gap only if the window was up at an earlier tick as well as now, which leaves
        // out the work done before it appeared. With a free thread the gaps stay near the 20 ms of
        // the timer; a thread blocked through the wait would show about 4000 and miss the limit of
        // 1500.
        if (upgrade && shown)
            longestStill = std::max(longestStill, sinceLastTurn.elapsed());
        // Set after the comparison above, so the tick that first finds the window does not count
        // the gap before it.
        shown = shown || upgrade;
        sinceLastTurn.restart();
    });
    turns.start(20);
    // Kept in a variable instead of asserted here: an assertion that left the test before join()
    // would destroy a running std::thread, which terminates the process.
    const bool started = startAs(QStringLiteral("E100"), QStringLiteral("secret"));
    turns.stop();
    otherStart.join();
    EXPECT_TRUE(started);
    EXPECT_TRUE(shown);
    EXPECT_LT(longestStill, 1500) << "the window's thread was held that long (ms)";
    // Having waited, this start must still have brought the schema up to date and not merely gone
    // on without it.
    EXPECT_TRUE(hospitaldb::isSchemaCurrent(conn()));
}

TEST_F(StartupTest, FirstStartAsksForTheFirstUser)
{
    // An empty password table is what makes the start ask for a first user before the log-in.
    conn().execute(QStringLiteral("DELETE FROM Password..tbPasswordMain"));
    test::onNext<frmFirstUser>([](frmFirstUser* first) {
        first->txtEmployeeID->setText(QStringLiteral("A1"));
        first->txtLastName->setText(QStringLiteral("ADMIN"));
        first->txtFirstName->setText(QStringLiteral("ALICE"));
        // Seven characters, one short of the minimum of 8, and the same in both boxes, so the
        // length alone is at fault.
        first->txtPassword->setText(QStringLiteral("7 chars"));
        first->txtConfirm->setText(QStringLiteral("7 chars"));
        first->cmdSave->click();
        EXPECT_TRUE(first->isVisible());
        first->txtPassword->setText(QStringLiteral("long enough"));
        // Differs from the password only in the case of its last letter: the two boxes are
        // compared exactly.
        first->txtConfirm->setText(QStringLiteral("long enougH"));
        first->cmdSave->click();
        EXPECT_TRUE(first->isVisible());
        first->txtConfirm->setText(QStringLiteral("long enough"));
        // Queued before the key press below, because saving closes this window and the log-in
        // dialog follows within the same Main() call.
        logInAs(QStringLiteral("A1"), QStringLiteral("long enough"));
        // Enter in the last box presses the default Save.
        QTest::keyClick(first->txtConfirm, Qt::Key_Return);
    });
    m_window = modRedurIzadi::Main();
    ASSERT_NE(m_window, nullptr);
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("The password must have at least 8 characters.")));
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("The passwords do not match.")));
    EXPECT_TRUE(gblCurrentUser->CheckUserSettings());
    const QString stored = conn().scalar(QStringLiteral("SELECT Password FROM Password..tbPasswordMain WHERE EmployeeId = 'A1'")).toString();
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$argon2"))) << "stored as a salted hash, never in the clear";
}

// Typed into the first user's window: a name box takes no more than its column holds, an ID
// longer than its column is kept whole and refused as cardio-admin refuses it, and a password
// of blanks is refused with its reason; nothing is written until the entry is whole.
TEST_F(StartupTest, TheFirstUserWindowRefusesALongIdAndAPasswordOfBlanks)
{
    conn().execute(QStringLiteral("DELETE FROM Password..tbPasswordMain"));
    // Shown directly and not through Main(), so the boxes and result() can be read after each
    // refused save.
    frmFirstUser first(connection());
    test::showActive(&first);
    // Sends real key presses, as the limits on typing are what is under test. Selecting the old
    // text first makes the new text replace it, which matters when a box is filled a second time.
    const auto typeInto = [](QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    };
    // How many characters are sent to a box and how many it should hold afterwards: a name box
    // stops at 50 of 60, while the ID box keeps its 40 so that saving can refuse them openly.
    const struct {
        QLineEdit* box;
        int typed;
        int kept;
    } boxes[] = {{first.txtEmployeeID, 40, 40}, {first.txtLastName, 60, 50}, {first.txtFirstName, 60, 50}, {first.txtMiddleName, 60, 50}};
    for (const auto& b : boxes) {
        typeInto(b.box, QString(b.typed, QLatin1Char('7')));
        EXPECT_EQ(b.box->text(), QString(b.kept, QLatin1Char('7'))) << b.box->objectName().toStdString();
    }
    // Eight blanks meet the minimum length, so the refusal can only be for being blank. The ID is
    // too long at this point as well, yet one message is expected: the password is judged first.
    const QString blanks(8, QLatin1Char(' '));
    typeInto(first.txtPassword, blanks);
    typeInto(first.txtConfirm, blanks);
    first.cmdSave->click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("The password must not be only blanks.")});
    // A dialog's result is Rejected from the beginning, so this shows that the save did not accept
    // the window.
    EXPECT_EQ(first.result(), QDialog::Rejected);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Password..tbPasswordMain")).toInt(), 0);

    // Empties the record of messages, so the next comparison sees only what the next save says.
    prompts.clear();
    typeInto(first.txtPassword, QStringLiteral("long enough"));
    typeInto(first.txtConfirm, QStringLiteral("long enough"));
    first.cmdSave->click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("The employee ID is longer than 20 characters.")});
    EXPECT_EQ(first.result(), QDialog::Rejected);
    EXPECT_EQ(first.txtEmployeeID->text(), QString(40, QLatin1Char('7'))) << "the window keeps what was typed";
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Password..tbPasswordMain")).toInt(), 0);

    prompts.clear();
    // Exactly 20 characters, the longest ID that is taken. The names and the password are still in
    // their boxes from before, so this one change makes the entry whole.
    typeInto(first.txtEmployeeID, QString(20, QLatin1Char('7')));
    first.cmdSave->click();
    EXPECT_TRUE(prompts.asked().isEmpty()) << prompts.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(first.result(), QDialog::Accepted);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT LastName FROM Password..tbPasswordMain WHERE EmployeeId = ?"),
                            {QString(20, QLatin1Char('7'))}).toString(),
              QString(50, QLatin1Char('7')));
}

// The first user's window on the ID of another department's user refuses it with the
// message of cardio-admin and leaves that user's password and names as the suite stored them.
TEST_F(StartupTest, TheFirstUserWindowRefusesAUserOfAnotherDepartment)
{
    conn().execute(QStringLiteral("DELETE FROM Password..tbPasswordMain"));
    // The password here is a marker text and not a usable hash; the test needs it only to see that
    // the column is left as it was.
    conn().execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeId, Password, LastName, FirstName, DepartmentID, isAdministrator) "
                                  "VALUES ('E7', 'SUITE-FORM', 'SANTOS', 'RITA', '05', 0)"));
    frmFirstUser first(connection());
    test::showActive(&first);
    // The ID is typed in lower case while the message and the row say E7, so a user is not missed
    // because of the case typed.
    for (const auto& [box, text] : {std::pair{first.txtEmployeeID, "e7"}, std::pair{first.txtLastName, "doe"}, std::pair{first.txtFirstName, "jo"},
                                    std::pair{first.txtPassword, "long enough"}, std::pair{first.txtConfirm, "long enough"}}) {
        box->setFocus();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    first.cmdSave->click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("The employee ID E7 is a user of another department: this program does not change "
                                                          "that employee's password or names.")});
    EXPECT_EQ(first.result(), QDialog::Rejected);
    // Password and last name are joined into one text, so a change to either one fails the
    // comparison.
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT Password || ' ' || LastName FROM Password..tbPasswordMain WHERE EmployeeId = 'E7'")).toString(),
              QStringLiteral("SUITE-FORM SANTOS"));
}

TEST_F(StartupTest, FirstUserHoldsEveryRightAndTakesARequestAtOnce)
{
    conn().execute(QStringLiteral("DELETE FROM Password..tbPasswordMain"));
    test::onNext<frmFirstUser>([](frmFirstUser* first) {
        first->txtEmployeeID->setText(QStringLiteral("A1"));
        first->txtLastName->setText(QStringLiteral("ADMIN"));
        first->txtFirstName->setText(QStringLiteral("ALICE"));
        first->txtPassword->setText(QStringLiteral("long enough"));
        first->txtConfirm->setText(QStringLiteral("long enough"));
        // The log-in that follows the save has to be queued before the click that closes this
        // window.
        logInAs(QStringLiteral("A1"), QStringLiteral("long enough"));
        first->cmdSave->click();
    });
    m_window = modRedurIzadi::Main();
    ASSERT_NE(m_window, nullptr);
    const QString rights = conn().scalar(QStringLiteral("SELECT EmployeeRights FROM Cardio..tbHeartUserRights WHERE EmployeeID = 'A1'")).toString();
    // The rights are one text with a bar before each number. The whole text is compared, so an
    // extra, missing or reordered number fails; 13 and 15 to 17 are not in it.
    EXPECT_EQ(rights, QStringLiteral("|1|2|3|4|5|6|7|8|9|10|11|12|14|18|19"));

    bool opened = false;
    // Queued before the menu command is triggered, since the lookup opens inside that call.
    // Closing it lets trigger() return, and the flag proves that it came up at all.
    test::onNext<frmListPatient>([&opened](frmListPatient* lookup) {
        opened = true;
        lookup->close();
    });
    m_window->menuEntry(QStringLiteral("mnuInPatientRequestEntry"))->trigger();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Access denied")));

    // A later user gets only what the rights window gives; an administrator made by the admin
    // command holds every right, as the first user does.
    hospitaldb::saveUser(conn(), QStringLiteral("B2"), QStringLiteral("another one"), QStringLiteral("BLAKE"),
                         QStringLiteral("BEN"), QString(), false);
    EXPECT_TRUE(conn().scalar(QStringLiteral("SELECT EmployeeRights FROM Cardio..tbHeartUserRights WHERE EmployeeID = 'B2'")).isNull());
    // The last argument makes the difference: false left B2 without rights, true gives C3 the same
    // text as the first user.
    hospitaldb::saveUser(conn(), QStringLiteral("C3"), QStringLiteral("a third one"), QStringLiteral("CRUZ"),
                         QStringLiteral("CARL"), QString(), true);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT EmployeeRights FROM Cardio..tbHeartUserRights WHERE EmployeeID = 'C3'")).toString(), rights);
}

// The demo hospital shows the program at work: no demo exam may lead to "No form available!".
TEST_F(StartupTest, EveryDemoExamOpensABuiltResultForm)
{
    // The start must come first because it reads the site code from the database into
    // gblClientName, which the choices below depend on.
    ASSERT_TRUE(startAs(QStringLiteral("E100"), QStringLiteral("secret")));
    using results::DispatchChoice;
    db::RecordSet exams = conn().openRecordset(QStringLiteral("SELECT HsExamID, FormType FROM Build_File..tbCoHsExam ORDER BY HsExamID"));
    // Without a row the loop would check nothing and the test would pass.
    ASSERT_FALSE(exams.isEmpty());
    for (; !exams.eof(); exams.moveNext()) {
        const QString exam = exams.text(QStringLiteral("HsExamID"));
        const results::DispatchRequest request{exams.text(QStringLiteral("FormType")), 40, {}, {}, [] { return false; }};
        // Entering and viewing are chosen separately, so an exam has to reach a registered form
        // both ways.
        for (const DispatchChoice& choice : {results::chooseEntryForm(gblClientName, request), results::chooseViewForm(gblClientName, request)}) {
            EXPECT_EQ(choice.kind, DispatchChoice::Kind::Form) << exam.toStdString();
            EXPECT_TRUE(results::ResultForms::has(choice.form)) << exam.toStdString() << " opens " << choice.form.toStdString();
        }
    }
    const QString ecg = conn().scalar(QStringLiteral("SELECT FormType FROM Build_File..tbCoHsExam WHERE HsExam = '12-LEAD ECG'")).toString();
    // Only the form type is given; the other facts of the request keep their defaults.
    EXPECT_EQ(results::chooseEntryForm(gblClientName, {ecg}).form, QStringLiteral("frmAddECG"));
    EXPECT_EQ(results::chooseViewForm(gblClientName, {ecg}).form, QStringLiteral("frmAddECG"));
}

// Every window that a dispatch table names, at every site and for every form type, is a
// registered form: no row can fall through to "No form available!".
TEST_F(StartupTest, EveryFormOfTheDispatchTablesIsRegistered)
{
    ASSERT_TRUE(startAs(QStringLiteral("E100"), QStringLiteral("secret")));
    // With the loop below this makes 53 types: SE, A to Z, and LA to LZ. With three kinds of
    // request and two choices each, a site is asked 318 times.
    QStringList types{"SE"};
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        types << QString(QLatin1Char(letter));
        types << QStringLiteral("L") + QLatin1Char(letter);
    }
    // The request facts some rows choose by: none known, a child's, an adult's.
    const QList<results::DispatchRequest> kinds{{{}, {}, {}, {}, [] { return false; }},
                                                {{}, 10, 1, 1, [] { return true; }},
                                                {{}, 40, 0, 0, [] { return false; }}};
    // Collects each unregistered form once, so a single run names them all instead of stopping at
    // the first.
    QStringList missing;
    for (const QString& site : results::dispatchSites() + QStringList{QStringLiteral("DEMO")})
        for (const QString& type : types)
            for (results::DispatchRequest request : kinds) {
                // The loop variable is a copy, so setting the type leaves the entries of kinds as
                // they are for the next type.
                request.formType = type;
                for (const results::DispatchChoice& choice :
                     {results::chooseEntryForm(site, request), results::chooseViewForm(site, request)})
                    if (choice.kind == results::DispatchChoice::Kind::Form && !results::ResultForms::has(choice.form)
                        && !missing.contains(choice.form))
                        missing << choice.form;
            }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
}

// The demo exams open the forms the demo site has for their families, and the result forms
// offer the demo technologists.
TEST_F(StartupTest, DemoExamsReachTheirFamiliesFormsAndTheTechnologists)
{
    ASSERT_TRUE(startAs(QStringLiteral("E100"), QStringLiteral("secret")));
    const QList<QPair<QString, QString>> exams{{"2D ECHO WITH DOPPLER", "frmEchoCardioVer2"},
                                               {"CAROTID DUPLEX SCAN", "frmCarotidDuplex"},
                                               {"VENOUS DUPLEX SCAN, LOWER", "frmCombined"},
                                               {"ANKLE-BRACHIAL INDEX", "frmAnkle_Ver2"},
                                               {"24-HOUR AMBULATORY BLOOD PRESSURE", "frm24HourHolter"}};
    for (const auto& [exam, form] : exams) {
        // The form type is read from the exam's own row, so the demo data and the dispatch are
        // checked together: a wrong type in either one leads to another form.
        const QString type = conn().scalar(QStringLiteral("SELECT FormType FROM Build_File..tbCoHsExam WHERE HsExam = ?"), {exam}).toString();
        EXPECT_EQ(results::chooseEntryForm(gblClientName, {type}).form, form) << exam.toStdString();
        EXPECT_EQ(results::chooseViewForm(gblClientName, {type}).form, form) << exam.toStdString();
    }
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrt_Build_Technicians")).toInt(), 2);
}

// The site code set by the administration command decides the forms from the next start, and
// the main window shows it beside the user and the server: at each site of the dispatch one
// of its own forms opens.
TEST_F(StartupTest, TheSiteCodeSwitchReachesEachSitesForms)
{
    ASSERT_TRUE(startAs(QStringLiteral("E100"), QStringLiteral("secret")));
    EXPECT_EQ(m_window->findChild<QLabel*>(QStringLiteral("stbSite"))->text(), "SITE: DEMO");
    EXPECT_THROW(hospitaldb::setSiteCode(conn(), QStringLiteral("  ")), std::invalid_argument);
    // Forms that do not count as a site's own. Without this list a site could pass by opening a
    // window that other sites use too.
    static const QStringList shared{"frmDefaultEntry", "frmEntry", "frmExamPackages", "frmTavoroSelection",
                                    "frmGenericEcho", "frmCombined"};
    for (const QString& site : results::dispatchSites()) {
        SCOPED_TRACE(site.toStdString());
        // Given in lower case with a trailing blank, while the start must read back the exact site
        // code: the command tidies what it is given before storing it.
        hospitaldb::setSiteCode(conn(), site.toLower() + QStringLiteral(" "));
        // The site is read at the start, so a new code needs a new start, and the old window and
        // shared objects go first, in the same order as in TearDown.
        m_window.reset();
        app::releaseSharedObjects();
        ASSERT_TRUE(startAs(QStringLiteral("E100"), QStringLiteral("secret")));
        EXPECT_EQ(gblClientName, site);
        EXPECT_EQ(m_window->findChild<QLabel*>(QStringLiteral("stbSite"))->text(), QStringLiteral("SITE: ") + site);
        QString opened;
        // Tries the letters in turn and stops at the first one that opens a form of the site's
        // own.
        for (char letter = 'A'; letter <= 'Z' && opened.isEmpty(); ++letter) {
            const results::DispatchChoice choice = results::chooseViewForm(site, {QString(QLatin1Char(letter))});
            if (choice.kind != results::DispatchChoice::Kind::Form || shared.contains(choice.form))
                continue;
            results::ResultFormOpening opening;
            opening.ShowRecord = true;
            // The main window is the parent, but the unique_ptr deletes the form at the end of
            // this turn, well before the window goes; a deleted child takes itself off its
            // parent's list.
            std::unique_ptr<QDialog> form = results::ResultForms::create(choice.form, opening, m_window.get());
            form->show();
            EXPECT_TRUE(form->isVisible()) << choice.form.toStdString();
            form->close();
            opened = choice.form;
        }
        EXPECT_FALSE(opened.isEmpty()) << "a form of the site's own";
    }
}

TEST_F(StartupTest, ExitAnsweredNoWritesNothing)
{
    ASSERT_TRUE(startAs(QStringLiteral("E100"), QStringLiteral("secret")));
    // Given before close(), because the question is asked and answered inside that call.
    prompts.answer(Answer::No);
    // close() returns false when the window refuses the close event, which is how a No keeps the
    // program running.
    EXPECT_FALSE(m_window->close());
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(prompts.asked().last().text, QStringLiteral("Are you sure you want to exit?"));
    // With No as the default, a stray Enter does not end the program.
    EXPECT_EQ(prompts.asked().last().defaultAnswer, Answer::No);
    db::RecordSet row = conn().openRecordset(QStringLiteral("SELECT Remarks, LogOutDate FROM Cardio..tbHrt_UserLogin"));
    EXPECT_EQ(row.text(QStringLiteral("Remarks")), QStringLiteral("Login; "));
    EXPECT_TRUE(row.value(QStringLiteral("LogOutDate")).isNull());
}

TEST_F(StartupTest, ExitAnsweredYesRecordsTheTrailAndTheLogOut)
{
    ASSERT_TRUE(startAs(QStringLiteral("E100"), QStringLiteral("secret")));
    prompts.answer(Answer::Yes);
    EXPECT_TRUE(m_window->close());
    EXPECT_TRUE(m_window->programEnded());
    db::RecordSet row = conn().openRecordset(QStringLiteral("SELECT Remarks, LogOutDate FROM Cardio..tbHrt_UserLogin"));
    // The exit adds to the remark instead of replacing it: "Login; " becomes "Login; Exit
    // program;".
    EXPECT_EQ(row.text(QStringLiteral("Remarks")), QStringLiteral("Login; Exit program;"));
    EXPECT_TRUE(row.dateTime(QStringLiteral("LogOutDate")).isValid());
    EXPECT_EQ(gblCurrentUser, nullptr);
}

// A server that works on the exit's log-book row past the command timeout (here behind another
// session's lock) is busy: the exit says that the server did not answer within the time and that
// the exit was not written, and asks nothing to be tried again, since the program ends.
TEST_F(StartupTest, AnExitTheServerDoesNotAnswerInTimeSaysSoAndEnds)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "the command timeout is the server's";
    ASSERT_TRUE(startAs(QStringLiteral("E100"), QStringLiteral("secret")));
    // Set after the start, so it applies to the exit's write; the same 2 seconds appear in the
    // expected message.
    gblConnection->setCommandTimeout(std::chrono::seconds(2));
    // Another workstation holds the row, from a thread of its own, until the exit is over.
    std::promise<void> locked;
    // Keeps the lock in place until close() has returned. If the holder let go earlier, the write
    // could still succeed within the timeout.
    std::promise<void> exited;
    std::thread holder([&, options = scratch().options()] {
        const auto other = db::Connection::open(options);
        db::Transaction transaction(*other);
        // The row lock lasts as long as the transaction opened above, so the thread has to stay in
        // this scope while it waits.
        other->openRecordset(QStringLiteral("SELECT Remarks FROM Cardio..tbHrt_UserLogin FOR UPDATE"));
        locked.set_value();
        exited.get_future().wait();
    });
    // The exit may begin only once the row is locked; otherwise it could be written before the
    // other session gets there.
    locked.get_future().wait();
    prompts.answer(Answer::Yes);
    EXPECT_TRUE(m_window->close());
    // Lets the holder finish before it is joined; the other way round both threads would wait for
    // each other.
    exited.set_value();
    holder.join();
    EXPECT_TRUE(m_window->programEnded());
    EXPECT_EQ(prompts.asked().last().text.toStdString(),
              "The database server did not answer within 2 seconds, so your exit was not written in the log-book. The program ends now.");
}

TEST_F(StartupTest, ChangeOfUserReplacesOnlyTheCurrentUser)
{
    // The stored name keeps its typed apostrophe as a backtick; the status bar shows the apostrophe.
    addEncipheredUser(QStringLiteral("E200"), QStringLiteral("other"), QStringLiteral("O`ROE"), QStringLiteral("RICHARD"));
    ASSERT_TRUE(startAs(QStringLiteral("E100"), QStringLiteral("secret")));
    // Kept to compare object identity after the change of user.
    const auto firstConnection = gblConnection;
    logInAs(QStringLiteral("E200"), QStringLiteral("other"));
    m_window->ChangeUser();
    EXPECT_EQ(m_window->stbUser->text(), QStringLiteral("USER: RICHARD O'ROE"));
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Trevanta Console"));
    EXPECT_EQ(gblConnection, firstConnection);
    // The new user works on a connection of their own, while the program-wide one stays the one
    // opened at the start.
    EXPECT_NE(gblCurrentUser->SQLConnection(), firstConnection);
    EXPECT_EQ(logins(), 1) << "no log-in record for a change of user";

    prompts.answer(Answer::Yes);
    m_window->close();
    // The exit takes place as E200, for whom no log-in was recorded, so the row of E100 keeps its
    // empty log-out time.
    EXPECT_TRUE(conn().openRecordset(QStringLiteral("SELECT LogOutDate FROM Cardio..tbHrt_UserLogin WHERE EmployeeID = 'E100'"))
                    .value(0).isNull());
}

// An earlier release's run left a save whose outcome its server has not told, kept in that
// release's form with what it writes in the clear: the program started again keeps it with
// digests only, and as it is not on that server database, its exit does not name it.
TEST_F(StartupTest, AnEarlierRunsSaveOfAnotherServerIsKeptAsDigestsAndNotNamedAtTheExit)
{
    // Contains a patient number in the clear, which the last loop of this test looks for in what
    // is kept.
    const QString key = QStringLiteral("charge|O|H0000002|500001B||HS:HS009x1");
    {
        // The inner block ends this settings object before the start opens its own, so the entries
        // are written out by then.
        auto file = settings::open();
        file->beginWriteArray(QStringLiteral("UnconfirmedSaves"));
        file->setArrayIndex(0);
        file->setValue(QStringLiteral("Server"), QStringLiteral("192.0.2.1:5432/cardio"));
        file->setValue(QStringLiteral("Transaction"), 733);
        file->setValue(QStringLiteral("Key"), key);
        file->setValue(QStringLiteral("Stored"), QStringLiteral("charge slip C1H: CARDIAC CONSULTATION"));
        file->setValue(QStringLiteral("Committed"), false);
        file->endArray();
    }
    ASSERT_TRUE(startAs(QStringLiteral("E100"), QStringLiteral("secret")));
    prompts.answer(Answer::No);
    EXPECT_FALSE(m_window->close());
    // Compared as a whole text, so an exit question that also named the kept save would fail.
    EXPECT_EQ(prompts.asked().last().text.toStdString(), "Are you sure you want to exit?");

    auto file = settings::open();
    file->beginGroup(QStringLiteral("StationSaves"));
    // Must hold before front() is used below; it also shows that the one old entry became exactly
    // one new entry.
    ASSERT_EQ(file->childGroups().size(), 1);
    file->beginGroup(file->childGroups().front());
    EXPECT_EQ(file->value(QStringLiteral("Stored")).toString(), QStringLiteral("charge slip C1H: CARDIAC CONSULTATION"));
    // SHA-256 over the UTF-8 bytes of the key, as lower-case hex: 64 characters from which the key
    // can be recognised again but not read.
    EXPECT_EQ(file->value(QStringLiteral("Digest")).toString(),
              QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex()));
    // Goes through whatever values the group holds, so a field added later that carries the number
    // is caught too.
    for (const QString& name : file->childKeys())
        EXPECT_FALSE(file->value(name).toString().contains(QLatin1String("H0000002"))) << name.toStdString();
}

TEST_F(StartupTest, CancelledChangeOfUserEndsTheProgramAtOnce)
{
    ASSERT_TRUE(startAs(QStringLiteral("E100"), QStringLiteral("secret")));
    // Queued after the first log-in has been used up, so it meets the dialog that ChangeUser()
    // opens.
    cancelLogIn();
    m_window->ChangeUser();
    EXPECT_TRUE(m_window->programEnded());
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Are you sure you want to exit?")));
    // Ending this way skips the exit question and also the log-out entry: the time stays null as
    // after an exit answered No.
    EXPECT_TRUE(conn().openRecordset(QStringLiteral("SELECT LogOutDate FROM Cardio..tbHrt_UserLogin")).value(0).isNull());
}

} // namespace
