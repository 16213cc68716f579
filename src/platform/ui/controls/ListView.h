// Rows in columns, or as large icons. Changes to rows and columns are gathered and reach the widget together, on the
// next turn of the event loop or when a position is asked for, so a mass change needs no bracket around it.
// The client area, in which all positions lie, is the one below the column headers and inside the scroll bars.
#pragma once

#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListColumns.h"
#include "platform/ui/controls/ListItems.h"
#include "platform/ui/graphics/ImageList.h"
#include "platform/ui/model/WinControl.h"

class QAbstractItemView;
class QItemSelection;

namespace qx {

class ListModel;
class ReportWidget;

enum TViewStyle : int { vsIcon, vsReport };
enum TSortType : int { stNone, stData, stText, stBoth };

// Icons fill rows along the top, or columns along the left.
enum TIconArrangement { iaTop, iaLeft };

struct TIconOptions {
    TIconArrangement Arrangement = iaTop;
    bool WrapText = true;
};

enum CustomDrawFlag { cdsSelected = 1, cdsFocused = 2 };
using TCustomDrawState = unsigned;

// What a drawing event may change, or draw with. The colours start anew for each row.
struct TListCanvas {
    TColor FontColor = clWindowText;
    TColor BrushColor = clWindow;
    QPainter* Painter = nullptr;
};

class TCustomListView : public TWinControl {
    Q_OBJECT

public:
    explicit TCustomListView(TComponent* owner);
    ~TCustomListView() override;

    TListColumns& Columns() { return FColumns; }
    const TListColumns& Columns() const { return FColumns; }
    TListItems& Items() { return FItems; }
    const TListItems& Items() const { return FItems; }
    virtual void Clear() { FItems.Clear(); }

    // A report at first.
    TViewStyle ViewStyle() const { return FReport != nullptr ? vsReport : vsIcon; }
    void SetViewStyle(TViewStyle style);

    // Lasts until the view style changes.
    void SetBorderStyle(TBorderStyle style);

    const TIconOptions& IconOptions() const { return FIconOptions; }
    void SetIconOptions(const TIconOptions& options);

    // The icons are laid out below this height of the client area.
    int WorkAreaTop() const { return FWorkAreaTop; }
    void SetWorkAreaTop(int top);

    bool ShowColumnHeaders() const { return FShowColumnHeaders; }
    void SetShowColumnHeaders(bool show) { SetOption(FShowColumnHeaders, show); }
    bool ColumnClick() const { return FColumnClick; }
    void SetColumnClick(bool click) { SetOption(FColumnClick, click); }
    bool GridLines() const { return FGridLines; }
    void SetGridLines(bool lines) { SetOption(FGridLines, lines); }
    bool RowSelect() const { return FRowSelect; }
    void SetRowSelect(bool wholeRow) { SetOption(FRowSelect, wholeRow); }
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool multiSelect) { SetOption(FMultiSelect, multiSelect); }
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool hide) { SetOption(FHideSelection, hide); }

    // Whether captions cannot be edited; true at first.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { SetOption(FReadOnly, readOnly); }

    // A left press on a box has toggled it, and selected its row, when MouseDown is called.
    bool Checkboxes() const { return FCheckboxes; }
    void SetCheckboxes(bool boxes) { SetOption(FCheckboxes, boxes); }

    // Rows are higher where the font or the small images need it.
    int RowHeight() const { return FRowHeight; }
    void SetRowHeight(int height);

    TImageList* SmallImages() const { return FSmallImages; }
    void SetSmallImages(TImageList* images);
    TImageList* LargeImages() const { return FLargeImages; }
    void SetLargeImages(TImageList* images);

    // Any type but stNone keeps the rows in the order of OnCompare, or else of their captions.
    TSortType SortType() const { return FSortType; }
    void SetSortType(TSortType type);

    // The first selected row, or null. Setting it makes it the only one.
    TListItem* Selected() const;
    void SetSelected(TListItem* item);
    int SelCount() const { return FSelCount; }
    virtual void SelectAll();
    void ClearSelection();

    // The row that the keys move on from.
    TListItem* ItemFocused() const { return FFocusedItem; }
    void SetItemFocused(TListItem* item);

    // Null, and -1, where there is none.
    TListItem* GetItemAt(int x, int y);
    int ColumnAt(int x);

    // The client area within the control.
    QRect ClientRect() const;
    QSize ClientSize() const override { return ClientRect().size(); }
    QPoint ScreenToClient(QPoint position) const { return MouseWidget()->mapFromGlobal(position); }
    void ScrollRows(int count);

    // Shows the gathered changes now.
    void Update();
    void Invalidate() { NoteChange(LookChanged); }

    TListCanvas& Canvas() { return FCanvas; }

    std::function<void(TListColumn*)> OnColumnClick;
    std::function<void(TListColumn*, QPoint)> OnColumnRightClick;
    std::function<int(TListItem*, TListItem*)> OnCompare;
    std::function<void(TListItem*, bool selected)> OnSelectItem;
    std::function<void(TListItem*)> OnChange;
    std::function<void(TListItem*)> OnDeletion;

    // In the order in which they are raised. The first comes once for gathered changes, before they are painted.
    TNotifyEvent OnAdvancedCustomDraw;
    std::function<void(const QRect& area, bool& defaultDraw)> OnCustomDraw;
    std::function<void(TListItem*, TCustomDrawState, bool& defaultDraw)> OnCustomDrawItem;
    std::function<void(TListItem*, TCustomDrawState, bool& defaultDraw)> OnAdvancedCustomDrawItem;
    std::function<void(TListItem*, int subItem, TCustomDrawState, bool& defaultDraw)> OnCustomDrawSubItem;

protected:
    virtual void ColClick(TListColumn* column) { Fire(OnColumnClick, column); }

    // Comes before the context popup of the same click.
    virtual void ColRightClick(TListColumn* column, QPoint point) { Fire(OnColumnRightClick, column, point); }

    virtual void SelectItem(TListItem* item, bool selected) { Fire(OnSelectItem, item, selected); }

    // The row is about to go, whatever removes it.
    virtual void Delete(TListItem* item);

    // Also when a scroll bar comes or goes.
    virtual void ClientResized() {}

    // The height that children cover at the bottom of the client area. The last row can be scrolled above it.
    void SetCoveredHeight(int height);

    void FontChanged() override;
    void Resized() override;
    bool FilterEvent(QWidget& target, QEvent& event) override;

private:
    friend class IconWidget;
    friend class ReportWidget;
    friend class TListColumn;
    friend class TListColumns;
    friend class TListItem;
    friend class TListItems;

    enum Change : unsigned {
        LookChanged = 1,
        TextsChanged = 2,
        SelectionChanged = 4,
        WidthsChanged = 8,
        RowsChanged = 16,
        ColumnsChanged = 32,
        OptionsChanged = 64,
        Emptied = 128,
    };

    void CreateView(TViewStyle style);
    void SetOption(bool& option, bool value);
    void NoteChange(Change change);
    void NoteItemChange(TListItem& item, Change change);
    void KeepSorted();
    void ShowChanges(unsigned changes);
    void ShowSelection();
    void FollowSelection(const QItemSelection& rows, bool selected);
    void MarkSelected(TListItem& item, bool selected);

    QRect RectOf(const TListItem& item);

    // These raise the drawing events and tell whether the default drawing goes on.
    bool CustomDraw();
    bool CustomDrawItem(TListItem& item, QPainter& painter);
    bool CustomDrawSubItem(TListItem& item, int subItem);
    TCustomDrawState DrawStateOf(const TListItem& item) const;

    TListColumns FColumns{*this};
    TListItems FItems{*this};
    std::unique_ptr<ListModel> FModel;
    QAbstractItemView* FView = nullptr;
    ReportWidget* FReport = nullptr; // the view, while it is a report
    TListCanvas FCanvas;

    unsigned FChanges = 0;
    bool FShowingChanges = false;
    int FSelCount = 0;
    TListItem* FFocusedItem = nullptr;

    QPointer<TImageList> FSmallImages;
    QPointer<TImageList> FLargeImages;
    TSortType FSortType = stNone;
    TIconOptions FIconOptions;
    int FWorkAreaTop = 0;
    int FRowHeight = 0;
    int FCoveredHeight = 0;
    bool FShowColumnHeaders = true;
    bool FColumnClick = true;
    bool FGridLines = false;
    bool FRowSelect = false;
    bool FMultiSelect = false;
    bool FHideSelection = true;
    bool FReadOnly = true;
    bool FCheckboxes = false;
};

class TListView : public TCustomListView {
    Q_OBJECT
    QX_PUBLISH_CONTROL
    QX_PUBLISH(qx::TColor, Color)

public:
    using TCustomListView::TCustomListView;
};

} // namespace qx
