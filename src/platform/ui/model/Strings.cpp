/*
 * Implements string lists in two layers: the base class builds adding, searching and bulk copying
 * on virtual primitives, and a list kept in a vector supplies those. Changes at an index check it
 * before they touch the items, and the report to the listener comes last, so that it finds the
 * list in its new state.
 */
#include "platform/ui/model/Strings.h"

#include "platform/system/Exception.h"

namespace qx {

void CheckIndex(int index, int count)
{
    if (index < 0 || index >= count) {
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    }
}

int TStrings::Add(const TText& text)
{
    const int index = Count();
    Insert(index, text);
    return index;
}

int TStrings::IndexOf(std::string_view text) const
{
    for (int index = 0, count = Count(); index < count; ++index) {
        if ((*this)[index] == text) {
            return index;
        }
    }
    return -1;
}

void TStrings::Assign(const std::vector<TText>& texts)
{
    // A listener hears one Cleared and then an Inserted for each text.
    Clear();
    for (const TText& text : texts) {
        Add(text);
    }
}

std::vector<TText> TStrings::Items() const
{
    std::vector<TText> texts(Count());
    for (int index = 0; index < std::ssize(texts); ++index) {
        texts[index] = Item(index);
    }
    return texts;
}

TText TStringList::Item(int index) const
{
    CheckIndex(index, Count());
    return FItems[index];
}

void TStringList::Put(int index, const TText& text)
{
    CheckIndex(index, Count());
    FItems[index] = text;
    Changed(Change::Replaced, index);
}

void TStringList::Insert(int index, const TText& text)
{
    // One past the end is allowed here: with 3 entries, index 3 appends and 4 throws.
    CheckIndex(index, Count() + 1);
    FItems.insert(FItems.begin() + index, text);
    Changed(Change::Inserted, index);
}

void TStringList::Delete(int index)
{
    CheckIndex(index, Count());
    FItems.erase(FItems.begin() + index);
    Changed(Change::Deleted, index);
}

void TStringList::Clear()
{
    FItems.clear();
    // There is no single entry to name, hence -1.
    Changed(Change::Cleared, -1);
}

void TStringList::Changed(Change change, int index) const
{
    if (OnChange) {
        OnChange(change, index);
    }
}

} // namespace qx
