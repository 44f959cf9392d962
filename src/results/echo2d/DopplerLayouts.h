#pragma once
#include "results/echo2d/FlexEchoForm.h"

class QGroupBox;

// Layouts 7, 8 and 9: measurements on page 1, the Doppler grid and the check list on page 2,
// the conclusion on page 3. Layouts 8 and 9 keep the normal values and the grid's rows 5 to 9
// in a numbered-results row apart from the layout row; layout 7 has only the grid's rows 1 to 4.
namespace cardio::results::echo2d {

// The layout's profile (tbHrt_2DEchoVer<n>, spHrt_2DEchoVer<n>, Exam_2DEcho_Ver<n>.rpt) over its
// page 1 and the Doppler grid's bindings (rows 1 to 4 first); the procedure takes the normal values' row after its
// first 59 arguments, in order, and writes them into normalsTable.
ResultFormProfile dopplerLayout(int version, const QList<Binding>& page1, const QList<Binding>& grid, const QStringList& normalArguments = {},
                                const QString& normalsTable = {});

// Page 1 of layouts 8 and 9: the "Dimensions" (with TAPSE, layout 9's row after "RVFAC") and
// "Parameters" tables, normal-value box i stored as normalPrefix<i+1>.
QList<Binding> dopplerMeasures(bool tapse, const QString& normalPrefix);
// The row of normal values that layouts 8 and 9 read on every opening (never written).
RecordDeclaration normalsRow(const QString& table, const QString& key, const QStringList& columns);

// Layout 7: page 1 in two blocks with fixed normal values, a grid of four valves under its
// captions, no normal-values row.
ResultFormProfile dopplerLayout7();

// The check list of the Doppler findings on page 2.
const Binding& dopplerCheckList();
// The check list's frame in the layouts' two columns: boxes 0 to 9 down the left, 10 to 13
// down the right from the top.
void placeDopplerChecks(QGroupBox* frame);

} // namespace cardio::results::echo2d
