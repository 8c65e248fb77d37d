/*
 * Reuses one effect object: start prepares its burst, and update turns a press into a canvas
 * position and restarts the burst there.
 */
#include "ui/adapt/TapFX.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/effects/ParticleBurst.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Canvas.h"
#include "engine/ui/EventSystem.h"

void TapFX::start() {
    // The sparkle never takes a tap and keeps going while the game is paused.
    if (auto* fx = tapFz.get())
        if (auto* burst = fx->getComponent<engine::ParticleBurst>()) {
            burst->setRaycastTarget(false);
            burst->setUnscaledTime(true);
        }
}

void TapFX::update() {
    auto* events = engine().system<engine::EventSystem>();
    engine::GameObject* fx = tapFz.get();
    if (!events || !fx || !events->pointerWentDownThisFrame(0)) return;
    engine::Canvas* canvas = nullptr;
    // The walk does not stop at the first hit, so the outermost canvas, on the effect or above it,
    // does the conversion.
    for (auto* o = fx; o; o = o->parent())
        if (auto* c = o->getComponent<engine::Canvas>()) canvas = c;
    if (!canvas) return;
    const engine::Vec2 at = canvas->screenToCanvas(events->pointerPosition(0));
    fx->setActive(false);
    fx->transform().setPosition({at.x, at.y, 0});
    fx->setActive(true);
    if (auto* burst = fx->getComponent<engine::ParticleBurst>()) {
        // Drops what is left of the previous tap before the burst plays anew.
        burst->clear();
        burst->play();
    }
    // Counts only presses that moved the effect; the early returns skip it.
    ++taps_;
}

PD_REGISTER_COMPONENT(TapFX) { bind.field("tapFz", &TapFX::tapFz); }
