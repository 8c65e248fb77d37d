/*
 * Downloads key-value settings over HTTP and serves them in two steps. fetch() sends the request
 * and finishFetch() parses the answer into fetched_, but the getters read active_, which changes
 * only when activate() copies fetched_ over it, or when loadState() fills it at construction. One
 * mutex guards all changing state, and each callback is called after that mutex is released, so a
 * callback may call back into the service. The throttle times and active_ go to the state file
 * whenever a request starts, an answer arrives or fetched values are activated.
 */
#include "platform/desktop/HttpRemoteConfigService.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace platform {

namespace {
double systemSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}
}  // namespace

// An empty wallClock falls back to the system clock. loadState() runs here without the lock, since
// no other thread can hold the object yet.
HttpRemoteConfigService::HttpRemoteConfigService(std::shared_ptr<HttpClient> http, RemoteConfigSettings settings,
                                                 std::function<double()> wallClock)
    : http_(std::move(http)), settings_(std::move(settings)), now_(wallClock ? std::move(wallClock) : systemSeconds) {
    loadState();
}

void HttpRemoteConfigService::checkAndFixDependencies(std::function<void(std::string)> done) {
    // Nothing to install on the desktop: an HTTP client is all the service needs.
    if (done) done(http_ ? "Available" : "UnavailableOther");
}

void HttpRemoteConfigService::fetch(double cacheAgeSeconds, std::function<void()> done) {
    const double now = now_();
    std::unique_lock lock(mutex_);
    // Records a failure, then unlocks before calling done: the mutex is not recursive, so a done
    // that reads info() would otherwise deadlock.
    auto fail = [&](RemoteFetchFailure reason, std::string text, double throttledEnd = 0) {
        info_.lastFetchStatus = RemoteFetchStatus::Failure;
        info_.lastFetchFailureReason = reason;
        info_.failureText = std::move(text);
        info_.throttledEndTime = throttledEnd;
        lock.unlock();
        if (done) done();
    };
    if (info_.lastFetchStatus == RemoteFetchStatus::Pending) {
        // One request at a time; the caller sees the pending status.
        lock.unlock();
        if (done) done();
        return;
    }
    // A fresh enough document counts as a success without a request: fetched at 1000 with a cache
    // age of 300, a call at 1200 ends here and one at 1300 goes on. hasFetched_ is not restored
    // from disk, so the first fetch after a restart never takes this path.
    if (hasFetched_ && cacheAgeSeconds > 0 && now - info_.fetchTime < cacheAgeSeconds) {
        info_.lastFetchStatus = RemoteFetchStatus::Success;
        info_.lastFetchFailureReason = RemoteFetchFailure::None;
        lock.unlock();
        if (done) done();
        return;
    }
    if (settings_.url.empty()) return fail(RemoteFetchFailure::Error, "no remote configuration address");
    if (!http_) return fail(RemoteFetchFailure::Error, "no HTTP client");
    // Checked before the minimum interval because a back-off lasts at least that interval from the
    // answer, so the caller is told the later of the two end times.
    if (now < backoffUntil_) return fail(RemoteFetchFailure::Throttled, "the server asked to wait", backoffUntil_);
    // With a last request at 1000 and an interval of 60, a call at 1030 is throttled until 1060.
    // If the clock was set back behind the last request, the interval is not applied, so a wrong
    // future time cannot hold up fetching through this check.
    if (lastRequestTime_ > 0 && now >= lastRequestTime_ && now - lastRequestTime_ < settings_.minimumFetchIntervalSeconds)
        return fail(RemoteFetchFailure::Throttled, "inside the minimum fetch interval",
                    lastRequestTime_ + settings_.minimumFetchIntervalSeconds);

    lastRequestTime_ = now;
    ++requests_;
    info_.lastFetchStatus = RemoteFetchStatus::Pending;
    info_.lastFetchFailureReason = RemoteFetchFailure::None;
    info_.failureText.clear();
    info_.throttledEndTime = 0;
    pendingDone_ = std::move(done);
    // Saved before the request goes out, so a restart while it is pending still finds the request
    // time and keeps the interval.
    saveStateLocked();
    HttpRequest request;
    request.url = settings_.url;
    request.timeoutSeconds = settings_.timeoutSeconds;
    // Connecting gets at most 5 seconds of the total: a timeout of 10 gives 5, a timeout of 3
    // gives 3.
    request.connectTimeoutSeconds = std::min(settings_.timeoutSeconds, 5.0);
    // finishFetch() takes the same mutex, so it must be free before the client can call the
    // completion.
    lock.unlock();
    // The answer is dropped when the service is gone by then (the game is shutting down).
    std::weak_ptr<HttpRemoteConfigService> weak = weak_from_this();
    http_->get(std::move(request), [weak](HttpResponse response) {
        if (auto self = weak.lock()) self->finishFetch(response);
    });
}

void HttpRemoteConfigService::finishFetch(const HttpResponse& response) {
    const double now = now_();
    std::function<void()> done;
    {
        // The pending callback is moved out under the lock and called after the block. The status
        // starts as Failure and only a parsed 200 answer turns it into Success, so the branches
        // need to set just their reason and text.
        std::lock_guard lock(mutex_);
        done = std::move(pendingDone_);
        pendingDone_ = nullptr;
        info_.lastFetchStatus = RemoteFetchStatus::Failure;
        info_.throttledEndTime = 0;
        if (response.error != HttpError::None) {
            info_.lastFetchFailureReason = RemoteFetchFailure::Error;
            info_.failureText = std::string(httpErrorName(response.error)) + ": " + response.errorText;
        } else if (response.status == 429) {
            // The longer of the interval and the server's wait wins: with an interval of 60, a
            // Retry-After of 120 at time 1000 gives 1120, while a Retry-After of 30 gives 1060.
            double wait = settings_.minimumFetchIntervalSeconds > 0 ? settings_.minimumFetchIntervalSeconds : 60;
            if (response.retryAfterSeconds) wait = std::max(wait, *response.retryAfterSeconds);
            backoffUntil_ = now + wait;
            info_.lastFetchFailureReason = RemoteFetchFailure::Throttled;
            info_.failureText = "HTTP 429";
            info_.throttledEndTime = backoffUntil_;
        } else if (response.status != 200) {
            info_.lastFetchFailureReason = RemoteFetchFailure::Error;
            info_.failureText = "HTTP " + std::to_string(response.status);
        } else {
            std::string problem;
            auto values = parseTemplate(response.body, problem);
            if (!values) {
                info_.lastFetchFailureReason = RemoteFetchFailure::Error;
                info_.failureText = "bad document: " + problem;
            } else {
                // Replaced only by a good document, so after a failed fetch activate() still has
                // the last good values of this run.
                fetched_ = std::move(*values);
                hasFetched_ = true;
                info_.lastFetchStatus = RemoteFetchStatus::Success;
                info_.lastFetchFailureReason = RemoteFetchFailure::None;
                info_.failureText.clear();
                info_.fetchTime = now;
            }
        }
        saveStateLocked();
    }
    if (done) done();
}

RemoteFetchInfo HttpRemoteConfigService::info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

// Reports true only when the fetched values differ from the active ones, so a second call without
// a new document reports false. Before the first successful fetch nothing is changed and the
// values loaded from disk stay.
void HttpRemoteConfigService::activate(std::function<void(bool)> done) {
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        if (hasFetched_) {
            changed = active_ != fetched_;
            active_ = fetched_;
            saveStateLocked();
        }
    }
    if (done) done(changed);
}

std::optional<std::string> HttpRemoteConfigService::getString(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = active_.find(key);
    if (it == active_.end()) return std::nullopt;
    return it->second;
}

std::optional<bool> HttpRemoteConfigService::getBool(const std::string& key) const {
    // No lock here: getString() takes it, and taking it twice on one thread would deadlock.
    auto text = getString(key);
    if (!text) return std::nullopt;
    return parseRemoteBool(*text);
}

int HttpRemoteConfigService::requestsSent() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::optional<std::map<std::string, std::string>> HttpRemoteConfigService::parseTemplate(const std::string& body,
                                                                                         std::string& problem) {
    // With exceptions switched off, bad text gives a discarded value, which the next line turns
    // into a reason.
    const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded()) return problem = "not JSON", std::nullopt;
    if (!doc.is_object()) return problem = "not a JSON object", std::nullopt;
    auto params = doc.find("parameters");
    if (params == doc.end()) return problem = "no \"parameters\"", std::nullopt;
    if (!params->is_object()) return problem = "\"parameters\" is not an object", std::nullopt;
    std::map<std::string, std::string> out;
    for (auto it = params->begin(); it != params->end(); ++it) {
        const auto& p = it.value();
        if (!p.is_object()) continue;
        auto def = p.find("defaultValue");
        if (def == p.end() || !def->is_object()) continue;
        if (auto use = def->find("useInAppDefault"); use != def->end() && use->is_boolean() && use->get<bool>()) continue;
        auto value = def->find("value");
        if (value == def->end() || !value->is_string()) {
            engine::Log::warningf("remote config: parameter ", it.key(), " has no text value; left out");
            continue;
        }
        out[it.key()] = value->get<std::string>();
    }
    return out;
}

void HttpRemoteConfigService::loadState() {
    if (settings_.stateFile.empty()) return;
    std::ifstream in(settings_.stateFile);
    if (!in) return;
    std::stringstream ss;
    ss << in.rdbuf();
    const nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (!j.is_object()) {
        engine::Log::warningf("remote config: ", settings_.stateFile.string(), " is unreadable; starting without it");
        return;
    }
    // A missing or non-numeric entry reads as 0, which means no earlier request and no back-off.
    auto num = [&](const char* k) { return j.contains(k) && j[k].is_number() ? j[k].get<double>() : 0.0; };
    lastRequestTime_ = num("last_request");
    backoffUntil_ = num("backoff_until");
    info_.fetchTime = num("fetch_time");
    if (j.contains("active") && j["active"].is_object())
        for (auto it = j["active"].begin(); it != j["active"].end(); ++it)
            if (it.value().is_string()) active_[it.key()] = it.value().get<std::string>();
}

// The caller must hold mutex_. Trouble with the disk is logged or ignored and never reaches the
// caller; the values in memory stay in use.
void HttpRemoteConfigService::saveStateLocked() const {
    if (settings_.stateFile.empty()) return;
    nlohmann::ordered_json j;
    j["last_request"] = lastRequestTime_;
    j["backoff_until"] = backoffUntil_;
    j["fetch_time"] = info_.fetchTime;
    j["active"] = active_;
    std::error_code ec;
    if (settings_.stateFile.has_parent_path()) std::filesystem::create_directories(settings_.stateFile.parent_path(), ec);
    const auto tmp = settings_.stateFile.string() + ".tmp";
    {
        // The inner block closes the stream before the rename, so the data is handed to the system
        // first. A failed write returns early and leaves the previous state file in place.
        std::ofstream out(tmp, std::ios::trunc);
        if (!out) {
            engine::Log::warningf("remote config: cannot write ", tmp);
            return;
        }
        out << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        if (!out) return;
    }
    std::filesystem::rename(tmp, settings_.stateFile, ec);
    if (ec) engine::Log::warningf("remote config: cannot replace ", settings_.stateFile.string(), ": ", ec.message());
}

}  // namespace platform
