/*
 * Blocks the canvas's taps while a tutorial hint zooms in, and lays out the dark frame and the
 * tap-catching panels around its window. onEnable() blocks the taps and starts Appear(), which
 * waits, calls Layout() and runs the zoom and the fade. blocked_ remembers the canvas that was
 * switched off, and each way out ends in GiveTapsBack().
 */
#include "ui/tutorial/BlurResize.h"

#include <algorithm>

#include "core/GameManagerData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "ui/MainPopupBridge.h"
#include "ui/adapt/CanvasCameraSwitch.h"

namespace {

// The root canvas the hint is drawn on.
engine::Canvas* rootCanvas(engine::GameObject* o) {
    // The walk goes on past the first canvas found, so the outermost one wins over nested ones.
    engine::Canvas* found = nullptr;
    for (; o; o = o->parent())
        if (auto* c = o->getComponent<engine::Canvas>()) found = c;
    return found;
}

void place(engine::GameObject* o, engine::Vec2 pos, engine::Vec2 size) {
    if (!o) return;
    auto& t = o->transform();
    // Both anchors and the pivot sit at the centre, so pos is the offset between the two centres
    // and size is the full size.
    t.setRect(true);
    t.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.setPivot({0.5f, 0.5f});
    t.setAnchoredPosition(pos);
    t.setSizeDelta(size);
}

}  // namespace

void BlurResize::onEnable() {
    // The scene's canvas stops taking taps until the zoom ends.
    engine::Canvas* canvas = nullptr;
    if (auto* sw = CanvasCameraSwitch::instance()) canvas = sw->canvas();
    if (!canvas) canvas = rootCanvas(gameObject());
    // Only a canvas that was taking taps is remembered; one already switched off elsewhere is not
    // switched on by this hint.
    if (canvas && canvas->receivesTaps()) {
        canvas->setReceivesTaps(false);
        blocked_ = canvas;
    }
    // Keeps the frame invisible until Appear() has sized it and starts the fade.
    if (auto* group = gameObject()->getComponent<engine::CanvasGroup>()) group->setAlpha(0);
    startCoroutine(Appear());
}

void BlurResize::Layout() {
    // Twice the screen each way (plus a margin) covers the screen from any target.
    engine::Vec2 screen{1080, 1920};
    if (auto* canvas = rootCanvas(gameObject())) screen = canvas->gameObject()->transform().size();
    // For a 1080 by 1920 canvas w is 2160, h is 4140 and reach is 4140, so a 360 window gives a
    // frame 8640 wide.
    const float w = 2 * screen.x, h = 2 * screen.y + 300;
    const float reach = std::min(std::max(w, h), kMaxReach);
    // The dark frame is one 9-sliced picture: its middle is the window on the target, its
    // borders stretch out to `reach` on every side.
    if (auto* frame = hole ? hole->getComponent<engine::Image>() : nullptr) {
        frame->setType(engine::ImageType::Sliced);
        // Border size is its pixels divided by this multiplier, so 64 / (64 / reach) comes out as
        // reach.
        frame->setPixelsPerUnitMultiplier(kHoleBorderPixels / reach);
    }
    place(hole.get(), {0, 0}, {holeSize + 2 * reach, holeSize + 2 * reach});
    // Four clear panels around the window take the taps that miss it.
    const float half = holeSize / 2, overlap = 2;
    // With a 360 window and h 4140 the centre is at 180 + 2070 - 2 = 2248 and the lower edge at
    // 178, two units inside the window, so no gap opens at the seam.
    place(top.get(), {0, half + h / 2 - overlap}, {w * 2, h});
    place(bottom.get(), {0, -half - h / 2 + overlap}, {w * 2, h});
    place(left.get(), {-half - w / 2 + overlap, 0}, {w, holeSize + 2 * overlap});
    place(right.get(), {half + w / 2 - overlap, 0}, {w, holeSize + 2 * overlap});
}

engine::Routine BlurResize::Appear() {
    co_await engine::WaitForSeconds{kWait};
    Layout();
    engine::GameObject* zoom = gameObject()->parent();
    if (zoom) zoom->transform().setLocalScale({kStartScale, kStartScale, 1});
    co_await engine::EndOfFrame{};
    engine::Handle<BlurResize> self(this);
    if (zoom) {
        // The hint can be removed during the zoom, so the callback checks a handle before it uses
        // the component.
        engine::tween::scale(engine(), zoom, 1.0f, kZoomDuration).setEase(engine::Ease::Linear).onComplete([self] {
            if (!self) return;
            if (auto* gm = GameManagerData::instance()) gm->DisplayButtonSkip(true);
            self->GiveTapsBack();
        });
    } else {
        // With no parent there is no zoom whose end could return the taps.
        GiveTapsBack();
    }
    if (auto* group = gameObject()->getComponent<engine::CanvasGroup>())
        engine::tween::fade(engine(), *group, kEndAlpha, kZoomDuration).setEase(engine::Ease::Linear);
}

// Can be called repeatedly: the reset makes later calls do nothing, so zoom end, disable and
// destroy may all reach it.
void BlurResize::GiveTapsBack() {
    if (blocked_) blocked_->setReceivesTaps(true);
    blocked_.reset();
}

void BlurResize::onDisable() { GiveTapsBack(); }
void BlurResize::onDestroy() { GiveTapsBack(); }

void BlurResize::OnSkipTapped() {
    if (auto* hub = MainPopupBridge::instance()) hub->DisplayPopupSkipTutorial(true);
}

PD_REGISTER_COMPONENT(BlurResize) {
    bind.field("hole", &BlurResize::hole)
        .field("top", &BlurResize::top)
        .field("bottom", &BlurResize::bottom)
        .field("left", &BlurResize::left)
        .field("right", &BlurResize::right)
        .field("holeSize", &BlurResize::holeSize)
        .handler("OnSkipTapped", &BlurResize::OnSkipTapped);
}
