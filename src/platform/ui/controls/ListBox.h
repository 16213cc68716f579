// Lists of texts. OnClick follows the user's moving of the selection, by mouse or keys.
#pragma once

#include "platform/ui/model/Strings.h"
#include "platform/ui/model/WinControl.h"

class QListWidget;

namespace qx {

class TCustomListBox : public TWinControl {
    Q_OBJECT

public:
    explicit TCustomListBox(TComponent* owner);

    TStrings& Items() { return FItems; }
    const TStrings& Items() const { return FItems; }

    // -1 for none.
    int ItemIndex() const;
    void SetItemIndex(int index);

    bool MultiSelect() const;
    void SetMultiSelect(bool multiSelect);
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    int SelCount() const;

    // Keeps the items in order, ignoring case.
    bool Sorted() const { return FItems.Sorted; }
    void SetSorted(bool sorted);

    int TopIndex() const;
    void SetTopIndex(int index);

    // 0 for the height that the font needs.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int height);

protected:
    QListWidget* List() const { return FList; }
    virtual void ItemInserted(int /*index*/) {}
    void KeyDown(int& key, TShiftState shift) override;

    // Set while the widget is changed by code, when no event is raised.
    bool FChanging = false;

private:
    struct ItemList : TStringList {
        int Add(const TText& text) override;
        bool Sorted = false;
    };

    void MirrorChange(TStringList::Change change, int index);

    QListWidget* FList;
    ItemList FItems;
    int FItemHeight = 0;
    bool FMovingByKey = false;
};

// A list box with a check mark before each text.
class TCheckListBox : public TCustomListBox {
    Q_OBJECT
    QX_PUBLISH_CONTROL
    QX_PUBLISH_IME
    QX_PUBLISH(qx::TColor, Color)

public:
    explicit TCheckListBox(TComponent* owner);

    bool Checked(int index) const;
    void SetChecked(int index, bool checked);

    // The user has changed a mark; its item has been selected first.
    TNotifyEvent OnClickCheck;

protected:
    void ItemInserted(int index) override { SetChecked(index, false); }
};

} // namespace qx
