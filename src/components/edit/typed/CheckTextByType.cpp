#include "components/edit/typed/CheckTextByType.h"

#include "common/ValueChecks.h"

#include <algorithm>

namespace qx {

QXString CheckTextByType(std::string_view text, TTextType type)
{
    return StrReplace(CheckValueByType(text, type), "BLPUB", "VZCOM");
}

std::string_view TrimmedInput(std::string_view text)
{
    const auto isContent = [](char byte) { return static_cast<unsigned char>(byte) > ' '; };
    const auto* first = std::ranges::find_if(text, isContent);
    return {first, std::find_if(text.rbegin(), std::make_reverse_iterator(first), isContent).base()};
}

} // namespace qx
