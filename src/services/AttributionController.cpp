/*
 * Passes events and ad revenue on to the attribution service, and drops them when there is none.
 */
#include "services/AttributionController.h"

#include "engine/Log.h"

AttributionController::AttributionController(std::shared_ptr<platform::AttributionService> service)
    : service_(std::move(service)) {}

void AttributionController::StartAdRevenue() {
    if (started_) return;
    // Set even without a service, so adRevenueStarted() tells that the start was requested, not
    // that a service ran it.
    started_ = true;
    if (service_) service_->startAdRevenue();
}

void AttributionController::TrackEvent(const std::string& name) {
    if (service_) service_->trackEvent(name);
}

void AttributionController::TrackAdRevenue(const platform::AdRevenue& record) {
    engine::Log::debugf("==> ad revenue ", record.revenue, " ", record.currency, " from ", record.monetizationNetwork);
    if (service_) service_->trackAdRevenue(record);
}
