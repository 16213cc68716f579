#include "platform/system/Clock.h"

#include "platform/system/Ascii.h"
#include "platform/system/CodePage.h"

#include <QDateTime>

#include <optional>

namespace qx {
namespace {

class SystemClock : public Clock {
public:
    TDateTime Now() const override
    {
        const QDateTime now = QDateTime::currentDateTime();
        const QDate date = now.date();
        const QTime time = now.time();
        return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), time.msec()};
    }

    std::chrono::milliseconds Uptime() const override
    {
        return duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    }
};

std::optional<int> FieldValue(char letter, std::size_t width, char previousField, const TDateTime& time)
{
    switch (letter) {
    case 'y':
        return width > 2 ? time.Year : time.Year % 100;
    case 'm':
        return previousField == 'h' ? time.Minute : time.Month;
    case 'd':
        return time.Day;
    case 'h':
        return time.Hour;
    case 'n':
        return time.Minute;
    case 's':
        return time.Second;
    case 'z':
        return time.Millisecond;
    default:
        return std::nullopt;
    }
}

std::size_t RunLength(std::string_view text)
{
    const char letter = ToAsciiLower(text.front());
    return std::find_if(text.begin(), text.end(), [letter](char c) { return ToAsciiLower(c) != letter; }) -
           text.begin();
}

} // namespace

Seam<Clock>& ClockSeam()
{
    static SystemClock systemClock;
    static Seam<Clock> seam(systemClock);
    return seam;
}

TDateTime Now()
{
    return ClockSeam()->Now();
}

std::uint32_t GetTickCount()
{
    return static_cast<std::uint32_t>(ClockSeam()->Uptime().count());
}

std::string FormatDateTime(std::string_view pattern, const TDateTime& time)
{
    std::string text;
    char previousField = '\0';
    while (!pattern.empty()) {
        const char letter = ToAsciiLower(pattern.front());
        std::size_t width = RunLength(pattern);
        if (const std::optional<int> value = FieldValue(letter, width, previousField, time)) {
            const std::string digits = std::to_string(*value);
            text.append(width - std::min(width, digits.size()), '0').append(digits);
            previousField = letter;
        } else {
            width = CharLength(pattern, 0);
            text += pattern.substr(0, width);
        }
        pattern.remove_prefix(width);
    }
    return text;
}

} // namespace qx
