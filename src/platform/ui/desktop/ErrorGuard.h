// No exception may unwind through Qt, a C library, a thread's top or a plug-in export. At each such boundary a guard
// hands it to the application's handler, which shows it. Any thread may call it.
#pragma once

namespace qx {

// Shows the exception that is being handled, so call it inside a catch block.
void HandleException() noexcept;
// Writes it to the log instead, where a box would come back with every repaint.
void LogException() noexcept;

// True when the work ended without an exception; one goes to the handler, which HandleException or LogException is.
template <typename Work>
bool Guard(Work&& work, void (*handler)() noexcept = HandleException) noexcept
{
    try {
        work();
        return true;
    } catch (...) {
        handler();
        return false;
    }
}

// How the floors above show and log their own kind of exception, which this layer cannot know. Each is called inside
// a catch block and lets every other kind pass.
using ExceptionPresenter = void (*)();
void SetExceptionPresenter(ExceptionPresenter presenter);
void SetExceptionLogger(ExceptionPresenter logger);

} // namespace qx
