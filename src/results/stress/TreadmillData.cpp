/*
 * Declares, for each generation of the treadmill and stress test forms, which columns a saved
 * result has and which arguments its save sends, in what order. Five records derive one argument
 * per column through declare(); the two kept in tbHrtTreadmill write their argument lists out
 * separately. Each declaration is built on the first call and then shared by reference, so callers
 * must treat it as fixed. The lookup at the end tells an opener which generation wrote a row, so
 * that the row is read with the matching stage numbering.
 */
#include "results/stress/TreadmillData.h"
#include "platform/database/NumberedColumns.h"

using cardio::db::numbered;

namespace cardio::results::stress {

namespace {

// Four records share this table and procedure and differ in their columns and argument lists. A
// change here moves all four, and the lookup in savedGeneration with them.
const QString kTable = QStringLiteral("Cardio..tbHrt_ExamStressTestResult");
const QString kProcedure = QStringLiteral("Cardio..sp_HrtExamStressTest");

// These columns get the default way of reading. A column that needs another one, such as a date,
// is written out by the caller and joined on at its place.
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
    // With count 10 this gives 12 columns: the two named ones, then prefix1 to prefix10.
    return named({sitting, standing}) + cellColumns(prefix, 1, count);
}

// A record whose save sends every column, in column order, the result date as a date and time.
RecordDeclaration declare(const QList<RecordColumn>& columns, const QString& table = kTable, const QString& procedure = kProcedure)
{
    RecordDeclaration d;
    d.table = table;
    d.columns = columns;
    d.procedure = procedure;
    // Argument i comes from column i, so moving a column in a record below also moves its
    // parameter in the save. A Day column goes out as the result date instead of under its own
    // name; a Moment column goes out as a plain value.
    for (const RecordColumn& column : columns)
        d.arguments << (column.read == ColumnRead::Day ? RecordArgument::resultDate() : RecordArgument::value(column.name));
    return d;
}

// The Day reading is what makes declare() choose the result date argument.
const RecordColumn kResultDate{QStringLiteral("ResultDate"), ColumnRead::Day};

} // namespace

const RecordDeclaration& treadmillVer2Record()
{
    // The sum is 9 columns up to Reason, 24 stage values, 14 recovery values, 36 reasons and
    // responses, 8 EKG and EXERCISE values, 9 EQ, 3 single ones, 5 HRC and 4 at the end: 112. The
    // closing BP and HR are columns of their own beside BP1 to BP10 and HR1 to HR10.
    static const RecordDeclaration d = declare(
        named({"RequestNum", "Exer"}) + QList<RecordColumn>{kResultDate}
        + named({"Medication", "Height", "Weight", "Previous", "Diagnosis", "Reason"})
        + stageColumns("BP", "SittingBP", "StandingBP", 10) + stageColumns("HR", "SittingHR", "StandingHR", 10)
        + cellColumns("Recovery", 1, 14) + cellColumns("REASON", 1, 18) + cellColumns("RESPONSE", 1, 18) + cellColumns("EKG", 1, 4)
        + cellColumns("EXERCISE", 1, 4) + cellColumns("EQ", 1, 9) + named({"CRF", "INTER1", "INTER2"}) + cellColumns("HRC", 1, 5)
        + named({"Comments", "Protocol", "BP", "HR"}));
    return d;
}

const RecordDeclaration& siteTreadmillRecord()
{
    // The lambda allows the derived list to be adjusted once, before the constant is set.
    static const RecordDeclaration d = [] {
        RecordDeclaration r = declare(
            named({"RequestNum"}) + QList<RecordColumn>{kResultDate} + named({"Height", "Weight", "MedicationTime"})
                + cellColumns("Medication", 1, 5) + named({"Cardiac", "Clinical", "Activity"}) + cellColumns("Activity", 1, 7)
                + cellColumns("BP", 1, 10) + cellColumns("HR", 1, 10) + cellColumns("Recovery", 1, 6)
                + named({"MinuteScore", "SecondScore", "Reason", "Response"}) + cellColumns("RESPONSE", 1, 12)
                + named({"EQ", "HRC", "EKG", "CRF", "Eva1", "Eva2", "Comments", "Protocol"}),
            QStringLiteral("Cardio..tbHrt_ExamTreadmill"), QStringLiteral("Cardio..sp_HrtExamTreadmill"));
        // The arguments to be sent in the Backticks format are found by column name, case
        // included. A column renamed in the list above must be renamed here too, or it goes out in
        // the default format.
        for (RecordArgument& argument : r.arguments)
            if (argument.column == QLatin1String("Height") || argument.column == QLatin1String("Comments"))
                argument.format = ArgumentFormat::Backticks;
        return r;
    }();
    return d;
}

const RecordDeclaration& siteFirstRecord()
{
    // Here the result date comes late: 22 columns up to Protocol, 26 stage values and 6 recovery
    // values stand before it, which makes it argument 55, where the version-2 list has it third.
    static const RecordDeclaration d = declare(
        named({"RequestNum", "Reason", "Response", "EQ", "HRC", "EKG"}) + cellColumns("RESPONSE", 1, 12)
        + named({"CRF", "Eva1", "Eva2", "Protocol"}) + cellColumns("BP", 1, 13) + cellColumns("HR", 1, 13) + cellColumns("Recovery", 1, 6)
        + QList<RecordColumn>{kResultDate} + named({"Height", "Weight", "MinuteScore", "SecondScore", "Comments"}));
    return d;
}

const RecordDeclaration& stressTestRecord()
{
    static const RecordDeclaration d = [] {
        RecordDeclaration r = declare(
            named({"RequestNum"}) + QList<RecordColumn>{kResultDate} + named({"FileNum", "ReasonForExam"}) + cellColumns("BP", 1, 12)
            + cellColumns("HR", 1, 12) + cellColumns("Recovery", 1, 18) + named({"RECOVERY19", "RECOVERY20"}) + cellColumns("REASON", 1, 18)
            + cellColumns("RESPONSE", 1, 19) + cellColumns("EKG", 1, 4) + cellColumns("EXERCISE", 1, 4) + cellColumns("EQ", 1, 9)
            + named({"CRF", "INTER1", "INTER2"}) + cellColumns("HRC", 1, 5) + named({"Remarks"})
            + QList<RecordColumn>{{QStringLiteral("DatePerformed"), ColumnRead::Moment}});
        // These three replacements go by position: RequestNum must stay first, ResultDate second
        // and DatePerformed last in the list above. A column added before or between the first
        // two, or after the last, would replace the wrong argument.
        r.arguments.first() = RecordArgument::key();
        r.arguments[1] = RecordArgument::resultDate(ArgumentFormat::DateValue);
        r.arguments.last() = RecordArgument::value(QStringLiteral("DatePerformed"), ArgumentFormat::DateValue);
        return r;
    }();
    return d;
}

const RecordDeclaration& treadmillRecord()
{
    // Each stage run has 13 entries: sitting, standing and numbers 1 to 11. The sum is 5 + 39 + 18
    // + 3 = 65.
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
        // Pressure and rate alternate here, Stage1Bp, Stage1Hr, Stage2Bp and so on, while the
        // records made by declare() list all pressures before the rates.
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
        // Doctor2 is among the columns but in no argument below, so the save does not send it.
        r.columns = named(treadmillStressValues() + QStringList{"Comment", "CodeNum", "Height", "Weight"})
                    + QList<RecordColumn>{{QStringLiteral("ResultDate"), ColumnRead::Moment}, {QStringLiteral("Doctor2"), ColumnRead::HeldOnly}};
        // The key and the mode are given first, and the values follow in the order of
        // treadmillStressValues(). The count is 2 + 79 + 4 + 1 = 86, with the result date closing
        // the list.
        r.arguments = {RecordArgument::key(), RecordArgument::mode()};
        for (const QString& column : treadmillStressValues() + QStringList{"Comment", "CodeNum", "Height", "Weight"})
            r.arguments << RecordArgument::value(column);
        r.arguments << RecordArgument::resultDate();
        return r;
    }();
    return d;
}

const QStringList& treadmillExamMeasurements()
{
    // The order matters beyond the boxes: these 18 names go into the argument list as they stand,
    // as arguments 7 to 24.
    static const QStringList names{"RestBPRight",  "RestBPLeft",   "PredictedHR100", "PredictedHR85", "RestingECG",   "PeakHR",
                                   "PercentMPHR",  "HighestSBP",   "PeakTime",       "PeakStage",     "GoalHR",       "Angina",
                                   "FatigueDyspnea", "LegDiscomfort", "IschemicST",   "Arrhythmia",    "AbnormalBP",   "OtherReason"};
    return names;
}

const RecordDeclaration& treadmillExamRecord()
{
    static const RecordDeclaration d = [] {
        using F = ArgumentFormat;
        RecordDeclaration r;
        r.table = QStringLiteral("Cardio..tbHrtTreadmill");
        r.procedure = QStringLiteral("Cardio..sp_hrtTreadmill");
        // This list opens with the mode and then the key, the reverse of treadmillStressRecord,
        // although both name the same procedure. The two lists cannot be exchanged.
        r.arguments = {RecordArgument::mode(), RecordArgument::key(), RecordArgument::value("FileNum"), RecordArgument::value("TapeNum"),
                       RecordArgument::value("Reason", F::Backticks), RecordArgument::resultDate()};
        for (const QString& name : treadmillExamMeasurements())
            r.arguments << RecordArgument::value(name);
        r.arguments << RecordArgument::value("Remarks", F::Backticks) << RecordArgument::value("Medication", F::Backticks)
                    << RecordArgument::value("Height", F::Backticks) << RecordArgument::value("Weight") << RecordArgument::value("ETest1")
                    << RecordArgument::value("ETest2") << RecordArgument::value("imbalance") << RecordArgument::value("maximal")
                    << RecordArgument::value("SBP") << RecordArgument::value("SHR") << cells("ECap", 1, 4) << RecordArgument::value("EBP1")
                    << RecordArgument::value("EBP2") << RecordArgument::value("EHR1") << RecordArgument::value("EHR2")
                    << RecordArgument::value("score") << RecordArgument::value("bpremarks", F::Backticks)
                    << RecordArgument::value("hrremarks", F::Backticks) << RecordArgument::value("Protocol") << RecordArgument::value("ProOthers");
        // The columns are listed apart from the arguments: the result date is first here but sixth
        // there. A new value needs an entry in both lists.
        r.columns = QList<RecordColumn>{{QStringLiteral("ResultDate"), ColumnRead::Moment}}
                    + named(QStringList{"FileNum", "TapeNum", "Reason"} + treadmillExamMeasurements()
                            + QStringList{"Remarks", "Medication", "Height", "Weight", "ETest1", "ETest2", "imbalance", "maximal", "SBP",
                                          "SHR", "ECap1", "ECap2", "ECap3", "ECap4", "EBP1", "EBP2", "EHR1", "EHR2", "score", "bpremarks",
                                          "hrremarks", "Protocol", "ProOthers"});
        return r;
    }();
    return d;
}

QString savedGeneration(db::Connection& c, const QString& request)
{
    // The request number is bound as a parameter; only the constant table name is put into the
    // text. The tables of siteTreadmillRecord and of the sp_hrtTreadmill records are not looked
    // at.
    db::RecordSet row = c.openRecordset(QStringLiteral("SELECT FormVersion FROM %1 WHERE RequestNum = ?").arg(kTable), {request.trimmed()});
    // Trimming lets a padded value such as "2 " equal the plain "2" that the opener compares with.
    return row.isEmpty() ? QString() : row.text(QStringLiteral("FormVersion")).trimmed();
}

} // namespace cardio::results::stress
