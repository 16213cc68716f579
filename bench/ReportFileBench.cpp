// Building the report files of a very busy day.
#include "host/HostServices.h"
#include "host/UUIDGenerate.h"
#include "platform/system/Paths.h"
#include "report/core/ReportBuilder.h"
#include "standin/backend/report/Samples.h"
#include "standin/host/Host.h"
#include "types/QXStringVector2D.h"

#include "BareWorkbook.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <fstream>

namespace qx {
namespace {

constexpr int PAYMENT_COUNT = 50'000;

// A started host, for its report directory, and the day's payments.
class BusyDay {
public:
    BusyDay()
    {
        if (!FHost.Start()) {
            throw std::runtime_error("The host did not start");
        }
        for (int i = 0; i < PAYMENT_COUNT; ++i) {
            QXProperty& row = FRows.emplace_back(standin::SamplePayment("2024-05-06", i));
            row.insert({{"DTAYER", "2024"}, {"DAYIDX", "20240506"}, {"OPRTYP", "01"}});
        }
    }

    ReportFile Build(ReportFormat format)
    {
        ReportBuilder builder({DataType::LargePayments, ReportOrigin::Automatic, standin::SampleConfiguration({}),
                               "20240506", UUIDGenerate::Generate()},
                              FRecordIds);
        return std::get<ReportFile>(format == ReportFormat::Package ? builder.WritePackage(FRows)
                                                                    : builder.WriteSheet(FRows, [](ExportProblem) {}));
    }

private:
    QTemporaryDir FHome;
    standin::Host FHost{FHome.path().toStdString(), standin::SIMPLIFIED_CHINESE};
    QXPropertyVector FRows;
    QXStringVector FRecordIds;
};

// The cells of the sheet in UTF-8: the two head rows, and the values of the package's records.
QXStringVector2D SheetCells(const QXString& packageText)
{
    QXStringVector2D cells = {{}, {}};
    for (const ReportColumn& column : ReportColumns(DataType::LargePayments)) {
        cells[0].emplace_back(column.Name);
        cells[1].emplace_back(AnsiToUtf8(column.Title));
    }
    const std::string text = AnsiToUtf8(packageText);
    for (const QXString& line : StrSplit(text.substr(text.find("<Record>")), "\r\n")) {
        const std::size_t valueStart = line.find('>') + 1;
        if (line == "<Record>") {
            cells.emplace_back();
        } else if (valueStart < line.size()) {
            cells.back().emplace_back(line.substr(valueStart, line.rfind('<') - valueStart));
        }
    }
    return cells;
}

void Product(benchmark::State& state, ReportFormat format)
{
    BusyDay day;
    for (auto _ : state) {
        benchmark::DoNotOptimize(day.Build(format));
    }
}

// One iconv pass over the finished text, and one write.
void PackageFileBaseline(benchmark::State& state)
{
    BusyDay day;
    const ReportFile file = day.Build(ReportFormat::Package);
    QXString text = file.Records[0].GetValue("FILCOT");
    iconv_t converter = iconv_open("UTF-8", "CP936");
    for (auto _ : state) {
        std::string utf8(text.size() * 3 / 2, '\0');
        char* in = text.data();
        char* out = utf8.data();
        std::size_t inLeft = text.size();
        std::size_t outLeft = utf8.size();
        iconv(converter, &in, &inLeft, &out, &outLeft);
        if (!std::ofstream(NativePath(file.Path), std::ios::binary).write(utf8.data(), out - utf8.data())) {
            state.SkipWithError("not written");
        }
    }
    iconv_close(converter);
}

void SheetFileBaseline(benchmark::State& state)
{
    BusyDay day;
    const ReportFile file = day.Build(ReportFormat::Package);
    const QXStringVector2D cells = SheetCells(file.Records[0].GetValue("FILCOT"));
    for (auto _ : state) {
        if (!WriteBareWorkbook(NativePath(file.Path + ".xlsx"), cells)) {
            state.SkipWithError("not written");
        }
    }
}

BENCHMARK_CAPTURE(Product, package, ReportFormat::Package)
    ->Name("PackageFile/product")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(PackageFileBaseline)->Name("PackageFile/baseline")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Product, sheet, ReportFormat::Sheet)
    ->Name("SheetFile/product")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(SheetFileBaseline)->Name("SheetFile/baseline")->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
} // namespace qx
