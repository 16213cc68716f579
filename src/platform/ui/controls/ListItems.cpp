/*
 * Stores the rows' cell texts, check marks and selection, and notes changes with the list. A row's
 * check mark lies in FChecks at the row's index, so inserting, deleting and reordering treat
 * FItems and FChecks alike and then renumber. Selection goes through the list's MarkSelected,
 * which keeps the count. Changes of texts, looks and selection can run handlers at once, and these
 * may alter the rows before the call returns.
 */
#include "platform/ui/controls/ListItems.h"

#include "platform/ui/controls/ListView.h"
#include "platform/ui/model/Strings.h"

#include <cstring>
#include <limits>

namespace qx {

CellTexts::CellTexts(std::span<const std::string_view> texts)
{
    if (texts.size() <= 1 && (texts.empty() || texts.front().empty())) {
        return; // a single empty cell needs no block
    }
    std::size_t length = 0;
    for (const std::string_view text : texts) {
        length += text.size();
    }
    constexpr std::size_t WORD = sizeof(std::uint32_t);
    // The texts "ab", "" and "cde" take six words: the count 3, the ends 2, 2 and 5, and five
    // bytes rounded up to two words.
    FBlock = std::make_unique_for_overwrite<std::uint32_t[]>(1 + texts.size() + (length + WORD - 1) / WORD);
    FBlock[0] = static_cast<std::uint32_t>(texts.size());
    auto* ends = FBlock.get() + 1;
    char* out = reinterpret_cast<char*>(ends + texts.size());
    std::uint32_t end = 0;
    for (const std::string_view text : texts) {
        // The data of an empty view may be null, which memcpy does not accept even for zero bytes.
        if (!text.empty()) {
            std::memcpy(out + end, text.data(), text.size());
        }
        end += static_cast<std::uint32_t>(text.size());
        *ends++ = end;
    }
}

std::string_view CellTexts::operator[](int index) const
{
    if (FBlock == nullptr) {
        return {};
    }
    // A cell begins where the one before it ends: with ends 2, 2 and 5, cell 2 is the three bytes
    // from 2.
    const std::uint32_t begin = index > 0 ? Ends()[index - 1] : 0;
    return {Texts() + begin, Ends()[index] - begin};
}

CellTexts CellTexts::With(int index, std::string_view text) const
{
    std::vector<std::string_view> texts = Views();
    texts.resize(std::max<std::size_t>(texts.size(), index + 1));
    texts[index] = text;
    return CellTexts(texts); // copies before this block goes, so the text may be one of its cells
}

std::vector<std::string_view> CellTexts::Views() const
{
    std::vector<std::string_view> texts(Count());
    for (int index = 0; index < Count(); ++index) {
        texts[index] = (*this)[index];
    }
    return texts;
}

std::string_view TListItem::Cell(int column) const
{
    return column >= 0 && column < CellCount() ? FCells[column] : std::string_view();
}

void TListItem::SetCell(int column, std::string_view text)
{
    // The upper limit keeps index + 1 in With from overflowing.
    CheckIndex(column, std::numeric_limits<int>::max());
    FCells = FCells.With(column, text);
    FList.NoteItemChange(*this, TCustomListView::TextsChanged);
}

void TListItem::SetCells(std::span<const std::string_view> cells)
{
    FCells = CellTexts(cells);
    FList.NoteItemChange(*this, TCustomListView::TextsChanged);
}

void TListItem::SetImageIndex(int index)
{
    FImageIndex = index;
    FList.NoteItemChange(*this, TCustomListView::LookChanged);
}

bool TListItem::Checked() const
{
    return FList.Items().FChecks[FIndex] != 0;
}

void TListItem::SetChecked(bool checked)
{
    if (std::exchange(FList.Items().FChecks[FIndex], checked ? 1 : 0) != (checked ? 1 : 0)) {
        FList.NoteItemChange(*this, TCustomListView::LookChanged);
    }
}

void TListItem::SetSelected(bool selected)
{
    if (selected == FSelected) {
        return;
    }
    if (selected && !FList.MultiSelect()) {
        FList.ClearSelection();
        FList.SetItemFocused(this);
    }
    // MarkSelected also serves selections made in the widget, which already shows them, so it
    // notes only a changed look. A selection made in code has to be noted here.
    FList.NoteChange(TCustomListView::SelectionChanged);
    FList.MarkSelected(*this, selected);
}

QRect TListItem::DisplayRect() const
{
    return FList.RectOf(*this);
}

TListItem* TListItems::operator[](int index) const
{
    CheckIndex(index, Count());
    return FItems[index].get();
}

TListItem* TListItems::Insert(int index)
{
    CheckIndex(index, Count() + 1);
    TListItem* item = FItems.emplace(FItems.begin() + index, new TListItem(FList))->get();
    FChecks.insert(FChecks.begin() + index, 0);
    Renumber(index);
    return item;
}

void TListItems::Delete(int index)
{
    (*this)[index]->SetSelected(false);
    // Deselecting raises events whose handlers may have removed rows, so the row is looked up
    // again.
    if (TListItem* item = Find(index)) {
        FList.Delete(item);
        FItems.erase(FItems.begin() + index);
        FChecks.erase(FChecks.begin() + index);
        Renumber(index);
    }
}

void TListItems::Clear()
{
    FList.ClearSelection();
    while (!FItems.empty()) {
        // Taking the last row moves and renumbers no others.
        Delete(Count() - 1);
    }
    FList.NoteChange(TCustomListView::Emptied);
}

void TListItems::SetAllChecked(bool checked)
{
    // A handler must hear of each changed row, so the marks then go through SetChecked one by one.
    // Otherwise they are filled together and noted once, if at least one differs.
    if (FList.OnChange) {
        for (int index = 0; index < Count(); ++index) {
            (*this)[index]->SetChecked(checked);
        }
    } else if (const std::uint8_t mark = checked ? 1 : 0; std::ranges::find(FChecks, 1 - mark) != FChecks.end()) {
        std::ranges::fill(FChecks, mark);
        FList.NoteChange(TCustomListView::LookChanged);
    }
}

std::vector<TListItem*> TListItems::All() const
{
    std::vector<TListItem*> items(FItems.size());
    std::ranges::transform(FItems, items.begin(), [](const auto& item) { return item.get(); });
    return items;
}

void TListItems::Reorder(const std::vector<int>& order)
{
    // Each entry of order is the old index of the row that comes next: 2, 0, 1 puts the third row
    // first. Each index must occur exactly once, as the rows are moved out. Pointers to the items
    // stay valid.
    std::vector<std::unique_ptr<TListItem>> reordered;
    std::vector<std::uint8_t> checks;
    reordered.reserve(order.size());
    checks.reserve(order.size());
    for (const int index : order) {
        reordered.push_back(std::move(FItems[index]));
        checks.push_back(FChecks[index]);
    }
    FItems = std::move(reordered);
    FChecks = std::move(checks);
    Renumber(0);
}

void TListItems::Renumber(int from)
{
    for (int index = from; index < Count(); ++index) {
        FItems[index]->FIndex = index;
    }
    // Needed even when no row is renumbered, as after deleting the last one.
    FList.NoteChange(TCustomListView::RowsChanged);
}

} // namespace qx
