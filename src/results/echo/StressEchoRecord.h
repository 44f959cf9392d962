#pragma once
#include "platform/database/Connection.h"
#include "results/framework/ResultRecord.h"

#include <QStringList>

#include <optional>

namespace cardio::results::echo {

// The treadmill stress echo row (Cardio..tbHrt_StressEcho) as sp_HrtExamStressEcho writes it:
// the measurements, Doppler 1-20, the baseline and exercise texts and the conclusions.
const RecordDeclaration& stressEchoRecord();

// The site stress echo row: the 14 values of sp_HrtExamStressEcho_VOKT on the treadmill
// stress echo table, four of its columns the site's own.
const RecordDeclaration& siteStressEchoRecord();

// The request's numbered-results row beside the site stress echo row: five of the form's
// values as typed, the admission and the first saving user kept from the row's first save.
const RecordDeclaration& siteNumberedResults();

// The dobutamine stress echo of the treadmill form's family on the echo row
// (Cardio..tbHrt_ExamEcho): the 73 values it sends to sp_HrtExamEcho.
const RecordDeclaration& dobutamineStressRecord();

// The dobutamine and exercise stress echo row (Cardio..tbHrt_ExamStressEcho): the 71 values
// of sp_HrtStressEcho, or the 72 of sp_HrtExerciseStressEcho, whose two stress texts take
// the place of Dobustress.
enum class StressEchoKind { Dobutamine, Exercise };
const RecordDeclaration& examStressEchoRecord(StressEchoKind kind);

// The sixteen adult M-mode normal values of the protocol row of a form code ("A" the default,
// empty the row without a code), in the order of normalValueNames(); none without a row.
std::optional<QStringList> protocolNormals(db::Connection& c, const QString& formCode);
QStringList normalValueNames();
// Whether the request has a 2-D echo report row.
bool hasEchoReport(db::Connection& c, const QString& request);

} // namespace cardio::results::echo
