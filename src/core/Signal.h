// Signal: a list of callbacks that later code subscribes to (views, markers, sounds).
// connect() returns an id for disconnect(); emit() calls every subscriber in connection order.
// Main thread only. A subscriber may disconnect itself (or others) while the signal emits.
#pragma once

#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class Signal {
public:
    using Id = int;

    Id connect(std::function<void(Args...)> fn) {
        slots_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void disconnect(Id id) {
        for (auto& s : slots_)
            if (s.id == id) s.fn = nullptr;
    }
    void clear() { slots_.clear(); }
    bool empty() const {
        for (auto& s : slots_)
            if (s.fn) return false;
        return true;
    }
    void emit(Args... args) const {
        // Index loop: subscribers may connect while we emit (they are called from the next emit).
        const size_t n = slots_.size();
        for (size_t i = 0; i < n && i < slots_.size(); ++i) {
            auto fn = slots_[i].fn;
            if (fn) fn(args...);
        }
    }

private:
    struct Slot {
        Id id;
        std::function<void(Args...)> fn;
    };
    std::vector<Slot> slots_;
    Id lastId_ = 0;
};
