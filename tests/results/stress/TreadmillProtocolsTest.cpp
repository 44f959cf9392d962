/*
 * Pins the texts and grid positions of the five treadmill protocols that treadmillProtocols()
 * returns, and the two lookups that find a protocol by its code. The expected values stand in
 * constant tables, and a test walks its table and the protocol list side by side, so entry i of a
 * table must describe protocol i. Texts are compared as strings, which makes "10" and "10.0"
 * different values. Sizes are asserted before lists are indexed together, as a shorter list would
 * otherwise be read past its end. The tests change nothing and can run in any order.
 */
#include "results/stress/TreadmillProtocols.h"

#include <gtest/gtest.h>

using namespace cardio::results::stress;

namespace {

// One protocol as the forms show it: tab, stored code, report and title, and a few stages of
// each generation (stage number as the form numbers it, its speed, grade and METs).
struct StageCheck {
    // The number follows the form's own count, so it means different stages in the two
    // generations: 3 is the third stage in version2 but the fourth in firstVersion.
    int stage;
    // The METs text is compared with the workload field of StageText. An empty text states that
    // the stage has none.
    const char *speed, *grade, *mets;
};
// The stages listed are samples, so the two counts carry the check on the full length: Bruce has 7
// stages in version 2 and 8 in the first version, with two and three of them spelled out. The
// stored code has no member, as the test derives it from the position. Designated initializers
// must keep the order in which the members are declared.
struct ProtocolCase {
    const char *tab, *report, *title;
    int version2Stages, firstVersionStages;
    QList<StageCheck> version2, firstVersion;
    // The int is a stage number counted from 1. A pair with an empty text asserts that the stage
    // has no functional class, as {3, ""} does for Neptet between III at stage 2 and II at stage
    // 4.
    QList<QPair<int, const char*>> oxygen, functionalClass;   // version 2
};

// The order matters: the positions 0 to 4 are also the index and the stored code, so a protocol
// inserted in the middle would shift the codes after it. The ampersand in a tab text marks the
// shortcut letter, and the five letters N, K, M, B and R differ; with B used by "&Bruce", the last
// tab marks its r.
const QList<ProtocolCase> kProtocols{
    {.tab = "&Neptet", .report = "ExerciseTestingNeptet.rpt", .title = "STRESS TEST - NEPTET",
     .version2Stages = 10, .firstVersionStages = 10,
     .version2 = {{.stage = 1, .speed = "2.0", .grade = "0.0", .mets = "2"}, {.stage = 3, .speed = "2.0", .grade = "7.5", .mets = "4"},
                  {.stage = 10, .speed = "3.0", .grade = "20.0", .mets = "11"}},
     .firstVersion = {{.stage = 0, .speed = "2.0", .grade = "0.0", .mets = "2"}, {.stage = 2, .speed = "2.0", .grade = "7.5", .mets = "4"},
                      {.stage = 9, .speed = "3.0", .grade = "20.0", .mets = "11"}},
     .oxygen = {{6, "24.0"}, {10, "38.5"}}, .functionalClass = {{1, "IV"}, {2, "III"}, {3, ""}, {4, "II"}, {6, "I"}}},
    {.tab = "&Kattus", .report = "ExerciseTestingKattus.rpt", .title = "STRESS TEST - KATTUS",
     .version2Stages = 6, .firstVersionStages = 6,
     .version2 = {{.stage = 1, .speed = "2.0", .grade = "10", .mets = "4"}, {.stage = 6, .speed = "4.0", .grade = "22", .mets = "14"}},
     .firstVersion = {{.stage = 0, .speed = "2.0", .grade = "10", .mets = "4"}, {.stage = 5, .speed = "4.0", .grade = "22", .mets = "14"}},
     .oxygen = {{1, "14"}, {6, "49.0"}}, .functionalClass = {{1, "II"}, {2, "I"}, {3, ""}}},
    {.tab = "&Modified Naughton", .report = "ExerciseTestingNaughton.rpt", .title = "STRESS TEST - NAUGHTON",
     .version2Stages = 5, .firstVersionStages = 5,
     .version2 = {{.stage = 1, .speed = "1.0", .grade = "0.0", .mets = "1.6"}, {.stage = 4, .speed = "2.0", .grade = "10.5", .mets = "5"}},
     .firstVersion = {{.stage = 0, .speed = "1.0", .grade = "0.0", .mets = "1.6"},
                      {.stage = 3, .speed = "2.0", .grade = "10.2", .mets = "5"}},
     .oxygen = {{1, "5.0"}, {5, "21.0"}}, .functionalClass = {{1, "IV"}, {2, "III"}, {4, "II"}, {5, ""}}},
    {.tab = "&Bruce", .report = "ExerciseTestingBruce.rpt", .title = "STRESS TEST - BRUCE",
     .version2Stages = 7, .firstVersionStages = 8,
     .version2 = {{.stage = 1, .speed = "1.7", .grade = "10", .mets = "5"}, {.stage = 7, .speed = "6.0", .grade = "22", .mets = "18"}},
     .firstVersion = {{.stage = 0, .speed = "1.00", .grade = "5.00", .mets = ""},
                      {.stage = 3, .speed = "3.40", .grade = "14.00", .mets = "10.10"},
                      {.stage = 7, .speed = "6.00", .grade = "22.00", .mets = "19.10"}},
     .oxygen = {{1, "17.5"}, {7, "63.0"}}, .functionalClass = {{1, "II"}, {2, "I"}, {7, ""}}},
    {.tab = "Modified B&ruce", .report = "ExerciseTestingModeBruce.rpt", .title = "STRESS TEST - MODEBRUCE",
     .version2Stages = 8, .firstVersionStages = 10,
     .version2 = {{.stage = 1, .speed = "1.0", .grade = "5", .mets = "2"}, {.stage = 8, .speed = "6.0", .grade = "22", .mets = "18"}},
     .firstVersion = {{.stage = 0, .speed = "1.0", .grade = "0.00", .mets = ""},
                      {.stage = 1, .speed = "1.50", .grade = "0.00", .mets = "2.30"},
                      {.stage = 9, .speed = "6.00", .grade = "22.00", .mets = "19.10"}},
     .oxygen = {{1, "7.0"}, {8, "63.0"}}, .functionalClass = {{1, "IV"}, {2, "II"}, {3, "I"}, {4, ""}}},
};

// A failed count ends the test at that protocol, while a failed text is reported and the loop goes
// on, so one run lists the differing texts together.
TEST(TreadmillProtocols, TabsCodesReportsAndStageTextsAreTheProtocolsOwn)
{
    const QList<TreadmillProtocol>& protocols = treadmillProtocols();
    ASSERT_EQ(protocols.size(), kProtocols.size());
    for (int i = 0; i < protocols.size(); ++i) {
        const TreadmillProtocol& p = protocols[i];
        const ProtocolCase& expected = kProtocols[i];
        // Adds the protocol's title to failures raised in this pass; the messages below would
        // otherwise name just a stage number.
        SCOPED_TRACE(expected.title);
        EXPECT_EQ(p.index, i);
        // The code is the index written as text, so Bruce at position 3 has code "3".
        EXPECT_EQ(p.code, QString::number(i));
        EXPECT_EQ(p.tab, expected.tab);
        EXPECT_EQ(p.report, expected.report);
        EXPECT_EQ(p.title, expected.title);
        // Both counts must hold before the loops below index the lists. The first version of Bruce
        // is read at index 7, which takes 8 stages.
        ASSERT_EQ(p.version2.stages.size(), expected.version2Stages);
        ASSERT_EQ(p.firstVersion.stages.size(), expected.firstVersionStages);
        // Version 2 numbers stages from 1, the first version from 0.
        for (const StageCheck& s : expected.version2) {
            // Stage 10 of Neptet reads index 9 and expects speed "3.0", grade "20.0" and workload
            // "11".
            const StageText& t = p.version2.stages[s.stage - 1];
            EXPECT_EQ(t.speed, s.speed) << s.stage;
            EXPECT_EQ(t.grade, s.grade) << s.stage;
            EXPECT_EQ(t.workload, s.mets) << s.stage;
        }
        for (const StageCheck& s : expected.firstVersion) {
            // Without a shift, stage 9 of Neptet is index 9 as well, and so expects the same three
            // texts as stage 10 of version 2.
            const StageText& t = p.firstVersion.stages[s.stage];
            EXPECT_EQ(t.speed, s.speed) << s.stage;
            EXPECT_EQ(t.grade, s.grade) << s.stage;
            EXPECT_EQ(t.workload, s.mets) << s.stage;
        }
        // Oxygen and functional class are checked for version 2 alone, with the same shift by one:
        // {6, "24.0"} of Neptet reads index 5.
        for (const auto& [stage, oxygen] : expected.oxygen)
            EXPECT_EQ(p.version2.stages[stage - 1].oxygen, oxygen) << stage;
        for (const auto& [stage, grade] : expected.functionalClass)
            EXPECT_EQ(p.version2.stages[stage - 1].functionalClass, grade) << stage;
    }
}

// The stress test form's protocols, every stage as the form shows it: speed, grade, oxygen
// consumption, workload and functional class.
struct StressCase {
    // The name differs from the tab text, which carries the shortcut mark and a longer wording:
    // "Modified B&ruce" goes with "MBruce".
    const char *tab, *name;
    // A row holds speed, grade, oxygen, workload and functional class, the order in which the test
    // builds the row it compares.
    QList<QStringList> stages;
};
// The stages are given in full, so the length of a list is also the expected stage count. Empty
// texts are checked too: stage 3 of NIH must have no class, although stages 2 and 4 have one.
const QList<StressCase> kStress{
    {"&NIH", "NIH",
     {{"2.0", "0.0", "7.0", "2", "IV"}, {"2.0", "3.5", "10.5", "3", "III"}, {"2.0", "7.5", "14.0", "4", ""},
      {"2.0", "10.5", "17.5", "5", "II"}, {"2.0", "14.0", "21.0", "6", ""}, {"2.0", "17.5", "24.0", "7", "I"},
      {"3.0", "12.5", "28.0", "8", ""}, {"3.0", "15.0", "31.5", "9", ""}, {"3.0", "17.0", "35.0", "10", ""},
      {"3.0", "20.0", "38.5", "11", ""}}},
    {"&Kattus", "Kattus",
     {{"2.0", "10", "12.5", "4", ""}, {"3.0", "10", "24.5", "7", ""}, {"4.0", "10", "28.0", "8", ""},
      {"4.0", "14", "35.0", "10", ""}, {"4.0", "18", "42.0", "12", ""}, {"4.0", "22", "50.0", "14", ""}}},
    {"&Modified Naughton", "Naughton",
     {{"1.0", "0.0", "5.9", "1.6", "IV"}, {"2.0", "3.5", "10.5", "3", "III"}, {"2.0", "7.0", "14.0", "4", "II"},
      {"2.0", "10.5", "17.5", "5", ""}, {"2.0", "12.5", "21.0", "6", ""}}},
    {"&Bruce", "Bruce",
     {{"1.7", "10", "14", "4", "II"}, {"2.5", "12", "24.5", "7", ""}, {"3.4", "14", "35", "10", "I"}, {"4.2", "16", "49", "14", ""},
      {"5.0", "18", "56", "16", ""}, {"5.5", "20", "63", "18", ""}, {"6.0", "22", "73.5", "21", ""}}},
    {"Modified B&ruce", "MBruce",
     {{"1.7", "0.0", "8.0", "2.3", "IV"}, {"1.7", "5.0", "12.0", "3.5", "III"}, {"1.7", "10.0", "16.0", "4.6", ""},
      {"2.5", "12.0", "25.0", "7.0", "II"}, {"3.4", "14.0", "35.0", "10.1", ""}, {"4.2", "16.0", "45.0", "12.9", "I"},
      {"5.0", "18.0", "53.0", "15.0", ""}, {"5.5", "20.0", "59.0", "16.9", ""}, {"6.0", "22.0", "67.0", "19.1", ""}}},
};

// This form's stages are a table of their own beside version2 and firstVersion, and the texts may
// differ for the same stage: Bruce stage 1 has workload "4" here and "5" in version 2. A text
// changed in one table is therefore not to be carried over to the others.
TEST(TreadmillProtocols, TheStressTestFormsTabsNamesAndStagesAreItsOwn)
{
    const QList<TreadmillProtocol>& protocols = treadmillProtocols();
    ASSERT_EQ(protocols.size(), kStress.size());
    for (int i = 0; i < protocols.size(); ++i) {
        const TreadmillProtocol& p = protocols[i];
        const StressCase& expected = kStress[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(p.stressTab, expected.tab);
        EXPECT_EQ(p.stressName, expected.name);
        // The count is asserted first because the loop below indexes both lists. It also fixes the
        // last open row: 10 stages of NIH give 12, and 5 of Naughton give 7.
        ASSERT_EQ(p.stress.stages.size(), expected.stages.size());
        // Stage n is row n + 2: the rows after the last stage are closed.
        EXPECT_EQ(p.stress.lastOpenRow, expected.stages.size() + 2);
        for (int s = 0; s < expected.stages.size(); ++s) {
            const StageText& t = p.stress.stages[s];
            // The extra parentheses keep the commas of the braced list from being read as separate
            // macro arguments.
            EXPECT_EQ((QStringList{t.speed, t.grade, t.oxygen, t.workload, t.functionalClass}), expected.stages[s]) << "stage " << s + 1;
        }
    }
}

// The two site forms' grids: every stage as each shows it, the grid row of its first stage,
// its last open row and its own size, and the site report.
struct SiteCase {
    const char* report;
    QList<QStringList> site;
    // The site grid starts at row 1, so its last open row equals the stage count: 10 for Neptet, 6
    // for Kattus.
    int siteLastOpen;
    QList<QStringList> first;
    // The last open row is firstRow + stages - 1: for Neptet 4 + 10 - 1 = 13, for Kattus 3 + 6 - 1
    // = 8. Neptet has 14 rows and 9 columns, which makes row 13 the last one counted from 0; the
    // other four tables hold 0 for both sizes.
    int firstRow, firstLastOpen, rows, cols;
};
// In the first grid of Neptet the workload is empty throughout and the class is filled in at each
// stage, while the first grids of the other four have a workload for each stage.
const QList<SiteCase> kSite{
    {.report = "ExerciseTestingNeptet.rpt",
     .site = {{"2.0", "0.0", "7.0", "2", "IV"}, {"2.0", "3.5", "10.3", "3", ""}, {"2.0", "7.5", "14.0", "4", "III"},
              {"2.0", "10.5", "17.5", "5", ""}, {"2.0", "14.0", "21.0", "6", "II"}, {"2.0", "17.5", "24.5", "7", ""},
              {"3.0", "12.5", "28.0", "8", ""}, {"3.0", "15.0", "31.5", "9", ""}, {"3.0", "17.5", "33.0", "10", ""},
              {"3.0", "30.0", "39", "11", ""}},
     .siteLastOpen = 10,
     .first = {{"2.0", "0.0", "7.0", "", "IV"}, {"2.0", "3.5", "10.5", "", "III"}, {"2.0", "7.5", "14.0", "", "III"},
               {"2.0", "10.5", "17.5", "", "II"}, {"2.0", "14.0", "21.0", "", "II"}, {"2.0", "17.5", "24.5", "", "I"},
               {"3.0", "12.5", "28.0", "", "I"}, {"3.0", "15.0", "31.5", "", "I"}, {"3.0", "17.5", "35.0", "", "I"},
               {"3.0", "20.0", "38.5", "", "I"}},
     .firstRow = 4, .firstLastOpen = 13, .rows = 14, .cols = 9},
    {.report = "ExerciseTestingKattus.rpt",
     .site = {{"2.0", "10", "14.0", "4", "II"}, {"3.0", "10", "24.5", "7", ""}, {"4.0", "10", "28.0", "8", "I"},
              {"4.0", "14", "35.0", "10", ""}, {"4.0", "19", "42.0", "12", ""}, {"4.0", "22", "49.0", "14", ""}},
     .siteLastOpen = 6,
     .first = {{"2.0", "10", "12.5", "4", ""}, {"3.0", "10", "24.5", "7", ""}, {"4.0", "10", "28.0", "8", ""},
               {"4.0", "14", "35.0", "10", ""}, {"4.0", "18", "42.0", "12", ""}, {"4.0", "22", "50.0", "14", ""}},
     .firstRow = 3, .firstLastOpen = 8, .rows = 0, .cols = 0},
    {.report = "ExerciseTestingNaughton.rpt",
     .site = {{"1.0", "0.0", "5.9", "1.6", "IV"}, {"2.0", "3.5", "10.5", "3", "III"}, {"2.0", "7.0", "14.0", "4", ""},
              {"2.0", "10.5", "17.5", "5", "II"}, {"2.0", "12.5", "21.0", "6", ""}},
     .siteLastOpen = 5,
     .first = {{"1.0", "0.0", "5.9", "1.6", "IV"}, {"2.0", "3.5", "10.5", "3", "III"}, {"2.0", "7.0", "14.0", "4", "II"},
               {"2.0", "10.5", "17.5", "5", ""}, {"2.0", "12.5", "21.0", "6", ""}},
     .firstRow = 3, .firstLastOpen = 7, .rows = 0, .cols = 0},
    {.report = "ExerciseTestingBruce.rpt",
     .site = {{"1.0", "5", "7.0", "2", "IV"}, {"1.7", "10", "17.5", "5", "II"}, {"2.5", "12", "24.5", "7", "I"},
              {"3.4", "14", "35.0", "10", ""}, {"4.2", "16", "42.0", "12", ""}, {"5.0", "18", "49.0", "14", ""}},
     .siteLastOpen = 6,
     .first = {{"1.7", "10", "14", "4", "II"}, {"2.3", "12", "24.5", "7", ""}, {"3.4", "14", "55", "10", "I"},
               {"4.2", "16", "49", "14", ""}, {"5.0", "18", "56", "16", ""}, {"5.5", "20", "63", "18", ""},
               {"6.0", "22", "73.5", "21", ""}},
     .firstRow = 3, .firstLastOpen = 9, .rows = 0, .cols = 0},
    {.report = "ExerciseTestingModifiedBruce.rpt",
     .site = {{"1.0", "5", "7.0", "2", "IV"}, {"1.7", "10", "17.5", "5", "II"}, {"2.5", "12", "24.5", "7", "I"},
              {"3.4", "14", "35.0", "10", ""}, {"4.2", "16", "42.0", "12", ""}, {"5.0", "18", "49.0", "14", ""},
              {"5.5", "20", "56.0", "16", ""}, {"6.0", "22", "63.0", "18", ""}},
     .siteLastOpen = 8,
     .first = {{"1.7", "0.0", "8.0", "2.3", "IV"}, {"1.7", "5.0", "12.0", "3.5", "III"}, {"1.7", "10.3", "16.0", "4.6", ""},
               {"2.5", "12.0", "25.0", "7.0", "II"}, {"3.4", "14.0", "35.0", "10.1", ""}, {"4.2", "16.0", "45.0", "12.9", "I"},
               {"5.0", "18.0", "53.0", "15.0", ""}, {"5.5", "20.0", "59.0", "16.9", ""}, {"6.0", "22.0", "67.0", "19.1", ""}},
     .firstRow = 3, .firstLastOpen = 11, .rows = 0, .cols = 0},
};

// Turns a stage table into lists of five texts in the column order of the expected tables. One
// comparison of the result then covers the stage count, the order and the texts; an empty table
// gives an empty list.
QList<QStringList> texts(const StageTable& table)
{
    QList<QStringList> rows;
    for (const StageText& t : table.stages)
        rows << QStringList{t.speed, t.grade, t.oxygen, t.workload, t.functionalClass};
    return rows;
}

// Whole lists are compared here, and lists of different length are unequal, so the stage counts
// need no ASSERT of their own.
TEST(TreadmillProtocols, TheSiteFormsStagesGridsAndReportsAreTheirOwn)
{
    const QList<TreadmillProtocol>& protocols = treadmillProtocols();
    ASSERT_EQ(protocols.size(), kSite.size());
    for (int i = 0; i < protocols.size(); ++i) {
        const TreadmillProtocol& p = protocols[i];
        const SiteCase& expected = kSite[i];
        SCOPED_TRACE(expected.report);
        EXPECT_EQ(p.siteReport, expected.report);
        EXPECT_EQ(texts(p.site), expected.site);
        // Row 1 holds for the five site tables, so it is written here; siteFirst starts at row 4
        // or 3 and takes its value from the case.
        EXPECT_EQ(p.site.firstRow, 1);
        EXPECT_EQ(p.site.lastOpenRow, expected.siteLastOpen);
        EXPECT_EQ(texts(p.siteFirst), expected.first);
        EXPECT_EQ(p.siteFirst.firstRow, expected.firstRow);
        EXPECT_EQ(p.siteFirst.lastOpenRow, expected.firstLastOpen);
        EXPECT_EQ(p.siteFirst.rows, expected.rows);
        EXPECT_EQ(p.siteFirst.cols, expected.cols);
    }
}

// The protocol-menu form's protocols: code, caption, report and title, and every stage.
struct MenuCase {
    // The code is a word found by protocolOfMenuCode, a key separate from the "0" to "4" that
    // protocolOfCode takes.
    const char *code, *caption, *report, *title;
    QList<QStringList> stages;
};
// Whole numbers are written without decimals, "2" where other forms have "2.0", and the comparison
// is by text. Bruce's last two stages have a speed and a grade but empty oxygen, workload and
// class. The doubled backslash that starts a report text is one character in the string.
const QList<MenuCase> kMenu{
    {"NEPTET", "STRESS TESST - NEPTED", "\\StresstestNeptet.rpt", "STRESS TEST - NEPTET",
     {{"2", "0", "7", "2", "IV"}, {"2", "3.5", "10.5", "3", "III"}, {"2", "7.5", "14", "4", "III"}, {"2", "10.5", "17.5", "5", "II"},
      {"2", "14", "21", "6", "II"}, {"2", "17.5", "24.5", "7", ""}, {"3", "12.5", "28", "8", ""}, {"3", "15", "31.5", "9", ""},
      {"3", "17.5", "35", "10", ""}, {"3", "20", "39.5", "11", ""}}},
    {"KATTUS", "STRESS TESST - KATTUS", "\\StresstestKattus.rpt", "STRESS TEST - KATTUS",
     {{"2", "10", "14", "4", "II"}, {"3", "10", "24.5", "7", "I"}, {"4", "10", "28", "8", "I"}, {"4", "14", "35", "10", "I"},
      {"4", "18", "42", "12", "I"}, {"4", "22", "49", "14", "I"}}},
    {"MNAUGHTON", "STRESS TESST - MODIFIED NAUGHTON", "\\StresstestModNaughton.rpt", "STRESS TEST - MODIFIED NAUGHTON",
     {{"1", "0", "5.9", "1.6", "IV"}, {"2", "3.5", "10.5", "3", "III"}, {"2", "7", "14", "4", "III"}, {"2", "10.5", "17.5", "5", "II"},
      {"2", "12.5", "21", "6", "II"}}},
    {"BRUCE", "STRESS TESST - BRUCE", "\\StresstestbRUCE.rpt", "STRESS TEST - BRUCE",
     {{"1.7", "10", "18", "4.8", ""}, {"2.5", "12", "25", "6.8", ""}, {"3.4", "14", "34", "9.6", ""}, {"4.2", "16", "46", "13.2", ""},
      {"5", "18", "55", "16.1", ""}, {"5.5", "20", "", "", ""}, {"6", "22", "", "", ""}}},
    {"MBRUCE", "STRESS TESST - MODIFIED BRUCE", "\\StresstestModBruce.rpt", "STRESS TEST - MODIFIED BRUCE",
     {{"1", "5", "7", "2", "IV"}, {"1.7", "10", "17.5", "5", "II"}, {"2.5", "12", "14.5", "7", "I"}, {"3.4", "14", "35", "10", "I"},
      {"4.2", "16", "42", "12", "I"}, {"5", "18", "49", "14", "I"}, {"5.5", "20", "56", "16", "I"}, {"6", "22", "63", "18", "I"}}},
};

// Checks the texts by position first and then goes the other way, from the code back to the entry.
TEST(TreadmillProtocols, TheProtocolMenuFormsCodesCaptionsReportsAndStagesAreItsOwn)
{
    const QList<TreadmillProtocol>& protocols = treadmillProtocols();
    ASSERT_EQ(protocols.size(), kMenu.size());
    for (int i = 0; i < protocols.size(); ++i) {
        const TreadmillProtocol& p = protocols[i];
        const MenuCase& expected = kMenu[i];
        SCOPED_TRACE(expected.code);
        EXPECT_EQ(p.menuCode, expected.code);
        EXPECT_EQ(p.menuCaption, expected.caption);
        EXPECT_EQ(p.menuReport, expected.report);
        EXPECT_EQ(p.menuTitle, expected.title);
        EXPECT_EQ(texts(p.menu), expected.stages);
        EXPECT_EQ(p.menu.firstRow, 4);
        // The stages start at row 4, so the ten of Neptet fill rows 4 to 13 and need a row count
        // of 14; the five of modified Naughton need 9.
        EXPECT_EQ(p.menu.rows, 4 + expected.stages.size());
        // Addresses are compared, so the lookup must return the list's own entry; a pointer to an
        // equal copy would fail.
        EXPECT_EQ(protocolOfMenuCode(QString::fromLatin1(expected.code)), &p);
    }
    // The menu's codes are compared exactly.
    for (const char* other : {"", "kattus", " BRUCE", "BRUCE ", "MODIFIED BRUCE", "0"})
        EXPECT_EQ(protocolOfMenuCode(QString::fromLatin1(other)), nullptr) << other;
}

// Some of the refused texts lie close to a valid code: "5" is one past the last, and "03" would
// become 3 if it were converted to a number. The lookup therefore has to match the text itself,
// blanks included.
TEST(TreadmillProtocols, OnlyTheFiveStoredCodesNameAProtocol)
{
    for (int i = 0; i < 5; ++i) {
        // Ends the test on a null result, which the next line would dereference.
        ASSERT_TRUE(protocolOfCode(QString::number(i)));
        EXPECT_EQ(protocolOfCode(QString::number(i))->index, i);
    }
    for (const char* other : {"", "5", "-1", " 3", "3 ", "B", "03"})
        EXPECT_EQ(protocolOfCode(QString::fromLatin1(other)), nullptr) << other;
}

} // namespace
