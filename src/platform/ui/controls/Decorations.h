// Lines and pictures on a form.
#pragma once

#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/model/Control.h"

class QFrame;
class QLabel;

namespace qx {

enum TBevelShape { bsBox, bsTopLine, bsBottomLine };

class TBevel : public TControl {
    Q_OBJECT
    QX_PUBLISH(bool, Visible)

public:
    explicit TBevel(TComponent* owner);

    void SetShape(TBevelShape shape);

protected:
    // Places the frame again, as its geometry is computed from Width and Height.
    void Resized() override;

private:
    // Fills the control for bsBox; otherwise it is a strip along one edge.
    QFrame* FFrame;
    // Kept so that Resized can apply the same shape to the new size.
    TBevelShape FShape = bsBox;
};

class TImage : public TControl {
    Q_OBJECT
    QX_PUBLISH(bool, Visible)
    QX_PUBLISH(bool, Enabled)

public:
    explicit TImage(TComponent* owner);

    const TPicture& Picture() const { return FPicture; }
    void SetPicture(const TPicture& picture);

private:
    QLabel* FLabel;
    // Kept beside the label's pixmap, so that Picture returns what was set.
    TPicture FPicture;
};

} // namespace qx
