#pragma once
#include "results/framework/Binding.h"
#include "results/framework/ResultRecord.h"

namespace cardio::results::arterial {

// The lower-limb arterial duplex record clsArterialLowerVer2: the header values (request,
// result date, file and tape numbers, reason, comments, conclusion, technologist) and the
// velocity, waveform and degree of stenosis at 25 segments of each leg, read back by name
// from tbHrt_ExamArterialLower and saved through sp_HrtExamArterialLower in that order.
const RecordDeclaration& arterialLowerRecord();

// The segment grid gdDetails: 25 segment rows under six value columns (right velocity and
// waveform, left velocity and waveform, right and left degree of stenosis), on a page.
QList<Binding> segmentGrid(const QString& page);
// The column prefix of a value column of the segment grid (1 to 6) and the number of its row r.
QString segmentColumn(int column, int row);

} // namespace cardio::results::arterial
