#pragma once
#include "platform/database/Connection.h"
#include "results/framework/ResultRecord.h"

namespace cardio::results::stress {

// The version-2 treadmill record (clsTreadmillVer2): 112 values, saved by the 112-argument
// list of sp_HrtExamStressTest, stage n in BPn and HRn.
const RecordDeclaration& treadmillVer2Record();
// The first-version treadmill record (clsTreadmill): 65 values, saved by the 65-argument
// list, stage n in BPn+1, HRn+1 and Remarksn+1.
const RecordDeclaration& treadmillRecord();

// The site treadmill record: the 70 values of sp_HrtExamTreadmill into tbHrt_ExamTreadmill,
// check-box rows as "1|0|..." texts, stage n in BPn and HRn.
const RecordDeclaration& siteTreadmillRecord();
// The site form's first version: its 60 values through the list of sp_HrtExamStressTest
// that marks the row as that form's ("S"), grid row n in BPn and HRn.
const RecordDeclaration& siteFirstRecord();

// The protocol-menu stress test record (clsStressTest): its 112 values through the list of
// sp_HrtExamStressTest that passes both dates as date values, read back by column with the
// comments from Remarks.
const RecordDeclaration& stressTestRecord();

// The treadmill stress test record: 79 values written with the request number first and the
// mode second by the 86-argument list of sp_hrtTreadmill, read back through the saved-result
// search; the stage values of the protocol in use, stage n in StagenBp and StagenHr.
const RecordDeclaration& treadmillStressRecord();
// The values of the stress test record in the order the save and the report send them.
const QStringList& treadmillStressValues();

// The treadmill exam record: 46 values written with the mode first and the request number
// second by the 47-argument list of sp_hrtTreadmill, read back by column name.
const RecordDeclaration& treadmillExamRecord();
// Its resting values and exercise-phase values, in box order.
const QStringList& treadmillExamMeasurements();

// The generation of the form that saved a request's treadmill row: "2", "1", "S" (the site
// form's first version), or empty when there is no row or it does not say.
QString savedGeneration(db::Connection& c, const QString& request);

} // namespace cardio::results::stress
