#include "report/core/DeliveryJournal.h"

#include "platform/system/Ascii.h"
#include "platform/system/Digest.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/system/Utf8File.h"
#include "report/core/ReportKeys.h"
#include "types/TException.h"
#include "types/xml/RecordSetReader.h"
#include "types/xml/RecordSetXml.h"

#include <array>
#include <charconv>
#include <chrono>
#include <limits>
#include <utility>

namespace qx {
namespace {

// The parts of the journal's folder: the journal, the lock, and the extensions of a delivery's copy and requests.
struct Layout {
    const char* Journal;
    const char* Lock;
    const char* CopyExtension;
    const char* RequestsExtension;
};
constexpr Layout PARTS{"journal.txt", "run.lock", ".file", ".requests"};

// The journal's first line names its layout; its last gives the count of entries and the digest of all before it.
// The requests of a layout 2 journal hold every record's text; those of layout 3 may name the copy instead; the
// entries of layout 4 say too what the name held before the put, and where else the server keeps the file.
constexpr std::string_view HEADER = "QUORANT DELIVERY JOURNAL 4\n";
constexpr std::array<std::string_view, 2> OLDER_HEADERS{"QUORANT DELIVERY JOURNAL 2\n", "QUORANT DELIVERY JOURNAL 3\n"};
static_assert(HEADER.size() == OLDER_HEADERS[0].size() && HEADER.size() == OLDER_HEADERS[1].size());

// In the requests as they are stored: a file record whose package text is that of the package's copy holds none,
// and a record of this section gives its place in RECORDS_SECTION, the code page of the text, and the file that the
// builder wrote, which holds the same bytes while nobody changes it. The copy is the text in UTF-8, as the builder
// wrote it, so a busy day's package is kept once, not twice.
constexpr char TEXT_IN_COPY_SECTION[] = "TEXTINCOPY";
constexpr char TEXT_RECORD[] = "RECORD";
constexpr char TEXT_CODE_PAGE[] = "CODEPAGE";
constexpr char TEXT_BUILT_FILE[] = "BUILT";
constexpr std::string_view ENTRY_START = "ENTRY";
constexpr std::string_view END_START = "END";

// The journal's names of each state.
constexpr std::array<std::pair<PutState, std::string_view>, 4> PUT_STATES{{
    {PutState::Waiting, "waiting"},
    {PutState::InDoubt, "in-doubt"},
    {PutState::Blocked, "blocked"},
    {PutState::OnServer, "on-server"},
}};
constexpr std::array<std::pair<NameBefore, std::string_view>, 2> NAMES_BEFORE{{
    {NameBefore::Unknown, "unknown"},
    {NameBefore::Free, "free"},
}};
constexpr std::array<std::pair<RecordState, std::string_view>, 3> RECORD_STATES{{
    {RecordState::Unsent, "unsent"},
    {RecordState::InDoubt, "in-doubt"},
    {RecordState::Stored, "stored"},
}};
constexpr std::array<std::pair<ReportOrigin, std::string_view>, 2> ORIGINS{{
    {ReportOrigin::Automatic, "automatic"},
    {ReportOrigin::Manual, "manual"},
}};
constexpr std::array<std::pair<ReportFormat, std::string_view>, 2> FORMATS{{
    {ReportFormat::Package, FILE_TYPE_PACKAGE},
    {ReportFormat::Sheet, FILE_TYPE_SHEET},
}};
constexpr std::array<std::pair<bool, std::string_view>, 2> MARKS{{{false, "no"}, {true, "yes"}}};

// The extension that the builder gives each form.
constexpr std::array<std::pair<ReportFormat, std::string_view>, 2> EXTENSIONS{{
    {ReportFormat::Package, ".xml"},
    {ReportFormat::Sheet, ".xlsx"},
}};

template <typename Value, std::size_t N>
std::string_view NameOf(const std::array<std::pair<Value, std::string_view>, N>& table, Value value)
{
    return std::ranges::find(table, value, &std::pair<Value, std::string_view>::first)->second;
}

template <typename Value, std::size_t N>
std::optional<Value> ValueOf(const std::array<std::pair<Value, std::string_view>, N>& table, std::string_view name)
{
    const auto found = std::ranges::find(table, name, &std::pair<Value, std::string_view>::second);
    return found == table.end() ? std::nullopt : std::optional(found->first);
}

// The fields of an entry's line, in their order.
enum Field {
    KEY,
    TYPE,
    FORM,
    ORIGIN,
    DATE,
    NAME,
    SIZE,
    DIGEST,
    REQUESTS_SIZE,
    REQUESTS_DIGEST,
    REPORT,
    PUT,
    RECORDS,
    MARKED,
    OLDER_FIELD_COUNT, // the fields of layouts 2 and 3
    BEFORE = OLDER_FIELD_COUNT,
    COPIES,
    FIELD_COUNT
};
constexpr std::array<std::string_view, FIELD_COUNT> FIELD_NAMES{
    "key",    "type", "form",    "origin",      "date",   "name",  "size", "digest", "requests-size", "requests-digest",
    "report", "put",  "records", "rows-marked", "before", "copies"};

constexpr char KEY_SEPARATOR[] = ",";
constexpr char NAME_SEPARATOR[] = "/"; // which no file name holds

// Keys are identifiers of letters, digits and underscores; nothing else may name a file here.
bool IsKey(std::string_view text)
{
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; });
}

bool IsDigest(std::string_view text)
{
    return text.size() == DIGEST_LENGTH &&
           std::ranges::all_of(text, [](char c) { return IsAsciiDigit(c) || (c >= 'a' && c <= 'f'); });
}

// A number as the journal writes it: decimal digits, and no leading zero but that of 0 itself.
std::optional<std::uintmax_t> NumberOf(std::string_view text)
{
    std::uintmax_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool canonical = !text.empty() && (text[0] != '0' || text.size() == 1);
    return canonical && error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// The value of a field of fixed width, such as the month of a date, which keeps its leading zeros.
std::optional<unsigned> DigitsOf(std::string_view digits)
{
    unsigned number = 0;
    for (const char c : digits) {
        if (!IsAsciiDigit(c)) {
            return std::nullopt;
        }
        number = number * 10 + static_cast<unsigned>(c - '0');
    }
    return number;
}

// "yyyy-mm-dd" of a day that exists, from the year 1 on.
bool IsDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    const std::optional<unsigned> year = DigitsOf(text.substr(0, 4));
    const std::optional<unsigned> month = DigitsOf(text.substr(5, 2));
    const std::optional<unsigned> day = DigitsOf(text.substr(8, 2));
    return year && month && day && *year >= 1 &&
           std::chrono::year_month_day(std::chrono::year(static_cast<int>(*year)), std::chrono::month(*month),
                                       std::chrono::day(*day))
               .ok();
}

// A name as the builder writes it: a plain name in the current folder, of its form's extension, with its date.
bool IsBuiltName(std::string_view name, ReportFormat format, std::string_view date)
{
    const std::string digits =
        std::string(date.substr(0, 4)) + std::string(date.substr(5, 2)) + std::string(date.substr(8, 2));
    const std::string_view extension = NameOf(EXTENSIONS, format);
    return IsPlainFileName(name) && name.size() > extension.size() && name.ends_with(extension) &&
           name.find(digits) != std::string_view::npos;
}

// A line can carry only some bytes as they are; each other byte is "%" and two hexadecimal digits.
bool KeepsInLine(char c)
{
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '.' || c == '_' || c == '-' || c == ',';
}

QXString Escaped(std::string_view text)
{
    constexpr char DIGITS[] = "0123456789ABCDEF";
    QXString escaped;
    for (const char c : text) {
        if (KeepsInLine(c)) {
            escaped += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            escaped.append({'%', DIGITS[byte >> 4], DIGITS[byte & 0xF]});
        }
    }
    return escaped;
}

// Only the bytes that Escaped would have escaped, each as it writes them: upper-case digits.
std::optional<QXString> Unescaped(std::string_view text)
{
    const auto digitOf = [](char c) -> std::optional<unsigned> {
        if (IsAsciiDigit(c)) {
            return static_cast<unsigned>(c - '0');
        }
        return c >= 'A' && c <= 'F' ? std::optional(static_cast<unsigned>(c - 'A' + 10)) : std::nullopt;
    };
    QXString plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (KeepsInLine(text[at])) {
            plain += text[at];
            continue;
        }
        if (text[at] != '%' || text.size() - at < 3) {
            return std::nullopt;
        }
        const std::optional<unsigned> high = digitOf(text[at + 1]);
        const std::optional<unsigned> low = digitOf(text[at + 2]);
        if (!high || !low || KeepsInLine(static_cast<char>(*high << 4 | *low))) {
            return std::nullopt;
        }
        plain += static_cast<char>(*high << 4 | *low);
        at += 2;
    }
    return plain;
}

QXString EntryLine(const Delivery& entry)
{
    std::array<QXString, FIELD_COUNT> values;
    values[KEY] = entry.Key;
    values[TYPE] = DataTypeCode(entry.Type);
    values[FORM] = NameOf(FORMATS, entry.Format);
    values[ORIGIN] = NameOf(ORIGINS, entry.Origin);
    values[DATE] = entry.DataDate;
    values[NAME] = entry.Name;
    values[SIZE] = std::to_string(entry.Size);
    values[DIGEST] = entry.Digest;
    values[REQUESTS_SIZE] = std::to_string(entry.RequestsSize);
    values[REQUESTS_DIGEST] = entry.RequestsDigest;
    values[REPORT] = entry.Report.Join(KEY_SEPARATOR);
    values[PUT] = NameOf(PUT_STATES, entry.Put);
    values[RECORDS] = NameOf(RECORD_STATES, entry.Records);
    values[MARKED] = NameOf(MARKS, entry.RowsMarked);
    values[BEFORE] = entry.Before == NameBefore::Held ? std::to_string(entry.SizeBefore)
                                                      : std::string(NameOf(NAMES_BEFORE, entry.Before));
    values[COPIES] = entry.Copies.Join(NAME_SEPARATOR);
    QXString line(ENTRY_START);
    for (std::size_t field = 0; field < FIELD_COUNT; ++field) {
        line += ' ' + std::string(FIELD_NAMES[field]) + '=' + Escaped(values[field]);
    }
    return line + '\n';
}

// The fields that a line of the journal's layout holds, and the others empty.
std::optional<std::array<QXString, FIELD_COUNT>> FieldsOf(std::string_view line, std::size_t fieldCount)
{
    std::array<QXString, FIELD_COUNT> values;
    if (!line.starts_with(ENTRY_START)) {
        return std::nullopt;
    }
    line.remove_prefix(ENTRY_START.size());
    for (std::size_t field = 0; field < fieldCount; ++field) {
        const std::string prefix = ' ' + std::string(FIELD_NAMES[field]) + '=';
        if (!line.starts_with(prefix)) {
            return std::nullopt;
        }
        line.remove_prefix(prefix.size());
        const std::string_view value = line.substr(0, line.find(' '));
        std::optional<QXString> plain = Unescaped(value);
        if (!plain) {
            return std::nullopt;
        }
        values[field] = std::move(*plain);
        line.remove_prefix(value.size());
    }
    return line.empty() ? std::optional(std::move(values)) : std::nullopt;
}

std::optional<DataType> TypeOfCode(std::string_view code)
{
    for (const DataType type : {DataType::LargePayments, DataType::DailyTotals}) {
        if (code == DataTypeCode(type)) {
            return type;
        }
    }
    return std::nullopt;
}

// What the name held before the put; nothing for a value that the journal would not hold.
std::optional<std::pair<NameBefore, std::uintmax_t>> NameBeforeOf(std::string_view text, bool isOlderLayout)
{
    if (isOlderLayout) {
        return std::pair(NameBefore::Unknown, std::uintmax_t{0});
    }
    if (const std::optional<NameBefore> state = ValueOf(NAMES_BEFORE, text)) {
        return std::pair(*state, std::uintmax_t{0});
    }
    const std::optional<std::uintmax_t> size = NumberOf(text);
    return size ? std::optional(std::pair(NameBefore::Held, *size)) : std::nullopt;
}

// Nothing for a line that this module would not have written.
std::optional<Delivery> EntryOf(std::string_view line, bool isOlderLayout)
{
    const std::optional<std::array<QXString, FIELD_COUNT>> values =
        FieldsOf(line, isOlderLayout ? OLDER_FIELD_COUNT : FIELD_COUNT);
    if (!values) {
        return std::nullopt;
    }
    const auto& v = *values;
    const std::optional<DataType> type = TypeOfCode(v[TYPE]);
    const std::optional<ReportFormat> format = ValueOf(FORMATS, v[FORM]);
    const std::optional<ReportOrigin> origin = ValueOf(ORIGINS, v[ORIGIN]);
    const std::optional<std::uintmax_t> size = NumberOf(v[SIZE]);
    const std::optional<std::uintmax_t> requestsSize = NumberOf(v[REQUESTS_SIZE]);
    const std::optional<PutState> put = ValueOf(PUT_STATES, v[PUT]);
    const std::optional<RecordState> records = ValueOf(RECORD_STATES, v[RECORDS]);
    const std::optional<bool> marked = ValueOf(MARKS, v[MARKED]);
    const std::optional<std::pair<NameBefore, std::uintmax_t>> before = NameBeforeOf(v[BEFORE], isOlderLayout);
    const QXStringVector copies = v[COPIES].empty() ? QXStringVector() : StrSplit(v[COPIES], NAME_SEPARATOR);
    const bool isPutKnown = put && (!isOlderLayout || *put != PutState::Blocked);
    if (!IsKey(v[KEY]) || !type || !format || !origin || !IsDate(v[DATE]) || !IsBuiltName(v[NAME], *format, v[DATE]) ||
        !size || !IsDigest(v[DIGEST]) || !requestsSize || !IsDigest(v[REQUESTS_DIGEST]) || !isPutKnown || !records ||
        !marked || !before ||
        !std::ranges::all_of(copies, [](const QXString& name) { return IsPlainFileName(name); })) {
        return std::nullopt;
    }
    Delivery entry{.Key = v[KEY],
                   .Type = *type,
                   .Format = *format,
                   .Origin = *origin,
                   .DataDate = v[DATE],
                   .Name = v[NAME],
                   .Size = *size,
                   .Digest = v[DIGEST],
                   .RequestsSize = *requestsSize,
                   .RequestsDigest = v[REQUESTS_DIGEST],
                   .Report = StrSplit(v[REPORT], KEY_SEPARATOR),
                   .Put = *put,
                   .Records = *records,
                   .RowsMarked = *marked,
                   .Before = before->first,
                   .SizeBefore = before->second,
                   .Copies = copies};
    const bool reportsItself = std::ranges::find(entry.Report, entry.Key) != entry.Report.end();
    if (!std::ranges::all_of(entry.Report, IsKey) || !reportsItself) {
        return std::nullopt;
    }
    return entry;
}

std::string JournalText(const std::vector<Delivery>& entries)
{
    std::string text(HEADER);
    for (const Delivery& entry : entries) {
        text += EntryLine(entry);
    }
    return text + std::string(END_START) + ' ' + std::to_string(entries.size()) + ' ' + DigestOf(text) + '\n';
}

// Nothing for a text that is not a whole journal: cut, foreign, or changed by hand.
std::optional<std::vector<Delivery>> EntriesOf(std::string_view text)
{
    const bool isOlderLayout =
        std::ranges::any_of(OLDER_HEADERS, [&](std::string_view h) { return text.starts_with(h); });
    if ((!text.starts_with(HEADER) && !isOlderLayout) || !text.ends_with('\n')) {
        return std::nullopt;
    }
    const std::size_t endLine = text.rfind('\n', text.size() - 2) + 1;
    const std::string_view end = text.substr(endLine, text.size() - 1 - endLine);
    const std::string_view body = text.substr(HEADER.size(), endLine - HEADER.size());
    std::vector<Delivery> entries;
    for (std::size_t at = 0; at < body.size();) {
        const std::size_t lineEnd = body.find('\n', at);
        std::optional<Delivery> entry = EntryOf(body.substr(at, lineEnd - at), isOlderLayout);
        if (!entry || std::ranges::any_of(entries, [&](const Delivery& d) { return d.Key == entry->Key; })) {
            return std::nullopt;
        }
        entries.push_back(std::move(*entry));
        at = lineEnd + 1;
    }
    const std::string expected =
        std::string(END_START) + ' ' + std::to_string(entries.size()) + ' ' + DigestOf(text.substr(0, endLine));
    return end == expected ? std::optional(std::move(entries)) : std::nullopt;
}

// The journal that the version before this one kept in the report directory: a record set of one section, a record
// an entry, whose copies and requests lie beside it under the same names as here, without digests.
namespace older {
constexpr char SECTION[] = "Deliveries";
constexpr char KEY[] = "KEY";
constexpr char ORIGIN[] = "ORIGIN";
constexpr char SIZE[] = "FILSIZ";
constexpr char REPORT[] = "REPORT";
constexpr char YES[] = "Y";
constexpr char PUT_TRIED[] = "PUTTRY";
constexpr char ON_SERVER[] = "ONSRVR";
constexpr char RECORDS_SENT[] = "RECSNT";
constexpr char RECORDS_STORED[] = "RECSTO";
constexpr char ROWS_MARKED[] = "ROWMRK";

// Its "superseded" mark needs no counterpart: the file that superseded it is a later entry, or on the back end's
// record, and either keeps it from being put.
std::optional<Delivery> EntryOf(const QXProperty& record)
{
    const QXString key = record.GetValue(KEY);
    const std::optional<DataType> type = TypeOfCode(record.ValueView(file_key::DATA_TYPE));
    const std::optional<ReportFormat> format = ValueOf(FORMATS, record.ValueView(file_key::FILE_TYPE));
    const std::string_view origin = record.ValueView(ORIGIN);
    const QXString date = record.GetValue(file_key::DATA_DATE);
    const std::optional<QXString> name = Unescaped(record.ValueView(file_key::NAME));
    const std::optional<std::uintmax_t> size = NumberOf(record.ValueView(SIZE));
    const QXStringVector report = StrSplit(record.ValueView(REPORT), KEY_SEPARATOR);
    if (!IsKey(key) || !type || !format || (origin != "A" && origin != "M") || !IsDate(date) || !name ||
        !IsBuiltName(*name, *format, date) || !size || !std::ranges::all_of(report, IsKey)) {
        return std::nullopt;
    }
    const auto is = [&](const char* flag) { return record.ValueView(flag) == YES; };
    return Delivery{
        .Key = key,
        .Type = *type,
        .Format = *format,
        .Origin = origin == "A" ? ReportOrigin::Automatic : ReportOrigin::Manual,
        .DataDate = date,
        .Name = *name,
        .Size = *size,
        .Report = report,
        .Put = is(ON_SERVER)   ? PutState::OnServer
               : is(PUT_TRIED) ? PutState::InDoubt
                               : PutState::Waiting,
        .Records = is(RECORDS_STORED) ? RecordState::Stored
                   : is(RECORDS_SENT) ? RecordState::InDoubt
                                      : RecordState::Unsent,
        .RowsMarked = is(ROWS_MARKED),
    };
}
} // namespace older

} // namespace

DeliveryJournal::DeliveryJournal(const QXString& directory) : FDirectory(directory) {}

FileLock DeliveryJournal::TakeRunLock() const
{
    ForceDirectories(FDirectory);
    return FileLock::TryTake(FDirectory + PARTS.Lock);
}

JournalState DeliveryJournal::Load()
{
    FEntries.clear();
    FRequests.clear();
    FEnteredHere.clear();
    const QXString path = FDirectory + PARTS.Journal;
    if (DirectoryExists(path)) {
        return JournalState::Damaged;
    }
    if (!FileExists(path)) {
        return LayOut();
    }
    const std::optional<std::string> text = ReadFile(path);
    if (!text) {
        return JournalState::Unreadable;
    }
    std::optional<std::vector<Delivery>> entries = EntriesOf(*text);
    if (!entries) {
        return JournalState::Damaged;
    }
    FEntries = std::move(*entries);
    RemoveLeftovers();
    return JournalState::Ready;
}

JournalState DeliveryJournal::TakeOver(const QXString& olderFolder, std::size_t& taken)
{
    taken = 0;
    const QXString olderJournal = olderFolder + PARTS.Journal;
    if (olderFolder.empty() || !FileExists(olderJournal)) {
        return JournalState::Ready;
    }
    const FileLock olderLock = FileLock::TryTake(olderFolder + PARTS.Lock);
    if (olderLock.State() == LockState::HeldByAnother) {
        return JournalState::Ready; // the older version still delivers from it; the next run takes it over
    }
    const std::optional<std::string> text = ReadFile(olderJournal);
    if (!text || !olderLock.IsTaken()) {
        return JournalState::Unreadable;
    }
    QXIniPlus journal;
    try {
        journal.FromString(*text);
    } catch (const TException&) {
        return JournalState::Damaged;
    }
    std::vector<Delivery> entries = FEntries;
    std::vector<QXString> keys;
    for (const QXProperty& record : journal.Records(older::SECTION)) {
        std::optional<Delivery> entry = older::EntryOf(record);
        if (!entry || std::ranges::find(keys, entry->Key) != keys.end()) {
            return JournalState::Damaged;
        }
        keys.push_back(entry->Key);
        // A run that was stopped after this journal took the entry over and before the older one was removed.
        if (Find(entry->Key) != nullptr) {
            continue;
        }
        // The copies are taken as they are now; one that has changed since it was written keeps the size that was
        // entered, so that the check before its put stops it.
        const QXString copy = PathOf(entry->Key, PARTS.CopyExtension);
        const QXString requests = PathOf(entry->Key, PARTS.RequestsExtension);
        const bool isCopied = CopyFile(olderFolder + entry->Key + PARTS.CopyExtension, copy) &&
                              CopyFile(olderFolder + entry->Key + PARTS.RequestsExtension, requests);
        const std::optional<std::string> digest = isCopied ? DigestOfFile(copy) : std::nullopt;
        const std::optional<std::string> requestsDigest = isCopied ? DigestOfFile(requests) : std::nullopt;
        const std::optional<std::uintmax_t> requestsSize = isCopied ? FileSize(requests) : std::nullopt;
        if (!digest || !requestsDigest || !requestsSize) {
            return JournalState::Unreadable;
        }
        entry->Digest = *digest;
        entry->RequestsDigest = *requestsDigest;
        entry->RequestsSize = *requestsSize;
        entries.push_back(std::move(*entry));
        ++taken;
    }
    if (taken > 0 && !Save(std::move(entries))) {
        return JournalState::Unreadable;
    }
    if (!RemoveFile(olderJournal)) {
        return JournalState::Unreadable;
    }
    for (const QXString& key : keys) {
        RemoveFile(olderFolder + key + PARTS.CopyExtension);
        RemoveFile(olderFolder + key + PARTS.RequestsExtension);
    }
    return JournalState::Ready;
}

// A folder without a journal is new, unless it holds what only entries leave: then the journal has been lost.
JournalState DeliveryJournal::LayOut()
{
    if (!ForceDirectories(FDirectory)) {
        return JournalState::Unreadable;
    }
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(NativePath(FDirectory), error)) {
        const std::string extension = ExtractFileExt(AnsiPath(item.path().filename()));
        if (extension == PARTS.CopyExtension || extension == PARTS.RequestsExtension) {
            return JournalState::Damaged;
        }
    }
    if (error) {
        return JournalState::Unreadable;
    }
    return Save({}) ? JournalState::Ready : JournalState::Unreadable;
}

const Delivery* DeliveryJournal::Find(std::string_view key) const
{
    const auto entry = std::ranges::find_if(FEntries, [&](const Delivery& d) { return d.Key == key; });
    return entry == FEntries.end() ? nullptr : &*entry;
}

bool DeliveryJournal::IsEnterable(const Delivery& entry, std::string_view fileName)
{
    return IsKey(entry.Key) && IsDate(entry.DataDate) && IsBuiltName(fileName, entry.Format, entry.DataDate);
}

namespace {

// The records of a sheet built beside its package, which have no package text of their own.
void GivePackageText(QXIniPlus& requests, QXString text)
{
    std::vector<QXProperty*> waiting;
    for (QXProperty& record : requests[RECORDS_SECTION]) {
        if (record.ValueView(file_key::PACKAGE_TEXT).empty()) {
            waiting.push_back(&record);
        }
    }
    for (QXProperty* record : waiting) {
        record->SetValue(file_key::PACKAGE_TEXT, record == waiting.back() ? std::move(text) : text);
    }
}

} // namespace

bool DeliveryJournal::Enter(std::vector<Entering> files)
{
    if (files.empty()) {
        return true;
    }
    std::vector<Delivery> entries = FEntries;
    std::vector<QXString> written;
    const auto removeWritten = [&] {
        for (const QXString& key : written) {
            RemoveFile(PathOf(key, PARTS.CopyExtension));
            RemoveFile(PathOf(key, PARTS.RequestsExtension));
        }
        return false;
    };
    QXString packageText; // of the package entered last
    for (Entering& file : files) {
        Delivery& entry = file.Entry;
        entry.Name = file.File.Name;
        const bool isNew = std::ranges::none_of(entries, [&](const Delivery& d) { return d.Key == entry.Key; });
        if (!isNew || !IsEnterable(entry, entry.Name) || (file.TakesPackageText && packageText.empty())) {
            return removeWritten();
        }
        if (file.TakesPackageText) {
            GivePackageText(file.Requests, std::exchange(packageText, QXString()));
        }
        written.push_back(entry.Key);
        if (!WriteCopy(entry, file.File) || !WriteRequests(entry, file.File, file.Requests, packageText)) {
            return removeWritten();
        }
        entries.push_back(entry);
    }
    if (!Save(std::move(entries))) {
        return Find(files.front().Entry.Key) == nullptr ? removeWritten() : false;
    }
    for (Entering& file : files) {
        FEnteredHere.insert(file.Entry.Key);
        FRequests.insert_or_assign(file.Entry.Key, std::move(file.Requests));
    }
    return true;
}

// The copy counts once it has been read back with the bytes that were built.
bool DeliveryJournal::WriteCopy(Delivery& delivery, const ReportFile& file) const
{
    const QXString copy = PathOf(delivery.Key, PARTS.CopyExtension);
    const bool copied = file.Workbook ? WriteFile(copy, *file.Workbook) : CopyFile(file.Path, copy);
    const std::optional<std::string> built = file.Workbook ? DigestOf(*file.Workbook) : DigestOfFile(file.Path);
    const std::optional<std::string> held = copied ? DigestOfFile(copy) : std::nullopt;
    const std::optional<std::uintmax_t> size = held ? FileSize(copy) : std::nullopt;
    if (!built || held != built || !size) {
        return false;
    }
    delivery.Size = *size;
    delivery.Digest = *held;
    return true;
}

// Written a piece at a time: a sheet's requests hold the whole package text of its rows.
bool DeliveryJournal::WriteRequests(Delivery& delivery, const ReportFile& file, QXIniPlus& requests,
                                    QXString& packageText) const
{
    if (!file.Workbook) {
        LeaveTextsInCopy(delivery, file, requests, packageText);
    }
    const QXString path = PathOf(delivery.Key, PARTS.RequestsExtension);
    NewFile written(path);
    Digester digest;
    try {
        const bool isWritten = WriteIniPlusXml(requests, [&](std::string_view piece) {
            digest.Add(piece);
            return written.Write(piece);
        });
        if (!isWritten || !written.Commit()) {
            return false;
        }
    } catch (const TException&) {
        return false;
    }
    delivery.RequestsSize = digest.Size();
    delivery.RequestsDigest = digest.Result();
    return FileSize(path) == delivery.RequestsSize && DigestOfFile(path) == delivery.RequestsDigest;
}

// The package's copy holds the text that its records carry, unless a character did not convert when it was written.
// The text is handed back all the same, moved where it is left in the copy and copied where it is not.
void DeliveryJournal::LeaveTextsInCopy(const Delivery& delivery, const ReportFile& file, QXIniPlus& requests,
                                       QXString& packageText) const
{
    const QXString copy = CopyPath(delivery);
    const int codePage = AnsiCodePage();
    QXPropertyVector& records = requests[RECORDS_SECTION];
    QXPropertyVector inCopy;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string_view text = records[i].ValueView(file_key::PACKAGE_TEXT);
        if (text.empty()) {
            continue;
        }
        if (!IsUtf8FileOf(copy, text, codePage)) {
            packageText = QXString(text);
            continue;
        }
        if (const auto value = records[i].find(file_key::PACKAGE_TEXT); value != records[i].end()) {
            packageText = std::move(value->second);
            records[i].SetValue(file_key::PACKAGE_TEXT, QXString());
            inCopy.push_back({{TEXT_RECORD, std::to_string(i)},
                              {TEXT_CODE_PAGE, std::to_string(codePage)},
                              {TEXT_BUILT_FILE, file.Path}});
        }
    }
    if (!inCopy.empty()) {
        requests.SetSection(TEXT_IN_COPY_SECTION, std::move(inCopy));
    }
}

// The texts that were left in the copy, read from it again, or from the built file when the copy has been damaged
// since its put; false when neither has the copy's bytes.
bool DeliveryJournal::TakeTextsFromCopy(const Delivery& delivery, QXIniPlus& requests) const
{
    if (!requests.HasSection(TEXT_IN_COPY_SECTION)) {
        return true;
    }
    QXPropertyVector inCopy = std::move(requests[TEXT_IN_COPY_SECTION]);
    requests.RemoveSection(TEXT_IN_COPY_SECTION);
    QXPropertyVector& records = requests[RECORDS_SECTION];
    const bool isCopyWhole = IsCopyWhole(delivery);
    for (const QXProperty& place : inCopy) {
        const QXString source = isCopyWhole ? CopyPath(delivery) : place.GetValue(TEXT_BUILT_FILE);
        if (!isCopyWhole && !HasCopyBytes(source, delivery)) {
            return false;
        }
        const std::optional<std::uintmax_t> index = NumberOf(place.ValueView(TEXT_RECORD));
        const std::optional<std::uintmax_t> codePage = NumberOf(place.ValueView(TEXT_CODE_PAGE));
        if (!index || *index >= records.size() || !codePage || *codePage > std::numeric_limits<int>::max()) {
            return false;
        }
        std::optional<std::string> text = ReadUtf8File(source, static_cast<int>(*codePage));
        if (!text) {
            return false;
        }
        records[*index].SetValue(file_key::PACKAGE_TEXT, std::move(*text));
    }
    return true;
}

bool DeliveryJournal::Update(const std::vector<Delivery>& deliveries)
{
    std::vector<Delivery> entries = FEntries;
    for (const Delivery& delivery : deliveries) {
        for (Delivery& entry : entries) {
            if (entry.Key == delivery.Key) {
                entry = delivery;
            }
        }
    }
    return Save(std::move(entries));
}

bool DeliveryJournal::Remove(const std::vector<QXString>& keys)
{
    std::vector<Delivery> entries = FEntries;
    std::erase_if(entries, [&](const Delivery& entry) { return std::ranges::find(keys, entry.Key) != keys.end(); });
    if (!Save(std::move(entries))) {
        return false;
    }
    for (const QXString& key : keys) {
        FRequests.erase(key);
        RemoveFile(PathOf(key, PARTS.CopyExtension));
        RemoveFile(PathOf(key, PARTS.RequestsExtension));
    }
    return true;
}

QXString DeliveryJournal::CopyPath(const Delivery& delivery) const
{
    return PathOf(delivery.Key, PARTS.CopyExtension);
}

bool DeliveryJournal::IsCopyWhole(const Delivery& delivery) const
{
    return HasCopyBytes(CopyPath(delivery), delivery);
}

bool DeliveryJournal::AreRequestsWhole(const Delivery& delivery) const
{
    if (FRequests.contains(delivery.Key)) {
        return true; // entered here, and held since
    }
    const QXString path = PathOf(delivery.Key, PARTS.RequestsExtension);
    return FileSize(path) == delivery.RequestsSize && DigestOfFile(path) == delivery.RequestsDigest;
}

bool DeliveryJournal::HasCopyBytes(const QXString& path, const Delivery& delivery)
{
    return !path.empty() && FileSize(path) == delivery.Size && DigestOfFile(path) == delivery.Digest;
}

std::optional<QXIniPlus> DeliveryJournal::TakeRequests(const Delivery& delivery)
{
    if (const auto kept = FRequests.find(delivery.Key); kept != FRequests.end()) {
        QXIniPlus requests = std::move(kept->second);
        FRequests.erase(kept);
        return TakeTextsFromCopy(delivery, requests) ? std::optional(std::move(requests)) : std::nullopt;
    }
    const std::optional<std::string> xml = ReadFile(PathOf(delivery.Key, PARTS.RequestsExtension));
    if (!xml || xml->size() != delivery.RequestsSize || DigestOf(*xml) != delivery.RequestsDigest) {
        return std::nullopt;
    }
    // Read by the writer's own form: a sheet's requests carry the package text, which a general XML reader would hold
    // several times over.
    std::optional<QXIniPlus> requests = ReadRecordSet(*xml);
    if (!requests) {
        return std::nullopt;
    }
    return TakeTextsFromCopy(delivery, *requests) ? std::move(requests) : std::nullopt;
}

// False when any step of the write failed. When only the folder's sync after the rename did, the new journal is the
// one on the disk, and this object holds it too, so that nothing it names is removed.
bool DeliveryJournal::Save(std::vector<Delivery> entries)
{
    const QXString path = FDirectory + PARTS.Journal;
    const std::string text = JournalText(entries);
    if (!WriteFile(path, text)) {
        if (ReadFile(path) == text) {
            FEntries = std::move(entries);
        }
        return false;
    }
    FEntries = std::move(entries);
    return true;
}

QXString DeliveryJournal::PathOf(const QXString& key, std::string_view extension) const
{
    return FDirectory + key + std::string(extension);
}

// What a run left that no entry names: a copy or requests written before their entry, or left after it; a journal
// write that a kill cut off before its rename.
void DeliveryJournal::RemoveLeftovers() const
{
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(NativePath(FDirectory), error)) {
        const std::string name = AnsiPath(item.path().filename());
        const std::string extension = ExtractFileExt(name);
        const std::string key = name.substr(0, name.size() - extension.size());
        const bool isPayload = extension == PARTS.CopyExtension || extension == PARTS.RequestsExtension;
        const bool isOwn = name == PARTS.Journal || name == PARTS.Lock || (isPayload && Find(key) != nullptr);
        if (!isOwn && item.is_regular_file(error)) {
            RemoveFile(FDirectory + name);
        }
    }
}

} // namespace qx
