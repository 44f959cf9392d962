// Hospital databases made by earlier releases, opened by this program, hold what a new database
// holds: the same tables, and in each the same columns of the same types and the same indexes.
// The earlier releases' schema files are kept as they were in hospitaldb/schemas/:
//   previous_release         (45beefc6) the last landed main;
//   release_before_previous  (a8e2d24) before the result forms kept height, weight, BP and tape
//                            number in their exam tables;
//   oldest_upgradable        (11f08812) the oldest schema whose every difference from today's is one
//                            the upgrade makes: a table, column or index added, an embedded size
//                            check added, a money column's range. Earlier ones renamed indexes and
//                            widened text columns, which no upgrade does.
#include "platform/database/EmbeddedFolder.h"
#include "platform/database/NameRewriter.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/hospitaldb/SchemaApplier.h"
#include "support/SmallDisk.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <atomic>
#include <set>
#include <thread>
#include <unistd.h>

using namespace cardio;

namespace {

struct EarlierDatabase {
    const char* name;
    const char* schemaFolder;
    // What Cardio..tbSchemaVersion held when this program first opened it; empty: no version.
    QString recordedVersion;
};

// What the previous release recorded after making or upgrading a database.
const QString kPreviousReleaseVersion = QStringLiteral("c13f0a32242cd1fb13949697c002eee5882e6a5e");

const EarlierDatabase kEarlierDatabases[] = {
    {"MadeByThePreviousRelease", "previous_release", kPreviousReleaseVersion},
    // Made before the exam tables kept the new columns, then opened by the previous release, which
    // upgraded it and recorded its version.
    {"MadeBeforeTheKeptColumnsAndOpenedByThePreviousRelease", "release_before_previous", kPreviousReleaseVersion},
    {"OfTheOldestUpgradableSchema", "oldest_upgradable", QString()},
};

void PrintTo(const EarlierDatabase& earlier, std::ostream* out)
{
    *out << earlier.name;
}

QString schemaScript(const QString& folder, const QString& database)
{
    QFile file(QStringLiteral(CARDIO_EARLIER_SCHEMAS "/%1/%2.sql").arg(folder, database.toLower()));
    if (!file.open(QIODevice::ReadOnly))
        throw db::DatabaseError(QStringLiteral("The test schema %1 is missing.").arg(file.fileName()));
    return QString::fromUtf8(file.readAll());
}

// Makes the hospital databases as an earlier release made them from its schema files. Those
// releases ran a table definition that does not name its database as it was written, which
// gave it no size checks on the embedded backend.
void makeAsReleased(db::Connection& connection, const EarlierDatabase& earlier)
{
    db::Transaction transaction(connection);
    hospitaldb::SchemaApplier applier(connection);
    for (const QString& database : db::hospitalDatabaseNames()) {
        if (connection.backend() == db::Backend::PostgreSQL)
            connection.execute(QStringLiteral("CREATE SCHEMA %1").arg(db::schemaFor(connection.backend(), database)));
        for (const QString& statement : hospitaldb::SchemaApplier::statements(schemaScript(earlier.schemaFolder, database))) {
            const auto table = hospitaldb::TableDefinition::read(statement, QString());
            if (table && table->database.isEmpty())
                connection.execute(statement);
            else
                applier.apply(statement, database);
        }
    }
    if (!earlier.recordedVersion.isEmpty())
        connection.execute(QStringLiteral("INSERT INTO Cardio..tbSchemaVersion (SchemaVersion) VALUES (?)"), {earlier.recordedVersion});
    transaction.commit();
}

// One line per column (with its type, nullability, default and key), index and constraint
// of every table of every hospital database, in an order that ignores the columns' order.
std::set<std::string> describeSQLite(db::Connection& connection)
{
    static const QRegularExpression sizeCheck(QStringLiteral(R"(CHECK \(((?:length|abs)\([^()]*\)[^()]*)\))"));
    std::set<std::string> lines;
    const auto add = [&](const QString& line) { lines.insert(line.toLower().toStdString()); };
    for (const QString& database : db::hospitalDatabaseNames()) {
        const QString schema = db::schemaFor(connection.backend(), database);
        db::RecordSet tables = connection.openRecordset(
            QStringLiteral("SELECT name, sql FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'").arg(schema));
        for (; !tables.eof(); tables.moveNext()) {
            const QString table = database + QStringLiteral("..") + tables.text(QStringLiteral("name"));
            for (db::RecordSet c = connection.openRecordset(QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, tables.text(QStringLiteral("name"))));
                 !c.eof(); c.moveNext())
                add(QStringLiteral("%1 column %2 %3 notnull=%4 default=%5 key=%6")
                        .arg(table, c.text(QStringLiteral("name")), c.text(QStringLiteral("type")), c.text(QStringLiteral("notnull")),
                             c.text(QStringLiteral("dflt_value")), c.text(QStringLiteral("pk"))));
            for (auto check = sizeCheck.globalMatch(tables.text(QStringLiteral("sql"))); check.hasNext();)
                add(QStringLiteral("%1 check %2").arg(table, check.next().captured(1)));
            for (db::RecordSet i = connection.openRecordset(QStringLiteral("PRAGMA %1.index_list(%2)").arg(schema, tables.text(QStringLiteral("name"))));
                 !i.eof(); i.moveNext()) {
                const QString index = i.text(QStringLiteral("name"));
                QStringList keys;
                for (db::RecordSet k = connection.openRecordset(QStringLiteral("PRAGMA %1.index_xinfo(%2)").arg(schema, index)); !k.eof(); k.moveNext())
                    if (k.text(QStringLiteral("key")) == QLatin1String("1"))
                        keys << QStringLiteral("%1 %2%3").arg(k.text(QStringLiteral("name")), k.text(QStringLiteral("coll")),
                                                            k.text(QStringLiteral("desc")) == QLatin1String("1") ? QStringLiteral(" desc") : QString());
                const QString sql = connection.scalar(QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE name = ?").arg(schema), {index}).toString();
                add(QStringLiteral("%1 index %2 unique=%3 (%4)%5")
                        .arg(table, i.text(QStringLiteral("origin")) == QLatin1String("c") ? index : i.text(QStringLiteral("origin")),
                             i.text(QStringLiteral("unique")), keys.join(QStringLiteral(", ")),
                             sql.section(QStringLiteral(" WHERE "), 1).simplified()));
            }
        }
    }
    return lines;
}

std::set<std::string> describePostgreSQL(db::Connection& connection)
{
    std::set<std::string> lines;
    const auto add = [&](const QString& line) { lines.insert(line.toLower().toStdString()); };
    for (const QString& database : db::hospitalDatabaseNames()) {
        const QString schema = db::schemaFor(connection.backend(), database);
        for (db::RecordSet c = connection.openRecordset(
                 QStringLiteral("SELECT c.table_name, column_name, data_type, character_maximum_length, numeric_precision, numeric_scale, "
                                "is_nullable, column_default FROM information_schema.columns c JOIN information_schema.tables t "
                                "ON t.table_schema = c.table_schema AND t.table_name = c.table_name "
                                "WHERE c.table_schema = ? AND t.table_type = 'BASE TABLE'"),
                 {schema});
             !c.eof(); c.moveNext())
            add(QStringLiteral("%1..%2 column %3 %4(%5%6,%7) nullable=%8 default=%9")
                    .arg(database, c.text(0), c.text(1), c.text(2), c.text(3), c.text(4), c.text(5), c.text(6), c.text(7)));
        for (db::RecordSet i = connection.openRecordset(
                 QStringLiteral("SELECT tablename, indexname, indexdef FROM pg_indexes WHERE schemaname = ?"), {schema});
             !i.eof(); i.moveNext())
            add(QStringLiteral("%1..%2 index %3 %4").arg(database, i.text(0), i.text(1), i.text(2)));
        for (db::RecordSet k = connection.openRecordset(
                 QStringLiteral("SELECT r.relname, k.conname, pg_get_constraintdef(k.oid) FROM pg_constraint k "
                                "JOIN pg_class r ON r.oid = k.conrelid JOIN pg_namespace n ON n.oid = r.relnamespace WHERE n.nspname = ?"),
                 {schema});
             !k.eof(); k.moveNext())
            add(QStringLiteral("%1..%2 constraint %3 %4").arg(database, k.text(0), k.text(1), k.text(2)));
    }
    return lines;
}

// The tables whose rows the hospital's other programs read by column position.
const QString kTablesReadByPosition[] = {QStringLiteral("Cardio..tbhrtResults"), QStringLiteral("Cardio..tbHrt_CarotidExam")};

std::set<std::string> describe(db::Connection& connection)
{
    std::set<std::string> lines = connection.backend() == db::Backend::SQLite ? describeSQLite(connection) : describePostgreSQL(connection);
    for (const QString& table : kTablesReadByPosition) {
        const QStringList columns = connection.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table)).columns();
        for (int position = 0; position < columns.size(); ++position)
            lines.insert(QStringLiteral("%1 position %2 %3").arg(table).arg(position).arg(columns[position]).toLower().toStdString());
    }
    return lines;
}

std::string linesOf(const std::set<std::string>& lines, const std::set<std::string>& without)
{
    std::string text;
    for (const std::string& line : lines)
        if (!without.count(line))
            text += "\n  " + line;
    return text;
}

// The options the program opens `database` with. On a server, the login the README makes: not
// a superuser, named like the schema of the department's own database, and the owner of the
// server database. The login is the server's, shared by every test that uses it, and stays.
db::ConnectionOptions asTheProgramsLogin(const test::ScratchDatabase& database)
{
    if (database.options().backend != db::Backend::PostgreSQL)
        return database.options();
    const QString login = db::schemaFor(db::Backend::PostgreSQL, QStringLiteral("CARDIO"));
    const auto admin = db::Connection::open(database.options());
    admin->execute(QStringLiteral("DO $$ BEGIN CREATE ROLE %1 LOGIN; EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $$")
                       .arg(login));
    admin->execute(QStringLiteral("ALTER DATABASE %1 OWNER TO %2").arg(database.options().database, login));
    db::ConnectionOptions options = database.options();
    options.user = login;
    return options;
}

class UpgradeTest : public ::testing::TestWithParam<EarlierDatabase> {};

TEST_P(UpgradeTest, TheUpgradedDatabaseHoldsWhatANewOneHolds)
{
    hospitaldb::registerProcedures();
    test::ScratchDatabase earlier;
    const db::ConnectionOptions login = asTheProgramsLogin(earlier);
    makeAsReleased(*db::Connection::open(login), GetParam());
    QStringList pending;
    const auto upgraded = hospitaldb::openProgramDatabase(login, &pending);
    EXPECT_TRUE(pending.isEmpty()) << pending.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(hospitaldb::isSchemaCurrent(*upgraded));

    const test::ScratchDatabase fresh(test::ScratchDatabase::Contents::Schema);
    const std::set<std::string> expected = describe(*db::Connection::open(fresh.options()));
    const std::set<std::string> actual = describe(*upgraded);
    EXPECT_GT(expected.size(), 5000u);
    EXPECT_EQ(linesOf(expected, actual), "") << "what the upgraded database lacks";
    EXPECT_EQ(linesOf(actual, expected), "") << "what the upgraded database holds beyond a new one";
}

// The columns of the results table in the order a row of it is read by position, counted from 0.
QStringList resultsColumns(db::Connection& connection)
{
    QStringList columns = connection.openRecordset(QStringLiteral("SELECT * FROM Cardio..tbhrtResults WHERE 1 = 0")).columns();
    for (QString& column : columns)
        column = column.toLower();
    return columns;
}

// Interpretation at 5, Remarks at 6 and Result<k> at 12 + k.
void expectReadableByPosition(db::Connection& connection)
{
    QMap<int, QString> expected{{5, QStringLiteral("interpretation")}, {6, QStringLiteral("remarks")}};
    for (int k = 1; k <= 200; ++k)
        expected.insert(12 + k, QStringLiteral("result%1").arg(k));
    const QStringList columns = resultsColumns(connection);
    QString misplaced;
    for (auto at = expected.cbegin(); at != expected.cend(); ++at)
        if (columns.value(at.key()) != at.value())
            misplaced += QStringLiteral("\n  %1 at %2, not %3").arg(at.value()).arg(columns.indexOf(at.value())).arg(at.key());
    EXPECT_EQ(misplaced.toStdString(), "");
}

// A distinct value for every column of every row; the third row leaves the odd results empty.
QVariant resultsValue(const QString& column, int row)
{
    if (column.compare(QLatin1String("resultdate"), Qt::CaseInsensitive) == 0)
        return QDateTime(QDate(2024, 3, row), QTime(10, 20, row));
    static const QRegularExpression oddResult(QStringLiteral("^result\\d*[13579]$"), QRegularExpression::CaseInsensitiveOption);
    if (row == 3 && oddResult.match(column).hasMatch())
        return QVariant(QMetaType::fromType<QString>());
    return QStringLiteral("%1/%2").arg(column.left(14)).arg(row);
}

bool hasIndex(db::Connection& connection, const QString& index)
{
    const QString schema = db::schemaFor(connection.backend(), QStringLiteral("CARDIO"));
    const QString count = connection.backend() == db::Backend::SQLite
                              ? QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master WHERE type = 'index' AND name = ?").arg(schema)
                              : QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE schemaname = '%1' AND indexname = ?").arg(schema);
    return connection.scalar(count, {index}).toInt() == 1;
}

// A trigger of the hospital's own that marks every results row inserted.
void addMarkingTrigger(db::Connection& connection)
{
    const QString schema = db::schemaFor(connection.backend(), QStringLiteral("CARDIO"));
    if (connection.backend() == db::Backend::SQLite) {
        connection.execute(QStringLiteral("CREATE TRIGGER %1.trg_hrtresults_legacy AFTER INSERT ON tbhrtResults BEGIN "
                                          "UPDATE tbhrtResults SET LegacyNote = 'by trigger' WHERE Requestnum = NEW.Requestnum; END")
                               .arg(schema));
        return;
    }
    connection.execute(QStringLiteral("CREATE FUNCTION %1.hrtresults_legacy() RETURNS trigger LANGUAGE plpgsql AS "
                                      "$$ BEGIN NEW.legacynote = 'by trigger'; RETURN NEW; END $$").arg(schema));
    connection.execute(QStringLiteral("CREATE TRIGGER trg_hrtresults_legacy BEFORE INSERT ON %1.tbhrtresults "
                                      "FOR EACH ROW EXECUTE FUNCTION %1.hrtresults_legacy()").arg(schema));
}

// The results table itself: its identity changes when it is made again.
QString resultsTableIdentity(db::Connection& connection)
{
    const QString schema = db::schemaFor(connection.backend(), QStringLiteral("CARDIO"));
    return connection
        .scalar(connection.backend() == db::Backend::SQLite
                    ? QStringLiteral("SELECT rootpage FROM %1.sqlite_master WHERE type = 'table' AND name = 'tbhrtResults'").arg(schema)
                    : QStringLiteral("SELECT c.oid FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                                     "WHERE n.nspname = '%1' AND c.relname = 'tbhrtresults'").arg(schema))
        .toString();
}

TEST_P(UpgradeTest, TheResultsTableIsLaidOutForReadingByPositionWithEveryRowKept)
{
    hospitaldb::registerProcedures();
    test::ScratchDatabase earlier;
    const db::ConnectionOptions login = asTheProgramsLogin(earlier);
    QStringList columns;
    {
        const auto connection = db::Connection::open(login);
        makeAsReleased(*connection, GetParam());
        // What an older upgrade may have left at the end of the table: a column that today's
        // schema does not declare; and an index and a trigger of the hospital's own.
        connection->execute(QStringLiteral("ALTER TABLE Cardio..tbhrtResults ADD COLUMN LegacyNote TEXT"));
        hospitaldb::SchemaApplier(*connection).apply(QStringLiteral("CREATE INDEX ix_hrtresults_legacy ON Cardio..tbhrtResults (Idnum)"));
        columns = connection->columnsOf(QStringLiteral("CARDIO"), QStringLiteral("tbhrtResults"));
        ASSERT_NE(resultsColumns(*connection).indexOf(QStringLiteral("result1")), 13) << "the earlier table is already in order";
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        for (int row = 1; row <= 3; ++row) {
            QVariantList values;
            for (const QString& column : columns)
                values << resultsValue(column, row);
            connection->execute(QStringLiteral("INSERT INTO Cardio..tbhrtResults (%1) VALUES (%2)")
                                    .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                                values);
        }
        addMarkingTrigger(*connection);
    }
    QStringList pending;
    const auto upgraded = hospitaldb::openProgramDatabase(login, &pending);
    EXPECT_TRUE(pending.isEmpty()) << pending.join(QLatin1Char('\n')).toStdString();

    expectReadableByPosition(*upgraded);
    EXPECT_EQ(resultsColumns(*upgraded).last().toStdString(), "legacynote");
    EXPECT_TRUE(hasIndex(*upgraded, QStringLiteral("ix_hrtresults_legacy")));
    upgraded->execute(QStringLiteral("INSERT INTO Cardio..tbhrtResults (Requestnum) VALUES ('R9')"));
    EXPECT_EQ(upgraded->scalar(QStringLiteral("SELECT LegacyNote FROM Cardio..tbhrtResults WHERE Requestnum = 'R9'")).toString().toStdString(),
              "by trigger");
    db::RecordSet rows = upgraded->openRecordset(QStringLiteral("SELECT * FROM Cardio..tbhrtResults WHERE Requestnum <> 'R9' ORDER BY Requestnum"));
    ASSERT_EQ(rows.rowCount(), 3);
    for (int row = 1; !rows.eof(); rows.moveNext(), ++row) {
        for (const QString& column : columns) {
            const QVariant expected = resultsValue(column, row);
            if (expected.typeId() == QMetaType::QDateTime)
                EXPECT_EQ(rows.dateTime(column), expected.toDateTime()) << column.toStdString();
            else if (expected.isNull())
                EXPECT_TRUE(rows.value(column).isNull()) << column.toStdString() << " of row " << row;
            else
                EXPECT_EQ(rows.text(column).toStdString(), expected.toString().toStdString());
        }
    }
}

TEST(ResultsTableLayout, ANewDatabaseLaysTheResultsTableOutForReadingByPosition)
{
    const test::ScratchDatabase fresh(test::ScratchDatabase::Contents::Schema);
    expectReadableByPosition(*db::Connection::open(fresh.options()));
}

TEST(ResultsTableLayout, AnUpgradeLeavesAResultsTableInOrderAsItIs)
{
    hospitaldb::registerProcedures();
    const test::ScratchDatabase database(test::ScratchDatabase::Contents::Schema);
    QString identity;
    {
        const auto connection = db::Connection::open(database.options());
        connection->execute(QStringLiteral("INSERT INTO Cardio..tbhrtResults (Requestnum, Result1) VALUES ('R1', 'kept')"));
        connection->execute(QStringLiteral("UPDATE Cardio..tbSchemaVersion SET SchemaVersion = 'an earlier one'"));
        identity = resultsTableIdentity(*connection);
    }
    const auto upgraded = hospitaldb::openProgramDatabase(database.options());
    EXPECT_TRUE(hospitaldb::isSchemaCurrent(*upgraded));
    EXPECT_EQ(resultsTableIdentity(*upgraded).toStdString(), identity.toStdString());
    EXPECT_EQ(upgraded->scalar(QStringLiteral("SELECT Result1 FROM Cardio..tbhrtResults WHERE Requestnum = 'R1'")).toString().toStdString(), "kept");
}

// `rows` results of the earlier layout, sixty values each, as a form of the numbered family saves them.
void fillResults(db::Connection& connection, int rows)
{
    QStringList columns{QStringLiteral("Requestnum"), QStringLiteral("Idnum"), QStringLiteral("Interpretation")};
    QStringList values{QStringLiteral("'R' || CAST(i AS VARCHAR(10))"), QStringLiteral("'A1'"),
                       QStringLiteral("'NORMAL LEFT VENTRICULAR SIZE AND FUNCTION, REQUEST ' || CAST(i AS VARCHAR(10))")};
    for (int k = 1; k <= 60; ++k) {
        columns << QStringLiteral("Result%1").arg(k);
        values << QStringLiteral("'%1.' || CAST(i AS VARCHAR(10))").arg(k);
    }
    connection.execute(QStringLiteral("INSERT INTO Cardio..tbhrtResults (%1) WITH RECURSIVE n(i) AS "
                                      "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) SELECT %3 FROM n")
                           .arg(columns.join(QStringLiteral(", ")))
                           .arg(rows)
                           .arg(values.join(QStringLiteral(", "))));
}

// What the hospital attached to its results table, made on an older one, and what must hold of
// each once the table is laid out again: a statement whose answer is 1.
struct Attached {
    const char* what;
    QStringList made;
    QString check;
};

QList<Attached> attachedOnPostgreSQL(int serverVersion)
{
    const auto text = [](const char* sql) { return QString::fromLatin1(sql); };
    QList<Attached> attached = {
        {"a grant to another program's role",
         {text("DO $$ BEGIN CREATE ROLE cardio_other_program; EXCEPTION WHEN duplicate_object THEN NULL; END $$"),
          text("GRANT SELECT, INSERT ON cardio.tbhrtresults TO cardio_other_program")},
         text("SELECT CASE WHEN has_table_privilege('cardio_other_program', 'cardio.tbhrtresults', 'SELECT') "
              "AND has_table_privilege('cardio_other_program', 'cardio.tbhrtresults', 'INSERT') THEN 1 END")},
        {"a column's grant",
         {text("GRANT UPDATE (remarks) ON cardio.tbhrtresults TO cardio_other_program")},
         text("SELECT CASE WHEN has_column_privilege('cardio_other_program', 'cardio.tbhrtresults', 'remarks', 'UPDATE') THEN 1 END")},
        {"an added column's default and NOT NULL",
         {text("ALTER TABLE cardio.tbhrtresults ADD COLUMN reviewed VARCHAR(1) NOT NULL DEFAULT 'N'")},
         text("SELECT 1 FROM information_schema.columns WHERE table_schema = 'cardio' AND table_name = 'tbhrtresults' "
              "AND column_name = 'reviewed' AND is_nullable = 'NO' AND column_default LIKE '''N''%'")},
        {"a check",
         {text("ALTER TABLE cardio.tbhrtresults ADD CONSTRAINT ck_results_reviewed CHECK (reviewed IN ('Y', 'N'))")},
         text("SELECT 1 FROM pg_constraint WHERE conrelid = 'cardio.tbhrtresults'::regclass AND conname = 'ck_results_reviewed' "
              "AND contype = 'c'")},
        {"a foreign key out of it",
         {text("CREATE TABLE cardio.tbhospitalpatients (idnum VARCHAR(20) PRIMARY KEY)"),
          text("INSERT INTO cardio.tbhospitalpatients VALUES ('A1')"),
          text("ALTER TABLE cardio.tbhrtresults ADD CONSTRAINT fk_results_patient FOREIGN KEY (idnum) REFERENCES cardio.tbhospitalpatients")},
         text("SELECT 1 FROM pg_constraint WHERE conrelid = 'cardio.tbhrtresults'::regclass AND conname = 'fk_results_patient' "
              "AND confrelid = 'cardio.tbhospitalpatients'::regclass")},
        {"a foreign key into it",
         {text("CREATE TABLE cardio.tbresultsaudit (requestnum VARCHAR(20) REFERENCES cardio.tbhrtresults, note TEXT)"),
          text("INSERT INTO cardio.tbresultsaudit VALUES ('R1', 'seen')")},
         text("SELECT 1 FROM pg_constraint WHERE conrelid = 'cardio.tbresultsaudit'::regclass AND contype = 'f' "
              "AND confrelid = 'cardio.tbhrtresults'::regclass")},
        {"the table's and a column's comments",
         {text("COMMENT ON TABLE cardio.tbhrtresults IS 'numbered results, read by the ward system'"),
          text("COMMENT ON COLUMN cardio.tbhrtresults.reviewed IS 'Y once the consultant saw it'")},
         text("SELECT CASE WHEN obj_description('cardio.tbhrtresults'::regclass, 'pg_class') = 'numbered results, read by the ward system' "
              "AND col_description('cardio.tbhrtresults'::regclass, (SELECT attnum FROM pg_attribute WHERE attrelid = "
              "'cardio.tbhrtresults'::regclass AND attname = 'reviewed')) = 'Y once the consultant saw it' THEN 1 END")},
        {"a view, a view of the view, and the view's grant and comment",
         {text("CREATE VIEW cardio.vreviewed AS SELECT requestnum, reviewed FROM cardio.tbhrtresults WHERE reviewed = 'N'"),
          text("CREATE VIEW cardio.vreviewedcount AS SELECT COUNT(*) AS waiting FROM cardio.vreviewed"),
          text("GRANT SELECT ON cardio.vreviewedcount TO cardio_other_program"),
          text("COMMENT ON VIEW cardio.vreviewed IS 'results to review'")},
         text("SELECT CASE WHEN waiting = 3 AND has_table_privilege('cardio_other_program', 'cardio.vreviewedcount', 'SELECT') "
              "AND obj_description('cardio.vreviewed'::regclass, 'pg_class') = 'results to review' THEN 1 END FROM cardio.vreviewedcount")},
        {"a rule of another table that writes into it",
         {text("CREATE TABLE cardio.tbresultsinbox (requestnum VARCHAR(20))"),
          text("CREATE RULE r_inbox AS ON INSERT TO cardio.tbresultsinbox DO ALSO INSERT INTO cardio.tbhrtresults (requestnum, idnum) "
               "VALUES (NEW.requestnum, 'A1')")},
         text("SELECT 1 FROM pg_rules WHERE schemaname = 'cardio' AND tablename = 'tbresultsinbox' AND rulename = 'r_inbox'")},
        {"its owner",
         {text("ALTER TABLE cardio.tbhrtresults OWNER TO cardio_other_program")},
         text("SELECT CASE WHEN pg_get_userbyid(relowner) = 'cardio_other_program' THEN 1 END FROM pg_class "
              "WHERE oid = 'cardio.tbhrtresults'::regclass")},
        {"the collations of a declared and of an added column",
         {text("ALTER TABLE cardio.tbhrtresults ALTER COLUMN remarks TYPE TEXT COLLATE \"C\""),
          text("ALTER TABLE cardio.tbhrtresults ADD COLUMN ward TEXT COLLATE \"POSIX\"")},
         text("SELECT CASE WHEN string_agg(a.attname || ' ' || k.collname, ', ' ORDER BY a.attname) = 'remarks C, ward POSIX' THEN 1 END "
              "FROM pg_attribute a JOIN pg_collation k ON k.oid = a.attcollation "
              "WHERE a.attrelid = 'cardio.tbhrtresults'::regclass AND a.attname IN ('remarks', 'ward')")},
        {"an identity column, which draws on from where it was",
         {text("ALTER TABLE cardio.tbhrtresults ADD COLUMN seqno INTEGER GENERATED ALWAYS AS IDENTITY (START WITH 100)")},
         text("SELECT CASE WHEN nextval(pg_get_serial_sequence('cardio.tbhrtresults', 'seqno')) = 103 AND attidentity = 'a' THEN 1 END "
              "FROM pg_attribute WHERE attrelid = 'cardio.tbhrtresults'::regclass AND attname = 'seqno'")},
        {"a grant to every role on the identity's sequence",
         {text("GRANT USAGE ON SEQUENCE cardio.tbhrtresults_seqno_seq TO PUBLIC")},
         text("SELECT 1 FROM pg_class s, aclexplode(s.relacl) g WHERE s.oid = pg_get_serial_sequence('cardio.tbhrtresults', 'seqno')::regclass "
              "AND g.grantee = 0 AND g.privilege_type = 'USAGE'")},
        {"a column's statistics target and options, and storage",
         {text("ALTER TABLE cardio.tbhrtresults ALTER COLUMN idnum SET STATISTICS 500"),
          text("ALTER TABLE cardio.tbhrtresults ALTER COLUMN idnum SET (n_distinct = -0.5)"),
          text("ALTER TABLE cardio.tbhrtresults ALTER COLUMN remarks SET STORAGE EXTERNAL")},
         // A column's default target reads -1 in the catalog up to 16, NULL from 17 on.
         text("SELECT CASE WHEN string_agg(format('%s %s %s %s', attname, COALESCE(attstattarget, -1), attoptions, attstorage), ', ' "
              "ORDER BY attname) = 'idnum 500 {n_distinct=-0.5} x, interpretation -1  x, remarks -1  e' THEN 1 END FROM pg_attribute "
              "WHERE attrelid = 'cardio.tbhrtresults'::regclass AND attname IN ('idnum', 'remarks', 'interpretation')")},
        {"the table's and its long values' storage parameters",
         {text("ALTER TABLE cardio.tbhrtresults SET (fillfactor = 70, toast.autovacuum_enabled = false)")},
         text("SELECT CASE WHEN c.reloptions = '{fillfactor=70}' AND t.reloptions = '{autovacuum_enabled=false}' THEN 1 END "
              "FROM pg_class c JOIN pg_class t ON t.oid = c.reltoastrelid WHERE c.oid = 'cardio.tbhrtresults'::regclass")},
        {"row-level security, forced, and its policy",
         {text("ALTER TABLE cardio.tbhrtresults ENABLE ROW LEVEL SECURITY"),
          text("ALTER TABLE cardio.tbhrtresults FORCE ROW LEVEL SECURITY"),
          text("CREATE POLICY p_own_patients ON cardio.tbhrtresults FOR SELECT TO cardio_other_program USING (idnum = 'A1')")},
         text("SELECT CASE WHEN c.relrowsecurity AND c.relforcerowsecurity AND p.cmd = 'SELECT' AND p.roles = '{cardio_other_program}' "
              "AND p.qual LIKE '%idnum%A1%' AND p.with_check IS NULL THEN 1 END FROM pg_class c "
              "JOIN pg_policies p ON p.schemaname = 'cardio' AND p.tablename = 'tbhrtresults' AND p.policyname = 'p_own_patients' "
              "WHERE c.oid = 'cardio.tbhrtresults'::regclass")},
    };
    // A column's compression is a server's setting from 14 on.
    if (serverVersion >= 140000)
        attached.append({"a column's compression",
                         {text("ALTER TABLE cardio.tbhrtresults ALTER COLUMN interpretation SET COMPRESSION pglz")},
                         text("SELECT CASE WHEN string_agg(format('%s %s', attname, attcompression), ', ' ORDER BY attname) = "
                              "'idnum , interpretation p' THEN 1 END FROM pg_attribute "
                              "WHERE attrelid = 'cardio.tbhrtresults'::regclass AND attname IN ('idnum', 'interpretation')")});
    return attached;
}

QList<Attached> attachedOnSQLite()
{
    const auto text = [](const char* sql) { return QString::fromLatin1(sql); };
    return {
        {"an added column's default and NOT NULL",
         {text("ALTER TABLE tbhrtResults ADD COLUMN Reviewed VARCHAR(1) NOT NULL DEFAULT 'N'")},
         text("SELECT 1 FROM pragma_table_info('tbhrtResults') WHERE name = 'Reviewed' AND \"notnull\" = 1 AND dflt_value = '''N'''")},
        {"an index of its own",
         {text("CREATE INDEX ix_results_reviewed ON tbhrtResults (Reviewed)")},
         text("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = 'ix_results_reviewed' AND tbl_name = 'tbhrtResults'")},
        {"a view, and a view of the view",
         {text("CREATE VIEW vReviewed AS SELECT Requestnum, Reviewed FROM tbhrtResults WHERE Reviewed = 'N'"),
          text("CREATE VIEW vReviewedCount AS SELECT COUNT(*) AS waiting FROM vReviewed")},
         text("SELECT CASE WHEN waiting = 3 THEN 1 END FROM vReviewedCount")},
        {"a trigger of its own",
         {text("CREATE TABLE tbResultsLog (Requestnum VARCHAR(20))"),
          text("CREATE TRIGGER trg_results_logged AFTER UPDATE ON tbhrtResults BEGIN "
               "INSERT INTO tbResultsLog VALUES (NEW.Requestnum); END")},
         text("SELECT 1 FROM sqlite_master WHERE type = 'trigger' AND name = 'trg_results_logged' AND tbl_name = 'tbhrtResults'")},
        {"a trigger of another table that writes into it",
         {text("CREATE TABLE tbResultsInbox (Requestnum VARCHAR(20))"),
          text("CREATE TRIGGER trg_inbox AFTER INSERT ON tbResultsInbox BEGIN "
               "INSERT INTO tbhrtResults (Requestnum, Idnum) VALUES (NEW.Requestnum, 'A1'); END")},
         text("SELECT 1 FROM sqlite_master WHERE type = 'trigger' AND name = 'trg_inbox'")},
    };
}

TEST(ResultsTableLayout, WhatTheHospitalAttachedToTheResultsTableIsKeptWhenItIsLaidOutAgain)
{
    hospitaldb::registerProcedures();
    test::ScratchDatabase earlier;
    QList<Attached> attached;
    {
        const auto connection = db::Connection::open(earlier.options());
        attached = test::testBackend() == db::Backend::SQLite ? attachedOnSQLite() : attachedOnPostgreSQL(test::serverVersion(*connection));
        makeAsReleased(*connection, kEarlierDatabases[0]);
        fillResults(*connection, 3);
        ASSERT_NE(resultsColumns(*connection).indexOf(QStringLiteral("result1")), 13) << "the earlier table is already in order";
        for (const Attached& each : attached)
            for (const QString& statement : each.made)
                connection->execute(statement);
    }
    QStringList pending;
    QList<int> told;
    const auto upgraded = hospitaldb::openProgramDatabase(earlier.options(), &pending, [&](const QString&, int percent) { told << percent; });
    EXPECT_TRUE(pending.isEmpty()) << pending.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(hospitaldb::isSchemaCurrent(*upgraded));
    expectReadableByPosition(*upgraded);
    for (const Attached& each : attached)
        EXPECT_EQ(upgraded->scalar(each.check).toInt(), 1) << each.what;
    EXPECT_EQ(upgraded->scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbhrtResults")).toInt(), 3);
    ASSERT_FALSE(told.isEmpty()) << "the upgrade told nothing of how far it was";
    EXPECT_EQ(told.first(), 0);
    EXPECT_EQ(told.last(), 100);
    EXPECT_TRUE(std::is_sorted(told.cbegin(), told.cend()));
}

// Another program's views in a schema of its own, on the results table and on each other, made
// by the program's login, are made again there under their own names: the other program's reads
// find them by the names it made them with.
TEST(ResultsTableLayout, ViewsInAnotherSchemaAreMadeAgainUnderTheirOwnSchemaAndNames)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "an embedded file's views are made again in that file";
    hospitaldb::registerProcedures();
    test::ScratchDatabase earlier;
    const db::ConnectionOptions login = asTheProgramsLogin(earlier);
    {
        const auto connection = db::Connection::open(login);
        ASSERT_FALSE(connection->scalar(QStringLiteral("SELECT rolsuper FROM pg_roles WHERE rolname = current_user")).toBool());
        makeAsReleased(*connection, kEarlierDatabases[0]);
        fillResults(*connection, 3);
        connection->execute(QStringLiteral("CREATE VIEW public.v_res AS SELECT requestnum, interpretation FROM cardio.tbhrtresults"));
        connection->execute(QStringLiteral("CREATE VIEW public.v_res2 AS SELECT requestnum FROM public.v_res WHERE requestnum <> 'R2'"));
    }
    QStringList pending;
    const auto upgraded = hospitaldb::openProgramDatabase(login, &pending);
    EXPECT_TRUE(pending.isEmpty()) << pending.join(QLatin1Char('\n')).toStdString();
    expectReadableByPosition(*upgraded);
    EXPECT_EQ(upgraded->scalar(QStringLiteral("SELECT string_agg(table_schema || '.' || table_name, ', ' ORDER BY table_name) "
                                              "FROM information_schema.views WHERE table_name LIKE 'v_res%'"))
                  .toString()
                  .toStdString(),
              "public.v_res, public.v_res2");
    // Another program reads by the qualified name, and on the server's default search path.
    const auto other = db::Connection::open(earlier.options());
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT COUNT(*) FROM public.v_res2")).toInt(), 2);
    other->execute(QStringLiteral("SET search_path TO DEFAULT"));
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT COUNT(*) FROM v_res2")).toInt(), 2);
}

// The embedded results table as the hospital made it again with a script of its own: its stored
// definition with `entries` written at its end, each of the `declared` columns (name and type)
// given the rules after it, and the table's `options`, as the hospital wrote them.
void remakeResultsTable(db::Connection& connection, const QString& entries, const QList<std::pair<QString, QString>>& declared = {},
                        const QString& options = {})
{
    QString create = connection.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'tbhrtResults'")).toString();
    ASSERT_TRUE(create.endsWith(QLatin1Char(')'))) << create.toStdString();
    for (const auto& [column, rules] : declared) {
        const QRegularExpression written(QStringLiteral("\\b%1(?!\\w)").arg(QRegularExpression::escape(column)));
        ASSERT_TRUE(create.contains(written)) << column.toStdString();
        create.replace(written, column + QLatin1Char(' ') + rules);
    }
    create.chop(1);
    connection.execute(QStringLiteral("DROP TABLE Cardio..tbhrtResults"));
    connection.execute(create + (entries.isEmpty() ? QString() : QStringLiteral(",\n") + entries) + QStringLiteral("\n)") + options);
}

// A column of the hospital's computed from others (its expression holds commas, one quoted),
// added to the results table as the hospital wrote it, and how to read whether a column is
// still computed (1 when it is).
struct GeneratedColumn {
    const char* how;
    QString added;       // a statement that adds it
    QString remadeWith;  // or the entries the hospital's own definition of the table ends with
    QString isGenerated;
    QString alsoKept;    // a read answering 1 when what else the hospital wrote is kept; empty: none
};

QList<GeneratedColumn> generatedColumns(db::Backend backend)
{
    if (backend == db::Backend::PostgreSQL)
        return {{"added",
                 QStringLiteral("ALTER TABLE cardio.tbhrtresults ADD COLUMN summary TEXT GENERATED ALWAYS AS "
                                "(requestnum || ' ' || COALESCE(interpretation, ',')) STORED"),
                 {},
                 QStringLiteral("SELECT 1 FROM pg_attribute WHERE attrelid = 'cardio.tbhrtresults'::regclass AND attname = 'summary' "
                                "AND attgenerated = 's'")}};
    const QString isGenerated = QStringLiteral("SELECT 1 FROM pragma_table_xinfo('tbhrtResults') WHERE name = 'Summary' AND hidden >= 2");
    return {
        {"added", QStringLiteral("ALTER TABLE Cardio..tbhrtResults ADD COLUMN Summary TEXT AS (Requestnum || ' ' || COALESCE(Interpretation, ',')) VIRTUAL"),
         {}, isGenerated},
        {"added with a block comment holding a bracket inside its expression",
         QStringLiteral("ALTER TABLE Cardio..tbhrtResults ADD COLUMN Summary TEXT AS (Requestnum || ' ' /* the number ( and its "
                        "reading */ || COALESCE(Interpretation, ',')) VIRTUAL"),
         {}, isGenerated},
        {"declared by the hospital's own definition, line comments after the commas",
         {},
         QStringLiteral("  -- the ward's own columns (computed, or typed)\n"
                        "  Summary TEXT AS (Requestnum || ' ' || COALESCE(Interpretation, ',')), -- what the ward reads, (in full\n"
                        "  WardNote TEXT -- typed by the ward"),
         isGenerated},
        {"declared by the hospital's own definition under quoted names, beside a default holding a comment's marks",
         {},
         QStringLiteral("  \"Summary\" TEXT AS (Requestnum || ' ' || COALESCE(Interpretation, ',')),\n"
                        "  [Ward, (room)] TEXT DEFAULT '-- /* (',\n"
                        "  `Bed` TEXT"),
         isGenerated,
         QStringLiteral("SELECT 1 FROM pragma_table_info('tbhrtResults') WHERE name = 'Ward, (room)' AND dflt_value = '''-- /* ('''")},
    };
}

// A generated column is carried as generated: its rows and the next ones computed, the rest of
// the upgrade done, and the next start finds nothing to do.
TEST(ResultsTableLayout, AGeneratedColumnIsKeptGenerated)
{
    hospitaldb::registerProcedures();
    for (const GeneratedColumn& generated : generatedColumns(test::testBackend())) {
        SCOPED_TRACE(generated.how);
        test::ScratchDatabase earlier;
        const db::ConnectionOptions login = asTheProgramsLogin(earlier);
        {
            const auto connection = db::Connection::open(login);
            makeAsReleased(*connection, kEarlierDatabases[0]);
            if (!generated.added.isEmpty())
                connection->execute(generated.added);
            else
                remakeResultsTable(*connection, generated.remadeWith);
            fillResults(*connection, 3);
        }
        for (int start = 1; start <= 2; ++start) {
            QStringList pending;
            const auto upgraded = hospitaldb::openProgramDatabase(login, &pending);
            EXPECT_TRUE(pending.isEmpty()) << "start " << start << ": " << pending.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(hospitaldb::isSchemaCurrent(*upgraded)) << "start " << start;
            expectReadableByPosition(*upgraded);
            EXPECT_EQ(upgraded->scalar(generated.isGenerated).toInt(), 1) << "start " << start;
            if (!generated.alsoKept.isEmpty())
                EXPECT_EQ(upgraded->scalar(generated.alsoKept).toInt(), 1) << "start " << start;
            upgraded->execute(QStringLiteral("INSERT INTO Cardio..tbhrtResults (Requestnum, Interpretation) VALUES (?, 'AFTER')"),
                              {QStringLiteral("N%1").arg(start)});
            EXPECT_EQ(upgraded->scalar(QStringLiteral("SELECT Summary FROM Cardio..tbhrtResults WHERE Requestnum = 'R2'")).toString().toStdString(),
                      "R2 NORMAL LEFT VENTRICULAR SIZE AND FUNCTION, REQUEST 2");
            EXPECT_EQ(upgraded->scalar(QStringLiteral("SELECT Summary FROM Cardio..tbhrtResults WHERE Requestnum = ?"), {QStringLiteral("N%1").arg(start)})
                          .toString()
                          .toStdString(),
                      QStringLiteral("N%1 AFTER").arg(start).toStdString());
        }
    }
}

// A row that breaks one of the hospital's rules on the results table: the statement that
// writes it.
struct BrokenRule {
    const char* rule;
    QString insert;
};

// The hospital's CHECK, UNIQUE and COLLATE rules on the embedded results table, on the table,
// on the columns it added (by ALTER TABLE and in its own definition of the table) and on the
// program's own columns, hold once the table is laid out again: a row that breaks each is
// refused, as before.
TEST(ResultsTableLayout, TheHospitalsRulesOnTheEmbeddedResultsTableHoldWhenItIsLaidOutAgain)
{
    if (test::testBackend() != db::Backend::SQLite)
        GTEST_SKIP() << "a server's constraints and collations are read off its catalog";
    hospitaldb::registerProcedures();
    test::ScratchDatabase earlier;
    const QString insert = QStringLiteral("INSERT INTO Cardio..tbhrtResults (Requestnum, %1) VALUES (?, %2)");
    const QList<BrokenRule> broken{
        {"the table's named CHECK", insert.arg(QStringLiteral("Idnum"), QStringLiteral("'X'"))},
        {"the table's UNIQUE", insert.arg(QStringLiteral("Result2"), QStringLiteral("'2.1'"))},
        {"an added column's CHECK", insert.arg(QStringLiteral("Ward"), QStringLiteral("'east'"))},
        {"an added column's COLLATE, under the hospital's unique index", insert.arg(QStringLiteral("Ward"), QStringLiteral("'NORTH'"))},
        {"a declared added column's UNIQUE and COLLATE", insert.arg(QStringLiteral("Bed"), QStringLiteral("'b1'"))},
        {"a program's column's UNIQUE and COLLATE", insert.arg(QStringLiteral("UserID"), QStringLiteral("'u1'"))},
        {"a program's column's named CHECK", insert.arg(QStringLiteral("Remarks"), QStringLiteral("'VOID'"))},
    };
    {
        const auto connection = db::Connection::open(earlier.options());
        makeAsReleased(*connection, kEarlierDatabases[0]);
        connection->execute(QStringLiteral("ALTER TABLE Cardio..tbhrtResults ADD COLUMN Ward TEXT COLLATE NOCASE CHECK (Ward IN ('north', 'south'))"));
        remakeResultsTable(*connection, QStringLiteral("  Bed TEXT COLLATE NOCASE UNIQUE,\n"
                                                       "  CONSTRAINT ck_results_idnum CHECK (Idnum <> 'X'),\n"
                                                       "  UNIQUE (Result2)"),
                           {{QStringLiteral("UserID VARCHAR(20)"), QStringLiteral("COLLATE NOCASE UNIQUE")},
                            {QStringLiteral("Remarks TEXT"), QStringLiteral("CONSTRAINT ck_results_remarks CHECK (Remarks <> 'VOID')")}});
        connection->execute(QStringLiteral("CREATE UNIQUE INDEX ix_results_ward ON tbhrtResults (Ward)"));
        fillResults(*connection, 3);
        connection->execute(QStringLiteral("UPDATE Cardio..tbhrtResults SET Ward = 'north', Bed = 'B1', UserID = 'U1' WHERE Requestnum = 'R1'"));
        for (qsizetype i = 0; i < broken.size(); ++i)
            ASSERT_THROW(connection->execute(broken[i].insert, {QStringLiteral("N%1").arg(i)}), db::DatabaseError)
                << broken[i].rule << " does not hold before the upgrade";
    }
    QStringList pending;
    const auto upgraded = hospitaldb::openProgramDatabase(earlier.options(), &pending);
    EXPECT_TRUE(pending.isEmpty()) << pending.join(QLatin1Char('\n')).toStdString();
    expectReadableByPosition(*upgraded);
    for (qsizetype i = 0; i < broken.size(); ++i)
        EXPECT_THROW(upgraded->execute(broken[i].insert, {QStringLiteral("N%1").arg(i)}), db::DatabaseError) << broken[i].rule << " was dropped";
    upgraded->execute(insert.arg(QStringLiteral("Ward"), QStringLiteral("'SOUTH'")), {QStringLiteral("N9")});
    EXPECT_EQ(upgraded->scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbhrtResults")).toInt(), 4);
}

// A script of the hospital's that made the embedded results table again with a rule on the
// program's own columns or an option of the table, and how the rule is seen to hold: a row the
// rule refuses, or a row written and a read answering 1.
struct HospitalScript {
    const char* rule;
    QStringList before;   // statements run before the table is made again
    QList<std::pair<QString, QString>> declared;
    QString options;
    QString write;        // "?" is the new row's request number
    bool refused;
    QString holds;        // a read answering 1 once `write` is done (or refused)
    QString leftAsItWas;  // what the pending sentence names when the table keeps its old layout
};

// The hospital's NOT NULL, DEFAULT, REFERENCES and unnamed CHECK on the program's own columns
// hold once the embedded results table is laid out again; a table whose options the program's
// layout cannot take (WITHOUT ROWID, STRICT) is left as it was, named, and every start works.
TEST(ResultsTableLayout, TheHospitalsRulesOnTheProgramsColumnsAndTheTablesOptionsAreKeptOrTheTableIsLeftAsItWas)
{
    if (test::testBackend() != db::Backend::SQLite)
        GTEST_SKIP() << "a server's columns are read off its catalog";
    hospitaldb::registerProcedures();
    const QString write = QStringLiteral("INSERT INTO Cardio..tbhrtResults (Requestnum, Idnum) VALUES (?, %1)");
    const QString option = QStringLiteral("SELECT %1 FROM pragma_table_list WHERE schema = 'main' AND name = 'tbhrtResults'");
    const QList<HospitalScript> scripts{
        {"NOT NULL on Idnum", {}, {{QStringLiteral("Idnum VARCHAR(20)"), QStringLiteral("NOT NULL")}}, {}, write.arg(QStringLiteral("NULL")), true, {}, {}},
        {"DEFAULT 'none' on Remarks", {}, {{QStringLiteral("Remarks TEXT"), QStringLiteral("DEFAULT 'none'")}}, {},
         write.arg(QStringLiteral("'A1'")), false,
         QStringLiteral("SELECT COUNT(*) FROM Cardio..tbhrtResults WHERE Requestnum = 'N' AND Remarks = 'none'"), {}},
        {"DEFAULT CURRENT_TIMESTAMP on resultdate", {}, {{QStringLiteral("resultdate TIMESTAMP"), QStringLiteral("DEFAULT CURRENT_TIMESTAMP")}}, {},
         write.arg(QStringLiteral("'A1'")), false,
         QStringLiteral("SELECT COUNT(*) FROM Cardio..tbhrtResults WHERE Requestnum = 'N' AND abs(julianday(resultdate) - julianday('now')) < 1"), {}},
        {"REFERENCES on Idnum",
         {QStringLiteral("CREATE TABLE Cardio..tbWardPatients (Idnum VARCHAR(20) PRIMARY KEY)"),
          QStringLiteral("INSERT INTO Cardio..tbWardPatients VALUES ('A1')")},
         {{QStringLiteral("Idnum VARCHAR(20)"), QStringLiteral("CONSTRAINT fk_results_patient REFERENCES tbWardPatients (Idnum) ON DELETE RESTRICT")}}, {},
         write.arg(QStringLiteral("'Z9'")), true, {}, {}},
        {"an unnamed CHECK on Idnum", {}, {{QStringLiteral("Idnum VARCHAR(20)"), QStringLiteral("CHECK (length(Idnum) > 0)")}}, {},
         write.arg(QStringLiteral("''")), true, {}, {}},
        {"WITHOUT ROWID", {}, {}, QStringLiteral(" WITHOUT ROWID"), write.arg(QStringLiteral("'A1'")), false, option.arg(QStringLiteral("wr")),
         QStringLiteral("WITHOUT ROWID")},
        {"STRICT", {}, {}, QStringLiteral(" STRICT"), QStringLiteral("INSERT INTO Cardio..tbhrtResults (Requestnum, Result1) VALUES (?, x'00')"),
         true, option.arg(QStringLiteral("strict")), QStringLiteral("STRICT")},
    };
    for (const HospitalScript& script : scripts) {
        SCOPED_TRACE(script.rule);
        test::ScratchDatabase earlier;
        const auto writeOnce = [&](db::Connection& connection, const QString& request) {
            connection.execute(QStringLiteral("PRAGMA foreign_keys = ON"));
            try {
                connection.execute(script.write, {request});
                return true;
            } catch (const db::DatabaseError&) {
                return false;
            }
        };
        QString layout;
        {
            const auto connection = db::Connection::open(earlier.options());
            makeAsReleased(*connection, kEarlierDatabases[0]);
            for (const QString& statement : script.before)
                connection->execute(statement);
            if (script.options.contains(QLatin1String("STRICT"))) {
                // A STRICT table takes only its own few type names.
                QString create = connection->scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'tbhrtResults'")).toString();
                create.replace(QRegularExpression(QStringLiteral(R"(\b(VARCHAR|NUMERIC)\s*\([^)]*\)|\bTIMESTAMP\b)")), QStringLiteral("TEXT"));
                create.chop(1);
                connection->execute(QStringLiteral("DROP TABLE Cardio..tbhrtResults"));
                connection->execute(create + QStringLiteral("\n)") + script.options);
            } else {
                remakeResultsTable(*connection, {}, script.declared, script.options);
            }
            fillResults(*connection, 3);
            layout = connection->scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'tbhrtResults'")).toString();
            ASSERT_EQ(writeOnce(*connection, QStringLiteral("B")), !script.refused) << "the rule does not hold before the upgrade";
            if (!script.holds.isEmpty())
                ASSERT_EQ(connection->scalar(QString(script.holds).replace(QLatin1String("'N'"), QLatin1String("'B'"))).toInt(), 1);
        }
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start == 1 ? "the first start" : "the next start");
            QStringList pending;
            std::shared_ptr<db::Connection> upgraded;
            ASSERT_NO_THROW(upgraded = hospitaldb::openProgramDatabase(earlier.options(), &pending));
            if (script.leftAsItWas.isEmpty()) {
                EXPECT_TRUE(pending.isEmpty()) << pending.join(QLatin1Char('\n')).toStdString();
                expectReadableByPosition(*upgraded);
            } else {
                EXPECT_TRUE(pending.join(QLatin1Char('\n')).contains(QLatin1String("Cardio..tbhrtResults")) &&
                            pending.join(QLatin1Char('\n')).contains(script.leftAsItWas))
                    << pending.join(QLatin1Char('\n')).toStdString();
                // Only the columns the program lacked are added, at the end.
                const QString now = upgraded->scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'tbhrtResults'")).toString();
                EXPECT_TRUE(now.startsWith(layout.left(layout.lastIndexOf(QLatin1Char(')'))))) << now.toStdString();
            }
            upgraded->execute(QStringLiteral("DELETE FROM Cardio..tbhrtResults WHERE Requestnum = 'N'"));
            EXPECT_EQ(writeOnce(*upgraded, QStringLiteral("N")), !script.refused) << "the rule was dropped";
            if (!script.holds.isEmpty())
                EXPECT_EQ(upgraded->scalar(script.holds).toInt(), 1) << "the rule was dropped";
            EXPECT_EQ(upgraded->scalar(QStringLiteral("SELECT Result2 FROM Cardio..tbhrtResults WHERE Requestnum = 'R2'")).toString().toStdString(), "2.2");
        }
    }
}

// A tablespace of the test server's in a folder of its own, which belongs to the server's
// system user; made by the server's superuser, and dropped once the test's database is gone
// (declared before it).
class ServerTablespace {
public:
    static constexpr const char* kName = "cardio_results_space";
    void make(const db::ConnectionOptions& database)
    {
        m_admin = database;
        m_admin.database = QStringLiteral("postgres");
        const auto admin = db::Connection::open(m_admin);
        const QFileInfo data(admin->scalar(QStringLiteral("SELECT current_setting('data_directory')")).toString());
        ASSERT_EQ(::chown(qPrintable(m_folder.path()), data.ownerId(), data.groupId()), 0);
        // One that an earlier run left behind.
        if (admin->scalar(QStringLiteral("SELECT COUNT(*) FROM pg_tablespace WHERE spcname = ?"), {QString::fromLatin1(kName)}).toInt() == 1)
            admin->execute(QStringLiteral("DROP TABLESPACE %1").arg(QLatin1String(kName)));
        admin->execute(QStringLiteral("CREATE TABLESPACE %1 LOCATION '%2'").arg(QLatin1String(kName), m_folder.path()));
    }
    ~ServerTablespace()
    {
        if (m_admin.database.isEmpty())
            return;
        try {
            db::Connection::open(m_admin)->execute(QStringLiteral("DROP TABLESPACE %1").arg(QLatin1String(kName)));
        } catch (const db::DatabaseError& error) {
            ADD_FAILURE() << error.what();
        }
    }

private:
    QTemporaryDir m_folder;
    db::ConnectionOptions m_admin;
};

// The tablespace of the results table and of each of its indexes, by name ("-": the database's own).
std::string resultsTablespaces(db::Connection& connection)
{
    return connection
        .scalar(QStringLiteral("SELECT string_agg(c.relname || ' ' || COALESCE(t.spcname, '-'), ', ' ORDER BY c.relname) FROM pg_class c "
                               "LEFT JOIN pg_tablespace t ON t.oid = c.reltablespace WHERE c.oid = 'cardio.tbhrtresults'::regclass "
                               "OR c.oid IN (SELECT indexrelid FROM pg_index WHERE indrelid = 'cardio.tbhrtresults'::regclass)"))
        .toString()
        .toStdString();
}

// The results table and two of its indexes (its key's, and one of the hospital's) kept in a
// tablespace of the hospital's are made again there, when this program's login may make tables
// in it; when it may not, the table is left as it is and the tablespace named.
TEST(ResultsTableLayout, TheTablespacesOfTheResultsTableAndItsIndexesAreKept)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "an embedded database has no tablespaces";
    hospitaldb::registerProcedures();
    for (const bool mayCreate : {true, false}) {
        SCOPED_TRACE(mayCreate ? "the login may make tables there" : "the login may not make tables there");
        ServerTablespace space;
        test::ScratchDatabase earlier;
        const db::ConnectionOptions login = asTheProgramsLogin(earlier);
        space.make(earlier.options());
        std::string tablespaces;
        QString identity;
        {
            const auto connection = db::Connection::open(login);
            makeAsReleased(*connection, kEarlierDatabases[0]);
            fillResults(*connection, 3);
            connection->execute(QStringLiteral("CREATE INDEX ix_results_idnum ON cardio.tbhrtresults (idnum)"));
            const auto admin = db::Connection::open(earlier.options());
            for (const char* moved : {"TABLE cardio.tbhrtresults", "INDEX cardio.tbhrtresults_pkey", "INDEX cardio.ix_results_idnum"})
                admin->execute(QStringLiteral("ALTER %1 SET TABLESPACE %2").arg(QLatin1String(moved), QLatin1String(ServerTablespace::kName)));
            if (mayCreate)
                admin->execute(QStringLiteral("GRANT CREATE ON TABLESPACE %1 TO %2").arg(QLatin1String(ServerTablespace::kName), login.user));
            tablespaces = resultsTablespaces(*connection);
            identity = resultsTableIdentity(*connection);
            ASSERT_EQ(tablespaces, "ix_results_idnum cardio_results_space, tbhrtresults cardio_results_space, "
                                   "tbhrtresults_pkey cardio_results_space");
        }
        QStringList pending;
        const auto upgraded = hospitaldb::openProgramDatabase(login, &pending);
        EXPECT_EQ(resultsTablespaces(*upgraded), tablespaces);
        EXPECT_EQ(upgraded->scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbhrtResults")).toInt(), 3);
        if (mayCreate) {
            EXPECT_TRUE(pending.isEmpty()) << pending.join(QLatin1Char('\n')).toStdString();
            expectReadableByPosition(*upgraded);
        } else {
            ASSERT_EQ(pending.size(), 1);
            EXPECT_TRUE(pending[0].contains(QStringLiteral("the tablespace %1").arg(QLatin1String(ServerTablespace::kName))))
                << pending[0].toStdString();
            EXPECT_EQ(resultsTableIdentity(*upgraded).toStdString(), identity.toStdString());
        }
    }
}

// A column of the program's that the hospital made computed (generated), on a database that is
// at this version (no upgrade looks at it), refuses the save that writes it in the program's
// words, naming the table and the column; nothing is written.
TEST(ColumnsTheHospitalChanged, AColumnOfTheProgramsMadeGeneratedIsNamedWhenASaveWritesIt)
{
    hospitaldb::registerProcedures();
    test::ScratchDatabase database;
    const db::ConnectionOptions login = asTheProgramsLogin(database);
    {
        const auto connection = hospitaldb::openProgramDatabase(login);
        connection->execute(QStringLiteral("ALTER TABLE Cardio..tbHrt_CarotidExam DROP COLUMN Others"));
        connection->execute(connection->backend() == db::Backend::SQLite
                                ? QStringLiteral("ALTER TABLE Cardio..tbHrt_CarotidExam ADD COLUMN Others TEXT AS (Reason || ' and more') VIRTUAL")
                                : QStringLiteral("ALTER TABLE cardio.tbhrt_carotidexam ADD COLUMN others TEXT GENERATED ALWAYS AS "
                                                 "(reason || ' and more') STORED"));
    }
    QStringList pending;
    const auto connection = hospitaldb::openProgramDatabase(login, &pending);
    ASSERT_TRUE(hospitaldb::isSchemaCurrent(*connection));
    QVariantList exam{QStringLiteral("R1")};
    for (int k = 1; k <= 20; ++k)
        exam << QStringLiteral("%1 cm/s").arg(k);
    exam << QStringLiteral("2024-03-01 10:20:00") << QStringLiteral("BRUIT") << QStringLiteral("typed by the user") << QStringLiteral("NORMAL");
    const std::string sentence =
        "Cardio..tbHrt_CarotidExam holds Others as a column the database computes (the hospital made it a generated column), "
        "which this program writes as a column of its own, so nothing was saved. Let the database's owner make Others a column "
        "of its own again.";
    const auto refusal = [&](const std::function<void()>& save) {
        try {
            save();
        } catch (const db::DatabaseError& error) {
            return error.message().toStdString();
        }
        return std::string("saved");
    };
    EXPECT_EQ(refusal([&] { connection->callProcedure(QStringLiteral("Cardio..sp_HrtCarotidExam"), exam); }), sentence) << "the form's save";
    EXPECT_EQ(refusal([&] {
                  connection->execute(QStringLiteral("INSERT INTO Cardio..tbHrt_CarotidExam (RequestNum, Others) VALUES (?, ?)"),
                                      {QStringLiteral("R2"), QStringLiteral("typed")});
              }),
              sentence)
        << "a row written anew";
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrt_CarotidExam")).toInt(), 0);
}

// The results table as the hospital widened two of its columns, one past the schema's width and
// one to any length, holding values longer than the schema's width.
void widenResultsColumns(db::Connection& connection)
{
    for (QString statement : hospitaldb::SchemaApplier::statements(schemaScript(QStringLiteral("previous_release"), QStringLiteral("CARDIO")))) {
        const auto table = hospitaldb::TableDefinition::read(statement, QStringLiteral("CARDIO"));
        if (!table || table->table != QLatin1String("tbhrtResults"))
            continue;
        connection.execute(QStringLiteral("DROP TABLE Cardio..tbhrtResults"));
        statement.replace(QStringLiteral("Idnum VARCHAR(20)"), QStringLiteral("Idnum VARCHAR(40)"));
        statement.replace(QStringLiteral("UserID VARCHAR(20)"), QStringLiteral("UserID TEXT"));
        hospitaldb::SchemaApplier(connection).apply(statement);
        return;
    }
    FAIL() << "the previous release has no results table";
}

// A column the hospital widened keeps its width and what it holds: the upgrade never narrows a
// column below what it holds.
TEST(ResultsTableLayout, AColumnTheHospitalWidenedKeepsItsWidthAndWhatItHolds)
{
    hospitaldb::registerProcedures();
    test::ScratchDatabase earlier;
    const QString longId(40, QLatin1Char('7'));
    const QString longUser(300, QLatin1Char('U'));
    {
        const auto connection = db::Connection::open(earlier.options());
        makeAsReleased(*connection, kEarlierDatabases[0]);
        widenResultsColumns(*connection);
        fillResults(*connection, 3);
        connection->execute(QStringLiteral("UPDATE Cardio..tbhrtResults SET Idnum = ?, UserID = ? WHERE Requestnum = 'R2'"), {longId, longUser});
    }
    QStringList pending;
    const auto upgraded = hospitaldb::openProgramDatabase(earlier.options(), &pending);
    EXPECT_TRUE(pending.isEmpty()) << pending.join(QLatin1Char('\n')).toStdString();
    expectReadableByPosition(*upgraded);
    db::RecordSet kept = upgraded->openRecordset(QStringLiteral("SELECT Idnum, UserID FROM Cardio..tbhrtResults WHERE Requestnum = 'R2'"));
    ASSERT_FALSE(kept.eof());
    EXPECT_EQ(kept.text(0), longId);
    EXPECT_EQ(kept.text(1), longUser);
    const QString insert = QStringLiteral("INSERT INTO Cardio..tbhrtResults (Requestnum, Idnum) VALUES (?, ?)");
    upgraded->execute(insert, {QStringLiteral("R4"), longId});
    EXPECT_THROW(upgraded->execute(insert, {QStringLiteral("R5"), longId + QLatin1Char('7')}), db::DatabaseError)
        << "the widened column is wider than the hospital made it";
}

// What holds the results table in its old order: what the hospital made, what the sentence
// names, and a read that answers as before.
struct Holding {
    const char* what;
    QStringList made;
    QString named;
    QString read;
    std::string answer;
};

QList<Holding> holdings(db::Backend backend)
{
    const Holding generated{"a generated column in the place of one of the program's",
                            {QStringLiteral("ALTER TABLE Cardio..tbhrtResults DROP COLUMN Result60"),
                             backend == db::Backend::SQLite
                                 ? QStringLiteral("ALTER TABLE Cardio..tbhrtResults ADD COLUMN Result60 TEXT AS (Requestnum || '/60') VIRTUAL")
                                 : QStringLiteral("ALTER TABLE cardio.tbhrtresults ADD COLUMN result60 TEXT GENERATED ALWAYS AS "
                                                  "(requestnum || '/60') STORED")},
                            QStringLiteral("its generated column result60"),
                            QStringLiteral("SELECT Result60 FROM Cardio..tbhrtResults WHERE Requestnum = 'R2'"),
                            "R2/60"};
    if (backend == db::Backend::SQLite)
        return {generated};
    return {{"a function of the table's row type",
             {QStringLiteral("CREATE FUNCTION cardio.result_summary(r cardio.tbhrtresults) RETURNS TEXT LANGUAGE sql "
                             "AS 'SELECT r.requestnum || '' '' || r.interpretation'")},
             QStringLiteral("function cardio.result_summary(cardio.tbhrtresults)"),
             QStringLiteral("SELECT cardio.result_summary(r) FROM cardio.tbhrtresults r WHERE requestnum = 'R2'"),
             "R2 NORMAL LEFT VENTRICULAR SIZE AND FUNCTION, REQUEST 2"},
            generated};
}

// An object that the upgrade cannot make again holds the table in its old order, found before
// anything is copied; the table stays as it was and the administrator is told what holds it,
// at every opening.
TEST(ResultsTableLayout, AnObjectTheUpgradeCannotMakeAgainHoldsTheTableAsItIs)
{
    hospitaldb::registerProcedures();
    for (const Holding& holding : holdings(test::testBackend())) {
        SCOPED_TRACE(holding.what);
        test::ScratchDatabase earlier;
        const db::ConnectionOptions login = asTheProgramsLogin(earlier);
        QString identity;
        {
            const auto connection = db::Connection::open(login);
            makeAsReleased(*connection, kEarlierDatabases[0]);
            fillResults(*connection, 3);
            for (const QString& statement : holding.made)
                connection->execute(statement);
            identity = resultsTableIdentity(*connection);
        }
        for (int opening = 1; opening <= 2; ++opening) {
            QStringList pending;
            const auto upgraded = hospitaldb::openProgramDatabase(login, &pending);
            ASSERT_EQ(pending.size(), 1) << "opening " << opening;
            EXPECT_TRUE(pending[0].contains(holding.named, Qt::CaseInsensitive)) << pending[0].toStdString();
            EXPECT_FALSE(pending[0].contains(QLatin1String("cannot drop"))) << pending[0].toStdString();
            EXPECT_FALSE(hospitaldb::isSchemaCurrent(*upgraded));
            EXPECT_EQ(resultsTableIdentity(*upgraded).toStdString(), identity.toStdString());
            EXPECT_EQ(upgraded->scalar(holding.read).toString().toStdString(), holding.answer);
        }
    }
}

// Every table and column of every hospital database, and the recorded version: what an upgrade
// that failed leaves as it was.
std::set<std::string> describeWithVersion(db::Connection& connection)
{
    std::set<std::string> lines = describe(connection);
    lines.insert("version " + connection.scalar(QStringLiteral("SELECT SchemaVersion FROM Cardio..tbSchemaVersion")).toString().toStdString());
    return lines;
}

TEST(ResultsTableLayout, ADiskTooSmallForTheUpgradeIsToldBeforeAnythingIsChanged)
{
    if (test::testBackend() != db::Backend::SQLite)
        GTEST_SKIP() << "the server keeps its own disk";
    hospitaldb::registerProcedures();
    test::SmallDisk disk(16 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "no file system can be mounted here";
    db::ConnectionOptions options;
    options.folder = disk.filePath(QStringLiteral("cardio"));
    std::set<std::string> before;
    {
        db::ConnectionOptions create = options;
        create.createIfMissing = true;
        const auto connection = db::Connection::open(create);
        makeAsReleased(*connection, kEarlierDatabases[0]);
        fillResults(*connection, 6000);
        before = describeWithVersion(*connection);
    }
    const qint64 results = QFileInfo(db::embeddedFile(options.folder, QStringLiteral("CARDIO"))).size();
    ASSERT_GT(results, 3 << 20) << "the results table is too small to show the fault";
    disk.fill(int(results / 2 / 1024));
    try {
        hospitaldb::openProgramDatabase(options);
        ADD_FAILURE() << "the upgrade went on with too little room";
    } catch (const db::DatabaseError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("MB free on the disk of %1").arg(options.folder))) << error.what();
        EXPECT_TRUE(error.message().contains(QLatin1String("free that much room"))) << error.what();
    }
    QFile::remove(disk.filePath(QStringLiteral("filler")));
    EXPECT_EQ(linesOf(describeWithVersion(*db::Connection::open(options)), before), "") << "what the refused upgrade left";
}

// A failure part of the way through laying the table out again (as a disk that runs full despite
// the check) ends the whole upgrade: none of its steps is kept, before the table's or after it.
TEST(ResultsTableLayout, AnUpgradeThatFailsPartOfTheWayKeepsNothingOfIt)
{
    hospitaldb::registerProcedures();
    test::ScratchDatabase earlier;
    std::set<std::string> before;
    {
        const auto connection = db::Connection::open(earlier.options());
        makeAsReleased(*connection, kEarlierDatabases[0]);
        fillResults(*connection, 200);
        before = describeWithVersion(*connection);
    }
    try {
        hospitaldb::openProgramDatabase(earlier.options(), nullptr, [](const QString&, int percent) {
            if (percent >= 50 && percent < 100)
                throw db::DatabaseError(QStringLiteral("database or disk is full"));
        });
        ADD_FAILURE() << "the upgrade went on after its failure";
    } catch (const db::DatabaseError& error) {
        EXPECT_TRUE(error.message().contains(QLatin1String("nothing of the upgrade was kept: database or disk is full."))) << error.what();
        EXPECT_TRUE(error.message().contains(QLatin1String("start the program again"))) << error.what();
    }
    const auto reopened = db::Connection::open(earlier.options());
    EXPECT_EQ(linesOf(describeWithVersion(*reopened), before), "") << "what the failed upgrade left";
    EXPECT_EQ(linesOf(before, describeWithVersion(*reopened)), "") << "what the failed upgrade took away";
    EXPECT_EQ(reopened->scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbhrtResults")).toInt(), 200);
}

// A start on `earlier` while another holds its upgrade: it says so at once (its window shows
// then), waits, and then finds the upgrade done. The lock's full wait is 10 s.
void expectASecondStartWaits(const test::ScratchDatabase& earlier)
{
    QStringList told;
    QElapsedTimer sinceStart;
    qint64 firstToldMs = -1;
    sinceStart.start();
    try {
        const auto second = hospitaldb::openProgramDatabase(earlier.options(), nullptr, [&](const QString& text, int) {
            if (told.isEmpty())
                firstToldMs = sinceStart.elapsed();
            told << text;
        });
        EXPECT_TRUE(hospitaldb::isSchemaCurrent(*second));
    } catch (const db::DatabaseError& error) {
        ADD_FAILURE() << error.what();
    }
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told[0].contains(QLatin1String("upgrading the database"))) << told[0].toStdString();
    EXPECT_LT(firstToldMs, 5000) << "the start said nothing while it waited";
}

// A first start that finds another one upgrading the database waits for it, saying so, and then
// finds the upgrade done. The running upgrade is held well past the lock's 10 s.
TEST(ResultsTableLayout, AStartWaitsForTheUpgradeAnotherStartRuns)
{
    hospitaldb::registerProcedures();
    test::ScratchDatabase earlier;
    makeAsReleased(*db::Connection::open(earlier.options()), kEarlierDatabases[0]);
    std::atomic<bool> upgrading = false;
    std::thread first([&] {
        bool held = false;
        hospitaldb::openProgramDatabase(earlier.options(), nullptr, [&](const QString&, int) {
            if (std::exchange(held, true))
                return;
            upgrading = true;
            std::this_thread::sleep_for(std::chrono::seconds(13));
        });
    });
    while (!upgrading)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    expectASecondStartWaits(earlier);
    first.join();
}

// An upgrade that writes more than the embedded database keeps in memory holds the file whole
// (its exclusive lock) until it commits; a start that opens the folder meanwhile waits too.
TEST(ResultsTableLayout, AStartWaitsToOpenAFolderAnotherStartsUpgradeHolds)
{
    if (test::testBackend() != db::Backend::SQLite)
        GTEST_SKIP() << "the server's readers wait for no writer";
    hospitaldb::registerProcedures();
    test::ScratchDatabase earlier;
    makeAsReleased(*db::Connection::open(earlier.options()), kEarlierDatabases[0]);
    std::atomic<bool> holding = false;
    std::thread upgrade([&] {
        const auto connection = db::Connection::open(earlier.options());
        connection->execute(QStringLiteral("BEGIN EXCLUSIVE"));
        holding = true;
        std::this_thread::sleep_for(std::chrono::seconds(12));
        connection->execute(QStringLiteral("COMMIT"));
    });
    while (!holding)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    expectASecondStartWaits(earlier);
    upgrade.join();
}

INSTANTIATE_TEST_SUITE_P(Earlier, UpgradeTest, ::testing::ValuesIn(kEarlierDatabases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
