#include "MainWindowSession.h"
#include "app/MdiMainMenu.h"
#include "app/ProgramEnd.h"
#include "app/Startup.h"
#include "app/frmStandBy.h"
#include "platform/settings/ProgramSettings.h"
#include "platform/suite/frmLogin.h"
#include "shared/Globals.h"
#include "support/ModalDriver.h"
#include "support/ModalsClosed.h"
#include "support/Outage.h"
#include "support/ScriptedPrompts.h"
#include "support/TcpProxy.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSqlDriver>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <optional>
#include <sqlite3.h>

using namespace cardio;

// Every window the main window's commands open, with the database failing under it: leaving
// a box and pressing a button show the failure and end that command only, the window stays
// open with what was typed, nothing reaches the program's last net (the tests' application
// fails the test there), and the window works again once the database is back.
namespace {

using test::Outage;

// Embedded: the program's connections refuse every statement as it is prepared, with the
// database's own text, as a database that cannot be reached would.
class RefusedStatements : public Outage {
public:
    // The current user's connection, which start-up makes the program's too, and the one the
    // suite's objects found open by its connection string (here the fixture's, opened first).
    void begin() override
    {
        m_refusing = {gblConnection, db::Connection::findOpen(gblConnection->connectionString())};
        for (const auto& connection : m_refusing)
            setAuthorizer(*connection, &refuse);
    }
    void end() override
    {
        for (const auto& connection : m_refusing)
            setAuthorizer(*connection, nullptr);
        m_refusing.clear();
    }
    bool isTheFailure(const QString& text) const override { return text.contains(QLatin1String("not authorized")); }

private:
    static int refuse(void*, int, const char*, const char*, const char*, const char*) { return SQLITE_DENY; }
    // Setting an authorizer makes the statements prepared before it be prepared again under it.
    static void setAuthorizer(db::Connection& connection, int (*authorizer)(void*, int, const char*, const char*, const char*, const char*))
    {
        const QVariant handle = connection.handle().driver()->handle();
        sqlite3_set_authorizer(*static_cast<sqlite3* const*>(handle.constData()), authorizer, nullptr);
    }

    std::vector<std::shared_ptr<db::Connection>> m_refusing;
};

// Server: the relay stops; the failure names the server or the connection.
class StoppedServer : public test::StoppedServer {
public:
    using test::StoppedServer::StoppedServer;
    bool isTheFailure(const QString& text) const override
    {
        return text.contains(QLatin1String("server"), Qt::CaseInsensitive) || text.contains(QLatin1String("connect"), Qt::CaseInsensitive);
    }
};

bool isNamed(const QWidget* control)
{
    return !control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_"));
}

bool canType(const QWidget* box)
{
    if (!isNamed(box) || !box->isVisible() || !box->isEnabled())
        return false;
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return !line->isReadOnly();
    if (auto* text = qobject_cast<const QTextEdit*>(box))
        return !text->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return !plain->isReadOnly();
    return false;
}

QString textOf(const QWidget* box)
{
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (auto* text = qobject_cast<const QTextEdit*>(box))
        return text->toPlainText();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->toPlainText();
    return {};
}

// The named boxes and their texts.
QMap<QString, QString> textsOf(const QWidget* window)
{
    QMap<QString, QString> texts;
    for (const QWidget* box : window->findChildren<QWidget*>())
        if (isNamed(box) && (qobject_cast<const QLineEdit*>(box) || qobject_cast<const QTextEdit*>(box) || qobject_cast<const QPlainTextEdit*>(box)))
            texts.insert(box->objectName(), textOf(box));
    return texts;
}

QList<QPointer<QWidget>> typingBoxes(const QWidget* window)
{
    QList<QPointer<QWidget>> boxes;
    for (QWidget* box : window->findChildren<QWidget*>())
        if (canType(box))
            boxes << box;
    return boxes;
}

QList<QPointer<QAbstractButton>> buttonsOf(const QWidget* window)
{
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (isNamed(button))
            buttons << button;
    return buttons;
}

using test::actOnNextWindow;
using test::shownWindows;

// Commands that open no window of their own.
const QMap<QString, const char*> kNoWindow{
    {QStringLiteral("ToolbarButton5"), "the exit asks its question through the prompts"},
};

// The outage for the length of a scope.
class During {
public:
    explicit During(Outage& outage) : m_outage(outage) { m_outage.begin(); }
    ~During() { m_outage.end(); }
    During(const During&) = delete;
    During& operator=(const During&) = delete;

private:
    Outage& m_outage;
};

class WindowOutageTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        loadDemoData();
        addEncipheredUser(QStringLiteral("E100"), QStringLiteral("secret"), QStringLiteral("DOE"), QStringLiteral("JANE"));
        // An administrator of the suite, who may set the users' rights.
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
        if (test::testBackend() == db::Backend::PostgreSQL) {
            // Every connection of the program reaches the server through the relay.
            m_relay = std::make_unique<test::TcpProxy>(scratch().options().port);
            db::ConnectionOptions relayed = scratch().options();
            relayed.host = QStringLiteral("127.0.0.1");
            relayed.port = m_relay->port();
            settings::saveConnectionOptions(relayed);
            m_outage = std::make_unique<StoppedServer>(*m_relay);
        } else {
            m_outage = std::make_unique<RefusedStatements>();
        }
        logIn();
        m_window = modRedurIzadi::Main();
        ASSERT_NE(m_window, nullptr);
    }
    void TearDown() override
    {
        m_window.reset();
        app::releaseSharedObjects();
        // A program that ended asked the application to quit; a finished run of its loop forgets it.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        m_outage.reset();
        m_relay.reset();
        DatabaseTest::TearDown();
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

    void run(const QString& command)
    {
        if (QAction* entry = m_window->menuEntry(command))
            entry->trigger();
        else if (auto* button = m_window->findChild<QAbstractButton*>(command))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            ADD_FAILURE() << "no control of the command";
    }

    // Whether the failure was shown since the last look.
    bool failureShown()
    {
        bool shown = false;
        for (const ui::Message& message : prompts.asked()) {
            if (m_outage->isTheFailure(message.text))
                shown = true;
        }
        prompts.clear();
        return shown;
    }

    // One opening of a command's window: types into every box and leaves it (on the first
    // opening), presses the buttons from the one given, and returns the next to press once a
    // button closed the window, or -1 when all were pressed.
    int exercise(QWidget* window, int firstButton, bool typeIntoBoxes)
    {
        const QString name = window->objectName();
        // What the window's commands open is closed at once, until the command that opened the
        // window has returned (a report it shows once the window is closed included).
        m_closing.emplace();
        prompts.clear();
        std::optional<During> failing(std::in_place, *m_outage);
        if (typeIntoBoxes)
            typeAndLeave(window);
        const QList<QPointer<QAbstractButton>> buttons = buttonsOf(window);
        QStringList failedPresses;
        int next = -1;
        for (int i = firstButton; i < buttons.size(); ++i) {
            QAbstractButton* button = buttons[i];
            if (!button || !button->isVisible() || !button->isEnabled() || kNotPressed.contains(name + QLatin1Char('.') + button->objectName()))
                continue;
            const QString step = QStringLiteral("pressing %1").arg(button->objectName());
            const QMap<QString, QString> before = textsOf(window);
            const qsizetype openedBefore = m_closing->opened.size();
            // Clicked as a user clicks, through the application's delivery of events.
            QTest::mouseClick(button, Qt::LeftButton);
            const bool failed = failureShown();
            // A window may close to hand over to the window it opens.
            const bool handedOver = m_closing->opened.size() > openedBefore;
            if (failed) {
                failedPresses << button->objectName();
                EXPECT_TRUE(window->isVisible() || handedOver) << step.toStdString() << " closed the window on the failure";
                EXPECT_EQ(textsOf(window), before) << step.toStdString();
            }
            if (!window->isVisible()) {
                next = i + 1;
                break;
            }
        }
        failing.reset();
        if (window->isVisible())
            worksAgain(window, failedPresses);
        if (window->isVisible())
            leave(window);
        return next;
    }

    void typeAndLeave(QWidget* window)
    {
        QApplication::setActiveWindow(window);
        for (const QPointer<QWidget>& box : typingBoxes(window)) {
            if (!box || !canType(box))
                continue;
            const QString step = QStringLiteral("leaving %1").arg(box->objectName());
            box->setFocus();
            QTest::keyClicks(box, QStringLiteral("7"));
            const QMap<QString, QString> typed = textsOf(window);
            QTest::keyClick(box, Qt::Key_Tab);
            if (failureShown())
                EXPECT_EQ(textsOf(window), typed) << step.toStdString();
            ASSERT_TRUE(window->isVisible()) << step.toStdString();
        }
    }

    // With the database back, leaving the boxes and the presses that failed show no failure.
    void worksAgain(QWidget* window, const QStringList& failedPresses)
    {
        prompts.clear();
        for (const QPointer<QWidget>& box : typingBoxes(window)) {
            if (!box || !canType(box))
                continue;
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Tab);
            EXPECT_FALSE(failureShown()) << "leaving " << box->objectName().toStdString() << " with the database back";
        }
        for (const QString& pressed : failedPresses) {
            auto* button = window->findChild<QAbstractButton*>(pressed);
            if (!window->isVisible() || !button || !button->isVisible() || !button->isEnabled())
                continue;
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_FALSE(failureShown()) << "pressing " << pressed.toStdString() << " with the database back";
        }
    }

    // Closes the window as its user would, by Esc or its close box: the log-in by logging in,
    // the stand-by by its Unlock and a log-in, which the closing of the windows opened is then
    // kept from.
    void leave(QWidget* window)
    {
        if (auto* login = qobject_cast<frmLogin*>(window)) {
            logInOn(login);
        } else if (auto* standBy = qobject_cast<frmStandBy*>(window)) {
            m_closing.reset();
            logIn();
            standBy->cmdUnlock->click();
        } else {
            QTest::keyClick(window, Qt::Key_Escape);
            if (window->isVisible())
                window->close();
        }
    }

    // Buttons the test leaves alone, each with its reason.
    const QMap<QString, const char*> kNotPressed{
        {QStringLiteral("frmLogin.cmdCancel"), "a cancelled change of user ends the program"},
        {QStringLiteral("frmStandBy.cmdUnlock"), "it asks for a log-in, which the test gives once the database is back"},
    };

    test::ScriptedPrompts prompts;
    std::unique_ptr<test::TcpProxy> m_relay;
    std::unique_ptr<Outage> m_outage;
    std::unique_ptr<MdiMainMenu> m_window;
    std::optional<test::ModalsClosed> m_closing;
};

TEST_F(WindowOutageTest, EveryWindowOfTheMainWindowKeepsRunningWhileTheDatabaseFails)
{
    const QStringList commands = m_window->commandNames();
    ASSERT_FALSE(commands.isEmpty());
    for (const QString& command : commands) {
        if (kNoWindow.contains(command))
            continue;
        SCOPED_TRACE(command.toStdString());
        int next = 0;
        for (int opening = 0; next >= 0; ++opening) {
            const bool opened = actOnNextWindow([&] { run(command); }, [&](QWidget* window) {
                SCOPED_TRACE(window->objectName().toStdString());
                next = exercise(window, next, opening == 0);
            });
            m_closing.reset();
            if (!opened) {
                EXPECT_GT(opening, 0) << "the command opened no window: " << prompts.texts().join(" / ").toStdString();
                break;
            }
            ASSERT_FALSE(m_window->programEnded());
        }
        // Whatever a command left open is closed before the next.
        for (QWidget* window : shownWindows())
            window->close();
    }
}

} // namespace
