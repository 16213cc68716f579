// The keys under which the host's store keeps the system parameters.
#pragma once

namespace qx {

inline constexpr char STORE_DISTRICT[] = "SysProp::District";
inline constexpr char STORE_FILE_MANAGE[] = "SysProp::FileManage";
inline constexpr char STORE_MENU[] = "SysProp::Menu";
inline constexpr char STORE_PATTERN[] = "SysProp::Pattern";
inline constexpr char STORE_PUB_PARAM[] = "SysProp::PubParam";
inline constexpr char STORE_REP_CONTENT[] = "SysProp::RepContent";
inline constexpr char STORE_REP_DESCRIPT[] = "SysProp::RepDescript";
inline constexpr char STORE_SYS_PARAM[] = "SysProp::SysParam";

} // namespace qx
