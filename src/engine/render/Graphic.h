// Graphic: the base of everything drawn on a canvas (Image, RawImage, Label). Holds the tint
// colour and whether taps can hit it, and appends its quads to the frame's DrawList when the
// renderer walks the tree.
// Units: the object's rect is in canvas units; DrawParams map it to target pixels (y-down).
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/DrawList.h"
#include "engine/tween/Fadeable.h"

namespace engine {

class Canvas;
class TextureCache;

// What the renderer hands a graphic for one draw.
struct DrawParams {
    Affine2 toTarget;   // the object's local space (its rect) -> target pixels, y-down
    Color tint;         // colour and alpha of the parents (CanvasGroups included), not its own
    ClipRect clip;      // RectMask clip in target pixels (inactive: none)
    float pixelsPerUnit = 1;  // target pixels per canvas unit (text is rasterised at this density)
};

struct DrawContext {
    DrawList& list;
    TextureCache& textures;
};

class Graphic : public Component, public Fadeable {
public:
    Graphic() = default;

    Color color() const { return color_; }
    void setColor(Color c);
    // Fadeable: the alpha of color().
    float alpha() const override { return color_.a; }
    void setAlpha(float a) override;

    // Whether taps can hit this graphic (the event system's raycast asks).
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    // Something that changes the look changed (the renderer rebuilds cached geometry/text).
    void setDirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }

    // The nearest Canvas up the tree (nullptr when not under one).
    Canvas* canvas() const;
    // The rect in local space (the object's rect transform).
    Rect rect() const;
    // True when the screen point (pixels, y-down) lies inside this graphic's rect on its canvas
    // and inside every RectMask above it. Ignores raycastTarget and activity (the caller checks).
    bool containsScreenPoint(Vec2 screenPx) const;

    // Natural size in canvas units for size fitters and layout groups (sprite size, text size).
    virtual Vec2 preferredSize() const { return {0, 0}; }

    // Appends this graphic's quads. Called by the renderer for active, enabled graphics only.
    virtual void populate(DrawContext& ctx, const DrawParams& params) = 0;

protected:
    Graphic(const Graphic& o) = default;
    void clearDirty() { dirty_ = false; }
    // Helper for subclasses: the full colour of a vertex (parent tint * own colour).
    Color vertexColor(const DrawParams& p) const { return p.tint * color_; }

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    bool dirty_ = true;
};

}  // namespace engine
