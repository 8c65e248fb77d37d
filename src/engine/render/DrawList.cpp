#include "engine/render/DrawList.h"

namespace engine {

void DrawList::addQuad(TextureId texture, const ClipRect& clip, const Vertex (&v)[4]) {
    const auto first = uint32_t(vertices_.size() / 4);
    vertices_.insert(vertices_.end(), v, v + 4);
    if (!batches_.empty()) {
        DrawBatch& last = batches_.back();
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

}  // namespace engine
