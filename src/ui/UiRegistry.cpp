/*
 * Tells the component registry which popup and menu types exist, and which of their fields and
 * handlers can be reached by name. registerUiComponents() is the single entry point: it binds four
 * types itself and passes the same registry on to register functions that bind the rest. The
 * bindings hold member pointers and not objects, so no component has to exist when this runs.
 */
#include "ui/UiRegistry.h"

#include "engine/layout/ComponentRegistry.h"
#include "engine/render/Image.h"
#include "ui/AnimationPopup.h"
#include "dollmaker/DollImage.h"
#include "ui/CachePopup.h"
#include "ui/HomeController.h"
#include "ui/MainButtonBridge.h"
#include "ui/PlaceholderPopup.h"
#include "ui/sound/SoundController.h"

// Registrations that live next to their components.
void registerHomeController(engine::ComponentRegistry&);
// Hand-written declarations: each has to keep the name and signature of its definition, since a
// mismatch is found only when linking.
void registerSettingPopup(engine::ComponentRegistry&);
void registerScenePopups(engine::ComponentRegistry&);
void registerLanguageSelectPopup(engine::ComponentRegistry&);
void registerRatePopup(engine::ComponentRegistry&);
void registerPopupProfile(engine::ComponentRegistry&);
void registerPopupAvatar(engine::ComponentRegistry&);

void registerUiComponents(engine::ComponentRegistry& r) {
    registerSoundComponents(r);
    // The quoted names are what a layout refers to, apart from the C++ names. A member can be
    // renamed freely as long as its string stays the same. background and content can also be set
    // from code, as PlaceholderPopup::awake() does.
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
    // PlaceholderPopup.cpp binds the same three fields and handler, so a change to one list
    // belongs in the other too.
    r.type<PlaceholderPopup>()
        .field("title", &PlaceholderPopup::title)
        .field("message", &PlaceholderPopup::message)
        .field("icon", &PlaceholderPopup::icon)
        .handler("Close", &PlaceholderPopup::Close);
    r.type<MainButtonBridge>()
        .handler("OnWardrobeTapped", &MainButtonBridge::OnWardrobeTapped)
        .handler("OnHalloweenTapped", &MainButtonBridge::OnHalloweenTapped)
        .handler("OnQuestTapped", &MainButtonBridge::OnQuestTapped)
        .handler("OnStoreTapped", &MainButtonBridge::OnStoreTapped)
        .handler("OnSigninTapped", &MainButtonBridge::OnSigninTapped)
        .handler("OnSpinTapped", &MainButtonBridge::OnSpinTapped)
        .handler("OnRewardTapped", &MainButtonBridge::OnRewardTapped)
        .handler("OnGalleryTapped", &MainButtonBridge::OnGalleryTapped)
        .handler("OnPaintTapped", &MainButtonBridge::OnPaintTapped);
    // Declaring a function above is not enough; its components are registered from here only if it
    // is also called in this list.
    registerHomeController(r);
    registerSettingPopup(r);
    registerScenePopups(r);
    registerLanguageSelectPopup(r);
    registerRatePopup(r);
    registerPopupProfile(r);
    registerPopupAvatar(r);
}
