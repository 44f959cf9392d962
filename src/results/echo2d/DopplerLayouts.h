#pragma once
#include "results/echo2d/FlexEchoForm.h"

class QGroupBox;

// Layouts 7, 8 and 9: measurements on page 1, the Doppler grid and the check list on page 2,
// the conclusion on page 3. Layouts 8 and 9 keep the normal values and the grid's rows 5 to 9
// in a numbered-results row apart from the layout row; layout 7 has only the grid's rows 1 to 4.
namespace cardio::results::echo2d {

struct DopplerLayoutSpec {
    int version;          // 7, 8 or 9: tbHrt_2DEchoVer<n>, spHrt_2DEchoVer<n>, Exam_2DEcho_Ver<n>.rpt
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

// Layout 7: page 1 in two blocks with fixed normal values, a grid of four valves under its
// captions, no normal-values row.
FlexEchoLayout dopplerLayout7();

// The check list of the Doppler findings on page 2.
const Binding& dopplerCheckList();
// The check list's frame in the layouts' two columns: boxes 0 to 9 down the left, 10 to 13
// down the right from the top.
void placeDopplerChecks(QGroupBox* frame);

} // namespace cardio::results::echo2d
