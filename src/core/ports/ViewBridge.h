// ViewBridge: how the core drives views it does not know the type of (the UI toolkit sets these
// once at start-up): an image's fill amount and sprite, a label's text. Each call is given the
// view's object and does nothing when the object is null or has no such component. Unset
// functions do nothing, so the core runs headless and in tests without a UI.
#pragma once

#include <functional>
#include <string_view>

namespace engine {
class GameObject;
}

struct ViewBridge {
    std::function<void(engine::GameObject*, float)> setFillAmount;
    std::function<void(engine::GameObject*, std::string_view)> setSprite;
    std::function<void(engine::GameObject*, std::string_view)> setText;
    // The value label of a coin reward popup (its CoinRewardPopup's label), or nullptr.
    std::function<engine::GameObject*(engine::GameObject*)> findCoinRewardLabel;
    // Asks "watch a video for this?" (the ad-video popup) and runs yes when the player agrees;
    // false when it cannot ask (no such popup): the caller then shows the video at once.
    std::function<bool(std::function<void()> yes)> askBeforeVideo;

    static ViewBridge& instance() {
        static ViewBridge bridge;
        return bridge;
    }
    void fill(engine::GameObject* o, float v) const {
        if (o && setFillAmount) setFillAmount(o, v);
    }
    void sprite(engine::GameObject* o, std::string_view s) const {
        if (o && setSprite) setSprite(o, s);
    }
    void text(engine::GameObject* o, std::string_view s) const {
        if (o && setText) setText(o, s);
    }
};
