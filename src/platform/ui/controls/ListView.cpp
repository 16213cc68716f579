/*
 * Keeps a Qt item view in step with the rows and columns. Setters and items report through
 * NoteChange, which gathers bits in FChanges and queues one Update; calls that need positions run
 * Update at once. Update sorts if texts changed, then ShowChanges reloads the model, lays out the
 * view and restores scroll position and selection as needed. In the other direction, the view's
 * selection signals reach the rows through FollowSelection, and FShowingChanges keeps the list's
 * own calls from being taken for the user's. The drawing methods raise the custom drawing events,
 * with FCanvas as their shared state.
 */
#include "platform/ui/controls/ListView.h"

#include "platform/ui/controls/ListModel.h"
#include "platform/ui/controls/ListWidgets.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace qx {

TCustomListView::TCustomListView(TComponent* owner) : TWinControl(owner), FModel(std::make_unique<ListModel>(*this))
{
    MakeFocusable();
    SetColor(clWindow);
    CreateView(vsReport);
    TControl::SetBounds(0, 0, 250, 150);
}

TCustomListView::~TCustomListView()
{
    DestroyComponents();
    // The widget outlives the rows.
    FView->selectionModel()->disconnect(this);
    // FModel goes with the list's members while the widget remains, so the view must let go of it
    // here.
    FView->setModel(nullptr);
}

void TCustomListView::SetViewStyle(TViewStyle style)
{
    if (style != ViewStyle()) {
        CreateView(style);
    }
}

void TCustomListView::CreateView(TViewStyle style)
{
    const QScopedValueRollback showing(FShowingChanges, true);
    FReport = nullptr;
    if (style == vsReport) {
        FView = FReport = Wrap<ReportWidget>(*this);
    } else {
        FView = Wrap<IconWidget>(*this);
    }
    FView->setModel(FModel.get());
    FView->setSelectionBehavior(QAbstractItemView::SelectRows);
    FView->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    // Connected after setModel, which gives the view a new selection model.
    connect(FView->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (!FShowingChanges) {
            FFocusedItem = FItems.Find(current.row());
        }
    });
    connect(FView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                if (!FShowingChanges) {
                    // Deselected rows go first: moving from row 3 to row 5 takes FSelCount from 1
                    // to 0 and back to 1, not through 2.
                    FollowSelection(deselected, false);
                    FollowSelection(selected, true);
                }
            });
    NoteChange(OptionsChanged);
}

void TCustomListView::SetOption(bool& option, bool value)
{
    option = value;
    NoteChange(OptionsChanged);
}

void TCustomListView::SetBorderStyle(TBorderStyle style)
{
    FView->setFrameShape(style == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TCustomListView::SetIconOptions(const TIconOptions& options)
{
    FIconOptions = options;
    NoteChange(OptionsChanged);
}

void TCustomListView::SetWorkAreaTop(int top)
{
    FWorkAreaTop = top;
    NoteChange(OptionsChanged);
}

void TCustomListView::SetRowHeight(int height)
{
    FRowHeight = height;
    NoteChange(OptionsChanged);
}

void TCustomListView::SetSmallImages(TImageList* images)
{
    FSmallImages = images;
    NoteChange(OptionsChanged);
}

void TCustomListView::SetLargeImages(TImageList* images)
{
    FLargeImages = images;
    NoteChange(OptionsChanged);
}

void TCustomListView::SetSortType(TSortType type)
{
    FSortType = type;
    KeepSorted();
}

void TCustomListView::SetCoveredHeight(int height)
{
    if (std::exchange(FCoveredHeight, height) != height && FReport != nullptr) {
        FReport->doItemsLayout();
    }
}

TListItem* TCustomListView::Selected() const
{
    for (int index = 0; FSelCount > 0 && index < FItems.Count(); ++index) {
        if (TListItem* item = FItems.Find(index); item->Selected()) {
            return item;
        }
    }
    return nullptr;
}

void TCustomListView::SetSelected(TListItem* item)
{
    // A row that is already the only selected one is left alone and raises no selection events. If
    // others are selected too, it is reported as deselected and then as selected again.
    if (item == nullptr || !item->Selected() || FSelCount > 1) {
        ClearSelection();
    }
    if (item != nullptr) {
        SetItemFocused(item);
        item->SetSelected(true);
    }
}

void TCustomListView::SelectAll()
{
    for (int index = 0; FMultiSelect && index < FItems.Count(); ++index) {
        FItems[index]->SetSelected(true);
    }
}

void TCustomListView::ClearSelection()
{
    // Stops after the last selected row: with only row 3 selected, rows 0 to 3 are visited.
    for (int index = 0; FSelCount > 0 && index < FItems.Count(); ++index) {
        FItems[index]->SetSelected(false);
    }
}

void TCustomListView::SetItemFocused(TListItem* item)
{
    FFocusedItem = item;
    NoteChange(SelectionChanged);
}

void TCustomListView::FollowSelection(const QItemSelection& rows, bool selected)
{
    HandleEvent([&] {
        for (const QItemSelectionRange& range : rows) {
            // Handlers run by MarkSelected may remove rows while the ranges keep their old
            // numbers, so each row is checked against the present count.
            for (int row = range.top(); row <= range.bottom() && row < FItems.Count(); ++row) {
                MarkSelected(*FItems[row], selected);
            }
        }
    });
}

void TCustomListView::MarkSelected(TListItem& item, bool selected)
{
    // FSelCount must equal the number of rows with FSelected set, so both change together here,
    // before the handlers run.
    if (std::exchange(item.FSelected, selected) != selected) {
        FSelCount += selected ? 1 : -1;
        NoteItemChange(item, LookChanged);
        SelectItem(&item, selected);
    }
}

void TCustomListView::Delete(TListItem* item)
{
    Fire(OnDeletion, item);
    // The row was deselected before, but a handler may have selected it again in the meantime.
    FSelCount -= std::exchange(item->FSelected, false) ? 1 : 0;
    if (item == FFocusedItem) {
        FFocusedItem = nullptr;
    }
}

TListItem* TCustomListView::GetItemAt(int x, int y)
{
    Update();
    if (!FView->viewport()->rect().contains(x, y)) {
        return nullptr;
    }
    return FItems.Find(FReport != nullptr ? FReport->RowAt(y) : FView->indexAt({x, y}).row());
}

int TCustomListView::ColumnAt(int x)
{
    Update();
    return FReport != nullptr ? FReport->columnAt(x) : -1;
}

QRect TCustomListView::ClientRect() const
{
    return FView->viewport()->geometry();
}

QRect TCustomListView::RectOf(const TListItem& item)
{
    Update();
    return FReport != nullptr ? FReport->RowRect(item.Index()) : FView->visualRect(FModel->index(item.Index(), 0));
}

void TCustomListView::ScrollRows(int count)
{
    Update();
    QScrollBar* bar = FView->verticalScrollBar();
    bar->setValue(bar->value() + count * bar->singleStep());
}

void TCustomListView::NoteChange(Change change)
{
    // Only the first change since the last showing queues an update; later ones add their bits.
    // WidthsChanged and then RowsChanged give 8 | 16 = 24 and one queued call. If Update has run
    // before its turn comes, that call finds no changes and returns.
    if (std::exchange(FChanges, FChanges | change) == 0) {
        QMetaObject::invokeMethod(
            this, [this] { HandleEvent([this] { Update(); }); }, Qt::QueuedConnection);
    }
}

void TCustomListView::NoteItemChange(TListItem& item, Change change)
{
    NoteChange(change);
    Fire(OnChange, &item);
}

void TCustomListView::KeepSorted()
{
    if (FSortType == stNone) {
        return;
    }
    if (const auto compare = OnCompare) {
        FItems.SortBy([](TListItem* item) { return item; }, [&](auto* a, auto* b) { return compare(a, b) < 0; });
    } else {
        FItems.SortBy([](const TListItem* item) { return ToQString(item->Caption()).toCaseFolded(); });
    }
}

void TCustomListView::Update()
{
    if (FChanges == 0 || FShowingChanges) {
        return;
    }
    if ((FChanges & TextsChanged) != 0) {
        // Sorting comes before FChanges is cleared, so its RowsChanged joins the bits at hand, 2 |
        // 16 = 18, and is shown in this pass. Afterwards it would queue another update.
        Guard([this] { KeepSorted(); });
    }
    ShowChanges(std::exchange(FChanges, 0));
    Fire(OnAdvancedCustomDraw);
}

void TCustomListView::ShowChanges(unsigned changes)
{
    const QScopedValueRollback showing(FShowingChanges, true);
    // New texts can change the size of icons and so their places, while in a report they need only
    // a repaint.
    const bool iconsMove = FReport == nullptr && (changes & TextsChanged) != 0;
    const bool reloads = iconsMove || (changes & (RowsChanged | ColumnsChanged | OptionsChanged)) != 0;
    // Read before the reload and set again after the layout, when the scroll bar's range fits the
    // new rows. A list cleared and refilled starts at the top.
    const int scrolled = (changes & Emptied) != 0 ? 0 : FView->verticalScrollBar()->value();
    if (reloads) {
        FModel->Reload();
        FView->setSelectionMode(FMultiSelect ? QAbstractItemView::ExtendedSelection
                                             : QAbstractItemView::SingleSelection);
    }
    if (FReport != nullptr && (reloads || (changes & WidthsChanged) != 0)) {
        FReport->ShowColumns();
    }
    if (auto* icons = qobject_cast<QListView*>(FView); icons != nullptr && reloads) {
        icons->setFlow(FIconOptions.Arrangement == iaTop ? QListView::LeftToRight : QListView::TopToBottom);
        icons->setWordWrap(FIconOptions.WrapText);
    }
    if (reloads) {
        FView->doItemsLayout();
        FView->verticalScrollBar()->setValue(scrolled);
    }
    // The model's reset drops the view's selection and current row, so they are set again after
    // every reload.
    if (reloads || (changes & SelectionChanged) != 0) {
        ShowSelection();
    }
    FView->viewport()->update();
}

void TCustomListView::ShowSelection()
{
    QItemSelection selection;
    for (int row = 0; FSelCount > 0 && row < FItems.Count(); ++row) {
        const int first = row;
        // Joins neighbouring rows into one range: with rows 1, 2, 3 and 6 selected, this stops at
        // row 4 and gives 1 to 3, and later 6 to 6. The outer step then passes over row 4, known
        // to be unselected.
        while (row < FItems.Count() && FItems[row]->Selected()) {
            ++row;
        }
        if (row > first) {
            selection.select(FModel->index(first, 0), FModel->index(row - 1, FModel->columnCount({}) - 1));
        }
    }
    // Qt's keys do not move on from a hidden cell.
    const int column = FReport != nullptr ? std::max(FReport->columnAt(0), 0) : 0;
    // With auto scroll on, setting the current index would bring that row into view and undo the
    // restored scroll position.
    FView->setAutoScroll(false);
    FView->selectionModel()->setCurrentIndex(
        FModel->index(FFocusedItem != nullptr ? FFocusedItem->Index() : -1, column), QItemSelectionModel::NoUpdate);
    FView->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    FView->setAutoScroll(true);
}

TCustomDrawState TCustomListView::DrawStateOf(const TListItem& item) const
{
    // A selected and focused row gives 1 | 2 = 3. Once the list loses the focus this becomes 0, or
    // 1 if HideSelection is off.
    return (item.Selected() && (Focused() || !FHideSelection) ? cdsSelected : 0) |
           (&item == FFocusedItem && Focused() ? cdsFocused : 0);
}

bool TCustomListView::CustomDraw()
{
    bool defaultDraw = true;
    if (OnCustomDraw) {
        QPainter painter(FView->viewport());
        // The painter lives only until the end of this block, so a handler must not keep it.
        FCanvas = {Font().Color, Color(), &painter};
        HandleDrawEvent([&] { Fire(OnCustomDraw, FView->viewport()->rect(), defaultDraw); });
    }
    return defaultDraw;
}

bool TCustomListView::CustomDrawItem(TListItem& item, QPainter& painter)
{
    const TCustomDrawState state = DrawStateOf(item);
    FCanvas = (state & cdsSelected) != 0 ? TListCanvas{clHighlightText, clHighlight, &painter}
                                         : TListCanvas{Font().Color, Color(), &painter};
    bool defaultDraw = true;
    HandleDrawEvent([&] {
        // Both events share defaultDraw, so the second handler sees what the first decided and can
        // overturn it.
        Fire(OnCustomDrawItem, &item, state, defaultDraw);
        Fire(OnAdvancedCustomDrawItem, &item, state, defaultDraw);
    });
    return defaultDraw;
}

bool TCustomListView::CustomDrawSubItem(TListItem& item, int subItem)
{
    bool defaultDraw = true;
    if (OnCustomDrawSubItem) {
        HandleDrawEvent([&] { Fire(OnCustomDrawSubItem, &item, subItem, DrawStateOf(item), defaultDraw); });
    }
    return defaultDraw;
}

void TCustomListView::FontChanged()
{
    TWinControl::FontChanged();
    NoteChange(OptionsChanged);
}

void TCustomListView::Resized()
{
    // A widget that is not yet shown would put off laying out its client area.
    QEvent layout(QEvent::LayoutRequest);
    // sendEvent delivers the request at once, so the layout is done before ClientResized is
    // called.
    QApplication::sendEvent(FView, &layout);
    ClientResized();
    TWinControl::Resized();
}

bool TCustomListView::FilterEvent(QWidget& target, QEvent& event)
{
    // Gathered changes are shown first, so that the event meets the rows and columns that the list
    // now holds.
    Update();
    if (event.type() == QEvent::ContextMenu && FReport != nullptr && &target == FReport->header()->viewport()) {
        const QPoint point = static_cast<QContextMenuEvent&>(event).pos();
        if (const int column = FReport->header()->logicalIndexAt(point); column >= 0) {
            ColRightClick(FColumns[column], point);
        }
    }
    return TWinControl::FilterEvent(target, event);
}

} // namespace qx
