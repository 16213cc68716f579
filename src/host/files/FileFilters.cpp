/*
 * Splits filter text at its bars and picks the pair that suits a file name, either as a number or
 * by moving that pair to the front. Extensions are compared in upper case on both sides, because
 * GetSuffix gives upper case and the filter is raised to match. The results keep the filter's own
 * spelling.
 */
#include "host/files/FileFilters.h"

#include "host/files/FileAccess.h"
#include "platform/system/CodePage.h"
#include "types/QXStringVector.h"

#include <algorithm>

namespace qx {
namespace {

constexpr std::string_view BAR = "|";
constexpr std::size_t NOT_FOUND = std::string_view::npos;

// By characters, since the second byte of a Chinese character can be a bar.
QXStringVector SplitAtBars(std::string_view filter)
{
    QXStringVector pieces;
    // The search restarts on what is left after each bar, so two bars give three pieces, and an
    // empty filter gives one empty piece.
    for (std::size_t bar = FindChar(filter, BAR); bar != NOT_FOUND; bar = FindChar(filter, BAR)) {
        pieces.emplace_back(filter.substr(0, bar));
        filter.remove_prefix(bar + 1);
    }
    pieces.emplace_back(filter);
    return pieces;
}

// Where the upper-case filter names the extension in a pattern. A first mention that is not behind both a "(" and
// then a bar is taken to be the description's.
std::size_t FindPattern(std::string_view filter, const QXString& extension)
{
    const QXString pattern = "*." + extension;
    const std::size_t first = filter.find(pattern);
    if (first == NOT_FOUND) {
        return NOT_FOUND;
    }
    const std::size_t bar = FindLastChar(filter.substr(0, first), BAR);
    // Without any "(" rfind gives the largest value, which is not below the bar, so the mention
    // counts as the description's.
    const bool isPattern = bar != NOT_FOUND && filter.rfind('(', first) < bar;
    return isPattern ? first : filter.find(pattern, first + extension.size());
}

} // namespace

std::vector<FileFilter> ParseFilter(std::string_view filter)
{
    const QXStringVector pieces = SplitAtBars(filter);
    std::vector<FileFilter> pairs;
    // A last description without a pattern is dropped, and an empty filter gives no pairs.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        pairs.push_back({pieces[i], pieces[i + 1]});
    }
    return pairs;
}

QXString GetFilterExtension(std::string_view filter, unsigned index)
{
    const std::vector<FileFilter> pairs = ParseFilter(filter);
    if (index == 0 || index > pairs.size()) {
        return {};
    }
    const std::string& pattern = pairs[index - 1].Pattern;
    const std::size_t dot = pattern.find('.');
    // "*.txt" gives "txt", "*.*" gives "*", and "*.jpg;*.png" gives "jpg;*.png", which the caller
    // has to cut.
    return dot == NOT_FOUND ? std::string() : pattern.substr(dot + 1);
}

int DefaultFilterIndex(std::string_view filter, std::string_view fileName)
{
    const QXString extension = GetSuffix(fileName);
    if (extension.empty()) {
        return 1;
    }
    int index = 1;
    for (const QXString& piece : SplitAtBars(StrUpper(filter))) {
        // Tested before counting, since a description such as "Pictures (*.png)" holds both the
        // pattern and the "(". As the second pair after "Text files (*.txt)|*.txt", it is met with
        // the index at 2.
        if (piece.find("*." + extension) != NOT_FOUND) {
            return index;
        }
        if (piece.find('(') != NOT_FOUND) {
            ++index;
        }
    }
    return 1;
}

QXString DefaultFilter(std::string_view filter, std::string_view fileName)
{
    const QXString extension = GetSuffix(fileName);
    const std::size_t match = extension.empty() ? NOT_FOUND : FindPattern(StrUpper(filter), extension);
    if (match == NOT_FOUND) {
        return filter;
    }
    // The position comes from the upper-case copy, so StrUpper must keep the length. A match in
    // the second pair's pattern has three bars before it, which gives 4.
    const auto piecesThroughPattern = std::ssize(SplitAtBars(filter.substr(0, match)));
    if (piecesThroughPattern <= 2) {
        return filter;
    }
    QXStringVector pieces = SplitAtBars(filter);
    const auto pairEnd = pieces.begin() + piecesThroughPattern;
    // With 4, the pieces at 2 and 3 move to the front and the earlier ones follow in their old
    // order.
    std::rotate(pieces.begin(), pairEnd - 2, pairEnd);
    return pieces.Join(BAR);
}

} // namespace qx
