// A text on a form. With AutoSize, the default, it is as large as its caption.
#pragma once

#include "platform/ui/model/WinControl.h"

class QLabel;

namespace qx {

enum TTextLayout { tlTop, tlCenter };

class TCustomLabel : public TControl {
    Q_OBJECT

public:
    explicit TCustomLabel(TComponent* owner);

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    void SetLayout(TTextLayout layout);
    bool WordWrap() const;
    void SetWordWrap(bool wrap);
    bool Transparent() const;
    void SetTransparent(bool transparent);

    // Whether "&" marks an accelerator, and the control that it focuses.
    void SetShowAccelChar(bool show);
    void SetFocusControl(TWinControl* control);

    // The width of the caption as it is shown.
    int CaptionWidth() const;

protected:
    // Fits the size to the caption, if AutoSize is set.
    virtual void AdjustBounds();

    void TextChanged() override;
    void FontChanged() override;

private:
    void Refresh();
    QSize CaptionSize() const;

    QLabel* FLabel;
    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlTop;
    bool FAutoSize = true;
    bool FShowAccelChar = true;
    QPointer<TWinControl> FFocusControl;
};

class TLabel : public TCustomLabel {
    Q_OBJECT
    QX_PUBLISH_CONTROL
    QX_PUBLISH(std::string, Caption)
    QX_PUBLISH(qx::TColor, Color)

public:
    using TCustomLabel::TCustomLabel;
};

// The caption that a control places beside itself.
class TBoundLabel : public TCustomLabel {
    Q_OBJECT
    QX_PUBLISH(std::string, Caption)
    QX_PUBLISH(qx::TFont, Font)

public:
    using TCustomLabel::TCustomLabel;
};

} // namespace qx
