/*
 * Picks one of two configured heights for an object at start, from the banner's side and the
 * presence of a notch.
 */
#include "ui/adapt/SafeAreaTop.h"

#include "core/GameManagerData.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Screen.h"

void SafeAreaTop::Apply() {
    if (engine::Screen::safeArea().h == float(engine::Screen::height())) return;  // no notch
    auto* gm = GameManagerData::instance();
    // Without game data the banner counts as being at the top.
    const bool bottom = gm && gm->isBannerBottom;
    auto& t = transform();
    auto setY = [&](float y) {
        // Only y changes; x, and z on a plain transform, are carried over.
        if (t.isRect()) {
            const auto p = t.anchoredPosition();
            t.setAnchoredPosition({p.x, y});
        } else {
            const auto p = t.localPosition();
            t.setLocalPosition({p.x, y, p.z});
        }
    };
    // bottom makes the two cases exclusive, so at most one height is written.
    if (checkBannerTop && !bottom) setY(safeAnchorYWhenBannerTop);
    if (checkBannerBottom && bottom) setY(safeAnchorY);
}

PD_REGISTER_COMPONENT(SafeAreaTop) {
    bind.field("checkBannerBottom", &SafeAreaTop::checkBannerBottom)
        .field("safeAnchorY", &SafeAreaTop::safeAnchorY)
        .field("checkBannerTop", &SafeAreaTop::checkBannerTop)
        .field("safeAnchorYWhenBannerTop", &SafeAreaTop::safeAnchorYWhenBannerTop);
}
