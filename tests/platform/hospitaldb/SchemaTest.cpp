/*
 * Puts a scratch database out of date on purpose (a dropped table, missing columns, columns
 * without their size checks, rows too long for them), runs the schema over it and compares the
 * result with what was there before. The upgrade is reached in three ways: SchemaApplier::apply
 * with a script of a few lines, createOrUpgrade with the program's whole schema, and
 * openProgramDatabase, which upgrades when the version recorded in Cardio..tbSchemaVersion is not
 * the program's. A test that wants an upgrade at an opening therefore writes another version there
 * first. The fixture's connection and the openings from scratch().options() work on the same
 * database, so each sees what the other changed. The two suites at the end read schema text
 * without the fixture.
 */
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/hospitaldb/SchemaApplier.h"
#include "platform/database/EmbeddedFolder.h"
#include "platform/database/NameRewriter.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <functional>

using namespace cardio;

namespace {

class SchemaTest : public test::DatabaseTest {};

TEST_F(SchemaTest, CreatingTwiceChangesNothing)
{
    loadDemoData();
    const int exams = conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Build_File..tbCoHsExam")).toInt();
    hospitaldb::createOrUpgrade(conn());
    // False means the demo was found already loaded and nothing was added; the counts below
    // confirm it.
    EXPECT_FALSE(hospitaldb::loadDemoData(conn()));
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Build_File..tbCoHsExam")).toInt(), exams);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHospitalInfo")).toInt(), 1);
    // Keeps the comparison above from passing on an empty table, where 0 would equal 0.
    EXPECT_GT(exams, 3);
}

// However a definition names its table, an older table of that name gains what it lacks.
TEST_F(SchemaTest, UpgradeAddsTheColumnsAnOlderTableLacks)
{
    // The spellings differ in letter case, in ".dbo." against "..", in blanks and line breaks, and
    // in whether the database or IF NOT EXISTS is given. The last one would fail on the existing
    // table if it were simply run as written.
    const char* const definitions[] = {
        "CREATE TABLE IF NOT EXISTS Station..tbOldStyle (",
        "create table if not exists STATION.dbo.TBOLDSTYLE(",
        "CREATE TABLE IF NOT EXISTS tbOldStyle (",   // of the script's own database
        "CREATE  TABLE\n  IF NOT EXISTS  station .. tbOldStyle\n(",
        "CREATE TABLE Station..tbOldStyle (",
    };
    for (const char* head : definitions) {
        SCOPED_TRACE(head);
        conn().execute(QStringLiteral("DROP TABLE IF EXISTS Station..tbOldStyle"));
        conn().execute(QStringLiteral("CREATE TABLE Station..tbOldStyle (Code VARCHAR(5) PRIMARY KEY)"));
        conn().execute(QStringLiteral("INSERT INTO Station..tbOldStyle (Code) VALUES ('A')"));
        // The second argument is the database that names without one belong to: the third heading
        // and the index both rely on it. The index is on Label, which the old table lacks, so the
        // column has to be added before the index statement runs.
        hospitaldb::SchemaApplier(conn()).apply(
            QLatin1String(head) + QStringLiteral("\n  Code VARCHAR(5) PRIMARY KEY,\n  Label VARCHAR(20),\n  Amount NUMERIC(18,2)\n);\n"
                                                 "CREATE INDEX IF NOT EXISTS ix_oldstyle_label ON tbOldStyle (Label);\n"),
            QStringLiteral("STATION"));
        const QStringList columns = conn().columnsOf(QStringLiteral("STATION"), QStringLiteral("tbOldStyle"));
        // Code was there; Label and Amount are the two gained. The old row stays and holds NULL in
        // Label.
        EXPECT_EQ(columns.size(), 3);
        EXPECT_EQ(conn().scalar(QStringLiteral("SELECT Code FROM Station..tbOldStyle WHERE Label IS NULL")).toString(), QStringLiteral("A"));
        // An added column must carry its size too: 21 characters do not go into VARCHAR(20).
        EXPECT_THROW(conn().execute(QStringLiteral("UPDATE Station..tbOldStyle SET Label = ?"), {QString(21, QLatin1Char('L'))}),
                     db::DatabaseError);
        // A table name without its database must not end up as a second table in CARDIO.
        EXPECT_FALSE(conn().hasTable(QStringLiteral("CARDIO"), QStringLiteral("tbOldStyle")));
    }
}

TEST_F(SchemaTest, OpeningUpgradesOnlyADatabaseOfAnotherSchemaVersion)
{
    // The table goes but the recorded version stays, so the database is damaged while still
    // counting as current. Whether the table is back later shows whether the schema was run.
    m_connection->execute(QStringLiteral("DROP TABLE Station..tbNurseDischargeNotice"));
    // Each call opens the database anew, as a starting program does, and reports whether the
    // dropped table exists after that opening.
    auto opened = [&] {
        return hospitaldb::openProgramDatabase(scratch().options())->hasTable(QStringLiteral("STATION"),
                                                                             QStringLiteral("tbNurseDischargeNotice"));
    };
    // The recorded version is the program's own: nothing is run over the schema.
    EXPECT_FALSE(opened());
    // Any text other than the program's own version will do here; the upgrade then makes the
    // missing table and records the current version again.
    m_connection->execute(QStringLiteral("UPDATE Cardio..tbSchemaVersion SET SchemaVersion = 'an older one'"));
    EXPECT_TRUE(opened());
    EXPECT_TRUE(hospitaldb::isSchemaCurrent(conn()));
}

// The best of several runs, in milliseconds.
double bestOf(int runs, const std::function<void()>& work)
{
    // Starts above any real run, in milliseconds, so the first run replaces it. The smallest time
    // is kept, not the mean, because other work on the machine can only make a run slower.
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

// The backend's own open of the same databases, with nothing of the program's around it.
void openBare(const db::ConnectionOptions& options)
{
    const QString name = QStringLiteral("bare-open");
    {
        // The inner block ends the life of this handle and of the queries on it before
        // removeDatabase below; Qt warns of a connection still in use if one is left.
        QSqlDatabase bare = QSqlDatabase::addDatabase(options.backend == db::Backend::SQLite ? QStringLiteral("QSQLITE")
                                                                                              : QStringLiteral("QPSQL"), name);
        if (options.backend == db::Backend::SQLite) {
            bare.setDatabaseName(db::embeddedFile(options.folder, QStringLiteral("CARDIO")));
            ASSERT_TRUE(bare.open());
            // CARDIO is the main file opened above and the others are attached to it. mid(1) skips
            // the first name, so this depends on CARDIO being first in the list.
            for (const QString& database : db::hospitalDatabaseNames().mid(1))
                ASSERT_TRUE(QSqlQuery(bare).exec(QStringLiteral("ATTACH DATABASE '%1' AS %2")
                                                     .arg(db::embeddedFile(options.folder, database),
                                                          db::schemaFor(options.backend, database))));
        } else {
            bare.setHostName(options.host);
            bare.setPort(options.port);
            bare.setDatabaseName(options.database);
            bare.setUserName(options.user);
            ASSERT_TRUE(bare.open());
        }
        // Run on both backends, so that the time measured includes a connection that has answered
        // a query, not just an open handle.
        ASSERT_TRUE(QSqlQuery(bare).exec(QStringLiteral("SELECT 1")));
    }
    QSqlDatabase::removeDatabase(name);
}

TEST_F(SchemaTest, OpeningALargeDatabaseCostsLittleMoreThanABareOpen)
{
    // Embedded: some 60 MB of patients, which a check reading every page would take many bare
    // opens to read. The server keeps its own files: a smaller table shows the schema work.
    const int patients = test::testBackend() == db::Backend::SQLite ? 300000 : 20000;
    // One statement makes all the rows: the recursion adds i + 1 while i is below the limit, so
    // with 20000 the last step goes from 19999 to 20000 and the hospital numbers run from 1 to
    // 20000.
    m_connection->execute(QStringLiteral(
        "INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, HouseStreet) "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "SELECT CAST(i AS VARCHAR(20)), 'LASTNAME' || CAST(i AS VARCHAR(20)), 'FIRSTNAME', 'MIDDLENAME', "
        "'A HOUSE ON A LONG STREET OF THE TOWN NUMBER ' || CAST(i AS VARCHAR(20)) FROM n").arg(patients));
    hospitaldb::openProgramDatabase(scratch().options());   // warms the file cache and the program's statics
    // Both figures are the best of seven openings of the same database, taken after the warming
    // above, so neither pays for a cold cache.
    const double bare = bestOf(7, [&] { openBare(scratch().options()); });
    const double program = bestOf(7, [&] { hospitaldb::openProgramDatabase(scratch().options()); });
    // Both times go into the test report on a pass as well, so a slow drift can be seen before the
    // limit is reached.
    RecordProperty("bare_open_ms", QString::number(bare, 'f', 2).toStdString());
    RecordProperty("program_open_ms", QString::number(program, 'f', 2).toStdString());
    // The limit scales with the machine: a bare open of 5 ms allows 22 ms. The fixed 2 ms matter
    // when a bare open is very short: at 0.5 ms the limit is 4 ms, not 2.
    EXPECT_LT(program, 4 * bare + 2) << "the program opens in " << program << " ms, a bare open takes " << bare << " ms";
}

TEST_F(SchemaTest, NumberedResultsHoldTwoHundredResults)
{
    // The first and the last numbered column are looked up, without regard to case because the
    // server gives column names in lower case.
    const QStringList columns = conn().columnsOf(QStringLiteral("CARDIO"), QStringLiteral("tbhrtResults"));
    EXPECT_TRUE(columns.contains(QStringLiteral("result200"), Qt::CaseInsensitive));
    EXPECT_TRUE(columns.contains(QStringLiteral("result1"), Qt::CaseInsensitive));
}

TEST_F(SchemaTest, TextsAndNumbersBeyondTheirColumnsAreRefusedOnEveryBackend)
{
    const QString name = QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName) VALUES (?, ?)");
    const QString amount = QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, Amount) VALUES (?, ?)");
    // The text is far beyond the column and the amount has 14 digits before the point. The two
    // inserts after them sit exactly on the limits: 50 characters, and 13 digits before the point.
    EXPECT_THROW(conn().execute(name, {QStringLiteral("P1"), QString(10000, QLatin1Char('X'))}), db::DatabaseError);
    EXPECT_THROW(conn().execute(amount, {QStringLiteral("R1"), QStringLiteral("10000000000000")}), db::DatabaseError);
    conn().execute(name, {QStringLiteral("P2"), QString(50, QLatin1Char('X'))});
    conn().execute(amount, {QStringLiteral("R2"), QStringLiteral("9999999999999.99")});
    // One row in each table: the refused values were not cut to size and stored.
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbMaster")).toInt(), 1);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster")).toInt(), 1);
}

// An embedded database of an older program: today's tables and rows, but made when no column
// had its size check. Opening it brings every table's checks up to the schema, every row kept.
TEST_F(SchemaTest, AnOlderEmbeddedDatabaseGetsTheSizeChecksOfANewOneWithEveryRowKept)
{
    if (test::testBackend() != db::Backend::SQLite)
        GTEST_SKIP() << "PostgreSQL checks sizes by the column types";
    loadDemoData();
    conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, Amount) VALUES ('R1', 12.5)"));
    // Matches a size check together with the blanks before it, so "Label VARCHAR(20) CHECK
    // (length(Label) <= 20)" becomes "Label VARCHAR(20)". Checks that do not begin with length( or
    // abs( stay in the definition.
    const QRegularExpression check(QStringLiteral(R"(\s+CHECK \((?:length|abs)\([^()]*\)[^()]*\))"));
    // Matches the definition up to its first parenthesis. SQLite keeps the text without the
    // database's name, so this part is replaced by one that has it; otherwise every table would be
    // made in the main database.
    const QRegularExpression head(QStringLiteral(R"(^CREATE TABLE[^(]*\()"));
    // What a table was before its checks were taken away: its row count and whether its definition
    // had a size check. Both are compared again after the upgrade.
    struct Table {
        QString schema, name;
        qint64 rows = 0;
        bool sized = false;
    };
    std::vector<Table> tables;
    int indexes = 0;
    db::Transaction strip(conn());
    for (const QString& database : db::hospitalDatabaseNames()) {
        const QString schema = db::schemaFor(db::Backend::SQLite, database);
        // Counted before the tables are remade, since dropping a table drops its indexes. The
        // indexes SQLite makes itself for keys have no SQL text and are left out.
        indexes += conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master WHERE type = 'index' AND sql IS NOT NULL").arg(schema)).toInt();
        db::RecordSet made = conn().openRecordset(QStringLiteral("SELECT name, sql FROM %1.sqlite_master WHERE type = 'table' "
                                                                 "AND name NOT LIKE 'sqlite_%'").arg(schema));
        for (; !made.eof(); made.moveNext()) {
            Table t{schema, made.text(QStringLiteral("name"))};
            const QString qualified = schema + QLatin1Char('.') + t.name;
            t.rows = conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(qualified)).toLongLong();
            QString old = made.text(QStringLiteral("sql"));
            // Has to be read before the next statement removes the checks from the text.
            t.sized = old.contains(check);
            old.remove(check).replace(head, QStringLiteral("CREATE TABLE %1 (").arg(qualified));
            // The table with checks steps aside under another name, the old form is made under the
            // real name and filled, and then the first is dropped. SELECT * is enough for the copy
            // because both definitions have the same columns in the same order.
            conn().execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2_new").arg(qualified, t.name));
            conn().execute(old);
            conn().execute(QStringLiteral("INSERT INTO %1 SELECT * FROM %1_new").arg(qualified));
            conn().execute(QStringLiteral("DROP TABLE %1_new").arg(qualified));
            tables.push_back(t);
        }
    }
    strip.commit();
    const QString overlongName = QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName) VALUES ('P1', ?)");
    // Shows that the checks are really gone: 51 characters go into a column of 50. The row is
    // deleted again because it would break the check the upgrade adds and upset the row count.
    conn().execute(overlongName, {QString(51, QLatin1Char('X'))});
    conn().execute(QStringLiteral("DELETE FROM Patient_Data..tbMaster WHERE HospNum = 'P1'"));

    // Called directly, since the version table was copied with its row and still names the
    // program's version: an opening would not upgrade.
    hospitaldb::createOrUpgrade(conn());
    int checked = 0;
    for (const Table& t : tables) {
        const QString qualified = t.schema + QLatin1Char('.') + t.name;
        EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(qualified)).toLongLong(), t.rows) << qualified.toStdString();
        const QString now = conn().scalar(QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE name = ?").arg(t.schema), {t.name}).toString();
        // Works both ways: a table that had a size check has one again, and a table that had none
        // gains none.
        EXPECT_EQ(now.contains(check), t.sized) << qualified.toStdString();
        checked += t.sized;
    }
    // If the pattern matched nothing, every comparison above would be false against false and
    // pass; this count rules that out.
    EXPECT_GT(checked, 50);
    int indexesNow = 0;
    for (const QString& database : db::hospitalDatabaseNames())
        indexesNow += conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master WHERE type = 'index' AND sql IS NOT NULL")
                                        .arg(db::schemaFor(db::Backend::SQLite, database))).toInt();
    // The upgrade has to make again the indexes lost when the tables were remade.
    EXPECT_EQ(indexesNow, indexes);
    EXPECT_THROW(conn().execute(overlongName, {QString(51, QLatin1Char('X'))}), db::DatabaseError);
    EXPECT_THROW(conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, Amount) VALUES ('R2', ?)"),
                                {QStringLiteral("10000000000000")}),
                 db::DatabaseError);
    // The value itself came through the rebuild, not just the number of rows.
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT Amount FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'")).toDouble(), 12.5);
}

// A table whose rows break a check it lacks is left as it was, every row kept.
TEST_F(SchemaTest, ATableWhoseRowsBreakTheChecksKeepsItsRows)
{
    if (test::testBackend() != db::Backend::SQLite)
        GTEST_SKIP() << "PostgreSQL checks sizes by the column types";
    conn().execute(QStringLiteral("CREATE TABLE Station..tbOldStyle (Code VARCHAR(5) PRIMARY KEY, Label VARCHAR(20))"));
    // The table was made by a plain statement, so SQLite takes 30 characters in a VARCHAR(20): the
    // declared length alone does not limit anything there.
    conn().execute(QStringLiteral("INSERT INTO Station..tbOldStyle (Code, Label) VALUES ('A', ?)"), {QString(30, QLatin1Char('L'))});
    conn().execute(QStringLiteral("INSERT INTO Station..tbOldStyle (Code, Label) VALUES ('B', 'SHORT')"));
    hospitaldb::SchemaApplier(conn()).apply(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS Station..tbOldStyle (\n  Code VARCHAR(5) PRIMARY KEY,\n  Label VARCHAR(20)\n);\n"));
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Station..tbOldStyle")).toInt(), 2);
    // An upgrade that gives up must not leave a table of this name behind.
    EXPECT_FALSE(conn().hasTable(QStringLiteral("STATION"), QStringLiteral("tbOldStyle_rebuilt")));
    // With the one offending row corrected, the same script run again adds the check, as the
    // refusal of 21 characters below shows.
    conn().execute(QStringLiteral("UPDATE Station..tbOldStyle SET Label = 'FITS' WHERE Code = 'A'"));
    hospitaldb::SchemaApplier(conn()).apply(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS Station..tbOldStyle (\n  Code VARCHAR(5) PRIMARY KEY,\n  Label VARCHAR(20)\n);\n"));
    EXPECT_THROW(conn().execute(QStringLiteral("UPDATE Station..tbOldStyle SET Label = ? WHERE Code = 'A'"), {QString(21, QLatin1Char('L'))}),
                 db::DatabaseError);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Station..tbOldStyle")).toInt(), 2);
}

// An older table with a row its checks or sizes refuse keeps the upgrade due: each opening
// tries again and names the table and the row to correct, until the row fits.
TEST_F(SchemaTest, ATableWaitingForItsRowsToFitIsUpgradedAgainAtEachOpening)
{
    // Each overlong value fits the old table but not the schema: 251 characters against 250, and
    // 14 digits before the point where the schema takes 13 but the old NUMERIC(18,2) takes 16.
    const struct {
        const char* column;
        QString overlong;
        QString fitting;
        bool sqliteOnly;   // the server checks text lengths by the column type
    } cases[] = {
        {"Remarks", QString(251, QLatin1Char('R')), QStringLiteral("FITS"), true},
        {"Amount", QStringLiteral("99999999999999.99"), QStringLiteral("12.50"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        if (c.sqliteOnly && test::testBackend() != db::Backend::SQLite)
            continue;
        conn().execute(QStringLiteral("DROP TABLE Cardio..tbHrtMaster"));
        conn().execute(QStringLiteral("CREATE TABLE Cardio..tbHrtMaster (RequestNum VARCHAR(20) PRIMARY KEY, Remarks VARCHAR(250), "
                                      "Amount NUMERIC(18,2))"));
        // R0 leaves the tested column NULL and fits, so the message has to pick out R1 as the row
        // to correct.
        conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES ('R0')"));
        conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, %1) VALUES ('R1', ?)").arg(c.column), {c.overlong});
        // Written once, before both openings: the second tries again because the first did not
        // record the schema as current.
        conn().execute(QStringLiteral("UPDATE Cardio..tbSchemaVersion SET SchemaVersion = 'an older one'"));
        for (int opening = 1; opening <= 2; ++opening) {
            QStringList pending;
            hospitaldb::openProgramDatabase(scratch().options(), &pending);
            ASSERT_EQ(pending.size(), 1) << "opening " << opening;
            EXPECT_TRUE(pending[0].contains(QStringLiteral("Cardio..tbHrtMaster"))) << pending[0].toStdString();
            // The server names columns in lower case.
            EXPECT_TRUE(pending[0].contains(QStringLiteral("RequestNum R1"), Qt::CaseInsensitive)) << pending[0].toStdString();
            EXPECT_TRUE(pending[0].contains(QLatin1String(c.column), Qt::CaseInsensitive)) << pending[0].toStdString();
            EXPECT_FALSE(hospitaldb::isSchemaCurrent(conn())) << "opening " << opening;
        }
        // Correcting the row is all that is needed: the next opening finishes the upgrade, reports
        // nothing and records the version, and the column then refuses the value it held before.
        conn().execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET %1 = ? WHERE RequestNum = 'R1'").arg(c.column), {c.fitting});
        QStringList pending;
        hospitaldb::openProgramDatabase(scratch().options(), &pending);
        EXPECT_TRUE(pending.isEmpty()) << pending.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(hospitaldb::isSchemaCurrent(conn()));
        EXPECT_THROW(conn().execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET %1 = ? WHERE RequestNum = 'R1'").arg(c.column),
                                    {c.overlong}),
                     db::DatabaseError);
        EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster")).toInt(), 2);
    }
}

// A money column made with a wider range than the schema's takes the schema's on either backend.
TEST_F(SchemaTest, AnOlderMoneyColumnTakesTheRangeOfTheSchema)
{
    conn().execute(QStringLiteral("CREATE TABLE Station..tbOldMoney (Code VARCHAR(5) PRIMARY KEY, Amount NUMERIC(18,2))"));
    const QString insert = QStringLiteral("INSERT INTO Station..tbOldMoney (Code, Amount) VALUES (?, ?)");
    // 14 digits before the point fit NUMERIC(18,2), which has room for 16, but not the
    // NUMERIC(15,2) of the schema, which has room for 13.
    conn().execute(insert, {QStringLiteral("A"), QStringLiteral("99999999999999.99")});
    const QString schema = QStringLiteral("CREATE TABLE IF NOT EXISTS Station..tbOldMoney (\n  Code VARCHAR(5) PRIMARY KEY,\n  Amount NUMERIC(15,2)\n);\n");
    hospitaldb::SchemaApplier(conn()).apply(schema);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Station..tbOldMoney")).toInt(), 1) << "a value beyond it keeps the column";
    conn().execute(QStringLiteral("UPDATE Station..tbOldMoney SET Amount = 12.5"));
    hospitaldb::SchemaApplier(conn()).apply(schema);
    // Refused only because the second run narrowed the column; the old definition would have taken
    // it. The largest value of the new range still goes in.
    EXPECT_THROW(conn().execute(insert, {QStringLiteral("B"), QStringLiteral("10000000000000")}), db::DatabaseError);
    conn().execute(insert, {QStringLiteral("C"), QStringLiteral("9999999999999.99")});
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Station..tbOldMoney")).toInt(), 2);
}

TEST(ColumnSizes, AreReadFromTheSchema)
{
    // No connection is passed: the lengths come from the program's schema, not from a database.
    // Table and column are found whatever their letter case and with either ".." or ".dbo.".
    EXPECT_EQ(hospitaldb::columnLength(QStringLiteral("Patient_Data..tbCashPatient"), QStringLiteral("LastName")), 50);
    EXPECT_EQ(hospitaldb::columnLength(QStringLiteral("CARDIO.dbo.tbHrtMaster"), QStringLiteral("remarks")), 250);
    // 0 stands for no text length to keep to, both for a numeric column and for a table the schema
    // does not have.
    EXPECT_EQ(hospitaldb::columnLength(QStringLiteral("Cardio..tbHrtMaster"), QStringLiteral("Amount")), 0);
    EXPECT_EQ(hospitaldb::columnLength(QStringLiteral("Cardio..tbNoSuchTable"), QStringLiteral("Name")), 0);
    // A table whose definition does not name its database is of its script's database.
    EXPECT_EQ(hospitaldb::columnLength(QStringLiteral("Cardio..tbHrt_ExamRenalDoppler"), QStringLiteral("Height")), 50);
}

TEST(SchemaScript, SplitsStatementsAndDropsComments)
{
    const QStringList statements = hospitaldb::SchemaApplier::statements(
        QStringLiteral("-- heading\nCREATE TABLE a (\n  x INT -- note\n);\nINSERT INTO a VALUES (1);\n"));
    // The heading comment does not become a statement of its own, and each statement comes back
    // without its semicolon and the line breaks around it.
    ASSERT_EQ(statements.size(), 2);
    EXPECT_FALSE(statements[0].contains(QStringLiteral("note")));
    EXPECT_EQ(statements[1], QStringLiteral("INSERT INTO a VALUES (1)"));
}

} // namespace
