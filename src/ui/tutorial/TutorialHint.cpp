/*
 * On start, fills in the hint's text and places its bubble and pointer on the side of the target
 * with more room, measured against the outermost canvas. An empty message keeps the label's
 * existing text.
 */
#include "ui/tutorial/TutorialHint.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Canvas.h"
#include "engine/render/Label.h"

void TutorialHint::start() {
    if (messageLabel && !message.empty()) messageLabel->setText(message);
    // Where the target sits on its canvas decides the side of the bubble.
    engine::Canvas* canvas = nullptr;
    for (auto* o = gameObject(); o; o = o->parent())
        if (auto* c = o->getComponent<engine::Canvas>()) canvas = c;
    if (!canvas) return;
    const engine::Rect area = canvas->gameObject()->transform().worldRect();
    const engine::Vec3 at = gameObject()->transform().position();
    const bool lowerHalf = at.y < area.y + area.h / 2;
    const float side = lowerHalf ? 1.0f : -1.0f;
    if (auto* b = bubble.get()) {
        auto& t = b->transform();
        const engine::Vec2 size = t.size();
        // Keep the bubble on screen horizontally.
        const float minX = area.x + size.x / 2 + 20, maxX = area.x + area.w - size.x / 2 - 20;
        // The result is an offset from the target. On a canvas from 0 to 1080 with a 600 wide
        // bubble the limits are 320 and 760, so a target at 100 gives 220. The min and max keep
        // the limits in order when the bubble is too wide, since std::clamp needs low <= high.
        const float x = std::clamp(at.x, std::min(minX, maxX), std::max(minX, maxX)) - at.x;
        t.setAnchoredPosition({x, side * bubbleDistance});
    }
    if (auto* p = pointer.get()) {
        auto& t = p->transform();
        t.setAnchoredPosition({0, side * 130});
        // The pointer is turned half round when it sits below the target.
        t.setLocalRotation(lowerHalf ? 0.0f : 180.0f);
    }
}

PD_REGISTER_COMPONENT(TutorialHint) {
    bind.field("message", &TutorialHint::message)
        .field("messageLabel", &TutorialHint::messageLabel)
        .field("bubble", &TutorialHint::bubble)
        .field("pointer", &TutorialHint::pointer)
        .field("bubbleDistance", &TutorialHint::bubbleDistance);
}
