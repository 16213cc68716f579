/*
 * Keeps a list of texts and mirrors each change of it into a QListWidget, which alone holds the
 * selection and the check marks. Changes by code run with FChanging set, so that the widget's
 * signals raise no events. Selection changes that follow a key press become Click, and changed
 * check marks become OnClickCheck.
 */
#include "platform/ui/controls/ListBox.h"

#include <QListWidget>
#include <QScopedValueRollback>

namespace qx {
namespace {

bool GoesBefore(const TText& a, const TText& b)
{
    return a.Unicode().compare(b.Unicode(), Qt::CaseInsensitive) < 0;
}

} // namespace

int TCustomListBox::ItemList::Add(const TText& text)
{
    // Searches from the end, so a text equal to present ones goes after them. Adding "b" to "a",
    // "C" passes "C", stops at "a" and inserts at 1. Unsorted, it appends.
    int index = Count();
    while (Sorted && index > 0 && GoesBefore(text, Item(index - 1))) {
        --index;
    }
    Insert(index, text);
    return index;
}

TCustomListBox::TCustomListBox(TComponent* owner) : TWinControl(owner), FList(Wrap<QListWidget>())
{
    MakeFocusable();
    SetColor(clWindow);
    TControl::SetBounds(0, 0, 121, 97);
    FList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FItems.OnChange = [this](TStringList::Change change, int index) { MirrorChange(change, index); };
    Connect(FList, &QListWidget::itemSelectionChanged, [this] {
        // The exchange uses up the mark left by KeyDown, so one key press gives at most one Click
        // here.
        if (!FChanging && std::exchange(FMovingByKey, false)) {
            Click();
        }
    });
}

void TCustomListBox::KeyDown(int& key, TShiftState shift)
{
    TWinControl::KeyDown(key, shift);
    // The base class gets the key by reference and may set it to 0; such a key is not taken as a
    // move.
    FMovingByKey = key != 0;
}

void TCustomListBox::MirrorChange(TStringList::Change change, int index)
{
    // Setting an item's text, size hint or check state emits itemChanged, which TCheckListBox
    // would otherwise take for a mark changed by the user.
    const QScopedValueRollback changing(FChanging, true);
    switch (change) {
    case TStringList::Change::Inserted:
        FList->insertItem(index, FItems.Item(index).Unicode());
        // An invalid QSize leaves the height to the view's delegate.
        FList->item(index)->setSizeHint(FItemHeight > 0 ? QSize(1, FItemHeight) : QSize());
        // Comes after the row exists, because TCheckListBox sets the new item's check state here;
        // without one Qt draws no box.
        ItemInserted(index);
        break;
    case TStringList::Change::Replaced:
        FList->item(index)->setText(FItems.Item(index).Unicode());
        break;
    case TStringList::Change::Deleted:
        if (index == ItemIndex()) {
            // Deselects while the row still exists, as Qt would otherwise move the selection to a
            // neighbour when the current row goes.
            SetItemIndex(-1);
        }
        // takeItem hands the item over to the caller, who must delete it.
        delete FList->takeItem(index);
        break;
    case TStringList::Change::Cleared:
        FList->clear();
        break;
    }
}

int TCustomListBox::ItemIndex() const
{
    // Qt can keep a current row with nothing selected, so the selection is asked first.
    return SelCount() > 0 ? FList->currentRow() : -1;
}

void TCustomListBox::SetItemIndex(int index)
{
    const QScopedValueRollback changing(FChanging, true);
    FList->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

bool TCustomListBox::MultiSelect() const
{
    return FList->selectionMode() == QAbstractItemView::ExtendedSelection;
}

void TCustomListBox::SetMultiSelect(bool multiSelect)
{
    FList->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool TCustomListBox::Selected(int index) const
{
    CheckIndex(index, FItems.Count());
    return FList->item(index)->isSelected();
}

void TCustomListBox::SetSelected(int index, bool selected)
{
    CheckIndex(index, FItems.Count());
    const QScopedValueRollback changing(FChanging, true);
    // The selection model does not enforce the single mode itself, so selecting there has to clear
    // the old selection too.
    const auto select = MultiSelect() ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect;
    FList->setCurrentRow(index, selected ? select : QItemSelectionModel::Deselect);
}

int TCustomListBox::SelCount() const
{
    return static_cast<int>(FList->selectedItems().size());
}

void TCustomListBox::SetSorted(bool sorted)
{
    // Set before the items are assigned again, since Add reads it. Turning it off leaves the
    // present order.
    FItems.Sorted = sorted;
    if (sorted) {
        FItems.Assign(FItems.Items());
    }
}

int TCustomListBox::TopIndex() const
{
    // With no item at the top left corner, as in an empty list, the row is -1 and the result 0.
    return std::max(FList->indexAt({0, 0}).row(), 0);
}

void TCustomListBox::SetTopIndex(int index)
{
    FList->scrollToItem(FList->item(index), QAbstractItemView::PositionAtTop);
}

void TCustomListBox::SetItemHeight(int height)
{
    // Needed here as well, since setSizeHint emits itemChanged.
    const QScopedValueRollback changing(FChanging, true);
    FItemHeight = height;
    for (int index = 0; index < FList->count(); ++index) {
        FList->item(index)->setSizeHint(height > 0 ? QSize(1, height) : QSize());
    }
}

TCheckListBox::TCheckListBox(TComponent* owner) : TCustomListBox(owner)
{
    connect(List(), &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!FChanging) {
            HandleEvent([this, item] {
                // Selects the item before the event, so that a handler finds it through ItemIndex.
                // SetItemIndex itself raises no Click.
                SetItemIndex(List()->row(item));
                Fire(OnClickCheck);
            });
        }
    });
}

bool TCheckListBox::Checked(int index) const
{
    CheckIndex(index, Items().Count());
    return List()->item(index)->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int index, bool checked)
{
    CheckIndex(index, Items().Count());
    const QScopedValueRollback changing(FChanging, true);
    List()->item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

} // namespace qx
