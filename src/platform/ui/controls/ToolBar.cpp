/*
 * Wraps a QFrame as the strip and a QToolButton as each button on it. SetDown and SetStyle store a
 * value and ask for a repaint, and ToolFace reads both from its TToolButton when it paints, so
 * Qt's own checked state does not decide how a button looks.
 */
#include "platform/ui/controls/ToolBar.h"

#include <QFrame>
#include <QStyleOption>
#include <QStylePainter>
#include <QToolButton>

namespace qx {
namespace {

class ToolFace : public QToolButton {
public:
    explicit ToolFace(const TToolButton* button) : FButton(button) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.state.setFlag(QStyle::State_On, FButton->Down());
        // The flag alone asks the style for the arrow; no menu is attached here.
        option.features.setFlag(QStyleOptionToolButton::HasMenu, FButton->Style() == tbsDropDown);
        QStylePainter(this).drawComplexControl(QStyle::CC_ToolButton, option);
    }

private:
    const TToolButton* FButton;
};

} // namespace

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner)
{
    auto* frame = Wrap<QFrame>();
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setAutoFillBackground(true);
    TControl::SetBounds(0, 0, 150, 29);
    SetAlign(alTop);
}

QRect TToolBar::AlignArea() const
{
    // The cast holds because the constructor wraps a QFrame. With a frame width of 1, an area of
    // 150 by 29 becomes 148 by 27.
    const int edge = static_cast<QFrame*>(Widget())->frameWidth();
    return TWinControl::AlignArea().adjusted(edge, edge, -edge, -edge);
}

TToolButton::TToolButton(TComponent* owner) : TControl(owner), FButton(Wrap<ToolFace>(this))
{
    FButton->setFocusPolicy(Qt::NoFocus);
    FButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FClicksOnMouseUp = false;
    TControl::SetBounds(0, 0, 23, 22);
    Connect(FButton, &QAbstractButton::clicked, [this] { Click(); });
}

void TToolButton::SetDown(bool down)
{
    FDown = down;
    FButton->update();
}

void TToolButton::SetStyle(TToolButtonStyle style)
{
    FStyle = style;
    FButton->update();
}

void TToolButton::TextChanged()
{
    FButton->setText(ControlText().Unicode());
}

} // namespace qx
