#include "report/core/CutAtDot.h"

#include "platform/system/Ascii.h"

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

std::string_view CutAtDotView(std::string_view amount)
{
    if (HasNoWholeDigits(amount)) {
        return "0";
    }
    for (std::string_view rest = amount; !rest.empty();) {
        const std::size_t point = rest.find('.');
        if (point != 0) {
            return rest.substr(0, point);
        }
        rest.remove_prefix(1);
    }
    return amount;
}

QXString CutAtDot(std::string_view amount)
{
    return QXString(CutAtDotView(amount));
}

} // namespace qx
