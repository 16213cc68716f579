// Runs the benchmarks and prints, for each work that has "<Work>/product" and "<Work>/baseline", and maybe
// "<Work>/floor", the ratios of their times; then the longest stalls of the windows' work. With --stall=<work> it only
// measures that work's stall, in a process of its own, and prints it.
//
// On a shared machine one timing swings by half, and a work timed right after another carries only that moment's
// load. So each benchmark is run several times, its runs shuffled among all the others', and a line's ratio is that of
// the fastest runs (Timed.h). Flags given on the command line override these.
#include "StallBench.h"
#include "Timed.h"
#include "standin/host/ClientProcess.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr char STALL_OPTION[] = "--stall=";
constexpr const char* DEFAULT_FLAGS[] = {"--benchmark_repetitions=7", "--benchmark_enable_random_interleaving=true",
                                         "--benchmark_display_aggregates_only=true"};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A benchmark run once has no aggregates; one run several times counts by its fastest run.
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool fastest = run.run_type == Run::RT_Aggregate && run.aggregate_name == qx::FASTEST;
            if (!(single || fastest) || run.error_occurred) {
                continue;
            }
            const std::string& name = run.run_name.function_name;
            if (name == qx::STALLS_BENCHMARK) {
                for (const auto& [work, counter] : run.counters) {
                    FStalls[work] = counter.value;
                }
                continue;
            }
            const std::size_t slash = name.find('/');
            const std::string kind = slash == std::string::npos ? std::string() : name.substr(slash + 1);
            Times& times = FTimes[name.substr(0, slash)];
            const double time = run.real_accumulated_time / static_cast<double>(run.iterations);
            (kind == "product" ? times.Product : kind == "baseline" ? times.Baseline : times.Floor) = time;
        }
    }

    void Finalize() override
    {
        std::printf("\nEach work by its fastest run:\n%-16s %-20s %s\n", "Work", "product / baseline",
                    "product / floor");
        for (const auto& [work, times] : FTimes) {
            if (times.Product > 0 && times.Baseline > 0) {
                std::printf("%-16s %-20.2f", work.c_str(), times.Product / times.Baseline);
                if (times.Floor > 0) {
                    std::printf(" %.2f", times.Product / times.Floor);
                }
                std::printf("\n");
            }
        }
        if (!FStalls.empty()) {
            std::printf("\nLongest stall of the event loop, in ms, at 50,000 payments (a work named with a number of "
                        "payments at that number), each work in a fresh process:");
            for (const auto& [work, milliseconds] : FStalls) {
                std::printf(" %s %.0f", work.c_str(), milliseconds);
            }
            std::printf("\n");
        }
    }

private:
    struct Times {
        double Product = 0;
        double Baseline = 0;
        double Floor = 0;
    };

    std::map<std::string, Times> FTimes;
    std::map<std::string, double> FStalls;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 2 && std::strncmp(argv[1], STALL_OPTION, std::strlen(STALL_OPTION)) == 0) {
        // A window's work runs as in the client.
        qx::standin::ActAsTheClientProcess();
        const QApplication application(argc, argv);
        return qx::MeasureStall(argv[1] + std::strlen(STALL_OPTION));
    }
    std::vector<char*> arguments(argv, argv + 1);
    for (const char* flag : DEFAULT_FLAGS) {
        arguments.push_back(const_cast<char*>(flag));
    }
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    const QApplication application(count, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
