/*
 * Works out how much room an object asks for on one axis by merging its first enabled group,
 * graphic and layout element. The group supplies all three figures, the graphic can only raise the
 * preferred one, and the element has the last word. A query is not passive: it makes the group
 * recalculate that axis.
 */
#include "engine/layout/LayoutUtility.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/render/Graphic.h"
#include "engine/ui/ComponentRoles.h"

namespace engine::LayoutUtility {

namespace {

struct Sources {
    LayoutGroup* group = nullptr;
    const Graphic* graphic = nullptr;
    const LayoutElement* element = nullptr;
};

Sources sourcesOf(const GameObject& obj) {
    Sources s;
    for (auto& c : obj.components()) {
        const uint16_t r = roles::of(*c);
        if (!r || !c->enabled()) continue;
        if ((r & roles::kLayoutGroup) && !s.group) s.group = static_cast<LayoutGroup*>(c.get());
        if ((r & roles::kGraphic) && !s.graphic) s.graphic = static_cast<const Graphic*>(c.get());
        if ((r & roles::kLayoutElement) && !s.element) s.element = static_cast<const LayoutElement*>(c.get());
    }
    return s;
}

void override(float& v, float o) {
    // Negative means "not set", while 0 is a real override.
    if (o >= 0) v = o;
}

}  // namespace

LayoutSizes sizes(const GameObject& obj, int axis) {
    const Sources s = sourcesOf(obj);
    LayoutSizes out;
    if (s.group) {
        // The totals read on the next line belong to this calculation, so it has to come first.
        s.group->calculateLayout(axis);
        out = {s.group->totalMinSize(axis), s.group->totalPreferredSize(axis), s.group->totalFlexibleSize(axis)};
    }
    if (s.graphic) out.preferred = std::max(out.preferred, axisOf(s.graphic->preferredSize(), axis));
    if (s.element) {
        override(out.min, s.element->minSize(axis));
        override(out.preferred, s.element->preferredSize(axis));
        override(out.flexible, s.element->flexibleSize(axis));
    }
    // Done after the overrides so that it holds for them too: min 80 with preferred 50 gives 80.
    out.preferred = std::max(out.min, out.preferred);
    return out;
}

float minSize(const GameObject& obj, int axis) { return sizes(obj, axis).min; }
float preferredSize(const GameObject& obj, int axis) { return sizes(obj, axis).preferred; }
float flexibleSize(const GameObject& obj, int axis) { return sizes(obj, axis).flexible; }

bool participates(const GameObject& obj) {
    // Looks at the object's own flag only; an inactive ancestor does not take it out of the
    // layout.
    if (!obj.activeSelf() || !obj.transform().isRect()) return false;
    if (auto* e = roles::find<LayoutElement>(obj, roles::kLayoutElement); e && e->enabled() && e->ignoreLayout)
        return false;
    return true;
}

}  // namespace engine::LayoutUtility
