#include "report/core/ReportBuilder.h"

#include "common/Translation.h"
#include "host/UUIDGenerate.h"
#include "platform/system/Ascii.h"
#include "platform/system/CodePage.h"
#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "platform/system/Memory.h"
#include "platform/system/Utf8File.h"
#include "report/core/CutAtDot.h"
#include "report/core/Directories.h"
#include "report/core/ExcelWriteTable.h"
#include "report/core/ReportKeys.h"
#include "types/TException.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace qx {
namespace {

constexpr char PACKAGE_EXTENSION[] = ".xml";
constexpr char SHEET_EXTENSION[] = ".xlsx";
constexpr char OPERATION_NEW[] = "01";
constexpr char OPERATION_CHANGE[] = "02";

// None of the four can be the second byte of a Chinese character. A reader turns a CR that stands as it is, alone or
// before LF, into LF; as a reference it reads back as it was stored.
constexpr std::string_view EntityOf(char c)
{
    return c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '\r' ? "&#13;" : "";
}

// For each byte, how many bytes its escaped form adds to it.
constexpr std::array<std::uint8_t, 256> ESCAPE_GROWTH = [] {
    std::array<std::uint8_t, 256> growth{};
    for (const char c : {'&', '<', '>', '\r'}) {
        growth[static_cast<unsigned char>(c)] = static_cast<std::uint8_t>(EntityOf(c).size() - 1);
    }
    return growth;
}();

// The size of a value in a package.
std::size_t EscapedSize(std::string_view value)
{
    std::size_t size = value.size();
    for (const char c : value) {
        size += ESCAPE_GROWTH[static_cast<unsigned char>(c)];
    }
    return size;
}

// Writes into a text that has been made as large as all that it will take, so that a busy day's package of millions
// of short pieces is copied without a check of its capacity for each piece.
class Filling {
public:
    Filling(std::string& text, std::size_t from) : FAt(text.data() + from), FEnd(text.data() + text.size()) {}

    // Throws std::length_error, leaving the text as it is, where the pieces would be more than it has room for.
    void Put(std::string_view piece)
    {
        if (piece.size() > static_cast<std::size_t>(FEnd - FAt)) {
            throw std::length_error("The package text was measured too short");
        }
        FAt = std::copy(piece.begin(), piece.end(), FAt);
    }

    void PutEscaped(std::string_view value)
    {
        std::size_t written = 0;
        for (std::size_t at = 0; at < value.size(); ++at) {
            if (ESCAPE_GROWTH[static_cast<unsigned char>(value[at])] != 0) {
                Put(value.substr(written, at - written));
                Put(EntityOf(value[at]));
                written = at + 1;
            }
        }
        Put(value.substr(written));
    }

    bool IsFull() const { return FAt == FEnd; }

private:
    char* FAt;
    char* FEnd;
};

void AppendEscaped(std::string& text, std::string_view value)
{
    const std::size_t from = text.size();
    text.resize(from + EscapedSize(value));
    Filling(text, from).PutEscaped(value);
}

// An element on a line of its own. Its tags are made once, however many records have it.
class Element {
public:
    explicit Element(std::string_view name)
        : FStart('<' + std::string(name) + '>'), FEnd("</" + std::string(name) + ">\r\n")
    {
    }

    void Append(std::string& text, std::string_view value) const
    {
        AppendEscaped(text.append(FStart), value);
        text.append(FEnd);
    }

    void Put(Filling& text, std::string_view value) const
    {
        text.Put(FStart);
        text.PutEscaped(value);
        text.Put(FEnd);
    }

    // What Append and Put add for a value of that escaped size.
    std::size_t Size(std::size_t escapedValueSize) const { return FStart.size() + escapedValueSize + FEnd.size(); }

private:
    std::string FStart;
    std::string FEnd;
};

// The authority reads Chinese titles, whatever language the user has chosen.
QXString SheetTitle(const ReportColumn& column)
{
    return AnsiCodePage() == CODE_PAGE_BIG5 ? GetMappedText(column.Title) : column.Title;
}

QXString WithHyphens(const QXString& date)
{
    constexpr std::size_t DATE_LENGTH = 8;
    return date.size() == DATE_LENGTH ? QXString(date.substr(0, 4) + '-' + date.substr(4, 2) + '-' + date.substr(6))
                                      : date;
}

// "0001_1000_20240506": all of a sheet's name, and the middle of a package's.
QXString TypeVersionAndDate(const ReportSubject& subject)
{
    return DataTypeCode(subject.Type) + '_' + subject.Config.GetValue(config_key::DATA_VERSION) + '_' +
           subject.DataDate;
}

// As the sheet counts them: a character of more than one byte counts once.
std::size_t CharacterCount(std::string_view ansi)
{
    if (ansi.size() <= CELL_CHARACTERS) {
        return ansi.size(); // at most, and no more is asked
    }
    const std::string utf8 = AnsiToUtf8(ansi);
    return static_cast<std::size_t>(
        std::ranges::count_if(utf8, [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

} // namespace

QXString DescribeTooLongValue(const TooLongValue& value)
{
    QXString text = GetMappedText("第"_gbk) + std::to_string(value.Row + 1) + GetMappedText("笔"_gbk);
    if (!value.Number.empty()) {
        text += GetMappedText("（编号"_gbk) + value.Number + GetMappedText("）"_gbk);
    }
    return text + GetMappedText("的"_gbk) + value.Title + GetMappedText("超过单元格所能容纳的"_gbk) +
           std::to_string(CELL_CHARACTERS) + GetMappedText("个字符"_gbk);
}

std::string_view NotBuiltText(DataType type, ReportFormat format)
{
    static const std::string TEXTS[2][2] = {{"大额支付数据XML文件生成失败"_gbk, "大额支付数据Excel文件生成失败"_gbk},
                                            {"当日总额XML文件生成失败"_gbk, "当日总额Excel文件生成失败"_gbk}};
    return TEXTS[type == DataType::LargePayments ? 0 : 1][format == ReportFormat::Package ? 0 : 1];
}

bool IsPlainFileName(std::string_view name)
{
    const std::string utf8 = AnsiToUtf8(name);
    return !utf8.empty() && utf8 != "." && utf8 != ".." &&
           std::ranges::none_of(utf8, [](char c) { return c == '/' || c == '\\' || IsAsciiControl(c); });
}

ReportBuilder::ReportBuilder(ReportSubject subject, QXStringVector& recordIds)
    : FSubject(std::move(subject)), FRecordIds(recordIds),
      FNameStem(FSubject.Config.GetValue(config_key::COMPANY_CODE) + '_' + TypeVersionAndDate(FSubject) +
                FormatDateTime("hhnnss_", FStart)),
      FNewRecord("新增"_gbk)
{
}

BuildResult ReportBuilder::WritePackage(const QXPropertyVector& rows)
{
    QXString text = PackageText(rows);
    QXString directory;
    if (!ReportDirectory(directory)) {
        return BuildFailure::NoDirectory;
    }
    const QXString name = FNameStem + FSubject.PackageId + PACKAGE_EXTENSION;
    ReportFile file{.Path = directory + name, .Name = name};
    if (!IsPlainFileName(name) || !WriteUtf8File(file.Path, text)) {
        return BuildFailure::NotWritten;
    }
    Identify(file.Records.emplace_back(PackageRecord(DataDateOf(rows), std::move(text))), FILE_TYPE_PACKAGE, name);
    return file;
}

BuildResult ReportBuilder::WriteSheet(const QXPropertyVector& rows, const ExportProblemHandler& onProblem,
                                      SheetText text)
{
    return Sheet(rows, onProblem, text);
}

BuildResult ReportBuilder::WriteSheet(QXPropertyVector&& rows, const ExportProblemHandler& onProblem, SheetText text)
{
    return Sheet(std::move(rows), onProblem, text);
}

template <typename Rows>
BuildResult ReportBuilder::Sheet(Rows&& rows, const ExportProblemHandler& onProblem, SheetText text)
{
    constexpr bool isTaken = std::is_rvalue_reference_v<Rows&&>;
    QXString directory;
    if (!ReportDirectory(directory)) {
        return BuildFailure::NoDirectory;
    }
    const QXString baseName = TypeVersionAndDate(FSubject);
    const QXString name = baseName + SHEET_EXTENSION;
    ReportFile file{.Path = directory + name, .Name = name};
    if (!IsPlainFileName(name)) {
        return BuildFailure::NotWritten;
    }
    const QXString dataDate = DataDateOf(rows);
    const bool makesText = text == SheetText::Made;
    QXString packageText;
    std::optional<TooLongValue> tooLong;
    std::optional<QXStringVector2D> table;
    if constexpr (isTaken) {
        // The cells keep the identifiers of the caller's last package, and take new ones where it had fewer rows,
        // before the text made here replaces them.
        QXStringVector sheetIds;
        if (makesText) {
            sheetIds = std::exchange(FRecordIds, {});
            while (sheetIds.size() < rows.size()) {
                sheetIds.emplace_back(UUIDGenerate::Generate());
            }
            packageText = PackageText(rows);
        }
        table = SheetTable(std::move(rows), makesText ? sheetIds : FRecordIds, tooLong);
    } else {
        table = SheetTable(rows, FRecordIds, tooLong);
    }
    if (!table) {
        return *tooLong;
    }
    file.Workbook = Export(std::move(*table), file.Path, onProblem);
    if (!file.Workbook) {
        return BuildFailure::NotWritten;
    }
    ReleaseFreedMemory(); // the sheet's cells, many small blocks, before the long text of the same rows
    if constexpr (!isTaken) {
        if (makesText) {
            packageText = PackageText(rows);
        }
    }
    QXProperty record = PackageRecord(dataDate, std::move(packageText));
    if (FSubject.Origin == ReportOrigin::Manual) {
        // It names a file that does not exist, but the back end keeps two records of a sheet reported by hand.
        Identify(file.Records.emplace_back(record), FILE_TYPE_PACKAGE, baseName + PACKAGE_EXTENSION);
    }
    Identify(file.Records.emplace_back(std::move(record)), FILE_TYPE_SHEET, name);
    return file;
}

// What the column makes of the value stored under its key: the value where it stands, or made in the given text where
// it must be, so that a busy day's package copies no cell to measure it.
std::string_view ReportBuilder::Shaped(const ReportColumn& column, std::string_view stored, std::string_view recordId,
                                       QXString& made) const
{
    switch (column.Source) {
    case ValueSource::Nothing:
        return {};
    case ValueSource::RecordId:
        made.assign(FNameStem).append(recordId);
        return made;
    case ValueSource::Config:
    case ValueSource::Row:
        break;
    }
    switch (column.Rule) {
    case ValueRule::WholeUnits:
        return CutAtDotView(stored);
    case ValueRule::Trimmed:
        return TrimmedView(stored);
    case ValueRule::Operation:
        if (FSubject.Origin == ReportOrigin::Manual) {
            return FNewRecord.Matches(stored) ? OPERATION_NEW : OPERATION_CHANGE;
        }
        break;
    case ValueRule::Unchanged:
        break;
    }
    return stored;
}

namespace {

// The values that a row holds under the columns' keys, found in one walk through its keys, which are in order, rather
// than by a search for each: a busy day's package reads every row twice, and its sheet once more.
class StoredValues {
public:
    StoredValues(std::span<const ReportColumn> columns, const QXProperty& config)
    {
        for (const ReportColumn& column : columns) {
            if (column.Source == ValueSource::Row) {
                FKeys.emplace_back(column.Key);
            }
        }
        std::ranges::sort(FKeys);
        const auto [end, last] = std::ranges::unique(FKeys);
        FKeys.erase(end, last);
        for (const ReportColumn& column : columns) {
            const bool isRow = column.Source == ValueSource::Row;
            FPlaces.push_back(isRow ? std::ranges::lower_bound(FKeys, std::string_view(column.Key)) - FKeys.begin()
                                    : NO_PLACE);
            FConfig.push_back(column.Source == ValueSource::Config ? config.ValueView(column.Key) : std::string_view());
        }
        FRowValues.resize(FKeys.size());
    }

    void Read(const QXProperty& row)
    {
        auto entry = row.begin();
        for (std::size_t key = 0; key < FKeys.size(); ++key) {
            while (entry != row.end() && IsBefore(entry->first, FKeys[key])) {
                ++entry;
            }
            FRowValues[key] =
                entry != row.end() && entry->first == FKeys[key] ? std::string_view(entry->second) : std::string_view();
        }
    }

    // The value of the column of that place among the columns, in the row read last or the configuration.
    std::string_view Of(std::size_t column) const
    {
        return FPlaces[column] == NO_PLACE ? FConfig[column] : FRowValues[static_cast<std::size_t>(FPlaces[column])];
    }

private:
    static constexpr std::ptrdiff_t NO_PLACE = -1;

    // Bytewise, as the row orders its keys; the first byte mostly settles it.
    static bool IsBefore(std::string_view key, std::string_view other)
    {
        if (!key.empty() && !other.empty() && key.front() != other.front()) {
            return static_cast<unsigned char>(key.front()) < static_cast<unsigned char>(other.front());
        }
        return key < other;
    }

    std::vector<std::string_view> FKeys;
    std::vector<std::ptrdiff_t> FPlaces;
    std::vector<std::string_view> FConfig;
    std::vector<std::string_view> FRowValues;
};

} // namespace

QXString ReportBuilder::PackageText(const QXPropertyVector& rows)
{
    std::vector<std::pair<Element, ReportColumn>> children;
    for (const ReportColumn& column : ReportColumns(FSubject.Type)) {
        children.emplace_back(column.Name, column);
    }
    FRecordIds.clear();
    FRecordIds.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        FRecordIds.emplace_back(UUIDGenerate::Generate());
    }
    constexpr std::string_view RECORD_START = "<Record>\r\n";
    constexpr std::string_view RECORD_END = "</Record>\r\n";
    constexpr std::string_view PACKAGE_END = "</Records>\r\n</Package>";

    QXString text;
    text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Package>\r\n<PackageHead>\r\n";
    Element("BBH").Append(text, FSubject.Config.ValueView(config_key::DATA_VERSION));
    Element("SJBH").Append(text, FNameStem + FSubject.PackageId);
    Element("SJLX").Append(text, DataTypeCode(FSubject.Type));
    Element("JLS").Append(text, std::to_string(rows.size()));
    Element("FSSJ").Append(text, FormatDateTime("yyyymmddhhnnss", FStart));
    text += "</PackageHead>\r\n<Records>\r\n";

    // A busy day's text is one long block, never a copy of pieces, and it is held for as long as the day's files
    // wait: it is measured first and then made in a block of its own size.
    QXString made;
    StoredValues stored(ReportColumns(FSubject.Type), FSubject.Config);
    std::size_t size = text.size() + PACKAGE_END.size();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        size += RECORD_START.size() + RECORD_END.size();
        stored.Read(rows[i]);
        for (std::size_t c = 0; c < children.size(); ++c) {
            const auto& [element, column] = children[c];
            size += element.Size(EscapedSize(Shaped(column, stored.Of(c), FRecordIds[i], made)));
        }
    }
    const std::size_t head = text.size();
    text.resize(size);
    Filling records(text, head);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        records.Put(RECORD_START);
        stored.Read(rows[i]);
        for (std::size_t c = 0; c < children.size(); ++c) {
            const auto& [element, column] = children[c];
            element.Put(records, Shaped(column, stored.Of(c), FRecordIds[i], made));
        }
        records.Put(RECORD_END);
    }
    records.Put(PACKAGE_END);
    if (!records.IsFull()) {
        throw std::length_error("The package text was measured too long");
    }
    return text;
}

// The columns' names, their titles, and a row for each row, as a mapped export of the same would have them.
template <typename Rows>
std::optional<QXStringVector2D> ReportBuilder::SheetTable(Rows&& rows, const QXStringVector& recordIds,
                                                          std::optional<TooLongValue>& tooLong) const
{
    const std::span<const ReportColumn> columns = ReportColumns(FSubject.Type);
    QXStringVector2D table;
    table.reserve(rows.size() + 2);
    QXStringVector& names = table.emplace_back();
    QXStringVector& titles = table.emplace_back();
    for (const ReportColumn& column : columns) {
        names.push_back(TranslateText(column.Name));
        titles.push_back(SheetTitle(column));
    }
    StoredValues stored(columns, FSubject.Config);
    QXString newId;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string_view recordId = i < recordIds.size() ? recordIds[i] : (newId = UUIDGenerate::Generate());
        QXStringVector& cells = table.emplace_back();
        cells.reserve(columns.size());
        stored.Read(rows[i]);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            QXString made;
            const std::string_view value = Shaped(columns[c], stored.Of(c), recordId, made);
            const QXString& cell = cells.emplace_back(value.data() == made.data() ? std::move(made) : QXString(value));
            if (CharacterCount(cell) > CELL_CHARACTERS) {
                tooLong = TooLongValue{
                    .Row = i, .Number = rows[i].GetValue(row_key::NUMBER), .Title = SheetTitle(columns[c])};
                return std::nullopt;
            }
        }
        if constexpr (std::is_rvalue_reference_v<Rows&&>) {
            rows[i].clear(); // its space takes the cells of the rows that follow
        }
    }
    return table;
}

std::optional<std::string> ReportBuilder::Export(QXStringVector2D table, const QXString& path,
                                                 const ExportProblemHandler& onProblem) const
{
    try {
        if (FileExists(path) && !RemoveFile(path)) {
            onProblem(ExportProblem::OldFileStays);
        }
        return ExcelWriteTable(path, std::move(table), {});
    } catch (const TException&) {
        return std::nullopt;
    } catch (const Exception&) {
        return std::nullopt;
    }
}

QXString ReportBuilder::DataDateOf(const QXPropertyVector& rows) const
{
    return rows.empty() ? WithHyphens(FSubject.DataDate) : rows[0].GetValue(row_key::DATA_DATE);
}

QXProperty ReportBuilder::PackageRecord(const QXString& dataDate, QXString text) const
{
    QXProperty record = {
        {file_key::DATA_TYPE, DataTypeCode(FSubject.Type)},
        {file_key::COMPANY_CODE, FSubject.Config.GetValue(config_key::COMPANY_CODE)},
        {file_key::DATA_VERSION, FSubject.Config.GetValue(config_key::DATA_VERSION)},
        {file_key::DATA_DATE, dataDate},
        {file_key::UPLOAD_STATE, UPLOAD_STATE_REPORTED},
        {file_key::UPLOAD_TIME, FormatDateTime("yyyy-mm-dd hh:nn:ss", Now())},
    };
    record.SetValue(file_key::PACKAGE_TEXT, std::move(text));
    if (FSubject.Origin == ReportOrigin::Automatic) {
        record.SetValue(file_key::AUTOMATIC, "Y");
    }
    return record;
}

void ReportBuilder::Identify(QXProperty& record, const char* fileType, const QXString& fileName) const
{
    record.SetValue(file_key::ID, FSubject.PackageId + '_' + fileType);
    record.SetValue(file_key::FILE_TYPE, fileType);
    record.SetValue(file_key::NAME, fileName);
}

namespace {

// The lines of a package's records, one element a line, less those of the columns that each build fills anew.
class RecordLines {
public:
    RecordLines(std::string_view text, DataType type)
    {
        constexpr std::string_view START = "<Records>\r\n";
        constexpr std::string_view END = "</Records>";
        const std::size_t start = text.find(START);
        const std::size_t end = text.rfind(END);
        FRest = start == std::string_view::npos || end == std::string_view::npos || end < start + START.size()
                    ? std::string_view()
                    : text.substr(start + START.size(), end - start - START.size());
        FIsPackage = start != std::string_view::npos && end != std::string_view::npos;
        for (const ReportColumn& column : ReportColumns(type)) {
            if (column.Source == ValueSource::RecordId) {
                FSkipped.push_back('<' + std::string(column.Name) + '>');
            }
        }
    }

    bool IsPackage() const { return FIsPackage; }

    // The next line that counts, with its line end; empty at the end.
    std::string_view Next()
    {
        while (!FRest.empty()) {
            const std::size_t end = std::min(FRest.find('\n'), FRest.size() - 1) + 1;
            const std::string_view line = FRest.substr(0, end);
            FRest.remove_prefix(end);
            if (std::ranges::none_of(FSkipped, [&](const std::string& start) { return line.starts_with(start); })) {
                return line;
            }
        }
        return {};
    }

private:
    std::string_view FRest;
    bool FIsPackage = false;
    std::vector<std::string> FSkipped;
};

} // namespace

bool ReportsSameRecords(std::string_view text, std::string_view other, DataType type)
{
    RecordLines one(text, type);
    RecordLines two(other, type);
    if (!one.IsPackage() || !two.IsPackage()) {
        return false;
    }
    for (;;) {
        const std::string_view line = one.Next();
        if (line != two.Next()) {
            return false;
        }
        if (line.empty()) {
            return true;
        }
    }
}

} // namespace qx
