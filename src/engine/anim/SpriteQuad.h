// SpriteQuad: draws one atlas sprite as a free (rotated, scaled) quad for the skeleton and
// particle graphics, and finds sprites for them, logging each missing name once per owner.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/render/Graphic.h"
#include "engine/render/TextureCache.h"

namespace engine {

// The sprite's untrimmed size in canvas units.
Vec2 spriteNativeSize(const SpriteInfo& s);

// Appends the sprite with its untrimmed canvas as a size.x x size.y rect centred on the origin
// of `local` (graphic space, y-up); a trimmed picture sits at its offset inside that rect.
void appendSpriteQuad(DrawContext& ctx, const DrawParams& p, const SpriteTexture& st, const Affine2& local,
                      Vec2 size, Color color);
// A solid colour quad of `size` centred on the origin of `local`.
void appendSolidQuad(DrawContext& ctx, const DrawParams& p, const Affine2& local, Vec2 size, Color color);

// Sprite lookup that skips (instead of drawing the placeholder) names missing from the atlas
// or on an unreadable page; each such name is logged once with `who` in the message.
class SpriteFinder {
public:
    std::optional<SpriteTexture> find(DrawContext& ctx, std::string_view sprite, std::string_view who);
    void reset() { logged_.clear(); }

private:
    std::set<std::string, std::less<>> logged_;
};

}  // namespace engine
