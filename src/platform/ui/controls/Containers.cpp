/*
 * Wraps Qt widgets as containers that hold their children inside a frame. The panel turns two
 * bevel settings into the frame of one label and calls Realign after a change of bevel or border,
 * because AlignArea depends on both. The group box paints its own frame and keeps its children
 * clear of the line and the caption. Captions reach the widget through TextChanged.
 */
#include "platform/ui/controls/Containers.h"

#include <QLabel>
#include <QPainter>
#include <qdrawutil.h>

namespace qx {
namespace {

// The caption stands in the frame's top line, as the layouts expect; QGroupBox would put it above the frame.
class GroupFrame : public QLabel {
protected:
    void paintEvent(QPaintEvent*) override
    {
        constexpr int CAPTION_INDENT = 8;
        QPainter painter(this);
        const QRect caption(QPoint(CAPTION_INDENT, 0), fontMetrics().size(Qt::TextShowMnemonic, text()));
        painter.drawText(caption, Qt::TextShowMnemonic, text());
        // The text is drawn before this clip is set; the clip then keeps the frame line from
        // running through the caption.
        painter.setClipRegion(QRegion(rect()).subtracted(caption));
        // The top line runs at half the font's height, level with the middle of the caption: at y
        // = 8 for a font 16 pixels high.
        qDrawShadeRect(&painter, rect().adjusted(0, fontMetrics().height() / 2, 0, 0), palette(), true);
    }
};

} // namespace

TCustomPanel::TCustomPanel(TComponent* owner) : TWinControl(owner), FLabel(Wrap<QLabel>())
{
    FLabel->setTextFormat(Qt::PlainText);
    FLabel->setAlignment(Qt::AlignCenter);
    FLabel->setAutoFillBackground(true);
    TControl::SetBounds(0, 0, 185, 41);
    ApplyBevels();
}

void TCustomPanel::SetBevelOuter(TPanelBevel bevel)
{
    FBevelOuter = bevel;
    ApplyBevels();
}

void TCustomPanel::SetBevelInner(TPanelBevel bevel)
{
    FBevelInner = bevel;
    ApplyBevels();
}

void TCustomPanel::SetBorderWidth(int width)
{
    FBorderWidth = width;
    Realign();
}

void TCustomPanel::SetAlignment(TAlignment alignment)
{
    FLabel->setAlignment(ToQtAlignment(alignment) | Qt::AlignVCenter);
}

void TCustomPanel::ApplyBevels()
{
    // The shadow follows the outer bevel, or the inner one if there is no outer. Outer bvNone with
    // inner bvLowered gives a sunken Panel, and two bevels give a Box.
    const TPanelBevel outermost = FBevelOuter != bvNone ? FBevelOuter : FBevelInner;
    const bool both = FBevelOuter != bvNone && FBevelInner != bvNone;
    FLabel->setFrameShape(outermost == bvNone ? QFrame::NoFrame : both ? QFrame::Box : QFrame::Panel);
    FLabel->setFrameShadow(outermost == bvLowered ? QFrame::Sunken : QFrame::Raised);
    Realign();
}

QRect TCustomPanel::AlignArea() const
{
    const int margin = FLabel->frameWidth() + FBorderWidth;
    return TWinControl::AlignArea().adjusted(margin, margin, -margin, -margin);
}

void TCustomPanel::TextChanged()
{
    FLabel->setText(ControlText().Unicode());
}

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TWinControl(owner)
{
    auto* frame = Wrap<GroupFrame>();
    frame->setTextFormat(Qt::PlainText);
    frame->setAutoFillBackground(true);
    TControl::SetBounds(0, 0, 185, 105);
}

QRect TCustomGroupBox::AlignArea() const
{
    return TWinControl::AlignArea().adjusted(2, TextHeight(Font()), -2, -2);
}

void TCustomGroupBox::TextChanged()
{
    // The constructor wrapped a GroupFrame, which is a QLabel, so the cast holds.
    static_cast<QLabel*>(Widget())->setText(ControlText().Unicode());
}

TFrame::TFrame(TComponent* owner) : TWinControl(owner)
{
    Wrap<QWidget>()->setAutoFillBackground(true);
    TControl::SetBounds(0, 0, 320, 240);
}

} // namespace qx
