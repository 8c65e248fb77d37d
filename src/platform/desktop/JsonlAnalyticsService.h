// JsonlAnalyticsService: the desktop analytics service. Appends each event as one JSON line
// {"name":..,"params":{..typed..},"time":<unix seconds>} to a file (analytics.jsonl in the
// player's data folder). Events that break the service limits are written anyway and logged
// as warnings.
#pragma once

#include <filesystem>
#include <fstream>

#include "platform_api/AnalyticsService.h"

namespace platform {

class JsonlAnalyticsService final : public AnalyticsService {
public:
    explicit JsonlAnalyticsService(std::filesystem::path file);
    void logEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::ofstream out_;
    bool reportedFailure_ = false;
};

}  // namespace platform
