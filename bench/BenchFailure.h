#pragma once
// A benchmark that fails ends as that benchmark's error, never the whole run.
#include <benchmark/benchmark.h>

#include <exception>
#include <utility>

namespace cardio::bench {

// The benchmark `body` (the State and its arguments), whose failure (a database that cannot be
// made, a statement refused) is told as the benchmark's error with its message; the other
// benchmarks run on.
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

} // namespace cardio::bench
