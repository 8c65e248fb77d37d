/*
 * Puts the canvas of its own object into camera mode at a chosen sorting order and makes itself
 * reachable through instance(). awake() looks the canvas up once; start() and ActiveRaycaster()
 * use that handle and leave the canvas alone when there is none.
 */
#include "ui/adapt/CanvasCameraSwitch.h"

#include "core/ports/SoundHub.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Canvas.h"

namespace {
CanvasCameraSwitch* g_switch = nullptr;
}

CanvasCameraSwitch* CanvasCameraSwitch::instance() { return g_switch; }

void CanvasCameraSwitch::awake() {
    g_switch = this;
    canvas_ = gameObject()->getComponent<engine::Canvas>();
}

void CanvasCameraSwitch::start() {
    if (auto* c = canvas_.get()) {
        c->setRenderMode(engine::RenderMode::Camera);
        c->setSortingOrder(sortOrderLayer);
    }
    if (auto* sound = engine().service<ISoundHub>()) sound->AddSoundForButtons(*gameObject());
}

void CanvasCameraSwitch::onDestroy() {
    // Another instance may have replaced this one in its awake(); its pointer must survive.
    if (g_switch == this) g_switch = nullptr;
}

void CanvasCameraSwitch::ActiveRaycaster(bool enable) {
    if (auto* c = canvas_.get()) c->setReceivesTaps(enable);
}

PD_REGISTER_COMPONENT(CanvasCameraSwitch) {
    bind.field("sortOrderLayer", &CanvasCameraSwitch::sortOrderLayer)
        .handler("ActiveRaycaster", &CanvasCameraSwitch::ActiveRaycaster);
}
