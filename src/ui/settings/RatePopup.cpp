/*
 * Takes a star rating and turns it into one action on OK. Each opening starts from zero stars;
 * OnStarTapped redraws the stars, keeps the count and enables OK, and OnOkTapped picks the store
 * page or the feedback path from that count, logs it and closes. The engine pointer is kept
 * outside the class because OnOpenStore is static and has no component to ask.
 */
#include "ui/settings/RatePopup.h"

#include "core/DollUtilities.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/layout/RegisterComponent.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "platform_api/UrlOpener.h"
#include "services/FirebaseEventController.h"
#include "ui/PopupClose.h"

bool RatePopup::enableRateCondition = false;

namespace {
engine::Engine* g_engine = nullptr;  // for the static store opener
}

void RatePopup::onEnable() {
    g_engine = &engine();
    // Clears the rating left from an earlier opening.
    OnStarTapped(0);
    if (btnOk) btnOk->setInteractable(false);
    if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent("rate_show");
}

void RatePopup::OnStarTapped(int index) {
    // Held between 0 and the number of buttons, so ratedStar_ never exceeds the stars in the list.
    if (index < 0) index = 0;
    if (index > int(listButtons.size())) index = int(listButtons.size());
    for (size_t i = 0; i < listButtons.size(); ++i) {
        if (!listButtons[i]) continue;
        auto* img = listButtons[i]->gameObject()->getComponent<engine::Image>();
        // index is a count, not a position: 3 lights buttons 0, 1 and 2.
        const auto& sprite = int(i) < index ? sprtEnable : sprtDisable;
        if (img && !sprite.empty()) img->setSprite(sprite.name);
    }
    ratedStar_ = index;
    if (btnOk) btnOk->setInteractable(index > 0);
}

std::string RatePopup::StoreUrl() { return std::string("market://details?id=") + APPLICATION_ID; }

void RatePopup::OnOpenStore() {
    // No engine is known until a RatePopup has been enabled; before that the call only logs a
    // warning.
    auto* opener = g_engine ? g_engine->service<platform::UrlOpener>() : nullptr;
    if (!opener) {
        engine::Log::warning("RatePopup: no URL opener for the store page");
        return;
    }
    opener->openUrl(StoreUrl());
}

void RatePopup::OnOkTapped() {
    g_engine = &engine();
    // Zero stars opens nothing but is still logged and closes the popup.
    if (ratedStar_ >= MIN_RATE_OPEN_STORE)
        OnOpenStore();
    else if (ratedStar_ > 0) {
        if (enableRateCondition)
            DollUtilities::OpenFeedback();
        else
            OnOpenStore();
    }
    if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent("rate_submit", "rate_star", ratedStar_);
    ClosePopup(*gameObject());
}

void RatePopup::OnCloseTapped() {
    if (auto* fb = engine().service<FirebaseEventController>()) fb->LogEvent("rate_notNow");
    ClosePopup(*gameObject());
}

PD_REGISTER_COMPONENT(RatePopup) {
    bind.field("btnOk", &RatePopup::btnOk)
        .field("listButtons", &RatePopup::listButtons)
        .field("sprtEnable", &RatePopup::sprtEnable)
        .field("sprtDisable", &RatePopup::sprtDisable)
        .handler("OnStarTapped", &RatePopup::OnStarTapped)
        .handler("OnOkTapped", &RatePopup::OnOkTapped)
        .handler("OnCloseTapped", &RatePopup::OnCloseTapped);
}
