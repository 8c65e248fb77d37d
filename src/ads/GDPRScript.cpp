/*
 * Runs the consent flow once per component: start() schedules initUMP(), which arms two named
 * timers and then asks the consent service. The service's answer, its absence and the time-out all
 * end in doneUMP(), which undoes the timers and the pause before handing over to the ads. The
 * flags started_ and done_ make repeated calls harmless, and paused_ records whether this flow
 * stopped the clock.
 */
#include "ads/GDPRScript.h"

#include "ads/Advertisements.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform_api/ConsentService.h"

using namespace engine;
using platform::consent::ConsentService;
using platform::consent::ConsentStatus;

namespace {
GDPRScript* g_instance = nullptr;
}

GDPRScript* GDPRScript::instance() { return g_instance; }

bool GDPRScript::IsHoldingGameClock() { return g_instance && g_instance->paused_; }

void GDPRScript::awake() {
    // The first component to wake keeps the slot; a later one does not replace it.
    if (!g_instance) g_instance = this;
}

void GDPRScript::onDestroy() {
    if (g_instance == this) {
        // Destroyed in mid-flow, the component must give the clock back, or the time scale would
        // stay at 0.
        if (paused_) engine().time().setTimeScale(1);
        g_instance = nullptr;
    }
}

void GDPRScript::start() {
    if (isInitUMP) invoke("initUMP", 0.1f, [this] { initUMP(); });
}

bool GDPRScript::CanRequestAds() const {
    auto* service = engine().service<ConsentService>();
    return service && service->canRequestAds();
}

void GDPRScript::initUMP() {
    if (started_) return;
    started_ = true;
    auto* service = engine().service<ConsentService>();
    if (!service) {
        doneUMP();
        return;
    }
    const ConsentStatus status = service->consentStatus();
    if (status != ConsentStatus::Obtained && status != ConsentStatus::NotRequired) {
        // The form may come: the game waits under it. The pause starts a moment later so that
        // an answer known at once never stops the game.
        invoke("PauseGame", 0.1f, [this] {
            paused_ = true;
            engine().time().setTimeScale(0);
        }, TimeMode::Unscaled);
    }
    // The service never keeps the game waiting for long.
    invoke("ConsentTimeOut", kFlowTimeOut, [this] {
        Log::warning("==> Consent: no answer from the consent service; the game goes on");
        doneUMP();
    }, TimeMode::Unscaled);
    Handle<GDPRScript> self(this);
    service->requestConsentInfoUpdate({false}, [self](std::optional<platform::consent::FormError> error) {
        GDPRScript* s = self.get();
        // An answer that comes after the time-out is dropped here, so it opens no form over the
        // resumed game.
        if (!s || s->done_) return;
        auto* svc = s->engine().service<ConsentService>();
        if (error) Log::info("==> Consent info update failed: " + error->message);
        if (error || !svc || svc->canRequestAds()) {
            s->doneUMP();
            return;
        }
        svc->loadAndShowConsentFormIfRequired([self](std::optional<platform::consent::FormError> formError) {
            if (formError) Log::info("==> Consent form error: " + formError->message);
            if (GDPRScript* t = self.get()) t->doneUMP();
        });
    });
}

void GDPRScript::doneUMP() {
    if (done_) return;
    done_ = true;
    // Without this, an answer within the first 0.1 s would leave the pause pending, and it would
    // stop the game after the flow had ended.
    cancelInvoke("PauseGame");
    cancelInvoke("ConsentTimeOut");
    // The scale is touched only if this flow set it to 0.
    if (paused_) engine().time().setTimeScale(1);
    paused_ = false;
    if (auto* service = engine().service<ConsentService>()) service->loadConsentForm(nullptr);
    // The ads may start now, with what the player answered.
    if (Advertisements* ads = Advertisements::instance()) ads->PushConsent();
}
