#pragma once
#include "platform/database/Connection.h"
#include "results/framework/ResultSave.h"

// The rows of the older result entry (frmEntry): its request, its stored result and its save.
namespace cardio::results::entry {

db::RecordSet request(db::Connection& c, const QString& request);
db::RecordSet interpretation(db::Connection& c, const QString& request);
db::RecordSet storedResult(db::Connection& c, const QString& request);
QString admittingDiagnosis(db::Connection& c, const QString& admission);

// The result as spCardio_SaveResult takes it (23 arguments).
RecordDeclaration resultRecord();

// The save of the result: the result log's 16-argument call over the result's values (the
// result date's day, empty form type, the held "Verifier"), the result and, for a first
// save, the resulted marks.
ResultSave resultSave(const ResultRecord& result, const std::optional<data::ResultedMarks>& firstSave);

} // namespace cardio::results::entry
