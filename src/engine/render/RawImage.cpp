/*
 * Turns one texture, or the part of it chosen by uv_, into a single textured quad, and can size
 * its rect to that part's pixels.
 */
#include "engine/render/RawImage.h"

#include "engine/GameObject.h"
#include "engine/render/GraphicMesh.h"
#include "engine/render/TextureCache.h"

namespace engine {

Vec2 RawImage::preferredSize() const {
    if (!texture_) return {0, 0};
    return {texture_->width() * uv_.w, texture_->height() * uv_.h};
}

void RawImage::setNativeSize() {
    const Vec2 n = preferredSize();
    if (n.x <= 0 || n.y <= 0) return;
    transform().setRect(true);
    transform().setSize(n);
}

void RawImage::populate(DrawContext& ctx, const DrawParams& p) {
    clearDirty();
    const Color col = vertexColor(p);
    if (!texture_ || col.a <= 0) return;
    const TextureId id = ctx.textures.texture(texture_);
    if (!id) return;
    const Rect r = rect();
    if (r.w <= 0 || r.h <= 0) return;
    MeshWriter out(ctx.list, p, col);
    // With the default uv_ {0, 0, 1, 1} this passes v = 1 and height -1, so v runs from 1 to 0.
    out.texture = id;
    // uvRect is y-up (bottom-left origin); device uv is v-down.
    out.rect(r, {uv_.x, 1.0f - uv_.y, uv_.w, -uv_.h});
}

}  // namespace engine
