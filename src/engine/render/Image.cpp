/*
 * Turns a sprite name and its display settings into textured quads and triangles at draw time.
 * populate() settles colour, rect and texture, then passes a MeshWriter to the emit function for
 * the image type; Simple images are written directly. Fills depend on writer state: the uv mapping
 * and clip rect have to be in place before emitFill sends its shapes. Setters mark the component
 * dirty and populate() clears the mark. Local y grows upwards while sprite offsets count from the
 * top, which is why v heights are negative here.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SpriteAtlas.h"
#include "engine/render/GraphicMesh.h"
#include "engine/render/TextureCache.h"

namespace engine {

void Image::setSprite(std::string name) {
    if (name == sprite_) return;
    sprite_ = std::move(name);
    setDirty();
}

void Image::setFillAmount(float f) {
    // Clamping comes before the comparison, so 1.3 on an already full image changes nothing and
    // doesn't mark it dirty.
    f = clamp01(f);
    if (f == fillAmount_) return;
    fillAmount_ = f;
    setDirty();
}

const SpriteInfo* Image::spriteInfo() const {
    if (sprite_.empty() || !gameObject()) return nullptr;
    const auto* atlas = gameObject()->engine().service<SpriteAtlas>();
    return atlas ? atlas->find(sprite_) : nullptr;
}

Vec2 Image::nativeSize() const {
    const SpriteInfo* s = spriteInfo();
    if (!s) return {0, 0};
    // Pixels divided by downscale give canvas units: originalW 200 at downscale 0.5 is 400 units
    // wide.
    const float u = 1.0f / s->downscale;
    return {s->originalW * u, s->originalH * u};
}

void Image::setNativeSize() {
    const Vec2 n = nativeSize();
    // An unknown sprite reports 0,0; returning here keeps the current rect instead of collapsing
    // it.
    if (n.x <= 0 || n.y <= 0) return;
    transform().setRect(true);
    transform().setSize(n);
    setDirty();
}

namespace {

// The rect the whole (untrimmed) sprite covers: the image's rect, or its aspect-fitted part.
Rect drawRect(Rect r, Vec2 original, bool preserveAspect, Vec2 pivot) {
    if (!preserveAspect || original.x <= 0 || original.y <= 0 || r.w <= 0 || r.h <= 0) return r;
    // The smaller ratio makes both sides fit. A 50x50 original in a 200x100 rect gets s = min(4,
    // 2) = 2, so 100x100; the spare 100 units of width are shared out by the pivot, and pivot.x
    // 0.5 shifts the picture right by 50.
    const float s = std::min(r.w / original.x, r.h / original.y);
    const float w = original.x * s, h = original.y * s;
    return {r.x + (r.w - w) * pivot.x, r.y + (r.h - h) * pivot.y, w, h};
}

float wrapAngle(float a) {
    const float t = 2 * kPi;
    // fmod keeps the sign of its input, so a negative remainder is lifted by one turn: -pi/2
    // becomes 3pi/2.
    a = std::fmod(a, t);
    return a < 0 ? a + t : a;
}

// Where the ray from the rect's centre at angle a leaves the rect.
Vec2 boundaryPoint(const Rect& d, float a) {
    const Vec2 c = d.center();
    const float dx = std::cos(a), dy = std::sin(a);
    float t = 1e30f;
    // t is the distance to the nearer side along the ray. A direction almost parallel to a side
    // never reaches it, and cos(kPi / 2) comes out tiny rather than zero, so such components are
    // skipped instead of divided by.
    if (std::fabs(dx) > 1e-7f) t = std::min(t, (d.w * 0.5f) / std::fabs(dx));
    if (std::fabs(dy) > 1e-7f) t = std::min(t, (d.h * 0.5f) / std::fabs(dy));
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void Image::populate(DrawContext& ctx, const DrawParams& p) {
    // Cleared before the early returns, so an invisible or empty image doesn't stay dirty.
    clearDirty();
    const Color col = vertexColor(p);
    if (col.a <= 0.0f) return;
    const Rect r = rect();
    if (r.w <= 0 || r.h <= 0) return;
    MeshWriter out(ctx.list, p, col);

    if (sprite_.empty()) {  // a plain coloured panel
        out.texture = 0;
        // The clipped calls in emitFill take no uv of their own; they rely on this mapping and on
        // clipTo.
        out.uv = {r, {0, 0, 1, 1}};
        out.clipTo = r;
        if (type_ == ImageType::Filled)
            emitFill(out, r);
        else
            out.rect(r, {0, 0, 1, 1});
        return;
    }
    const SpriteTexture st = ctx.textures.sprite(sprite_);
    out.texture = st.texture;
    // Has to be tested before st.info is dereferenced below.
    if (st.placeholder()) {
        out.rect(r, {0, 1, 1, -1});
        return;
    }
    const SpriteInfo& s = *st.info;
    const float u = 1.0f / s.downscale;
    // Atlas rows count downwards, so v starts at the picture's lower edge and runs back. With a
    // page height of 1000, s.y 100 and s.h 50, v starts at 0.15 and has height -0.05.
    const float pw = float(st.pageWidth), ph = float(st.pageHeight);
    // uv of the trimmed picture as a rect whose y grows upwards like local space
    const Rect uvTrim{s.x / pw, (s.y + s.h) / ph, s.w / pw, -s.h / ph};

    // Sliced and Tiled use the full rect: they return before the aspect fit and ignore the trim
    // offset. The setter keeps ppuMultiplier_ at 0.01 or more, so the division holds.
    if (type_ == ImageType::Sliced) {
        emitSliced(out, r, s, uvTrim, pw, ph, u / ppuMultiplier_);
        return;
    }
    if (type_ == ImageType::Tiled) {
        emitTiled(out, r, s, uvTrim, u / ppuMultiplier_);
        return;
    }
    // Simple and Filled: the rect stands for the original canvas; the trimmed picture sits at
    // its offset inside.
    const Vec2 orig{s.originalW * u, s.originalH * u};
    const Rect d = drawRect(r, orig, preserveAspect_, transform().pivot());
    const float fx0 = float(s.offsetX) / s.originalW, fx1 = float(s.offsetX + s.w) / s.originalW;
    // offsetY counts from the top, hence the 1 - ... flip. For originalH 100, offsetY 10 and s.h
    // 60, the picture spans 0.3 to 0.9 of the height.
    const float fy0 = 1.0f - float(s.offsetY + s.h) / s.originalH, fy1 = 1.0f - float(s.offsetY) / s.originalH;
    const Rect trim{d.x + fx0 * d.w, d.y + fy0 * d.h, (fx1 - fx0) * d.w, (fy1 - fy0) * d.h};
    if (type_ == ImageType::Simple) {
        out.rect(trim, uvTrim);
        return;
    }
    // Filled: measured over the whole draw rect, so trimmed layers of one picture fill alike.
    out.uv = {trim, uvTrim};
    // The clip is the trimmed part but the fill gets the whole canvas d. A picture occupying only
    // the right half therefore shows nothing at a Left fill of 0.5.
    out.clipTo = trim;
    emitFill(out, d);
}

void Image::emitSliced(MeshWriter& out, Rect r, const SpriteInfo& s, Rect uvTrim, float pw, float ph,
                       float k) const {
    // Borders are stored left, top, right, bottom, and k turns their pixels into canvas units.
    const float bl = s.border[0] * k, bt = s.border[1] * k, br = s.border[2] * k, bb = s.border[3] * k;
    // Borders larger than the rect shrink in proportion.
    const float sx = (bl + br > r.w && bl + br > 0) ? r.w / (bl + br) : 1.0f;
    // Only the drawn borders shrink, not their uv, so they are squeezed rather than cropped: 60
    // units of border in a rect 30 high give 0.5.
    const float sy = (bt + bb > r.h && bt + bb > 0) ? r.h / (bt + bb) : 1.0f;
    const float xs[4] = {r.x, r.x + bl * sx, r.x + r.w - br * sx, r.x + r.w};
    const float ys[4] = {r.y, r.y + bb * sy, r.y + r.h - bt * sy, r.y + r.h};
    const float us[4] = {uvTrim.x, uvTrim.x + s.border[0] / pw, uvTrim.x + uvTrim.w - s.border[2] / pw,
                         uvTrim.x + uvTrim.w};
    // Runs bottom to top like ys. uvTrim.h is negative, so the bottom border is subtracted and the
    // top border is added to step inwards from either end.
    const float vs[4] = {uvTrim.y, uvTrim.y - s.border[3] / ph, uvTrim.y + uvTrim.h + s.border[1] / ph,
                         uvTrim.y + uvTrim.h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter_) continue;
            // A zero border, or borders that use up the whole rect, leave strips without area.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            out.rect({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                     {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]});
        }
}

void Image::emitTiled(MeshWriter& out, Rect r, const SpriteInfo& s, Rect uvTrim, float k) const {
    // Repeat the picture at its native density from the rect's bottom-left corner.
    const float tw = s.w * k, th = s.h * k;
    if (tw <= 0 || th <= 0) return;
    // The small slack absorbs rounding: a ratio of 3.00001 would otherwise add a fourth, hair-thin
    // row or column.
    const long nx = long(std::ceil(r.w / tw - 1e-4f)), ny = long(std::ceil(r.h / th - 1e-4f));
    if (nx * ny > 20000) {
        Log::warningf("tiled image '", sprite_, "' would need ", nx * ny, " tiles: drawing it stretched");
        out.rect(r, uvTrim);
        return;
    }
    for (long j = 0; j < ny; ++j)
        for (long i = 0; i < nx; ++i) {
            const float x0 = r.x + i * tw, y0 = r.y + j * th;
            // The last column and row are cropped, not squeezed. With tiles 100 wide in a rect of
            // 250, the third is 50 wide and takes half the uv width.
            const float w = std::min(tw, r.x + r.w - x0), h = std::min(th, r.y + r.h - y0);
            out.rect({x0, y0, w, h}, {uvTrim.x, uvTrim.y, uvTrim.w * (w / tw), uvTrim.h * (h / th)});
        }
}

void Image::emitFill(MeshWriter& out, Rect d) const {
    const float f = fillAmount_;
    if (f <= 0) return;
    if (fillMethod_ == FillMethod::Horizontal) {
        const float w = d.w * f;
        // Any origin but Right fills from the left, including the default Bottom.
        out.clippedRect(fillOrigin_ == FillOrigin::Right ? Rect{d.x + d.w - w, d.y, w, d.h} : Rect{d.x, d.y, w, d.h});
        return;
    }
    if (fillMethod_ == FillMethod::Vertical) {
        const float h = d.h * f;
        out.clippedRect(fillOrigin_ == FillOrigin::Top ? Rect{d.x, d.y + d.h - h, d.w, h} : Rect{d.x, d.y, d.w, h});
        return;
    }
    // A full circle is just the rect, so the fan below deals only with sweeps under one turn.
    if (f >= 1.0f) {
        out.clippedRect(d);
        return;
    }
    // Radial360: a fan from the centre along the rect's edge, swept from the origin side.
    float a0 = -kPi / 2;
    switch (fillOrigin_) {
        case FillOrigin::Bottom: a0 = -kPi / 2; break;
        case FillOrigin::Right: a0 = 0; break;
        case FillOrigin::Top: a0 = kPi / 2; break;
        case FillOrigin::Left: a0 = kPi; break;
    }
    const float dir = fillClockwise_ ? -1.0f : 1.0f;  // y-up: clockwise turns the angle down
    const float sweep = f * 2 * kPi;
    const Vec2 c = d.center();
    const Vec2 corners[4] = {{d.x, d.y}, {d.x, d.y + d.h}, {d.x + d.w, d.y + d.h}, {d.x + d.w, d.y}};
    float cornerDelta[4];
    int n = 0;
    for (const Vec2& k : corners) {
        const float ac = std::atan2(k.y - c.y, k.x - c.x);
        const float delta = dir > 0 ? wrapAngle(ac - a0) : wrapAngle(a0 - ac);
        // A corner becomes a fan vertex only if the sweep passes it. On a square filled 0.25
        // clockwise from Bottom, the sweep is pi/2 and just the bottom-left corner, at pi/4,
        // qualifies, giving two triangles.
        if (delta > 0 && delta < sweep) cornerDelta[n++] = delta;
    }
    // The corners are listed by position, not in sweep order; unsorted, the triangles would
    // overlap.
    for (int i = 1; i < n; ++i)  // at most four: insertion sort
        for (int j = i; j > 0 && cornerDelta[j - 1] > cornerDelta[j]; --j) std::swap(cornerDelta[j - 1], cornerDelta[j]);
    Vec2 prev = boundaryPoint(d, a0);
    // The extra pass at i == n closes the fan at the end of the sweep, so n corners make n + 1
    // triangles.
    for (int i = 0; i <= n; ++i) {
        const float delta = i < n ? cornerDelta[i] : sweep;
        const Vec2 next = boundaryPoint(d, a0 + dir * delta);
        out.clippedTriangle(c, prev, next);
        prev = next;
    }
}

}  // namespace engine
