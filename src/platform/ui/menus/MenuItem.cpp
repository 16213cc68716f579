/*
 * Keeps the menu tree linked both ways: an item's FParent and its place in the parent's FItems are
 * set and cleared together by Insert and Remove, which the destructor uses as well. Setters that
 * affect the look end in NoteChange, whose signal lets a menu bar follow.
 */
#include "platform/ui/menus/MenuItem.h"

#include "platform/system/Ascii.h"
#include "platform/system/Exception.h"

namespace qx {
namespace {

// The name must not be empty, as front() needs a character. SetName tests for that first.
bool IsIdentifier(std::string_view name)
{
    return !IsAsciiDigit(name.front()) &&
           std::ranges::all_of(name, [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; });
}

} // namespace

TMenuItem::TMenuItem(TComponent* owner, TText caption, TNotifyEvent onClick)
    : TNonVisualComponent(owner), OnClick(std::move(onClick)), FCaption(std::move(caption))
{
}

TMenuItem::~TMenuItem()
{
    // Done here, while FItems still exists, because each sub-entry's destructor calls Remove on
    // this item.
    Clear();
    if (FParent != nullptr) {
        FParent->Remove(this);
    }
}

void TMenuItem::SetName(std::string_view name)
{
    if (!name.empty() && !IsIdentifier(name)) {
        throw Exception("'" + std::string(name) + "' is not a valid component name");
    }
    // The search ignores case, so "file1" clashes with "File1". An item that finds itself may keep
    // or recase its name.
    const TComponent* bearer = Owner() != nullptr ? Owner()->FindComponent(name) : nullptr;
    if (bearer != nullptr && bearer != this) {
        throw Exception("A component named " + std::string(name) + " already exists");
    }
    TNonVisualComponent::SetName(name);
}

void TMenuItem::SetCaption(const TText& caption)
{
    FCaption = caption;
    NoteChange();
}

void TMenuItem::SetVisible(bool visible)
{
    FVisible = visible;
    NoteChange();
}

void TMenuItem::SetEnabled(bool enabled)
{
    FEnabled = enabled;
    NoteChange();
}

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    const auto found = std::ranges::find(FItems, item);
    return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

TMenuItem* TMenuItem::Insert(int index, TMenuItem* item)
{
    if (item->FParent != nullptr) {
        item->FParent->Remove(item);
    }
    // Count() no longer includes an item that was moved within this list: with A, B, C, Insert(3,
    // A) clamps to 2 and gives B, C, A.
    FItems.insert(FItems.begin() + std::clamp(index, 0, Count()), item);
    item->FParent = this;
    NoteChange();
    return item;
}

void TMenuItem::Remove(TMenuItem* item)
{
    if (std::erase(FItems, item) > 0) {
        item->FParent = nullptr;
        NoteChange();
    }
}

void TMenuItem::Clear()
{
    while (!FItems.empty()) {
        // The destructor takes the item out of FItems, which is what ends the loop.
        delete FItems.back();
    }
}

void TMenuItem::Click() const
{
    if (FEnabled) {
        Fire(OnClick);
    }
}

QImage TMenuItem::Image() const
{
    // Starts at the parent, because an item's own SubMenuImages serves its sub-entries. The
    // nearest list decides, even if it has no image for the index.
    for (const TMenuItem* above = FParent; above != nullptr; above = above->FParent) {
        if (above->SubMenuImages) {
            return above->SubMenuImages->Image(ImageIndex);
        }
    }
    return {};
}

// Reaches one level up and no further. A change deeper down needs no signal at the root, since
// submenus are refilled when they open.
void TMenuItem::NoteChange()
{
    Q_EMIT Changed();
    if (FParent != nullptr) {
        Q_EMIT FParent->Changed();
    }
}

} // namespace qx
