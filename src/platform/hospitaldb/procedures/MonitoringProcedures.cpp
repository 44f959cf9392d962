// The monitoring result rows: Holter, ambulatory blood pressure, their site forms and the
// cardiac event recording, the ambulatory ECG report and the older dobutamine stress echo
// with their staged report rows.
#include "platform/database/Connection.h"
#include "platform/hospitaldb/procedures/Procedures.h"

namespace cardio::hospitaldb {

namespace {

// A procedure that writes one row of a table keyed by request number: the columns its
// arguments fill, in order (the first is the request), and whether a mode argument leads.
struct RowWriter {
    // Serves both as the key the writer is registered under and as the name quoted in the argument
    // count error.
    QString name;
    // Several writers may share one table. Each then updates only the columns it lists, so on an
    // existing row the others keep their values.
    QString table;
    // The order is the contract with the caller: argument i fills column i once a leading mode is
    // dropped. Moving a name here sends values to the wrong column without any error, because only
    // the count is checked. The key must come first and at least one more column must follow, or
    // the UPDATE would have nothing to set.
    QStringList columns;
    // When true, the first argument is dropped unread. Whether a row is inserted or updated
    // depends on the table, not on that mode.
    bool modeFirst = false;
    // Columns whose text goes through canonicalDateTime. A date column not named here, such as
    // recorddate or TransDate, is stored as the text it arrives in.
    QStringList dateColumns = {};

    // Updates the row of the request and inserts it when no row was there, so calling twice with
    // the same key leaves the later values in place.
    db::RecordSet operator()(db::Connection& c, const QVariantList& args) const
    {
        const QVariantList given = modeFirst ? args.mid(1) : args;
        // The count is checked before anything is written, since the loop below indexes the
        // arguments by column. The message counts the mode too: a writer with 8 columns and a mode
        // reports that it takes 9.
        if (given.size() != columns.size())
            throw db::DatabaseError(QStringLiteral("%1 takes %2 arguments, not %3").arg(name).arg(columns.size() + (modeFirst ? 1 : 0)).arg(args.size()));
        QVariantList values;
        for (int i = 0; i < columns.size(); ++i) {
            const QString text = given[i].isNull() ? QString() : given[i].toString();
            // An empty date becomes a null value instead of being parsed, while an empty text in
            // another column stays a text. The name is compared without regard to case.
            if (dateColumns.contains(columns[i], Qt::CaseInsensitive))
                values << (text.isEmpty() ? QVariant() : db::canonicalDateTime(text));
            else
                values << (i == 0 ? text.trimmed() : text);
        }
        QStringList assignments;
        // Starts at 1 because the key belongs in the WHERE clause, not among the assignments.
        for (int i = 1; i < columns.size(); ++i)
            assignments << columns[i] + QStringLiteral(" = ?");
        // The UPDATE has its key placeholder last, so the values are rotated: for columns key, A,
        // B they are bound as A, B, key. The INSERT further down uses them in column order.
        QVariantList update = values.mid(1);
        update << values.first();
        // Table and column names cannot be bound as parameters, so they are put into the text from
        // the fixed lists in this file; the values are bound. An update count of zero means the
        // request has no row yet, and that alone leads to the INSERT.
        if (c.execute(QStringLiteral("UPDATE %1 SET %2 WHERE requestnum = ?").arg(table, assignments.join(QStringLiteral(", "))), update) == 0)
            c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(table, columns.join(QStringLiteral(", ")), QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                      values);
        // The procedure yields no rows, so the caller gets an empty record set.
        return {};
    }
};

// The nine leading columns shared by the Holter summary and the site forms. A change here shifts
// the arguments of each procedure built on them.
QStringList holterHeader()
{
    return {QStringLiteral("requestnum"), QStringLiteral("ResultDate"), QStringLiteral("FileNum"), QStringLiteral("Previous"),
            QStringLiteral("Height"),     QStringLiteral("Weight"),     QStringLiteral("BSA"),     QStringLiteral("BP"),
            QStringLiteral("Dx")};
}

// The site forms' fourteen values, on the Holter table or the site's own.
QStringList siteColumns()
{
    return holterHeader() + QStringList{QStringLiteral("Interpretation"), QStringLiteral("Technologist"), QStringLiteral("BMI"),
                                        QStringLiteral("MEDICATIONS"), QStringLiteral("PULLOUT")};
}

QStringList holterSummaryColumns()
{
    QStringList columns = holterHeader();
    // Numbered from 0, unlike the stress test's columns, which start at 1. Result0 to Result41 are
    // 42 columns, so with the nine before and the two after, the procedure takes 53 arguments.
    for (int i = 0; i <= 41; ++i)
        columns << QStringLiteral("Result%1").arg(i);
    return columns << QStringLiteral("Interpretation") << QStringLiteral("Technologist");
}

QStringList cardColumns()
{
    return {QStringLiteral("requestnum"), QStringLiteral("Indication"), QStringLiteral("Medication"), QStringLiteral("devices"),
            QStringLiteral("Start"),      QStringLiteral("hook"),       QStringLiteral("recnum"),     QStringLiteral("Interpret")};
}

// The ambulatory ECG report's values after its request.
QStringList ambulatoryEcgColumns()
{
    // The list includes the request itself as its first name, as the writer needs, which makes 59
    // columns. The report row appends its printed values after them.
    static const char* const columns[] = {
        "requestnum", "phc_no", "holter_no", "Dx", "Indication", "Medication", "recorddate", "time_start", "time_finis",
        "tottime", "basic", "heart_ave", "far_fast", "far_active", "var_slow", "var_active", "sa_active",
        "sa_sinus", "sinus_sponwith", "sinus_block", "longest", "no_episode", "av_norab", "av_block", "pr_inter",
        "av_type", "av_qrs", "high_grade", "av_conduct", "long_rr", "ivcd", "morpho", "supra",
        "qrs_config", "supra_pre", "no_beats", "Rate", "long_dur", "sup_no", "ven_lown", "ven_basic",
        "ven_coup", "ven_morpho", "ven_rep", "mon_long", "poly_long", "st_seg", "st_elev", "st_time",
        "st_dur", "st_symptom", "st_dep", "stdep_time", "stdep_dur", "stdep_symp", "symp_total", "asym_total",
        "oth_symp", "Conclusion"};
    QStringList names;
    for (const char* column : columns)
        names << QString::fromLatin1(column);
    return names;
}

// The dobutamine stress echo's stage cells, row by row, and its six texts.
QStringList dobutamineColumns()
{
    QStringList columns;
    // The stage is the outer loop, so the arguments run StageRestDose, StageRestHr and on to
    // StageRestEf before Stage1Dose. Ten stages of seven measures give 70 cells, and the six texts
    // bring the list to 76.
    for (const char* stage : {"Rest", "1", "2", "3", "4", "5", "R1", "R3", "R5", "R8"})
        for (const char* measure : {"Dose", "Hr", "Bp", "Ekg", "Symptoms", "Wall", "Ef"})
            columns << QStringLiteral("Stage%1%2").arg(QLatin1String(stage), QLatin1String(measure));
    return columns << QStringLiteral("Rea4Term") << QStringLiteral("MaxHrtRate") << QStringLiteral("Interpret") << QStringLiteral("Tech1")
                   << QStringLiteral("Tech2") << QStringLiteral("LabCon");
}

// The dobutamine stress test's 110 values: request, file number, result date, the stage
// table by column, recovery, reasons, responses, criteria, interpretation levels and texts.
QStringList dobuStressTestColumns()
{
    QStringList columns{QStringLiteral("RequestNum"), QStringLiteral("FileNum"), QStringLiteral("ResultDate")};
    // Appends prefix1 up to prefixN, with the last number included.
    auto run = [&columns](const char* prefix, int last) {
        for (int i = 1; i <= last; ++i)
            columns << QString::fromLatin1(prefix) + QString::number(i);
    };
    // Here the measure is the outer loop: Fraction1 to Fraction11 come first, then Dose1 to
    // Dose11, the opposite of the stage order in dobutamineColumns. These 44 names and the 3
    // before them are followed by 18, 17, 8, 6, 6 and 8 more, 110 in all.
    for (const char* prefix : {"Fraction", "Dose", "BP", "HR"})
        run(prefix, 11);
    run("Recovery", 18);
    run("Reasons", 17);
    for (const char* name : {"Score1", "Score2", "Resting", "DuringAfter", "BPHeart1", "BPHeart2", "BPText", "HeartText"})
        columns << QString::fromLatin1(name);
    run("Criteria", 6);
    run("Values", 6);
    for (const char* name : {"Comments", "Baseline", "DopplerStudy", "Conclusion", "Dobutamine", "Conclusion2", "Diagnosis", "Medication"})
        columns << QString::fromLatin1(name);
    return columns;
}

} // namespace

void registerMonitoringProcedures(db::ProcedureRegistry& registry)
{
    const QStringList resultDate{QStringLiteral("ResultDate")};
    // Each entry gives name, table, columns, mode flag and date columns, in the order RowWriter
    // declares them; the last two may be left out. The report tables' writers take no mode, while
    // the procedures for the matching results do, so sp_hrtaddambecg takes 60 arguments and its
    // report version 65.
    const QList<RowWriter> writers{
        {QStringLiteral("Cardio..sp_HrtHolter24"), QStringLiteral("Cardio..tbhrt_Holter"), holterSummaryColumns(), false, resultDate},
        {QStringLiteral("Cardio..sp_HrtHolter_QRN"), QStringLiteral("Cardio..tbhrt_Holter"), siteColumns(), false, resultDate},
        {QStringLiteral("Cardio..sp_ABPM"), QStringLiteral("Cardio..tbhrt_ABPM"), siteColumns(), false, resultDate},
        {QStringLiteral("Cardio..sp_Hrt24HourHolter"), QStringLiteral("Cardio..tbhrt_24HourHolter"),
         {QStringLiteral("requestnum"), QStringLiteral("Interpretation"), QStringLiteral("Diagnosis"), QStringLiteral("Previous"),
          QStringLiteral("FileNum"), QStringLiteral("Technologist")},
         true},
        {QStringLiteral("Cardio..sp_HrtHolter"), QStringLiteral("Cardio..tbHrtHolter"),
         {QStringLiteral("requestnum"), QStringLiteral("indications"), QStringLiteral("MEDICATIONS"), QStringLiteral("Interpretation"),
          QStringLiteral("Duration"), QStringLiteral("TapeNum"), QStringLiteral("HookDate")},
         true, {QStringLiteral("HookDate")}},
        {QStringLiteral("Cardio..sp_HrtABPM"), QStringLiteral("Cardio..tbHrt_ExamABPM"),
         {QStringLiteral("requestnum"), QStringLiteral("FileNum"), QStringLiteral("TapeNum"), QStringLiteral("ResultDate"),
          QStringLiteral("Medication"), QStringLiteral("Remarks"), QStringLiteral("RequestDocID")},
         true, resultDate},
        {QStringLiteral("Cardio..sp_hrtaddcard"), QStringLiteral("Cardio..tbHrtCard"), cardColumns(), true},
        // The request, then the printed values: the row the report of that request reads.
        {QStringLiteral("Cardio..sp_hrtaddcard_rep"), QStringLiteral("Cardio..tbHrtCard_Rep"),
         cardColumns() + QStringList{QStringLiteral("TransDate"), QStringLiteral("PatientName"), QStringLiteral("IdNum"), QStringLiteral("Age"),
                                     QStringLiteral("Sex"), QStringLiteral("Doctor"), QStringLiteral("Reader"), QStringLiteral("UserName"),
                                     QStringLiteral("Device2")}},
        {QStringLiteral("Cardio..sp_hrtaddambecg"), QStringLiteral("Cardio..tbHrtAmbEcg"), ambulatoryEcgColumns(), true},
        {QStringLiteral("Cardio..sp_hrtaddambecg_rep"), QStringLiteral("Cardio..tbHrtAmbEcg_Rep"),
         ambulatoryEcgColumns() + QStringList{QStringLiteral("PatientName"), QStringLiteral("Age"), QStringLiteral("Sex"),
                                              QStringLiteral("Doctor"), QStringLiteral("Reader"), QStringLiteral("UserName")}},
        {QStringLiteral("Cardio..sp_hrtDobutamine"), QStringLiteral("Cardio..tbHrtDobutamine"),
         QStringList{QStringLiteral("requestnum"), QStringLiteral("EchoNumber")} + dobutamineColumns(), true},
        {QStringLiteral("Cardio..sp_hrtDobutamine_Rep"), QStringLiteral("Cardio..tbHrtDobutamine_Rep"),
         QStringList{QStringLiteral("requestnum")} + dobutamineColumns()
             + QStringList{QStringLiteral("PatientName"), QStringLiteral("IdNum"), QStringLiteral("Age"), QStringLiteral("TransDate"),
                           QStringLiteral("Room"), QStringLiteral("Doctor"), QStringLiteral("Reader"), QStringLiteral("Weight")}},
        {QStringLiteral("Cardio..sp_HrtExamDobuStressTest"), QStringLiteral("Cardio..tbHrt_ExamDobuStressTest"), dobuStressTestColumns(),
         false, resultDate},
    };
    // A writer is itself callable with a connection and arguments, so it is registered directly as
    // the handler for its name.
    for (const RowWriter& writer : writers)
        registry.add(writer.name, writer);
}

} // namespace cardio::hospitaldb
