#include "platform/ui/controls/ListItems.h"

#include "platform/ui/controls/ListView.h"
#include "platform/ui/model/Strings.h"

namespace qx {

std::string_view TListItem::Cell(int column) const
{
    return column >= 0 && column < CellCount() ? std::string_view(FCells[column]) : std::string_view();
}

void TListItem::SetCell(int column, std::string_view text)
{
    std::string copy(text); // the text may be one of the cells
    FCells.resize(std::max(CellCount(), column + 1));
    FCells.at(column) = std::move(copy);
    FList.NoteItemChange(*this, TCustomListView::TextsChanged);
}

void TListItem::SetCells(std::vector<std::string> cells)
{
    FCells = std::move(cells);
    FCells.resize(std::max(CellCount(), 1));
    FList.NoteItemChange(*this, TCustomListView::TextsChanged);
}

void TListItem::SetImageIndex(int index)
{
    FImageIndex = index;
    FList.NoteItemChange(*this, TCustomListView::LookChanged);
}

void TListItem::SetChecked(bool checked)
{
    if (std::exchange(FChecked, checked) != checked) {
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
    Renumber(index);
    return item;
}

void TListItems::Delete(int index)
{
    (*this)[index]->SetSelected(false);
    if (TListItem* item = Find(index)) {
        FList.Delete(item);
        FItems.erase(FItems.begin() + index);
        Renumber(index);
    }
}

void TListItems::Clear()
{
    FList.ClearSelection();
    while (!FItems.empty()) {
        Delete(Count() - 1);
    }
    FList.NoteChange(TCustomListView::Emptied);
}

std::vector<TListItem*> TListItems::All() const
{
    std::vector<TListItem*> items(FItems.size());
    std::ranges::transform(FItems, items.begin(), [](const auto& item) { return item.get(); });
    return items;
}

void TListItems::Reorder(const std::vector<int>& order)
{
    std::vector<std::unique_ptr<TListItem>> reordered;
    reordered.reserve(order.size());
    for (const int index : order) {
        reordered.push_back(std::move(FItems[index]));
    }
    FItems = std::move(reordered);
    Renumber(0);
}

void TListItems::Renumber(int from)
{
    for (int index = from; index < Count(); ++index) {
        FItems[index]->FIndex = index;
    }
    FList.NoteChange(TCustomListView::RowsChanged);
}

} // namespace qx
