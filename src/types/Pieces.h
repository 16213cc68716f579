// Walks over the pieces of a text without copying them. Empty pieces are visited too, the one at the end included.
#pragma once

#include <string_view>

namespace qx {

// The separator must not be empty.
template <typename Visitor>
void ForEachPiece(std::string_view text, std::string_view separator, Visitor visit)
{
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        visit(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    visit(text);
}

// The text without one LF or CR LF at its end.
constexpr std::string_view WithoutLineEnd(std::string_view text)
{
    text.remove_suffix(text.ends_with("\r\n") ? 2 : text.ends_with('\n') ? 1 : 0);
    return text;
}

template <typename Visitor>
void ForEachLine(std::string_view text, Visitor visit)
{
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        visit(WithoutLineEnd(text.substr(0, end + 1)));
        text.remove_prefix(end + 1);
    }
    visit(text);
}

} // namespace qx
