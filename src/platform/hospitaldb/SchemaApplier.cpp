#include "platform/hospitaldb/SchemaApplier.h"

#include <QRegularExpression>
#include <QStorageInfo>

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
const QRegularExpression kSizedText(QStringLiteral(R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\s+((?:VAR)?CHAR\s*\(\s*(\d+)\s*\)))"),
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
        line = line.trimmed();
        if (line.endsWith(QLatin1Char(',')))
            line.chop(1);
        line = QStringLiteral("  %1 %2%3").arg(line, sizeCheckOf(line), sized.captured(7));
    }
    return lines.join(QLatin1Char('\n'));
}

QString SchemaApplier::sizeCheckOf(const QString& column)
{
    static const QRegularExpression declared(
        QStringLiteral(R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\s+(?:(?:VAR)?CHAR\s*\(\s*(\d+)\s*\)|NUMERIC\s*\(\s*(\d+)\s*,\s*(\d+)\s*\)))"),
        QRegularExpression::CaseInsensitiveOption);
    const auto sized = declared.match(column);
    return sized.hasMatch() ? QStringLiteral("CHECK (%1)").arg(sizeCondition(sized.captured(1), sized.captured(2), sized.captured(3).toInt(),
                                                                             sized.captured(4).toInt()))
                            : QString();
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
    QStringList existing = liveColumns(database, table);
    const bool strict = isStrict(database, table);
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
            definition = strict ? inStrictTypes(withSizeChecks(definition).trimmed()) : withSizeChecks(definition).trimmed();
        m_connection.execute(QStringLiteral("ALTER TABLE %1..%2 ADD COLUMN %3").arg(database, table, definition));
    }
    const bool outOfOrder = isOutOfOrder(definition);
    if (m_connection.backend() == db::Backend::SQLite) {
        // One rebuild gives the table both its checks and its order.
        const TableDefinition kept = keepingWiderColumns(definition);
        const QString checked = withSizeChecks(kept.createStatement(table));
        if (outOfOrder || lacksChecks(kept, checked))
            rebuildWithChecks(kept, checked);
    } else {
        if (outOfOrder)
            rebuildInOrder(keepingWiderColumns(definition));
        resizeNumbers(database, table, definition.columns);
    }
}

// Whether the hospital made the embedded table STRICT, which takes only its own few type names.
bool SchemaApplier::isStrict(const QString& database, const QString& table)
{
    return m_connection.backend() == db::Backend::SQLite
        && m_connection
                   .scalar(QStringLiteral("SELECT strict FROM pragma_table_list WHERE schema = ? AND name = ?"),
                           {db::schemaFor(m_connection.backend(), database), table})
                   .toInt()
               == 1;
}

// A column declared in the schema (its size check written) as a STRICT table takes it: a text as
// TEXT, a whole number as INTEGER, any other (a timestamp, a sized number) as ANY, which keeps a
// value as it is written.
QString SchemaApplier::inStrictTypes(const QString& column)
{
    static const QRegularExpression typed(QStringLiteral(R"(^(\s*[A-Za-z_][A-Za-z0-9_]*\s+)([A-Za-z]+)(\s*\([^()]*\))?)"));
    const auto type = typed.match(column);
    if (!type.hasMatch())
        return column;
    const QString name = type.captured(2).toUpper();
    const QString strict = name.endsWith(QLatin1String("CHAR")) || name == QLatin1String("TEXT") ? QStringLiteral("TEXT")
                           : name.endsWith(QLatin1String("INT")) || name == QLatin1String("INTEGER") ? QStringLiteral("INTEGER")
                                                                                                        : QStringLiteral("ANY");
    return QString(column).replace(type.capturedStart(2), type.capturedLength(2) + type.capturedLength(3), strict);
}

// A text column that the hospital made wider than the definition declares, or of any length,
// keeps its type where the table is made again: the upgrade never narrows a column below what
// it may hold.
TableDefinition SchemaApplier::keepingWiderColumns(const TableDefinition& definition)
{
    static const QRegularExpression bounded(QStringLiteral(R"(char[^()]*\(\s*(\d+)\s*\))"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression unbounded(QStringLiteral(R"(^\s*(text|clob|character varying|varchar)\s*$)"),
                                              QRegularExpression::CaseInsensitiveOption);
    const auto isWider = [](const QString& type, int length) {
        const auto sized = bounded.match(type);
        return sized.hasMatch() ? sized.captured(1).toInt() > length : unbounded.match(type).hasMatch();
    };
    const QHash<QString, QString> live = liveTypes(definition.database, definition.table);
    QStringList lines = definition.columns.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        const auto sized = kSizedText.match(line);
        const QString type = sized.hasMatch() ? live.value(sized.captured(1).toLower()) : QString();
        if (!type.isEmpty() && isWider(type, sized.captured(3).toInt()))
            line.replace(sized.capturedStart(2), sized.capturedLength(2), type);
    }
    TableDefinition kept = definition;
    kept.columns = lines.join(QLatin1Char('\n'));
    return kept;
}

// The live table's columns in their order, generated ones too (which SQLite's list of a table's
// columns leaves out).
QStringList SchemaApplier::liveColumns(const QString& database, const QString& table)
{
    if (m_connection.backend() != db::Backend::SQLite)
        return m_connection.columnsOf(database, table);
    QStringList columns;
    // hidden 1: a virtual table's hidden column
    for (db::RecordSet rows = m_connection.openRecordset(QStringLiteral("SELECT name FROM pragma_table_xinfo(?, ?) WHERE hidden <> 1"),
                                                         {table, db::schemaFor(m_connection.backend(), database)});
         !rows.eof(); rows.moveNext())
        columns << rows.text(0);
    return columns;
}

// Each column's type as the live table declares it, by its name in lower case.
QHash<QString, QString> SchemaApplier::liveTypes(const QString& database, const QString& table)
{
    const QString schema = db::schemaFor(m_connection.backend(), database);
    const bool sqlite = m_connection.backend() == db::Backend::SQLite;
    QHash<QString, QString> types;
    for (db::RecordSet rows = sqlite ? m_connection.openRecordset(QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, table))
                                     : m_connection.openRecordset(
                                           QStringLiteral("SELECT attname AS name, format_type(atttypid, atttypmod) AS type FROM pg_attribute "
                                                          "WHERE attrelid = to_regclass(?) AND attnum > 0 AND NOT attisdropped"),
                                           {QStringLiteral("%1.%2").arg(schema, table.toLower())});
         !rows.eof(); rows.moveNext())
        types.insert(rows.text(QStringLiteral("name")).toLower(), rows.text(QStringLiteral("type")));
    return types;
}

// A table read by position whose first columns are not the declared ones in the declared
// order. Columns it holds beyond them may follow in any order.
bool SchemaApplier::isOutOfOrder(const TableDefinition& definition)
{
    const QString name = QStringLiteral("%1..%2").arg(definition.database, definition.table);
    if (!m_orderedTables.contains(name, Qt::CaseInsensitive))
        return false;
    const QStringList declared = declaredColumns(definition);
    const QStringList live = liveColumns(definition.database, definition.table);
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
// correct, and the next upgrade tries again. An object of the hospital's that holds the table
// keeps it so too, found before anything is copied. Any other failure (a full disk) ends the
// upgrade.
void SchemaApplier::rebuildWithChecks(const TableDefinition& definition, const QString& checked)
{
    const QString& database = definition.database;
    const QString& table = definition.table;
    TableRebuild made = rebuilder(definition);
    if (isHeld(made))
        return;
    try {
        rebuild(definition, made);
    } catch (const db::DatabaseError& error) {
        if (!error.message().contains(QLatin1String("CHECK constraint failed"), Qt::CaseInsensitive))
            throw;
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

// What keeps the table from being made again with all that is attached to it (an object of the
// hospital's that the upgrade cannot make again) is found before anything is copied, and keeps
// the table in its old order; the next upgrade tries again.
void SchemaApplier::rebuildInOrder(const TableDefinition& definition)
{
    TableRebuild made = rebuilder(definition);
    if (!isHeld(made))
        rebuild(definition, made);
}

// Whether an object of the hospital's holds the table as it is; it is then pending, named.
bool SchemaApplier::isHeld(TableRebuild& made)
{
    const QString held = made.obstacle();
    if (held.isEmpty())
        return false;
    m_pending << held;
    qWarning("%s", qUtf8Printable(held));
    return true;
}

TableRebuild SchemaApplier::rebuilder(const TableDefinition& definition)
{
    const QString create = definition.createStatement(definition.table + QStringLiteral("_rebuilt"));
    return TableRebuild(m_connection, definition.database, definition.table,
                        m_connection.backend() == db::Backend::SQLite ? withSizeChecks(create) : create, m_progress);
}

// Makes the table again, inside the caller's transaction: all of it or nothing. The disk's
// room is checked first.
void SchemaApplier::rebuild(const TableDefinition& definition, TableRebuild& made)
{
    if (const qint64 needed = made.roomNeeded(); needed > 0) {
        const QString folder = m_connection.options().folder;
        const qint64 free = QStorageInfo(folder).bytesAvailable();
        if (free >= 0 && free < needed)
            throw db::DatabaseError(QStringLiteral("The upgrade lays the table %1..%2 out again and needs about %3 MB free on the disk of %4, "
                                                   "where %5 MB are free. Nothing was changed: free that much room there, or move the "
                                                   "folder to a larger disk, and start the program again.")
                                        .arg(definition.database, definition.table)
                                        .arg((needed + (1 << 20) - 1) >> 20)
                                        .arg(folder)
                                        .arg(free >> 20));
    }
    db::Transaction transaction(m_connection);
    made.run();
    transaction.commit();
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
