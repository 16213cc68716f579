#include "common/Messages.h"

#include "common/Translation.h"
#include "host/HostServices.h"
#include "host/abi/CommonLibrary.h"
#include "host/comm/Protocol.h"
#include "platform/system/CodePage.h"
#include "platform/system/Exception.h"
#include "platform/ui/desktop/ErrorGuard.h"
#include "platform/ui/desktop/MessageBox.h"
#include "types/TException.h"

namespace qx {
namespace {

constexpr std::string_view INFO_CAPTION = "BLCMN00";
constexpr std::string_view ERROR_CAPTION = "BLCMN01";

enum ReplyLine { Mark, ReturnCode, Message, Detail, LineCount };

QXStringVector Lines(std::string_view text)
{
    return StrSplit(text, LINE_BREAK, true);
}

// A long detail is a run of "[item]", each item a message code.
void AppendDetail(std::string_view detail, QXStringVector& lines)
{
    constexpr std::size_t SHORTEST_ITEM_RUN = 8;
    if (detail.size() < SHORTEST_ITEM_RUN) {
        lines.emplace_back(detail);
        return;
    }
    while (!detail.empty()) {
        const std::string_view item = detail.substr(0, FindChar(detail, "]"));
        if (!item.empty()) {
            lines.push_back(GetKind5CodeText(StrTrimLeft(item, '['), false));
        }
        detail.remove_prefix(std::min(item.size() + 1, detail.size()));
    }
}

} // namespace

int ShowMessageBox(std::string_view text, std::string_view caption, int type)
{
    return MessageBox(text, caption, type);
}

void ShowInfoMessage(std::string_view text, std::string_view caption)
{
    ShowMessageBox(TranslateText(text), TranslateText(caption.empty() ? INFO_CAPTION : caption), MB_ICONINFORMATION);
}

void ShowErrorMessage(std::string_view text, std::string_view caption)
{
    if (const QXStringVector lines = Lines(text); lines.size() >= LineCount && lines[Mark] == SERVER_ERROR_MARK) {
        ShowServerError(text);
        return;
    }
    ShowMessageBox(GetCodeText(text, false), GetCodeText(caption.empty() ? ERROR_CAPTION : caption), MB_ICONERROR);
}

namespace {

// The message of the TException or Exception that is being handled; any other kind is thrown on.
std::string CurrentExceptionMessage()
{
    try {
        throw;
    } catch (const TException& error) {
        return error.Message;
    } catch (const Exception& error) {
        return error.Message;
    }
}

} // namespace

void ShowCurrentException()
{
    ShowErrorMessage(CurrentExceptionMessage());
}

void LogCurrentException()
{
    WriteErrorLog(CurrentExceptionMessage());
}

bool RunOrShowError(const std::function<void()>& work) noexcept
{
    try {
        work();
        return true;
    } catch (...) {
        Guard(ShowCurrentException);
        return false;
    }
}

void ShowServerError(std::string_view reply)
{
    QXIniPlus request;
    request.SetValue("ERRMSG", "ERRMSG", reply);
    request.SetValue("INITPARA", "ERRTYP", "SERVER");
    QXIniPlus ignored;
    if (CallCommonDll(abi::common::SHOW_SERVER_ERROR, request, ignored) != 0) {
        QXStringVector lines;
        GetServerErrorLines(reply, lines);
        ShowMessageBox(lines.Join(LINE_BREAK), TranslateText(ERROR_CAPTION), MB_ICONERROR);
    }
}

void GetServerErrorLines(std::string_view reply, QXStringVector& lines)
{
    const QXStringVector given = Lines(reply);
    if (given.size() > ReturnCode) {
        lines.push_back(given[ReturnCode]);
    }
    if (given.size() > Message) {
        lines.push_back(GetKind5CodeText(given[given[Message].empty() ? ReturnCode : Message]));
    }
    if (given.size() > Detail) {
        AppendDetail(given[Detail], lines);
    }
}

int CallCommonDll(int command, QXIniPlus& request, QXIniPlus& reply)
{
    auto* callFunc = FindFunction<abi::common::CallFunc>(GetSysPropertyPtr(property::COMMON_LIBRARY), "CallFunc");
    if (callFunc == nullptr) {
        return -1;
    }
    request.SetProperty("COMMAND", {{"COMMAND", IntToString(command)}});
    try {
        callFunc(&request, &reply);
        return 0;
    } catch (const TException& error) {
        ShowErrorMessage(error.Message);
        return -1;
    }
}

} // namespace qx
