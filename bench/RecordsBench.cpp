// Reading a large reply in its two forms.
#include "platform/system/CodePage.h"
#include "types/xml/RecordSetXml.h"

#include "BareIconv.h"
#include "Timed.h"

#include <benchmark/benchmark.h>
#include <iconv.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace qx {
namespace {

// Times reading the same 100,000 records from XML and from the line-based text, through the
// product's readers and through plain ones. Reply makes the records, and ReplyXml and ReplyText
// keep their two written forms for all runs. BareReplyReader turns the XML into nested standard
// maps, which SameRecords compares with the product's result before the timing starts. The floor
// measures libxml2's parsing alone, and the text baseline cuts lines and items by hand.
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
            // Row 2, key 5 gives 2 * 31 + 5 = 67, so the value "202667"; the first four keys carry
            // the company name instead of "2026".
            record.SetValue("KEY" + std::to_string(100 + key),
                            (key < CHINESE_KEY_COUNT ? company : "2026") + std::to_string(row * 31 + key));
        }
    }
    return reply;
}

// The reply in its two forms, built once: every run of the works below reads the same text.
const QXString& ReplyXml()
{
    static const QXString xml = IniPlusToXml(Reply());
    return xml;
}

const QXString& ReplyText()
{
    static const QXString text = Reply().ToString();
    return text;
}

void ReplyXmlProduct(benchmark::State& state)
{
    const QXString& xml = ReplyXml();
    Time(state, [&] {
        QXIniPlus reply;
        if (!XmlToIniPlus(xml, reply)) {
            // The reporter in Main.cpp leaves out runs with an error, so a failed reading does not
            // enter the ratios.
            state.SkipWithError("malformed");
        }
    });
}

// The same records from one conversion to UTF-8 and one SAX pass, each key and value back in GBK; both ways only the
// runs of multibyte characters go through iconv.
class BareReplyReader {
public:
    // iconv_open takes the target encoding first. Both converters stay open for the reader's
    // lifetime, so repeated readings do not pay for opening them.
    BareReplyReader() : FToUtf8(iconv_open("UTF-8", "CP936")), FToGbk(iconv_open("CP936", "UTF-8")) {}
    ~BareReplyReader()
    {
        iconv_close(FToUtf8);
        iconv_close(FToGbk);
    }
    // A copy would close the same converters a second time.
    BareReplyReader(const BareReplyReader&) = delete;
    BareReplyReader& operator=(const BareReplyReader&) = delete;

    using Records = std::map<std::string, std::vector<std::map<std::string, std::string>>>;

    bool Read(std::string& gbk, Records& records)
    {
        const std::string utf8 = BareConvert(FToUtf8, gbk, Multibyte::Gbk);
        FRecords = &records;
        xmlSAXHandler handler{};
        handler.initialized = XML_SAX2_MAGIC;
        handler.startElementNs = StartElement;
        handler.endElementNs = [](void* self, const xmlChar*, const xmlChar*, const xmlChar*) {
            // Each end undoes one start, so the depth is back at 0 after a well-formed document
            // and the reader can be used again.
            --static_cast<BareReplyReader*>(self)->FDepth;
        };
        return xmlSAXUserParseMemory(&handler, this, utf8.data(), static_cast<int>(utf8.size())) == 0;
    }

private:
    static void StartElement(void* context, const xmlChar*, const xmlChar*, const xmlChar*, int, const xmlChar**,
                             int count, int, const xmlChar** attributes)
    {
        auto& self = *static_cast<BareReplyReader*>(context);
        // The depth alone tells what an element is, and its name is not looked at: 1 is the root,
        // 2 a section, 3 a record and 4 a key with its value.
        switch (++self.FDepth) {
        case 2:
            // Map entries do not move when others are added, so the pointer stays valid. A section
            // name that comes again continues the same list.
            self.FSection = &(*self.FRecords)[self.ToGbk(attributes[3], attributes[4])];
            break;
        case 3:
            self.FSection->emplace_back();
            break;
        case 4:
            if (count == 2) {
                // The keys come in order, so each goes at the end.
                auto& record = self.FSection->back();
                // With five pointers per attribute, 3 and 4 bound the first one's value and 8 and
                // 9 the second's, so the key must come before the value. The position given is
                // just a hint: a key out of order still lands in its place, and a repeated one
                // takes the later value.
                record.insert_or_assign(record.end(), self.ToGbk(attributes[3], attributes[4]),
                                        self.ToGbk(attributes[8], attributes[9]));
            }
            break;
        default:
            break;
        }
    }

    std::string ToGbk(const xmlChar* begin, const xmlChar* end)
    {
        const std::string_view text(reinterpret_cast<const char*>(begin), reinterpret_cast<const char*>(end));
        // ASCII is the same in both encodings, so such text needs no conversion. The company name
        // does: its ten characters go from 30 bytes in UTF-8 to 20 in GBK.
        if (IsAsciiText(text)) {
            return std::string(text);
        }
        std::string converted;
        converted.reserve(text.size());
        AppendConverted(FToGbk, converted, text, Multibyte::Utf8);
        return converted;
    }

    iconv_t FToUtf8;
    iconv_t FToGbk;
    Records* FRecords = nullptr;
    std::vector<std::map<std::string, std::string>>* FSection = nullptr;
    int FDepth = 0;
};

bool SameRecords(const BareReplyReader::Records& bare, const QXIniPlus& product)
{
    if (bare.size() != product.size()) {
        return false;
    }
    for (const auto& [name, records] : bare) {
        const QXPropertyVector& productRecords = product.Records(name);
        if (records.size() != productRecords.size()) {
            return false;
        }
        for (std::size_t i = 0; i < records.size(); ++i) {
            // Pairs are compared in the order in which both sides list them, and a record with
            // more keys than the other is unequal as well.
            if (!std::ranges::equal(records[i], productRecords[i], [](const auto& a, const auto& b) {
                    return a.first == b.first && a.second == b.second;
                })) {
                return false;
            }
        }
    }
    return true;
}

void ReplyXmlBaseline(benchmark::State& state)
{
    QXString xml = ReplyXml();
    // Without a declaration XML is read as UTF-8, which is what the text will be after conversion.
    // A declaration naming another encoding would make the parser misread it.
    xml.erase(0, xml.find("?>") + 2);
    BareReplyReader reader;
    BareReplyReader::Records once;
    QXIniPlus product;
    // Done once outside the timing: a baseline that reads something else would make the ratio
    // meaningless. The timed runs then check just the number of records.
    if (!reader.Read(xml, once) || !XmlToIniPlus(ReplyXml(), product) || !SameRecords(once, product)) {
        state.SkipWithError("not the product's records");
    }
    Time(state, [&] {
        BareReplyReader::Records records;
        if (!reader.Read(xml, records) || records.begin()->second.size() != RECORD_COUNT) {
            state.SkipWithError("malformed");
        }
    });
}

// libxml2's SAX pass alone, over the text in UTF-8, handing over every element and attribute to nothing.
void ReplyXmlFloor(benchmark::State& state)
{
    QXString xml = ReplyXml();
    xml.erase(0, xml.find("?>") + 2);
    iconv_t converter = iconv_open("UTF-8", "CP936");
    // Converted before the timing, so that the floor holds no conversion cost.
    const std::string utf8 = BareConvert(converter, xml, Multibyte::Gbk);
    iconv_close(converter);
    xmlSAXHandler handler{};
    handler.initialized = XML_SAX2_MAGIC;
    handler.startElementNs = [](void*, const xmlChar*, const xmlChar*, const xmlChar*, int, const xmlChar**, int, int,
                                const xmlChar**) {};
    Time(state, [&] {
        if (xmlSAXUserParseMemory(&handler, nullptr, utf8.data(), static_cast<int>(utf8.size())) != 0) {
            state.SkipWithError("malformed");
        }
    });
}

void RecordTextProduct(benchmark::State& state)
{
    const QXString& text = ReplyText();
    Time(state, [&] {
        QXIniPlus reply;
        reply.FromString(text);
        benchmark::DoNotOptimize(reply);
    });
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // For "  KEY100 " the first character kept is at 2 and the last at 7, so the length is 7 - 2 +
    // 1 = 6. Text of nothing but spaces gives an empty view.
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The same maps from the same text: lines, items cut at " ;", keys and values cut at "=" and trimmed, and the markers
// of line breaks put back.
void RecordTextBaseline(benchmark::State& state)
{
    const std::string& text = ReplyText();
    Time(state, [&] {
        std::map<std::string, std::vector<std::map<std::string, std::string>>> sections;
        std::vector<std::map<std::string, std::string>>* records = nullptr;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            std::string_view line(text.data() + start, end - start);
            // Moved on before any continue below, so skipped lines cannot stall the loop. A last
            // line without a line feed ends at the text's size, and this step then ends the loop.
            start = end + 1;
            if (line.ends_with('\r')) {
                line.remove_suffix(1);
            }
            if (line.starts_with('[')) {
                // In "[JRPAYQRYZ]" the closing bracket is at 10, so 10 - 1 = 9 characters are
                // taken from position 1.
                records = &sections[std::string(line.substr(1, line.find(']') - 1))];
                continue;
            }
            if (records == nullptr || line.empty()) {
                continue;
            }
            auto& record = records->emplace_back();
            for (std::size_t from = 0; from <= line.size();) {
                // In "KEY100=a ;KEY101=b" the first item ends at 8 and the next starts at 10. That
                // one has no separator after it, so it ends at the line's size, 18, and from
                // becomes 20, which ends the loop.
                const std::size_t to = std::min(line.find(" ;", from), line.size());
                const std::string_view item = line.substr(from, to - from);
                from = to + 2;
                // The first equals sign divides the item, so later ones belong to the value.
                const std::size_t equals = item.find('=');
                if (equals == std::string_view::npos) {
                    continue;
                }
                std::string value(Trimmed(item.substr(equals + 1)));
                for (const auto& [marker, lineBreak] : {std::pair{"<+Rx7Ytsc/>", "\r\n"}, {"<+Nx7Ytsc/>", "\n"}}) {
                    // The search resumes where the line break was put in, which finds markers that
                    // follow one another directly. It ends because a line break contains no
                    // marker.
                    for (std::size_t at = value.find(marker); at != std::string::npos; at = value.find(marker, at)) {
                        value.replace(at, std::strlen(marker), lineBreak);
                    }
                }
                record.insert_or_assign(record.end(), std::string(Trimmed(item.substr(0, equals))), std::move(value));
            }
        }
        // A cheap check of the shape: one section, all its records, and all the keys in the last
        // one.
        if (sections.size() != 1 || sections.begin()->second.size() != RECORD_COUNT ||
            sections.begin()->second.back().size() != KEY_COUNT) {
            state.SkipWithError("misread");
        }
    });
}

BENCHMARK(ReplyXmlProduct)->Name("ReplyXml/product")->Apply(Timed<1>);
BENCHMARK(ReplyXmlBaseline)->Name("ReplyXml/baseline")->Apply(Timed<1>);
// The floor adds a second ratio to the work's line, which Main.cpp prints when both the product
// and the baseline have a time.
BENCHMARK(ReplyXmlFloor)->Name("ReplyXml/floor")->Apply(Timed<1>);
BENCHMARK(RecordTextProduct)->Name("RecordText/product")->Apply(Timed<1>);
BENCHMARK(RecordTextBaseline)->Name("RecordText/baseline")->Apply(Timed<1>);

} // namespace
} // namespace qx
