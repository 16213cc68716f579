#include "host/comm/Requests.h"

#include "common/Messages.h"
#include "host/Services.h"
#include "host/comm/TQXCom.h"
#include "platform/ui/desktop/Cursor.h"

namespace qx {

bool SendRequestEx(const QXString& functionCode, QXIniPlus request, QXIniPlus& reply,
                   const QXString& continuationSection, bool keepPartial, bool rethrow)
{
    try {
        const HourGlass hourGlass;
        reply.clear();
        while (true) {
            QXIniPlus part = QXCom().CommString(functionCode, request);
            QXProperty continuation;
            part.GetProperty(continuation, continuationSection);
            reply.Merge(std::move(part));
            if (continuation.empty()) {
                return true;
            }
            request.SetProperty(continuationSection, std::move(continuation));
        }
    } catch (const TException& error) {
        if (rethrow) {
            throw;
        }
        ShowErrorMessage(error.Message);
        return keepPartial && !reply.empty();
    }
}

bool SendRequest(const QXString& functionCode, const QXIniPlus& request)
{
    QXIniPlus reply;
    return SendRequestEx(functionCode, request, reply);
}

} // namespace qx
