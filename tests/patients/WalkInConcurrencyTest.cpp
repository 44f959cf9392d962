/*
 * Registers walk-in patients from two threads at once, each on its own database connection, and
 * checks that no number is given twice. The threads open their connections, meet at a latch and
 * then register in a loop; results are examined after both have been joined.
 */
#include "patients/PatientData.h"
#include "support/TestDatabase.h"
#include "support/SaveUnderWay.h"

#include <latch>
#include <set>
#include <thread>

using namespace cardio;

namespace {

class WalkInConcurrencyTest : public test::DatabaseTest {};

// Two workstations registering walk-ins at the same moment each get their own numbers.
TEST_F(WalkInConcurrencyTest, SimultaneousRegistrationsGetDistinctNumbers)
{
    conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbLastWalkInNum (lastopd, transnum) VALUES ('W0000002', '0000002')"));
    constexpr int workstations = 2;
    constexpr int each = 10;
    // Holds each thread until both have a connection, so that the registrations overlap instead of
    // running one after the other.
    std::latch ready(workstations);
    // Each thread writes to its own element of these vectors, which are sized beforehand, so no
    // lock is needed.
    std::vector<std::vector<QString>> numbers(workstations);
    std::vector<QString> errors(workstations);
    std::vector<std::thread> threads;
    for (int w = 0; w < workstations; ++w) {
        threads.emplace_back([&, w] {
            const test::SaveUnderWay underWay;   // this workstation's saves
            // An exception leaving a thread's function would end the whole program, so its text is
            // kept and reported after the join.
            try {
                auto connection = openAnother();
                ready.arrive_and_wait();
                for (int i = 0; i < each; ++i)
                    numbers[size_t(w)].push_back(patients::registerWalkInPatient(
                        *connection, {QStringLiteral("WS%1").arg(w), QStringLiteral("N%1").arg(i), QString(), QString(), QString(),
                                      QString(), QStringLiteral("M"), QString(), QString(), QString()}).hospitalNumber);
            } catch (const std::exception& e) {
                errors[size_t(w)] = QString::fromUtf8(e.what());
            }
        });
    }
    for (auto& t : threads)
        t.join();
    for (const QString& error : errors)
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    std::set<QString> distinct;
    for (const auto& list : numbers)
        distinct.insert(list.begin(), list.end());
    EXPECT_EQ(int(distinct.size()), workstations * each);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbCashPatient")).toInt(), workstations * each);
    // The counter starts at 2 and moves once for each patient: 2 + 2 * 10 gives W22, with no
    // number skipped.
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT lastopd FROM Patient_Data..tbLastWalkInNum")).toString(),
              QStringLiteral("W%1").arg(2 + workstations * each));
}

} // namespace
