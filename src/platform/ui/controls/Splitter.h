// A bar that is dragged to resize the control beside it. Both are aligned to the same edge, the splitter second.
#pragma once

#include "platform/ui/model/WinControl.h"

namespace qx {

class TSplitter : public TControl {
    Q_OBJECT
    QX_PUBLISH(bool, Visible)
    QX_PUBLISH(qx::TColor, Color)

public:
    explicit TSplitter(TComponent* owner);

    // What a drag leaves at least, both of the resized control and of the room beyond the splitter.
    int MinSize = 30;

protected:
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    bool MovesSideways() const { return Align() == alLeft || Align() == alRight; }
    int ExtentOf(QSize size) const { return MovesSideways() ? size.width() : size.height(); }
    TControl* FindNeighbour() const;
    int FreeRoom() const;

    QPointer<TControl> FResized;
    QPoint FGrip;
};

} // namespace qx
