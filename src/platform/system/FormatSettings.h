// How the process writes numbers. The settings start as the user's regional ones; set them before any worker runs.
#pragma once

#include <string>

namespace qx {

struct TFormatSettings {
    std::string CurrencyString;
    int CurrencyDecimals = 2;
    std::string ThousandSeparator;
    std::string DecimalSeparator;
};

TFormatSettings& FormatSettings();

} // namespace qx
