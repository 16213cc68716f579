// Interest rates and percentages. Nothing here validates its input, and any thread may call it.
#pragma once

#include "types/Export.h"
#include "types/QXString.h"

namespace qx {

// The rate as it is, with "%" after it if that is asked for and the rate is not empty.
QX_EXPORT QXString FormatINRT(std::string_view rate, bool addPercent);

// The back end's field of 4 + 7 digits: "5.25" gives "00052500000". A part that is too long is not cut.
QX_EXPORT QXString INRTToAs400(std::string_view rate);

// "0.125" gives "12.5%", rounded to at most seven decimals. A text that is no number gives "0%".
QXString DecimalToPercent(std::string_view fraction);

// "12.5%" gives "0.125". A text that is not something followed by "%" is returned unchanged.
QXString PercentToDecimal(std::string_view text);

} // namespace qx
