#include "platform/ui/controls/TextLines.h"

#include "platform/system/Exception.h"

#include <algorithm>
#include <limits>

namespace qx {
namespace {

constexpr std::size_t LARGEST_TEXT = std::numeric_limits<std::uint32_t>::max();

bool IsBreak(char byte)
{
    return byte == '\n' || byte == '\r';
}

// Appends where each line of the text starts, counted from the base.
void AddStarts(std::string_view text, std::size_t base, std::vector<std::uint32_t>& starts)
{
    starts.reserve(starts.size() + std::ranges::count(text, '\n') + 1);
    starts.push_back(static_cast<std::uint32_t>(base));
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* at = begin; at != end; ++at) {
        if (!IsBreak(*at)) {
            continue;
        }
        if (*at == '\r' && at + 1 != end && at[1] == '\n') {
            ++at;
        }
        if (at + 1 != end) {
            starts.push_back(static_cast<std::uint32_t>(base + (at + 1 - begin)));
        }
    }
}

} // namespace

TText TextLines::Item(int index) const
{
    return std::string(Line(index));
}

void TextLines::Put(int index, const TText& text)
{
    CheckIndex(index, Count());
    Splice(index, 1, text.Bytes());
    Changed();
}

void TextLines::Insert(int index, const TText& text)
{
    CheckIndex(index, Count() + 1);
    Splice(index, 0, text.Bytes());
    Changed();
}

void TextLines::Delete(int index)
{
    CheckIndex(index, Count());
    const std::size_t start = FStarts[index];
    const std::size_t removed = StartOf(index + 1) - start;
    FBytes.erase(start, removed);
    FStarts.erase(FStarts.begin() + index);
    std::for_each(FStarts.begin() + index, FStarts.end(), [removed](std::uint32_t& each) { each -= removed; });
    FindLongest();
    Changed();
}

void TextLines::Clear()
{
    FBytes = {};
    FStarts = {};
    FLongest = -1;
    Changed();
}

int TextLines::Add(TText&& text)
{
    if (Count() > 0) {
        return TStrings::Add(text);
    }
    std::string bytes = std::move(text).TakeBytes();
    if (bytes.size() > LARGEST_TEXT) {
        throw Exception("The text is too long to be shown");
    }
    FBytes = std::move(bytes);
    AddStarts(FBytes, 0, FStarts);
    FindLongest();
    Changed();
    return 0;
}

std::string_view TextLines::Line(int index) const
{
    CheckIndex(index, Count());
    const std::size_t start = FStarts[index];
    std::size_t end = StartOf(index + 1);
    if (end > start && FBytes[end - 1] == '\n') {
        --end;
    }
    if (end > start && FBytes[end - 1] == '\r') {
        --end;
    }
    return std::string_view(FBytes).substr(start, end - start);
}

void TextLines::Splice(int first, int count, std::string_view text)
{
    const std::size_t start = StartOf(first);
    const std::size_t removed = StartOf(first + count) - start;
    if (FBytes.size() - removed + text.size() > LARGEST_TEXT) {
        throw Exception("The text is too long to be shown");
    }
    std::vector<std::uint32_t> starts;
    AddStarts(text, start, starts);
    const bool appended = first == Count();
    FBytes.replace(start, removed, text);
    FStarts.erase(FStarts.begin() + first, FStarts.begin() + first + count);
    for (auto later = FStarts.begin() + first; later != FStarts.end(); ++later) {
        *later = static_cast<std::uint32_t>(*later - removed + text.size());
    }
    FStarts.insert(FStarts.begin() + first, starts.begin(), starts.end());
    FindLongest(appended ? first : 0);
}

void TextLines::FindLongest(int from)
{
    if (from == 0) {
        FLongest = -1;
    }
    std::size_t longest = FLongest < 0 ? 0 : StartOf(FLongest + 1) - FStarts[FLongest];
    for (int index = from; index < Count(); ++index) {
        if (const std::size_t length = StartOf(index + 1) - FStarts[index]; FLongest < 0 || length > longest) {
            FLongest = index;
            longest = length;
        }
    }
}

void TextLines::Changed() const
{
    if (OnChange) {
        OnChange();
    }
}

} // namespace qx
