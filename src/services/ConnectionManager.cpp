/*
 * Probes a list of addresses one after another and reports one result to all waiting callers.
 * TryAddress sends a request, and its answer, a time-out from tick() or a missing client all end
 * in OnAnswer, which finishes or moves to the next address. attempt_ numbers the requests, so that
 * an answer counts only for the one now running.
 */
#include "services/ConnectionManager.h"

#include "engine/Engine.h"
#include "engine/MainThreadDispatcher.h"
#include "platform_api/HttpClient.h"
#include "platform_api/NetworkReachability.h"
#include "services/KPCONST.h"

const char* ConnectionResultName(ConnectionResult r) {
    switch (r) {
        case ConnectionResult::Working: return "Working";
        case ConnectionResult::NetworkCardDisabled: return "NetworkCardDisabled";
        case ConnectionResult::CannotReachInternet: return "CannotReachInternet";
    }
    return "Working";
}

ConnectionManager::ConnectionManager(engine::Engine& engine, std::vector<std::string> addresses, double timeoutSeconds)
    : engine_(engine),
      addresses_(std::move(addresses)),
      timeoutSeconds_(timeoutSeconds > 0 ? timeoutSeconds : 10),
      self_(std::make_shared<ConnectionManager*>(this)) {}

ConnectionManager::~ConnectionManager() { *self_ = nullptr; }

void ConnectionManager::CheckConnection(std::function<void(ConnectionResult)> completeMethod) {
    // Queued before any early return, so Finish reaches this caller too.
    if (completeMethod) waiting_.push_back(std::move(completeMethod));
    if (probing_) return;  // joins the running probe
    auto* reach = engine_.service<platform::NetworkReachability>();
    if (reach && !reach->hasNetwork()) return Finish(ConnectionResult::NetworkCardDisabled);
    if (addresses_.empty()) return Finish(ConnectionResult::Working);
    probing_ = true;
    index_ = 0;
    TryAddress();
}

void ConnectionManager::TryAddress() {
    const int attempt = ++attempt_;
    attemptElapsed_ = 0;
    auto* http = engine_.service<platform::HttpClient>();
    if (!http) {
        // Fails each address in turn without waiting, which ends in CannotReachInternet.
        OnAnswer(attempt, false, "no HTTP client");
        return;
    }
    platform::HttpRequest request;
    request.url = addresses_[index_];
    request.timeoutSeconds = timeoutSeconds_;
    request.connectTimeoutSeconds = timeoutSeconds_;
    request.maxBodyBytes = 256 * 1024;
    ++requests_;
    // Shared, so the dispatcher outlives a request that is still open.
    auto dispatcher = engine_.dispatcherShared();
    std::weak_ptr<ConnectionManager*> weak = self_;
    http->get(std::move(request), [dispatcher, weak, attempt](platform::HttpResponse r) {
        const bool ok = r.error == platform::HttpError::None && r.status >= 200 && r.status < 400 && r.errorText.empty();
        const std::string why = r.error != platform::HttpError::None ? std::string(platform::httpErrorName(r.error))
                                                                     : "HTTP " + std::to_string(r.status);
        // The manager is touched only inside the queued function, not in the HTTP callback itself.
        dispatcher->enqueue([weak, attempt, ok, why] {
            if (auto self = weak.lock(); self && *self) (*self)->OnAnswer(attempt, ok, why);
        });
    });
}

void ConnectionManager::tick(double dt) {
    if (!probing_) return;
    attemptElapsed_ += dt;
    // Three silent addresses at 10 seconds each take about 30 seconds to fail.
    if (attemptElapsed_ >= timeoutSeconds_) OnAnswer(attempt_, false, "no answer in time");
}

void ConnectionManager::OnAnswer(int attempt, bool ok, const std::string& why) {
    if (!probing_ || attempt != attempt_) return;  // an abandoned address answering late
    if (ok) return Finish(ConnectionResult::Working);
    LogServiceDebug("connection probe " + addresses_[index_] + " failed: " + why);
    if (++index_ >= addresses_.size()) return Finish(ConnectionResult::CannotReachInternet);
    TryAddress();
}

void ConnectionManager::Finish(ConnectionResult result) {
    probing_ = false;
    // Makes the number of the finished request stale, so its late answer cannot count in a later
    // probe.
    ++attempt_;
    // Emptied before the calls, because a callback may call CheckConnection again and add to
    // waiting_.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& cb : waiting) cb(result);
}
