// The heading of a section of a form: a caption with a small picture beside it and a line under or over both. The
// title itself is the caption; it owns the picture and the line and keeps them beside itself on its parent.
#pragma once

#include "components/edit/labels/Placement.h"
#include "platform/ui/controls/Decorations.h"
#include "platform/ui/controls/Label.h"

namespace qx {

enum TBevelPosition : int { bpAbove, bpBelow };

class TCustomTitle : public TCustomLabel {
    Q_OBJECT

public:
    explicit TCustomTitle(TComponent* owner);

    // A sheet of paper at first.
    TPicture Picture() const { return FImage ? FImage->Picture() : TPicture(); }
    void SetPicture(const TPicture& picture);

    // Where the caption stands, seen from the picture.
    TLabelPosition LabelPosition() const { return FLabelPosition; }
    void SetLabelPosition(TLabelPosition position);
    int LabelSpacing() const { return FLabelSpacing; }
    void SetLabelSpacing(int spacing);

    TBevelPosition BevelPosition() const { return FBevelPosition; }
    void SetBevelPosition(TBevelPosition position);
    int BevelSpacing() const { return FBevelSpacing; }
    void SetBevelSpacing(int spacing);

    void SetParent(TWinControl* parent) override;
    void SetBounds(int left, int top, int width, int height) override;

protected:
    void VisibleChanged() override;

private:
    void Arrange();

    QPointer<TImage> FImage;
    QPointer<TBevel> FLine;
    int FLabelSpacing = 8;
    int FBevelSpacing = 5;
    TLabelPosition FLabelPosition = lpRight;
    TBevelPosition FBevelPosition = bpBelow;
};

} // namespace qx
