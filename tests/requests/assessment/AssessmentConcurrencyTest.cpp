/*
 * Runs six threads, each acting as a workstation with its own connection, that save assessments
 * and credit memos at the same time. Each thread builds one request, waits at a latch, then
 * repeats a cycle of saving, marking the assessment paid and saving a credit memo for that
 * receipt. Once the threads are joined, the main thread counts rows and distinct numbers in the
 * tables to show that nothing was lost, shared or mixed.
 */
#include "requests/assessment/AssessmentSave.h"
#include "shared/Globals.h"
#include "support/TestDatabase.h"
#include "support/SaveUnderWay.h"

#include <latch>
#include <thread>

using namespace cardio;
using namespace cardio::requests;

namespace {

class AssessmentConcurrencyTest : public test::DatabaseTest {};

// Workstations that save assessments and credit memos at the same moment: every assessment,
// request and credit-memo number distinct, every row kept.
TEST_F(AssessmentConcurrencyTest, SimultaneousSavesGetDistinctNumbersAndKeepEveryRow)
{
    constexpr int workstations = 6;
    constexpr int savesEach = 8;
    constexpr int linesEach = 3;
    // Set before any thread starts, so the threads never write it.
    gblRevenueID = QStringLiteral("HS");

    std::latch ready(workstations);
    std::vector<std::thread> threads;
    // One slot per thread, sized up front, so each thread writes its own element and no lock is
    // needed.
    std::vector<QString> errors(workstations);
    for (int w = 0; w < workstations; ++w) {
        // w is captured by value because the loop goes on changing it while the thread runs.
        threads.emplace_back([&, w] {
            const test::SaveUnderWay underWay;   // this workstation's saves
            try {
                auto connection = openAnother();
                AssessmentRequest request;
                request.hospNum = QStringLiteral("H%1").arg(w);
                request.idNum = QStringLiteral("CASH");
                request.lastName = QStringLiteral("WS%1").arg(w);
                request.doctorId = QStringLiteral("D001");
                request.doctor = QStringLiteral("SANTOS");
                request.userCode = QStringLiteral("W%1").arg(w);
                request.clientName = QStringLiteral("DEMO");
                for (const char* code : {"EX1", "EX2", "EX3"})
                    request.lines.push_back({QStringLiteral("HS"), QString::fromLatin1(code), QStringLiteral("EXAM"),
                                             QStringLiteral("1"), QStringLiteral("100.00"), {}, {}, {}});
                // Connecting and building the request are done by now, so the first saves of all
                // the threads collide.
                ready.arrive_and_wait();
                for (int i = 0; i < savesEach; ++i) {
                    const SavedAssessment saved = saveAssessment(*connection, request);
                    const QString receipt = QStringLiteral("OR-") + saved.number;
                    // The credit memo is made against a receipt, so the assessment is paid first.
                    // Deriving the receipt from the assessment number keeps it unique: HS5 gives
                    // OR-HS5.
                    connection->execute(QStringLiteral("UPDATE Billing..tbCashAssessment SET ORNumber = ? WHERE RefNum = ?"),
                                        {receipt, saved.number});
                    saveCreditMemo(*connection, receipt, {request.lastName, {request.hospNum, request.hospNum}}, QStringLiteral("SUP"),
                                   {{QStringLiteral("EX2"), QStringLiteral("HS"), QStringLiteral("1"), QStringLiteral("100.00")}});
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

    // 6 workstations times 8 saves is 48 assessments, and with 3 lines each, 144 rows and 144
    // request numbers.
    const int saves = workstations * savesEach;
    auto count = [this](const char* sql) { return conn().scalar(QString::fromLatin1(sql)).toInt(); };
    EXPECT_EQ(count("SELECT COUNT(*) FROM Billing..tbCashAssessment"), saves * linesEach);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT RequestNum) FROM Billing..tbCashAssessment"), saves * linesEach);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT RefNum) FROM Billing..tbCashAssessment"), saves);
    // Every assessment holds the lines of one save: one patient, three lines.
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT RefNum FROM Billing..tbCashAssessment GROUP BY RefNum "
                    "HAVING COUNT(*) = 3 AND COUNT(DISTINCT HospNum) = 1) s"),
              saves);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Billing..tbCashCMAdvise"), saves);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT CMAdviseNum) FROM Billing..tbCashCMAdvise"), saves);
    // The two counters are read differently: after 48 draws AssessmentNum holds the last number
    // drawn, 48, while CMAdvisenum holds the next one to draw, 49.
    EXPECT_EQ(count("SELECT AssessmentNum FROM Billing..tbAssessmentNum"), saves);
    EXPECT_EQ(count("SELECT CMAdvisenum FROM Billing..tbAssessmentNum"), saves + 1);
}

} // namespace
