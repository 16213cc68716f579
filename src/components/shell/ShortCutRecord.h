// A shortcut's record in the shortcut file, which docs/formats.md describes.
#pragma once

#include "platform/ui/menus/MenuItem.h"
#include "types/QXProperty.h"

namespace qx::shortcut {

inline constexpr char MENU_NAME[] = "MENUNAME";
inline constexpr char CAPTION[] = "CAPTION";
inline constexpr char IMAGE_INDEX[] = "IMAGEINDEX";
inline constexpr char USED[] = "USED";

inline constexpr char IN_USE[] = "1";
inline constexpr char REMOVED[] = "0";

// A shortcut in use. Its caption is the item's without the first part in brackets, which holds the accelerator.
QXProperty RecordFor(const TMenuItem& item);

} // namespace qx::shortcut
