// The demo database carries the one row of each label-settings table, every caption filled,
// so that the grids that take their captions from them show which cell is which.
#include "platform/hospitaldb/HospitalDatabases.h"
#include "support/TestDatabase.h"

using namespace cardio;

namespace {

class DemoLabelsTest : public test::DatabaseTest {};

QStringList numbered(const QString& stem, int count)
{
    QStringList columns;
    for (int k = 1; k <= count; ++k)
        columns << stem + QString::number(k);
    return columns;
}

TEST_F(DemoLabelsTest, EveryLabelTableHasOneRowWithEveryCaption)
{
    loadDemoData();
    const struct {
        const char* table;
        QStringList columns;
    } tables[] = {
        {"Cardio..tbHrt_Carotid_Normal", numbered("PSV", 14) + numbered("Mode", 6)},
        {"Cardio..tbHrt_VenousLower_Normal", numbered("DopplerSignal", 12) + numbered("Char", 6)},
        {"Cardio..tbHrt_ArterialLower_Normal", numbered("DopplerSignal", 22)},
        {"Cardio..tbHrt_Renal_Normal", numbered("Dimension", 4) + numbered("Artery", 4) + numbered("Paren", 3) + numbered("Size", 4)},
    };
    for (const auto& t : tables) {
        const QString table = QString::fromLatin1(t.table);
        ASSERT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(), 1) << t.table;
        const db::RecordSet row = conn().openRecordset(QStringLiteral("SELECT * FROM %1").arg(table));
        for (const QString& column : t.columns)
            EXPECT_FALSE(row.text(column).trimmed().isEmpty()) << t.table << "." << column.toStdString();
    }
}

} // namespace
