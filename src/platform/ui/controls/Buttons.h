// Push buttons, check boxes and radio buttons.
#pragma once

#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/model/DialogButton.h"
#include "platform/ui/model/WinControl.h"

class QAbstractButton;
class QToolButton;

namespace qx {

class TButtonControl : public TWinControl {
    Q_OBJECT

protected:
    using TWinControl::TWinControl;

    void SetUp(QAbstractButton* button, int width, int height);
    QAbstractButton* Button() const;
    void TextChanged() override;
};

enum TBitBtnKind { bkOK, bkCancel };

// A push button with a caption and, if it has one, a picture. Enter presses it while it has the focus.
class TBitBtn : public TButtonControl, public DialogButton {
    Q_OBJECT
    QX_PUBLISH_CONTROL
    QX_PUBLISH(std::string, Caption)

public:
    explicit TBitBtn(TComponent* owner);

    const TBitmap& Glyph() const { return FGlyph; }
    void SetGlyph(const TBitmap& glyph);

    // Sets the picture, ModalResult, and Default or Cancel.
    void SetKind(TBitBtnKind kind);

    void Click() override;

protected:
    bool WantsKey(int key) const override;
    bool TypeChar(std::string_view character) override;

private:
    TBitmap FGlyph;
};

// A push button that shows only its caption.
class TButton : public TBitBtn {
    Q_OBJECT

public:
    using TBitBtn::TBitBtn;
};

// A button that takes no focus, so that the field beside it is not left.
class TSpeedButton : public TControl {
    Q_OBJECT
    QX_PUBLISH_CONTROL
    QX_PUBLISH(std::string, Caption)
    QX_PUBLISH(bool, Flat)

public:
    explicit TSpeedButton(TComponent* owner);

    bool Flat() const;
    void SetFlat(bool flat);
    const TBitmap& Glyph() const { return FGlyph; }
    void SetGlyph(const TBitmap& glyph);

protected:
    void TextChanged() override;

private:
    QToolButton* FButton;
    TBitmap FGlyph;
};

// OnClick follows every change of Checked, also one by code.
class TCheckBox : public TButtonControl {
    Q_OBJECT
    QX_PUBLISH_CONTROL
    QX_PUBLISH(std::string, Caption)
    QX_PUBLISH(qx::TColor, Color)

public:
    explicit TCheckBox(TComponent* owner);

    bool Checked() const;
    void SetChecked(bool checked);
};

// Checking one unchecks the others of its parent. OnClick follows its becoming checked, also by code.
class TRadioButton : public TButtonControl {
    Q_OBJECT
    QX_PUBLISH_CONTROL
    QX_PUBLISH(std::string, Caption)
    QX_PUBLISH(qx::TColor, Color)

public:
    explicit TRadioButton(TComponent* owner);

    bool Checked() const { return FChecked; }
    void SetChecked(bool checked);

protected:
    void KeyDown(int& key, TShiftState shift) override;

private:
    std::vector<TRadioButton*> Group();

    bool FChecked = false;
};

} // namespace qx
