/*
 * Builds a JSON record for each tracked event or ad payment and passes it to write(), the one
 * place that touches the file. The stream is opened once in append mode and stays open for the
 * life of the service.
 */
#include "platform/desktop/JsonlAttributionService.h"

#include <chrono>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace platform {

namespace {
double unixSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}
}  // namespace

JsonlAttributionService::JsonlAttributionService(std::filesystem::path file) : path_(std::move(file)) {
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    out_.open(path_, std::ios::app);
    if (!out_) engine::Log::errorf("attribution: cannot open ", path_.string(), "; records are dropped");
}

void JsonlAttributionService::startAdRevenue() {
    if (started_) return;
    started_ = true;
    engine::Log::info("==> attribution: ad revenue module started");
}

void JsonlAttributionService::trackEvent(const std::string& name) {
    nlohmann::ordered_json line;
    line["kind"] = "event";
    line["name"] = name;
    line["time"] = unixSeconds();
    write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonlAttributionService::trackAdRevenue(const AdRevenue& r) {
    double revenue = r.revenue;
    // NaN, infinity and negative sums become 0, so the record is still written: -0.5 is logged and
    // stored as 0. JSON has no form for NaN or infinity.
    if (!std::isfinite(revenue) || revenue < 0) {
        engine::Log::warningf("attribution: revenue ", revenue, " from ", r.monetizationNetwork, " is not a sum; written as 0");
        revenue = 0;
    }
    nlohmann::ordered_json line;
    line["kind"] = "ad_revenue";
    line["monetization_network"] = r.monetizationNetwork;
    line["mediation_network"] = r.mediationNetwork;
    line["revenue"] = revenue;
    line["currency"] = r.currency;
    line["extra"] = nlohmann::ordered_json::object();
    for (auto& [k, v] : r.extra) line["extra"][k] = v;
    line["time"] = unixSeconds();
    write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// Expects one record without a line break, as dump() gives with an indent of -1. Once the stream
// has failed, records are dropped, and the error is logged for the first dropped one only.
void JsonlAttributionService::write(const std::string& line) {
    if (!out_) {
        if (!reportedFailure_) engine::Log::errorf("attribution: ", path_.string(), " is not writable");
        reportedFailure_ = true;
        return;
    }
    out_ << line << '\n';
    out_.flush();
}

}  // namespace platform
