/*
 * Turns configuration text into live game values, first from the stored strings and later from a
 * fetch. UpdateData is the one place where values are applied: for most keys GetConfigValue picks
 * the remote, stored or default text, the parse and range helpers filter it, and a small lambda
 * writes the result to its target. Platform completions hop through the dispatcher and hold only a
 * weak pointer, so a late answer neither keeps the controller alive nor touches a dead one. That
 * is why the object must be owned by a shared_ptr before Start() runs.
 */
#include "services/RemoteConfigController.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "core/DataKeyname.h"
#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "dollmaker/DollSkinController.h"
#include "dollmaker/WardrobeLooks.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/PrefStore.h"
#include "platform_api/MessagingService.h"
#include "platform_api/RemoteConfigService.h"
#include "rewards/CommunityController.h"
#include "services/FirebaseEventController.h"
#include "services/KPCONST.h"
#include "services/RemoteValueCheck.h"
#include "services/ServiceData.h"

namespace {

// A decimal integer, nothing else (no spaces, no fraction, within int).
bool parseDecimal(const std::string& text, int& out) {
    if (text.empty()) return false;
    // strtol sets errno on overflow but does not clear it on success, so an old error left here
    // would reject a good number.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The end test rejects trailing text: "12a" and "1.5" both stop early. strtol itself would
    // take a leading space or plus, so the first character is tested as well.
    if (errno != 0 || end != text.c_str() + text.size() || text[0] == ' ' || text[0] == '+') return false;
    // Where long has 64 bits, 3000000000 parses without an error and is stopped only here. On
    // every failure out keeps its old value.
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

std::string timeText(double unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S UTC", &tm);
    return buf;
}

}  // namespace

std::shared_ptr<RemoteConfigController> RemoteConfigController::Create(engine::Engine& engine,
                                                                       RemoteConfigData configData,
                                                                       std::function<void()> initCallback) {
    auto controller = std::make_shared<RemoteConfigController>(engine, std::move(configData), std::move(initCallback));
    // Start() is a separate step because weak_from_this() gives an empty pointer inside the
    // constructor; the completions made there would then find no controller and do nothing.
    controller->Start();
    return controller;
}

RemoteConfigController::RemoteConfigController(engine::Engine& engine, RemoteConfigData configData,
                                               std::function<void()> initCallback)
    : remoteConfigData(std::move(configData)), engine_(engine), initCallback_(std::move(initCallback)) {
    firebaseEvent = engine.service<FirebaseEventController>();
    service_ = engine.serviceShared<platform::RemoteConfigService>();
}

void RemoteConfigController::Post(std::function<void(RemoteConfigController&)> action) {
    std::weak_ptr<RemoteConfigController> weak = weak_from_this();
    engine_.dispatcher().enqueue([weak, action = std::move(action)] {
        // The lock holds the controller for the length of the action, so the action can use self
        // even if the last outside owner lets go meanwhile.
        if (auto self = weak.lock()) action(*self);
    });
}

void RemoteConfigController::Start() {
    // Must come before UpdateData: the enable_battle key can overwrite gm->isEnableBattle there,
    // and the tutorial choice is to use the switch as it stood before that.
    DecideFirstTutorial();
    // While this is set, the random_free_count key does not seed a new player's stored free count,
    // so a cached or default number cannot take the place of a later apply.
    startupApply_ = true;  // the last known values until the fetch answers
    UpdateData(false);
    startupApply_ = false;
    if (!service_) {
        // Any text other than "Available" takes the failure path. Here it runs directly, so
        // initCallback is called inside Create(), before the caller has the returned pointer.
        OnDependencyChecked("UnavailableMissing");
        return;
    }
    std::weak_ptr<RemoteConfigController> weak = weak_from_this();
    // The completion captures the shared dispatcher instead of going through engine_, so it can
    // post its answer without touching the controller, which may be gone by then.
    auto dispatcher = engine_.dispatcherShared();
    service_->checkAndFixDependencies([weak, dispatcher](std::string status) {
        dispatcher->enqueue([weak, status = std::move(status)] {
            if (auto self = weak.lock()) self->OnDependencyChecked(status);
        });
    });
}

void RemoteConfigController::DecideFirstTutorial() {
    // A new player's tutorial: decided once, at start-up, from what is stored, never by a
    // fetch that ends later. The battle switch is the one the game starts with.
    auto& prefs = engine_.prefs();
    // A stored index means the choice was made before, so a changed battle switch does not move a
    // player who already has one.
    if (prefs.hasKey(DataKeyname::keynameCurrentTutorialIndex)) return;
    auto* gm = GameManagerData::instance();
    const bool battle = gm ? gm->isEnableBattle : remoteConfigData.battleEnable;
    // With battle on a new player starts at -1, otherwise at 0. The index goes both to the store
    // and to the running GameManagerData, which would otherwise keep its own value for this
    // session.
    const int index = battle ? -1 : 0;
    UserData::setCurrentTutorial(index);
    if (gm) gm->currentTutorial = index;
    LogServiceDebug("first tutorial index " + std::to_string(index));
}

void RemoteConfigController::OnDependencyChecked(const std::string& status) {
    if (status == "Available") {
        // This only starts the fetch. isInitialized therefore says that the platform dependencies
        // are there, not that fetched values have been applied.
        FetchDataAsync();
        isInitialized = true;
    } else {
        engine::Log::error("Could not resolve all Firebase dependencies: " + status +
                           " (the platform dependencies are not resolved; the game runs on its cached values)");
        UpdateData(false);
    }
    // Posted rather than called, so initCallback below runs before the first-launch work.
    Post([](RemoteConfigController& self) { self.FirstLaunchCheck(); });
    InvokeInitCallback();
}

void RemoteConfigController::InvokeInitCallback() {
    if (initCallbackDone_) return;
    // Set before the call, so a callback that leads back here cannot run a second time.
    initCallbackDone_ = true;
    if (initCallback_) initCallback_();
}

void RemoteConfigController::FirstLaunchCheck() {
    // Two guards with different reach: this flag covers repeated calls on one controller, the
    // stored playedGame flag covers later launches.
    if (firstLaunchChecked_) return;
    firstLaunchChecked_ = true;
    if (ServiceData::playedGame()) return;
    if (firebaseEvent) firebaseEvent->LogEvent("campaign_first_open");
    ServiceData::setPlayedGame(true);
    if (auto* gm = GameManagerData::instance()) gm->SetUsernameFirstTime();
}

void RemoteConfigController::FetchDataAsync() {
    LogServiceDebug("Fetching data...");
    if (!service_) return;
    std::weak_ptr<RemoteConfigController> weak = weak_from_this();
    auto dispatcher = engine_.dispatcherShared();
    service_->fetch(0, [weak, dispatcher] {
        dispatcher->enqueue([weak] {
            if (auto self = weak.lock()) self->OnFetchCompleted();
        });
    });
}

void RemoteConfigController::OnFetchCompleted() {
    // service_ needs no test here: this runs only as the completion of a fetch, which
    // FetchDataAsync starts after checking it.
    const platform::RemoteFetchInfo info = service_->info();
    using platform::RemoteFetchFailure;
    using platform::RemoteFetchStatus;
    if (info.lastFetchStatus == RemoteFetchStatus::Success) {
        std::weak_ptr<RemoteConfigController> weak = weak_from_this();
        auto dispatcher = engine_.dispatcherShared();
        const double fetchTime = info.fetchTime;
        service_->activate([weak, dispatcher, fetchTime](bool) {
            dispatcher->enqueue([weak, fetchTime] {
                auto self = weak.lock();
                if (!self) return;
                LogServiceDebug("Remote data loaded and ready (last fetch time " + timeText(fetchTime) + ").");
                LogServiceDebug("Completed.");
                // Applied before the success event is logged, so by the time the event goes out
                // the game already runs on the fetched values.
                self->UpdateData(true);
                if (self->firebaseEvent) self->firebaseEvent->LogEvent("remote_config_load_success");
            });
        });
    } else if (info.lastFetchStatus == RemoteFetchStatus::Failure &&
               info.lastFetchFailureReason == RemoteFetchFailure::Throttled) {
        LogServiceDebug("Fetch throttled until " + timeText(info.throttledEndTime));
        UpdateData(false);
        LogServiceDebug("Faild.");
        if (firebaseEvent) firebaseEvent->LogEvent("remote_config_load_failed", "load_config_failed_message", "Throttled");
    } else if (info.lastFetchStatus == RemoteFetchStatus::Failure &&
               info.lastFetchFailureReason == RemoteFetchFailure::Error) {
        LogServiceDebug("Fetch failed for unknown reason (" + info.failureText + ")");
        UpdateData(false);
        LogServiceDebug("Faild.");
        if (firebaseEvent) firebaseEvent->LogEvent("remote_config_load_failed", "load_config_failed_message", "Error");
    } else if (info.lastFetchStatus == RemoteFetchStatus::Pending) {
        LogServiceDebug("Latest Fetch call still pending.");
        UpdateData(false);
    } else {
        // Takes what the branches above leave over, such as a failure with some other reason. Like
        // the pending case it sends no analytics event.
        LogServiceDebug("Fetch ended without values (" + info.failureText + "); using the cached values");
        UpdateData(false);
    }
    // Reached for every outcome. After a successful fetch the activation has only been requested,
    // so the subscription does not wait for the new values to be applied.
    SubscribeMessaging();
}

void RemoteConfigController::SubscribeMessaging() {
    if (messagingSubscribed_) return;
    auto messaging = engine_.serviceShared<platform::MessagingService>();
    if (!messaging) return;
    // Set only once the messaging service is found; if it is absent now, the next completed fetch
    // tries again.
    messagingSubscribed_ = true;
    auto dispatcher = engine_.dispatcherShared();
    // The token itself is a device secret: it is neither logged nor kept.
    messaging->subscribe(
        [dispatcher](const std::string&) { dispatcher->enqueue([] { LogServiceDebug("Received Registration Token: "); }); },
        [dispatcher](const platform::MessagingMessage& m) {
            dispatcher->enqueue([from = m.from] { LogServiceDebug("Received a new message from: " + from); });
        });
}

// --- reading keys -----------------------------------------------------------------------

std::string RemoteConfigController::GetConfigValue(bool isSuccess, const std::string& key,
                                                   const std::string& defaultValue) {
    std::string value;
    std::optional<std::string> remote;
    // An empty remote string still counts as sent and wins over the stored one; only a key with no
    // value at all falls through to the store.
    if (isSuccess && service_) remote = service_->getString(key);
    if (remote) {
        value = *remote;
        // The raw text is stored before anyone has checked it, so a bad value is cached too and
        // must pass the same checks on each later apply. Because the write waits for the
        // dispatcher, reading the store in this same turn still gives the previous string.
        Post([key, value](RemoteConfigController& self) { self.engine_.prefs().setString(key, value); });
    } else {
        auto& prefs = engine_.prefs();
        // The default is returned but not stored, so a later launch with another default is not
        // tied to this one.
        value = prefs.hasKey(key) ? prefs.getString(key, defaultValue) : defaultValue;
    }
    LogServiceDebug("GetConfigValue: " + key + " value: " + value);
    return value;
}

void RemoteConfigController::TryParseIntData(bool isSuccess, const std::string& keyConfig,
                                             const std::string& defaultData, const std::function<void(int)>& onComplete) {
    const std::string text = GetConfigValue(isSuccess, keyConfig, defaultData);
    LogServiceDebug("TryParseIntData: " + keyConfig + " value: " + text);
    int v = 0;
    // Text that is not an integer leaves the target untouched. This differs from a number out of
    // range, for which ApplyInt writes the default.
    if (parseDecimal(text, v) && onComplete) onComplete(v);
}

void RemoteConfigController::TryParseFloatData(bool isSuccess, const std::string& keyConfig,
                                               const std::string& defaultData,
                                               const std::function<void(float)>& onComplete) {
    const std::string text = GetConfigValue(isSuccess, keyConfig, defaultData);
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // The whole text must be used up, as in parseDecimal. The finite test drops "inf", "nan" and
    // numbers too large for a float, such as "1e99", which strtof returns as infinity.
    if (!text.empty() && end == text.c_str() + text.size() && std::isfinite(v) && onComplete) onComplete(v);
}

void RemoteConfigController::ApplyInt(bool isSuccess, const std::string& key, const std::string& def, int min, int max,
                                      const std::function<void(int)>& target) {
    TryParseIntData(isSuccess, key, def, [&](int v) {
        // Both bounds are allowed values. For example, unlock_skin_ad_count has the range 1..1000
        // and the default "2": a remote "0" is logged and becomes 2, "1" passes, and "abc" never
        // gets here. The default is not range-checked itself, so each caller must pass one that
        // fits.
        if (v < min || v > max) {
            int fallback = 0;
            parseDecimal(def, fallback);
            engine::Log::warningf("remote config: ", key, " = ", v, " is outside ", min, "..", max, "; using ", def);
            v = fallback;
        }
        target(v);
    });
}

void RemoteConfigController::ApplyFlag(bool isSuccess, const std::string& key, const std::string& def,
                                       const std::function<void(bool)>& target) {
    // Only 1 means true; 0, 2 and -1 all mean false. Text that is not an integer does not reach
    // the target, so the flag keeps its current value.
    TryParseIntData(isSuccess, key, def, [&](int v) { target(v == 1); });
}

// --- applying ------------------------------------------------------------------------------

void RemoteConfigController::UpdateData(bool isSuccess) {
    ++appliedCount_;
    lastApplySuccess_ = isSuccess;
    auto* gm = GameManagerData::instance();
    RemoteConfigData& rc = remoteConfigData;

    // 1. The tutorial index of a new player was decided at start-up (DecideFirstTutorial).
    // 2. The three switches read straight from a successful fetch; a switch the server did not
    //    send keeps its stored value.
    if (isSuccess && service_) {
        // These switches bypass GetConfigValue: nothing is cached under the remote key, and the
        // UserData setter keeps the value instead. When the fetched values are not in use the
        // whole block is skipped and the stored switches stand.
        auto store = [&](const char* key, void (*set)(bool)) {
            const auto remote = service_->getString(key);
            if (!remote) return;
            if (auto b = platform::parseRemoteBool(*remote))
                set(*b);
            else
                engine::Log::warningf("remote config: ", key, " = \"", *remote, "\" is not a boolean; kept as stored");
        };
        store("collapsible_banner", &UserData::set_collapsible_banner);
        store("new_gameplay", &UserData::set_new_gameplay);
        store("update_gdpr", &UserData::set_update_gdpr);
    }

    // 3. The table, in order.
    const auto s = [](int v) { return std::to_string(v); };
    ApplyFlag(isSuccess, "is_banner_adaptive", "1", [&](bool b) { isBannerAdaptive = b; });
    // The default is the field's current value, so a bad number keeps what was last applied. If
    // the start-up apply set 30 and the fetch brings 90000, that is above 86400, the default text
    // is "30", and 30 stays. Keys with a literal default, such as unlock_skin_ad_count, go back to
    // that literal instead.
    ApplyInt(isSuccess, "inter_frequency", s(rc.interTimestep), 0, remotecheck::kSecondsCeiling,
             [&](int v) { rc.interTimestep = v; });
    ApplyInt(isSuccess, "inter_video_frequency", s(rc.interVideoTimestep), 0, remotecheck::kSecondsCeiling,
             [&](int v) { rc.interVideoTimestep = v; });
    ApplyInt(isSuccess, "first_time_show_inter_level", s(rc.interFirstShowLevel), 0, remotecheck::kCountCeiling,
             [&](int v) { rc.interFirstShowLevel = v; });
    ApplyInt(isSuccess, "first_time_show_inter_second", s(rc.interFirstShowSecond), 0, remotecheck::kSecondsCeiling,
             [&](int v) { rc.interFirstShowSecond = v; });
    ApplyInt(isSuccess, "first_time_show_rate_level", s(rc.rateFirstShowLevel), 0, remotecheck::kCountCeiling,
             [&](int v) { rc.rateFirstShowLevel = v; });
    ApplyFlag(isSuccess, "is_enable_localize", "0", [&](bool b) { isEnableLocalize = b; });
    ApplyFlag(isSuccess, "is_banner_bottom", "0", [&](bool b) { isBannerBottom_ = b; });
    // The number is kept twice, in the field behind the IRemoteConfig getter and in a static of
    // WardrobeLooks. Both must be written together or their readers disagree; halloween_ad_count
    // follows the same pattern.
    ApplyInt(isSuccess, "unlock_skin_ad_count", "2", 1, remotecheck::kCountCeiling, [&](int v) {
        unlockSkinAdCount_ = v;
        WardrobeLooks::COUNT_AD_UNLOCK = v;
    });
    {
        // Empty text means nothing was sent or stored, so the current record stays without a
        // warning.
        const std::string text = GetConfigValue(isSuccess, "config_values", "");
        if (!text.empty()) {
            if (auto parsed = DollConfigValues::fromJson(text)) {
                std::vector<std::string> problems;
                // The record is replaced whole. A member that fails its check gets the built-in
                // default of DollConfigValues, not the value applied before.
                configValues_ = remotecheck::checked(*parsed, problems);
                for (auto& p : problems) engine::Log::warningf("remote config: ", p);
            } else {
                engine::Log::warningf("remote config: config_values is not a JSON object; the tuning values stay as they are");
            }
        }
    }
    // The maximum is set on every apply, but the player's own count is written only if none is
    // stored yet; without that test each launch would refill a count the player has used up. After
    // start-up an apply from cached strings can seed it as well.
    ApplyInt(isSuccess, "random_free_count", "3", 0, remotecheck::kCountCeiling, [&](int v) {
        DollSkinController::MAX_FREE_RANDOM_COUNT = v;
        // A new player's free count starts at the value of the first real apply.
        if (!startupApply_ && !engine_.prefs().hasKey(DataKeyname::keyRandomFreeCount)) UserData::setRandomFreeCount(v);
    });
    ApplyInt(isSuccess, "halloween_ad_count", "3", 1, remotecheck::kCountCeiling, [&](int v) {
        halloweenAdCount_ = v;
        WardrobeLooks::COUNT_AD_UNLOCK_HALLOWEEN = v;
    });
    ApplyInt(isSuccess, "inter_openappad_frequency", s(rc.interOpenAppAdTimestep), 0, remotecheck::kSecondsCeiling,
             [&](int v) { rc.interOpenAppAdTimestep = v; });
    ApplyFlag(isSuccess, "enable_rate_condition", "0", [&](bool b) { enableRateCondition_ = b; });
    // Without a GameManagerData the parsed flag is dropped; no field here keeps it for later.
    ApplyFlag(isSuccess, "enable_popup_tip_inter", "1", [&](bool b) {
        if (gm) gm->enablePopupTipInter = b;
    });
    ApplyInt(isSuccess, "page_like_total", "10", 0, 1000000000, [&](int v) { currentPageLikeTotal_ = v; });
    ApplyInt(isSuccess, "group_member_total", "10", 0, 1000000000, [&](int v) { currentGroupMemberTotal_ = v; });
    {
        const std::string text = GetConfigValue(isSuccess, "community_reward", "");
        if (!text.empty()) {
            if (auto parsed = CommunityRewardData::fromJson(text)) {
                std::vector<std::string> problems;
                communityReward_ = remotecheck::checked(*parsed, problems);
                for (auto& p : problems) engine::Log::warningf("remote config: ", p);
            } else {
                engine::Log::warningf("remote config: community_reward is not a JSON object; the table stays as it is");
            }
        }
    }
    // Only GameManagerData receives the result; rc.battleEnable is left alone, so the default for
    // this key does not follow earlier applies as it does for enable_tab_ad. A tutorial index
    // already chosen does not change either.
    ApplyFlag(isSuccess, "enable_battle", rc.battleEnable ? "1" : "0", [&](bool b) {
        if (gm) gm->isEnableBattle = b;
    });
    ApplyInt(isSuccess, "popup_tip_first_second", s(rc.popupTipShowFirstSecond), 0, remotecheck::kSecondsCeiling,
             [&](int v) { rc.popupTipShowFirstSecond = v; });
    ApplyInt(isSuccess, "popup_tip_inter_timestep", s(rc.popupTipInterTimestep), 0, remotecheck::kSecondsCeiling,
             [&](int v) { rc.popupTipInterTimestep = v; });
    ApplyFlag(isSuccess, "enable_tab_ad", rc.tabAdEnable ? "1" : "0", [&](bool b) { rc.tabAdEnable = b; });

    // The community tab reads its remote values from this engine service.
    auto community = engine_.serviceShared<CommunityRemoteValues>();
    // Created on the first apply and then updated in place, so anyone who kept the shared pointer
    // sees the new values; a fresh object each time would leave them with old ones.
    if (!community) {
        community = std::make_shared<CommunityRemoteValues>();
        engine_.setService(community);
    }
    // Copied after the whole table has run, so the three values come from the same apply.
    community->communityReward = communityReward_;
    community->currentPageLikeTotal = currentPageLikeTotal_;
    community->currentGroupMemberTotal = currentGroupMemberTotal_;

    // 4.
    LogServiceDebug(std::string("=>> Update dgpr: ") + (UserData::update_gdpr() ? "True" : "False"));
}
