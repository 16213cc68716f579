// The common library: shows the back end's error replies, and previews and prints lists.
#include "common/Messages.h"
#include "common/TDLLWrapper.h"
#include "common/Translation.h"
#include "host/abi/CommonLibrary.h"
#include "platform/ui/desktop/MessageBox.h"
#include "platform/ui/desktop/UiThread.h"
#include "standin/libraries/Exporting.h"
#include "standin/libraries/HostCalls.h"
#include "standin/libraries/common/PrintPreview.h"
#include "types/TException.h"

namespace qx::standin {
namespace {

// The box reads "message (code)", followed by each line of the detail that says something more.
void ShowErrorReply(std::string_view reply)
{
    enum ReplyLine { Mark, ReturnCode, Message, Detail };
    QXStringVector lines = StrSplit(reply, LINE_BREAK, true);
    lines.resize(std::max<std::size_t>(lines.size(), Detail));

    const QXString message = lines[Message].empty() ? GetKind5CodeText(lines[ReturnCode]) : lines[Message];
    QXString text = message + " (" + lines[ReturnCode] + ")";
    for (const QXString& line : std::span(lines).subspan(Detail)) {
        if (!line.empty() && line != message) {
            text += LINE_BREAK + line;
        }
    }
    ShowMessageBox(text, TranslateText("BLCMN01"), MB_ICONERROR);
}

} // namespace

extern "C" {

QX_EXPORT calls::Init Init;
QX_EXPORT abi::common::CallFunc CallFunc;

int Init(const char* appName)
{
    try {
        return TDLLWrapper::LoadDLLs(appName);
    } catch (const TException&) {
        return FAILED;
    }
}

int CallFunc(QXIniPlus* request, QXIniPlus* /*reply*/)
{
    const QXString command = request->GetValue("COMMAND", "COMMAND");
    switch (StrToInteger(command)) {
    case abi::common::SHOW_SERVER_ERROR:
        ShowErrorReply(request->GetValue("ERRMSG", "ERRMSG"));
        return SUCCEEDED;
    case abi::common::PRINT_REPORT:
        RunOnUiThread([request] { OpenPrintPreview(*request); });
        return SUCCEEDED;
    default:
        throw TException("The common library has no command " + command + ".");
    }
}

} // extern "C"

} // namespace qx::standin
