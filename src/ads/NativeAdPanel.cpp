/*
 * Fills a set of scene widgets from one native ad record and shows or hides their container as ads
 * come and go. The listeners for other ads being shown and hidden last from start to onDestroy,
 * while the one for newly loaded native ads lasts from onEnable to onDisable. Both a ready ad
 * found in onEnable and the loaded event lead to Init, which sets initAds, fills the widgets and
 * registers their scene paths. initAds is the shared state: without it the panel does not come
 * back after another ad closes.
 */
#include "ads/NativeAdPanel.h"

#include <cmath>
#include <cstdio>

#include "ads/Advertisements.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Label.h"
#include "engine/render/RawImage.h"

using namespace engine;

namespace {

Advertisements* core(const Component& c) {
    // The shared instance counts only when it runs on the same engine as the component; otherwise
    // the result is null and the callers go on without ads.
    Advertisements* a = Advertisements::instance();
    return a && &a->engine() == &c.engine() ? a : nullptr;
}

std::string pathOf(const GameObject* o) {
    std::string p;
    // Walks from the object up to its root and puts each parent's name in front, so Icon under
    // Panel under Canvas gives "Canvas/Panel/Icon". The empty check keeps a slash off the end; a
    // null object gives an empty string.
    for (; o; o = o->parent()) p = p.empty() ? o->name() : o->name() + "/" + p;
    return p;
}

}  // namespace

std::string NativeAdPanel::RatingText1(double stars) {
    // For 4.25 the product is 42.5, which rounds to 43 and gives 4.3. Printing 4.25 directly with
    // one decimal could give 4.2, since printf may round an exact tie to the even digit.
    const double r = std::round(stars * 10.0) / 10.0;  // std::round: halves away from zero
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", r);
    return buf;
}

void NativeAdPanel::awake() {
    initAds = false;
    Hide();
}

void NativeAdPanel::start() {
    Advertisements* c = core(*this);
    if (!c) return;
    // The lambdas hold a handle and not a bare this, so a signal that reaches a destroyed panel is
    // ignored.
    Handle<NativeAdPanel> self(this);
    hideId_ = c->OnAdShow.connect([self](SupportedAdTypes) {
        if (self) self->Hide();
    });
    showId_ = c->OnAdHide.connect([self](SupportedAdTypes) {
        if (self && self->initAds) self->Show();
    });
}

void NativeAdPanel::onEnable() {
    if (initAds) Show();
    else Hide();
    Advertisements* c = core(*this);
    if (!c) return;
    // An ad that became ready while the panel was disabled found no listener here, so it is
    // fetched now; later ones arrive through the signal.
    if (c->IsNativeAdReady()) Init(c->GetNativeData(AdsPosition));
    Handle<NativeAdPanel> self(this);
    loadedId_ = c->OnNativeAdLoaded.connect([self](const std::string& network) {
        if (self) self->HandleNativeAdLoaded(network);
    });
}

void NativeAdPanel::onDisable() {
    if (Advertisements* c = core(*this); c && loadedId_) c->OnNativeAdLoaded.disconnect(loadedId_);
    loadedId_ = 0;
}

void NativeAdPanel::onDestroy() {
    if (Advertisements* c = core(*this)) {
        if (showId_) c->OnAdHide.disconnect(showId_);
        if (hideId_) c->OnAdShow.disconnect(hideId_);
    }
    showId_ = hideId_ = 0;
}

void NativeAdPanel::Show() {
    if (GameObject* o = ContainerObj.get()) o->setActive(true);
}

void NativeAdPanel::Hide() {
    if (GameObject* o = ContainerObj.get()) o->setActive(false);
}

void NativeAdPanel::HandleNativeAdLoaded(const std::string&) {
    if (Advertisements* c = core(*this)) Init(c->GetNativeData(AdsPosition));
}

void NativeAdPanel::Init(const std::optional<NativeAdData>& data) {
    try {
        // This throw comes before initAds and Show, so a missing ad leaves the panel as it was:
        // hidden if never filled, or still showing its last ad.
        if (!data) throw std::runtime_error("no native ad data");
        initAds = true;
        Show();
        RawImage* content = ContentImage.get();
        RawImage* icon = IconLogoImage.get();
        if (content && !data->ImageTextures.empty()) content->setTexture(data->ImageTextures[0]);
        if (content) content->setColor(Color::white());
        if (icon) {
            icon->setColor(Color::white());
            icon->setTexture(data->IconTexture);
            icon->gameObject()->setActive(data->IconTexture != nullptr);
        }
        RawImage* badge = IconAdChoicesImage.get();
        if (badge) badge->gameObject()->setActive(false);
        if (badge && data->IconAdChoicesTexture) {
            badge->gameObject()->setActive(true);
            badge->setTexture(data->IconAdChoicesTexture);
            badge->setColor(Color::white());
        }
        if (Label* l = HeadLineText.get()) l->setText(data->HeadlineText);
        if (Label* l = AdvertiserText.get()) l->setText(data->AdvertiserText);
        if (Label* l = RatingText.get()) {
            // A missing rating shows nothing rather than "0.0".
            l->gameObject()->setActive(data->StarRating > 0);
            if (GameObject* star = ContainerObj ? ContainerObj->find("Star") : nullptr) star->setActive(data->StarRating > 0);
            l->setText(RatingText1(data->StarRating));
        }
        if (Label* l = CallToActionText.get())
            l->setText(data->CallToActionText.empty() ? std::string("INSTALL") : data->CallToActionText);
        // Any value but these two, an empty store name included, selects the Google badge.
        const bool apple = data->Store == "APPSTORE" || data->Store == "APPS TORE";
        if (GameObject* a = StoreAppleObj.get()) a->setActive(apple);
        if (GameObject* g = StoreGoogleObj.get()) g->setActive(!apple);
        Advertisements* c = core(*this);
        if (!c) return;
        // Widgets are registered by scene path, and an unset widget is skipped. The Store entry
        // follows the badge chosen above, so only the visible one is registered.
        auto reg = [c](NativeAdComponentType type, const GameObject* o) {
            if (o) c->NativeAdRegisterGameObject(type, pathOf(o));
        };
        reg(NativeAdComponentType::Image, content ? content->gameObject() : nullptr);
        reg(NativeAdComponentType::AdChoices, badge ? badge->gameObject() : nullptr);
        reg(NativeAdComponentType::HeadlineText, HeadLineText ? HeadLineText->gameObject() : nullptr);
        reg(NativeAdComponentType::CTA, CallToActionText ? CallToActionText->gameObject() : nullptr);
        reg(NativeAdComponentType::AdvertiserText, AdvertiserText ? AdvertiserText->gameObject() : nullptr);
        reg(NativeAdComponentType::Icon, icon ? icon->gameObject() : nullptr);
        reg(NativeAdComponentType::Store, apple ? StoreAppleObj.get() : StoreGoogleObj.get());
    } catch (const std::exception&) {
        Log::warning("[Error] Init Native Ad Error!");
    }
}

PD_REGISTER_COMPONENT(NativeAdPanel) {
    bind.field("AdsPosition", &NativeAdPanel::AdsPosition)
        .field("ContainerObj", &NativeAdPanel::ContainerObj)
        .field("ContentImage", &NativeAdPanel::ContentImage)
        .field("IconLogoImage", &NativeAdPanel::IconLogoImage)
        .field("IconAdChoicesImage", &NativeAdPanel::IconAdChoicesImage)
        .field("HeadLineText", &NativeAdPanel::HeadLineText)
        .field("CallToActionText", &NativeAdPanel::CallToActionText)
        .field("AdvertiserText", &NativeAdPanel::AdvertiserText)
        .field("RatingText", &NativeAdPanel::RatingText)
        .field("StoreGoogleObj", &NativeAdPanel::StoreGoogleObj)
        .field("StoreAppleObj", &NativeAdPanel::StoreAppleObj);
}
