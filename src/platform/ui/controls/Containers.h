// Controls that hold other controls.
#pragma once

#include "platform/ui/model/WinControl.h"

class QLabel;

namespace qx {

enum TPanelBevel { bvNone, bvLowered, bvRaised };

class TCustomPanel : public TWinControl {
    Q_OBJECT

public:
    explicit TCustomPanel(TComponent* owner);

    void SetBevelOuter(TPanelBevel bevel);
    void SetBevelInner(TPanelBevel bevel);
    void SetBorderWidth(int width);
    void SetAlignment(TAlignment alignment);

protected:
    // The base area less the frame's width and FBorderWidth on each side.
    QRect AlignArea() const override;
    void TextChanged() override;

private:
    // Must run after each change of a bevel. It ends with Realign, since another frame shape can
    // change the frame's width and so AlignArea.
    void ApplyBevels();

    // The wrapped widget itself, which shows the caption as well as the bevels.
    QLabel* FLabel;
    TPanelBevel FBevelOuter = bvRaised;
    TPanelBevel FBevelInner = bvNone;
    // Free space in pixels between the frame and the children.
    int FBorderWidth = 0;
};

class TPanel : public TCustomPanel {
    Q_OBJECT
    QX_PUBLISH_CONTROL
    QX_PUBLISH(std::string, Caption)
    QX_PUBLISH(qx::TColor, Color)

public:
    using TCustomPanel::TCustomPanel;
};

class TCustomGroupBox : public TWinControl {
    Q_OBJECT

public:
    explicit TCustomGroupBox(TComponent* owner);

protected:
    // Leaves one text height free at the top for the caption, and 2 pixels at the other sides.
    QRect AlignArea() const override;
    void TextChanged() override;
};

class TGroupBox : public TCustomGroupBox {
    Q_OBJECT
    QX_PUBLISH_CONTROL
    QX_PUBLISH(std::string, Caption)
    QX_PUBLISH(qx::TColor, Color)

public:
    using TCustomGroupBox::TCustomGroupBox;
};

// A reusable piece of a form, which owns the controls that it adds.
class TFrame : public TWinControl {
    Q_OBJECT
    QX_PUBLISH_CONTROL
    QX_PUBLISH(qx::TColor, Color)

public:
    explicit TFrame(TComponent* owner);
};

} // namespace qx
