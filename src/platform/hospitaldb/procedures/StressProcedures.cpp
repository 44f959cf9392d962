// The treadmill stress test result rows and the treadmill report's values.
#include "platform/database/Connection.h"
#include "platform/database/NumberedColumns.h"
#include "platform/hospitaldb/procedures/Procedures.h"

using cardio::db::numbered;

namespace cardio::hospitaldb {

namespace {

// The columns of each argument list, in argument order, and the generation it records.
struct Shape {
    QStringList columns;
    QString generation;
};

const Shape& version2()
{
    static const Shape shape{QStringList{"RequestNum", "Exer", "ResultDate", "Medication", "Height", "Weight", "Previous", "Diagnosis",
                                         "Reason", "SittingBP", "StandingBP"}
                                 + numbered("BP", 1, 10) + QStringList{"SittingHR", "StandingHR"} + numbered("HR", 1, 10)
                                 + numbered("Recovery", 1, 14) + numbered("REASON", 1, 18) + numbered("RESPONSE", 1, 18)
                                 + numbered("EKG", 1, 4) + numbered("EXERCISE", 1, 4) + numbered("EQ", 1, 9)
                                 + QStringList{"CRF", "INTER1", "INTER2"} + numbered("HRC", 1, 5) + QStringList{"Comments", "Protocol", "BP", "HR"},
                             QStringLiteral("2")};
    return shape;
}

const Shape& firstVersion()
{
    static const Shape shape{QStringList{"RequestNum", "ResultDate", "Height", "Weight", "Conclusion", "SittingBP", "StandingBP"}
                                 + numbered("BP", 1, 11) + QStringList{"SittingHR", "StandingHR"} + numbered("HR", 1, 11)
                                 + QStringList{"Sittingremarks", "Standingremarks"} + numbered("Remarks", 1, 11) + numbered("Recovery", 1, 18)
                                 + QStringList{"Study", "THR", "Protocol"},
                             QStringLiteral("1")};
    return shape;
}

// The site treadmill form's first version: its columns only, the row's others left as they are.
const Shape& siteFirstVersion()
{
    static const Shape shape{QStringList{"RequestNum", "Reason", "Response", "EQ", "HRC", "EKG"} + numbered("RESPONSE", 1, 12)
                                 + QStringList{"CRF", "Eva1", "Eva2", "Protocol"} + numbered("BP", 1, 13) + numbered("HR", 1, 13)
                                 + numbered("Recovery", 1, 6)
                                 + QStringList{"ResultDate", "Height", "Weight", "MinuteScore", "SecondScore", "Comments"},
                             QStringLiteral("S")};
    return shape;
}

// The protocol-menu stress test: the same count as version 2, told apart by its result date,
// which it passes as a date value where version 2 passes its exercise number as text.
const Shape& protocolMenu()
{
    static const Shape shape{QStringList{"RequestNum", "ResultDate", "FileNum", "ReasonForExam"} + numbered("BP", 1, 12) + numbered("HR", 1, 12)
                                 + numbered("Recovery", 1, 18) + QStringList{"RECOVERY19", "RECOVERY20"} + numbered("REASON", 1, 18)
                                 + numbered("RESPONSE", 1, 19) + numbered("EKG", 1, 4) + numbered("EXERCISE", 1, 4) + numbered("EQ", 1, 9)
                                 + QStringList{"CRF", "INTER1", "INTER2"} + numbered("HRC", 1, 5) + QStringList{"Remarks", "DatePerformed"},
                             QStringLiteral("M")};
    return shape;
}

const Shape* shapeOf(const QVariantList& args)
{
    if (args.size() == protocolMenu().columns.size() && args[1].metaType().id() == QMetaType::QDateTime)
        return &protocolMenu();
    for (const Shape* candidate : {&version2(), &firstVersion(), &siteFirstVersion()})
        if (args.size() == candidate->columns.size())
            return candidate;
    return nullptr;
}

// A date column's value: a date value as it is, a text as the date it names; none when empty.
QVariant storedMoment(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().isValid() ? value : QVariant();
    const QString text = value.isNull() ? QString() : value.toString();
    return text.isEmpty() ? QVariant() : db::canonicalDateTime(text);
}

// (the 112 values of the version-2 treadmill result | the 112 of the protocol-menu stress test
// | the 65 of the first version | the 60 of the site form's first version): makes the
// request's row hold them, creating it on the first save, and records which list wrote it.
db::RecordSet examStressTest(db::Connection& c, const QVariantList& args)
{
    const Shape* shape = shapeOf(args);
    if (!shape)
        throw db::DatabaseError(QStringLiteral("sp_HrtExamStressTest takes 112, 65 or 60 arguments, not %1").arg(args.size()));
    const QStringList columns = shape->columns + QStringList{QStringLiteral("FormVersion")};
    QVariantList values;
    for (int i = 0; i < shape->columns.size(); ++i) {
        const bool date = columns[i] == QLatin1String("ResultDate") || columns[i] == QLatin1String("DatePerformed");
        values << (date ? storedMoment(args[i]) : QVariant(args[i].isNull() ? QString() : args[i].toString()));
    }
    values << shape->generation;
    values[0] = values.first().toString().trimmed();
    writeKeyedRow(c, QStringLiteral("Cardio..tbHrt_ExamStressTestResult"), columns, values);
    return {};
}

// The values of the treadmill stress test form, in the order its save and report send them.
QStringList stressValues()
{
    QStringList v{"CtrlSupineBp", "CtrlSupineHr", "CtrlSittingBp", "CtrlSittingHr"};
    for (int stage = 1; stage <= 10; ++stage)
        v << QStringLiteral("Stage%1Bp").arg(stage) << QStringLiteral("Stage%1Hr").arg(stage);
    return v + QStringList{"BpImmediately", "BP1", "BP3", "BP5", "BP8", "BP10", "HrImmediately", "HR1", "HR3", "HR5", "HR8", "HR10"}
           + numbered("Reason", 1, 17)
           + QStringList{"Minutes", "Seconds", "Resting", "DuringAfterExercise", "BP", "HrtRate", "BPNORMAL", "BPNormal2", "HrtNormal",
                         "HrtNormal2", "NormalStress", "EquivocalStress", "FunctionalCapacity", "AbnormalTest", "InadequateStress", "HighRisk"}
           + numbered("Criteria", 1, 6) + QStringList{"medicatio", "Diagnosis"};
}

// The values from a position on, as text.
QVariantList textsFrom(const QVariantList& args, int from, int count)
{
    QVariantList values;
    for (int i = from; i < from + count; ++i)
        values << (args[i].isNull() ? QString() : args[i].toString());
    return values;
}

QVariant storedDate(const QString& text) { return text.isEmpty() ? QVariant() : db::canonicalDateTime(text); }

// (request number, mode, the 79 values of the stress test form, comment, code number,
// height, weight, result date): makes the request's treadmill row hold them.
void stressTreadmill(db::Connection& c, const QVariantList& args)
{
    static const QStringList values = stressValues() + QStringList{"TabCtr", "ProtocolName", "Comment", "CodeNum", "Height", "Weight"};
    QVariantList row = QVariantList{argText(args, 0)} + textsFrom(args, 2, int(values.size()));
    row << storedDate(argText(args, int(args.size()) - 1));
    writeKeyedRow(c, QStringLiteral("Cardio..tbHrtTreadmill"), QStringList{"RequestNum"} + values + QStringList{"ResultDate"}, row);
}

// (mode, request number, file, tape, reason, result date, the 18 measurements, remarks,
// medication, height, weight, ten flags "1"/"0" among the double product and its parts,
// score, remarks of the two responses, protocol, other protocol): the treadmill exam row.
void examTreadmill(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns = QStringList{"RequestNum", "FileNum", "TapeNum", "Reason", "ResultDate"}
                                       + QStringList{"RestBPRight", "RestBPLeft", "PredictedHR100", "PredictedHR85", "RestingECG", "PeakHR",
                                                     "PercentMPHR", "HighestSBP", "PeakTime", "PeakStage", "GoalHR", "Angina", "FatigueDyspnea",
                                                     "LegDiscomfort", "IschemicST", "Arrhythmia", "AbnormalBP", "OtherReason"}
                                       + QStringList{"Remarks", "Medication", "Height", "Weight", "ETest1", "ETest2", "imbalance", "maximal",
                                                     "SBP", "SHR", "ECap1", "ECap2", "ECap3", "ECap4", "EBP1", "EBP2", "EHR1", "EHR2", "score",
                                                     "bpremarks", "hrremarks", "Protocol", "ProOthers"};
    static const QStringList flags{"ETest1", "ETest2", "ECap1", "ECap2", "ECap3", "ECap4", "EBP1", "EBP2", "EHR1", "EHR2"};
    QVariantList row{argText(args, 1)};
    for (int i = 1; i < columns.size(); ++i) {
        const QString value = args[i + 1].isNull() ? QString() : args[i + 1].toString();
        if (columns[i] == QLatin1String("ResultDate"))
            row << storedDate(value.trimmed());
        else if (flags.contains(columns[i]))
            row << (value.trimmed() == QLatin1String("1") ? 1 : 0);
        else
            row << value;
    }
    writeKeyedRow(c, QStringLiteral("Cardio..tbHrtTreadmill"), columns, row);
}

// (the 70 values of the site treadmill form, request number first): makes the request's
// treadmill exam row hold them; the protocol is stored as its number.
db::RecordSet siteTreadmill(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns = QStringList{"RequestNum", "ResultDate", "Height", "Weight", "MedicationTime"}
                                       + numbered("Medication", 1, 5) + QStringList{"Cardiac", "Clinical", "Activity"}
                                       + numbered("Activity", 1, 7) + numbered("BP", 1, 10) + numbered("HR", 1, 10) + numbered("Recovery", 1, 6)
                                       + QStringList{"MinuteScore", "SecondScore", "Reason", "Response"} + numbered("RESPONSE", 1, 12)
                                       + QStringList{"EQ", "HRC", "EKG", "CRF", "Eva1", "Eva2", "Comments", "Protocol"};
    if (args.size() != columns.size())
        throw db::DatabaseError(QStringLiteral("sp_HrtExamTreadmill takes %1 arguments, not %2").arg(columns.size()).arg(args.size()));
    QVariantList row = textsFrom(args, 0, int(columns.size()));
    row[0] = row[0].toString().trimmed();
    row[1] = storedDate(row[1].toString().trimmed());
    bool number = false;
    const int protocol = row.last().toString().trimmed().toInt(&number);
    row.last() = number ? QVariant(protocol) : QVariant();
    writeKeyedRow(c, QStringLiteral("Cardio..tbHrt_ExamTreadmill"), columns, row);
    return {};
}

// The treadmill row in either site's argument list: the stress test form's 86 arguments
// (request number first) or the exam form's 47 (mode first).
db::RecordSet treadmill(db::Connection& c, const QVariantList& args)
{
    if (args.size() == 86)
        stressTreadmill(c, args);
    else if (args.size() == 47)
        examTreadmill(c, args);
    else
        throw db::DatabaseError(QStringLiteral("sp_hrtTreadmill takes 86 or 47 arguments, not %1").arg(args.size()));
    return {};
}

// (request number, the 77 values on screen, comment, height, weight, protocol name, code
// number): the values the treadmill report shows for the request, replacing any before.
db::RecordSet treadmillReport(db::Connection& c, const QVariantList& args)
{
    static const QStringList values = stressValues() + QStringList{"Comment", "Height", "Weight", "ProtocolName", "CodeNum"};
    if (args.size() != values.size() + 1)
        throw db::DatabaseError(QStringLiteral("sp_hrtTreadmill_Rep takes %1 arguments, not %2").arg(values.size() + 1).arg(args.size()));
    writeKeyedRow(c, QStringLiteral("Cardio..tbHrtTreadmill_Rep"), QStringList{"RequestNum"} + values,
                  QVariantList{argText(args, 0)} + textsFrom(args, 1, int(values.size())));
    return {};
}

} // namespace

void registerStressProcedures(db::ProcedureRegistry& registry)
{
    registry.add(QStringLiteral("Cardio..sp_HrtExamStressTest"), examStressTest);
    registry.add(QStringLiteral("Cardio..sp_hrtTreadmill"), treadmill);
    registry.add(QStringLiteral("Cardio..sp_HrtExamTreadmill"), siteTreadmill);
    registry.add(QStringLiteral("Cardio..sp_hrtTreadmill_Rep"), treadmillReport);
}

} // namespace cardio::hospitaldb
