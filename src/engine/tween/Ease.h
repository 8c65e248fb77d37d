// Ease: easing curves for tweens. Each maps progress t in [0,1] to eased progress; every curve
// gives exactly 0 at t = 0 and exactly 1 at t = 1 (t is clamped), back and elastic curves
// overshoot in between. Pure functions, no state.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,  // overshoot 1.70158
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};

// The overshoot of the back curves (about 10% past the end).
constexpr float kBackOvershoot = 1.70158f;

float evaluate(Ease ease, float t);

// "OutBack" etc., for logs and the automation driver.
const char* easeName(Ease ease);

}  // namespace engine
