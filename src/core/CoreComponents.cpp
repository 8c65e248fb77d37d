/*
 * Makes the fields and methods of GameManagerData available to layout files by name.
 */
#include "core/CoreComponents.h"

#include "core/GameManagerData.h"
#include "engine/layout/ComponentRegistry.h"

void registerCoreComponents(engine::ComponentRegistry& registry) {
    using G = GameManagerData;
    // The quoted names are what layouts refer to, while the member pointers supply the type and
    // the target. The compiler checks only the pointers: a misspelled string still builds, and
    // renaming a C++ member does not require changing its string. Changing a string breaks the
    // layouts that use it.
    registry.type<G>()
        .field("strBackgroundDecoreDefault", &G::strBackgroundDecoreDefault)
        .field("textListTips", &G::textListTips)
        .field("goButtonSkipTutorial", &G::goButtonSkipTutorial)
        .field("txtTip", &G::txtTip)
        .field("objBannerTop", &G::objBannerTop)
        .field("objBannerBottom", &G::objBannerBottom)
        .field("objPopupLoading", &G::objPopupLoading)
        .field("objPopupCoinReward", &G::objPopupCoinReward)
        .field("objPopupDaily", &G::objPopupDaily)
        .field("objPopupReceiveItem", &G::objPopupReceiveItem)
        .field("objButtonTryItem", &G::objButtonTryItem)
        .field("imageIconPopupReceiveItem", &G::imageIconPopupReceiveItem)
        .field("imageLoadingProcess", &G::imageLoadingProcess)
        .field("imageBackground", &G::imageBackground)
        .field("isEnableBattle", &G::isEnableBattle)
        .handler("StartGame", &G::StartGame)
        .handler("OnTryItemTapped", &G::OnTryItemTapped)
        .handler("ForceSkipTutorial", &G::ForceSkipTutorial)
        .handler("OnCoinReward", &G::OnCoinReward)
        .handler("DisplayButtonSkip", &G::DisplayButtonSkip);
}
