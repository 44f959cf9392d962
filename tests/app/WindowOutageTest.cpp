#include "app/MdiMainMenu.h"
#include "app/ProgramEnd.h"
#include "app/Startup.h"
#include "platform/database/NameRewriter.h"
#include "platform/settings/ProgramSettings.h"
#include "platform/suite/frmLogin.h"
#include "support/HiddenTable.h"
#include "support/ModalDriver.h"
#include "support/ModalsClosed.h"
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
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <optional>

using namespace cardio;

// Every window the main window's commands open, with the database failing under it: leaving
// a box and pressing a button show the failure and end that command only, the window stays
// open with what was typed, nothing reaches the program's last net (the tests' application
// fails the test there), and the window works again once the database is back.
namespace {

// How the database fails and comes back.
class Outage {
public:
    virtual ~Outage() = default;
    virtual void begin() = 0;
    virtual void end() = 0;
    // Whether a shown text is the failure's own.
    virtual bool isTheFailure(const QString& text) const = 0;
};

// Embedded: every table of every hospital database renamed, so that every read fails.
class HiddenTables : public Outage {
public:
    explicit HiddenTables(db::Connection& c) : m_connection(c) {}
    void begin() override
    {
        db::Transaction all(m_connection);
        for (const QString& database : db::hospitalDatabaseNames()) {
            const db::RecordSet tables = m_connection.openRecordset(
                QStringLiteral("SELECT name FROM %1..sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'").arg(database));
            for (int row = 0; row < tables.rowCount(); ++row)
                m_hidden.push_back(std::make_unique<test::HiddenTable>(
                    m_connection, database + QStringLiteral("..") + tables.valueAt(row, QStringLiteral("name")).toString()));
        }
        all.commit();
    }
    void end() override
    {
        db::Transaction all(m_connection);
        m_hidden.clear();
        all.commit();
    }
    bool isTheFailure(const QString& text) const override { return text.contains(QLatin1String("no such table")); }

private:
    db::Connection& m_connection;
    std::vector<std::unique_ptr<test::HiddenTable>> m_hidden;
};

// Server: the program's connections reach it through a relay that stops as a server does.
class StoppedServer : public Outage {
public:
    explicit StoppedServer(test::TcpProxy& relay) : m_relay(relay) {}
    void begin() override { m_relay.stop(); }
    void end() override { m_relay.start(); }
    bool isTheFailure(const QString& text) const override
    {
        return text.contains(QLatin1String("server"), Qt::CaseInsensitive) || text.contains(QLatin1String("connect"), Qt::CaseInsensitive);
    }

private:
    test::TcpProxy& m_relay;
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

// The windows shown now, the main window's own menus aside.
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
            // No test waits for a person.
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        }
    });
    poll.start();
    open();
    while (poll.isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return acted;
}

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
        QStringList rights;
        for (int right = 1; right <= 30; ++right)
            rights << QString::number(right);
        conn().execute(QStringLiteral("INSERT INTO Cardio..tbHeartUserRights (EmployeeID, EmployeeRights) VALUES ('E100', ?)"),
                       {QStringLiteral("|") + rights.join(QLatin1Char('|'))});
        if (test::testBackend() == db::Backend::PostgreSQL) {
            // Every connection of the program reaches the server through the relay.
            m_relay = std::make_unique<test::TcpProxy>(scratch().options().port);
            db::ConnectionOptions relayed = scratch().options();
            relayed.host = QStringLiteral("127.0.0.1");
            relayed.port = m_relay->port();
            settings::saveConnectionOptions(relayed);
            m_outage = std::make_unique<StoppedServer>(*m_relay);
        } else {
            m_outage = std::make_unique<HiddenTables>(conn());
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

    // The failure shown since the last clear, if any; every message then shown is the failure's.
    bool failureShown(const QString& step)
    {
        bool shown = false;
        for (const ui::Message& message : prompts.asked()) {
            if (m_outage->isTheFailure(message.text)) {
                shown = true;
                EXPECT_EQ(message.icon, ui::Icon::Critical) << step.toStdString();
            }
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
        test::ModalsClosed opened;   // what the window's commands open is closed at once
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
            // Clicked as a user clicks, through the application's delivery of events.
            QTest::mouseClick(button, Qt::LeftButton);
            const bool failed = failureShown(step);
            if (failed) {
                failedPresses << button->objectName();
                EXPECT_TRUE(window->isVisible()) << step.toStdString() << " closed the window on the failure";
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
            if (failureShown(step))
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
            EXPECT_FALSE(failureShown(QString())) << "leaving " << box->objectName().toStdString() << " with the database back";
        }
        for (const QString& pressed : failedPresses) {
            auto* button = window->findChild<QAbstractButton*>(pressed);
            if (!window->isVisible() || !button || !button->isVisible() || !button->isEnabled())
                continue;
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_FALSE(failureShown(QString())) << "pressing " << pressed.toStdString() << " with the database back";
        }
    }

    // Closes the window as its user would, unless a window of its own kind leaves another way.
    static void leave(QWidget* window)
    {
        if (auto* login = qobject_cast<frmLogin*>(window))
            logInOn(login);
        else if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    }

    // Buttons the test leaves alone, each with its reason.
    const QMap<QString, const char*> kNotPressed{
        {QStringLiteral("frmLogin.cmdCancel"), "a cancelled change of user ends the program"},
    };

    test::ScriptedPrompts prompts;
    std::unique_ptr<test::TcpProxy> m_relay;
    std::unique_ptr<Outage> m_outage;
    std::unique_ptr<MdiMainMenu> m_window;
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
