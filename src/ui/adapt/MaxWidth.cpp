/*
 * Caps a stretched rect's width by recomputing its size delta every update from the one the layout
 * gave it.
 */
#include "ui/adapt/MaxWidth.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"

float MaxWidth::SizeDeltaX(float layoutSizeDeltaX, float parentWidth, float maxWidth) {
    // The width is parentWidth + delta: parent 2560, cap 1600 and layout delta 0 give -960, while
    // parent 1080 keeps 0.
    return std::min(layoutSizeDeltaX, maxWidth - parentWidth);
}

// Saved before Apply overwrites it, so a narrowed rect can widen again when its parent shrinks.
void MaxWidth::awake() { layoutSizeDeltaX_ = transform().sizeDelta().x; }

void MaxWidth::Apply() {
    auto& t = transform();
    if (!t.isRect() || t.anchorMin().x != 0 || t.anchorMax().x != 1) return;  // only stretched rects
    const engine::GameObject* parent = gameObject()->parent();
    if (!parent || !parent->transform().isRect()) return;
    const float parentWidth = parent->transform().size().x;
    const float x = SizeDeltaX(layoutSizeDeltaX_, parentWidth, maxWidth);
    if (t.sizeDelta().x != x) t.setSizeDelta({x, t.sizeDelta().y});
}

PD_REGISTER_COMPONENT(MaxWidth) { bind.field("maxWidth", &MaxWidth::maxWidth); }
