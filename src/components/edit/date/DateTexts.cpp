/*
 * Turns stored digits and shown texts into TDateTime values. Both readers use ZERO_DATE where the
 * type has no date, and pass their result through Validated, so nothing out of range is returned.
 * Stored digits are cut by position; shown texts are split at the separators of the TDateFormat,
 * whose pattern gives the order of year, month and day.
 */
#include "components/edit/date/DateTexts.h"

#include "platform/system/Exception.h"
#include "platform/system/StrToInt.h"
#include "types/QXStringVector.h"

#include <QDateTime>

namespace qx {
namespace {

// The day on which a time without a date falls.
constexpr TDateTime ZERO_DATE{1899, 12, 30};

TDateTime Validated(const TDateTime& value)
{
    if (value.Year < 1 || value.Year > 9999 || !QDate::isValid(value.Year, value.Month, value.Day)) {
        throw Exception("Invalid argument to date encode");
    }
    if (!QTime::isValid(value.Hour, value.Minute, value.Second)) {
        throw Exception("Invalid argument to time encode");
    }
    return value;
}

QXStringVector Fields(std::string_view text, char separator, std::size_t fewest)
{
    QXStringVector fields = StrSplit(text, {&separator, 1}, true);
    if (fields.size() < fewest || fields.size() > 3 || !std::ranges::all_of(fields, StrIsDigits)) {
        throw Exception("'" + std::string(text) + "' is not a valid date and time");
    }
    return fields;
}

// A year of two digits is the nearest one that ends so.
int FullYear(std::string_view digits)
{
    const int earliest = Now().Year - 50;
    // In 2024 the window is 1974 to 2073: 30 gives 1974 + 56 = 2030 and 80 gives 1974 + 6 = 1980.
    // Adding 100 keeps the remainder from going negative.
    return digits.size() > 2 ? StrToInt(digits) : earliest + (StrToInt(digits) - earliest % 100 + 100) % 100;
}

void ReadDate(std::string_view text, const TDateFormat& format, TDateTime& value)
{
    const QXString pattern = StrLower(format.FormatString);
    std::string order = "ymd";
    // Sorts the letters by where the pattern has them, so dd/mm/yyyy gives dmy and the year is the
    // third field. A letter the pattern lacks goes last.
    std::ranges::stable_sort(order, {}, [&pattern](char letter) { return pattern.find(letter); });
    const QXStringVector fields = Fields(text, format.DateSeparator, 3);
    value.Year = FullYear(fields[order.find('y')]);
    value.Month = StrToInt(fields[order.find('m')]);
    value.Day = StrToInt(fields[order.find('d')]);
}

void ReadTime(std::string_view text, const TDateFormat& format, TDateTime& value)
{
    QXStringVector fields = Fields(text, format.TimeSeparator, 1);
    // Left-out parts are zero, so 8:30 reads as 8:30:00.
    fields.resize(3, "0");
    value.Hour = StrToInt(fields[0]);
    value.Minute = StrToInt(fields[1]);
    value.Second = StrToInt(fields[2]);
}

} // namespace

std::string_view StoragePattern(TDateType type)
{
    return type == dtDate ? "yyyymmdd" : type == dtTime ? "hhnnss" : "yyyymmddhhnnss";
}

TDateTime ReadStoredDate(std::string_view digits, TDateType type)
{
    const auto take = [&digits](std::size_t count) {
        return StrToInt(std::exchange(digits, digits.substr(count)).substr(0, count));
    };
    // Braces evaluate their items from left to right, which matters because take shortens digits
    // at each call.
    TDateTime value = type == dtTime ? ZERO_DATE : TDateTime{take(4), take(2), take(2)};
    if (type != dtDate) {
        value.Hour = take(2);
        value.Minute = take(2);
        value.Second = take(2);
    }
    return Validated(value);
}

TDateTime ReadShownDate(std::string_view text, TDateType type, const TDateFormat& format)
{
    text = TrimmedView(text);
    // A date with a time splits at the first blank; without one the whole text is the date and no
    // time is read.
    const std::size_t dateLength = type == dtTime   ? 0
                                   : type == dtDate ? text.size()
                                                    : std::min(text.find(' '), text.size());
    TDateTime value = ZERO_DATE;
    if (type != dtTime) {
        ReadDate(text.substr(0, dateLength), format, value);
    }
    if (type == dtTime || dateLength < text.size()) {
        ReadTime(TrimmedView(text.substr(dateLength)), format, value);
    }
    return Validated(value);
}

} // namespace qx
