// The program's own report templates rendered on the generated hospital (see bench_actions:
// CARDIO_BENCH_FOLDER, CARDIO_BENCH_SCALE): each to its first page and to a PDF, and the daily
// transaction report over 2, 9, 17 and 87 days (about 1,150, 5,200, 9,750 and 50,000 rows) and
// over every request (about 100,000 rows at the smallest scale) to see that its time grows with
// the rows; the hand-over of a laid-out report of the daily report's shape to the viewer; and the
// memory the program holds before, while and after the viewer shows the daily report of many
// requests.
#include "BenchDatabases.h"
#include "BenchFailure.h"
#include "support/ProcessReading.h"
#include "actions/ActionData.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportExport.h"
#include "platform/reportengine/ReportMemory.h"
#include "platform/reportengine/ReportView.h"
#include "reports/ReportRoutines.h"
#include "reports/frmReportViewer.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QToolButton>
#include <QTimer>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include <atomic>

using namespace cardio;

namespace {

std::unique_ptr<QTemporaryDir> temporary;
std::shared_ptr<db::Connection> hospital;

std::shared_ptr<db::Connection> hospitalDatabase()
{
    if (!hospital) {
        const bench::HospitalSizes sizes(qEnvironmentVariableIsSet("CARDIO_BENCH_SCALE") ? qEnvironmentVariable("CARDIO_BENCH_SCALE").toDouble()
                                                                                          : 1.0);
        hospital = hospitaldb::openProgramDatabase(bench::benchFolderDatabase(temporary));
        if (!bench::holdsHospital(*hospital, sizes))
            bench::generateHospital(*hospital, sizes);
    }
    return hospital;
}

// A day in the middle of the generated requests of the smallest scale.
const QDate kDay(2015, 3, 1);

std::shared_ptr<report::Report> opened(const char* name, const QVariantList& values)
{
    auto report = report::Report::open(QStringLiteral(CARDIO_BENCH_REPORTS "/") + QString::fromLatin1(name));
    report->setHospitalName(QStringLiteral("DEMO GENERAL HOSPITAL"));
    report->setHospitalAddress(QStringLiteral("100 Main Street, Demo City"));
    report->logOn(hospitalDatabase(), QStringLiteral("CARDIO"));
    for (int i = 0; i < values.size(); ++i)
        report->setParameterValue(i, values[i]);
    return report;
}

void toPdf(benchmark::State& state, const char* name, const QVariantList& values)
{
    QTemporaryDir out;
    // Where the time goes: the rows read and laid out in pages, then the pages written.
    QElapsedTimer phase;
    for (auto _ : state) {
        phase.start();
        const auto document = opened(name, values)->render();
        state.counters["layout_ms"] = double(phase.restart());
        report::exportPdf(*document, out.filePath(QStringLiteral("report.pdf")));
        state.counters["pdf_ms"] = double(phase.elapsed());
        state.counters["pages"] = document->pages();
    }
}

// The viewer's road: the layout that hands the first page while the rest is read, stopped there.
void toFirstPage(benchmark::State& state, const char* name, const QVariantList& values)
{
    for (auto _ : state) {
        std::stop_source stop;
        std::unique_ptr<report::ReportDocument> firstPage;
        const report::Report::LayOut layOut = opened(name, values)->renderLater([&](std::unique_ptr<report::ReportDocument> page) {
            firstPage = std::move(page);
            stop.request_stop();
        });
        const auto whole = layOut(stop.get_token());
        benchmark::DoNotOptimize(firstPage ? firstPage->pages() : whole->pages());
    }
}

QVariantList dailyValues(int days) { return {QStringLiteral("H"), QStringLiteral("A"), kDay, kDay.addDays(days - 1), QStringLiteral("HS")}; }

void DailyTransactionToPdf(benchmark::State& state) { toPdf(state, "Report_DailyTransaction.RPT", dailyValues(int(state.range(0)))); }
void DailyTransactionFirstPage(benchmark::State& state)
{
    toFirstPage(state, "Report_DailyTransaction.RPT", dailyValues(int(state.range(0))));
}
BENCHMARK(DailyTransactionToPdf)->ArgName("days")->Arg(2)->Arg(9)->Arg(17)->Arg(87)->Unit(benchmark::kMillisecond);
// Every generated request of the smallest scale: about 100,000 rows.
void DailyTransactionAllToPdf(benchmark::State& state)
{
    const QDate first(2015, 1, 1);
    toPdf(state, "Report_DailyTransaction.RPT", {QStringLiteral("H"), QStringLiteral("A"), first, first.addDays(180), QStringLiteral("HS")});
}
BENCHMARK(DailyTransactionAllToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(DailyTransactionFirstPage)->ArgName("days")->Arg(2)->Arg(17)->Unit(benchmark::kMillisecond);

const QDate kMonth(2015, 3, 1);
const QDate kMonthEnd(2015, 3, 31);
const QDate kYear(2015, 1, 1);
const QDate kYearEnd(2015, 12, 31);

void MonthlyCensusToPdf(benchmark::State& state)
{
    toPdf(state, "Report_MonthlyCensus.RPT", {kMonth, kMonthEnd, QStringLiteral("H"), QStringLiteral("A"), QStringLiteral("U")});
}
void YearlyIncomeToPdf(benchmark::State& state)
{
    toPdf(state, "Report_MonthlyIncomeReport.RPT", {QStringLiteral("H"), QStringLiteral("A"), kYear, kYearEnd, QStringLiteral("HS")});
}
void ReadersFeeToPdf(benchmark::State& state)
{
    toPdf(state, "ProceduresReaderFee.RPT", {kMonth, kMonthEnd, QStringLiteral("U")});
}
void PatientLedgerToPdf(benchmark::State& state)
{
    QVariantList values(13, QString());
    toPdf(state, "PatientLedger.RPT", values << QStringLiteral("1000"));
}
BENCHMARK(MonthlyCensusToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(YearlyIncomeToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadersFeeToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(PatientLedgerToPdf)->Unit(benchmark::kMillisecond);

// A laid-out report of the daily report's shape: a heading, a table of seven columns (38 rows a
// letter page), and a closing total.
std::unique_ptr<report::ReportDocument> dailyShaped(int rows)
{
    QString html = QStringLiteral("<h2>DAILY TRANSACTION REPORT</h2><table><thead><tr><th>Request</th><th>Patient</th><th>Date</th>"
                                  "<th>Exam</th><th>Amount</th><th>Class</th><th>User</th></tr></thead>");
    for (int row = 0; row < rows; ++row)
        html += QStringLiteral("<tr><td>R%1</td><td>PATIENT, NAME</td><td>03/01/2024</td><td>ECG 12 LEADS</td><td>1,234.50</td>"
                               "<td>HS</td><td>CLERK</td></tr>")
                    .arg(row, 6, 10, QLatin1Char('0'));
    html += QStringLiteral("</table><h2>Totals</h2><p>%1 requests</p>").arg(rows);
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    return std::make_unique<report::ReportDocument>(html, letter);
}

// The whole report handed to the viewer once it is laid out, until its page is painted: the
// time the window's thread is held then. Measured (release build, 15 cores shared with other
// builds): 5.5 ms at 962 pages, 2.8 ms at 10,578 pages, the painting of the page in sight. A
// group tree that read every cell of the table took 136 ms at 7,693 pages and 239 ms at 15,385.
void ViewerHandOver(benchmark::State& state)
{
    std::unique_ptr<report::ReportDocument> document = dailyShaped(int(state.range(0)));
    state.counters["pages"] = document->pages();
    report::ReportView view;
    view.setGroupTreeEnabled(true);
    view.setGroupTreeShown(true);
    view.resize(1920, 1080);
    view.show();
    QApplication::processEvents();
    for (auto _ : state) {
        QElapsedTimer handOver;
        handOver.start();
        view.setReportSource(std::move(document));
        view.repaint();
        state.SetIterationTime(double(handOver.nsecsElapsed()) / 1e9);
        document = view.takeReportSource();
    }
}
BENCHMARK(ViewerHandOver)->ArgName("rows")->Arg(50000)->Arg(550000)->UseManualTime()->Unit(benchmark::kMillisecond);

using test::layoutThreadsRun;
using test::residentMegabytes;
using test::resetPeakMemory;

// An embedded database of so many requests of one day, one in seven of a long exam and patient.
std::shared_ptr<db::Connection> requestsDatabase(QTemporaryDir& folder, int rows)
{
    db::ConnectionOptions options;
    options.backend = db::Backend::SQLite;
    options.folder = folder.path();
    auto connection = hospitaldb::openProgramDatabase(options);
    connection->execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam) VALUES ('BE1', '12-LEAD ECG'), "
                                       "('BE2', 'TWO-DIMENSIONAL ECHOCARDIOGRAPHY WITH DOPPLER AND COLOR FLOW MAPPING')"));
    connection->execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES "
                                       "('BH1', 'DELA CRUZ', 'JUAN'), ('BH2', 'SANTOS-VILLANUEVA', 'MARIA CONCEPCION')"));
    connection->execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                       "INSERT INTO Cardio..tbHrtMaster (RequestNum, Idnum, HospNum, ItemID, UserID, TransDate, Amount, RevenueID) "
                                       "SELECT 'B' || CAST(1000000 + i AS VARCHAR(10)), 'A' || CAST(i AS VARCHAR(10)), "
                                       "CASE WHEN i % 7 = 0 THEN 'BH2' ELSE 'BH1' END, CASE WHEN i % 7 = 0 THEN 'BE2' ELSE 'BE1' END, "
                                       "'CLERK', ?, 1000 + i % 500 + 0.5, 'HS' FROM n"),
                        {rows, QDateTime(kDay, QTime(8, 0))});
    return connection;
}

// The daily transaction report of so many requests, opened twice in the viewer as the program
// opens it: the program's memory before, at its most while the report is read and laid out, once
// it is shown, and after the viewer closed and its threads ended, each time; and the longest the
// window was held meanwhile. Measured (release build, 15 cores shared with other builds): at
// 400,000 rows 1.7 GB at most (the layout's data, then the layout), 1.13 GB shown, 63 MB after
// each close from 38 MB before; the viewer kept 16 KB a row before, and most of it once closed.
// At 100,000 rows on 2 cores (release build, machine shared): 537-564 MB at most, 329 MB shown,
// 51 MB after each close; the layout of the round before the parts of about 1,000 rows (parts of
// 6,250, every part's document kept) took 1,746-1,960 MB at most, 1,656 MB shown and kept
// 1,273 MB after the close, in 1.11 times the wall time of the whole benchmark. The most the
// layout takes beyond what the program held once the rows were read (`layout MB`), against the
// estimate the report is weighed by (ReportDocument::memoryNeed, fitted to these and to the
// tests' reports of 4 columns on 2 cores), each size a process of its own on 15 cores: 129-133 MB
// at 10,000 rows against 155, 522-580 MB at 100,000 against 611, 972-1,061 MB at 400,000 against
// 1,218; of address space without a limit 784-806, 1,421 and 2,157-2,373 MB against 856, 2,078
// and 3,352, where the least limit that shows a report whole lies above that peak by what its
// stages claim before they begin (between 1,800 and 1,950 MB at 100,000 rows). The peak is the
// layout's data and HTML at 400,000 rows, and the parts' documents with the report's own text
// made of their rows below.
// The longest the window's event loop went without running a 5 ms timer while it watched.
class LoopHold {
public:
    LoopHold()
    {
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { m_longest = std::max(m_longest, m_sinceTick.restart()); });
    }
    void start()
    {
        m_sinceTick.start();
        m_ticker.start(5);
    }
    void stop() { m_ticker.stop(); }
    qint64 longest() const { return m_longest; }

private:
    qint64 m_longest = 0;
    QElapsedTimer m_sinceTick;
    QTimer m_ticker;
};

// A closed report is freed on a layout thread, which then ends.
void awaitLayoutThreadsEnd()
{
    QElapsedTimer ending;
    ending.start();
    while (layoutThreadsRun() && ending.elapsed() < 60000) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

// The daily report of the generated requests, as the viewer opens it.
void openDailyReport(const std::shared_ptr<db::Connection>& connection)
{
    gblReport = report::Report::open(QStringLiteral(CARDIO_BENCH_REPORTS "/Report_DailyTransaction.RPT"));
    gblReport->logOn(connection, QStringLiteral("CARDIO"));
    const QVariantList values{QStringLiteral("DEMO GENERAL HOSPITAL"), QStringLiteral("100 Main Street"), kDay, kDay, QStringLiteral("HS")};
    for (int i = 0; i < values.size(); ++i)
        gblReport->setParameterValue(i, values[i]);
}

// The daily report's data set reads eight columns a row.
constexpr int kDailyColumns = 8;

// Answers every message at once and keeps what it said.
class TellingPrompts : public ui::PromptHandler {
public:
    ui::Answer ask(const ui::Message& message) override
    {
        told << message.text;
        return ui::Answer::Ok;
    }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    void setBusy(bool) override {}
    ui::PrintEnd print(const ui::PagedDocument&) override { return {ui::PrintEnd::Kind::Printed, {}}; }
    QStringList told;
};

// Opens the daily report in the viewer on a workstation that has, as the report is weighed, the
// memory its estimate asks and no more: 1 when it is laid out whole, 0 when it is refused.
double laidOutAtItsEstimate(const std::shared_ptr<db::Connection>& connection, qint64 estimate)
{
    TellingPrompts prompts;
    ui::PromptHandler* previous = ui::Prompts::setHandler(&prompts);
    report::setMemoryReading([estimate, weighed = false]() mutable {
        if (!std::exchange(weighed, true))
            report::setMemoryAvailable(estimate);
        return report::MemoryRoom{estimate, std::nullopt};
    });
    openDailyReport(connection);
    bool whole = false;
    {
        frmReportViewer viewer;
        QTimer ended;
        QObject::connect(&ended, &QTimer::timeout, &viewer, [&] {
            whole = viewer.crViewer1->reportSource() && !viewer.crViewer1->isPreview();
            if (whole || !prompts.told.isEmpty())
                viewer.close();
        });
        ended.start(50);
        viewer.exec();
    }
    awaitLayoutThreadsEnd();
    report::setMemoryReading({});
    report::setMemoryAvailable(std::nullopt);
    ui::Prompts::setHandler(previous);
    return whole && prompts.told.isEmpty() ? 1 : 0;
}

void ViewerMemory(benchmark::State& state)
{
    const int rows = int(state.range(0));
    QTemporaryDir folder;
    const std::shared_ptr<db::Connection> connection = requestsDatabase(folder, rows);
    // What the program held as the report was weighed before its layout, its rows read, and the
    // most it held while they were read; the weighing is told that nothing limits it.
    std::atomic<double> residentWeighed = -1;
    std::atomic<double> addressSpaceWeighed = -1;
    std::atomic<double> mostWhileRead = -1;
    report::setMemoryReading([&] {
        residentWeighed = residentMegabytes();
        addressSpaceWeighed = residentMegabytes("VmSize:");
        mostWhileRead = residentMegabytes("VmHWM:");
        resetPeakMemory();
        return report::MemoryRoom{};
    });
    constexpr double megabyte = 1024 * 1024;
    const report::MemoryNeed estimate = report::ReportDocument::memoryNeed(rows, qint64(rows) * kDailyColumns, rows);
    state.counters["estimate MB"] = double(estimate.resident) / megabyte;
    state.counters["estimate address MB"] = double(estimate.addressSpace) / megabyte;
    for (auto _ : state) {
        const double before = residentMegabytes();
        for (const char* opening : {"first", "second"}) {
            openDailyReport(connection);
            resetPeakMemory();
            double shown = -1;
            double mostLaidOut = -1;   // since the weighing
            // The longest the window's event loop was held until the whole report was shown.
            LoopHold held;
            {
                frmReportViewer viewer;
                QTimer whole;
                QObject::connect(&whole, &QTimer::timeout, &viewer, [&] {
                    if (!viewer.crViewer1->reportSource() || viewer.crViewer1->isPreview())
                        return;
                    whole.stop();
                    held.stop();
                    shown = residentMegabytes();
                    mostLaidOut = residentMegabytes("VmHWM:");
                    viewer.close();
                });
                whole.start(50);
                held.start();
                viewer.exec();
            }
            awaitLayoutThreadsEnd();
            const std::string name(opening);
            state.counters[name + " most MB"] = std::max<double>(mostWhileRead, mostLaidOut);
            state.counters[name + " layout MB"] = mostLaidOut - residentWeighed;
            // The process's address space at its most is not reset: the first opening's only.
            if (name == "first")
                state.counters["layout address MB"] = residentMegabytes("VmPeak:") - addressSpaceWeighed;
            state.counters[name + " shown MB"] = shown;
            state.counters[name + " closed MB"] = residentMegabytes();
            state.counters[name + " held ms"] = double(held.longest());
        }
        state.counters["before MB"] = before;
        report::setMemoryReading({});
        state.counters["laid out at estimate"] = laidOutAtItsEstimate(connection, estimate.resident);
    }
}
BENCHMARK(ViewerMemory)->ArgName("rows")->Arg(10000)->Arg(100000)->Arg(300000)->Arg(400000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Answers the export's file question with a file of its own and every message at once.
class ExportPrompts : public ui::PromptHandler {
public:
    explicit ExportPrompts(QString file) : m_file(std::move(file)) {}
    ui::Answer ask(const ui::Message&) override { return ui::Answer::Ok; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return m_file; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    void setBusy(bool) override {}
    ui::PrintEnd print(const ui::PagedDocument&) override { return {ui::PrintEnd::Kind::Printed, {}}; }

private:
    QString m_file;
};

// A spreadsheet export pressed as soon as the viewer opens, before the whole report is laid
// out: the longest the window's event loop was held from the opening to the file written, and
// when the whole report was shown (where the export begins) and the file written. Where the time
// and memory go, at 100,000 rows on 2 cores of a 15-core machine shared with other builds
// (release build; whole processes of this benchmark taken in turn, medians): the report shown at
// 30-32 s, the file written at 50-54 s, 846 MiB at most. The long table's parts of about 1,000
// rows cost no time against parts of about 6,250, the budget before them: 1.02 times the wall
// time (0.83-1.21), 845 MiB at most against 937 (on all 15 cores 0.88 times, 866 MiB against
// 1,531). Against the layout of the round before them (parts of 6,250 rows, every part's
// document kept, its rows' HTML kept to the end): 0.95 times the processor time, 0.95-1.25 times
// the wall time as the machine's load went, 846 MiB at most against 2,527. Giving the freed
// memory back (the trim threshold, malloc_trim) costs no time either: 0.94 times the wall time
// of keeping it, 845 MiB against 1,296. The memory claims before each stage of the layout read
// the system's figures a few hundred times a report: no time that shows.
void ViewerExportPressedEarly(benchmark::State& state)
{
    const int rows = int(state.range(0));
    QTemporaryDir folder;
    const std::shared_ptr<db::Connection> connection = requestsDatabase(folder, rows);
    const QString file = folder.filePath(QStringLiteral("daily.xlsx"));
    ExportPrompts prompts(file);
    ui::PromptHandler* previous = ui::Prompts::setHandler(&prompts);
    for (auto _ : state) {
        QFile::remove(file);
        openDailyReport(connection);
        LoopHold held;
        QElapsedTimer took;
        qint64 laidOut = -1;
        {
            frmReportViewer viewer;
            QTimer::singleShot(0, viewer.imgExcel, &QToolButton::click);
            QTimer written;
            QObject::connect(&written, &QTimer::timeout, &viewer, [&] {
                if (laidOut < 0 && viewer.crViewer1->reportSource() && !viewer.crViewer1->isPreview())
                    laidOut = took.elapsed();
                if (QFile::exists(file) && !viewer.crViewer1->isPreview())
                    viewer.close();
            });
            written.start(50);
            took.start();
            held.start();
            viewer.exec();
            held.stop();
        }
        state.counters["held ms"] = double(held.longest());
        state.counters["laid out ms"] = double(laidOut);
        state.counters["written ms"] = double(took.elapsed());
        awaitLayoutThreadsEnd();
    }
    ui::Prompts::setHandler(previous);
}
BENCHMARK(ViewerExportPressedEarly)->ArgName("rows")->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const int status = bench::runBenchmarks();
    benchmark::Shutdown();
    hospital.reset();
    temporary.reset();
    return status;
}
