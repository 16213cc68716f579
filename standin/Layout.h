// Where things lie in an installation of the stand-in host. Every path is relative to its directory.
#pragma once

namespace qx::standin::layout {

inline constexpr char LIBRARIES[] = "Bin\\";
inline constexpr char PLUGINS[] = "Plugin\\";
inline constexpr char PARAMETERS[] = "SysProp\\";
inline constexpr char LANGUAGE[] = "Language\\";
inline constexpr char IMAGES[] = "Language\\Images\\";
inline constexpr char REPORTS[] = "Reports\\";
// Where the plug-in keeps its journal of deliveries, in the installation's data.
inline constexpr char DELIVERIES[] = "BankData\\Quorant\\Deliveries\\";

inline constexpr char SYSTEM_DATA[] = "SysData";
inline constexpr char REGISTRY[] = "SysData\\registry.json";
inline constexpr char KEY[] = "SysData\\cipher.key";
inline constexpr char DATABASE[] = "SysData\\backend.sqlite";
inline constexpr char LOG[] = "SysData\\host.log";

} // namespace qx::standin::layout
