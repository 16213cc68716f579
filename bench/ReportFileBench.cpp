// Building the report files of a very busy day.
#include "host/HostServices.h"
#include "host/UUIDGenerate.h"
#include "platform/system/Paths.h"
#include "report/core/ReportBuilder.h"
#include "standin/backend/report/Samples.h"
#include "standin/host/Host.h"
#include "types/QXStringVector2D.h"
#include "types/xml/RecordSetXml.h"

#include "BareIconv.h"
#include "BareWorkbook.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <span>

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
        ReportBuilder builder(
            {DataType::LargePayments, ReportOrigin::Automatic, FConfig, "20240506", UUIDGenerate::Generate()},
            FRecordIds);
        return std::get<ReportFile>(format == ReportFormat::Package ? builder.WritePackage(FRows)
                                                                    : builder.WriteSheet(FRows, [](ExportProblem) {}));
    }

    const QXPropertyVector& Rows() const { return FRows; }
    const QXProperty& Config() const { return FConfig; }

private:
    QTemporaryDir FHome;
    standin::Host FHost{FHome.path().toStdString(), standin::SIMPLIFIED_CHINESE};
    QXPropertyVector FRows;
    QXProperty FConfig = standin::SampleConfiguration({});
    QXStringVector FRecordIds;
};

// What the product's rules make of a row's value, written out plainly.
std::string BareValue(const ReportColumn& column, const QXProperty& row, const QXProperty& config,
                      const std::string& recordId)
{
    switch (column.Source) {
    case ValueSource::Nothing:
        return {};
    case ValueSource::RecordId:
        return recordId;
    case ValueSource::Config:
    case ValueSource::Row:
        break;
    }
    const auto found = (column.Source == ValueSource::Config ? config : row).find(column.Key);
    std::string value = found == config.end() || found == row.end() ? std::string() : std::string(found->second);
    if (column.Rule == ValueRule::WholeUnits) {
        value = value.substr(0, value.find('.'));
    } else if (column.Rule == ValueRule::Trimmed) {
        value.erase(0, value.find_first_not_of(' '));
        value.erase(value.find_last_not_of(' ') + 1);
    }
    return value;
}

// A random identifier in the form that the package uses.
std::string BareIdentifier()
{
    char digits[33];
    std::snprintf(digits, sizeof digits, "%016llx%016llx",
                  static_cast<unsigned long long>(QRandomGenerator::global()->generate64()),
                  static_cast<unsigned long long>(QRandomGenerator::global()->generate64()));
    return digits;
}

// The package's text in GBK, built by appending to one string.
std::string BarePackageText(const QXPropertyVector& rows, const QXProperty& config)
{
    const std::span<const ReportColumn> columns = ReportColumns(DataType::LargePayments);
    const std::string stem = "C001_0001_1000_20240506_101010_";
    std::string text;
    text.reserve(rows.size() * 900);
    text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Package>\r\n<PackageHead>\r\n<BBH>1000</BBH>\r\n<SJBH>" +
            stem + BareIdentifier() + "</SJBH>\r\n<SJLX>0001</SJLX>\r\n<JLS>" + std::to_string(rows.size()) +
            "</JLS>\r\n<FSSJ>20240506101010</FSSJ>\r\n</PackageHead>\r\n<Records>\r\n";
    for (const QXProperty& row : rows) {
        const std::string recordId = stem + BareIdentifier();
        text += "<Record>\r\n";
        for (const ReportColumn& column : columns) {
            text.append("<").append(column.Name).append(">");
            for (const char c : BareValue(column, row, config, recordId)) {
                text += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
            }
            text.append("</").append(column.Name).append(">\r\n");
        }
        text += "</Record>\r\n";
    }
    text += "</Records>\r\n</Package>";
    return text;
}

std::string BareUtf8(iconv_t converter, std::string_view text)
{
    return BareConvert(converter, text, text.size() * 3 / 2 + 4);
}

// Written to a temporary file that is synced and then takes the file's place, as a safe save does.
bool WriteDurably(const std::string& path, std::string_view bytes)
{
    const std::string temporary = path + ".tmp";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0) {
        return false;
    }
    const bool written = write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    const bool synced = fsync(file) == 0;
    return close(file) == 0 && written && synced && rename(temporary.c_str(), path.c_str()) == 0;
}

void Product(benchmark::State& state, ReportFormat format)
{
    BusyDay day;
    for (auto _ : state) {
        benchmark::DoNotOptimize(day.Build(format));
    }
}

// The same text from the same rows, converted by one iconv pass and written as durably.
void PackageFileBaseline(benchmark::State& state)
{
    BusyDay day;
    const std::string path = NativePath(day.Build(ReportFormat::Package).Path + ".bare").string();
    iconv_t converter = iconv_open("UTF-8", "CP936");
    for (auto _ : state) {
        std::string text = BarePackageText(day.Rows(), day.Config());
        if (!WriteDurably(path, BareUtf8(converter, text))) {
            state.SkipWithError("not written");
        }
        benchmark::DoNotOptimize(text);
    }
    iconv_close(converter);
}

// The same cells from the same rows, each converted by iconv, into libxlsxwriter; the file read back, and the package
// text that the sheet's record carries.
void SheetFileBaseline(benchmark::State& state)
{
    BusyDay day;
    const std::string path = NativePath(day.Build(ReportFormat::Package).Path + ".xlsx").string();
    const std::span<const ReportColumn> columns = ReportColumns(DataType::LargePayments);
    iconv_t converter = iconv_open("UTF-8", "CP936");
    for (auto _ : state) {
        QXStringVector2D cells = {{}, {}};
        for (const ReportColumn& column : columns) {
            cells[0].emplace_back(column.Name);
            cells[1].emplace_back(BareUtf8(converter, column.Title));
        }
        for (const QXProperty& row : day.Rows()) {
            const std::string recordId = BareIdentifier();
            QXStringVector& line = cells.emplace_back();
            for (const ReportColumn& column : columns) {
                line.emplace_back(BareUtf8(converter, BareValue(column, row, day.Config(), recordId)));
            }
        }
        std::string text = BarePackageText(day.Rows(), day.Config());
        if (!WriteBareWorkbook(path, cells)) {
            state.SkipWithError("not written");
        }
        std::ifstream file(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(bytes);
        benchmark::DoNotOptimize(text);
    }
    iconv_close(converter);
}

// The request that stores a day's package and sheet, each record with the whole package text.
QXPropertyVector FileRecords(BusyDay& day)
{
    QXPropertyVector records = day.Build(ReportFormat::Package).Records;
    records.Append(day.Build(ReportFormat::Sheet).Records);
    return records;
}

void RequestXmlProduct(benchmark::State& state)
{
    BusyDay day;
    const QXPropertyVector records = FileRecords(day);
    const SectionView request[] = {{"JRFILEUPX", &records}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(SectionsToXml(request));
    }
}

// Each key and value escaped and appended to one string, without a look at the characters.
void RequestXmlBaseline(benchmark::State& state)
{
    BusyDay day;
    const QXPropertyVector records = FileRecords(day);
    const auto appendEscaped = [](std::string& text, std::string_view value) {
        for (const char c : value) {
            switch (c) {
            case '&':
                text += "&amp;";
                break;
            case '<':
                text += "&lt;";
                break;
            case '>':
                text += "&gt;";
                break;
            case '"':
                text += "&quot;";
                break;
            case '\t':
                text += "&#9;";
                break;
            case '\n':
                text += "&#10;";
                break;
            case '\r':
                text += "&#13;";
                break;
            default:
                text += c;
            }
        }
    };
    for (auto _ : state) {
        std::size_t size = 0;
        for (const QXProperty& record : records) {
            for (const auto& [key, value] : record) {
                size += key.size() + value.size() * 5 / 4 + 40;
            }
        }
        std::string text;
        text.reserve(size);
        text += R"(<?xml version="1.0" encoding="ISO-8859-1"?><elXmlIniPlus><Section SectionName="JRFILEUPX">)";
        for (const QXProperty& record : records) {
            text += "<elXmlProperty>";
            for (const auto& [key, value] : record) {
                text += R"(<Attribute key=")";
                appendEscaped(text, key);
                text += R"(" value=")";
                appendEscaped(text, value);
                text += R"("/>)";
            }
            text += "</elXmlProperty>";
        }
        text += "</Section></elXmlIniPlus>";
        benchmark::DoNotOptimize(text);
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
BENCHMARK(RequestXmlProduct)->Name("RequestXml/product")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(RequestXmlBaseline)->Name("RequestXml/baseline")->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace qx
