/*
 * Runs eight threads, each with its own connection, through ten logins: check the user, draw a
 * number, store the login row under it. Failures are gathered per thread and examined after all
 * have joined. The table is then read through the test's own connection, where 8 x 10 logins must
 * have left 80 rows.
 */
#include "platform/hospitaldb/Counters.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "support/TestDatabase.h"

#include <latch>
#include <thread>

using namespace cardio;

namespace {

class ConcurrentLoginTest : public test::DatabaseTest {};

// Workstations that log in at the same moment each draw their own log sequence:
// every number distinct, every row kept.
TEST_F(ConcurrentLoginTest, SimultaneousLogInsGetDistinctNumbers)
{
    constexpr int workstations = 8;
    constexpr int loginsEach = 10;
    for (int w = 0; w < workstations; ++w)
        addEncipheredUser(QStringLiteral("W%1").arg(w), QStringLiteral("pw%1").arg(w));

    // Holds each thread until all eight have opened their connections, so that the logins overlap
    // instead of running one after another.
    std::latch ready(workstations);
    std::vector<std::thread> threads;
    // Sized before the threads start, and each thread writes only its own element, so no lock is
    // needed.
    std::vector<QString> errors(workstations);
    for (int w = 0; w < workstations; ++w) {
        threads.emplace_back([&, w] {
            try {
                auto connection = openAnother();
                ready.arrive_and_wait();
                const QString id = QStringLiteral("W%1").arg(w);
                for (int i = 0; i < loginsEach; ++i) {
                    if (!hospitaldb::checkDepartmentUser(*connection, id, QStringLiteral("pw%1").arg(w)))
                        throw db::DatabaseError(QStringLiteral("user refused"));
                    const qint64 sequence = hospitaldb::nextNumber(*connection, QStringLiteral("logsequence"));
                    connection->callProcedure(QStringLiteral("Cardio..SP_Hrt_UserLogin"),
                                              {sequence, id, QStringLiteral("Login; "), QDateTime::currentDateTime(), QString()});
                }
            } catch (const std::exception& e) {
                // An exception leaving a thread's function would end the whole program, so its
                // text is kept for the main thread to report.
                errors[size_t(w)] = QString::fromUtf8(e.what());
            }
        });
    }
    for (auto& t : threads)
        t.join();
    for (const QString& error : errors)
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();

    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrt_UserLogin")).toInt(), workstations * loginsEach);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(DISTINCT logsequence) FROM Cardio..tbHrt_UserLogin")).toInt(), workstations * loginsEach);
    // With numbers counted from 1, a highest of 80 leaves no gap: one drawn but not stored would
    // push it to 81.
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT MAX(logsequence) FROM Cardio..tbHrt_UserLogin")).toLongLong(), workstations * loginsEach);
}

} // namespace
