// Runs the benchmarks and prints, for each pair "<Work>/product" and "<Work>/baseline", the ratio of their times.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && !run.counters.empty()) {
                for (const auto& [work, counter] : run.counters) {
                    FStalls[work] = counter.value;
                }
            } else if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                const std::string& name = run.run_name.function_name;
                Pair& pair = FPairs[name.substr(0, name.find('/'))];
                (name.ends_with("/product") ? pair.Product : pair.Baseline) +=
                    run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
    }

    void Finalize() override
    {
        std::printf("\n%-16s %s\n", "Work", "product / baseline");
        for (const auto& [work, pair] : FPairs) {
            if (pair.Product > 0 && pair.Baseline > 0) {
                std::printf("%-16s %.2f\n", work.c_str(), pair.Product / pair.Baseline);
            }
        }
        if (!FStalls.empty()) {
            std::printf("\nLongest stall of the event loop, in ms, at 50,000 payments:");
            for (const auto& [work, milliseconds] : FStalls) {
                std::printf(" %s %.0f", work.c_str(), milliseconds);
            }
            std::printf("\n");
        }
    }

private:
    struct Pair {
        double Product = 0;
        double Baseline = 0;
    };

    std::map<std::string, Pair> FPairs;
    std::map<std::string, double> FStalls;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
