#include "ui/UiRegistry.h"

#include "engine/layout/ComponentRegistry.h"
#include "engine/render/Image.h"
#include "ui/AnimationPopup.h"
#include "ui/CachePopup.h"

void registerUiComponents(engine::ComponentRegistry& r) {
    r.type<AnimationPopup>()
        .field("background", &AnimationPopup::background)
        .field("content", &AnimationPopup::content)
        .field("animationType", &AnimationPopup::animationType)
        .field("backgroundEndAlpha", &AnimationPopup::backgroundEndAlpha)
        .field("showDuration", &AnimationPopup::showDuration)
        .field("showDelay", &AnimationPopup::showDelay)
        .field("delayInitOnly", &AnimationPopup::delayInitOnly)
        .field("destroyOnHide", &AnimationPopup::destroyOnHide)
        .field("showInterOnHide", &AnimationPopup::showInterOnHide)
        .handler("OnHide", &AnimationPopup::OnHide)
        .handler("OnShow", &AnimationPopup::OnShow);
    r.type<CachePopup>()
        .field("popupFileName", &CachePopup::popupFileName)
        .field("checkTablet", &CachePopup::checkTablet)
        .handler("OnHide", &CachePopup::OnHide)
        .handler("OnShow", &CachePopup::OnShow)
        .handler("ForceDestroy", &CachePopup::ForceDestroy);
}
