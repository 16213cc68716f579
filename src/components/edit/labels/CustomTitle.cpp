/*
 * Arranges a picture and a line around a caption that is itself the control. Changes of position,
 * spacing or bounds end in Arrange, which places the picture first and then derives the line from
 * it. Parent and visibility are passed on separately, after the base class has taken them over.
 * Either companion may be gone, and the other is still arranged.
 */
#include "components/edit/labels/CustomTitle.h"

#include "platform/ui/graphics/Glyphs.h"

namespace qx {
namespace {

constexpr int PICTURE_SIZE = 18;
constexpr int LINE_HEIGHT = 2;
constexpr int LINE_INDENT = 6;
constexpr int LINE_EXTRA_WIDTH = 24;

// By the caption's position.
constexpr std::array PICTURE_SIDES{lpBelow, lpAbove, lpRight, lpLeft};

} // namespace

TCustomTitle::TCustomTitle(TComponent* owner) : TCustomLabel(owner), FImage(new TImage(this)), FLine(new TBevel(this))
{
    FImage->SetBounds(0, 0, PICTURE_SIZE, PICTURE_SIZE);
    FImage->SetPicture(DrawGlyph(GlyphKind::Document, PICTURE_SIZE));
    FLine->SetShape(bsBottomLine);
    Arrange();
}

void TCustomTitle::SetPicture(const TPicture& picture)
{
    if (FImage) {
        FImage->SetPicture(picture);
    }
}

void TCustomTitle::SetLabelPosition(TLabelPosition position)
{
    if (FImage) {
        FLabelPosition = position;
        Arrange();
    }
}

void TCustomTitle::SetLabelSpacing(int spacing)
{
    FLabelSpacing = spacing;
    Arrange();
}

void TCustomTitle::SetBevelPosition(TBevelPosition position)
{
    if (FLine) {
        FBevelPosition = position;
        Arrange();
    }
}

void TCustomTitle::SetBevelSpacing(int spacing)
{
    FBevelSpacing = spacing;
    Arrange();
}

void TCustomTitle::SetParent(TWinControl* parent)
{
    TCustomLabel::SetParent(parent);
    Accompany(FImage, *this);
    Accompany(FLine, *this);
}

void TCustomTitle::SetBounds(int left, int top, int width, int height)
{
    TCustomLabel::SetBounds(left, top, width, height);
    Arrange();
}

void TCustomTitle::VisibleChanged()
{
    TCustomLabel::VisibleChanged();
    Accompany(FImage, *this);
    Accompany(FLine, *this);
}

void TCustomTitle::Arrange()
{
    if (FImage) {
        // The stored position is the caption's as seen from the picture, so the table turns it
        // round: lpRight puts the picture on the left.
        PlaceBeside(*FImage, *this, PICTURE_SIDES.at(FLabelPosition), FLabelSpacing);
    }
    if (FLine) {
        // With the caption on the left the picture lies to its right, so the title's own edge is
        // the leftmost.
        const int leftmost = FImage && FLabelPosition != lpLeft ? FImage->Left() : Left();
        const int top =
            FBevelPosition == bpAbove ? Top() - LINE_HEIGHT - FBevelSpacing : Top() + Height() + FBevelSpacing;
        // A caption 100 wide, a spacing of 8 and a picture of 18 give 150. Starting 6 before the
        // leftmost edge, the line runs 18 past those 126.
        const int width = Width() + FLabelSpacing + (FImage ? FImage->Width() : 0) + LINE_EXTRA_WIDTH;
        FLine->SetBounds(leftmost - LINE_INDENT, top, width, LINE_HEIGHT);
    }
}

} // namespace qx
