// The schema upgrade of a database whose numbered-results table holds many rows: the table as
// an earlier release laid it out, which the upgrade makes again in the order its rows are read
// by position, beside the same table already in that order, which it leaves as it is. The
// upgrade runs as a start runs it, on a thread of its own while the calling thread turns as the
// window's does. Each run gives `silent_ms`, the longest that thread went without turning (its
// window unpainted), `untold_ms`, the longest the upgrade went without a word of how far it is
// (the final commit's writing to the disk, at the end), and on the embedded database
// `file_vs_new_pct`, how much larger the CARDIO file is afterwards than a new folder's holding
// the same rows. Measured on the embedded database on a loaded 15-core machine (in brackets on
// two cores, taskset -c 0,1): 500,000 results 14.6 s (15.5 s; 17.3 s before the move's larger
// page cache), silent_ms 13 (18), untold_ms 1,641 (2,098), file_vs_new_pct 0.66; 2,000,000
// results 57.9 s (59.4 s), silent_ms 18 (20), untold_ms 3,516 (2,645), file_vs_new_pct 0.67.
// The embedded database lives in CARDIO_BENCH_FOLDER (a temporary folder when unset);
// PostgreSQL runs when CARDIO_BENCH_PGPORT is set, in the database "cardio_bench_upgrade".
#include "BenchDatabases.h"
#include "BenchFailure.h"
#include "platform/hospitaldb/HospitalDatabases.h"

#include "platform/database/EmbeddedFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

using namespace cardio;

namespace {

// The numbered-results table as the earlier releases made it, with the column that a later
// upgrade added at its end.
QString earlierResultsTable()
{
    QStringList columns{QStringLiteral("Requestnum VARCHAR(20) PRIMARY KEY"), QStringLiteral("Idnum VARCHAR(20)"),
                        QStringLiteral("UserID VARCHAR(20)"), QStringLiteral("Height VARCHAR(20)"),
                        QStringLiteral("Weight VARCHAR(20)"), QStringLiteral("FileNum VARCHAR(20)"),
                        QStringLiteral("Remarks TEXT"), QStringLiteral("Interpretation TEXT")};
    for (int k = 1; k <= 200; ++k)
        columns << QStringLiteral("Result%1 TEXT").arg(k);
    columns << QStringLiteral("resultdate TIMESTAMP") << QStringLiteral("ClinicalIndications TEXT")
            << QStringLiteral("Protocol VARCHAR(50)") << QStringLiteral("BP VARCHAR(20)") << QStringLiteral("DopplerStudies TEXT")
            << QStringLiteral("BSA VARCHAR(50)") << QStringLiteral("HR VARCHAR(50)") << QStringLiteral("PreviousStudies TEXT")
            << QStringLiteral("FormVersion VARCHAR(50)");
    return QStringLiteral("CREATE TABLE Cardio..tbhrtResults (\n  %1\n)").arg(columns.join(QStringLiteral(",\n  ")));
}

// `rows` results of sixty values each, as a form of the numbered family saves them.
void fillResults(db::Connection& connection, int rows)
{
    QStringList columns{QStringLiteral("Requestnum"), QStringLiteral("Idnum"), QStringLiteral("UserID"),
                        QStringLiteral("Interpretation"), QStringLiteral("resultdate")};
    QStringList values{QStringLiteral("'R' || CAST(i AS VARCHAR(10))"), QStringLiteral("'A' || CAST(i AS VARCHAR(10))"),
                       QStringLiteral("'E0700'"),
                       QStringLiteral("'NORMAL LEFT VENTRICULAR SIZE AND FUNCTION, REQUEST ' || CAST(i AS VARCHAR(10))"),
                       QStringLiteral("CURRENT_TIMESTAMP")};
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

enum class Layout { Earlier, InOrder };

// The size of a new folder's CARDIO file once its results table holds `rows` results.
qint64 newFolderSize(int rows)
{
    std::unique_ptr<QTemporaryDir> folder;
    const db::ConnectionOptions options = bench::benchFolderDatabase(folder);
    if (!folder)
        return 0;   // CARDIO_BENCH_FOLDER is the one folder of every run: there is no new one to compare with
    {
        const auto connection = hospitaldb::openProgramDatabase(options);
        db::Transaction transaction(*connection);
        fillResults(*connection, rows);
        transaction.commit();
    }
    return QFileInfo(db::embeddedFile(options.folder, QStringLiteral("CARDIO"))).size();
}

// Each iteration: the table laid out and filled, the recorded schema version made an earlier
// one, then the upgrade, timed.
void upgrade(benchmark::State& state, std::shared_ptr<db::Connection> (*database)(), Layout layout)
{
    auto connection = database();
    const int rows = int(state.range(0));
    for (auto _ : state) {
        {
            db::Transaction transaction(*connection);
            if (layout == Layout::Earlier) {
                connection->execute(QStringLiteral("DROP TABLE Cardio..tbhrtResults"));
                connection->execute(earlierResultsTable());
            } else {
                connection->execute(QStringLiteral("DELETE FROM Cardio..tbhrtResults"));
            }
            fillResults(*connection, rows);
            connection->execute(QStringLiteral("UPDATE Cardio..tbSchemaVersion SET SchemaVersion = 'an earlier one'"));
            transaction.commit();
        }
        // As a start runs it: on a thread of its own, while this thread turns as a window's would.
        QElapsedTimer timer;
        QElapsedTimer sinceTold;
        QElapsedTimer sinceTurned;
        qint64 untold = 0;
        qint64 silent = 0;
        QTimer turns;
        QObject::connect(&turns, &QTimer::timeout, [&] { silent = std::max(silent, sinceTurned.restart()); });
        turns.start(10);
        timer.start();
        sinceTold.start();
        sinceTurned.start();
        const QStringList pending = hospitaldb::upgradeOnItsOwnThread(connection->options(), [&](const QString&, int) {
            untold = std::max(untold, sinceTold.restart());
        });
        untold = std::max(untold, sinceTold.elapsed());
        silent = std::max(silent, sinceTurned.elapsed());
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        state.counters["silent_ms"] = double(silent);
        state.counters["untold_ms"] = double(untold);
        const int kept = connection->scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbhrtResults")).toInt();
        if (!pending.isEmpty() || kept != rows)
            state.SkipWithError("the upgrade left work pending or lost rows");
    }
    if (connection->backend() == db::Backend::SQLite && layout == Layout::Earlier) {
        if (const qint64 fresh = newFolderSize(rows); fresh > 0)
            state.counters["file_vs_new_pct"] =
                100.0 * double(QFileInfo(db::embeddedFile(connection->options().folder, QStringLiteral("CARDIO"))).size() - fresh) / double(fresh);
    }
}

std::unique_ptr<QTemporaryDir> temporary;
std::shared_ptr<db::Connection> sqliteConnection;
std::shared_ptr<db::Connection> postgresConnection;

std::shared_ptr<db::Connection> sqliteDatabase()
{
    if (!sqliteConnection)
        sqliteConnection = hospitaldb::openProgramDatabase(bench::benchFolderDatabase(temporary));
    return sqliteConnection;
}

std::shared_ptr<db::Connection> postgresDatabase()
{
    if (!postgresConnection)
        postgresConnection = hospitaldb::openProgramDatabase(bench::benchServerDatabase(QStringLiteral("cardio_bench_upgrade")));
    return postgresConnection;
}

void registerUpgrades(const char* backend, std::shared_ptr<db::Connection> (*database)())
{
    for (const auto& [name, layout] : {std::pair{"EarlierResultsLayout", Layout::Earlier}, std::pair{"ResultsInOrder", Layout::InOrder}})
        benchmark::RegisterBenchmark((std::string(backend) + "/Upgrade/" + name).c_str(), bench::reportingFailure(upgrade), database, layout)
            ->Arg(1000)
            ->Arg(100000)
            ->Arg(500000)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    // A large hospital's table, made again once: filling it takes minutes.
    benchmark::RegisterBenchmark((std::string(backend) + "/Upgrade/EarlierResultsLayout").c_str(), bench::reportingFailure(upgrade), database,
                                 Layout::Earlier)
        ->Arg(2000000)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    hospitaldb::registerProcedures();
    registerUpgrades("SQLite", &sqliteDatabase);
    if (qEnvironmentVariableIntValue("CARDIO_BENCH_PGPORT") != 0)
        registerUpgrades("PostgreSQL", &postgresDatabase);
    benchmark::Initialize(&argc, argv);
    const int status = bench::runBenchmarks();
    benchmark::Shutdown();
    // Connections close while the application still exists.
    sqliteConnection.reset();
    postgresConnection.reset();
    temporary.reset();
    return status;
}
