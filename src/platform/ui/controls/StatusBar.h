// The line at the bottom of a form: one simple text, or a row of panels of which the last takes the rest.
#pragma once

#include "platform/ui/model/WinControl.h"

namespace qx {

struct TStatusPanel {
    TText Text;
    int Width = 50;
    TAlignment Alignment = taLeftJustify;
};

using TStatusPanels = std::vector<TStatusPanel>;

class TStatusBar : public TWinControl {
    Q_OBJECT
    QX_PUBLISH_CONTROL
    QX_PUBLISH(std::string, SimpleText)
    QX_PUBLISH(qx::TColor, Color)

public:
    explicit TStatusBar(TComponent* owner);

    std::string SimpleText() const { return Text(); }
    void SetSimpleText(const TText& text) { SetText(text); }
    bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool simple);

    const TStatusPanels& Panels() const { return FPanels; }
    void SetPanels(TStatusPanels panels);
    void SetPanelText(int index, const TText& text);

protected:
    void TextChanged() override { Widget()->update(); }

private:
    TStatusPanels FPanels;
    bool FSimplePanel = false;
};

} // namespace qx
