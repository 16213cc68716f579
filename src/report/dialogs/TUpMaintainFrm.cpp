/*
 * Hands the chosen code to SendForPayments along with the exchange for the reporting mark.
 */
#include "report/dialogs/TUpMaintainFrm.h"

#include "platform/system/CodePage.h"
#include "report/core/ReportKeys.h"

namespace qx {

bool TUpMaintainFrm::SendCode(const QXString& code) const
{
    return SendForPayments(exchange::SET_TO_BE_REPORTED, code, "设置不上报失败！"_gbk);
}

} // namespace qx
