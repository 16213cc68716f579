// Where the labels, pictures and buttons stand that accompany a control on its parent.
#pragma once

#include "platform/ui/model/Control.h"

namespace qx {

enum TLabelPosition : int { lpAbove, lpBelow, lpLeft, lpRight };

// Above or below the anchor the left edges line up; beside it, the middles. The companion keeps its size.
void PlaceBeside(TControl& companion, const TControl& anchor, TLabelPosition side, int spacing);

// Gives the companion, unless it is gone, the anchor's parent and visibility.
void Accompany(TControl* companion, const TControl& anchor);

} // namespace qx
