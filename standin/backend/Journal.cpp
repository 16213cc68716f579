#include "standin/backend/Journal.h"

#include "types/xml/RecordSetXml.h"

#include <algorithm>

namespace qx::standin {
namespace {

constexpr int KEPT_ENTRIES = 10'000;
constexpr char PASSWORD_KEY[] = "PSWORD";
constexpr char MASK[] = "***";
constexpr char KEY[] = "UNQKEY";

bool HasSecrets(const QXIniPlus& request)
{
    return std::ranges::any_of(request, [](const auto& section) {
        return std::ranges::any_of(section.second,
                                   [](const QXProperty& record) { return record.HasKey(PASSWORD_KEY); });
    });
}

QXIniPlus Masked(QXIniPlus request, const LeftValues& left)
{
    PutBackLeftValues(request, left, CODE_PAGE_GBK);
    for (auto& [name, records] : request) {
        for (QXProperty& record : records) {
            if (record.HasKey(PASSWORD_KEY)) {
                record.SetValue(PASSWORD_KEY, MASK);
            }
        }
    }
    return request;
}

} // namespace

Journal::Journal(Database& database) : FDatabase(database)
{
    FDatabase.ExecuteScript("CREATE TABLE IF NOT EXISTS journal (id INTEGER PRIMARY KEY, function TEXT, request TEXT)");
    FDatabase.Execute("DELETE FROM journal WHERE id <= (SELECT max(id) FROM journal) - ?", {IntToString(KEPT_ENTRIES)});
    FDatabase.ExecuteScript("CREATE TABLE IF NOT EXISTS noted_keys (id INTEGER PRIMARY KEY, function TEXT, key TEXT)");
}

// A request can hold whole reports, so it is written anew only when it has something to hide, and goes into the
// database in pieces.
void Journal::Append(std::string_view function, const QXIniPlus& request, const LeftValues& left, std::string_view xml)
{
    const QXString masked = HasSecrets(request) ? IniPlusToXml(Masked(request, left), CODE_PAGE_GBK) : QXString();
    FDatabase.InsertLongText("INSERT INTO journal (function, request) VALUES (?, zeroblob(?))", {function}, "journal",
                             "request", masked.empty() ? xml : std::string_view(masked));
}

std::vector<JournalEntry> Journal::Entries() const
{
    std::vector<JournalEntry> entries;
    for (const QXProperty& row : FDatabase.Query("SELECT function, request FROM journal ORDER BY id")) {
        entries.push_back({.Function = row.GetValue("function")});
        // Only requests that the back end could read are kept, so none has a wrong structure or a byte that GBK lacks;
        // one that cannot be read back all the same keeps only its function.
        if (!XmlToIniPlus(row.ValueView("request"), entries.back().Request, CODE_PAGE_GBK)) {
            entries.back().Request.clear();
        }
    }
    return entries;
}

void Journal::Clear()
{
    FDatabase.Execute("DELETE FROM journal");
}

void Journal::NoteKeys(std::string_view function, const QXIniPlus& request)
{
    for (const auto& [name, records] : request) {
        for (const QXProperty& record : records) {
            if (record.HasKey(KEY)) {
                FDatabase.Execute("INSERT INTO noted_keys (function, key) VALUES (?, ?)",
                                  {function, record.ValueView(KEY)});
            }
        }
    }
}

std::vector<QXString> Journal::NotedKeys(std::string_view function) const
{
    std::vector<QXString> keys;
    for (const QXProperty& row :
         FDatabase.Query("SELECT key FROM noted_keys WHERE function = ? ORDER BY id", {function})) {
        keys.push_back(row.GetValue("key"));
    }
    return keys;
}

} // namespace qx::standin
