/*
 * Reads a text into a list of records, one to a line, writes it back, and searches, filters and
 * sorts the list. The line rules are kept here, while QXProperty reads and writes the items within
 * a line. Matching and ordering also rest on QXProperty, through Matches, HasKeys and Compare.
 * Sort first sets aside the records that lack a sort key and puts them back at the end.
 */
#include "types/QXPropertyVector.h"

#include "types/Pieces.h"
#include "types/QXStringBuffer.h"

#include <algorithm>
#include <iterator>

namespace qx {
namespace {

bool IsComment(std::string_view line)
{
    // Blanks may precede the mark. The form of FromString that takes separators skips "#" lines
    // only and reads a line with ";" as a record.
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && (line[first] == '#' || line[first] == ';');
}

bool SharesAnEntry(const QXProperty& record, const QXProperty& filter)
{
    return std::any_of(filter.begin(), filter.end(), [&record](const auto& entry) { return record.Matches({entry}); });
}

} // namespace

QXPropertyVector::QXPropertyVector(std::string_view text, std::string_view separator, std::string_view lineBreak)
{
    // The choice also decides about blank lines: the first form drops them, the second keeps each
    // as an empty record.
    if (separator == PROPERTY_SEPARATOR && lineBreak == LINE_BREAK) {
        FromString(text);
    } else {
        FromString(text, separator, lineBreak);
    }
}

int QXPropertyVector::FromString(std::string_view text)
{
    // A text of one line may be a single byte long, but among several lines such a line is
    // ignored: "x" gives one record without entries, "x\nA=1" only the record with A.
    const std::size_t shortestLine = text.find('\n') == std::string_view::npos ? 1 : 2;
    QXPropertyVector records;
    ForEachLine(text, [&](std::string_view line) {
        if (line.size() >= shortestLine && !IsComment(line)) {
            records.emplace_back(line);
        }
    });
    swap(records);
    return 0;
}

int QXPropertyVector::FromString(std::string_view text, std::string_view separator, std::string_view lineBreak)
{
    // Cutting at the LF alone also splits texts whose lines end without a CR.
    const QXStringVector lines = StrSplit(text, lineBreak == LINE_BREAK ? "\n" : lineBreak);
    clear();
    int skipped = 0;
    for (const QXString& untrimmed : lines) {
        const std::string_view line = TrimmedView(untrimmed);
        if (line.empty()) {
            // Keeps the place of a blank line in the list, whereas a comment line takes up none.
            emplace_back();
        } else if (!line.starts_with('#')) {
            skipped += emplace_back().FromString(line, separator);
        }
    }
    return skipped;
}

QXString QXPropertyVector::ToString(std::string_view separator, std::string_view lineBreak, bool withKeys) const
{
    QXStringBuffer text;
    for (const QXProperty& record : *this) {
        text << record.ToString(separator, false, withKeys) << lineBreak;
    }
    return text.ToString();
}

int QXPropertyVector::Find(std::string_view key, std::string_view text, std::size_t start, bool exact) const
{
    // A start past the end finds nothing. A missing key reads as an empty value, so an exact
    // search for the empty text also finds records without the key.
    for (std::size_t i = start; i < size(); ++i) {
        const std::string_view value = (*this)[i].ValueView(key);
        if (exact ? value == text : value.find(text) != std::string_view::npos) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QXPropertyVector QXPropertyVector::Select(const QXProperty& filter, bool keep) const
{
    QXPropertyVector selected;
    // The order is kept. With keep false the result is the records that do not match, so the two
    // calls together split the list.
    std::copy_if(begin(), end(), std::back_inserter(selected),
                 [&](const QXProperty& record) { return record.Matches(filter) == keep; });
    return selected;
}

void QXPropertyVector::RemoveMatching(const QXProperty& filter, int mode)
{
    // The filter is copied, since it may be one of the records that move.
    std::erase_if(*this, [filter, mode](const QXProperty& record) {
        // An empty filter removes everything when all entries must match and nothing when one is
        // enough. Any other mode removes nothing.
        return (mode == MATCH_ALL_ENTRIES && record.Matches(filter)) ||
               (mode == MATCH_ANY_ENTRY && SharesAnEntry(record, filter));
    });
}

int QXPropertyVector::ExtractIncomplete(const QXStringVector& keys, QXPropertyVector* out)
{
    // The stable form keeps the order within both groups, which Sort relies on for the incomplete
    // records.
    const auto incomplete =
        std::stable_partition(begin(), end(), [&keys](const QXProperty& record) { return record.HasKeys(keys); });
    const auto count = static_cast<int>(end() - incomplete);
    if (out != nullptr) {
        // Replaces what out held, so it must be another list. With null the records are simply
        // dropped, and the count is still returned.
        out->assign(std::make_move_iterator(incomplete), std::make_move_iterator(end()));
    }
    erase(incomplete, end());
    return count;
}

void QXPropertyVector::Sort(const QXStringVector& keys, const std::vector<order_t>& orders)
{
    if (keys.empty() || orders.size() != keys.size()) {
        return;
    }
    // Compare calls such records Incomparable, which would give the search for the largest no
    // consistent order. They end up last in either direction.
    QXPropertyVector incomplete;
    ExtractIncomplete(keys, &incomplete);

    // A selection sort from the back: no other sort leaves equal records in the order that users know.
    const auto goesBefore = [&](const QXProperty& a, const QXProperty& b) {
        return a.Compare(keys, orders, b) == QXProperty::GoesBefore;
    };
    for (std::size_t unsorted = size(); unsorted > 1; --unsorted) {
        // Of equal records max_element takes the first, which then goes to the back: three equal
        // records a, b, c become c, b, a and then b, c, a.
        Swap(std::max_element(begin(), begin() + unsorted, goesBefore) - begin(), unsorted - 1);
    }
    Append(std::move(incomplete));
}

void QXPropertyVector::Sort(const QXStringVector& keys, order_t order)
{
    Sort(keys, std::vector<order_t>(keys.size(), order));
}

bool QXPropertyVector::Swap(std::size_t a, std::size_t b)
{
    if (a >= size() || b >= size() || a == b) {
        return false;
    }
    (*this)[a].swap((*this)[b]);
    return true;
}

void QXPropertyVector::Append(QXPropertyVector other)
{
    // The argument is a separate list, so a list can be appended to itself.
    insert(end(), std::make_move_iterator(other.begin()), std::make_move_iterator(other.end()));
}

} // namespace qx
