/*
 * Measures steady-clock seconds from an origin fixed at construction, and turns each frame's real
 * delta into clamped, scaled running totals.
 */
#include "engine/Time.h"

#include <algorithm>
#include <chrono>

namespace engine {

namespace {
double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SteadyClock::SteadyClock() : origin_(steadySeconds()) {}

double SteadyClock::now() { return steadySeconds() - origin_; }

void Time::beginFrame(double realDelta) {
    // A 2 s stall at scale 0.5 adds 1/3 s unscaled and 1/6 s scaled.
    unscaledDelta_ = std::clamp(realDelta, 0.0, kMaxDelta);
    delta_ = unscaledDelta_ * scale_;
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
    ++frame_;
}

}  // namespace engine
