/*
 * Each setter stores a column's value at once and notes the kind of change with the list, which
 * shows the noted changes together later. The limit setters pass the present width through
 * SetWidth again. Columns are only appended or all cleared, so the index given by Add stays true.
 */
#include "platform/ui/controls/ListColumns.h"

#include "platform/ui/controls/ListView.h"
#include "platform/ui/model/Strings.h"

namespace qx {

void TListColumn::SetCaption(const TText& caption)
{
    FCaption = caption;
    FList.NoteChange(TCustomListView::ColumnsChanged);
}

void TListColumn::SetAlignment(TAlignment alignment)
{
    FAlignment = alignment;
    FList.NoteChange(TCustomListView::ColumnsChanged);
}

void TListColumn::SetWidth(int width)
{
    // The minimum wins over the maximum: with limits 80 and 50, a request for 60 becomes 50 and
    // then 80.
    const int allowed = std::max({FMaxWidth > 0 ? std::min(width, FMaxWidth) : width, FMinWidth, 0});
    // Compares the old width with the request, not the result, so a request cut back to the
    // present width still has the widths shown again.
    if (std::exchange(FWidth, allowed) != width) {
        FList.NoteChange(TCustomListView::WidthsChanged);
    }
}

void TListColumn::SetMinWidth(int width)
{
    FMinWidth = width;
    // SetWidth is then asked for the width it already holds and notes nothing, so the change is
    // noted here.
    FList.NoteChange(TCustomListView::WidthsChanged);
    SetWidth(FWidth);
}

void TListColumn::SetMaxWidth(int width)
{
    FMaxWidth = width;
    FList.NoteChange(TCustomListView::WidthsChanged);
    SetWidth(FWidth);
}

void TListColumn::SetAutoSize(bool autoSize)
{
    FAutoSize = autoSize;
    FList.NoteChange(TCustomListView::WidthsChanged);
}

TListColumn* TListColumns::operator[](int index) const
{
    CheckIndex(index, Count());
    return FColumns[index].get();
}

TListColumn* TListColumns::Add(const TText& caption, int width, TAlignment alignment)
{
    TListColumn* column = FColumns.emplace_back(new TListColumn(FList, Count())).get();
    column->SetCaption(caption);
    column->SetWidth(width);
    column->SetAlignment(alignment);
    return column;
}

void TListColumns::Clear()
{
    FColumns.clear();
    FList.NoteChange(TCustomListView::ColumnsChanged);
}

} // namespace qx
