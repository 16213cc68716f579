/*
 * Dragging the bar changes the width or height of the visible control beside it that has the same
 * alignment. A left press picks that control and records the grip point, moves resize it, and
 * release lets go of it. The grip stays fixed during the drag while each move adds to the current
 * size, so the code relies on the bar following its neighbour.
 */
#include "platform/ui/controls/Splitter.h"

namespace qx {

TSplitter::TSplitter(TComponent* owner) : TControl(owner)
{
    Wrap<QWidget>()->setMouseTracking(true);
    Widget()->setAutoFillBackground(true);
    TControl::SetBounds(0, 0, 3, 3);
    SetAlign(alLeft);
}

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    FResized = button == mbLeft ? FindNeighbour() : nullptr;
    FGrip = {x, y};
    TControl::MouseDown(button, shift, x, y);
}

void TSplitter::MouseMove(TShiftState /*shift*/, int x, int y)
{
    Widget()->setCursor(MovesSideways() ? Qt::SplitHCursor : Qt::SplitVCursor);
    if (!FResized) {
        return;
    }
    const int moved = MovesSideways() ? x - FGrip.x() : y - FGrip.y();
    // At the right or bottom edge the neighbour grows when the bar moves left or up, hence the
    // sign.
    const int growth = Align() == alLeft || Align() == alTop ? moved : -moved;
    // With an extent of 100, MinSize 30 and 60 free, a growth of 50 is cut to 30 and gives 130.
    // The outer max comes last, so the neighbour keeps MinSize even when there is no room.
    const int extent = std::max(ExtentOf(FResized->Bounds().size()) + std::min(growth, FreeRoom() - MinSize), MinSize);
    if (MovesSideways()) {
        FResized->SetWidth(extent);
    } else {
        FResized->SetHeight(extent);
    }
}

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    FResized = nullptr;
    TControl::MouseUp(button, shift, x, y);
}

TControl* TSplitter::FindNeighbour() const
{
    // A point just outside the bar on the neighbour's side: for alLeft at 100 it is 99, for
    // alRight at 200 with width 3 it is 203.
    const QPoint beside = Align() == alRight    ? QPoint(Left() + Width(), Top())
                          : Align() == alBottom ? QPoint(Left(), Top() + Height())
                          : Align() == alTop    ? QPoint(Left(), Top() - 1)
                                                : QPoint(Left() - 1, Top());
    const auto found = std::ranges::find_if(Parent()->Controls(), [&](const TControl* control) {
        return control->Visible() && control->Align() == Align() && control->Bounds().contains(beside);
    });
    return found == Parent()->Controls().end() ? nullptr : *found;
}

int TSplitter::FreeRoom() const
{
    // The bar itself is subtracted too: 300 less a panel of 100 and a bar of 3 leaves 197.
    int room = ExtentOf(Parent()->ClientSize());
    for (const TControl* control : Parent()->Controls()) {
        const TAlign align = control->Align();
        const bool inLine = MovesSideways() ? align == alLeft || align == alRight : align == alTop || align == alBottom;
        if (inLine && control->Visible()) {
            room -= ExtentOf(control->Bounds().size());
        }
    }
    return room;
}

} // namespace qx
