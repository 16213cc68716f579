/*
 * Gives each receiver a numeric handle and delivers messages to it on the UI thread. The handle is
 * looked up only when the message is delivered, so one posted to a receiver that has since been
 * destroyed is dropped.
 */
#include "platform/ui/desktop/WindowMessages.h"

#include "platform/ui/desktop/ErrorGuard.h"
#include "platform/ui/desktop/UiThread.h"

#include <unordered_map>

namespace qx {
namespace {

std::unordered_map<WindowHandle, MessageReceiver*>& Receivers()
{
    static std::unordered_map<WindowHandle, MessageReceiver*> receivers;
    return receivers;
}

// Counts up from 1, so null is never handed out and an old handle does not come to mean a newer
// receiver.
WindowHandle NewHandle()
{
    static std::uintptr_t last = 0;
    return reinterpret_cast<WindowHandle>(++last);
}

} // namespace

MessageReceiver::MessageReceiver() : FHandle(NewHandle())
{
    Receivers()[FHandle] = this;
}

MessageReceiver::~MessageReceiver()
{
    Receivers().erase(FHandle);
}

MessageReceiver* MessageReceiver::FromHandle(WindowHandle handle)
{
    const auto found = Receivers().find(handle);
    return found == Receivers().end() ? nullptr : found->second;
}

std::intptr_t SendMessage(WindowHandle window, int message, std::intptr_t wParam, std::intptr_t lParam)
{
    // Lives on the caller's stack, which works because RunOnUiThread waits.
    TMessage sent{message, wParam, lParam};
    RunOnUiThread([window, &sent] {
        if (MessageReceiver* receiver = MessageReceiver::FromHandle(window)) {
            Guard([&] { receiver->WndProc(sent); });
        }
    });
    return sent.Result;
}

void PostMessage(WindowHandle window, int message, std::intptr_t wParam, std::intptr_t lParam)
{
    PostToUiThread([=] { SendMessage(window, message, wParam, lParam); });
}

} // namespace qx
