// The neuro-diagnostic result rows: EEG and cranial ultrasound.
#include "platform/database/Connection.h"
#include "platform/hospitaldb/procedures/Procedures.h"

namespace cardio::hospitaldb {

namespace {

// (form type, request number): the request's saved EEG row; the form type names no other table.
db::RecordSet searchEeg(db::Connection& c, const QVariantList& args)
{
    return c.openRecordset(QStringLiteral("SELECT * FROM Cardio..tbHrtEEG WHERE requestnum = ?"), {argText(args, 1)});
}

} // namespace

void registerNeuroProcedures(db::ProcedureRegistry& registry)
{
    const QStringList resultDate{QStringLiteral("ResultDate")};
    const QList<KeyedRowWriter> writers{
        {QStringLiteral("Cardio..sp_HrtEEG"), QStringLiteral("Cardio..tbHrtEEG"),
         {QStringLiteral("requestnum"), QStringLiteral("FileNum"), QStringLiteral("TapeNum"), QStringLiteral("ResultDate"),
          QStringLiteral("ClinicalData"), QStringLiteral("MEDICATIONS"), QStringLiteral("LastAttack"), QStringLiteral("Technical"),
          QStringLiteral("Interpretations"), QStringLiteral("ReqDoc"), QStringLiteral("Height"), QStringLiteral("Weight"), QStringLiteral("BP"),
          QStringLiteral("RecordingStart"), QStringLiteral("RecordingEnd"), QStringLiteral("RecordingLength"), QStringLiteral("Type"),
          QStringLiteral("HandDominance"), QStringLiteral("PatientState"), QStringLiteral("PresentMeds")},
         resultDate, {}, true},
        {QStringLiteral("Cardio..sp_HrtCranial"), QStringLiteral("Cardio..tbHrt_ExamCranial"),
         {QStringLiteral("requestnum"), QStringLiteral("FileNum"), QStringLiteral("TapeNum"), QStringLiteral("ResultDate"),
          QStringLiteral("Findings"), QStringLiteral("Impression"), QStringLiteral("RequestDocID")},
         resultDate, {}, true},
    };
    for (const KeyedRowWriter& writer : writers)
        registry.add(writer.name, writer);
    registry.add(QStringLiteral("Cardio..sp_hrtsearchresult_EEG"), searchEeg);
}

} // namespace cardio::hospitaldb
