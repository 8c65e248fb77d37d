// AttributionController: the game's side of the attribution SDK, registered as the engine
// service IAttributionSink. Events and paid ad impressions go to the platform's
// AttributionService (attribution.jsonl on the desktop); the bootstrap starts the ad-revenue
// module once the remote configuration's dependency check has ended. Main thread only.
#pragma once

#include <memory>

#include "core/ports/EventSinks.h"
#include "platform_api/AttributionService.h"

class AttributionController : public IAttributionSink {
public:
    explicit AttributionController(std::shared_ptr<platform::AttributionService> service);

    void StartAdRevenue();
    bool adRevenueStarted() const { return started_; }
    void TrackEvent(const std::string& name) override;
    void TrackAdRevenue(const platform::AdRevenue& record) override;

private:
    std::shared_ptr<platform::AttributionService> service_;
    bool started_ = false;
};
