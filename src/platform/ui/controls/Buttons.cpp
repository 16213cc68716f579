/*
 * Puts Qt's push, check, radio and tool buttons behind controls that own the state and report
 * clicks. A user's click arrives through the clicked signal connected in each constructor and ends
 * in Click; the radio button goes through SetChecked first. Code that changes a checked state
 * takes the same path, since Qt sends no clicked signal for setChecked. Radio buttons exclude one
 * another here, among the children of one parent, and not through Qt.
 */
#include "platform/ui/controls/Buttons.h"

#include "platform/ui/graphics/Glyphs.h"
#include "platform/ui/model/Form.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace qx {
namespace {

// The icon size follows the picture, so Qt does not scale it down to the style's default icon
// size.
void ShowGlyph(QAbstractButton& button, const TBitmap& glyph)
{
    button.setIcon(glyph.Empty() ? QIcon() : QIcon(QPixmap::fromImage(glyph.Image())));
    button.setIconSize(glyph.Image().size());
}

// A button that is disabled while its work runs must not start that work twice on a double click, however soon the
// work ends.
class PushWidget : public QPushButton {
protected:
    // The flag is only set here, never cleared, so a button that is enabled again before the
    // second press still remembers that it was disabled.
    void changeEvent(QEvent* event) override
    {
        FDisabledSincePress = FDisabledSincePress || !isEnabled();
        QPushButton::changeEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        FDisabledSincePress = false;
        QPushButton::mousePressEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // Qt sends press, release, double click, release. Dropping the double click leaves the
        // button up, so the second release clicks nothing. Otherwise the base treats it as another
        // press, which also clears the flag.
        if (!FDisabledSincePress) {
            QPushButton::mouseDoubleClickEvent(event);
        }
    }

private:
    bool FDisabledSincePress = false;
};

} // namespace

void TButtonControl::SetUp(QAbstractButton* button, int width, int height)
{
    // Radio buttons are auto-exclusive in Qt by default, which would uncheck siblings without
    // updating their FChecked.
    button->setAutoExclusive(false);
    FClicksOnMouseUp = false;
    MakeFocusable();
    TControl::SetBounds(0, 0, width, height);
}

QAbstractButton* TButtonControl::Button() const
{
    // The cast relies on the constructors here wrapping a subclass of QAbstractButton.
    return static_cast<QAbstractButton*>(Widget());
}

void TButtonControl::TextChanged()
{
    Button()->setText(ControlText().Unicode());
}

TBitBtn::TBitBtn(TComponent* owner) : TButtonControl(owner)
{
    SetUp(Wrap<PushWidget>(), 75, 25);
    Connect(Button(), &QAbstractButton::clicked, [this] { Click(); });
}

void TBitBtn::SetGlyph(const TBitmap& glyph)
{
    FGlyph = glyph;
    ShowGlyph(*Button(), glyph);
}

void TBitBtn::SetKind(TBitBtnKind kind)
{
    Default = kind == bkOK;
    Cancel = kind == bkCancel;
    ModalResult = Default ? mrOk : mrCancel;
    SetGlyph(DrawGlyph(Default ? GlyphKind::Ok : GlyphKind::Cancel));
}

void TBitBtn::Click()
{
    // The form gets its result before the base Click runs, so whatever that calls can still
    // replace it. With mrNone the form is left alone.
    if (ParentForm() != nullptr && ModalResult != mrNone) {
        ParentForm()->SetModalResult(ModalResult);
    }
    TButtonControl::Click();
}

bool TBitBtn::WantsKey(int key) const
{
    return key == VK_RETURN;
}

bool TBitBtn::TypeChar(std::string_view character)
{
    if (character != "\r") {
        return false;
    }
    Click();
    return true;
}

TSpeedButton::TSpeedButton(TComponent* owner) : TControl(owner), FButton(Wrap<QToolButton>())
{
    FButton->setFocusPolicy(Qt::NoFocus);
    FClicksOnMouseUp = false;
    TControl::SetBounds(0, 0, 23, 22);
    Connect(FButton, &QAbstractButton::clicked, [this] { Click(); });
}

bool TSpeedButton::Flat() const
{
    return FButton->autoRaise();
}

void TSpeedButton::SetFlat(bool flat)
{
    FButton->setAutoRaise(flat);
}

void TSpeedButton::SetGlyph(const TBitmap& glyph)
{
    FGlyph = glyph;
    ShowGlyph(*FButton, glyph);
    // The button style depends on the picture as well as the caption, so it is chosen again after
    // FGlyph has changed.
    TextChanged();
}

void TSpeedButton::TextChanged()
{
    const QString caption = ControlText().Unicode();
    FButton->setText(caption);
    FButton->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly
                                : FGlyph.Empty()  ? Qt::ToolButtonTextOnly
                                                  : Qt::ToolButtonTextBesideIcon);
}

TCheckBox::TCheckBox(TComponent* owner) : TButtonControl(owner)
{
    SetUp(Wrap<QCheckBox>(), 97, 17);
    Connect(Button(), &QAbstractButton::clicked, [this] { Click(); });
}

bool TCheckBox::Checked() const
{
    return Button()->isChecked();
}

void TCheckBox::SetChecked(bool checked)
{
    if (checked != Checked()) {
        Button()->setChecked(checked);
        // Qt has already toggled the box when a user's click arrives, but a change by code must
        // call Click itself. Setting the present value does nothing.
        Click();
    }
}

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner)
{
    SetUp(Wrap<QRadioButton>(), 113, 17);
    Connect(Button(), &QAbstractButton::clicked, [this] { SetChecked(true); });
}

void TRadioButton::SetChecked(bool checked)
{
    // Without auto-exclusion Qt unchecks a checked radio button when the user clicks it. This line
    // checks it again, and FChecked, still true, then shows that nothing changed.
    Button()->setChecked(checked);
    if (std::exchange(FChecked, checked) == checked || !checked) {
        return;
    }
    // FChecked is already set, and the calls with false return early, so this neither recurses nor
    // clicks the others. Click comes last, when the rest of the group is unchecked.
    for (TRadioButton* other : Group()) {
        if (other != this) {
            other->SetChecked(false);
        }
    }
    Click();
}

void TRadioButton::KeyDown(int& key, TShiftState shift)
{
    TButtonControl::KeyDown(key, shift);
    // The codes of left, up, right and down are consecutive. The base runs first and may change
    // the key.
    if (key < VK_LEFT || key > VK_DOWN) {
        return;
    }
    std::vector<TRadioButton*> group = Group();
    // This button stays in even if it cannot take the focus, so the search below finds it and the
    // group is never empty.
    std::erase_if(group, [this](const TRadioButton* button) { return button != this && !button->CanFocus(); });
    // Going back is going forward by one less than the group size. With three buttons, Left on the
    // first gives (0 + 2) % 3 = 2, the last one.
    const std::size_t step = key == VK_LEFT || key == VK_UP ? group.size() - 1 : 1;
    TRadioButton* next = group[(std::ranges::find(group, this) - group.begin() + step) % group.size()];
    key = 0;
    next->SetFocus();
    next->SetChecked(true);
}

std::vector<TRadioButton*> TRadioButton::Group()
{
    // Without a parent the button is a group of its own.
    if (Parent() == nullptr) {
        return {this};
    }
    std::vector<TRadioButton*> group;
    for (TControl* sibling : Parent()->Controls()) {
        if (auto* button = qobject_cast<TRadioButton*>(sibling)) {
            group.push_back(button);
        }
    }
    return group;
}

} // namespace qx
