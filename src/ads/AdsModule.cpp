#include "ads/AdsModule.h"

#include <memory>

#include "ads/Advertisements.h"
#include "ads/GDPRScript.h"
#include "ads/KpMobileAdImplement.h"
#include "engine/Engine.h"
#include "platform_api/ConsentService.h"

using platform::consent::ConsentService;
using platform::consent::ConsentStatus;

void startAds(engine::Engine& engine) {
    if (dynamic_cast<KpMobileAdImplement*>(engine.service<IAdController>())) return;
    // The consent flow of this launch.
    if (!GDPRScript::instance()) {
        engine::GameObject* holder = engine.createObject("GDPR");
        engine.dontDestroyOnLoad(holder);
        holder->addComponent<GDPRScript>();
    }
    Advertisements& core = *Advertisements::Instance(engine);
    engine::Engine* e = &engine;
    // No ad request before the consent status is known: the flow has ended (or there is no
    // consent service at all).
    core.SetConsentGate([e] {
        auto* service = e->service<ConsentService>();
        if (!service) return true;
        if (GDPRScript* g = GDPRScript::instance()) return g->IsDone();
        return service->consentStatus() != ConsentStatus::Unknown;
    });
    // Without a stored answer, ads are personalised only when the player allowed it or nobody
    // has to ask; an unknown status asks for non-personalised ads.
    core.SetConsentFallback([e] {
        auto* service = e->service<ConsentService>();
        if (!service) return UserConsent::Unset;
        switch (service->consentStatus()) {
            case ConsentStatus::NotRequired: return UserConsent::Unset;
            case ConsentStatus::Obtained:
                return service->personalizedAdsAllowed() ? UserConsent::Unset : UserConsent::Deny;
            default: return UserConsent::Deny;
        }
    });
    engine.setService<IAdController>(std::make_shared<KpMobileAdImplement>(engine));
}
