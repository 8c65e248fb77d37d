/*
 * Saves up frame time and spends it in whole 0.02 s steps, so the turn follows elapsed time and
 * not the number of frames.
 */
#include "ui/adapt/AnimationRotate.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"

void AnimationRotate::update() {
    pending_ += engine().time().deltaTime();
    int steps = 0;
    while (pending_ >= kPhysicsStep && steps < 50) {  // at most a second of catching up
        // A 0.05 s frame takes two steps and carries 0.01 s over.
        pending_ -= kPhysicsStep;
        ++steps;
    }
    if (steps == 0) return;
    auto& t = transform();
    t.setLocalRotation(std::fmod(t.localRotation() + rotateSpeed * float(steps), 360.0f));
}

PD_REGISTER_COMPONENT(AnimationRotate) { bind.field("rotateSpeed", &AnimationRotate::rotateSpeed); }
