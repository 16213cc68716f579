#include "platform/system/spreadsheet/XlsxFile.h"

#include "platform/system/Ascii.h"
#include "platform/system/CodePage.h"
#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "platform/system/spreadsheet/PackageEncryption.h"
#include "platform/system/spreadsheet/XlsxCheck.h"

#include <QTemporaryFile>
#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <limits>
#include <map>
#include <memory>
#include <optional>

namespace qx {
namespace {

// libxlsxwriter prints numbers with the locale's decimal separator, which must be a point in the file.
class ScopedCLocale {
public:
    ScopedCLocale() = default;
    ~ScopedCLocale()
    {
        uselocale(FPrevious);
        freelocale(FLocale);
    }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t FLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    locale_t FPrevious = uselocale(FLocale);
};

// The value of a text such as " -1,234.50". A text with more digits than a number cell can hold has none, so that
// it stays text and loses no cent.
std::optional<double> ParseAmount(std::string text)
{
    std::erase(text, ',');
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(" +"));

    const std::size_t first = text.find_first_of("123456789");
    const std::string significant =
        first == std::string::npos ? std::string() : text.substr(first, text.find_last_of("123456789") + 1 - first);
    if (text.find_first_not_of("-.0123456789") != std::string::npos ||
        std::ranges::count_if(significant, IsAsciiDigit) > std::numeric_limits<double>::digits10) {
        return std::nullopt;
    }
    double value = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

// The file format reads "_x0041_" as "A". libxlsxwriter writes control characters that way, but leaves to us the NUL
// and a text that only looks like such a code.
std::string ToStoredText(std::string_view ansi)
{
    constexpr std::string_view SPECIAL{"_\0", 2};
    constexpr std::size_t CODE_LENGTH = 7;
    std::string text = AnsiToUtf8(ansi);
    for (std::size_t at = text.find_first_of(SPECIAL); at != std::string::npos;
         at = text.find_first_of(SPECIAL, at + 1)) {
        if (text[at] == '\0') {
            text.replace(at, 1, "_x0000_");
            at += CODE_LENGTH - 1;
        } else if (text[at + 1] == 'x' &&
                   text.find_first_not_of("0123456789ABCDEFabcdef", at + 2) == at + CODE_LENGTH - 1 &&
                   text[at + CODE_LENGTH - 1] == '_') {
            text.replace(at, 1, "_x005F_");
            at += CODE_LENGTH - 1;
        }
    }
    return text;
}

// Most cells are plain ASCII, which the file stores as it is.
bool IsStoredAsItIs(std::string_view ansi)
{
    return std::ranges::all_of(ansi, [](char c) { return IsAscii(c) && c != '_' && c != '\0'; });
}

std::uint8_t ToLibraryAlignment(CellAlignment alignment)
{
    constexpr std::uint8_t ALIGNMENTS[] = {LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_RIGHT, LXW_ALIGN_CENTER};
    return ALIGNMENTS[static_cast<std::size_t>(alignment)];
}

void Check(lxw_error error)
{
    if (error != LXW_NO_ERROR) {
        throw Exception(lxw_strerror(error));
    }
}

// Writes a workbook of one sheet to a file, holding only one row in memory at a time.
class PackageWriter {
public:
    explicit PackageWriter(const std::string& fileName)
    {
        lxw_workbook_options options{.constant_memory = LXW_TRUE};
        FBook.reset(workbook_new_opt(fileName.c_str(), &options));
        FSheet = FBook ? workbook_add_worksheet(FBook.get(), nullptr) : nullptr;
        if (FSheet == nullptr) {
            Check(LXW_ERROR_CREATING_TMPFILE);
        }
    }

    void Write(const Worksheet& sheet)
    {
        for (std::size_t row = 0; row < sheet.size(); ++row) {
            for (std::size_t column = 0; column < sheet[row].size(); ++column) {
                Check(WriteCell(row, column, sheet[row][column]));
            }
        }
        WidenNumberColumns();
        if (std::fflush(FSheet->optimize_tmpfile) != 0 || std::ferror(FSheet->optimize_tmpfile) != 0) {
            throw Exception("The temporary folder is full.");
        }
        Check(workbook_close(FBook.release()));
    }

private:
    lxw_error WriteCell(lxw_row_t row, lxw_col_t column, const Cell& cell)
    {
        lxw_format* format = FormatOf(cell.Style);
        if (cell.Style.Format == NumberFormat::Amount) {
            if (const std::optional<double> amount = ParseAmount(cell.Text)) {
                FLongestNumbers[column] = std::max(FLongestNumbers[column], cell.Text.size());
                return worksheet_write_number(FSheet, row, column, *amount, format);
            }
        }
        if (IsStoredAsItIs(cell.Text)) {
            return worksheet_write_string(FSheet, row, column, cell.Text.c_str(), format);
        }
        return worksheet_write_string(FSheet, row, column, ToStoredText(cell.Text).c_str(), format);
    }

    lxw_format* FormatOf(const CellStyle& style)
    {
        lxw_format*& format = FFormats[{style.Format, style.Alignment}];
        if (format == nullptr && style != CellStyle()) {
            format = workbook_add_format(FBook.get());
            format_set_align(format, ToLibraryAlignment(style.Alignment));
            if (style.Format != NumberFormat::General) {
                format_set_num_format(format,
                                      style.Format == NumberFormat::Text ? TEXT_FORMAT_CODE : AMOUNT_FORMAT_CODE);
            }
        }
        return format;
    }

    // A number that does not fit its column would show as "#####". The format may add separators and decimals.
    void WidenNumberColumns()
    {
        constexpr std::size_t GROUP_LENGTH = 3;
        constexpr std::size_t DECIMALS_AND_MARGIN = 4;
        for (const auto& [column, length] : FLongestNumbers) {
            const std::size_t shown = length + length / GROUP_LENGTH + DECIMALS_AND_MARGIN;
            const double width = std::max(LXW_DEF_COL_WIDTH, static_cast<double>(shown));
            Check(worksheet_set_column(FSheet, column, column, width, nullptr));
        }
    }

    // Only closing a workbook releases its temporary files, so an abandoned one is closed too.
    std::unique_ptr<lxw_workbook, decltype(&workbook_close)> FBook{nullptr, workbook_close};
    lxw_worksheet* FSheet = nullptr;
    std::map<std::pair<NumberFormat, CellAlignment>, lxw_format*> FFormats;
    std::map<lxw_col_t, std::size_t> FLongestNumbers;
};

std::string BuildPackage(const Worksheet& sheet)
{
    QTemporaryFile file;
    if (!file.open()) {
        Check(LXW_ERROR_CREATING_TMPFILE);
    }
    const ScopedCLocale locale;
    PackageWriter(file.fileName().toStdString()).Write(sheet);
    return file.readAll().toStdString();
}

} // namespace

std::string SaveXlsxFile(std::string_view path, const Worksheet& sheet, std::string_view password)
{
    const std::string failure = "Cannot save the workbook \"" + std::string(path) + "\".";
    std::string bytes;
    try {
        // libxlsxwriter does not notice when a write into one of its temporary files fails.
        bytes = BuildPackage(sheet);
        CheckXlsxPackage(bytes, sheet);
        if (!password.empty()) {
            bytes = EncryptPackage(bytes, AnsiToUtf16(password));
        }
    } catch (const Exception& error) {
        throw Exception(failure + " " + error.Message);
    }
    if (!WriteFile(path, bytes)) {
        throw Exception(failure);
    }
    return bytes;
}

} // namespace qx
