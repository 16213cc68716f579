// Dates and times as the date edit stores and shows them. What cannot be read throws Exception.
#pragma once

#include "platform/system/Clock.h"
#include "types/QXString.h"

namespace qx {

enum TDateType : int { dtDate, dtTime, dtDateTime };

struct TDateFormat {
    // For FormatDateTime; it also gives the order of year, month and day when a text is read.
    QXString FormatString = "yyyy-mm-dd";
    char DateSeparator = '-';
    char TimeSeparator = ':';

    bool operator==(const TDateFormat&) const = default;
};

// "yyyymmdd", "hhnnss" or "yyyymmddhhnnss".
std::string_view StoragePattern(TDateType type);

// The digits must be as many as the pattern has letters.
TDateTime ReadStoredDate(std::string_view digits, TDateType type);
TDateTime ReadShownDate(std::string_view text, TDateType type, const TDateFormat& format);

} // namespace qx
