// The rows of a list view. They hold the truth about texts, check marks and selection; the widget only shows it.
// An index outside the rows throws Exception.
#pragma once

#include <QRect>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qx {

class TCustomListView;

// Makes room for so many more elements, at least doubling as push_back would, so that many small batches stay linear.
template <typename Vector>
void ReserveMore(Vector& vector, std::size_t more)
{
    if (vector.size() + more > vector.capacity()) {
        vector.reserve(std::max(vector.size() + more, 2 * vector.capacity()));
    }
}

// The texts of a row's cells in one block, so that a row costs a single allocation however many cells it has. There
// is always at least one cell.
class CellTexts {
public:
    CellTexts() = default;
    explicit CellTexts(std::span<const std::string_view> texts);

    int Count() const { return FBlock != nullptr ? static_cast<int>(FBlock[0]) : 1; }
    // The index lies below Count().
    std::string_view operator[](int index) const;

    // The texts, with this one in place of cell index; a cell beyond the last adds it and empty ones before it.
    CellTexts With(int index, std::string_view text) const;

    std::vector<std::string_view> Views() const;

private:
    // The block holds the count, then where each cell ends, then the texts.
    const std::uint32_t* Ends() const { return FBlock.get() + 1; }
    const char* Texts() const { return reinterpret_cast<const char*>(Ends() + Count()); }

    std::unique_ptr<std::uint32_t[]> FBlock;
};

// Cell 0 is the caption and the others are the sub-items. A row may have fewer cells than the list has columns.
class TListItem {
public:
    int Index() const { return FIndex; }

    std::string_view Caption() const { return FCells[0]; }
    void SetCaption(std::string_view caption) { SetCell(0, caption); }
    void AddSubItem(std::string_view text) { SetCell(CellCount(), text); }

    // A missing cell reads as empty; setting one adds it, and those before it.
    int CellCount() const { return FCells.Count(); }
    std::string_view Cell(int column) const;
    void SetCell(int column, std::string_view text);
    std::vector<std::string_view> Cells() const { return FCells.Views(); }
    void SetCells(std::span<const std::string_view> cells);
    void SetCells(std::initializer_list<std::string_view> cells) { SetCells(std::span(cells.begin(), cells.size())); }

    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);
    bool Checked() const;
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
    CellTexts FCells;
    int FIndex = 0;
    int FImageIndex = -1;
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

    // Sets every row's check mark in one pass. Each row whose mark changes is reported through the list's OnChange, as
    // TListItem::SetChecked reports it.
    void SetAllChecked(bool checked);
    int CheckedCount() const { return static_cast<int>(std::ranges::count(FChecks, 1)); }

    TListItem* Add() { return Insert(Count()); }
    void Reserve(std::size_t more)
    {
        ReserveMore(FItems, more);
        ReserveMore(FChecks, more);
    }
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
    friend class TListItem;

    void Reorder(const std::vector<int>& order);
    void Renumber(int from);

    TCustomListView& FList;
    std::vector<std::unique_ptr<TListItem>> FItems;
    // The rows' check marks by index, side by side, so that checking or counting all rows does not visit each row.
    std::vector<std::uint8_t> FChecks;
};

} // namespace qx
