#include "results/stress/TreadmillProtocols.h"

#include <gtest/gtest.h>

using namespace cardio::results::stress;

namespace {

// One protocol as the forms show it: tab, stored code, report and title, and a few stages of
// each generation (stage number as the form numbers it, its speed, grade and METs).
struct StageCheck {
    int stage;
    const char *speed, *grade, *mets;
};
struct ProtocolCase {
    const char *tab, *report, *title;
    int version2Stages, firstVersionStages;
    QList<StageCheck> version2, firstVersion;
    QList<QPair<int, const char*>> oxygen, functionalClass;   // version 2
};

const QList<ProtocolCase> kProtocols{
    {"&Neptet", "ExerciseTestingNeptet.rpt", "STRESS TEST - NEPTET", 10, 10,
     {{1, "2.0", "0.0", "2"}, {3, "2.0", "7.5", "4"}, {10, "3.0", "20.0", "11"}},
     {{0, "2.0", "0.0", "2"}, {2, "2.0", "7.5", "4"}, {9, "3.0", "20.0", "11"}},
     {{6, "24.0"}, {10, "38.5"}}, {{1, "IV"}, {2, "III"}, {3, ""}, {4, "II"}, {6, "I"}}},
    {"&Kattus", "ExerciseTestingKattus.rpt", "STRESS TEST - KATTUS", 6, 6,
     {{1, "2.0", "10", "4"}, {6, "4.0", "22", "14"}},
     {{0, "2.0", "10", "4"}, {5, "4.0", "22", "14"}},
     {{1, "14"}, {6, "49.0"}}, {{1, "II"}, {2, "I"}, {3, ""}}},
    {"&Modified Naughton", "ExerciseTestingNaughton.rpt", "STRESS TEST - NAUGHTON", 5, 5,
     {{1, "1.0", "0.0", "1.6"}, {4, "2.0", "10.5", "5"}},
     {{0, "1.0", "0.0", "1.6"}, {3, "2.0", "10.2", "5"}},
     {{1, "5.0"}, {5, "21.0"}}, {{1, "IV"}, {2, "III"}, {4, "II"}, {5, ""}}},
    {"&Bruce", "ExerciseTestingBruce.rpt", "STRESS TEST - BRUCE", 7, 8,
     {{1, "1.7", "10", "5"}, {7, "6.0", "22", "18"}},
     {{0, "1.00", "5.00", ""}, {3, "3.40", "14.00", "10.10"}, {7, "6.00", "22.00", "19.10"}},
     {{1, "17.5"}, {7, "63.0"}}, {{1, "II"}, {2, "I"}, {7, ""}}},
    {"Modified B&ruce", "ExerciseTestingModeBruce.rpt", "STRESS TEST - MODEBRUCE", 8, 10,
     {{1, "1.0", "5", "2"}, {8, "6.0", "22", "18"}},
     {{0, "1.0", "0.00", ""}, {1, "1.50", "0.00", "2.30"}, {9, "6.00", "22.00", "19.10"}},
     {{1, "7.0"}, {8, "63.0"}}, {{1, "IV"}, {2, "II"}, {3, "I"}, {4, ""}}},
};

TEST(TreadmillProtocols, TabsCodesReportsAndStageTextsAreTheProtocolsOwn)
{
    const QList<TreadmillProtocol>& protocols = treadmillProtocols();
    ASSERT_EQ(protocols.size(), kProtocols.size());
    for (int i = 0; i < protocols.size(); ++i) {
        const TreadmillProtocol& p = protocols[i];
        const ProtocolCase& expected = kProtocols[i];
        SCOPED_TRACE(expected.title);
        EXPECT_EQ(p.index, i);
        EXPECT_EQ(p.code, QString::number(i));
        EXPECT_EQ(p.tab, expected.tab);
        EXPECT_EQ(p.report, expected.report);
        EXPECT_EQ(p.title, expected.title);
        ASSERT_EQ(p.version2.stages.size(), expected.version2Stages);
        ASSERT_EQ(p.firstVersion.stages.size(), expected.firstVersionStages);
        // Version 2 numbers stages from 1, the first version from 0.
        for (const StageCheck& s : expected.version2) {
            const StageText& t = p.version2.stages[s.stage - 1];
            EXPECT_EQ(t.speed, s.speed) << s.stage;
            EXPECT_EQ(t.grade, s.grade) << s.stage;
            EXPECT_EQ(t.workload, s.mets) << s.stage;
        }
        for (const StageCheck& s : expected.firstVersion) {
            const StageText& t = p.firstVersion.stages[s.stage];
            EXPECT_EQ(t.speed, s.speed) << s.stage;
            EXPECT_EQ(t.grade, s.grade) << s.stage;
            EXPECT_EQ(t.workload, s.mets) << s.stage;
        }
        for (const auto& [stage, oxygen] : expected.oxygen)
            EXPECT_EQ(p.version2.stages[stage - 1].oxygen, oxygen) << stage;
        for (const auto& [stage, grade] : expected.functionalClass)
            EXPECT_EQ(p.version2.stages[stage - 1].functionalClass, grade) << stage;
    }
}

TEST(TreadmillProtocols, OnlyTheFiveStoredCodesNameAProtocol)
{
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(protocolOfCode(QString::number(i)));
        EXPECT_EQ(protocolOfCode(QString::number(i))->index, i);
    }
    for (const char* other : {"", "5", "-1", " 3", "3 ", "B", "03"})
        EXPECT_EQ(protocolOfCode(QString::fromLatin1(other)), nullptr) << other;
}

} // namespace
