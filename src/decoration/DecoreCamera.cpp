/*
 * Converts points between a canvas and the screen, and renders the canvas into a bitmap framed on
 * a capture area. Both conversions use the same canvas matrix, one of them inverted, and pass z
 * through; when the canvas is gone they return the point unchanged. A capture that cannot run
 * gives an empty bitmap.
 */
#include "decoration/DecoreCamera.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

DecoreCamera::DecoreCamera(engine::Engine& engine, engine::Canvas* canvas, engine::GameObject* area)
    : engine_(engine), canvas_(canvas), area_(area) {}

engine::Vec3 DecoreCamera::ScreenToWorldPoint(engine::Vec3 screen) const {
    auto* c = canvas_.get();
    if (!c) return screen;
    const engine::Vec2 w = c->canvasToScreenMatrix().inverse().apply(screen.xy());
    return {w.x, w.y, screen.z};
}

engine::Vec3 DecoreCamera::WorldToScreenPoint(engine::Vec3 world) const {
    auto* c = canvas_.get();
    if (!c) return world;
    const engine::Vec2 s = c->canvasToScreenMatrix().apply(world.xy());
    return {s.x, s.y, world.z};
}

engine::Bitmap DecoreCamera::RenderToImage(int width, int height) {
    engine::Bitmap out;
    auto* renderer = engine_.system<engine::Renderer>();
    auto* c = canvas_.get();
    if (!renderer || !c || width <= 0 || height <= 0) {
        engine::Log::warning("capture: no renderer or canvas; the picture is empty");
        return out;
    }
    // Centre on the capture area, as high as the safe area, with the picture's aspect.
    const engine::Rect safe = engine::Screen::safeArea();
    engine::Vec2 centre{safe.x + safe.w * 0.5f, safe.y + safe.h * 0.5f};
    if (auto* a = area_.get()) {
        const engine::Rect wr = a->transform().worldRect();
        const auto m = c->canvasToScreenMatrix();
        centre = m.apply({wr.x + wr.w * 0.5f, wr.y + wr.h * 0.5f});
    }
    const float h = safe.h;
    // The width follows from the height: a 1560 x 2340 picture with a safe height of 1920 takes a
    // region 1280 wide, even if the screen is narrower.
    const float w = h * float(width) / float(height);
    const engine::Rect region{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    engine::Bitmap bmp;
    // A failed capture returns before last_ is written, so last_ keeps the earlier picture.
    if (!renderer->capture(bmp, width, height, region, c->gameObject())) return out;
    last_ = bmp;
    return bmp;
}
