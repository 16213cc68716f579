#include "report/dialogs/TOperaLargerMaintainFrm.h"

#include "platform/system/CodePage.h"

namespace qx {

bool TOperaLargerMaintainFrm::SendCode(const QXString& code) const
{
    return SendForPayments("JROPTSET", "JROPTSETX", code, "设置操作类型失败！"_gbk);
}

} // namespace qx
