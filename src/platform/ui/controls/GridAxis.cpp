/*
 * Keeps the sizes along one axis of a grid and works out which entries fit into an extent. FFirst
 * is stored as given and clamped when read, so it may lie outside the range after the count
 * changes.
 */
#include "platform/ui/controls/GridAxis.h"

#include "platform/ui/model/Strings.h"

#include <algorithm>
#include <numeric>

namespace qx {

void GridAxis::SetCount(int count)
{
    FSizes.resize(std::max(count, 1), FDefaultSize);
    // At least one entry stays scrollable: with 3 fixed, a count of 2 leaves 1.
    FFixed = std::min(FFixed, Count() - 1);
}

void GridAxis::SetFixed(int fixed)
{
    CheckIndex(fixed, Count());
    FFixed = fixed;
    FFirst = fixed;
}

int GridAxis::Size(int index) const
{
    CheckIndex(index, Count());
    return FSizes[index];
}

void GridAxis::SetSize(int index, int size)
{
    CheckIndex(index, Count());
    FSizes[index] = std::max(size, 0);
}

int GridAxis::Clamp(int index) const
{
    return std::clamp(index, FFixed, Count() - 1);
}

int GridAxis::FirstToShow(int index, int extent) const
{
    // Counts the fixed entries, the wanted one and a line after each. With 1 fixed of size 10,
    // others of 20 and an extent of 60, index 3 starts at 32; index 2 makes 53, index 1 would make
    // 74, so the result is 2.
    int used = std::accumulate(FSizes.begin(), FSizes.begin() + FFixed, FSizes[index]) + (FFixed + 1) * LINE_WIDTH;
    while (index > FFixed && used + FSizes[index - 1] + LINE_WIDTH <= extent) {
        used += FSizes[--index] + LINE_WIDTH;
    }
    return index;
}

std::vector<GridAxis::Band> GridAxis::Bands(int extent) const
{
    std::vector<Band> bands;
    for (int index = 0, start = 0; index < Count() && start < extent; ++index) {
        if (index == FFixed) {
            // Jumps over the entries scrolled out of view. First is never below FFixed, so nothing
            // is listed twice.
            index = First();
        }
        bands.push_back({index, start, FSizes[index]});
        start += FSizes[index] + LINE_WIDTH;
    }
    return bands;
}

} // namespace qx
