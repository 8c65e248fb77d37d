// ConsentService: the ad network's user-messaging (consent) service. It knows whether the
// player must be asked for consent (the real service decides by region), keeps the answer
// across launches, and shows its own consent form. GDPRScript (src/ads) runs it at start-up.
// Main thread only; completions arrive on the main thread, later.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform::consent {

enum class ConsentStatus { Unknown = 0, Required = 1, NotRequired = 2, Obtained = 3 };

inline const char* statusName(ConsentStatus s) {
    switch (s) {
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Obtained: return "Obtained";
        default: return "Unknown";
    }
}

struct RequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

struct FormError {
    int code = 0;
    std::string message;
};

using Done = std::function<void(std::optional<FormError> error)>;

class ConsentService {
public:
    virtual ~ConsentService() = default;
    // The status as last known (kept from earlier launches until updated).
    virtual ConsentStatus consentStatus() const = 0;
    // Consent obtained or not required.
    virtual bool canRequestAds() const = 0;
    // Whether the player allowed personalised ads (false until a form was answered "consent").
    virtual bool personalizedAdsAllowed() const = 0;
    // Asks the service whether consent is needed now; error when it could not tell (offline).
    virtual void requestConsentInfoUpdate(const RequestParameters& parameters, Done done) = 0;
    // Loads the form and shows it when consent is required; done when it was dismissed (or not needed).
    virtual void loadAndShowConsentFormIfRequired(Done dismissed) = 0;
    // Loads a form for later (the privacy options entry).
    virtual void loadConsentForm(Done loaded) = 0;
    // Whether a consent form is on screen.
    virtual bool isFormShowing() const = 0;
};

}  // namespace platform::consent
