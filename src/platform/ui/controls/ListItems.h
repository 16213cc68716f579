// The rows of a list view. They hold the truth about texts, check marks and selection; the widget only shows it.
// An index outside the rows throws Exception.
#pragma once

#include <QRect>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qx {

class TCustomListView;

// Cell 0 is the caption and the others are the sub-items. A row may have fewer cells than the list has columns.
class TListItem {
public:
    int Index() const { return FIndex; }

    const std::string& Caption() const { return FCells.front(); }
    void SetCaption(std::string_view caption) { SetCell(0, caption); }
    void AddSubItem(std::string_view text) { SetCell(CellCount(), text); }

    // A missing cell reads as empty; setting one adds it, and those before it.
    int CellCount() const { return static_cast<int>(FCells.size()); }
    std::string_view Cell(int column) const;
    void SetCell(int column, std::string_view text);
    std::span<const std::string> Cells() const { return FCells; }
    void SetCells(std::vector<std::string> cells);

    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);
    bool Checked() const { return FChecked; }
    void SetChecked(bool checked);
    bool Selected() const { return FSelected; }
    void SetSelected(bool selected);

    // In the list's client area; outside it for a row that is scrolled away.
    QRect DisplayRect() const;

    std::intptr_t Data = 0;

private:
    friend class TCustomListView;
    friend class TListItems;
    explicit TListItem(TCustomListView& list) : FList(list) {}

    TCustomListView& FList;
    std::vector<std::string> FCells{1};
    int FIndex = 0;
    int FImageIndex = -1;
    bool FChecked = false;
    bool FSelected = false;
};

class TListItems {
public:
    explicit TListItems(TCustomListView& list) : FList(list) {}

    int Count() const { return static_cast<int>(FItems.size()); }
    TListItem* operator[](int index) const;

    // Null outside the rows.
    TListItem* Find(int index) const { return index >= 0 && index < Count() ? FItems[index].get() : nullptr; }

    // For a loop that neither adds nor removes rows, nor raises events that might.
    std::vector<TListItem*> All() const;

    TListItem* Add() { return Insert(Count()); }
    TListItem* Insert(int index);
    void Delete(int index);
    void Clear();

    // Each row's key is taken once. Rows with equal keys keep their order.
    template <typename KeyOf, typename Less = std::ranges::less>
    void SortBy(KeyOf keyOf, Less less = {})
    {
        using Keyed = std::pair<std::invoke_result_t<KeyOf, TListItem*>, int>;
        std::vector<Keyed> keyed;
        keyed.reserve(FItems.size());
        for (TListItem* item : All()) {
            keyed.emplace_back(keyOf(item), item->Index());
        }
        std::ranges::stable_sort(keyed, less, &Keyed::first);
        std::vector<int> order(keyed.size());
        std::ranges::transform(keyed, order.begin(), &Keyed::second);
        Reorder(order);
    }

private:
    void Reorder(const std::vector<int>& order);
    void Renumber(int from);

    TCustomListView& FList;
    std::vector<std::unique_ptr<TListItem>> FItems;
};

} // namespace qx
