/*
 * Reads the service settings from a JSON file, starting from the defaults and replacing a field
 * only when its value passes its check. A rejected value adds a line to problems and leaves that
 * default, so one bad entry does not cost the others.
 */
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform_api/ServiceSettings.h"

namespace platform {

ServiceSettings loadServiceSettings(const std::filesystem::path& file, std::vector<std::string>& problems) {
    ServiceSettings s;
    std::ifstream in(file);
    // A file that cannot be opened is not reported: the defaults are returned as they are.
    if (!in) return s;
    std::stringstream ss;
    ss << in.rdbuf();
    const nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (!j.is_object()) {
        problems.push_back(file.string() + " is not a JSON object; using the default service settings");
        return s;
    }
    // Both limits are allowed: a timeout of 0.1 or 120 is taken, while 0 or 121 keeps the default
    // and is reported.
    auto seconds = [&](const char* key, double& field, double min, double max) {
        if (!j.contains(key)) return;
        if (j[key].is_number() && j[key].get<double>() >= min && j[key].get<double>() <= max)
            field = j[key].get<double>();
        else
            problems.push_back(std::string(key) + " needs a number of seconds from " + std::to_string(min) + " to " +
                               std::to_string(max));
    };
    auto isHttp = [](const std::string& u) { return u.rfind("http://", 0) == 0 || u.rfind("https://", 0) == 0; };
    if (j.contains("remote_config_url")) {
        // Empty text is accepted along with http and https addresses, so a file can switch the
        // remote configuration off.
        if (j["remote_config_url"].is_string() && (j["remote_config_url"].get<std::string>().empty() ||
                                                   isHttp(j["remote_config_url"].get<std::string>())))
            s.remoteConfigUrl = j["remote_config_url"].get<std::string>();
        else
            problems.push_back("remote_config_url needs an http:// or https:// address");
    }
    seconds("remote_config_min_fetch_interval_seconds", s.remoteConfigMinFetchIntervalSeconds, 0, 7 * 86400);
    seconds("remote_config_timeout_seconds", s.remoteConfigTimeoutSeconds, 0.1, 120);
    seconds("connectivity_probe_timeout_seconds", s.probeTimeoutSeconds, 0.1, 120);
    if (j.contains("connectivity_probe_urls")) {
        std::vector<std::string> urls;
        // The list is taken whole or not at all: one bad entry clears ok and the default addresses
        // stay. An empty list passes and leaves no probe addresses.
        bool ok = j["connectivity_probe_urls"].is_array();
        if (ok)
            for (auto& u : j["connectivity_probe_urls"]) {
                if (!u.is_string() || !isHttp(u.get<std::string>())) ok = false;
                else urls.push_back(u.get<std::string>());
            }
        if (ok) s.probeUrls = urls;
        else problems.push_back("connectivity_probe_urls needs a list of http:// or https:// addresses");
    }
    return s;
}

}  // namespace platform
