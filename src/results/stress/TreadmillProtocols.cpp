/*
 * Builds, once per run, the fixed table of five treadmill protocols with the stage rows, codes,
 * captions and report names that the treadmill forms show. build() lays out the common fields and
 * three sets of stages by position; addSiteTables() and addMenuTables() then fill the remaining
 * fields of the same entries by index, the first of them copying values that build() has already
 * set. Small helpers wrap each stage list with the grid rows it occupies, so a list and its row
 * numbers have to change together. Callers get a reference to the one list, or a pointer into it
 * from the two code lookups, and own neither.
 */
#include "results/stress/TreadmillProtocols.h"

namespace cardio::results::stress {

namespace {

// Stage rows from a grid row on, the rows below the last open one closed, in a grid of its own
// size (0: the form's).
StageTable table(QList<StageText> stages, int lastOpenRow, int firstRow = 3, int rows = 0, int cols = 0)
{
    // lastOpenRow and firstRow are grid row numbers, not stage counts, and the caller has to keep
    // them in step with the list. With the default first row 3, six stages fill rows 3 to 8, so
    // the last open row is 3 + 6 - 1 = 8.
    StageTable t;
    t.stages = std::move(stages);
    t.lastOpenRow = lastOpenRow;
    t.firstRow = firstRow;
    t.rows = rows;
    t.cols = cols;
    return t;
}

// Version 2: speed, grade, oxygen consumption, workload in METs, functional class.
StageTable version2(QList<StageText> stages, int lastOpenRow) { return table(std::move(stages), lastOpenRow); }

// First version: speed, grade and METs.
StageTable firstVersion(const QList<QList<QString>>& rows, int lastOpenRow)
{
    // Each row must hold at least three texts, as they are read by index. The third goes into the
    // workload field, while oxygen and functional class stay empty: {"2.0", "3.5", "3"} becomes
    // speed 2.0, grade 3.5, workload 3.
    QList<StageText> stages;
    for (const QList<QString>& row : rows)
        stages << StageText{row[0], row[1], QString(), row[2], QString()};
    return table(stages, lastOpenRow);
}

// The first protocol's stages, the same on the version-2 form and the stress test form.
QList<StageText> nihStages()
{
    // Both callers in build() pass 12 as the last open row, which is 3 + 10 - 1 for these ten
    // stages. A stage added or removed here changes two forms at once and needs both of those
    // numbers changed with it.
    return {{"2.0", "0.0", "7.0", "2", "IV"},    {"2.0", "3.5", "10.5", "3", "III"}, {"2.0", "7.5", "14.0", "4", ""},
            {"2.0", "10.5", "17.5", "5", "II"},  {"2.0", "14.0", "21.0", "6", ""},   {"2.0", "17.5", "24.0", "7", "I"},
            {"3.0", "12.5", "28.0", "8", ""},    {"3.0", "15.0", "31.5", "9", ""},   {"3.0", "17.0", "35.0", "10", ""},
            {"3.0", "20.0", "38.5", "11", ""}};
}

// The site form's Bruce and modified Bruce stages, the version-2 form's modified Bruce stages.
QList<StageText> modifiedBruceStages()
{
    // Three tables draw on this list, so an edit reaches more than one protocol: the site form's
    // Bruce grid takes the first six stages. The version-2 table states its last open row, 10 for
    // eight stages from row 3, while the site tables work theirs out from the length.
    return {{"1.0", "5", "7.0", "2", "IV"},     {"1.7", "10", "17.5", "5", "II"}, {"2.5", "12", "24.5", "7", "I"},
            {"3.4", "14", "35.0", "10", ""},    {"4.2", "16", "42.0", "12", ""},  {"5.0", "18", "49.0", "14", ""},
            {"5.5", "20", "56.0", "16", ""},    {"6.0", "22", "63.0", "18", ""}};
}

// The site form's grids hold the stages from row 1, every row below the last closed.
StageTable site(const QList<StageText>& stages) { return table(stages, int(stages.size()), 1); }

// The site form's stages, report and first version's grids. That version shows the stress
// test form's Kattus and Naughton stages; its NIH grid is wider, with three control rows
// before the first stage.
void addSiteTables(QList<TreadmillProtocol>& protocols)
{
    // site() takes the last open row from the list's length, so these ten stages fill rows 1 to 10
    // and a stage can be added without touching a number. The grid's own size stays 0, which
    // leaves it to the form.
    protocols[0].site = site({{"2.0", "0.0", "7.0", "2", "IV"},   {"2.0", "3.5", "10.3", "3", ""},   {"2.0", "7.5", "14.0", "4", "III"},
                              {"2.0", "10.5", "17.5", "5", ""},   {"2.0", "14.0", "21.0", "6", "II"}, {"2.0", "17.5", "24.5", "7", ""},
                              {"3.0", "12.5", "28.0", "8", ""},   {"3.0", "15.0", "31.5", "9", ""},   {"3.0", "17.5", "33.0", "10", ""},
                              {"3.0", "30.0", "39", "11", ""}});
    protocols[1].site = site({{"2.0", "10", "14.0", "4", "II"}, {"3.0", "10", "24.5", "7", ""},  {"4.0", "10", "28.0", "8", "I"},
                              {"4.0", "14", "35.0", "10", ""},  {"4.0", "19", "42.0", "12", ""}, {"4.0", "22", "49.0", "14", ""}});
    protocols[2].site = site({{"1.0", "0.0", "5.9", "1.6", "IV"}, {"2.0", "3.5", "10.5", "3", "III"}, {"2.0", "7.0", "14.0", "4", ""},
                              {"2.0", "10.5", "17.5", "5", "II"}, {"2.0", "12.5", "21.0", "6", ""}});
    // The cut keeps the speeds 1.0 to 5.0 and drops 5.5 and 6.0. It is made before site() counts
    // the stages, so the last open row comes out as 6 and not 8.
    protocols[3].site = site(modifiedBruceStages().mid(0, 6));
    protocols[4].site = site(modifiedBruceStages());

    // Three control rows push the first stage to row 4 instead of 3, so ten stages end at row 4 +
    // 10 - 1 = 13. The grid then needs 14 rows counted from row 0, and it states that size and its
    // 9 columns itself. The workload text is empty in each of these stages.
    protocols[0].siteFirst = table({{"2.0", "0.0", "7.0", "", "IV"},  {"2.0", "3.5", "10.5", "", "III"}, {"2.0", "7.5", "14.0", "", "III"},
                               {"2.0", "10.5", "17.5", "", "II"}, {"2.0", "14.0", "21.0", "", "II"}, {"2.0", "17.5", "24.5", "", "I"},
                               {"3.0", "12.5", "28.0", "", "I"},  {"3.0", "15.0", "31.5", "", "I"},  {"3.0", "17.5", "35.0", "", "I"},
                               {"3.0", "20.0", "38.5", "", "I"}},
                                   13, 4, 14, 9);
    // Here and in the next table the stages start at the default row 3 and the grid keeps the
    // form's size: seven stages end at row 9, the nine below at row 11.
    protocols[3].siteFirst = table({{"1.7", "10", "14", "4", "II"}, {"2.3", "12", "24.5", "7", ""}, {"3.4", "14", "55", "10", "I"},
                               {"4.2", "16", "49", "14", ""},  {"5.0", "18", "56", "16", ""},  {"5.5", "20", "63", "18", ""},
                               {"6.0", "22", "73.5", "21", ""}},
                                   9);
    protocols[4].siteFirst = table({{"1.7", "0.0", "8.0", "2.3", "IV"},   {"1.7", "5.0", "12.0", "3.5", "III"}, {"1.7", "10.3", "16.0", "4.6", ""},
                               {"2.5", "12.0", "25.0", "7.0", "II"}, {"3.4", "14.0", "35.0", "10.1", ""}, {"4.2", "16.0", "45.0", "12.9", "I"},
                               {"5.0", "18.0", "53.0", "15.0", ""},  {"5.5", "20.0", "59.0", "16.9", ""}, {"6.0", "22.0", "67.0", "19.1", ""}},
                                   11);
    // Kattus and modified Naughton take the whole stress table, row numbers included. The copy is
    // made once, so build() must have filled the stress tables before this function runs.
    for (int i : {1, 2})
        protocols[i].siteFirst = protocols[i].stress;
    // Each protocol starts with its ordinary report as the site report. The exception for modified
    // Bruce has to follow this loop, which would otherwise overwrite it.
    for (TreadmillProtocol& protocol : protocols)
        protocol.siteReport = protocol.report;
    protocols[4].siteReport = QStringLiteral("ExerciseTestingModifiedBruce.rpt");
}

// The protocol-menu stress test form's codes, captions, reports and stages.
void addMenuTables(QList<TreadmillProtocol>& protocols)
{
    // The menu form's grid has four rows above the stages, rows 0 to 3, and the sizes follow from
    // the list. Seven stages give a last open row of 3 + 7 = 10 and a grid of 4 + 7 = 11 rows,
    // numbered 0 to 10.
    const auto menu = [](const QList<StageText>& stages) { return table(stages, 3 + int(stages.size()), 4, 4 + int(stages.size()), 9); };
    // Each line holds the menu code, window caption, report file and report title, in that order,
    // and the lines stand in the protocols' order because the loop below pairs them by index. The
    // report names begin with a backslash since the stress form appends them straight to the
    // reports folder's path.
    const QList<QStringList> texts{{"NEPTET", "STRESS TESST - NEPTED", "\\StresstestNeptet.rpt", "STRESS TEST - NEPTET"},
                                   {"KATTUS", "STRESS TESST - KATTUS", "\\StresstestKattus.rpt", "STRESS TEST - KATTUS"},
                                   {"MNAUGHTON", "STRESS TESST - MODIFIED NAUGHTON", "\\StresstestModNaughton.rpt", "STRESS TEST - MODIFIED NAUGHTON"},
                                   {"BRUCE", "STRESS TESST - BRUCE", "\\StresstestbRUCE.rpt", "STRESS TEST - BRUCE"},
                                   {"MBRUCE", "STRESS TESST - MODIFIED BRUCE", "\\StresstestModBruce.rpt", "STRESS TEST - MODIFIED BRUCE"}};
    // The loop runs over the texts and indexes the protocols with the same number, so there may be
    // no more lines of texts than protocols in the list.
    for (int i = 0; i < texts.size(); ++i) {
        protocols[i].menuCode = texts[i][0];
        protocols[i].menuCaption = texts[i][1];
        protocols[i].menuReport = texts[i][2];
        protocols[i].menuTitle = texts[i][3];
    }
    // The menu tables are written out in full and share nothing with the lists above, so a change
    // to a stage there does not reach this form. Each list may hold at most ten stages, because
    // the form stores twelve rows of readings and the two control rows take the first two.
    protocols[0].menu = menu({{"2", "0", "7", "2", "IV"},       {"2", "3.5", "10.5", "3", "III"}, {"2", "7.5", "14", "4", "III"},
                              {"2", "10.5", "17.5", "5", "II"}, {"2", "14", "21", "6", "II"},     {"2", "17.5", "24.5", "7", ""},
                              {"3", "12.5", "28", "8", ""},     {"3", "15", "31.5", "9", ""},     {"3", "17.5", "35", "10", ""},
                              {"3", "20", "39.5", "11", ""}});
    protocols[1].menu = menu({{"2", "10", "14", "4", "II"}, {"3", "10", "24.5", "7", "I"}, {"4", "10", "28", "8", "I"},
                              {"4", "14", "35", "10", "I"}, {"4", "18", "42", "12", "I"},  {"4", "22", "49", "14", "I"}});
    protocols[2].menu = menu({{"1", "0", "5.9", "1.6", "IV"}, {"2", "3.5", "10.5", "3", "III"}, {"2", "7", "14", "4", "III"},
                              {"2", "10.5", "17.5", "5", "II"}, {"2", "12.5", "21", "6", "II"}});
    // The last two stages give a speed and a grade alone. Their empty texts still have to be
    // present, so that the rows count towards the grid's size and readings can be typed beside
    // them.
    protocols[3].menu = menu({{"1.7", "10", "18", "4.8", ""}, {"2.5", "12", "25", "6.8", ""}, {"3.4", "14", "34", "9.6", ""},
                              {"4.2", "16", "46", "13.2", ""}, {"5", "18", "55", "16.1", ""}, {"5.5", "20", "", "", ""},
                              {"6", "22", "", "", ""}});
    protocols[4].menu = menu({{"1", "5", "7", "2", "IV"},     {"1.7", "10", "17.5", "5", "II"}, {"2.5", "12", "14.5", "7", "I"},
                              {"3.4", "14", "35", "10", "I"}, {"4.2", "16", "42", "12", "I"},   {"5", "18", "49", "14", "I"},
                              {"5.5", "20", "56", "16", "I"}, {"6", "22", "63", "18", "I"}});
}

QList<TreadmillProtocol> build()
{
    // The values are matched to TreadmillProtocol's members by position, from index to the stress
    // table; moving a member in the struct would shift texts into the wrong fields without a
    // compile error where the types agree. The members after stress keep their defaults until the
    // two calls at the end. An entry's index and its stored code both equal its place in the list,
    // as in 3, "3" for Bruce, and code that indexes the list relies on that.
    QList<TreadmillProtocol> protocols{
        {0, QStringLiteral("&Neptet"), QStringLiteral("0"), QStringLiteral("ExerciseTestingNeptet.rpt"), QStringLiteral("STRESS TEST - NEPTET"),
         version2(nihStages(), 12),
         firstVersion({{"2.0", "0.0", "2"}, {"2.0", "3.5", "3"}, {"2.0", "7.5", "4"}, {"2.0", "10.5", "5"}, {"2.0", "14.0", "6"},
                       {"2.0", "17.5", "7"}, {"3.0", "12.5", "8"}, {"3.0", "15.0", "9"}, {"3.0", "17.0", "10"}, {"3.0", "20.0", "11"}},
                      13),
         QStringLiteral("&NIH"), QStringLiteral("NIH"),
         version2(nihStages(), 12)},
        {1, QStringLiteral("&Kattus"), QStringLiteral("1"), QStringLiteral("ExerciseTestingKattus.rpt"), QStringLiteral("STRESS TEST - KATTUS"),
         version2({{"2.0", "10", "14", "4", "II"},
                   {"3.0", "10", "24.5", "7", "I"},
                   {"4.0", "10", "28.0", "8", ""},
                   {"4.0", "14", "35.0", "10", ""},
                   {"4.0", "18", "42.0", "12", ""},
                   {"4.0", "22", "49.0", "14", ""}},
                  8),
         firstVersion({{"2.0", "10", "4"}, {"3.0", "10", "7"}, {"4.0", "10", "8"}, {"4.0", "14", "10"}, {"4.0", "18", "12"}, {"4.0", "22", "14"}},
                      8),
         QStringLiteral("&Kattus"), QStringLiteral("Kattus"),
         version2({{"2.0", "10", "12.5", "4", ""},
                   {"3.0", "10", "24.5", "7", ""},
                   {"4.0", "10", "28.0", "8", ""},
                   {"4.0", "14", "35.0", "10", ""},
                   {"4.0", "18", "42.0", "12", ""},
                   {"4.0", "22", "50.0", "14", ""}},
                  8)},
        {2, QStringLiteral("&Modified Naughton"), QStringLiteral("2"), QStringLiteral("ExerciseTestingNaughton.rpt"),
         QStringLiteral("STRESS TEST - NAUGHTON"),
         version2({{"1.0", "0.0", "5.0", "1.6", "IV"},
                   {"2.0", "3.5", "10.5", "3", "III"},
                   {"2.0", "7.0", "14.0", "4", ""},
                   {"2.0", "10.5", "17.5", "5", "II"},
                   {"2.0", "12.5", "21.0", "6", ""}},
                  7),
         firstVersion({{"1.0", "0.0", "1.6"}, {"2.0", "3.5", "3"}, {"2.0", "7.0", "4"}, {"2.0", "10.2", "5"}, {"2.0", "12.5", "6"}}, 7),
         QStringLiteral("&Modified Naughton"), QStringLiteral("Naughton"),
         version2({{"1.0", "0.0", "5.9", "1.6", "IV"},
                   {"2.0", "3.5", "10.5", "3", "III"},
                   {"2.0", "7.0", "14.0", "4", "II"},
                   {"2.0", "10.5", "17.5", "5", ""},
                   {"2.0", "12.5", "21.0", "6", ""}},
                  7)},
        {3, QStringLiteral("&Bruce"), QStringLiteral("3"), QStringLiteral("ExerciseTestingBruce.rpt"), QStringLiteral("STRESS TEST - BRUCE"),
         version2({{"1.7", "10", "17.5", "5", "II"},
                   {"2.5", "12", "24.5", "7", "I"},
                   {"3.4", "14", "35.0", "10", ""},
                   {"4.2", "16", "42.0", "12", ""},
                   {"5.0", "18", "49.0", "14", ""},
                   {"5.5", "20", "56.0", "16", ""},
                   {"6.0", "22", "63.0", "18", ""}},
                  9),
         firstVersion({{"1.00", "5.00", ""}, {"1.70", "10.00", "4.6"}, {"2.50", "12.00", "7.0"}, {"3.40", "14.00", "10.10"},
                       {"4.20", "16.00", "12.90"}, {"5.00", "18.00", "15.00"}, {"5.50", "20.00", "16.90"}, {"6.00", "22.00", "19.10"}},
                      10),
         QStringLiteral("&Bruce"), QStringLiteral("Bruce"),
         version2({{"1.7", "10", "14", "4", "II"},
                   {"2.5", "12", "24.5", "7", ""},
                   {"3.4", "14", "35", "10", "I"},
                   {"4.2", "16", "49", "14", ""},
                   {"5.0", "18", "56", "16", ""},
                   {"5.5", "20", "63", "18", ""},
                   {"6.0", "22", "73.5", "21", ""}},
                  9)},
        {4, QStringLiteral("Modified B&ruce"), QStringLiteral("4"), QStringLiteral("ExerciseTestingModeBruce.rpt"),
         QStringLiteral("STRESS TEST - MODEBRUCE"),
         version2(modifiedBruceStages(), 10),
         firstVersion({{"1.0", "0.00", ""}, {"1.50", "0.00", "2.30"}, {"2.00", "0.00", "3.50"}, {"2.00", "3.50", "4.60"},
                       {"2.50", "3.50", "7.00"}, {"2.50", "6.00", "10.10"}, {"2.70", "8.00", "12.90"}, {"2.70", "10.50", "15.00"},
                       {"3.00", "12.00", "16.90"}, {"6.00", "22.00", "19.10"}},
                      12),
         QStringLiteral("Modified B&ruce"), QStringLiteral("MBruce"),
         version2({{"1.7", "0.0", "8.0", "2.3", "IV"},
                   {"1.7", "5.0", "12.0", "3.5", "III"},
                   {"1.7", "10.0", "16.0", "4.6", ""},
                   {"2.5", "12.0", "25.0", "7.0", "II"},
                   {"3.4", "14.0", "35.0", "10.1", ""},
                   {"4.2", "16.0", "45.0", "12.9", "I"},
                   {"5.0", "18.0", "53.0", "15.0", ""},
                   {"5.5", "20.0", "59.0", "16.9", ""},
                   {"6.0", "22.0", "67.0", "19.1", ""}},
                  11)},
    };
    // This has to come after the list is complete, as it copies the stress tables and the report
    // names from it. addMenuTables() reads none of those fields and could run at either point.
    addSiteTables(protocols);
    addMenuTables(protocols);
    return protocols;
}

} // namespace

const QList<TreadmillProtocol>& treadmillProtocols()
{
    // The list is built on the first call and is constant from then on, so pointers to its entries
    // stay good until the program's static objects are destroyed. Forms may keep such a pointer
    // without copying the protocol.
    static const QList<TreadmillProtocol> protocols = build();
    return protocols;
}

const TreadmillProtocol* protocolOfMenuCode(const QString& code)
{
    // The comparison is case-sensitive and trims nothing: "MBRUCE" finds modified Bruce, "mbruce"
    // finds nothing. The caller must be ready for null, as the code can come from a global or from
    // a database row.
    for (const TreadmillProtocol& protocol : treadmillProtocols())
        if (protocol.menuCode == code)
            return &protocol;
    return nullptr;
}

const TreadmillProtocol* protocolOfCode(const QString& code)
{
    // This matches the stored digit, not the menu's word: "3" finds Bruce here, while "BRUCE"
    // gives null. The codes differ from one another, so the order of the search has no effect on
    // the result.
    for (const TreadmillProtocol& protocol : treadmillProtocols())
        if (protocol.code == code)
            return &protocol;
    return nullptr;
}

} // namespace cardio::results::stress
