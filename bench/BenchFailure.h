#pragma once
// A benchmark that fails ends as that benchmark's error, never the whole run; the run then ends
// with a failing exit code, so that no figure of failed work passes unseen.
#include <benchmark/benchmark.h>

#include <exception>
#include <utility>
#include <vector>

namespace cardio::bench {

// The benchmark `body` (the State and its arguments), whose failure (a database that cannot be
// made, a statement refused, a save not written) is told as the benchmark's error with its
// message; the other benchmarks run on.
template <typename Body>
auto reportingFailure(Body body)
{
    return [body](benchmark::State& state, auto&&... args) {
        try {
            body(state, std::forward<decltype(args)>(args)...);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    };
}

// The display the command line asks for, counting the benchmarks that ended in an error.
class FailureCounter : public benchmark::BenchmarkReporter {
public:
    FailureCounter() : m_display(benchmark::CreateDefaultDisplayReporter()) {}
    int failures() const { return m_failures; }

    bool ReportContext(const Context& context) override { return m_display->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            m_failures += run.error_occurred ? 1 : 0;
        m_display->ReportRuns(runs);
    }
    void Finalize() override { m_display->Finalize(); }

private:
    benchmark::BenchmarkReporter* m_display;
    int m_failures = 0;
};

// Runs the benchmarks the command line selects: 1 when one of them failed, 0 otherwise.
inline int runBenchmarks()
{
    FailureCounter counter;
    benchmark::RunSpecifiedBenchmarks(&counter);
    return counter.failures() > 0 ? 1 : 0;
}

} // namespace cardio::bench
