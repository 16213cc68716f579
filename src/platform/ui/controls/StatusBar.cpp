/*
 * Draws the bar as sunken panels on a plain widget that reads its contents from the TStatusBar at
 * each paint. The setters therefore only store their value and ask for a repaint.
 */
#include "platform/ui/controls/StatusBar.h"

#include "platform/ui/model/Strings.h"

#include <QPainter>
#include <qdrawutil.h>

namespace qx {
namespace {

class PanelRow : public QWidget {
public:
    explicit PanelRow(const TStatusBar* bar) : FBar(bar) { setAutoFillBackground(true); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const bool simple = FBar->SimplePanel() || FBar->Panels().empty();
        // The simple text becomes a single panel, so one loop draws both forms. A bar without
        // panels falls back to it as well.
        const TStatusPanels panels = simple ? TStatusPanels{{FBar->ControlText()}} : FBar->Panels();
        QPainter painter(this);
        int left = 0;
        for (const TStatusPanel& panel : panels) {
            // The last panel is known by its address, so the loop must go by reference. In a bar
            // of 300, widths of 50, 80 and 50 are drawn as 50, 80 and 170.
            const int panelWidth = &panel == &panels.back() ? width() - left : panel.Width;
            const QRect frame = QRect(left, 0, panelWidth, height()).adjusted(1, 2, -1, -1);
            qDrawShadePanel(&painter, frame, palette(), true);
            painter.drawText(frame.adjusted(3, 0, -3, 0),
                             (ToQtAlignment(panel.Alignment) | Qt::AlignVCenter).toInt() | Qt::TextSingleLine,
                             panel.Text.Unicode());
            left += panelWidth;
        }
    }

private:
    const TStatusBar* FBar;
};

} // namespace

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner)
{
    Wrap<PanelRow>(this);
    TControl::SetBounds(0, 0, 100, 19);
    SetAlign(alBottom);
}

void TStatusBar::SetSimplePanel(bool simple)
{
    FSimplePanel = simple;
    Widget()->update();
}

void TStatusBar::SetPanels(TStatusPanels panels)
{
    FPanels = std::move(panels);
    Widget()->update();
}

void TStatusBar::SetPanelText(int index, const TText& text)
{
    // The vector's subscript checks nothing, so this must come first.
    CheckIndex(index, static_cast<int>(FPanels.size()));
    FPanels[index].Text = text;
    Widget()->update();
}

} // namespace qx
