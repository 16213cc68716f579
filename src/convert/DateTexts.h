// Dates, times and counts of months as texts for people. Chinese words are Big5 under that code page and GBK under any
// other. Only DateToUpcase looks at whether a date exists. Any thread may call these.
#pragma once

#include "types/Export.h"
#include "types/QXString.h"

namespace qx {

// 30 gives 2年零6个月, and 0 the empty text.
QX_EXPORT QXString Months2MHNO(std::int32_t months);

// "20240315" gives 贰零贰肆年叁月拾伍日. A text that is no such date is returned unchanged.
QX_EXPORT QXString DateToUpcase(std::string_view date);

// "yyyymmddhhnnss", filled up with zeros or cut, as "20240105-13:45:30" (numeric), else "2024/01/05 13:45:30"
// (slashed), else 2024年01月05日13时45分30秒. Without seconds the text ends after the hour.
QX_EXPORT QXString DisplayDateTime(std::string_view dateTime, bool numeric, bool withSeconds, bool slashed);

// "yyyymmdd" as "2024-01-05" or 2024年01月05日. Any other length gives the empty text.
QX_EXPORT QXString DisplayDate(std::string_view date, bool dashed);

// "yyyy-mm-dd", with any separators, as "yyyymmdd". A text of any other length is returned unchanged.
QX_EXPORT QXString ChangDateFormat(std::string_view date);

} // namespace qx
