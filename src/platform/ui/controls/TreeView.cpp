/*
 * Wraps a QTreeWidget as a control whose events are plain callbacks. TreeWidget filters mouse
 * input and handles check boxes, TreeDelegate supplies picture and colour at paint time and passes
 * on finished edits, and TCustomTreeView owns the options both of them read. Selection changes run
 * through two flags: Qt's signal sets FSelectionChanged, and ReportSelection clears it and fires
 * OnChange, at once or, after DeleteItem, when the caller asks for it. The items are cast to
 * TTreeNode without a check, so only InsertItem may create them.
 */
#include "platform/ui/controls/TreeView.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

namespace qx {
namespace {

// A mark other than Checked becomes Checked, so two calls bring back the old mark only if it was
// Checked or Unchecked.
void ToggleMark(TTreeNode& item)
{
    item.SetMark(item.Mark() == CheckMark::Checked ? CheckMark::Unchecked : CheckMark::Checked);
}

} // namespace

class TreeWidget : public QTreeWidget {
public:
    // The view is still being constructed when this runs, so the reference is only stored here and
    // first read when events arrive.
    explicit TreeWidget(const TCustomTreeView& view) : FView(view) {}

    // An invalid index, such as indexAt gives for empty space, yields null.
    TTreeNode* NodeOf(const QModelIndex& index) const { return static_cast<TTreeNode*>(itemFromIndex(index)); }
    bool IsEditing() const { return state() == EditingState; }

    QRect CheckBoxRect(const TTreeNode& item) const
    {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = visualItemRect(&item);
        // The style reserves room for a check box only when this feature is set, and the
        // widget-level option knows nothing of the single item, so it is set by hand.
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        return !item.HasCheckBox() ? QRect()
                                   : style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
    }

protected:
    // A press on a check box ends here and so leaves the selection alone. Other presses reach Qt
    // only for the left button, or for any button when RightClickSelect is set.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (!PressCheckBox(*event) && (event->button() == Qt::LeftButton || FView.RightClickSelect)) {
            QTreeWidget::mousePressEvent(event);
        }
    }

    // Qt delivers the second press of a quick pair as a double click. Toggling here too makes two
    // fast clicks on a check box count as two, and keeps them from opening or closing the item.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (!PressCheckBox(*event) && event->button() == Qt::LeftButton) {
            QTreeWidget::mouseDoubleClickEvent(event);
        }
    }

    // Moving the pointer neither drags nor selects.
    void mouseMoveEvent(QMouseEvent*) override {}

    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override
    {
        if (FView.ShowButtons) {
            QTreeWidget::drawBranches(painter, rect, index);
        }
    }

private:
    // Returns true if the press was used up by a check box. An item without one has an empty
    // rectangle, which contains no point, so it needs no test of its own.
    bool PressCheckBox(const QMouseEvent& event)
    {
        TTreeNode* item = NodeOf(indexAt(event.pos()));
        const bool pressed =
            event.button() == Qt::LeftButton && item != nullptr && CheckBoxRect(*item).contains(event.pos());
        if (pressed) {
            ToggleMark(*item);
        }
        return pressed;
    }

    const TCustomTreeView& FView;
};

// Looks up an item's picture and colour when it is drawn, and reports the user's edits.
class TreeDelegate : public QStyledItemDelegate {
public:
    explicit TreeDelegate(TCustomTreeView& view) : QStyledItemDelegate(view.FTree), FView(view) {}

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        FView.HandleEvent([&] {
            TTreeNode* item = FView.FTree->NodeOf(index);
            std::string caption = FromQString(static_cast<QLineEdit*>(editor)->text());
            // Closing the editor with the text unchanged raises no event.
            if (caption != item->Text()) {
                // The handler gets the caption by reference before it is stored, so what it leaves
                // there is what the item shows.
                Fire(FView.OnEdited, item, caption);
                item->SetText(caption);
            }
        });
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        FView.HandleEvent([&] {
            TTreeNode* item = FView.FTree->NodeOf(index);
            // Must come before the drawing event below, which then reports a hidden selection as
            // not selected.
            if (FView.HideSelection && !FView.Focused()) {
                option->state &= ~QStyle::State_Selected;
            }
            if (const TImageList* images = FView.Images()) {
                option->features |= QStyleOptionViewItem::HasDecoration;
                option->decorationSize = images->Size();
                option->icon = QPixmap::fromImage(images->Image(item->ImageIndex()));
            }
            // Starts as the control's font colour, which stays in force unless the handler
            // overwrites it.
            TColor color = FView.Font().Color;
            Fire(FView.OnCustomDrawItem, item, option->state.testFlag(QStyle::State_Selected), color);
            option->palette.setColor(QPalette::Active, QPalette::Text, ToQColor(color));
            // Set for both palette groups, or the item would lose its colour when the window
            // becomes inactive.
            option->palette.setColor(QPalette::Inactive, QPalette::Text, ToQColor(color));
        });
    }

private:
    TCustomTreeView& FView;
};

TCustomTreeView::TCustomTreeView(TComponent* owner) : TWinControl(owner), FTree(Wrap<TreeWidget>(*this))
{
    MakeFocusable();
    SetColor(clWindow);
    TControl::SetBounds(0, 0, 121, 97);
    SetReadOnly(false);
    // The delegate takes FTree as its parent and so is freed with it; setItemDelegate itself takes
    // no ownership.
    FTree->setItemDelegate(new TreeDelegate(*this));
    FTree->setUniformRowHeights(true);
    FTree->setHeaderHidden(true);
    FTree->header()->setStretchLastSection(false);
    FTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Without tracking, Qt sends move events only while a button is held down.
    FTree->viewport()->setMouseTracking(true);

    Connect(FTree, &QTreeWidget::itemSelectionChanged, [this] {
        // Noted even during a deletion, so that the ReportSelection call that follows one knows
        // there is something to report.
        FSelectionChanged = true;
        if (!FDeleting) {
            ReportSelection();
        }
    });
    ForwardExpansion(&QTreeWidget::itemExpanded, OnExpanded);
    ForwardExpansion(&QTreeWidget::itemCollapsed, OnCollapsed);
}

TCustomTreeView::~TCustomTreeView()
{
    DestroyComponents();
    FTree->clear();
}

// Keeps a reference to the callback, not a copy, so a handler assigned after construction is still
// found. The argument must therefore be a member that lasts as long as the connection, never a
// temporary.
void TCustomTreeView::ForwardExpansion(void (QTreeWidget::*signal)(QTreeWidgetItem*), const NodeEvent& event)
{
    connect(FTree, signal, this, [this, &event](QTreeWidgetItem* item) {
        if (!FDeleting) {
            HandleEvent([&] { Fire(event, static_cast<TTreeNode*>(item)); });
        }
    });
}

TTreeNode* TCustomTreeView::GetFirstNode() const
{
    return static_cast<TTreeNode*>(FTree->topLevelItem(0));
}

TTreeNode* TCustomTreeView::GetNodeAt(int x, int y) const
{
    return static_cast<TTreeNode*>(FTree->itemAt(x, y));
}

TTreeNode* TCustomTreeView::Selected() const
{
    // With nothing selected the list is empty and value(0) gives null.
    return static_cast<TTreeNode*>(FTree->selectedItems().value(0));
}

void TCustomTreeView::Select(TTreeNode* item)
{
    if (item != nullptr) {
        FTree->scrollToItem(item);
    }
    FTree->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
}

QRect TCustomTreeView::DisplayRect(const TTreeNode& item) const
{
    return FTree->visualItemRect(&item);
}

QRect TCustomTreeView::CheckBoxRect(const TTreeNode& item) const
{
    return FTree->CheckBoxRect(item);
}

void TCustomTreeView::SetImages(TImageList* images)
{
    FImages = images;
    // The picture size goes into the row height, so the rows have to be laid out again, not just
    // repainted.
    FTree->doItemsLayout();
}

int TCustomTreeView::Indent() const
{
    return FTree->indentation();
}

void TCustomTreeView::SetIndent(int pixels)
{
    FTree->setIndentation(pixels);
}

void TCustomTreeView::SetBorderStyle(TBorderStyle style)
{
    FTree->setFrameShape(style == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

bool TCustomTreeView::ReadOnly() const
{
    return FTree->editTriggers() == QTreeWidget::NoEditTriggers;
}

void TCustomTreeView::SetReadOnly(bool readOnly)
{
    FTree->setEditTriggers(readOnly ? QTreeWidget::NoEditTriggers
                                    : QTreeWidget::SelectedClicked | QTreeWidget::EditKeyPressed);
}

void TCustomTreeView::Invalidate()
{
    FTree->viewport()->update();
}

TTreeNode* TCustomTreeView::InsertItem(TTreeNode* parent, int position, const TText& caption)
{
    auto* item = new TTreeNode;
    // Caption and check box are set while the item is still outside the tree, so the view first
    // meets it complete.
    item->SetText(caption);
    if (FCheckBoxes) {
        item->ShowCheckBox();
    }
    (parent != nullptr ? parent : FTree->invisibleRootItem())->insertChild(position, item);
    return item;
}

void TCustomTreeView::DeleteItem(TTreeNode* item)
{
    // Silences selection and expansion events until this method returns, however it returns.
    const QScopedValueRollback deleting(FDeleting, true);
    // Taken out first: the widget still looks at an item while it removes it.
    (item->Parent() != nullptr ? item->Parent() : FTree->invisibleRootItem())->removeChild(item);
    delete item;
}

// Does nothing unless the selection changed since the last call. The flag is cleared before
// anything fires, so a selection made by a handler is reported in its own right. If a selected
// item is deleted, the signal only sets the flag, and the caller's later call raises OnChange
// once.
void TCustomTreeView::ReportSelection()
{
    if (!std::exchange(FSelectionChanged, false)) {
        return;
    }
    if (TTreeNode* item = Selected(); AutoExpand && item != nullptr && item->Parent() != nullptr) {
        for (int index = 0; index < item->Parent()->Count(); ++index) {
            TTreeNode* sibling = item->Parent()->Item(index);
            // With siblings A, B and C and B selected, A and C are closed and B is opened.
            sibling->SetExpanded(sibling == item, false);
        }
    } else if (AutoExpand && item != nullptr) {
        item->Expand(false);
    }
    // Comes after the opening and closing, so the handler sees the tree in its new shape. The
    // selection is read afresh, since the expansion handlers may have changed it.
    Fire(OnChange, Selected());
}

// True for every key while a caption is being edited, whichever key is asked about.
bool TCustomTreeView::WantsKey(int) const
{
    return FTree->IsEditing();
}

bool TCustomTreeView::TypeChar(std::string_view character)
{
    TTreeNode* item = Selected();
    const bool toggles = character == " " && item != nullptr && item->HasCheckBox();
    if (toggles) {
        ToggleMark(*item);
    }
    // True only if a check box was toggled; a space on an item without one is left to others.
    return toggles;
}

bool TCustomTreeView::FilterEvent(QWidget& target, QEvent& event)
{
    // Scrolling brings another item under a pointer that has not moved, and a touch has no pointer.
    if (event.type() == QEvent::MouseButtonPress && &target == MouseWidget()) {
        const auto& press = static_cast<QMouseEvent&>(event);
        // Runs before the press is passed on, so a handler that tracks the item under the pointer
        // is up to date when the press arrives.
        MouseMove(ShiftStateOf(press), press.pos().x(), press.pos().y());
    }
    return TWinControl::FilterEvent(target, event);
}

} // namespace qx
