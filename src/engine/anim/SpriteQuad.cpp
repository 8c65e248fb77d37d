/*
 * Turns a sprite or a plain colour into one transformed quad in the draw list. A caller looks a
 * sprite up through the finder, may take its native size, then appends it; the sprite and solid
 * paths both end in quad(), which applies the transform and the clip.
 */
#include "engine/anim/SpriteQuad.h"

#include "engine/Log.h"
#include "engine/SpriteAtlas.h"

namespace engine {

Vec2 spriteNativeSize(const SpriteInfo& s) {
    // Undoes the atlas downscale: a 100 pixel original stored at downscale 0.5 measures 200 units.
    // A value of 0 or less counts as 1.
    const float u = s.downscale > 0 ? 1.0f / s.downscale : 1.0f;
    return {s.originalW * u, s.originalH * u};
}

namespace {
void quad(DrawContext& ctx, const DrawParams& p, TextureId tex, const Affine2& local, Rect r, Rect uv, Color c) {
    const Affine2 m = p.toTarget * local;
    // Corners run bottom-left, top-left, top-right, bottom-right in y-up space; uv corners must
    // keep the same order or the picture twists.
    const Vertex v[4] = {
        {m.apply({r.x, r.y}), {uv.x, uv.y}, c},
        {m.apply({r.x, r.y + r.h}), {uv.x, uv.y + uv.h}, c},
        {m.apply({r.x + r.w, r.y + r.h}), {uv.x + uv.w, uv.y + uv.h}, c},
        {m.apply({r.x + r.w, r.y}), {uv.x + uv.w, uv.y}, c},
    };
    ctx.list.addQuad(tex, p.clip, v);
}
}  // namespace

void appendSpriteQuad(DrawContext& ctx, const DrawParams& p, const SpriteTexture& st, const Affine2& local,
                      Vec2 size, Color color) {
    if (!st.info || color.a <= 0) return;
    const SpriteInfo& s = *st.info;
    if (s.originalW <= 0 || s.originalH <= 0) return;
    const float pw = float(st.pageWidth), ph = float(st.pageHeight);
    // uv of the trimmed picture with v growing upwards like local space (as Image does)
    const Rect uv{s.x / pw, (s.y + s.h) / ph, s.w / pw, -s.h / ph};
    const Rect d{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    // Trim edges as fractions of the untrimmed canvas. With originalW 100, offsetX 10 and w 50
    // they are 0.1 and 0.6, so at size.x 200 the quad starts at -80 and is 100 wide.
    const float fx0 = float(s.offsetX) / s.originalW, fx1 = float(s.offsetX + s.w) / s.originalW;
    // offsetY counts from the top while local y grows upwards, hence the flip: originalH 100,
    // offsetY 20 and h 30 give 0.5 to 0.8.
    const float fy0 = 1.0f - float(s.offsetY + s.h) / s.originalH, fy1 = 1.0f - float(s.offsetY) / s.originalH;
    const Rect trim{d.x + fx0 * d.w, d.y + fy0 * d.h, (fx1 - fx0) * d.w, (fy1 - fy0) * d.h};
    quad(ctx, p, st.texture, local, trim, uv, color);
}

void appendSolidQuad(DrawContext& ctx, const DrawParams& p, const Affine2& local, Vec2 size, Color color) {
    if (color.a <= 0) return;
    quad(ctx, p, 0, local, {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}, {0, 0, 1, 1}, color);
}

std::optional<SpriteTexture> SpriteFinder::find(DrawContext& ctx, std::string_view sprite, std::string_view who) {
    const SpriteAtlas* atlas = ctx.textures.atlas();
    if (atlas && atlas->find(sprite)) {
        const SpriteTexture st = ctx.textures.sprite(sprite);
        if (!st.placeholder()) return st;
    }
    if (!logged_.count(sprite)) {
        logged_.emplace(sprite);
        Log::warningf(who, ": sprite \"", sprite, "\" is not in the atlas; drawn as nothing");
    }
    return std::nullopt;
}

}  // namespace engine
