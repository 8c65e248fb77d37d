// JsonlAttributionService: the desktop attribution SDK. Appends one JSON line per record to a
// file (attribution.jsonl in the player's data folder):
//   {"kind":"ad_revenue","monetization_network":..,"mediation_network":..,"revenue":..,
//    "currency":..,"extra":{..},"time":<unix seconds>}
//   {"kind":"event","name":..,"time":..}
// A revenue that is not a finite number >= 0 is written as 0 and logged.
#pragma once

#include <filesystem>
#include <fstream>

#include "platform_api/AttributionService.h"

namespace platform {

class JsonlAttributionService final : public AttributionService {
public:
    explicit JsonlAttributionService(std::filesystem::path file);
    void startAdRevenue() override;
    void trackEvent(const std::string& name) override;
    void trackAdRevenue(const AdRevenue& record) override;
    const std::filesystem::path& path() const { return path_; }
    bool adRevenueStarted() const { return started_; }

private:
    void write(const std::string& line);

    std::filesystem::path path_;
    std::ofstream out_;
    bool started_ = false;
    bool reportedFailure_ = false;
};

}  // namespace platform
