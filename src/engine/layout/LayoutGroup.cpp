/*
 * Shared parts of the layout groups: which children take part, the fingerprint that decides
 * whether a rerun is due, and the placing of children. setTotals stores what the group asks for,
 * startOffset aligns the content inside the padding, and setChildAlongAxis turns an offset from
 * the top-left into an anchored position, one axis at a time.
 */
#include "engine/layout/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/layout/LayoutUtility.h"

namespace engine {

std::vector<GameObject*> LayoutGroup::layoutChildren() const {
    std::vector<GameObject*> out;
    const GameObject* self = gameObject();
    out.reserve(self->childCount());
    for (auto& ch : self->children())
        if (LayoutUtility::participates(*ch)) out.push_back(ch.get());
    return out;
}

uint64_t LayoutGroup::fingerprint() const {
    Fingerprint f;
    const Transform& t = gameObject()->transform();
    f.add(t.size()).add(padding.left).add(padding.right).add(padding.top).add(padding.bottom);
    f.add(static_cast<int>(childAlignment));
    addSettings(f);
    for (auto& ch : gameObject()->children()) {
        if (!LayoutUtility::participates(*ch)) continue;
        f.add(ch->instanceId());
        const Transform& ct = ch->transform();
        f.add(ct.pivot());
        if (readsChildSizes()) {
            f.add(ct.size());
            for (int axis = 0; axis < 2; ++axis) {
                const LayoutSizes s = LayoutUtility::sizes(*ch, axis);
                f.add(s.min).add(s.preferred).add(s.flexible);
            }
        }
    }
    return f.value();
}

void LayoutGroup::setTotals(int axis, float min, float preferred, float flexible) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

// With width 200, padding 10 on both sides and content 100, the surplus is 80; an alignment factor
// of 0.5 gives 10 + 40 = 50.
float LayoutGroup::startOffset(int axis, float requiredWithoutPadding) const {
    const float required = requiredWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = axisOf(gameObject()->transform().size(), axis);
    const float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * alignmentOnAxis(childAlignment, axis);
}

namespace {
// Reads the size before the anchors change and writes it back, so re-anchoring keeps the child's
// size.
void pinToTopLeft(Transform& child) {
    if (child.anchorMin() == Vec2{0, 1} && child.anchorMax() == Vec2{0, 1}) return;
    const Vec2 s = child.size();
    child.setAnchors({0, 1}, {0, 1});
    child.setSizeDelta(s);
}
}  // namespace

void LayoutGroup::setChildAlongAxis(Transform& child, int axis, float pos, float size) {
    pinToTopLeft(child);
    Vec2 sd = child.sizeDelta();
    Vec2 ap = child.anchoredPosition();
    if (axis == 0) {
        sd.x = size;
        ap.x = pos + size * child.pivot().x;
    } else {
        sd.y = size;
        // y grows upwards: pos 10, size 40 and pivot 0.25 give -10 - 40 * 0.75 = -40.
        ap.y = -pos - size * (1 - child.pivot().y);
    }
    child.setSizeDelta(sd);
    child.setAnchoredPosition(ap);
}

void LayoutGroup::setChildAlongAxis(Transform& child, int axis, float pos) {
    pinToTopLeft(child);
    const Vec2 sd = child.sizeDelta();
    setChildAlongAxis(child, axis, pos, axis == 0 ? sd.x : sd.y);
}

}  // namespace engine
