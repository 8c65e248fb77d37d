// BlurResize: the dark frame of a tutorial hint. When the hint appears the screen's taps stop,
// the frame (one dark picture with a round window on the target) grows to cover the whole
// screen from wherever the target is, the hint zooms in from ten times its size while the
// screen darkens to 70 percent, and then the skip button shows and taps come back. Four clear
// panels around the window take every tap that misses the target (the hint's own buttons lie
// on top of them).
// A hint removed while it blocks taps gives them back.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
}  // namespace engine

class BlurResize : public engine::Component {
    PD_COMPONENT(BlurResize)
public:
    static constexpr float kWait = 0.3f;
    static constexpr float kZoomDuration = 0.3f;
    static constexpr float kStartScale = 10.0f;
    static constexpr float kEndAlpha = 0.7f;
    static constexpr float kHoleBorderPixels = 64;  // the sliced borders of ui/tutorial/hole
    static constexpr float kMaxReach = 6000;

    engine::Handle<engine::GameObject> hole, top, bottom, left, right;
    float holeSize = 360;

    void OnSkipTapped();
    bool isBlockingTaps() const { return bool(blocked_); }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    engine::Routine Appear();
    void Layout();
    void GiveTapsBack();

    engine::Handle<engine::Canvas> blocked_;
};
