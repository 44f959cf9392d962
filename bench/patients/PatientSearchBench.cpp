// Patient lookup on a hospital-sized database: 1,000,000 patients and 2,000,000 admissions.
// The embedded database is generated into CARDIO_BENCH_FOLDER (a temporary folder when
// unset; an existing folder holding the same data is reused). PostgreSQL runs when
// CARDIO_BENCH_PGPORT is set (CARDIO_BENCH_PGHOST, default 127.0.0.1, user postgres), in
// the database "cardio_bench", created and filled on first use.
#include "PatientData.h"
#include "BenchDatabases.h"
#include "BenchFailure.h"
#include "platform/hospitaldb/HospitalDatabases.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace cardio;

namespace {

constexpr int kPage = 200;  // the first page the lookup shows at once

std::shared_ptr<db::Connection> openFilled(db::ConnectionOptions options, const char* label)
{
    hospitaldb::registerProcedures();
    auto connection = hospitaldb::openProgramDatabase(options);
    const bench::PatientDataSizes sizes;
    if (!bench::holdsGeneratedPatients(*connection, sizes)) {
        connection->execute(QStringLiteral("DELETE FROM Patient_Data..tbPatient2"));
        connection->execute(QStringLiteral("DELETE FROM Patient_Data..tbPatient"));
        connection->execute(QStringLiteral("DELETE FROM Patient_Data..tbMaster"));
        QElapsedTimer timer;
        timer.start();
        bench::generatePatients(*connection, sizes);
        std::fprintf(stderr, "%s: generated %d patients and %d admissions in %.1f s\n", label, sizes.patients,
                     sizes.admissions, double(timer.elapsed()) / 1000.0);
    }
    return connection;
}

std::unique_ptr<QTemporaryDir> temporary;
std::shared_ptr<db::Connection> sqliteConnection;
std::shared_ptr<db::Connection> postgresConnection;

std::shared_ptr<db::Connection> sqliteDatabase()
{
    std::shared_ptr<db::Connection>& connection = sqliteConnection;
    if (!connection) {
        const db::ConnectionOptions options = bench::benchFolderDatabase(temporary);
        connection = openFilled(options, "SQLite");
    }
    return connection;
}

std::shared_ptr<db::Connection> postgresDatabase()
{
    std::shared_ptr<db::Connection>& connection = postgresConnection;
    if (!connection) {
        const db::ConnectionOptions options = bench::benchServerDatabase(QStringLiteral("cardio_bench"));
        connection = openFilled(options, "PostgreSQL");
    }
    return connection;
}

// The lookup's last-name search for in-patients, then the first page of the grid read.
void searchFirstPage(benchmark::State& state, std::shared_ptr<db::Connection> (*database)(), const QStringList& prefixes)
{
    auto connection = database();
    qsizetype next = 0;
    qint64 rows = 0;
    for (auto _ : state) {
        const QString prefix = prefixes[next++ % prefixes.size()];
        const db::RecordSet found = connection->callProcedure(QStringLiteral("Cardio..get_hrtpatientbylastname"),
                                                             {QStringLiteral("I"), prefix, QString(), QString(), kPage});
        QStringList page;
        for (int row = 0; row < kPage && row < found.rowCount(); ++row)
            page << found.valueAt(row, QStringLiteral("Patient Name")).toString();
        benchmark::DoNotOptimize(page);
        rows += found.rowCount();
    }
    state.counters["rows"] = benchmark::Counter(double(rows) / double(state.iterations()));
}

// Whole last names (a clerk types the name) and three-letter starts of names.
QStringList wholeNames()
{
    const QStringList names = bench::generatedLastNames();
    QStringList picked;
    for (qsizetype i = 0; i < names.size(); i += 97)
        picked << names[i];
    return picked;
}

QStringList shortPrefixes()
{
    return {QStringLiteral("SAN"), QStringLiteral("GAR"), QStringLiteral("TOR"), QStringLiteral("LIM"), QStringLiteral("CAB")};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto search = bench::reportingFailure(searchFirstPage);
    benchmark::RegisterBenchmark("SQLite/LastName/WholeName", search, &sqliteDatabase, wholeNames())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SQLite/LastName/ThreeLetters", search, &sqliteDatabase, shortPrefixes())
        ->Unit(benchmark::kMillisecond);
    if (qEnvironmentVariableIntValue("CARDIO_BENCH_PGPORT") != 0) {
        benchmark::RegisterBenchmark("PostgreSQL/LastName/WholeName", search, &postgresDatabase, wholeNames())
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("PostgreSQL/LastName/ThreeLetters", search, &postgresDatabase, shortPrefixes())
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    const int status = bench::runBenchmarks();
    benchmark::Shutdown();
    // Connections close while the application still exists.
    sqliteConnection.reset();
    postgresConnection.reset();
    temporary.reset();
    return status;
}
