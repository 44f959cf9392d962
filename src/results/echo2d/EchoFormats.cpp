/*
 * Picks the window for a format letter from a table held in code, and reads the formats of a group
 * from the database.
 */
#include "results/echo2d/EchoFormats.h"

#include <QHash>

namespace cardio::results::echo2d {

QString echoFormatWindow(const QString& letter, const QString& site)
{
    // Letter -> the windows of the named sites, then the one of every other site.
    struct Row {
        QHash<QString, QString> bySite;
        QString otherwise;
    };
    // "A" at "ZEY" gives frm2DEchoVer4, and at an unlisted site frm2DEchoCardio. "C" at "SNODA"
    // gives an empty text, as that row has no window for other sites. "E" names no site and gives
    // the same window everywhere.
    static const QHash<QString, Row> table{
        {"A", {{{"GUXT", "frm_2dEcho"}, {"FEWZ", "frmAdd2DEchoBroke"}, {"SNODA", "frm2DEchoVer2"}, {"ZEY", "frm2DEchoVer4"}}, "frm2DEchoCardio"}},
        {"B", {{{"GUXT", "frm2DEchoCardio_Pedia"}, {"FEWZ", "frm2DEchoVer1"}, {"SNODA", "frm2DEchoVer3"}, {"ZEY", "frm2DEchoVer5"}}, "frmAdd2DEcho"}},
        {"C", {{{"GUXT", "frmCarotidExam"}, {"FEWZ", "frm2DEchoVer7"}, {"ZEY", "frm2DEchoVer6"}}, {}}},
        {"D", {{{"GUXT", "frmCarotidDuplexExam"}, {"FEWZ", "frm2DEchoVer8"}}, {}}},
        {"E", {{}, "frm2DEchoVer9"}},
    };
    const auto row = table.constFind(letter);
    if (row == table.cend())
        return {};
    return row->bySite.value(site, row->otherwise);
}

db::RecordSet groupFormats(db::Connection& c, const QString& groupCode)
{
    // An empty code or a lower-case "b" therefore reads group "A".
    return c.openRecordset(
        QStringLiteral("SELECT FormType AS FormType, Description AS Description FROM Build_File..tbcoHsGroupFormTypes WHERE GroupCode = ?"),
        {groupCode == QLatin1String("B") ? QStringLiteral("B") : QStringLiteral("A")});
}

} // namespace cardio::results::echo2d
