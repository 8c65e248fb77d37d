// RemoteConfigService: the app-services platform's remote configuration, as the game uses it:
// a dependency check, a fetch with a cache age, the fetch information, activation and typed
// reads of the activated values. Completions may run on any thread (the game hands them to
// the main thread); reads and info() may be called from any thread.
//
// The desktop service (desktop/HttpRemoteConfigService) fetches a template document
// {"parameters":{"key":{"defaultValue":{"value":"..."}}}} over HTTP, throttles inside its
// minimum fetch interval and on HTTP 429, and keeps the last activated values on disk.
#pragma once

#include <cctype>
#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class RemoteFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class RemoteFetchFailure { None, Throttled, Error, Invalid };

struct RemoteFetchInfo {
    RemoteFetchStatus lastFetchStatus = RemoteFetchStatus::NoFetchYet;
    RemoteFetchFailure lastFetchFailureReason = RemoteFetchFailure::None;
    std::string failureText;     // why, in words ("timed out", "HTTP 500", "not a template")
    double throttledEndTime = 0;  // unix seconds; 0 when not throttled
    double fetchTime = 0;         // unix seconds of the last successful fetch; 0 when none
};

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;
    // "Available" when the service can run, otherwise a status name.
    virtual void checkAndFixDependencies(std::function<void(std::string status)> done) = 0;
    // Fetches unless the fetched values are younger than cacheAgeSeconds; done() once, then
    // info() tells the outcome.
    virtual void fetch(double cacheAgeSeconds, std::function<void()> done) = 0;
    virtual RemoteFetchInfo info() const = 0;
    // Makes the last fetched values the active ones; done(true) when they changed.
    virtual void activate(std::function<void(bool changed)> done) = 0;
    // The activated value of a key; nullopt when the key was not sent.
    virtual std::optional<std::string> getString(const std::string& key) const = 0;
    // "true"/"1"/"yes"/"on" and "false"/"0"/"no"/"off" (any case); nullopt when absent or neither.
    virtual std::optional<bool> getBool(const std::string& key) const = 0;
};

// The boolean reading shared by the services.
inline std::optional<bool> parseRemoteBool(const std::string& text) {
    std::string t;
    for (unsigned char c : text)
        if (!std::isspace(c)) t.push_back(static_cast<char>(std::tolower(c)));
    if (t == "true" || t == "1" || t == "yes" || t == "on" || t == "t" || t == "y") return true;
    if (t == "false" || t == "0" || t == "no" || t == "off" || t == "f" || t == "n") return false;
    return std::nullopt;
}

}  // namespace platform
