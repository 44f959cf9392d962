#include "platform/hospitaldb/SchemaApplier.h"

#include <QRegularExpression>

namespace cardio::hospitaldb {

namespace {
// A table's name as a definition may write it: "Cardio..tbX", "CARDIO.dbo.tbX" or "tbX",
// captured as the database (empty when not written) and the table.
const QString kTableName = QStringLiteral(R"((?:([A-Za-z_][A-Za-z0-9_]*)\s*\.\s*(?:dbo\s*)?\.\s*)?([A-Za-z_][A-Za-z0-9_]*))");
const QRegularExpression kCreateTable(
    QStringLiteral(R"(^CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?)") + kTableName + QStringLiteral(R"(\s*\((.*)\)\s*$)"),
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
const QRegularExpression kCreateIndex(
    QStringLiteral(R"(^CREATE\s+(UNIQUE\s+)?INDEX\s+(?:IF\s+NOT\s+EXISTS\s+)?([A-Za-z_][A-Za-z0-9_]*)\s+ON\s+)") + kTableName
        + QStringLiteral(R"(\s*(\(.*\)(?:\s+WHERE\s+.+)?)\s*$)"),
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
const QRegularExpression kUpperColumn(QStringLiteral(R"(\bUPPER\s*\(\s*([A-Za-z_][A-Za-z0-9_]*)\s*\))"),
                                      QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kColumnLine(QStringLiteral(R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\s+[A-Za-z])"));
const QRegularExpression kSizedType(
    QStringLiteral(R"(^(\s*)([A-Za-z_][A-Za-z0-9_]*)\s+(?:(?:VAR)?CHAR\s*\(\s*(\d+)\s*\)|NUMERIC\s*\(\s*(\d+)\s*,\s*(\d+)\s*\))(.*?)(,?)\s*$)"),
    QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kSizeCheck(QStringLiteral(R"(CHECK \(((?:length|abs)\([^()]*\)[^()]*)\))"));
const QStringList kConstraintWords = {QStringLiteral("PRIMARY"), QStringLiteral("UNIQUE"),
                                      QStringLiteral("CONSTRAINT"), QStringLiteral("FOREIGN"),
                                      QStringLiteral("CHECK")};
} // namespace

QString TableDefinition::createStatement(const QString& name) const
{
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1..%2 (%3)").arg(database, name, columns);
}

std::optional<TableDefinition> TableDefinition::read(const QString& statement, const QString& scriptDatabase)
{
    const auto match = kCreateTable.match(statement);
    if (!match.hasMatch())
        return std::nullopt;
    const QString database = match.captured(1);
    return TableDefinition{database.isEmpty() ? scriptDatabase : database, match.captured(2), match.captured(3)};
}

QStringList SchemaApplier::statements(const QString& script)
{
    QStringList result;
    QString current;
    for (QString line : script.split(QLatin1Char('\n'))) {
        const qsizetype comment = line.indexOf(QLatin1String("--"));
        if (comment >= 0)
            line.truncate(comment);
        if (line.trimmed().isEmpty())
            continue;
        current += line + QLatin1Char('\n');
        if (line.trimmed().endsWith(QLatin1Char(';'))) {
            current = current.trimmed();
            current.chop(1);
            result << current;
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        result << current.trimmed();
    return result;
}

void SchemaApplier::apply(const QString& script, const QString& database)
{
    for (const QString& statement : statements(script)) {
        if (const auto table = TableDefinition::read(statement, database))
            applyTable(*table);
        else if (kCreateIndex.match(statement).hasMatch())
            applyIndex(statement, database);
        else
            m_connection.execute(statement);
    }
}

// SQLite stores any length and any size in any column: each sized column gets the check
// that PostgreSQL makes of its type, a length for text and the whole digits for numbers.
QString SchemaApplier::withSizeChecks(const QString& statement)
{
    QStringList lines = statement.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        const auto sized = kSizedType.match(line);
        if (!sized.hasMatch())
            continue;
        const QString check = sizeCondition(sized.captured(2), sized.captured(3), sized.captured(4).toInt(), sized.captured(5).toInt());
        line = line.trimmed();
        if (line.endsWith(QLatin1Char(',')))
            line.chop(1);
        line = QStringLiteral("  %1 CHECK (%2)%3").arg(line, check, sized.captured(7));
    }
    return lines.join(QLatin1Char('\n'));
}

// What a sized column's values keep to: a text's length, or a number's whole digits.
QString SchemaApplier::sizeCondition(const QString& column, const QString& length, int precision, int scale)
{
    return length.isEmpty() ? QStringLiteral("abs(%1) < 1e%2").arg(column).arg(precision - scale)
                            : QStringLiteral("length(%1) <= %2").arg(column, length);
}

// "the row with RequestNum R1": the first row that breaks a condition, named by its first
// column (the key of the hospital's tables); empty when every row keeps to it.
QString SchemaApplier::rowBreaking(const QString& database, const QString& table, const QString& condition)
{
    const QString key = m_connection.columnsOf(database, table).value(0);
    const db::RecordSet rows = m_connection.openRecordset(
        QStringLiteral("SELECT %1 FROM %2..%3 WHERE NOT (%4) ORDER BY %1").arg(key, database, table, condition));
    return rows.isEmpty() ? QString() : QStringLiteral("the row with %1 %2").arg(key, rows.text(0));
}

// The columns a definition declares, in its order.
QStringList SchemaApplier::declaredColumns(const TableDefinition& definition)
{
    QStringList columns;
    for (const QString& line : definition.columns.split(QLatin1Char('\n'))) {
        const auto column = kColumnLine.match(line);
        if (column.hasMatch() && !kConstraintWords.contains(column.captured(1).toUpper()))
            columns << column.captured(1);
    }
    return columns;
}

void SchemaApplier::applyTable(const TableDefinition& definition)
{
    const QString& database = definition.database;
    const QString& table = definition.table;
    if (!m_connection.hasTable(database, table)) {
        const QString create = definition.createStatement(table);
        m_connection.execute(m_connection.backend() == db::Backend::SQLite ? withSizeChecks(create) : create);
        return;
    }
    // Upgrade: add every declared column the live table lacks.
    QStringList existing = m_connection.columnsOf(database, table);
    for (QString& column : existing)
        column = column.toLower();
    for (QString line : definition.columns.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.endsWith(QLatin1Char(',')))
            line.chop(1);
        const auto column = kColumnLine.match(line);
        if (!column.hasMatch() || kConstraintWords.contains(column.captured(1).toUpper()))
            continue;
        if (existing.contains(column.captured(1).toLower()))
            continue;
        QString definition = line;
        definition.remove(QRegularExpression(QStringLiteral(R"(\s+PRIMARY\s+KEY\b)"), QRegularExpression::CaseInsensitiveOption));
        if (m_connection.backend() == db::Backend::SQLite)
            definition = withSizeChecks(definition).trimmed();
        m_connection.execute(QStringLiteral("ALTER TABLE %1..%2 ADD COLUMN %3").arg(database, table, definition));
    }
    const bool outOfOrder = isOutOfOrder(definition);
    if (m_connection.backend() == db::Backend::SQLite) {
        // One rebuild gives the table both its checks and its order.
        const QString checked = withSizeChecks(definition.createStatement(table));
        if (outOfOrder || lacksChecks(definition, checked))
            rebuildWithChecks(definition, checked);
    } else {
        if (outOfOrder)
            rebuildInOrder(definition);
        resizeNumbers(database, table, definition.columns);
    }
}

// A table read by position whose first columns are not the declared ones in the declared
// order. Columns it holds beyond them may follow in any order.
bool SchemaApplier::isOutOfOrder(const TableDefinition& definition)
{
    const QString name = QStringLiteral("%1..%2").arg(definition.database, definition.table);
    if (!m_orderedTables.contains(name, Qt::CaseInsensitive))
        return false;
    const QStringList declared = declaredColumns(definition);
    const QStringList live = m_connection.columnsOf(definition.database, definition.table);
    for (qsizetype i = 0; i < declared.size(); ++i)
        if (declared[i].compare(live.value(i), Qt::CaseInsensitive) != 0)
            return true;
    return false;
}

// PostgreSQL keeps a number column's size in its type: a column made with another size than
// the schema's is given the schema's. Values that do not fit leave the column as it was.
void SchemaApplier::resizeNumbers(const QString& database, const QString& table, const QString& columns)
{
    db::RecordSet live = m_connection.openRecordset(
        QStringLiteral("SELECT column_name, numeric_precision, numeric_scale FROM information_schema.columns "
                       "WHERE table_schema = ? AND table_name = lower(?) AND data_type = 'numeric'"),
        {db::schemaFor(m_connection.backend(), database), table});
    for (; !live.eof(); live.moveNext()) {
        const QString column = live.text(QStringLiteral("column_name"));
        const auto declared = QRegularExpression(QStringLiteral(R"(^\s*%1\s+NUMERIC\s*\(\s*(\d+)\s*,\s*(\d+)\s*\))").arg(column),
                                                 QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption)
                                  .match(columns);
        if (!declared.hasMatch() || (declared.captured(1) == live.text(QStringLiteral("numeric_precision"))
                                     && declared.captured(2) == live.text(QStringLiteral("numeric_scale"))))
            continue;
        try {
            db::Transaction transaction(m_connection);
            m_connection.execute(QStringLiteral("ALTER TABLE %1..%2 ALTER COLUMN %3 TYPE NUMERIC(%4,%5)")
                                     .arg(database, table, column, declared.captured(1), declared.captured(2)));
            transaction.commit();
        } catch (const db::DatabaseError& error) {
            const QString row = rowBreaking(database, table,
                                            sizeCondition(column, {}, declared.captured(1).toInt(), declared.captured(2).toInt()));
            m_pending << QStringLiteral("%1..%2 keeps %3 at NUMERIC(%4,%5) until %6 holds a value that fits NUMERIC(%7,%8).")
                             .arg(database, table, column, live.text(QStringLiteral("numeric_precision")),
                                  live.text(QStringLiteral("numeric_scale")), row.isEmpty() ? error.message() : row,
                                  declared.captured(1), declared.captured(2));
            qWarning("%s", qUtf8Printable(m_pending.last()));
        }
    }
}

// A table made before its columns had their size checks (by an older program) lacks them on
// SQLite, which adds a check to a table only by making it again. Comparing the table's
// stored statement with the schema's costs one read when nothing is missing.
bool SchemaApplier::lacksChecks(const TableDefinition& definition, const QString& checked)
{
    const QString live = m_connection
                             .scalar(QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE type = 'table' AND lower(name) = lower(?)")
                                         .arg(db::schemaFor(m_connection.backend(), definition.database)),
                                     {definition.table})
                             .toString();
    const auto compact = [](QString text) { return text.remove(QRegularExpression(QStringLiteral(R"(\s+)"))).toLower(); };
    const QString liveText = compact(live);
    for (auto checks = kSizeCheck.globalMatch(checked); checks.hasNext();)
        if (!liveText.contains(compact(checks.next().captured(0))))
            return true;
    return false;
}

// Rows that break a check keep the old table as it was; the table is named with a row to
// correct, and the next upgrade tries again.
void SchemaApplier::rebuildWithChecks(const TableDefinition& definition, const QString& checked)
{
    const QString& database = definition.database;
    const QString& table = definition.table;
    try {
        rebuild(definition);
    } catch (const db::DatabaseError& error) {
        QStringList rows;
        for (auto check = kSizeCheck.globalMatch(checked); check.hasNext();) {
            const QString condition = check.next().captured(1);
            if (const QString row = rowBreaking(database, table, condition); !row.isEmpty())
                rows << QStringLiteral("%1 (%2)").arg(row, condition);
        }
        m_pending << QStringLiteral("%1..%2 has no size checks until its rows fit: correct %3.")
                         .arg(database, table, rows.isEmpty() ? error.message() : rows.join(QStringLiteral(", ")));
        qWarning("%s", qUtf8Printable(m_pending.last()));
    }
}

// What keeps the table from being made again (an object of the hospital's own that depends
// on it) keeps it in its old order; the next upgrade tries again.
void SchemaApplier::rebuildInOrder(const TableDefinition& definition)
{
    try {
        rebuild(definition);
    } catch (const db::DatabaseError& error) {
        m_pending << QStringLiteral("%1..%2 keeps its columns in their old order: %3")
                         .arg(definition.database, definition.table, error.message());
        qWarning("%s", qUtf8Printable(m_pending.last()));
    }
}

// Makes the table again from its definition, copies every row into it by column name,
// verifies the count and swaps the two, inside the caller's transaction: all of it or
// nothing. A column the definition does not declare is kept, after the declared ones, and
// so are the table's indexes and triggers.
void SchemaApplier::rebuild(const TableDefinition& definition)
{
    const QString& database = definition.database;
    const QString& table = definition.table;
    const bool sqlite = m_connection.backend() == db::Backend::SQLite;
    const QString rebuilt = table + QStringLiteral("_rebuilt");
    const QString old = QStringLiteral("%1..%2").arg(database, table);
    const QString fresh = QStringLiteral("%1..%2").arg(database, rebuilt);
    const QString create = definition.createStatement(rebuilt);
    const QStringList columns = m_connection.columnsOf(database, table);
    const QStringList dependents = dependentStatements(database, table);
    db::Transaction transaction(m_connection);
    m_connection.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(fresh));
    m_connection.execute(sqlite ? withSizeChecks(create) : create);
    QStringList made = m_connection.columnsOf(database, rebuilt);
    for (QString& column : made)
        column = column.toLower();
    for (const QString& column : columns)
        if (!made.contains(column.toLower()))
            m_connection.execute(
                QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(fresh, column, liveType(database, table, column)));
    const QString list = columns.join(QStringLiteral(", "));
    m_connection.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(fresh, list, old));
    const QString count = QStringLiteral("SELECT COUNT(*) FROM %1");
    if (m_connection.scalar(count.arg(fresh)).toLongLong() != m_connection.scalar(count.arg(old)).toLongLong())
        throw db::DatabaseError(QStringLiteral("Rebuilding %1 did not copy every row.").arg(old));
    m_connection.execute(QStringLiteral("DROP TABLE %1").arg(old));
    m_connection.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(fresh, table));
    if (!sqlite)
        renameConstraints(database, table, rebuilt);
    for (const QString& statement : dependents)
        m_connection.execute(statement);
    transaction.commit();
}

// The statements that make the table's indexes and triggers again once it is made anew; the
// indexes of its keys come with its definition.
QStringList SchemaApplier::dependentStatements(const QString& database, const QString& table)
{
    const QString schema = db::schemaFor(m_connection.backend(), database);
    QStringList statements;
    if (m_connection.backend() == db::Backend::SQLite) {
        // SQLite keeps the statement without its schema, which an attached database needs.
        static const QRegularExpression named(QStringLiteral(R"(^(CREATE\s+(?:UNIQUE\s+)?(?:INDEX|TRIGGER)\s+(?:IF\s+NOT\s+EXISTS\s+)?))"),
                                              QRegularExpression::CaseInsensitiveOption);
        for (db::RecordSet rows = m_connection.openRecordset(
                 QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE type IN ('index', 'trigger') AND lower(tbl_name) = lower(?) "
                                "AND sql IS NOT NULL").arg(schema),
                 {table});
             !rows.eof(); rows.moveNext())
            statements << rows.text(0).replace(named, QStringLiteral("\\1%1.").arg(schema));
        return statements;
    }
    const QString relation = QStringLiteral("%1.%2").arg(schema, table.toLower());
    for (db::RecordSet rows = m_connection.openRecordset(
             QStringLiteral("SELECT pg_get_indexdef(i.indexrelid) FROM pg_index i WHERE i.indrelid = to_regclass(?) "
                            "AND NOT EXISTS (SELECT 1 FROM pg_constraint k WHERE k.conindid = i.indexrelid) "
                            "UNION ALL SELECT pg_get_triggerdef(t.oid) FROM pg_trigger t WHERE t.tgrelid = to_regclass(?) AND NOT t.tgisinternal"),
             {relation, relation});
         !rows.eof(); rows.moveNext())
        statements << rows.text(0);
    return statements;
}

// A live column's type as its table declares it.
QString SchemaApplier::liveType(const QString& database, const QString& table, const QString& column)
{
    const QString schema = db::schemaFor(m_connection.backend(), database);
    if (m_connection.backend() == db::Backend::SQLite) {
        for (db::RecordSet rows = m_connection.openRecordset(QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, table)); !rows.eof();
             rows.moveNext())
            if (rows.text(QStringLiteral("name")).compare(column, Qt::CaseInsensitive) == 0)
                return rows.text(QStringLiteral("type"));
        return {};
    }
    return m_connection
        .scalar(QStringLiteral("SELECT format_type(atttypid, atttypmod) FROM pg_attribute WHERE attrelid = to_regclass(?) AND attname = lower(?)"),
                {QStringLiteral("%1.%2").arg(schema, table.toLower()), column})
        .toString();
}

// PostgreSQL names a table's keys and checks after the table they were made with: those of
// the table made as `madeAs` take the names a table made as `table` has.
void SchemaApplier::renameConstraints(const QString& database, const QString& table, const QString& madeAs)
{
    const QString schema = db::schemaFor(m_connection.backend(), database);
    const QString prefix = madeAs.toLower();
    QStringList names;
    for (db::RecordSet rows = m_connection.openRecordset(QStringLiteral("SELECT conname FROM pg_constraint WHERE conrelid = to_regclass(?)"),
                                                         {QStringLiteral("%1.%2").arg(schema, table.toLower())});
         !rows.eof(); rows.moveNext())
        names << rows.text(0);
    for (const QString& name : names)
        if (name.startsWith(prefix))
            m_connection.execute(QStringLiteral("ALTER TABLE %1..%2 RENAME CONSTRAINT %3 TO %4")
                                     .arg(database, table, name, table.toLower() + name.mid(prefix.size())));
}

void SchemaApplier::applyIndex(const QString& statement, const QString& scriptDatabase)
{
    const auto match = kCreateIndex.match(statement);
    const QString unique = match.captured(1);
    const QString index = match.captured(2);
    const QString database = match.captured(3).isEmpty() ? scriptDatabase : match.captured(3);
    const QString table = match.captured(4);
    QString columns = match.captured(5);
    const QString schema = db::schemaFor(m_connection.backend(), database);
    // SQLite names the schema on the index, PostgreSQL on the table. An upper-case key is a
    // NOCASE column on SQLite: it folds the same letters, and SQLite reads it from the index
    // where it would evaluate UPPER() from the table row.
    if (m_connection.backend() == db::Backend::SQLite) {
        columns.replace(kUpperColumn, QStringLiteral("\\1 COLLATE NOCASE"));
        m_connection.execute(QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2.%3 ON %4 %5").arg(unique, schema, index, table, columns));
    } else {
        m_connection.execute(QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3.%4 %5").arg(unique, index, schema, table, columns));
    }
}

} // namespace cardio::hospitaldb
