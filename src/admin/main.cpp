// cardio-admin: creates or upgrades the hospital databases and keeps the department's users.
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/settings/ProgramSettings.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

const char* kUsage =
    "usage: cardio-admin [--settings FILE] COMMAND\n"
    "  embedded FOLDER                      use an embedded database in FOLDER\n"
    "  server HOST PORT DATABASE USER       use a PostgreSQL server (password from standard input)\n"
    "  init                                 create or upgrade the hospital databases (and the server database)\n"
    "  check                                read every page of the embedded files and name the damaged ones\n"
    "  demo                                 fill an empty department database with the demo hospital\n"
    "  user ID LAST FIRST [MIDDLE] [--admin]  add a user or reset a password (password from standard input)\n"
    "  site CODE                            set the department's site code, which decides its result forms\n";

// Reads one line from standard input. A password piped in by a script takes the same path as a
// typed one, but the prompt and the echo switch apply only when the input is a terminal. The
// prompt goes to the standard error, so the standard output carries results only.
QString readSecret(const char* prompt)
{
    const bool terminal = isatty(STDIN_FILENO);
    termios saved{};
    if (terminal) {
        std::fputs(prompt, stderr);
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        // Clears the echo bit alone in a copy, so line editing and Ctrl+C still work while the
        // password is typed; `saved` stays untouched for the way back.
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    QTextStream in(stdin);
    const QString line = in.readLine();
    if (terminal) {
        // The Enter key was not echoed either, so after the old mode is back a newline is written
        // to move the cursor off the prompt line.
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fputs("\n", stderr);
    }
    return line;
}

// Prints the upgrade's steps on the standard error, a line each, but a count ("120 of 355 pages
// ..."): its line is rewritten in place on a terminal, and otherwise printed once, when the
// count ends.
class UpgradeSteps {
public:
    UpgradeSteps() : m_terminal(isatty(STDERR_FILENO)) {}
    // Also runs when an upgrade throws, so the error text that follows begins on its own line.
    ~UpgradeSteps() { endCount(); }
    UpgradeSteps(const UpgradeSteps&) = delete;
    UpgradeSteps& operator=(const UpgradeSteps&) = delete;

    // Takes a step as a count only when it begins with "N of M ". "120 of 355 pages" followed by
    // "121 of 355 pages" is one running count, because both leave the same text once the digits
    // are gone; a different wording or a plain step ends it first.
    void tell(const QString& step)
    {
        static const QRegularExpression counting(QStringLiteral(R"(^\d+ of \d+ )"));
        const bool count = counting.match(step).hasMatch();
        // Must come before the new step is printed: it closes the old line and empties m_count, so
        // a new count starts with no padding. For the first count m_count is already empty and
        // endCount() prints nothing.
        if (!count || countless(step) != countless(m_count))
            endCount();
        if (!count)
            print(step + QLatin1Char('\n'));
        else if (m_terminal)
            print(QStringLiteral("\r%1").arg(step, -int(m_count.size())));
        if (count)
            m_count = step;
    }

private:
    static QString countless(QString step) { return step.remove(QRegularExpression(QStringLiteral(R"(\d+)"))); }
    static void print(const QString& text) { std::fputs(qUtf8Printable(text), stderr); }
    void endCount()
    {
        // On a terminal the last step is already on the screen and lacks only its newline;
        // elsewhere this is the first time the count is written.
        if (!m_count.isEmpty())
            print(m_terminal ? QStringLiteral("\n") : m_count + QLatin1Char('\n'));
        m_count.clear();
    }

    bool m_terminal;
    QString m_count;   // the count's last step; empty when none goes on
};

// The administrator's commands make, fill and upgrade whole tables: none is ended for its time.
cardio::db::ConnectionOptions adminOptions()
{
    return cardio::settings::connectionOptions().forBulkWork();
}

// Logs in to the server with what `server` was given, before anything is kept: a login that
// fails throws, saying that nothing was saved. A database not made yet is no failure once the
// server takes the login on its own database (`init` makes it where the login may): then the
// sentence that says so, else empty.
QString tryLogin(const cardio::db::ConnectionOptions& options)
{
    try {
        // Only the login matters: the returned connection is dropped at once.
        cardio::db::Connection::open(options);
        return {};
    } catch (const cardio::db::DatabaseError& onDatabase) {
        cardio::db::ConnectionOptions server = options;
        // A PostgreSQL server normally has this maintenance database, so a login that works here
        // shows that host, port, user and password are right and only the named database is at
        // fault.
        server.database = QStringLiteral("postgres");
        try {
            cardio::db::Connection::open(server);
        } catch (const cardio::db::DatabaseError&) {
            throw cardio::db::DatabaseError(onDatabase.message() + QStringLiteral("\nThe server connection was not saved: this workstation "
                                                                                    "keeps the one it had. Type the command again."));
        }
        // Both values go into one arg() call, so a percent sign inside the server's message is not
        // taken for a placeholder.
        return QStringLiteral("The server took the login, but its database %1 could not be opened: %2\n"
                              "cardio-admin init makes it where the login may make databases.")
            .arg(options.database, onDatabase.message());
    }
}

std::shared_ptr<cardio::db::Connection> openDatabase()
{
    // The demo, site and user commands dereference the returned pointer within their call; the
    // temporary keeps the connection open until that call ends.
    return cardio::hospitaldb::openProgramDatabase(adminOptions());
}

// Expects the arguments without the program's name. Returns 0 when the command did its work and 1
// when init left tables pending or check found damage; wrong usage leaves as
// std::invalid_argument, which main() turns into 2.
int run(QStringList args)
{
    // Has to precede every use of the settings, since it decides which file they come from. A lone
    // --settings without a file is not taken here and ends as an unknown command.
    if (args.size() >= 2 && args[0] == QLatin1String("--settings")) {
        cardio::settings::setSettingsFile(args[1]);
        args = args.mid(2);
    }
    if (args.isEmpty())
        throw std::invalid_argument(kUsage);
    // Nothing is written to the settings before a command has succeeded.
    cardio::settings::loadCipher(cardio::settings::NewCipherKey::WrittenWithTheConnection);
    // With the command taken off, the size tests below count its operands alone: server needs
    // exactly four.
    const QString command = args.takeFirst();
    QTextStream out(stdout);
    if (command == QLatin1String("embedded") && args.size() == 1) {
        cardio::db::ConnectionOptions options;
        options.folder = args[0];
        cardio::settings::saveConnectionOptions(options);
        out << "Embedded database folder set to " << args[0] << "\n";
    } else if (command == QLatin1String("server") && args.size() == 4) {
        cardio::db::ConnectionOptions options;
        options.backend = cardio::db::Backend::PostgreSQL;
        options.host = args[0];
        bool ok = false;
        options.port = args[1].toInt(&ok);
        // Text such as "54x" is refused before the password is asked for.
        if (!ok)
            throw std::invalid_argument("PORT must be a number");
        options.database = args[2];
        options.user = args[3];
        options.password = readSecret("Database password: ");
        // Throws when the login fails, so the save below is not reached. A missing database is
        // still saved, because init reads these saved options to make it.
        const QString missingDatabase = tryLogin(options);
        cardio::settings::saveConnectionOptions(options);
        out << "Server connection saved to " << cardio::settings::settingsFile() << "\n";
        if (!missingDatabase.isEmpty())
            out << missingDatabase << "\n";
    } else if (command == QLatin1String("init") && args.isEmpty()) {
        const cardio::db::ConnectionOptions options = adminOptions();
        // The server database has to exist before openProgramDatabase() can connect to it; an
        // embedded folder skips this step.
        if (options.backend == cardio::db::Backend::PostgreSQL && cardio::db::createServerDatabase(options))
            out << "Database " << options.database << " made on " << options.host << ":" << options.port << "\n";
        QStringList pending;
        {
            // The inner scope ends a running count before anything is written to the standard
            // output.
            UpgradeSteps steps;
            cardio::hospitaldb::openProgramDatabase(options, &pending, [&steps](const QString& step, int) { steps.tell(step); });
        }
        if (!pending.isEmpty()) {
            out << "The hospital databases are upgraded but for these tables, which every opening tries again:\n";
            for (const QString& table : pending)
                out << "  " << table << "\n";
            return 1;
        }
        out << "The hospital databases are ready.\n";
    } else if (command == QLatin1String("check") && args.isEmpty()) {
        const cardio::db::ConnectionOptions options = cardio::settings::connectionOptions();
        if (options.backend == cardio::db::Backend::PostgreSQL)
            throw std::invalid_argument(QStringLiteral("cardio-admin check reads the files of an embedded folder; these settings name the "
                                                       "server %1:%2, which keeps its own files, so nothing was read.")
                                            .arg(options.host)
                                            .arg(options.port)
                                            .toStdString());
        // Each file read as it is and on its own: a check writes nothing, not even an upgrade,
        // and one damaged file hides no other.
        const QStringList damaged = cardio::db::Connection::damagedFilesOf(options.folder);
        for (const QString& line : damaged)
            out << line << "\n";
        if (damaged.isEmpty())
            out << "The hospital databases are whole.\n";
        return damaged.isEmpty() ? 0 : 1;
    } else if (command == QLatin1String("demo") && args.isEmpty()) {
        const bool loaded = cardio::hospitaldb::loadDemoData(*openDatabase());
        out << (loaded ? "Demo data loaded.\n" : "The department database already has its settings; nothing loaded.\n");
    } else if (command == QLatin1String("site") && args.size() == 1) {
        cardio::hospitaldb::setSiteCode(*openDatabase(), args[0]);
        out << "Site code set to " << args[0].trimmed().toUpper() << "; it applies from the next start of the program.\n";
    } else if (command == QLatin1String("user") && args.size() >= 3 && args.size() <= 5) {
        const bool administrator = args.removeAll(QStringLiteral("--admin")) > 0;
        // Counted again because the flag may have filled a place: ID LAST --admin passes the test
        // for three words but leaves only two.
        if (args.size() < 3)
            throw std::invalid_argument(kUsage);
        const QString password = readSecret("Password: ");
        // value(3) gives an empty middle name when none was typed, where args[3] would be out of
        // range.
        const QString id = cardio::hospitaldb::saveUser(*openDatabase(), args[0], password, args[1], args[2], args.value(3), administrator);
        out << "User " << id << " saved.\n";
    } else {
        throw std::invalid_argument(kUsage);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cardio"));
    try {
        // The first argument is the program itself.
        return run(app.arguments().mid(1));
    } catch (const std::invalid_argument& e) {
        // std::invalid_argument derives from std::exception, so its handler has to stand first for
        // usage errors to keep their own exit code.
        std::fputs(e.what(), stderr);
        std::fputs("\n", stderr);
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cardio-admin: %s\n", e.what());
        return 1;
    }
}
