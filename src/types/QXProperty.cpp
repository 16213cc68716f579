/*
 * Turns a record into its one-line text and back, and compares, matches and trims records.
 * ToString replaces line breaks in values by markers and ReadItem puts them back, so that a value
 * of several lines fits on one. Both FromString forms pass their pieces to ReadItem, which decides
 * what counts as an item.
 */
#include "types/QXProperty.h"

#include "types/Pieces.h"

#include <algorithm>

namespace qx {
namespace {

QXString Escaped(std::string_view value)
{
    if (value.find('\n') == std::string_view::npos) {
        return value;
    }
    // The pair must go first: the second pass would otherwise take its LF and leave the CR behind.
    return StrReplace(StrReplace(value, LINE_BREAK, CRLF_MARKER), "\n", LF_MARKER);
}

QXString Unescaped(std::string_view value)
{
    // This shortcut holds only while both markers contain a "<".
    if (value.find('<') == std::string_view::npos) {
        return value;
    }
    return StrReplace(StrReplace(value, CRLF_MARKER, LINE_BREAK), LF_MARKER, "\n");
}

bool NeedsTrimming(std::string_view text)
{
    // Only spaces count here; a text with a tab at either end and no outer space is left as it is.
    return text.starts_with(' ') || text.ends_with(' ');
}

} // namespace

std::string_view QXProperty::ValueView(std::string_view key) const
{
    const auto found = find(key);
    // The view points into the record and ends with the entry it was taken from.
    return found == end() ? std::string_view() : std::string_view(found->second);
}

bool QXProperty::HasKeys(const QXStringVector& keys) const
{
    return std::ranges::all_of(keys, [this](const QXString& key) { return HasKey(key); });
}

bool QXProperty::Matches(const QXProperty& filter) const
{
    // An empty filter matches every record. A missing key is no match, even where the filter wants
    // an empty value.
    return std::all_of(filter.begin(), filter.end(), [this](const value_type& wanted) {
        const auto found = find(wanted.first);
        return found != end() && found->second == wanted.second;
    });
}

QXProperty::Comparison QXProperty::Compare(const QXStringVector& keys, const std::vector<order_t>& orders,
                                           const QXProperty& other) const
{
    // From here on both records are known to hold the keys, so at() cannot throw.
    if (keys.empty() || orders.size() != keys.size() || !HasKeys(keys) || !other.HasKeys(keys)) {
        return Incomparable;
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (const int difference = at(keys[i]).compare(other.at(keys[i])); difference != 0) {
            // With "b" against "a" the difference is positive: ascending gives GoesAfter,
            // descending GoesBefore. Values are compared as text, so "10" comes before "9".
            return (difference > 0) == (orders[i] == ORDER_ASCENDING) ? GoesAfter : GoesBefore;
        }
    }
    return Equal;
}

void QXProperty::TrimValues()
{
    for (auto& [key, value] : *this) {
        if (NeedsTrimming(value)) {
            value = StrTrim(value);
        }
    }
}

std::string_view QXProperty::TrimmedValue(std::string_view value)
{
    return NeedsTrimming(value) ? TrimmedView(value) : value;
}

bool QXProperty::KeysNeedTrimming() const
{
    return std::any_of(begin(), end(), [](const value_type& entry) { return NeedsTrimming(entry.first); });
}

void QXProperty::TrimKeys()
{
    if (!KeysNeedTrimming()) {
        return;
    }
    // Keys in a map cannot be changed in place, so the record is rebuilt. If two keys become
    // equal, the later one in key order wins: of "A" and "A ", the value of "A " stays.
    QXProperty trimmed;
    for (auto& [key, value] : *this) {
        trimmed.SetValue(StrTrim(key), std::move(value));
    }
    swap(trimmed);
}

void QXProperty::Trim()
{
    TrimValues();
    TrimKeys();
}

QXString QXProperty::ToString(std::string_view separator, bool trailing, bool withKeys) const
{
    QXString text;
    // Empty before the first item only, so separators stand between items. A trailing one is added
    // even to an empty record.
    std::string_view before;
    for (const auto& [key, value] : *this) {
        text += before;
        if (withKeys) {
            text.append(key).push_back('=');
        }
        text += Escaped(value);
        before = separator;
    }
    if (trailing) {
        text += separator;
    }
    return text;
}

int QXProperty::FromString(std::string_view text)
{
    QXProperty record; // the text may be one of our own values
    ForEachPiece(text, PROPERTY_SEPARATOR, [&record](std::string_view item) { record.ReadItem(item); });
    swap(record);
    return 0;
}

int QXProperty::FromString(std::string_view text, std::string_view separator)
{
    if (text.empty() || separator.empty()) {
        return -1;
    }
    // Split before clear(), since the text may lie in one of the values that are about to go.
    const QXStringVector items = StrSplit(text, separator);
    clear();
    int skipped = 0;
    for (const QXString& item : items) {
        skipped += ReadItem(item) ? 0 : 1;
    }
    return skipped;
}

bool QXProperty::ReadItem(std::string_view item)
{
    // Only the first "=" cuts: "A=b=c" gives A the value "b=c". "A=" stores an empty value, while
    // "=x" and "x" are malformed. A repeated key keeps its last value.
    const std::size_t equals = item.find('=');
    const std::string_view key = TrimmedView(item.substr(0, equals));
    if (equals == std::string_view::npos || key.empty()) {
        return false;
    }
    // Written texts are in key order, so the end is nearly always the right place.
    insert_or_assign(end(), key, Unescaped(TrimmedView(item.substr(equals + 1))));
    return true;
}

} // namespace qx
