/*
 * Gathers quads into one flat vertex array, with batches that describe consecutive ranges of it.
 * Adding a quad either grows the last batch or opens a new one, so draw order is simply array
 * order. mergeBatches then runs over the finished list, assigns each quad to a group, and rewrites
 * both arrays in group order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::addQuad(TextureId texture, const ClipRect& clip, const Vertex (&v)[4]) {
    const auto first = uint32_t(vertices_.size() / 4);
    vertices_.insert(vertices_.end(), v, v + 4);
    if (!batches_.empty()) {
        DrawBatch& last = batches_.back();
        // The range check matters as well as the key: a batch can only name quads that lie next to
        // each other in the array.
        if (last.texture == texture && last.clip == clip && last.firstQuad + last.quadCount == first) {
            ++last.quadCount;
            return;
        }
    }
    batches_.push_back({texture, clip, first, 1});
}

void DrawList::addRect(TextureId texture, const ClipRect& clip, Rect px, Rect uv, Color color) {
    const Vertex v[4] = {
        {{px.x, px.y}, {uv.x, uv.y}, color},
        {{px.x + px.w, px.y}, {uv.x + uv.w, uv.y}, color},
        {{px.x + px.w, px.y + px.h}, {uv.x + uv.w, uv.y + uv.h}, color},
        {{px.x, px.y + px.h}, {uv.x, uv.y + uv.h}, color},
    };
    addQuad(texture, clip, v);
}

void DrawList::mergeBatches(int lookback) {
    if (batches_.size() < 2) return;
    groups_.clear();
    groupOfQuad_.resize(quadCount());
    for (const DrawBatch& b : batches_) {
        for (uint32_t q = b.firstQuad; q < b.firstQuad + b.quadCount; ++q) {
            const Vertex* v = &vertices_[size_t(q) * 4];
            float x0 = v[0].pos.x, x1 = v[0].pos.x, y0 = v[0].pos.y, y1 = v[0].pos.y;
            for (int i = 1; i < 4; ++i) {
                x0 = std::min(x0, v[i].pos.x);
                x1 = std::max(x1, v[i].pos.x);
                y0 = std::min(y0, v[i].pos.y);
                y1 = std::max(y1, v[i].pos.y);
            }
            // Walk back from the newest group: the first of our key takes the quad, unless a
            // group in between covers any of its pixels (then it must stay on top of that one).
            int target = -1;
            const int oldest = std::max(0, int(groups_.size()) - lookback);
            for (int g = int(groups_.size()) - 1; g >= oldest; --g) {
                const Group& G = groups_[size_t(g)];
                if (G.texture == b.texture && G.clip == b.clip) {
                    target = g;
                    break;
                }
                // The comparisons are strict, so bounds that only share an edge do not block. With
                // A at x 0..10, B of another texture at 20..30 and C of A's texture at 40..50, C
                // passes B and joins A, giving two batches instead of three.
                if (x0 < G.x1 && G.x0 < x1 && y0 < G.y1 && G.y0 < y1) break;
            }
            if (target < 0) {
                groups_.push_back({b.texture, b.clip, x0, y0, x1, y1, 0, 0});
                target = int(groups_.size()) - 1;
            }
            Group& G = groups_[size_t(target)];
            // The bounds only grow, so they may cover gaps between quads. That can refuse a
            // possible merge but never allows a wrong one.
            G.x0 = std::min(G.x0, x0);
            G.y0 = std::min(G.y0, y0);
            G.x1 = std::max(G.x1, x1);
            G.y1 = std::max(G.y1, y1);
            ++G.quads;
            groupOfQuad_[q] = uint32_t(target);
        }
    }
    // Vertices and batches are still untouched here, so returning leaves a valid list.
    if (groups_.size() == batches_.size()) return;  // nothing merged: the order stands
    uint32_t next = 0;
    for (Group& g : groups_) {
        g.first = next;
        next += g.quads;
        // The count is reset to serve as the fill position in the copy below, which brings it back
        // to its total. Groups of 2 and 1 quads start at 0 and 2.
        g.quads = 0;
    }
    // Quads keep their relative order inside each group (draw order within a page).
    merged_.resize(vertices_.size());
    for (uint32_t q = 0; q < uint32_t(groupOfQuad_.size()); ++q) {
        Group& g = groups_[groupOfQuad_[q]];
        std::copy_n(&vertices_[size_t(q) * 4], 4, &merged_[size_t(g.first + g.quads) * 4]);
        ++g.quads;
    }
    vertices_.swap(merged_);
    batches_.clear();
    for (const Group& g : groups_) batches_.push_back({g.texture, g.clip, g.first, g.quads});
}

}  // namespace engine
