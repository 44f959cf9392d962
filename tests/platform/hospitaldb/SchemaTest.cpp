#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/hospitaldb/SchemaApplier.h"
#include "support/TestDatabase.h"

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
    EXPECT_THROW(conn().execute(amount, {QStringLiteral("R1"), QStringLiteral("12345678901234567")}), db::DatabaseError);
    conn().execute(name, {QStringLiteral("P2"), QString(50, QLatin1Char('X'))});
    conn().execute(amount, {QStringLiteral("R2"), QStringLiteral("99999999999999.99")});
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbMaster")).toInt(), 1);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster")).toInt(), 1);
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
