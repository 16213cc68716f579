// No exception may unwind through Qt, a C library, a thread's top or a plug-in export. At each such boundary a guard
// hands it to the application's handler, which shows it. Any thread may call it.
#pragma once

namespace qx {

// Shows the exception that is being handled, so call it inside a catch block.
void HandleException() noexcept;

// True when the work ended without an exception.
template <typename Work>
bool Guard(Work&& work) noexcept
{
    try {
        work();
        return true;
    } catch (...) {
        HandleException();
        return false;
    }
}

// How the floors above show their own kind of exception, which this layer cannot know. The presenter is called
// inside a catch block and lets every other kind pass.
using ExceptionPresenter = void (*)();
void SetExceptionPresenter(ExceptionPresenter presenter);

} // namespace qx
