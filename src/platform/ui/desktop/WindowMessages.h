// Numbered messages to windows. A handle is never used twice, so a message to a window that is gone does nothing.
// Any thread may send and post; receivers live on the UI thread and are called there.
#pragma once

#include <cstdint>

namespace qx {

// Opaque and pointer-sized, so that it can travel as a host property.
using WindowHandle = void*;

struct TMessage {
    int Msg = 0;
    std::intptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
};

class MessageReceiver {
public:
    MessageReceiver();
    virtual ~MessageReceiver();
    MessageReceiver(const MessageReceiver&) = delete;
    MessageReceiver& operator=(const MessageReceiver&) = delete;

    WindowHandle Handle() const { return FHandle; }

    // Null for a stale handle. UI thread only.
    static MessageReceiver* FromHandle(WindowHandle handle);

    virtual void WndProc(TMessage& message) = 0;

private:
    WindowHandle FHandle;
};

// Waits for the receiver and returns its result. What the receiver throws is shown, not passed on.
std::intptr_t SendMessage(WindowHandle window, int message, std::intptr_t wParam = 0, std::intptr_t lParam = 0);
void PostMessage(WindowHandle window, int message, std::intptr_t wParam = 0, std::intptr_t lParam = 0);

} // namespace qx
