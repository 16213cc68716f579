// Reading a large reply in its two forms.
#include "platform/system/CodePage.h"
#include "types/xml/RecordSetXml.h"

#include <benchmark/benchmark.h>
#include <iconv.h>
#include <libxml/parser.h>

namespace qx {
namespace {

constexpr int RECORD_COUNT = 100'000;
constexpr int KEY_COUNT = 15;
constexpr int CHINESE_KEY_COUNT = 4;

QXIniPlus Reply()
{
    const std::string company = "华东机械制造有限公司"_gbk;
    QXIniPlus reply;
    QXPropertyVector& records = reply["JRPAYQRYZ"];
    for (int row = 0; row < RECORD_COUNT; ++row) {
        QXProperty& record = records.emplace_back();
        for (int key = 0; key < KEY_COUNT; ++key) {
            record.SetValue("KEY" + std::to_string(100 + key),
                            (key < CHINESE_KEY_COUNT ? company : "2026") + std::to_string(row * 31 + key));
        }
    }
    return reply;
}

void ReplyXmlProduct(benchmark::State& state)
{
    const QXString xml = IniPlusToXml(Reply());
    // The first large allocation pays for tidying up after the writer's document; the baseline's is in iconv_open.
    benchmark::DoNotOptimize(std::string(1 << 16, ' '));
    for (auto _ : state) {
        QXIniPlus reply;
        if (!XmlToIniPlus(xml, reply)) {
            state.SkipWithError("malformed");
        }
    }
}

// One iconv pass and one SAX pass with empty handlers.
void ReplyXmlBaseline(benchmark::State& state)
{
    QXString xml = IniPlusToXml(Reply());
    xml.erase(0, xml.find("?>") + 2);
    xmlSAXHandler handler{};
    handler.initialized = XML_SAX2_MAGIC;
    handler.startElementNs = [](void*, const xmlChar*, const xmlChar*, const xmlChar*, int, const xmlChar**, int, int,
                                const xmlChar**) {};
    handler.endElementNs = [](void*, const xmlChar*, const xmlChar*, const xmlChar*) {};
    iconv_t converter = iconv_open("UTF-8", "CP936");
    for (auto _ : state) {
        std::string utf8(xml.size() * 3 / 2, '\0');
        char* in = xml.data();
        char* out = utf8.data();
        std::size_t inLeft = xml.size();
        std::size_t outLeft = utf8.size();
        iconv(converter, &in, &inLeft, &out, &outLeft);
        if (xmlSAXUserParseMemory(&handler, nullptr, utf8.data(), static_cast<int>(out - utf8.data())) != 0) {
            state.SkipWithError("malformed");
        }
    }
    iconv_close(converter);
}

void RecordTextProduct(benchmark::State& state)
{
    const QXString text = Reply().ToString();
    for (auto _ : state) {
        QXIniPlus reply;
        reply.FromString(text);
        benchmark::DoNotOptimize(reply);
    }
}

// The same maps, built from keys and values that are already apart.
void RecordTextBaseline(benchmark::State& state)
{
    const QXIniPlus reply = Reply();
    for (auto _ : state) {
        std::vector<std::map<std::string, std::string>> maps;
        for (const QXProperty& record : reply.begin()->second) {
            maps.emplace_back(record.begin(), record.end());
        }
        benchmark::DoNotOptimize(maps);
    }
}

BENCHMARK(ReplyXmlProduct)->Name("ReplyXml/product")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ReplyXmlBaseline)->Name("ReplyXml/baseline")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RecordTextProduct)->Name("RecordText/product")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(RecordTextBaseline)->Name("RecordText/baseline")->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace qx
