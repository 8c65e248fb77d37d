// Image: draws a sprite of the baked atlas by name ("doll/dress/dress_03") in its rect.
// The rect stands for the sprite's ORIGINAL (untrimmed) canvas: a trimmed sprite is drawn at its
// trim offset inside the rect, so the layers of one doll sharing a rect line up.
// Types: Simple (stretched to the rect), Sliced (nine-slice by the sprite's borders),
// Tiled (repeated at its native density), Filled (partly shown: Horizontal, Vertical, Radial360).
// With no sprite name it draws a solid rect of its colour; a name missing from the atlas draws
// the magenta/black placeholder (logged once per name).
// Sprite pixels are canvas units (sprites are baked at the canvas's reference resolution).
#pragma once

#include <string>

#include "engine/render/Graphic.h"
#include "engine/tween/Fillable.h"

namespace engine {

struct SpriteInfo;
class MeshWriter;

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts. Horizontal: Left/Right; Vertical: Bottom/Top; Radial360: all four.
enum class FillOrigin { Bottom, Right, Top, Left };

class Image : public Graphic, public Fillable {
    PD_COMPONENT(Image)
public:
    Image() = default;
    explicit Image(std::string sprite) : sprite_(std::move(sprite)) {}

    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string name);
    // Atlas entry (nullptr: no sprite or not in the atlas).
    const SpriteInfo* spriteInfo() const;

    ImageType type() const { return type_; }
    void setType(ImageType t) { type_ = t; setDirty(); }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; setDirty(); }
    // Sliced: draw the centre part (off: only the frame).
    bool fillCenter() const { return fillCenter_; }
    void setFillCenter(bool on) { fillCenter_ = on; setDirty(); }
    // Sliced/Tiled: sprite pixels per canvas unit multiplier (2: borders and tiles half as big).
    float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void setPixelsPerUnitMultiplier(float m) { ppuMultiplier_ = m > 0.01f ? m : 0.01f; setDirty(); }

    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; setDirty(); }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(FillOrigin o) { fillOrigin_ = o; setDirty(); }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool on) { fillClockwise_ = on; setDirty(); }
    float fillAmount() const override { return fillAmount_; }
    void setFillAmount(float f) override;

    // Sprite's original size in canvas units (0,0 without a sprite).
    Vec2 nativeSize() const;
    // Sizes the rect to nativeSize().
    void setNativeSize();
    Vec2 preferredSize() const override { return nativeSize(); }

    void populate(DrawContext& ctx, const DrawParams& params) override;

private:
    void emitSliced(MeshWriter& out, Rect r, const SpriteInfo& s, Rect uvTrim, float pw, float ph, float k) const;
    void emitTiled(MeshWriter& out, Rect r, const SpriteInfo& s, Rect uvTrim, float k) const;
    void emitFill(MeshWriter& out, Rect d) const;

    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    float ppuMultiplier_ = 1;
    FillMethod fillMethod_ = FillMethod::Radial360;
    FillOrigin fillOrigin_ = FillOrigin::Bottom;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
};

}  // namespace engine
