/*
 * Walks the active canvases, turns their graphics into one draw list in target pixels, and hands
 * its batches to the device. Screen frames and captures share build() and submit(): build()
 * collects and sorts the canvas layers, drawCanvas() works out what a layer inherits from above,
 * and Walk::visit() goes down the tree. Screen frames fill list_ and captures fill captureList_,
 * so a capture leaves the remembered screen frame alone, but both write the same stats_. submit()
 * has to run between the device's beginFrame() and endFrame().
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SpriteAtlas.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/RectMask.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

ClipRect toClip(const Rect& r) {
    const int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
    const int x1 = int(std::ceil(r.x + r.w)), y1 = int(std::ceil(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// An inactive clip means no limit, so the other one is returned as it is. Clips that don't overlap
// give a zero width or height, which visit() checks for to stop early.
ClipRect intersectClip(const ClipRect& a, const ClipRect& b) {
    if (!a.active()) return b;
    if (!b.active()) return a;
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Rect boundsOf(const Affine2& m, const Rect& r) {
    const Vec2 p[4] = {m.apply({r.x, r.y}), m.apply({r.x, r.y + r.h}), m.apply({r.x + r.w, r.y + r.h}),
                       m.apply({r.x + r.w, r.y})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, p[i].x);
        x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y);
        y1 = std::max(y1, p[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Affine2 localMatrix(const Transform& t) {
    const Vec3 lp = t.localPosition();
    const Vec3 s = t.localScale();
    return Affine2::trs({lp.x, lp.y}, t.localRotation(), {s.x, s.y});
}

Color groupTint(const CanvasGroup& g) {
    Color c = g.tint();
    c.a *= g.alpha();
    return c;
}

}  // namespace

// One walk of a canvas tree into a draw list.
struct Renderer::Walk {
    Renderer& self;
    DrawList& list;
    DrawContext ctx;
    const Canvas* canvas;
    float ppu;

    // tint and clip are taken by value: what a group or mask changes here reaches this object and
    // its children, but not its siblings.
    void visit(const GameObject& obj, const Affine2& parentToTarget, Color tint, ClipRect clip, bool isStart) {
        if (!obj.activeSelf()) return;
        // The start object is exempt, or a nested canvas with its own sorting would skip itself
        // when its own layer is drawn.
        if (!isStart)
            if (const auto* nested = obj.getComponent<Canvas>(); nested && nested->enabled() && nested->overrideSorting())
                return;  // drawn as its own layer
        const Affine2 toTarget = parentToTarget * localMatrix(obj.transform());
        // With an inherited alpha of 0.5 and a group alpha of 0.8, white tints give 0.4, or 0.8
        // when the group ignores its parents.
        if (const auto* g = obj.getComponent<CanvasGroup>(); g && g->enabled())
            tint = g->ignoreParentGroups() ? groupTint(*g) : tint * groupTint(*g);
        if (tint.a <= 0) return;  // nothing below can show
        if (clip.active() && (clip.w == 0 || clip.h == 0)) return;
        for (const auto& c : obj.components()) {
            auto* gr = dynamic_cast<Graphic*>(c.get());
            if (!gr || !gr->enabled()) continue;
            // populate() may add nothing, for example for an image without a texture, so only a
            // changed quad count makes a graphic count in the stats.
            const size_t before = list.quadCount();
            gr->populate(ctx, DrawParams{toTarget, tint, clip, ppu});
            if (list.quadCount() != before) ++self.stats_.graphics;
        }
        // The mask narrows the clip after this object's own graphics are drawn, so it limits the
        // children only.
        if (const auto* m = obj.getComponent<RectMask>(); m && m->enabled())
            clip = intersectClip(clip, toClip(boundsOf(toTarget, obj.transform().localRect())));
        for (const auto& ch : obj.children()) visit(*ch, toTarget, tint, clip, false);
    }
};

Renderer::Renderer(Engine& engine, std::shared_ptr<RenderDevice> device)
    : engine_(engine), device_(std::move(device)), textures_(device_.get()) {
    syncScreen();
}

Renderer::~Renderer() = default;

void Renderer::onPhase(FramePhase phase) {
    if (phase == FramePhase::Render && enabled_) renderFrame();
}

void Renderer::syncScreen() {
    // A device that reports a zero or negative size leaves Screen at its last size.
    if (!trackDeviceSize_ || !device_) return;
    const int w = device_->outputWidth(), h = device_->outputHeight();
    if (w > 0 && h > 0 && (w != Screen::width() || h != Screen::height())) Screen::setSize(w, h);
}

void Renderer::build(DrawList& list, const Target& target, const GameObject* root) {
    list.clear();
    stats_.graphics = 0;
    stats_.canvases = 0;
    textures_.setAtlas(engine_.service<SpriteAtlas>());

    // Every canvas layer: root canvases and nested ones with their own sorting.
    struct Layer {
        Canvas* canvas;
        int order;
        size_t seq;
    };
    std::vector<Layer> layers;
    engine_.forEachRoot([&](GameObject& r) {
        for (Canvas* c : r.getComponentsInChildren<Canvas>()) {
            if (!c->enabled()) continue;
            if (c->isRootCanvas() || c->overrideSorting()) layers.push_back({c, c->sortingOrder(), layers.size()});
        }
    });
    // The stable sort keeps layers of equal order as they were found, so they don't swap places
    // between frames.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });

    for (const Layer& l : layers) {
        Canvas& c = *l.canvas;
        if (c.isRootCanvas()) c.refresh();
        const GameObject* start = c.gameObject();
        // Three cases: root lies inside this layer, so drawing starts at root; the layer lies at
        // or below root, so it is drawn whole; neither holds, so it is skipped.
        if (root) {
            // Only the part of this layer inside the root's subtree.
            if (root->isChildOf(start) && root != start) {
                if (root->getComponentInParent<Canvas>() != &c) continue;  // under a nested layer
                start = root;
            } else if (!(start == root || start->isChildOf(root))) {
                continue;
            }
        }
        drawCanvas(list, target, c, start);
    }
    if (mergeBatches_) list.mergeBatches();
}

// The walk may start below the top of the tree, at a nested canvas or a capture root, so the
// transform, tint and clip that visit() would have brought down are rebuilt here from the
// ancestors.
void Renderer::drawCanvas(DrawList& list, const Target& target, Canvas& canvas, const GameObject* start) {
    ++stats_.canvases;
    const Affine2 worldToTarget = target.screenToTarget * canvas.canvasToScreenMatrix();
    const GameObject* parent = start->parent();
    const Affine2 parentToTarget = parent ? worldToTarget * parent->transform().localToWorld() : worldToTarget;
    // What the ancestors of the start object hand down: group tint and alpha, masks.
    Color tint = Color::white();
    ClipRect clip;
    // Going upwards, the first group that ignores its parents still counts itself and then shuts
    // out the groups above it. Masks and inactive ancestors further up still apply.
    bool stopGroups = false;
    for (const GameObject* o = parent; o; o = o->parent()) {
        if (!o->activeSelf()) return;
        if (const auto* g = o->getComponent<CanvasGroup>(); g && g->enabled() && !stopGroups) {
            tint = tint * groupTint(*g);
            stopGroups = g->ignoreParentGroups();
        }
        if (const auto* m = o->getComponent<RectMask>(); m && m->enabled())
            clip = intersectClip(clip, toClip(boundsOf(worldToTarget * o->transform().localToWorld(),
                                                       o->transform().localRect())));
    }
    const float ppu = canvas.scaleFactor() * target.pixelScale;
    Walk w{*this, list, DrawContext{list, textures_}, &canvas, ppu};
    w.visit(*start, parentToTarget, tint, clip, true);
}

void Renderer::submit(const DrawList& list) {
    for (const DrawBatch& b : list.batches()) device_->drawBatch(list, b);
    stats_.drawCalls = int(list.batches().size());
    stats_.quads = list.quadCount();
}

const DrawList& Renderer::buildFrame() {
    syncScreen();
    Target t;
    t.bounds = {0, 0, float(Screen::width()), float(Screen::height())};
    build(list_, t, nullptr);
    return list_;
}

// The cheap comparisons come first, so the vertex bytes are compared only when the counts match;
// this also keeps memcmp within both buffers.
bool Renderer::looksLikeLastPresented() const {
    if (!presentedValid_) return false;
    if (textures_.changeCount() != presentedTextureChanges_) return false;
    if (device_->outputWidth() != presentedW_ || device_->outputHeight() != presentedH_) return false;
    if (!(clear_ == presentedClear_)) return false;
    const auto& v = list_.vertices();
    const auto& b = list_.batches();
    if (v.size() != presentedVertices_.size() || b.size() != presentedBatches_.size()) return false;
    // Byte equality: the same vertices and batches over the same textures are the same pixels.
    if (!v.empty() && std::memcmp(v.data(), presentedVertices_.data(), v.size() * sizeof(Vertex)) != 0) return false;
    for (size_t i = 0; i < b.size(); ++i) {
        const DrawBatch &x = b[i], &y = presentedBatches_[i];
        if (x.texture != y.texture || !(x.clip == y.clip) || x.firstQuad != y.firstQuad || x.quadCount != y.quadCount)
            return false;
    }
    return true;
}

// The vertices and batches are copied because buildFrame() refills list_ before the next
// comparison.
void Renderer::rememberPresented() {
    presentedVertices_ = list_.vertices();
    presentedBatches_ = list_.batches();
    presentedTextureChanges_ = textures_.changeCount();
    presentedW_ = device_->outputWidth();
    presentedH_ = device_->outputHeight();
    presentedClear_ = clear_;
    presentedValid_ = true;
}

void Renderer::renderFrame() {
    buildFrame();
    textures_.collectUnused();
    // Skipping returns before beginFrame(), so the device is not asked to present and drawCalls
    // and quads in stats_ keep their earlier values.
    if (skipUnchanged_ && looksLikeLastPresented()) {
        ++stats_.framesSkipped;
        return;
    }
    if (!device_->beginFrame(FrameTarget{}, clear_)) {
        // The flag is static, so a device that fails on every frame logs this once per process,
        // not once per frame.
        static bool logged = false;
        if (!logged) Log::error("render device could not begin a frame");
        logged = true;
        return;
    }
    submit(list_);
    device_->endFrame();
    ++stats_.framesPresented;
    if (skipUnchanged_) rememberPresented();
    stats_.textureBytes = device_->textureBytes();
    stats_.peakTextureBytes = device_->peakTextureBytes();
}

bool Renderer::capture(Bitmap& out, int w, int h, std::optional<Rect> screenRegion, const GameObject* root) {
    if (w <= 0 || h <= 0) {
        Log::errorf("capture of ", w, "x", h, " pixels refused");
        return false;
    }
    syncScreen();
    const Rect region = screenRegion.value_or(Rect{0, 0, float(Screen::width()), float(Screen::height())});
    if (region.w <= 0 || region.h <= 0) {
        Log::error("capture region is empty");
        return false;
    }
    Target t;
    const float sx = w / region.w, sy = h / region.h;
    // Moves the region's corner to 0,0 and then stretches it. A 540x960 region at (100, 200)
    // captured at 1080x1920 has sx = sy = 2 and offsets -200 and -400, so (100, 200) lands on (0,
    // 0).
    t.screenToTarget = {sx, 0, 0, sy, -region.x * sx, -region.y * sy};
    // When the target has another aspect than the region, the smaller scale is the one handed on
    // as pixels per unit.
    t.pixelScale = std::min(sx, sy);
    t.bounds = {0, 0, float(w), float(h)};
    build(captureList_, t, root);
    if (!device_->beginFrame(FrameTarget{true, w, h}, clear_)) {
        Log::errorf("render device could not start a ", w, "x", h, " offscreen target");
        return false;
    }
    submit(captureList_);
    const bool ok = device_->readPixels(out);
    // The frame is closed even when the read failed, and only after readPixels(), because
    // endFrame() drops the offscreen target.
    device_->endFrame();
    if (!ok) Log::error("render device could not read back the capture");
    return ok;
}

bool Renderer::screenshot(Bitmap& out) { return capture(out, Screen::width(), Screen::height()); }

}  // namespace engine
