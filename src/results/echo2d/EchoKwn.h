#pragma once
#include "platform/database/Connection.h"
#include "results/framework/ResultForm.h"

#include <optional>

// The declarations of the grid-entry echocardiogram form: its result row of 49 measurements and
// texts, its profile, and the coded interpretations of an exam.
namespace cardio::results::echo2d {

const RecordDeclaration& kwnRecord();
const ResultFormProfile& kwnProfile();

// The measurement grids with their captions and normal ranges.
const QList<Binding>& kwnGrids();
// The boxes the form fills itself: the file number from the result log, the impression and
// the conclusion from a coded interpretation.
const Binding& kwnFileNum();
// The patient's phone, shown and never saved.
const Binding& kwnPhone();
const Binding& kwnImpression();
const Binding& kwnConclusion();

// The list entries of the exam's coded interpretations: the description, 70 blanks and the
// code (an empty entry for a row without description), in the table's order.
QStringList codedEntries(db::Connection& c, const QString& examCode);
// The impression and conclusion of a coded interpretation by its code; none without a row.
struct CodedTexts {
    QString impression, conclusion;
};
std::optional<CodedTexts> codedTexts(db::Connection& c, const QString& code);

} // namespace cardio::results::echo2d
