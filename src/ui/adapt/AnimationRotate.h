// AnimationRotate: turns its object by rotateSpeed degrees every physics step (50 a second;
// negative turns clockwise), whatever the frame rate.
#pragma once

#include "engine/Component.h"

class AnimationRotate : public engine::Component {
    PD_COMPONENT(AnimationRotate)
public:
    static constexpr float kPhysicsStep = 0.02f;
    float rotateSpeed = -1;

    void update() override;

private:
    float pending_ = 0;
};
