// The names in the menu file, which docs/formats.md describes.
#pragma once

namespace qx::menufile {

inline constexpr char ENTRIES[] = "MENU";
inline constexpr char KEY[] = "MnuMnuSub";
inline constexpr char PARENT_KEY[] = "MnuMnuFat";
inline constexpr char CAPTION[] = "MnuMnuDsp";
inline constexpr char LIBRARY[] = "MnuMnuDll";
inline constexpr char POSITION[] = "MnuDspLvl";
inline constexpr char ROOT[] = "MENU";

inline constexpr char GRANTS[] = "AUCBITPOS";
inline constexpr char USER_TYPE[] = "AucMnuTyp";
inline constexpr char USER_FLAG[] = "AucMnuFlg";
inline constexpr char GRANTED_KEY[] = "AucMnuSub";
inline constexpr char AUTHORITY_BIT[] = "AucBitPos";

} // namespace qx::menufile
