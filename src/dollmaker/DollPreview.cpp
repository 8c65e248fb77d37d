/*
 * Switches a set of objects off and tweens the doll holder larger and lower, then reverses both,
 * with Enter recording the holder's position for Exit and previewing_ making a repeated call of
 * either do nothing.
 */
#include "dollmaker/DollPreview.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

void DollPreview::Enter() {
    // A second Enter would record the already lowered position as the one to return to.
    if (previewing_) return;
    previewing_ = true;
    for (auto& h : hideWhilePreview)
        if (auto* o = h.get()) o->setActive(false);
    if (auto* doll = dollHolder.get()) {
        holderPos_ = doll->transform().anchoredPosition();
        engine::tween::scale(engine(), doll, kScale, kDuration).setEase(engine::Ease::OutBack);
        engine::tween::moveAnchored(engine(), doll, {holderPos_.x, holderPos_.y - lowerBy}, kDuration)
            .setEase(engine::Ease::OutQuad);
    }
    if (auto* exit = exitButton.get()) exit->setActive(true);
}

void DollPreview::Exit() {
    if (!previewing_) return;
    previewing_ = false;
    if (auto* exit = exitButton.get()) exit->setActive(false);
    if (auto* doll = dollHolder.get()) {
        // Only the position was saved: the scale goes back to a fixed 1, so the holder must rest
        // at that scale outside the preview.
        engine::tween::scale(engine(), doll, 1.0f, kDuration).setEase(engine::Ease::OutQuad);
        engine::tween::moveAnchored(engine(), doll, holderPos_, kDuration).setEase(engine::Ease::OutQuad);
    }
    for (auto& h : hideWhilePreview)
        if (auto* o = h.get()) o->setActive(true);
}

PD_REGISTER_COMPONENT(DollPreview) {
    bind.field("hideWhilePreview", &DollPreview::hideWhilePreview)
        .field("dollHolder", &DollPreview::dollHolder)
        .field("exitButton", &DollPreview::exitButton)
        .field("lowerBy", &DollPreview::lowerBy)
        .handler("Enter", &DollPreview::Enter)
        .handler("Exit", &DollPreview::Exit);
}
