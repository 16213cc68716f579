#include "report/dialogs/TUpMaintainFrm.h"

#include "platform/system/CodePage.h"

namespace qx {

bool TUpMaintainFrm::SendCode(const QXString& code) const
{
    return SendForPayments("JRDUPSET", "JRDUPSETX", code, "设置不上报失败！"_gbk);
}

} // namespace qx
