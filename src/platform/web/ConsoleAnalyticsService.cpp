/*
 * Turns each analytics event into one line of JSON in the browser's console; an event that breaks
 * a limit is warned about and still printed.
 */
#include "platform/web/ConsoleAnalyticsService.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/web/WebPage.h"

namespace platform {

void ConsoleAnalyticsService::logEvent(const std::string& name, const std::vector<AnalyticsParam>& params) {
    for (auto& problem : analyticsLimitProblems(name, params)) engine::Log::warningf("analytics: ", problem);
    nlohmann::ordered_json line;
    line["name"] = name;
    line["params"] = nlohmann::ordered_json::object();
    for (auto& p : params) std::visit([&](const auto& v) { line["params"][p.name] = v; }, p.value);
    line["time"] = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The replace handler puts U+FFFD in place of invalid UTF-8; under the default strict handler
    // dump() would throw on such text.
    webConsole("info", "analytics " + line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace platform
