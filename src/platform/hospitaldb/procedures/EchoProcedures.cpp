// The echo result rows: the version-2 echo form's and the treadmill stress echo form's.
#include "platform/database/Connection.h"
#include "platform/database/NumberedColumns.h"
#include "platform/hospitaldb/procedures/Procedures.h"

using cardio::db::numbered;

namespace cardio::hospitaldb {

namespace {

// The columns of sp_HrtExamEcho's arguments in their order: 151 at most sites, 183 with
// results 47-78 and 186 with results 79-81 as well; the dobutamine stress echo sends the
// first 137.
const QStringList& echoColumns()
{
    static const QStringList columns = [] {
        QStringList c{QStringLiteral("RequestNum"), QStringLiteral("ResultDate"), QStringLiteral("cfileno"), QStringLiteral("Height"),
                      QStringLiteral("Weight"),     QStringLiteral("tapeno"),     QStringLiteral("BSA"),     QStringLiteral("BP"),
                      QStringLiteral("Previous")};
        c << numbered(QStringLiteral("Result"), 1, 38) << numbered(QStringLiteral("Mitral"), 1, 10)
          << numbered(QStringLiteral("Tricuspid"), 1, 10) << numbered(QStringLiteral("Aortic"), 1, 10)
          << numbered(QStringLiteral("Pulmonic"), 1, 10);
        c << QStringLiteral("MEDT") << QStringLiteral("IVRT") << QStringLiteral("MAD") << numbered(QStringLiteral("Medial"), 1, 5)
          << numbered(QStringLiteral("Lateral"), 1, 5);
        for (const char* name : {"PVs", "PVd", "PVa", "PVad", "CMM", "EVP", "RVAT", "MPAP", "PASP", "PatientName", "Doctor", "DoctorID",
                                 "Reader", "ReaderID", "Interpretation", "ExamName", "Technician", "ColorDoppler", "Baseline",
                                 "BaselineBP", "CR", "DobuTest", "DobuElec", "Dobustress", "Conclusion", "Protocol", "Duration",
                                 "WorkLoad", "BPResponse", "HRResponse", "Reason", "PeakBP", "PeakHR", "ExerElec", "ExerStress",
                                 "Technologist", "Con", "Dx"})
            c << QString::fromLatin1(name);
        c << numbered(QStringLiteral("Result"), 39, 41) << numbered(QStringLiteral("Value"), 22, 26)
          << numbered(QStringLiteral("Result"), 42, 46) << numbered(QStringLiteral("Result"), 47, 81);
        return c;
    }();
    return columns;
}

// The columns of the 73 values of the treadmill family's dobutamine stress echo.
const QStringList& dobutamineStressColumns()
{
    static const QStringList columns = [] {
        QStringList c;
        for (const char* name : {"RequestNum", "ClinicalInfo", "LVIDed", "LVIDes", "LVvolEd", "LVvolEs", "Fs", "Ef", "Cardiac", "OutPut",
                                 "AortaEd", "LaEs", "RVIDed", "IVSTed", "IVSTes", "PLWTed", "PLWTes", "Epss", "AoVMean", "AoVOrifice",
                                 "MVMean", "MVOrifice", "Planimetry", "PHT", "RVSystolic", "PADiastolic", "HeartRate", "Studies",
                                 "ColorDoppler", "Stress", "ModeEcho", "Contrast", "Trans", "FileNum", "TapeNum", "ResultDate", "Height",
                                 "Weight"})
            c << QString::fromLatin1(name);
        c << numbered(QStringLiteral("Doppler"), 1, 20);
        for (const char* name : {"Ra", "BSA", "BMI", "HR", "BP", "Previous", "StudyQuality", "ECG", "Indication", "Summary",
                                 "ProcedurePerformed", "ReasonforTermination", "MEDICATIONS", "Interpretation", "Conclusion"})
            c << QString::fromLatin1(name);
        return c;
    }();
    return columns;
}

// Writes the request's row (the first value, trimmed) of the table: the columns given are
// replaced, a missing row is inserted.
void upsert(db::Connection& c, const QString& table, const QStringList& columns, QVariantList values)
{
    const QString request = values.first().toString().trimmed();
    values[0] = request;
    QStringList assignments;
    for (int i = 1; i < columns.size(); ++i)
        assignments << columns[i] + QStringLiteral(" = ?");
    QVariantList update = values.mid(1);
    update << request;
    if (c.execute(QStringLiteral("UPDATE %1 SET %2 WHERE RequestNum = ?").arg(table, assignments.join(QStringLiteral(", "))), update) == 0)
        c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, columns.join(QStringLiteral(", ")), QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                  values);
}

// The values as the columns take them: a date column's text as a date, empty as null.
QVariantList columnValues(const QStringList& columns, const QVariantList& args)
{
    QVariantList values;
    for (int i = 0; i < columns.size(); ++i) {
        const QString value = args[i].isNull() ? QString() : args[i].toString();
        if (columns[i] == QLatin1String("ResultDate"))
            values << (value.isEmpty() ? QVariant() : db::canonicalDateTime(value));
        else
            values << value;
    }
    return values;
}

// (request, result date, file no., height, ... as echoColumns): inserts or rewrites the
// request's echo row; the columns the list does not reach keep their values, Layout takes
// the list's length.
db::RecordSet examEchoVer2(db::Connection& c, const QVariantList& args)
{
    if (args.size() != 73 && args.size() != 137 && args.size() != 151 && args.size() != 183 && args.size() != 186)
        throw db::DatabaseError(QStringLiteral("sp_HrtExamEcho takes 73, 137, 151, 183 or 186 arguments, not %1").arg(args.size()));
    QStringList columns = args.size() == 73 ? dobutamineStressColumns() : echoColumns().mid(0, args.size());
    QVariantList values = columnValues(columns, args);
    columns << QStringLiteral("Layout");
    values << int(args.size());
    upsert(c, QStringLiteral("Cardio..tbHrt_ExamEcho"), columns, values);
    return {};
}

// (request, clinical information, the M-mode and Doppler measurements, file and tape no.,
// result date, height, weight, Doppler 1-20, the baseline and exercise texts, conclusions
// 1-4, study and the studies performed): the treadmill stress echo row.
db::RecordSet examStressEcho(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns = [] {
        QStringList names;
        for (const char* name : {"RequestNum", "ClinicalInfo", "LVIDed", "LVIDes", "LVvolEd", "LVvolEs", "Fs", "Ef", "Cardiac", "OutPut",
                                 "AortaEd", "LaEs", "RVIDed", "IVSTed", "IVSTes", "PLWTed", "PLWTes", "Epss", "AoVMean", "AoVOrifice",
                                 "MVMean", "MVOrifice", "Planimetry", "PHT", "RVSystolic", "PADiastolic", "HeartRate", "Ra", "FileNum",
                                 "TapeNum", "ResultDate", "Height", "Weight"})
            names << QString::fromLatin1(name);
        names << numbered(QStringLiteral("Doppler"), 1, 20);
        for (const char* name : {"BaselineECG", "BaselineEcho", "StressTest", "StressEcho"})
            names << QString::fromLatin1(name);
        names << numbered(QStringLiteral("Conclusion"), 1, 4);
        for (const char* name : {"Study", "Studies", "ColorDoppler", "Stress", "ModeEcho", "Contrast", "Trans"})
            names << QString::fromLatin1(name);
        return names;
    }();
    if (args.size() != columns.size())
        throw db::DatabaseError(QStringLiteral("sp_HrtExamStressEcho takes %1 arguments, not %2").arg(columns.size()).arg(args.size()));
    upsert(c, QStringLiteral("Cardio..tbHrt_StressEcho"), columns, columnValues(columns, args));
    return {};
}

// (request, clinical information, file and tape no., result date, height, weight, then the
// site's texts): the site stress echo's values on the treadmill stress echo row.
db::RecordSet siteStressEcho(db::Connection& c, const QVariantList& args)
{
    static const QStringList columns{"RequestNum", "ClinicalInfo", "FileNum",    "TapeNum",    "ResultDate",  "Height",      "Weight",
                                     "ClinicalSummary", "MaxHRA", "StressTest", "StressEcho", "Conclusion", "BaselineECG", "ReasonforTermination"};
    if (args.size() != columns.size())
        throw db::DatabaseError(QStringLiteral("sp_HrtExamStressEcho_VOKT takes %1 arguments, not %2").arg(columns.size()).arg(args.size()));
    upsert(c, QStringLiteral("Cardio..tbHrt_StressEcho"), columns, columnValues(columns, args));
    return {};
}

// The columns of the dobutamine (71) or exercise (72) stress echo procedure's arguments.
QStringList examStressEchoColumns(bool exercise)
{
    QStringList names;
    for (const char* name : {"RequestNum", "LVIDed", "LVIDes", "LVvolEd", "LVvolEs", "Fs", "Ef", "Cardiac", "OutPut", "AortaEd", "LaEs",
                             "RVIDed", "IVSTed", "IVSTes", "PLWTed", "PLWTes", "Epss", "AoVMean", "AoVOrifice", "MVMean", "MVOrifice",
                             "Planimetry", "PHT", "RVSystolic", "PADiastolic", "HeartRate", "FileNum", "TapeNum", "ResultDate", "Height",
                             "Weight"})
        names << QString::fromLatin1(name);
    names << numbered(QStringLiteral("Doppler"), 1, 24);
    for (const char* name : {"Indication", "Clinical", "Medication", "Reason", "Electro", "Echo"})
        names << QString::fromLatin1(name);
    if (exercise)
        names << QStringLiteral("Exercisestress") << QStringLiteral("Exerciseecho");
    else
        names << QStringLiteral("Dobustress");
    for (const char* name : {"Conclusion", "PhysicianID", "SV", "Co", "gHTMe", "AV", "PA", "Previous", "Ra"})
        names << QString::fromLatin1(name);
    return names;
}

// The dobutamine or exercise stress echo row of the request (the first value): one call
// inserts it or replaces the values it carries.
db::Procedure examStressEchoII(bool exercise)
{
    return [exercise](db::Connection& c, const QVariantList& args) {
        static const QStringList dobutamine = examStressEchoColumns(false);
        static const QStringList exerciseColumns = examStressEchoColumns(true);
        const QStringList& columns = exercise ? exerciseColumns : dobutamine;
        if (args.size() != columns.size())
            throw db::DatabaseError(QStringLiteral("the stress echo procedure takes %1 arguments, not %2").arg(columns.size()).arg(args.size()));
        upsert(c, QStringLiteral("Cardio..tbHrt_ExamStressEcho"), columns, columnValues(columns, args));
        return db::RecordSet{};
    };
}

} // namespace

void registerEchoProcedures(db::ProcedureRegistry& registry)
{
    registry.add(QStringLiteral("Cardio..sp_HrtExamEcho"), examEchoVer2);
    registry.add(QStringLiteral("Cardio..sp_HrtExamStressEcho"), examStressEcho);
    registry.add(QStringLiteral("Cardio..sp_HrtExamStressEcho_VOKT"), siteStressEcho);
    registry.add(QStringLiteral("Cardio..sp_HrtStressEcho"), examStressEchoII(false));
    registry.add(QStringLiteral("Cardio..sp_HrtExerciseStressEcho"), examStressEchoII(true));
}

} // namespace cardio::hospitaldb
