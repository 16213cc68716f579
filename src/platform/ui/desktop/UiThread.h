// Widgets live on the UI thread; this is how other threads get work done there.
#pragma once

#include <functional>

namespace qx {

bool IsUiThread();

// Runs the work on the UI thread and waits for it. What it throws reaches the caller.
void RunOnUiThread(const std::function<void()>& work);

// Queues the work, also when called on the UI thread. What it throws is shown.
void PostToUiThread(std::function<void()> work);

// Serves the events that are waiting. Does nothing on another thread.
void ProcessMessages();

} // namespace qx
