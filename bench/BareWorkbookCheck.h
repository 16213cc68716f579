// The baseline for reading a written workbook back before it is sent: what a plain program does to be sure of it.
#pragma once

#include "types/QXStringVector2D.h"

#include <libxml/parser.h>
#include <zlib.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace qx {
namespace bare {

// Checks a ZIP archive held in memory against the table it was made from, without building a
// document tree. BareWorkbookHolds goes from the archive's end record to its directory and from
// each directory entry to the packed data, reading the numbers through Little. EntryParses feeds
// that data to an XML push parser, whose callbacks count into the RowCounter it is given. The
// worksheet's counter outlives the loop over the entries, so its totals are judged at the end.
inline std::uint32_t Little(std::string_view bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    // ZIP numbers are stored lowest byte first, so the bytes are taken from last to first: 50 4b
    // 05 06 gives 0x06054b50. The caller must keep at + size within the bytes.
    for (std::size_t i = size; i-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// Counts the rows of a worksheet and their cells as the SAX events come, and notes the first row that differs from
// the table that was written.
struct RowCounter {
    // Null for the archive's other parts, for which both callbacks do nothing.
    const QXStringVector2D* Cells = nullptr;
    std::size_t Rows = 0;
    std::size_t CellsInRow = 0;
    bool Differs = false;

    static void Start(void* context, const xmlChar* name, const xmlChar*, const xmlChar*, int, const xmlChar**,
                      int attributeCount, int, const xmlChar** attributes)
    {
        auto& counter = *static_cast<RowCounter*>(context);
        if (counter.Cells == nullptr) {
            return;
        }
        const char* tag = reinterpret_cast<const char*>(name);
        if (std::strcmp(tag, "c") == 0) {
            ++counter.CellsInRow;
        } else if (std::strcmp(tag, "row") == 0) {
            std::size_t number = 0;
            for (int i = 0; i < attributeCount; ++i) {
                // libxml2 passes five pointers per attribute: local name, prefix, namespace, and
                // the value's start and end. The value has no terminating zero, so both bounds are
                // needed.
                const xmlChar** attribute = attributes + 5 * i;
                if (std::strcmp(reinterpret_cast<const char*>(attribute[0]), "r") == 0) {
                    std::from_chars(reinterpret_cast<const char*>(attribute[3]),
                                    reinterpret_cast<const char*>(attribute[4]), number);
                }
            }
            // A row without a readable number leaves 0, which matches no row, as counting starts
            // at 1. Once Differs is set the counting stops, but the result is then false anyway.
            counter.Differs = counter.Differs || number != ++counter.Rows;
            counter.CellsInRow = 0;
        }
    }

    static void End(void* context, const xmlChar* name, const xmlChar*, const xmlChar*)
    {
        auto& counter = *static_cast<RowCounter*>(context);
        if (counter.Cells != nullptr && std::strcmp(reinterpret_cast<const char*>(name), "row") == 0) {
            // The bound is tested before the table is indexed, so a surplus row sets Differs
            // instead of reading past the end.
            counter.Differs = counter.Differs || counter.Rows > counter.Cells->size() ||
                              counter.CellsInRow != (*counter.Cells)[counter.Rows - 1].size();
        }
    }
};

// Inflates one entry into a buffer that is parsed each time it is full, with one SAX pass that builds nothing.
inline bool EntryParses(std::string_view data, std::uint32_t method, std::uint32_t size, RowCounter& counter)
{
    xmlSAXHandler callbacks{};
    callbacks.initialized = XML_SAX2_MAGIC;
    callbacks.startElementNs = RowCounter::Start;
    callbacks.endElementNs = RowCounter::End;
    callbacks.serror = [](void*, xmlError*) {};
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(
        xmlCreatePushParserCtxt(&callbacks, &counter, nullptr, 0, nullptr), xmlFreeParserCtxt);
    const auto parse = [&parser](const char* bytes, std::size_t length, int last) {
        return xmlParseChunk(parser.get(), bytes, static_cast<int>(length), last) == XML_ERR_OK;
    };
    std::size_t inflated = 0;
    bool parsed = true;
    if (method == 0) {
        inflated = data.size();
        parsed = parse(data.data(), data.size(), 0);
    } else {
        z_stream stream{};
        // ZIP entries hold raw deflate data; the negative window size tells zlib to expect no
        // header. Returning here leaves no stream to release.
        if (method != Z_DEFLATED || inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
            return false;
        }
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        stream.avail_in = static_cast<uInt>(data.size());
        std::array<char, 64 * 1024> buffer;
        int status = Z_OK;
        while (status == Z_OK && parsed) {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = buffer.size();
            // An entry of 200,000 bytes comes out as three pieces of 65,536 and one of 3,392. Data
            // that breaks off early ends in an error status, which clears parsed.
            status = inflate(&stream, Z_NO_FLUSH);
            const std::size_t length = buffer.size() - stream.avail_out;
            inflated += length;
            parsed = (status == Z_OK || status == Z_STREAM_END) && parse(buffer.data(), length, 0);
        }
        inflateEnd(&stream);
        parsed = parsed && status == Z_STREAM_END;
    }
    // The call without bytes tells the parser that the text is over, which is when an element left
    // open shows up, so it precedes the flags.
    return parsed && inflated == size && parse(nullptr, 0, 1) && parser->wellFormed != 0 && parser->nsWellFormed != 0;
}

} // namespace bare

// Whether every entry of the archive inflates to its size and parses as XML, and the worksheet holds each row of the
// table, in order, with as many cells. The archive's directory is read by hand, as zlib leaves it to its caller.
inline bool BareWorkbookHolds(std::string_view archive, const QXStringVector2D& cells)
{
    using bare::Little;
    constexpr std::uint32_t DIRECTORY_END = 0x06054b50;
    constexpr std::uint32_t DIRECTORY_ENTRY = 0x02014b50;
    constexpr std::uint32_t LOCAL_ENTRY = 0x04034b50;
    constexpr std::size_t DIRECTORY_END_SIZE = 22;
    xmlInitParser();
    if (archive.size() < DIRECTORY_END_SIZE) {
        return false;
    }
    // A comment may follow the end record, so the search runs backwards from the last place where
    // the record fits.
    std::size_t end = archive.size() - DIRECTORY_END_SIZE;
    while (end > 0 && Little(archive, end, 4) != DIRECTORY_END) {
        --end;
    }
    if (Little(archive, end, 4) != DIRECTORY_END) {
        return false;
    }
    const std::uint32_t entries = Little(archive, end + 10, 2);
    std::size_t at = Little(archive, end + 16, 4);
    bool hasTypes = false;
    bare::RowCounter sheet{.Cells = &cells};
    for (std::uint32_t i = 0; i < entries; ++i) {
        if (at + 46 > end || Little(archive, at, 4) != DIRECTORY_ENTRY) {
            return false;
        }
        const std::uint32_t method = Little(archive, at + 10, 2);
        const std::uint32_t packed = Little(archive, at + 20, 4);
        const std::uint32_t size = Little(archive, at + 24, 4);
        const std::uint32_t nameLength = Little(archive, at + 28, 2);
        const std::uint32_t local = Little(archive, at + 42, 4);
        const std::string_view name = archive.substr(at + 46, nameLength);
        // The lengths are read at the old position before it moves. The 24-byte name
        // xl/worksheets/sheet1.xml, with no extra field or comment, gives 46 + 24 = 70.
        at += 46 + nameLength + Little(archive, at + 30, 2) + Little(archive, at + 32, 2);
        if (local + 30 > end || Little(archive, local, 4) != LOCAL_ENTRY) {
            return false;
        }
        // The local header's extra field may differ in length from the directory's, so the data's
        // start is worked out from the local lengths.
        const std::size_t data = local + 30 + Little(archive, local + 26, 2) + Little(archive, local + 28, 2);
        if (data + packed > end) {
            return false;
        }
        bare::RowCounter other;
        const bool isSheet = name == "xl/worksheets/sheet1.xml";
        hasTypes = hasTypes || name == "[Content_Types].xml";
        if (!bare::EntryParses(archive.substr(data, packed), method, size, isSheet ? sheet : other)) {
            return false;
        }
    }
    // Rows missing at the sheet's end trigger no callback, so the total is compared too.
    return hasTypes && sheet.Rows == cells.size() && !sheet.Differs;
}

} // namespace qx
