/*
 * Drives a popup in and out with tweens on its content and backdrop. onEnable leads to OnShow, at
 * once or after showDelay; OnHide leads to executeHide, directly or when an interstitial closes.
 * Both paths end in completion, which updates the object and tells the owner.
 * isAnimationCompleted_ joins them: starting a tween clears it, completion sets it, and OnHide
 * returns early while it is false. The positions recorded in awake must exist before any of this
 * runs.
 */
#include "ui/AnimationPopup.h"

#include <cmath>
#include <exception>

#include "core/ports/SoundHub.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "ads/IAdController.h"

using namespace engine;

void AnimationPopup::awake() {
    initialPositionX_ = gameObject()->transform().localPosition().x;
    initialPositionY_ = content ? content->transform().localPosition().y : 0;
    // The hidden spots lie two screen widths to the left and one screen height down. With both
    // resting values 0 and a 1080 x 1920 screen they are -2160 and -1920.
    hidePositionX_ = initialPositionX_ - 2.0f * float(Screen::width());
    hidePositionY_ = initialPositionY_ - float(Screen::height());
}

void AnimationPopup::start() {
    if (auto* sound = engine().service<ISoundHub>()) sound->AddSoundForButtons(*gameObject());
}

void AnimationPopup::onEnable() {
    // Drops calls left from an earlier opening; it must come before the invokes below, or it would
    // cancel those too.
    cancelInvoke();
    // Counted from enabling, so showDelay uses up part of it: with showDuration 3 and showDelay 1,
    // the hide is due 2 s after the show starts.
    if (showDuration > 0) invoke("OnHide", showDuration, [this] { OnHide(); });
    if (showDelay <= 0) {
        OnShow();
    } else {
        // Without this the content would stand at its resting place during the delay and then jump
        // away to animate in.
        HideContent();
        invoke("OnShow", showDelay, [this] { OnShow(); });
        // Clearing the field makes the delay apply to the first enabling only; later ones take the
        // branch that shows at once.
        if (delayInitOnly) showDelay = 0;
    }
}

void AnimationPopup::onDisable() {
    // Closed from outside mid-animation: the next opening starts clean.
    killTweens();
    // completion() normally sets this at the tween's end, which a tween killed midway does not
    // reach. Left false, it would make OnHide return at once.
    isAnimationCompleted_ = true;
}

float AnimationPopup::signedHideX() const {
    // Only the size of hidePositionX_ is used and the type picks the side: from -2160, moveRight
    // gives 2160 and the other types give -2160.
    const float magnitude = std::fabs(hidePositionX_);
    return animationType == PopupAnimationType::moveRight ? magnitude : -magnitude;
}

// Sets X and keeps the other coordinates. A rect goes through anchoredPosition because the
// sideways tweens use moveAnchored, and a start value must share their coordinate space.
void AnimationPopup::setContentX(float x) {
    if (!content) return;
    auto& t = content->transform();
    if (t.isRect()) {
        auto p = t.anchoredPosition();
        t.setAnchoredPosition({x, p.y});
    } else {
        auto p = t.localPosition();
        t.setLocalPosition({x, p.y, p.z});
    }
}

// Works in local coordinates, like the moveLocal tweens and the resting Y that awake records.
void AnimationPopup::setContentY(float y) {
    if (!content) return;
    auto p = content->transform().localPosition();
    content->transform().setLocalPosition({p.x, y, p.z});
}

// For the scaling and sliding types this sets the same start values as OnShow, so nothing jumps
// when the delay ends.
void AnimationPopup::HideContent() {
    if (content) {
        if (animationType == PopupAnimationType::moveDown)
            setContentY(hidePositionY_);
        else if (animationType == PopupAnimationType::scale)
            content->transform().setLocalScale({0, 0, 1});
        else
            setContentX(signedHideX());
    }
    if (background) background->setAlpha(0);
}

void AnimationPopup::killTweens() {
    if (content) engine().tweens().killTarget(content.get());
    if (background) engine().tweens().killTarget(background.get());
}

// Runs an owner's callback and logs a std::exception instead of letting it out, so that the steps
// after the call, such as starting a tween or destroying the object, still happen.
void AnimationPopup::call(const std::function<void(bool)>& fn, bool isShow, const char* what) {
    if (!fn) return;
    try {
        fn(isShow);
    } catch (const std::exception& e) {
        Log::error(std::string("AnimationPopup ") + gameObject()->path() + ": " + what + " failed: " + e.what());
    }
}

void AnimationPopup::OnShow() {
    call(onAnimationStart, true, "onAnimationStart");
    // OnShow has no guard against a running animation, so an earlier tween is dropped here before
    // the content goes back to its start.
    killTweens();
    // With nothing to animate, the show finishes inside this call: both completion callbacks run
    // before OnShow returns, without the 0.5 s wait.
    if (animationType == PopupAnimationType::none || !content) {
        if (content) content->setActive(true);
        isAnimationCompleted_ = true;
        call(onCompleted, true, "onCompleted");
        call(onAnimationCompleted, true, "onAnimationCompleted");
        return;
    }
    isAnimationCompleted_ = false;
    Engine& e = engine();
    TweenHandle h;
    switch (animationType) {
        case PopupAnimationType::scale:
            content->transform().setLocalScale({0, 0, 1});
            h = tween::scale(e, content.get(), 1.0f, ANIMATION_DURATION).setEase(Ease::OutBack);
            break;
        case PopupAnimationType::moveDown: {
            setContentY(hidePositionY_);
            auto p = content->transform().localPosition();
            h = tween::moveLocal(e, content.get(), {p.x, initialPositionY_, p.z}, ANIMATION_DURATION)
                    .setEase(Ease::Linear);
            break;
        }
        default: {
            // Serves moveLeft and moveRight: the content enters from signedHideX(), for example
            // -2160 or 2160, and slides to the resting X at its current Y.
            setContentX(signedHideX());
            auto p = content->transform().anchoredPosition();
            h = tween::moveAnchored(e, content.get(), {initialPositionX_, p.y}, ANIMATION_DURATION)
                    .setEase(Ease::Linear);
            break;
        }
    }
    h.setUnscaled().onComplete([this] { completion(true); });
    if (background) {
        background->setAlpha(0);
        tween::fade(e, *background, backgroundEndAlpha, ANIMATION_DURATION).setEase(Ease::Linear).setUnscaled();
    }
}

void AnimationPopup::OnHide() {
    if (!isAnimationCompleted_) return;
    call(onAnimationStart, false, "onAnimationStart");
    // Cancels the pending showDuration hide, which would otherwise fire a second time, and a
    // waiting AnimationCompleted call: a popup closed within 0.5 s of its show ending does not
    // report onAnimationCompleted(true).
    cancelInvoke();
    if (showInterOnHide) {
        IAdController& ads = adController(engine());
        if (ads.IsInterAvailable()) {
            // The popup may be destroyed while the ad is up. The handle is then empty and the hide
            // is skipped.
            Handle<AnimationPopup> self(this);
            ads.ShowInter("popup_hide", [self] {
                if (self) self->executeHide();
            });
            return;
        }
    }
    executeHide();
}

// Second half of OnHide. It forces the content to its resting pose first, so the tween runs the
// full way out, and ends in completion(false).
void AnimationPopup::executeHide() {
    if (animationType == PopupAnimationType::none || !content) {
        completion(false);
        return;
    }
    isAnimationCompleted_ = false;
    killTweens();
    Engine& e = engine();
    TweenHandle h;
    switch (animationType) {
        case PopupAnimationType::scale:
            content->transform().setLocalScale({1, 1, 1});
            h = tween::scale(e, content.get(), 0.0f, ANIMATION_DURATION).setEase(Ease::InBack);
            break;
        case PopupAnimationType::moveDown: {
            setContentY(initialPositionY_);
            auto p = content->transform().localPosition();
            h = tween::moveLocal(e, content.get(), {p.x, hidePositionY_, p.z}, ANIMATION_DURATION).setEase(Ease::Linear);
            break;
        }
        default: {
            setContentX(initialPositionX_);
            auto p = content->transform().anchoredPosition();
            h = tween::moveAnchored(e, content.get(), {signedHideX(), p.y}, ANIMATION_DURATION).setEase(Ease::Linear);
            break;
        }
    }
    h.setUnscaled().onComplete([this] { completion(false); });
    if (background) {
        // Mirrors the show: the backdrop starts from its full dimming and fades to 0 in the same
        // time as the content.
        background->setAlpha(backgroundEndAlpha);
        tween::fade(e, *background, 0.0f, ANIMATION_DURATION).setEase(Ease::Linear).setUnscaled();
    }
}

void AnimationPopup::completion(bool isShow) {
    if (!isShow && destroyOnHide) {
        // The flag is set and the owner told before destroy, while the popup can still be used;
        // this path ends with onCompleted(false) alone.
        isAnimationCompleted_ = true;
        call(onCompleted, false, "onCompleted");
        engine().destroy(gameObject());
        return;
    }
    // Switched off before the callbacks run, so a callback that opens the popup again is not
    // undone afterwards.
    if (!isShow) gameObject()->setActive(false);
    isAnimationCompleted_ = true;
    call(onCompleted, isShow, "onCompleted");
    // After a show the second notice is a delayed call, so OnHide or a new enabling can still
    // cancel it; after a hide it follows directly.
    if (isShow)
        invoke("AnimationCompleted", kAnimationCompletedDelay, [this] { call(onAnimationCompleted, true, "onAnimationCompleted"); });
    else
        call(onAnimationCompleted, false, "onAnimationCompleted");
}

PD_REGISTER_COMPONENT(AnimationPopup) {
    bind.field("background", &AnimationPopup::background)
        .field("content", &AnimationPopup::content)
        .field("animationType", &AnimationPopup::animationType)
        .field("backgroundEndAlpha", &AnimationPopup::backgroundEndAlpha)
        .field("showDuration", &AnimationPopup::showDuration)
        .field("showDelay", &AnimationPopup::showDelay)
        .field("delayInitOnly", &AnimationPopup::delayInitOnly)
        .field("destroyOnHide", &AnimationPopup::destroyOnHide)
        .field("showInterOnHide", &AnimationPopup::showInterOnHide)
        .handler("OnHide", &AnimationPopup::OnHide)
        .handler("OnShow", &AnimationPopup::OnShow);
}
