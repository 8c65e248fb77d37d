// ConnectionManager: the internet probe. CheckConnection() reports once, on the main thread:
// NetworkCardDisabled at once when the device has no network; otherwise it GETs each probe
// address in turn until one answers without an error and with a 2xx/3xx status (Working), or
// all have failed (CannotReachInternet). Each address has its own time-out, counted in
// unscaled game time by tick() (an HTTP layer that never answers cannot stall it); a late
// answer of an abandoned address is ignored. A call while a probe runs joins that probe
// instead of starting another. Without any address there is nothing to probe: Working.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

enum class ConnectionResult { Working = 0, NetworkCardDisabled = 1, CannotReachInternet = 2 };
const char* ConnectionResultName(ConnectionResult r);

class ConnectionManager {
public:
    // The HTTP client and reachability are the engine services platform::HttpClient and
    // platform::NetworkReachability (a missing reachability counts as a network).
    ConnectionManager(engine::Engine& engine, std::vector<std::string> addresses, double timeoutSeconds);
    ~ConnectionManager();

    void CheckConnection(std::function<void(ConnectionResult)> completeMethod);
    // Main thread, every frame: counts the running address's time-out.
    void tick(double unscaledDeltaSeconds);

    bool isProbing() const { return probing_; }
    int requestsSent() const { return requests_; }
    const std::vector<std::string>& addresses() const { return addresses_; }

private:
    void TryAddress();
    void OnAnswer(int attempt, bool ok, const std::string& why);
    void Finish(ConnectionResult result);

    engine::Engine& engine_;
    std::vector<std::string> addresses_;
    double timeoutSeconds_;
    bool probing_ = false;
    size_t index_ = 0;
    int attempt_ = 0;
    double attemptElapsed_ = 0;
    int requests_ = 0;
    std::vector<std::function<void(ConnectionResult)>> waiting_;
    std::shared_ptr<ConnectionManager*> self_;  // cleared on destruction: late answers are dropped
};
