// UiEvent: a list of callbacks a widget fires (a button's onClick, a slider's onValueChanged).
// addListener returns a token for removeListener. Listeners added or removed while the event is
// being fired take effect from the next invoke(); a listener removed mid-dispatch is not called.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using ListenerToken = uint64_t;

template <class... Args>
class UiEvent {
public:
    using Fn = std::function<void(Args...)>;

    ListenerToken addListener(Fn fn) {
        const ListenerToken token = ++nextToken_;
        listeners_.push_back({token, std::move(fn), true});
        return token;
    }
    // False when the token is unknown (already removed).
    bool removeListener(ListenerToken token) {
        for (auto& l : listeners_)
            if (l.token == token && l.alive) {
                l.alive = false;
                if (depth_ == 0) compact();
                return true;
            }
        return false;
    }
    void removeAllListeners() {
        for (auto& l : listeners_) l.alive = false;
        if (depth_ == 0) compact();
    }
    size_t listenerCount() const {
        size_t n = 0;
        for (auto& l : listeners_) n += l.alive ? 1 : 0;
        return n;
    }
    void invoke(Args... args) {
        ++depth_;
        const size_t count = listeners_.size();  // listeners added during dispatch wait
        for (size_t i = 0; i < count; ++i) {
            if (!listeners_[i].alive) continue;
            Fn fn = listeners_[i].fn;  // the vector may grow while fn runs
            fn(args...);
        }
        if (--depth_ == 0) compact();
    }

private:
    struct Entry {
        ListenerToken token;
        Fn fn;
        bool alive;
    };
    void compact() {
        std::erase_if(listeners_, [](const Entry& e) { return !e.alive; });
    }
    std::vector<Entry> listeners_;
    ListenerToken nextToken_ = 0;
    int depth_ = 0;
};

}  // namespace engine
