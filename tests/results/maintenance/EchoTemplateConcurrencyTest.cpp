/*
 * Runs four threads that each save ten new templates over their own connection, then checks that
 * no number was drawn twice and no row was lost or mixed up. The threads only collect numbers and
 * errors; the checks run in the test's thread after the joins.
 */
#include "results/maintenance/MaintenanceRecords.h"
#include "support/TestDatabase.h"
#include "support/SaveUnderWay.h"

#include <latch>
#include <set>
#include <thread>

using namespace cardio;
using namespace cardio::results::maintenance;

namespace {

class EchoTemplateConcurrencyTest : public test::DatabaseTest {};

// Workstations creating templates at the same moment: every template keeps its own number.
TEST_F(EchoTemplateConcurrencyTest, SimultaneousNewTemplatesGetDistinctNumbers)
{
    constexpr int workstations = 4;
    constexpr int savesEach = 10;
    // Written without drawing a number, so the saves must also steer clear of an existing 3.
    conn().execute(QStringLiteral("INSERT INTO Cardio..tbechoNormalValuesTemplate (TempID, DoctorID, TempName) VALUES (3, 'D0', 'OLD')"));
    std::latch ready(workstations);
    std::vector<std::thread> threads;
    std::vector<QString> errors(workstations);
    // Sized before the threads start, and each thread touches only its own element, so no lock is
    // needed.
    std::vector<std::vector<int>> ids(workstations);
    for (int w = 0; w < workstations; ++w) {
        threads.emplace_back([&, w] {
            const test::SaveUnderWay underWay;   // this workstation's saves
            try {
                auto connection = openAnother();
                TemplateSave save;
                save.doctorId = QStringLiteral("D%1").arg(w + 1);
                save.useDefault = true;
                save.enabled = true;
                // Waits after connecting, so the slow part is over and the saves really overlap.
                ready.arrive_and_wait();
                for (int i = 0; i < savesEach; ++i) {
                    save.name = QStringLiteral("T%1").arg(i);
                    save.values.fill(save.name);
                    ids[size_t(w)].push_back(saveTemplate(*connection, save).value());
                }
            } catch (const std::exception& e) {
                // An exception leaving a thread would end the process, so its text is kept for the
                // check below.
                errors[size_t(w)] = QString::fromUtf8(e.what());
            }
        });
    }
    for (auto& t : threads)
        t.join();
    for (const QString& error : errors)
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();

    std::set<int> distinct;
    for (const auto& drawn : ids)
        distinct.insert(drawn.begin(), drawn.end());
    // 4 * 10 = 40 numbers; the table holds 41 rows with the old one.
    EXPECT_EQ(int(distinct.size()), workstations * savesEach);
    EXPECT_EQ(distinct.count(3), 0u);
    auto count = [this](const char* sql) { return conn().scalar(QString::fromLatin1(sql)).toInt(); };
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbechoNormalValuesTemplate"), workstations * savesEach + 1);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT TempID) FROM Cardio..tbechoNormalValuesTemplate"), workstations * savesEach + 1);
    // The values were filled with the template's name, so a match shows that both came from the
    // same save.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbechoNormalValuesTemplate WHERE V5 = TempName"), workstations * savesEach);
    // Each doctor ends with one default template: the last one saved.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbechoNormalValuesTemplate WHERE isDefault = 1"), workstations);
}

} // namespace
