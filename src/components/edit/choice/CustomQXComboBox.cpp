/*
 * Keeps keys and values in two parallel lists and derives the shown list from them. The setters
 * for keys, values, show type and link symbol end in Init, which rebuilds Items once there is a
 * handle and keeps the choice by position. KeyPress completes typed text through MatchItem;
 * leaving the box or closing the list runs AutoSetIndexAndText, which settles text and index. Both
 * search with FindIndex and call Change only if the index moved.
 */
#include "components/edit/choice/CustomQXComboBox.h"

namespace qx {
namespace {

// Escape, Enter, Backspace, Ctrl+C and Ctrl+V.
constexpr std::string_view EDITING_KEYS = "\x1B\r\b\x03\x16";

// Selections are counted in QString units while the texts here are bytes, so a character of
// several bytes must not count as several.
int Characters(std::string_view text)
{
    return static_cast<int>(ToQString(text).size());
}

} // namespace

QXString TCustomQXComboBox::At(const TStrings& list, int index)
{
    return index >= 0 && index < list.Count() ? list[index] : "";
}

void TCustomQXComboBox::SetKeyItems(const std::vector<TText>& keys)
{
    FKeys.Assign(keys);
    Init();
}

void TCustomQXComboBox::SetValueItems(const std::vector<TText>& values)
{
    FValues.Assign(values);
    Init();
}

void TCustomQXComboBox::SetShowType(TShowType type)
{
    FShowType = type;
    Init();
}

void TCustomQXComboBox::SetLinkSymbol(std::string_view symbol)
{
    FLinkSymbol = symbol;
    Init();
}

void TCustomQXComboBox::Replace(const Choices& choices)
{
    FKeys.Clear();
    FValues.Clear();
    Append(choices);
}

void TCustomQXComboBox::Append(const Choices& choices)
{
    for (const Choice& choice : choices) {
        FKeys.Add(choice.Key);
        FValues.Add(choice.Value);
    }
    Init();
}

std::vector<TText> TCustomQXComboBox::ShownTexts() const
{
    if (FShowType != stShowBoth) {
        return (FShowType == stShowKey ? FKeys : FValues).Items();
    }
    const auto at = [](const TStrings& list, int index) {
        return index < list.Count() ? list.Item(index).Unicode() : QString();
    };
    // The longer list sets the number of entries: keys 1 and 2 with the single value A and the
    // symbol - show as "1-A" and "2-".
    std::vector<TText> texts(std::max(FKeys.Count(), FValues.Count()));
    for (int index = 0; index < std::ssize(texts); ++index) {
        texts[index] = at(FKeys, index) + ToQString(FLinkSymbol) + at(FValues, index);
    }
    return texts;
}

void TCustomQXComboBox::Init()
{
    if (!HandleAllocated()) {
        return;
    }
    const int chosen = ItemIndex();
    Items().Assign(ShownTexts());
    if (chosen >= 0) {
        SetItemIndex(chosen);
    } else {
        SetText(ControlText()); // a text set before the list was there may be an entry now
    }
}

int TCustomQXComboBox::FindIndex(std::string_view text, bool exactOnly)
{
    if (!HandleAllocated()) {
        return -1;
    }
    int found = Items().IndexOf(text);
    // Runs only when no entry equals the text, so with the entries 10 and 1 the text 1 finds the
    // second. The first entry that begins with the text ends the loop.
    for (int index = 0; found < 0 && !exactOnly && index < Items().Count(); ++index) {
        found = Items()[index].starts_with(text) ? index : -1;
    }
    return found;
}

bool TCustomQXComboBox::MatchItem(std::string_view text)
{
    const int before = ItemIndex();
    const int found = FindIndex(text, false);
    if (found < 0) {
        return false;
    }
    SetItemIndex(found);
    SetSelection(Characters(text), Characters(Text()));
    if (found != before) {
        Change();
    }
    return true;
}

void TCustomQXComboBox::AutoSetIndexAndText()
{
    if (Style() == csDropDownList) {
        return;
    }
    const std::string text = Text();
    const int before = ItemIndex();
    // Of two entries that read the same, the chosen one stays.
    const bool chosenFits = before >= 0 && Items()[before] == text;
    // An empty text begins every entry, so it must not reach FindIndex; it clears the choice.
    if (text.empty()) {
        // Where unmatched text is allowed only an equal entry counts, so ap stays ap. Otherwise it
        // becomes apple, and a text that fits nothing sets the index to -1.
        SetItemIndex(-1);
    } else if (const int found = FindIndex(text, FAllowUnMatch);
               FAutoMatch && !chosenFits && (found >= 0 || !FAllowUnMatch)) {
        SetItemIndex(found);
    }
    SetSelection(Characters(Text()), 0);
    if (ItemIndex() != before) {
        Change();
    }
}

void TCustomQXComboBox::SetReadOnly(bool readOnly)
{
    if (readOnly == ReadOnly()) {
        return;
    }
    // Must be read before the next statement empties FStyleBeforeReadOnly, which is also what
    // ReadOnly() reports.
    const TComboBoxStyle style = readOnly ? csSimple : *FStyleBeforeReadOnly;
    FStyleBeforeReadOnly = readOnly ? std::optional(Style()) : std::nullopt;
    SetColor(readOnly ? clBtnFace : clWindow);
    SetStyle(style);
    TCustomComboBox::SetReadOnly(readOnly || style == csDropDownList);
}

void TCustomQXComboBox::DoExit()
{
    AutoSetIndexAndText();
    TCustomComboBox::DoExit();
}

void TCustomQXComboBox::KeyDown(int& key, TShiftState shift)
{
    if (ReadOnly() && key != VK_LEFT && key != VK_RIGHT) {
        key = 0;
    }
    TCustomComboBox::KeyDown(key, shift);
}

void TCustomQXComboBox::KeyPress(std::string& character)
{
    TCustomComboBox::KeyPress(character);
    if (ReadOnly()) {
        character.clear();
    }
    if (character.empty() || EDITING_KEYS.find(character) != std::string_view::npos || Style() == csDropDownList ||
        !FAutoMatch) {
        return;
    }
    const QString candidate = ControlText().Unicode().replace(SelStart(), SelLength(), ToQString(character));
    SetDroppedDown(true);
    // After a match the character is dropped because MatchItem has already put the whole entry in;
    // after a miss it is dropped if unmatched text is not allowed.
    if (MatchItem(FromQString(candidate)) || !FAllowUnMatch) {
        character.clear();
    }
}

bool TCustomQXComboBox::AcceptsPaste(std::string_view text)
{
    // Pasted text does not pass through the completion in KeyPress, so it is refused while the
    // text must match an entry.
    return (!FAutoMatch || FAllowUnMatch) && TCustomComboBox::AcceptsPaste(text);
}

} // namespace qx
