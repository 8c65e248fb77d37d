// ServiceSettings: where the service layer reaches out to (remote configuration address and
// throttle, connectivity probe addresses). The desktop reads them from settings.json in the
// player's data folder; `--remote-config URL` overrides the address. An engine service.
//
//   {"remote_config_url": "http://127.0.0.1:8765/template.json",
//    "remote_config_min_fetch_interval_seconds": 60, "remote_config_timeout_seconds": 10,
//    "connectivity_probe_urls": ["https://example.com/"], "connectivity_probe_timeout_seconds": 10}
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ServiceSettings {
    std::string remoteConfigUrl;  // empty: no fetch, the game runs on its defaults and cache
    double remoteConfigMinFetchIntervalSeconds = 60;
    double remoteConfigTimeoutSeconds = 10;
    // nullopt: the addresses of the "CommonSettingsData" asset.
    std::optional<std::vector<std::string>> probeUrls;
    double probeTimeoutSeconds = 10;
};

// Reads the file over the defaults; a missing file is fine, a bad one or a bad member is
// described in `problems` and that member keeps its default.
ServiceSettings loadServiceSettings(const std::filesystem::path& file, std::vector<std::string>& problems);

}  // namespace platform
