#pragma once
#include "results/echo2d/FlexEchoForm.h"

// Layouts 8 and 9: measurements with normal values on page 1, the nine-row Doppler grid and
// the check list on page 2, the conclusion on page 3. The normal values and the grid's rows
// 5 to 9 are kept in a numbered-results row apart from the layout row.
namespace cardio::results::echo2d {

struct DopplerLayoutSpec {
    int version;          // 8 or 9: tbHrt_2DEchoVer<n>, spHrt_2DEchoVer<n>, Exam_2DEcho_Ver<n>.rpt
    bool tapse;           // layout 9's TAPSE row
    QString normalsTable;
    QString normalsKey;
    // Normal-value box i (txtResult(i)) is normalPrefix<i+1>; the Doppler grid's rows 5 to 9
    // are lowerPrefix<n>, row by row from lowerFirst.
    QString normalPrefix;
    QString lowerPrefix;
    int lowerFirst;
    // The procedure's arguments after the first 59: the normal values' row, in order.
    QStringList normalArguments;
};

FlexEchoLayout dopplerLayout(const DopplerLayoutSpec& spec);

} // namespace cardio::results::echo2d
