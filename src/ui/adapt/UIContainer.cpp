/*
 * Places a container at one of three heights chosen from the banner's side and the notch, either
 * for itself at start or for the containers found through UpdateAll.
 */
#include "ui/adapt/UIContainer.h"

#include "core/GameManagerData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Screen.h"

float UIContainer::PositionY(bool bannerBottom, bool notch) {
    if (!bannerBottom) return positionYForBannerTop;
    return notch ? positionYForBannerBottomNotch : positionYForBannerBottom;
}

void UIContainer::UpdatePosition() {
    auto* gm = GameManagerData::instance();
    // Where the platform lays the game out beside its banner, the canvases already leave it room.
    const bool bottom = gm && gm->isBannerBottom && !engine::Screen::platformReservesStrips();
    // Any difference between the safe area's height and the screen's counts as a notch.
    const bool notch = engine::Screen::safeArea().h != float(engine::Screen::height());
    auto& t = transform();
    const float y = PositionY(bottom, notch);
    // x is written as 0 too, so a horizontal offset from the layout is not kept.
    if (t.isRect())
        t.setAnchoredPosition({0, y});
    else
        t.setLocalPosition({0, y, 0});
}

void UIContainer::UpdateAll(engine::Engine& engine) {
    for (auto* c : engine.findObjectsOfType<UIContainer>(true)) c->UpdatePosition();
}

PD_REGISTER_COMPONENT(UIContainer) {
    bind.field("UpdateOnStart", &UIContainer::UpdateOnStart).handler("UpdatePosition", &UIContainer::UpdatePosition);
}
