#pragma once
#include "results/framework/ResultRecord.h"

namespace cardio::results::renal {

// The renal duplex row: the request, the 64 grid cells in storage order (Cell1 to Cell64),
// then its named values; saved through sp_HrtRenalArtery with a leading insert/update mode.
const RecordDeclaration& renalDuplexRecord();

// clsRenal: the renal artery Doppler row, 59 values read back by name and saved through
// sp_HrtExamRenalDoppler in the order the procedure takes them.
const RecordDeclaration& renalDopplerRecord();

// clsAbdominalAorta: the abdominal aorta row, 80 values read back by name (the result date
// without its time) and saved through sp_HrtExamAbdominalAorta in the procedure's order.
const RecordDeclaration& abdominalAortaRecord();

} // namespace cardio::results::renal
