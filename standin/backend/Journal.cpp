#include "standin/backend/Journal.h"

#include "types/xml/RecordSetXml.h"

namespace qx::standin {
namespace {

constexpr int KEPT_ENTRIES = 10'000;
constexpr char PASSWORD_KEY[] = "PSWORD";
constexpr char MASK[] = "***";

void MaskSecrets(QXIniPlus& request)
{
    for (auto& [name, records] : request) {
        for (QXProperty& record : records) {
            if (record.HasKey(PASSWORD_KEY)) {
                record.SetValue(PASSWORD_KEY, MASK);
            }
        }
    }
}

} // namespace

Journal::Journal(Database& database) : FDatabase(database)
{
    FDatabase.ExecuteScript("CREATE TABLE IF NOT EXISTS journal (id INTEGER PRIMARY KEY, function TEXT, request TEXT)");
    FDatabase.Execute("DELETE FROM journal WHERE id <= (SELECT max(id) FROM journal) - ?", {IntToString(KEPT_ENTRIES)});
}

void Journal::Append(JournalEntry entry)
{
    MaskSecrets(entry.Request);
    FDatabase.Execute("INSERT INTO journal (function, request) VALUES (?, ?)",
                      {entry.Function, IniPlusToXml(entry.Request, CODE_PAGE_GBK)});
}

std::vector<JournalEntry> Journal::Entries() const
{
    std::vector<JournalEntry> entries;
    for (const QXProperty& row : FDatabase.Query("SELECT function, request FROM journal ORDER BY id")) {
        entries.push_back({.Function = row.GetValue("function")});
        XmlToIniPlus(row.ValueView("request"), entries.back().Request, CODE_PAGE_GBK);
    }
    return entries;
}

void Journal::Clear()
{
    FDatabase.Execute("DELETE FROM journal");
}

} // namespace qx::standin
