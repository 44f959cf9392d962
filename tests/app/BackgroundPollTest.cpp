/*
 * Checks that a poll runs its query away from the calling thread and hands the result back there
 * through the answered signal. The tests hold a query at a gate, start the poll, open the gate and
 * then wait on a signal spy, which runs the event loop until the answer arrives. What the query
 * saw is read only after that wait. Other cases cover a start during a running poll, a query that
 * fails, and a thread that could not be created.
 */
#include "app/BackgroundPoll.h"
#include "platform/database/Connection.h"
#include "support/TestDatabase.h"
#include "support/ThreadStartsRefused.h"

#include <QSignalSpy>
#include <QThread>
#include <cerrno>
#include <future>
#include <memory>
#include <system_error>

using namespace cardio;
using cardio::app::BackgroundPoll;

namespace {

// A poll whose query waits until the test lets it go (five seconds at most), then reads the
// requests on its own connection and says where it ran.
class BackgroundPollTest : public test::DatabaseTest {
protected:
    // Filled in by the query and read by the test once the answer has come. A thread still null
    // means that the query never ran.
    struct Run {
        bool letGo = false;
        const db::Connection* connection = nullptr;
        QThread* thread = nullptr;
    };

    // The gate is copied into the query, but run is held by reference, so the caller's Run must
    // outlive the poll's use of the query.
    BackgroundPoll::Query heldQuery(std::shared_future<void> gate, Run& run)
    {
        return [gate, &run](db::Connection& c) {
            run.letGo = gate.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
            run.connection = &c;
            run.thread = QThread::currentThread();
            return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster"));
        };
    }
    void addRequest() { conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES ('R1')")); }
};

TEST_F(BackgroundPollTest, ASlowPollLeavesItsCallerFreeAndAnswersOnTheCallersThread)
{
    addRequest();
    BackgroundPoll poll(QStringLiteral("pollTest"));
    QThread* answeredOn = nullptr;
    // Connected without a context object, the lambda runs directly in the thread that emits
    // answered, so it records where the signal was raised.
    QObject::connect(&poll, &BackgroundPoll::answered, [&] { answeredOn = QThread::currentThread(); });
    QSignalSpy answers(&poll, &BackgroundPoll::answered);
    std::promise<void> gate;
    Run run;
    // Were the query run inside start, the gate would still be shut, the wait would end after five
    // seconds and letGo would stay false.
    ASSERT_TRUE(poll.start(conn().options(), heldQuery(gate.get_future().share(), run)));
    gate.set_value();   // only reached while the query still waits
    ASSERT_TRUE(answers.wait(10000));
    EXPECT_TRUE(run.letGo) << "the caller waited for the query";
    EXPECT_NE(run.thread, QThread::currentThread());
    EXPECT_NE(run.connection, &conn());
    EXPECT_EQ(answeredOn, QThread::currentThread());
    EXPECT_EQ(answers.at(0).at(0).toInt(), 1);
}

TEST_F(BackgroundPollTest, AStartWhileThePollRunsStartsNothing)
{
    BackgroundPoll poll(QStringLiteral("pollTest"));
    QSignalSpy answers(&poll, &BackgroundPoll::answered);
    std::promise<void> gate;
    // Kept as a shared future so that several queries can wait on one gate. The last start finds
    // it already open and passes at once.
    const std::shared_future<void> opened = gate.get_future().share();
    Run first, second;
    ASSERT_TRUE(poll.start(conn().options(), heldQuery(opened, first)));
    EXPECT_FALSE(poll.start(conn().options(), heldQuery(opened, second)));
    EXPECT_TRUE(poll.running());
    gate.set_value();
    ASSERT_TRUE(answers.wait(10000));
    EXPECT_FALSE(poll.running());
    EXPECT_EQ(second.thread, nullptr) << "the overlapping start ran its query";

    addRequest();
    ASSERT_TRUE(poll.start(conn().options(), heldQuery(opened, second)));
    ASSERT_TRUE(answers.wait(10000));
    EXPECT_EQ(second.connection, first.connection) << "the poll keeps its connection";
    // The spy keeps earlier answers, so index 1 is the second poll, which counts the one request
    // added in between.
    EXPECT_EQ(answers.at(1).at(0).toInt(), 1);
}

TEST_F(BackgroundPollTest, AFailingQueryAnswersNullAndTheNextPollRuns)
{
    BackgroundPoll poll(QStringLiteral("pollTest"));
    QSignalSpy answers(&poll, &BackgroundPoll::answered);
    ASSERT_TRUE(poll.start(conn().options(), [](db::Connection& c) {
        return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbNoSuchTable"));
    }));
    ASSERT_TRUE(answers.wait(10000));
    EXPECT_TRUE(answers.at(0).at(0).isNull());
    ASSERT_TRUE(poll.start(conn().options(), [](db::Connection& c) {
        return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster"));
    }));
    ASSERT_TRUE(answers.wait(10000));
    EXPECT_EQ(answers.at(1).at(0).toInt(), 0);
}

// A poll whose thread the system refused (the workstation at its limit of threads) runs nothing
// and says so at its first start, once with the system's reason, however often it is started.
TEST_F(BackgroundPollTest, APollWhoseThreadIsRefusedSaysSoOnceAndRunsNothing)
{
    // Held by pointer so that the poll is built while threads are refused yet outlives that scope.
    // The starts below come after the refusal has ended and must still return false.
    std::unique_ptr<BackgroundPoll> poll;
    {
        const test::ThreadStartsRefused refused;
        poll = std::make_unique<BackgroundPoll>(QStringLiteral("pollTest"));
    }
    QSignalSpy answers(poll.get(), &BackgroundPoll::answered);
    QSignalSpy told(poll.get(), &BackgroundPoll::cannotRun);
    bool ran = false;
    for (int start = 0; start < 3; ++start)
        EXPECT_FALSE(poll->start(conn().options(), [&](db::Connection&) {
            ran = true;
            return QVariant(1);
        })) << "start " << start;
    // The wait also runs the event loop, so an answer queued late would be caught within the half
    // second.
    EXPECT_FALSE(answers.wait(500));
    EXPECT_FALSE(ran);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.at(0).at(0).toString(), QString::fromStdString(std::generic_category().message(EAGAIN)));
}

} // namespace
