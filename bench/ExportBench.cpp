// The spreadsheet and rich-text exports of a long report as the viewer runs them (a progress bar
// shown and told through a print watch, the windows answering between rows, the file written
// apart) beside the same export alone, at 10,000 and 100,000 rows: "ratio" is the watched time
// over the export's own, "held_ms" the longest the event loop went without a turn meanwhile,
// "most_MB" the most resident memory the export alone took beyond what the program held before it.
// Run by hand: build/bench/bench_exports (offscreen unless QT_QPA_PLATFORM says otherwise).
//
// On a loaded 15-core machine (Release): the spreadsheet at 10,000 rows 374 ms alone, 404 ms
// watched (ratio 1.08), held 21 ms; at 100,000 rows 5.51 s and 5.55 s (1.01), held 29 ms, after
// its last row. The rich text at 10,000 rows 362 ms and 368 ms, held 26 ms; at 100,000 rows
// 5.67 s and 5.77 s (1.02), held 27 ms.
// With the workbook's cells made on the window's thread and freed on the writing one, the
// spreadsheet at 100,000 rows held the window 136-151 ms before its first row, in the allocator
// gathering the cells the export before had left in that thread's memory.
// With the bar repainted at every row and the file written on the window's thread, the same
// exports took 2.5 times their work and held the window for the second the workbook was packed.
#include "BenchFailure.h"
#include "support/ProcessReading.h"
#include "platform/reportengine/ReportExport.h"
#include "platform/reportengine/ReportMemory.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <benchmark/benchmark.h>

using namespace cardio;

namespace {

// A table of `rows` requests of four columns.
std::unique_ptr<QTextDocument> longTable(int rows)
{
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    QTextTable* table = cursor.insertTable(rows, 4);
    for (int r = 0; r < rows; ++r) {
        const QString cells[] = {QStringLiteral("S%1").arg(100000 + r), QStringLiteral("PEÑA, ANA"), QStringLiteral("03/05/2024"), QStringLiteral("10.00")};
        for (int c = 0; c < 4; ++c)
            table->cellAt(r, c).firstCursorPosition().insertText(cells[c]);
    }
    return document;
}

using Export = bool (*)(const QTextDocument&, const QString&, const report::PartWritten&);

void exportOf(benchmark::State& state, Export exportFile, const char* file)
{
    const auto document = longTable(int(state.range(0)));
    QTemporaryDir out;
    const QString path = out.filePath(QString::fromLatin1(file));
    QProgressBar bar;
    bar.setFormat(QStringLiteral("Exporting row %v of %m"));
    bar.show();
    QCoreApplication::processEvents();
    // Once first: the document is laid out at its first export, as the viewer's is before it.
    if (!exportFile(*document, path, {}))
        return state.SkipWithError("the export was not written");
    for (auto _ : state) {
        report::giveBackFreedMemory();
        const double residentBefore = test::residentMegabytes();
        test::resetPeakMemory();
        QElapsedTimer alone;
        alone.start();
        if (!exportFile(*document, path, {}))
            return state.SkipWithError("the export was not written");
        const double aloneMs = alone.elapsed();
        state.counters["most_MB"] = test::residentMegabytes("VmHWM:") - residentBefore;

        qint64 held = 0;
        QElapsedTimer sinceTurn;
        QTimer ticker;
        ticker.setInterval(1);
        int heldAt = -1;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const qint64 gap = sinceTurn.restart();
            if (gap > held)
                heldAt = ui::PrintWatch::current() ? ui::PrintWatch::current()->printed() : -2;
            held = std::max(held, gap);
        });
        const ui::PrintWatch watch(&bar, [&bar](int done, int count) {
            bar.setMaximum(count);
            bar.setValue(done);
        });
        QElapsedTimer watched;
        watched.start();
        sinceTurn.start();
        ticker.start();
        if (!ui::runAnswering([&](const report::PartWritten& afterEachPart) { return exportFile(*document, path, afterEachPart); }))
            return state.SkipWithError("the export, watched, was not written");
        held = std::max(held, sinceTurn.elapsed());
        const double watchedMs = watched.elapsed();
        state.counters["alone_ms"] = aloneMs;
        state.counters["watched_ms"] = watchedMs;
        state.counters["ratio"] = watchedMs / std::max(1.0, aloneMs);
        state.counters["held_ms"] = double(held);
        state.counters["held_at_row"] = heldAt;   // the row told when the longest hold ended
    }
}

void Spreadsheet(benchmark::State& state) { exportOf(state, &report::exportSpreadsheet, "report.xlsx"); }
void RichText(benchmark::State& state) { exportOf(state, &report::exportRichText, "report.rtf"); }

BENCHMARK(Spreadsheet)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(RichText)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const int status = bench::runBenchmarks();
    benchmark::Shutdown();
    return status;
}
