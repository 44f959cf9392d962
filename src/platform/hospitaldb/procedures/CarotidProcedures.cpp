// The carotid and transcranial result rows, the carotid duplex row labels and the rows of
// further vascular exams.
#include "platform/database/Connection.h"
#include "platform/database/NumberedColumns.h"
#include "platform/hospitaldb/procedures/Procedures.h"

namespace cardio::hospitaldb {

using db::numbered;

namespace {

// A procedure whose arguments are the whole row of a table of texts, in the order of its
// columns; the first is the key.
struct TableRowWriter {
    QString name;
    QString table;

    db::RecordSet operator()(db::Connection& c, const QVariantList& args) const
    {
        const QStringList columns = c.columnsOf(QStringLiteral("CARDIO"), table);
        if (args.size() != columns.size())
            throw db::DatabaseError(QStringLiteral("%1 takes %2 arguments, not %3").arg(name).arg(columns.size()).arg(args.size()));
        QVariantList values;
        for (const QVariant& arg : args)
            values << (arg.isNull() ? QString() : arg.toString());
        values[0] = values.first().toString().trimmed();
        writeKeyedRow(c, QStringLiteral("Cardio..") + table, columns, values);
        return {};
    }
};

// Each side's vertebral, common, internal and external values 1 and 2, as the carotid scan
// procedure takes them.
QStringList scanVessels()
{
    QStringList names;
    for (const char* side : {"RT", "Lft"})
        for (const char* vessel : {"Vert", "Common", "Internal", "External"})
            names << numbered(QStringLiteral("%1%2").arg(QLatin1String(side), QLatin1String(vessel)), 1, 2);
    return names;
}

// ("0" insert | "1" update, PSV1-PSV14, Mode1-Mode6): the table's one row. Either mode
// leaves exactly one row holding the labels, also when another workstation wrote it first.
db::RecordSet carotidNormal(db::Connection& c, const QVariantList& args)
{
    const QString mode = argText(args, 0);
    if (args.size() != 21 || (mode != QLatin1String("0") && mode != QLatin1String("1")))
        throw db::DatabaseError(QStringLiteral("sp_HrtCarotid_Normal takes a mode \"0\" or \"1\" and twenty labels"));
    QVariantList values{1};
    for (int i = 1; i < args.size(); ++i)
        values << (args[i].isNull() ? QString() : args[i].toString());
    writeKeyedRow(c, QStringLiteral("Cardio..tbHrt_Carotid_Normal"),
                  QStringList{QStringLiteral("NormalID")} + numbered(QStringLiteral("PSV"), 1, 14) + numbered(QStringLiteral("Mode"), 1, 6), values);
    return {};
}

// A procedure that its callers call with argument lists of their own: the shape of the
// call's length writes.
struct ShapedWriter {
    QList<KeyedRowWriter> shapes;

    db::RecordSet operator()(db::Connection& c, const QVariantList& args) const
    {
        for (const KeyedRowWriter& shape : shapes)
            if (args.size() == shape.columns.size() + (shape.modeFirst ? 1 : 0))
                return shape(c, args);
        throw db::DatabaseError(QStringLiteral("%1 takes no list of %2 arguments").arg(shapes.first().name).arg(args.size()));
    }
};

// The carotid duplex row's head: request, result date, numbers, diagnosis, impression,
// intima-media thickness and the first velocities.
QStringList duplexHead(int velocities)
{
    return QStringList{QStringLiteral("RequestNum"), QStringLiteral("ResultDate"), QStringLiteral("FileNum"), QStringLiteral("TapeNum"),
                       QStringLiteral("Reason"), QStringLiteral("Conclusion"), QStringLiteral("RightIMT"), QStringLiteral("LeftIMT")}
           + numbered(QStringLiteral("Result"), 1, velocities);
}

// The forms' row: the head, the technologist, the check list (the site form sends it empty),
// height and weight.
QStringList duplexFormRow(int velocities)
{
    return duplexHead(velocities)
           + QStringList{QStringLiteral("Technician"), QStringLiteral("Carotid"), QStringLiteral("Height"), QStringLiteral("Weight")};
}

// The carotid exam row of two shapes, told apart by their argument counts: the five-vessel
// grid's 25 values and the site form's 64 (44 cells column after column, then its texts).
// The row's Layout records the count that wrote it.
void registerCarotidExam(db::ProcedureRegistry& registry)
{
    const QString name = QStringLiteral("Cardio..sp_HrtCarotidExam");
    const QString table = QStringLiteral("Cardio..tbHrt_CarotidExam");
    const QStringList dates{QStringLiteral("ResultDate"), QStringLiteral("DatePerformed")};
    const QStringList grid = QStringList{QStringLiteral("RequestNum")} + numbered(QStringLiteral("Result"), 1, 20)
                             + QStringList{QStringLiteral("ResultDate"), QStringLiteral("Reason"), QStringLiteral("Others"),
                                           QStringLiteral("Impression")};
    const QStringList site = QStringList{QStringLiteral("RequestNum")} + numbered(QStringLiteral("Result"), 1, 44)
                             + QStringList{"ResultDate", "Serialnum", "Height", "Weight", "BP", "Clinical", "Conclusion", "RightCommon",
                                           "RightInternal", "RightVertebral", "RightMean", "LeftCommon", "LeftInternal", "LeftVertebral",
                                           "LeftMean", "DatePerformed", "Technician", "RightExternal", "LeftExternal"};
    const ShapedWriter shapes{{{name, table, grid, dates}, {name, table, site, dates}}};
    registry.add(name, [shapes, table](db::Connection& c, const QVariantList& args) {
        shapes(c, args);
        c.execute(QStringLiteral("UPDATE %1 SET Layout = ? WHERE RequestNum = ?").arg(table),
                  {int(args.size()), args.value(0).toString().trimmed()});
        return db::RecordSet();
    });
}

void registerDuplexProcedures(db::ProcedureRegistry& registry)
{
    const QString name = QStringLiteral("Cardio..sp_HrtExamCarotidDuplex");
    const QString table = QStringLiteral("Cardio..tbHrt_CarotidDuplex");
    const QStringList date{QStringLiteral("ResultDate")};
    // The record's list (without check list, height and weight) and the default form's.
    registry.add(name, ShapedWriter{{{name, table, duplexHead(18) + QStringList{QStringLiteral("Technician")}, date},
                                     {name, table, duplexFormRow(18), date}}});
    registry.add(QStringLiteral("Cardio..sp_HrtExamCarotidDuplex_VOKT"),
                 KeyedRowWriter{QStringLiteral("Cardio..sp_HrtExamCarotidDuplex_VOKT"), table, duplexFormRow(24), date});
    // The grid form's forty values, then its named columns, into the table that another grid
    // form writes through its own procedure.
    registry.add(QStringLiteral("Cardio..sp_HrtCarotidDuplex"),
                 KeyedRowWriter{QStringLiteral("Cardio..sp_HrtCarotidDuplex"), QStringLiteral("Cardio..tbHrt_CarotidDuplexExam"),
                                QStringList{QStringLiteral("RequestNum")} + numbered(QStringLiteral("Result"), 1, 40)
                                    + QStringList{QStringLiteral("Interpretation"), QStringLiteral("ResultDate"), QStringLiteral("FileNum"),
                                                  QStringLiteral("Reason"), QStringLiteral("Comments"), QStringLiteral("Technologist")},
                                date, {}, true});
}

} // namespace

void registerCarotidProcedures(db::ProcedureRegistry& registry)
{
    const QString request = QStringLiteral("RequestNum");
    const QStringList resultDate{QStringLiteral("ResultDate")};
    const QList<KeyedRowWriter> writers{
        {QStringLiteral("Cardio..sp_HrtCarotiDuplexExam"), QStringLiteral("Cardio..tbHrt_CarotidDuplexExam"),
         QStringList{request} + numbered(QStringLiteral("Result"), 1, 30)
             + QStringList{QStringLiteral("ResultDate"), QStringLiteral("Carotid"), QStringLiteral("Impression")},
         resultDate},
        {QStringLiteral("Cardio..sp_HrtCarotid"), QStringLiteral("Cardio..tbHrt_ExamCarotid"),
         QStringList{request, QStringLiteral("FileNum"), QStringLiteral("TapeNum"), QStringLiteral("RequestDocID"),
                     QStringLiteral("ReasonForExam"), QStringLiteral("DateExam")}
             + numbered(QStringLiteral("RightPSV"), 1, 5) + numbered(QStringLiteral("RightED"), 1, 5) + numbered(QStringLiteral("LeftPSV"), 1, 5)
             + numbered(QStringLiteral("LeftED"), 1, 5)
             + QStringList{QStringLiteral("RightCommon"), QStringLiteral("RightInternal"), QStringLiteral("RightExternal"),
                           QStringLiteral("RightVertebral"), QStringLiteral("LeftCommon"), QStringLiteral("LeftInternal"),
                           QStringLiteral("LeftExternal"), QStringLiteral("LeftVertebral"), QStringLiteral("RightCCA"), QStringLiteral("LeftCCA"),
                           QStringLiteral("Impression"), QStringLiteral("ResultDate"), QStringLiteral("RightPSV6"), QStringLiteral("RightED6"),
                           QStringLiteral("LeftPSV6"), QStringLiteral("LeftED6")},
         resultDate},
        // The impression is kept whole in its first column.
        {QStringLiteral("Cardio..sp_HrtExamCarotidDuplexScan"), QStringLiteral("Cardio..tbHrt_ExamCarotidDuplexScan"),
         QStringList{request, QStringLiteral("FileNum"), QStringLiteral("ResultDate"), QStringLiteral("CarotidNum"), QStringLiteral("ReasonForExam")}
             + scanVessels()
             + QStringList{QStringLiteral("RTBMode"), QStringLiteral("LftBMode"), QStringLiteral("StenosisAnalysis"),
                           QStringLiteral("StenosisAnalysis2"), QStringLiteral("Impression")},
         resultDate, {QStringLiteral("Impression2")}},
        {QStringLiteral("Cardio..sp_HrtExamTranscranialDoppler"), QStringLiteral("Cardio..tbHrt_ExamTranscranialDoppler"),
         QStringList{request, QStringLiteral("ResultDate"), QStringLiteral("FileNum"), QStringLiteral("ReasonForExam"),
                     QStringLiteral("ExtracranialFindings"), QStringLiteral("TranscranialFindings"), QStringLiteral("Comments"),
                     QStringLiteral("Impression")}
             + numbered(QStringLiteral("Mid"), 1, 6) + numbered(QStringLiteral("Depth"), 1, 21) + numbered(QStringLiteral("MeanVel"), 1, 21)
             + numbered(QStringLiteral("PulsIndex"), 1, 21),
         resultDate},
        {QStringLiteral("Cardio..sp_HrtExamCarotid_DQW"), QStringLiteral("Cardio..tbHrt_ExamCarotid_DQW"),
         QStringList{request, QStringLiteral("ResultDate"), QStringLiteral("CaseNum"), QStringLiteral("Comments"), QStringLiteral("Impression")}
             + numbered(QStringLiteral("Result"), 1, 50),
         resultDate},
    };
    for (const KeyedRowWriter& writer : writers)
        registry.add(writer.name, writer);
    registry.add(QStringLiteral("Cardio..sp_HrtCarotid_Normal"), carotidNormal);
    registerCarotidExam(registry);
    registerDuplexProcedures(registry);
    // The vascular exams whose records no form opens yet.
    const QList<TableRowWriter> rows{
        {QStringLiteral("Cardio..sp_HrtExamMesenteric"), QStringLiteral("tbHrt_ExamMesenteric")},
        {QStringLiteral("Cardio..sp_HrtExamDialysisAccessGraft"), QStringLiteral("tbHrt_ExamDialysisAccessGraft")},
        {QStringLiteral("Cardio..sp_HrtExamThoracicOutlet"), QStringLiteral("tbHrt_ExamThoraCicOutlet")},
        {QStringLiteral("Cardio..sp_HrtExamPreOperative"), QStringLiteral("tbHrt_ExamPreOperative")},
        {QStringLiteral("Cardio..sp_HrtExamPortalDuplex"), QStringLiteral("tbHrt_ExamPortalDuplex")},
    };
    for (const TableRowWriter& writer : rows)
        registry.add(writer.name, writer);
}

} // namespace cardio::hospitaldb
