/*
 * Builds a single request from the first row's date and the chosen code, however many rows were
 * passed in.
 */
#include "report/dialogs/TOperaMaintainFrm.h"

#include "common/Messages.h"
#include "host/Services.h"
#include "host/comm/TQXCom.h"
#include "report/core/ReportKeys.h"

namespace qx {

bool TOperaMaintainFrm::SendCode(const QXString& code) const
{
    // Without rows the date is empty, and the request still goes out.
    const QXString date = Rows().empty() ? QXString() : Rows().front().GetValue(row_key::DATA_DATE);
    QXIniPlus request;
    // The back end spells the section unlike the function.
    request.SetProperty(exchange::SET_TOTALS_OPERATION.Request,
                        {{row_key::DATA_DATE, date}, {row_key::OPERATION, code}});
    try {
        QXCom().CommString(exchange::SET_TOTALS_OPERATION.Code, std::move(request));
    } catch (const TException& error) {
        ShowErrorMessage(error.Message);
    }
    // True after a failure too, so the dialog closes once the error has been shown.
    return true;
}

} // namespace qx
