#include "platform/system/spreadsheet/XlsxCheck.h"

#include "platform/system/Exception.h"
#include "platform/system/XmlDocument.h"
#include "platform/system/spreadsheet/Containers.h"

#include <libxml/parser.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace qx {
namespace {

constexpr char TYPES_PATH[] = "[Content_Types].xml";
constexpr char SHEET_PATH[] = "xl/worksheets/sheet1.xml";

// A row as the worksheet holds it: its number from 1, and how many cells it stores.
struct StoredRow {
    std::size_t Number = 0;
    std::size_t Cells = 0;

    bool operator==(const StoredRow&) const = default;
};

using StoredRows = std::vector<StoredRow>;

// libxlsxwriter stores an empty cell only when it has a format, and a row only when it stores one of its cells.
StoredRows RowsToStore(const Worksheet& sheet)
{
    StoredRows rows;
    for (std::size_t row = 0; row < sheet.size(); ++row) {
        const auto isStored = [](const Cell& cell) { return !cell.Text.empty() || cell.Style != CellStyle(); };
        if (const auto cells = static_cast<std::size_t>(std::ranges::count_if(sheet[row], isStored)); cells != 0) {
            rows.push_back({row + 1, cells});
        }
    }
    return rows;
}

// The most that the writer can have written of each part for the sheet. The bounds are generous, since a workbook
// that they refused would not be sent, but they come from the sheet alone, never from what the archive says, so that
// a damaged archive is refused before it takes the client's memory or time.
struct PartLimits {
    std::uintmax_t Sheet = 0; // the bytes of the worksheet
    std::uintmax_t Gap = 0;   // the bytes before the first row's end, or between two rows' ends
    std::size_t Rows = 0;     // the rows of any part
    std::uintmax_t Other = 0; // the bytes of any other part, which the sheet does not change but for its formats
};

PartLimits LimitsOf(const Worksheet& sheet, std::size_t storedRows)
{
    // A byte of a cell's text takes at most seven in the part, as "_x0001_" or "&quot;", and a row's or a cell's
    // tags and attributes far less than these.
    constexpr std::uintmax_t BYTES_PER_TEXT_BYTE = 8;
    constexpr std::uintmax_t CELL_TAGS = 256;
    constexpr std::uintmax_t ROW_TAGS = 256;
    constexpr std::uintmax_t COLUMN_WIDTH = 256; // each column that is widened for its numbers
    constexpr std::uintmax_t SHEET_FRAME = 64 * 1024;
    constexpr std::uintmax_t OTHER_PART = 256 * 1024;
    PartLimits limits{.Sheet = SHEET_FRAME, .Rows = storedRows, .Other = OTHER_PART};
    std::uintmax_t longestRow = 0;
    std::size_t widestRow = 0;
    for (const std::vector<Cell>& row : sheet) {
        std::uintmax_t bytes = ROW_TAGS;
        for (const Cell& cell : row) {
            bytes += CELL_TAGS + BYTES_PER_TEXT_BYTE * cell.Text.size();
        }
        limits.Sheet += bytes;
        longestRow = std::max(longestRow, bytes);
        widestRow = std::max(widestRow, row.size());
    }
    limits.Sheet += COLUMN_WIDTH * widestRow;
    limits.Gap = SHEET_FRAME + COLUMN_WIDTH * widestRow + longestRow;
    return limits;
}

bool IsName(const xmlChar* name, const char* wanted)
{
    return std::strcmp(reinterpret_cast<const char*>(name), wanted) == 0;
}

// A row's number from its attribute r. libxml2 gives each attribute as five fields: its local name, prefix and
// namespace, and the start and end of its value.
std::size_t RowNumber(int attributeCount, const xmlChar** attributes)
{
    constexpr int FIELD_COUNT = 5;
    for (int i = 0; i < attributeCount; ++i, attributes += FIELD_COUNT) {
        if (IsName(attributes[0], "r") && attributes[1] == nullptr) {
            const auto* begin = reinterpret_cast<const char*>(attributes[3]);
            const auto* end = reinterpret_cast<const char*>(attributes[4]);
            std::size_t number = 0;
            const std::from_chars_result result = std::from_chars(begin, end, number);
            return result.ec == std::errc() && result.ptr == end ? number : 0;
        }
    }
    return 0;
}

// A libxml2 push parser that builds no document and notes each row with the number of its cells.
class XmlChecker {
public:
    // Refuses a part with more rows than the most rows.
    explicit XmlChecker(std::size_t mostRows) : FMostRows(mostRows)
    {
        InitXml();
        xmlSAXHandler callbacks{};
        callbacks.initialized = XML_SAX2_MAGIC;
        callbacks.serror = [](void*, xmlError*) {};
        // Our writer never declares a document type, and one could make entities grow without bound.
        callbacks.internalSubset = [](void* checker, const xmlChar*, const xmlChar*, const xmlChar*) {
            static_cast<XmlChecker*>(checker)->Refuse();
        };
        callbacks.startElementNs = StartElement;
        callbacks.endElementNs = EndElement;
        FContext.reset(xmlCreatePushParserCtxt(&callbacks, this, nullptr, 0, nullptr));
        if (FContext) {
            xmlCtxtUseOptions(FContext.get(), XML_PARSE_NONET);
        }
    }

    // False once the text so far is not well-formed.
    bool Parse(std::string_view bytes)
    {
        return FContext && !FRefused &&
               xmlParseChunk(FContext.get(), bytes.data(), static_cast<int>(bytes.size()), 0) == XML_ERR_OK;
    }

    // Whether all that was given makes one well-formed document, every prefix with its namespace.
    bool Finish()
    {
        return FContext && !FRefused && xmlParseChunk(FContext.get(), nullptr, 0, 1) == XML_ERR_OK &&
               FContext->wellFormed != 0 && FContext->nsWellFormed != 0;
    }

    // How many bytes the parser has taken. It takes no token before it has seen its end, so when this is all that was
    // given, the text so far ends between two tokens.
    std::size_t Consumed() const { return FContext ? static_cast<std::size_t>(xmlByteConsumed(FContext.get())) : 0; }

    StoredRows& Rows() { return FRows; }

private:
    static void StartElement(void* context, const xmlChar* name, const xmlChar*, const xmlChar*, int, const xmlChar**,
                             int attributeCount, int, const xmlChar** attributes)
    {
        auto& checker = *static_cast<XmlChecker*>(context);
        if (checker.FInRow && IsName(name, "c")) {
            ++checker.FRows.back().Cells;
        } else if (IsName(name, "row")) {
            if (checker.FRows.size() == checker.FMostRows) {
                checker.Refuse();
                return;
            }
            // Nothing may unwind through the C library.
            try {
                checker.FRows.push_back({RowNumber(attributeCount, attributes), 0});
                checker.FInRow = true;
            } catch (const std::bad_alloc&) {
                checker.Refuse();
            }
        }
    }

    static void EndElement(void* context, const xmlChar* name, const xmlChar*, const xmlChar*)
    {
        if (IsName(name, "row")) {
            static_cast<XmlChecker*>(context)->FInRow = false;
        }
    }

    void Refuse()
    {
        FRefused = true;
        xmlStopParser(FContext.get());
    }

    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> FContext{nullptr, xmlFreeParserCtxt};
    StoredRows FRows;
    std::size_t FMostRows;
    bool FInRow = false;
    bool FRefused = false;
};

// The rows of a piece that was cut from the middle of a sheet, when it is well-formed as an element's content.
std::optional<StoredRows> ReadMiddlePiece(const std::string& piece, std::size_t mostRows)
{
    XmlChecker checker(mostRows);
    if (checker.Parse("<sheetData>") && checker.Parse(piece) && checker.Parse("</sheetData>") && checker.Finish()) {
        return std::move(checker.Rows());
    }
    return std::nullopt;
}

// Parses a part as it inflates. One parser alone would make saving the workbook of a busy day a fifth slower, so a
// large part is cut after the end tag of a row into pieces: the first, and the rest after
// the last cut, are parsed as one document, every piece between them on a thread of its own as the content of an
// element. A cut that falls within a token (a comment, an attribute value) leaves a piece that does not parse, so the
// part is well-formed exactly when all of the pieces are.
class PartReader {
public:
    // A gap between two rows' ends that is larger than the limits' is refused, not gathered.
    explicit PartReader(const PartLimits& limits) : FLimits(limits), FFirstAndLast(limits.Rows) {}

    bool Read(std::string_view bytes)
    {
        constexpr std::string_view ROW_END = "</row>";
        constexpr std::size_t PIECE_SIZE = 1 << 20;
        FRest.append(bytes);
        if (FRest.size() < PIECE_SIZE) {
            return true;
        }
        // Only the bytes that came since the last search can hold the last end tag.
        const std::size_t found = std::string_view(FRest).substr(FSearched).rfind(ROW_END);
        if (found == std::string_view::npos) {
            FSearched = FRest.size() - ROW_END.size() + 1;
            return FRest.size() <= PIECE_SIZE + FLimits.Gap;
        }
        const std::size_t end = FSearched + found + ROW_END.size();
        std::string piece = FRest.substr(0, end);
        FRest.erase(0, end);
        FSearched = 0;
        if (FFirstRows) {
            StartMiddle(std::move(piece));
            return true;
        }
        const bool parsed = FFirstAndLast.Parse(piece) && FFirstAndLast.Consumed() == piece.size();
        FFirstRows = FFirstAndLast.Rows().size();
        return parsed;
    }

    // The rows of the part in their order, when it was well-formed.
    std::optional<StoredRows> Finish()
    {
        std::vector<std::optional<StoredRows>> middle;
        for (std::future<std::optional<StoredRows>>& piece : FMiddle) {
            middle.push_back(piece.get());
        }
        if (!FFirstAndLast.Parse(FRest) || !FFirstAndLast.Finish() ||
            std::ranges::any_of(middle, [](const auto& rows) { return !rows; })) {
            return std::nullopt;
        }
        StoredRows& rows = FFirstAndLast.Rows();
        const auto firstEnd = rows.begin() + static_cast<std::ptrdiff_t>(FFirstRows.value_or(rows.size()));
        StoredRows all(rows.begin(), firstEnd);
        for (const std::optional<StoredRows>& piece : middle) {
            all.insert(all.end(), piece->begin(), piece->end());
        }
        all.insert(all.end(), firstEnd, rows.end());
        return all;
    }

private:
    // Two pieces at most are parsed beside the calling thread: each thread costs a 32-bit client the address space
    // of its stack and of its allocator's arena. While both are busy, the calling thread parses the piece itself
    // rather than wait. A machine that cannot start a thread parses the piece when its rows are asked for, which is
    // why the piece is shared with the task.
    void StartMiddle(std::string piece)
    {
        constexpr unsigned MOST_THREADS = 2;
        const std::size_t limit = std::clamp(std::thread::hardware_concurrency(), 1U, MOST_THREADS);
        const auto isBusy = [](const std::future<std::optional<StoredRows>>& piece) {
            return piece.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        };
        // A task's thread is joined as soon as it has finished: until then it keeps its stack, and a long part has
        // many pieces.
        for (auto piece = FMiddle.begin() + static_cast<std::ptrdiff_t>(FDone); piece != FMiddle.end(); ++piece) {
            if (!isBusy(*piece)) {
                piece->wait();
            }
        }
        while (FDone < FMiddle.size() && !isBusy(FMiddle[FDone])) {
            ++FDone;
        }
        if (std::count_if(FMiddle.begin() + static_cast<std::ptrdiff_t>(FDone), FMiddle.end(), isBusy) >=
            static_cast<std::ptrdiff_t>(limit)) {
            std::promise<std::optional<StoredRows>> here;
            here.set_value(ReadMiddlePiece(piece, FLimits.Rows));
            FMiddle.push_back(here.get_future());
            return;
        }
        // The piece goes as soon as it is parsed, so that the part is never held inflated whole.
        auto shared = std::make_shared<const std::string>(std::move(piece));
        const auto read = [shared, mostRows = FLimits.Rows]() mutable {
            std::optional<StoredRows> rows = ReadMiddlePiece(*shared, mostRows);
            shared.reset();
            return rows;
        };
        try {
            FMiddle.push_back(std::async(std::launch::async, read));
        } catch (const std::system_error&) {
            FMiddle.push_back(std::async(std::launch::deferred, read));
        }
    }

    PartLimits FLimits;
    XmlChecker FFirstAndLast;
    std::optional<std::size_t> FFirstRows; // how many rows the first piece has, once it has been cut
    std::string FRest;
    std::size_t FSearched = 0; // where the rest has not yet been searched for a row's end
    std::vector<std::future<std::optional<StoredRows>>> FMiddle; // waited for when they are destroyed
    std::size_t FDone = 0;                                       // the pieces before it are parsed
};

std::string DescribeRow(const StoredRow& row)
{
    return "row " + std::to_string(row.Number) + " with " + std::to_string(row.Cells) + " cells";
}

void CheckRows(const StoredRows& found, const StoredRows& written)
{
    const auto [foundRow, writtenRow] = std::ranges::mismatch(found, written);
    if (foundRow != found.end() && writtenRow != written.end()) {
        throw Exception("The sheet of the workbook has " + DescribeRow(*foundRow) + " where " +
                        DescribeRow(*writtenRow) + " was written.");
    }
    if (found.size() != written.size()) {
        throw Exception("The sheet of the workbook has " + std::to_string(found.size()) + " rows where " +
                        std::to_string(written.size()) + " were written.");
    }
}

} // namespace

void CheckXlsxPackage(std::string_view package, const Worksheet& sheet)
{
    try {
        const std::optional<std::vector<std::string>> paths = ZipEntryPaths(package);
        if (!paths) {
            throw Exception("The workbook is not a whole archive.");
        }
        for (const char* path : {TYPES_PATH, SHEET_PATH}) {
            if (std::ranges::find(*paths, path) == paths->end()) {
                throw Exception("The workbook lacks its part " + std::string(path) + ".");
            }
        }
        const StoredRows written = RowsToStore(sheet);
        const PartLimits limits = LimitsOf(sheet, written.size());
        for (const std::string& path : *paths) {
            PartReader reader(limits);
            const bool read = ReadZipEntry(package, path, path == SHEET_PATH ? limits.Sheet : limits.Other,
                                           [&reader](std::string_view bytes) { return reader.Read(bytes); });
            const std::optional<StoredRows> rows = reader.Finish();
            if (!read || !rows) {
                throw Exception("The part " + path + " of the workbook does not read back as whole XML.");
            }
            if (path == SHEET_PATH) {
                CheckRows(*rows, written);
            }
        }
    } catch (const std::bad_alloc&) {
        throw Exception("The workbook could not be read back: the memory is exhausted.");
    } catch (const std::system_error& error) {
        throw Exception("The workbook could not be read back: " + std::string(error.what()));
    }
}

} // namespace qx
