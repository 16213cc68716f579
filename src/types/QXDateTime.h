// Dates and times as the back end writes them, and the clock as texts for people.
#pragma once

#include "types/QXString.h"

namespace qx {

class QXDateTime {
public:
    // Reads "yyyymmdd" (dateOnly), "yyyy-mm-dd hh:nn:ss" with any separators (separated) or "yyyymmddhhnnss". Ranges
    // are not checked; a text of another shape gives all zeros.
    QXDateTime(std::string_view text, bool separated, bool dateOnly);
    virtual ~QXDateTime() = default;

    // "yyyy-mm-dd hh:nn:ss"
    QXString ToString() const;

    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

QXString GetSysDateText();
QXString GetSysTimeText();
QXString GetSysDateTimeText();

} // namespace qx
