/*
 * Turns local shapes into quads by mapping positions through toTarget and passing them to the
 * DrawList. The clipped calls cut a shape to clipTo first and take uv from the cut points, so the
 * texture stays in place instead of being squeezed. Set texture, uv and clipTo before the calls
 * that use them.
 */
#include "engine/render/GraphicMesh.h"

namespace engine {

void MeshWriter::rect(Rect pos, Rect uvr) {
    const Affine2& m = p_.toTarget;
    const Vertex v[4] = {
        {m.apply({pos.x, pos.y}), {uvr.x, uvr.y}, color_},
        {m.apply({pos.x, pos.y + pos.h}), {uvr.x, uvr.y + uvr.h}, color_},
        {m.apply({pos.x + pos.w, pos.y + pos.h}), {uvr.x + uvr.w, uvr.y + uvr.h}, color_},
        {m.apply({pos.x + pos.w, pos.y}), {uvr.x + uvr.w, uvr.y}, color_},
    };
    list_.addQuad(texture, p_.clip, v);
}

void MeshWriter::clippedRect(Rect part) {
    const Rect r = Rect::intersect(part, clipTo);
    if (r.w <= 0 || r.h <= 0) return;
    const Vec2 a = uv.at(r.min()), b = uv.at(r.max());
    rect(r, {a.x, a.y, b.x - a.x, b.y - a.y});
}

namespace {
// Sutherland-Hodgman against one axis-aligned edge: keep points where sign * (coord - edge) >= 0.
void clipEdge(std::vector<Vec2>& pts, bool xAxis, float edge, float sign) {
    std::vector<Vec2> out;
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = pts[i], b = pts[(i + 1) % n];
        const float da = sign * ((xAxis ? a.x : a.y) - edge), db = sign * ((xAxis ? b.x : b.y) - edge);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) {
            // The signs differ here, so the divisor cannot be zero. Distances 1 and -3 give t =
            // 0.25, a quarter of the way from a to b.
            const float t = da / (da - db);
            out.push_back(Vec2::lerp(a, b, t));
        }
    }
    pts.swap(out);
}
}  // namespace

void MeshWriter::clippedTriangle(Vec2 a, Vec2 b, Vec2 c) {
    std::vector<Vec2> pts{a, b, c};
    clipEdge(pts, true, clipTo.x, 1);
    // Each cut can leave fewer than 3 points, which means nothing visible remains and the later
    // cuts are skipped.
    if (pts.size() >= 3) clipEdge(pts, true, clipTo.x + clipTo.w, -1);
    if (pts.size() >= 3) clipEdge(pts, false, clipTo.y, 1);
    if (pts.size() >= 3) clipEdge(pts, false, clipTo.y + clipTo.h, -1);
    if (pts.size() >= 3) polygon(pts);
}

void MeshWriter::polygon(const std::vector<Vec2>& pts) {
    const size_t n = pts.size();
    if (n < 3) return;
    const Affine2& m = p_.toTarget;
    auto vert = [&](size_t i) { return Vertex{m.apply(pts[i]), uv.at(pts[i]), color_}; };
    // A fan around point 0, two triangles per quad. Five points give 0,1,2,3 and then 0,3,4,4,
    // whose second triangle has no area.
    for (size_t i = 1; i + 1 < n; i += 2) {
        const size_t last = std::min(i + 2, n - 1);
        const Vertex v[4] = {vert(0), vert(i), vert(i + 1), vert(last)};
        list_.addQuad(texture, p_.clip, v);
    }
}

}  // namespace engine
