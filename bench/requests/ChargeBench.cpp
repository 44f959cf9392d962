// Pricing and saving a ten-line in-patient request on the generated hospital, as the request
// window saves it (through the station's list of saves) (see bench_actions: CARDIO_BENCH_FOLDER,
// CARDIO_BENCH_SCALE; on PostgreSQL too when CARDIO_BENCH_PGPORT is set, in bench_actions'
// database).
#include "BenchDatabases.h"
#include "BenchFailure.h"
#include "WindowSave.h"
#include "actions/ActionData.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/suite/clscodesearch.h"
#include "requests/ChargeRates.h"
#include "requests/ChargeSave.h"
#include "shared/Globals.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace cardio;

namespace {

// Sets how many BX exams the constructor below writes; the request takes its lines from that list,
// so both change together.
constexpr int kLines = 10;

// The members are destroyed in reverse order, so the connection is let go before the temporary
// folder that may hold its database file is removed. Keep `temporary` declared first.
struct Hospital {
    std::unique_ptr<QTemporaryDir> temporary;
    std::shared_ptr<db::Connection> connection;
    std::vector<HSExamRow> exams;

    explicit Hospital(db::Backend backend)
    {
        const bench::HospitalSizes sizes(qEnvironmentVariableIsSet("CARDIO_BENCH_SCALE") ? qEnvironmentVariable("CARDIO_BENCH_SCALE").toDouble()
                                                                                          : 1.0);
        hospitaldb::registerProcedures();
        connection = hospitaldb::openProgramDatabase(backend == db::Backend::SQLite
                                                         ? bench::benchFolderDatabase(temporary)
                                                         : bench::benchServerDatabase(QStringLiteral("cardio_bench_actions")));
        // Only the generated hospital is reused from an earlier run. The benchmark's own room and
        // exams are deleted and inserted again each time, so a database that already holds them
        // gives no duplicates.
        if (!bench::holdsHospital(*connection, sizes))
            bench::generateHospital(*connection, sizes);
        gblRevenueID = QStringLiteral("HS");
        // The benchmark's admission lies in a room of class A, which every exam has a rate for.
        connection->execute(QStringLiteral("DELETE FROM Build_File..tbCoRoom WHERE RoomID = 'BXROOM'"));
        connection->execute(QStringLiteral("INSERT INTO Build_File..tbCoRoom (RoomID, RoomClassID, StationID, Description) "
                                           "VALUES ('BXROOM', 'A', 'BX', 'BENCH ROOM')"));
        connection->execute(QStringLiteral("UPDATE Patient_Data..tbPatient SET RoomID = 'BXROOM' WHERE IDNum = '1000'"));
        for (int i = 0; i < kLines; ++i) {
            const QString code = QStringLiteral("BX%1").arg(i, 2, 10, QLatin1Char('0'));
            connection->execute(QStringLiteral("DELETE FROM Build_File..tbCoHsExam WHERE HsExamID = ?"), {code});
            connection->execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RateA, RateH, HMORateA, "
                                               "ICURate, rateSD) VALUES (?, ?, 'A', ?, ?, ?, ?, ?)"),
                                {code, QStringLiteral("BENCH EXAM %1").arg(i), 400 + i, 380 + i, 390 + i, 500 + i, 300 + i});
            // The row handed to the pricing repeats the code, name, RateA and RateH just inserted;
            // the other three rates are set in the table only.
            HSExamRow exam;
            exam.ResultCode = code;
            exam.HSExam = QStringLiteral("BENCH EXAM %1").arg(i);
            exam.RateA = 400 + i;
            exam.RateH = 380 + i;
            exams.push_back(exam);
        }
    }
};

// Every rule switched on, so that each line asks every pricing question.
requests::SiteRules everyRule()
{
    requests::SiteRules site;
    site.clientName = QStringLiteral("PYRN");
    site.isHMO = site.isRavendi = site.isAllowICURate = site.isAllowValidateSenior = site.isInterNationalRate = true;
    site.isHolidayToday = true;
    site.holidayRate = 10;
    return site;
}

// The library may call this several times while it settles the number of iterations, and each call
// opens the hospital again. Timing starts with the loop, so the setup above it is not in the
// figure.
void priceAndSaveTenLines(benchmark::State& state, db::Backend backend)
{
    Hospital hospital(backend);
    // An admission in the middle of the generated ones.
    const QString admission = hospital.connection->scalar(QStringLiteral("SELECT IDNum FROM Patient_Data..tbPatient WHERE IDNum = '1000'")).toString();
    // Read back from the admission, so it is the BXROOM that the constructor put there.
    const QString room = hospital.connection->scalar(QStringLiteral("SELECT RoomID FROM Patient_Data..tbPatient WHERE IDNum = ?"),
                                                     {admission}).toString();
    const QString hospNum = hospital.connection->scalar(QStringLiteral("SELECT HospNum FROM Patient_Data..tbPatient WHERE IDNum = ?"),
                                                        {admission}).toString();
    // Made once for all iterations: anything it keeps after one request is there for the next.
    requests::ChargeRates rates(*hospital.connection);
    const requests::SiteRules site = everyRule();
    // Declared before the list so that it outlives it: the list stops using station.ini before the
    // folder goes.
    QTemporaryDir station;
    const bench::StationList list(station.filePath(QStringLiteral("station.ini")));
    bench::RequestWindow window;
    for (auto _ : state) {
        // Building and pricing the request are timed together with the save. The saved rows stay,
        // so the admission's charges grow with each iteration.
        requests::ChargeRequest request;
        request.patIdNum = request.idNumText = admission;
        request.hospNum = hospNum;
        request.doctorId = QStringLiteral("D003");
        request.doctor = QStringLiteral("GARCIA, ANA");
        request.room = room;
        request.userCode = QStringLiteral("BENCH");
        request.clientName = site.clientName;
        for (const HSExamRow& exam : hospital.exams) {
            // The last 'A' is the class of BXROOM as inserted above; the two must agree.
            const requests::ExamPrice price = requests::priceExam(rates, exam, {admission, admission, room, QStringLiteral("A")}, site);
            // With a quantity of 1 the unit price also serves as the line's amount.
            request.lines.push_back({QStringLiteral("HS"), exam.ResultCode, exam.HSExam, QStringLiteral("ROUTINE"), QStringLiteral("1"),
                                     price.unit, price.unit, QStringLiteral("HS"), {}, {}});
        }
        // Throws when the save is not written, which ends the loop at that iteration.
        const requests::SavedCharge saved = window.save(*hospital.connection, request);
        benchmark::DoNotOptimize(saved.chargeSlip);
    }
}
// The wrapped function is what gets registered, here and in main. It must stand before the macro,
// because objects of one file are initialised in the order they are written.
const auto PriceAndSaveTenLines = bench::reportingFailure(priceAndSaveTenLines);
BENCHMARK_CAPTURE(PriceAndSaveTenLines, SQLite, db::Backend::SQLite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // An unset port, or one that is not a number, reads as 0 and leaves SQLite alone. Registration
    // has to come before the run.
    if (qEnvironmentVariableIntValue("CARDIO_BENCH_PGPORT") != 0)
        benchmark::RegisterBenchmark("PriceAndSaveTenLines/PostgreSQL", PriceAndSaveTenLines, db::Backend::PostgreSQL)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    // The result becomes the exit code, so it is held until the library has shut down.
    const int status = bench::runBenchmarks();
    benchmark::Shutdown();
    return status;
}
