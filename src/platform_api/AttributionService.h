// AttributionService: the attribution SDK the game reports to (named events and the revenue of
// paid ad impressions). The desktop service appends one JSON line per record to
// attribution.jsonl in the player's data folder; nothing is sent anywhere.
// Main thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// One paid ad impression as the attribution SDK's ad-revenue module takes it.
struct AdRevenue {
    std::string monetizationNetwork;  // the mediation that paid ("AppLovin", "Admob"...)
    std::string mediationNetwork;     // the SDK's name of the mediation platform
    double revenue = 0;               // in currency units (not micros)
    std::string currency;             // ISO 4217 code, "USD"
    std::vector<std::pair<std::string, std::string>> extra;  // extra pairs ("ad_type", "banner")
};

class AttributionService {
public:
    virtual ~AttributionService() = default;
    // Starts the ad-revenue module; records before it are still kept.
    virtual void startAdRevenue() = 0;
    virtual void trackEvent(const std::string& name) = 0;
    virtual void trackAdRevenue(const AdRevenue& record) = 0;
};

}  // namespace platform
