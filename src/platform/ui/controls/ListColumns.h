// The columns of a list view. An index outside them throws Exception.
#pragma once

#include "platform/ui/model/Control.h"

namespace qx {

class TCustomListView;

class TListColumn {
public:
    int Index() const { return FIndex; }

    std::string Caption() const { return FCaption.Bytes(); }
    const TText& CaptionText() const { return FCaption; }
    void SetCaption(const TText& caption);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);

    // A column of width 0 is hidden. The limits bind code and user alike; a MaxWidth of 0 is none.
    int Width() const { return FWidth; }
    void SetWidth(int width);
    int MinWidth() const { return FMinWidth; }
    void SetMinWidth(int width);
    int MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int width);

    // Such columns share the room that the others leave.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);

    int Tag = 0;

private:
    friend class TListColumns;
    TListColumn(TCustomListView& list, int index) : FList(list), FIndex(index) {}

    TCustomListView& FList;
    int FIndex;
    TText FCaption;
    TAlignment FAlignment = taLeftJustify;
    int FWidth = 0;
    int FMinWidth = 0;
    int FMaxWidth = 0;
    bool FAutoSize = false;
};

class TListColumns {
public:
    explicit TListColumns(TCustomListView& list) : FList(list) {}

    int Count() const { return static_cast<int>(FColumns.size()); }
    TListColumn* operator[](int index) const;

    TListColumn* Add(const TText& caption = {}, int width = 50, TAlignment alignment = taLeftJustify);
    void Clear();

private:
    TCustomListView& FList;
    std::vector<std::unique_ptr<TListColumn>> FColumns;
};

} // namespace qx
