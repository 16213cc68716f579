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
#include "BareWorkbookCheck.h"
#include "Timed.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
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

// The product's rules for a row's value, written out plainly. The record id is the file's stem and a random one.
std::string_view BareValue(const ReportColumn& column, const QXProperty& row, const QXProperty& config)
{
    if (column.Source == ValueSource::Nothing || column.Source == ValueSource::RecordId) {
        return {};
    }
    std::string_view value = (column.Source == ValueSource::Config ? config : row).ValueView(column.Key);
    if (column.Rule == ValueRule::WholeUnits) {
        value = value.substr(0, value.find('.'));
    } else if (column.Rule == ValueRule::Trimmed) {
        value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
        value.remove_suffix(value.size() - (value.find_last_not_of(' ') + 1));
    }
    return value;
}

// The stem of every identifier, of the company, type, version and data date and the time of day it was made, and the
// time of sending, as the package states them.
struct BareStamp {
    std::string Stem;
    std::string SentAt;

    static BareStamp Now()
    {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        std::array<char, 16> sentAt{};
        std::strftime(sentAt.data(), sentAt.size(), "%Y%m%d%H%M%S", &local);
        return {"A001_0001_1000_20240506" + std::string(sentAt.data() + 8) + '_', sentAt.data()};
    }

    // Those of a package that was made.
    static BareStamp Of(std::string_view package)
    {
        const auto element = [package](std::string_view name) {
            const std::size_t start = package.find("<" + std::string(name) + ">") + name.size() + 2;
            return std::string(package.substr(start, package.find('<', start) - start));
        };
        const std::string identifier = element("SJBH");
        return {identifier.substr(0, identifier.size() - 32), element("FSSJ")};
    }
};

// A random identifier in the form that the package uses.
std::array<char, 33> BareIdentifier()
{
    std::array<char, 33> digits{};
    std::snprintf(digits.data(), digits.size(), "%016llx%016llx",
                  static_cast<unsigned long long>(QRandomGenerator::global()->generate64()),
                  static_cast<unsigned long long>(QRandomGenerator::global()->generate64()));
    return digits;
}

// Each run between the bytes that are escaped is appended whole.
void AppendEscaped(std::string& text, std::string_view value)
{
    constexpr std::string_view SPECIAL = "&<>\r";
    for (std::size_t special = value.find_first_of(SPECIAL); special != std::string_view::npos;
         special = value.find_first_of(SPECIAL)) {
        text.append(value.substr(0, special));
        const char c = value[special];
        text += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : "&#13;";
        value.remove_prefix(special + 1);
    }
    text.append(value);
}

// The package's text: the tags made once, and everything appended to one string. Without a converter it is in GBK,
// as the record keeps it; with one in UTF-8, each value's ASCII appended as it stands and only its Chinese converted.
std::string BarePackageText(const QXPropertyVector& rows, const QXProperty& config, const BareStamp& stamp,
                            iconv_t toUtf8 = nullptr)
{
    struct Tags {
        std::string Start;
        std::string End;
        const ReportColumn* Column;
    };
    std::vector<Tags> tags;
    for (const ReportColumn& column : ReportColumns(DataType::LargePayments)) {
        tags.push_back({'<' + std::string(column.Name) + '>', "</" + std::string(column.Name) + ">\r\n", &column});
    }
    const auto appendValue = [toUtf8](std::string& text, std::string_view value) {
        if (toUtf8 == nullptr || IsAsciiText(value)) {
            AppendEscaped(text, value);
        } else {
            AppendConverted(toUtf8, text, value, Multibyte::Gbk, AppendEscaped);
        }
    };
    std::string text;
    text.reserve(rows.size() * 900);
    text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Package>\r\n<PackageHead>\r\n<BBH>1000</BBH>\r\n<SJBH>";
    text.append(stamp.Stem).append(BareIdentifier().data());
    text += "</SJBH>\r\n<SJLX>0001</SJLX>\r\n<JLS>" + std::to_string(rows.size()) + "</JLS>\r\n<FSSJ>" + stamp.SentAt +
            "</FSSJ>\r\n</PackageHead>\r\n<Records>\r\n";
    for (const QXProperty& row : rows) {
        const std::array<char, 33> recordId = BareIdentifier();
        text += "<Record>\r\n";
        for (const Tags& each : tags) {
            text += each.Start;
            if (each.Column->Source == ValueSource::RecordId) {
                text.append(stamp.Stem).append(recordId.data());
            } else {
                appendValue(text, BareValue(*each.Column, row, config));
            }
            text += each.End;
        }
        text += "</Record>\r\n";
    }
    text += "</Records>\r\n</Package>";
    return text;
}

// Whether two packages are the same but for their random identifiers, each of which follows the stem.
bool SameButIdentifiers(std::string_view product, std::string_view bare, std::string_view stem)
{
    constexpr std::size_t IDENTIFIER_SIZE = 32;
    if (product.size() != bare.size()) {
        return false;
    }
    std::size_t from = 0;
    for (std::size_t at = product.find(stem); at != std::string_view::npos; at = product.find(stem, from)) {
        const std::size_t identifier = at + stem.size();
        if (product.substr(from, identifier - from) != bare.substr(from, identifier - from)) {
            return false;
        }
        from = identifier + IDENTIFIER_SIZE;
    }
    return product.substr(from) == bare.substr(from);
}

std::string BareUtf8(iconv_t converter, std::string_view text)
{
    return BareConvert(converter, text, Multibyte::Gbk);
}

// Written to a temporary file that is synced and then takes the file's place, as a safe save does.
class DurableFile {
public:
    explicit DurableFile(std::string path)
        : FPath(std::move(path)), FTemporary(FPath + ".tmp"),
          FFile(open(FTemporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644))
    {
    }
    DurableFile(const DurableFile&) = delete;
    DurableFile& operator=(const DurableFile&) = delete;
    ~DurableFile()
    {
        if (FFile >= 0) {
            close(FFile);
        }
    }

    bool Write(std::string_view bytes)
    {
        FFailed = FFailed || FFile < 0 || write(FFile, bytes.data(), bytes.size()) != std::ssize(bytes);
        return !FFailed;
    }

    bool Commit()
    {
        const bool synced = !FFailed && fsync(FFile) == 0;
        const bool closed = close(std::exchange(FFile, -1)) == 0;
        return synced && closed && rename(FTemporary.c_str(), FPath.c_str()) == 0;
    }

private:
    std::string FPath;
    std::string FTemporary;
    int FFile;
    bool FFailed = false;
};

// Keeps the calling thread, and the threads that it starts, on the core where it runs. The product's workbook check
// parses on up to two threads beside the caller, a plain program on one; on a shared machine the cores that are free
// change from run to run, so both are timed on one core, where a ratio compares the work and not the load.
class OneCore {
public:
    OneCore()
    {
        sched_getaffinity(0, sizeof(FWas), &FWas);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        sched_setaffinity(0, sizeof(one), &one);
    }
    OneCore(const OneCore&) = delete;
    OneCore& operator=(const OneCore&) = delete;
    ~OneCore() { sched_setaffinity(0, sizeof(FWas), &FWas); }

private:
    cpu_set_t FWas{};
};

void Product(benchmark::State& state, ReportFormat format)
{
    BusyDay day;
    std::optional<OneCore> pinned;
    if (format == ReportFormat::Sheet) {
        pinned.emplace();
    }
    Time(state, [&] { benchmark::DoNotOptimize(day.Build(format)); });
}

// The same text from the same rows, made in UTF-8 at once, and written with one write, a sync and a rename.
void PackageFileBaseline(benchmark::State& state)
{
    BusyDay day;
    const std::string productPath = NativePath(day.Build(ReportFormat::Package).Path).string();
    const std::string path = productPath + ".bare";
    iconv_t converter = iconv_open("UTF-8", "CP936");
    const auto write = [&](const BareStamp& stamp) {
        const std::string text = BarePackageText(day.Rows(), day.Config(), stamp, converter);
        DurableFile file(path);
        if (!file.Write(text) || !file.Commit()) {
            state.SkipWithError("not written");
        }
    };
    std::ifstream productFile(productPath, std::ios::binary);
    const std::string productBytes(std::istreambuf_iterator<char>(productFile), {});
    const BareStamp productStamp = BareStamp::Of(productBytes);
    write(productStamp);
    std::ifstream bareFile(path, std::ios::binary);
    if (!SameButIdentifiers(productBytes, std::string(std::istreambuf_iterator<char>(bareFile), {}),
                            productStamp.Stem)) {
        state.SkipWithError("not the product's package");
    }
    Time(state, [&] { write(BareStamp::Now()); });
    iconv_close(converter);
}

// The file's bytes, written with one sync.
void PackageFileFloor(benchmark::State& state)
{
    BusyDay day;
    const ReportFile file = day.Build(ReportFormat::Package);
    const std::string path = NativePath(file.Path + ".floor").string();
    iconv_t converter = iconv_open("UTF-8", "CP936");
    const std::string bytes = BareUtf8(converter, file.Records[0].ValueView("FILCOT"));
    iconv_close(converter);
    Time(state, [&] {
        DurableFile written(path);
        if (!written.Write(bytes) || !written.Commit()) {
            state.SkipWithError("not written");
        }
    });
}

// The first two rows of the sheet, and a row for each payment, in UTF-8.
QXStringVector2D BareCells(iconv_t converter, const QXPropertyVector& rows, const QXProperty& config)
{
    const std::string stem = BareStamp::Now().Stem;
    const std::span<const ReportColumn> columns = ReportColumns(DataType::LargePayments);
    QXStringVector2D cells = {{}, {}};
    for (const ReportColumn& column : columns) {
        cells[0].emplace_back(column.Name);
        cells[1].emplace_back(BareUtf8(converter, column.Title));
    }
    cells.reserve(rows.size() + 2);
    for (const QXProperty& row : rows) {
        const std::array<char, 33> recordId = BareIdentifier();
        QXStringVector& line = cells.emplace_back();
        line.reserve(columns.size());
        for (const ReportColumn& column : columns) {
            line.emplace_back(column.Source == ValueSource::RecordId
                                  ? stem + recordId.data()
                                  : BareUtf8(converter, BareValue(column, row, config)));
        }
    }
    return cells;
}

// The same cells from the same rows, each converted by iconv, into libxlsxwriter; the file synced into its place, read
// back and checked with one plain pass (every part inflated and parsed, the sheet's rows counted), and the package
// text that the sheet's record carries.
void SheetFileBaseline(benchmark::State& state)
{
    BusyDay day;
    const ReportFile package = day.Build(ReportFormat::Package);
    const std::string path = NativePath(package.Path + ".xlsx").string();
    const std::size_t productTextSize = package.Records[0].ValueView("FILCOT").size();
    iconv_t converter = iconv_open("UTF-8", "CP936");
    const OneCore pinned;
    Time(state, [&] {
        const QXStringVector2D cells = BareCells(converter, day.Rows(), day.Config());
        std::string text = BarePackageText(day.Rows(), day.Config(), BareStamp::Now());
        if (text.size() != productTextSize) {
            state.SkipWithError("not the product's package text");
        }
        const std::string temporary = path + ".tmp";
        const int file = WriteBareWorkbook(temporary, cells) ? open(temporary.c_str(), O_RDONLY) : -1;
        if (file < 0 || fsync(file) != 0 || close(file) != 0 || rename(temporary.c_str(), path.c_str()) != 0) {
            state.SkipWithError("not written");
        }
        std::ifstream written(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
        if (!BareWorkbookHolds(bytes, cells)) {
            state.SkipWithError("not read back whole");
        }
        benchmark::DoNotOptimize(text);
    });
    iconv_close(converter);
}

// libxlsxwriter alone, with the cells ready in UTF-8.
void SheetFileFloor(benchmark::State& state)
{
    BusyDay day;
    const std::string path = NativePath(day.Build(ReportFormat::Package).Path + ".floor.xlsx").string();
    iconv_t converter = iconv_open("UTF-8", "CP936");
    const QXStringVector2D cells = BareCells(converter, day.Rows(), day.Config());
    iconv_close(converter);
    const OneCore pinned;
    Time(state, [&] {
        if (!WriteBareWorkbook(path, cells)) {
            state.SkipWithError("not written");
        }
    });
}

// The records that store a day's package and sheet, each with the whole package text. They take seconds to build, and
// every run of the three works below reads the same ones.
const QXPropertyVector& FileRecords()
{
    static const QXPropertyVector records = [] {
        BusyDay day;
        QXPropertyVector built = day.Build(ReportFormat::Package).Records;
        built.Append(day.Build(ReportFormat::Sheet).Records);
        return built;
    }();
    return records;
}

void RequestXmlProduct(benchmark::State& state)
{
    const QXPropertyVector& records = FileRecords();
    const SectionView request[] = {{"JRFILEUPX", &records}};
    Time(state, [&] { benchmark::DoNotOptimize(SectionsToXml(request)); });
}

// What an attribute value holds for each ASCII byte: the byte itself, a reference, or nothing for a byte that XML
// cannot hold.
struct BareEscapes {
    BareEscapes()
    {
        for (int byte = 0x20; byte < 0x100; ++byte) {
            Of[byte] = std::string(1, static_cast<char>(byte));
        }
        Of['\t'] = "&#9;";
        Of['\n'] = "&#10;";
        Of['\r'] = "&#13;";
        Of['&'] = "&amp;";
        Of['<'] = "&lt;";
        Of['>'] = "&gt;";
        Of['"'] = "&quot;";
        for (int byte = 0; byte < 0x100; ++byte) {
            Plain[byte] = Of[byte].size() == 1;
        }
    }

    std::size_t SizeOf(std::string_view text) const
    {
        std::size_t size = 0;
        for (const char c : text) {
            size += Of[static_cast<unsigned char>(c)].size();
        }
        return size;
    }

    // False for a byte that XML cannot hold.
    bool Append(std::string& text, std::string_view value) const
    {
        const auto* at = reinterpret_cast<const unsigned char*>(value.data());
        const auto* end = at + value.size();
        while (at != end) {
            const auto* run = at;
            while (at != end && Plain[*at]) {
                ++at;
            }
            text.append(reinterpret_cast<const char*>(run), at - run);
            if (at != end) {
                if (Of[*at].empty()) {
                    return false;
                }
                text += Of[*at++];
            }
        }
        return true;
    }

    std::array<std::string, 0x100> Of;
    std::array<bool, 0x100> Plain{};
};

// Each key and value escaped in runs and appended to one string, which is sized once.
std::optional<std::string> BareRequestXml(const QXPropertyVector& records, const BareEscapes& escapes)
{
    constexpr std::string_view START = R"(<?xml version="1.0" encoding="ISO-8859-1"?><elXmlIniPlus><Section )"
                                       R"(SectionName="JRFILEUPX">)";
    constexpr std::string_view END = "</Section></elXmlIniPlus>";
    std::size_t size = START.size() + END.size();
    for (const QXProperty& record : records) {
        size += std::strlen("<elXmlProperty></elXmlProperty>");
        for (const auto& [key, value] : record) {
            size += std::strlen(R"(<Attribute key="" value=""/>)") + escapes.SizeOf(key) + escapes.SizeOf(value);
        }
    }
    std::string text;
    text.reserve(size);
    text += START;
    for (const QXProperty& record : records) {
        text += "<elXmlProperty>";
        for (const auto& [key, value] : record) {
            text += R"(<Attribute key=")";
            bool written = escapes.Append(text, key);
            text += R"(" value=")";
            written = escapes.Append(text, value) && written;
            text += R"("/>)";
            if (!written) {
                return std::nullopt;
            }
        }
        text += "</elXmlProperty>";
    }
    text += END;
    return text;
}

void RequestXmlBaseline(benchmark::State& state)
{
    const QXPropertyVector& records = FileRecords();
    const BareEscapes escapes;
    const SectionView request[] = {{"JRFILEUPX", &records}};
    if (BareRequestXml(records, escapes) != SectionsToXml(request)) {
        state.SkipWithError("not the product's request");
    }
    Time(state, [&] { benchmark::DoNotOptimize(BareRequestXml(records, escapes)); });
}

// One copy of the request's bytes.
void RequestXmlFloor(benchmark::State& state)
{
    const QXPropertyVector& records = FileRecords();
    const SectionView request[] = {{"JRFILEUPX", &records}};
    const std::string bytes = SectionsToXml(request);
    Time(state, [&] {
        std::string copy(bytes);
        benchmark::DoNotOptimize(copy);
    });
}

BENCHMARK_CAPTURE(Product, package, ReportFormat::Package)->Name("PackageFile/product")->Apply(Timed<1>);
BENCHMARK(PackageFileBaseline)->Name("PackageFile/baseline")->Apply(Timed<1>);
BENCHMARK(PackageFileFloor)->Name("PackageFile/floor")->Apply(Timed<1>);
BENCHMARK_CAPTURE(Product, sheet, ReportFormat::Sheet)->Name("SheetFile/product")->Apply(Timed<1>);
BENCHMARK(SheetFileBaseline)->Name("SheetFile/baseline")->Apply(Timed<1>);
BENCHMARK(SheetFileFloor)->Name("SheetFile/floor")->Apply(Timed<1>);
BENCHMARK(RequestXmlProduct)->Name("RequestXml/product")->Apply(Timed<1>);
BENCHMARK(RequestXmlBaseline)->Name("RequestXml/baseline")->Apply(Timed<1>);
BENCHMARK(RequestXmlFloor)->Name("RequestXml/floor")->Apply(Timed<1>);

} // namespace
} // namespace qx
