// RotateLoop: spins its object's transform about z forever (loading spinners, sparkle stars,
// the prize wheel's idle turn). Degrees per second; negative turns clockwise. Follows scaled time
// unless set to unscaled (then it keeps turning in pause menus).
#pragma once

#include <cmath>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

class RotateLoop final : public Component {
    PD_COMPONENT(RotateLoop)
public:
    RotateLoop() = default;
    explicit RotateLoop(float speed, TimeMode timeMode = TimeMode::Scaled) : degreesPerSecond(speed), mode(timeMode) {}

    float degreesPerSecond = 90.0f;
    TimeMode mode = TimeMode::Scaled;

    void update() override {
        const Time& t = engine().time();
        const float dt = mode == TimeMode::Scaled ? t.deltaTime() : t.unscaledDeltaTime();
        transform().setLocalRotation(std::fmod(transform().localRotation() + degreesPerSecond * dt, 360.0f));
    }
};

}  // namespace engine
