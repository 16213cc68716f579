/*
 * Checks request fields for the reporting functions. Each public check hands Required a key and a
 * test, and gets back the value or a Refusal that names the key.
 */
#include "standin/backend/report/Fields.h"

#include "platform/system/CodePage.h"
#include "standin/backend/Refusal.h"

#include <algorithm>
#include <chrono>

namespace qx::standin {
namespace {

QXString Required(const QXProperty& record, const char* key, const std::function<bool(std::string_view)>& accepts)
{
    QXString value = record.GetValue(key);
    if (!accepts(value)) {
        throw Refusal{"JRB0001", "请求字段缺失或无效："_gbk + key, key};
    }
    return value;
}

// Formatting the digits again must give the same text, which catches misplaced dashes:
// "2024-0-229" has the right eight digits but comes back as "2024-02-29". The calendar check then
// turns down dates such as "2024-02-30".
bool IsDashedDate(std::string_view text)
{
    const QXString digits = StrReplace(text, "-", "");
    if (digits.size() != 8 || !StrIsDigits(digits) || FormatDateText(digits, "yyyy-mm-dd") != text) {
        return false;
    }
    const int date = StrToInteger(digits);
    return (std::chrono::year(date / 10'000) / (date / 100 % 100) / (date % 100)).ok();
}

} // namespace

const QXProperty& FirstRecord(const QXPropertyVector& input)
{
    // Static, because the caller gets a reference that must outlive this call.
    static const QXProperty none;
    return input.empty() ? none : input.front();
}

QXString RequiredText(const QXProperty& record, const char* key)
{
    return Required(record, key, [](std::string_view value) { return !value.empty(); });
}

QXString RequiredCode(const QXProperty& record, const CodedField& field)
{
    return Required(record, field.Key,
                    [&](std::string_view value) { return std::ranges::count(field.Codes, value) > 0; });
}

QXString RequiredDataDate(const QXProperty& record)
{
    return Required(record, "DTADAT", IsDashedDate);
}

} // namespace qx::standin
