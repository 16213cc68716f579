// A worker thread. It is started, waited for and destroyed on the UI thread.
#pragma once

#include <atomic>
#include <stop_token>
#include <thread>

namespace qx {

class TThread {
public:
    TThread() = default;

    // A derived class calls WaitFor in its own destructor, before its members go.
    virtual ~TThread();

    void Resume();

    // Asks the work to stop; it is up to the work to look, or to hand the token to what honours it.
    void Terminate() { FStop.request_stop(); }
    bool Terminated() const { return FStop.stop_requested(); }
    std::stop_token StopToken() const { return FStop.get_token(); }
    bool Finished() const { return FFinished; }

    // Serves events meanwhile, since the work may be showing a message box.
    void WaitFor();

protected:
    virtual void Execute() = 0;

private:
    std::stop_source FStop;
    std::atomic<bool> FFinished = false;
    std::thread FThread;
};

} // namespace qx
