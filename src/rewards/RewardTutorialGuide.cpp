/*
 * Places a pointer and a text bubble beside one control of a popup and keeps them there as the
 * control moves. Show() stores the target and fills in the texts, and follow() works out the
 * positions, once at once and then on each lateUpdate(). AdvanceTutorial() is separate from the
 * hint and only moves the tutorial index.
 */
#include "rewards/RewardTutorialGuide.h"

#include "core/TutorialProgress.h"
#include "engine/Engine.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Label.h"
#include "engine/render/Canvas.h"

// Show() leaves onButton alone while Hide() clears it, so a button's action has to be set again
// after each Hide().
void RewardTutorialGuide::Show(engine::GameObject* target, const std::string& text, const std::string& buttonCaption) {
    target_ = engine::Handle<engine::GameObject>(target);
    gameObject()->setActive(true);
    if (message) message->setText(text);
    if (button) button->setActive(!buttonCaption.empty());
    if (bubble) {  // room for the button only when there is one
        auto& t = bubble->transform();
        t.setSizeDelta({t.sizeDelta().x, buttonCaption.empty() ? 160.0f : 250.0f});
    }
    if (buttonText && !buttonCaption.empty()) buttonText->setText(buttonCaption);
    if (pointer) pointer->setActive(target != nullptr);
    // Placed right away, so the hint does not first appear where it last stood.
    follow();
}

void RewardTutorialGuide::Hide() {
    target_.reset();
    onButton = nullptr;
    gameObject()->setActive(false);
}

bool RewardTutorialGuide::shown() const { return gameObject()->activeSelf(); }

void RewardTutorialGuide::OnButtonTapped() {
    auto action = onButton;  // the action may hide the guide, which drops onButton
    if (action) action();
}

void RewardTutorialGuide::lateUpdate() { follow(); }

// Without an active target the pointer is hidden and the bubble goes to the middle. The target is
// kept, so the pointer returns once the control is active again.
void RewardTutorialGuide::follow() {
    auto* t = target_.get();
    auto& me = gameObject()->transform();
    if (!t || !t->activeInHierarchy()) {
        if (pointer) pointer->setActive(false);
        if (bubble) bubble->transform().setLocalPosition({0, 0, 0});
        return;
    }
    // Where the control sits on its canvas decides the side: the pointer above a control in
    // the lower half (pointing down), below one in the upper half; the bubble beyond it.
    engine::Canvas* canvas = nullptr;
    // The loop runs on to the root without stopping, so the topmost canvas wins over nested ones.
    for (auto* o = gameObject(); o; o = o->parent())
        if (auto* c = o->getComponent<engine::Canvas>()) canvas = c;
    const engine::Vec3 world = t->transform().position();
    bool lowerHalf = false;
    if (canvas) {
        const engine::Rect area = canvas->gameObject()->transform().worldRect();
        lowerHalf = world.y < area.y + area.h / 2;
    }
    // With a canvas from y 0 to 1280, a control at 300 is in the lower half: side is 1, the
    // pointer sits 110 above it and the bubble bubbleDistance above it. Without a canvas the
    // control counts as being in the upper half.
    const float side = lowerHalf ? 1.0f : -1.0f;
    const engine::Vec2 local = me.inverseTransformPoint(engine::Vec2{world.x, world.y});
    if (pointer) {
        pointer->setActive(true);
        pointer->transform().setLocalPosition({local.x, local.y + side * 110, 0});
        pointer->transform().setLocalRotation(lowerHalf ? 0.0f : 180.0f);
    }
    if (bubble) bubble->transform().setLocalPosition({0, local.y + side * bubbleDistance, 0});
}

PD_REGISTER_COMPONENT(RewardTutorialGuide) {
    bind
        .field("pointer", &RewardTutorialGuide::pointer)
        .field("bubble", &RewardTutorialGuide::bubble)
        .field("button", &RewardTutorialGuide::button)
        .field("message", &RewardTutorialGuide::message)
        .field("buttonText", &RewardTutorialGuide::buttonText)
        .field("bubbleDistance", &RewardTutorialGuide::bubbleDistance)
        .handler("OnButtonTapped", &RewardTutorialGuide::OnButtonTapped);
}

namespace rewards {
// The index is compared before and after so that it moves once: from 14, if Next() already reached
// 15 nothing more happens, and if it still reads 14 then 15 is set directly.
void AdvanceTutorial(engine::Engine& engine) {
    const int before = TutorialProgress::Current();
    if (!TutorialProgress::IsRunning(before)) return;
    TutorialProgress::Next(engine);
    if (TutorialProgress::Current() == before) TutorialProgress::Set(before + 1);
}
}  // namespace rewards
