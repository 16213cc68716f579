// A worker thread. It is started, waited for and destroyed on the UI thread.
#pragma once

#include <atomic>
#include <thread>

namespace qx {

class TThread {
public:
    TThread() = default;

    // A derived class calls WaitFor in its own destructor, before its members go.
    virtual ~TThread();

    void Resume();

    // Asks the work to stop; it is up to the work to look.
    void Terminate() { FTerminated = true; }
    bool Terminated() const { return FTerminated; }
    bool Finished() const { return FFinished; }

    // Serves events meanwhile, since the work may be showing a message box.
    void WaitFor();

protected:
    virtual void Execute() = 0;

private:
    std::atomic<bool> FTerminated = false;
    std::atomic<bool> FFinished = false;
    std::thread FThread;
};

} // namespace qx
