#pragma once
#include "platform/database/Connection.h"
#include "results/framework/ResultData.h"
#include "results/framework/ResultRecord.h"

// The rows of the older result entry (frmEntry): its request, its stored result and its save.
namespace cardio::results::entry {

db::RecordSet request(db::Connection& c, const QString& request);
db::RecordSet interpretation(db::Connection& c, const QString& request);
db::RecordSet storedResult(db::Connection& c, const QString& request);
QString admittingDiagnosis(db::Connection& c, const QString& admission);

// The result as spCardio_SaveResult takes it (23 arguments), and the result log's
// 16-argument call over the same values (empty form type, the held "Verifier").
RecordDeclaration resultRecord();
RecordDeclaration logRecord();

// The result log row, the result and, for a first save, the resulted marks, in one
// transaction; raises when a statement fails, leaving nothing written.
void save(db::Connection& c, ResultRecord& result, const data::ResultedMarks* firstSave);

} // namespace cardio::results::entry
