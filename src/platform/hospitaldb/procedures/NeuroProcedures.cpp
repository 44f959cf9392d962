// The neuro-diagnostic and hemodynamic result rows: EEG, cranial ultrasound, EMG and nerve
// conduction, blink reflex and hemodynamic.
#include "platform/database/Connection.h"
#include "platform/hospitaldb/procedures/Procedures.h"

namespace cardio::hospitaldb {

namespace {

// (form type, request number): the request's saved EEG row; the form type names no other table.
db::RecordSet searchEeg(db::Connection& c, const QVariantList& args)
{
    // The form type at position 0 is never read. The request number at position 1 is bound as
    // trimmed text, and a call without it searches for an empty number.
    return c.openRecordset(QStringLiteral("SELECT * FROM Cardio..tbHrtEEG WHERE requestnum = ?"), {argText(args, 1)});
}

// The columns of a run: prefix + from .. prefix + to.
QStringList numbered(const QString& prefix, int from, int to)
{
    QStringList columns;
    // Both ends are included, so "Electro" from 1 to 6 gives Electro1 to Electro6; a from above to
    // gives an empty list.
    for (int i = from; i <= to; ++i)
        columns << prefix + QString::number(i);
    return columns;
}

// The order here is the order of the caller's arguments. The key, 102 values, 6 electrodes and 8
// closing fields make 117 columns; after the leading mode, Value1 is argument 2, Electro1 argument
// 104 and Findings argument 110. Inserting or moving a name shifts every argument behind it into
// another column.
QStringList emgColumns()
{
    return QStringList{QStringLiteral("RequestNum")} + numbered(QStringLiteral("Value"), 1, 102) + numbered(QStringLiteral("Electro"), 1, 6)
           + QStringList{QStringLiteral("Findings"), QStringLiteral("Conclusion"), QStringLiteral("Interpretation"), QStringLiteral("ResultDate"),
                         QStringLiteral("FileNum"), QStringLiteral("TapeNum"), QStringLiteral("ClinicalImpression"),
                         QStringLiteral("RequestDocID")};
}

// Gives 30 columns in argument order: 6 heading fields, 6 side readings, 16 muscle readings and 2
// closing texts.
QStringList blinkReflexColumns()
{
    QStringList columns{QStringLiteral("RequestNum"), QStringLiteral("FileNum"), QStringLiteral("TapeNum"), QStringLiteral("ResultDate"),
                        QStringLiteral("ClinicalImpression"), QStringLiteral("RequestDocID")};
    // The side varies slowest: all three Left columns, beginning with Left_IpsalateralR1, come
    // before Right_IpsalateralR1.
    for (const char* side : {"Left", "Right"})
        for (const char* value : {"_IpsalateralR1", "_IpsalateralR2", "_Contralateral"})
            columns << QString::fromLatin1(side) + QString::fromLatin1(value);
    // Four columns per muscle, left before right and latency before amplitude: Occuli_LeftLatency,
    // Occuli_LeftAmplitude, Occuli_RightLatency, Occuli_RightAmplitude, then Nasalis_LeftLatency.
    for (const char* muscle : {"Occuli", "Nasalis", "Frontalis", "Oris"})
        for (const char* value : {"_LeftLatency", "_LeftAmplitude", "_RightLatency", "_RightAmplitude"})
            columns << QString::fromLatin1(muscle) + QString::fromLatin1(value);
    return columns << QStringLiteral("Findings") << QStringLiteral("Conclusion");
}

} // namespace

void registerNeuroProcedures(db::ProcedureRegistry& registry)
{
    const QStringList resultDate{QStringLiteral("ResultDate")};
    // Each entry is filled by position: name, table, columns with the key first, date columns,
    // cleared columns, mode flag. The empty braces mean no column is cleared, and true means the
    // arguments begin with a mode that is passed over.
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
        {QStringLiteral("Cardio..sp_HrtEMG"), QStringLiteral("Cardio..tbHrt_ExamEMG"), emgColumns(), resultDate, {}, true},
        {QStringLiteral("Cardio..sp_ExamHRTBlinkReflex"), QStringLiteral("Cardio..tbHrt_ExamBlinkReflex"), blinkReflexColumns(), resultDate,
         {}, true},
        {QStringLiteral("Cardio..sp_HrtExamHemodynamic"), QStringLiteral("Cardio..tbHrt_ExamHemodynamic"),
         {QStringLiteral("requestnum"), QStringLiteral("HospNum"), QStringLiteral("IdNum"), QStringLiteral("ResultDate"),
          QStringLiteral("Interpretation")},
         resultDate, {}, true},
    };
    // The writer has the call operator of a procedure, so the object itself is registered under
    // its own name.
    for (const KeyedRowWriter& writer : writers)
        registry.add(writer.name, writer);
    registry.add(QStringLiteral("Cardio..sp_hrtsearchresult_EEG"), searchEeg);
}

} // namespace cardio::hospitaldb
