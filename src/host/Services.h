// The module-wide service objects. InitFramework creates them; afterwards any thread may use them.
#pragma once

#include "host/ServiceSlot.h"

namespace qx {

class TFileManage;
class TGlobalVar;
class TQXCom;
class TQXPrint;
class TSysProperty;

struct FrameworkServices {
    ServiceSlot<TSysProperty> SysProperty{"TSysProperty"};
    ServiceSlot<TFileManage> FileManage{"TFileManage"};
    ServiceSlot<TQXCom> Com{"TQXCom"};
    ServiceSlot<TQXPrint> Print{"TQXPrint"};
    ServiceSlot<TGlobalVar> GlobalVar{"TGlobalVar"};
};

inline FrameworkServices Services;

inline TSysProperty& SysProperty()
{
    return Services.SysProperty.Get();
}

inline TQXCom& QXCom()
{
    return Services.Com.Get();
}

} // namespace qx
