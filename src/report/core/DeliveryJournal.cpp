#include "report/core/DeliveryJournal.h"

#include "platform/system/Ascii.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "report/core/ReportKeys.h"
#include "types/TException.h"
#include "types/xml/RecordSetXml.h"

#include <charconv>

namespace qx {
namespace {

// The parts of the journal in the report directory: its folder, the journal and its section, the lock, and the
// extensions of a delivery's copy and requests.
struct Layout {
    const char* Folder;
    const char* Journal;
    const char* Section;
    const char* Lock;
    const char* CopyExtension;
    const char* RequestsExtension;
};
constexpr Layout PARTS{"Deliveries\\", "journal.txt", "Deliveries", "run.lock", ".file", ".requests"};

constexpr char YES[] = "Y";

// An entry has the type, form, date and name of its file under the keys of the file record, and these.
namespace key {
constexpr char KEY[] = "KEY";
constexpr char ORIGIN[] = "ORIGIN";
constexpr char SIZE[] = "FILSIZ";
constexpr char REPORT[] = "REPORT";
} // namespace key

constexpr char KEY_SEPARATOR[] = ",";

constexpr char AUTOMATIC[] = "A";
constexpr char MANUAL[] = "M";

// The flags of an entry, each stored as "Y" under its key.
constexpr std::pair<const char*, bool Delivery::*> FLAGS[] = {
    {"PUTTRY", &Delivery::PutTried},    {"ONSRVR", &Delivery::OnServer},      {"SPRSED", &Delivery::Superseded},
    {"RECSNT", &Delivery::RecordsSent}, {"RECSTO", &Delivery::RecordsStored}, {"ROWMRK", &Delivery::RowsMarked},
};

// Keys are identifiers of hexadecimal digits and an underscore; nothing else may name a file here.
bool IsKey(std::string_view text)
{
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return (IsAsciiLetter(c) || IsAsciiDigit(c)) || c == '_'; });
}

// A record text cannot carry every byte, so a name keeps only letters, digits and a few signs as they are.
bool KeepsInName(char c)
{
    return (IsAsciiLetter(c) || IsAsciiDigit(c)) || c == '.' || c == '_' || c == '-';
}

QXString EscapedName(std::string_view name)
{
    constexpr char DIGITS[] = "0123456789ABCDEF";
    QXString escaped;
    for (const char c : name) {
        if (KeepsInName(c)) {
            escaped += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            escaped.append({'%', DIGITS[byte >> 4], DIGITS[byte & 0xF]});
        }
    }
    return escaped;
}

std::optional<QXString> UnescapedName(std::string_view text)
{
    QXString name;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            name += text[at];
            continue;
        }
        unsigned byte = 0;
        if (at + 2 >= text.size() ||
            std::from_chars(text.data() + at + 1, text.data() + at + 3, byte, 16).ptr != text.data() + at + 3) {
            return std::nullopt;
        }
        name += static_cast<char>(byte);
        at += 2;
    }
    return name;
}

QXProperty EntryRecord(const Delivery& delivery)
{
    QXProperty record = {
        {key::KEY, delivery.Key},
        {file_key::DATA_TYPE, DataTypeCode(delivery.Type)},
        {file_key::FILE_TYPE, delivery.Format == ReportFormat::Package ? FILE_TYPE_PACKAGE : FILE_TYPE_SHEET},
        {key::ORIGIN, delivery.Origin == ReportOrigin::Automatic ? AUTOMATIC : MANUAL},
        {file_key::DATA_DATE, delivery.DataDate},
        {file_key::NAME, EscapedName(delivery.Name)},
        {key::SIZE, std::to_string(delivery.Size)},
        {key::REPORT, delivery.Report.Join(KEY_SEPARATOR)},
    };
    for (const auto& [flagKey, flag] : FLAGS) {
        if (delivery.*flag) {
            record.SetValue(flagKey, YES);
        }
    }
    return record;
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

std::optional<Delivery> EntryOf(const QXProperty& record)
{
    Delivery delivery;
    delivery.Key = record.GetValue(key::KEY);
    const std::optional<DataType> type = TypeOfCode(record.ValueView(file_key::DATA_TYPE));
    const std::string_view fileType = record.ValueView(file_key::FILE_TYPE);
    const std::string_view origin = record.ValueView(key::ORIGIN);
    const std::optional<QXString> name = UnescapedName(record.ValueView(file_key::NAME));
    const std::string_view size = record.ValueView(key::SIZE);
    const bool isSize = !size.empty() && std::from_chars(size.data(), size.data() + size.size(), delivery.Size).ptr ==
                                             size.data() + size.size();
    if (!IsKey(delivery.Key) || !type || (fileType != FILE_TYPE_PACKAGE && fileType != FILE_TYPE_SHEET) ||
        (origin != AUTOMATIC && origin != MANUAL) || !name || name->empty() || !isSize) {
        return std::nullopt;
    }
    delivery.Type = *type;
    delivery.Format = fileType == FILE_TYPE_PACKAGE ? ReportFormat::Package : ReportFormat::Sheet;
    delivery.Origin = origin == AUTOMATIC ? ReportOrigin::Automatic : ReportOrigin::Manual;
    delivery.DataDate = record.GetValue(file_key::DATA_DATE);
    delivery.Name = *name;
    delivery.Report = StrSplit(record.ValueView(key::REPORT), KEY_SEPARATOR);
    if (!std::ranges::all_of(delivery.Report, IsKey)) {
        return std::nullopt;
    }
    for (const auto& [flagKey, flag] : FLAGS) {
        delivery.*flag = record.ValueView(flagKey) == YES;
    }
    return delivery;
}

} // namespace

DeliveryJournal::DeliveryJournal(const QXString& reportDirectory) : FDirectory(reportDirectory + PARTS.Folder) {}

FileLock DeliveryJournal::TakeRunLock() const
{
    ForceDirectories(FDirectory);
    return FileLock::TryTake(FDirectory + PARTS.Lock);
}

bool DeliveryJournal::Load()
{
    FEntries.clear();
    FRequests.clear();
    const QXString path = FDirectory + PARTS.Journal;
    if (!FileExists(path)) {
        RemoveLeftovers();
        return true;
    }
    const std::optional<std::string> text = ReadFile(path);
    if (!text) {
        return false;
    }
    QXIniPlus journal;
    journal.FromString(*text);
    for (const QXProperty& record : journal.Records(PARTS.Section)) {
        std::optional<Delivery> entry = EntryOf(record);
        if (!entry) {
            FEntries.clear();
            return false;
        }
        FEntries.push_back(std::move(*entry));
    }
    RemoveLeftovers();
    return true;
}

const Delivery* DeliveryJournal::Find(std::string_view key) const
{
    const auto entry = std::ranges::find_if(FEntries, [&](const Delivery& d) { return d.Key == key; });
    return entry == FEntries.end() ? nullptr : &*entry;
}

bool DeliveryJournal::Enter(Delivery delivery, const ReportFile& file, QXIniPlus requests)
{
    const QXString copy = PathOf(delivery.Key, PARTS.CopyExtension);
    const QXString requestFile = PathOf(delivery.Key, PARTS.RequestsExtension);
    const auto removeAll = [&] {
        RemoveFile(copy);
        RemoveFile(requestFile);
        return false;
    };
    if (!IsKey(delivery.Key) ||
        std::ranges::any_of(FEntries, [&](const Delivery& d) { return d.Key == delivery.Key; })) {
        return false;
    }
    ForceDirectories(FDirectory);
    const bool copied = file.Workbook ? WriteFile(copy, *file.Workbook) : CopyFile(file.Path, copy);
    const std::optional<std::uintmax_t> size = copied ? FileSize(copy) : std::nullopt;
    if (!size) {
        return removeAll();
    }
    try {
        if (!WriteFile(requestFile, IniPlusToXml(requests))) {
            return removeAll();
        }
    } catch (const TException&) {
        return removeAll();
    }
    delivery.Size = *size;
    delivery.Name = file.Name;
    std::vector<Delivery> entries = FEntries;
    entries.push_back(delivery);
    if (!Save(std::move(entries))) {
        return removeAll();
    }
    FRequests.insert_or_assign(delivery.Key, std::move(requests));
    return true;
}

bool DeliveryJournal::Update(const Delivery& delivery)
{
    std::vector<Delivery> entries = FEntries;
    for (Delivery& entry : entries) {
        if (entry.Key == delivery.Key) {
            entry = delivery;
        }
    }
    return Save(std::move(entries));
}

bool DeliveryJournal::Supersede(std::string_view dataDate, DataType type)
{
    std::vector<Delivery> entries = FEntries;
    for (Delivery& entry : entries) {
        if (entry.DataDate == dataDate && entry.Type == type && !entry.OnServer) {
            entry.Superseded = true;
        }
    }
    return Save(std::move(entries));
}

bool DeliveryJournal::Remove(const QXString& key)
{
    std::vector<Delivery> entries = FEntries;
    std::erase_if(entries, [&](const Delivery& entry) { return entry.Key == key; });
    if (!Save(std::move(entries))) {
        return false;
    }
    FRequests.erase(key);
    RemoveFile(PathOf(key, PARTS.CopyExtension));
    RemoveFile(PathOf(key, PARTS.RequestsExtension));
    return true;
}

QXString DeliveryJournal::CopyPath(const Delivery& delivery) const
{
    return PathOf(delivery.Key, PARTS.CopyExtension);
}

std::optional<QXIniPlus> DeliveryJournal::TakeRequests(const Delivery& delivery)
{
    if (const auto kept = FRequests.find(delivery.Key); kept != FRequests.end()) {
        QXIniPlus requests = std::move(kept->second);
        FRequests.erase(kept);
        return requests;
    }
    const std::optional<std::string> xml = ReadFile(PathOf(delivery.Key, PARTS.RequestsExtension));
    QXIniPlus requests;
    try {
        if (!xml || !XmlToIniPlus(*xml, requests)) {
            return std::nullopt;
        }
    } catch (const TException&) {
        return std::nullopt;
    }
    return requests;
}

bool DeliveryJournal::Save(std::vector<Delivery> entries)
{
    QXPropertyVector records;
    records.reserve(entries.size());
    for (const Delivery& entry : entries) {
        records.push_back(EntryRecord(entry));
    }
    QXIniPlus journal;
    journal.SetSection(PARTS.Section, std::move(records));
    if (!WriteFile(FDirectory + PARTS.Journal, journal.ToString())) {
        return false;
    }
    FEntries = std::move(entries);
    return true;
}

QXString DeliveryJournal::PathOf(const QXString& key, std::string_view extension) const
{
    return FDirectory + key + std::string(extension);
}

// A run that was killed between writing a file's copy and entering it, or between removing an entry and its files.
void DeliveryJournal::RemoveLeftovers() const
{
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(NativePath(FDirectory), error)) {
        const std::string name = AnsiPath(item.path().filename());
        const std::string extension = ExtractFileExt(name);
        const std::string key = name.substr(0, name.size() - extension.size());
        const bool isPayload = extension == PARTS.CopyExtension || extension == PARTS.RequestsExtension;
        if (isPayload && std::ranges::none_of(FEntries, [&](const Delivery& entry) { return entry.Key == key; })) {
            RemoveFile(FDirectory + name);
        }
    }
}

} // namespace qx
