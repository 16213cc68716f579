/*
 * Shows a frame or a single line with a QFrame, and a picture with a QLabel. The bevel's line is
 * placed by hand inside the control, so each change of size goes through SetShape again.
 */
#include "platform/ui/controls/Decorations.h"

#include <QLabel>

namespace qx {

TBevel::TBevel(TComponent* owner) : TControl(owner), FFrame(Wrap<QFrame>())
{
    FFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    TControl::SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape shape)
{
    constexpr int LINE_HEIGHT = 2;
    FShape = shape;
    FFrame->setFrameShape(shape == bsBox ? QFrame::Panel : QFrame::HLine);
    // In a control 50 high, bsBottomLine puts the line at y = 48 and bsTopLine at 0.
    FFrame->setGeometry(0, shape == bsBottomLine ? Height() - LINE_HEIGHT : 0, Width(),
                        shape == bsBox ? Height() : LINE_HEIGHT);
}

void TBevel::Resized()
{
    SetShape(FShape);
    TControl::Resized();
}

TImage::TImage(TComponent* owner) : TControl(owner), FLabel(Wrap<QLabel>())
{
    FLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TControl::SetBounds(0, 0, 105, 105);
}

void TImage::SetPicture(const TPicture& picture)
{
    FPicture = picture;
    FLabel->setPixmap(QPixmap::fromImage(picture.Image()));
}

} // namespace qx
