#include "components/list/sums/SumResult.h"

#include "platform/ui/controls/ListView.h"
#include "types/QXStringVector.h"

namespace qx {
namespace {

constexpr int NO_COLUMN = -1;

QXString GroupKeyOf(const TListItem& item, const SumPlan& plan)
{
    QXString key;
    for (const int column : plan.GroupBy) {
        key += item.Cell(column);
    }
    return key;
}

SumGroups SumColumn(const TCustomListView& list, TQXItemState state, const SumPlan& plan, int column)
{
    SumGroups groups;
    for (const TListItem* item : RowsInState(list.Items(), state)) {
        const FixedAmount amount = plan.CountOnly ? 0 : ToFixedAmount(item->Cell(column));
        if (plan.CountOnly || plan.CountsZero || amount != 0) {
            SumResult& group = groups[GroupKeyOf(*item, plan)];
            ++group.Count;
            group.Sum = AddAmounts(group.Sum, amount);
        }
    }
    if (column != NO_COLUMN && column < list.Columns().Count()) {
        for (auto& [key, group] : groups) {
            group.Caption = list.Columns()[column]->Caption();
        }
    }
    return groups;
}

} // namespace

SumResults SumRows(const TCustomListView& list, TQXItemState state, const SumPlan& plan)
{
    if (RowsInState(list.Items(), state).empty()) {
        return {};
    }
    if (plan.CountOnly) {
        return {SumColumn(list, state, plan, NO_COLUMN)};
    }
    SumResults results;
    for (const int column : plan.Summed) {
        if (column >= 0) {
            results.push_back(SumColumn(list, state, plan, column));
        }
    }
    return results;
}

QXString SumsText(const SumResults& results, bool countOnly)
{
    QXString text;
    for (const SumGroups& groups : results) {
        QXStringVector parts;
        for (const auto& [key, group] : groups) {
            const std::string amount = countOnly ? "" : " / " + RoundedAmountText(group.Sum);
            parts.emplace_back(key + "(" + IntToString(group.Count) + amount + ")");
        }
        if (!parts.empty()) {
            text += "   " + (countOnly ? "" : groups.begin()->second.Caption + ": ") + parts.Join(", ");
        }
    }
    return text;
}

} // namespace qx
