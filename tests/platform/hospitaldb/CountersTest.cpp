#include "platform/hospitaldb/Counters.h"
#include "support/TestDatabase.h"

#include <QSet>

using namespace cardio;
using hospitaldb::NumbersDrawnLast;

namespace {

class CountersTest : public test::DatabaseTest {
protected:
    // Returns each record as its fields joined by "|", in the order of the query, so a whole
    // result compares with one list. Queries need an ORDER BY when they can give several rows.
    QStringList rows(const QString& sql)
    {
        QStringList got;
        for (db::RecordSet r = conn().openRecordset(sql); !r.eof(); r.moveNext()) {
            QStringList fields;
            for (int i = 0; i < r.columns().size(); ++i)
                fields << r.text(i);
            got << fields.join(QLatin1Char('|'));
        }
        return got;
    }
};

TEST_F(CountersTest, ABlockOfNumbersFollowsTheNumbersDrawnBeforeIt)
{
    struct Draw {
        const char* counter;
        qint64 count;
        qint64 seed;
        // The call returns the first number of the block; the caller owns count numbers from
        // there. Drawing 3 after 1 gives 2, 3 and 4, so the next draw returns 5.
        qint64 first;
    };
    const Draw draws[] = {
        {.counter = "a", .count = 1, .seed = 0, .first = 1},
        {.counter = "a", .count = 3, .seed = 0, .first = 2},
        {.counter = "a", .count = 1, .seed = 0, .first = 5},
        {.counter = "b", .count = 2, .seed = 100, .first = 101},  // a new counter starts after its seed
        {.counter = "b", .count = 1, .seed = 100, .first = 103},
    };
    for (const Draw& d : draws) {
        SCOPED_TRACE(d.counter);
        EXPECT_EQ(hospitaldb::nextNumbers(conn(), QString::fromLatin1(d.counter), d.count, d.seed), d.first);
    }
    // The table keeps the last number handed out, not the next free one: a stands at 5 and b at
    // 103.
    EXPECT_EQ(rows(QStringLiteral("SELECT CounterName, CounterValue FROM Cardio..tbHrtCounters WHERE CounterName IN ('a', 'b') "
                                   "ORDER BY CounterName")),
              (QStringList{"a|5", "b|103"}));
}

TEST_F(CountersTest, NumbersDrawnLastTakeTheirStandInsPlacesInTheSavesRowsOnly)
{
    // Rows from an earlier save, with real numbers that the renumbering must leave alone.
    conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, Refnum, NurseRequestNum) VALUES ('7', 'C1H', 'N9')"));
    conn().execute(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (RefNum, ItemID) VALUES ('C1H', 'OLD')"));

    NumbersDrawnLast numbers;
    const QString slip = numbers.standIn(), first = numbers.standIn(), second = numbers.standIn();
    for (const QString& standIn : {slip, first, second}) {
        EXPECT_TRUE(standIn.startsWith(QLatin1Char('~'))) << standIn.toStdString();
        EXPECT_LE(standIn.size(), 20) << "it fits every number column";
    }
    EXPECT_EQ(QSet<QString>({slip, first, second}).size(), 3);

    db::Transaction transaction(conn());
    const QString request = QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, Refnum, NurseRequestNum) VALUES (?, ?, ?)");
    conn().execute(request, {first, slip, first});
    conn().execute(request, {second, slip, QStringLiteral("N5")});   // the ward's own number stays
    for (const char* item : {"EX1", "EX2"})
        conn().execute(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (RefNum, ItemID) VALUES (?, ?)"), {slip, QString::fromLatin1(item)});
    numbers.renumber({QStringLiteral("Cardio..tbHrtMaster"), QStringLiteral("RequestNum"),
                      {QStringLiteral("RequestNum"), QStringLiteral("Refnum"), QStringLiteral("NurseRequestNum")}});
    numbers.renumber({QStringLiteral("Billing..tbBillDailyBill"), QStringLiteral("RefNum"), {QStringLiteral("RefNum")}});
    numbers.assign(slip, QStringLiteral("C8H"));
    numbers.assign(first, QStringLiteral("11"));
    numbers.assign(second, QStringLiteral("12"));
    numbers.apply(conn());
    transaction.commit();

    EXPECT_EQ(numbers.numberOf(first), QStringLiteral("11"));
    EXPECT_EQ(rows(QStringLiteral("SELECT RequestNum, Refnum, NurseRequestNum FROM Cardio..tbHrtMaster ORDER BY RequestNum")),
              (QStringList{"11|C8H|11", "12|C8H|N5", "7|C1H|N9"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ItemID, RefNum FROM Billing..tbBillDailyBill ORDER BY ItemID")),
              (QStringList{"EX1|C8H", "EX2|C8H", "OLD|C1H"}));
}

TEST_F(CountersTest, AStandInLeftWithoutANumberStopsTheSave)
{
    NumbersDrawnLast numbers;
    const QString drawn = numbers.standIn(), forgotten = numbers.standIn();
    numbers.renumber({QStringLiteral("Cardio..tbHrtMaster"), QStringLiteral("RequestNum"), {QStringLiteral("RequestNum")}});
    numbers.assign(drawn, QStringLiteral("1"));
    {
        // The block ends the transaction without a commit, which must undo both inserts before the
        // count below is taken.
        db::Transaction transaction(conn());
        for (const QString& standIn : {drawn, forgotten})
            conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum) VALUES (?)"), {standIn});
        EXPECT_THROW(numbers.apply(conn()), db::DatabaseError);
    }
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster")).toInt(), 0);
}

} // namespace
