// Game time: scaled and unscaled time, their frame deltas, time scale and frame count.
// The clock behind it is injectable: the window build reads the steady clock, headless runs and
// tests advance a simulated clock by a fixed step per frame (reproducible, faster than real time).
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Source of real seconds. now() must never go backwards.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() = 0;
    // Called once per frame by the loop; a simulated clock steps here.
    virtual void onFrame() {}
};

class SteadyClock final : public Clock {
public:
    SteadyClock();
    double now() override;

private:
    double origin_;
};

// Advances by a fixed step every frame, or by hand with advance().
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(double stepSeconds = 1.0 / 60.0) : step_(stepSeconds) {}
    double now() override { return now_; }
    void onFrame() override { now_ += step_; }
    void advance(double seconds) { now_ += seconds; }
    double step() const { return step_; }
    void setStep(double s) { step_ = s; }

private:
    double step_;
    double now_ = 0;
};

// The per-frame time values every component reads (through Engine::time()).
class Time {
public:
    // Longest frame delta passed to the game; a stall (debugger, slow disk) does not make
    // everything jump. Unscaled time is clamped the same way.
    static constexpr double kMaxDelta = 1.0 / 3.0;

    float deltaTime() const { return static_cast<float>(delta_); }  // scaled, seconds
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    double time() const { return time_; }  // scaled seconds since start
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return unscaledTime_; }
    float timeScale() const { return scale_; }
    void setTimeScale(float s) { scale_ = s > 0 ? s : 0; }  // negative or NaN: stopped
    uint64_t frameCount() const { return frame_; }

    // Frame loop only: takes the real delta since the previous frame.
    void beginFrame(double realDelta);

private:
    double delta_ = 0, unscaledDelta_ = 0, time_ = 0, unscaledTime_ = 0;
    float scale_ = 1;
    uint64_t frame_ = 0;
};

}  // namespace engine
