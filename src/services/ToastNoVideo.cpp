/*
 * Plays the toast as two chained steps: onEnable resets the look and fades it in, and the end of
 * the label's fade calls Rise, which queues the fade-out, the move and the switch-off.
 */
#include "services/ToastNoVideo.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

void ToastNoVideo::StopAnimations() {
    auto& tweens = engine().tweens();
    if (auto* b = bg.get()) {
        // The move runs on the object and the fade on the image, so each needs its own kill.
        tweens.killTarget(b->gameObject());
        tweens.killTarget(b);
    }
    if (auto* t = text.get()) tweens.killTarget(t);
}

void ToastNoVideo::onEnable() {
    engine::Image* b = bg.get();
    engine::Label* t = text.get();
    if (!b || !t) return;
    // A move left from a showing cut short would otherwise end and switch the restarted toast off
    // early.
    StopAnimations();
    b->setColor({0, 0, 0, 0});
    t->setColor({1, 1, 1, 0});
    b->gameObject()->transform().setAnchoredPosition({0, kStartY});
    using engine::Ease;
    engine::tween::fade(engine(), *b, 0.8f, kFadeIn).setEase(Ease::Linear).setUnscaled();
    engine::Handle<ToastNoVideo> self(this);
    engine::tween::fade(engine(), *t, 1.0f, kFadeIn).setEase(Ease::Linear).setUnscaled().onComplete([self] {
        if (auto* toast = self.get()) toast->Rise();
    });
}

void ToastNoVideo::Rise() {
    engine::Image* b = bg.get();
    engine::Label* t = text.get();
    if (!b || !t) return;
    using engine::Ease;
    // The three tweens all wait kHold and then run together, so the toast goes off 1 + 2 = 3 s
    // after the fade-in ends.
    engine::tween::fade(engine(), *b, 0.0f, kRise).setEase(Ease::Linear).setUnscaled().setDelay(kHold);
    engine::tween::fade(engine(), *t, 0.0f, kRise).setEase(Ease::Linear).setUnscaled().setDelay(kHold);
    engine::Handle<engine::GameObject> toast(gameObject());
    engine::tween::moveAnchored(engine(), b->gameObject(), {0, kEndY}, kRise)
        .setEase(Ease::Linear)
        .setUnscaled()
        .setDelay(kHold)
        .onComplete([toast] {
            if (engine::GameObject* o = toast.get()) o->setActive(false);
        });
}

PD_REGISTER_COMPONENT(ToastNoVideo) {
    bind.field("bg", &ToastNoVideo::bg).field("text", &ToastNoVideo::text);
}
