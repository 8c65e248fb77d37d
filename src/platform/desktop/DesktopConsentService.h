// DesktopConsentService: the consent service on a computer. Whether consent is required is a
// setting (consent.json in the data folder: {"required": true} as for a player in the EEA;
// "failUpdate": true as when offline; "latency": seconds), since the real service decides by
// region. The status and the answer are kept in the preferences ("ump_consent_status",
// "ump_personalized_ads") across launches. The form is an in-game overlay ("ConsentForm") with
// "Consent" and "Do not consent"; the driver taps them (ConsentForm.OnConsentTapped,
// ConsentForm.OnDoNotConsentTapped).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "platform_api/ConsentService.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace platform {

class DesktopConsentService : public consent::ConsentService,
                              public std::enable_shared_from_this<DesktopConsentService> {
public:
    static constexpr const char* kStatusKey = "ump_consent_status";
    static constexpr const char* kPersonalizedKey = "ump_personalized_ads";

    struct Settings {
        bool required = false;
        bool failUpdate = false;
        double latency = 0.3;
    };

    explicit DesktopConsentService(engine::Engine& engine);
    // Registers the service (settings from the file when it exists) and its per-frame tick.
    static std::shared_ptr<DesktopConsentService> install(engine::Engine& engine, const std::string& settingsFile);

    Settings& settings() { return settings_; }

    consent::ConsentStatus consentStatus() const override;
    bool canRequestAds() const override;
    bool personalizedAdsAllowed() const override;
    void requestConsentInfoUpdate(const consent::RequestParameters& parameters, consent::Done done) override;
    void loadAndShowConsentFormIfRequired(consent::Done dismissed) override;
    void loadConsentForm(consent::Done loaded) override;
    bool isFormShowing() const override { return bool(form_); }

    // The player's answer on the form.
    void answer(bool consentGiven);
    void tick();

private:
    void later(double seconds, std::function<void()> fn);
    void setStatus(consent::ConsentStatus s);

    engine::Engine& engine_;
    Settings settings_;
    struct Pending {
        double due;
        std::function<void()> fn;
    };
    std::vector<Pending> pending_;
    engine::Handle<engine::GameObject> form_;
    consent::Done dismissed_;
};

}  // namespace platform
