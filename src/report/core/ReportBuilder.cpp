#include "report/core/ReportBuilder.h"

#include "common/Translation.h"
#include "host/UUIDGenerate.h"
#include "platform/system/Ascii.h"
#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/Memory.h"
#include "platform/system/Utf8File.h"
#include "report/core/CutAtDot.h"
#include "report/core/Directories.h"
#include "report/core/ExcelWriteTable.h"
#include "report/core/ReportKeys.h"
#include "types/TException.h"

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

void AppendEscaped(std::string& text, std::string_view value)
{
    std::size_t written = 0;
    for (std::size_t at = 0; at < value.size(); ++at) {
        if (const std::string_view entity = EntityOf(value[at]); !entity.empty()) {
            text.append(value.substr(written, at - written)).append(entity);
            written = at + 1;
        }
    }
    text.append(value.substr(written));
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

} // namespace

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
    Identify(file.Records.emplace_back(PackageRecord(rows, std::move(text))), FILE_TYPE_PACKAGE, name);
    return file;
}

BuildResult ReportBuilder::WriteSheet(const QXPropertyVector& rows, const ExportProblemHandler& onProblem)
{
    QXString directory;
    if (!ReportDirectory(directory)) {
        return BuildFailure::NoDirectory;
    }
    const QXString baseName = TypeVersionAndDate(FSubject);
    const QXString name = baseName + SHEET_EXTENSION;
    ReportFile file{.Path = directory + name, .Name = name};
    if (IsPlainFileName(name)) {
        file.Workbook = Export(rows, file.Path, onProblem);
    }
    if (!file.Workbook) {
        return BuildFailure::NotWritten;
    }
    ReleaseFreedMemory(); // the sheet's cells, many small blocks, before the long text of the same rows
    QXProperty record = PackageRecord(rows, PackageText(rows));
    if (FSubject.Origin == ReportOrigin::Manual) {
        // It names a file that does not exist, but the back end keeps two records of a sheet reported by hand.
        Identify(file.Records.emplace_back(record), FILE_TYPE_PACKAGE, baseName + PACKAGE_EXTENSION);
    }
    Identify(file.Records.emplace_back(std::move(record)), FILE_TYPE_SHEET, name);
    return file;
}

QXString ReportBuilder::Value(const ReportColumn& column, const QXProperty& row, std::string_view recordId) const
{
    if (column.Source == ValueSource::Nothing) {
        return {};
    }
    if (column.Source == ValueSource::RecordId) {
        return FNameStem + std::string(recordId);
    }
    const std::string_view value = (column.Source == ValueSource::Config ? FSubject.Config : row).ValueView(column.Key);
    switch (column.Rule) {
    case ValueRule::WholeUnits:
        return CutAtDot(value);
    case ValueRule::Trimmed:
        return StrTrim(value);
    case ValueRule::Operation:
        if (FSubject.Origin == ReportOrigin::Manual) {
            return FNewRecord.Matches(value) ? OPERATION_NEW : OPERATION_CHANGE;
        }
        break;
    case ValueRule::Unchanged:
        break;
    }
    return value;
}

QXString ReportBuilder::PackageText(const QXPropertyVector& rows)
{
    QXString text;
    text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Package>\r\n<PackageHead>\r\n";
    Element("BBH").Append(text, FSubject.Config.ValueView(config_key::DATA_VERSION));
    Element("SJBH").Append(text, FNameStem + FSubject.PackageId);
    Element("SJLX").Append(text, DataTypeCode(FSubject.Type));
    Element("JLS").Append(text, std::to_string(rows.size()));
    Element("FSSJ").Append(text, FormatDateTime("yyyymmddhhnnss", FStart));
    text += "</PackageHead>\r\n<Records>\r\n";

    std::vector<std::pair<Element, ReportColumn>> children;
    for (const ReportColumn& column : ReportColumns(FSubject.Type)) {
        children.emplace_back(column.Name, column);
    }
    FRecordIds.clear();
    FRecordIds.reserve(rows.size());
    // A busy day's text is one long block, never a copy of pieces: once the first records show what one takes, the
    // rest is reserved with a margin.
    constexpr std::size_t MEASURED_RECORDS = 64;
    const std::size_t recordsStart = text.size();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == MEASURED_RECORDS) {
            const std::size_t perRecord = (text.size() - recordsStart) / MEASURED_RECORDS;
            text.reserve(text.size() + (rows.size() - i) * (perRecord + perRecord / 4) + 64);
        }
        const QXString& recordId = FRecordIds.emplace_back(UUIDGenerate::Generate());
        text += "<Record>\r\n";
        for (const auto& [element, column] : children) {
            element.Append(text, Value(column, rows[i], recordId));
        }
        text += "</Record>\r\n";
    }
    text += "</Records>\r\n</Package>";
    return text;
}

// The columns' names, their titles, and a row for each row, as a mapped export of the same would have them.
QXStringVector2D ReportBuilder::SheetTable(const QXPropertyVector& rows) const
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
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QXString recordId = i < FRecordIds.size() ? FRecordIds[i] : UUIDGenerate::Generate();
        QXStringVector& cells = table.emplace_back();
        cells.reserve(columns.size());
        for (const ReportColumn& column : columns) {
            cells.push_back(Value(column, rows[i], recordId));
        }
    }
    return table;
}

std::optional<std::string> ReportBuilder::Export(const QXPropertyVector& rows, const QXString& path,
                                                 const ExportProblemHandler& onProblem) const
{
    try {
        QXStringVector2D table = SheetTable(rows);
        if (FileExists(path) && !RemoveFile(path)) {
            onProblem(ExportProblem::OldFileStays);
        }
        return ExcelWriteTable(path, std::move(table), {});
    } catch (const TException&) {
        return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QXProperty ReportBuilder::PackageRecord(const QXPropertyVector& rows, QXString text) const
{
    QXProperty record = {
        {file_key::DATA_TYPE, DataTypeCode(FSubject.Type)},
        {file_key::COMPANY_CODE, FSubject.Config.GetValue(config_key::COMPANY_CODE)},
        {file_key::DATA_VERSION, FSubject.Config.GetValue(config_key::DATA_VERSION)},
        {file_key::DATA_DATE, rows.empty() ? WithHyphens(FSubject.DataDate) : rows[0].GetValue(row_key::DATA_DATE)},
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
