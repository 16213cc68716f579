/*
 * Keeps one radio button for each item and lays them out in a grid. A change to the items runs
 * UpdateButtons, which adjusts the number of buttons, renews their captions and arranges them;
 * changes of font, size or column count only arrange them again. The chosen index is not stored
 * but read from the buttons.
 */
#include "platform/ui/controls/RadioGroup.h"

namespace qx {

TRadioGroup::TRadioGroup(TComponent* owner) : TCustomGroupBox(owner)
{
    FClicksOnMouseUp = false;
    FItems.OnChange = [this](TStringList::Change, int) { UpdateButtons(); };
}

int TRadioGroup::ItemIndex() const
{
    const auto checked = std::ranges::find_if(FButtons, &TRadioButton::Checked);
    return checked == FButtons.end() ? -1 : static_cast<int>(checked - FButtons.begin());
}

void TRadioGroup::SetItemIndex(int index)
{
    // Any index out of range, not just -1, clears the present choice.
    if (index >= 0 && index < std::ssize(FButtons)) {
        FButtons[index]->SetChecked(true);
    } else if (const int chosen = ItemIndex(); chosen >= 0) {
        FButtons[chosen]->SetChecked(false);
    }
}

void TRadioGroup::SetColumns(int columns)
{
    // ArrangeButtons divides by this, so it may not fall below 1.
    FColumns = std::max(columns, 1);
    ArrangeButtons();
}

void TRadioGroup::FontChanged()
{
    TCustomGroupBox::FontChanged();
    ArrangeButtons();
}

void TRadioGroup::Resized()
{
    ArrangeButtons();
    TCustomGroupBox::Resized();
}

void TRadioGroup::UpdateButtons()
{
    // Released, not deleted: the items may be changed from a button's own click.
    for (; std::ssize(FButtons) > FItems.Count(); FButtons.pop_back()) {
        FButtons.back()->SetParent(nullptr);
        FButtons.back()->Release();
    }
    while (std::ssize(FButtons) < FItems.Count()) {
        FButtons.push_back(Add<TRadioButton>({}, this, {}));
        FButtons.back()->OnClick = [this] { Click(); };
    }
    for (int index = 0; index < FItems.Count(); ++index) {
        FButtons[index]->SetCaption(FItems.Item(index));
    }
    ArrangeButtons();
}

void TRadioGroup::ArrangeButtons()
{
    constexpr int INDENT = 6;
    const QRect area = AlignArea().adjusted(INDENT, 0, 0, 0);
    // Rounds up: 7 items in 3 columns need (7 + 2) / 3 = 3 rows, and index 4 lands in column 1,
    // row 1. The minimum of 1 avoids dividing by zero when there are no items.
    const int rows = std::max((FItems.Count() + FColumns - 1) / FColumns, 1);
    const int width = area.width() / FColumns;
    const int height = area.height() / rows;
    for (int index = 0; index < std::ssize(FButtons); ++index) {
        FButtons[index]->SetBounds(area.x() + index / rows * width, area.y() + index % rows * height, width, height);
    }
}

} // namespace qx
