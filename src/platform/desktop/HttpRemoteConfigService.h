// HttpRemoteConfigService: the desktop remote configuration over HttpClient.
//
// - fetch(): no address -> Failure/Error ("no address"); inside the minimum fetch interval
//   since the last request, or before the end of an HTTP 429 back-off -> Failure/Throttled
//   without a request; otherwise one GET of the address: 200 with a template document ->
//   Success; 429 -> Throttled until now + Retry-After (at least the minimum interval, 60 s
//   when that is 0); any other status, no network, a timeout or a bad document -> Error.
// - The last request time, the back-off, the fetch time and the activated values are kept in
//   one JSON file (remote_config.json in the data folder), written whole through a temporary
//   file, so a restart keeps both the throttle and the values.
// - Thread-safe: completions run on the HTTP worker thread. Make it with std::make_shared
//   (an answer that arrives after the service is gone is dropped).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "platform_api/HttpClient.h"
#include "platform_api/RemoteConfigService.h"

namespace platform {

struct RemoteConfigSettings {
    std::string url;                        // empty: nothing is fetched, the game runs on its cache
    double minimumFetchIntervalSeconds = 60;
    double timeoutSeconds = 10;
    std::filesystem::path stateFile;        // empty: nothing kept on disk
};

class HttpRemoteConfigService final : public RemoteConfigService,
                                      public std::enable_shared_from_this<HttpRemoteConfigService> {
public:
    // wallClock: unix seconds (the system clock unless a test gives one).
    HttpRemoteConfigService(std::shared_ptr<HttpClient> http, RemoteConfigSettings settings,
                            std::function<double()> wallClock = nullptr);

    void checkAndFixDependencies(std::function<void(std::string)> done) override;
    void fetch(double cacheAgeSeconds, std::function<void()> done) override;
    RemoteFetchInfo info() const override;
    void activate(std::function<void(bool)> done) override;
    std::optional<std::string> getString(const std::string& key) const override;
    std::optional<bool> getBool(const std::string& key) const override;

    const RemoteConfigSettings& settings() const { return settings_; }
    int requestsSent() const;

    // The parameters of a template document; nullopt with a reason when it is not one.
    // A parameter without a text defaultValue.value (or with useInAppDefault) is left out.
    static std::optional<std::map<std::string, std::string>> parseTemplate(const std::string& body,
                                                                           std::string& problem);

private:
    void finishFetch(const HttpResponse& response);
    void loadState();
    void saveStateLocked() const;

    std::shared_ptr<HttpClient> http_;
    RemoteConfigSettings settings_;
    std::function<double()> now_;

    mutable std::mutex mutex_;
    RemoteFetchInfo info_;
    std::map<std::string, std::string> fetched_, active_;
    bool hasFetched_ = false;
    double lastRequestTime_ = 0, backoffUntil_ = 0;
    int requests_ = 0;
    std::function<void()> pendingDone_;
};

}  // namespace platform
