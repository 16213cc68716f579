// The columns or the rows of a grid: their sizes, and where they are shown. The fixed ones stay in place and the
// others scroll behind them, a whole one at a time.
#pragma once

#include <vector>

namespace qx {

class GridAxis {
public:
    // A column or row on the screen. The line that follows it is at Start + Size.
    struct Band {
        int Index;
        int Start;
        int Size;
    };

    static constexpr int LINE_WIDTH = 1;

    explicit GridAxis(int defaultSize) : FDefaultSize(defaultSize), FSizes(1, defaultSize) {}

    // There is always one that is not fixed: a smaller count lowers the number of fixed ones.
    int Count() const { return static_cast<int>(FSizes.size()); }
    void SetCount(int count);

    // Throws Exception unless one is left over.
    int Fixed() const { return FFixed; }
    void SetFixed(int fixed);

    // These throw Exception for an index outside the grid.
    int Size(int index) const;
    void SetSize(int index, int size);

    // The nearest index that is in the grid and not fixed.
    int Clamp(int index) const;

    // The first one shown after the fixed ones.
    int First() const { return Clamp(FFirst); }
    void SetFirst(int index) { FFirst = index; }

    // The smallest First with which the one at the index is wholly within the extent.
    int FirstToShow(int index, int extent) const;

    std::vector<Band> Bands(int extent) const;

private:
    int FDefaultSize;
    std::vector<int> FSizes;
    int FFixed = 0;
    int FFirst = 0;
};

} // namespace qx
