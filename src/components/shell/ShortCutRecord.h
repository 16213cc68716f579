// The keys of a shortcut's record in the shortcut file, which docs/formats.md describes.
#pragma once

namespace qx::shortcut {

inline constexpr char MENU_NAME[] = "MENUNAME";
inline constexpr char CAPTION[] = "CAPTION";
inline constexpr char IMAGE_INDEX[] = "IMAGEINDEX";
inline constexpr char USED[] = "USED";

inline constexpr char IN_USE[] = "1";
inline constexpr char REMOVED[] = "0";

} // namespace qx::shortcut
