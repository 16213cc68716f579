// Fixes how numbers are written, whatever the user's regional settings.
#pragma once

#include "platform/system/FormatSettings.h"

namespace qx {

class TGlobalVar {
public:
    TGlobalVar()
    {
        FormatSettings() = {
            .CurrencyString = "", .CurrencyDecimals = 2, .ThousandSeparator = ",", .DecimalSeparator = "."};
    }
};

} // namespace qx
