// DrawList: one frame's drawing as textured quads in target pixels (y-down), in draw order.
// Consecutive quads with the same texture and clip share a batch (one device draw call).
// A quad is 4 vertices drawn as triangles (0,1,2) and (0,2,3); a triangle repeats vertex 2.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Device texture id; 0 means "no texture" (solid colour: the device draws white * vertex colour).
using TextureId = uint32_t;

struct Vertex {
    Vec2 pos;    // target pixels, y-down
    Vec2 uv;     // 0..1 over the texture, v down
    Color color; // straight alpha, already multiplied down the tree
};

// Integer clip rectangle in target pixels (y-down); w/h < 0 means no clipping.
struct ClipRect {
    int x = 0, y = 0, w = -1, h = -1;
    bool active() const { return w >= 0 && h >= 0; }
    bool operator==(const ClipRect&) const = default;
};

struct DrawBatch {
    TextureId texture = 0;
    ClipRect clip;
    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;
};

class DrawList {
public:
    void clear() {
        vertices_.clear();
        batches_.clear();
    }
    // Appends a quad, extending the last batch when texture and clip match.
    void addQuad(TextureId texture, const ClipRect& clip, const Vertex (&v)[4]);
    // An axis-aligned rectangle (pixels, y-down) with uv rect u0,v0..u1,v1.
    void addRect(TextureId texture, const ClipRect& clip, Rect px, Rect uv, Color color);

    // Regroups the quads into fewer batches without changing a pixel: a quad joins an earlier
    // batch of its texture and clip when no quad drawn in between overlaps it, so sprites of one
    // page go out in one call across objects. Looks back over at most `lookback` batches.
    void mergeBatches(int lookback = 48);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    size_t quadCount() const { return vertices_.size() / 4; }
    const Vertex* quad(size_t index) const { return &vertices_[index * 4]; }

private:
    std::vector<Vertex> vertices_;
    std::vector<DrawBatch> batches_;
    // mergeBatches' working space, kept between frames.
    struct Group {
        TextureId texture;
        ClipRect clip;
        float x0, y0, x1, y1;  // union of the group's quad bounds
        uint32_t quads;
        uint32_t first;        // first quad in the new order
    };
    std::vector<Group> groups_;
    std::vector<uint32_t> groupOfQuad_;
    std::vector<Vertex> merged_;
};

}  // namespace engine
