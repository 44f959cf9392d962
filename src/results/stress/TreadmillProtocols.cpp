#include "results/stress/TreadmillProtocols.h"

namespace cardio::results::stress {

namespace {

// Version 2: speed, grade, oxygen consumption, workload in METs, functional class.
StageTable version2(QList<StageText> stages, int lastOpenRow) { return {std::move(stages), lastOpenRow}; }

// First version: speed, grade and METs.
StageTable firstVersion(const QList<QList<QString>>& rows, int lastOpenRow)
{
    StageTable table;
    for (const QList<QString>& row : rows)
        table.stages << StageText{row[0], row[1], QString(), row[2], QString()};
    table.lastOpenRow = lastOpenRow;
    return table;
}

// The first protocol's stages, the same on the version-2 form and the stress test form.
QList<StageText> nihStages()
{
    return {{"2.0", "0.0", "7.0", "2", "IV"},    {"2.0", "3.5", "10.5", "3", "III"}, {"2.0", "7.5", "14.0", "4", ""},
            {"2.0", "10.5", "17.5", "5", "II"},  {"2.0", "14.0", "21.0", "6", ""},   {"2.0", "17.5", "24.0", "7", "I"},
            {"3.0", "12.5", "28.0", "8", ""},    {"3.0", "15.0", "31.5", "9", ""},   {"3.0", "17.0", "35.0", "10", ""},
            {"3.0", "20.0", "38.5", "11", ""}};
}

QList<TreadmillProtocol> build()
{
    return {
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
         version2({{"1.0", "5", "7.0", "2", "IV"},
                   {"1.7", "10", "17.5", "5", "II"},
                   {"2.5", "12", "24.5", "7", "I"},
                   {"3.4", "14", "35.0", "10", ""},
                   {"4.2", "16", "42.0", "12", ""},
                   {"5.0", "18", "49.0", "14", ""},
                   {"5.5", "20", "56.0", "16", ""},
                   {"6.0", "22", "63.0", "18", ""}},
                  10),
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
}

} // namespace

const QList<TreadmillProtocol>& treadmillProtocols()
{
    static const QList<TreadmillProtocol> protocols = build();
    return protocols;
}

QString withoutAccessKey(const QString& caption) { return QString(caption).remove(QLatin1Char('&')); }

const TreadmillProtocol* protocolOfCode(const QString& code)
{
    for (const TreadmillProtocol& protocol : treadmillProtocols())
        if (protocol.code == code)
            return &protocol;
    return nullptr;
}

} // namespace cardio::results::stress
