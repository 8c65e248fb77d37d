// LoadingOverlay: the progress of the loading overlay's bar. start() shows the overlay with the
// fill at 0; after `delay` seconds the fill runs linearly to 1 over `duration` seconds of
// unscaled time. The first time the fill is above 0.68 the run's action fires (once); when the
// fill reaches 1 the run ends and, when no other run is going, the overlay hides.
// Overlapping runs each keep their action; the bar shows the latest run. Ticked by the game manager.
#pragma once

#include <functional>
#include <vector>

class LoadingOverlay {
public:
    static constexpr float kActionThreshold = 0.68f;

    void start(float duration, std::function<void()> action, float delay);
    // Advances every run; fires actions and hides when done.
    void tick(float unscaledDelta);

    bool visible() const { return visible_; }
    float fill() const { return fill_; }
    size_t runningCount() const { return runs_.size(); }

    // Views: fill changes and showing/hiding.
    std::function<void(float)> onFill;
    std::function<void(bool)> onVisible;

private:
    struct Run {
        float duration = 0, delay = 0, elapsed = 0;
        std::function<void()> action;
        bool fired = false;
        unsigned serial = 0;
    };
    void setFill(float f);
    void setVisible(bool v);

    std::vector<Run> runs_;
    float fill_ = 0;
    bool visible_ = false;
    unsigned serial_ = 0;
};
