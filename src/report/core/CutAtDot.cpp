#include "report/core/CutAtDot.h"

#include "platform/system/Ascii.h"
#include "types/QXStringVector.h"

#include <algorithm>

namespace qx {
namespace {

// ".5" or "-.5": nothing but a sign before the first point, and only digits after it.
bool HasNoWholeDigits(std::string_view amount)
{
    const std::size_t point = amount.find('.'); // beyond 1 also when there is none
    if (point > 1 || (point == 1 && amount.front() != '-' && amount.front() != '+')) {
        return false;
    }
    const std::string_view fraction = amount.substr(point + 1);
    return !fraction.empty() && std::ranges::all_of(fraction, IsAsciiDigit);
}

} // namespace

QXString CutAtDot(std::string_view amount)
{
    if (HasNoWholeDigits(amount)) {
        return "0";
    }
    const QXStringVector pieces = StrSplit(amount, ".");
    return pieces.empty() ? QXString(amount) : pieces.front();
}

} // namespace qx
