// How every work is timed. Each benchmark runs several times, its runs shuffled among all the others' (see Main.cpp),
// and a work counts by its fastest run: the load of other programs on a shared machine only ever slows a run down,
// by up to a half here.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace qx {

inline constexpr char FASTEST[] = "fastest";

// Does the work once untimed, then once for each timed iteration, so that every timed run finds the heap as the work
// itself leaves it rather than as whichever benchmark ran before.
template <typename Work>
void Time(benchmark::State& state, const Work& work)
{
    work();
    for (auto _ : state) {
        work();
    }
}

template <int Iterations>
void Timed(benchmark::internal::Benchmark* work)
{
    work->Unit(benchmark::kMillisecond)
        ->Iterations(Iterations)
        ->ComputeStatistics(FASTEST, [](const std::vector<double>& times) { return *std::ranges::min_element(times); });
}

} // namespace qx
