// How every work is timed. Each benchmark runs several times, its runs shuffled among all the others' (see Main.cpp),
// and a work counts by its fastest run: the load of other programs on a shared machine only ever slows a run down,
// by up to a half here.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qx {

inline constexpr char FASTEST[] = "fastest";

// Does the work once untimed, then once for each timed iteration, so that every timed run finds the heap as the work
// itself leaves it rather than as whichever benchmark ran before. Before each timed run the freed pages go back to the
// system: a work whose large block happened to land on pages that another work had left in the heap would skip their
// faults, and be timed a quarter faster than its equal.
template <typename Work>
void Time(benchmark::State& state, const Work& work)
{
    work();
    for (auto _ : state) {
        state.PauseTiming();
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
        state.ResumeTiming();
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
