// The layout rows of the flex-grid 2-D echo forms.
#include "platform/database/Connection.h"
#include "platform/hospitaldb/procedures/Procedures.h"

namespace cardio::hospitaldb {

namespace {

QStringList numbered(const QString& prefix, int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << prefix + QString::number(i);
    return names;
}

// Inserts the request's row of the table or replaces its values.
void insertOrReplace(db::Connection& c, const QString& table, const QStringList& columns, QVariantList values)
{
    const QVariant request = values.first();
    QStringList assignments;
    for (qsizetype i = 1; i < columns.size(); ++i)
        assignments << columns[i] + QStringLiteral(" = ?");
    QVariantList update = values.mid(1);
    update << request;
    if (c.execute(QStringLiteral("UPDATE %1 SET %2 WHERE RequestNum = ?").arg(table, assignments.join(QStringLiteral(", "))), update) == 0)
        c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, columns.join(QStringLiteral(", ")), QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                  values);
}

// The texts of arguments from..to (1-based), the request number trimmed; a date column's
// text as the stored date.
QVariantList texts(const QVariantList& args, int from, int to, const QStringList& columns)
{
    QVariantList values;
    for (int i = from; i <= to; ++i) {
        const QString value = i - 1 < args.size() && !args[i - 1].isNull() ? args[i - 1].toString() : QString();
        const QString& column = columns[values.size()];
        if (column == QLatin1String("ResultDate"))
            values << (value.isEmpty() ? QVariant() : db::canonicalDateTime(value));
        else
            values << (column == QLatin1String("RequestNum") ? value.trimmed() : value);
    }
    return values;
}

// Layout 9 (122 arguments): arguments 1 to 59 into the layout row, 60 to 122 into the
// request's row of tbhrtResults2 from position 13 on.
db::RecordSet echoVer9(db::Connection& c, const QVariantList& args)
{
    if (args.size() != 122)
        throw db::DatabaseError(QStringLiteral("spHrt_2DEchoVer9 takes 122 arguments, not %1").arg(args.size()));
    static const QStringList layout = QStringList{QStringLiteral("RequestNum")} + numbered(QStringLiteral("Measurement"), 1, 22)
                                      + numbered(QStringLiteral("Cell"), 1, 28)
                                      + QStringList{QStringLiteral("Doppler29"), QStringLiteral("Doppler30"), QStringLiteral("Doppler"),
                                                    QStringLiteral("ResultDate"), QStringLiteral("Height"), QStringLiteral("Weight"),
                                                    QStringLiteral("Medical"), QStringLiteral("Conclusion")};
    static const QStringList normals = numbered(QStringLiteral("Normal"), 1, 26) + numbered(QStringLiteral("Cell"), 29, 56)
                                       + QStringList{QStringLiteral("Normal27"), QStringLiteral("Normal28")}
                                       + numbered(QStringLiteral("Cell"), 57, 63);
    const QVariantList row = texts(args, 1, 59, layout);
    insertOrReplace(c, QStringLiteral("Cardio..tbHrt_2DEchoVer9"), layout, row);
    insertOrReplace(c, QStringLiteral("Cardio..tbhrtResults2"), QStringList{QStringLiteral("RequestNum")} + normals,
                    QVariantList{row.first()} + texts(args, 60, 122, normals));
    return {};
}

} // namespace

void registerEcho2dProcedures(db::ProcedureRegistry& registry)
{
    registry.add(QStringLiteral("Cardio..spHrt_2DEchoVer9"), echoVer9);
}

} // namespace cardio::hospitaldb
