/*
 * Converts between byte strings and UTF-16 and carries null or failed texts as states of their
 * own. CheckedLength guards the conversions in both directions.
 */
#include "types/xml/QXWideString.h"

#include "types/TException.h"

#include <limits>

namespace qx {

int CheckedLength(std::size_t length)
{
    if (length > std::numeric_limits<int>::max()) {
        throw TException("loss of data while convert wstring::size_type to int");
    }
    return static_cast<int>(length);
}

QXWideString::QXWideString(const char* text, int length, int codePage)
{
    if (text != nullptr) {
        // A negative length turns into a huge size_t, so the upper limit in CheckedLength catches
        // it as well.
        const auto count = static_cast<std::size_t>(CheckedLength(length));
        assign(TryAnsiToUtf16({text, count}, codePage).value_or(u""));
    }
}

bool QXWideString::FromBSTR(BSTR& text, bool release)
{
    if (!text || text->empty()) {
        return false;
    }
    if (release) {
        // Takes the text over without copying; reset() then drops this string's old contents and
        // leaves the source null.
        swap(*text);
        text.reset();
    } else {
        assign(*text);
    }
    return true;
}

BSTR QXWideString::ToBSTR() const
{
    return empty() ? BSTR() : BSTR(*this);
}

QXString QXWideString::ToString(int codePage) const
{
    // Called only for its exception; the result is not needed.
    CheckedLength(size());
    return Utf16ToAnsi(*this, codePage);
}

QXVariant::QXVariant(const QXString& text, int codePage)
{
    // On failure FValue keeps its first alternative, monostate.
    if (std::optional<std::u16string> wide = TryAnsiToUtf16(text.c_str(), codePage)) {
        FValue = std::move(*wide);
    }
}

QXVariant::View QXVariant::GetVariant() const
{
    // The value must be taken by reference, or the view would point into a copy that is gone on
    // return.
    return std::visit([](const auto& value) { return View(value); }, FValue);
}

} // namespace qx
