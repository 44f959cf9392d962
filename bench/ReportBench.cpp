// Rendering a 1,000-row report to PDF on the embedded database.
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportExport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>

using namespace cardio;

namespace {

struct Listing {
    QTemporaryDir folder;
    std::shared_ptr<db::Connection> connection;

    explicit Listing(int rows)
    {
        db::ConnectionOptions options;
        options.folder = folder.path();
        connection = hospitaldb::openProgramDatabase(options);
        const QString hospNum = connection->scalar(QStringLiteral("SELECT HospNum FROM Patient_Data..tbMaster")).toString();
        const QString item = connection->scalar(QStringLiteral("SELECT HsExamID FROM Build_File..tbCoHsExam")).toString();
        db::Transaction transaction(*connection);
        for (int i = 0; i < rows; ++i)
            connection->execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, ItemID, TransDate, Amount) VALUES (?, ?, ?, ?, ?)"),
                                {QStringLiteral("B%1").arg(i, 6, 10, QLatin1Char('0')), hospNum, item,
                                 QDateTime(QDate(2024, 5, 1 + i % 28), QTime(8, 0)).addSecs(i), 350.25 + i});
        transaction.commit();
    }
};

void RenderListingToPdf(benchmark::State& state)
{
    Listing listing(int(state.range(0)));
    QTemporaryDir out;
    for (auto _ : state) {
        auto report = report::Report::open(QStringLiteral(CARDIO_BENCH_TEMPLATE));
        report->setHospitalName(QStringLiteral("DEMO GENERAL HOSPITAL"));
        report->setHospitalAddress(QStringLiteral("100 Main Street, Demo City"));
        report->logOn(listing.connection, QStringLiteral("CARDIO"));
        report->setParameterValue(0, QDate(2024, 5, 1));
        report->setParameterValue(1, QDate(2024, 6, 1));
        const auto document = report->render();
        report::exportPdf(*document, out.filePath(QStringLiteral("listing.pdf")));
        state.counters["pages"] = document->pageCount();
    }
}
BENCHMARK(RenderListingToPdf)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
