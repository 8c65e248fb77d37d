// ConsoleAnalyticsService: analytics events as lines in the browser's console
// ("analytics {"name":...,"params":{...},"time":...}"), checked against the usual limits as on
// the desktop.
#pragma once

#include "platform_api/AnalyticsService.h"

namespace platform {

class ConsoleAnalyticsService final : public AnalyticsService {
public:
    void logEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override;
};

}  // namespace platform
