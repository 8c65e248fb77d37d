/*
 * Asks an object's enabled Graphic for its preferred size along one axis, with 0 as minimum;
 * otherwise returns nullopt.
 */
#include "engine/layout/LayoutContent.h"

#include "engine/GameObject.h"
#include "engine/render/Graphic.h"

namespace engine {

std::optional<ContentSize> contentSize(const GameObject& obj, int axis) {
    const auto* g = obj.getComponent<Graphic>();
    if (!g || !g->enabled()) return std::nullopt;
    const Vec2 p = g->preferredSize();
    return ContentSize{0, axis == 0 ? p.x : p.y};
}

}  // namespace engine
