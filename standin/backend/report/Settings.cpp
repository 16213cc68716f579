/*
 * Keeps two key and value tables: the configuration that the user saves as a whole, and the state
 * that the program sets one key at a time. The small functions below give each key its meaning and
 * its default. The transfer password is sealed on its way into the table and opened on its way
 * out, so the other code handles it only in plain form.
 */
#include "standin/backend/report/Settings.h"

#include "platform/system/Clock.h"
#include "platform/system/CodePage.h"
#include "standin/backend/Refusal.h"

namespace qx::standin {
namespace {

constexpr char PASSWORD_KEY[] = "PSWORD";
constexpr char PREVIOUS_ACCOUNTING_DATE[] = "02";

constexpr char LAST_AUTOMATIC_DATE[] = "last automatic date";
constexpr char DAY_END_RUNNING[] = "day end running";
constexpr char SAMPLE_PAYMENTS[] = "sample payments";

// The fallback stands in for a missing row only; a stored empty value is returned as it is. The
// result is a string of its own, since the rows are usually a temporary of the caller.
QXString ValueOr(const QXPropertyVector& rows, std::string_view fallback)
{
    return rows.empty() ? fallback : rows.front().ValueView("value");
}

QXString Configured(Database& data, std::string_view key, std::string_view fallback = {})
{
    return ValueOr(data.Query("SELECT value FROM report_configuration WHERE key = ?", {key}), fallback);
}

QXString State(Database& data, std::string_view key, std::string_view fallback = {})
{
    return ValueOr(data.Query("SELECT value FROM report_state WHERE key = ?", {key}), fallback);
}

void SetState(Database& data, std::string_view key, std::string_view value)
{
    data.Execute("REPLACE INTO report_state VALUES (?, ?)", {key, value});
}

} // namespace

void CreateSettingTables(Database& data)
{
    data.ExecuteScript(R"(
        CREATE TABLE IF NOT EXISTS report_configuration (key TEXT PRIMARY KEY, value TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS report_state (key TEXT PRIMARY KEY, value TEXT NOT NULL))");
}

QXProperty LoadConfiguration(Database& data, const Cipher& secrets)
{
    QXProperty configuration;
    for (const QXProperty& row : data.Query("SELECT key, value FROM report_configuration")) {
        configuration.SetValue(row.GetValue("key"), row.GetValue("value"));
    }
    if (configuration.HasKey(PASSWORD_KEY)) {
        // A password that does not open fails the whole load. SaveConfiguration does not load
        // first, so saving again still works and replaces it.
        const std::optional<std::string> password = secrets.Open(configuration.ValueView(PASSWORD_KEY));
        if (!password) {
            throw Refusal{"JRB0004", "无法解密传输密码，请重新保存上报配置"_gbk};
        }
        configuration.SetValue(PASSWORD_KEY, *password);
    }
    return configuration;
}

void SaveConfiguration(Database& data, const Cipher& secrets, const QXProperty& configuration)
{
    // The new configuration replaces the old one entirely: a key that it lacks is gone afterwards
    // and falls back to its default, if it has one.
    data.Execute("DELETE FROM report_configuration");
    for (const auto& [key, value] : configuration) {
        const QXString stored = key == PASSWORD_KEY ? QXString(secrets.Seal(value)) : value;
        data.Execute("INSERT INTO report_configuration VALUES (?, ?)", {key, stored});
    }
}

QXString LargeAmount(Database& data)
{
    return Configured(data, "SUMLVL", DEFAULT_LARGE_AMOUNT);
}

QXString AccountingDate()
{
    return FormatDateTime("yyyy-mm-dd", Now());
}

// Only the code for the previous day moves the date back; with any other value, or none, it is
// today. SQLite does the calendar work, so "2024-03-01" gives "2024-02-29".
QXString AutomaticDataDate(Database& data)
{
    if (Configured(data, "UPLDAT") != PREVIOUS_ACCOUNTING_DATE) {
        return AccountingDate();
    }
    return data.Query("SELECT date(?, '-1 day') AS date", {AccountingDate()}).front().GetValue("date");
}

// Empty until the first automatic synchronisation.
QXString LastAutomaticDate(Database& data)
{
    return State(data, LAST_AUTOMATIC_DATE);
}

void SetLastAutomaticDate(Database& data, std::string_view date)
{
    SetState(data, LAST_AUTOMATIC_DATE, date);
}

bool IsDayEndRunning(Database& data)
{
    // A database where this was never set counts as not running.
    return State(data, DAY_END_RUNNING) == "Y";
}

void SetDayEndRunning(Database& data, bool running)
{
    SetState(data, DAY_END_RUNNING, running ? "Y" : "N");
}

int SamplePaymentCount(Database& data)
{
    return StrToInteger(State(data, SAMPLE_PAYMENTS, IntToString(DEFAULT_SAMPLE_PAYMENTS)));
}

// Reads the state without a fallback, because SamplePaymentCount gives the default for a missing
// count and so cannot tell whether one was stored.
bool HasSamplePaymentCount(Database& data)
{
    return !State(data, SAMPLE_PAYMENTS).empty();
}

void SetSamplePaymentCount(Database& data, int count)
{
    SetState(data, SAMPLE_PAYMENTS, IntToString(count));
}

} // namespace qx::standin
