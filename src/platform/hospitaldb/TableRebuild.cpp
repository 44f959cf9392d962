#include "platform/hospitaldb/TableRebuild.h"
#include "platform/hospitaldb/SchemaApplier.h"
#include "platform/hospitaldb/StoredDefinition.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <algorithm>

namespace cardio::hospitaldb {

namespace {

// A copy goes in steps of about this long, each told, so that the upgrade window is painted that
// often however fast the machine is.
constexpr qint64 kStepMs = 250;
// The fewest steps a copy is cut in: the embedded file grows by its largest step.
constexpr qint64 kFewestSteps = 200;
// The embedded page cache (KiB) while the rows move.
constexpr qint64 kMoveCacheKiB = 64 * 1024;

// The sizes of a copy's steps over `total` units (row numbers, pages): the first small, each
// next one sized to take about kStepMs by how long the last took, growing at most twofold.
class CopySteps {
public:
    explicit CopySteps(qint64 total) : m_largest(std::max<qint64>(1, total / kFewestSteps)), m_size(std::max<qint64>(1, m_largest / 16))
    {
        m_clock.start();
    }
    qint64 size() const { return m_size; }
    void stepDone()
    {
        const qint64 took = std::max<qint64>(1, m_clock.restart());
        m_size = std::clamp<qint64>(std::min(2 * m_size, m_size * kStepMs / took), 1, m_largest);
    }

private:
    qint64 m_largest;
    qint64 m_size;
    QElapsedTimer m_clock;
};

QString oidArray(const QStringList& oids)
{
    return QStringLiteral("ARRAY[%1]::oid[]").arg(oids.join(QLatin1Char(',')));
}

// The dependents the rebuild makes again: the table's own indexes, sequences, row types and
// policies, its rules (those of views too), constraints, triggers and defaults. Anything else
// that depends on the table or on a view of it (another table's policy, a function of its row
// type, a table that inherits it, a publication, statistics) is named, and the table stays as it is.
const char* const kObstacles = R"(
SELECT DISTINCT pg_describe_object(d.classid, d.objid, d.objsubid) FROM pg_depend d
WHERE ((d.refclassid = 'pg_class'::regclass AND d.refobjid = ANY(%1))
       OR (d.refclassid = 'pg_type'::regclass AND d.refobjid IN (SELECT reltype FROM pg_class WHERE oid = ANY(%1))))
  AND NOT (d.classid = 'pg_class'::regclass AND EXISTS (
              SELECT 1 FROM pg_class c WHERE c.oid = d.objid AND (c.relkind IN ('S', 't')
                  OR (c.relkind IN ('i', 'I') AND EXISTS (SELECT 1 FROM pg_index i WHERE i.indexrelid = c.oid AND i.indrelid = ANY(%1))))))
  AND NOT (d.classid = 'pg_type'::regclass AND EXISTS (
              SELECT 1 FROM pg_type t WHERE t.oid = d.objid AND (t.typrelid = ANY(%1)
                  OR t.typelem IN (SELECT reltype FROM pg_class WHERE oid = ANY(%1)))))
  AND NOT (d.classid = 'pg_policy'::regclass AND EXISTS (SELECT 1 FROM pg_policy p WHERE p.oid = d.objid AND p.polrelid = ANY(%1)))
  AND d.classid NOT IN ('pg_rewrite'::regclass, 'pg_constraint'::regclass, 'pg_trigger'::regclass, 'pg_attrdef'::regclass)
  -- a generated column on the table's other columns, as PostgreSQL 13 records it
  AND NOT (d.classid = 'pg_class'::regclass AND d.objid = d.refobjid)
ORDER BY 1)";

// Relations the rebuild drops and makes again, or alters, whose owner the login cannot act as.
const char* const kForeignOwners = R"(
SELECT format('%s belongs to the role %s', c.oid::regclass, pg_get_userbyid(c.relowner)) FROM pg_class c
WHERE (c.oid = ANY(%1)
       OR c.oid IN (SELECT conrelid FROM pg_constraint WHERE contype = 'f' AND confrelid = ANY(%1))
       OR c.oid IN (SELECT r.ev_class FROM pg_rewrite r JOIN pg_depend d ON d.classid = 'pg_rewrite'::regclass AND d.objid = r.oid
                    WHERE d.refclassid = 'pg_class'::regclass AND d.refobjid = ANY(%1)))
  AND NOT pg_has_role(c.relowner, 'USAGE')
ORDER BY 1)";

// The table, its views and their indexes that stand in a tablespace other than the database's
// own, and that tablespace (`t`).
const char* const kInTablespaces = R"(
FROM pg_class c JOIN pg_tablespace t ON t.oid = c.reltablespace
WHERE (c.oid = ANY(%1) OR c.oid IN (SELECT indexrelid FROM pg_index WHERE indrelid = ANY(%1))))";

// The rules that are no view's own and that belong to or depend on the table or its views:
// how to drop each (one on another table) and how to make it again.
const char* const kRules = R"(
SELECT CASE WHEN r.ev_class = ANY(%1) THEN '' ELSE format('DROP RULE %I ON %s', r.rulename, r.ev_class::regclass) END,
       rtrim(pg_get_ruledef(r.oid), ';')
FROM pg_rewrite r WHERE r.rulename <> '_RETURN'
  AND (r.ev_class = ANY(%1) OR r.oid IN (SELECT objid FROM pg_depend WHERE classid = 'pg_rewrite'::regclass
                                         AND refclassid = 'pg_class'::regclass AND refobjid = ANY(%1)))
ORDER BY r.oid)";

// The table's policies, as they are made.
const char* const kPolicies = R"(
SELECT format('CREATE POLICY %I ON %s AS %s FOR %s TO %s%s%s', p.polname, p.polrelid::regclass,
              CASE WHEN p.polpermissive THEN 'PERMISSIVE' ELSE 'RESTRICTIVE' END,
              CASE p.polcmd WHEN 'r' THEN 'SELECT' WHEN 'a' THEN 'INSERT' WHEN 'w' THEN 'UPDATE' WHEN 'd' THEN 'DELETE' ELSE 'ALL' END,
              (SELECT string_agg(CASE WHEN r = 0 THEN 'PUBLIC' ELSE quote_ident(pg_get_userbyid(r)) END, ', ') FROM unnest(p.polroles) r),
              ' USING (' || pg_get_expr(p.polqual, p.polrelid) || ')', ' WITH CHECK (' || pg_get_expr(p.polwithcheck, p.polrelid) || ')')
FROM pg_policy p WHERE p.polrelid = %1 ORDER BY p.oid)";

// Each column as the table holds it: type, NOT NULL, default (or generation expression),
// collation (schema-qualified; empty for a type without one), how it draws its identity again
// from where its sequence stands, and whether it is generated.
const char* const kColumns = R"(
SELECT a.attname, format_type(a.atttypid, a.atttypmod), a.attnotnull, pg_get_expr(d.adbin, d.adrelid),
       (SELECT format('%I.%I', n.nspname, k.collname) FROM pg_collation k JOIN pg_namespace n ON n.oid = k.collnamespace
        WHERE k.oid = a.attcollation),
       (SELECT format('ALTER TABLE %s ALTER COLUMN %I ADD GENERATED %s AS IDENTITY (SEQUENCE NAME %s INCREMENT BY %s '
                      'MINVALUE %s MAXVALUE %s START WITH %s CACHE %s%s)',
                      a.attrelid::regclass, a.attname, CASE a.attidentity WHEN 'a' THEN 'ALWAYS' ELSE 'BY DEFAULT' END,
                      q.seqrelid::regclass, q.seqincrement, q.seqmin, q.seqmax, q.seqstart, q.seqcache,
                      CASE WHEN q.seqcycle THEN ' CYCLE' ELSE ' NO CYCLE' END)
        FROM pg_sequence q WHERE a.attidentity <> '' AND q.seqrelid = pg_get_serial_sequence(a.attrelid::regclass::text, a.attname)::regclass),
       (SELECT format('SELECT setval(%L, %s)', q.seqrelid::regclass, pg_sequence_last_value(q.seqrelid))
        FROM pg_sequence q WHERE a.attidentity <> '' AND q.seqrelid = pg_get_serial_sequence(a.attrelid::regclass::text, a.attname)::regclass
          AND pg_sequence_last_value(q.seqrelid) IS NOT NULL),
       a.attgenerated <> ''
FROM pg_attribute a LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum
WHERE a.attrelid = %1 AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum)";

// The rules of a program's column that the old table's column keeps on itself where the
// definition's gives it none; its CHECK and UNIQUE rules go with the table's.
const QStringList kCarriedOnTheColumn = {QStringLiteral("COLLATE"), QStringLiteral("NOT"), QStringLiteral("DEFAULT"),
                                         QStringLiteral("REFERENCES")};

QString quotedName(QString name)
{
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

TableRebuild::TableRebuild(db::Connection& connection, QString database, QString table, QString create, UpgradeProgress progress)
    : m_connection(connection), m_database(std::move(database)), m_table(std::move(table)), m_create(std::move(create)),
      m_progress(std::move(progress))
{
}

QString TableRebuild::relation() const
{
    return QStringLiteral("%1.%2").arg(db::schemaFor(m_connection.backend(), m_database), m_table.toLower());
}

void TableRebuild::tell(const QString& text, int percent) const
{
    if (m_progress)
        m_progress(text, percent);
}

// The first column of every row of a statement.
QStringList TableRebuild::statements(const QString& sql, const QVariantList& params)
{
    QStringList result;
    for (db::RecordSet rows = m_connection.openRecordset(sql, params); !rows.eof(); rows.moveNext())
        result << rows.text(0);
    return result;
}

// The views that depend on the table, directly or through each other, in the order they can be
// made; as their oids.
QStringList TableRebuild::dependentViews()
{
    return statements(QStringLiteral(R"(
WITH RECURSIVE views(oid, depth) AS (
  SELECT r.ev_class, 1 FROM pg_depend d JOIN pg_rewrite r ON r.oid = d.objid
  WHERE d.classid = 'pg_rewrite'::regclass AND d.refclassid = 'pg_class'::regclass AND d.refobjid = to_regclass(?)
    AND r.rulename = '_RETURN' AND r.ev_class <> d.refobjid
  UNION ALL
  SELECT r.ev_class, v.depth + 1 FROM views v
  JOIN pg_depend d ON d.refclassid = 'pg_class'::regclass AND d.refobjid = v.oid AND d.classid = 'pg_rewrite'::regclass
  JOIN pg_rewrite r ON r.oid = d.objid
  WHERE r.rulename = '_RETURN' AND r.ev_class <> v.oid)
SELECT oid FROM views GROUP BY oid ORDER BY max(depth), oid)"),
                      {relation()});
}

// With an empty search path the catalog names every object with its schema, quoted where
// needed, so that each is made again under its own schema and name whatever the program's path
// holds. The path is the transaction's own: a failure gives the program's back with the rollback.
QString TableRebuild::qualifyEveryName()
{
    const QString path = m_connection.scalar(QStringLiteral("SELECT current_setting('search_path')")).toString();
    setSearchPath(QString());
    return path;
}

// The driver sends an empty text as NULL, and a NULL path is the server's default, "$user"
// first: for the login named like the program's schema, that schema.
void TableRebuild::setSearchPath(const QString& path)
{
    m_connection.scalar(QStringLiteral("SELECT set_config('search_path', COALESCE(?, ''), true)"), {path});
}

QString TableRebuild::obstacle()
{
    QStringList held = generatedDeclaredColumns();
    // The program's layout gives the table its key and its column types, and moves its rows by rowid.
    if (m_connection.backend() == db::Backend::SQLite) {
        const StoredDefinition stored(storedSQLite());
        for (const QString& option : stored.options())
            held << QStringLiteral("its option %1, which this program's layout of the table does not take").arg(option);
    }
    if (m_connection.backend() == db::Backend::PostgreSQL) {
        const QString path = qualifyEveryName();
        held << obstaclesPostgreSQL();
        setSearchPath(path);
    }
    if (held.isEmpty())
        return {};
    return QStringLiteral("%1 keeps its columns in their old order, and everything attached to it, because the upgrade "
                          "cannot make it again with all of it: %2. Let the database's owner move that aside, or make it "
                          "again as this program's login, and start the program again.")
        .arg(QStringLiteral("%1..%2").arg(m_database, m_table), held.join(QStringLiteral("; ")));
}

QStringList TableRebuild::obstaclesPostgreSQL()
{
    const QString table = m_connection.scalar(QStringLiteral("SELECT to_regclass(?)::oid"), {relation()}).toString();
    const QString relations = oidArray(QStringList{table} + dependentViews());
    QStringList held = statements(QString::fromLatin1(kObstacles).arg(relations));
    for (QString& object : held)
        object += QStringLiteral(" depends on it");
    held << statements(QString::fromLatin1(kForeignOwners).arg(relations));
    held << statements(QStringLiteral("SELECT DISTINCT format('the tablespace %I, in which this program''s login may not make tables', t.spcname)")
                       + QString::fromLatin1(kInTablespaces).arg(relations) + QStringLiteral(" AND NOT has_tablespace_privilege(t.oid, 'CREATE')"));
    return held;
}

// The generated columns that stand where the definition declares a column of its own: the new
// table would hold their values as written ones.
QStringList TableRebuild::generatedDeclaredColumns()
{
    const QString schema = db::schemaFor(m_connection.backend(), m_database);
    const QStringList generated =
        m_connection.backend() == db::Backend::SQLite
            // hidden 2 and 3: generated, virtual or stored
            ? statements(QStringLiteral("SELECT name FROM pragma_table_xinfo(?, ?) WHERE hidden >= 2"), {m_table, schema})
            : statements(QStringLiteral("SELECT attname FROM pg_attribute WHERE attrelid = to_regclass(?) AND attgenerated <> '' "
                                        "AND NOT attisdropped"),
                         {relation()});
    QStringList declared;
    for (const QString& entry : StoredDefinition(m_create).columns())
        declared << StoredDefinition::nameOf(entry).toLower();
    QStringList held;
    for (const QString& column : generated)
        if (declared.contains(column.toLower()))
            held << QStringLiteral("its generated column %1, which this program keeps as a column of its own").arg(column);
    return held;
}

qint64 TableRebuild::roomNeeded()
{
    if (m_connection.backend() != db::Backend::SQLite)
        return 0;
    // The rows move from the old table into the new a step at a time, the new one taking the
    // pages the old one gave up: the file grows by a step, and its journal keeps the old pages
    // until the upgrade commits, at most the file's pages in use. A tenth more for the steps.
    const QString schema = db::schemaFor(m_connection.backend(), m_database);
    const auto pragma = [&](const char* name) {
        return m_connection.scalar(QStringLiteral("PRAGMA %1.%2").arg(schema, QLatin1String(name))).toLongLong();
    };
    const qint64 used = (pragma("page_count") - pragma("freelist_count")) * pragma("page_size");
    return used + used / 10;
}

void TableRebuild::run()
{
    if (m_connection.backend() == db::Backend::SQLite) {
        runSQLite();
        return;
    }
    const QString path = qualifyEveryName();
    runPostgreSQL();
    setSearchPath(path);
}

// The live table's stored definition.
QString TableRebuild::storedSQLite()
{
    const QString schema = db::schemaFor(m_connection.backend(), m_database);
    return m_connection.scalar(QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE type = 'table' AND name = ?").arg(schema), {m_table}).toString();
}

// The new table's statement: the definition's columns, each with the COLLATE, NOT NULL,
// DEFAULT and REFERENCES the old table gives it where the definition gives none, and the CHECK
// and UNIQUE rules it gives beyond the definition (but the size this program checked, which is
// the definition's now); then the old table's other columns as they are written there (a
// generated one as it was); then the definition's and the old table's constraints, the key the
// definition's own.
QString TableRebuild::createSQLite()
{
    const QString schema = db::schemaFor(m_connection.backend(), m_database);
    const StoredDefinition old(storedSQLite());
    const StoredDefinition definition(m_create);
    QStringList columns;
    QStringList constraints = definition.constraints();
    const auto carry = [&](const QString& rule) {
        if (std::none_of(constraints.cbegin(), constraints.cend(), [&](const QString& each) { return StoredDefinition::same(each, rule); }))
            constraints << rule;
    };
    QStringList declared;
    for (QString column : definition.columns()) {
        const QString name = StoredDefinition::nameOf(column);
        declared << name.toLower();
        const QString kept = old.column(name);
        QStringList ownKinds;
        for (const QString& clause : StoredDefinition::clausesOf(column))
            ownKinds << StoredDefinition::kindOf(clause);
        for (const QString& clause : StoredDefinition::clausesOf(kept))
            if (kCarriedOnTheColumn.contains(StoredDefinition::kindOf(clause)) && !ownKinds.contains(StoredDefinition::kindOf(clause)))
                column += QLatin1Char(' ') + clause;
        columns << column;
        QStringList own = StoredDefinition::rulesOf(column);
        if (const QString checked = SchemaApplier::sizeCheckOf(kept); !checked.isEmpty())
            own << checked;
        for (const QString& rule : StoredDefinition::rulesOf(kept))
            if (std::none_of(own.cbegin(), own.cend(), [&](const QString& each) { return StoredDefinition::same(each, rule); }))
                carry(rule);
    }
    for (db::RecordSet rows = m_connection.openRecordset(QStringLiteral("PRAGMA %1.table_xinfo(%2)").arg(schema, m_table)); !rows.eof();
         rows.moveNext()) {
        const QString name = rows.text(QStringLiteral("name"));
        if (declared.contains(name.toLower()))
            continue;
        const QString written = old.column(name);
        if (written.isEmpty())
            throw db::DatabaseError(QStringLiteral("The column %1 of %2..%3 is not found in the table's definition.").arg(name, m_database, m_table));
        columns << written;
    }
    for (const QString& constraint : old.constraints())
        if (!StoredDefinition::isKey(constraint))
            carry(constraint);
    return definition.head() + QStringLiteral("(\n  ") + (columns + constraints).join(QStringLiteral(",\n  ")) + QStringLiteral("\n)");
}

// SQLite stores the text of what it makes. The table's indexes and triggers, and the views and
// triggers that name the table or such a view, are dropped first (a trigger of the table would
// fire on the move, a view that names a missing table fails the renaming) and made again last,
// in the order they were made.
void TableRebuild::runSQLite()
{
    const QString schema = db::schemaFor(m_connection.backend(), m_database);
    const QString old = QStringLiteral("%1.%2").arg(schema, m_table);
    const QString fresh = QStringLiteral("%1.%2").arg(schema, rebuiltName());
    static const QRegularExpression made(QStringLiteral(R"(^(CREATE\s+(?:TEMP\w*\s+)?(?:UNIQUE\s+)?(?:INDEX|TRIGGER|VIEW)\s+(?:IF\s+NOT\s+EXISTS\s+)?))"),
                                         QRegularExpression::CaseInsensitiveOption);
    struct Dependent {
        QString type, name, sql;
        bool own;   // the table's own index or trigger
    };
    QList<Dependent> objects;
    for (db::RecordSet rows = m_connection.openRecordset(
             QStringLiteral("SELECT type, name, tbl_name, sql FROM %1.sqlite_master WHERE type IN ('index', 'trigger', 'view') "
                            "AND sql IS NOT NULL ORDER BY rowid").arg(schema));
         !rows.eof(); rows.moveNext())
        objects.append({rows.text(QStringLiteral("type")), rows.text(QStringLiteral("name")), rows.text(QStringLiteral("sql")),
                        rows.text(QStringLiteral("tbl_name")).compare(m_table, Qt::CaseInsensitive) == 0});
    // What names the table, or a view already taken, is taken, until nothing more is.
    const auto names = [](const Dependent& object, const QString& name) {
        return object.sql.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(name)),
                                                      QRegularExpression::CaseInsensitiveOption));
    };
    QList<bool> taken(objects.size(), false);
    QStringList named{m_table};
    for (bool more = true; more;) {
        more = false;
        for (qsizetype i = 0; i < objects.size(); ++i) {
            if (taken[i] || !(objects[i].own || std::any_of(named.cbegin(), named.cend(), [&](const QString& name) { return names(objects[i], name); })))
                continue;
            taken[i] = more = true;
            if (objects[i].type == QLatin1String("view"))
                named << objects[i].name;
        }
    }
    QList<Dependent> dependents;
    for (qsizetype i = 0; i < objects.size(); ++i)
        if (taken[i])
            dependents.append(objects[i]);
    for (auto it = dependents.crbegin(); it != dependents.crend(); ++it)
        m_connection.execute(QStringLiteral("DROP %1 %2.\"%3\"").arg(it->type.toUpper(), schema, it->name));

    const QString create = createSQLite();
    m_connection.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(fresh));
    m_connection.execute(create);
    moveRowsSQLite(m_connection.columnsOf(m_database, m_table));
    m_connection.execute(QStringLiteral("DROP TABLE %1").arg(old));
    m_connection.execute(QStringLiteral("ALTER TABLE %1 RENAME TO \"%2\"").arg(fresh, m_table));
    // The statements are kept without their schema, which an attached database needs.
    for (Dependent& object : dependents)
        m_connection.execute(object.sql.replace(made, QStringLiteral("\\1%1.").arg(schema)));
}

// Moves the rows a step at a time, each step deleted from the old table as it is copied, so
// that the new table takes the pages the old one frees and the file grows by no more than a step.
void TableRebuild::moveRowsSQLite(const QStringList& columns)
{
    const QString schema = db::schemaFor(m_connection.backend(), m_database);
    const QString old = QStringLiteral("%1.%2").arg(schema, m_table);
    const QString fresh = QStringLiteral("%1.%2").arg(schema, rebuiltName());
    db::RecordSet range = m_connection.openRecordset(QStringLiteral("SELECT MIN(rowid), MAX(rowid), COUNT(*) FROM %1").arg(old));
    const qint64 first = range.value(0).toLongLong();
    const qint64 last = range.value(1).toLongLong();
    const qint64 count = range.value(2).toLongLong();
    QStringList quoted;
    for (const QString& column : columns)
        quoted << quotedName(column);
    const QString list = quoted.join(QStringLiteral(", "));
    // The rows moved are kept in the new table: the old table's pages need no wiping as they are
    // freed, which would write each of them once more.
    const QString wiping = m_connection.scalar(QStringLiteral("PRAGMA %1.secure_delete").arg(schema)).toString();
    m_connection.execute(QStringLiteral("PRAGMA %1.secure_delete = 0").arg(schema));
    // A page the delete changed is kept in memory until the insert takes it: at SQLite's usual
    // cache each step's pages go to the disk, with the journal made safe first, and are read back.
    const QString cache = m_connection.scalar(QStringLiteral("PRAGMA %1.cache_size").arg(schema)).toString();
    m_connection.execute(QStringLiteral("PRAGMA %1.cache_size = %2").arg(schema).arg(-kMoveCacheKiB));
    qint64 moved = 0;
    CopySteps steps(last - first + 1);
    for (qint64 from = first; count > 0 && from <= last; from += steps.size(), steps.stepDone()) {
        const QVariantList bounds{from, from + steps.size() - 1};
        moved += m_connection.execute(QStringLiteral("INSERT INTO %1 (rowid, %2) SELECT rowid, %2 FROM %3 WHERE rowid BETWEEN ? AND ?")
                                          .arg(fresh, list, old),
                                      bounds);
        m_connection.execute(QStringLiteral("DELETE FROM %1 WHERE rowid BETWEEN ? AND ?").arg(old), bounds);
        tell(QStringLiteral("%1 of %2 results laid out again.").arg(moved).arg(count), int(moved * 100 / count));
    }
    m_connection.execute(QStringLiteral("PRAGMA %1.secure_delete = %2").arg(schema, wiping));
    m_connection.execute(QStringLiteral("PRAGMA %1.cache_size = %2").arg(schema, cache));
    if (moved != count || m_connection.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(old)).toLongLong() != 0)
        throw db::DatabaseError(QStringLiteral("Laying %1..%2 out again did not move every row.").arg(m_database, m_table));
}

// Copies the rows a range of the table's pages at a time, to tell how far the copy is.
void TableRebuild::copyRowsPostgreSQL(const QStringList& columns)
{
    const QString old = relation();
    const QString fresh = QStringLiteral("%1_rebuilt").arg(old);
    const qint64 pages = m_connection
                             .scalar(QStringLiteral("SELECT pg_relation_size(to_regclass(?)) / current_setting('block_size')::bigint"), {old})
                             .toLongLong();
    const QString list = columns.join(QStringLiteral(", "));
    CopySteps steps(pages + 1);
    for (qint64 page = 0; page <= pages; page += steps.size(), steps.stepDone()) {
        const qint64 end = page + steps.size();
        // The last step takes every page from its first on, however many the table has now.
        const QString upTo = end > pages ? QString() : QStringLiteral(" AND ctid < '(%1,0)'::tid").arg(end);
        m_connection.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE ctid >= '(%4,0)'::tid%5")
                                 .arg(fresh, list, old)
                                 .arg(page)
                                 .arg(upTo));
        tell(QStringLiteral("%1 of %2 pages of results laid out again.").arg(std::min(end, pages)).arg(pages),
             pages == 0 ? 100 : int(std::min(end, pages) * 100 / pages));
    }
    const QString count = QStringLiteral("SELECT COUNT(*) FROM %1");
    if (m_connection.scalar(count.arg(fresh)).toLongLong() != m_connection.scalar(count.arg(old)).toLongLong())
        throw db::DatabaseError(QStringLiteral("Laying %1..%2 out again did not copy every row.").arg(m_database, m_table));
}

// How each column of the table is kept and measured, where it differs from a new column's:
// its statistics target and options (distinct values), storage and compression. A column's
// compression is in the catalog from PostgreSQL 14 on, so it is read by name, as absent before.
QStringList TableRebuild::columnSettings(const QString& table)
{
    return statements(QStringLiteral(R"(
SELECT format('ALTER TABLE %s ALTER COLUMN %I %s', a.attrelid::regclass, a.attname, s.setting)
FROM pg_attribute a JOIN pg_type t ON t.oid = a.atttypid,
LATERAL (VALUES (CASE WHEN a.attstattarget >= 0 THEN format('SET STATISTICS %s', a.attstattarget) END),
                (CASE WHEN a.attstorage <> t.typstorage THEN 'SET STORAGE ' || CASE a.attstorage WHEN 'p' THEN 'PLAIN'
                      WHEN 'e' THEN 'EXTERNAL' WHEN 'm' THEN 'MAIN' ELSE 'EXTENDED' END END),
                (CASE to_jsonb(a) ->> 'attcompression' WHEN 'p' THEN 'SET COMPRESSION pglz' WHEN 'l' THEN 'SET COMPRESSION lz4' END),
                ('SET (' || array_to_string(a.attoptions, ', ') || ')')) s(setting)
WHERE a.attrelid = %1 AND a.attnum > 0 AND NOT a.attisdropped AND s.setting IS NOT NULL
ORDER BY a.attnum)").arg(table));
}

QList<TableRebuild::Column> TableRebuild::columnsOf(const QString& table)
{
    QList<Column> columns;
    for (db::RecordSet rows = m_connection.openRecordset(QString::fromLatin1(kColumns).arg(table)); !rows.eof(); rows.moveNext())
        columns.append({rows.text(0), rows.text(1), rows.text(3), rows.text(4), rows.text(5), rows.text(6), rows.value(2).toBool(),
                        rows.value(7).toBool()});
    return columns;
}

// Everything attached is read off the catalog before anything changes: what is dropped with
// the old table, and the statements that make it again on the new one.
void TableRebuild::runPostgreSQL()
{
    const QString old = relation();
    const QString fresh = old + QStringLiteral("_rebuilt");
    // Other programs read the table meanwhile but write nothing into it until the upgrade ends.
    m_connection.execute(QStringLiteral("LOCK TABLE %1 IN SHARE MODE").arg(old));
    const QString table = m_connection.scalar(QStringLiteral("SELECT to_regclass(?)::oid"), {old}).toString();
    const QStringList views = dependentViews();
    const QString relations = oidArray(QStringList{table} + views);
    const QString tableOnly = oidArray({table});

    QStringList before;
    QStringList after;
    // Rules on other tables go before anything they name does; every such rule is made again last.
    QStringList rules;
    for (db::RecordSet rows = m_connection.openRecordset(QString::fromLatin1(kRules).arg(relations)); !rows.eof(); rows.moveNext()) {
        if (!rows.text(0).isEmpty())
            before << rows.text(0);
        rules << rows.text(1);
    }
    // Foreign keys of other tables into this one.
    QStringList foreignKeys;
    for (db::RecordSet rows = m_connection.openRecordset(
             QStringLiteral("SELECT format('ALTER TABLE %s DROP CONSTRAINT %I', conrelid::regclass, conname), "
                            "format('ALTER TABLE %s ADD CONSTRAINT %I %s', conrelid::regclass, conname, pg_get_constraintdef(oid)) "
                            "FROM pg_constraint WHERE contype = 'f' AND confrelid = %1 AND conrelid <> %1 ORDER BY oid")
                 .arg(table));
         !rows.eof(); rows.moveNext()) {
        before << rows.text(0);
        foreignKeys << rows.text(1);
    }
    // The views, the last made first dropped, and how each is made again.
    QStringList makeViews;
    for (const QString& view : views)
        makeViews << m_connection
                         .scalar(QStringLiteral("SELECT format('CREATE %s %s%s AS %s%s', CASE relkind WHEN 'm' THEN 'MATERIALIZED VIEW' ELSE 'VIEW' END, "
                                                "oid::regclass, CASE WHEN reloptions IS NULL THEN '' ELSE ' WITH (' || array_to_string(reloptions, ', ') || ')' END, "
                                                "rtrim(pg_get_viewdef(oid), ';'), CASE WHEN relkind = 'm' AND NOT relispopulated THEN ' WITH NO DATA' ELSE '' END) "
                                                "FROM pg_class WHERE oid = %1").arg(view))
                         .toString();
    for (auto view = views.crbegin(); view != views.crend(); ++view)
        before << statements(QStringLiteral("SELECT format('DROP %s %s', CASE relkind WHEN 'm' THEN 'MATERIALIZED VIEW' ELSE 'VIEW' END, "
                                            "oid::regclass) FROM pg_class WHERE oid = %1").arg(*view));
    // Sequences owned by a column would go with the old table.
    const QString ownedSequences = QStringLiteral(
        "SELECT format('ALTER SEQUENCE %s OWNED BY %s', d.objid::regclass, %2) FROM pg_depend d "
        "JOIN pg_attribute a ON a.attrelid = d.refobjid AND a.attnum = d.refobjsubid JOIN pg_class s ON s.oid = d.objid "
        "WHERE d.classid = 'pg_class'::regclass AND d.refclassid = 'pg_class'::regclass AND d.refobjid = %1 AND d.deptype = 'a' "
        "AND s.relkind = 'S'");
    before << statements(ownedSequences.arg(table, QStringLiteral("'NONE'")));
    const QStringList ownSequences = statements(ownedSequences.arg(table, QStringLiteral("format('%s.%I', d.refobjid::regclass, a.attname)")));
    // The table's own constraints, as they were named.
    struct Constraint {
        QString name, type, definition;
    };
    QList<Constraint> constraints;
    for (db::RecordSet rows = m_connection.openRecordset(
             QStringLiteral("SELECT conname, contype, pg_get_constraintdef(oid) FROM pg_constraint WHERE conrelid = %1 ORDER BY contype DESC, oid")
                 .arg(table));
         !rows.eof(); rows.moveNext())
        constraints.append({rows.text(0), rows.text(1), rows.text(2)});
    const QList<Column> columns = columnsOf(table);
    // The table is made in its tablespace, and each index is moved to its own once made.
    const QString tablespace =
        m_connection
            .scalar(QStringLiteral("SELECT quote_ident(t.spcname) FROM pg_class c JOIN pg_tablespace t ON t.oid = c.reltablespace WHERE c.oid = %1")
                        .arg(table))
            .toString();
    after << statements(QStringLiteral("SELECT format('ALTER INDEX %s SET TABLESPACE %I', c.oid::regclass, t.spcname)")
                        + QString::fromLatin1(kInTablespaces).arg(relations) + QStringLiteral(" AND c.relkind IN ('i', 'I')"));
    // Indexes that are no constraint's, triggers, the table's storage settings.
    const QStringList indexes = statements(
        QStringLiteral("SELECT pg_get_indexdef(i.indexrelid) FROM pg_index i WHERE i.indrelid = ANY(%1) "
                       "AND NOT EXISTS (SELECT 1 FROM pg_constraint k WHERE k.conindid = i.indexrelid AND k.conrelid = i.indrelid) "
                       "ORDER BY i.indexrelid").arg(relations));
    QStringList triggers = statements(QStringLiteral("SELECT pg_get_triggerdef(oid) FROM pg_trigger WHERE tgrelid = ANY(%1) AND NOT tgisinternal ORDER BY oid")
                                          .arg(relations));
    triggers << statements(QStringLiteral("SELECT format('ALTER TABLE %s DISABLE TRIGGER %I', tgrelid::regclass, tgname) FROM pg_trigger "
                                          "WHERE tgrelid = ANY(%1) AND NOT tgisinternal AND tgenabled = 'D'").arg(tableOnly));
    after << statements(QStringLiteral("SELECT format('ALTER TABLE %s SET (%s)', oid::regclass, array_to_string(reloptions, ', ')) "
                                       "FROM pg_class WHERE oid = %1 AND reloptions IS NOT NULL").arg(table));
    after << statements(QStringLiteral("SELECT format('ALTER TABLE %s SET (%s)', c.oid::regclass, "
                                       "(SELECT string_agg('toast.' || o, ', ') FROM unnest(t.reloptions) o)) "
                                       "FROM pg_class c JOIN pg_class t ON t.oid = c.reltoastrelid WHERE c.oid = %1 AND t.reloptions IS NOT NULL")
                            .arg(table));
    after << columnSettings(table);
    // Row-level security and its policies come last, once the rows are in. Forced on the owner,
    // it would hide rows from the copy: the old table is copied whole without it.
    before << statements(QStringLiteral("SELECT format('ALTER TABLE %s NO FORCE ROW LEVEL SECURITY', oid::regclass) FROM pg_class "
                                        "WHERE oid = %1 AND relforcerowsecurity").arg(table));
    after << statements(QString::fromLatin1(kPolicies).arg(table));
    after << statements(QStringLiteral("SELECT format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', oid::regclass) FROM pg_class "
                                       "WHERE oid = %1 AND relrowsecurity").arg(table));
    after << statements(QStringLiteral("SELECT format('ALTER TABLE %s FORCE ROW LEVEL SECURITY', oid::regclass) FROM pg_class "
                                       "WHERE oid = %1 AND relforcerowsecurity").arg(table));
    // Comments, owners and grants of the table and its views, and of their columns.
    const QString kind = QStringLiteral("CASE c.relkind WHEN 'v' THEN 'VIEW' WHEN 'm' THEN 'MATERIALIZED VIEW' ELSE 'TABLE' END");
    after << statements(QStringLiteral("SELECT format('COMMENT ON %s %s IS %L', %2, c.oid::regclass, obj_description(c.oid, 'pg_class')) "
                                       "FROM pg_class c WHERE c.oid = ANY(%1) AND obj_description(c.oid, 'pg_class') IS NOT NULL")
                                .arg(relations, kind));
    after << statements(QStringLiteral("SELECT format('COMMENT ON COLUMN %s.%I IS %L', a.attrelid::regclass, a.attname, col_description(a.attrelid, a.attnum)) "
                                       "FROM pg_attribute a WHERE a.attrelid = ANY(%1) AND a.attnum > 0 AND col_description(a.attrelid, a.attnum) IS NOT NULL")
                                .arg(relations));
    after << statements(QStringLiteral("SELECT format('ALTER %s %s OWNER TO %I', %2, c.oid::regclass, pg_get_userbyid(c.relowner)) "
                                       "FROM pg_class c WHERE c.oid = ANY(%1) AND c.relowner <> (SELECT oid FROM pg_roles WHERE rolname = current_user)")
                                .arg(relations, kind));
    const QString grantee = QStringLiteral("CASE WHEN g.grantee = 0 THEN 'PUBLIC' ELSE quote_ident(pg_get_userbyid(g.grantee)) END");
    const QString option = QStringLiteral("CASE WHEN g.is_grantable THEN ' WITH GRANT OPTION' ELSE '' END");
    after << statements(QStringLiteral("SELECT format('GRANT %s ON %s TO %s%s', g.privilege_type, c.oid::regclass, %2, %3) "
                                       "FROM pg_class c, aclexplode(c.relacl) g WHERE c.oid = ANY(%1) AND g.grantee <> c.relowner")
                                .arg(relations, grantee, option));
    after << statements(QStringLiteral("SELECT format('GRANT %s (%I) ON %s TO %s%s', g.privilege_type, a.attname, c.oid::regclass, %2, %3) "
                                       "FROM pg_class c JOIN pg_attribute a ON a.attrelid = c.oid, aclexplode(a.attacl) g "
                                       "WHERE c.oid = ANY(%1) AND a.attnum > 0 AND NOT a.attisdropped AND g.grantee <> c.relowner")
                                .arg(relations, grantee, option));
    // An identity's sequence is made again with it.
    after << statements(QStringLiteral("SELECT format('GRANT %s ON SEQUENCE %s TO %s%s', g.privilege_type, s.oid::regclass, %2, %3) "
                                       "FROM pg_attribute a JOIN pg_class s ON s.oid = pg_get_serial_sequence(a.attrelid::regclass::text, a.attname)::regclass, "
                                       "aclexplode(s.relacl) g WHERE a.attrelid = %1 AND a.attidentity <> '' AND g.grantee <> s.relowner")
                                .arg(table, grantee, option));

    for (const QString& statement : before)
        m_connection.execute(statement);
    m_connection.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(fresh));
    m_connection.execute(tablespace.isEmpty() ? m_create : m_create + QStringLiteral(" TABLESPACE ") + tablespace);
    QStringList made = m_connection.columnsOf(m_database, rebuiltName());
    for (QString& column : made)
        column = column.toLower();
    // Each declared column keeps its collation, on the new table while it is empty and before a
    // generated column can name it.
    const QString freshTable = m_connection.scalar(QStringLiteral("SELECT to_regclass(?)::oid"), {fresh}).toString();
    for (const Column& made : columnsOf(freshTable))
        for (const Column& column : columns)
            if (column.name == made.name && column.collation != made.collation && !column.collation.isEmpty())
                m_connection.execute(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3 COLLATE %4")
                                         .arg(fresh, quotedName(made.name), made.type, column.collation));
    // The columns the definition lacks follow, as they were; a generated one computes its values.
    QStringList copied;
    for (const Column& column : columns) {
        if (!column.generated)
            copied << quotedName(column.name);
        if (made.contains(column.name.toLower()))
            continue;
        QString added = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(fresh, quotedName(column.name), column.type);
        if (!column.collation.isEmpty())
            added += QStringLiteral(" COLLATE ") + column.collation;
        if (column.generated)
            added += QStringLiteral(" GENERATED ALWAYS AS (%1) STORED").arg(column.defaultValue);
        m_connection.execute(added);
    }
    copyRowsPostgreSQL(copied);
    tell(QStringLiteral("The results table's keys, indexes, views and rights are made again."), 100);
    m_connection.execute(QStringLiteral("DROP TABLE %1").arg(old));
    m_connection.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(fresh, m_table.toLower()));
    // The new table names its keys after the name it was made with; they take the old names.
    const QString prefix = rebuiltName().toLower();
    QStringList kept;
    for (const QString& name : statements(QStringLiteral("SELECT conname FROM pg_constraint WHERE conrelid = to_regclass(?)"), {old})) {
        QString renamed = name;
        if (name.startsWith(prefix)) {
            renamed = m_table.toLower() + name.mid(prefix.size());
            m_connection.execute(QStringLiteral("ALTER TABLE %1 RENAME CONSTRAINT %2 TO %3").arg(old, name, renamed));
        }
        kept << renamed;
    }
    for (const Column& column : columns) {
        const QString alter = QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 ").arg(old, quotedName(column.name));
        if (!column.defaultValue.isEmpty() && !column.generated)
            m_connection.execute(alter + QStringLiteral("SET DEFAULT ") + column.defaultValue);
        if (column.notNull)
            m_connection.execute(alter + QStringLiteral("SET NOT NULL"));
        // An identity draws on from where the old table's stood.
        for (const QString& statement : {column.identity, column.drawnSoFar})
            if (!statement.isEmpty())
                m_connection.execute(statement);
    }
    // The key is the definition's own.
    for (const Constraint& constraint : constraints)
        if (constraint.type != QLatin1String("p") && !kept.contains(constraint.name))
            m_connection.execute(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT \"%2\" %3").arg(old, constraint.name, constraint.definition));
    for (const QStringList* group : std::initializer_list<const QStringList*>{&makeViews, &indexes, &triggers, &rules, &foreignKeys, &ownSequences, &after})
        for (const QString& statement : *group)
            m_connection.execute(statement);
}

} // namespace cardio::hospitaldb
