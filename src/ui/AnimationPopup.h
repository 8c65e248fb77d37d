// AnimationPopup: animates one popup (a dimmed backdrop and a content panel) in when it is
// enabled and out on OnHide, and tells its owner through three callbacks:
//   onAnimationStart(isShow)      a show or hide starts
//   onCompleted(isShow)           a show or hide finished
//   onAnimationCompleted(isShow)  0.5 s (game time) after a show finished; at once after a hide
// Every animation lasts ANIMATION_DURATION (0.15 s) on unscaled time, so popups animate while
// the game clock is paused; the delays (showDelay, showDuration) are game-time delayed calls.
// OnHide while an animation runs is ignored (a double tap cannot start two hides).
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

enum class PopupAnimationType : int32_t { scale = 0, moveLeft = 1, moveRight = 2, moveDown = 3, none = 4 };
PD_ENUM_NAMES(PopupAnimationType, {"scale", PopupAnimationType::scale}, {"moveLeft", PopupAnimationType::moveLeft},
              {"moveRight", PopupAnimationType::moveRight}, {"moveDown", PopupAnimationType::moveDown},
              {"none", PopupAnimationType::none})

class AnimationPopup : public engine::Component {
    PD_COMPONENT(AnimationPopup)
public:
    static constexpr float ANIMATION_DURATION = 0.15f;
    static constexpr float kAnimationCompletedDelay = 0.5f;

    // --- set in the layout ---------------------------------------------------------
    engine::Handle<engine::Image> background;  // may be absent
    engine::Handle<engine::GameObject> content;
    PopupAnimationType animationType = PopupAnimationType::moveLeft;
    float backgroundEndAlpha = 0.9f;
    float showDuration = 0;
    float showDelay = 0;
    bool delayInitOnly = false;
    bool destroyOnHide = false;
    bool showInterOnHide = false;

    std::function<void(bool)> onCompleted;
    std::function<void(bool)> onAnimationCompleted;
    std::function<void(bool)> onAnimationStart;

    void OnShow();
    void OnHide();
    void HideContent();
    bool isAnimationCompleted() const { return isAnimationCompleted_; }

    float initialPositionX() const { return initialPositionX_; }
    float initialPositionY() const { return initialPositionY_; }
    float hidePositionX() const { return signedHideX(); }
    float hidePositionY() const { return hidePositionY_; }

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    float signedHideX() const;
    void executeHide();
    void completion(bool isShow);
    void killTweens();
    void setContentX(float x);
    void setContentY(float y);
    void call(const std::function<void(bool)>& fn, bool isShow, const char* what);

    float initialPositionX_ = 0, initialPositionY_ = 0;
    float hidePositionX_ = 0, hidePositionY_ = 0;
    bool isAnimationCompleted_ = true;
};
