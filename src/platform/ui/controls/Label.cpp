/*
 * Shows a caption in a QLabel and fits the control to it. The setters store their value, Refresh
 * passes text, buddy and alignment to the label, and AdjustBounds then measures what the label
 * holds. Refresh therefore has to come first whenever the text changes.
 */
#include "platform/ui/controls/Label.h"

#include <QLabel>

namespace qx {

TCustomLabel::TCustomLabel(TComponent* owner) : TControl(owner), FLabel(Wrap<QLabel>())
{
    FLabel->setTextFormat(Qt::PlainText);
    FLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TControl::SetBounds(0, 0, 65, TextHeight(Font()));
}

void TCustomLabel::SetAutoSize(bool autoSize)
{
    FAutoSize = autoSize;
    AdjustBounds();
}

void TCustomLabel::SetAlignment(TAlignment alignment)
{
    FAlignment = alignment;
    Refresh();
}

void TCustomLabel::SetLayout(TTextLayout layout)
{
    FLayout = layout;
    Refresh();
}

bool TCustomLabel::WordWrap() const
{
    return FLabel->wordWrap();
}

void TCustomLabel::SetWordWrap(bool wrap)
{
    FLabel->setWordWrap(wrap);
    AdjustBounds();
}

bool TCustomLabel::Transparent() const
{
    return !FLabel->autoFillBackground();
}

void TCustomLabel::SetTransparent(bool transparent)
{
    FLabel->setAutoFillBackground(!transparent);
}

void TCustomLabel::SetShowAccelChar(bool show)
{
    FShowAccelChar = show;
    Refresh();
    AdjustBounds();
}

void TCustomLabel::SetFocusControl(TWinControl* control)
{
    FFocusControl = control;
    Refresh();
}

int TCustomLabel::CaptionWidth() const
{
    return CaptionSize().width();
}

QSize TCustomLabel::CaptionSize() const
{
    const int flags = (FShowAccelChar ? Qt::TextShowMnemonic : 0) | (WordWrap() ? Qt::TextWordWrap : 0);
    const QFontMetrics metrics = FLabel->fontMetrics();
    // The rectangle's width is where wrapped text breaks; its height of 0 sets no limit, as the
    // result may exceed it.
    const QSize size = metrics.boundingRect(QRect(0, 0, Width(), 0), flags, FLabel->text()).size();
    // An empty caption still gets the height of one line.
    return {size.width(), std::max(size.height(), metrics.height())};
}

void TCustomLabel::AdjustBounds()
{
    if (FAutoSize) {
        const QSize size = CaptionSize();
        const int width = WordWrap() ? Width() : size.width();
        // Wrapped text keeps its width and changes only in height. Right-justified text keeps its
        // right edge: at left 10 and width 65, a caption 40 wide moves the left to 35, and the
        // edge stays at 75.
        SetBounds(FAlignment == taRightJustify ? Left() + Width() - width : Left(), Top(), width, size.height());
    }
}

void TCustomLabel::TextChanged()
{
    Refresh();
    AdjustBounds();
}

void TCustomLabel::FontChanged()
{
    TControl::FontChanged();
    AdjustBounds();
}

void TCustomLabel::Refresh()
{
    // Qt takes "&" for an accelerator only when there is a buddy; the label itself is one that takes no focus.
    QWidget* buddy = FFocusControl ? FFocusControl->Widget() : FLabel;
    // FFocusControl is a QPointer and turns null when its control is destroyed; the next Refresh
    // then falls back to the label.
    FLabel->setBuddy(FShowAccelChar ? buddy : nullptr);
    FLabel->setText(ControlText().Unicode().remove('\r'));
    FLabel->setAlignment(ToQtAlignment(FAlignment) | (FLayout == tlTop ? Qt::AlignTop : Qt::AlignVCenter));
}

} // namespace qx
