/*
 * Runs one falling dance button. It starts dimmed and locked above its parent area, slides down at
 * constant speed, and two timers set on start open and close the time in which a tap counts. A tap
 * in that window and the closing timer both end in stopFalling, which clears the timers and the
 * tween and hides the object.
 */
#include "battle/ButtonDance.h"

#include "battle/BattleSound.h"
#include "battle/FirstGamePlay.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/HandleRemap.h"

using namespace engine;

void ButtonDance::start() {
    isCanTap = false;
    if (auto* b = btnDance.get()) b->setInteractable(false);
    if (auto* icon = iconDance.get()) {
        if (auto* game = FirstGamePlay::instance(); game && !game->listIconDance.empty())
            icon->setSprite(game->listIconDance[size_t(engine().random().range(0, int(game->listIconDance.size())))]);
        Color c = icon->color();
        c.a = 140.f / 255.f;
        icon->setColor(c);
    }
    // A lane of the dance area (its rect, bottom-left origin), from above it to below it.
    GameObject* area = gameObject()->parent();
    const Vec2 size = area ? area->transform().size() : Vec2{1080, 1920};
    // At least 2 lanes keep the range below from turning inside out. With 4 lanes on a width of
    // 1080, x falls between 270 and 810, one lane clear of either edge.
    const float lanes = float(std::max(stepCount, 2));
    const float x = engine().random().range(1.f, lanes - 1) * size.x / lanes;
    auto& t = gameObject()->transform();
    t.setAnchorMin({0, 0});
    t.setAnchorMax({0, 0});
    t.setAnchoredPosition({x, size.y + boundVertical});
    // The callback holds a handle, not a raw pointer, so it can test whether the object still
    // exists.
    Handle<GameObject> self(gameObject());
    tween::moveAnchored(engine(), gameObject(), {x, -boundVertical}, movingDuration).setEase(Ease::Linear).onComplete([self] {
        if (self) self->setActive(false);
    });
    // With a movingDuration of 4, taps count from 2.5 to 3.4 seconds, a window of 0.9.
    invoke("Tappable", movingDuration - 1.5f, [this] {
        isCanTap = true;
        if (auto* b = btnDance.get()) b->setInteractable(true);
        if (auto* icon = iconDance.get()) {
            Color c = icon->color();
            c.a = 1;
            icon->setColor(c);
        }
    });
    invoke("Missed", movingDuration - 0.6f, [this] { stopFalling(); });
}

// A handle field left out here would keep its old id.
void ButtonDance::remapHandles(const std::function<HandleTable::Id(HandleTable::Id)>& map) {
    remapHandle(btnDance, map);
    remapHandle(iconDance, map);
}

void ButtonDance::stopFalling() {
    // Also cancels the pending Missed call after a successful tap.
    cancelInvoke();
    isCanTap = false;
    engine().tweens().killTarget(gameObject());
    gameObject()->setActive(false);
}

void ButtonDance::OnDanceTapped() {
    if (!isCanTap) return;  // too early: nothing happens
    battle::PlaySound(engine(), battle::sound::danceTap);
    if (auto* game = FirstGamePlay::instance()) game->PlayRandomDanceTapped();
    stopFalling();
}

PD_REGISTER_COMPONENT(ButtonDance) {
    bind.field("btnDance", &ButtonDance::btnDance)
        .field("iconDance", &ButtonDance::iconDance)
        .field("movingDuration", &ButtonDance::movingDuration)
        .field("boundVertical", &ButtonDance::boundVertical)
        .field("stepCount", &ButtonDance::stepCount)
        .handler("OnDanceTapped", &ButtonDance::OnDanceTapped);
}
