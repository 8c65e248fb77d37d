// MainThreadDispatcher: hands work from any thread (downloads, ad callbacks, file loaders) to
// the main thread. enqueue() from anywhere; drain() once per frame from the main loop.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadDispatcher {
public:
    // Any thread.
    void enqueue(std::function<void()> action);
    // Main thread, once per frame. Runs what was queued before the call, in order, outside the
    // lock. A throwing action is logged and the rest still run; actions queued while draining
    // wait for the next drain. Returns how many actions ran.
    size_t drain();
    // Any thread.
    size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
    std::vector<std::function<void()>> running_;  // reused between frames to keep its capacity
    bool draining_ = false;                       // a drain() from inside an action does nothing
};

}  // namespace engine
