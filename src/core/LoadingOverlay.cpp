/*
 * Advances timed runs and reports the bar through the onFill and onVisible callbacks. start()
 * queues a run; each tick() takes the list out, moves every run on, puts unfinished ones back and
 * only then calls the due actions, so those may call start() themselves.
 */
#include "core/LoadingOverlay.h"

#include <algorithm>

#include "engine/Log.h"

void LoadingOverlay::start(float duration, std::function<void()> action, float delay) {
    Run r;
    r.duration = std::max(0.0f, duration);
    r.delay = std::max(0.0f, delay);
    r.action = std::move(action);
    r.serial = ++serial_;
    runs_.push_back(std::move(r));
    setVisible(true);
    setFill(0);
}

void LoadingOverlay::tick(float dt) {
    if (runs_.empty()) return;
    // Actions may start new runs (a scene change asking for another overlay): work on a copy.
    std::vector<Run> runs = std::move(runs_);
    runs_.clear();
    const unsigned latest = runs.back().serial;
    std::vector<std::function<void()>> toFire;
    std::vector<Run> keep;
    for (auto& r : runs) {
        r.elapsed += dt;
        const float t = r.elapsed - r.delay;
        if (t < 0) {
            keep.push_back(std::move(r));
            continue;
        }
        // A zero duration completes at the first tick past the delay, without dividing by zero.
        const float f = r.duration <= 0 ? 1.0f : std::min(1.0f, t / r.duration);
        if (r.serial == latest) setFill(f);
        if (!r.fired && f > kActionThreshold) {
            r.fired = true;
            if (r.action) toFire.push_back(std::move(r.action));
        }
        if (f < 1.0f) keep.push_back(std::move(r));
    }
    // Runs added by an onFill callback during the loop are kept, after the older ones.
    keep.insert(keep.end(), std::make_move_iterator(runs_.begin()), std::make_move_iterator(runs_.end()));
    runs_ = std::move(keep);
    for (auto& fn : toFire) {
        try {
            fn();
        } catch (const std::exception& e) {
            engine::Log::errorf("loading overlay action failed: ", e.what());
        }
    }
    // Checked after the actions, so a run one of them started keeps the overlay up.
    if (runs_.empty()) setVisible(false);
}

void LoadingOverlay::setFill(float f) {
    fill_ = f;
    if (onFill) onFill(f);
}

void LoadingOverlay::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    if (onVisible) onVisible(v);
}
