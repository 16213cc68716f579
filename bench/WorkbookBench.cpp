// Writing a large table to a workbook.
#include "platform/system/CodePage.h"
#include "platform/system/Paths.h"
#include "report/core/ExcelWriteTable.h"

#include "BareWorkbook.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace qx {
namespace {

constexpr int ROW_COUNT = 50'000;
constexpr int COLUMN_COUNT = 25;
constexpr int CHINESE_COLUMN_COUNT = 6;

QXStringVector2D Table(const std::string& company)
{
    QXStringVector2D table;
    for (int row = 0; row < ROW_COUNT; ++row) {
        QXStringVector& cells = table.emplace_back();
        for (int column = 0; column < COLUMN_COUNT; ++column) {
            cells.emplace_back((column < CHINESE_COLUMN_COUNT ? company : "2026") + std::to_string(row * 31 + column));
        }
    }
    return table;
}

void WorkbookProduct(benchmark::State& state)
{
    const QXStringVector2D table = Table("华东机械制造有限公司"_gbk);
    const QTemporaryDir folder;
    for (auto _ : state) {
        ExcelWriteTable(AnsiPath(folder.filePath("table.xlsx").toStdString()), table, "");
    }
}

void WorkbookBaseline(benchmark::State& state)
{
    const QXStringVector2D table = Table("华东机械制造有限公司");
    const QTemporaryDir folder;
    for (auto _ : state) {
        if (!WriteBareWorkbook(folder.filePath("table.xlsx").toStdString(), table)) {
            state.SkipWithError("not written");
        }
    }
}

BENCHMARK(WorkbookProduct)->Name("Workbook/product")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(WorkbookBaseline)->Name("Workbook/baseline")->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
} // namespace qx
