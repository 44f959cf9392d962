// A new database, the demo's included, carries the one row of each label-settings table, every
// caption filled, so that the grids that take their captions from them show which cell is which;
// an upgrade fills an empty table and leaves a hospital's own captions alone.
#include "platform/hospitaldb/HospitalDatabases.h"
#include "support/TestDatabase.h"

using namespace cardio;

namespace {

class LabelRowsTest : public test::DatabaseTest {
protected:
    int rows(const QString& table) { return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }
};

QStringList numbered(const QString& stem, int count)
{
    QStringList columns;
    for (int k = 1; k <= count; ++k)
        columns << stem + QString::number(k);
    return columns;
}

const struct LabelTable {
    const char* table;
    QStringList columns;
} kLabelTables[] = {
    {"Cardio..tbHrt_Carotid_Normal", numbered("PSV", 14) + numbered("Mode", 6)},
    {"Cardio..tbHrt_VenousLower_Normal", numbered("DopplerSignal", 12) + numbered("Char", 6)},
    {"Cardio..tbHrt_ArterialLower_Normal", numbered("DopplerSignal", 22)},
    {"Cardio..tbHrt_Renal_Normal", numbered("Dimension", 4) + numbered("Artery", 4) + numbered("Paren", 3) + numbered("Size", 4)},
};

TEST_F(LabelRowsTest, NewAndDemoDatabasesHaveOneRowWithEveryCaption)
{
    for (const bool demo : {false, true}) {
        if (demo)
            loadDemoData();
        for (const LabelTable& t : kLabelTables) {
            const QString table = QString::fromLatin1(t.table);
            ASSERT_EQ(rows(table), 1) << t.table << (demo ? " with the demo data" : " in a new database");
            const db::RecordSet row = conn().openRecordset(QStringLiteral("SELECT * FROM %1").arg(table));
            for (const QString& column : t.columns)
                EXPECT_FALSE(row.text(column).trimmed().isEmpty()) << t.table << "." << column.toStdString();
        }
    }
}

TEST_F(LabelRowsTest, UpgradeFillsAnEmptyTableAndKeepsAHospitalsOwnRow)
{
    conn().execute(QStringLiteral("DELETE FROM Cardio..tbHrt_Carotid_Normal"));
    conn().execute(QStringLiteral("UPDATE Cardio..tbHrt_Renal_Normal SET Artery1 = ?"), {QStringLiteral("Ostium")});
    hospitaldb::createOrUpgrade(conn());
    for (const LabelTable& t : kLabelTables)
        EXPECT_EQ(rows(QString::fromLatin1(t.table)), 1) << t.table;
    EXPECT_FALSE(conn().scalar(QStringLiteral("SELECT PSV1 FROM Cardio..tbHrt_Carotid_Normal")).toString().isEmpty());
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT Artery1 FROM Cardio..tbHrt_Renal_Normal")).toString(), QStringLiteral("Ostium"));
}

} // namespace
