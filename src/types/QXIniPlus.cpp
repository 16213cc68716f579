/*
 * Reads the text of a record set into sections, writes it back, and gives access by section, key
 * and index. FromString looks only for header lines and leaves the body between two of them to
 * QXPropertyVector. The writers create what is missing, through RecordToWrite or by indexing the
 * map. The getters search without inserting, so a lookup never adds a section.
 */
#include "types/QXIniPlus.h"

#include "types/Pieces.h"
#include "types/QXStringBuffer.h"

#include <optional>

namespace qx {
namespace {

// The name of the section that the line opens, if it is a header. A byte that follows a closing bracket reopens the
// name without being looked at, so "[A]x]" names "A]x" while "[A]]" is no header.
std::optional<std::string_view> HeaderName(std::string_view line)
{
    const std::size_t opening = line.find_first_not_of(" \t");
    if (opening == std::string_view::npos || line[opening] != '[') {
        return std::nullopt;
    }
    line.remove_prefix(opening + 1);

    std::optional<std::string_view> name;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // In "[A]x]" the x clears the name and the last bracket sets it again, now to all that
        // precedes it. In "[A]]" the second bracket does the clearing and none follows to set it.
        // Blanks and a CR after the bracket clear nothing.
        if (!name && line[i] == ']') {
            name = line.substr(0, i);
        } else if (name && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            name.reset();
        }
    }
    return name;
}

} // namespace

void QXIniPlus::FromString(std::string_view text)
{
    // Filled apart and swapped in at the end, since the text may be a view of a value in this very
    // set.
    QXIniPlus sections;
    QXPropertyVector* open = nullptr;
    std::string_view rest; // from the open section's body to the end of the text
    ForEachPiece(text, "\n", [&](std::string_view line) {
        const std::optional<std::string_view> name = HeaderName(line);
        // Lines before the first header belong to no section and are dropped.
        if (!name) {
            return;
        }
        if (open != nullptr) {
            // Both views point into the same text, so the pair spans the body up to this header.
            // In "[A]\nK=1\n[B]" that is "K=1\n", which is passed on as "K=1".
            open->FromString(WithoutLineEnd({rest.data(), line.data()}));
        }
        // The pointer stays valid while further sections are inserted, as map nodes do not move. A
        // repeated name gives the same section again, whose records the later body replaces.
        open = &sections[*name];
        // A header at the very end has no LF to step over: for "[A]" the sum is 4 and is cut back
        // to 3, which leaves an empty body.
        rest = text.substr(std::min<std::size_t>(line.data() - text.data() + line.size() + 1, text.size()));
    });
    if (open != nullptr) {
        open->FromString(rest);
    }
    swap(sections);
}

QXString QXIniPlus::ToString() const
{
    QXStringBuffer text;
    for (const auto& [name, records] : *this) {
        text << '[' << name << ']' << LINE_BREAK << records.ToString();
    }
    return text.ToString();
}

void QXIniPlus::SetValue(const QXString& section, QXString key, QXString value, std::size_t index)
{
    RecordToWrite(section, index).SetValue(std::move(key), std::move(value));
}

void QXIniPlus::SetProperty(const QXString& section, QXProperty record, std::size_t index)
{
    RecordToWrite(section, index) = std::move(record);
}

void QXIniPlus::SetSection(const QXString& section, QXPropertyVector records)
{
    (*this)[section] = std::move(records);
}

void QXIniPlus::AppendSection(const QXString& section, QXPropertyVector records)
{
    (*this)[section].Append(std::move(records));
}

void QXIniPlus::Merge(QXIniPlus other)
{
    // The other set is a copy of its own, so its records can be moved, and merging a set into
    // itself doubles the records.
    for (value_type& section : other) {
        AppendSection(section.first, std::move(section.second));
    }
}

QXString QXIniPlus::GetValue(std::string_view section, std::string_view key, std::size_t index) const
{
    const QXPropertyVector& records = Records(section);
    return index < records.size() ? records[index].GetValue(key) : QXString();
}

bool QXIniPlus::GetProperty(QXProperty& record, std::string_view section, std::size_t index) const
{
    const QXPropertyVector& records = Records(section);
    if (index >= records.size()) {
        return false;
    }
    record = records[index];
    return true;
}

bool QXIniPlus::GetSection(QXPropertyVector& records, std::string_view section) const
{
    if (!HasSection(section)) {
        return false;
    }
    records = Records(section);
    return true;
}

const QXPropertyVector& QXIniPlus::Records(std::string_view section) const
{
    // Shared by the misses, so that a reference can be returned without inserting a section.
    static const QXPropertyVector none;
    const auto found = find(section);
    return found == end() ? none : found->second;
}

int QXIniPlus::GetPropertyCount(std::string_view section) const
{
    // Records alone cannot tell a missing section from an empty one, which gives 0.
    return HasSection(section) ? static_cast<int>(Records(section).size()) : -1;
}

QXStringVector QXIniPlus::GetSectionNames() const
{
    QXStringVector names;
    for (const auto& [name, records] : *this) {
        names.push_back(name);
    }
    return names;
}

QXProperty& QXIniPlus::RecordToWrite(const QXString& section, std::size_t index)
{
    QXPropertyVector& records = (*this)[section];
    // An index of -1 becomes the largest size_t and so appends. With two records, index 7 appends
    // too, and the new record gets index 2.
    return index < records.size() ? records[index] : records.emplace_back();
}

} // namespace qx
