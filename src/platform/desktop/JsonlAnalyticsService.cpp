/*
 * Writes each event as a JSON line through a stream opened once in append mode, so earlier
 * sessions' lines stay; a stream that fails turns later events into no-ops.
 */
#include "platform/desktop/JsonlAnalyticsService.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace platform {

JsonlAnalyticsService::JsonlAnalyticsService(std::filesystem::path file) : path_(std::move(file)) {
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    out_.open(path_, std::ios::app);
    if (!out_) engine::Log::errorf("analytics: cannot open ", path_.string(), "; events are only logged");
}

void JsonlAnalyticsService::logEvent(const std::string& name, const std::vector<AnalyticsParam>& params) {
    for (auto& problem : analyticsLimitProblems(name, params)) engine::Log::warningf("analytics: ", problem);
    nlohmann::ordered_json line;
    line["name"] = name;
    line["params"] = nlohmann::ordered_json::object();
    for (auto& p : params) {
        // The visit stores the value in its own type, so a number stays a JSON number and is not
        // turned into text.
        std::visit([&](const auto& v) { line["params"][p.name] = v; }, p.value);
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    line["time"] = std::chrono::duration<double>(now).count();
    if (!out_) {
        if (!reportedFailure_) engine::Log::errorf("analytics: ", path_.string(), " is not writable");
        reportedFailure_ = true;
        return;
    }
    // Invalid UTF-8 is replaced instead of throwing, and the flush hands each line over before the
    // next event.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out_.flush();
}

}  // namespace platform
