// Routine: a frame-stepped sequence written as a C++20 coroutine, so timed steps read top to
// bottom:
//     Routine ShowScore() {
//         co_await WaitForSeconds{0.5f};
//         label->setText("3");
//         co_await WaitUntil{[this] { return revealed; }};
//         co_await Countdown();           // runs another routine and waits for it
//     }
//     startCoroutine(ShowScore());
// A routine runs at once until its first wait; it then resumes in the Update phase of the
// frame in which its wait is over (EndOfFrame waits resume after rendering). It stops when its
// owner's object is deactivated or destroyed, or on stopCoroutine / stopAllCoroutines.
#pragma once

#include "engine/Coroutine.h"
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineId {
    uint64_t value = 0;
    bool valid() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

// Waits a routine can co_await.
struct WaitForSeconds { float seconds; };          // scaled game time (held back at time scale 0)
struct WaitForSecondsRealtime { float seconds; };  // unscaled time
struct NextFrame {};
struct EndOfFrame {};
struct WaitFrames { int frames; };
struct WaitUntil { std::function<bool()> condition; };
struct WaitWhile { std::function<bool()> condition; };
struct WaitRoutine { RoutineId id; };  // another running routine

class Routine;

namespace detail {
struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, Frames, Seconds, RealSeconds, Until, While, Routine, StartChild };
    Kind kind = Kind::None;
    double amount = 0;  // seconds or frames as given
    double until = 0;   // armed by the runner
    bool armed = false;
    uint64_t frame = 0;
    std::function<bool()> condition;
    RoutineId routine;
};
}  // namespace detail

class Routine {
public:
    struct promise_type {
        detail::RoutineWait wait;
        std::unique_ptr<Routine> child;  // a routine awaited directly, started by the runner
        std::exception_ptr error;

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        coro::suspend_always await_transform(WaitForSeconds w) { return set(detail::RoutineWait::Kind::Seconds, w.seconds); }
        coro::suspend_always await_transform(WaitForSecondsRealtime w) {
            return set(detail::RoutineWait::Kind::RealSeconds, w.seconds);
        }
        coro::suspend_always await_transform(NextFrame) { return set(detail::RoutineWait::Kind::NextFrame, 0); }
        coro::suspend_always await_transform(EndOfFrame) { return set(detail::RoutineWait::Kind::EndOfFrame, 0); }
        coro::suspend_always await_transform(WaitFrames w) { return set(detail::RoutineWait::Kind::Frames, w.frames); }
        coro::suspend_always await_transform(WaitUntil w) {
            auto s = set(detail::RoutineWait::Kind::Until, 0);
            wait.condition = std::move(w.condition);
            return s;
        }
        coro::suspend_always await_transform(WaitWhile w) {
            auto s = set(detail::RoutineWait::Kind::While, 0);
            wait.condition = std::move(w.condition);
            return s;
        }
        coro::suspend_always await_transform(WaitRoutine w) {
            auto s = set(detail::RoutineWait::Kind::Routine, 0);
            wait.routine = w.id;
            return s;
        }
        coro::suspend_always await_transform(Routine&& r);

    private:
        coro::suspend_always set(detail::RoutineWait::Kind kind, double amount) {
            wait = {};
            wait.kind = kind;
            wait.amount = amount;
            return {};
        }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    // Hands the coroutine frame to the runner.
    Handle release() { return std::exchange(h_, {}); }

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

inline coro::suspend_always Routine::promise_type::await_transform(Routine&& r) {
    auto s = set(detail::RoutineWait::Kind::StartChild, 0);
    child = std::make_unique<Routine>(std::move(r));
    return s;
}

}  // namespace engine
