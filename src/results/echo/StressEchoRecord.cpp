/*
 * Declares the rows that the stress echo forms read and save, and answers two small questions from
 * the database: a form's normal values and whether an echo report exists. Most declarations list
 * the procedure's arguments first and then derive the columns to read back from them, so the two
 * cannot drift apart. Each declaration is built once, on first use, and returned by constant
 * reference. The order of the names is the order of the arguments, so it must not be changed for
 * tidiness.
 */
#include "results/echo/StressEchoRecord.h"

namespace cardio::results::echo {

namespace {

using A = RecordArgument;

QStringList names(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* name : list)
        out << QString::fromLatin1(name);
    return out;
}

} // namespace

// The arguments are gathered in blocks around the result date, the height and the numbered cells.
// Each name list below stands for one unbroken run, so a new column has to go into the block that
// matches its place.
const RecordDeclaration& stressEchoRecord()
{
    static const RecordDeclaration d = [] {
        RecordDeclaration r;
        r.table = QStringLiteral("Cardio..tbHrt_StressEcho");
        r.procedure = QStringLiteral("Cardio..sp_HrtExamStressEcho");
        const QStringList before = names({"ClinicalInfo", "LVIDed", "LVIDes", "LVvolEd", "LVvolEs", "Fs", "Ef", "Cardiac", "OutPut",
                                          "AortaEd", "LaEs", "RVIDed", "IVSTed", "IVSTes", "PLWTed", "PLWTes", "Epss", "AoVMean",
                                          "AoVOrifice", "MVMean", "MVOrifice", "Planimetry", "PHT", "RVSystolic", "PADiastolic",
                                          "HeartRate", "Ra", "FileNum", "TapeNum"});
        const QStringList texts = names({"BaselineECG", "BaselineEcho", "StressTest", "StressEcho"});
        const QStringList after = names({"Study", "Studies", "ColorDoppler", "Stress", "ModeEcho", "Contrast", "Trans"});
        r.arguments << A::key();
        for (const QString& column : before)
            r.arguments << A::value(column);
        // The height is written with backticks because feet are typed with an apostrophe: 5'6 goes
        // out as 5`6.
        r.arguments << A::resultDate() << A::value(QStringLiteral("Height"), ArgumentFormat::Backticks) << A::value(QStringLiteral("Weight"))
                    << cells(QStringLiteral("Doppler"), 1, 20);
        // These four are free text in which apostrophes are likely, so they take the backtick
        // format; the columns in the before and after lists go without it.
        for (const QString& column : texts)
            r.arguments << A::value(column, ArgumentFormat::Backticks);
        r.arguments << cells(QStringLiteral("Conclusion"), 1, 4);
        for (const QString& column : after)
            r.arguments << A::value(column);
        // Has to come after the last argument is added, as a column added later would be written
        // but not read back. ResultDate is read as a date and time and the others as text.
        for (const RecordArgument& argument : r.arguments)
            if (argument.kind == ArgumentKind::Column)
                r.columns << RecordColumn{argument.column,
                                          argument.column == QLatin1String("ResultDate") ? ColumnRead::Moment : ColumnRead::Text};
        // The loop takes only arguments of the Column kind, so the request number is put in front
        // by hand.
        r.columns.prepend(RecordColumn{QStringLiteral("RequestNum")});
        return r;
    }();
    return d;
}

// Uses the same table as stressEchoRecord but another procedure with a much shorter list, so a
// column such as LVIDed is neither written nor read back through this declaration.
const RecordDeclaration& siteStressEchoRecord()
{
    static const RecordDeclaration d = [] {
        RecordDeclaration r;
        r.table = QStringLiteral("Cardio..tbHrt_StressEcho");
        r.procedure = QStringLiteral("Cardio..sp_HrtExamStressEcho_VOKT");
        r.arguments << A::key() << A::value(QStringLiteral("ClinicalInfo")) << A::value(QStringLiteral("FileNum"))
                    << A::value(QStringLiteral("TapeNum")) << A::resultDate() << A::value(QStringLiteral("Height"), ArgumentFormat::Backticks)
                    << A::value(QStringLiteral("Weight"));
        // All seven go out with backticks, the conclusion as one text here, where stressEchoRecord
        // has numbered conclusion cells.
        for (const QString& column :
             names({"ClinicalSummary", "MaxHRA", "StressTest", "StressEcho", "Conclusion", "BaselineECG", "ReasonforTermination"}))
            r.arguments << A::value(column, ArgumentFormat::Backticks);
        r.columns << RecordColumn{QStringLiteral("RequestNum")};
        for (const RecordArgument& argument : r.arguments)
            if (argument.kind == ArgumentKind::Column)
                r.columns << RecordColumn{argument.column,
                                          argument.column == QLatin1String("ResultDate") ? ColumnRead::Moment : ColumnRead::Text};
        return r;
    }();
    return d;
}

// The one declaration here without a procedure or argument list: the row is written by insert or
// update, so its columns are listed by hand.
const RecordDeclaration& siteNumberedResults()
{
    static const RecordDeclaration d = [] {
        RecordDeclaration r;
        r.table = QStringLiteral("Cardio..tbhrtResults");
        // The key is named explicitly, in this table's own spelling.
        r.key = QStringLiteral("Requestnum");
        r.write = RecordWrite::InsertUpdate;
        // Idnum and UserID stand in this list and among the columns: they are given when the row
        // is first inserted and left alone by later updates.
        r.insertOnly = names({"Idnum", "UserID"});
        for (const QString& column : names({"Idnum", "UserID", "Height", "Weight", "FileNum", "Remarks", "Interpretation"}))
            r.columns << RecordColumn{column};
        return r;
    }();
    return d;
}

// The measurements go first, then the date, height, weight and Doppler cells, and the narratives
// last. The clinical information is sent with the measurements and so without the backtick format.
const RecordDeclaration& dobutamineStressRecord()
{
    static const RecordDeclaration d = [] {
        RecordDeclaration r;
        r.table = QStringLiteral("Cardio..tbHrt_ExamEcho");
        r.procedure = QStringLiteral("Cardio..sp_HrtExamEcho");
        r.arguments << A::key();
        for (const QString& column : names({"ClinicalInfo", "LVIDed", "LVIDes", "LVvolEd", "LVvolEs", "Fs", "Ef", "Cardiac", "OutPut",
                                            "AortaEd", "LaEs", "RVIDed", "IVSTed", "IVSTes", "PLWTed", "PLWTes", "Epss", "AoVMean",
                                            "AoVOrifice", "MVMean", "MVOrifice", "Planimetry", "PHT", "RVSystolic", "PADiastolic",
                                            "HeartRate", "Studies", "ColorDoppler", "Stress", "ModeEcho", "Contrast", "Trans", "FileNum",
                                            "TapeNum"}))
            r.arguments << A::value(column);
        r.arguments << A::resultDate() << A::value(QStringLiteral("Height"), ArgumentFormat::Backticks) << A::value(QStringLiteral("Weight"))
                    << cells(QStringLiteral("Doppler"), 1, 20);
        for (const QString& column : names({"Ra", "BSA", "BMI", "HR", "BP", "Previous", "StudyQuality", "ECG"}))
            r.arguments << A::value(column);
        // The narratives are stored with backticks for apostrophes.
        for (const QString& column :
             names({"Indication", "Summary", "ProcedurePerformed", "ReasonforTermination", "MEDICATIONS", "Interpretation", "Conclusion"}))
            r.arguments << A::value(column, ArgumentFormat::Backticks);
        r.columns << RecordColumn{QStringLiteral("RequestNum")};
        // Runs over the finished argument list, so a value added above is read back without
        // further change; one added below this loop would not be.
        for (const RecordArgument& argument : r.arguments)
            if (argument.kind == ArgumentKind::Column)
                r.columns << RecordColumn{argument.column,
                                          argument.column == QLatin1String("ResultDate") ? ColumnRead::Moment : ColumnRead::Text};
        return r;
    }();
    return d;
}

namespace {

// Builds the list for either kind on one shared table. The kinds differ in the procedure and in
// the stress columns, and the rest of the list is common, so a change to it affects both
// procedures.
RecordDeclaration examStressEcho(StressEchoKind kind)
{
    RecordDeclaration r;
    r.table = QStringLiteral("Cardio..tbHrt_ExamStressEcho");
    // Whatever is not Exercise is treated as dobutamine, here and in examStressEchoRecord.
    const bool exercise = kind == StressEchoKind::Exercise;
    r.procedure = exercise ? QStringLiteral("Cardio..sp_HrtExerciseStressEcho") : QStringLiteral("Cardio..sp_HrtStressEcho");
    r.arguments << A::key();
    for (const QString& column : names({"LVIDed", "LVIDes", "LVvolEd", "LVvolEs", "Fs", "Ef", "Cardiac", "OutPut", "AortaEd", "LaEs",
                                        "RVIDed", "IVSTed", "IVSTes", "PLWTed", "PLWTes", "Epss", "AoVMean", "AoVOrifice", "MVMean",
                                        "MVOrifice", "Planimetry", "PHT", "RVSystolic", "PADiastolic", "HeartRate", "FileNum", "TapeNum"}))
        r.arguments << A::value(column);
    // The Doppler cells run to 24 here, against 20 in the other stress echo records.
    r.arguments << A::resultDate() << A::value(QStringLiteral("Height"), ArgumentFormat::Backticks) << A::value(QStringLiteral("Weight"))
                << cells(QStringLiteral("Doppler"), 1, 24);
    // Exercise has two columns where dobutamine has one, so Conclusion and all that follows stand
    // one place later in the exercise list.
    const QStringList stress = exercise ? names({"Exercisestress", "Exerciseecho"}) : names({"Dobustress"});
    // Unlike in the other stress records, these texts are sent without the backtick format; only
    // the height has it.
    for (const QString& column : names({"Indication", "Clinical", "Medication", "Reason", "Electro", "Echo"}) + stress
                                     + names({"Conclusion", "PhysicianID", "SV", "Co", "gHTMe", "AV", "PA", "Previous", "Ra"}))
        r.arguments << A::value(column);
    r.columns << RecordColumn{QStringLiteral("RequestNum")};
    for (const RecordArgument& argument : r.arguments)
        if (argument.kind == ArgumentKind::Column)
            r.columns << RecordColumn{argument.column,
                                      argument.column == QLatin1String("ResultDate") ? ColumnRead::Moment : ColumnRead::Text};
    return r;
}

} // namespace

// Both kinds are built on the first call, whichever is asked for.
const RecordDeclaration& examStressEchoRecord(StressEchoKind kind)
{
    static const RecordDeclaration dobutamine = examStressEcho(StressEchoKind::Dobutamine);
    static const RecordDeclaration exercise = examStressEcho(StressEchoKind::Exercise);
    return kind == StressEchoKind::Exercise ? exercise : dobutamine;
}

// Sixteen names in the order in which protocolNormals returns its values. Some are spelled
// differently from the record columns, FS, EF, Output and EPSS against Fs, Ef, OutPut and Epss, so
// an exact comparison between the two does not match them.
QStringList normalValueNames()
{
    return names({"LVIDed", "LVIDes", "LVvolEd", "LVvolEs", "FS", "EF", "Cardiac", "Output", "AortaEd", "LaEs", "RVIDed", "IVSTed",
                  "IVSTes", "PLWTed", "PLWTes", "EPSS"});
}

// Returns the texts in the order of normalValueNames, so a caller can pair the two lists by index.
// No matching row gives nullopt, which is different from a row whose values are empty.
std::optional<QStringList> protocolNormals(db::Connection& c, const QString& formCode)
{
    // The adult values: the forms' age group is always the adult one.
    QStringList columns;
    // LVIDed, for example, becomes the column LVIDed_A.
    for (const QString& name : normalValueNames())
        columns << name + QStringLiteral("_A");
    // Only the fixed column names are put into the statement text; the form code is passed as a
    // parameter. COALESCE on both sides lets a null code match a null or empty FormCode, as a
    // plain comparison with NULL is never true in SQL.
    db::RecordSet row = c.openRecordset(
        QStringLiteral("SELECT %1 FROM Build_File..tbCoHsProtocol WHERE COALESCE(FormCode, '') = COALESCE(?, '')").arg(columns.join(QStringLiteral(", "))),
        {formCode});
    if (row.isEmpty())
        return std::nullopt;
    QStringList values;
    for (const QString& column : columns)
        values << row.text(column);
    return values;
}

// Only asks whether a row exists and reads no value from it. The request number is trimmed first,
// so blanks around it do not hide a report.
bool hasEchoReport(db::Connection& c, const QString& request)
{
    return !c.openRecordset(QStringLiteral("SELECT RequestNum FROM Cardio..tbhrt2dEcho WHERE RequestNum = ?"), {request.trimmed()}).isEmpty();
}

} // namespace cardio::results::echo
