// AdRevenueSink: where a paid ad impression is reported for attribution (the attribution
// service's ad-revenue module). An engine service; without one the record is only logged.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct AdRevenueRecord {
    std::string monetizationNetwork;  // the ad source that filled the ad
    std::string mediationNetwork;     // "GoogleAdMob", "IronSource", "AppLovinMAX"
    double revenue = 0;               // currency units
    std::string currency;
    std::vector<std::pair<std::string, std::string>> parameters;
};

class AdRevenueSink {
public:
    virtual ~AdRevenueSink() = default;
    // May throw; the caller catches and ignores.
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
};
