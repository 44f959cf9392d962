// The lower-limb arterial result rows and the two halves of the combined lower-limb result.
#include "platform/database/Connection.h"
#include "platform/database/RecordSet.h"
#include "platform/hospitaldb/procedures/Procedures.h"

namespace cardio::hospitaldb {

namespace {

QStringList numbered(const QString& prefix, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << prefix + QString::number(i);
    return names;
}

// The lower-extremity arterial row's columns in the order of the procedure's arguments.
QStringList arterialLowerColumns()
{
    return QStringList{QStringLiteral("RequestNum"), QStringLiteral("FileNum")} + numbered(QStringLiteral("RtLeg"), 55)
           + numbered(QStringLiteral("LtLeg"), 55)
           + QStringList{QStringLiteral("ResultDate"), QStringLiteral("ReasonForReferral"), QStringLiteral("Hsitory"),
                         QStringLiteral("PhysicalExam"), QStringLiteral("Interpretation"), QStringLiteral("Remarks")}
           + numbered(QStringLiteral("DopplerR"), 9) + numbered(QStringLiteral("DopplerL"), 9) + numbered(QStringLiteral("SegmentR"), 7)
           + numbered(QStringLiteral("SegmentL"), 7) + QStringList{QStringLiteral("Interpretation2")};
}

// A half of the combined lower-limb result: the request, its date, case number and two
// texts, then the numbered findings.
QStringList combinedHalfColumns(const QString& comments, const QString& impression, const QString& prefix, int count)
{
    return QStringList{QStringLiteral("RequestNum"), QStringLiteral("ResultDate"), QStringLiteral("CaseNum"), comments, impression}
           + numbered(prefix, count);
}

// A procedure that leaves the request with one row of the table holding its arguments, one
// column each in order (the request first, trimmed; dates canonical, empty as null).
struct RequestRowWriter {
    QString name, table;
    QStringList columns;

    db::RecordSet operator()(db::Connection& c, const QVariantList& args) const
    {
        if (args.size() != columns.size())
            throw db::DatabaseError(QStringLiteral("%1 takes %2 arguments, not %3").arg(name).arg(columns.size()).arg(args.size()));
        QVariantList values;
        for (int i = 0; i < columns.size(); ++i) {
            const QString text = args[i].isNull() ? QString() : args[i].toString();
            if (columns[i] == QLatin1String("ResultDate"))
                values << (text.isEmpty() ? QVariant() : db::canonicalDateTime(text));
            else
                values << (i == 0 ? text.trimmed() : text);
        }
        writeKeyedRow(c, table, columns, values);
        return {};
    }
};

} // namespace

void registerLegsProcedures(db::ProcedureRegistry& registry)
{
    const QList<RequestRowWriter> writers{
        {QStringLiteral("Cardio..sp_HrtExamArterialLower"), QStringLiteral("Cardio..tbHrt_ExamArterialLower"), arterialLowerColumns()},
        {QStringLiteral("Cardio..sp_HrtExamVenousLower_DQW"), QStringLiteral("Cardio..tbHrt_ExamVenousLower_DQW"),
         combinedHalfColumns(QStringLiteral("Comments"), QStringLiteral("Impression"), QStringLiteral("Result"), 96)},
        {QStringLiteral("Cardio..sp_HrtExamArterialLower_DQW"), QStringLiteral("Cardio..tbHrt_ExamArterialLower_DQW"),
         combinedHalfColumns(QStringLiteral("Comments1"), QStringLiteral("Impression1"), QStringLiteral("Measure"), 66)},
    };
    for (const RequestRowWriter& writer : writers)
        registry.add(writer.name, writer);
}

} // namespace cardio::hospitaldb
