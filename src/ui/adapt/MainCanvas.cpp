/*
 * Gives global access to the main canvas component and switches the canvas beside it between
 * camera and overlay drawing.
 */
#include "ui/adapt/MainCanvas.h"

#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Canvas.h"

namespace {
MainCanvas* g_main = nullptr;
}

MainCanvas* MainCanvas::instance() { return g_main; }
void MainCanvas::awake() { g_main = this; }
void MainCanvas::onDestroy() {
    // If a later MainCanvas has already taken over in awake(), destroying this one must not clear
    // it.
    if (g_main == this) g_main = nullptr;
}

void MainCanvas::ChangeToCameraRenderMode() {
    if (auto* c = gameObject()->getComponent<engine::Canvas>()) c->setRenderMode(engine::RenderMode::Camera);
}

void MainCanvas::ChangeToOverlay() {
    if (auto* c = gameObject()->getComponent<engine::Canvas>()) c->setRenderMode(engine::RenderMode::Overlay);
}

PD_REGISTER_COMPONENT(MainCanvas) {
    bind.handler("ChangeToCameraRenderMode", &MainCanvas::ChangeToCameraRenderMode)
        .handler("ChangeToOverlay", &MainCanvas::ChangeToOverlay);
}
