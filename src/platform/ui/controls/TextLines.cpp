/*
 * Keeps a text as one run of bytes plus an array of line starts, so a line is found by its index
 * without a search. Splice indexes new text with AddStarts, swaps the bytes and moves the later
 * starts, while Delete closes the gap itself. Where two lines meet is known from the array alone,
 * since a line put in without a break has none in the bytes. Each edit made here calls Changed
 * last, when bytes, starts and longest line agree again.
 */
#include "platform/ui/controls/TextLines.h"

#include "platform/system/Exception.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace qx {
namespace {

constexpr std::size_t LARGEST_TEXT = std::numeric_limits<std::uint32_t>::max();

bool IsBreak(char byte)
{
    return byte == '\n' || byte == '\r';
}

constexpr std::size_t WORD = sizeof(std::uint64_t);

// Whether any of the word's bytes is a line feed or a carriage return.
bool HoldsBreak(const char* at)
{
    constexpr std::uint64_t ONES = 0x0101010101010101U;
    constexpr std::uint64_t LOWS = 0x7F7F7F7F7F7F7F7FU;
    // Adding 0x7F to a byte's low seven bits sets its top bit unless they are all zero, and no sum
    // passes 0xFE, so nothing carries into the next byte. What remains is a top bit for each byte
    // that was zero, and the XOR below makes a byte zero where it equals the break.
    const auto zeroBytes = [](std::uint64_t bytes) { return ~(((bytes & LOWS) + LOWS) | bytes | LOWS); };
    std::uint64_t word = 0;
    // The address need not be aligned for a 64-bit read, which memcpy allows.
    std::memcpy(&word, at, WORD);
    return (zeroBytes(word ^ (ONES * '\n')) | zeroBytes(word ^ (ONES * '\r'))) != 0;
}

// Appends where each line of the text starts, counted from the base. A text of a million lines is passed over a word
// at a time where it holds no break, and once only.
void AddStarts(std::string_view text, std::size_t base, std::vector<std::uint32_t>& starts)
{
    starts.push_back(static_cast<std::uint32_t>(base));
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* at = begin;
    while (at != end) {
        if (static_cast<std::size_t>(end - at) >= WORD && !HoldsBreak(at)) {
            at += WORD;
            continue;
        }
        const char byte = *at++;
        if (byte == '\r' && at != end && *at == '\n') {
            ++at;
        }
        // A break at the very end starts no line: a, CR, LF, b, LF with base 10 gives the starts
        // 10 and 13.
        if (IsBreak(byte) && at != end) {
            starts.push_back(static_cast<std::uint32_t>(base + (at - begin)));
        }
    }
}

std::size_t LineLength(const std::vector<std::uint32_t>& starts, std::size_t size, std::size_t index)
{
    return (index + 1 < starts.size() ? starts[index + 1] : size) - starts[index];
}

} // namespace

IndexedText::IndexedText(std::string bytes) : FBytes(std::move(bytes))
{
    // Checked before indexing, since the starts are kept in 32 bits.
    if (FBytes.size() > LARGEST_TEXT) {
        throw Exception("The text is too long to be shown");
    }
    AddStarts(FBytes, 0, FStarts);
    FStarts.shrink_to_fit();
    std::size_t longest = 0;
    for (std::size_t index = 0; index < FStarts.size(); ++index) {
        // Lengths count the line break too. Of equal lines the first wins, and the test for
        // FLongest < 0 lets an empty first line count.
        if (const std::size_t length = LineLength(FStarts, FBytes.size(), index); FLongest < 0 || length > longest) {
            FLongest = static_cast<int>(index);
            longest = length;
        }
    }
}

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
    // Must be taken before the start is erased. For the last line StartOf gives the end of the
    // bytes.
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
    return Add(IndexedText(std::move(text).TakeBytes()));
}

int TextLines::Add(IndexedText&& text)
{
    if (Count() > 0) {
        return TStrings::Add(TText(std::move(text.FBytes)));
    }
    FBytes = std::move(text.FBytes);
    FStarts = std::move(text.FStarts);
    FLongest = text.FLongest;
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
    // Thrown before anything is changed, so a refused text leaves the lines as they were.
    if (FBytes.size() - removed + text.size() > LARGEST_TEXT) {
        throw Exception("The text is too long to be shown");
    }
    std::vector<std::uint32_t> starts;
    AddStarts(text, start, starts);
    // Asked before the starts change, as Count() follows them. Lines added at the end leave the
    // earlier ones as long as they were, so only the new ones need measuring.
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
