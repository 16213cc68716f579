// The small pictures of buttons and titles, drawn in code.
#pragma once

#include "platform/ui/graphics/Graphic.h"

namespace qx {

enum class GlyphKind { Ok, Cancel, DropDown, Up, Right, Calendar, Search, Upload, Refresh, Edit, Document };

TBitmap DrawGlyph(GlyphKind kind, int size = 16);

} // namespace qx
