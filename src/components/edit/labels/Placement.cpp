/*
 * Positions a companion control from its anchor's current bounds and copies the anchor's parent
 * and visibility to it. Nothing is remembered, so callers repeat the calls whenever the anchor
 * changes.
 */
#include "components/edit/labels/Placement.h"

namespace qx {

void PlaceBeside(TControl& companion, const TControl& anchor, TLabelPosition side, int spacing)
{
    // An anchor at 10, 30 high, puts a companion 18 high at 16; a taller companion sticks out
    // above.
    const int centredTop = anchor.Top() + (anchor.Height() - companion.Height()) / 2;
    switch (side) {
    case lpAbove:
        companion.MoveTo(anchor.Left(), anchor.Top() - companion.Height() - spacing);
        break;
    case lpBelow:
        companion.MoveTo(anchor.Left(), anchor.Top() + anchor.Height() + spacing);
        break;
    case lpLeft:
        companion.MoveTo(anchor.Left() - companion.Width() - spacing, centredTop);
        break;
    case lpRight:
        companion.MoveTo(anchor.Left() + anchor.Width() + spacing, centredTop);
        break;
    }
}

void Accompany(TControl* companion, const TControl& anchor)
{
    if (companion != nullptr) {
        companion->SetParent(anchor.Parent());
        companion->SetVisible(anchor.Visible());
    }
}

} // namespace qx
