// What "cardio-admin init" leaves on either backend: a server database made where the server
// lets its user make one, and a new database (not given the demo) with the list of rights, so
// that an administrator made then holds every right and the rights window can grant them.
#include "platform/hospitaldb/HospitalDatabases.h"
#include "support/TcpProxy.h"
#include "support/TestDatabase.h"

#include <array>
#include <latch>
#include <thread>

using namespace cardio;

namespace {

const std::string kEveryRight = "|1|2|3|4|5|6|7|8|9|10|11|12|14|18|19";

class NewDatabaseTest : public test::DatabaseTest {
protected:
    std::string rightsOf(db::Connection& c, const QString& employee)
    {
        return c.scalar(QStringLiteral("SELECT EmployeeRights FROM Cardio..tbHeartUserRights WHERE EmployeeID = ?"), {employee})
            .toString()
            .toStdString();
    }
    int activeRights(db::Connection& c)
    {
        return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHeartUserSettings WHERE Status = 'A'")).toInt();
    }
    // A server database of this test's own, dropped afterwards.
    db::ConnectionOptions newServerDatabase()
    {
        db::ConnectionOptions options = scratch().options();
        options.database += QStringLiteral("_init");
        m_dropped = options;
        return options;
    }
    void TearDown() override
    {
        if (!m_dropped.database.isEmpty()) {
            db::ConnectionOptions server = m_dropped;
            server.database = QStringLiteral("postgres");
            db::Connection::open(server)->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_dropped.database));
        }
        DatabaseTest::TearDown();
    }

private:
    db::ConnectionOptions m_dropped;
};

TEST_F(NewDatabaseTest, ANewDatabaseHoldsTheListOfRightsAndItsAdministratorEveryRight)
{
    EXPECT_EQ(activeRights(conn()), 15);
    hospitaldb::saveUser(conn(), QStringLiteral("ADM"), QStringLiteral("long enough"), QStringLiteral("DOE"), QStringLiteral("JO"),
                         QString(), true);
    EXPECT_EQ(rightsOf(conn(), QStringLiteral("ADM")), kEveryRight);
    loadDemoData();   // the demo brings no second list
    EXPECT_EQ(activeRights(conn()), 15);
}

// A database made before the list came with the schema gets it at its upgrade; a hospital's own
// list is left as it is.
TEST_F(NewDatabaseTest, AnUpgradeFillsAnEmptyListOfRightsAndKeepsAHospitalsOwn)
{
    conn().execute(QStringLiteral("DELETE FROM Cardio..tbHeartUserSettings"));
    hospitaldb::createOrUpgrade(conn());
    EXPECT_EQ(activeRights(conn()), 15);
    conn().execute(QStringLiteral("DELETE FROM Cardio..tbHeartUserSettings WHERE itemid <> 6"));
    hospitaldb::createOrUpgrade(conn());
    EXPECT_EQ(activeRights(conn()), 1);
}

TEST_F(NewDatabaseTest, InitMakesAMissingServerDatabaseAndGivesItTheListOfRights)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "server databases only";
    const db::ConnectionOptions options = newServerDatabase();
    EXPECT_THROW(db::Connection::open(options), db::DatabaseError);
    EXPECT_TRUE(db::createServerDatabase(options));
    EXPECT_FALSE(db::createServerDatabase(options)) << "made once";
    auto made = hospitaldb::openProgramDatabase(options);
    EXPECT_EQ(activeRights(*made), 15);
    EXPECT_EQ(made->scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHospitalInfo")).toInt(), 0) << "no demo on a server";
    hospitaldb::saveUser(*made, QStringLiteral("ADM"), QStringLiteral("long enough"), QStringLiteral("DOE"), QStringLiteral("JO"),
                         QString(), true);
    EXPECT_EQ(rightsOf(*made, QStringLiteral("ADM")), kEveryRight);
}

// "init" on a server that does not know the program's connection check (one older than 14)
// makes the databases all the same: both of its openings, of the server and of the database made.
TEST_F(NewDatabaseTest, InitMakesTheDatabasesOnAServerThatDoesNotKnowTheConnectionCheck)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "server databases only";
    test::TcpProxy relay(scratch().options().port);
    relay.renameInClientText(test::kConnectionCheckOption, test::kOptionNoServerKnows);
    const db::ConnectionOptions options = relay.relayed(newServerDatabase());
    EXPECT_TRUE(db::createServerDatabase(options));
    EXPECT_EQ(activeRights(*hospitaldb::openProgramDatabase(options)), 15);
}

// Workstations that start at once on a server database not yet upgraded all start: one
// upgrades, the others wait for it and find nothing left to do.
TEST_F(NewDatabaseTest, WorkstationsStartingAtOnceOnADatabaseNotYetUpgradedAllStart)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "the embedded folder's write lock lets one program in at a time";
    const db::ConnectionOptions options = newServerDatabase();
    ASSERT_TRUE(db::createServerDatabase(options));
    constexpr int kStations = 3;
    std::array<QString, kStations> failures;
    std::latch ready(kStations);
    std::vector<std::thread> stations;
    for (int s = 0; s < kStations; ++s)
        stations.emplace_back([&, s] {
            ready.arrive_and_wait();
            try {
                hospitaldb::openProgramDatabase(options);
            } catch (const std::exception& e) {
                failures[size_t(s)] = QString::fromUtf8(e.what());
            }
        });
    for (std::thread& station : stations)
        station.join();
    for (const QString& failure : failures)
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_TRUE(hospitaldb::isSchemaCurrent(*hospitaldb::openProgramDatabase(options)));
}

// A user the server does not let make databases is told so and given the one command.
TEST_F(NewDatabaseTest, AServerUserWhoMayNotMakeTheDatabaseIsGivenTheCommand)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "server databases only";
    db::ConnectionOptions options = newServerDatabase();
    const QString role = options.database + QStringLiteral("_user");
    conn().execute(QStringLiteral("CREATE ROLE %1 LOGIN").arg(role));
    const auto dropRole = qScopeGuard([&] { conn().execute(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role)); });
    options.user = role;
    try {
        db::createServerDatabase(options);
        ADD_FAILURE() << "a user without the right made a database";
    } catch (const db::DatabaseError& e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.contains(QStringLiteral("createdb -h %1 -p %2 -U postgres -O %3 %4")
                                      .arg(options.host).arg(options.port).arg(role, options.database)))
            << e.what();
    }
}

} // namespace
