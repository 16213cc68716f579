/*
 * Hands the chosen code to SendForPayments along with the exchange and failure text for operation
 * types.
 */
#include "report/dialogs/TOperaLargerMaintainFrm.h"

#include "platform/system/CodePage.h"
#include "report/core/ReportKeys.h"

namespace qx {

bool TOperaLargerMaintainFrm::SendCode(const QXString& code) const
{
    return SendForPayments(exchange::SET_PAYMENT_OPERATION, code, "设置操作类型失败！"_gbk);
}

} // namespace qx
