#include "engine/layout/LayoutUtility.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/layout/LayoutContent.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/LayoutGroup.h"

namespace engine::LayoutUtility {

namespace {

enum class Kind { Min, Preferred, Flexible };

float contentValue(const GameObject& obj, int axis, Kind kind) {
    float v = 0;
    if (auto* g = obj.getComponent<LayoutGroup>(); g && g->enabled()) {
        g->calculateLayout(axis);
        v = kind == Kind::Min ? g->totalMinSize(axis)
                              : kind == Kind::Preferred ? g->totalPreferredSize(axis) : g->totalFlexibleSize(axis);
    }
    if (kind != Kind::Flexible) {
        if (auto content = contentSize(obj, axis)) v = std::max(v, kind == Kind::Min ? content->min : content->preferred);
    }
    return v;
}

float value(const GameObject& obj, int axis, Kind kind) {
    float v = contentValue(obj, axis, kind);
    if (auto* e = obj.getComponent<LayoutElement>(); e && e->enabled()) {
        const float o = kind == Kind::Min ? e->minSize(axis)
                                          : kind == Kind::Preferred ? e->preferredSize(axis) : e->flexibleSize(axis);
        if (o >= 0) v = o;
    }
    return v;
}

}  // namespace

float minSize(const GameObject& obj, int axis) { return value(obj, axis, Kind::Min); }
float preferredSize(const GameObject& obj, int axis) {
    return std::max(value(obj, axis, Kind::Min), value(obj, axis, Kind::Preferred));
}
float flexibleSize(const GameObject& obj, int axis) { return value(obj, axis, Kind::Flexible); }

bool participates(const GameObject& obj) {
    if (!obj.activeSelf() || !obj.transform().isRect()) return false;
    if (auto* e = obj.getComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) return false;
    return true;
}

}  // namespace engine::LayoutUtility
