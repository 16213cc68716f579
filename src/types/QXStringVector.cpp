/*
 * Cuts texts into lists and joins them again. The splitting functions feed the pieces found by
 * ForEachPiece or ForEachLine to one shared callback, which decides whether empty ones are kept.
 * Split replaces the list, while StrSplitLines adds to it.
 */
#include "types/QXStringVector.h"

#include "types/Pieces.h"
#include "types/TextConstants.h"

#include <algorithm>

namespace qx {
namespace {

auto AppendTo(QXStringVector& pieces, bool keepEmpty)
{
    // Holds the list by reference, so the callback must not outlive it.
    return [&pieces, keepEmpty](std::string_view piece) {
        if (keepEmpty || !piece.empty()) {
            pieces.emplace_back(piece);
        }
    };
}

} // namespace

QXStringVector::QXStringVector(std::string_view text, std::string_view separator, bool keepEmpty)
{
    Split(text, separator, keepEmpty);
}

void QXStringVector::Split(std::string_view text, std::string_view separator, bool keepEmpty)
{
    if (text.empty() || separator.empty()) {
        return;
    }
    QXStringVector pieces; // the text may be one of our own elements
    // A text shorter than the separator skips the line rules, so a lone LF with the separator CR
    // LF goes to ForEachPiece.
    if (text.size() >= separator.size() && (separator == LINE_BREAK || separator == "\n")) {
        StrSplitLines(text, pieces, keepEmpty);
    } else {
        ForEachPiece(text, separator, AppendTo(pieces, keepEmpty));
    }
    swap(pieces);
}

QXString QXStringVector::Join(std::string_view separator, bool trailing) const
{
    QXString text;
    for (const QXString& element : *this) {
        // Compares addresses, not contents, so that an element equal to the first still gets its
        // separator: "a", "", "a" joined by "," gives "a,,a".
        if (&element != &front()) {
            text += separator;
        }
        text += element;
    }
    // Applies to an empty list too, which then gives the separator alone.
    if (trailing) {
        text += separator;
    }
    return text;
}

int QXStringVector::IndexOf(std::string_view text) const
{
    const auto found = std::find(begin(), end(), text);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

QXStringVector StrSplit(std::string_view text, std::string_view separator, bool keepEmpty)
{
    return QXStringVector(text, separator, keepEmpty);
}

void StrSplitLines(std::string_view text, QXStringVector& lines, bool keepEmpty)
{
    // An empty text adds no line, even when empty pieces are kept.
    if (!text.empty()) {
        ForEachLine(text, AppendTo(lines, keepEmpty));
    }
}

} // namespace qx
