#include "ui/adapt/CustomBannerWithScence.h"

#include "ads/IAdController.h"
#include "core/UserData.h"
#include "engine/Engine.h"
#include "engine/layout/RegisterComponent.h"

void CustomBannerWithScence::start() {
    if (UserData::collapsible_banner() && isHomeScreen) return;
    IAdController& ads = adController(engine());
    ads.HideBanner();
    ads.ShowBanner(BannerPosition::TOP);
}

PD_REGISTER_COMPONENT(CustomBannerWithScence) { bind.field("isHomeScreen", &CustomBannerWithScence::isHomeScreen); }
