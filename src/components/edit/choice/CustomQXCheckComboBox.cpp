/*
 * Joins a labelled edit to a button and a check list that it creates itself. A click on a mark, or
 * leaving the list, writes the checked keys into the text; pressing the button sets the marks from
 * the text again. A row's number in the list is also its index in FChoices, so whoever changes the
 * entries must rebuild the rows through Init. The button and the list are held by QPointer, which
 * turns null when they are destroyed.
 */
#include "components/edit/choice/CustomQXCheckComboBox.h"

#include "platform/ui/graphics/Glyphs.h"

namespace qx {
namespace {

constexpr int BUTTON_WIDTH = 20;
constexpr int ROW_HEIGHT = 14;

} // namespace

TCustomQXCheckComboBox::TCustomQXCheckComboBox(TComponent* owner)
    : TCustomQXLabeledEdit(owner), FButton(new TSpeedButton(this)), FList(new TCheckListBox(this))
{
    FButton->SetFlat(true);
    FButton->SetGlyph(DrawGlyph(GlyphKind::DropDown));
    FButton->OnClick = [this] { ButtonOnClick(); };
    FList->SetVisible(false);
    FList->SetItemHeight(ROW_HEIGHT - 1); // the rest goes to the frame, or every list would scroll
    FList->OnExit = [this] { CheckListBoxOnExit(); };
    FList->OnClickCheck = [this] { CheckListBoxOnClickCheck(); };
    TCustomQXLabeledEdit::SetParent(dynamic_cast<TWinControl*>(owner));
    SetWidth(120);
}

void TCustomQXCheckComboBox::Init()
{
    if (FList) {
        FList->Items().Clear();
        for (const Choice& choice : FChoices) {
            // Key 1 with value Red shows as "1-Red" under the default link symbol. Rows must keep
            // the order of FChoices and must not be sorted.
            FList->Items().Add(choice.Key + FLinkSymbol + choice.Value);
        }
    }
}

void TCustomQXCheckComboBox::Init(const QXProperty& pairs)
{
    FChoices = ChoicesOf(pairs);
    Init();
}

void TCustomQXCheckComboBox::Init(const QXStringVector& items, std::string_view separator)
{
    FChoices = ChoicesOf(items, separator, 0);
    Init();
}

// The member pointer lets one loop serve keys and values. Without a list the result is empty.
QXStringVector TCustomQXCheckComboBox::Checked(QXString Choice::*field) const
{
    QXStringVector texts;
    for (int row = 0; FList && row < std::ssize(FChoices); ++row) {
        if (FList->Checked(row)) {
            texts.push_back(FChoices[row].*field);
        }
    }
    return texts;
}

void TCustomQXCheckComboBox::MarkFromText()
{
    // With the default separator the text "1; 3" marks the rows of keys 1 and 3 and unmarks the
    // others.
    const QXStringVector keys = StrSplit(GetText(), FSepChar);
    for (int row = 0; row < std::ssize(FChoices); ++row) {
        FList->SetChecked(row, keys.Contains(FChoices[row].Key));
    }
}

void TCustomQXCheckComboBox::SetButtonSpacing(int spacing)
{
    FButtonSpacing = spacing;
    UpdateCompanions();
}

void TCustomQXCheckComboBox::SetGlyph(const TBitmap& glyph)
{
    if (FButton) {
        FButton->SetGlyph(glyph);
    }
}

void TCustomQXCheckComboBox::UpdateCompanions()
{
    TCustomQXLabeledEdit::UpdateCompanions();
    if (FButton) {
        Accompany(FButton, *this);
        FButton->SetBounds(Left() + Width() + FButtonSpacing, Top(), BUTTON_WIDTH, Height());
    }
    if (FList) {
        // Hides an open list along with the field, but does not open a closed one.
        FList->SetVisible(FList->Visible() && Visible());
        SetCheckListBoxPosition();
    }
}

// The list lies on the form, so that a panel does not cut it off: below the field, above it, or wherever most of it
// fits.
void TCustomQXCheckComboBox::SetCheckListBoxPosition()
{
    TForm* form = ParentForm();
    FList->SetParent(form);
    if (form == nullptr) {
        return;
    }
    QPoint corner;
    // Adds up the offsets from the field to the form: a field at (10, 5) in a panel at (20, 30)
    // gives (30, 35).
    for (const TControl* control = this; control != form; control = control->Parent()) {
        corner += control->Bounds().topLeft();
    }
    // Three rows want 42 pixels, ten want 140 and are held to the default limit of 120. An empty
    // list keeps the height of one row.
    const int wanted = std::min(std::max(FList->Items().Count(), 1) * ROW_HEIGHT, FCheckListHeight);
    const int roomAbove = corner.y();
    const int roomBelow = form->ClientHeight() - corner.y() - Height();
    // If 120 is wanted with 50 free below and 80 above, the list goes above and is cut to 80.
    const bool below = wanted <= roomBelow || (wanted >= roomAbove && roomBelow > roomAbove);
    const int height = std::min(wanted, below ? roomBelow : roomAbove);
    FList->SetBounds(corner.x(), below ? corner.y() + Height() : corner.y() - height, Width(), height);
}

void TCustomQXCheckComboBox::ButtonOnClick()
{
    ClearInvalidText();
    if (FList) {
        // This must be read before the focus moves: leaving the list runs CheckListBoxOnExit,
        // which hides it, and the press meant to close it would open it again.
        const bool opening = !FList->Visible();
        if (FList->Focused()) {
            SetFocus(); // or it would go with the list
        }
        MarkFromText();
        SetCheckListBoxPosition();
        FList->SetVisible(opening);
        FList->BringToFront();
    }
}

void TCustomQXCheckComboBox::CheckListBoxOnExit()
{
    SetText(GetCheckedKeys().Join(FSepChar));
    FList->SetVisible(false);
}

void TCustomQXCheckComboBox::CheckListBoxOnClickCheck()
{
    if (Enabled()) {
        SetText(GetCheckedKeys().Join(FSepChar));
    } else {
        // The click has already changed the mark, so a disabled field restores it from the text.
        MarkFromText();
    }
}

} // namespace qx
