// The lower-limb arterial result rows, the arterial duplex grid's labels and the two halves of
// the combined lower-limb result.
#include "platform/database/Connection.h"
#include "platform/database/RecordSet.h"
#include "platform/hospitaldb/procedures/Procedures.h"

namespace cardio::hospitaldb {

namespace {

// The lower-extremity arterial row's columns in the order of the procedure's arguments.
QStringList arterialLowerColumns()
{
    return QStringList{QStringLiteral("RequestNum"), QStringLiteral("FileNum")} + numberedColumns(QStringLiteral("RtLeg"), 55)
           + numberedColumns(QStringLiteral("LtLeg"), 55)
           + QStringList{QStringLiteral("ResultDate"), QStringLiteral("ReasonForReferral"), QStringLiteral("Hsitory"),
                         QStringLiteral("PhysicalExam"), QStringLiteral("Interpretation"), QStringLiteral("Remarks")}
           + numberedColumns(QStringLiteral("DopplerR"), 9) + numberedColumns(QStringLiteral("DopplerL"), 9) + numberedColumns(QStringLiteral("SegmentR"), 7)
           + numberedColumns(QStringLiteral("SegmentL"), 7) + QStringList{QStringLiteral("Interpretation2")};
}

// A half of the combined lower-limb result: the request, its date, case number and two
// texts, then the numbered findings.
QStringList combinedHalfColumns(const QString& comments, const QString& impression, const QString& prefix, int count)
{
    return QStringList{QStringLiteral("RequestNum"), QStringLiteral("ResultDate"), QStringLiteral("CaseNum"), comments, impression}
           + numberedColumns(prefix, count);
}

// The lower-extremity arterial duplex row: the request, the 88 grid cells column by column,
// then its named values.
QStringList arterialDuplexColumns()
{
    return QStringList{QStringLiteral("RequestNum")} + numberedColumns(QStringLiteral("Cell"), 88)
           + QStringList{QStringLiteral("ResultDate"), QStringLiteral("FileNum"),    QStringLiteral("Reason"),     QStringLiteral("Comments"),
                         QStringLiteral("Technologist"), QStringLiteral("Pressure1"), QStringLiteral("Pressure2"), QStringLiteral("RightAnkle"),
                         QStringLiteral("LeftAnkle"), QStringLiteral("HighArm1"),   QStringLiteral("HighArm2"),   QStringLiteral("ABI1"),
                         QStringLiteral("ABI2"),      QStringLiteral("Interpretation"), QStringLiteral("Interpret")};
}

// An arterial duplex scan's row: the request, both limbs' cells, then its named values.
QStringList scanColumns(int cells)
{
    return QStringList{QStringLiteral("RequestNum")} + numberedColumns(QStringLiteral("Cell"), cells)
           + QStringList{QStringLiteral("ResultDate"), QStringLiteral("Serialnum"), QStringLiteral("Height"),        QStringLiteral("Weight"),
                         QStringLiteral("BP"),         QStringLiteral("Clinical"),  QStringLiteral("Conclusion"), QStringLiteral("DatePerformed"),
                         QStringLiteral("Technician")};
}

// A procedure that leaves the request with one row of the table holding its arguments, one
// column each in order (the request first, trimmed; dates canonical, empty as null). A
// leading insert-or-update mode is not trusted: the row is updated when it exists.
struct RequestRowWriter {
    QString name, table;
    QStringList columns;
    bool modeFirst = false;

    db::RecordSet operator()(db::Connection& c, const QVariantList& arguments) const
    {
        const QVariantList args = modeFirst ? arguments.mid(1) : arguments;
        if (args.size() != columns.size())
            throw db::DatabaseError(QStringLiteral("%1 takes %2 arguments, not %3").arg(name).arg(columns.size()).arg(arguments.size()));
        QVariantList values;
        for (int i = 0; i < columns.size(); ++i) {
            const QString text = args[i].isNull() ? QString() : args[i].toString();
            if (columns[i] == QLatin1String("ResultDate") || columns[i] == QLatin1String("DatePerformed"))
                values << (text.isEmpty() ? QVariant() : db::canonicalDateTime(text));
            else
                values << (i == 0 ? text.trimmed() : text);
        }
        writeKeyedRow(c, table, columns, values);
        return {};
    }
};

// The one row of the arterial duplex grid's labels: a mode, then the 22 labels as given.
db::RecordSet saveArterialLabels(db::Connection& c, const QVariantList& args)
{
    return writeSingleRow(c, QStringLiteral("Cardio..sp_HrtArterialLower_Normal"), QStringLiteral("Cardio..tbHrt_ArterialLower_Normal"), numberedColumns(QStringLiteral("DopplerSignal"), 22), args);
}

// The lower-limb arterial forms of other sites call two of these procedures with argument
// lists of their own, into the same tables: a call of the writer's length goes to the writer,
// any other to the procedure registered before it.
db::Procedure withEarlierShapes(const db::ProcedureRegistry& registry, const RequestRowWriter& writer)
{
    const std::optional<db::Procedure> earlier = registry.find(writer.name);
    if (!earlier)
        return writer;
    const int count = int(writer.columns.size()) + (writer.modeFirst ? 1 : 0);
    return [writer, other = *earlier, count](db::Connection& c, const QVariantList& args) {
        return args.size() == count ? writer(c, args) : other(c, args);
    };
}

} // namespace

void registerLegsProcedures(db::ProcedureRegistry& registry)
{
    const QList<RequestRowWriter> writers{
        {QStringLiteral("Cardio..sp_HrtExamArterialLower"), QStringLiteral("Cardio..tbHrt_ExamArterialLower"), arterialLowerColumns()},
        {QStringLiteral("Cardio..sp_HrtExamVenousLower_DQW"), QStringLiteral("Cardio..tbHrt_ExamVenousLower_DQW"),
         combinedHalfColumns(QStringLiteral("Comments"), QStringLiteral("Impression"), QStringLiteral("Result"), 96)},
        {QStringLiteral("Cardio..sp_HrtExamArterialLower_DQW"), QStringLiteral("Cardio..tbHrt_ExamArterialLower_DQW"),
         combinedHalfColumns(QStringLiteral("Comments1"), QStringLiteral("Impression1"), QStringLiteral("Measure"), 66)},
        {QStringLiteral("Cardio..sp_HrtArterialLowerExam"), QStringLiteral("Cardio..tbHrt_ArterialLower"), scanColumns(150)},
        {QStringLiteral("Cardio..sp_HrtArterialUpperExam"), QStringLiteral("Cardio..tbHrt_ArterialDuplexUpper"), scanColumns(115)},
        {QStringLiteral("Cardio..sp_HrtArterialDuplexLower"), QStringLiteral("Cardio..tbHrt_ArterialDuplexLower"), arterialDuplexColumns(), true},
    };
    for (const RequestRowWriter& writer : writers)
        registry.add(writer.name, withEarlierShapes(registry, writer));
    // The other site's upper-extremity scan: 140 cells at the same places, then its own
    // named values, through the same procedure into the same table.
    const RequestRowWriter upperSecondLayout{
        QStringLiteral("Cardio..sp_HrtArterialUpperExam"), QStringLiteral("Cardio..tbHrt_ArterialDuplexUpper"),
        QStringList{QStringLiteral("RequestNum")} + numberedColumns(QStringLiteral("Cell"), 140)
            + QStringList{QStringLiteral("ResultDate"), QStringLiteral("Reason"), QStringLiteral("Remarks"), QStringLiteral("Conclusion")}};
    registry.add(upperSecondLayout.name, withEarlierShapes(registry, upperSecondLayout));
    // The lower-limb arterial row is written in two shapes: it records the length of the list
    // that wrote it, so that its report prints that shape whichever cells were left empty.
    const QString arterialLower = QStringLiteral("Cardio..sp_HrtExamArterialLower");
    registry.add(arterialLower, [writer = *registry.find(arterialLower)](db::Connection& c, const QVariantList& args) {
        db::RecordSet result = writer(c, args);
        c.execute(QStringLiteral("UPDATE Cardio..tbHrt_ExamArterialLower SET Layout = ? WHERE RequestNum = ?"),
                  {int(args.size()), args.value(0).toString().trimmed()});
        return result;
    });
    registry.add(QStringLiteral("Cardio..sp_HrtArterialLower_Normal"), saveArterialLabels);
}

} // namespace cardio::hospitaldb
