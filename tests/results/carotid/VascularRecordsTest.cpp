/*
 * Saves, searches and saves again the vascular result records over the test connection, with one
 * table of cases driving the same two tests for each record. A case points to its record's
 * declaration, and the declaration supplies the procedure to spy on, the table to count and the
 * columns to fill. Values go from filled() into the procedure call, where a spy catches them, and
 * come back through a search into a second record. One test outside the table covers the
 * mesenteric record's request number after a search that finds nothing.
 */
#include "../framework/ResultTestSupport.h"
#include "support/FailingProcedure.h"
#include "results/carotid/VascularRecords.h"

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// One record: how many values its procedure takes, and a few of them at the positions (from
// 1) that the exam's table of values gives.
struct RecordCase {
    const char* name;
    const RecordDeclaration& (*declaration)();
    // Compared with the exact size of the call, so a column added or dropped fails the test even
    // if no listed position moves.
    int values;
    // The first entry is also the column that the second save overwrites, so the list must not be
    // empty or begin with RequestNum.
    QList<QPair<QString, int>> positions;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of RecordCase.
void PrintTo(const RecordCase& c, std::ostream* out)
{
    *out << c.name;
}

const RecordCase kRecords[] = {
    {.name = "Mesenteric", .declaration = carotid::mesentericRecord, .values = 66,
     .positions = {{"FileNum", 2}, {"Systolic8", 10}, {"SiteMonitored", 11}, {"Site1", 12}, {"Fasting1", 27}, {"CeliacAxis3", 56},
                   {"Tech", 57}, {"ReferedBy", 62}, {"After", 66}}},
    {.name = "DialysisAccessGraft", .declaration = carotid::dialysisRecord, .values = 60,
     .positions = {{"ReferredBy", 3}, {"Graft1", 7}, {"Location5", 15}, {"Mean", 18}, {"Systolic1", 21}, {"Mean1", 41},
                   {"Volume3", 53}, {"Tape1", 57}, {"Comments", 60}}},
    {.name = "ThoracicOutlet", .declaration = carotid::thoracicRecord, .values = 52,
     .positions = {{"ResultDate", 6}, {"PIN", 7}, {"RightSymp1", 8}, {"RightDoppler1", 19}, {"LeftDoppler11", 40},
                   {"LeftSymp1", 41}, {"Comments", 52}}},
    {.name = "PreOperative", .declaration = carotid::preOperativeRecord, .values = 38,
     .positions = {{"ResultDate", 4}, {"ArterialLeft", 9}, {"ArtDiameter1", 12}, {"PSV3", 17}, {"VenDiameter1", 21},
                   {"VenRemarks7", 34}, {"VenousRight", 35}, {"Conclusion", 38}}},
    {.name = "PortalDuplex", .declaration = carotid::portalDuplexRecord, .values = 59,
     .positions = {{"HepaticVein", 8}, {"Ascities", 16}, {"Ascities1", 17}, {"Splenomegaly", 19}, {"Ascities2", 20},
                   {"RightRenalVein", 26}, {"SMV3", 45}, {"SplenicVein", 46}, {"TechPor", 54}, {"Conclusion", 59}}},
};

using ResultTestMesenteric = test::ResultTest;

class VascularRecordTest : public test::ResultTest, public ::testing::WithParamInterface<RecordCase> {
protected:
    // FileNum gives "FileNum o'k ": the column name exposes swapped arguments, the apostrophe a
    // quoting error and the last blank any trimming.
    static QString valueOf(const QString& column) { return column + QStringLiteral(" o'k "); }
    // A record of the request with a distinct value (an apostrophe and blanks kept) in every column.
    static ResultRecord filled(const QString& request)
    {
        ResultRecord record(GetParam().declaration());
        for (const RecordColumn& column : record.declaration().columns)
            record.setValue(column.name, valueOf(column.name));
        // Must follow the loop, which gives RequestNum a made-up value like the other columns.
        record.setValue(QStringLiteral("RequestNum"), request);
        return record;
    }
};

TEST_P(VascularRecordTest, EveryValueIsSentAtItsPositionAndSearchedBackUnchanged)
{
    const RecordCase& c = GetParam();
    ResultRecord record = filled(QStringLiteral("R1"));
    ProcedureSpy spy(record.declaration().procedure);
    record.save(*connection());
    ASSERT_EQ(spy.calls.size(), 1);
    const QVariantList args = spy.calls.first();
    ASSERT_EQ(args.size(), c.values);
    EXPECT_EQ(args[0].toString(), "R1");
    // Positions count from 1 and the argument list from 0, so FileNum at position 2 of the
    // mesenteric record is read from args[1].
    for (const auto& [column, position] : c.positions)
        EXPECT_EQ(args[position - 1].toString(), valueOf(column)) << column.toStdString();

    ResultRecord found(c.declaration());
    // The row was saved as R1, so the padded number matches only if the outer blanks are
    // disregarded.
    ASSERT_TRUE(found.search(*connection(), QStringLiteral("  R1  ")));
    for (const RecordColumn& column : c.declaration().columns)
        if (column.name != QLatin1String("RequestNum"))
            EXPECT_EQ(found.value(column.name), valueOf(column.name)) << column.name.toStdString();

    // A second save of the request rewrites its one row.
    ResultRecord again = filled(QStringLiteral("R1"));
    again.setValue(c.positions.first().first, QStringLiteral("changed"));
    again.save(*connection());
    ASSERT_TRUE(found.search(*connection(), QStringLiteral("R1")));
    EXPECT_EQ(found.value(c.positions.first().first), "changed");
    // Counts the whole table: a second save that inserted instead of updating would give 2.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(c.declaration().table)), 1);
}

TEST_P(VascularRecordTest, ASearchWithoutARowEmptiesTheValuesAndAFailedSaveRaisesAndWritesNothing)
{
    const RecordCase& c = GetParam();
    ResultRecord record = filled(QStringLiteral("R9"));
    // Nothing was saved for R9, so the filled record must drop its values instead of showing them
    // as a result.
    EXPECT_FALSE(record.search(*connection(), QStringLiteral("R9")));
    for (const auto& [column, position] : c.positions)
        EXPECT_EQ(record.value(column), "") << column.toStdString();

    ResultRecord failing = filled(QStringLiteral("R2"));
    test::FailingProcedure broken(c.declaration().procedure, 1);
    EXPECT_THROW(failing.save(*connection()), db::DatabaseError);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(c.declaration().table)), 0);
}

// The mesenteric record's search without a row empties its request number as well.
TEST_F(ResultTestMesenteric, ASearchWithoutARowEmptiesTheRequestNumberToo)
{
    ResultRecord record(carotid::mesentericRecord());
    record.setValue(QStringLiteral("RequestNum"), QStringLiteral("R7"));
    record.setValue(QStringLiteral("FileNum"), QStringLiteral("F7"));
    // The record holds R7 while R9 is sought, so an empty number afterwards is neither the old one
    // kept nor the sought one copied in.
    EXPECT_FALSE(record.search(*connection(), QStringLiteral("R9")));
    EXPECT_EQ(record.value(QStringLiteral("RequestNum")), "");
    EXPECT_EQ(record.value(QStringLiteral("FileNum")), "");
}

INSTANTIATE_TEST_SUITE_P(Records, VascularRecordTest, ::testing::ValuesIn(kRecords),
                         [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

} // namespace
