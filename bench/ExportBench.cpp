// The spreadsheet and rich-text exports of a long report as the viewer runs them (a progress bar
// shown and told through a print watch, the windows answering between rows, the file written
// apart) beside the same export alone, at 10,000 and 100,000 rows: "ratio" is the watched time
// over the export's own, "held_ms" the longest the event loop went without a turn meanwhile.
// Run by hand: build/bench/bench_exports (offscreen unless QT_QPA_PLATFORM says otherwise).
//
// On a loaded 15-core machine (Release): the spreadsheet at 10,000 rows 391 ms alone, 422 ms
// watched (ratio 1.08), held 26 ms; at 100,000 rows 5.85 s and 6.08 s (1.04), held 131 ms
// once, before its first row, of which 60-90 ms is the allocator gathering the cells the export
// before freed (80 ms held with GLIBC_TUNABLES=glibc.malloc.mxfast=0). The rich text at 10,000
// rows 507 ms and 373 ms, held 20 ms; at 100,000 rows 5.63 s and 5.61 s (1.00), held 27 ms.
// With the bar repainted at every row and the file written on the window's thread, the same
// exports took 2.5 times their work and held the window for the second the workbook was packed.
#include "platform/reportengine/ReportExport.h"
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
    exportFile(*document, path, {});
    for (auto _ : state) {
        QElapsedTimer alone;
        alone.start();
        exportFile(*document, path, {});
        const double aloneMs = alone.elapsed();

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
        ui::runAnswering([&](const report::PartWritten& afterEachPart) { return exportFile(*document, path, afterEachPart); });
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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
