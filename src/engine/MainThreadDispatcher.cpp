/*
 * Collects functions under a mutex and runs them later in batches on the thread that calls
 * drain().
 */
#include "engine/MainThreadDispatcher.h"

#include <exception>

#include "engine/Log.h"

namespace engine {

void MainThreadDispatcher::enqueue(std::function<void()> action) {
    // Calling an empty std::function throws, so it is never queued.
    if (!action) return;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
}

size_t MainThreadDispatcher::drain() {
    if (draining_) return 0;
    {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) return 0;
        // Swapping empties queue_ in one step, so an action may call enqueue() without deadlocking
        // or disturbing the loop over running_.
        running_.swap(queue_);
    }
    draining_ = true;
    size_t ran = 0;
    for (auto& action : running_) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::errorf("main-thread action threw: ", e.what());
        } catch (...) {
            Log::error("main-thread action threw a non-standard exception");
        }
        ++ran;
    }
    running_.clear();
    draining_ = false;
    return ran;
}

size_t MainThreadDispatcher::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace engine
