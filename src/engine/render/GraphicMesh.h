// MeshWriter: helper for graphics that turn local-space (y-up, canvas units) rects and polygons
// into DrawList quads in target pixels. Internal to the renderer's graphics.
#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"

namespace engine {

// uv of a local point: the axis-aligned map taking `pos` onto `uv` (uv w/h may be negative).
struct UvMap {
    Rect pos;
    Rect uv;
    Vec2 at(Vec2 p) const {
        const float tx = pos.w != 0 ? (p.x - pos.x) / pos.w : 0, ty = pos.h != 0 ? (p.y - pos.y) / pos.h : 0;
        return {uv.x + tx * uv.w, uv.y + ty * uv.h};
    }
};

class MeshWriter {
public:
    MeshWriter(DrawList& list, const DrawParams& p, Color color) : list_(list), p_(p), color_(color) {}

    TextureId texture = 0;
    UvMap uv;      // for clipped shapes
    Rect clipTo;   // clipped shapes are cut to this local rect

    // A rect with its uv rect (uv.x, uv.y at the rect's bottom-left corner).
    void rect(Rect pos, Rect uvr);
    // `part` cut to clipTo, uv from `uv`.
    void clippedRect(Rect part);
    // A triangle cut to clipTo, uv from `uv`.
    void clippedTriangle(Vec2 a, Vec2 b, Vec2 c);
    // A convex polygon (local space), uv from `uv`, as quads (a triangle repeats its last vertex).
    void polygon(const std::vector<Vec2>& pts);

private:
    DrawList& list_;
    const DrawParams& p_;
    Color color_;
};

}  // namespace engine
