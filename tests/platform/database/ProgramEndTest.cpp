#include "platform/database/Connection.h"
#include "platform/reportengine/LayoutThreads.h"
#include "support/TcpProxy.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <iostream>
#include <memory>
#include <stop_token>
#include <string>

using namespace cardio;

namespace {

// Where the program's side of the test below reads, as a connection string.
constexpr char kReadThrough[] = "CARDIO_PROGRAM_END_READS_THROUGH";
constexpr char kReading[] = "the layout reads on the server";

// The program's side of the test below, run by it as a process of its own: a report's layout
// reads on a server connection of its own (the user's stays open); once told that the network passes nothing, the
// program stops the layout, as a window that closes does, and ends.
TEST(ProgramEnd, ProgramSideOfTheEndWhileALayoutWaitsOnTheNetwork)
{
    const QString readThrough = qEnvironmentVariable(kReadThrough);
    if (readThrough.isEmpty())
        GTEST_SKIP() << "the program's side of the test below, which runs it";
    const db::ConnectionOptions options = db::ConnectionOptions::fromConnectionString(readThrough);
    // The user's connection, opened at the start as the program's own is.
    const auto user = db::Connection::open(options);
    const auto stop = std::make_shared<std::stop_source>();
    const bool started = report::LayoutThreads::run([options, stop] {
        try {
            const auto own = db::Connection::open(options, stop->get_token());
            const std::stop_callback cancel(stop->get_token(), [&own] { own->cancelStatement(); });
            std::cout << kReading << std::endl;
            own->streamRows(QStringLiteral("SELECT i AS I FROM (SELECT pg_sleep(600)) slept, generate_series(1, 3) i"), {},
                            stop->get_token(), {});
        } catch (const std::exception&) {
        }
    });
    ASSERT_TRUE(started);
    std::string networkPassesNothing;
    std::getline(std::cin, networkPassesNothing);
    stop->request_stop();
}

class ProgramEndTest : public test::DatabaseTest {};

// The program ends at once while a layout thread waits on a server connection whose network
// passes nothing (here a relay that holds what it is sent, whose system still answers for it,
// so that only the program can end the wait): the process does not stay behind its windows.
TEST_F(ProgramEndTest, TheProgramEndsAtOnceWhileALayoutWaitsOnANetworkThatPassesNothing)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "the embedded backend has no network";
    test::TcpProxy relay(scratch().options().port);
    const db::ConnectionOptions options = relay.relayed(scratch().options());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kReadThrough), options.connectionString());
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=ProgramEnd.ProgramSideOfTheEndWhileALayoutWaitsOnTheNetwork")});
    QByteArray said;
    while (!said.contains(kReading) && program.waitForReadyRead(30000))
        said += program.readAll();
    ASSERT_TRUE(said.contains(kReading)) << said.toStdString();
    // The statement is on its way to the server, or there.
    QThread::msleep(500);
    relay.hold();
    program.write("\n");
    const bool ended = program.waitForFinished(20000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    EXPECT_TRUE(ended) << "the program still waited on the network 20 s after its end";
    EXPECT_EQ(program.exitCode(), 0) << (said + program.readAll()).toStdString();
}

} // namespace
