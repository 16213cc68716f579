// The totals of a list's rows, by column and group, and the text in which a bar shows them.
#pragma once

#include "components/list/rows/FixedAmount.h"
#include "components/list/rows/ItemState.h"

#include <map>

namespace qx {

class TCustomListView;

struct SumResult {
    int Count = 0;
    FixedAmount Sum = 0;
    QXString Caption; // of the summed column

    bool operator==(const SumResult&) const = default;
};

// One map for each summed column, from the group's key to its total.
using SumGroups = std::map<QXString, SumResult>;
using SumResults = std::vector<SumGroups>;

struct SumPlan {
    std::vector<int> Summed;  // a negative column is passed over
    std::vector<int> GroupBy; // the texts of these columns, joined, are a row's key
    bool CountOnly = false;   // one map that only counts, in place of those of the summed columns
    bool CountsZero = true;   // whether a row counts in a column in which it has no amount
};

// Empty when no row is in the state.
SumResults SumRows(const TCustomListView& list, TQXItemState state, const SumPlan& plan);

// Such as "   Amount: A(3 / 700.00), B(2 / 534.00)", or "   A(3), B(2)" for counts.
QXString SumsText(const SumResults& results, bool countOnly);

} // namespace qx
