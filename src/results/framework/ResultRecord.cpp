#include "results/framework/ResultRecord.h"

#include <algorithm>

namespace cardio::results {

bool ResultRecord::exists(db::Connection& connection, const QString& key) const
{
    return !connection
                .openRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(m_declaration.key, m_declaration.table),
                               {key.trimmed()})
                .isEmpty();
}

bool ResultRecord::search(db::Connection& connection, const QString& key)
{
    QStringList names;
    for (const RecordColumn& column : m_declaration.columns)
        names << column.name;
    if (names.isEmpty())
        names << m_declaration.key;
    db::RecordSet rows = connection.openRecordset(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(names.join(QStringLiteral(", ")), m_declaration.table, m_declaration.key),
        {key.trimmed()});
    if (rows.isEmpty())
        return false;
    for (const RecordColumn& column : m_declaration.columns)
        setValue(column.name, rows.text(column.name));
    return true;
}

QString ResultRecord::save(db::Connection& connection, const QString& key)
{
    int count = m_declaration.keyArgument;
    for (const RecordColumn& column : m_declaration.columns)
        count = std::max(count, column.argument);
    QVariantList args(count, QString());
    QString mode;
    if (m_declaration.modeArgument) {
        mode = exists(connection, key) ? QStringLiteral("1") : QStringLiteral("0");
        args[0] = mode;
    }
    args[m_declaration.keyArgument - 1] = key.trimmed();
    for (const RecordColumn& column : m_declaration.columns)
        if (column.argument > 0)
            args[column.argument - 1] = value(column.name);
    connection.callProcedure(m_declaration.procedure, args);
    return mode;
}

} // namespace cardio::results
