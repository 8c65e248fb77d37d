/*
 * Sets an object's size from what its content asks for, one axis per call (0 is the width), and
 * hashes the values that size depends on into a fingerprint.
 */
#include "engine/layout/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/layout/LayoutTypes.h"
#include "engine/layout/LayoutUtility.h"

namespace engine {

namespace {
float fitted(const GameObject& obj, int axis, ContentSizeFitter::FitMode mode) {
    const LayoutSizes s = LayoutUtility::sizes(obj, axis);
    return mode == ContentSizeFitter::FitMode::MinSize ? s.min : s.preferred;
}
}  // namespace

void ContentSizeFitter::applyLayout(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    Transform& t = gameObject()->transform();
    // The whole size is read first so that the other axis keeps its value.
    Vec2 s = t.size();
    const float v = fitted(*gameObject(), axis, mode);
    if (axis == 0) s.x = v; else s.y = v;
    t.setSize(s);
}

uint64_t ContentSizeFitter::fingerprint() const {
    Fingerprint f;
    f.add(static_cast<int>(horizontalFit)).add(static_cast<int>(verticalFit));
    // The current size counts too, so a rect resized from elsewhere also changes the fingerprint.
    f.add(gameObject()->transform().size());
    if (horizontalFit != FitMode::Unconstrained) f.add(fitted(*gameObject(), 0, horizontalFit));
    if (verticalFit != FitMode::Unconstrained) f.add(fitted(*gameObject(), 1, verticalFit));
    return f.value();
}

}  // namespace engine
