#include "components/list/RecordListView.h"

#include "components/list/output/ListTable.h"
#include "host/SystemInfo.h"

#include <QCursor>
#include <QScopedValueRollback>

namespace qx {
namespace {

constexpr int FIRST_ROW_HEIGHT = 20;
constexpr int CHECK_ZONE_LEFT = 5;
constexpr int CHECK_ZONE_RIGHT = 20;

} // namespace

RecordListView::RecordListView(TComponent* owner, bool& backward) : SummedRows(owner), FBackward(backward)
{
    SetRowSelect(true);
    SetRowHeight(FIRST_ROW_HEIGHT);
    OnCustomDrawItem = std::bind_front(&RecordListView::DrawItemEvent, this);
    OnAdvancedCustomDrawItem = [this](TListItem* item, TCustomDrawState, bool&) { AdvancedCustomDrawItemEvent(item); };
}

void RecordListView::Sort(int column, bool backward)
{
    FBackward = backward;
    ColClick(Columns()[column]);
}

int RecordListView::ListviewCompare(const TListItem* a, const TListItem* b, const TListColumn* column) const
{
    const SortKey first = SortKeyOf(a->Cell(column->Index()), KindOf(*column));
    const SortKey second = SortKeyOf(b->Cell(column->Index()), KindOf(*column));
    const int order = first < second ? -1 : second < first ? 1 : 0;
    return FBackward ? -order : order;
}

void RecordListView::ColClick(TListColumn* column)
{
    SortKeys keys(KindOf(*column));
    for (const TListItem* item : Items().All()) {
        keys.See(item->Cell(column->Index()));
    }
    keys.Visit([&](auto keyOf) {
        Items().SortBy([&](const TListItem* item) { return keyOf(item->Cell(column->Index())); },
                       [backward = FBackward](const auto& a, const auto& b) { return backward ? b < a : a < b; });
    });
    FBackward = !FBackward;
    SummedRows::ColClick(column);
}

void RecordListView::DrawItemEvent(TListItem* item, TCustomDrawState state, bool& defaultDraw)
{
    StripeRow(*this, *item, state, FOddRowColor, FEvenRowColor);
    Fire(OnCustomDrawItemEx, item, state, defaultDraw);
}

void RecordListView::AdvancedCustomDrawItemEvent(const TListItem* item)
{
    if (FUseColor && item->Selected()) {
        Canvas().FontColor = FFontColor;
        Canvas().BrushColor = FBackColor;
    }
}

void RecordListView::CheckItem(int index, bool checked, bool refresh)
{
    TListItem* item = Items().Find(index);
    if (!Checkboxes() || item == nullptr) {
        return;
    }
    item->SetChecked(checked);
    if (FNotifyCheck) {
        Fire(OnItemCheck, item, checked);
    }
    if (refresh) {
        RefreshCheckResult();
    }
}

void RecordListView::SetAllChecked(bool checked)
{
    if (!Checkboxes()) {
        return;
    }
    const QScopedValueRollback silence(FNotifyCheck, false);
    try {
        Items().SetAllChecked(checked);
        for (int index = 0; OnItemCheck && index < Items().Count(); ++index) {
            Fire(OnItemCheck, Items()[index], Items()[index]->Checked());
        }
    } catch (...) { // NOLINT(bugprone-empty-catch): a handler's failure only ends the notifications
    }
    RefreshCheckResult();
}

void RecordListView::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (Checkboxes() && button != mbMiddle) {
        CheckByPress(button, shift, x, y);
    }
    FLastMousePos = {x, y};
    SummedRows::MouseDown(button, shift, x, y);
}

void RecordListView::CheckByPress(TMouseButton button, TShiftState shift, int x, int y)
{
    const bool onBox = x >= CHECK_ZONE_LEFT && x <= CHECK_ZONE_RIGHT;
    if (const TListItem* pressed = onBox ? GetItemAt(x, y) : nullptr) {
        CheckItem(pressed->Index(), pressed->Checked(), true);
    }
    if (CurrentItem() == nullptr || (onBox && button == mbLeft)) {
        return;
    }
    const int current = CurrentItem()->Index();
    if ((shift & ssShift) != 0) {
        CheckFromAnchor(current, button == mbLeft);
    } else if (button == mbLeft) {
        FCheckAnchor = current;
    }
    if (const TListItem* item = Items().Find(current); item != nullptr && button == mbLeft && (shift & ssCtrl) != 0) {
        CheckItem(current, !item->Checked(), true);
    }
}

void RecordListView::CheckFromAnchor(int index, bool checked)
{
    for (int row = std::min(FCheckAnchor, index); row <= std::max(FCheckAnchor, index); ++row) {
        CheckItem(row, checked, false);
    }
    RefreshCheckResult();
}

// Of several selected rows, the one that the user is on.
const TListItem* RecordListView::CurrentItem() const
{
    return ItemFocused() != nullptr && ItemFocused()->Selected() ? ItemFocused() : Selected();
}

void RecordListView::KeyDown(int& key, TShiftState shift)
{
    SummedRows::KeyDown(key, shift);
    if ((shift & ssCtrl) != 0 && (key == 'C' || key == 'R')) {
        CopyUnderPointer(key == 'R');
    } else if (const TListItem* item = key == VK_SPACE ? CurrentItem() : nullptr) {
        CheckItem(item->Index(), !item->Checked(), true);
        key = 0;
    }
}

void RecordListView::CopyUnderPointer(bool wholeRow)
{
    const QPoint pointer = ScreenToClient(QCursor::pos());
    const TListItem* item = GetItemAt(pointer.x(), pointer.y());
    const int column = ColumnAt(pointer.x());
    if (item != nullptr && (wholeRow || column >= 0)) {
        CopyToClipboard(wholeRow ? RowLine(*this, *item) : QXString(item->Cell(column)));
    }
}

void RecordListView::ResetColWidth(std::string_view widths)
{
    const QXStringVector pieces = StrSplit(widths, " ;");
    for (int column = 0; column < Columns().Count() && column < std::ssize(pieces); ++column) {
        Columns()[column]->SetWidth(StrToInteger(pieces[column]));
    }
}

} // namespace qx
