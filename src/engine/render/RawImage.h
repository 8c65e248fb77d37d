// RawImage: draws a whole game-owned Texture (a photo capture, a decoded picture) in its rect,
// optionally a sub-rectangle of it (uvRect, 0..1, y-up like the rect). No texture: nothing drawn.
#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Texture.h"

namespace engine {

class RawImage : public Graphic {
    PD_COMPONENT(RawImage)
public:
    RawImage() = default;

    const TextureRef& texture() const { return texture_; }
    void setTexture(TextureRef t) { texture_ = std::move(t); setDirty(); }
    Rect uvRect() const { return uv_; }
    void setUvRect(Rect r) { uv_ = r; setDirty(); }
    Vec2 preferredSize() const override;
    void setNativeSize();

    void populate(DrawContext& ctx, const DrawParams& params) override;

private:
    TextureRef texture_;
    Rect uv_{0, 0, 1, 1};
};

}  // namespace engine
