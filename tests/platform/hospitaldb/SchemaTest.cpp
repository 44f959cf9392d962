#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/hospitaldb/SchemaApplier.h"
#include "support/TestDatabase.h"

#include <QRegularExpression>

using namespace cardio;

namespace {

class SchemaTest : public test::DatabaseTest {};

TEST_F(SchemaTest, CreatingTwiceChangesNothing)
{
    loadDemoData();
    const int exams = conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Build_File..tbCoHsExam")).toInt();
    hospitaldb::createOrUpgrade(conn());
    EXPECT_FALSE(hospitaldb::loadDemoData(conn()));
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Build_File..tbCoHsExam")).toInt(), exams);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHospitalInfo")).toInt(), 1);
    EXPECT_GT(exams, 3);
}

TEST_F(SchemaTest, UpgradeAddsTheColumnsAnOlderTableLacks)
{
    conn().execute(QStringLiteral("CREATE TABLE Station..tbOldStyle (Code VARCHAR(5) PRIMARY KEY)"));
    conn().execute(QStringLiteral("INSERT INTO Station..tbOldStyle (Code) VALUES ('A')"));
    hospitaldb::SchemaApplier(conn()).apply(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS Station..tbOldStyle (\n  Code VARCHAR(5) PRIMARY KEY,\n  Label VARCHAR(20),\n  Amount NUMERIC(18,2)\n);\n"
        "CREATE INDEX IF NOT EXISTS ix_oldstyle_label ON Station..tbOldStyle (Label);\n"));
    const QStringList columns = conn().columnsOf(QStringLiteral("STATION"), QStringLiteral("tbOldStyle"));
    EXPECT_EQ(columns.size(), 3);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT Code FROM Station..tbOldStyle WHERE Label IS NULL")).toString(), QStringLiteral("A"));
}

TEST_F(SchemaTest, NumberedResultsHoldTwoHundredResults)
{
    const QStringList columns = conn().columnsOf(QStringLiteral("CARDIO"), QStringLiteral("tbhrtResults"));
    EXPECT_TRUE(columns.contains(QStringLiteral("result200"), Qt::CaseInsensitive));
    EXPECT_TRUE(columns.contains(QStringLiteral("result1"), Qt::CaseInsensitive));
}

TEST_F(SchemaTest, TextsAndNumbersBeyondTheirColumnsAreRefusedOnEveryBackend)
{
    const QString name = QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName) VALUES (?, ?)");
    const QString amount = QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, Amount) VALUES (?, ?)");
    EXPECT_THROW(conn().execute(name, {QStringLiteral("P1"), QString(10000, QLatin1Char('X'))}), db::DatabaseError);
    EXPECT_THROW(conn().execute(amount, {QStringLiteral("R1"), QStringLiteral("10000000000000")}), db::DatabaseError);
    conn().execute(name, {QStringLiteral("P2"), QString(50, QLatin1Char('X'))});
    conn().execute(amount, {QStringLiteral("R2"), QStringLiteral("9999999999999.99")});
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
    const QRegularExpression check(QStringLiteral(R"(\s+CHECK \((?:length|abs)\([^()]*\)[^()]*\))"));
    const QRegularExpression head(QStringLiteral(R"(^CREATE TABLE[^(]*\()"));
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
        indexes += conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master WHERE type = 'index' AND sql IS NOT NULL").arg(schema)).toInt();
        db::RecordSet made = conn().openRecordset(QStringLiteral("SELECT name, sql FROM %1.sqlite_master WHERE type = 'table' "
                                                                 "AND name NOT LIKE 'sqlite_%'").arg(schema));
        for (; !made.eof(); made.moveNext()) {
            Table t{schema, made.text(QStringLiteral("name"))};
            const QString qualified = schema + QLatin1Char('.') + t.name;
            t.rows = conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(qualified)).toLongLong();
            QString old = made.text(QStringLiteral("sql"));
            t.sized = old.contains(check);
            old.remove(check).replace(head, QStringLiteral("CREATE TABLE %1 (").arg(qualified));
            conn().execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2_new").arg(qualified, t.name));
            conn().execute(old);
            conn().execute(QStringLiteral("INSERT INTO %1 SELECT * FROM %1_new").arg(qualified));
            conn().execute(QStringLiteral("DROP TABLE %1_new").arg(qualified));
            tables.push_back(t);
        }
    }
    strip.commit();
    const QString overlongName = QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName) VALUES ('P1', ?)");
    conn().execute(overlongName, {QString(51, QLatin1Char('X'))});
    conn().execute(QStringLiteral("DELETE FROM Patient_Data..tbMaster WHERE HospNum = 'P1'"));

    hospitaldb::createOrUpgrade(conn());
    int checked = 0;
    for (const Table& t : tables) {
        const QString qualified = t.schema + QLatin1Char('.') + t.name;
        EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(qualified)).toLongLong(), t.rows) << qualified.toStdString();
        const QString now = conn().scalar(QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE name = ?").arg(t.schema), {t.name}).toString();
        EXPECT_EQ(now.contains(check), t.sized) << qualified.toStdString();
        checked += t.sized;
    }
    EXPECT_GT(checked, 50);
    int indexesNow = 0;
    for (const QString& database : db::hospitalDatabaseNames())
        indexesNow += conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master WHERE type = 'index' AND sql IS NOT NULL")
                                        .arg(db::schemaFor(db::Backend::SQLite, database))).toInt();
    EXPECT_EQ(indexesNow, indexes);
    EXPECT_THROW(conn().execute(overlongName, {QString(51, QLatin1Char('X'))}), db::DatabaseError);
    EXPECT_THROW(conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, Amount) VALUES ('R2', ?)"),
                                {QStringLiteral("10000000000000")}),
                 db::DatabaseError);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT Amount FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'")).toDouble(), 12.5);
}

// A table whose rows break a check it lacks is left as it was, every row kept.
TEST_F(SchemaTest, ATableWhoseRowsBreakTheChecksKeepsItsRows)
{
    if (test::testBackend() != db::Backend::SQLite)
        GTEST_SKIP() << "PostgreSQL checks sizes by the column types";
    conn().execute(QStringLiteral("CREATE TABLE Station..tbOldStyle (Code VARCHAR(5) PRIMARY KEY, Label VARCHAR(20))"));
    conn().execute(QStringLiteral("INSERT INTO Station..tbOldStyle (Code, Label) VALUES ('A', ?)"), {QString(30, QLatin1Char('L'))});
    conn().execute(QStringLiteral("INSERT INTO Station..tbOldStyle (Code, Label) VALUES ('B', 'SHORT')"));
    hospitaldb::SchemaApplier(conn()).apply(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS Station..tbOldStyle (\n  Code VARCHAR(5) PRIMARY KEY,\n  Label VARCHAR(20)\n);\n"));
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Station..tbOldStyle")).toInt(), 2);
    EXPECT_FALSE(conn().hasTable(QStringLiteral("STATION"), QStringLiteral("tbOldStyle_checked")));
    conn().execute(QStringLiteral("UPDATE Station..tbOldStyle SET Label = 'FITS' WHERE Code = 'A'"));
    hospitaldb::SchemaApplier(conn()).apply(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS Station..tbOldStyle (\n  Code VARCHAR(5) PRIMARY KEY,\n  Label VARCHAR(20)\n);\n"));
    EXPECT_THROW(conn().execute(QStringLiteral("UPDATE Station..tbOldStyle SET Label = ? WHERE Code = 'A'"), {QString(21, QLatin1Char('L'))}),
                 db::DatabaseError);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Station..tbOldStyle")).toInt(), 2);
}

// A money column made with a wider range than the schema's takes the schema's on either backend.
TEST_F(SchemaTest, AnOlderMoneyColumnTakesTheRangeOfTheSchema)
{
    conn().execute(QStringLiteral("CREATE TABLE Station..tbOldMoney (Code VARCHAR(5) PRIMARY KEY, Amount NUMERIC(18,2))"));
    const QString insert = QStringLiteral("INSERT INTO Station..tbOldMoney (Code, Amount) VALUES (?, ?)");
    conn().execute(insert, {QStringLiteral("A"), QStringLiteral("99999999999999.99")});
    const QString schema = QStringLiteral("CREATE TABLE IF NOT EXISTS Station..tbOldMoney (\n  Code VARCHAR(5) PRIMARY KEY,\n  Amount NUMERIC(15,2)\n);\n");
    hospitaldb::SchemaApplier(conn()).apply(schema);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Station..tbOldMoney")).toInt(), 1) << "a value beyond it keeps the column";
    conn().execute(QStringLiteral("UPDATE Station..tbOldMoney SET Amount = 12.5"));
    hospitaldb::SchemaApplier(conn()).apply(schema);
    EXPECT_THROW(conn().execute(insert, {QStringLiteral("B"), QStringLiteral("10000000000000")}), db::DatabaseError);
    conn().execute(insert, {QStringLiteral("C"), QStringLiteral("9999999999999.99")});
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Station..tbOldMoney")).toInt(), 2);
}

TEST(ColumnSizes, AreReadFromTheSchema)
{
    EXPECT_EQ(hospitaldb::columnLength(QStringLiteral("Patient_Data..tbCashPatient"), QStringLiteral("LastName")), 50);
    EXPECT_EQ(hospitaldb::columnLength(QStringLiteral("CARDIO.dbo.tbHrtMaster"), QStringLiteral("remarks")), 250);
    EXPECT_EQ(hospitaldb::columnLength(QStringLiteral("Cardio..tbHrtMaster"), QStringLiteral("Amount")), 0);
    EXPECT_EQ(hospitaldb::columnLength(QStringLiteral("Cardio..tbNoSuchTable"), QStringLiteral("Name")), 0);
}

TEST(SchemaScript, SplitsStatementsAndDropsComments)
{
    const QStringList statements = hospitaldb::SchemaApplier::statements(
        QStringLiteral("-- heading\nCREATE TABLE a (\n  x INT -- note\n);\nINSERT INTO a VALUES (1);\n"));
    ASSERT_EQ(statements.size(), 2);
    EXPECT_FALSE(statements[0].contains(QStringLiteral("note")));
    EXPECT_EQ(statements[1], QStringLiteral("INSERT INTO a VALUES (1)"));
}

} // namespace
