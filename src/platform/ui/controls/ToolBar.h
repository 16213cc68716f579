// A framed strip that holds tool buttons, each where its bounds or its alignment put it.
#pragma once

#include "platform/ui/model/WinControl.h"

class QToolButton;

namespace qx {

class TToolBar : public TWinControl {
    Q_OBJECT
    QX_PUBLISH_CONTROL
    QX_PUBLISH(std::string, Caption)
    QX_PUBLISH(qx::TColor, Color)

public:
    explicit TToolBar(TComponent* owner);

protected:
    QRect AlignArea() const override;
};

enum TToolButtonStyle { tbsButton, tbsDropDown };

// Shows its caption and takes no focus. The arrow of the drop-down style is part of the button.
class TToolButton : public TControl {
    Q_OBJECT
    QX_PUBLISH(bool, Visible)
    QX_PUBLISH(bool, Enabled)
    QX_PUBLISH(std::string, Caption)

public:
    explicit TToolButton(TComponent* owner);

    // Shown pressed. A click does not change it.
    bool Down() const { return FDown; }
    void SetDown(bool down);
    TToolButtonStyle Style() const { return FStyle; }
    void SetStyle(TToolButtonStyle style);

protected:
    void TextChanged() override;

private:
    QToolButton* FButton;
    bool FDown = false;
    TToolButtonStyle FStyle = tbsButton;
};

} // namespace qx
