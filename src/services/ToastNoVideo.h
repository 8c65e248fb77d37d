// ToastNoVideo: the "no video right now" toast. Each time its object is enabled it plays from
// the start: the dark pill and its label fade in over 0.5 s at 200 above the centre, hold 1 s,
// then rise to 600 while fading out over 2 s, and the toast switches itself off. Enabling it
// again mid-way restarts it. It never takes a tap; it runs on real time.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class ToastNoVideo : public engine::Component {
    PD_COMPONENT(ToastNoVideo)

public:
    static constexpr float kStartY = 200, kEndY = 600;
    static constexpr float kFadeIn = 0.5f, kHold = 1.0f, kRise = 2.0f;

    engine::Handle<engine::Image> bg;
    engine::Handle<engine::Label> text;

    void onEnable() override;

private:
    void Rise();
    void StopAnimations();
};
