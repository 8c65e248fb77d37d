#include "ui/adapt/CustomBannerWithScence.h"

#include "ads/IAdController.h"
#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "engine/Engine.h"
#include "engine/layout/RegisterComponent.h"

void CustomBannerWithScence::start() {
    // The home screen keeps the collapsible banner the start put at the bottom.
    const bool bottom = UserData::collapsible_banner() && isHomeScreen;
    if (!bottom) {
        IAdController& ads = adController(engine());
        ads.HideBanner();
        ads.ShowBanner(BannerPosition::TOP);
    }
    // The screen makes room where the banner really is (the remote "is_banner_bottom" only
    // guesses it), so a bottom banner never covers the mode buttons.
    if (auto* gm = GameManagerData::instance()) gm->SetBannerStrip(bottom);
}

PD_REGISTER_COMPONENT(CustomBannerWithScence) { bind.field("isHomeScreen", &CustomBannerWithScence::isHomeScreen); }
