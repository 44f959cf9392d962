#include "platform/hospitaldb/procedures/KeysetPage.h"
#include "platform/database/Connection.h"

namespace cardio::hospitaldb {

namespace {

// A condition with its parameters.
struct Condition {
    QString sql;
    QVariantList params;
};

// Whether null values come after every value in the column's order: PostgreSQL sorts nulls
// as the largest values, SQLite as the smallest.
bool nullsComeLast(const db::Connection& c, const SortColumn& key)
{
    return (c.backend() == db::Backend::PostgreSQL) != key.descending;
}

Condition equalTo(const SortColumn& key, const QVariant& value)
{
    if (value.isNull())
        return {key.column + QStringLiteral(" IS NULL"), {}};
    return {key.column + QStringLiteral(" = ?"), {value}};
}

// The rows after the value in the column's order, as parts that follow one another in that
// order: each part is a plain range that an index answers in order.
std::vector<Condition> after(const db::Connection& c, const SortColumn& key, const QVariant& value)
{
    std::vector<Condition> parts;
    if (value.isNull()) {
        if (!nullsComeLast(c, key))
            parts.push_back({key.column + QStringLiteral(" IS NOT NULL"), {}});
        return parts;
    }
    parts.push_back({key.column + (key.descending ? QStringLiteral(" < ?") : QStringLiteral(" > ?")), {value}});
    if (nullsComeLast(c, key))
        parts.push_back({key.column + QStringLiteral(" IS NULL"), {}});
    return parts;
}

} // namespace

db::RecordSet KeysetList::page(db::Connection& c, const QString& afterKey, int rowCount) const
{
    QStringList orderBy;
    for (const SortColumn& key : order)
        orderBy << key.column + (key.descending ? QStringLiteral(" DESC") : QString());
    const QString orderClause = QStringLiteral(" ORDER BY ") + orderBy.join(QStringLiteral(", "));
    const QString limit = rowCount > 0 ? QStringLiteral(" LIMIT ?") : QString();
    auto run = [&](const QStringList& conditions, const QVariantList& conditionParams, int limitRows) {
        QStringList all = conditions;
        QVariantList allParams = conditionParams;
        if (!where.isEmpty()) {
            all.prepend(where);
            allParams = params + allParams;
        }
        if (rowCount > 0)
            allParams << limitRows;
        const QString whereClause = all.isEmpty() ? QString() : QStringLiteral(" WHERE ") + all.join(QStringLiteral(" AND "));
        return c.openRecordset(select + from + whereClause + orderClause + limit, allParams);
    };
    if (afterKey.isEmpty())
        return run({}, {}, rowCount);

    QStringList keyColumns;
    for (const SortColumn& key : order)
        keyColumns << key.column;
    const db::RecordSet keyRow = c.openRecordset(
        QStringLiteral("SELECT ") + keyColumns.join(QStringLiteral(", ")) + QLatin1Char(' ') + from + QStringLiteral(" WHERE ")
            + order.back().column + QStringLiteral(" = ?"),
        {afterKey});
    // A row gone since the page before ends the list.
    if (keyRow.isEmpty())
        return run({QStringLiteral("1 = 0")}, {}, rowCount);
    const QVariantList& values = keyRow.rows().front();

    // The rows after the key row: those that tie on the most leading columns come first.
    std::vector<QVariantList> rows;
    QStringList columns;
    auto full = [&] { return rowCount > 0 && int(rows.size()) >= rowCount; };
    for (int depth = int(order.size()) - 1; depth >= 0 && !full(); --depth) {
        QStringList prefix;
        QVariantList prefixParams;
        for (int k = 0; k < depth; ++k) {
            const Condition equal = equalTo(order[size_t(k)], values[k]);
            prefix << equal.sql;
            prefixParams << equal.params;
        }
        for (const Condition& part : after(c, order[size_t(depth)], values[depth])) {
            if (full())
                break;
            const db::RecordSet found = run(prefix + QStringList{part.sql}, prefixParams + part.params,
                                            rowCount - int(rows.size()));
            columns = found.columns();
            rows.insert(rows.end(), found.rows().begin(), found.rows().end());
        }
    }
    return db::RecordSet(columns, std::move(rows));
}

} // namespace cardio::hospitaldb
