/*
 * Holds one static settings object, built from the system locale at the first call; callers share
 * it by reference, so a change reaches them all.
 */
#include "platform/system/FormatSettings.h"

#include "platform/system/QtText.h"

#include <QLocale>

namespace qx {

TFormatSettings& FormatSettings()
{
    static TFormatSettings settings{.CurrencyString = FromQString(QLocale::system().currencySymbol()),
                                    .ThousandSeparator = FromQString(QLocale::system().groupSeparator()),
                                    .DecimalSeparator = FromQString(QLocale::system().decimalPoint())};
    return settings;
}

} // namespace qx
