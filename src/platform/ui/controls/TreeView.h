// A tree of items with a text, a picture and, if wanted, a check box. At most one item is selected, none at first.
#pragma once

#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/TreeNode.h"
#include "platform/ui/graphics/ImageList.h"

namespace qx {

class TreeWidget;

class TCustomTreeView : public TWinControl {
    Q_OBJECT

public:
    using NodeEvent = std::function<void(TTreeNode* item)>;

    explicit TCustomTreeView(TComponent* owner);
    ~TCustomTreeView() override;

    // Null when there is none.
    TTreeNode* GetFirstNode() const;
    TTreeNode* GetNodeAt(int x, int y) const;
    TTreeNode* Selected() const;

    // Also opens the item's ancestors and scrolls to it.
    void Select(TTreeNode* item);

    // Where an item's row and its check box are, in the coordinates of the mouse events.
    QRect DisplayRect(const TTreeNode& item) const;
    QRect CheckBoxRect(const TTreeNode& item) const;

    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* images);
    int Indent() const;
    void SetIndent(int pixels);
    void SetBorderStyle(TBorderStyle style);

    // Whether the captions are safe from the user's editing.
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);

    // Repaints the items.
    void Invalidate();

    bool AutoExpand = false;       // selecting an item opens it and closes its siblings
    bool HideSelection = true;     // the selection shows only while the view has the focus
    bool RightClickSelect = false; // the right button selects too
    bool ShowButtons = true;       // items with children have a button that opens and closes them

    NodeEvent OnChange; // the selection, which may be null now
    NodeEvent OnExpanded;
    NodeEvent OnCollapsed;

protected:
    // A null parent stands for the top level.
    TTreeNode* InsertItem(TTreeNode* parent, int position, const TText& caption);

    // Deletes the item with all below it. This raises no event, so that the caller can finish its own changes first
    // and call ReportSelection then.
    void DeleteItem(TTreeNode* item);

    // Raises OnChange if the selection is another than when it was last raised.
    void ReportSelection();

    // Items made from now on have a check box, which the space bar and a press of the left button toggle.
    void ShowCheckBoxes() { FCheckBoxes = true; }

    void MouseMove(TShiftState shift, int x, int y) override { Fire(OnMouseMove, shift, x, y); }
    bool WantsKey(int key) const override;
    bool TypeChar(std::string_view character) override;
    bool FilterEvent(QWidget& target, QEvent& event) override;

    std::function<void(TShiftState, int x, int y)> OnMouseMove;
    std::function<void(TTreeNode* item, bool selected, TColor& fontColor)> OnCustomDrawItem;
    std::function<void(TTreeNode* item, std::string& caption)> OnEdited;

private:
    friend class TreeDelegate;

    void ForwardExpansion(void (QTreeWidget::*signal)(QTreeWidgetItem*), const NodeEvent& event);

    TreeWidget* FTree;
    QPointer<TImageList> FImages;
    bool FCheckBoxes = false;
    bool FDeleting = false;
    bool FSelectionChanged = false;
};

} // namespace qx
