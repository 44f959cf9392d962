#include "results/stress/TreadmillData.h"
#include "platform/database/NumberedColumns.h"

using cardio::db::numbered;

namespace cardio::results::stress {

namespace {

const QString kTable = QStringLiteral("Cardio..tbHrt_ExamStressTestResult");
const QString kProcedure = QStringLiteral("Cardio..sp_HrtExamStressTest");

QList<RecordColumn> named(const QStringList& names)
{
    QList<RecordColumn> columns;
    for (const QString& name : names)
        columns << RecordColumn{name};
    return columns;
}

// The stage values of a grid: seated, standing, then stages 1 to count.
QList<RecordColumn> stageColumns(const QString& prefix, const QString& sitting, const QString& standing, int count)
{
    return named({sitting, standing}) + cellColumns(prefix, 1, count);
}

// A record whose save sends every column, in column order, the result date as a date and time.
RecordDeclaration declare(const QList<RecordColumn>& columns)
{
    RecordDeclaration d;
    d.table = kTable;
    d.columns = columns;
    d.procedure = kProcedure;
    for (const RecordColumn& column : columns)
        d.arguments << (column.read == ColumnRead::Day ? RecordArgument::resultDate() : RecordArgument::value(column.name));
    return d;
}

const RecordColumn kResultDate{QStringLiteral("ResultDate"), ColumnRead::Day};

} // namespace

const RecordDeclaration& treadmillVer2Record()
{
    static const RecordDeclaration d = declare(
        named({"RequestNum", "Exer"}) + QList<RecordColumn>{kResultDate}
        + named({"Medication", "Height", "Weight", "Previous", "Diagnosis", "Reason"})
        + stageColumns("BP", "SittingBP", "StandingBP", 10) + stageColumns("HR", "SittingHR", "StandingHR", 10)
        + cellColumns("Recovery", 1, 14) + cellColumns("REASON", 1, 18) + cellColumns("RESPONSE", 1, 18) + cellColumns("EKG", 1, 4)
        + cellColumns("EXERCISE", 1, 4) + cellColumns("EQ", 1, 9) + named({"CRF", "INTER1", "INTER2"}) + cellColumns("HRC", 1, 5)
        + named({"Comments", "Protocol", "BP", "HR"}));
    return d;
}

const RecordDeclaration& treadmillRecord()
{
    static const RecordDeclaration d = declare(
        named({"RequestNum"}) + QList<RecordColumn>{kResultDate} + named({"Height", "Weight", "Conclusion"})
        + stageColumns("BP", "SittingBP", "StandingBP", 11) + stageColumns("HR", "SittingHR", "StandingHR", 11)
        + stageColumns("Remarks", "Sittingremarks", "Standingremarks", 11) + cellColumns("Recovery", 1, 18)
        + named({"Study", "THR", "Protocol"}));
    return d;
}

const QStringList& treadmillStressValues()
{
    static const QStringList values = [] {
        QStringList v{"CtrlSupineBp", "CtrlSupineHr", "CtrlSittingBp", "CtrlSittingHr"};
        for (int stage = 1; stage <= 10; ++stage)
            v << QStringLiteral("Stage%1Bp").arg(stage) << QStringLiteral("Stage%1Hr").arg(stage);
        v << QStringList{"BpImmediately", "BP1", "BP3", "BP5", "BP8", "BP10", "HrImmediately", "HR1", "HR3", "HR5", "HR8", "HR10"}
          << numbered("Reason", 1, 17)
          << QStringList{"Minutes", "Seconds", "Resting", "DuringAfterExercise", "BP", "HrtRate", "BPNORMAL", "BPNormal2", "HrtNormal",
                         "HrtNormal2", "NormalStress", "EquivocalStress", "FunctionalCapacity", "AbnormalTest", "InadequateStress", "HighRisk"}
          << numbered("Criteria", 1, 6) << QStringList{"medicatio", "Diagnosis", "TabCtr", "ProtocolName"};
        return v;
    }();
    return values;
}

const RecordDeclaration& treadmillStressRecord()
{
    static const RecordDeclaration d = [] {
        RecordDeclaration r;
        r.table = QStringLiteral("Cardio..tbHrtTreadmill");
        r.procedure = QStringLiteral("Cardio..sp_hrtTreadmill");
        r.searchProcedure = QStringLiteral("Cardio..sp_hrtsearchresult");
        r.columns = named(treadmillStressValues() + QStringList{"Comment", "CodeNum", "Height", "Weight"})
                    + QList<RecordColumn>{{QStringLiteral("ResultDate"), ColumnRead::Moment}, {QStringLiteral("Doctor2"), ColumnRead::HeldOnly}};
        r.arguments = {RecordArgument::key(), RecordArgument::mode()};
        for (const QString& column : treadmillStressValues() + QStringList{"Comment", "CodeNum", "Height", "Weight"})
            r.arguments << RecordArgument::value(column);
        r.arguments << RecordArgument::resultDate();
        return r;
    }();
    return d;
}

QString savedGeneration(db::Connection& c, const QString& request)
{
    db::RecordSet row = c.openRecordset(QStringLiteral("SELECT FormVersion FROM %1 WHERE RequestNum = ?").arg(kTable), {request.trimmed()});
    return row.isEmpty() ? QString() : row.text(QStringLiteral("FormVersion")).trimmed();
}

} // namespace cardio::results::stress
