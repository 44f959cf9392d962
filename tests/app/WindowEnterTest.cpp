// Enter in every box and every cell of every window the main window's commands open, and of
// the windows those open from their lists: no button is pressed but one the window names, no
// window opens, nothing is written and the window stays open.
#include "app/MdiMainMenu.h"
#include "app/ProgramEnd.h"
#include "app/frmStandBy.h"
#include "app/Startup.h"
#include "platform/suite/frmLogin.h"
#include "shared/Globals.h"
#include "support/EnterWalk.h"
#include "support/ModalDriver.h"
#include "support/ScriptedPrompts.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

using namespace cardio;

namespace {

// The windows shown now, the main window and its menus aside.
QWidgetList shownWindows()
{
    QWidgetList shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !qobject_cast<MdiMainMenu*>(window) && !window->inherits("QMenu"))
            shown << window;
    return shown;
}

// Opens a window and acts on it once it is shown, from the event loop (of its exec() when
// modal). False when no window showed within a few seconds.
bool actOnNextWindow(const std::function<void()>& open, const std::function<void(QWidget*)>& action)
{
    const QWidgetList before = shownWindows();
    bool acted = false;
    QTimer poll;
    poll.setInterval(10);
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* window : shownWindows()) {
            if (!before.contains(window)) {
                poll.stop();
                acted = true;
                action(window);
                return;
            }
        }
        if (waited.elapsed() > 5000) {
            poll.stop();
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
        }
    });
    poll.start();
    open();
    while (poll.isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return acted;
}

// Commands that open no window of their own, and the windows whose Enter the test leaves.
const QMap<QString, const char*> kNotOpened{
    {QStringLiteral("ToolbarButton5"), "the exit asks its question through the prompts"},
};

// What Enter does by the window's own rules, where it opens a window: the control's name as it
// is walked ("grid(row, column)" for a cell), with the reason.
struct EnterOfItsOwn {
    const char* window;
    const char* control;   // a pattern of the walked name
    const char* reason;
};
const EnterOfItsOwn kEnterOfItsOwn[] = {
    {"frmRePrinting", R"(txtRequestEntry_0)", "Enter runs the patient search with the box's text"},
    {"frmAddPackage", R"(grdInput\(\d+, 2\))", "Enter in the exam code's cell looks the code up"},
    {"frmReport", R"(txtSearch)", "Enter runs the search"},
};

bool ofItsOwn(const QWidget* window, const QString& walked)
{
    return std::any_of(std::begin(kEnterOfItsOwn), std::end(kEnterOfItsOwn), [&](const EnterOfItsOwn& own) {
        const QRegularExpression control(QStringLiteral("^%1: ").arg(QString::fromLatin1(own.control)));
        return window->objectName() == QLatin1String(own.window) && control.match(walked).hasMatch();
    });
}

class WindowEnterTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        loadDemoData();
        addEncipheredUser(QStringLiteral("E100"), QStringLiteral("secret"), QStringLiteral("DOE"), QStringLiteral("JANE"));
        conn().execute(QStringLiteral("UPDATE Password..tbPasswordMain SET isAdministrator = 1 WHERE EmployeeId = 'E100'"));
        QStringList rights;
        for (int right = 1; right <= 30; ++right)
            rights << QString::number(right);
        conn().execute(QStringLiteral("INSERT INTO Cardio..tbHeartUserRights (EmployeeID, EmployeeRights) VALUES ('E100', ?)"),
                       {QStringLiteral("|") + rights.join(QLatin1Char('|'))});
        // What the top edge's lists open on: a nurse's request waiting, an assessment paid, one unpaid.
        conn().execute(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, HospNum, ItemID, RevenueID, "
                                      "RequestDate) VALUES ('N1', '1000001', 'H1', 'HS001', 'HS', '2026-12-01 08:00:00')"));
        conn().execute(QStringLiteral("INSERT INTO Billing..tbCashAssessment (RefNum, ORNumber, RevenueID) VALUES ('PAID1', 'OR9', 'HS'), "
                                      "('UNPAID1', NULL, 'HS')"));
        conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, RevenueID, Refnum, HospNum, ItemID) "
                                      "VALUES ('PAID1', 'HS', 'PAID1', 'W0000001', 'HS001')"));
        logIn();
        m_window = modRedurIzadi::Main();
        ASSERT_NE(m_window, nullptr);
    }
    void TearDown() override
    {
        m_window.reset();
        app::releaseSharedObjects();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        DatabaseTest::TearDown();
    }

    void run(const QString& command)
    {
        if (QAction* entry = m_window->menuEntry(command))
            entry->trigger();
        else if (auto* button = m_window->findChild<QAbstractButton*>(command))
            QTest::mouseClick(button, Qt::LeftButton);
    }

    static void logIn()
    {
        test::onNext<frmLogin>([](frmLogin* login) { logInOn(login); });
    }
    static void logInOn(frmLogin* login)
    {
        login->txtUserID->setText(QStringLiteral("E100"));
        login->txtPassword->setText(QStringLiteral("secret"));
        login->cmdOK->click();
    }

    // Closes the window as its user would: the log-in by logging in, the stand-by by its Unlock
    // and a log-in, any other by its close box.
    static void leave(QWidget* window)
    {
        if (auto* login = qobject_cast<frmLogin*>(window)) {
            logInOn(login);
        } else if (auto* standBy = qobject_cast<frmStandBy*>(window)) {
            logIn();
            standBy->cmdUnlock->click();
        } else {
            window->close();
        }
    }

    // What the program's connection has written so far.
    static qint64 writes() { return gblConnection->scalar(QStringLiteral("SELECT total_changes()")).toLongLong(); }

    test::ScriptedPrompts prompts;
    std::unique_ptr<MdiMainMenu> m_window;
};

TEST_F(WindowEnterTest, EnterInEveryBoxAndCellOfEveryWindowOfTheMenusPressesNoButton)
{
    QStringList found;
    int windows = 0;
    for (const QString& command : m_window->commandNames()) {
        if (kNotOpened.contains(command))
            continue;
        actOnNextWindow([&] { run(command); }, [&](QWidget* window) {
            ++windows;
            QApplication::setActiveWindow(window);
            for (const QString& line : test::enterEverywhere(window, writes))
                if (!ofItsOwn(window, line))
                    found << command + QStringLiteral(" ") + window->objectName() + QStringLiteral(": Enter in ") + line;
            if (window->isVisible())
                leave(window);
        });
        for (QWidget* window : shownWindows())
            window->close();
        ASSERT_FALSE(m_window->programEnded());
    }
    EXPECT_GT(windows, 20) << "the commands' windows were not opened";
    EXPECT_TRUE(found.isEmpty()) << found.size() << " Enter did what no Part names:\n" << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
